// Where a second window goes beside the main window.
#pragma once

#include <QRect>
#include <QSize>

// The frame of a window of the wanted size (at least minimum) beside the frame
// main, on the available area of its screen: to the right where it fits, else
// to the left, else below or above, its top (or left) edge lined up with
// main's as far as the area allows. Where no side has room for the wanted
// size, it shrinks into the roomier of right and left, or else of below and
// above, as far as its minimum allows. It never covers main; only where even
// its minimum fits nowhere does it reach past the area, on the right.
QRect besideWindow(const QRect &main, const QRect &available, QSize wanted, QSize minimum);
