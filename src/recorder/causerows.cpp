#include "recorder/causerows.h"

#include <QStack>

QList<CauseRow> causeRows(const ChainEvent &event)
{
    struct OpenRun {
        int row;
        int lastSetting; // the row of the run's latest control setting; -1 before one
    };
    QList<CauseRow> rows;
    QStack<OpenRun> open;
    for (int i = 0; i < event.steps.size(); ++i) {
        const ChainStep &step = event.steps.at(i);
        if (step.type == ChainStep::Type::RunEnds) {
            if (!open.isEmpty())
                open.pop();
            // A write sets off the run that follows it at once; what the
            // handler does after that run is its own.
            if (!open.isEmpty())
                open.top().lastSetting = -1;
            continue;
        }
        CauseRow row{i, 0, -1};
        if (!open.isEmpty()) {
            row.parent = open.top().row;
            const int setting = open.top().lastSetting;
            // A setting that changed nothing runs nothing: a run after it was
            // called by the handler itself.
            if (step.type == ChainStep::Type::RunBegins && setting >= 0 &&
                !event.steps.at(rows.at(setting).step).unchanged)
                row.parent = setting;
            row.level = rows.at(row.parent).level + 1;
        }
        rows << row;
        if (step.type == ChainStep::Type::RunBegins)
            open.push({int(rows.size()) - 1, -1});
        else if (step.type == ChainStep::Type::Setting && !open.isEmpty())
            open.top().lastSetting = int(rows.size()) - 1;
    }
    return rows;
}
