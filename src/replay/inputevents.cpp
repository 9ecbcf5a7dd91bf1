#include "replay/inputevents.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QThread>
#include <QWidget>

namespace
{

// Where Qt moves the focus on a real (spontaneous) mouse press; an event sent
// by a program does not move it.
void focusAsForAClick(QWidget *widget, QPoint pos)
{
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        if (w->isEnabled() && w->rect().contains(pos) &&
            (w->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus) {
            w->setFocus(Qt::MouseFocusReason);
            return;
        }
        if (w->isWindow() || w->hasFocus())
            return;
        pos += w->pos();
    }
}

QString typedText(int key)
{
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return QString(QChar(key - Qt::Key_A + 'a'));
    if ((key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde) ||
        (key >= Qt::Key_nobreakspace && key <= Qt::Key_ydiaeresis))
        return QString(QChar(key));
    switch (key) {
    case Qt::Key_Tab:
        return QStringLiteral("\t");
    case Qt::Key_Backtab:
        return QStringLiteral("\v");
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QStringLiteral("\r");
    case Qt::Key_Escape:
        return QStringLiteral("\x1b");
    case Qt::Key_Backspace:
        return QStringLiteral("\b");
    default:
        return {};
    }
}

} // namespace

void click(QWidget *widget, QPoint pos)
{
    focusAsForAClick(widget, pos);
    const QPointer<QWidget> target = widget;
    QMouseEvent press(QEvent::MouseButtonPress, pos, widget->mapToGlobal(pos), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    if (!target)
        return;
    QMouseEvent release(QEvent::MouseButtonRelease, pos, widget->mapToGlobal(pos), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

void pressKey(QWidget *target, int key, Qt::KeyboardModifiers modifiers)
{
    pressKey(target, key, modifiers, typedText(key));
}

void pressKey(QWidget *target, int key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    // A key press sent by a program goes to the shortcuts first, as a real one
    // does (QApplication::notify).
    const QPointer<QWidget> receiver = target;
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    if (!receiver)
        return;
    // The release goes where the press went, even if the press moved the focus.
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &release);
}

bool waitUntilActive(QWidget &window, int timeout)
{
    const QDeadlineTimer deadline(timeout);
    while (!window.isActiveWindow()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}
