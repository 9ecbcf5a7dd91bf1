/*
 * A stepper that stands alone over one event's points. The slider's value is the position: Back,
 * Forward and setPosition() only set it, and showPosition() is reached through valueChanged. That
 * makes showPosition() the one place that redraws the drawing, the caption and the buttons and
 * emits stepShown(). setEvent() and clear() block the slider while they reset its range, and
 * setEvent() then shows the last point itself.
 */
#include "chainview/stepthrough.h"

#include "chainview/readingsdrawing.h"
#include "chainview/wrappedlabel.h"
#include "recorder/tracelines.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

StepThrough::StepThrough(QWidget *parent)
    : QWidget(parent), drawing_(new ReadingsDrawing(this)), caption_(new WrappedLabel(this)),
      back_(new QPushButton(tr("&Back"), this)), forward_(new QPushButton(tr("&Forward"), this)),
      slider_(new QSlider(Qt::Horizontal, this))
{
    back_->setAccessibleName(tr("Back one write"));
    forward_->setAccessibleName(tr("Forward one write"));
    slider_->setAccessibleName(tr("Write shown"));
    back_->setObjectName(QStringLiteral("back"));
    forward_->setObjectName(QStringLiteral("forward"));
    slider_->setObjectName(QStringLiteral("step"));
    slider_->setPageStep(1);
    slider_->setTickPosition(QSlider::TicksBelow);

    auto *controls = new QHBoxLayout;
    controls->addWidget(back_);
    controls->addWidget(slider_, 1);
    controls->addWidget(forward_);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(drawing_);
    layout->addWidget(caption_);
    layout->addLayout(controls);

    connect(back_, &QPushButton::clicked, this, [this] { setPosition(position() - 1); });
    connect(forward_, &QPushButton::clicked, this, [this] { setPosition(position() + 1); });
    connect(slider_, &QSlider::valueChanged, this, &StepThrough::showPosition);
    // Starts with no event and every control disabled.
    clear();
}

void StepThrough::setEvent(const ChainEvent &event)
{
    event_ = event;
    points_ = stepPoints(event_);
    // Blocked so that the range change and the value do not show a point before the call below.
    // With no points the range is 0 to -1, so the slider's only value is 0, and showPosition(-1)
    // returns at once.
    const QSignalBlocker quiet(slider_);
    slider_->setRange(0, count() - 1);
    slider_->setValue(count() - 1);
    showPosition(count() - 1);
}

void StepThrough::clear()
{
    event_ = {};
    points_.clear();
    const QSignalBlocker quiet(slider_);
    slider_->setRange(0, 0);
    drawing_->setReadings({}, {});
    caption_->clear();
    back_->setEnabled(false);
    forward_->setEnabled(false);
    slider_->setEnabled(false);
}

int StepThrough::position() const
{
    return slider_->value();
}

void StepThrough::setPosition(int position)
{
    slider_->setValue(position); // limited to the range; showPosition follows
}

void StepThrough::showStep(int step)
{
    int position = 0;
    // Point 0 is the fallback, and the loop keeps the last point whose step is at or before step:
    // if points 1 to 3 have steps -1, 0 and 2, showStep(1) lands on position 2.
    for (int i = 1; i < count(); ++i) {
        if (points_.at(i).step <= step) // the user's change (-1) comes before every step
            position = i;
    }
    // Blocking this widget rather than the slider lets showPosition() still redraw, and only
    // stepShown() stays silent.
    const QSignalBlocker quiet(this); // the caller shows that step already
    setPosition(position);
}

void StepThrough::showPosition(int position)
{
    // Guards against an event with no points, where the slider can still report 0.
    if (position < 0 || position >= count())
        return;
    const StepPoint &point = points_.at(position);
    drawing_->setReadings(point.state, point.written);
    caption_->setText(tr("Step %1 of %2: %3").arg(position).arg(count() - 1).arg(caption(point)));
    back_->setEnabled(position > 0);
    forward_->setEnabled(position < count() - 1);
    slider_->setEnabled(count() > 1);
    emit stepShown(point.step);
}

QString StepThrough::caption(const StepPoint &point) const
{
    // A point with no write is the moment before the event, a negative step with a write is the
    // user's own change, and any other point is the trace line of its step.
    if (point.written.isEmpty())
        return tr("before the event");
    if (point.step < 0)
        return tr("the user changes %1").arg(point.written);
    return traceLine(event_.steps.at(point.step)).text();
}
