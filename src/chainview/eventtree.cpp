#include "chainview/eventtree.h"

#include "chainview/onelinedelegate.h"
#include "chart/textline.h"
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
#include <QStyle>
#include <algorithm>
#include <cmath>
#include <vector>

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
    // Deep rows stay readable: the column grows, a scroll bar appears. It is
    // sized once a new event is shown and when a run opens or closes, not on
    // every change to the rows.
    header()->setSectionResizeMode(0, QHeaderView::Interactive);
    header()->setStretchLastSection(false);
    // They change with every event: their own background spares painting the
    // group box behind them again.
    horizontalScrollBar()->setAutoFillBackground(true);
    verticalScrollBar()->setAutoFillBackground(true);
    connect(this, &QTreeView::expanded, this, [this] { resizeColumnToContents(0); });
    connect(this, &QTreeView::collapsed, this, [this] { resizeColumnToContents(0); });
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
                                                   .arg(cause.level + 1)
                                                   .arg(rows.at(cause.parent)->text(0)));
    }

    addTopLevelItems(topRows);
    {
        const QSignalBlocker once(this); // measured below
        for (QTreeWidgetItem *row = deepest; row; row = row->parent())
            row->setExpanded(true);
    }
    fitColumn();
    if (deepest)
        scrollToItem(deepest);
}

// As wide as the widest row, found without measuring every row: only the few
// that are longest by their count of characters and their depth are measured.
void EventTree::fitColumn()
{
    struct Row {
        int guess;
        int depth;
        QString text;
    };
    constexpr std::size_t measured = 3;
    const int charWidth = fontMetrics().averageCharWidth();
    std::vector<Row> rows;
    for (QTreeWidgetItemIterator it(this); *it; ++it) {
        int depth = 1; // the decoration of the outermost rows
        for (const QTreeWidgetItem *up = (*it)->parent(); up; up = up->parent())
            ++depth;
        const QString text = (*it)->text(0);
        rows.push_back({depth * indentation() + int(text.size()) * charWidth, depth, text});
    }
    const auto widest = rows.begin() + std::ptrdiff_t(std::min(measured, rows.size()));
    std::partial_sort(rows.begin(), widest, rows.end(),
                      [](const Row &a, const Row &b) { return a.guess > b.guess; });
    // The item's text margins and a pixel to spare. Measured as the delegate
    // measures a row that fits, from the same kept shaping: the widest rows
    // of one event are mostly those of the events before it.
    const int margin =
        2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 1;
    int width = 0;
    for (auto row = rows.begin(); row != widest; ++row)
        width = std::max(width, row->depth * indentation() +
                                    int(std::ceil(textLineWidth(row->text, font()))) + margin);
    header()->resizeSection(0, width);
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
