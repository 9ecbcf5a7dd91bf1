#include "runner.h"

#include "controls/edit.h"
#include "menue.h"
#include "quiz.h"
#include "runcounter.h"
#include "tracer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QStringList>
#include <memory>

namespace
{

const QString indent = QStringLiteral("  ");

// "EdBitChange 3, UpdateViewsFromBits 2, ..." for the handlers that ran.
QString runsByHandler(const RunCounter &counter)
{
    QStringList parts;
    for (const Handler h : allHandlers) {
        if (counter.runs(h) > 0)
            parts
                << QStringLiteral("%1 %2").arg(QLatin1String(handlerName(h))).arg(counter.runs(h));
    }
    return parts.join(QStringLiteral(", "));
}

// "EdBit", "CkBoxGelb", "RaGrType item Blau".
QString focusName(const QWidget *widget)
{
    if (!widget)
        return QStringLiteral("nothing");
    if (!widget->objectName().isEmpty())
        return widget->objectName();
    if (const auto *item = qobject_cast<const QAbstractButton *>(widget);
        item && item->parentWidget() && !item->parentWidget()->objectName().isEmpty())
        return QStringLiteral("%1 item %2").arg(item->parentWidget()->objectName(), item->text());
    return QString::fromLatin1(widget->metaObject()->className());
}

} // namespace

ScriptRunner::ScriptRunner(TVRekord &window, QTextStream &out, QTextStream &err, RunOptions options)
    : window_(window), out_(out), err_(err), options_(options), start_(captureState(window))
{
}

void ScriptRunner::run(const QList<PlannedStep> &steps)
{
    for (int i = 0; i < steps.size(); ++i)
        runStep(i + 1, steps.at(i));
    if (quiz_)
        quiz_->printScore();
}

void ScriptRunner::runStep(int number, const PlannedStep &planned)
{
    const ScriptStep &step = planned.step;
    const Palette &palette = options_.palette;
    if (!options_.quiet)
        out_ << palette.heading(QStringLiteral("%1. %2").arg(number).arg(step.toString())) << '\n';

    if (step.action == ScriptStep::Action::Reset) {
        restoreState(window_, start_);
        window_.EdBit()->setFocus(Qt::OtherFocusReason);
        printEndState();
        if (!options_.quiet)
            out_ << '\n';
        return;
    }

    if (quiz_)
        quiz_->ask(options_.quiet ? QString() : indent);
    warnAboutLongEdit(planned);

    RunCounter counter;
    std::unique_ptr<Tracer> tracer;
    if (!options_.quiet)
        tracer = std::make_unique<Tracer>(out_, palette);

    const bool ticked = captureState(window_).ticked & (1u << step.event.index);
    if (step.action == ScriptStep::Action::Tick && ticked) {
        if (!options_.quiet)
            out_ << indent << colourItemName(step.event.index).toLower()
                 << " is ticked already: nothing happens\n";
    } else if (step.action == ScriptStep::Action::Untick && !ticked) {
        if (!options_.quiet)
            out_ << indent << colourItemName(step.event.index).toLower()
                 << " is not ticked: nothing happens\n";
    } else {
        const QWidget *focusBefore = QApplication::focusWidget();
        applyEvent(window_, step.event);
        const QWidget *focusAfter = QApplication::focusWidget();
        if (tracer && focusAfter != focusBefore)
            out_ << indent << "focus now on " << focusName(focusAfter) << '\n';
    }
    tracer.reset();

    printEndState();
    if (!options_.quiet) {
        out_ << indent << "runs: " << counter.totalRuns();
        if (counter.totalRuns() > 0)
            out_ << " (" << runsByHandler(counter) << "), deepest nesting: " << counter.maxActive();
        out_ << '\n';
    }
    if (quiz_)
        quiz_->check(options_.quiet ? QString() : indent, window_.EdBit()->text());
    if (!options_.quiet)
        out_ << '\n';
}

void ScriptRunner::warnAboutLongEdit(const PlannedStep &planned)
{
    const UserEvent &event = planned.step.event;
    if (planned.step.action != ScriptStep::Action::Event || event.type != UserEvent::Type::Edit)
        return;
    const int room = window_.EdBit()->maxLength();
    if (event.text.size() <= room)
        return;
    err_ << "varianter-trace: " << planned.where << ": warning: \"" << event.text
         << "\" is longer than " << room << " characters; the box takes \"" << event.text.left(room)
         << "\"\n";
    err_.flush();
}

void ScriptRunner::printEndState()
{
    const QString state = captureState(window_).toString();
    if (options_.quiet)
        out_ << state << '\n';
    else
        out_ << indent << options_.palette.state(QStringLiteral("=> ") + state) << '\n';
}
