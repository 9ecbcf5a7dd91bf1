// Turns SIGTERM, SIGHUP and SIGINT into a Qt signal on the GUI thread, so that
// logging out or Ctrl+C ends the event loop in order rather than killing the
// process.
#pragma once

#include <QObject>

class QSocketNotifier;

class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

signals:
    void received();

private:
    QSocketNotifier *notifier_ = nullptr;
};
