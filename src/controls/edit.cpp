#include "controls/edit.h"

#include "controls/handlerfailure.h"
#include "controls/settinglistener.h"

#include <QFocusEvent>
#include <QKeyEvent>

Edit::Edit(QWidget *parent) : QLineEdit(parent)
{
    // QLineEdit reports a change only when the text really differs, and does so
    // before setText() returns, also for a nested setText() from the handler.
    connect(this, &QLineEdit::textChanged, this,
            [this] { HandlerFailure::call([this] { emit Change(); }); });
}

void Edit::setText(const QString &text, std::source_location where)
{
    if (SettingListener *listener = SettingListener::installed()) [[unlikely]]
        listener->setting(*this, text, where);
    const HandlerFailure::SetterCall call;
    QLineEdit::setText(text);
    call.rethrowNew();
}

void Edit::setText(const std::string &text, std::source_location where)
{
    setText(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())), where);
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

void Edit::keyPressEvent(QKeyEvent *event)
{
#ifndef Q_OS_MACOS // there Option with a letter types a character
    // Alt+letter would otherwise be typed into the box. AltGr, which does type,
    // arrives without Alt on X11 and as Ctrl+Alt on Windows.
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const QString text = event->text();
    if ((modifiers & Qt::AltModifier) && !(modifiers & Qt::ControlModifier) && !text.isEmpty() &&
        text.front().isPrint()) {
        event->ignore();
        return;
    }
#endif
    QLineEdit::keyPressEvent(event);
}
