// The real programs as processes: how the window program ends on termination
// signals, however many and whenever they come, how it fails when it cannot
// start or read its script, and how both go on when a reader has gone.

#include "support/warningsetting.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

const QString program = QStringLiteral(VARIANTER_EXECUTABLE);

// A line of /proc/<pid>/status, "SigCgt:" for instance, without its name.
QByteArray statusField(qint64 pid, const QByteArray &name)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(name))
            return line.mid(name.size()).trimmed();
    }
    return {};
}

bool catches(qint64 pid, int signal)
{
    // A bit mask of the signals with a handler: bit n-1 for signal n.
    const quint64 caught = statusField(pid, "SigCgt:").toULongLong(nullptr, 16);
    return caught & (quint64(1) << (signal - 1));
}

// The processor time pid has used, in clock ticks.
qint64 cpuTicks(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // After the name in parentheses: state is field 3, utime and stime 14 and 15.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 12 ? fields.at(11).toLongLong() + fields.at(12).toLongLong() : -1;
}

// Until the program has used no processor time for 200 ms: its window is up
// and the event loop waits.
bool waitUntilIdle(qint64 pid)
{
    QElapsedTimer timer;
    timer.start();
    qint64 before = cpuTicks(pid);
    while (timer.elapsed() < 20000) {
        QThread::msleep(200);
        const qint64 now = cpuTicks(pid);
        if (now < 0)
            return false;
        if (now == before)
            return true;
        before = now;
    }
    return false;
}

// Starts the program in process, lets its window come up and wait for input,
// and sends it SIGTERM; returns once it has ended.
void startThenTerminate(QProcess &process)
{
    process.start(program, {});
    QVERIFY2(process.waitForStarted(), qPrintable(process.errorString()));
    QVERIFY(waitUntilIdle(process.processId()));
    QCOMPARE(process.state(), QProcess::Running);
    ::kill(pid_t(process.processId()), SIGTERM);
    QVERIFY(process.waitForFinished(10000));
}

QProcessEnvironment offscreen()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

} // namespace

class ProcessTest : public QObject
{
    Q_OBJECT

private slots:
    void terminationSignalEndsInOrder_data();
    void terminationSignalEndsInOrder();
    void burstOfSignalsEndsInOrder();
    void failedStartGivesOneLineAndCodeOne_data();
    void failedStartGivesOneLineAndCodeOne();
    void closedStandardStreamsDoNotEndIt();
    void lostOrRawOutputIsAnError_data();
    void lostOrRawOutputIsAnError();
    void fatalWarningIsShownBeforeTheAbort();
    void noRuntimeFolderIsNoWarning();
    void scriptFifoWaitEnds_data();
    void scriptFifoWaitEnds();
    void aReaderThatHasGoneEndsNothing_data();
    void aReaderThatHasGoneEndsNothing();
    void aScriptBeyondTheMemoryIsRefused();
};

void ProcessTest::terminationSignalEndsInOrder_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("atStartUp"); // else once the window waits for input

    for (const auto &[name, signal] : {std::pair{"SIGTERM", SIGTERM}, std::pair{"SIGHUP", SIGHUP},
                                       std::pair{"SIGINT", SIGINT}}) {
        QTest::addRow("%s, window up", name) << signal << false;
        QTest::addRow("%s from start-up to the end", name) << signal << true;
    }
}

