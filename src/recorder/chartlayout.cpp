#include "recorder/chartlayout.h"

#include "recorder/chaintexts.h"

#include <algorithm>

namespace
{

// What the chart needs of a step. Everything read from ChainStep is read here,
// so a change of its shape touches this function only.
struct StepFacts {
    ChainStep::Type type;
    int depth;
    Handler handler;
    bool write;
    bool unchanged;
    QString control;
};

QList<StepFacts> stepFacts(const ChainEvent &event)
{
    QList<StepFacts> facts;
    facts.reserve(event.steps.size());
    for (const ChainStep &step : event.steps)
        facts << StepFacts{step.type,      step.depth,     step.handler,
                           step.isWrite(), step.unchanged, step.control};
    return facts;
}

// The run a step at index sets off at once: the index of its RunBegins, or -1.
// A change of the record noted in between belongs to the write.
int runSetOff(const QList<StepFacts> &facts, int index)
{
    const int depth = index < 0 ? 0 : facts.at(index).depth;
    for (int j = index + 1; j < facts.size(); ++j) {
        if (facts.at(j).type == ChainStep::Type::RecordChange)
            continue;
        return facts.at(j).type == ChainStep::Type::RunBegins && facts.at(j).depth == depth ? j
                                                                                            : -1;
    }
    return -1;
}

// The first RunEnds after index at depth or less; -1 when none.
int runEnd(const QList<StepFacts> &facts, int index, int depth)
{
    for (int j = index + 1; j < facts.size(); ++j) {
        if (facts.at(j).type == ChainStep::Type::RunEnds && facts.at(j).depth <= depth)
            return j;
    }
    return -1;
}

// The next step that has a column: any but a run's end.
int nextColumn(const QList<StepFacts> &facts, int index)
{
    for (int j = index + 1; j < facts.size(); ++j) {
        if (facts.at(j).type != ChainStep::Type::RunEnds)
            return j;
    }
    return static_cast<int>(facts.size());
}

} // namespace

int ChartLayout::columnAtOrBefore(int step) const
{
    int found = -1;
    for (int i = 0; i < columns.size() && columns.at(i).step <= step; ++i)
        found = i;
    return found;
}

ChartLayout chartLayout(const ChainEvent &event)
{
    const QList<StepFacts> facts = stepFacts(event);
    ChartLayout layout;
    QList<int> open; // indexes into layout.bars of the runs not ended yet
    for (int i = 0; i < facts.size(); ++i) {
        const StepFacts &step = facts.at(i);
        ChartColumn column;
        column.step = i;
        column.depth = step.depth;
        switch (step.type) {
        case ChainStep::Type::RunEnds:
            if (!open.isEmpty()) {
                ChartBar &bar = layout.bars[open.takeLast()];
                bar.endsStep = i;
                bar.lastColumn = static_cast<int>(layout.columns.size()) - 1;
            }
            continue;
        case ChainStep::Type::RunBegins:
            column.kind = ChartColumn::Kind::RunStart;
            column.label = QString::fromLatin1(handlerName(step.handler));
            open << static_cast<int>(layout.bars.size());
            layout.bars << ChartBar{step.handler,
                                    runLabel(event, i),
                                    step.depth,
                                    static_cast<int>(layout.columns.size()),
                                    static_cast<int>(layout.columns.size()),
                                    i,
                                    -1};
            layout.depths = std::max(layout.depths, step.depth + 1);
            break;
        case ChainStep::Type::RecordChange:
            column.kind = ChartColumn::Kind::RecordChange;
            column.label = QStringLiteral("ValueRecord");
            break;
        case ChainStep::Type::Setting:
            column.kind = step.unchanged ? ChartColumn::Kind::Unchanged : ChartColumn::Kind::Write;
            column.label = step.control;
            column.setsOffRun = !step.unchanged && runSetOff(facts, i) >= 0;
            break;
        }
        layout.columns << column;
    }
    // A run an exception left without its end reaches to the last column.
    for (const int bar : open)
        layout.bars[bar].lastColumn = static_cast<int>(layout.columns.size()) - 1;
    layout.runs = event.totals.totalRuns();
    layout.deepestChanges = event.totals.maxActiveChanges();
    return layout;
}

int stepEnd(const ChainEvent &event)
{
    return static_cast<int>(event.steps.size());
}

int stepOver(const ChainEvent &event, int step)
{
    const QList<StepFacts> facts = stepFacts(event);
    if (step >= static_cast<int>(facts.size()))
        return stepEnd(event);
    const int begins = (step < 0 || facts.at(step).write) ? runSetOff(facts, step) : -1;
    if (begins < 0)
        return nextColumn(facts, step);
    const int ends = runEnd(facts, begins, facts.at(begins).depth);
    return ends < 0 ? stepEnd(event) : nextColumn(facts, ends);
}

int stepOut(const ChainEvent &event, int step)
{
    const QList<StepFacts> facts = stepFacts(event);
    if (step < 0 || step >= static_cast<int>(facts.size()))
        return stepEnd(event);
    const StepFacts &at = facts.at(step);
    // A run's start counts as inside the run it starts.
    const int inside = at.type == ChainStep::Type::RunBegins ? at.depth + 1 : at.depth;
    if (inside == 0)
        return stepEnd(event);
    const int ends = runEnd(facts, step, inside - 1);
    return ends < 0 ? stepEnd(event) : nextColumn(facts, ends);
}
