#include "recorder/moments.h"

#include "form/menue.h"

QString changedControl(const ViewState &from, const ViewState &to)
{
    if (from.text != to.text)
        return EdBitName;
    if (from.colour != to.colour)
        return RaGrTypeName;
    if (from.boolean != to.boolean)
        return RaGrBooleanName;
    for (int i = 0; i < colourCount; ++i) {
        if ((from.ticked ^ to.ticked) & colourBit(i))
            return colourBoxName(i);
    }
    return {};
}

QList<Moment> momentsOf(const ChainEvent &event)
{
    QList<Moment> moments{Moment{event.before, {}, -1}};
    if (!event.steps.isEmpty()) {
        const ViewState &acted = event.steps.first().state;
        if (const QString control = changedControl(event.before, acted); !control.isEmpty())
            moments << Moment{acted, control, -1};
    }
    for (int i = 0; i < event.steps.size(); ++i) {
        const ChainStep &step = event.steps.at(i);
        if (!step.isWrite())
            continue;
        const QString written = step.type == ChainStep::Type::RecordChange
                                    ? QStringLiteral("ValueRecord")
                                    : step.control;
        moments << Moment{step.state, written, i};
    }
    return moments;
}
