/*
 * Shows progress of polled work in a modal dialog, but only once the work has lasted past a quiet
 * interval. start() restarts an elapsed clock and a 100 ms poll timer. Each tick calls show(),
 * which builds the dialog once and refreshes its bar from the state callback. stop() ends polling
 * and discards the dialog, and Cancel does the same before emitting canceled().
 */
#include "chainview/delayedprogress.h"

#include <QWidget>
#include <algorithm>

namespace
{

// Work shorter than this shows no dialog.
constexpr int quietMilliseconds = 300;

} // namespace

DelayedProgress::DelayedProgress(QWidget &window, const QString &objectName, QObject *parent)
    : QObject(parent), window_(window), objectName_(objectName)
{
    poll_.setInterval(100);
    connect(&poll_, &QTimer::timeout, this, &DelayedProgress::show);
}

void DelayedProgress::start(const QString &label, std::function<State()> state)
{
    // Any earlier run ends first, so a restart never leaves an old dialog up.
    stop();
    label_ = label;
    state_ = std::move(state);
    sinceStart_.start();
    poll_.start();
}

void DelayedProgress::stop()
{
    poll_.stop();
    if (dialog_) {
        dialog_->hide();
        dialog_->deleteLater();
        dialog_.clear();
    }
}

void DelayedProgress::show()
{
    if (sinceStart_.elapsed() < quietMilliseconds)
        return;
    if (!dialog_) {
        dialog_ = new QProgressDialog(&window_);
        dialog_->setObjectName(objectName_);
        dialog_->setWindowModality(Qt::WindowModal);
        dialog_->setWindowTitle(window_.windowTitle());
        dialog_->setLabelText(label_);
        dialog_->setCancelButtonText(tr("Cancel"));
        dialog_->setAutoReset(false);
        dialog_->setAutoClose(false);
        dialog_->setMinimumDuration(0);
        connect(dialog_, &QProgressDialog::canceled, this, [this] {
            stop();
            emit canceled();
        });
    }
    const State state = state_();
    if (state.size > 0) {
        dialog_->setRange(0, 1000);
        // Scaled to thousandths and capped: done 250 of size 1000 gives 250, and done beyond size
        // stays at 1000.
        dialog_->setValue(int(std::min<qint64>(state.done * 1000 / state.size, 1000)));
    } else {
        dialog_->setRange(0, 0);
    }
    dialog_->show();
}
