#include "chainview/whyline.h"

#include "chainview/guessfirst.h"
#include "chainview/stepcursor.h"
#include "recorder/frames.h"
#include "recorder/stepreason.h"

#include <QAccessible>

WhyLine::WhyLine(QWidget *parent) : WrappedLabel(parent)
{
    setObjectName(QStringLiteral("why"));
    // The same height whatever the step says, so nothing around it moves:
    // four lines, or two where the room is short, and all the room the
    // stepping leaves where there is more.
    setFixedLineCount(4, 2);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    // Reachable from the keyboard, so a screen reader can read it again.
    setFocusPolicy(Qt::TabFocus);
}

void WhyLine::follow(const StepCursor &cursor, const GuessFirst &guess)
{
    cursor_ = &cursor;
    connect(&cursor, &StepCursor::eventChanged, this, &WhyLine::reserveTexts);
    connect(&cursor, &StepCursor::moved, this, [this, &cursor, &guess] {
        if (!cursor.hasEvent())
            clear();
        else
            setText(textAt(cursor.stepIndex(), cursor.frames()));
        if (!guess.pending()) {
            QAccessibleEvent said(this, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&said);
        }
    });
}

QString WhyLine::textAt(int stepIndex, const QList<Frame> &frames) const
{
    if (stepIndex < 0)
        return tr("Why: no handler has run yet.");
    return tr("Why: %1").arg(stepReason(cursor_->event(), stepIndex, frames));
}

void WhyLine::reserveRoom(bool reserve)
{
    reserved_ = reserve;
    reserveTexts();
}

void WhyLine::reserveTexts()
{
    QStringList texts;
    if (reserved_ && cursor_ && cursor_->hasEvent()) {
        const ChainEvent &event = cursor_->event();
        for (int number = 0; number <= cursor_->lastStepNumber(); ++number) {
            const int stepIndex = cursor_->momentAt(number).stepIndex;
            texts << textAt(stepIndex, stepIndex < 0 ? QList<Frame>() : framesAt(event, stepIndex));
        }
    }
    reserveRoomFor(texts);
}
