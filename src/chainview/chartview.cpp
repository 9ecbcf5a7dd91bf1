#include "chainview/chartview.h"

#include "chart/chartpicture.h"
#include "recorder/tracelines.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

ChartView::ChartView(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Chart of the handler runs"));
    describe(); // the picture waits until the window asks for its size
}

ChartView::~ChartView() = default;

void ChartView::setEvent(const ChainEvent &event)
{
    event_ = event;
    layout_ = chartLayout(event_);
    current_ = stepEnd(event_);
    rebuild();
}

void ChartView::clear()
{
    setEvent({});
}

void ChartView::setCurrentStep(int step)
{
    if (step == current_)
        return;
    current_ = step;
    describe();
    update();
}

QRectF ChartView::columnRect(int column) const
{
    return picture().columnRect(column);
}

QRectF ChartView::barRect(int bar) const
{
    return picture().barRect(bar);
}

QSize ChartView::sizeHint() const
{
    const QSizeF size = picture().size();
    return QSize(static_cast<int>(std::ceil(size.width())),
                 static_cast<int>(std::ceil(size.height())));
}

void ChartView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    picture().paint(painter, current_, event->rect());
}

void ChartView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    const std::optional<int> step = picture().stepAt(event->position());
    if (!step)
        return;
    setCurrentStep(*step);
    emit stepClicked(*step);
}

void ChartView::keyPressEvent(QKeyEvent *event)
{
    const int count = static_cast<int>(layout_.columns.size());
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
    if (picture().size() != before)
        updateGeometry(); // the window's layouts are asked again only then
    update();
}

// What a screen reader says of the chart: the step the cursor is at.
void ChartView::describe()
{
    const int column = layout_.columnAtOrBefore(current_);
    if (column < 0) {
        setAccessibleDescription(layout_.columns.isEmpty() ? tr("No handler ran.")
                                                           : tr("Before the event."));
        return;
    }
    const int step = layout_.columns.at(column).step;
    setAccessibleDescription(tr("Step %1 of %2: %3")
                                 .arg(column + 1)
                                 .arg(layout_.columns.size())
                                 .arg(traceLine(event_.steps.at(step)).text()));
}
