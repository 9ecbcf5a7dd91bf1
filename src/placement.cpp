#include "placement.h"

#include "util/windowpair.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace
{

// The start of a span of length size inside [low, low + room), as near to
// wanted as possible; low when the span does not fit.
int fittedStart(int wanted, int size, int low, int room)
{
    return qMax(low, qMin(wanted, low + room - size));
}

} // namespace

QPoint fittedPosition(const QRect &frame, const QRect &available)
{
    return {fittedStart(frame.left(), frame.width(), available.left(), available.width()),
            fittedStart(frame.top(), frame.height(), available.top(), available.height())};
}

void keepOnScreen(QWidget &window)
{
    // The frame is counted where the window system already knows it; before
    // the first show most know none yet.
    const QRect frame = window.frameGeometry();
    QScreen *screen = QGuiApplication::screenAt(frame.topLeft());
    if (!screen)
        screen = window.screen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QRect fitted(fittedPosition(frame, available), frame.size());
    window.move(insideInDevicePixels(fitted, available, screen->devicePixelRatio()).topLeft());
}
