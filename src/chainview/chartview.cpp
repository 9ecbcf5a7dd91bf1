/*
 * Paints an event's ChartPicture at a scale and takes the clicks, arrow keys and Ctrl+wheel that
 * move its step or zoom it. The picture is built lazily from the layout, font and palette, and
 * rebuild() drops it for a new event or a new font or palette. A zoom_ of 0 means fitted, where
 * the scale follows the widget's size; any other value is a fixed scale that sets the widget's
 * size, so the scroll area around it scrolls. Every geometry handed out is the picture's, scaled
 * and then moved by origin().
 */
#include "chainview/chartview.h"

#include "chart/chartpicture.h"
#include "recorder/tracelines.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace
{

// How far a fitted chart grows past its natural size: a short event stays a
// picture, not a poster.
constexpr double largestFit = 2;
// The most zoomBy() allows, unless the fitting scale alone already shows the chart larger than
// this.
constexpr double largestZoom = 4;

} // namespace

ChartView::ChartView(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAccessibleName(tr("Chart of the handler runs"));
    describe(); // the picture waits until the window asks for its size
}

ChartView::~ChartView() = default;

void ChartView::setEvent(const ChainEvent &event)
{
    event_ = event;
    layout_ = chartLayout(event_);
    // A new event is shown at its end, with every step done.
    current_ = stepEnd(event_);
    rebuild();
}

void ChartView::clear()
{
    setEvent({});
}

void ChartView::setCurrentStep(int step)
{
    // Only the marking changes, so the picture and the widget's size are kept.
    if (step == current_)
        return;
    current_ = step;
    describe();
    update();
}

QRectF ChartView::columnRect(int column) const
{
    const QRectF rect = picture().columnRect(column);
    return {origin() + rect.topLeft() * scale(), rect.size() * scale()};
}

QRectF ChartView::barRect(int bar) const
{
    const QRectF rect = picture().barRect(bar);
    return {origin() + rect.topLeft() * scale(), rect.size() * scale()};
}

double ChartView::scale() const
{
    if (!fitted())
        return zoom_;
    const QSizeF size = picture().size();
    if (size.isEmpty())
        return 1;
    // The fitted scale fits both sides and stops at largestFit: a 400 by 200 picture in a 1000 by
    // 300 widget gets min(2.5, 1.5, 2) = 1.5.
    return std::min({width() / size.width(), height() / size.height(), largestFit});
}

void ChartView::zoomBy(double factor)
{
    // This is the scale at which the chart would fit. When zoomed, the widget has outgrown its
    // room, so the parent's size stands in for the room.
    const double fitting = [this] {
        if (fitted())
            return scale();
        const QSizeF size = picture().size();
        // The room is the scroll area's, which the widget outgrew.
        const QSize room = parentWidget() ? parentWidget()->size() : size.toSize();
        return std::min({room.width() / size.width(), room.height() / size.height(), largestFit});
    }();
    const double zoom = std::min(scale() * factor, std::max(largestZoom, fitting));
    // A result at or below the fitting scale (within 0.1 %) goes back to fitted, so zooming out
    // never shows the chart smaller than it fits: fitted at 1.5, zooming out by 0.8 gives 1.2 and
    // the chart stays fitted.
    zoom_ = zoom <= fitting * 1.001 ? 0 : zoom;
    updateGeometry();
    update();
    emit zoomed();
}

void ChartView::nameBarsSeen(bool on)
{
    nameBarsSeen_ = on;
    update();
}

void ChartView::zoomTo(double factor)
{
    // Dividing by the current scale makes the new scale equal factor, or fitted where factor is no
    // more than the fitting scale.
    zoomBy(factor / scale());
}

double ChartView::lineHeight() const
{
    return picture().lineHeight() * scale();
}

QRectF ChartView::labelRect(int bar) const
{
    const QRectF rect = picture().labelRect(bar);
    return {origin() + rect.topLeft() * scale(), rect.size() * scale()};
}

bool ChartView::labelShortened(int bar) const
{
    return picture().labelShortened(bar);
}

void ChartView::fit()
{
    if (fitted())
        return;
    zoom_ = 0;
    updateGeometry();
    update();
    emit zoomed();
}

int ChartView::fittedHeight(int width) const
{
    const QSizeF size = picture().size();
    if (size.isEmpty())
        return 0;
    // Only the width limits the scale here: a 400 by 200 picture at width 600 scales by 1.5 and
    // needs 300 pixels.
    const double scale = std::min(width / size.width(), largestFit);
    return static_cast<int>(std::ceil(size.height() * scale));
}

QRectF ChartView::pictureRect() const
{
    return {origin(), picture().size() * scale()};
}

