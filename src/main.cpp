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

} // namespace

int main(int argc, char *argv[])
{
    catchTerminationSignals(); // first: a signal from here on ends the program in order

    // Before the window system is touched, with a plain application object for
    // the user's language: --help works without a display, and the scale
    // factor is in place, and checked, before Qt reads it.
    CommandLine options;
    {
        const QCoreApplication plain(argc, argv);
        QCoreApplication::setApplicationVersion(QStringLiteral(VARIANTER_VERSION));
        useTranslations();
        options = readCommandLine(plain);
        if (options.zoom)
            applyZoom(*options.zoom);
        if (const QString problem = displaySettingProblem(options.zoom); !problem.isEmpty()) {
            std::fprintf(stderr, "varianter: %s\n", qPrintable(problem));
            return 1; // a failed start; Qt never sees the setting
        }
        installStartupMessageHandler();
    }

    VarianterApplication app(argc, argv);
    useTranslations();
    // What only the display tells (Xft.dpi), before a window takes its size.
    if (const QString problem = screenScaleProblem(options.zoom); !problem.isEmpty()) {
        std::fprintf(stderr, "varianter: %s\n", qPrintable(problem));
        return 1;
    }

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
