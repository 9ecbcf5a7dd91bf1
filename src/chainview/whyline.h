// The line under the stepping's caption that says why the step shown did what
// it did, in words made from what was recorded (stepReason()). It follows the
// step cursor, and a screen reader hears it as the step changes; nothing is
// said of a chain that a guess still hides.
#pragma once

#include "chainview/wrappedlabel.h"

class GuessFirst;
class StepCursor;

class WhyLine : public WrappedLabel
{
    Q_OBJECT

public:
    explicit WhyLine(QWidget *parent = nullptr);

    void follow(const StepCursor &cursor, const GuessFirst &guess);
    // As tall as the longest line the event's steps say, so that no step
    // changes the stage's arrangement (Present mode); or as before.
    void reserveRoom(bool reserve);

private:
    // What it says at the step of this index (-1: before the event).
    QString textAt(int stepIndex, const QList<Frame> &frames) const;
    void reserveTexts();

    const StepCursor *cursor_ = nullptr;
    bool reserved_ = false;
};
