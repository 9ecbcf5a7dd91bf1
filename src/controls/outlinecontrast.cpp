#include "controls/outlinecontrast.h"

#include <cmath>

namespace
{

// Relative luminance of an sRGB colour.
double luminance(const QColor &colour)
{
    const auto linear = [](float channel) {
        return channel <= 0.04045f ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

// The darkest outline Fusion derives from the window colour: a radio item's
// (check boxes and edit boxes use the window colour darkened by 140 %).
QColor fusionOutline(const QColor &window)
{
    return window.darker(150);
}

} // namespace

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor mixedColour(const QColor &from, const QColor &to, double amount)
{
    const QColor a = from.toRgb();
    const QColor b = to.toRgb();
    const auto channel = [amount](float x, float y) { return x + (y - x) * float(amount); };
    return QColor::fromRgbF(channel(a.redF(), b.redF()), channel(a.greenF(), b.greenF()),
                            channel(a.blueF(), b.blueF()));
}

QPalette paletteForOutlines(const QPalette &palette)
{
    const QColor window = palette.color(QPalette::Window);
    const QColor text = palette.color(QPalette::WindowText);
    if (luminance(window) >= luminance(text))
        return palette;

    constexpr int steps = 64;
    QColor drawn = text;
    for (int step = 0; step <= steps; ++step) {
        const QColor candidate = mixedColour(window, text, double(step) / steps);
        if (contrastRatio(fusionOutline(candidate), window) >= outlineColourContrast) {
            drawn = candidate;
            break;
        }
    }
    QPalette adjusted = palette;
    adjusted.setColor(QPalette::Window, drawn);
    return adjusted;
}
