#include "radioitem.h"

#include "accessiblecontrols.h"
#include "arrownavigation.h"
#include "radiogroup.h"

RadioItem::RadioItem(const QString &text, RadioGroup *group)
    : QRadioButton(text, group), group_(group)
{
    installControlAccessibility();
    // Exclusivity is the group's business; Qt's automatic kind would also
    // rewrite the focus policies whenever a button gains the focus.
    setAutoExclusive(false);
}

void RadioItem::nextCheckState() {}

bool RadioItem::hitButton(const QPoint &pos) const
{
    // The whole width of the item reacts to the mouse, not only its caption.
    return rect().contains(pos);
}

void RadioItem::keyPressEvent(QKeyEvent *event)
{
    const int step = arrowStep(event);
    if (step == 0) {
        QRadioButton::keyPressEvent(event);
        return;
    }
    group_->arrowFrom(this, step);
    event->accept();
}

void RadioItem::focusInEvent(QFocusEvent *event)
{
    QRadioButton::focusInEvent(event);
    // The base class may have adjusted focus policies; only the selected item
    // is a tab stop.
    group_->updateTabStops();
}
