// writeFile() on what a user may name: a new or existing regular file, one on
// a full disk, a FIFO, a device, a symbolic link, a folder it may not write
// into. Either everything is written, or the old file is as it was and there
// is one message with the path and the system's reason. The file replaced is
// the one the name stands for, with its identity; a FIFO with nobody at its
// other end is given up on.

#include "util/fileopening.h"
#include "util/filewriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <grp.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <thread>
#include <tuple>
#include <unistd.h>

namespace
{

QByteArray readAll(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

bool write(const QString &fileName, const QByteArray &content)
{
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

mode_t typeOf(const QString &fileName)
{
    struct stat info {
    };
    return ::stat(QFile::encodeName(fileName).constData(), &info) == 0 ? info.st_mode & S_IFMT : 0;
}

// A small filesystem of its own at path where the test may mount one (root
// with the right to mount); false otherwise.
bool mountSmall(const QString &path, unsigned long flags = 0)
{
    return ::mount("tmpfs", QFile::encodeName(path).constData(), "tmpfs", flags, "size=64k") == 0;
}

const QByteArray oldContent = "edit 1\n";

struct stat statusOf(const QString &fileName)
{
    struct stat info {
    };
    ::lstat(QFile::encodeName(fileName).constData(), &info);
    return info;
}

QByteArray attributeOf(const QString &fileName, const char *name)
{
    QByteArray value(256, '\0');
    const ssize_t size =
        ::getxattr(QFile::encodeName(fileName).constData(), name, value.data(), value.size());
    return size < 0 ? QByteArray("(none)") : value.left(size);
}

// An access ACL in the form the system keeps it: the owner may read and
// write, nobody (65534) and the group may read, others nothing.
QByteArray readableByNobody()
{
    QByteArray acl;
    const auto add = [&acl](quint32 value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            acl += char((value >> (8 * i)) & 0xff);
    };
    add(2, 4); // the format's version
    for (const auto &[tag, permissions, id] : {std::tuple{0x01, 6, ~0u},
                                               {0x02, 4, 65534u},
                                               {0x04, 4, ~0u},
                                               {0x10, 4, ~0u},
                                               {0x20, 0, ~0u}}) {
        add(quint32(tag), 2);
        add(quint32(permissions), 2);
        add(id, 4);
    }
    return acl;
}

constexpr uid_t otherUser = 65534; // nobody, and its group nogroup

// Runs this test's program once more, as another user where the test runs as
// root (a copy of it in dir, which that user can reach wherever the clone
// lies), to write content into fileName; its message, or the failure to run.
QString writeAsOtherUser(const QTemporaryDir &dir, const QString &fileName,
                         const QByteArray &content)
{
    QString program = QCoreApplication::applicationFilePath();
    QProcess process;
    if (::geteuid() == 0) {
        const QString copy = dir.filePath(QStringLiteral("writer"));
        if (!QFile::exists(copy) && !QFile::copy(program, copy))
            return QStringLiteral("(no copy of the program)");
        program = copy;
        process.setChildProcessModifier([] {
            if (::setgroups(0, nullptr) != 0 || ::setgid(otherUser) != 0 ||
                ::setuid(otherUser) != 0)
                ::_exit(99);
        });
    }
    process.start(program, {QStringLiteral("--write"), fileName, QString::fromUtf8(content)});
    if (!process.waitForFinished(20000) || process.exitCode() != 0)
        return QStringLiteral("(the writer failed: %1 %2)")
            .arg(process.exitCode())
            .arg(QString::fromUtf8(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

class FileWriterTest : public QObject
{
    Q_OBJECT

private slots:
    void writesWholeOrKeepsTheOldFile_data();
    void writesWholeOrKeepsTheOldFile();
    void fifoIsWrittenAndStaysAFifo();
    void replacesTheFileTheNameStandsFor_data();
    void replacesTheFileTheNameStandsFor();
    void sizeLimitIsAnErrorNotAnEnd_data();
    void sizeLimitIsAnErrorNotAnEnd();
    void terminationSignalTakesTheTemporaryFile();
    void writingInPlaceLeavesNoTornFile_data();
    void writingInPlaceLeavesNoTornFile();
    void fifoWaitsAreBounded_data();
    void fifoWaitsAreBounded();
};

void FileWriterTest::writesWholeOrKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason"); // empty: written

    QTest::newRow("new file") << "new"
                              << "";
    QTest::newRow("existing file") << "existing"
                                   << "";
    QTest::newRow("symbolic link to a file, which stays a link") << "link"
                                                                 << "";
    QTest::newRow("existing file on a full disk") << "full"
                                                  << "No space left on device";
    QTest::newRow("/dev/null") << "/dev/null"
                               << "";
    QTest::newRow("/dev/full") << "/dev/full"
                               << "No space left on device";
    QTest::newRow("symbolic link to /dev/full") << "link to /dev/full"
                                                << "No space left on device";
    QTest::newRow("folder that is not there") << "missing folder"
                                              << "No such file or directory";
    QTest::newRow("read-only folder, its file written where it lies") << "read-only"
                                                                      << "read-only";
}

void FileWriterTest::writesWholeOrKeepsTheOldFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString mounted; // unmounted before the folder goes
    const auto unmount = qScopeGuard([&] {
        simulateFullDiskAfter(-1);
        if (!mounted.isEmpty())
            ::umount(QFile::encodeName(mounted).constData());
    });
    QString folder = dir.path();
    QString target = dir.filePath(QStringLiteral("events.txt"));
    // Larger than the small filesystem and than any pipe's buffer.
    const QByteArray content = QByteArray("click Gelb\n").repeated(20000);
    bool old = true;

    if (kind == QLatin1String("new")) {
        old = false;
    } else if (kind == QLatin1String("link")) {
        QVERIFY(write(dir.filePath(QStringLiteral("real.txt")), oldContent));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("real.txt")), target));
    } else if (kind == QLatin1String("full")) {
        folder = dir.filePath(QStringLiteral("small"));
        QVERIFY(QDir(folder).mkpath(QStringLiteral(".")));
        if (mountSmall(folder))
            mounted = folder;
        else // no right to mount: the writer's own fault injection
            simulateFullDiskAfter(4096);
        target = folder + QStringLiteral("/events.txt");
    } else if (kind.startsWith(u'/')) {
        target = kind;
        old = false;
    } else if (kind == QLatin1String("link to /dev/full")) {
        QVERIFY(QFile::link(QStringLiteral("/dev/full"), target));
        old = false;
    } else if (kind == QLatin1String("missing folder")) {
        target = dir.filePath(QStringLiteral("gone/events.txt"));
        old = false;
    } else if (kind == QLatin1String("read-only")) {
        folder = dir.filePath(QStringLiteral("locked"));
        QVERIFY(QDir(folder).mkpath(QStringLiteral(".")));
        target = folder + QStringLiteral("/events.txt");
        QVERIFY(write(target, oldContent));
        // Root writes into any folder whatever its mode; not on a read-only mount.
        if (::geteuid() == 0) {
            if (!mountSmall(folder, MS_RDONLY))
                QSKIP("root without the right to mount: no folder is read-only to it");
            mounted = folder;
            reason = QStringLiteral("Read-only file system");
            old = false; // the old file is under the mount
        } else {         // the file may be written: it is, where it lies
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
            reason.clear();
        }
    }
    if (old && kind != QLatin1String("link"))
        QVERIFY(write(target, oldContent));
    const mode_t typeBefore = typeOf(target);
    const QStringList filesBefore = QDir(folder).entryList(QDir::Files | QDir::Hidden);

    const QString error = writeFile(target, content);

    if (reason.isEmpty()) {
        QCOMPARE(error, QString());
        if (!target.startsWith(QLatin1String("/dev/")))
            QCOMPARE(readAll(target), content);
    } else {
        QCOMPARE(error, QStringLiteral("cannot write %1: %2").arg(target, reason));
        if (old)
            QCOMPARE(readAll(target), oldContent);
    }
    if (kind == QLatin1String("link")) {
        QVERIFY(QFileInfo(target).isSymLink());
        QCOMPARE(readAll(dir.filePath(QStringLiteral("real.txt"))), content);
    }
    if (typeBefore != 0)
        QCOMPARE(typeOf(target), typeBefore);
    // No temporary file is left behind, whatever happened.
    QStringList filesAfter = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    if (kind == QLatin1String("new"))
        filesAfter.removeOne(QStringLiteral("events.txt"));
    QCOMPARE(filesAfter, filesBefore);
    if (kind == QLatin1String("read-only") && mounted.isEmpty()) // for the clean-up
        QVERIFY(
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

// Its reader gets everything, and it is still a FIFO afterwards.
void FileWriterTest::fifoIsWrittenAndStaysAFifo()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString fifo = dir.filePath(QStringLiteral("events.fifo"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QProcess reader; // into a file: this thread does not read while it writes
    reader.setStandardOutputFile(dir.filePath(QStringLiteral("read")));
    reader.start(QStringLiteral("cat"), {fifo});
    QVERIFY(reader.waitForStarted());
    const QByteArray content = QByteArray("edit \"0101\"\n").repeated(20000);

    QCOMPARE(writeFile(fifo, content), QString());

    QVERIFY(reader.waitForFinished(10000));
    QCOMPARE(readAll(dir.filePath(QStringLiteral("read"))), content);
    QCOMPARE(typeOf(fifo), mode_t(S_IFIFO));
}

void FileWriterTest::replacesTheFileTheNameStandsFor_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("asOtherUser"); // else as the test runs
    QTest::addColumn<QString>("reason");   // empty: written

    QTest::newRow("relative link behind a linked folder") << "linked folder" << false << "";
    QTest::newRow("dangling link") << "dangling" << false << "";
    QTest::newRow("link loop") << "loop" << false << "Too many levels of symbolic links";
    QTest::newRow("name that is not UTF-8")
        << "not UTF-8" << false
        << "the name is not valid UTF-8 (shown with �), so the file it stands for cannot be named "
           "exactly";
    QTest::newRow("hard link") << "hard link" << false << "";
    QTest::newRow("mode, extended attribute and ACL") << "attributes" << false << "";
    QTest::newRow("write-protected, as the test runs")
        << "protected" << false << "it is write-protected (Permission denied)";
    QTest::newRow("write-protected, as an ordinary user")
        << "protected" << true << "it is write-protected (Permission denied)";
    QTest::newRow("another user's file it may write") << "foreign" << true << "";
    QTest::newRow("a file it may write, in another user's folder it may not")
        << "locked folder" << true << "";
    QTest::newRow("a group it may not give, in a folder that hands down another")
        << "setgid" << true << "";
}

// The file the name stands for is replaced, or nothing is and the message
// says why; what it was apart from its content stays as it was.
void FileWriterTest::replacesTheFileTheNameStandsFor()
{
    QFETCH(QString, kind);
    QFETCH(bool, asOtherUser);
    QFETCH(QString, reason);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                  QFile::ExeOwner | QFile::ReadOther |
                                                  QFile::ExeOther));
    const QString work = dir.filePath(QStringLiteral("work"));
    QVERIFY(QDir(work).mkpath(QStringLiteral(".")));
    const auto at = [&work](const char *name) { return work + u'/' + QLatin1String(name); };
    QString target = at("events.txt");
    QString written = target; // where the content must end up
    const QByteArray content = QByteArray("click Gelb\n").repeated(2000);
    const bool root = ::geteuid() == 0;

    if (kind == QLatin1String("linked folder")) {
        // real/sub/ln.txt -> ../t.txt is real/t.txt, not work/t.txt.
        QVERIFY(QDir(work).mkpath(QStringLiteral("real/sub")));
        QVERIFY(write(at("real/t.txt"), oldContent));
        QVERIFY(write(at("t.txt"), "precious\n"));
        QVERIFY(QFile::link(QStringLiteral("../t.txt"), at("real/sub/ln.txt")));
        QVERIFY(QFile::link(QStringLiteral("real/sub"), at("dirlink")));
        target = at("dirlink/ln.txt");
        written = at("real/t.txt");
    } else if (kind == QLatin1String("dangling")) {
        QVERIFY(QFile::link(QStringLiteral("made.txt"), target));
        written = at("made.txt");
    } else if (kind == QLatin1String("loop")) {
        QVERIFY(QFile::link(QStringLiteral("b"), at("a")));
        QVERIFY(QFile::link(QStringLiteral("a"), at("b")));
        target = at("a");
    } else if (kind == QLatin1String("not UTF-8")) {
        // As the name "\xff.txt" reads: it could stand for this file.
        target = work + u'/' + QChar(QChar::ReplacementCharacter) + QStringLiteral(".txt");
        QVERIFY(write(target, oldContent));
        written = target;
    } else if (kind == QLatin1String("hard link")) {
        QVERIFY(write(target, oldContent));
        QCOMPARE(::link(QFile::encodeName(target).constData(),
                        QFile::encodeName(at("other.txt")).constData()),
                 0);
        written = at("other.txt"); // the other name shows the new content too
    } else if (kind == QLatin1String("attributes")) {
        QVERIFY(write(target, oldContent));
        const QByteArray path = QFile::encodeName(target);
        QCOMPARE(::chmod(path.constData(), 0640), 0);
        if (::setxattr(path.constData(), "user.lesson", "7b", 2, 0) != 0)
            QSKIP("this filesystem keeps no extended attributes");
        const QByteArray acl = readableByNobody();
        QCOMPARE(::setxattr(path.constData(), "system.posix_acl_access", acl.constData(),
                            size_t(acl.size()), 0),
                 0);
    } else if (kind == QLatin1String("protected")) {
        // As a shell's redirection: root writes it, others may not.
        if (!asOtherUser && root)
            reason.clear();
        QVERIFY(write(target, oldContent));
        QCOMPARE(::chmod(QFile::encodeName(target).constData(), 0444), 0);
    } else if (kind == QLatin1String("foreign") || kind == QLatin1String("setgid") ||
               kind == QLatin1String("locked folder")) {
        if (!root)
            QSKIP("only root can give a file to another user and take the test there");
        QVERIFY(write(target, oldContent));
    }
    if (asOtherUser && root) {
        // The folder and the file the other user's, but for the owner below.
        const QByteArray path = QFile::encodeName(target);
        QCOMPARE(::chown(QFile::encodeName(work).constData(), otherUser, otherUser), 0);
        QCOMPARE(::chown(path.constData(), otherUser, otherUser), 0);
        if (kind == QLatin1String("foreign")) { // root's, writable by all
            QCOMPARE(::chown(path.constData(), 0, 0), 0);
            QCOMPARE(::chmod(path.constData(), 0666), 0);
        }
        if (kind == QLatin1String("locked folder")) { // as a shell's `>` finds it: written
            QCOMPARE(::chown(QFile::encodeName(work).constData(), 0, 0), 0);
            QCOMPARE(::chmod(QFile::encodeName(work).constData(), 0755), 0);
            QCOMPARE(::chown(path.constData(), 0, 0), 0);
            QCOMPARE(::chmod(path.constData(), 0666), 0);
        }
        if (kind == QLatin1String("setgid")) {
            // The file's group is root's, which nobody may give; a new file
            // would get the folder's group, daemon's (1).
            QCOMPARE(::chown(path.constData(), otherUser, 0), 0);
            QCOMPARE(::chown(QFile::encodeName(work).constData(), otherUser, 1), 0);
            QCOMPARE(::chmod(QFile::encodeName(work).constData(), 02775), 0);
        }
    }
    const struct stat before = statusOf(written);
    const QStringList filesBefore =
        QDir(work).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);

