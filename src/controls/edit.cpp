#include "edit.h"

#include <QFocusEvent>

Edit::Edit(QWidget *parent) : QLineEdit(parent)
{
    // QLineEdit reports a change only when the text really differs, and does so
    // before setText() returns, also for a nested setText() from the handler.
    connect(this, &QLineEdit::textChanged, this, &Edit::Change);
}

void Edit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // A click places the caret where the user clicked; returning from a popup
    // keeps the selection the user had.
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::MouseFocusReason && reason != Qt::PopupFocusReason)
        selectAll();
}
