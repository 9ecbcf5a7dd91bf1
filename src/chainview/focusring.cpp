#include "chainview/focusring.h"

#include "util/colourcontrast.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace
{

constexpr double ringContrast = 3.0;

} // namespace

QColor focusRingColour(const QPalette &palette)
{
    const QColor window = palette.color(QPalette::Window);
    const QColor base = palette.color(QPalette::Base);
    const QColor highlight = palette.color(QPalette::Highlight);
    // Toward black on a light desk, toward white on a dark one.
    const QColor away = luminance(window) > 0.4 ? QColor(Qt::black) : QColor(Qt::white);
    QColor ring = highlight;
    for (int i = 1;
         i <= 40 && std::min(contrastRatio(ring, window), contrastRatio(ring, base)) < ringContrast;
         ++i)
        ring = mixedColour(highlight, away, i / 40.0);
    return ring;
}

int focusRingWidth(const QWidget &widget)
{
    return std::max(3, int(std::lround(widget.fontMetrics().height() / 6.0)));
}

FocusRing::FocusRing(QWidget &view) : QWidget(&view), view_(view)
{
    setObjectName(QStringLiteral("focusRing"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *, QWidget *now) { follow(now); });
}

void FocusRing::watch(QWidget *widget, bool on)
{
    // The widget and every widget around it up to the view: a layout that
    // moves any of them moves the widget.
    for (QWidget *w = widget; w && w != &view_; w = w->parentWidget()) {
        if (on)
            w->installEventFilter(this);
        else
            w->removeEventFilter(this);
    }
}

void FocusRing::follow(QWidget *now)
{
    if (marked_)
        watch(marked_, false);
    marked_ = now && now->window() == &view_ && now != this ? now : nullptr;
    if (marked_)
        watch(marked_, true);
    place();
}

bool FocusRing::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::FontChange:
        place();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void FocusRing::place()
{
    if (!marked_ || !marked_->isVisible()) {
        hide();
        return;
    }
    width_ = focusRingWidth(*marked_);
    // What is seen of it: a chart scrolled in its room is marked where it shows.
    QRect seen = marked_->visibleRegion().boundingRect();
    if (seen.isEmpty())
        seen = marked_->rect();
    const QRect inView(marked_->mapTo(&view_, seen.topLeft()), seen.size());
    // Around it, as far as the view reaches: at the view's edge over its edge.
    setGeometry(inView.adjusted(-width_, -width_, width_, width_).intersected(view_.rect()));
    raise();
    show();
    update();
}

void FocusRing::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setBrush(focusRingColour(palette()));
    const QRect outer = rect();
    const QRect inner = outer.adjusted(width_, width_, -width_, -width_);
    // The frame between the two rectangles.
    painter.drawRect(QRect(outer.topLeft(), QSize(outer.width(), width_)));
    painter.drawRect(QRect(QPoint(outer.left(), inner.bottom() + 1), QSize(outer.width(), width_)));
    painter.drawRect(QRect(QPoint(outer.left(), inner.top()), QSize(width_, inner.height())));
    painter.drawRect(QRect(QPoint(inner.right() + 1, inner.top()), QSize(width_, inner.height())));
}
