#include "controls/outlinecontrast.h"

#include "util/colourcontrast.h"

namespace
{

// The darkest outline Fusion derives from the window colour: a radio item's
// (check boxes and edit boxes use the window colour darkened by 140 %).
QColor fusionOutline(const QColor &window)
{
    return window.darker(150);
}

} // namespace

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
