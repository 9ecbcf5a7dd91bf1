// The one place the chain view stands in the selected event: its moments to
// step through (before the event, then one per column of its chart), which
// one is shown, and the runs active there. The view owns it; the stepping,
// the chart, the tree, the record panel, the why line, the code and the
// frames all follow it the same way, so they never disagree and count the
// same steps.
//
// A step has two numbers (moments.h): its step number, as the caption counts
// ("Step 42 of 67"), and its step index into ChainEvent::steps.
#pragma once

#include "recorder/chainevent.h"
#include "recorder/frames.h"
#include "recorder/moments.h"

#include <QObject>

class StepCursor : public QObject
{
    Q_OBJECT

public:
    explicit StepCursor(QObject *parent = nullptr);

    // At the last step number of event.
    void setEvent(const ChainEvent &event);
    // No event: the moment shown is start, as the main window shows it.
    void clear(const ViewState &start);

    const ChainEvent &event() const { return event_; }
    bool hasEvent() const { return !moments_.isEmpty(); }

    int stepNumber() const { return stepNumber_; }
    // 0 without an event.
    int lastStepNumber() const { return std::max(0, static_cast<int>(moments_.size()) - 1); }
    bool atEnd() const { return stepNumber_ >= lastStepNumber(); }
    const Moment &moment() const { return momentAt(stepNumber_); }
    // The moment at another step number of the event's, as moment() there.
    const Moment &momentAt(int number) const
    {
        return moments_.isEmpty() ? start_ : moments_.at(number);
    }
    // The step index of the step shown; -1 before the event.
    int stepIndex() const { return moment().stepIndex; }
    // The runs active at the step shown, innermost first: framesAt() once a step.
    const QList<Frame> &frames() const { return frames_; }

    void setStepNumber(int number);
    // To the last step number whose step index is at or before index
    // (stepEnd(): the last one).
    void showStepIndex(int index);
    void stepOver();
    void stepOut();

signals:
    // Another event, or none: before moved().
    void eventChanged();
    void moved();

private:
    void move(int number);

    ChainEvent event_;
    QList<Moment> moments_;
    Moment start_;
    int stepNumber_ = 0;
    QList<Frame> frames_;
};