QSize ChartView::sizeHint() const
{
    const QSizeF size = picture().size() * (fitted() ? 1 : zoom_);
    return QSize(static_cast<int>(std::ceil(size.width())),
                 static_cast<int>(std::ceil(size.height())));
}

QSize ChartView::minimumSizeHint() const
{
    // When zoomed, the widget asks for its whole scaled size as its least, so the scroll area
    // around it scrolls rather than shrinking it.
    if (!fitted())
        return sizeHint();
    // Fitted, it shows whole in any room; this much keeps it a picture.
    const int line = fontMetrics().height();
    return {12 * line, 5 * line};
}

QPointF ChartView::origin() const
{
    if (!fitted())
        return {0, 0};
    // Fitted: in the middle across, at the top.
    return {std::max(0.0, (width() - picture().size().width() * scale()) / 2), 0};
}

void ChartView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().color(QPalette::Window));
    const double s = scale();
    painter.save();
    painter.translate(origin());
    painter.scale(s, s);
    // The exposed rectangle is turned into picture coordinates and clipped to the picture, so
    // paint() draws only what this event uncovered.
    const QRectF exposed(QRectF(event->rect()).translated(-origin()).topLeft() / s,
                         QRectF(event->rect()).size() / s);
    picture().paint(painter, current_, exposed.intersected(QRectF(QPointF(), picture().size())));
    if (nameBarsSeen_) {
        // When following the step, the labels are drawn again from the left edge of the visible
        // part.
        const QRectF seen = visibleRegion().boundingRect();
        picture().paintLabelsFromLeft(
            painter, QRectF(seen.translated(-origin()).topLeft() / s, seen.size() / s));
    }
    painter.restore();
}

void ChartView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    // The click is turned into picture coordinates; a click on no step does nothing.
    const std::optional<int> step = picture().stepAt((event->position() - origin()) / scale());
    if (!step)
        return;
    setCurrentStep(*step);
    emit stepClicked(*step);
}

void ChartView::keyPressEvent(QKeyEvent *event)
{
    const int count = static_cast<int>(layout_.columns.size());
    // Keys move by column. Before the event the column is -1, so Left and Right both land on the
    // first column. With no columns the count is 0, so every key lands outside the columns and is
    // ignored below.
    int column = layout_.columnAtOrBefore(current_);
    switch (event->key()) {
    case Qt::Key_Left:
        column = std::max(0, column - 1);
        break;
    case Qt::Key_Right:
        column = std::min(count - 1, column + 1);
        break;
    case Qt::Key_Home:
        column = 0;
        break;
    case Qt::Key_End:
        column = count - 1;
        break;
    default:
        return QWidget::keyPressEvent(event);
    }
    if (column < 0 || column >= count)
        return;
    const int step = layout_.columns.at(column).step;
    setCurrentStep(step);
    emit stepClicked(step);
}

void ChartView::wheelEvent(QWheelEvent *event)
{
    if (!(event->modifiers() & Qt::ControlModifier) || event->angleDelta().y() == 0)
        return QWidget::wheelEvent(event); // the scroll area scrolls
    zoomBy(event->angleDelta().y() > 0 ? 1.25 : 1 / 1.25);
    event->accept();
}

void ChartView::changeEvent(QEvent *event)
{
    if ((event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange) && picture_)
        rebuild(); // else the first picture is made with the new font and colours

    QWidget::changeEvent(event);
}

const ChartPicture &ChartView::picture() const
{
    if (!picture_)
        picture_ = std::make_unique<ChartPicture>(layout_, font(), palette());
    return *picture_;
}

void ChartView::rebuild()
{
    const QSizeF before = picture_ ? picture_->size() : QSizeF();
    picture_.reset();
    describe();
    // Only a change of size asks the layouts again and emits pictureChanged, on which ChartArea
    // places its strip again and, when following the step, zooms back to scale 1.
    if (picture().size() != before) {
        updateGeometry(); // the window's layouts are asked again only then
        emit pictureChanged();
    }
    update();
}

// What a screen reader says of the chart: the step the cursor is at.
void ChartView::describe()
{
    // Column -1 means the event has no columns or the cursor stands before the first one.
    // Otherwise the step is counted by its column, starting from 1.
    const int column = layout_.columnAtOrBefore(current_);
    if (column < 0) {
        setAccessibleDescription(layout_.columns.isEmpty() ? tr("No handler ran.")
                                                           : tr("Before the event."));
        return;
    }
    const int step = layout_.columns.at(column).step;
    setAccessibleDescription(tr("Step %1 of %2: %3")
                                 .arg(QString::number(column + 1),
                                      QString::number(layout_.columns.size()),
                                      traceLine(event_.steps.at(step)).text()));
}
