// A script file read on a thread of its own, so that the chain view stays
// responsive however long the file is and however slowly it comes (a FIFO):
// when the reading takes a moment, a progress dialog shows how far it is and
// offers Cancel.
#pragma once

#include "replay/scriptfile.h"

#include <QObject>
#include <functional>
#include <memory>

class DelayedProgress;
class QWidget;

class ScriptReading : public QObject
{
    Q_OBJECT

public:
    // The progress dialog is modal to window, which owns this.
    explicit ScriptReading(QWidget &window);
    ~ScriptReading() override; // a read in progress is cancelled

    // Reads fileName with readScriptFile(), after cancelling a read still in
    // progress. done gets the script once it is read to its end or refused;
    // after Cancel it gets nothing.
    void start(const QString &fileName, std::function<void(ScriptFile)> done);
    // From start() until done has returned or the read was cancelled.
    bool isReading() const { return current_ != nullptr; }
    // Stops the read in progress; its file changes nothing.
    void cancel();

private:
    struct Shared; // what the reading thread and this share

    std::shared_ptr<Shared> current_;
    DelayedProgress *progress_;
};