    const QString error =
        asOtherUser ? writeAsOtherUser(dir, target, content) : writeFile(target, content);

    if (reason.isEmpty()) {
        QCOMPARE(error, QString());
        QCOMPARE(readAll(written), content);
    } else {
        QCOMPARE(error, QStringLiteral("cannot write %1: %2").arg(target, reason));
        if (kind == QLatin1String("protected") || kind == QLatin1String("not UTF-8"))
            QCOMPARE(readAll(target), oldContent);
    }
    const struct stat after = statusOf(written);
    if (kind == QLatin1String("linked folder")) {
        QCOMPARE(readAll(at("t.txt")), QByteArray("precious\n"));
        QVERIFY(QFileInfo(target).isSymLink());
    } else if (kind == QLatin1String("dangling")) {
        QVERIFY(QFileInfo(target).isSymLink());
    } else if (kind == QLatin1String("loop")) {
        QVERIFY(QFileInfo(target).isSymLink());
    } else if (kind == QLatin1String("hard link")) {
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_nlink, nlink_t(2));
    } else if (kind == QLatin1String("locked folder")) {
        QCOMPARE(after.st_ino, before.st_ino);
    } else if (kind == QLatin1String("attributes")) {
        QCOMPARE(after.st_mode & 07777, mode_t(0640));
        QCOMPARE(attributeOf(target, "user.lesson"), QByteArray("7b"));
        QCOMPARE(attributeOf(target, "system.posix_acl_access"), readableByNobody());
    }
    if (before.st_ino != 0) {
        QCOMPARE(after.st_uid, before.st_uid);
        QCOMPARE(after.st_gid, before.st_gid);
        QCOMPARE(after.st_mode, before.st_mode);
    }
    // Nothing else appeared or went: no temporary file, no file under the
    // name the user did not give.
    QStringList filesAfter =
        QDir(work).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    if (kind == QLatin1String("dangling"))
        filesAfter.removeOne(QStringLiteral("made.txt"));
    QCOMPARE(filesAfter, filesBefore);
}

