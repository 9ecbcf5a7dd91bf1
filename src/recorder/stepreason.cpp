/*
 * Builds the plain-words reason for one step of an event. stepReason chooses by step type: a
 * RunBegins says what started the run, a RunEnds says what resumes, and a setting or record change
 * goes to writeReason. writeReason joins the step's effect, the if that chose the statement along
 * with the record fields as that if saw them, and the locals the statement and condition were made
 * from. The frames list the innermost run first; it gives the running handler's label, statement
 * and locals, and frames.at(1) is the run around it.
 */
#include "recorder/stepreason.h"

#include "recorder/frames.h"
#include "recorder/moments.h"
#include "recorder/recordmeaning.h"
#include "recorder/tracelines.h"
#include "util/printabletext.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>

namespace
{

struct StepReasonWords {
    Q_DECLARE_TR_FUNCTIONS(StepReason)
};

QString withoutComment(const QString &code)
{
    // Everything from the first "//" on is dropped, so names in a trailing comment are not taken
    // for locals.
    const qsizetype comment = code.indexOf(QLatin1String("//"));
    return comment < 0 ? code : code.left(comment).trimmed();
}

// The frame's locals that names mention, then those their own assignments
// mention, and so on: what the statement was made from. Once each, in order.
QList<FrameLocal> localsBehind(const Frame &frame, QStringList names, const HandlerSource &source)
{
    QList<FrameLocal> found;
    // names grows while this loop runs, so the index-based loop also reaches names added by
    // earlier locals; a name is added only when absent, so the loop ends.
    for (qsizetype i = 0; i < names.size(); ++i) {
        const auto local = std::find_if(frame.locals.begin(), frame.locals.end(),
                                        [&](const FrameLocal &l) { return l.name == names.at(i); });
        // A name that is not a local of this frame, or a local already found, is skipped.
        if (local == frame.locals.end() ||
            std::any_of(found.begin(), found.end(),
                        [&](const FrameLocal &l) { return l.name == local->name; }))
            continue;
        found << *local;
        // The statement at the local's own line is the one that assigned it; the names in it join
        // the end of the queue, to be traced in turn.
        const QString made = withoutComment(source.statementText(source.statementAt(local->line)));
        for (const QString &name : namesIn(made)) {
            if (!names.contains(name))
                names << name;
        }
    }
    return found;
}

QString valueText(const FrameLocal &local)
{
    // A stale copy is stated here without its source, because staleText explains that source in a
    // sentence of its own.
    if (local.from == CopiedFrom::Nothing || local.stale) // an old copy is told apart below
        return StepReasonWords::tr("%1 is %2").arg(local.name, local.value);
    return StepReasonWords::tr("%1 is %2, taken from %3 (then %4)")
        .arg(local.name, local.value, copiedFromName(local.from), local.readingThen);
}

QString staleText(const FrameLocal &local)
{
    return StepReasonWords::tr("%1 is %2, taken when that showed %3; %4 shows %5 now, but "
                               "%1 still holds %6.")
        .arg(local.name, oldCopyOf(local.from), local.readingThen, copiedFromName(local.from),
             local.readingNow, local.value);
}

// The record's fields an if tests, as they were when it tested them: before
// the frame's first step inside the branch.
QStringList recordAsTested(const ChainEvent &event, int step, const Frame &frame,
                           const Condition &condition)
{
    // Only ValueRecord.Kind and ValueRecord.Payload in the condition text are reported; other
    // names are left to localsBehind.
    static const QRegularExpression field(QStringLiteral(R"(ValueRecord\.(Kind|Payload))"));
    QStringList said;
    const int inner = event.steps.at(frame.begins).depth + 1;
    int first = step;
    // The first step of this run, at the run's inner depth and inside the branch, that writes a
    // control or the record marks where the branch began acting; the state just before it is what
    // the if saw. With no such step, the state before the current step is used.
    for (int i = frame.begins + 1; i <= step; ++i) {
        const ChainStep &s = event.steps.at(i);
        if (s.depth == inner && condition.branch.contains(s.line) &&
            (s.type == ChainStep::Type::Setting || s.type == ChainStep::Type::RecordChange)) {
            first = i;
            break;
        }
    }
    // std::max keeps the index at 0 when the first such step is step 0.
    const ViewState &tested = event.steps.at(std::max(first - 1, 0)).state;
    for (const QRegularExpressionMatch &match : field.globalMatch(condition.text)) {
        const bool payload = match.captured(1) == QLatin1String("Payload");
        const QString value = payload ? QString::number(tested.payload) : kindName(tested.kind);
        const QString text =
            StepReasonWords::tr("%1 was %2 when the if tested it").arg(match.captured(0), value);
        // A field named twice in the condition is stated once.
        if (!said.contains(text))
            said << text;
    }
    return said;
}

QString effectOf(const ChainStep &at, const Frame &frame)
{
    if (at.type == ChainStep::Type::Setting)
        return StepReasonWords::tr("%1 sets %2 to %3")
            .arg(frame.label, at.control, settingValue(at));
    // Example: Kind vkColour with Payload 4 reads "Kind=vkColour, Payload=4 (no colour)".
    return StepReasonWords::tr("%1 has written ValueRecord: Kind=%2, Payload=%3 (%4)")
        .arg(frame.label, kindName(at.state.kind))
        .arg(at.state.payload)
        .arg(payloadMeaning(at.state.kind, at.state.payload));
}

// A setting or a change of the record: what it did, the if that chose its
// statement, the locals it was made from, and any of them that is an old copy.
QString writeReason(const ChainEvent &event, int step, const Frame &frame,
                    const HandlerSource &source)
{
    const ChainStep &at = event.steps.at(step);
    QString sentence = effectOf(at, frame);
    const QString code = withoutComment(source.statementText(frame.statement));
    // The if is looked up from the first line of the frame's statement; empty condition text means
    // no if chose the statement, and then no "because" clause is added.
    const Condition condition = source.conditionAt(frame.statement.first);
    QStringList values;
    if (!condition.text.isEmpty()) {
        sentence += condition.holds
                        ? StepReasonWords::tr(", because %1 is true").arg(condition.text)
                        : StepReasonWords::tr(", because %1 is false").arg(condition.text);
        values << recordAsTested(event, step, frame, condition);
    }
    // Condition names come before statement names, so the locals behind the test are stated first.
    const QList<FrameLocal> locals =
        localsBehind(frame, namesIn(condition.text) + namesIn(code), source);
    for (const FrameLocal &local : locals)
        values << valueText(local);
    if (!values.isEmpty())
        sentence += QStringLiteral(": ") + values.join(QStringLiteral(", "));
    sentence += u'.';
    // A setting that left the control as it was adds a note that no handler run follows it.
    if (at.type == ChainStep::Type::Setting && at.unchanged)
        sentence += u' ' + StepReasonWords::tr("%1 holds %2 already, so no handler runs.")
                               .arg(at.control, settingValue(at));
    // Each stale local gets its own sentence after the main one, in the order localsBehind found
    // them.
    for (const FrameLocal &local : locals) {
        if (local.stale)
            sentence += u' ' + staleText(local);
    }
    return sentence;
}

QString runBeginsReason(const ChainEvent &event, int step, const QList<Frame> &frames)
{
    const ChainStep &at = event.steps.at(step);
    const QString name = QString::fromLatin1(handlerName(at.handler));
    const QString text = quotedEscapedText(at.text);
    // With a single frame the run is the outermost one, started by the user. The control is found
    // from the reading that differs from the state before the event; when no reading differs, the
    // control is empty and the run is simply said to start.
    if (frames.size() < 2) {
        const QString control = changedControl(event.before, at.state);
        if (control.isEmpty())
            return StepReasonWords::tr("%1 starts; EdBit holds %2.").arg(name, text);
        return StepReasonWords::tr("The user's change of %1 runs its handler, %2; EdBit holds %3.")
            .arg(control, name, text);
    }
    const Frame &outer = frames.at(1);
    // The step before a nested RunBegins tells whether a changing setting at the run's own depth
    // set it off; otherwise the outer run called it directly.
    const ChainStep &cause = event.steps.at(step - 1);
    if (cause.type == ChainStep::Type::Setting && !cause.unchanged && cause.depth == at.depth)
        return StepReasonWords::tr(
                   "%1 has just set %2 to %3, and a change of %2 runs its handler at once: "
                   "%4 starts inside %1; EdBit holds %5.")
            .arg(outer.label, cause.control, settingValue(cause), frames.first().label, text);
    return StepReasonWords::tr("%1 calls %2; EdBit holds %3.").arg(outer.label, name, text);
}

} // namespace

