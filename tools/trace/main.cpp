// varianter-trace: runs user events on the real window, offscreen, and prints
// the chain of nested handler runs each one causes, or the map of every state
// the window reaches.

#include "chart/chartexport.h"
#include "controls/handlerfailure.h"
#include "driver/eventsets.h"
#include "driver/statemap.h"
#include "form/menue.h"
#include "recorder/chartlayout.h"
#include "recorder/moments.h"
#include "replay/inputevents.h"
#include "replay/linereader.h"
#include "replay/script.h"
#include "replay/scriptreader.h"
#include "shell/application.h"
#include "shell/displaysettings.h"
#include "shell/runtimefolder.h"
#include "shell/translations.h"
#include "shell/version.h"
#include "trace/dotmap.h"
#include "trace/maplisting.h"
#include "trace/options.h"
#include "trace/output.h"
#include "trace/quiz.h"
#include "trace/runner.h"
#include "trace/toolfailure.h"
#include "util/descriptorwriter.h"
#include "util/filewriter.h"
#include "util/printabletext.h"
#include "util/standardstreams.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QTextStream>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <limits>
#include <optional>
#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace
{

struct VarianterTraceWords {
    Q_DECLARE_TR_FUNCTIONS(VarianterTrace)
};

// The standard streams' descriptors, the same on every system.
constexpr int standardInput = 0;
constexpr int standardOutput = 1;

// The application object, in the user's language: a plain one for the
// messages until the window needs Qt's widgets, then the window's, made only
// once the settings that Qt reads as it starts have been checked.
class ApplicationObject
{
public:
    explicit ApplicationObject(char *argv[]) : argv_(argv)
    {
        plain_.emplace(argc_, argv_);
        translate();
    }

    void startWidgets()
    {
        plain_.reset();
        widgets_.emplace(argc_, argv_);
        translate();
    }

private:
    static void translate()
    {
        installTranslations(QLocale(), QStringLiteral(VARIANTER_TRANSLATIONS).split(u':'));
    }

    int argc_ = 1; // Qt sees no command line: every argument belongs to the script
    char **argv_;
    std::optional<QCoreApplication> plain_;
    std::optional<QApplication> widgets_;
};

bool isTerminal(std::FILE *stream)
{
#ifdef Q_OS_WIN
    return _isatty(_fileno(stream));
#else
    return isatty(fileno(stream));
#endif
}

QTextStream &errStream()
{
    static QTextStream err(stderr);
    return err;
}

void tell(const QString &message)
{
    // Whatever a message quotes, it stays one line and sends the terminal no
    // control sequence.
    errStream() << "varianter-trace: "
                << printableText(message, std::numeric_limits<qsizetype>::max()) << '\n';
    errStream().flush();
}

int fail(int code, const QString &message)
{
    tell(message);
    return code;
}

// The step of each argument, all checked before the first one runs.
QList<PlannedStep> scriptFromArguments(const QList<Options::Event> &events)
{
    QList<PlannedStep> steps;
    for (const Options::Event &event : events) {
        const QString argument = VarianterTraceWords::tr("argument %1").arg(event.argument);
        if (event.text.toUtf8().size() > maxLineBytes)
            throw ToolFailure{ToolFailure::BadInput, LineReader::tooLongMessage(argument)};
        const ParsedLine parsed = parseScriptLine(event.text);
        if (!parsed.error.isEmpty())
            throw ToolFailure{ToolFailure::BadInput,
                              VarianterTraceWords::tr("%1, column %2")
                                      .arg(argument, QString::number(parsed.column)) +
                                  QStringLiteral(": ") + parsed.error};
        if (!parsed.step)
            throw ToolFailure{
                ToolFailure::BadInput,
                VarianterTraceWords::tr("%1: no event in this argument").arg(argument)};
        steps << PlannedStep{*parsed.step, argument};
    }
    return steps;
}

bool colourWanted()
{
    return isTerminal(stdout) && !qEnvironmentVariableIsSet("NO_COLOR") &&
           qgetenv("TERM") != "dumb";
}

void explore(TVRekord &window, const Options &options, QTextStream &out)
{
    const StateMap map = exploreStates(window, allSingleEvents());
    if (const std::exception_ptr failure = HandlerFailure::take())
        throw ToolFailure{ToolFailure::Failed,
                          VarianterTraceWords::tr("--explore: a handler failed: %1")
                              .arg(HandlerFailure::describe(failure))};
    if (options.dotFile == QLatin1String("-")) { // the graph alone, for a pipe into dot
        writeDot(map, out);
        return;
    }
    printStateMap(map, out, options.quiet);
    if (options.dotFile.isEmpty())
        return;
    out.flush(); // first, when the map goes where standard output goes
    const QString error = writeFile(options.dotFile, [&map](QIODevice &file) {
        QTextStream dot(&file);
        writeDot(map, dot);
    });
    if (!error.isEmpty())
        throw ToolFailure{ToolFailure::Failed, error};
}

// Where the chart of the event with this step number goes: the file named,
// or with several events one file each, "blau.svg" as "blau-3.svg".
QString chartFileName(const QString &fileName, int number, bool numbered)
{
    if (!numbered)
        return fileName;
    const qsizetype dot = fileName.lastIndexOf(u'.'); // the extension was checked
    return fileName.left(dot) + u'-' + QString::number(number) + fileName.mid(dot);
}

// The step index of the step with this step number ("Step 3 of 31"); a number
// past its last step is the end of the event.
int chartStep(const ChainEvent &event, int number)
{
    const QList<Moment> moments = momentsOf(event);
    return number < moments.size() - 1 ? moments.at(number).stepIndex : stepEnd(event);
}

void run(const Options &options, const StandardStreams &streams, QTextStream &out,
         ApplicationObject &application)
{
    if (options.help) {
        out << usageText();
        return;
    }
    if (options.version) {
        out << "varianter-trace " << programVersion() << '\n';
        return;
    }

    const bool scriptFromInput =
        !options.explore && options.events.isEmpty() &&
        (options.scriptFile.isEmpty() || options.scriptFile == QLatin1String("-"));
    if (streams.inputClosed && (scriptFromInput || options.predict))
        throw ToolFailure{ToolFailure::BadInput,
                          VarianterTraceWords::tr("cannot read standard input: it is closed")};
    // Arguments are checked before anything runs; a script file is opened
    // here and read one line at a time as it runs: memory stays the same for
    // any number of lines, and a line typed at a terminal runs at once.
    QList<PlannedStep> steps;
    std::optional<ScriptReader> script;
    if (!options.events.isEmpty()) {
        steps = scriptFromArguments(options.events);
    } else if (!options.explore) {
        if (scriptFromInput)
            script.emplace(ScriptReader::StandardInput{});
        else
            script.emplace(options.scriptFile);
        if (!script->openError().isEmpty())
            throw ToolFailure{ToolFailure::BadInput, script->openError()};
        if (scriptFromInput && isTerminal(stdin))
            tell(VarianterTraceWords::tr(
                "reading events from standard input, one per line; end with Ctrl-D"));
    }

    if (const QString problem = displaySettingProblem(); !problem.isEmpty())
        throw ToolFailure{ToolFailure::BadInput, problem};
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    provideRuntimeFolder(); // else Qt warns where the session sets none
    installStartupMessageHandler();
    application.startWidgets();
    if (const QString problem = screenScaleProblem(); !problem.isEmpty())
        throw ToolFailure{ToolFailure::BadInput, problem};
    endStartup(); // Qt's warnings are shown from here on, as they come

    TVRekord window;
    window.show();
    window.activateWindow();
    if (!waitUntilActive(window))
        throw ToolFailure{ToolFailure::Failed,
                          VarianterTraceWords::tr("the window did not become active")};

    if (options.explore)
        return explore(window, options, out);

    RunOptions runOptions;
    runOptions.quiet = options.quiet;
    runOptions.frames = options.frames;
    runOptions.palette.on = colourWanted();
    if (!options.chartFile.isEmpty()) {
        const auto events = std::count_if(steps.begin(), steps.end(), [](const PlannedStep &step) {
            return step.step.action != ScriptStep::Action::Reset;
        });
        const ChartFormat format = *chartFormatOf(options.chartFile);
        // A script is read as it runs, so its events are numbered however many.
        runOptions.onEvent = [&options, &out, format, numbered = script || events > 1](
                                 int number, const QString &heading, const ChainEvent &event) {
            out.flush(); // the trace so far, before a failure's message
            ChartExport chart{heading, options.chartSize, {}, {}, {}};
            if (options.chartMark)
                chart.markedStep = chartStep(event, *options.chartMark);
            const QString error = writeFile(chartFileName(options.chartFile, number, numbered),
                                            chartFile(event, chart, format));
            if (!error.isEmpty())
                throw ToolFailure{ToolFailure::Failed, error};
        };
    }
    ScriptRunner runner(window, out, errStream(), runOptions);
    QFile input;
    const QString inputName = VarianterTraceWords::tr("standard input");
    LineReader guesses(input, inputName);
    Quiz quiz(guesses, out, !isTerminal(stdin));
    if (options.predict) {
        if (!input.open(standardInput, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
            throw ToolFailure{ToolFailure::BadInput,
                              LineReader::cannotRead(inputName, input.errorString())};
        runner.setQuiz(&quiz);
    }
    if (!script)
        return runner.run(steps);
    // Someone at a terminal, or a program at either end of a pipe, sees each
    // trace as soon as its line is read.
    const bool flushEach = script->isSequential() || isTerminal(stdout);
    for (ScriptReader::Item item = script->next(); item.kind != ScriptReader::Item::Kind::End;
         item = script->next()) {
        if (item.kind == ScriptReader::Item::Kind::Error)
            throw ToolFailure{ToolFailure::BadInput, item.error};
        runner.runStep({item.line.step, item.place});
        if (flushEach)
            out.flush();
        if (out.status() != QTextStream::Ok)
            return; // nobody reads the traces any more: main() says why, if anyone listens
    }
    runner.finish();
}

} // namespace

int main(int argc, char *argv[])
{
    const StandardStreams streams = claimStandardStreams();
    ApplicationObject application(argv);
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const Options options = parseOptions(arguments);
    if (!options.error.isEmpty())
        return fail(ToolFailure::BadInput, options.error);

    const QString outputName = VarianterTraceWords::tr("standard output");
    if (streams.outputClosed)
        return fail(ToolFailure::Failed,
                    VarianterTraceWords::tr("cannot write standard output: it is closed"));
    DescriptorWriter output(standardOutput);
    QTextStream out(&output);
    try {
        run(options, streams, out, application);
    } catch (const ToolFailure &failure) {
        out.flush(); // what was done up to the failure
        return fail(failure.code, failure.message);
    } catch (...) {
        out.flush();
        return fail(ToolFailure::Failed, HandlerFailure::describe(std::current_exception()));
    }
    // Write errors (a full disk, /dev/full) and close errors show here; a
    // reader that has gone (`| head -1`) ends the run quietly, as it asked.
    if (const QString error = closeOutput(out, output, standardOutput, outputName);
        !error.isEmpty())
        return output.error() == EPIPE ? int(ToolFailure::Failed)
                                       : fail(ToolFailure::Failed, error);
    return 0;
}
