// Where the main window and the chain view go together, on one screen's free
// area: a rule over rectangles only, so every screen and zoom can be checked
// without a window.
#pragma once

#include <QList>
#include <QRect>
#include <QSize>

struct WindowPair {
    QRect main;      // the main window's frame
    QRect companion; // the chain view's frame
    int form = -1;   // the index of the form in forms; -1 where none fits
};

// Both frames, never overlapping and wholly on available where that can be:
// the main window stays where fittedPosition() puts main (its designed corner
// wherever it fits) if a form of the companion fits beside it there, the first
// of forms (their smallest frames, widest first) that does. Otherwise the main
// window moves the least that makes room for the first form that fits with it
// anywhere. The companion takes as much of wanted as the side it goes to has
// room for (besideWindow()). Only where even the last form fits nowhere beside
// the main window does the companion reach over it (form -1). scale is the
// screen's device pixels per logical pixel: both frames end inside the area in
// device pixels too (see insideInDevicePixels()).
WindowPair placeWindowPair(const QRect &main, const QRect &available, QSize wanted,
                           const QList<QSize> &forms, qreal scale = 1);

// frame moved left and up, by whole logical pixels, until its image in device
// pixels, with its corner and size rounded as Qt rounds them at this scale, lies
// inside that of available; where it cannot move further, made smaller. At a
// fractional scale the logical area Qt reports can be up to half a logical pixel larger than the
// screen (1366 device pixels at 1.5 are reported as 911): the device size is taken to be the one
// that gives the logical size with the most factors of two, as screen sizes have.
QRect insideInDevicePixels(QRect frame, const QRect &available, qreal scale);
