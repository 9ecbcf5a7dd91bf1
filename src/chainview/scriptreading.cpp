#include "chainview/scriptreading.h"

#include "chainview/delayedprogress.h"
#include "util/printabletext.h"

#include <QFileInfo>
#include <QThread>

namespace
{

// The most characters of the file's name that the dialog shows.
constexpr qsizetype nameInLabel = 40;

} // namespace

struct ScriptReading::Shared {
    ScriptFileProgress progress;
    ScriptFile script;
};

ScriptReading::ScriptReading(QWidget &window)
    : QObject(&window),
      progress_(new DelayedProgress(window, QStringLiteral("scriptProgress"), this))
{
    connect(progress_, &DelayedProgress::canceled, this, &ScriptReading::cancel);
}

ScriptReading::~ScriptReading()
{
    cancel();
}

void ScriptReading::start(const QString &fileName, std::function<void(ScriptFile)> done)
{
    cancel();
    const auto shared = std::make_shared<Shared>();
    current_ = shared;
    // The thread holds what it shares, not this: a read that is cancelled
    // ends on its own, however long its next line takes.
    QThread *thread = QThread::create(
        [shared, fileName] { shared->script = readScriptFile(fileName, &shared->progress); });
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    connect(thread, &QThread::finished, this, [this, shared, done = std::move(done)] {
        if (shared != current_) // cancelled, or another read started since
            return;
        progress_->stop();
        done(std::move(shared->script));
        if (shared == current_)
            current_.reset();
    });
    // The name alone, and cut: the dialog stays narrow at any zoom.
    progress_->start(
        tr("Reading the script %1 …")
            .arg(printableText(QFileInfo(fileName).fileName(), nameInLabel)),
        [shared] {
            // A FIFO or a pipe tells no size: the bar then only shows that it works.
            return DelayedProgress::State{shared->progress.read, shared->progress.size};
        });
    thread->start();
}

void ScriptReading::cancel()
{
    if (current_)
        current_->progress.cancelled = true;
    current_.reset();
    progress_->stop();
}