void FileWriterTest::sizeLimitIsAnErrorNotAnEnd_data()
{
    QTest::addColumn<bool>("hardLink"); // written where it lies
    QTest::newRow("replaced") << false;
    QTest::newRow("written where it lies") << true;
}

// With a limit on the size of files (ulimit -f), a larger file is an error
// like any other: the program goes on, the old file stays.
void FileWriterTest::sizeLimitIsAnErrorNotAnEnd()
{
    QFETCH(bool, hardLink);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString target = dir.filePath(QStringLiteral("events.txt"));
    QVERIFY(write(target, oldContent));
    if (hardLink)
        QCOMPARE(::link(QFile::encodeName(target).constData(),
                        QFile::encodeName(dir.filePath(QStringLiteral("other.txt"))).constData()),
                 0);
    const QStringList filesBefore = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    rlimit limit{};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit before = limit;
    limit.rlim_cur = 8192;
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limit), 0);

    const QString error = writeFile(target, QByteArray("click Gelb\n").repeated(2000));

    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &before), 0);
    QCOMPARE(error, QStringLiteral("cannot write %1: File too large").arg(target));
    QCOMPARE(readAll(target), oldContent);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), filesBefore);
}

// A program that catches no termination signal ends on one as it always did,
// and takes the temporary file with it; the old file stays.
void FileWriterTest::terminationSignalTakesTheTemporaryFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString target = dir.filePath(QStringLiteral("map.dot"));
    QVERIFY(write(target, oldContent));
    QProcess process;
    process.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--write-and-end"), target});
    QVERIFY(process.waitForFinished(20000));
    QCOMPARE(process.exitStatus(), QProcess::CrashExit);
    QCOMPARE(process.exitCode(), SIGTERM);
    QCOMPARE(readAll(target), oldContent);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("map.dot")});
}

