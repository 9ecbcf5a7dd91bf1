/*
 * Reads varianter's own options from the application's arguments and turns them into a
 * CommandLine, or ends the process on the spot. A private QCommandLineParser is set up with help,
 * a hidden help-all, version, explain, zoom and file options. Then the checks run in a fixed
 * order: parse errors, help, version, stray arguments, the --file value and the --zoom factor.
 * Every early end goes through show() or fail(), so no path returns half-checked options. fail()
 * writes one line, the application name and the message, and ends with the code it is given.
 */
#include "shell/commandline.h"

#include "shell/zoom.h"
#include "util/filewriter.h"
#include "util/printabletext.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

namespace
{

struct CommandLineWords {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// Never returns: callers go on as if the checks before them passed. The line goes to standard
// error whether or not the message was translated.
[[noreturn]] void fail(int code, const QString &message)
{
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                 qPrintable(message));
    std::exit(code);
}

// Everything the user asked for wrongly ends with exitBadUsage (2), unlike parser failures, which
// end with exitFailed (1).
[[noreturn]] void failUsage(const QString &message)
{
    fail(exitBadUsage, message);
}

// --help and --version: the text is written whole, or the program says why not.
[[noreturn]] void show(const QString &text)
{
    // writeFile gives back an empty string when the whole text was written under the name "-". Any
    // other result is the reason, and the process ends with exitFailed instead of success.
    if (const QString error = writeFile(QStringLiteral("-"), text.toLocal8Bit()); !error.isEmpty())
        fail(exitFailed, error);
    std::exit(EXIT_SUCCESS);
}

// After the options in --help: what the manual page says first.
QString helpEnd()
{
    return CommandLineWords::tr(
        "\n"
        "Examples:\n"
        "  varianter                     the window alone\n"
        "  varianter --explain           with the chain view beside it\n"
        "  varianter --zoom 2 --explain  twice as large, for a projector\n"
        "  varianter --file lesson.txt   the chain view with a script to perform\n"
        "                                step by step\n"
        "  varianter-trace 'edit 0101'   the same chain in a terminal\n"
        "\n"
        "Exit status: 0 when the window has been closed (also on SIGTERM, SIGINT\n"
        "or SIGHUP) and after --help or --version; 1 when the program cannot\n"
        "start (no display, a scale setting out of range), for an unknown option\n"
        "or a missing value; 2 for a zoom factor that is not one of the factors,\n"
        "an argument that is no option, or a script (--file) that cannot be read\n"
        "or has a line that is no step.\n"
        "\n"
        "The manual: man varianter; the trace tool's: man varianter-trace.\n");
}

} // namespace

CommandLine readCommandLine(const QCoreApplication &app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(CommandLineWords::tr(
        "One byte of a variant record, read as bits, Boolean, enumeration and set."));
    // Not addHelpOption(): its --help-all lists Qt's own options, which mean
    // nothing here (--qmljsdebugger), and its --help ends with the options.
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help")},
        QCoreApplication::translate("QCommandLineParser", "Displays help on commandline options."));
    parser.addOption(help);
    QCommandLineOption helpAll(QStringLiteral("help-all"));
    // Not listed in --help, yet still accepted: it is checked together with help below.
    helpAll.setFlags(QCommandLineOption::HiddenFromHelp); // kept as a synonym
    parser.addOption(helpAll);
    // The version text is built below from applicationName and applicationVersion, not from what
    // the parser would print.
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption explain(
        QStringLiteral("explain"),
        CommandLineWords::tr("Also open the chain view: what each event sets off, step by step."));
    parser.addOption(explain);
    const QCommandLineOption zoom(
        QStringLiteral("zoom"),
        CommandLineWords::tr(
            "Show everything <factor> times as large, for a projector: 1 to 4 in steps "
            "of 0.25. Takes the place of QT_SCALE_FACTOR."),
        CommandLineWords::tr("factor"));
    parser.addOption(zoom);
    const QCommandLineOption file(
        {QStringLiteral("f"), QStringLiteral("file")},
        CommandLineWords::tr(
            "Open the chain view with the script <file> (as its Save writes it, or as "
            "varianter-trace --file reads it) to perform step by step; implies --explain. "
            "The whole file is read first: a line that is no step ends the program."),
        CommandLineWords::tr("file"));
    parser.addOption(file);
    // Not process(): it writes its messages raw and cannot tell when they are
    // lost.
    if (!parser.parse(app.arguments())) // the option a user typed, shown on one line
        fail(exitFailed, printableText(parser.errorText(), 200));
    // The order matters: a parse error wins over --help, and --help wins over --version when both
    // are given; positional arguments are not checked after either.
    if (parser.isSet(help) || parser.isSet(helpAll))
        show(parser.helpText() + helpEnd());
    if (parser.isSet(version))
        show(QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion() +
             u'\n');

    // Any positional argument is refused, but only the first is named. printableText escapes it so
    // that the message stays on one line.
    if (!parser.positionalArguments().isEmpty())
        failUsage(CommandLineWords::tr("unexpected argument '%1' (see --help)")
                      .arg(printableText(parser.positionalArguments().constFirst())));

    CommandLine options;
    // A script is performed in the chain view: --file opens it.
    options.explain = parser.isSet(explain) || parser.isSet(file);
    // The parser accepts an empty value ("--file ''"). It is refused here, so scriptFile is never
    // empty once --file is set. The file itself is not opened.
    if (parser.isSet(file)) {
        options.scriptFile = parser.value(file);
        if (options.scriptFile.isEmpty())
            failUsage(CommandLineWords::tr("--file needs a file name, not an empty one"));
    }
    if (parser.isSet(zoom)) {
        const QString factor = parser.value(zoom);
        // An empty optional means the factor text was refused. The message then quotes that text,
        // escaped, with smallestZoom, largestZoom and zoomStep as the accepted range.
        options.zoom = zoomFactor(factor);
        if (!options.zoom)
            failUsage(
                CommandLineWords::tr("--zoom '%1' is refused: the factor is a number from %2 to %3 "
                                     "in steps of %4")
                    .arg(printableText(factor), QString::number(smallestZoom),
                         QString::number(largestZoom), QString::number(zoomStep)));
    }
    // Reached only when every check passed; --file alone gives explain true, with zoom left empty.
    return options;
}
