// The scale and font-resolution settings Qt takes from the environment,
// checked before Qt reads them. Qt uses any number it is given there, and a
// scale of 0, -1 or 1000 crashes it or takes gigabytes for one small window.
#pragma once

#include <QString>

// Accepted: QT_SCALE_FACTOR and each factor of QT_SCREEN_SCALE_FACTORS (with or
// without a screen name, "1.5" or "HDMI-1=1.5;DP-1=2") from 0.25 to 8, and so
// is the product of the two that Qt scales a screen by; QT_FONT_DPI as a whole
// number from 24 to 768 (a quarter to eight times the usual 96). Empty or
// unset variables are fine.
//
// Returns the first setting outside its range as one line for an error
// message, or an empty string when every setting is fine.
QString displaySettingProblem();
