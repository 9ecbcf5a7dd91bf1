// Turns SIGTERM, SIGHUP and SIGINT into a Qt signal on the GUI thread, so that
// logging out or Ctrl+C ends the event loop in order rather than killing the
// process.
#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

// From this call until the process ends, SIGTERM, SIGHUP and SIGINT only ask
// for an orderly end, however many arrive and whenever they come: the request
// waits for a TerminationSignals object to pass it on. Call it first in main(),
// so that a signal while the program starts ends it in order too. Calling it
// again does nothing. From then on a wait for a FIFO's other end (see
// util/fileopening.h) is limited, and a request ends it at once.
void catchTerminationSignals();

// Runs work on a thread of its own and waits until it is done or the program
// is asked to end, whichever comes first: a read that a FIFO's writer or a
// terminal keeps waiting gives way to SIGTERM, SIGHUP, SIGINT (Ctrl-C). True
// once work is done. False for a request to end: work may still be running,
// so the caller ends the process at once (std::_Exit) and touches nothing it
// shares with work. Where the signals are not caught, or no thread can be
// started, work runs on the calling thread.
bool runUnlessAskedToEnd(const std::function<void()> &work);

class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    // Catches the signals if that has not been done yet.
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

    // True when a signal has arrived since the last call (or since the
    // signals were first caught); takes those requests.
    bool takeRequests();

signals:
    // Once the event loop runs, for the requests that arrived since the last
    // time, also for those that came before this object existed.
    void received();

private:
    QSocketNotifier *notifier_ = nullptr;
};
