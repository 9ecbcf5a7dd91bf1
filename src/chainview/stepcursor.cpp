#include "chainview/stepcursor.h"

#include "recorder/chartlayout.h"

#include <algorithm>

StepCursor::StepCursor(QObject *parent) : QObject(parent) {}

void StepCursor::setEvent(const ChainEvent &event)
{
    event_ = event;
    moments_ = momentsOf(event_);
    position_ = count() - 1;
    emit moved();
}

void StepCursor::clear(const ViewState &start)
{
    event_ = {};
    moments_.clear();
    start_ = Moment{start, {}, -1};
    position_ = 0;
    emit moved();
}

void StepCursor::setPosition(int position)
{
    position = std::clamp(position, 0, std::max(0, count() - 1));
    if (position == position_)
        return;
    position_ = position;
    emit moved();
}

void StepCursor::setStep(int step)
{
    int position = 0;
    for (int i = 1; i < count(); ++i) {
        if (moments_.at(i).step <= step)
            position = i;
    }
    setPosition(position);
}

void StepCursor::stepOver()
{
    // From before the event the user's change comes first, as Forward goes.
    if (position_ == 0 || !hasEvent())
        return setPosition(position_ + 1);
    setStep(::stepOver(event_, step()));
}

void StepCursor::stepOut()
{
    if (hasEvent())
        setStep(::stepOut(event_, step()));
}
