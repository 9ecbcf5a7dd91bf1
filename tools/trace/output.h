// Where varianter-trace writes: standard output, with no write or close error
// unnoticed. Files are written by writeFile() (util/filewriter.h).
#pragma once

#include <QString>
#include <QTextStream>

class DescriptorWriter;

// Flushes out into device, which writes to fd, and closes fd. Returns the one
// message for a write or close error ("cannot write NAME: ..."), or an empty
// string.
QString closeOutput(QTextStream &out, const DescriptorWriter &device, int fd, const QString &name);
