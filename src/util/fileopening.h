// Opening what a user names, for reading or writing, so that it is the file
// the name stands for and no opening hangs: a FIFO's open waits for a program
// at its other end, and in a program that catches the termination signals
// that wait must give way to them.
#pragma once

#include <QByteArray>
#include <QString>
#include <atomic>

class QFile;

// How long a program that catches the termination signals waits for the
// other end of a FIFO before it gives up: 3 seconds.
inline constexpr int fifoWaitMilliseconds = 3000;

// From now on fd becomes readable when the program has been asked to end: a
// wait for a FIFO's other end, or for a reader that has stopped reading, then
// gives up at once. Called by the program that catches the termination
// signals, with the descriptor its signal handler writes to. Until it is
// called, a FIFO is opened as a shell opens it: the wait lasts until the
// other end comes or a signal ends the program.
void endWaitsWhenReadable(int fd);

// True while a request to end waits to be taken (see above).
bool endRequested();

// The reason why fileName cannot be used as it is, or an empty string: a name
// that the system's bytes do not give back exactly (bytes that are not UTF-8,
// shown as U+FFFD) could stand for another file.
QString nameProblem(const QString &fileName);

// Opens the FIFO path for writing (O_WRONLY) or reading (O_RDONLY), with
// O_CLOEXEC, and waits for the other end as described above: where the wait
// is limited, a program must open the other end within fifoWaitMilliseconds
// (and, for reading, write its first bytes). Returns the descriptor, in
// blocking mode, or -1 with *reason set.
int openFifo(const QByteArray &path, bool forWriting, QString *reason);

// How long a program that catches the termination signals lets the reader of
// a FIFO or device take nothing before it gives up the write: 30 seconds.
inline constexpr int stalledReaderMilliseconds = 30000;

// For a descriptor opened by openFifo() for writing that would block: waits
// until it can be written to again. Returns 0 then; ECANCELED when the
// program has been asked to end meanwhile or *cancelled became true, and
// ETIMEDOUT when the reader took nothing for stalledReaderMilliseconds. Only
// where the wait is limited does the descriptor become non-blocking for this
// (makeWaitsEndable()).
int waitUntilWritable(int fd, const std::atomic<bool> *cancelled = nullptr);
// The reason a write gives up on such a reader (ETIMEDOUT above): "its
// reader took nothing for 30 seconds".
QString stalledReaderReason();
// For tests: a reader is given up on after milliseconds instead; -1 restores
// stalledReaderMilliseconds.
void simulateStalledReaderLimit(int milliseconds);
// Makes writes into fd (a FIFO or a device) wait through waitUntilWritable()
// where an end request ends waits; otherwise leaves it as it is.
void makeWaitsEndable(int fd);

// Opens fileName ("-" is not special here) for reading into file, a FIFO as
// openFifo() does. Returns the reason of a failure, such as "No such file or
// directory" or nameProblem(), or an empty string.
QString openForReading(QFile &file, const QString &fileName);
