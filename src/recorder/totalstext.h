// An event's run counts beside the bounds the handlers keep.
#pragma once

#include "recorder/runtotals.h"

#include <QString>

// Three lines: runs by handler and in all, the deepest nesting of all runs,
// and of EdBitChange runs, each with its bound.
QString totalsText(const RunTotals &totals);
