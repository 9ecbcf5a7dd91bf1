/*
 * Builds the form's 8 pt font, listing the preferred faces the system has before those it lacks,
 * each group in preference order.
 */
#include "form/formfont.h"

#include <QFontDatabase>
#include <QStringList>

QFont formFont()
{
    const QStringList faces{QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                            QStringLiteral("DejaVu Sans")};
    const QStringList installed = QFontDatabase::families();
    QStringList present;
    QStringList missing;
    // Case-insensitive, so a family installed under a differently cased name still counts as
    // present.
    for (const QString &face : faces)
        (installed.contains(face, Qt::CaseInsensitive) ? present : missing) << face;

    QFont font;
    font.setFamilies(present + missing);
    font.setPointSize(8);
    return font;
}
