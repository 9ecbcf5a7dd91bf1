#include "chainview/chartarea.h"

#include "chainview/chartoverview.h"
#include "chainview/chartview.h"
#include "chainview/stepcursor.h"

#include <QEvent>
#include <QScrollBar>
#include <QVariantAnimation>
#include <algorithm>

namespace
{

// How long the region takes to glide to the next step: done before the next
// step comes when playing fast.
constexpr int glideMilliseconds = 200;

} // namespace

ChartArea::ChartArea(QWidget *parent)
    : QScrollArea(parent), chart_(new ChartView(this)), overview_(new ChartOverview(*this)),
      glide_(new QVariantAnimation(this))
{
    setWidget(chart_);
    setWidgetResizable(true); // fitted, the chart is the room's size
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus); // the chart takes the keys
    // Its scroll bars move with every event: their own background spares
    // painting the stage behind them again.
    horizontalScrollBar()->setAutoFillBackground(true);
    verticalScrollBar()->setAutoFillBackground(true);
    overview_->hide();
    glide_->setDuration(glideMilliseconds);
    glide_->setEasingCurve(QEasingCurve::OutCubic);
    connect(glide_, &QVariantAnimation::valueChanged, this, [this](const QVariant &at) {
        const QPoint point = at.toPoint();
        horizontalScrollBar()->setValue(point.x());
        verticalScrollBar()->setValue(point.y());
    });
    for (QScrollBar *bar : {horizontalScrollBar(), verticalScrollBar()}) {
        connect(bar, &QScrollBar::valueChanged, overview_, qOverload<>(&QWidget::update));
        // The bars seen are named at the left edge: all of it moves.
        connect(bar, &QScrollBar::valueChanged, this, [this] {
            if (follows_)
                chart_->update();
        });
    }
    connect(overview_, &ChartOverview::stepClicked, this, &ChartArea::stepClicked);
    // Once the chart has its new size.
    connect(chart_, &ChartView::zoomed, this, &ChartArea::showCurrentStep, Qt::QueuedConnection);
    connect(chart_, &ChartView::pictureChanged, this, [this] {
        placeOverview();
        overview_->update();
        if (follows_) // a new event, at the size of its labels again
            chart_->zoomTo(1);
    });
}

void ChartArea::follow(const StepCursor &cursor)
{
    connect(&cursor, &StepCursor::moved, this, [this, &cursor] {
        chart_->setCurrentStep(cursor.stepIndex());
        showCurrentStep();
    });
}

void ChartArea::zoomIn()
{
    chart_->zoomBy(1.25);
}

void ChartArea::zoomOut()
{
    chart_->zoomBy(1 / 1.25);
}

void ChartArea::fit()
{
    chart_->fit();
}

void ChartArea::followStep(bool on)
{
    if (on == follows_)
        return;
    follows_ = on;
    // The region at the chart's own size; the strip says where it lies.
    const Qt::ScrollBarPolicy bars = on ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    setHorizontalScrollBarPolicy(bars);
    setVerticalScrollBarPolicy(bars);
    overview_->setVisible(on);
    chart_->nameBarsSeen(on);
    placeOverview();
    if (on)
        chart_->zoomTo(1);
    else
        chart_->fit();
}

void ChartArea::placeOverview()
{
    const int strip = follows_ ? overview_->preferredHeight() : 0;
    setViewportMargins(0, 0, 0, strip);
    overview_->setGeometry(overviewRect());
}

QRect ChartArea::overviewRect() const
{
    if (!follows_)
        return {};
    const int strip = overview_->preferredHeight();
    const QRect room = contentsRect();
    return {room.left(), room.bottom() + 1 - strip, room.width(), strip};
}

QRect ChartArea::shownRect() const
{
    return QRect(QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value()),
                 viewport()->size());
}

void ChartArea::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    placeOverview();
    if (follows_) {
        glide_->stop();
        const QPoint to = regionFor(chart_->currentStep());
        horizontalScrollBar()->setValue(to.x());
        verticalScrollBar()->setValue(to.y());
    }
}

bool ChartArea::viewportEvent(QEvent *event)
{
    // Following the step, the region moves with the step alone: no wheel
    // scrolls it away (Ctrl+wheel still zooms, on the chart).
    if (follows_ && event->type() == QEvent::Wheel)
        return true;
    return QScrollArea::viewportEvent(event);
}

QPoint ChartArea::regionFor(int step) const
{
    const ChartLayout &layout = chart_->layout();
    const int column = layout.columnAtOrBefore(step);
    const QSize room = viewport()->size();
    const QSize whole = chart_->size();
    const auto within = [](int value, int most) { return std::clamp(value, 0, std::max(0, most)); };
    if (column < 0)
        return {0, within(whole.height() - room.height(), whole.height() - room.height())};
    // Across: the step a third of the way, what led to it on its left.
    const QRectF shown = chart_->columnRect(column);
    const int x =
        within(int(shown.center().x() - room.width() / 3.0), whole.width() - room.width());
    // Down: from the label of the bar that runs there to the marks under the
    // bars, where that fits; else that bar at the top and its callers below.
    int running = -1;
    for (int i = 0; i < layout.bars.size(); ++i) {
        const ChartBar &bar = layout.bars.at(i);
        if (bar.firstColumn <= column && column <= bar.lastColumn &&
            (running < 0 || bar.depth > layout.bars.at(running).depth))
            running = i;
    }
    int top = int(shown.bottom()) - room.height();
    if (running >= 0)
        top = std::min(top, int(chart_->barRect(running).top() - chart_->lineHeight()) - 2);
    return {x, within(top, whole.height() - room.height())};
}

void ChartArea::glideTo(const QPoint &to)
{
    const QPoint from(horizontalScrollBar()->value(), verticalScrollBar()->value());
    glide_->stop();
    if (from == to || !isVisible()) {
        horizontalScrollBar()->setValue(to.x());
        verticalScrollBar()->setValue(to.y());
        return;
    }
    glide_->setStartValue(from);
    glide_->setEndValue(to);
    glide_->start();
}

void ChartArea::showCurrentStep()
{
    overview_->update();
    if (follows_) {
        glideTo(regionFor(chart_->currentStep()));
        return;
    }
    if (chart_->fitted())
        return;
    const int column = chart_->layout().columnAtOrBefore(chart_->currentStep());
    if (column < 0) {
        horizontalScrollBar()->setValue(0);
        return;
    }
    const QRect shown = chart_->columnRect(column).toAlignedRect();
    // A column on either side, so that the reader sees where it comes from.
    ensureVisible(shown.center().x(), shown.center().y(), shown.width() * 3 / 2 + 1,
                  shown.height() / 2 + 1);
}

QSize ChartArea::minimumSizeHint() const
{
    // The chart's least room, also while it scrolls; following the step, in
    // lines of its labels: two rows of bars with theirs, and the strip.
    if (follows_) {
        const int line = chart_->fontMetrics().height();
        return {12 * line, 4 * line + overview_->preferredHeight()};
    }
    const int line = fontMetrics().height();
    return {12 * line, 5 * line};
}
