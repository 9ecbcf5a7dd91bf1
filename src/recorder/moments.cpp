/*
 * Turns one chain event into the moments to step through: the state before it, then one moment per
 * column of its chart layout, each with the state after that column's step and the name of what
 * was just written. changedControl finds the first control whose reading differs between two view
 * states, and momentsOf uses it only for the first run start.
 */
#include "recorder/moments.h"

#include "form/menue.h"
#include "recorder/chartlayout.h"

QString changedControl(const ViewState &from, const ViewState &to)
{
    // A fixed order decides when several readings change: text, then the enumeration, then the
    // Boolean, then the boxes by index.
    if (from.text != to.text)
        return EdBitName;
    if (from.colour != to.colour)
        return RaGrTypeName;
    if (from.boolean != to.boolean)
        return RaGrBooleanName;
    for (int i = 0; i < colourCount; ++i) {
        // The XOR leaves set only the bits that changed, and each box's bit is tested in index
        // order.
        if ((from.ticked ^ to.ticked) & colourBit(i))
            return colourBoxName(i);
    }
    return {};
}

QList<Moment> momentsOf(const ChainEvent &event)
{
    QList<Moment> moments{Moment{event.before, {}, -1}};
    const ChartLayout layout = chartLayout(event);
    for (const ChartColumn &column : layout.columns) {
        const ChainStep &step = event.steps.at(column.step);
        QString written;
        switch (column.kind) {
        case ChartColumn::Kind::RunStart:
            // The first run starts on the user's change, which the step shows.
            if (moments.size() == 1)
                written = changedControl(event.before, step.state);
            break;
        case ChartColumn::Kind::RecordChange:
            written = QStringLiteral("ValueRecord");
            break;
        case ChartColumn::Kind::Write:
        case ChartColumn::Kind::Unchanged:
            written = step.control;
            break;
        }
        // A step with no column, such as a run's end, gets no moment, so stepIndex can skip
        // values.
        moments << Moment{step.state, written, column.step};
    }
    return moments;
}
