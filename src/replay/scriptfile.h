// A script file read whole and checked before any step of it runs: what the
// chain view opens and `varianter --file` starts with. Its messages take the
// form of varianter-trace's for the same file: "lesson.txt:3:7: unknown event
// 'clik' (...)", "lesson.txt:4: longer than 65536 bytes, ...".
#pragma once

#include "replay/script.h"

#include <QList>
#include <QString>

// The most steps a script file may hold: ten times the events the chain view
// keeps, so that any saved history opens again, and a bound on the memory a
// file of many short lines takes.
inline constexpr qsizetype maxScriptSteps = 100000;

struct ScriptLine {
    qint64 line = 0; // 1-based, in the file
    ScriptStep step;

    bool operator==(const ScriptLine &) const = default;
};

struct ScriptFile {
    QString name;            // the file's name as messages show it
    QList<ScriptLine> steps; // every step in order; comments and blank lines are none
    QString error;           // the one message when the file is not taken; empty otherwise
};

// Reads fileName to its end, one line of at most maxLineBytes at a time (as
// UTF-8). On the first line that does not parse, is too long or cannot be
// read, on more than maxScriptSteps steps and for a file without any step,
// error says where and why, and steps is empty.
ScriptFile readScriptFile(const QString &fileName);
