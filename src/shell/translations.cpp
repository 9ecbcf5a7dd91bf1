/*
 * Loads Qt's own catalogue from Qt's translations folder, then the program's from the given
 * folders, and installs each translator on the application object only when its catalogue loads.
 */
#include "shell/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace
{

// Installs the catalogue name for locale from the first folder that has one.
void installCatalogue(const QLocale &locale, const QString &name, const QStringList &folders)
{
    // Parented to the application object, so an installed translator lives as long as it does; one
    // that loads nothing is deleted below.
    auto *translator = new QTranslator(QCoreApplication::instance());
    const QDir executableFolder(QCoreApplication::applicationDirPath());
    for (const QString &folder : folders) {
        if (translator->load(locale, name, QStringLiteral("_"),
                             executableFolder.absoluteFilePath(folder))) {
            QCoreApplication::installTranslator(translator);
            return;
        }
    }
    delete translator;
}

} // namespace

void installTranslations(const QLocale &locale, const QStringList &folders)
{
    if (locale.language() == QLocale::C)
        return;
    installCatalogue(locale, QStringLiteral("qtbase"),
                     {QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
    installCatalogue(locale, QStringLiteral("varianter"), folders);
}
