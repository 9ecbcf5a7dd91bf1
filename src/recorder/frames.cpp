/*
 * Rebuilds, from a recorded event, the stack of handler runs open at one step, in the way a
 * debugger shows a call stack. framesAt replays the RunBegins and RunEnds steps up to that step to
 * find the open runs. It gives the innermost run the statement that made the step, and gives each
 * outer run the write or handler call that set off the run inside it. localsOf collects the locals
 * each run assigned by then and marks those whose source reading has moved on. The functions at
 * the end turn frames and locals into text.
 */
#include "recorder/frames.h"

#include "recorder/chaintexts.h"
#include "util/printabletext.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

namespace
{

// Gives tr() the Frames context for the words in this file.
struct FramesWords {
    Q_DECLARE_TR_FUNCTIONS(Frames)
};

// The readings the locals at steps[step] are compared with.
const ViewState &stateAt(const ChainEvent &event, int step)
{
    // A step outside the list, such as -1 from local.step - 1 when step is 0, falls back to the
    // readings before the event.
    return step >= 0 && step < event.steps.size() ? event.steps.at(step).state : event.before;
}

// The line where the run opened at begins last acted before the step with
// this index: its own last step or local; its start when it has done nothing.
int lastLineBefore(const ChainEvent &event, int begins, int before)
{
    // The steps a run makes itself are one level deeper than its RunBegins step.
    const int inner = event.steps.at(begins).depth + 1;
    int line = event.steps.at(begins).line;
    int lastStep = begins;
    for (int i = begins + 1; i < before; ++i) {
        const ChainStep &step = event.steps.at(i);
        const bool own =
            step.type == ChainStep::Type::Setting || step.type == ChainStep::Type::RecordChange;
        // Steps of nested runs sit deeper and are skipped. A line of 0 means no line was heard, so
        // the line found so far is kept.
        if (own && step.depth == inner && step.line > 0) {
            line = step.line;
            lastStep = i;
        }
    }
    // A local assigned after that step, before the run inside began.
    for (const LocalAssignment &local : event.locals) {
        // Only locals between the run's last own step and the limit count; of those lines and the
        // step's line, the larger is taken.
        if (local.depth == inner && local.step > lastStep && local.step <= before)
            line = std::max(line, local.line);
    }
    return line;
}

QList<FrameLocal> localsOf(const ChainEvent &event, int begins, int step)
{
    const int inner = event.steps.at(begins).depth + 1;
    const ViewState &now = stateAt(event, step);
    QList<FrameLocal> locals;
    for (const LocalAssignment &local : event.locals) {
        // Skips locals of nested or enclosing runs, locals from an earlier run at the same depth
        // (step at or before begins), and locals assigned after the step.
        if (local.depth != inner || local.step <= begins || local.step > step)
            continue;
        FrameLocal frameLocal{.name = local.name,
                              .value = local.value,
                              .from = local.from,
                              .readingThen = {},
                              .readingNow = {},
                              .stale = false,
                              .line = local.line};
        if (local.from != CopiedFrom::Nothing) {
            frameLocal.readingThen = readingOf(local.from, stateAt(event, local.step - 1));
            frameLocal.readingNow = readingOf(local.from, now);
            // Example: t was copied as "1" while EdBit read "1", and EdBit now reads "101". The
            // reading changed and the value no longer matches it, so t is stale. If the reading
            // later returns to "1", t is not stale.
            frameLocal.stale = frameLocal.readingThen != frameLocal.readingNow &&
                               frameLocal.value != frameLocal.readingNow;
        }
        // A reassigned local replaces its earlier entry in place, so it keeps its first position
        // but shows its last value.
        const auto same = std::find_if(locals.begin(), locals.end(),
                                       [&](const FrameLocal &l) { return l.name == local.name; });
        if (same != locals.end())
            *same = frameLocal;
        else
            locals << frameLocal;
    }
    return locals;
}

} // namespace

SourceSpan statementOfStep(const ChainEvent &event, int step, const HandlerSource &source)
{
    if (step < 0 || step >= event.steps.size())
        return {};
    const ChainStep &at = event.steps.at(step);
    if (at.type == ChainStep::Type::RunEnds) {
        // The run ends where its body does.
        const SourceSpan body = source.body(at.handler);
        // A RunEnds step carries no line of its own, so it points at the last line of the
        // handler's body.
        return {body.last, body.last};
    }
    if (at.line > 0)
        return source.statementAt(at.line);
    return {};
}

