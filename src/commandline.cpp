/*
 * Turns the application's arguments into CommandLine options or ends the process. readCommandLine
 * declares the options on a QCommandLineParser and parses. It then answers --help and --version
 * through show, refuses positional arguments and checks --zoom through zoomFactor. Every refusal
 * goes through fail, which prints on standard error under the application's name and exits. Parse
 * errors exit with exitFailed; a positional argument or a refused zoom exits with exitBadUsage.
 */
#include "commandline.h"

#include "printabletext.h"
#include "util/filewriter.h"
#include "zoom.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

namespace
{

// Gives tr() the translation context CommandLine, so the messages here are looked up under that
// name.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

constexpr int exitFailed = 1;
constexpr int exitBadUsage = 2;

// Prints "name: message" on standard error, then exits with code and never returns; qPrintable
// converts both strings through the local 8-bit encoding.
[[noreturn]] void fail(int code, const QString &message)
{
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                 qPrintable(message));
    std::exit(code);
}

[[noreturn]] void failUsage(const QString &message)
{
    fail(exitBadUsage, message);
}

// --help and --version: the text is written whole, or the program says why not.
[[noreturn]] void show(const QString &text)
{
    // A non-empty result from writeFile is its error message, which turns the exit into a failure
    // with exitFailed.
    if (const QString error = writeFile(QStringLiteral("-"), text.toLocal8Bit()); !error.isEmpty())
        fail(exitFailed, error);
    std::exit(EXIT_SUCCESS);
}

} // namespace

CommandLine readCommandLine(const QCoreApplication &app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        Words::tr("One byte of a variant record, read as bits, Boolean, enumeration and set."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption explain(
        QStringLiteral("explain"),
        Words::tr("Also open the chain view: what each event sets off, step by step."));
    parser.addOption(explain);
    const QCommandLineOption zoom(
        QStringLiteral("zoom"),
        Words::tr("Show everything <factor> times as large, for a projector: 1 to 4 in steps "
                  "of 0.25. Takes the place of QT_SCALE_FACTOR."),
        Words::tr("factor"));
    parser.addOption(zoom);
    // Not process(): it writes its messages raw and cannot tell when they are
    // lost.
    if (!parser.parse(app.arguments())) // the option a user typed, shown on one line
        fail(exitFailed, printableText(parser.errorText(), 200));
    if (parser.isSet(help))
        show(parser.helpText());
    if (parser.isSet(version))
        show(QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion() +
             u'\n');

    // Any positional argument is refused, but only the first one is named in the message.
    if (!parser.positionalArguments().isEmpty())
        failUsage(Words::tr("unexpected argument '%1' (see --help)")
                      .arg(printableText(parser.positionalArguments().constFirst())));

    CommandLine options;
    options.explain = parser.isSet(explain);
    if (parser.isSet(zoom)) {
        const QString factor = parser.value(zoom);
        options.zoom = zoomFactor(factor);
        // A falsy result from zoomFactor means the text is not an allowed factor, such as a value
        // outside smallestZoom to largestZoom or one between steps; the message quotes the bounds
        // and the step.
        if (!options.zoom)
            failUsage(Words::tr("--zoom '%1' is refused: the factor is a number from %2 to %3 "
                                "in steps of %4")
                          .arg(printableText(factor))
                          .arg(smallestZoom)
                          .arg(largestZoom)
                          .arg(zoomStep));
    }
    return options;
}
