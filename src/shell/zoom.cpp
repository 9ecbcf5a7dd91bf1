/*
 * Parses and applies the --zoom factor.
 */
#include "shell/zoom.h"

#include <QByteArray>
#include <QString>
#include <cmath>

std::optional<double> zoomFactor(QStringView text)
{
    bool ok = false;
    const double factor = text.toDouble(&ok); // the C locale's number format
    if (!ok || !(factor >= smallestZoom && factor <= largestZoom))
        return std::nullopt;
    const double steps = factor / zoomStep;
    // A factor off the quarter grid is refused: 1.3 gives 5.2 steps, while 2.5 gives exactly 10.
    if (steps != std::floor(steps))
        return std::nullopt;
    return factor;
}

void applyZoom(double factor)
{
    qputenv("QT_SCALE_FACTOR", QByteArray::number(factor));
}
