// Prints the chain of one event as an indented tree, in colour when wanted.
#pragma once

#include "recorder/chainevent.h"
#include "trace/palette.h"

#include <QTextStream>

// Every line of the event below its heading: each handler run on entry and on
// exit with the bit box's text, each control setting with the value (and
// whether it is a change at all), each change of ValueRecord with Kind and
// Payload; then where the focus went, the end state and the counts. With
// frames, below each step the statement of the handlers' source that made it,
// why, and the runs active then, innermost first, with their local variables.
void printTrace(const ChainEvent &event, QTextStream &out, const Palette &palette,
                bool frames = false);
