// The program as src/main.cpp starts it (with --explain also the chain view),
// plus the probe that ends the measurement once the window is painted and the
// event loop idle.

#include "application.h"
#include "chain/chainview.h"
#include "commandline.h"
#include "displaysettings.h"
#include "idleprobe.h"
#include "menue.h"
#include "terminationsignals.h"
#include "translations.h"

#include <QLocale>
#include <cstdio>
#include <memory>

namespace
{

void useTranslations()
{
    installTranslations(QLocale(), QStringLiteral(VARIANTER_TRANSLATIONS).split(u':'));
}

// False for a display setting the program refuses.
bool readOptions(int &argc, char **argv, CommandLine *options)
{
    const QCoreApplication plain(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(VARIANTER_VERSION));
    useTranslations();
    *options = readCommandLine(plain);
    if (const QString problem = displaySettingProblem(); !problem.isEmpty()) {
        std::fprintf(stderr, "startup_varianter: %s\n", qPrintable(problem));
        return false;
    }
    installStartupMessageHandler();
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    catchTerminationSignals();
    CommandLine options;
    if (!readOptions(argc, argv, &options))
        return 1;
    VarianterApplication app(argc, argv);
    useTranslations();
    VarianterApplication::CompanionFactory chainView;
    if (options.explain) {
        chainView = [](QWidget &mainWindow) {
            auto view = std::make_unique<ChainView>(static_cast<TVRekord &>(mainWindow));
            view->placeBesideMainWindow();
            reportWhenIdle(view.get()); // both painted
            return std::unique_ptr<QWidget>(std::move(view));
        };
    }
    return app.run(
        [&options] {
            auto window = std::make_unique<TVRekord>();
            if (!options.explain)
                reportWhenIdle(window.get());
            return window;
        },
        chainView);
}
