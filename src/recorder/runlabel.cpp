#include "recorder/runlabel.h"

#include "recorder/steppoints.h"

#include <QCoreApplication>

namespace
{

struct Words {
    Q_DECLARE_TR_FUNCTIONS(RunLabel)
};

// The box set just before the run at its own depth, or for the outermost run
// the box the user clicked.
QString boxOfRun(const ChainEvent &event, int begins)
{
    const int depth = event.steps.at(begins).depth;
    if (depth == 0)
        return changedControl(event.before, event.steps.at(begins).state);
    for (int j = begins - 1; j >= 0 && event.steps.at(j).depth >= depth; --j) {
        const ChainStep &step = event.steps.at(j);
        if (step.depth == depth && step.type == ChainStep::Type::Setting && !step.unchanged)
            return step.control;
    }
    return {};
}

} // namespace

QString runLabel(const ChainEvent &event, int begins)
{
    const ChainStep &step = event.steps.at(begins);
    const QString name = QString::fromLatin1(handlerName(step.handler));
    if (step.handler != Handler::CkBoxGelbClick)
        return name;
    const QString box = boxOfRun(event, begins);
    return box.isEmpty() ? name : Words::tr("%1 (for %2)").arg(name, box);
}
