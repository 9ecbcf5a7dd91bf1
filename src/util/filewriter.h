// Every file the programs write (a saved script, a graph, an export), written
// so that nothing is lost: no file is left half-written, no old file is lost
// to a failed write, and no FIFO or device is replaced by a file.
#pragma once

#include "util/descriptorwriter.h"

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
// group, ACLs and extended attributes.
//
// Where the system does not let this program give it those (the file has
// other hard links, another owner, a group the program is not in), or lets it
// make no file beside it (a folder it may not write into), the old file is
// written where it lies instead: once the whole content is made, a copy of
// the old content is kept beside it as NAME~ (NAME.~1~, ... where that is
// taken; in the temporary folder where the folder takes no new file) and
// flushed to the disk; then the file is emptied, room for the new content
// taken, the content written and flushed, and only then the copy removed. A
// failure on the way puts the old content back. So at any instant the file
// holds the old content, the new one, or a beginning of the new one (which a
// saved script's end line tells apart) with the copy whole beside it.
// Termination signals that would end the program at once (it catches none)
// wait meanwhile and end it after the write.
//
// A file this program may not write (write-protected, as a shell's
// redirection finds it) is refused. Anything else that is there (a FIFO, a
// device) is written into as it is, a FIFO as openFifo() opens it, and so is
// the file that standard output or error writes to already, after what they
// wrote there; where waits are limited, a reader that takes nothing for
// stalledReaderMilliseconds is given up on. A short or failed write is an
// error in every case; neither a reader that goes away (SIGPIPE) nor a file
// over the size limit (SIGXFSZ, ulimit -f) ends the program. Where a
// termination signal would end the program at once while a new file is
// written beside the old one, it removes the new file first.
//
// write() writes the content into the device it is given. Returns the one
// message for an error, with the file's name and the system's reason
// ("cannot write /media/stick/events.txt: No space left on device"), or an
// empty string. progress, if given, follows the bytes written and cancels a
// wait for a reader (the write then fails with "Operation canceled"); the
// write may run on any thread.
QString writeFile(const QString &fileName, const std::function<void(QIODevice &)> &write,
                  WriteProgress *progress = nullptr);
QString writeFile(const QString &fileName, const QByteArray &content,
                  WriteProgress *progress = nullptr);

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

// For tests of what a crash leaves behind: from now on a write in place calls
// step with the name of each of its steps once that step is done ("copy
// kept", "emptied", "room taken", "written", "synced", "copy removed"), on
// the writing thread; the test may end the process there. Empty: no calls.
void watchWritesInPlace(std::function<void(const char *step)> step);
