/*
 * A frameless tool window that takes no focus, laid over another widget while covering_ is on,
 * with a centred notice painted on it. cover() sets the flag and either hides the window or hands
 * over to follow(), which copies the covered widget's geometry and shows the cover the first time.
 * The event filter calls follow() again whenever the covered widget moves, resizes, shows, hides
 * or changes window state. If the window system activates the cover anyway, event() queues a call
 * that reactivates the window that was active before the cover appeared.
 */
#include "chainview/guesscover.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QWindow>

GuessCover::GuessCover(QWidget &covered)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
      covered_(covered)
{
    setObjectName(QStringLiteral("guessCover"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_QuitOnClose, false);
    setAutoFillBackground(true);
    setAccessibleName(tr("The readings, hidden until the guess is checked"));
    // The filter is the only way follow() learns that the covered window moved; without it the
    // cover would stay where it was first shown.
    covered_.installEventFilter(this);
}

void GuessCover::cover(bool on)
{
    covering_ = on;
    if (!on) {
        hide();
        return;
    }
    follow();
}

void GuessCover::follow()
{
    if (!covering_ || !covered_.isVisible()) {
        hide();
        return;
    }
    // The geometry is set before the visibility test, so a cover that is already shown still moves
    // and resizes with the window.
    setGeometry(covered_.geometry());
    if (isVisible())
        return;
    winId(); // a window to tell the window manager about
    // Kept above the main window, as a dialog of its own would be.
    if (QWindow *above = windowHandle(); above && covered_.windowHandle())
        above->setTransientParent(covered_.windowHandle());
    // Taken before show(), so this is the window that had the keyboard before the cover came; the
    // QPointer turns null if that window is deleted.
    active_ = QApplication::activeWindow();
    show();
}

bool GuessCover::event(QEvent *event)
{
    // Where the window system hands it the keyboard all the same, it goes
    // back: the cover only covers.
    if (event->type() == QEvent::WindowActivate && active_ && active_ != this)
        QMetaObject::invokeMethod(
            this,
            [window = active_] {
                // Queued so the reactivation runs after the current activation has been handled;
                // the null test covers a window deleted in between.
                if (window)
                    window->activateWindow();
            },
            Qt::QueuedConnection);
    return QWidget::event(event);
}

bool GuessCover::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &covered_ && covering_) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::WindowStateChange:
            follow();
            break;
        default:
            break;
        }
    }
    // The event is never consumed, so the covered window still gets its own moves and resizes.
    return QWidget::eventFilter(watched, event);
}

void GuessCover::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    // A 12 pixel margin on each side; the text wraps within what is left.
    painter.drawText(rect().adjusted(12, 12, -12, -12), Qt::AlignCenter | Qt::TextWordWrap,
                     tr("Guess first: the readings stay hidden until the guess is checked in "
                        "the chain view."));
}