QString stepReason(const ChainEvent &event, int step, const HandlerSource &source)
{
    return stepReason(event, step, framesAt(event, step, source), source);
}

QString stepReason(const ChainEvent &event, int step, const QList<Frame> &frames,
                   const HandlerSource &source)
{
    // A step outside the event's steps gives an empty reason.
    if (step < 0 || step >= event.steps.size())
        return {};
    const ChainStep &at = event.steps.at(step);
    // No frame means no handler run was open; only a record change has something to say then.
    if (frames.isEmpty()) {
        if (at.type != ChainStep::Type::RecordChange)
            return {};
        return StepReasonWords::tr(
                   "ValueRecord changed outside every handler run: Kind=%1, Payload=%2.")
            .arg(kindName(at.state.kind))
            .arg(at.state.payload);
    }
    switch (at.type) {
    case ChainStep::Type::RunBegins:
        return runBeginsReason(event, step, frames);
    case ChainStep::Type::RunEnds:
        // With an outer frame the reason names the run that resumes; with none, the event ends at
        // this step.
        return frames.size() > 1
                   ? StepReasonWords::tr(
                         "%1 ends with EdBit %2; %3 goes on after the statement that "
                         "started it.")
                         .arg(frames.first().label, quotedEscapedText(at.text), frames.at(1).label)
                   : StepReasonWords::tr("%1 ends with EdBit %2: the event is over.")
                         .arg(frames.first().label, quotedEscapedText(at.text));
    case ChainStep::Type::Setting:
    case ChainStep::Type::RecordChange:
        break;
    }
    return writeReason(event, step, frames.first(), source);
}
