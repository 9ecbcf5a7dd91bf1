// The real program as a process: how it ends on a termination signal, and how
// it fails when no window system can be reached.

#include <QFile>
#include <QProcess>
#include <QTest>
#include <csignal>

namespace
{

const QString program = QStringLiteral(VARIANTER_EXECUTABLE);

// The signals pid has a handler for, from /proc (bit n-1 for signal n).
quint64 caughtSignals(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("SigCgt:"))
            return line.mid(7).trimmed().toULongLong(nullptr, 16);
    }
    return 0;
}

bool catches(qint64 pid, int signal)
{
    return caughtSignals(pid) & (quint64(1) << (signal - 1));
}

} // namespace

class ProcessTest : public QObject
{
    Q_OBJECT

private slots:
    void terminationSignalEndsInOrder_data();
    void terminationSignalEndsInOrder();
    void noWindowSystemGivesOneLineAndCodeOne();
};

void ProcessTest::terminationSignalEndsInOrder_data()
{
    QTest::addColumn<int>("signal");

    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGHUP") << SIGHUP;
    QTest::newRow("SIGINT") << SIGINT;
}

void ProcessTest::terminationSignalEndsInOrder()
{
    QFETCH(int, signal);

    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    process.start(program, {});
    QVERIFY2(process.waitForStarted(), qPrintable(process.errorString()));
    // The window is up and the program listens for the signal.
    QTRY_VERIFY_WITH_TIMEOUT(catches(process.processId(), signal), 10000);
    QCOMPARE(process.state(), QProcess::Running);

    ::kill(pid_t(process.processId()), signal);

    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
}

void ProcessTest::noWindowSystemGivesOneLineAndCodeOne()
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("nonexistent-platform"));
    process.setProcessEnvironment(env);
    process.start(program, {});
    QVERIFY(process.waitForFinished(10000));

    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 1);
    const QByteArray err = process.readAllStandardError();
    QVERIFY2(err.endsWith('\n') && err.count('\n') == 1, err.constData());
    QVERIFY2(err.startsWith("varianter: "), err.constData());
    QVERIFY(process.readAllStandardOutput().isEmpty());
}

QTEST_GUILESS_MAIN(ProcessTest)
#include "tst_process.moc"
