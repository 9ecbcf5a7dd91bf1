// The program's words and Qt's own in the user's language: German or English.
#pragma once

#include <QStringList>

class QLocale;

// Installs on the application object the translations for locale's languages:
// the program's own (varianter_<language>.qm, from the first of folders that
// has them; a relative folder counts from the executable's folder) and Qt's
// (qtbase_<language>.qm, for the edit box's context menu and the command
// line's standard texts). English needs none. The C locale gets none either,
// so LANG=C gives English even where LANGUAGE names another language, as in
// GNU programs.
void installTranslations(const QLocale &locale, const QStringList &folders);
