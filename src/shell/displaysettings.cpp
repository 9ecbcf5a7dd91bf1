#include "shell/displaysettings.h"

#include "util/printabletext.h"

#include <QCoreApplication>
#include <QStringList>
#include <cmath>
#include <optional>

namespace
{

struct Words {
    Q_DECLARE_TR_FUNCTIONS(DisplaySettings)
};

constexpr double minimumScale = 0.25;
constexpr double maximumScale = 8;
constexpr int usualDpi = 96;

const char *const scaleVariable = "QT_SCALE_FACTOR";
const char *const screensVariable = "QT_SCREEN_SCALE_FACTORS";
const char *const dpiVariable = "QT_FONT_DPI";

bool inRange(double factor)
{
    return std::isfinite(factor) && factor >= minimumScale && factor <= maximumScale;
}

std::optional<double> saneScale(QStringView text)
{
    bool ok = false;
    const double factor = text.trimmed().toDouble(&ok);
    if (!ok || !inRange(factor))
        return std::nullopt;
    return factor;
}

QString shown(const char *variable)
{
    return QLatin1String(variable) + QLatin1Char('=') +
           printableText(qEnvironmentVariable(variable));
}

QString scaleProblem(const char *variable)
{
    return Words::tr("%1 is refused: a scale factor is a number from %2 to %3")
        .arg(shown(variable))
        .arg(minimumScale)
        .arg(maximumScale);
}

} // namespace

QString displaySettingProblem()
{
    const QString scale = qEnvironmentVariable(scaleVariable);
    std::optional<double> globalScale = 1.0;
    if (!scale.isEmpty() && !(globalScale = saneScale(scale)))
        return scaleProblem(scaleVariable);

    // "factor;factor" in the order of the screens, or "name=factor;...". Qt
    // multiplies each with QT_SCALE_FACTOR.
    const QString screens = qEnvironmentVariable(screensVariable);
    for (const QString &entry : screens.split(u';', Qt::SkipEmptyParts)) {
        const std::optional<double> factor =
            saneScale(QStringView(entry).sliced(entry.lastIndexOf(u'=') + 1));
        if (!factor)
            return scaleProblem(screensVariable);
        if (const double product = *factor * *globalScale; !inRange(product))
            return Words::tr("%1 with %2 is refused: together they scale by %3, and a scale "
                             "from %4 to %5 is accepted")
                .arg(shown(scaleVariable), shown(screensVariable))
                .arg(product)
                .arg(minimumScale)
                .arg(maximumScale);
    }

    const QString dpi = qEnvironmentVariable(dpiVariable);
    const int minimumDpi = int(usualDpi * minimumScale);
    const int maximumDpi = int(usualDpi * maximumScale);
    bool ok = false;
    const int dots = dpi.trimmed().toInt(&ok);
    if (!dpi.isEmpty() && (!ok || dots < minimumDpi || dots > maximumDpi))
        return Words::tr("%1 is refused: a font resolution is a whole number from %2 to %3")
            .arg(shown(dpiVariable))
            .arg(minimumDpi)
            .arg(maximumDpi);
    return {};
}
