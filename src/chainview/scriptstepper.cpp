#include "chainview/scriptstepper.h"

#include "chainview/scriptreading.h"
#include "chainview/wrappedlabel.h"
#include "form/menue.h"
#include "form/viewstate.h"
#include "replay/script.h"
#include "util/fileopening.h"
#include "util/printabletext.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QMessageBox>
#include <QPushButton>

ScriptStepper::ScriptStepper(QWidget &view, TVRekord &main)
    : QObject(&view), view_(view), main_(main), group_(new QGroupBox(tr("Script"), &view)),
      open_(new QPushButton(tr("Ope&n script…"), group_)),
      next_(new QPushButton(tr("Next"), group_)), line_(new WrappedLabel(group_))
{
    open_->setObjectName(QStringLiteral("openScript"));
    open_->setToolTip(
        tr("A script such as Save writes, to perform step by step with Next (Ctrl+O)"));
    next_->setObjectName(QStringLiteral("next"));
    next_->setToolTip(tr("The script's next step, performed on the main window (F8)"));
    line_->setObjectName(QStringLiteral("scriptLine"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(open_);
    buttons->addWidget(next_);
    buttons->addStretch(1);
    auto *layout = new QVBoxLayout(group_);
    layout->addLayout(buttons);
    layout->addWidget(line_);

    connect(open_, &QPushButton::clicked, this, &ScriptStepper::openFile);
    connect(next_, &QPushButton::clicked, this, &ScriptStepper::performNext);
    showScript();
}

ScriptStepper::~ScriptStepper() = default;

void ScriptStepper::open(const QString &fileName)
{
    if (!reading_)
        reading_ = new ScriptReading(view_);
    reading_->start(fileName, [this](ScriptFile script) {
        if (script.error.isEmpty())
            setScript(std::move(script));
        else if (!endRequested()) // a FIFO's wait that a termination signal ended
            QMessageBox::warning(&view_, view_.windowTitle(),
                                 tr("The script is not opened: %1").arg(script.error));
    });
}

void ScriptStepper::openFile()
{
    const QString fileName =
        QFileDialog::getOpenFileName(&view_, tr("Open a script"), QDir::homePath(),
                                     tr("Scripts for varianter-trace (*.txt);;All files (*)"));
    if (!fileName.isEmpty())
        open(fileName); // its own box, once it is read
}

void ScriptStepper::setScript(ScriptFile script)
{
    script_ = std::move(script);
    nextStep_ = 0;
    lastStepNote_.clear();
    showScript();
}

qsizetype ScriptStepper::nextStep() const
{
    return script_ ? nextStep_ : -1;
}

void ScriptStepper::performNext()
{
    if (!script_ || nextStep_ >= script_->steps.size())
        return;
    // A copy: a handler's failure box lets events in before the step returns.
    const ScriptLine line = script_->steps.at(nextStep_++);
    lastStepNote_.clear();
    if (line.step.action == ScriptStep::Action::Reset) {
        emit resetRequested();
    } else if (!performInMainWindow(line.step)) {
        const QString box = colourItemName(line.step.event.index).toLower();
        lastStepNote_ = (line.step.action == ScriptStep::Action::Tick
                             ? tr("Line %1, %2, did nothing: %3 is ticked already.")
                             : tr("Line %1, %2, did nothing: %3 is not ticked."))
                            .arg(QString::number(line.line), line.step.toString(), box);
    }
    showScript();
}

bool ScriptStepper::performInMainWindow(const ScriptStep &step)
{
    // As a user does it: the main window is the active one while the step
    // runs (its focused control gets the focus events a switch of windows
    // brings, and a Tab moves the focus as there), and the window that was
    // active, the view as a rule, has the keyboard again afterwards.
    QWidget *const active = QApplication::activeWindow();
    if (active != &main_)
        QApplication::setActiveWindow(&main_);
    const bool performed = performStep(main_, step);
    if (active && active != &main_) {
        QApplication::setActiveWindow(active);
        active->activateWindow(); // also where the window system may have followed
    }
    return performed;
}

void ScriptStepper::showScript()
{
    const qsizetype count = script_ ? script_->steps.size() : 0;
    next_->setEnabled(nextStep_ < count);
    QString text;
    if (!script_) {
        text = tr("No script is open. Open script reads one; Next performs its steps on the "
                  "main window, one at a time.");
    } else if (nextStep_ < count) {
        const ScriptLine &line = script_->steps.at(nextStep_);
        // A long edit is cut: the line stays readable.
        text = tr("Next: line %1, %2 (%3 of %4)")
                   .arg(QString::number(line.line), printableText(line.step.toString(), 60),
                        QString::number(nextStep_ + 1), QString::number(count));
    } else {
        text = tr("The script %1 has ended: every step is done.").arg(script_->name);
    }
    if (!lastStepNote_.isEmpty())
        text = lastStepNote_ + u' ' + text;
    line_->setText(text);
}
