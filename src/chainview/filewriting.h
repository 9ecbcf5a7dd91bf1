// A file written on a thread of its own, so that the windows keep answering
// however slowly it goes: a FIFO whose reader takes its time or none, a slow
// device or folder. A write that takes a moment shows its progress with
// Cancel.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class DelayedProgress;
class QThread;
class QWidget;

class FileWriting : public QObject
{
    Q_OBJECT

public:
    // The progress dialog is modal to window, which owns this.
    explicit FileWriting(QWidget &window);
    // A write still going is cancelled where it waits for a reader and
    // otherwise finished: a file written in place is whole when the program
    // ends.
    ~FileWriting() override;

    // Writes content into fileName with writeFile(). done gets its message,
    // or an empty string, once it is written or refused; after Cancel it gets
    // nothing. While a write goes on, another is not started: done gets a
    // message that says so.
    void start(const QString &fileName, QByteArray content, std::function<void(QString)> done);
    // From start() until the write has ended on its thread.
    bool isWriting() const;
    // Stops a wait for a reader at once (the reader has what it took); a
    // regular file is finished, or left as it was.
    void cancel();

private:
    struct Shared; // what the writing thread and this share

    std::shared_ptr<Shared> current_;
    QString writing_; // the file's name, while it is written
    QThread *thread_ = nullptr;
    DelayedProgress *progress_;
};