void ProcessTest::terminationSignalEndsInOrder()
{
    QFETCH(int, signal);
    QFETCH(bool, atStartUp);

    QProcess process;
    process.setProcessEnvironment(offscreen());
    process.start(program, {});
    QVERIFY2(process.waitForStarted(), qPrintable(process.errorString()));
    const qint64 pid = process.processId();

    // The signal goes as soon as the program listens for it, long before
    // the window is up.
    QElapsedTimer timer;
    timer.start();
    while (!catches(pid, signal) && timer.elapsed() < 10000)
        QThread::usleep(100);
    QVERIFY(catches(pid, signal));
    if (!atStartUp)
        QVERIFY(waitUntilIdle(pid));
    QCOMPARE(process.state(), QProcess::Running);

    ::kill(pid_t(pid), signal);
    // At start-up: again every millisecond, through the start, the event loop
    // and the shutdown. The process stays a zombie until it is waited for, so
    // its number is not reused meanwhile.
    timer.restart();
    while (atStartUp && !process.waitForFinished(1) && timer.elapsed() < 10000)
        ::kill(pid_t(pid), signal);

    QVERIFY(process.state() == QProcess::NotRunning || process.waitForFinished(10000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
}

void ProcessTest::burstOfSignalsEndsInOrder()
{
    QProcess process;
    process.setProcessEnvironment(offscreen());
    process.start(program, {});
    QVERIFY2(process.waitForStarted(), qPrintable(process.errorString()));
    QVERIFY(waitUntilIdle(process.processId()));

    for (int i = 0; i < 10000; ++i)
        ::kill(pid_t(process.processId()), SIGTERM);

    QVERIFY2(process.waitForFinished(5000), "still running five seconds after the burst");
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
}

void ProcessTest::failedStartGivesOneLineAndCodeOne_data()
{
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("start"); // of the one line on standard error

    QTest::newRow("no window system") << "QT_QPA_PLATFORM"
                                      << "nonexistent-platform" << QByteArray("varianter: ");
    // Each of these crashed Qt or took gigabytes; Qt never sees them.
    for (const char *scale : {"0", "-1", "nan", "1000"})
        QTest::addRow("QT_SCALE_FACTOR=%s", scale)
            << "QT_SCALE_FACTOR" << scale << "varianter: QT_SCALE_FACTOR=" + QByteArray(scale);
    QTest::newRow("QT_FONT_DPI=100000")
        << "QT_FONT_DPI"
        << "100000" << QByteArray("varianter: QT_FONT_DPI=100000 is refused");
}

void ProcessTest::failedStartGivesOneLineAndCodeOne()
{
    QFETCH(QString, variable);
    QFETCH(QString, value);
    QFETCH(QByteArray, start);

    QProcess process;
    QProcessEnvironment env = offscreen();
    env.insert(variable, value);
    process.setProcessEnvironment(env);
    process.start(program, {});
    QVERIFY(process.waitForFinished(10000));

    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 1);
    const QByteArray err = process.readAllStandardError();
    QVERIFY2(err.endsWith('\n') && err.count('\n') == 1, err.constData());
    QVERIFY2(err.startsWith(start), err.constData());
    QVERIFY(process.readAllStandardOutput().isEmpty());
}

// With standard output and error closed the window comes up and stays: a
// warning on the closed standard error is no request to end.
void ProcessTest::closedStandardStreamsDoNotEndIt()
{
    QProcess process;
    process.setProcessEnvironment(offscreen());
    process.setChildProcessModifier([] {
        ::close(STDOUT_FILENO);
        ::close(STDERR_FILENO);
    });
    startThenTerminate(process);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
}

void ProcessTest::lostOrRawOutputIsAnError_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("output"); // "full", "closed" or "pipe"
    QTest::addColumn<QProcessEnvironment>("environment");
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("error"); // the one line on standard error

    const QProcessEnvironment env = offscreen();
    QTest::newRow("--help into /dev/full")
        << QStringList{"--help"} << "full" << env << 1
        << QByteArray("varianter: cannot write standard output: No space left on device\n");
    QTest::newRow("--version, standard output closed")
        << QStringList{"--version"} << "closed" << env << 1
        << QByteArray("varianter: cannot write standard output: it is closed\n");
    QTest::newRow("--version into a pipe")
        << QStringList{"--version"} << "pipe" << env << 0 << QByteArray();
    QTest::newRow("option with an escape sequence")
        << QStringList{"--a\x1b[2Jb"} << "pipe" << env << 1
        << QByteArray("varianter: Unknown option 'a\\x1b[2Jb'.\n");
    QTest::newRow("option of 5,000 characters")
        << QStringList{"--" + QString(5000, u'a')} << "pipe" << env << 1
        << "varianter: Unknown option '" + QByteArray(184, 'a') + "…\n";
    QProcessEnvironment screens = env;
    screens.insert(QStringLiteral("QT_SCREEN_SCALE_FACTORS"), QStringLiteral("4"));
    QTest::newRow("--zoom is named, not the variable it sets")
        << QStringList{"--zoom", "4"} << "pipe" << screens << 1
        << QByteArray("varianter: --zoom 4 with QT_SCREEN_SCALE_FACTORS=4 is refused: together "
                      "they scale by 16, and a scale from 0.5 to 8 is accepted\n");
}

