#include "chainview/eventtree.h"

#include "recorder/chaintexts.h"
#include "recorder/recordmeaning.h"
#include "recorder/tracelines.h"

#include <QHeaderView>
#include <QStack>

namespace
{

constexpr int stepRole = Qt::UserRole;

} // namespace

EventTree::EventTree(QWidget *parent) : QTreeWidget(parent)
{
    setColumnCount(1);
    setHeaderHidden(true);
    setUniformRowHeights(true);
    setIndentation(14); // deep chains stay within the width
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Deep rows stay readable: the column grows, a scroll bar appears.
    header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    header()->setStretchLastSection(false);
}

void EventTree::setEvent(const ChainEvent &event)
{
    clear();
    struct OpenRun {
        QTreeWidgetItem *row;
        QString name;
        QString entry; // EdBit's text as the run began
    };
    QStack<OpenRun> openRuns;
    QTreeWidgetItem *deepest = nullptr;
    int deepestDepth = -1;
    // Settings that change nothing recede, still readable.
    QColor quiet = palette().color(QPalette::Text);
    const QColor base = palette().color(QPalette::Base);
    quiet.setRgbF(0.6f * quiet.redF() + 0.4f * base.redF(),
                  0.6f * quiet.greenF() + 0.4f * base.greenF(),
                  0.6f * quiet.blueF() + 0.4f * base.blueF());

    for (int i = 0; i < event.steps.size(); ++i) {
        const ChainStep &step = event.steps.at(i);
        if (step.type == ChainStep::Type::RunEnds) {
            if (openRuns.isEmpty())
                continue;
            const OpenRun run = openRuns.pop();
            run.row->setText(0, tr("%1 — EdBit \"%2\" on entry, \"%3\" on exit")
                                    .arg(run.name, run.entry, step.text));
            continue;
        }
        auto *row = openRuns.isEmpty() ? new QTreeWidgetItem(this)
                                       : new QTreeWidgetItem(openRuns.top().row);
        row->setData(0, stepRole, i);
        const QString line = traceLine(step).text();
        switch (step.type) {
        case ChainStep::Type::RunBegins: {
            const QString name = runLabel(event, i);
            // Until its end is recorded; an exception may cut a run short.
            row->setText(0, tr("%1 — EdBit \"%2\" on entry, no end recorded").arg(name, step.text));
            openRuns.push({row, name, step.text});
            if (step.depth > deepestDepth) {
                deepestDepth = step.depth;
                deepest = row;
            }
            break;
        }
        case ChainStep::Type::Setting:
            row->setText(0, line);
            if (step.unchanged)
                row->setForeground(0, quiet);
            break;
        case ChainStep::Type::RecordChange:
            row->setText(
                0, tr("%1 — %2").arg(line, payloadMeaning(step.state.kind, step.state.payload)));
            break;
        case ChainStep::Type::RunEnds:
            break;
        }
    }

    for (QTreeWidgetItem *row = deepest; row; row = row->parent())
        row->setExpanded(true);
    if (deepest)
        scrollToItem(deepest);
}

QTreeWidgetItem *EventTree::rowOfStep(int step) const
{
    for (QTreeWidgetItemIterator it(const_cast<EventTree *>(this)); *it; ++it) {
        if (stepOfRow(*it) == step)
            return *it;
    }
    return nullptr;
}

int EventTree::stepOfRow(const QTreeWidgetItem *row)
{
    return row ? row->data(0, stepRole).toInt() : -1;
}
