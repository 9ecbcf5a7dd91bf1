// The state map as a Graphviz graph.
#pragma once

#include "driver/statemap.h"

#include <QTextStream>

// States that show the same Boolean, enumeration and ticked boxes, and differ
// only in their text or Payload, form one group: one table in the picture, a
// row per state with its readings and the number of events that leave it as
// it is. A row is shaded when Payload is not the set the boxes show.
//
// An arrow leaves a group for a state when a click or toggle leads there from
// every state of the group (otherwise it leaves the row); all such events
// between the same two ends share one arrow. An event that leads to one state
// from at least half the groups is a note in that state's row instead of that
// many arrows. Edits, 121 from every state, are counted, not drawn: their
// arrows would cover the picture; the text listing has each one.
void writeDot(const StateMap &map, QTextStream &out);
