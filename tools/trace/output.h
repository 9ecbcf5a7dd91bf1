// Where varianter-trace reads and writes: the standard streams as it found
// them, and files written so that no write or close error goes unnoticed and no
// file is replaced that should be written into.
#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <QTextStream>
#include <functional>

struct StandardStreams {
    bool inputClosed = false;
    bool outputClosed = false;
};

// Notes which of standard input, output and error were closed when the tool
// started, and opens /dev/null on those at once: otherwise the next file the
// tool opens would take the number, and reading standard input would read it.
StandardStreams claimStandardStreams();

// A file name as messages show it: escaped, and cut when very long.
QString shownFileName(const QString &fileName);

// Flushes out and closes file, which out writes to. Returns the one message for
// a write or close error ("cannot write NAME: ..."), or an empty string.
QString closeOutput(QTextStream &out, QFileDevice &file, const QString &name);

// Writes fileName through write(). A regular file (or none yet) is replaced at
// once when everything is written, so it is never left half-written. Anything
// else that exists, a device, a FIFO or the file standard output or standard
// error already writes to (/dev/stdout, /dev/fd/2), is opened and written into
// as it is, after what was written there before. Returns the one message for
// an error, or an empty string.
QString writeFile(const QString &fileName, const std::function<void(QTextStream &)> &write);
// The same for bytes that are ready: a picture, say.
QString writeFile(const QString &fileName, const QByteArray &bytes);
