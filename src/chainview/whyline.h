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
};
