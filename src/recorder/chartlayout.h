// The chart of one event as data: one column per step (a write, a change of
// the record, a run's start), one bar per handler run stacked by its nesting,
// and the bounds the runs keep. Painting and clicking work from this alone.
#pragma once

#include "form/handlerobserver.h"
#include "recorder/chainevent.h"

#include <QList>
#include <QString>

struct ChartColumn {
    enum class Kind {
        Write,        // a handler set a control to a new value
        Unchanged,    // it set a control to the value it held: nothing ran
        RecordChange, // ValueRecord changed
        RunStart,     // a handler run starts
    };
    Kind kind = Kind::Write;
    int step = 0;            // its index in ChainEvent::steps
    int depth = 0;           // runs open around the step
    bool setsOffRun = false; // a write whose control ran a handler at once
    QString label;           // "CkBoxBlau", "ValueRecord", "EdBitChange"
};

struct ChartBar {
    Handler handler{};
    QString label;       // as runLabel() names the run
    int depth = 0;       // 0 for the run the user's action started
    int firstColumn = 0; // the run's start
    int lastColumn = 0;  // the last column inside the run
    int beginsStep = 0;  // index of the RunBegins step
    int endsStep = -1;   // index of the RunEnds step; -1 when it never ended
};

struct ChartLayout {
    QList<ChartColumn> columns;
    QList<ChartBar> bars;   // in the order the runs started
    int depths = 0;         // levels of nesting drawn: the deepest bar's depth + 1
    int runs = 0;           // handler runs in all
    int deepestChanges = 0; // EdBitChange runs open at once, at most
    // The bounds to draw them against are those of chain/runtotals.h.

    // The column of a step, or of the last column before it; -1 before all.
    int columnAtOrBefore(int step) const;
};

ChartLayout chartLayout(const ChainEvent &event);

// The stepping of the chain view moves between the chart's columns, named by
// their step's index in ChainEvent::steps, -1 before the event; stepEnd(event)
// stands for the end of the event when no column comes after the place asked
// for.
int stepEnd(const ChainEvent &event);
// From a write that set off a run: the first column after that run has ended.
// From any other place: the next column.
int stepOver(const ChainEvent &event, int step);
// The first column after the run around step has ended; the end from outside
// every run.
int stepOut(const ChainEvent &event, int step);
