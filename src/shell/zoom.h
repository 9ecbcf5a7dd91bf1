// --zoom: the whole window larger, for a projector, as QT_SCALE_FACTOR makes it.
#pragma once

#include <QStringView>
#include <optional>

// The factors --zoom takes: 1 to 4 in steps of a quarter.
inline constexpr double smallestZoom = 1;
inline constexpr double largestZoom = 4;
inline constexpr double zoomStep = 0.25;

// The factor text names ("2", "1.25", "2.50"; a full stop as the decimal
// mark, as in every language); nothing when it is not one of the factors.
std::optional<double> zoomFactor(QStringView text);

// Has Qt scale everything by factor, in place of any QT_SCALE_FACTOR the
// environment sets. Before the application object exists.
void applyZoom(double factor);
