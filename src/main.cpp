// varianter Record: one byte of a variant record, read as bits, Boolean,
// enumeration and set at once.

#include "application.h"
#include "chain/chainview.h"
#include "commandline.h"
#include "menue.h"
#include "translations.h"
#include "zoom.h"

#include <QLocale>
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
    const CommandLine options = commandLine(argc, argv);
    if (options.zoom)
        applyZoom(*options.zoom);

    installStartupMessageHandler();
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
