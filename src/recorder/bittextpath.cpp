/*
 * Builds one line of the bit text's history for an event. It starts with the text before the
 * event, then the user's own edit, then each write that changed an edit control inside a run. Each
 * write is labelled by the innermost run open at that step; writes outside any run are left out.
 */
#include "recorder/bittextpath.h"

#include "recorder/runlabel.h"

#include <QCoreApplication>
#include <QStack>
#include <QStringList>

namespace
{

struct Words {
    Q_DECLARE_TR_FUNCTIONS(BitTextPath)
};

QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

QString bitTextPath(const ChainEvent &event)
{
    QStringList texts{quoted(event.before.text)};
    // The user's edit counts only when the first step already shows a text other than the one
    // before the event.
    if (!event.steps.isEmpty() && event.steps.first().state.text != event.before.text)
        texts << Words::tr("%1 from the user").arg(quoted(event.steps.first().state.text));
    // Holds the step indices of runs begun and not yet ended.
    QStack<int> openRuns;
    for (int i = 0; i < event.steps.size(); ++i) {
        const ChainStep &step = event.steps.at(i);
        if (step.type == ChainStep::Type::RunBegins) {
            openRuns.push(i);
        } else if (step.type == ChainStep::Type::RunEnds) {
            // An end without an open run is skipped instead of popping an empty stack.
            if (!openRuns.isEmpty())
                openRuns.pop();
        } else if (step.type == ChainStep::Type::Setting &&
                   step.controlType == ChainStep::Control::Edit && !step.unchanged &&
                   !openRuns.isEmpty()) {
            texts << Words::tr("%1 by %2").arg(quoted(step.text), runLabel(event, openRuns.top()));
        }
    }
    return texts.join(QStringLiteral(" → "));
}
