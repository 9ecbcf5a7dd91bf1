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

// Writes fileName; "-" is standard output. The file written is the one the
// name stands for: symbolic links are followed, a relative one from the
// folder it really lies in (also behind a linked folder), and a loop of links
// is refused, as is a name that does not give back the system's bytes (not
// UTF-8, see nameProblem()). A regular file, or one not there yet, is written
// to a new file beside it, flushed to the disk, and renamed over the old one
// only once every byte is there (the folder then synced too): until then the
// old file stays as it was. The new file takes the old one's mode, owner and
// group, ACLs and extended attributes. Where the system does not let this
// program give it those (the file has other hard links, another owner, a
// group the program is not in), the old file is written where it lies
// instead, once the whole content is made and the disk and the size limit
// are known to hold it. A file this program may not write (write-protected,
// as a shell's redirection finds it) is refused. Anything else that is there
// (a FIFO, a device) is written into as it is, a FIFO as openFifo() opens it,
// and so is the file that standard output or error writes to already, after
// what they wrote there. A short or failed write is an error in every case;
// neither a reader that goes away (SIGPIPE) nor a file over the size limit
// (SIGXFSZ, ulimit -f) ends the program. Where a termination signal would end
// the program at once (it catches none), it removes the new file first.
//
// write() writes the content into the device it is given. Returns the one
// message for an error, with the file's name and the system's reason
// ("cannot write /media/stick/events.txt: No space left on device"), or an
// empty string.
QString writeFile(const QString &fileName, const std::function<void(QIODevice &)> &write);
QString writeFile(const QString &fileName, const QByteArray &content);

// What is at fileName now, for the question whether to write over it; a
// symbolic link is followed as writeFile() follows it.
struct FileBeforeWriting {
    bool exists = false;
    bool regular = false;        // else a FIFO, a device or a folder
    bool writeProtected = false; // no write permission in its mode, or none for us
    bool mayWrite = false;       // writeFile() would not refuse it for its protection
};
FileBeforeWriting fileBeforeWriting(const QString &fileName);

// For tests that cannot mount a small filesystem: from now on every file
// write stops after bytes bytes with "No space left on device", as a full
// disk does; -1 lifts the limit.
void simulateFullDiskAfter(qint64 bytes);