// Nothing the program writes is lost without a word, and nothing a user
// typed reaches the terminal raw or over many lines.
void ProcessTest::lostOrRawOutputIsAnError()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, output);
    QFETCH(QProcessEnvironment, environment);
    QFETCH(int, code);
    QFETCH(QByteArray, error);

    QProcess process;
    process.setProcessEnvironment(environment);
    if (output == QLatin1String("full"))
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
    if (output == QLatin1String("closed"))
        process.setChildProcessModifier([] { ::close(STDOUT_FILENO); });
    process.start(program, arguments);
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), code);
    QCOMPARE(process.readAllStandardError(), error);
    if (output == QLatin1String("pipe") && code == 0)
        QVERIFY(process.readAllStandardOutput().startsWith("varianter "));
}

// Under QT_FATAL_WARNINGS the warning held back while the platform comes up is
// on standard error before the abort.
void ProcessTest::fatalWarningIsShownBeforeTheAbort()
{
    QProcess process;
    QProcessEnvironment env = offscreen();
    env.insert(QStringLiteral("QT_FATAL_WARNINGS"), QStringLiteral("1"));
    // A runtime folder Qt warns about as the platform comes up.
    const QTemporaryDir runtime;
    QVERIFY(warnedRuntimeFolder(runtime, env));
    process.setProcessEnvironment(env);
    process.start(program, {});
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitStatus(), QProcess::CrashExit);
    QVERIFY2(process.readAllStandardError().contains("QStandardPaths: "), "no warning shown");
}

// Su, ssh without a session and containers set no XDG_RUNTIME_DIR: the window
// comes up without a word from Qt, also where warnings are fatal.
void ProcessTest::noRuntimeFolderIsNoWarning()
{
    QProcess process;
    QProcessEnvironment env = offscreen();
    env.insert(QStringLiteral("QT_FATAL_WARNINGS"), QStringLiteral("1"));
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    process.setProcessEnvironment(env);
    startThenTerminate(process);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
    QCOMPARE(process.readAllStandardError(), QByteArray());
}

void ProcessTest::scriptFifoWaitEnds_data()
{
    QTest::addColumn<int>("signal");     // 0: none comes
    QTest::addColumn<QString>("writer"); // "none", "stalls" after a line, "terminal"
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("error"); // the end of standard error

    QTest::newRow("SIGTERM") << int(SIGTERM) << "none" << 0 << QByteArray();
    QTest::newRow("SIGINT") << int(SIGINT) << "none" << 0 << QByteArray();
    QTest::newRow("SIGHUP") << int(SIGHUP) << "none" << 0 << QByteArray();
    QTest::newRow("nobody writes") << 0 << "none" << 2
                                   << QByteArray("lesson.fifo: no program writes into this FIFO "
                                                 "(waited 3 seconds)\n");
    QTest::newRow("SIGTERM, the writer stalls after a line")
        << int(SIGTERM) << "stalls" << 0 << QByteArray();
    QTest::newRow("SIGHUP, the writer stalls after a line")
        << int(SIGHUP) << "stalls" << 0 << QByteArray();
    QTest::newRow("SIGINT, a terminal where nothing is typed")
        << int(SIGINT) << "terminal" << 0 << QByteArray();
}

// varianter --file on a FIFO that nobody writes into waits for a writer, but
// not without end: a termination signal ends it with 0 at once, as it ends
// the program whenever it comes, also while the script is read and its
// writer or a terminal sends nothing more; otherwise it gives up with the
// script's refusal.
void ProcessTest::scriptFifoWaitEnds()
{
    QFETCH(int, signal);
    QFETCH(QString, writer);
    QFETCH(int, code);
    QFETCH(QByteArray, error);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString fifo = dir.filePath(QStringLiteral("lesson.fifo"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QProcess process;
    process.setProcessEnvironment(offscreen());
    // Held open here, a line in it: the program reads it and waits for more.
    int stalled = -1;
    const auto closeWriter = qScopeGuard([&stalled] {
        if (stalled >= 0)
            ::close(stalled);
    });
    if (writer == QLatin1String("stalls")) {
        stalled = ::open(QFile::encodeName(fifo).constData(), O_RDWR);
        QVERIFY(stalled >= 0);
        QCOMPARE(::write(stalled, "edit 1\n", 7), ssize_t(7));
    } else if (writer == QLatin1String("terminal")) {
        // Standard input a terminal at which nobody types.
        stalled = ::posix_openpt(O_RDWR | O_NOCTTY);
        QVERIFY(stalled >= 0 && ::grantpt(stalled) == 0 && ::unlockpt(stalled) == 0);
        const QByteArray terminal = ::ptsname(stalled);
        process.setChildProcessModifier([terminal] {
            const int fd = ::open(terminal.constData(), O_RDWR | O_NOCTTY);
            if (fd < 0 || ::dup2(fd, STDIN_FILENO) < 0)
                ::_exit(99);
        });
        fifo = QStringLiteral("/dev/stdin");
    }
    process.start(program, {QStringLiteral("--file"), fifo});
    QVERIFY2(process.waitForStarted(), qPrintable(process.errorString()));
    const qint64 pid = process.processId();
    QElapsedTimer timer;
    timer.start();
    if (signal != 0) {
        QVERIFY(waitUntilIdle(pid)); // waiting for a writer
        QCOMPARE(process.state(), QProcess::Running);
        timer.restart();
        ::kill(pid_t(pid), signal);
    }

    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), code);
    if (signal != 0)
        QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));
    const QByteArray err = process.readAllStandardError();
    QVERIFY2(err.endsWith(error), err.constData());
}

