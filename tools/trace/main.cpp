// varianter-trace: runs user events on the real window, offscreen, and prints
// the chain of nested handler runs each one causes, or the map of every state
// the window reaches.

#include "application.h"
#include "dotmap.h"
#include "inputevents.h"
#include "maplisting.h"
#include "menue.h"
#include "options.h"
#include "quiz.h"
#include "runner.h"
#include "script.h"
#include "statemap.h"
#include "translations.h"

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QSaveFile>
#include <QTextStream>
#include <cstdio>
#include <optional>
#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace
{

bool isTerminal(std::FILE *stream)
{
#ifdef Q_OS_WIN
    return _isatty(_fileno(stream));
#else
    return isatty(fileno(stream));
#endif
}

constexpr int exitBadInput = 2;

QTextStream &errStream()
{
    static QTextStream err(stderr);
    return err;
}

void tell(const QString &message)
{
    errStream() << "varianter-trace: " << message << '\n';
    errStream().flush();
}

int fail(int code, const QString &message)
{
    tell(message);
    return code;
}

struct Script {
    QList<PlannedStep> steps;
    QString error;
};

// Parses the lines up to the first mistake; where(i, column) names line i
// (and the column when not 0) for messages, e.g. "line 3:7".
template <typename Where>
Script parseLines(const QStringList &lines, Where where, bool blankIsError)
{
    Script script;
    for (int i = 0; i < lines.size(); ++i) {
        const ParsedLine parsed = parseScriptLine(lines.at(i));
        if (!parsed.error.isEmpty())
            script.error = where(i, parsed.column) + QStringLiteral(": ") + parsed.error;
        else if (parsed.step)
            script.steps << PlannedStep{*parsed.step, where(i, 0)};
        else if (blankIsError)
            script.error = where(i, 0) + QStringLiteral(": no event in this argument");
        if (!script.error.isEmpty())
            break;
    }
    return script;
}

std::optional<QStringList> readLines(const QString &fileName, QString *error)
{
    QFile file;
    const bool ok = fileName == QLatin1String("-")
                        ? file.open(stdin, QIODevice::ReadOnly)
                        : (file.setFileName(fileName), file.open(QIODevice::ReadOnly));
    if (!ok) {
        *error = QStringLiteral("cannot read %1: %2").arg(fileName, file.errorString());
        return std::nullopt;
    }
    QTextStream in(&file);
    QStringList lines;
    QString line;
    while (in.readLineInto(&line))
        lines << line;
    return lines;
}

Script loadScript(const Options &options)
{
    if (!options.events.isEmpty()) {
        QStringList lines;
        for (const Options::Event &e : options.events)
            lines << e.text;
        return parseLines(
            lines,
            [&](int i, int column) {
                QString where = QStringLiteral("argument %1").arg(options.events.at(i).argument);
                if (column > 0)
                    where += QStringLiteral(", column %1").arg(column);
                return where;
            },
            true);
    }
    const QString fileName =
        options.scriptFile.isEmpty() ? QStringLiteral("-") : options.scriptFile;
    if (fileName == QLatin1String("-") && isTerminal(stdin))
        tell(QStringLiteral("reading events from standard input, one per line; end with Ctrl-D"));
    Script script;
    const std::optional<QStringList> lines = readLines(fileName, &script.error);
    if (!lines)
        return script;
    const QString prefix =
        fileName == QLatin1String("-") ? QStringLiteral("line ") : fileName + QLatin1Char(':');
    return parseLines(
        *lines,
        [&](int i, int column) {
            QString where = prefix + QString::number(i + 1);
            if (column > 0)
                where += QLatin1Char(':') + QString::number(column);
            return where;
        },
        false);
}

bool colourWanted()
{
    return isTerminal(stdout) && !qEnvironmentVariableIsSet("NO_COLOR") &&
           qgetenv("TERM") != "dumb";
}

int explore(TVRekord &window, const Options &options, QTextStream &out)
{
    const StateMap map = exploreStates(window, allSingleEvents());
    if (options.dotFile == QLatin1String("-")) { // the graph alone, for a pipe into dot
        writeDot(map, out);
        out.flush();
        return 0;
    }
    printStateMap(map, out, options.quiet);
    out.flush();
    if (options.dotFile.isEmpty())
        return 0;
    QSaveFile file(options.dotFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return fail(1,
                    QStringLiteral("cannot write %1: %2").arg(options.dotFile, file.errorString()));
    QTextStream dot(&file);
    writeDot(map, dot);
    dot.flush();
    if (!file.commit())
        return fail(1,
                    QStringLiteral("cannot write %1: %2").arg(options.dotFile, file.errorString()));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const Options options = parseOptions(arguments);
    if (!options.error.isEmpty())
        return fail(exitBadInput, options.error);

    QTextStream out(stdout);
    if (options.help) {
        out << usageText();
        return 0;
    }
    if (options.version) {
        out << "varianter-trace " << VARIANTER_VERSION << '\n';
        return 0;
    }

    Script script;
    if (!options.explore) {
        script = loadScript(options);
        if (!script.error.isEmpty())
            return fail(exitBadInput, script.error);
    }

    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    installStartupMessageHandler();
    // Qt sees no command line: every argument belongs to the script.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    installTranslations(QLocale(), QStringLiteral(VARIANTER_TRANSLATIONS).split(u':'));

    TVRekord window;
    window.show();
    window.activateWindow();
    if (!waitUntilActive(window))
        return fail(1, QStringLiteral("the window did not become active"));

    if (options.explore)
        return explore(window, options, out);

    RunOptions runOptions;
    runOptions.quiet = options.quiet;
    runOptions.palette.on = colourWanted();
    ScriptRunner runner(window, out, errStream(), runOptions);
    QTextStream guesses(stdin);
    Quiz quiz(guesses, out, !isTerminal(stdin));
    if (options.predict)
        runner.setQuiz(&quiz);
    runner.run(script.steps);
    out.flush();
    return 0;
}
