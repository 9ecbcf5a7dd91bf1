#include "commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace
{

struct Words {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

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
    parser.process(app);

    CommandLine options;
    options.explain = parser.isSet(explain);
    return options;
}
