// varianter Record: one byte of a variant record, read as bits, Boolean,
// enumeration and set at once.

#include "application.h"
#include "chain/chainview.h"
#include "commandline.h"
#include "menue.h"
#include "translations.h"

#include <QLocale>
#include <memory>

int main(int argc, char *argv[])
{
    installStartupMessageHandler();
    VarianterApplication app(argc, argv);
    installTranslations(QLocale(), QStringLiteral(VARIANTER_TRANSLATIONS).split(u':'));
    QCoreApplication::setApplicationVersion(QStringLiteral(VARIANTER_VERSION));
    const CommandLine options = readCommandLine(app);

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