void FileWriterTest::writingInPlaceLeavesNoTornFile_data()
{
    QTest::addColumn<QByteArray>("step"); // where the writer is cut off; empty: nowhere
    QTest::addColumn<bool>("terminate");  // SIGTERM there, else the end of the process

    for (const char *step :
         {"copy kept", "emptied", "room taken", "written", "synced", "copy removed"})
        QTest::addRow("cut after: %s", step) << QByteArray(step) << false;
    QTest::newRow("not cut") << QByteArray() << false;
    QTest::newRow("SIGTERM while the content goes in") << QByteArray("room taken") << true;
}

// A file with another name (a hard link) is written where it lies. Ended at
// any step, as by SIGKILL or a power cut, it holds the old content, the new
// one, or a beginning of the new one, and then the old content is whole in its
// copy beside it; never the new content's head on the old one's tail. A
// termination signal on the way ends the program only once the file is whole.
void FileWriterTest::writingInPlaceLeavesNoTornFile()
{
    QFETCH(QByteArray, step);
    QFETCH(bool, terminate);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString target = dir.filePath(QStringLiteral("lesson.txt"));
    const QString copy = target + u'~';
    // The new lesson is shorter than the old: a torn file would end in the old one's tail.
    const QByteArray old = QByteArray("tick blau\n").repeated(3000) + "# end of script\n";
    const QByteArray content = QByteArray("edit 1\n").repeated(1000) + "# end of script\n";
    QVERIFY(write(target, old));
    QCOMPARE(::link(QFile::encodeName(target).constData(),
                    QFile::encodeName(dir.filePath(QStringLiteral("other.txt"))).constData()),
             0);

    QProcess writer;
    writer.start(QCoreApplication::applicationFilePath(),
                 {terminate ? QStringLiteral("--terminate-at") : QStringLiteral("--cut-at"),
                  QString::fromLatin1(step), target, QString::fromLatin1(content)});
    QVERIFY(writer.waitForFinished(20000));

    const QByteArray after = readAll(target);
    QCOMPARE(readAll(dir.filePath(QStringLiteral("other.txt"))), after); // still one file
    if (terminate) { // after the write, as the signal ends it
        QCOMPARE(writer.exitStatus(), QProcess::CrashExit);
        QCOMPARE(writer.exitCode(), SIGTERM);
    } else {
        QCOMPARE(writer.exitStatus(), QProcess::NormalExit);
        QCOMPARE(writer.exitCode(), step.isEmpty() ? 0 : 86); // 86: cut there
    }
    if (after == content) {
        if (step.isEmpty() || step == "copy removed" || terminate)
            QVERIFY(!QFile::exists(copy));
        else
            QCOMPARE(readAll(copy), old);
        return;
    }
    QVERIFY2(
        after == old || content.startsWith(after),
        qPrintable(QStringLiteral("%1 bytes, not the old or the new content").arg(after.size())));
    QCOMPARE(readAll(copy), old);
}

