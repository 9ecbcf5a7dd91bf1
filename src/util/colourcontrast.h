// Colour maths for text and marks that stay readable on any palette.
#pragma once

#include <QColor>

// Relative luminance of an sRGB colour: 0 for black, 1 for white.
double luminance(const QColor &colour);

// The contrast ratio of two colours as the accessibility guidelines (WCAG 2)
// define it: 1 for equal colours, 21 for black on white.
double contrastRatio(const QColor &a, const QColor &b);

// from moved toward to by amount (0 to 1), channel by channel.
QColor mixedColour(const QColor &from, const QColor &to, double amount);
