#include "util/placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <array>

namespace
{

constexpr int gap = 8; // between the two frames

// The start of a span of length size inside [low, low + room), as near to
// wanted as possible; low when the span does not fit.
int fittedStart(int wanted, int size, int low, int room)
{
    return std::max(low, std::min(wanted, low + room - size));
}

enum Side { Right, Left, Below, Above };

} // namespace

QPoint fittedPosition(const QRect &frame, const QRect &available)
{
    return {fittedStart(frame.left(), frame.width(), available.left(), available.width()),
            fittedStart(frame.top(), frame.height(), available.top(), available.height())};
}

QRect besideWindow(const QRect &main, const QRect &available, QSize wanted, QSize minimum)
{
    wanted = wanted.expandedTo(minimum);
    const int width = std::max(minimum.width(), std::min(wanted.width(), available.width()));
    const int height = std::max(minimum.height(), std::min(wanted.height(), available.height()));
    const std::array<int, 4> room{
        available.right() - main.right() - gap, main.left() - available.left() - gap,
        available.bottom() - main.bottom() - gap, main.top() - available.top() - gap};
    const auto across = [&](Side side) { return side == Right || side == Left ? width : height; };
    const auto least = [&](Side side) {
        return side == Right || side == Left ? minimum.width() : minimum.height();
    };

    // Where the wanted size fits; else, shrunk, beside before below or above.
    Side side = Right;
    bool found = false;
    for (const Side s : {Right, Left, Below, Above}) {
        if (!found && room[s] >= across(s)) {
            side = s;
            found = true;
        }
    }
    for (const auto &pair : {std::array{Right, Left}, std::array{Below, Above}}) {
        const Side roomier = room[pair[1]] > room[pair[0]] ? pair[1] : pair[0];
        if (!found && room[roomier] >= least(roomier)) {
            side = roomier;
            found = true;
        }
    }

    const int length = std::max(least(side), std::min(across(side), room[side]));
    const int x = fittedStart(main.left(), width, available.left(), available.width());
    const int y = fittedStart(main.top(), height, available.top(), available.height());
    switch (side) {
    case Right:
        return {main.right() + 1 + gap, y, length, height};
    case Left:
        return {main.left() - gap - length, y, length, height};
    case Below:
        return {x, main.bottom() + 1 + gap, width, length};
    case Above:
        return {x, main.top() - gap - length, width, length};
    }
    return {};
}

QRect availableArea(const QWidget &window)
{
    QScreen *screen = QGuiApplication::screenAt(window.frameGeometry().topLeft());
    if (!screen)
        screen = window.screen();
    return screen ? screen->availableGeometry() : QRect();
}

void keepOnScreen(QWidget &window)
{
    // The frame is counted where the window system already knows it; before
    // the first show most know none yet.
    const QRect available = availableArea(window);
    if (!available.isEmpty())
        window.move(fittedPosition(window.frameGeometry(), available));
}
