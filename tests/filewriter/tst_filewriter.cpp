// writeFile() on what a user may name: a new or existing regular file, one on
// a full disk, a FIFO, a device, a symbolic link, a folder it may not write
// into. Either everything is written, or the old file is as it was and there
// is one message with the path and the system's reason.

#include "util/filewriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <sys/mount.h>
#include <sys/stat.h>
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

} // namespace

class FileWriterTest : public QObject
{
    Q_OBJECT

private slots:
    void writesWholeOrKeepsTheOldFile_data();
    void writesWholeOrKeepsTheOldFile();
    void fifoIsWrittenAndStaysAFifo();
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
    QTest::newRow("read-only folder") << "read-only"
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
        } else {
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
            reason = QStringLiteral("Permission denied");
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

QTEST_GUILESS_MAIN(FileWriterTest)
#include "tst_filewriter.moc"
