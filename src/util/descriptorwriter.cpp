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

DescriptorWriter::DescriptorWriter(int fd, qint64 limit) : fd_(fd), limit_(limit)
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
        const qint64 chunk = limit_ >= 0 ? qMin(size - done, limit_ - written_) : size - done;
        const qint64 got = chunk > 0 ? writeSome(fd_, data + done, chunk) : -1;
        if (chunk <= 0)
            errno = ENOSPC;
        if (got < 0 && errno == EINTR)
            continue;
#ifndef Q_OS_WIN
        // A reader that has stopped reading: waited for, unless the program is to end.
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (waitUntilWritable(fd_))
                continue;
            errno = ECANCELED;
        }
#endif
        if (got <= 0) {
            error_ = got == 0 ? EIO : errno;
            setErrorString(qt_error_string(error_));
            return -1;
        }
        done += got;
        written_ += got;
    }
    return done;
}
