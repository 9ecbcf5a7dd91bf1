// Where varianter-trace writes: standard output, with no write or close error
// unnoticed. Files are written by writeFile() (util/filewriter.h).
#pragma once

#include <QFileDevice>
#include <QString>
#include <QTextStream>

// Flushes out and closes file, which out writes to. Returns the one message for
// a write or close error ("cannot write NAME: ..."), or an empty string.
QString closeOutput(QTextStream &out, QFileDevice &file, const QString &name);
