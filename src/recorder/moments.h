// The moments of one event to step through: before it, then one for each
// column of its chart (chartLayout()), so that the stepping, the chart and the
// tree count the same steps: every step of the chain but a run's end.
//
// Two numbers name a step. Its step number is its moment's place in that
// list, as the chain view's caption counts it: "Step 42 of 67", 0 before the
// event. Its step index is its place in ChainEvent::steps, which holds the
// run's ends too.
#pragma once

#include "recorder/chainevent.h"

#include <QList>
#include <QString>

struct Moment {
    ViewState state;    // the readings at that moment
    QString written;    // just written: "EdBit", "RaGrType", "CkBoxBlau", "ValueRecord", ...;
                        // at the first step the control the user changed; empty before the
                        // event and where a later run starts
    int stepIndex = -1; // into ChainEvent::steps; -1 before the event
};

QList<Moment> momentsOf(const ChainEvent &event);

// The control whose reading differs between from and to, the first found of
// EdBit, RaGrType, RaGrBoolean and the colour boxes; empty when none does.
QString changedControl(const ViewState &from, const ViewState &to);
