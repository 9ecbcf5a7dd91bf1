/*
 * Ends writing to a descriptor: the stream is flushed into its DescriptorWriter, any error the
 * writer recorded is reported, and only then is the descriptor closed.
 */
#include "trace/output.h"

#include "util/descriptorwriter.h"

#include <QCoreApplication>
#include <cerrno>
#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace
{

struct OutputWords {
    Q_DECLARE_TR_FUNCTIONS(Output)
};

QString cannotWrite(const QString &name, const QString &reason)
{
    return OutputWords::tr("cannot write %1: %2").arg(name, reason);
}

} // namespace

QString closeOutput(QTextStream &out, const DescriptorWriter &device, int fd, const QString &name)
{
    out.flush();
    if (device.error() != 0)
        return cannotWrite(name, device.errorString());
        // A disk that took the bytes may still fail here (NFS, a full quota).
#ifdef Q_OS_WIN
    const bool closed = ::_close(fd) == 0;
#else
    // EINTR also counts as closed, so an interrupted close() is not reported as a failure.
    const bool closed = ::close(fd) == 0 || errno == EINTR;
#endif
    if (!closed)
        return cannotWrite(name, qt_error_string(errno));
    return {};
}