void ProcessTest::aReaderThatHasGoneEndsNothing_data()
{
    QTest::addColumn<QString>("executable");

    // Qt's debug lines on standard error, whose reader has gone (a launcher
    // that closed its log, `2>&1 | head -1`): the window stays and ends in order.
    QTest::newRow("varianter, standard error") << program;
    // A script without end (`yes 'edit 1' | varianter-trace | head -1`): the
    // tool stops quietly once nobody reads its traces.
    QTest::newRow("varianter-trace, standard output") << QStringLiteral(TRACE_EXECUTABLE);
}

void ProcessTest::aReaderThatHasGoneEndsNothing()
{
    QFETCH(QString, executable);
    const bool trace = executable != program;

    int gone[2] = {-1, -1};
    QCOMPARE(::pipe(gone), 0);
    QCOMPARE(::close(gone[0]), 0); // nobody reads
    const int writer = gone[1];
    const auto closeWriter = qScopeGuard([writer] { ::close(writer); });
    QProcess process;
    QProcessEnvironment env = offscreen();
    if (!trace)
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qt.*.debug=true"));
    process.setProcessEnvironment(env);
    process.setChildProcessModifier([writer, trace] {
        if (::dup2(writer, trace ? STDOUT_FILENO : STDERR_FILENO) < 0)
            ::_exit(99);
    });
    process.start(executable, {});
    QVERIFY2(process.waitForStarted(), qPrintable(process.errorString()));
    if (trace) {
        for (int i = 0; i < 1000 && process.state() == QProcess::Running; ++i) {
            process.write("edit 1\n");
            process.waitForBytesWritten(1000);
        }
        QVERIFY(process.waitForFinished(10000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 1);
        QCOMPARE(process.readAllStandardError(), QByteArray()); // nobody to tell
        return;
    }
    QVERIFY(waitUntilIdle(process.processId()));
    QCOMPARE(process.state(), QProcess::Running);
    ::kill(pid_t(process.processId()), SIGTERM);
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
}

// A script within the bound of bytes whose steps take more memory than the
// process may have (ulimit -v) is refused with its message; no abort.
void ProcessTest::aScriptBeyondTheMemoryIsRefused()
{
#ifdef __SANITIZE_ADDRESS__
    QSKIP("the address sanitizer maps more memory than any such limit allows");
#endif
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile script(dir.filePath(QStringLiteral("lesson.txt")));
    QVERIFY(script.open(QIODevice::WriteOnly));
    // 91 MB of the longest edits, more than the 210 MiB the program may
    // take leave to its steps, and still well within the bound of 128 MiB.
    const QByteArray edit = "edit \"" + QByteArray(65000, '1') + "\"\n";
    for (int i = 0; i < 1400; ++i)
        QCOMPARE(script.write(edit), edit.size());
    script.close();

    QProcess process;
    process.setProcessEnvironment(offscreen());
    process.setChildProcessModifier([] {
        const rlimit memory{210u << 20, 210u << 20};
        if (::setrlimit(RLIMIT_AS, &memory) != 0)
            ::_exit(99);
    });
    process.start(program, {QStringLiteral("--file"), script.fileName()});
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 2);
    QCOMPARE(process.readAllStandardError(),
             QByteArray("varianter: lesson.txt: not enough memory to read this script\n")
                 .replace("lesson.txt", QFile::encodeName(script.fileName())));
}

QTEST_GUILESS_MAIN(ProcessTest)
#include "tst_process.moc"
