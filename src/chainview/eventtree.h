// The chain of one event as a tree: a row for each handler run (its name, the
// bit text on entry and on exit) with, in order, the controls it set, the
// changes of the value record and the runs nested in it. It never scrolls
// sideways: every row starts in view.
#pragma once

#include "recorder/chainevent.h"

#include <QTreeWidget>

class StepCursor;

class EventTree : public QTreeWidget
{
    Q_OBJECT

public:
    explicit EventTree(QWidget *parent = nullptr);

    // Shows event with the path to its deepest run expanded.
    void setEvent(const ChainEvent &event);
    // Marks the row of the cursor's step from now on, in view; none before
    // the event's first write. Marking it picks no step.
    void follow(const StepCursor &cursor);

    // The row of the step with this index in ChainEvent::steps (a run's row is
    // that of its start); nullptr when it has none.
    QTreeWidgetItem *rowOfStep(int step) const;
    static int stepOfRow(const QTreeWidgetItem *row);
};
