#include "chainview/scriptreading.h"

#include "util/printabletext.h"

#include <QFileInfo>
#include <QThread>
#include <algorithm>

namespace
{

// A read shorter than this shows no dialog, so a lesson opens as at once.
constexpr int quietMilliseconds = 300;
// The most characters of the file's name that the dialog shows.
constexpr qsizetype nameInLabel = 40;

} // namespace

struct ScriptReading::Shared {
    ScriptFileProgress progress;
    ScriptFile script;
};

ScriptReading::ScriptReading(QWidget &window) : QObject(&window), window_(window)
{
    poll_.setInterval(100);
    connect(&poll_, &QTimer::timeout, this, &ScriptReading::showProgress);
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
        closeProgress();
        done(std::move(shared->script));
        if (shared == current_)
            current_.reset();
    });
    sinceStart_.start();
    poll_.start();
    // The name alone, and cut: the dialog stays narrow at any zoom.
    dialogLabel_ = tr("Reading the script %1 …")
                       .arg(printableText(QFileInfo(fileName).fileName(), nameInLabel));
    thread->start();
}

void ScriptReading::cancel()
{
    if (current_)
        current_->progress.cancelled = true;
    current_.reset();
    closeProgress();
}

void ScriptReading::showProgress()
{
    if (!current_ || sinceStart_.elapsed() < quietMilliseconds)
        return;
    if (!dialog_) {
        dialog_ = new QProgressDialog(&window_);
        dialog_->setObjectName(QStringLiteral("scriptProgress"));
        dialog_->setWindowModality(Qt::WindowModal);
        dialog_->setWindowTitle(window_.windowTitle());
        dialog_->setLabelText(dialogLabel_);
        dialog_->setCancelButtonText(tr("Cancel"));
        dialog_->setAutoReset(false);
        dialog_->setAutoClose(false);
        dialog_->setMinimumDuration(0);
        connect(dialog_, &QProgressDialog::canceled, this, &ScriptReading::cancel);
    }
    // A FIFO or a pipe tells no size: the bar then only shows that it works.
    const qint64 size = current_->progress.size;
    if (size > 0) {
        dialog_->setRange(0, 1000);
        dialog_->setValue(int(std::min<qint64>(current_->progress.read * 1000 / size, 1000)));
    } else {
        dialog_->setRange(0, 0);
    }
    dialog_->show();
}

void ScriptReading::closeProgress()
{
    poll_.stop();
    if (dialog_) {
        dialog_->hide();
        dialog_->deleteLater();
        dialog_.clear(); // the next read makes its own
    }
}
