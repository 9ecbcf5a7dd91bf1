#include "util/filewriter.h"

#include "util/descriptorwriter.h"
#include "util/fileopening.h"
#include "util/printabletext.h"
#include "util/standardstreams.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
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
#ifdef Q_OS_LINUX
#include <linux/falloc.h>
#endif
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

constexpr int endingSignals[] = {SIGTERM, SIGINT, SIGHUP};

// While this lives, the termination signals that would end the program at
// once (it catches none) run handler instead; a program that catches them
// ends in its own time, after the write, and keeps its handlers.
class EndingSignalsHandled
{
public:
    EndingSignalsHandled(void (*handler)(int), int flags)
    {
        for (int i = 0; i < 3; ++i) {
            struct sigaction current {
            };
            ::sigaction(endingSignals[i], nullptr, &current);
            if (current.sa_handler != SIG_DFL || (current.sa_flags & SA_SIGINFO))
                continue;
            struct sigaction handled {
            };
            handled.sa_handler = handler;
            sigemptyset(&handled.sa_mask);
            handled.sa_flags = flags;
            installed_[i] = ::sigaction(endingSignals[i], &handled, nullptr) == 0;
        }
    }
    ~EndingSignalsHandled() { restore(); }
    EndingSignalsHandled(const EndingSignalsHandled &) = delete;
    EndingSignalsHandled &operator=(const EndingSignalsHandled &) = delete;

    // The signals end the program at once again.
    void restore()
    {
        struct sigaction byDefault {
        };
        byDefault.sa_handler = SIG_DFL;
        sigemptyset(&byDefault.sa_mask);
        for (int i = 0; i < 3; ++i) {
            if (installed_[i])
                ::sigaction(endingSignals[i], &byDefault, nullptr);
            installed_[i] = false;
        }
    }

private:
    bool installed_[3] = {};
};

// The temporary file being written, for the handler below: a fixed buffer,
// as a signal handler may touch nothing else.
char temporaryPath[4096] = {};

extern "C" void removeTemporaryAndEnd(int signal)
{
    if (temporaryPath[0] != '\0')
        ::unlink(temporaryPath);
    // The handler was reset as it ran: the signal now ends the program as it
    // would have without it.
    ::raise(signal);
}

// A termination signal that would end the program at once removes the
// temporary file first.
class TemporaryRemovedOnEnd
{
public:
    ~TemporaryRemovedOnEnd()
    {
        handled_.restore();
        temporaryPath[0] = '\0';
    }

    // The file just made, which a signal from now on removes.
    void made(const QByteArray &path)
    {
        if (size_t(path.size()) < sizeof temporaryPath)
            qstrcpy(temporaryPath, path.constData());
    }

private:
    EndingSignalsHandled handled_{removeTemporaryAndEnd, int(SA_RESETHAND | SA_NODEFER)};
};

// The signal that came while a file was written in place, for the handler below.
volatile sig_atomic_t heldSignal = 0;

extern "C" void holdSignal(int signal)
{
    heldSignal = signal;
}

// A termination signal that would end the program at once waits while a file
// is written in place, and ends it once the file is whole.
class EndingSignalsHeld
{
public:
    ~EndingSignalsHeld()
    {
        handled_.restore();
        if (const int signal = heldSignal; signal != 0) {
            heldSignal = 0;
            ::raise(signal); // ends the program as the signal does
        }
    }

private:
    EndingSignalsHandled handled_{holdSignal, SA_RESTART}; // the write goes on where it was
};

QString systemReason(int error)
{
    return qt_error_string(error);
}

std::function<void(const char *)> inPlaceWatcher;

void stepDone(const char *step)
{
    if (inPlaceWatcher)
        inPlaceWatcher(step);
}

