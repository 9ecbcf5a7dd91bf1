/*
 * A write-only, unbuffered QIODevice over a raw file descriptor. It stops at an optional byte
 * limit, waits out a full non-blocking descriptor and counts progress. Once a write fails, its
 * error code sticks and every later write fails.
 */
#include "util/descriptorwriter.h"

#include "util/fileopening.h"

#include <cerrno>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace
{

qint64 writeSome(int fd, const char *data, qint64 size)
{
#ifdef Q_OS_WIN
    return ::_write(fd, data, unsigned(qMin<qint64>(size, 1 << 30)));
#else
    return ::write(fd, data, size_t(size));
#endif
}

} // namespace

DescriptorWriter::DescriptorWriter(int fd, qint64 limit, WriteProgress *progress)
    : fd_(fd), limit_(limit), progress_(progress)
{
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 DescriptorWriter::readData(char *, qint64)
{
    return -1;
}

qint64 DescriptorWriter::writeData(const char *data, qint64 size)
{
    if (error_ != 0)
        return -1;
    qint64 done = 0;
    while (done < size) {
        // A negative limit means none. Otherwise the chunk is cut to what is left: with limit 100,
        // 90 written and 50 asked for, the chunk is 10.
        const qint64 chunk = limit_ >= 0 ? qMin(size - done, limit_ - written_) : size - done;
        const qint64 got = chunk > 0 ? writeSome(fd_, data + done, chunk) : -1;
        // A reached limit counts as a full disk: no write is tried, and ENOSPC becomes the error.
        if (chunk <= 0)
            errno = ENOSPC;
        if (got < 0 && errno == EINTR)
            continue;
#ifndef Q_OS_WIN
        // A reader that has stopped reading: waited for, unless the program is
        // to end, the write is cancelled or the reader takes nothing for long.
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            const int waited = waitUntilWritable(fd_, progress_ ? &progress_->cancelled : nullptr);
            if (waited == 0)
                continue;
            errno = waited;
        }
#endif
        if (got <= 0) {
            // A write that took nothing sets no errno, so it is reported as EIO.
            error_ = got == 0 ? EIO : errno;
            setErrorString(qt_error_string(error_));
            return -1;
        }
        done += got;
        written_ += got;
        if (progress_)
            progress_->written += got;
    }
    return done;
}
