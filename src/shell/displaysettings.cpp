#include "shell/displaysettings.h"

#include "shell/zoom.h"
#include "util/placement.h"
#include "util/printabletext.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <optional>

namespace
{

struct DisplaySettingsWords {
    Q_DECLARE_TR_FUNCTIONS(DisplaySettings)
};

// Below half the usual size the form's 8-point text is less than 6 pixels
// high, and no longer readable.
constexpr double minimumScale = 0.5;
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
    return DisplaySettingsWords::tr("%1 is refused: a scale factor is a number from %2 to %3")
        .arg(setting, QString::number(minimumScale), QString::number(maximumScale));
}

// Two decimals at most: 0.24, 2.5, 100.
QString shownScale(double scale)
{
    return QString::number(std::round(scale * 100) / 100);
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
        *problem =
            DisplaySettingsWords::tr(
                "%1 is refused: a font resolution is a whole number from %2 to %3")
                .arg(shown(dpiVariable), QString::number(minimumDpi), QString::number(maximumDpi));
        return {};
    }
    factors << Factor{double(dots) / usualDpi, shown(dpiVariable)};
    return factors;
}

QString togetherProblem(const QString &first, const QString &second, double product)
{
    return DisplaySettingsWords::tr(
               "%1 with %2 is refused: together they scale by %3, and a scale from %4 "
               "to %5 is accepted")
        .arg(first, second, QString::number(product), QString::number(minimumScale),
             QString::number(maximumScale));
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
        // Qt scales the screen by at least 1 for a display's resolution, and
        // its text by the logical resolution on top: text shrinks on its own.
        const double pixels = screen->devicePixelRatio();
        const double text = pixels * screen->logicalDotsPerInch() / usualDpi;
        if (inRange(pixels) && inRange(text))
            continue;
        const double scale = inRange(pixels) ? text : pixels;
        // What the settings do not explain comes from the display: an X
        // resource Xft.dpi, for one.
        const QString display =
            DisplaySettingsWords::tr("the resolution of %1 dpi that the display gives (Xft.dpi)")
                .arg(std::lround(scale / (global ? global->value : 1) * usualDpi));
        const QString cause = given.isEmpty() ? display : given.constFirst().setting;
        if (global && !global->setting.isEmpty())
            return togetherProblem(global->setting, cause, scale);
        return (inRange(pixels)
                    ? DisplaySettingsWords::tr("%1 is refused: it scales text by %2, and a scale "
                                               "from %3 to %4 is accepted")
                    : DisplaySettingsWords::tr("%1 is refused: it scales the screen by %2, and a "
                                               "scale from %3 to %4 is accepted"))
            .arg(cause, shownScale(scale), QString::number(minimumScale),
                 QString::number(maximumScale));
    }
    return {};
}

QString windowFitProblem(const QWidget &window, std::optional<double> zoom)
{
    const QScreen *screen = screenOf(window);
    if (!screen)
        return {};
    QString problem;
    const std::optional<Factor> global = globalFactor(zoom, &problem);
    const QList<Factor> given = screenFactors(&problem);
    const double scale = screen->devicePixelRatio();
    // In device pixels, where the frame does not grow with the scale.
    const QSizeF room = QSizeF(screen->availableGeometry().size()) * scale;
    const QSizeF client = window.size();
    const QSizeF needed = client * scale + QSizeF(windowFrameAllowance);
    if (scale <= 1 ||
        (needed.width() <= room.width() + 0.5 && needed.height() <= room.height() + 0.5))
        return {}; // a screen too small for the window at its own size is no setting's fault
    const double fits = std::min((room.width() - windowFrameAllowance.width()) / client.width(),
                                 (room.height() - windowFrameAllowance.height()) / client.height());
    const double other = scale / (global ? global->value : 1); // the screen's own
    const QString cause =
        !given.isEmpty()
            ? given.constFirst().setting
            : DisplaySettingsWords::tr("the resolution of %1 dpi that the display gives (Xft.dpi)")
                  .arg(std::lround(other * usualDpi));
    const bool globalGiven = global && !global->setting.isEmpty();
    QString settings = globalGiven ? global->setting : cause;
    if (globalGiven && other > 1)
        settings = DisplaySettingsWords::tr("%1 with %2").arg(global->setting, cause);
    // The largest value of the factor named first, the others as they are,
    // in steps a user would give.
    const double least = zoom ? smallestZoom : minimumScale;
    const double largest = std::floor((globalGiven ? fits / other : fits) / zoomStep) * zoomStep;
    const QString tail =
        largest >= least
            ? DisplaySettingsWords::tr("the largest factor that fits is %1").arg(largest)
            : DisplaySettingsWords::tr("the largest scale that fits is %1")
                  .arg(std::floor(fits / zoomStep) * zoomStep);
    return DisplaySettingsWords::tr(
               "%1 is refused: at a scale of %2 the main window, %3×%4 pixels with its "
               "frame, is larger than the free area of its screen; %5")
        .arg(settings, shownScale(scale), QString::number(std::lround(needed.width())),
             QString::number(std::lround(needed.height())), tail);
}
