#include "shell/application.h"

#include "controls/formstyle.h"
#include "controls/handlerfailure.h"
#include "shell/deferredicon.h"
#include "shell/terminationsignals.h"
#include "util/placement.h"

#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <utility>

namespace
{

// Until start-up is over a fatal message ends the process with one line and
// exit code 1.
bool starting = false;
QtMessageHandler previousHandler = nullptr;

// Messages that arrive while the platform is being brought up are held back:
// if it fails they become part of the one line that says so, otherwise they
// are passed on once it is up.
struct HeldMessage {
    QtMsgType type;
    const char *file;
    int line;
    const char *function;
    const char *category;
    QString text;
};
bool holdingMessages = false;
QList<HeldMessage> heldMessages;
// In the user's language, from when the handler was installed: no translation
// is at hand while the application object is being built.
QString cannotStart;

struct StartupWords {
    Q_DECLARE_TR_FUNCTIONS(Startup)
};

void passOn(const QList<HeldMessage> &held)
{
    if (!previousHandler)
        return;
    for (const HeldMessage &m : held) {
        const QMessageLogContext context(m.file, m.line, m.function, m.category);
        previousHandler(m.type, context, m.text);
    }
}

// Under QT_FATAL_WARNINGS (QT_FATAL_CRITICALS for criticals) Qt may abort
// right after a message of this type.
bool fatalAfterThis(QtMsgType type)
{
    if (type == QtCriticalMsg && !qEnvironmentVariableIsEmpty("QT_FATAL_CRITICALS"))
        return true;
    return (type == QtWarningMsg || type == QtCriticalMsg) &&
           !qEnvironmentVariableIsEmpty("QT_FATAL_WARNINGS");
}

// Calls then once, after window's first painting is done.
class AfterFirstPaint : public QObject
{
public:
    AfterFirstPaint(QWidget &window, std::function<void()> then)
        : QObject(&window), then_(std::move(then))
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(this, then_, Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> then_;
};

// Qt's fonts warn for each face they try for a script none of them can shape,
// dozens of lines for one typed character: the first says it.
bool repeatsFontWarning(QtMsgType type, const QString &message)
{
    static std::atomic<bool> said = false;
    return type == QtWarningMsg &&
           message.contains(QLatin1String("OpenType support missing for")) && said.exchange(true);
}

void startupMessageHandler(QtMsgType type, const QMessageLogContext &context,
                           const QString &message)
{
    if (repeatsFontWarning(type, message))
        return;
    if (type == QtFatalMsg && starting) {
        QStringList reasons;
        for (const HeldMessage &held : std::as_const(heldMessages)) {
            if (held.type != QtDebugMsg)
                reasons << held.text.simplified();
        }
        reasons << message.simplified();
        std::fprintf(stderr, "%s: %s: %s\n",
                     qPrintable(QCoreApplication::applicationName().isEmpty()
                                    ? QStringLiteral("varianter")
                                    : QCoreApplication::applicationName()),
                     qPrintable(cannotStart), qPrintable(reasons.join(QStringLiteral("; "))));
        std::fflush(stderr);
        std::_Exit(1);
    }
    if (holdingMessages && !fatalAfterThis(type)) {
        heldMessages.append(
            {type, context.file, context.line, context.function, context.category, message});
        return;
    }
    // Qt aborts as soon as this one returns: what was held back goes out first.
    passOn(std::exchange(heldMessages, {}));
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

void installStartupMessageHandler()
{
    cannotStart = StartupWords::tr("cannot start");
    starting = true;
    holdingMessages = true;
    previousHandler = qInstallMessageHandler(startupMessageHandler);
}

void releaseStartupMessages()
{
    holdingMessages = false;
    passOn(std::exchange(heldMessages, {}));
}

void endStartup()
{
    releaseStartupMessages();
    starting = false;
}

VarianterApplication::VarianterApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    releaseStartupMessages(); // the platform is up
    useFormStyle();
    // Decoded only where the platform shows it.
    setWindowIcon(deferredIcon(QStringLiteral(":/icons/varianter.ico")));
    // Lets a Wayland compositor match the window to its launcher entry and icon.
    setDesktopFileName(QStringLiteral("de.varianter.Record"));
}

QString VarianterApplication::title()
{
    return QCoreApplication::applicationName();
}

int VarianterApplication::run(const WindowFactory &createMainWindow, const ShownHook &whenShown,
                              const std::function<bool(const QWidget &window)> &mayShow)
{
    // Before the window is built: a signal while it is being built ends the
    // program in order too.
    TerminationSignals signalWatch;
    connect(&signalWatch, &TerminationSignals::received, this, &QCoreApplication::quit);

    const auto failedToStart = [] {
        QMessageBox::critical(nullptr, title(), HandlerFailure::describe(std::current_exception()));
        return 1;
    };
    std::unique_ptr<QWidget> window;
    try {
        window = createMainWindow();
        // The designed place can lie off a small or scaled screen.
        keepOnScreen(*window);
    } catch (...) {
        return failedToStart();
    }
    if (mayShow && !mayShow(*window))
        return 1;
    // Asked to end before the window was shown: it never is.
    if (signalWatch.takeRequests())
        return 0;

    window->show();
    if (whenShown)
        new AfterFirstPaint(*window, [&] {
            try {
                whenShown(*window);
            } catch (...) {
                QMessageBox::critical(nullptr, title(),
                                      HandlerFailure::describe(std::current_exception()));
                exit(1);
            }
        });
    // On an X server without a window manager nobody else activates new
    // windows, and the keyboard would not reach this one. (Wayland warns when
    // a client asks for the focus, so only on X11.)
    if (platformName() == QLatin1String("xcb"))
        window->activateWindow();
    endStartup();
    const int code = exec();
    window.reset(); // before the program's globals are released
    return code;
}

bool VarianterApplication::notify(QObject *receiver, QEvent *event)
{
    // A failure kept before this event came is not this event's: it belongs to
    // an event further out, or to a handler still running.
    const bool failedBefore = HandlerFailure::isKept();
    bool handled = false;
    try {
        handled = QApplication::notify(receiver, event);
    } catch (...) {
        // Not from a handler (those do not pass through Qt), but shown alike.
        showException(HandlerFailure::describe(std::current_exception()));
        return false;
    }
    if (!failedBefore && !HandlerFailure::handlerRunning()) {
        if (const std::exception_ptr failure = HandlerFailure::take())
            showException(HandlerFailure::describe(failure));
    }
    return handled;
}

void VarianterApplication::showException(const QString &message)
{
    QPointer<QWidget> window = activeWindow();
    QPointer<QWidget> focus = focusWidget();

    QMessageBox box(QMessageBox::Critical, title(), message, QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();

    // Otherwise the window would stay inactive after the box has gone.
    if (window) {
        window->activateWindow();
        window->raise();
    }
    if (focus)
        focus->setFocus(Qt::ActiveWindowFocusReason);
}
