#include "chainview/eventtree.h"

#include "chainview/onelinedelegate.h"
#include "chainview/stepcursor.h"
#include "recorder/causerows.h"
#include "recorder/chaintexts.h"
#include "recorder/recordmeaning.h"
#include "recorder/tracelines.h"
#include "util/colourcontrast.h"
#include "util/printabletext.h"

#include <QHash>
#include <QHeaderView>
#include <QScrollBar>
#include <QStack>

namespace
{

constexpr int stepRole = Qt::UserRole;

} // namespace

EventTree::EventTree(QWidget *parent) : QTreeWidget(parent)
{
    setColumnCount(1);
    // Hidden, but named for screen readers rather than "1".
    setHeaderLabel(tr("Step of the chain"));
    setHeaderHidden(true);
    setUniformRowHeights(true);
    setIndentation(14); // deep chains stay within the width
    setSelectionMode(QAbstractItemView::SingleSelection);
    // The delegate marks the row with the focus in light and dark palettes
    // alike: the style draws no mark on a selected row.
    setItemDelegate(new OneLineDelegate(true, this));
    // The column is as wide as the tree and never scrolls sideways, so that
    // the start of every row, its nesting and its handler, is always in view;
    // a row too long for it ends in "…", and its tool tip holds it whole.
    header()->setStretchLastSection(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideRight);
    // It changes with every event: its own background spares painting the
    // page behind it again.
    verticalScrollBar()->setAutoFillBackground(true);
}

void EventTree::setEvent(const ChainEvent &event)
{
    clear();
    // Settings that change nothing recede, still readable.
    const QColor quiet =
        mixedColour(palette().color(QPalette::Text), palette().color(QPalette::Base), 0.4);

    // Real children, so that the accessibility tree reports level and parent.
    const QList<CauseRow> causes = causeRows(event);
    QList<QTreeWidgetItem *> rows;
    rows.reserve(causes.size());
    QList<QTreeWidgetItem *> topRows;
    QHash<int, QTreeWidgetItem *> runRows; // by the index of its start
    QStack<int> openRuns;
    QTreeWidgetItem *deepest = nullptr;
    int deepestDepth = -1;
    for (const CauseRow &cause : causes) {
        // Built apart and added at once: the view takes in all rows in one go.
        auto *row = cause.parent < 0 ? topRows.emplace_back(new QTreeWidgetItem)
                                     : new QTreeWidgetItem(rows.at(cause.parent));
        rows << row;
        const ChainStep &step = event.steps.at(cause.step);
        row->setData(0, stepRole, cause.step);
        switch (step.type) {
        case ChainStep::Type::RunBegins:
            // Until its end is recorded; an exception may cut a run short.
            row->setText(0, tr("%1 — EdBit \"%2\" on entry, no end recorded")
                                .arg(runLabel(event, cause.step), escapedText(step.text)));
            runRows.insert(cause.step, row);
            if (step.depth > deepestDepth) {
                deepestDepth = step.depth;
                deepest = row;
            }
            break;
        case ChainStep::Type::Setting:
            row->setText(0, traceLine(step).text());
            if (step.unchanged)
                row->setForeground(0, quiet);
            break;
        case ChainStep::Type::RecordChange:
            row->setText(0, tr("%1 — %2").arg(traceLine(step).text(),
                                              payloadMeaning(step.state.kind, step.state.payload)));
            break;
        case ChainStep::Type::RunEnds:
            break;
        }
    }
    // A run's row says the bit text on exit once its end is known.
    for (int i = 0; i < event.steps.size(); ++i) {
        const ChainStep &step = event.steps.at(i);
        if (step.type == ChainStep::Type::RunBegins) {
            openRuns.push(i);
        } else if (step.type == ChainStep::Type::RunEnds && !openRuns.isEmpty()) {
            const int begins = openRuns.pop();
            if (QTreeWidgetItem *row = runRows.value(begins))
                row->setText(0, tr("%1 — EdBit \"%2\" on entry, \"%3\" on exit")
                                    .arg(runLabel(event, begins),
                                         escapedText(event.steps.at(begins).text),
                                         escapedText(step.text)));
        }
    }

    // Qt's tree cells say their nesting to no screen reader of their own: the
    // description tells level and parent.
    for (int i = 0; i < causes.size(); ++i) {
        const CauseRow &cause = causes.at(i);
        rows.at(i)->setData(0, Qt::AccessibleDescriptionRole,
                            cause.parent < 0 ? tr("Level %1").arg(cause.level + 1)
                                             : tr("Level %1, under: %2")
                                                   .arg(QString::number(cause.level + 1),
                                                        rows.at(cause.parent)->text(0)));
    }

    addTopLevelItems(topRows);
    {
        const QSignalBlocker once(this); // measured below
        for (QTreeWidgetItem *row = deepest; row; row = row->parent())
            row->setExpanded(true);
    }
    if (deepest)
        scrollToItem(deepest);
}

void EventTree::follow(const StepCursor &cursor)
{
    connect(&cursor, &StepCursor::moved, this, [this, &cursor] {
        const QSignalBlocker quiet(this); // the step shown already
        QTreeWidgetItem *row = rowOfStep(cursor.stepIndex());
        if (!row) { // before the first handler write: no row is marked
            setCurrentItem(nullptr);
            clearSelection();
            return;
        }
        setCurrentItem(row);
        scrollToItem(row, QAbstractItemView::PositionAtCenter);
    });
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
