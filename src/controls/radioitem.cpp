#include "controls/radioitem.h"

#include "controls/accessiblecontrols.h"
#include "controls/arrownavigation.h"

RadioItem::RadioItem(const QString &text, QWidget *parent) : QRadioButton(text, parent)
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
    if (arrowStep(event) != 0) {
        event->ignore();
        return;
    }
    QRadioButton::keyPressEvent(event);
}
