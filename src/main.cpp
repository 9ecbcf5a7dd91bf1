// varianter Record: one byte of a variant record, read as bits, Boolean,
// enumeration and set at once.

#include "application.h"
#include "chain/chainview.h"
#include "commandline.h"
#include "displaysettings.h"
#include "menue.h"
#include "terminationsignals.h"
#include "translations.h"
#include "zoom.h"

#include <QLocale>
#include <cstdio>
#include <memory>

namespace
{

void useTranslations()
{
    installTranslations(QLocale(), QStringLiteral(VARIANTER_TRANSLATIONS).split(u':'));
}

// Read before the window system is touched: --help works without a display,
// and --zoom must be in place before Qt reads its scale factor.
CommandLine commandLine(int &argc, char **argv)
{
    const QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(VARIANTER_VERSION));
    useTranslations();
    return readCommandLine(app);
}

} // namespace

int main(int argc, char *argv[])
{
    catchTerminationSignals(); // first: a signal from here on ends the program in order
    const CommandLine options = commandLine(argc, argv);
    if (options.zoom)
        applyZoom(*options.zoom);

    installStartupMessageHandler();
    if (const QString problem = displaySettingProblem(); !problem.isEmpty()) {
        std::fprintf(stderr, "varianter: %s\n", qPrintable(problem));
        return 1; // a failed start; Qt never sees the setting
    }
    VarianterApplication app(argc, argv);
    useTranslations();

    VarianterApplication::CompanionFactory chainView;
    if (options.explain) {
        chainView = [](QWidget &mainWindow) {
            // run() passes back the window made below.
            auto view = std::make_unique<ChainView>(static_cast<TVRekord &>(mainWindow));
            view->placeBesideMainWindow();
            return std::unique_ptr<QWidget>(std::move(view));
        };
    }
    return app.run([] { return std::make_unique<TVRekord>(); }, chainView);
}
