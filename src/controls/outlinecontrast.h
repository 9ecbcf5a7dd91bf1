// Outlines of check boxes, radio items and edit boxes that stay visible on a
// dark palette.
#pragma once

#include <QColor>
#include <QPalette>

// The least contrast an outline needs against the window behind it to be seen
// (WCAG 2, non-text contrast), on the pixels drawn.
inline constexpr double outlineContrastRatio = 3.0;
// What the outline's colour aims at: a radio item's small circle is softened at
// every pixel, which takes some of the colour's contrast away.
inline constexpr double outlineColourContrast = 4.0;

// Fusion draws these outlines in the window colour darkened, which is right on
// a light palette and vanishes on a dark one. For a dark palette (window darker
// than its text) this gives the palette to draw them with: its window colour
// moved toward the text colour just far enough that Fusion's darkened outline
// reaches outlineColourContrast against the real window. A light palette is returned
// as it is, so the light look stays Fusion's own.
QPalette paletteForOutlines(const QPalette &palette);
