/*
 * Holds the selected event, its moments and the step number shown. Every change of place runs
 * through move(), which recomputes the active runs and then emits moved(). setEvent() and clear()
 * emit eventChanged() first, so listeners rebuild for the new event before they redraw.
 */
#include "chainview/stepcursor.h"

#include "recorder/chartlayout.h"

#include <algorithm>

StepCursor::StepCursor(QObject *parent) : QObject(parent) {}

void StepCursor::setEvent(const ChainEvent &event)
{
    event_ = event;
    moments_ = momentsOf(event_);
    emit eventChanged();
    // Moved even when the number stays the same, so the frames and every listener follow the new
    // event.
    move(lastStepNumber());
}

void StepCursor::clear(const ViewState &start)
{
    event_ = {};
    moments_.clear();
    start_ = Moment{start, {}, -1};
    emit eventChanged();
    move(0);
}

void StepCursor::setStepNumber(int number)
{
    // With five moments, 7 becomes 4 and -1 becomes 0; a number equal to the one shown emits
    // nothing.
    number = std::clamp(number, 0, lastStepNumber());
    if (number != stepNumber_)
        move(number);
}

void StepCursor::move(int number)
{
    stepNumber_ = number;
    frames_ = framesAt(event_, stepIndex());
    emit moved();
}

void StepCursor::showStepIndex(int index)
{
    int number = 0;
    // Moment 0 is the fallback, and the loop keeps the last moment whose step index is at or
    // before index; without an event the loop does not run.
    for (int i = 1; i <= lastStepNumber(); ++i) {
        if (moments_.at(i).stepIndex <= index)
            number = i;
    }
    setStepNumber(number);
}

void StepCursor::stepOver()
{
    // From before the event the user's change comes first, as Forward goes.
    if (stepNumber_ == 0 || !hasEvent())
        return setStepNumber(stepNumber_ + 1);
    showStepIndex(::stepOver(event_, stepIndex()));
}

void StepCursor::stepOut()
{
    if (hasEvent())
        showStepIndex(::stepOut(event_, stepIndex()));
}
