#include "chainview/whyline.h"

#include "chainview/guessfirst.h"
#include "chainview/stepcursor.h"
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
    connect(&cursor, &StepCursor::moved, this, [this, &cursor, &guess] {
        if (!cursor.hasEvent())
            clear();
        else if (cursor.stepIndex() < 0)
            setText(tr("Why: no handler has run yet."));
        else
            setText(
                tr("Why: %1").arg(stepReason(cursor.event(), cursor.stepIndex(), cursor.frames())));
        if (!guess.pending()) {
            QAccessibleEvent said(this, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&said);
        }
    });
}
