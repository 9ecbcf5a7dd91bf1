#include "util/filewriter.h"

#include "util/descriptorwriter.h"
#include "util/fileopening.h"
#include "util/printabletext.h"
#include "util/standardstreams.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QRandomGenerator>
#include <optional>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#else
#include <QSaveFile>
#endif

namespace
{

struct FileWriterWords {
    Q_DECLARE_TR_FUNCTIONS(FileWriter)
};

qint64 fullDiskAfter = -1;

QString cannotWrite(const QString &name, const QString &reason)
{
    return FileWriterWords::tr("cannot write %1: %2").arg(name, reason);
}

#ifdef Q_OS_UNIX

// While a file is written, no signal of the writing itself ends the program: a
// reader of a FIFO that goes away (SIGPIPE) and a file larger than the limit
// the shell set (SIGXFSZ, ulimit -f) become the write's error, and the old
// file stays.
class WriteSignalsIgnored
{
public:
    WriteSignalsIgnored()
    {
        struct sigaction ignore {
        };
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        ::sigaction(SIGPIPE, &ignore, &previousPipe_);
        ::sigaction(SIGXFSZ, &ignore, &previousSize_);
    }
    ~WriteSignalsIgnored()
    {
        ::sigaction(SIGPIPE, &previousPipe_, nullptr);
        ::sigaction(SIGXFSZ, &previousSize_, nullptr);
    }
    WriteSignalsIgnored(const WriteSignalsIgnored &) = delete;
    WriteSignalsIgnored &operator=(const WriteSignalsIgnored &) = delete;

private:
    struct sigaction previousPipe_ {
    };
    struct sigaction previousSize_ {
    };
};

// The temporary file being written, for the handler below: a fixed buffer,
// as a signal handler may touch nothing else.
char temporaryPath[4096] = {};
constexpr int endingSignals[] = {SIGTERM, SIGINT, SIGHUP};

extern "C" void removeTemporaryAndEnd(int signal)
{
    if (temporaryPath[0] != '\0')
        ::unlink(temporaryPath);
    // The handler was reset as it ran: the signal now ends the program as it
    // would have without it.
    ::raise(signal);
}

// Where a termination signal would end the program at once (it catches none),
// it removes the temporary file first; a program that catches them ends in
// its own time, after the write.
class TemporaryRemovedOnEnd
{
public:
    TemporaryRemovedOnEnd()
    {
        for (int i = 0; i < 3; ++i) {
            struct sigaction current {
            };
            ::sigaction(endingSignals[i], nullptr, &current);
            if (current.sa_handler != SIG_DFL || (current.sa_flags & SA_SIGINFO))
                continue;
            struct sigaction remove {
            };
            remove.sa_handler = removeTemporaryAndEnd;
            sigemptyset(&remove.sa_mask);
            remove.sa_flags = SA_RESETHAND | SA_NODEFER;
            installed_[i] = ::sigaction(endingSignals[i], &remove, nullptr) == 0;
        }
    }
    ~TemporaryRemovedOnEnd()
    {
        struct sigaction byDefault {
        };
        byDefault.sa_handler = SIG_DFL;
        sigemptyset(&byDefault.sa_mask);
        for (int i = 0; i < 3; ++i) {
            if (installed_[i])
                ::sigaction(endingSignals[i], &byDefault, nullptr);
        }
        temporaryPath[0] = '\0';
    }
    TemporaryRemovedOnEnd(const TemporaryRemovedOnEnd &) = delete;
    TemporaryRemovedOnEnd &operator=(const TemporaryRemovedOnEnd &) = delete;