void FileWriterTest::fifoWaitsAreBounded_data()
{
    QTest::addColumn<bool>("reading");
    QTest::addColumn<bool>("endRequest"); // else nobody comes
    QTest::addColumn<bool>("stalled");    // a reader comes and reads nothing
    QTest::addColumn<QString>("reason");

    QTest::newRow("writing, nobody reads")
        << false << false << false << "no program reads from this FIFO (waited 3 seconds)";
    QTest::newRow("reading, nobody writes")
        << true << false << false << "no program writes into this FIFO (waited 3 seconds)";
    QTest::newRow("writing, asked to end")
        << false << true << false << "the program is asked to end";
    QTest::newRow("reading, asked to end")
        << true << true << false << "the program is asked to end";
    QTest::newRow("writing to a reader that reads nothing, asked to end")
        << false << true << true << "Operation canceled";
}

// In a program that catches the termination signals, the wait for a FIFO's
// other end ends after a while, and at once when the program is asked to end.
void FileWriterTest::fifoWaitsAreBounded()
{
    QFETCH(bool, reading);
    QFETCH(bool, endRequest);
    QFETCH(bool, stalled);
    QFETCH(QString, reason);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString fifo = dir.filePath(QStringLiteral("events.fifo"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    int requests[2] = {-1, -1};
    QCOMPARE(::pipe(requests), 0);
    endWaitsWhenReadable(requests[0]);
    const auto restore = qScopeGuard([&] {
        endWaitsWhenReadable(-1);
        ::close(requests[0]);
        ::close(requests[1]);
    });
    QVERIFY(!endRequested());
    QProcess reader; // opens the FIFO and never reads
    std::thread request;
    if (stalled) {
        // The shell opens it: QProcess would open it here, and wait for a writer.
        reader.start(QStringLiteral("sh"),
                     {QStringLiteral("-c"), QStringLiteral("exec sleep 30 < \"$0\""), fifo});
        QVERIFY(reader.waitForStarted());
        // The request comes while the write waits for room in the full FIFO.
        request = std::thread([&requests] {
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            [[maybe_unused]] const ssize_t sent = ::write(requests[1], "x", 1);
        });
    } else if (endRequest) {
        QCOMPARE(::write(requests[1], "x", 1), ssize_t(1));
        QVERIFY(endRequested());
    }
    const auto joined = qScopeGuard([&] {
        if (request.joinable())
            request.join();
        reader.kill();
        reader.waitForFinished();
    });

    QElapsedTimer timer;
    timer.start();
    QFile file;
    // Larger than the FIFO's buffer, which a reader that reads nothing leaves full.
    const QByteArray content = stalled ? QByteArray(1 << 20, 'x') : oldContent;
    const QString error = reading ? openForReading(file, fifo) : writeFile(fifo, content);
    const qint64 waited = timer.elapsed();

    QCOMPARE(error, reading ? reason : QStringLiteral("cannot write %1: %2").arg(fifo, reason));
    if (endRequest)
        QVERIFY2(waited < (stalled ? 1500 : 1000), qPrintable(QString::number(waited)));
    else
        QVERIFY2(waited >= fifoWaitMilliseconds - 100 && waited < fifoWaitMilliseconds + 2000,
                 qPrintable(QString::number(waited)));
    QCOMPARE(typeOf(fifo), mode_t(S_IFIFO));
}

int main(int argc, char *argv[])
{
    // The test runs itself: to write as another user, and to be ended by a
    // termination signal in the middle of a write.
    if (argc == 4 && qstrcmp(argv[1], "--write") == 0) {
        const QString error = writeFile(QString::fromUtf8(argv[2]), QByteArray(argv[3]));
        std::fputs(error.toUtf8().constData(), stdout);
        return 0;
    }
    if (argc == 3 && qstrcmp(argv[1], "--write-and-end") == 0) {
        writeFile(QString::fromUtf8(argv[2]), [](QIODevice &device) {
            device.write("digraph {\n");
            ::raise(SIGTERM);
            device.write("}\n");
        });
        return 0; // not reached
    }
    // Cut off after a step of a write in place (exit code 86), or sent
    // SIGTERM there.
    if (argc == 5 &&
        (qstrcmp(argv[1], "--cut-at") == 0 || qstrcmp(argv[1], "--terminate-at") == 0)) {
        const bool terminate = qstrcmp(argv[1], "--terminate-at") == 0;
        const QByteArray at = argv[2];
        watchWritesInPlace([at, terminate](const char *step) {
            if (at != step)
                return;
            if (terminate)
                ::kill(::getpid(), SIGTERM);
            else
                ::_exit(86);
        });
        return writeFile(QString::fromUtf8(argv[3]), QByteArray(argv[4])).isEmpty() ? 0 : 1;
    }
    QCoreApplication app(argc, argv);
    FileWriterTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_filewriter.moc"
