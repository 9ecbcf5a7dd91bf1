#include "util/windowpair.h"

#include "chain/placement.h"
#include "placement.h"

#include <bit>
#include <cmath>
#include <limits>

namespace
{

constexpr int gap = 8; // between the two frames, as besideWindow() keeps it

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
    // The main window alone (nearly) fills the area: the companion's smallest
    // form at the edge nearest to where it would go, over the main window.
    const QSize least = forms.isEmpty() ? wanted : forms.constLast();
    QRect companion = besideWindow(home, available, least, least);
    companion.moveTopLeft(fittedPosition(companion, available));
    return done({home, companion, -1});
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
