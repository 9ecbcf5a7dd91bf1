/*
 * Computes the frame of a second window placed next to the main window's frame within a screen's
 * available area. A side is picked in a fixed order, first where the whole size fits, else shrunk
 * into the roomier of each pair; the window then sits gap pixels off main on that side, its other
 * edge lined up with main's by lineUp.
 */
#include "chain/placement.h"

#include <algorithm>
#include <array>

namespace
{

constexpr int gap = 8; // between the two frames

// Where a window of this length starts: at preferred, moved to stay within
// [low, high] where it fits.
int lineUp(int preferred, int length, int low, int high)
{
    // Area 0..1919, length 500, preferred 1600: min(1600, 1420) = 1420; where the length exceeds
    // the area, low wins.
    return std::max(low, std::min(preferred, high - length + 1));
}

enum Side { Right, Left, Below, Above };

} // namespace

QRect besideWindow(const QRect &main, const QRect &available, QSize wanted, QSize minimum)
{
    wanted = wanted.expandedTo(minimum);
    // Limited to the area, but never below the minimum.
    const int width = std::max(minimum.width(), std::min(wanted.width(), available.width()));
    const int height = std::max(minimum.height(), std::min(wanted.height(), available.height()));
    // Free pixels between main and the area's edge on each side, less the gap, indexed by Side.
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
    // Right and left come before below and above; on a tie the first of the pair wins.
    for (const auto &pair : {std::array{Right, Left}, std::array{Below, Above}}) {
        const Side roomier = room[pair[1]] > room[pair[0]] ? pair[1] : pair[0];
        if (!found && room[roomier] >= least(roomier)) {
            side = roomier;
            found = true;
        }
    }

    // If neither loop found a side, side stays Right and length at least the minimum, so the
    // window reaches past the area.
    const int length = std::max(least(side), std::min(across(side), room[side]));
    const int x = lineUp(main.left(), width, available.left(), available.right());
    const int y = lineUp(main.top(), height, available.top(), available.bottom());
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
