/*
 * Opens the files a user names and the FIFOs among them so that no open or write waits without end
 * once a program has called endWaitsWhenReadable(). Two globals steer every wait: endDescriptor,
 * polled beside each FIFO or writer so that an end request wakes the wait, and stalledReaderLimit,
 * the deadline for a reader that takes nothing. Until endDescriptor is set, openFifo() blocks as a
 * shell does and waitUntilWritable() waits without a limit. makeWaitsEndable() makes a descriptor
 * non-blocking so that its writer can call waitUntilWritable() when a write would block.
 */
#include "util/fileopening.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace
{

struct FileOpeningWords {
    Q_DECLARE_TR_FUNCTIONS(FileOpening)
};

// -1 means no end request can come, so every wait below is unlimited.
int endDescriptor = -1;
int stalledReaderLimit = stalledReaderMilliseconds;

#ifdef Q_OS_UNIX

bool isReadable(int fd, int timeout)
{
    pollfd wanted{fd, POLLIN, 0};
    // POLLHUP counts too: a FIFO whose writer has left reads its end at once, which also ends a
    // wait.
    return ::poll(&wanted, 1, timeout) > 0 && (wanted.revents & (POLLIN | POLLHUP)) != 0;
}

void setBlocking(int fd, bool blocking)
{
    // Only O_NONBLOCK changes; the other status flags are kept.
    const int flags = ::fcntl(fd, F_GETFL);
    ::fcntl(fd, F_SETFL, blocking ? flags & ~O_NONBLOCK : flags | O_NONBLOCK);
}

// The wait until deadline, in slices of 50 ms at most; forever() is none.
int remaining(const QDeadlineTimer &deadline)
{
    // With 120 ms left the slices are 50, 50 and 20; an expired deadline gives 0, so poll returns
    // at once and the caller's hasExpired() check ends the loop.
    return deadline.isForever() ? 50 : int(qMin<qint64>(deadline.remainingTime(), 50));
}

// For writing: the open fails (ENXIO) until a reader has the FIFO open.
int waitForReader(const QByteArray &path, QString *reason)
{
    const QDeadlineTimer deadline(fifoWaitMilliseconds);
    for (;;) {
        // O_NONBLOCK makes the open fail at once instead of blocking until a reader comes; the
        // descriptor is set back to blocking for the writes.
        const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
            setBlocking(fd, true);
            return fd;
        }
        // EINTR is retried like ENXIO.
        if (errno != ENXIO && errno != EINTR) {
            *reason = qt_error_string(errno);
            return -1;
        }
        if (endRequested()) {
            *reason = FileOpeningWords::tr("the program is asked to end");
            return -1;
        }
        if (deadline.hasExpired()) {
            *reason = FileOpeningWords::tr("no program reads from this FIFO (waited %1 seconds)")
                          .arg(fifoWaitMilliseconds / 1000);
            return -1;
        }
        // Only called with endDescriptor set, so this poll returns early on a request and the next
        // round's endRequested() sees it.
        isReadable(endDescriptor, remaining(deadline)); // a short sleep that a request ends
    }
}

// For reading: the open succeeds at once, and the first bytes (or the end,
// when a writer came and went) say that a writer is there.
int waitForWriter(const QByteArray &path, QString *reason)
{
    // A non-blocking read-only open of a FIFO never waits for a writer.
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        *reason = qt_error_string(errno);
        return -1;
    }
    const QDeadlineTimer deadline(fifoWaitMilliseconds);
    for (;;) {
        pollfd wanted[2] = {{fd, POLLIN, 0}, {endDescriptor, POLLIN, 0}};
        const int ready = ::poll(wanted, 2, remaining(deadline));
        // POLLHUP alone means a writer came and went; the descriptor is still returned, and its
        // first read gives the end.
        if (ready > 0 && (wanted[0].revents & (POLLIN | POLLHUP)) != 0) {
            setBlocking(fd, true);
            return fd;
        }
        if (endRequested()) {
            *reason = FileOpeningWords::tr("the program is asked to end");
            break;
        }
        if (deadline.hasExpired()) {
            // With no writer a read finds the end at once; with one that sends
            // nothing it finds no bytes yet.
            char byte = 0;
            *reason =
                (::read(fd, &byte, 1) == 0
                     ? FileOpeningWords::tr("no program writes into this FIFO (waited %1 seconds)")
                     : FileOpeningWords::tr("nothing came through this FIFO in %1 seconds"))
                    .arg(fifoWaitMilliseconds / 1000);
            break;
        }
    }
    ::close(fd);
    return -1;
}

#endif

} // namespace

void endWaitsWhenReadable(int fd)
{
    endDescriptor = fd;
}

