// The scale and font-resolution settings Qt takes from the environment,
// checked before Qt reads them. Qt uses any number it is given there, and a
// scale of 0, -1 or 1000 crashes it or takes gigabytes for one small window.
#pragma once

#include <QString>
#include <optional>

// Accepted: QT_SCALE_FACTOR (or zoom, --zoom's factor, in its place) and each
// factor of QT_SCREEN_SCALE_FACTORS (with or without a screen name, "1.5" or
// "HDMI-1=1.5;DP-1=2") from 0.25 to 8; QT_FONT_DPI as a whole number from 24
// to 768 (a quarter to eight times the usual 96), read as Qt reads it ("024"
// is octal 20). And so is the scale they give together, as Qt applies them:
// the global factor times each screen's factor, or times QT_FONT_DPI / 96.
// Empty or unset variables are fine.
//
// Returns the first setting outside its range, named as the user gave it, as
// one line for an error message, or an empty string when every setting is
// fine.
QString displaySettingProblem(std::optional<double> zoom = std::nullopt);

// Once the application object is up, before any window: refuses a screen that
// Qt would scale outside 0.25 to 8 for a reason the settings above do not show
// alone, such as the X resource Xft.dpi. The same kind of line, or an empty
// string.
QString screenScaleProblem(std::optional<double> zoom = std::nullopt);
