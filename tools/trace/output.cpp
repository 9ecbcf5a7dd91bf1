#include "trace/output.h"

#include "util/printabletext.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QtGlobal>
#include <optional>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

struct Words {
    Q_DECLARE_TR_FUNCTIONS(Output)
};

} // namespace
#endif

namespace
{

QString cannotWrite(const QString &name, const QString &reason)
{
    return Words::tr("cannot write %1: %2").arg(name, reason);
}

#ifdef Q_OS_UNIX

bool isClosed(int fd)
{
    return ::fcntl(fd, F_GETFD) == -1 && errno == EBADF;
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// How an existing file is opened that must not be replaced by another one;
// none for a file to replace.
std::optional<QIODevice::OpenMode> writtenAsItIs(const QString &fileName)
{
    struct stat file {
    };
    if (::stat(QFile::encodeName(fileName).constData(), &file) != 0)
        return std::nullopt; // not there yet
    if (!S_ISREG(file.st_mode))
        return QIODevice::WriteOnly; // a device or FIFO: it cannot seek to an end
    for (const int fd : {STDOUT_FILENO, STDERR_FILENO}) {
        struct stat stream {
        };
        // After what standard output or error wrote there already.
        if (::fstat(fd, &stream) == 0 && sameFile(file, stream))
            return QIODevice::WriteOnly | QIODevice::Append;
    }
    return std::nullopt;
}

#else

std::optional<QIODevice::OpenMode> writtenAsItIs(const QString &)
{
    return std::nullopt;
}

#endif

} // namespace

StandardStreams claimStandardStreams()
{
    StandardStreams streams;
#ifdef Q_OS_UNIX
    // In this order, each open takes the lowest free number: the closed one.
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (!isClosed(fd))
            continue;
        if (fd == STDIN_FILENO)
            streams.inputClosed = true;
        if (fd == STDOUT_FILENO)
            streams.outputClosed = true;
        ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    }
#endif
    return streams;
}

QString shownFileName(const QString &fileName)
{
    return printableText(fileName, 200);
}

QString closeOutput(QTextStream &out, QFileDevice &file, const QString &name)
{
    out.flush();
    const bool written = out.status() == QTextStream::Ok && file.error() == QFileDevice::NoError;
    const QString writeError = file.errorString();
    file.close();
    if (!written)
        return cannotWrite(name, writeError);
    if (file.error() != QFileDevice::NoError)
        return cannotWrite(name, file.errorString());
    return {};
}

QString writeFile(const QString &fileName, const std::function<void(QTextStream &)> &write)
{
    const QString name = shownFileName(fileName);
    if (const std::optional<QIODevice::OpenMode> mode = writtenAsItIs(fileName)) {
        QFile file(fileName);
        if (!file.open(*mode))
            return cannotWrite(name, file.errorString());
        QTextStream out(&file);
        write(out);
        return closeOutput(out, file, name);
    }
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return cannotWrite(name, file.errorString());
    QTextStream out(&file);
    write(out);
    out.flush();
    if (out.status() != QTextStream::Ok || !file.commit())
        return cannotWrite(name, file.errorString());
    return {};
}

QString writeFile(const QString &fileName, const QByteArray &bytes)
{
    const QString name = shownFileName(fileName);
    if (const std::optional<QIODevice::OpenMode> mode = writtenAsItIs(fileName)) {
        QFile file(fileName);
        if (!file.open(*mode | QIODevice::Unbuffered))
            return cannotWrite(name, file.errorString());
        const bool written = file.write(bytes) == bytes.size();
        const QString writeError = file.errorString();
        file.close();
        if (!written)
            return cannotWrite(name, writeError);
        return file.error() == QFileDevice::NoError ? QString()
                                                    : cannotWrite(name, file.errorString());
    }
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return cannotWrite(name, file.errorString());
    if (file.write(bytes) != bytes.size() || !file.commit())
        return cannotWrite(name, file.errorString());
    return {};
}
