// Every file the programs write (a saved script, a graph, an export), written
// so that nothing is lost: no file is left half-written, no old file is lost
// to a failed write, and no FIFO or device is replaced by a file.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <functional>

class QIODevice;

// A file name as messages show it: escaped, and cut when very long.
QString shownFileName(const QString &fileName);

// Writes fileName; "-" is standard output. A regular file, or one not there
// yet, is written to a new file beside it, flushed to the disk, and renamed
// over the old one only once every byte is there: until then the old file
// stays as it was. Anything else that is there (a FIFO, a device, also
// through a symbolic link) is written into as it is, and so is the file that
// standard output or error writes to already, after what they wrote there. A
// short or failed write is an error in every case.
//
// write() writes the content into the device it is given. Returns the one
// message for an error, with the file's name and the system's reason
// ("cannot write /media/stick/events.txt: No space left on device"), or an
// empty string.
QString writeFile(const QString &fileName, const std::function<void(QIODevice &)> &write);
QString writeFile(const QString &fileName, const QByteArray &content);

// For tests that cannot mount a small filesystem: from now on every file
// write stops after bytes bytes with "No space left on device", as a full
// disk does; -1 lifts the limit.
void simulateFullDiskAfter(qint64 bytes);
