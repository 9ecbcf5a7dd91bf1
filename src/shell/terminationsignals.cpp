#include "shell/terminationsignals.h"

#include "util/fileopening.h"
#include "util/standardstreams.h"

#include <QtGlobal>

#ifdef Q_OS_UNIX

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace
{

// Written by the signal handler, read on the GUI thread. Both ends are
// non-blocking: a handler must never wait for the thread it interrupted.
int requestPipe[2] = {-1, -1};

extern "C" void onTerminationSignal(int)
{
    const int savedErrno = errno; // the interrupted code may be about to read it
    const char byte = 1;
    // A full pipe already holds a request that has not been read, so a write
    // that fails loses nothing.
    [[maybe_unused]] const ssize_t written = ::write(requestPipe[1], &byte, 1);
    errno = savedErrno;
}

bool makeRequestPipe()
{
    if (::pipe(requestPipe) != 0)
        return false;
    for (const int fd : requestPipe) {
        // Not passed on to programs started from here.
        ::fcntl(fd, F_SETFD, ::fcntl(fd, F_GETFD) | FD_CLOEXEC);
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    }
    return true;
}

} // namespace

void catchTerminationSignals()
{
    static const bool caught = [] {
        // The pipe must not take the number of a closed standard stream: a
        // warning written to "standard error" would be a request to end.
        claimStandardStreams();
        if (!makeRequestPipe())
            return false;
        // A wait for a FIFO's other end gives way to a request to end.
        endWaitsWhenReadable(requestPipe[0]);
        struct sigaction action {
        };
        action.sa_handler = onTerminationSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        // Never reset: a signal while the program shuts down must not end it
        // with the signal's status either.
        for (const int signal : {SIGTERM, SIGHUP, SIGINT})
            ::sigaction(signal, &action, nullptr);
        return true;
    }();
    Q_UNUSED(caught);
}

bool runUnlessAskedToEnd(const std::function<void()> &work)
{
    int done[2] = {-1, -1};
    if (requestPipe[0] < 0 || ::pipe2(done, O_CLOEXEC) != 0) {
        work();
        return true;
    }
    // The thread keeps its own copy of work, and its end of the pipe, for
    // as long as it runs, also after a request has left it behind.
    std::thread thread;
    try {
        thread = std::thread([work, doneWriter = done[1]] {
            work();
            const char byte = 1;
            [[maybe_unused]] const ssize_t written = ::write(doneWriter, &byte, 1);
        });
    } catch (const std::system_error &) {
        ::close(done[0]);
        ::close(done[1]);
        work();
        return true;
    }
    for (;;) {
        pollfd wanted[2] = {{done[0], POLLIN, 0}, {requestPipe[0], POLLIN, 0}};
        if (::poll(wanted, 2, -1) < 0 && errno != EINTR)
            break; // cannot happen with two good descriptors; wait for work
        if (wanted[0].revents != 0)
            break;
        if (wanted[1].revents != 0) {
            thread.detach();
            return false;
        }
    }
    thread.join();
    ::close(done[0]);
    ::close(done[1]);
    return true;
}

TerminationSignals::TerminationSignals(QObject *parent) : QObject(parent)
{
    catchTerminationSignals();
    if (requestPipe[0] < 0)
        return;
    notifier_ = new QSocketNotifier(requestPipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
        if (takeRequests())
            emit received();
    });
}

TerminationSignals::~TerminationSignals() = default;

bool TerminationSignals::takeRequests()
{
    if (requestPipe[0] < 0)
        return false;
    // Everything there is: one wake-up may stand for many signals.
    bool any = false;
    char buffer[256];
    for (;;) {
        const ssize_t got = ::read(requestPipe[0], buffer, sizeof buffer);
        if (got > 0)
            any = true;
        else if (got < 0 && errno == EINTR)
            continue;
        else
            return any;
    }
}

#else

// Elsewhere the platform ends the session through its own messages.
void catchTerminationSignals() {}
bool runUnlessAskedToEnd(const std::function<void()> &work)
{
    work();
    return true;
}
TerminationSignals::TerminationSignals(QObject *parent) : QObject(parent) {}
TerminationSignals::~TerminationSignals() = default;
bool TerminationSignals::takeRequests()
{
    return false;
}

#endif
