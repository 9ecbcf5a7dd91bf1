// The one place the chain view stands in the selected event: its moments to
// step through (before the event, then one per column of its chart) and which
// one is shown. The tree, the drawing, the record panel, the caption, the
// slider and the chart all follow it, so they never disagree, and count the
// same steps.
#pragma once

#include "recorder/chainevent.h"
#include "recorder/moments.h"

#include <QObject>

class StepCursor : public QObject
{
    Q_OBJECT

public:
    explicit StepCursor(QObject *parent = nullptr);

    // At the moment after event's last write.
    void setEvent(const ChainEvent &event);
    // No event: the moment shown is start, as the main window shows it.
    void clear(const ViewState &start);

    const ChainEvent &event() const { return event_; }
    bool hasEvent() const { return !moments_.isEmpty(); }
    int count() const { return static_cast<int>(moments_.size()); }
    int position() const { return position_; }
    const Moment &moment() const { return momentAt(position_); }
    // The moment at a position of the event's, as moment() there.
    const Moment &momentAt(int position) const
    {
        return moments_.isEmpty() ? start_ : moments_.at(position);
    }
    // The index into ChainEvent::steps shown: the step of the moment's
    // column; -1 before the event.
    int step() const { return moment().step; }
    bool atEnd() const { return position_ >= count() - 1; }

    void setPosition(int position);
    // To the moment of the last column at or before the step with this index
    // (stepEnd(): the last moment).
    void setStep(int step);
    void stepOver();
    void stepOut();

signals:
    void moved();

private:
    ChainEvent event_;
    QList<Moment> moments_;
    Moment start_;
    int position_ = 0;
};
