// Turns SIGTERM, SIGHUP and SIGINT into a Qt signal on the GUI thread, so that
// logging out or Ctrl+C ends the event loop in order rather than killing the
// process.
#pragma once

#include <QObject>

class QSocketNotifier;

// From this call until the process ends, SIGTERM, SIGHUP and SIGINT only ask
// for an orderly end, however many arrive and whenever they come: the request
// waits for a TerminationSignals object to pass it on. Call it first in main(),
// so that a signal while the program starts ends it in order too. Calling it
// again does nothing. From then on a wait for a FIFO's other end (see
// util/fileopening.h) is limited, and a request ends it at once.
void catchTerminationSignals();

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
