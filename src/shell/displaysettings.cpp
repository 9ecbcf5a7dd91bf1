#include "shell/displaysettings.h"

#include "util/printabletext.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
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

QString scaleProblem(const QString &setting)
{
    return Words::tr("%1 is refused: a scale factor is a number from %2 to %3")
        .arg(setting)
        .arg(minimumScale)
        .arg(maximumScale);
}

// A factor Qt scales by, and the setting it comes from as the user gave it.
struct Factor {
    double value = 1;
    QString setting; // empty: none was given
};

// QT_SCALE_FACTOR, or --zoom in its place; none when the setting is refused.
std::optional<Factor> globalFactor(std::optional<double> zoom, QString *problem)
{
    if (zoom)
        return Factor{*zoom, QStringLiteral("--zoom %1").arg(*zoom)};
    const QString scale = qEnvironmentVariable(scaleVariable);
    if (scale.isEmpty())
        return Factor{};
    if (const std::optional<double> factor = saneScale(scale))
        return Factor{*factor, shown(scaleVariable)};
    *problem = scaleProblem(shown(scaleVariable));
    return std::nullopt;
}

// What Qt scales a screen by besides the global factor: each factor of
// QT_SCREEN_SCALE_FACTORS for its screen, and QT_FONT_DPI / 96 for the
// others. Empty with *problem set when a setting is refused.
QList<Factor> screenFactors(QString *problem)
{
    QList<Factor> factors;
    // "factor;factor" in the order of the screens, or "name=factor;...".
    const QString screens = qEnvironmentVariable(screensVariable);
    for (const QString &entry : screens.split(u';', Qt::SkipEmptyParts)) {
        const std::optional<double> factor =
            saneScale(QStringView(entry).sliced(entry.lastIndexOf(u'=') + 1));
        if (!factor) {
            *problem = scaleProblem(shown(screensVariable));
            return {};
        }
        factors << Factor{*factor, shown(screensVariable)};
    }

    if (qEnvironmentVariableIsEmpty(dpiVariable))
        return factors;
    // Read as Qt reads it: "024" is octal 20, "0x60" is 96.
    bool ok = false;
    const int dots = qEnvironmentVariableIntValue(dpiVariable, &ok);
    const int minimumDpi = int(usualDpi * minimumScale);
    const int maximumDpi = int(usualDpi * maximumScale);
    if (!ok || dots < minimumDpi || dots > maximumDpi) {
        *problem = Words::tr("%1 is refused: a font resolution is a whole number from %2 to %3")
                       .arg(shown(dpiVariable))
                       .arg(minimumDpi)
                       .arg(maximumDpi);
        return {};
    }
    factors << Factor{double(dots) / usualDpi, shown(dpiVariable)};
    return factors;
}

QString togetherProblem(const QString &first, const QString &second, double product)
{
    return Words::tr("%1 with %2 is refused: together they scale by %3, and a scale from %4 "
                     "to %5 is accepted")
        .arg(first, second)
        .arg(product)
        .arg(minimumScale)
        .arg(maximumScale);
}

} // namespace

QString displaySettingProblem(std::optional<double> zoom)
{
    QString problem;
    const std::optional<Factor> global = globalFactor(zoom, &problem);
    if (!global)
        return problem;
    const QList<Factor> screens = screenFactors(&problem);
    if (!problem.isEmpty())
        return problem;
    for (const Factor &screen : screens) {
        if (const double product = global->value * screen.value; !inRange(product))
            return togetherProblem(global->setting, screen.setting, product);
    }
    return {};
}

QString screenScaleProblem(std::optional<double> zoom)
{
    QString problem;
    const std::optional<Factor> global = globalFactor(zoom, &problem);
    const QList<Factor> given = screenFactors(&problem);
    for (const QScreen *screen : QGuiApplication::screens()) {
        const double scale = screen->devicePixelRatio();
        if (inRange(scale))
            continue;
        // What the settings do not explain comes from the display: an X
        // resource Xft.dpi, for one.
        const QString display =
            Words::tr("the resolution of %1 dpi that the display gives (Xft.dpi)")
                .arg(std::lround(scale / (global ? global->value : 1) * usualDpi));
        const QString cause = given.isEmpty() ? display : given.constFirst().setting;
        return global && !global->setting.isEmpty()
                   ? togetherProblem(global->setting, cause, scale)
                   : Words::tr("%1 is refused: it scales the screen by %2, and a scale from %3 "
                               "to %4 is accepted")
                         .arg(cause)
                         .arg(scale)
                         .arg(minimumScale)
                         .arg(maximumScale);
    }
    return {};
}
