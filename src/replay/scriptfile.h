// A script file read whole and checked before any step of it runs: what the
// chain view opens and `varianter --file` starts with. Its messages are those
// of varianter-trace for the same file: "lesson.txt:3:7: unknown event 'clik'
// (...)", "lesson.txt:4: longer than 65536 bytes, ...".
#pragma once

#include "replay/scriptreader.h"

#include <QList>
#include <QString>
#include <atomic>

// The most steps a script file may hold: ten times the events the chain view
// keeps, so that any saved history opens again, and a bound on the memory a
// file of many short lines takes.
inline constexpr qsizetype maxScriptSteps = 100000;

// The most bytes a script file may hold: 128 MiB, room for the 10,000 events
// the chain view keeps with their traces as comments (about 10 KB an event at
// the most). A larger file is refused before it is read, and one that grows
// past it (a FIFO) as soon as it does, so the steps kept never take more than
// the file's bound.
inline constexpr qint64 maxScriptBytes = 128 * 1024 * 1024;

struct ScriptFile {
    QString name;            // the file's name as messages show it
    QList<ScriptLine> steps; // every step in order; comments and blank lines are none
    QString error;           // the one message when the file is not taken; empty otherwise
};

// How far a read on another thread has come, and how it is stopped there.
struct ScriptFileProgress {
    std::atomic<qint64> size{-1}; // the file's size in bytes; -1 while not known
    std::atomic<qint64> read{0};  // bytes read so far
    std::atomic<bool> cancelled{false};
};

// Reads fileName to its end with ScriptReader. On the first line that does not
// parse, is too long or cannot be read, on more than maxScriptSteps steps or
// maxScriptBytes bytes, for a file without any step, and where the memory
// runs out on the way (or anything else throws), error says where and why, and
// steps is empty; nothing is thrown. progress, if given, follows the read and
// can cancel it (error then says so).
ScriptFile readScriptFile(const QString &fileName, ScriptFileProgress *progress = nullptr);
