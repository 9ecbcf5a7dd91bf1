// The program as src/main.cpp starts it (without options), plus the probe that
// ends the measurement once the window is painted and the event loop idle.

#include "application.h"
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
bool readOptions(int &argc, char **argv)
{
    const QCoreApplication plain(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(VARIANTER_VERSION));
    useTranslations();
    readCommandLine(plain);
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
    if (!readOptions(argc, argv))
        return 1;
    VarianterApplication app(argc, argv);
    useTranslations();
    if (const QString problem = screenScaleProblem(); !problem.isEmpty()) {
        std::fprintf(stderr, "startup_varianter: %s\n", qPrintable(problem));
        return 1;
    }
    return app.run([] {
        auto window = std::make_unique<TVRekord>();
        reportWhenIdle(window.get());
        return window;
    });
}
