// Where a top-level window opens: at its designed place when it fits there.
#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

// The top-left corner for a window whose outer rectangle is frame, on a screen
// whose free area (without panels and docks) is available: frame's own corner
// when the window lies wholly inside, otherwise the corner nearest to it that
// does. A window larger than the area keeps its top-left corner, and with it
// the title bar, inside.
QPoint fittedPosition(const QRect &frame, const QRect &available);

// Moves a window that is about to be shown onto the free area of the screen
// that holds its top-left corner, by fittedPosition. Positions are logical
// pixels, so a scale factor that makes the screen smaller is taken into account;
// at a fractional one the frame also ends inside in device pixels.
void keepOnScreen(QWidget &window);
