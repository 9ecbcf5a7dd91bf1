// varianter-trace run as a user runs it, for the suites that compare with it.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStringList>
#include <unistd.h>

// What the program's standard streams are, besides pipes to the test.
enum class Streams {
    Piped,
    InputClosed,
    OutputClosed,
    OutputFull, // standard output is /dev/full
};

struct TraceRun {
    int exitCode = -1; // -1 when it did not start or did not end normally
    QString out;
    QString err;

    // The lines the tool wrote on standard error itself, without Qt's warnings.
    QStringList toolLines() const
    {
        return err.split(u'\n').filter(QRegularExpression(QStringLiteral("^varianter-trace: ")));
    }
};

// Runs the trace tool at TRACE_EXECUTABLE with arguments, input on its standard
// input, and NAME=VALUE settings added to the environment.
inline TraceRun runTrace(const QStringList &arguments, const QByteArray &input = {},
                         Streams streams = Streams::Piped, const QStringList &environment = {})
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString &setting : environment)
        env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    process.setProcessEnvironment(env);
    if (streams == Streams::OutputFull)
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
    if (streams == Streams::InputClosed || streams == Streams::OutputClosed) {
        const int fd = streams == Streams::InputClosed ? STDIN_FILENO : STDOUT_FILENO;
        process.setChildProcessModifier([fd] { ::close(fd); });
    }
    process.start(QStringLiteral(TRACE_EXECUTABLE), arguments);
    if (!process.waitForStarted())
        return {};
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(60000);
    TraceRun run;
    if (process.exitStatus() == QProcess::NormalExit)
        run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}
