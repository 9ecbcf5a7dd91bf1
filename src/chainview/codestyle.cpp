#include "chainview/codestyle.h"

#include <QAccessible>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QWidget>

bool isMonospace(const QFont &font)
{
    // Measured: fonts such as Noto Sans Mono are not reported as fixed pitch.
    const QFontMetricsF metrics(font);
    return metrics.horizontalAdvance(u'i') == metrics.horizontalAdvance(u'W');
}

QFont codeFont(const QFont &like)
{
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // A platform without a theme may name no monospace face: ask for one.
    if (!isMonospace(mono)) {
        mono.setFamilies({QStringLiteral("monospace")});
        mono.setStyleHint(QFont::Monospace);
        mono.setFixedPitch(true);
    }
    mono.setPointSizeF(like.pointSizeF());
    return mono;
}

void describeStep(QWidget &pane, const QString &text)
{
    pane.setAccessibleDescription(text);
    if (!pane.isVisible())
        return;
    QAccessibleEvent said(&pane, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&said);
}
