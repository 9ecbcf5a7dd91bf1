// The program as src/main.cpp starts it (without --explain), plus the probe
// that ends the measurement once the window is painted and the event loop idle.

#include "application.h"
#include "commandline.h"
#include "idleprobe.h"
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
    readCommandLine(app);
    return app.run([] {
        auto window = std::make_unique<TVRekord>();
        reportWhenIdle(window.get());
        return window;
    });
}