    // The file just made, which a signal from now on removes.
    void made(const QByteArray &path)
    {
        if (size_t(path.size()) < sizeof temporaryPath)
            qstrcpy(temporaryPath, path.constData());
    }

private:
    bool installed_[3] = {};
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

QByteArray folderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
}

QByteArray baseOf(const QByteArray &path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

// The folder as the system finds it, with every link in it followed.
std::optional<QByteArray> realFolder(const QByteArray &folder)
{
    char *real = ::realpath(folder.constData(), nullptr);
    if (!real)
        return std::nullopt;
    QByteArray path(real);
    ::free(real);
    return path;
}

// What a name stands for once every symbolic link on the way is followed, a
// relative link from the folder it really lies in.
struct Target {
    QByteArray path;     // its real folder and its own name; no link
    bool exists = false; // else a file is made there
    struct stat info {
    };             // when it exists
    int error = 0; // the system's reason why it cannot be found
};

Target resolved(const QByteArray &name)
{
    Target target;
    QByteArray path = name;
    // As many links as the system itself follows in one name.
    for (int links = 0; links <= 40; ++links) {
        const std::optional<QByteArray> folder = realFolder(folderOf(path));
        if (!folder) {
            target.error = errno;
            return target;
        }
        const QByteArray base = baseOf(path);
        path = *folder == "/" ? "/" + base : *folder + '/' + base;
        if (::lstat(path.constData(), &target.info) != 0) {
            if (errno != ENOENT) {
                target.error = errno;
                return target;
            }
            target.path = path; // not there yet: made here, also for a dangling link
            return target;
        }
        if (!S_ISLNK(target.info.st_mode)) {
            target.path = path;
            target.exists = true;
            return target;
        }
        QByteArray link(qsizetype(target.info.st_size > 0 ? target.info.st_size : 4096) + 1, '\0');
        const ssize_t length = ::readlink(path.constData(), link.data(), size_t(link.size()));
        if (length < 0 || length >= link.size()) {
            target.error = length < 0 ? errno : ENAMETOOLONG;
            return target;
        }
        link.truncate(length);
        path = link.startsWith('/') ? link : *folder + '/' + link;
    }
    target.error = ELOOP;
    return target;
}

// The names of the extended attributes (ACLs among them) of path, or of fd
// where path is empty; none where the system keeps none.
std::optional<QList<QByteArray>> attributeNames(const QByteArray &path, int fd)
{
    const auto list = [&](char *buffer, size_t size) {
        return path.isEmpty() ? ::flistxattr(fd, buffer, size)
                              : ::listxattr(path.constData(), buffer, size);
    };
    const ssize_t size = list(nullptr, 0);
    if (size < 0)
        return errno == ENOTSUP ? std::optional(QList<QByteArray>()) : std::nullopt;
    QByteArray buffer(qsizetype(size), '\0');
    const ssize_t got = size > 0 ? list(buffer.data(), size_t(size)) : 0;
    if (got < 0)
        return std::nullopt;
    QList<QByteArray> names = buffer.left(got).split('\0');
    names.removeAll(QByteArray());
    return names;
}

std::optional<QByteArray> attribute(const QByteArray &path, int fd, const QByteArray &name)
{
    const auto get = [&](void *value, size_t size) {
        return path.isEmpty() ? ::fgetxattr(fd, name.constData(), value, size)
                              : ::getxattr(path.constData(), name.constData(), value, size);
    };
    const ssize_t size = get(nullptr, 0);
    if (size < 0)
        return std::nullopt;
    QByteArray value(qsizetype(size), '\0');
    if (size > 0 && get(value.data(), size_t(size)) != size)
        return std::nullopt;
    return value;
}

// The new file fd takes the old file's extended attributes, and only those.
bool sameAttributes(int fd, const QByteArray &old)
{
    const std::optional<QList<QByteArray>> oldNames = attributeNames(old, -1);
    const std::optional<QList<QByteArray>> newNames = attributeNames({}, fd);
    if (!oldNames || !newNames)
        return false;
    // Such as an ACL the folder hands down that the old file did not have.
    for (const QByteArray &name : *newNames) {
        if (!oldNames->contains(name) && ::fremovexattr(fd, name.constData()) != 0)
            return false;
    }
    for (const QByteArray &name : *oldNames) {
        const std::optional<QByteArray> value = attribute(old, -1, name);
        if (!value)
            return false;
        // One it has already (a security label) is not set again: that may need rights.
        if (newNames->contains(name) && attribute({}, fd, name) == value)
            continue;
        if (::fsetxattr(fd, name.constData(), value->constData(), size_t(value->size()), 0) != 0)
            return false;
    }
    return true;
}

// The old file's mode, owner and group, ACLs and other extended attributes
// given to the new file fd: false where the system does not let this program
// do so.
bool sameIdentity(int fd, const QByteArray &old, const struct stat &info)
{
    struct stat fresh {
    };
    if (::fstat(fd, &fresh) != 0)
        return false;
    if ((fresh.st_uid != info.st_uid || fresh.st_gid != info.st_gid) &&
        ::fchown(fd, info.st_uid, info.st_gid) != 0)
        return false;
    if (!sameAttributes(fd, old))
        return false;
    // Last: a change of owner clears the set-user-ID bit, an ACL sets the group's.
    return ::fchmod(fd, info.st_mode & 07777) == 0;
}

// Once a file's new name is in its folder, the folder too goes to the disk,
// or a power cut could bring back the old file, or none.
std::optional<QString> syncFolder(const QByteArray &folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt; // a folder it may not read: the system syncs it in its time
    std::optional<QString> failure;
    if (::fsync(fd) != 0 && errno != EINVAL)
        failure = systemReason(errno);
    ::close(fd);
    return failure;
}

QString writeInPlace(const QByteArray &path, const QString &name, bool append, bool fifo,
                     const std::function<void(QIODevice &)> &write)
{
    QString reason;
    int fd = -1;
    if (fifo) {
        fd = openFifo(path, true, &reason);
        if (fd >= 0)
            makeWaitsEndable(fd);
    } else {
        fd = ::open(path.constData(), O_WRONLY | O_CLOEXEC | (append ? O_APPEND : 0));
        if (fd < 0)
            reason = systemReason(errno);
    }
    if (fd < 0)
        return cannotWrite(name, reason);
    if (const std::optional<QString> failure = writeAndClose(fd, false, write))
        return cannotWrite(name, *failure);
    return {};
}

// A file whose identity a new file cannot take (it has other names, or
// another owner than this program can give): its content is replaced where
// it lies, once the whole content is made and the disk and the size limit
// have room for it, so that a failure leaves it as it was.
QString writeWholeInPlace(const QByteArray &path, const QString &name,
                          const std::function<void(QIODevice &)> &write)
{
    QBuffer content;
    content.open(QIODevice::WriteOnly);
    write(content);
    const QByteArray &bytes = content.data();
    const int fd = ::open(path.constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return cannotWrite(name, systemReason(errno));
    int failure = 0;
    if (fullDiskAfter >= 0 && bytes.size() > fullDiskAfter)
        failure = ENOSPC;
    else if (!bytes.isEmpty())
        failure = ::posix_fallocate(fd, 0, off_t(bytes.size()));
    if (failure != 0) {
        ::close(fd);
        return cannotWrite(name, systemReason(failure));
    }
    {
        DescriptorWriter device(fd, fullDiskAfter);
        device.write(bytes);
        failure = device.error();
    }
    if (failure == 0 && ::ftruncate(fd, off_t(bytes.size())) != 0)
        failure = errno;
    if (failure == 0 && ::fsync(fd) != 0)
        failure = errno;
    if (::close(fd) != 0 && failure == 0 && errno != EINTR)
        failure = errno;
    if (failure != 0)
        return FileWriterWords::tr(
                   "cannot write %1 where it lies (it has other names or another owner): "
                   "%2; it may be incomplete")
            .arg(name, systemReason(failure));
    return {};
}

// Writes target beside itself and renames it over the old file once every
// byte is there. None when the identity of the old file cannot be kept.
std::optional<QString> writeAndReplace(const Target &target, const QString &name,
                                       const std::function<void(QIODevice &)> &write)
{
    const QByteArray folder = folderOf(target.path);
    const QByteArray base = baseOf(target.path);
    TemporaryRemovedOnEnd removedOnEnd;
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary = folder + "/." + base + '.' +
                    QByteArray::number(QRandomGenerator::global()->generate(), 36);
        // Nobody else may read it before it has the old file's permissions.
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                    target.exists ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST)
            return cannotWrite(name, systemReason(errno));
    }
    if (fd < 0)
        return cannotWrite(name, systemReason(EEXIST));
    removedOnEnd.made(temporary);
    if (target.exists && !sameIdentity(fd, target.path, target.info)) {
        ::close(fd);
        ::unlink(temporary.constData());
        return std::nullopt;
    }
    std::optional<QString> failure = writeAndClose(fd, true, write);
    if (!failure && ::rename(temporary.constData(), target.path.constData()) != 0)
        failure = systemReason(errno);
    if (failure) {
        ::unlink(temporary.constData());
        return cannotWrite(name, *failure);
    }
    if (const std::optional<QString> unsynced = syncFolder(folder))
        return cannotWrite(name, *unsynced);
    return QString();
}

// A shell's redirection is refused where the file may not be written: so is
// this, although the folder would let a new file take its place.
QString protectedProblem(const Target &target)
{
    if (::faccessat(AT_FDCWD, target.path.constData(), W_OK, AT_EACCESS) == 0)
        return {};
    const int error = errno;
    return error == EACCES || error == EPERM
               ? FileWriterWords::tr("it is write-protected (%1)").arg(systemReason(error))
               : systemReason(error);
}

QString writeStandardOutput(const std::function<void(QIODevice &)> &write)
{
    const QString name = FileWriterWords::tr("standard output");
    if (claimStandardStreams().outputClosed)
        return cannotWrite(name, FileWriterWords::tr("it is closed"));
    const WriteSignalsIgnored quiet;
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
    if (const QString problem = nameProblem(fileName); !problem.isEmpty())
        return cannotWrite(name, problem);
    const WriteSignalsIgnored quiet;
    const Target target = resolved(QFile::encodeName(fileName));
    if (target.error != 0)
        return cannotWrite(name, systemReason(target.error));
    if (target.exists && !S_ISREG(target.info.st_mode))
        return writeInPlace(target.path, name, false, S_ISFIFO(target.info.st_mode), write);
    if (target.exists) {
        for (const int fd : {STDOUT_FILENO, STDERR_FILENO}) {
            struct stat stream {
            };
            if (::fstat(fd, &stream) == 0 && sameFile(target.info, stream))
                return writeInPlace(target.path, name, true, false, write);
        }
        if (const QString problem = protectedProblem(target); !problem.isEmpty())
            return cannotWrite(name, problem);
        // Replacing a file with other names would part it from them.
        if (target.info.st_nlink > 1)
            return writeWholeInPlace(target.path, name, write);
    }
    if (const std::optional<QString> result = writeAndReplace(target, name, write))
        return *result;
    return writeWholeInPlace(target.path, name, write);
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

FileBeforeWriting fileBeforeWriting(const QString &fileName)
{
    FileBeforeWriting file;
#ifdef Q_OS_UNIX
    if (fileName == QLatin1String("-") || !nameProblem(fileName).isEmpty())
        return file;
    const Target target = resolved(QFile::encodeName(fileName));
    if (target.error != 0 || !target.exists)
        return file;
    file.exists = true;
    file.regular = S_ISREG(target.info.st_mode);
    file.mayWrite = !file.regular || protectedProblem(target).isEmpty();
    file.writeProtected = !file.mayWrite || (target.info.st_mode & 0222) == 0;
#else
    const QFileInfo info(fileName);
    file.exists = info.exists();
    file.regular = info.isFile();
    file.mayWrite = info.isWritable();
    file.writeProtected = !file.mayWrite;
#endif
    return file;
}

QString writeFile(const QString &fileName, const QByteArray &content)
{
    return writeFile(fileName, [&content](QIODevice &device) { device.write(content); });
}

void simulateFullDiskAfter(qint64 bytes)
{
    fullDiskAfter = bytes;
}