bool endRequested()
{
#ifdef Q_OS_UNIX
    // Polls with no wait and reads nothing, so this stays true until the descriptor's bytes are
    // read elsewhere.
    return endDescriptor >= 0 && isReadable(endDescriptor, 0);
#else
    return false;
#endif
}

QString nameProblem(const QString &fileName)
{
    // A name is refused when it holds U+FFFD or when encoding and decoding it does not give the
    // same string back.
    if (!fileName.contains(QChar::ReplacementCharacter) &&
        QFile::decodeName(QFile::encodeName(fileName)) == fileName)
        return {};
    return FileOpeningWords::tr(
        "the name is not valid UTF-8 (shown with �), so the file it stands for "
        "cannot be named exactly");
}

#ifdef Q_OS_UNIX

int openFifo(const QByteArray &path, bool forWriting, QString *reason)
{
    if (endDescriptor < 0) {
        // As a shell opens it: a termination signal ends the wait and the program.
        int fd = -1;
        do {
            // Without O_NONBLOCK the open blocks until the other end opens; EINTR from a caught
            // signal repeats it.
            fd = ::open(path.constData(), (forWriting ? O_WRONLY : O_RDONLY) | O_CLOEXEC);
        } while (fd < 0 && errno == EINTR);
        if (fd < 0)
            *reason = qt_error_string(errno);
        return fd;
    }
    return forWriting ? waitForReader(path, reason) : waitForWriter(path, reason);
}

int waitUntilWritable(int fd, const std::atomic<bool> *cancelled)
{
    const bool limited = endDescriptor >= 0;
    // QDeadlineTimer(-1) never expires, so without an end descriptor only readiness, an error or a
    // cancel ends the loop.
    const QDeadlineTimer stalled(limited ? stalledReaderLimit : -1);
    for (;;) {
        pollfd wanted[2] = {{fd, POLLOUT, 0}, {endDescriptor, POLLIN, 0}};
        // In slices, so that a cancel is seen soon.
        const int slice = cancelled ? remaining(stalled)
                          : limited ? int(stalled.remainingTime())
                                    : -1;
        const int ready = ::poll(wanted, limited ? 2 : 1, slice);
        if (ready < 0 && errno != EINTR)
            return errno;
        // Checked before readiness, so a request to end wins even when fd is writable as well.
        if (endRequested() || (cancelled && *cancelled))
            return ECANCELED;
        if (ready > 0 && wanted[0].revents != 0)
            return 0; // writable, or an error the next write reports
        if (stalled.hasExpired())
            return ETIMEDOUT;
    }
}

QString stalledReaderReason()
{
    // Divided by 1000.0, so a test limit of 1500 reads as 1.5 seconds.
    return FileOpeningWords::tr("its reader took nothing for %1 seconds")
        .arg(stalledReaderLimit / 1000.0);
}

void simulateStalledReaderLimit(int milliseconds)
{
    // 0 is kept: a wait with that limit gives up after its first poll.
    stalledReaderLimit = milliseconds < 0 ? stalledReaderMilliseconds : milliseconds;
}

void makeWaitsEndable(int fd)
{
    if (endDescriptor >= 0)
        setBlocking(fd, false);
}

QString openForReading(QFile &file, const QString &fileName)
{
    if (QString problem = nameProblem(fileName); !problem.isEmpty())
        return problem;
    const QByteArray path = QFile::encodeName(fileName);
    struct stat info {
    };
    // stat() follows links, so a link to a FIFO is opened as a FIFO; a failed stat() leaves the
    // reason to QFile below.
    if (::stat(path.constData(), &info) == 0 && S_ISFIFO(info.st_mode)) {
        QString reason;
        const int fd = openFifo(path, false, &reason);
        if (fd < 0)
            return reason;
        // With AutoCloseHandle the QFile owns fd once open; when the open fails, fd is closed
        // here.
        if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
            ::close(fd);
            return file.errorString();
        }
        return {};
    }
    file.setFileName(fileName);
    return file.open(QIODevice::ReadOnly) ? QString() : file.errorString();
}

#else

// Where the system is not Unix, every FIFO open fails and waitUntilWritable() reports ECANCELED.
int openFifo(const QByteArray &, bool, QString *reason)
{
    *reason = FileOpeningWords::tr("no FIFO can be opened here");
    return -1;
}

int waitUntilWritable(int, const std::atomic<bool> *)
{
    return ECANCELED;
}

QString stalledReaderReason()
{
    return {};
}

void simulateStalledReaderLimit(int) {}

void makeWaitsEndable(int) {}

QString openForReading(QFile &file, const QString &fileName)
{
    if (QString problem = nameProblem(fileName); !problem.isEmpty())
        return problem;
    file.setFileName(fileName);
    return file.open(QIODevice::ReadOnly) ? QString() : file.errorString();
}

#endif
