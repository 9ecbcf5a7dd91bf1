// The lines of a script or of the guesses, read without ever holding more than
// one line, and no line longer than the limit.
#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

// The longest line (script line, event argument or guess) the tool takes, in
// bytes of UTF-8 without the line's end: 64 KiB. A file of zeros or a pasted
// book ends with one error line instead of filling the memory.
inline constexpr qsizetype maxLineBytes = 64 * 1024;

class LineReader
{
public:
    enum class Result {
        Line,    // *line holds the next line
        End,     // no more lines
        TooLong, // the line is longer than maxLineBytes; it is not read on
        Failed,  // see errorString()
    };

    // file is open for reading and stays the caller's; name is how messages
    // call it ("standard input", the file's name).
    LineReader(QFileDevice &file, const QString &name);

    // The next line without its end ("\n" or "\r\n"), read as UTF-8.
    Result read(QString *line);
    // The one message for a file that cannot be opened or read.
    static QString cannotRead(const QString &name, const QString &reason);
    // That message after Failed.
    QString failureMessage() const { return cannotRead(name_, file_.errorString()); }

    // The one message for a line that is too long; where: "line 3",
    // "lesson.txt:3", "argument 2", "guess 1".
    static QString tooLongMessage(const QString &where);

    // The bytes read so far, line ends included.
    qint64 bytesRead() const { return bytesRead_; }

private:
    QFileDevice &file_;
    QString name_;
    QByteArray buffer_; // one line at most, and one byte over the limit
    qint64 bytesRead_ = 0;
};
