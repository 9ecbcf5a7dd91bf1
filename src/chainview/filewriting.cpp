/*
 * Runs writeFile on a QThread made for each write, with a Shared record held by shared_ptr in the
 * thread's lambda, the finished handler and current_, so it lasts as long as any of them. The
 * finished handler runs on this object's thread: it clears thread_, stops the progress dialog and
 * calls done unless cancel cleared taken. cancel sets the cancelled flag in the progress record
 * the write was given.
 */
#include "chainview/filewriting.h"

#include "chainview/delayedprogress.h"
#include "util/filewriter.h"
#include "util/printabletext.h"

#include <QFileInfo>
#include <QThread>

struct FileWriting::Shared {
    WriteProgress progress;
    QString error;
    bool taken = true; // false once cancelled: done gets nothing
};

FileWriting::FileWriting(QWidget &window)
    : QObject(&window),
      progress_(new DelayedProgress(window, QStringLiteral("writeProgress"), this))
{
    connect(progress_, &DelayedProgress::canceled, this, &FileWriting::cancel);
}

FileWriting::~FileWriting()
{
    // Waits for the thread so it never outlives this object; the finished handler cannot have run,
    // so thread_ is deleted here.
    cancel();
    if (thread_) {
        thread_->wait();
        delete thread_;
    }
}

void FileWriting::start(const QString &fileName, QByteArray content,
                        std::function<void(QString)> done)
{
    if (isWriting()) {
        done(tr("%1 is still being written").arg(shownFileName(writing_)));
        return;
    }
    writing_ = fileName;
    const auto shared = std::make_shared<Shared>();
    current_ = shared;
    thread_ = QThread::create([shared, fileName, content = std::move(content)] {
        shared->error = writeFile(fileName, content, &shared->progress);
    });
    connect(thread_, &QThread::finished, this, [this, shared, done = std::move(done)] {
        thread_->deleteLater();
        thread_ = nullptr;
        // A newer write may own current_ by now; only this write's record is dropped.
        if (shared == current_)
            current_.reset();
        progress_->stop();
        if (shared->taken)
            done(shared->error);
    });
    // The name alone, and cut: the dialog stays narrow at any zoom.
    progress_->start(
        tr("Writing %1 …").arg(printableText(QFileInfo(fileName).fileName(), 40)), [shared] {
            return DelayedProgress::State{shared->progress.written, shared->progress.size};
        });
    // Started last, after the finished connection and the progress dialog are in place, so the end
    // of a fast write is not missed.
    thread_->start();
}

bool FileWriting::isWriting() const
{
    return thread_ != nullptr;
}

void FileWriting::cancel()
{
    if (current_) {
        current_->taken = false;
        current_->progress.cancelled = true;
    }
    progress_->stop();
}
