// The state map as plain text: the states, the transitions, a summary.
#pragma once

#include "driver/statemap.h"

#include <QTextStream>

// Prints every state with its number ("S0" is the start state), then, unless
// statesOnly, one line per transition, then one summary line.
void printStateMap(const StateMap &map, QTextStream &out, bool statesOnly);
