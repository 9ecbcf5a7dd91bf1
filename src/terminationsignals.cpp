/*
 * Builds a socket pair when the object is made and points SIGTERM, SIGHUP and SIGINT at a handler
 * that writes one byte into it. A socket notifier reads that byte on the GUI thread and emits
 * received(). Destruction restores the default handlers and closes both ends.
 */
#include "terminationsignals.h"

#include <QtGlobal>

#ifdef Q_OS_UNIX

#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace
{

int signalPipe[2] = {-1, -1};

extern "C" void onTerminationSignal(int)
{
    const char byte = 1;
    // Only async-signal-safe work here; the GUI thread reads the byte.
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
}

void setHandler(int signal, void (*handler)(int))
{
    struct sigaction action {
    };
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(signal, &action, nullptr);
}

constexpr int watchedSignals[] = {SIGTERM, SIGHUP, SIGINT};

} // namespace

TerminationSignals::TerminationSignals(QObject *parent) : QObject(parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return;
    // The notifier watches the reading end, so received() is emitted from the event loop and never
    // inside the handler.
    notifier_ = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
        char byte;
        [[maybe_unused]] const ssize_t got = ::read(signalPipe[0], &byte, 1);
        emit received();
    });
    for (int signal : watchedSignals)
        setHandler(signal, onTerminationSignal);
}

TerminationSignals::~TerminationSignals()
{
    // When socketpair failed, nothing was set up, so there is nothing to undo.
    if (!notifier_)
        return;
    for (int signal : watchedSignals)
        setHandler(signal, SIG_DFL);
    delete notifier_;
    ::close(signalPipe[0]);
    ::close(signalPipe[1]);
    signalPipe[0] = signalPipe[1] = -1;
}

#else

// Elsewhere the platform ends the session through its own messages.
TerminationSignals::TerminationSignals(QObject *parent) : QObject(parent) {}
TerminationSignals::~TerminationSignals() = default;

#endif
