// Where top-level windows open: the main window at its designed place when it
// fits there, a second window beside it.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// The top-left corner for a window whose outer rectangle is frame, on a screen
// whose free area (without panels and docks) is available: frame's own corner
// when the window lies wholly inside, otherwise the corner nearest to it that
// does. A window larger than the area keeps its top-left corner, and with it
// the title bar, inside.
QPoint fittedPosition(const QRect &frame, const QRect &available);

// The frame of a window of the wanted size (at least minimum) beside the frame
// main, on the available area of its screen: to the right where it fits, else
// to the left, else below or above, its top (or left) edge lined up with
// main's as far as the area allows. Where no side has room for the wanted
// size, it shrinks into the roomier of right and left, or else of below and
// above, as far as its minimum allows. It never covers main; only where even
// its minimum fits nowhere does it reach past the area, on the right.
QRect besideWindow(const QRect &main, const QRect &available, QSize wanted, QSize minimum);

// The free area of the screen that holds window's top-left corner, or of the
// window's own screen when no screen holds it; empty when there is no screen.
// Logical pixels, so a scale factor that makes the screen smaller counts.
QRect availableArea(const QWidget &window);

// Moves a window that is about to be shown onto availableArea() by
// fittedPosition.
void keepOnScreen(QWidget &window);
