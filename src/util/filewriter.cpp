#include "util/filewriter.h"

#include "util/descriptorwriter.h"
#include "util/printabletext.h"
#include "util/standardstreams.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QRandomGenerator>
#include <optional>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QSaveFile>
#endif

namespace
{

struct Words {
    Q_DECLARE_TR_FUNCTIONS(FileWriter)
};

qint64 fullDiskAfter = -1;

QString cannotWrite(const QString &name, const QString &reason)
{
    return Words::tr("cannot write %1: %2").arg(name, reason);
}

#ifdef Q_OS_UNIX

// A reader of a FIFO that goes away must give an error, not end the program.
class PipeSignalIgnored
{
public:
    PipeSignalIgnored()
    {
        struct sigaction ignore {
        };
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        ::sigaction(SIGPIPE, &ignore, &previous_);
    }
    ~PipeSignalIgnored() { ::sigaction(SIGPIPE, &previous_, nullptr); }
    PipeSignalIgnored(const PipeSignalIgnored &) = delete;
    PipeSignalIgnored &operator=(const PipeSignalIgnored &) = delete;

private:
    struct sigaction previous_ {
    };
};

QString systemReason(int error)
{
    return qt_error_string(error);
}

// Writes and closes fd; the reason of the first failure, or none.
std::optional<QString> writeAndClose(int fd, bool regular,
                                     const std::function<void(QIODevice &)> &write)
{
    int failure = 0;
    {
        DescriptorWriter device(fd, fullDiskAfter);
        write(device);
        failure = device.error();
    }
    // A disk may take the bytes and find no room for them only here.
    if (failure == 0 && regular && ::fsync(fd) != 0)
        failure = errno;
    if (::close(fd) != 0 && failure == 0 && errno != EINTR)
        failure = errno;
    if (failure != 0)
        return systemReason(failure);
    return std::nullopt;
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The file a chain of symbolic links ends at, so that the link stays a link.
QString linkTarget(const QString &fileName)
{
    QString path = fileName;
    for (int hops = 0; hops < 40; ++hops) {
        const QString target = QFileInfo(path).symLinkTarget();
        if (target.isEmpty())
            return path;
        path = target;
    }
    return path;
}

QString writeInPlace(const QString &fileName, const QString &name, bool append,
                     const std::function<void(QIODevice &)> &write)
{
    const PipeSignalIgnored quiet;
    const int fd = ::open(QFile::encodeName(fileName).constData(),
                          O_WRONLY | O_CLOEXEC | (append ? O_APPEND : 0));
    if (fd < 0)
        return cannotWrite(name, systemReason(errno));
    if (const std::optional<QString> failure = writeAndClose(fd, false, write))
        return cannotWrite(name, *failure);
    return {};
}

QString writeAndReplace(const QString &fileName, const QString &name, const struct stat *old,
                        const std::function<void(QIODevice &)> &write)
{
    const QString target = linkTarget(fileName);
    const QFileInfo info(target);
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary =
            QFile::encodeName(info.absolutePath() + QLatin1String("/.") + info.fileName() + u'.' +
                              QString::number(QRandomGenerator::global()->generate(), 36));
        // Nobody else may read it before it has the old file's permissions.
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                    old ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST)
            return cannotWrite(name, systemReason(errno));
    }
    if (fd < 0)
        return cannotWrite(name, systemReason(EEXIST));
    if (old) {
        [[maybe_unused]] const int owned = ::fchown(fd, old->st_uid, old->st_gid);
        ::fchmod(fd, old->st_mode & 07777);
    }
    std::optional<QString> failure = writeAndClose(fd, true, write);
    if (!failure && ::rename(temporary.constData(), QFile::encodeName(target).constData()) != 0)
        failure = systemReason(errno);
    if (failure) {
        ::unlink(temporary.constData());
        return cannotWrite(name, *failure);
    }
    return {};
}

QString writeStandardOutput(const std::function<void(QIODevice &)> &write)
{
    const QString name = Words::tr("standard output");
    if (claimStandardStreams().outputClosed)
        return cannotWrite(name, Words::tr("it is closed"));
    const PipeSignalIgnored quiet;
    DescriptorWriter device(STDOUT_FILENO, fullDiskAfter);
    write(device);
    if (device.error() != 0)
        return cannotWrite(name, systemReason(device.error()));
    return {};
}

#endif

} // namespace

QString shownFileName(const QString &fileName)
{
    return printableText(fileName, 200);
}

QString writeFile(const QString &fileName, const std::function<void(QIODevice &)> &write)
{
#ifdef Q_OS_UNIX
    if (fileName == QLatin1String("-"))
        return writeStandardOutput(write);
    const QString name = shownFileName(fileName);
    struct stat file {
    };
    if (::stat(QFile::encodeName(fileName).constData(), &file) != 0)
        return writeAndReplace(fileName, name, nullptr, write); // not there yet
    if (!S_ISREG(file.st_mode))
        return writeInPlace(fileName, name, false, write);
    for (const int fd : {STDOUT_FILENO, STDERR_FILENO}) {
        struct stat stream {
        };
        if (::fstat(fd, &stream) == 0 && sameFile(file, stream))
            return writeInPlace(fileName, name, true, write);
    }
    return writeAndReplace(fileName, name, &file, write);
#else
    const QString name = shownFileName(fileName);
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return cannotWrite(name, file.errorString());
    write(file);
    if (file.error() != QFileDevice::NoError || !file.commit())
        return cannotWrite(name, file.errorString());
    return {};
#endif
}

QString writeFile(const QString &fileName, const QByteArray &content)
{
    return writeFile(fileName, [&content](QIODevice &device) { device.write(content); });
}

void simulateFullDiskAfter(qint64 bytes)
{
    fullDiskAfter = bytes;
}
