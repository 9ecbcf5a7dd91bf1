/*
 * Runs script steps one by one on the window and prints what each did. A reset step restores the
 * state captured at construction and prints it. Any other step is put to the quiz, warned about if
 * its edit text is too long, and performed under a ChainRecorder when its chain is printed or
 * passed to onEvent. A handler's failure is taken after the step and thrown as a ToolFailure only
 * once the step's output is written, so the quiz is not checked for that step.
 */
#include "trace/runner.h"

#include "controls/edit.h"
#include "controls/handlerfailure.h"
#include "form/menue.h"
#include "recorder/chainrecorder.h"
#include "trace/quiz.h"
#include "trace/toolfailure.h"
#include "trace/tracer.h"
#include "util/printabletext.h"

#include <QCoreApplication>
#include <optional>

namespace
{

// Gives tr() the ScriptRunner context, so the messages below are translated under that name.
struct ScriptRunnerWords {
    Q_DECLARE_TR_FUNCTIONS(ScriptRunner)
};

} // namespace

namespace
{

const QString indent = QStringLiteral("  ");

} // namespace

// start_ is captured here, so a reset goes back to the window as it was when the runner was made.
ScriptRunner::ScriptRunner(TVRekord &window, QTextStream &out, QTextStream &err, RunOptions options)
    : window_(window), out_(out), err_(err), options_(options), start_(captureState(window))
{
}

void ScriptRunner::run(const QList<PlannedStep> &steps)
{
    for (const PlannedStep &planned : steps)
        runStep(planned);
    finish();
}

void ScriptRunner::finish()
{
    if (quiz_)
        quiz_->printScore();
}

void ScriptRunner::runStep(const PlannedStep &planned)
{
    // The counter rises for reset steps too, so headings number every step of the script.
    const qint64 number = ++number_;
    const ScriptStep &step = planned.step;
    const Palette &palette = options_.palette;
    const QString heading = QStringLiteral("%1. %2").arg(QString::number(number), step.toString());
    if (!options_.quiet)
        out_ << palette.heading(heading) << '\n';

    if (step.action == ScriptStep::Action::Reset) {
        restoreState(window_, start_);
        window_.EdBit()->setFocus(Qt::OtherFocusReason);
        printEndState();
        if (!options_.quiet)
            out_ << '\n';
        return;
    }

    // Reset steps returned above, so only the other actions are asked about; quiet mode passes an
    // empty indent.
    if (quiz_)
        quiz_->ask(options_.quiet ? QString() : indent);
    warnAboutLongEdit(planned);

    // Everything the event sets off, printed once it has ended.
    std::optional<ChainRecorder> recorder;
    // The recorder exists only when its chain is used, by the printed trace or the onEvent
    // callback; otherwise the end state is printed at the else branch.
    if (!options_.quiet || options_.onEvent) {
        recorder.emplace(window_);
        recorder->beginEvent();
    }

    // A false result is reported as a step with no effect on the colour box at step.event.index:
    // Tick reads "ticked already", any other action "not ticked".
    if (!performStep(window_, step) && !options_.quiet) {
        const QString box = colourItemName(step.event.index).toLower();
        out_ << indent
             << (step.action == ScriptStep::Action::Tick
                     ? ScriptRunnerWords::tr("%1 is ticked already: nothing happens").arg(box)
                     : ScriptRunnerWords::tr("%1 is not ticked: nothing happens").arg(box))
             << '\n';
    }
    // What ran up to a handler's failure is printed before the failure.
    const std::exception_ptr failure = HandlerFailure::take();

    if (recorder) {
        // The event is ended and printed before a taken failure is thrown, so the calls that ran
        // up to it still appear.
        const ChainEvent event = recorder->endEvent();
        if (options_.quiet)
            printEndState();
        else
            printTrace(event, out_, options_.palette, options_.frames);
        if (options_.onEvent)
            options_.onEvent(number, heading, event);
    } else {
        printEndState();
    }
    if (failure)
        throw ToolFailure{ToolFailure::Failed,
                          ScriptRunnerWords::tr("%1: event '%2' failed: %3")
                              .arg(planned.where, printableText(step.toString()),
                                   HandlerFailure::describe(failure))};
    if (quiz_)
        quiz_->check(options_.quiet ? QString() : indent, captureState(window_));
    if (!options_.quiet)
        out_ << '\n';
}

void ScriptRunner::warnAboutLongEdit(const PlannedStep &planned)
{
    const UserEvent &event = planned.step.event;
    if (planned.step.action != ScriptStep::Action::Event || event.type != UserEvent::Type::Edit)
        return;
    // For example, with maxLength 4 and the text "abcdef" the warning says the box takes "abcd";
    // the step still runs.
    const int room = window_.EdBit()->maxLength();
    if (event.text.size() <= room)
        return;
    err_ << "varianter-trace: "
         << ScriptRunnerWords::tr("%1: warning: the box takes \"%2\" of \"%3\" (%4 characters)")
                .arg(planned.where, printableText(event.text.left(room)), printableText(event.text),
                     QString::number(characterCount(event.text)))
         << '\n';
    // Flushed at once so the warning is written before the step's own output.
    err_.flush();
}

void ScriptRunner::printEndState()
{
    // Quiet mode prints the bare state per line; otherwise it is indented, prefixed with "=> " and
    // coloured.
    const QString state = captureState(window_).toString();
    if (options_.quiet)
        out_ << state << '\n';
    else
        out_ << indent << options_.palette.state(QStringLiteral("=> ") + state) << '\n';
}
