// The moments of one event to step through: before it, after the user's own
// change, then after each write a handler made, one control or the record at a
// time.
#pragma once

#include "recorder/chainevent.h"

#include <QList>
#include <QString>

struct Moment {
    ViewState state; // the readings at that moment
    QString written; // just written: "EdBit", "RaGrType", "CkBoxBlau", "ValueRecord", ...;
                     // empty before the event
    int step = -1;   // its index in ChainEvent::steps; -1 before the event and for the
                     // user's change
};

QList<Moment> momentsOf(const ChainEvent &event);

// The control whose reading differs between from and to, the first found of
// EdBit, RaGrType, RaGrBoolean and the colour boxes; empty when none does.
QString changedControl(const ViewState &from, const ViewState &to);