// Writes and closes fd; the reason of the first failure, or none.
std::optional<QString> writeAndClose(int fd, bool regular,
                                     const std::function<void(QIODevice &)> &write,
                                     WriteProgress *progress)
{
    int failure = 0;
    {
        DescriptorWriter device(fd, fullDiskAfter, progress);
        write(device);
        failure = device.error();
    }
    if (failure == ETIMEDOUT && !regular)
        return stalledReaderReason();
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

// A FIFO, a device, or the file a standard stream writes to (append): written
// into as it is.
QString writeAsItIs(const QByteArray &path, const QString &name, bool append, bool fifo,
                    const std::function<void(QIODevice &)> &write, WriteProgress *progress)
{
    QString reason;
    int fd = -1;
    if (fifo) {
        fd = openFifo(path, true, &reason);
    } else {
        fd = ::open(path.constData(), O_WRONLY | O_CLOEXEC | (append ? O_APPEND : 0));
        if (fd < 0)
            reason = systemReason(errno);
    }
    if (fd < 0)
        return cannotWrite(name, reason);
    if (!append) // a reader of a FIFO or a device may stop taking bytes
        makeWaitsEndable(fd);
    if (const std::optional<QString> failure = writeAndClose(fd, false, write, progress))
        return cannotWrite(name, *failure);
    return {};
}

// Every byte of bytes written into fd from offset on; 0 or the errno.
int writeAll(int fd, const char *bytes, qint64 size, off_t offset = 0)
{
    while (size > 0) {
        const ssize_t got = ::pwrite(fd, bytes, size_t(size), offset);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return got < 0 ? errno : EIO;
        bytes += got;
        size -= got;
        offset += got;
    }
    return 0;
}

// from's content into to, from the start of both; 0 or the errno.
int copyContent(int from, int to)
{
    char buffer[64 * 1024];
    for (off_t offset = 0;;) {
        const ssize_t got = ::pread(from, buffer, sizeof buffer, offset);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return errno;
        if (got == 0)
            return 0;
        if (const int failure = writeAll(to, buffer, got, offset); failure != 0)
            return failure;
        offset += got;
    }
}

// A new file in folder for the copy of the file named base: base~, else
// base.~1~ to base.~99~, never one that is there (an older copy, an editor's).
int makeCopyFile(const QByteArray &folder, const QByteArray &base, QByteArray *path)
{
    const QByteArray start = (folder == "/" ? QByteArray() : folder) + '/' + base;
    for (int number = 0; number < 100; ++number) {
        *path = number == 0 ? start + '~' : start + ".~" + QByteArray::number(number) + '~';
        const int fd =
            ::open(path->constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

// The old content of fd (the file at path) kept in a copy, on the disk; the
// copy's path, or the reason it cannot be made.
struct KeptCopy {
    QByteArray path;
    int fd = -1;
    QString failure;
};

KeptCopy keepCopy(int fd, const QByteArray &path)
{
    KeptCopy copy;
    const QByteArray base = baseOf(path);
    QByteArray folder = folderOf(path);
    copy.fd = makeCopyFile(folder, base, &copy.path);
    // A folder that takes no new file: the copy goes to the temporary folder.
    if (copy.fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS)) {
        folder = QFile::encodeName(QDir::tempPath());
        copy.fd = makeCopyFile(folder, base, &copy.path);
    }
    int failure = copy.fd < 0 ? errno : copyContent(fd, copy.fd);
    if (failure == 0 && ::fsync(copy.fd) != 0)
        failure = errno;
    if (failure == 0) {
        if (const std::optional<QString> unsynced = syncFolder(folder))
            copy.failure = *unsynced;
    } else {
        copy.failure = systemReason(failure);
    }
    if (!copy.failure.isEmpty() && copy.fd >= 0) {
        ::close(copy.fd);
        ::unlink(copy.path.constData());
        copy.fd = -1;
    }
    return copy;
}

// Room for size bytes in the empty file fd, on the disk: a full disk fails
// here, before a byte is written. The file stays empty meanwhile, so a crash
// leaves no zeros where a beginning of the content would be; where the
// filesystem cannot take room ahead, the write finds out.
int takeRoom(int fd, qint64 size)
{
#ifdef Q_OS_LINUX
    if (size > 0 && ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, off_t(size)) != 0 &&
        errno != EOPNOTSUPP && errno != ENOSYS)
        return errno;
#else
    Q_UNUSED(fd);
    Q_UNUSED(size);
#endif
    return 0;
}

// A file whose identity a new file cannot take (it has other names, or
// another owner than this program can give), or beside which no new file can
// be made: written where it lies, with its old content kept in a copy until
// the new content is on the disk (see writeFile()).
QString writeWholeInPlace(const QByteArray &path, const QString &name,
                          const std::function<void(QIODevice &)> &write, WriteProgress *progress)
{
    QBuffer content;
    content.open(QIODevice::WriteOnly);
    write(content);
    const QByteArray &bytes = content.data();
    const EndingSignalsHeld held;
    const int fd = ::open(path.constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return cannotWrite(name, systemReason(errno));
    const KeptCopy copy = keepCopy(fd, path);
    if (!copy.failure.isEmpty()) {
        ::close(fd);
        return cannotWrite(name, FileWriterWords::tr("no copy of its old content can be kept "
                                                     "while it is written where it lies: %1")
                                     .arg(copy.failure));
    }
    stepDone("copy kept");

    int failure = ::ftruncate(fd, 0) == 0 ? 0 : errno;
    if (failure == 0) {
        stepDone("emptied");
        if (fullDiskAfter >= 0 && bytes.size() > fullDiskAfter)
            failure = ENOSPC;
        else
            failure = takeRoom(fd, bytes.size());
    }
    if (failure == 0) {
        stepDone("room taken");
        failure = writeAll(fd, bytes.constData(), bytes.size());
    }
    if (failure == 0) {
        stepDone("written");
        if (progress)
            progress->written = bytes.size();
        failure = ::fsync(fd) == 0 ? 0 : errno;
    }
    if (failure == 0)
        stepDone("synced");
    // The old content back where anything failed, from the copy.
    bool restored = failure == 0;
    if (failure != 0)
        restored = ::ftruncate(fd, 0) == 0 && copyContent(copy.fd, fd) == 0 && ::fsync(fd) == 0;
    if (::close(fd) != 0 && failure == 0 && errno != EINTR)
        failure = errno; // the content is synced: only the report is late
    ::close(copy.fd);
    if (!restored)
        return FileWriterWords::tr(
                   "cannot write %1 where it lies: %2; it may be incomplete, and its old content "
                   "is kept in %3")
            .arg(name, systemReason(failure), shownFileName(QFile::decodeName(copy.path)));
    ::unlink(copy.path.constData());
    syncFolder(folderOf(copy.path));
    stepDone("copy removed");
    return failure == 0 ? QString() : cannotWrite(name, systemReason(failure));
}

// Writes target beside itself and renames it over the old file once every
// byte is there. None when the identity of the old file cannot be kept, or
// the folder takes no new file beside it.
std::optional<QString> writeAndReplace(const Target &target, const QString &name,
                                       const std::function<void(QIODevice &)> &write,
                                       WriteProgress *progress)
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
        // A folder that takes no new file: a file there that may be written is.
        if (fd < 0 && target.exists && (errno == EACCES || errno == EPERM))
            return std::nullopt;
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
    std::optional<QString> failure = writeAndClose(fd, true, write, progress);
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

QString writeFile(const QString &fileName, const std::function<void(QIODevice &)> &write,
                  WriteProgress *progress)
{
#ifdef Q_OS_UNIX
    claimStandardStreams(); // no SIGPIPE or SIGXFSZ ends the program
    if (fileName == QLatin1String("-"))
        return writeStandardOutput(write);
    const QString name = shownFileName(fileName);
    if (const QString problem = nameProblem(fileName); !problem.isEmpty())
        return cannotWrite(name, problem);
    const Target target = resolved(QFile::encodeName(fileName));
    if (target.error != 0)
        return cannotWrite(name, systemReason(target.error));
    if (target.exists && !S_ISREG(target.info.st_mode))
        return writeAsItIs(target.path, name, false, S_ISFIFO(target.info.st_mode), write,
                           progress);
    if (target.exists) {
        for (const int fd : {STDOUT_FILENO, STDERR_FILENO}) {
            struct stat stream {
            };
            if (::fstat(fd, &stream) == 0 && sameFile(target.info, stream))
                return writeAsItIs(target.path, name, true, false, write, progress);
        }
        if (const QString problem = protectedProblem(target); !problem.isEmpty())
            return cannotWrite(name, problem);
        // Replacing a file with other names would part it from them.
        if (target.info.st_nlink > 1)
            return writeWholeInPlace(target.path, name, write, progress);
    }
    if (const std::optional<QString> result = writeAndReplace(target, name, write, progress))
        return *result;
    return writeWholeInPlace(target.path, name, write, progress);
#else
    Q_UNUSED(progress);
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

QString writeFile(const QString &fileName, const QByteArray &content, WriteProgress *progress)
{
    if (progress)
        progress->size = content.size();
    return writeFile(
        fileName, [&content](QIODevice &device) { device.write(content); }, progress);
}

void simulateFullDiskAfter(qint64 bytes)
{
    fullDiskAfter = bytes;
}

void watchWritesInPlace(std::function<void(const char *step)> step)
{
#ifdef Q_OS_UNIX
    inPlaceWatcher = std::move(step);
#else
    Q_UNUSED(step);
#endif
}
