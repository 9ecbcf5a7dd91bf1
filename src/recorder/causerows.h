// The rows of an event's tree with the cause drawn: each handler run nested
// under the write that set it off. Data only, for any tree widget or model.
#pragma once

#include "recorder/chainevent.h"

#include <QList>

struct CauseRow {
    int step = 0;    // its index in ChainEvent::steps; a run's row is its start
    int level = 0;   // 0 at the top; a row's children are one deeper
    int parent = -1; // the parent's index in the list of rows; -1 at the top
};

// A row for every step but a run's end, in the order of the steps. A run that
// starts right after a write of a control (a setting that changed it) in the
// run around it is a child of that write's row, since that write set it off;
// any other step, a run the handler calls itself included, is a child of its
// run's row. A write that set off no run stays a
// leaf. A parent always comes before its children.
QList<CauseRow> causeRows(const ChainEvent &event);
