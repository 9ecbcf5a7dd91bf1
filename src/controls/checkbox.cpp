/*
 * Wraps QCheckBox so that a user toggle and the program's setChecked both raise Click through
 * HandlerFailure::call, while the arrow keys move the focus among sibling check boxes. A user
 * toggle reaches Click through the clicked connection. setChecked tells the setting listener,
 * stops when nothing changes, stores the state, raises Click, and then rethrows what a handler
 * kept during that call.
 */
#include "controls/checkbox.h"

#include "controls/accessiblecontrols.h"
#include "controls/arrownavigation.h"
#include "controls/handlerfailure.h"
#include "controls/settinglistener.h"

#include <QKeyEvent>

CheckBox::CheckBox(QWidget *parent) : QCheckBox(parent)
{
    installControlAccessibility();
    setTristate(false);
    connect(this, &QAbstractButton::clicked, this,
            [this] { HandlerFailure::call([this] { emit Click(); }); });
}

void CheckBox::setChecked(bool on, std::source_location where)
{
    if (SettingListener *listener = SettingListener::installed()) [[unlikely]]
        listener->setting(*this, on, where);
    if (on == isChecked())
        return;
    // Taken before the state changes, so rethrowNew throws only failures kept by handlers this
    // call ran.
    const HandlerFailure::SetterCall call;
    QCheckBox::setChecked(on);
    HandlerFailure::call([this] { emit Click(); });
    call.rethrowNew();
}

bool CheckBox::hitButton(const QPoint &pos) const
{
    // The whole control reacts to the mouse, not only the box and its caption.
    return rect().contains(pos);
}

void CheckBox::keyPressEvent(QKeyEvent *event)
{
    const int step = arrowStep(event);
    if (step == 0) {
        QCheckBox::keyPressEvent(event);
        return;
    }
    const QList<CheckBox *> boxes =
        parentWidget()->findChildren<CheckBox *>(Qt::FindDirectChildrenOnly);
    if (CheckBox *next = wrappedNeighbour(boxes, this, step))
        next->setFocus(Qt::OtherFocusReason);
    event->accept();
}
