// The scale and font-resolution settings Qt takes from the environment,
// checked before Qt reads them. Qt uses any number it is given there, and a
// scale of 0, -1 or 1000 crashes it or takes gigabytes for one small window.
#pragma once

#include <QSize>
#include <QString>
#include <optional>

class QWidget;

// Accepted: QT_SCALE_FACTOR (or zoom, --zoom's factor, in its place) and each
// factor of QT_SCREEN_SCALE_FACTORS (with or without a screen name, "1.5" or
// "HDMI-1=1.5;DP-1=2") from 0.5 to 8; QT_FONT_DPI as a whole number from 48
// to 768 (half to eight times the usual 96), read as Qt reads it ("024" is
// octal 20). And so is the scale they give together, as Qt applies them: the
// global factor times each screen's factor, or times QT_FONT_DPI / 96. Below
// half the usual size text is unreadable; above eight times one window takes
// gigabytes. Empty or unset variables are fine.
//
// Returns the first setting outside its range, named as the user gave it, as
// one line for an error message, or an empty string when every setting is
// fine.
QString displaySettingProblem(std::optional<double> zoom = std::nullopt);

// Once the application object is up, before any window: refuses a screen that
// Qt would scale, or whose text it would scale, outside 0.5 to 8 for a reason
// the settings above do not show alone, such as the X resource Xft.dpi (Qt
// scales the screen by at least 1 for it, and its text by what is left: at
// Xft.dpi 23 text is a quarter of its size). The same kind of line, or an
// empty string.
QString screenScaleProblem(std::optional<double> zoom = std::nullopt);

// The frame a window manager puts around a window, as the check below
// reckons it before the window is shown and its frame is known: a title bar
// and borders, in device pixels.
inline constexpr QSize windowFrameAllowance{8, 36};

// Once the main window is made, before it is shown: refuses a scale (--zoom,
// QT_SCALE_FACTOR, a screen's factor or the display's resolution, as above)
// at which the window, with windowFrameAllowance, is larger than the free
// area of the screen it opens on, naming the settings and the largest factor
// of the first that fits (in steps of 0.25). A screen smaller than the window
// at scale 1 is no setting's fault and is not refused. The same kind of line,
// or an empty string.
QString windowFitProblem(const QWidget &window, std::optional<double> zoom = std::nullopt);
