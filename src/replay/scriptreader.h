// A script read one step at a time, as its file or standard input delivers it:
// what varianter-trace runs as it reads, and what readScriptFile() collects.
// Only the line in hand is held, so a script of any length is read in the same
// small memory.
#pragma once

#include "replay/linereader.h"
#include "replay/script.h"

#include <QFile>
#include <QString>

struct ScriptLine {
    qint64 line = 0; // 1-based, in the file
    ScriptStep step;

    bool operator==(const ScriptLine &) const = default;
};

class ScriptReader
{
public:
    // What next() found.
    struct Item {
        enum class Kind {
            Step,  // line holds it
            None,  // a blank or comment line
            End,   // no more lines
            Error, // error says where and why; nothing is read after it
        };

        Kind kind = Kind::End;
        ScriptLine line;
        QString place; // of the step or the error: "lesson.txt:3", "line 3"
        QString error; // "lesson.txt:3:7: unknown event 'clik' (...)"
    };

    // Opens fileName for reading: the one place a script file is opened.
    explicit ScriptReader(const QString &fileName);
    // The script on standard input, whose lines are "line 3" in messages.
    struct StandardInput {
    };
    explicit ScriptReader(StandardInput);

    ScriptReader(const ScriptReader &) = delete;
    ScriptReader &operator=(const ScriptReader &) = delete;

    // Empty once the file is open; otherwise why it is not ("cannot read
    // lesson.txt: No such file or directory"), and next() says the same.
    const QString &openError() const { return openError_; }
    // How messages name the file: "lesson.txt", "standard input".
    const QString &name() const { return name_; }
    // A pipe, a terminal or a FIFO: its size is not known ahead, and its next
    // line may take its time.
    bool isSequential() const { return file_.isSequential(); }
    // The file's size in bytes; -1 where it is not known ahead.
    qint64 size() const;
    // The bytes read so far.
    qint64 bytesRead() const { return lines_.bytesRead(); }

    // The next step, the end, or the first error; blank and comment lines are
    // passed over. A script that begins with scriptMarkLine ends with an error
    // where it stops before scriptEndLine, or goes on after it.
    Item next();
    // The same, one line at a time: None for a blank or comment line.
    Item nextLine();

private:
    QFile file_;
    QString name_;
    QString prefix_; // of a line's place: "lesson.txt:", "line "
    QString openError_;
    QString error_; // the first error, after which nothing more is read
    LineReader lines_;
    qint64 number_ = 0;   // of the last line read
    bool marked_ = false; // its first line is scriptMarkLine
    qint64 endLine_ = 0;  // the number of its scriptEndLine, once read
};
