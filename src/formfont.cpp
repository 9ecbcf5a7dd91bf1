/*
 * Gives the form's font face fallback faces, tried in list order, unless substitutes are already
 * registered.
 */
#include "formfont.h"

#include <QFont>
#include <QStringList>

void installFormFontSubstitutes()
{
    const QString face = QStringLiteral("MS Sans Serif");
    if (!QFont::substitutes(face).isEmpty())
        return;
    QFont::insertSubstitutions(face,
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
}
