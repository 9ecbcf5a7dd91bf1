// An event's chain in words for the reader: who wrote each bit text, which
// box a shared handler answers, the run counts beside their bounds.
#pragma once

#include "recorder/chainevent.h"
#include "recorder/runtotals.h"

#include <QString>

// "\"0\" → \"100\" by CkBoxGelbClick (for CkBoxBlau) → \"1\" by RaGrBooleanClick → ...":
// the bit text on its way through one event, every text EdBit held, in order,
// with who wrote it. It tells in one line where an event ends and why.
QString bitTextPath(const ChainEvent &event);

// The handler's name; for the one handler the four colour boxes share, also
// the box whose change it answers: "CkBoxGelbClick (for CkBoxBlau)". begins is
// the index of the run's RunBegins step.
QString runLabel(const ChainEvent &event, int begins);

// Three lines: runs by handler and in all, the deepest nesting of all runs,
// and of EdBitChange runs, each with its bound.
QString totalsText(const RunTotals &totals);
