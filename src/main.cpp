// varianter Record: one byte of a variant record, read as bits, Boolean,
// enumeration and set at once.

#include "application.h"
#include "menue.h"
#include "translations.h"

#include <QLocale>
#include <memory>

int main(int argc, char *argv[])
{
    installStartupMessageHandler();
    VarianterApplication app(argc, argv);
    installTranslations(QLocale(), QStringLiteral(VARIANTER_TRANSLATIONS).split(u':'));
    return app.run([] { return std::make_unique<TVRekord>(); });
}
