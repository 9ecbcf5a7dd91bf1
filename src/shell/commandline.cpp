#include "shell/commandline.h"

#include "shell/zoom.h"
#include "util/printabletext.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

namespace
{

struct Words {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

constexpr int exitBadUsage = 2;

[[noreturn]] void failUsage(const QString &message)
{
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                 qPrintable(message));
    std::exit(exitBadUsage);
}

} // namespace

CommandLine readCommandLine(const QCoreApplication &app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        Words::tr("One byte of a variant record, read as bits, Boolean, enumeration and set."));
    parser.addHelpOption();
    parser.addVersionOption();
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
    parser.process(app);

    if (!parser.positionalArguments().isEmpty())
        failUsage(Words::tr("unexpected argument '%1' (see --help)")
                      .arg(printableText(parser.positionalArguments().constFirst())));

    CommandLine options;
    options.explain = parser.isSet(explain);
    if (parser.isSet(zoom)) {
        const QString factor = parser.value(zoom);
        options.zoom = zoomFactor(factor);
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
