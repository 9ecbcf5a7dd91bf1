// Where top-level windows open: the main window at its designed place when it
// fits there, a second window beside it.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

class QScreen;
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

// Where the main window and the chain view go together, on one screen's free
// area: a rule over rectangles only, so every screen and zoom can be checked
// without a window.
struct WindowPair {
    QRect main;          // the main window's frame
    QRect companion;     // the chain view's frame
    int form = -1;       // the index of the form in forms; -1 without forms
    bool covers = false; // the companion reaches over the main window
};

// Both frames, never overlapping and wholly on available where that can be:
// the main window stays where fittedPosition() puts main (its designed corner
// wherever it fits) if a form of the companion fits beside it there, the first
// of forms (their smallest frames, widest first) that does. Otherwise the main
// window moves the least that makes room for the first form that fits with it
// anywhere. The companion takes as much of wanted as the side it goes to has
// room for (besideWindow()). Only where no form fits beside the main window
// does the companion reach over it (covers): in the form, at its smallest, that
// fits on the area and covers the least of the main window, at the edge
// nearest to where it would go; where none fits on the area, the last form.
// scale is the screen's device pixels per logical pixel: both frames end
// inside the area in device pixels too (see insideInDevicePixels()).
WindowPair placeWindowPair(const QRect &main, const QRect &available, QSize wanted,
                           const QList<QSize> &forms, qreal scale = 1);

// frame moved left and up, by whole logical pixels, until its image in device
// pixels, with its corner and size rounded as Qt rounds them at this scale, lies
// inside that of available; where it cannot move further, made smaller. At a
// fractional scale the logical area Qt reports can be up to half a logical pixel larger than the
// screen (1366 device pixels at 1.5 are reported as 911): the device size is taken to be the one
// that gives the logical size with the most factors of two, as screen sizes have.
QRect insideInDevicePixels(QRect frame, const QRect &available, qreal scale);

// The screen that holds window's top-left corner, or the window's own screen
// when no screen holds it; nullptr when there is none.
QScreen *screenOf(const QWidget &window);

// Moves a window that is about to be shown onto the free area of screenOf()
// by fittedPosition (logical pixels, so a scale factor that makes the screen
// smaller counts); at a fractional scale the frame also ends inside in device
// pixels.
void keepOnScreen(QWidget &window);
