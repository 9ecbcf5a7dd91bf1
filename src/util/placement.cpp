#include "util/placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <optional>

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

bool fits(const WindowPair &pair, const QRect &available)
{
    return available.contains(pair.main) && available.contains(pair.companion) &&
           !pair.main.intersects(pair.companion);
}

// For each side in turn, the least move of main that leaves room there for a
// companion of the size least; whether both then lie on the area is fits()'s
// to say.
QList<QRect> roomMadeFor(const QRect &main, const QRect &available, QSize least)
{
    QList<QRect> moved;
    if (least.height() <= available.height()) {
        // Right: main's right edge no further than this; left: its left edge no nearer.
        const int rightEdge = available.right() - gap - least.width();
        const int leftEdge = available.left() + least.width() + gap;
        if (main.right() > rightEdge)
            moved << main.translated(rightEdge - main.right(), 0);
        if (main.left() < leftEdge)
            moved << main.translated(leftEdge - main.left(), 0);
    }
    if (least.width() <= available.width()) {
        const int bottomEdge = available.bottom() - gap - least.height();
        const int topEdge = available.top() + least.height() + gap;
        if (main.bottom() > bottomEdge)
            moved << main.translated(0, bottomEdge - main.bottom());
        if (main.top() < topEdge)
            moved << main.translated(0, topEdge - main.top());
    }
    return moved;
}

int distance(const QRect &a, const QRect &b)
{
    return std::abs(a.left() - b.left()) + std::abs(a.top() - b.top());
}

// The device pixel where a logical coordinate starts, as Qt rounds it.
int device(int logical, qreal scale)
{
    return qRound(logical * scale);
}

// The device size a logical size of the screen came from. Qt divides by the
// scale and rounds, so up to scale device sizes give the same logical one (1366
// and 1367 both 911 at 1.5); screens and their work areas come in sizes with
// many factors of two (1366, 1080, 768), so the one with the most.
int deviceSize(int logical, qreal scale)
{
    const auto twos = [](int n) { return n > 0 ? std::countr_zero(unsigned(n)) : 0; };
    int best = int(std::ceil((logical - 0.5) * scale));
    for (int n = best + 1; n < (logical + 0.5) * scale; ++n) {
        if (twos(n) > twos(best))
            best = n;
    }
    return best;
}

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

WindowPair placeWindowPair(const QRect &main, const QRect &available, QSize wanted,
                           const QList<QSize> &forms, qreal scale)
{
    const auto done = [&](WindowPair pair) {
        // The main window keeps its size: a window larger than the area does not shrink.
        pair.main.moveTopLeft(insideInDevicePixels(pair.main, available, scale).topLeft());
        pair.companion = insideInDevicePixels(pair.companion, available, scale);
        return pair;
    };
    const QRect home(fittedPosition(main, available), main.size());
    for (int form = 0; form < forms.size(); ++form) {
        const WindowPair pair{home, besideWindow(home, available, wanted, forms.at(form)), form};
        if (fits(pair, available))
            return done(pair);
    }
    // A readable form first, then the least move.
    for (int form = 0; form < forms.size(); ++form) {
        WindowPair best;
        int bestDistance = std::numeric_limits<int>::max();
        for (const QRect &moved : roomMadeFor(home, available, forms.at(form))) {
            const WindowPair pair{moved, besideWindow(moved, available, wanted, forms.at(form)),
                                  form};
            if (fits(pair, available) && distance(moved, home) < bestDistance) {
                best = pair;
                bestDistance = distance(moved, home);
            }
        }
        if (best.form >= 0)
            return done(best);
    }
    // No form fits beside the main window anywhere: the companion reaches over
    // it, in the form and at the edge of the area where it covers the least of
    // it, lined up with it along that edge as far as the area allows.
    const auto covered = [&](const QRect &companion) {
        const QRect both = companion.intersected(home);
        return both.isEmpty() ? 0LL : qint64(both.width()) * both.height();
    };
    const auto over = [&](int form) {
        const QSize size = forms.at(form);
        const int x = fittedStart(home.left(), size.width(), available.left(), available.width());
        const int y = fittedStart(home.top(), size.height(), available.top(), available.height());
        const QRect edges[] = {{QPoint(available.right() - size.width() + 1, y), size},
                               {QPoint(available.left(), y), size},
                               {QPoint(x, available.bottom() - size.height() + 1), size},
                               {QPoint(x, available.top()), size}};
        const QRect *least = std::min_element(
            std::begin(edges), std::end(edges),
            [&](const QRect &a, const QRect &b) { return covered(a) < covered(b); });
        return WindowPair{home, *least, form, true};
    };
    std::optional<WindowPair> best;
    for (int form = 0; form < forms.size(); ++form) {
        const QSize size = forms.at(form);
        if (size.width() > available.width() || size.height() > available.height())
            continue;
        const WindowPair pair = over(form);
        if (!best || covered(pair.companion) < covered(best->companion))
            best = pair;
    }
    if (best)
        return done(*best);
    // Not even that: the last form, its title bar on the area.
    const QSize least = forms.isEmpty() ? wanted : forms.constLast();
    QRect companion = besideWindow(home, available, least, least);
    companion.moveTopLeft(fittedPosition(companion, available));
    return done({home, companion, int(forms.size()) - 1, true});
}

QRect insideInDevicePixels(QRect frame, const QRect &available, qreal scale)
{
    const auto lastPixel = [scale](int start, int size) {
        return device(start, scale) + deviceSize(size, scale) - 1;
    };
    const int right = lastPixel(available.left(), available.width());
    const int bottom = lastPixel(available.top(), available.height());
    const auto outRight = [&] {
        return device(frame.left(), scale) + device(frame.width(), scale) - 1 > right;
    };
    const auto outBelow = [&] {
        return device(frame.top(), scale) + device(frame.height(), scale) - 1 > bottom;
    };
    while (outRight() && frame.left() > available.left())
        frame.translate(-1, 0);
    while (outRight() && frame.width() > 1)
        frame.setWidth(frame.width() - 1);
    while (outBelow() && frame.top() > available.top())
        frame.translate(0, -1);
    while (outBelow() && frame.height() > 1)
        frame.setHeight(frame.height() - 1);
    return frame;
}

QScreen *screenOf(const QWidget &window)
{
    QScreen *screen = QGuiApplication::screenAt(window.frameGeometry().topLeft());
    return screen ? screen : window.screen();
}

void keepOnScreen(QWidget &window)
{
    // The frame is counted where the window system already knows it; before
    // the first show most know none yet.
    const QScreen *screen = screenOf(window);
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QRect frame = window.frameGeometry();
    const QRect fitted(fittedPosition(frame, available), frame.size());
    window.move(insideInDevicePixels(fitted, available, screen->devicePixelRatio()).topLeft());
}
