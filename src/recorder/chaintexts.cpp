/*
 * Turns a recorded event and its run totals into lines for the reader. bitTextPath walks the steps
 * with a stack of open runs, so that each new text written to the edit box is credited to the
 * innermost run open at that point. runLabel names that run, and for the handler the colour boxes
 * share it also names the box, which boxOfRun finds. totalsText sets each count beside its bound.
 */
#include "recorder/chaintexts.h"

#include "recorder/moments.h"
#include "util/printabletext.h"

#include <QCoreApplication>
#include <QStack>
#include <QStringList>

namespace
{

// Gives tr() the ChainTexts context, so these words are translated under that name.
struct ChainTextsWords {
    Q_DECLARE_TR_FUNCTIONS(ChainTexts)
};

// As the list of events shows a typed text: nothing in it reaches the screen raw.
QString quoted(const QString &text)
{
    return quotedEscapedText(text);
}

// The box set just before the run at its own depth, or for the outermost run
// the box the user clicked.
QString boxOfRun(const ChainEvent &event, int begins)
{
    // A run at depth 0 was started by the user, so its box is the control whose reading differs
    // between the readings before the event and those at the run's start.
    const int depth = event.steps.at(begins).depth;
    if (depth == 0)
        return changedControl(event.before, event.steps.at(begins).state);
    // Walks back only while steps are at this depth or deeper, so the search stays within the
    // enclosing run and stops at its start. Unchanged settings are skipped because they set
    // nothing off.
    for (int j = begins - 1; j >= 0 && event.steps.at(j).depth >= depth; --j) {
        const ChainStep &step = event.steps.at(j);
        if (step.depth == depth && step.type == ChainStep::Type::Setting && !step.unchanged)
            return step.control;
    }
    // Empty when no write is found; runLabel then shows the bare handler name.
    return {};
}

} // namespace

QString bitTextPath(const ChainEvent &event)
{
    QStringList texts{quoted(event.before.text)};
    // The first step's text differs from the text before the event only when the user typed into
    // the box before any run.
    if (!event.steps.isEmpty() && event.steps.first().state.text != event.before.text)
        texts
            << ChainTextsWords::tr("%1 from the user").arg(quoted(event.steps.first().state.text));
    QStack<int> openRuns;
    for (int i = 0; i < event.steps.size(); ++i) {
        const ChainStep &step = event.steps.at(i);
        if (step.type == ChainStep::Type::RunBegins) {
            openRuns.push(i);
        } else if (step.type == ChainStep::Type::RunEnds) {
            // A RunEnds with no run open is ignored rather than popping an empty stack.
            if (!openRuns.isEmpty())
                openRuns.pop();
        } else if (step.type == ChainStep::Type::Setting &&
                   step.controlType == ChainStep::Control::Edit && !step.unchanged &&
                   !openRuns.isEmpty()) {
            // An edit write made outside every run is not listed; a write inside a run is credited
            // to the innermost run open, the top of the stack.
            texts << ChainTextsWords::tr("%1 by %2")
                         .arg(quoted(step.text), runLabel(event, openRuns.top()));
        }
    }
    return texts.join(QStringLiteral(" → "));
}

QString runLabel(const ChainEvent &event, int begins)
{
    const ChainStep &step = event.steps.at(begins);
    const QString name = QString::fromLatin1(handlerName(step.handler));
    // Only CkBoxGelbClick carries a box in its label; every other handler is named alone.
    if (step.handler != Handler::CkBoxGelbClick)
        return name;
    const QString box = boxOfRun(event, begins);
    return box.isEmpty() ? name : ChainTextsWords::tr("%1 (for %2)").arg(name, box);
}

QString totalsText(const RunTotals &totals)
{
    QStringList byHandler;
    // Goes over allHandlers so that every handler is listed, even one with 0 runs.
    for (const Handler h : allHandlers)
        byHandler << QStringLiteral("%1 %2").arg(QLatin1String(handlerName(h))).arg(totals.runs(h));
    return ChainTextsWords::tr("Handler runs: %1 in all (at most %2 per event): %3")
               .arg(totals.totalRuns())
               .arg(boundRunsPerEvent)
               .arg(byHandler.join(QStringLiteral(", "))) +
           u'\n' +
           ChainTextsWords::tr("Deepest nesting: %1 runs active at once (at most %2)")
               .arg(totals.maxActive())
               .arg(boundActiveRuns) +
           u'\n' +
           ChainTextsWords::tr("EdBitChange runs active at once: %1 (at most %2)")
               .arg(totals.maxActiveChanges())
               .arg(boundActiveChanges);
}
