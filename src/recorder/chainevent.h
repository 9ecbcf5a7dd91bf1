// One user event as the chain of steps it set off, each with the readings after it.
#pragma once

#include "form/handlerobserver.h"
#include "form/viewstate.h"
#include "recorder/runtotals.h"

#include <QList>
#include <QString>
#include <cstdint>

struct ChainStep {
    enum class Type {
        RunBegins,    // a handler run starts
        RunEnds,      // it ends (also when an exception leaves it)
        Setting,      // a handler sets a control
        RecordChange, // ValueRecord differs from what the previous step saw
    };
    enum class Control { Edit, RadioGroup, CheckBox };

    Type type = Type::RunBegins;
    int depth = 0;          // runs open around the step; 0 outside every run
    Handler handler{};      // RunBegins, RunEnds
    Control controlType{};  // Setting
    QString control;        // Setting: the component name, e.g. "CkBoxRot"
    QString text;           // runs: EdBit's text; Setting: the new text, or the
                            // radio item's caption ("none" for no item)
    int value = 0;          // Setting: the item index, or 1 ticked and 0 unticked
    bool unchanged = false; // Setting: the control held the value, nothing ran
    int line = 0;           // the line of menue.cpp that made it: a run's start, a
                            // setting's statement, the last write of the record;
                            // 0 where none was heard (a run's end)
    ViewState state;        // the readings and ValueRecord right after the step

    // A step that changed a control or the record; the others only report.
    bool isWrite() const
    {
        return type == Type::RecordChange || (type == Type::Setting && !unchanged);
    }
};

// The reading of the window a handler's local variable was copied from, so
// that it can be told when the copy no longer agrees with it.
enum class CopiedFrom : std::uint8_t { Nothing, BitText, Boolean, Colour, ColourSet };

// A handler's local variable as it was assigned.
struct LocalAssignment {
    int step = 0;  // the steps recorded before it: it holds from steps[step] on,
                   // until the same run assigns it again
    int depth = 0; // runs open then: it belongs to the innermost of them
    QString name;  // "t"
    QString value; // as a C++ literal: "\"0001\"", "'0'", "4"
    CopiedFrom from = CopiedFrom::Nothing;
    int line = 0; // where in menue.cpp it was assigned

    bool operator==(const LocalAssignment &) const = default;
};

struct ChainEvent {
    ViewState before;    // the readings before the user acted
    QString focusBefore; // the window's focus then: "EdBit", "RaGrType item Blau", ...
    QList<ChainStep> steps;
    QList<LocalAssignment> locals; // in the order they were assigned
    ViewState after;
    QString focusAfter;
    RunTotals totals;
};