QList<Frame> framesAt(const ChainEvent &event, int step, const HandlerSource &source)
{
    if (step < 0 || step >= event.steps.size())
        return {};
    QList<int> open; // the RunBegins steps of the runs open, outermost first
    // The step itself is left out of the replay, so a run that ends at that step still counts as
    // open and is shown at its body's end.
    for (int i = 0; i < step; ++i) {
        const ChainStep::Type type = event.steps.at(i).type;
        if (type == ChainStep::Type::RunBegins)
            open << i;
        else if (type == ChainStep::Type::RunEnds && !open.isEmpty())
            open.removeLast();
    }
    // A run that begins at the step is open at it, so its frame shows it just starting.
    if (event.steps.at(step).type == ChainStep::Type::RunBegins)
        open << step;

    QList<Frame> frames;
    // Goes from the last opened run to the first, so frames come out innermost first.
    for (qsizetype k = open.size() - 1; k >= 0; --k) {
        const int begins = open.at(k);
        const ChainStep &run = event.steps.at(begins);
        Frame frame;
        frame.begins = begins;
        frame.handler = run.handler;
        frame.label = runLabel(event, begins);
        frame.locals = localsOf(event, begins, step);
        if (k == open.size() - 1) {
            frame.statement = statementOfStep(event, step, source);
            if (frame.statement.isEmpty()) // a record change seen only as a run began or ended
                frame.statement = source.statementAt(lastLineBefore(event, begins, step + 1));
        } else {
            // Stopped where the run inside it began: in the write that set it
            // off, or else in the call of its handler.
            const int inner = open.at(k + 1);
            // The step just before the inner run's start; a real write one level inside this run
            // is what set the inner run off.
            const ChainStep &cause = event.steps.at(inner - 1);
            if (cause.type == ChainStep::Type::Setting && !cause.unchanged &&
                cause.depth == run.depth + 1) {
                frame.statement = source.statementAt(cause.line);
            } else {
                // Otherwise the body is searched for the call of the inner handler after the run's
                // last line. When callOf finds none (0), the last line itself is used.
                const int last = lastLineBefore(event, begins, inner);
                const int call =
                    source.callOf(event.steps.at(inner).handler, last, source.body(run.handler));
                frame.statement = source.statementAt(call > 0 ? call : last);
            }
        }
        frames << frame;
    }
    return frames;
}

// Nothing breaks out of the switch and gives an empty text.
QString copiedFromName(CopiedFrom from)
{
    switch (from) {
    case CopiedFrom::Nothing:
        break;
    case CopiedFrom::BitText:
        return QStringLiteral("EdBit");
    case CopiedFrom::Boolean:
        return QStringLiteral("RaGrBoolean");
    case CopiedFrom::Colour:
        return QStringLiteral("RaGrType");
    case CopiedFrom::ColourSet:
        return FramesWords::tr("the set of ticked boxes");
    }
    return {};
}

QString oldCopyOf(CopiedFrom from)
{
    // The set of ticked boxes gets a whole sentence of its own, so a translation can bend its
    // name.
    if (from == CopiedFrom::ColourSet)
        return FramesWords::tr("an old copy of the set of ticked boxes");
    return FramesWords::tr("an old copy of %1").arg(copiedFromName(from));
}

QString readingOf(CopiedFrom from, const ViewState &state)
{
    switch (from) {
    case CopiedFrom::Nothing:
        break;
    case CopiedFrom::BitText:
        return quotedEscapedText(state.text);
    case CopiedFrom::Boolean:
        return booleanItemName(state.boolean);
    case CopiedFrom::Colour:
        return colourItemName(state.colour);
    case CopiedFrom::ColourSet:
        // Read in a sentence: "rot, lila", where the trace's own lines keep "rot,lila".
        return tickedNames(state.ticked).replace(u',', QLatin1String(", "));
    }
    return {};
}

QString frameLocalText(const FrameLocal &local)
{
    const QString text = QStringLiteral("%1 = %2").arg(local.name, local.value);
    // A local that is not stale is shown as name and value only.
    if (!local.stale)
        return text;
    return FramesWords::tr("%1 (%2: %3 then, %4 now)")
        .arg(text, oldCopyOf(local.from), local.readingThen, local.readingNow);
}

QString frameHeading(const Frame &frame)
{
    // Uses the first line of the statement's span.
    return FramesWords::tr("%1 at line %2").arg(frame.label).arg(frame.statement.first);
}

QString frameText(const Frame &frame)
{
    QStringList locals;
    for (const FrameLocal &local : frame.locals)
        locals << frameLocalText(local);
    // A frame without locals shows just its heading.
    if (locals.isEmpty())
        return frameHeading(frame);
    return FramesWords::tr("%1: %2").arg(frameHeading(frame), locals.join(QStringLiteral("; ")));
}
