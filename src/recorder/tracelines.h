// An event's chain as the lines of varianter-trace: one line a step, then the
// focus, the end state and the run counts. The chain view's copy and saved
// script show the same lines as the trace tool prints.
#pragma once

#include "recorder/chainevent.h"

#include <QList>
#include <QString>

struct TraceLine {
    enum class Role { RunBegins, RunEnds, Setting, Record, Focus, EndState, Runs };

    Role role = Role::RunBegins;
    int depth = 0; // runs open around it
    QString lead;  // what a terminal may highlight: the handler's name, or all
    QString rest;  // the remainder, plain

    QString text() const { return lead + rest; }
    // Two blanks for the event, two more for each open run.
    QString indentation() const { return QString(2 * (depth + 1), u' '); }
};

// One step without indentation: "EdBitChange begins, EdBit \"0101\"",
// "sets RaGrType to none (-1)", "ValueRecord: Kind=vkColour Payload=4".
TraceLine traceLine(const ChainStep &step);

QList<TraceLine> traceLines(const ChainEvent &event);

// The value a setting writes, as its line says it: "\"101\"", "none (-1)", "ticked".
QString settingValue(const ChainStep &step);

// "runs: 7 (EdBitChange 2, ...), deepest nesting: 6", or "runs: 0".
QString runsText(const RunTotals &totals);

// heading, then every line of the event indented, each ending in a newline.
QString traceText(const QString &heading, const ChainEvent &event);
