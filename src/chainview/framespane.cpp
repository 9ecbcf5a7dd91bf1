#include "chainview/framespane.h"

#include "chainview/codestyle.h"
#include "chainview/onelinedelegate.h"
#include "chainview/stepcursor.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

namespace
{

constexpr int frameRole = Qt::UserRole; // the frame's index in frames_

// Rows shown at the least: the innermost run with its locals.
constexpr int leastRows = 3;

} // namespace

FramesPane::FramesPane(QWidget *parent) : QTreeWidget(parent)
{
    setColumnCount(1);
    setHeaderLabel(tr("Active runs, innermost first"));
    setHeaderHidden(true);
    setAccessibleName(tr("Frames"));
    setObjectName(QStringLiteral("frames"));
    setIndentation(16);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformRowHeights(true);
    // The row with the focus is marked in light and dark palettes alike.
    setItemDelegate(new OneLineDelegate(true, this));
    // As wide as the longest row, measured as monospace text is: no row is
    // laid out for it.
    header()->setSectionResizeMode(0, QHeaderView::Interactive);
    header()->setStretchLastSection(false);
    setFont(codeFont(font()));
    connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *row) {
        if (!row)
            return;
        const int index = row->data(0, frameRole).toInt();
        if (index >= 0 && index < frames_.size())
            emit frameChosen(frames_.at(index));
    });
}

void FramesPane::follow(const StepCursor &cursor)
{
    connect(&cursor, &StepCursor::moved, this, [this, &cursor] { setFrames(cursor.frames()); });
}

void FramesPane::setFrames(const QList<Frame> &frames)
{
    frames_ = frames;
    const QSignalBlocker quiet(this); // no run was picked
    clear();
    QList<QTreeWidgetItem *> rows;
    for (qsizetype i = 0; i < frames_.size(); ++i) {
        const Frame &frame = frames_.at(i);
        auto *row = new QTreeWidgetItem;
        row->setText(0, QStringLiteral("#%1 %2").arg(i).arg(frameHeading(frame)));
        row->setData(0, frameRole, int(i));
        for (const FrameLocal &local : frame.locals) {
            auto *variable = new QTreeWidgetItem(row);
            variable->setText(0, frameLocalText(local));
            variable->setData(0, frameRole, int(i));
            variable->setData(0, staleRole, local.stale);
            if (local.stale)
                variable->setFont(0, boldFont());
        }
        rows << row;
    }
    if (rows.isEmpty()) {
        auto *none = new QTreeWidgetItem;
        none->setText(0, tr("No handler runs at this step."));
        none->setData(0, frameRole, -1);
        rows << none;
    }
    addTopLevelItems(rows);
    // One run at a time: expanding the whole tree lays out every row again.
    int widest = 0;
    for (QTreeWidgetItem *row : std::as_const(rows)) {
        row->setExpanded(true);
        widest = std::max(widest, static_cast<int>(row->text(0).size()));
        for (int i = 0; i < row->childCount(); ++i)
            widest = std::max(widest, static_cast<int>(row->child(i)->text(0).size()) + 2);
    }
    // Bold old copies are a little wider; the item's margins and a pixel to spare.
    header()->resizeSection(
        0, indentation() + widest * QFontMetrics(boldFont()).horizontalAdvance(u'M') +
               2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1) + 1);
    // The innermost run is where the keys go on from; without the focus
    // there is no need to lay the rows out for it now: the view picks its
    // first row as it gets the focus.
    if (hasFocus())
        setCurrentItem(rows.first());
    scrollToTop();
    announce();
}

QSize FramesPane::minimumSizeHint() const
{
    const int row = std::max(fontMetrics().height() + 2, sizeHintForRow(0));
    return {QTreeWidget::minimumSizeHint().width(),
            leastRows * row + 2 * frameWidth() + horizontalScrollBar()->sizeHint().height()};
}

QFont FramesPane::boldFont() const
{
    QFont bold = font();
    bold.setBold(true);
    return bold;
}

QString FramesPane::innermostText() const
{
    return frames_.isEmpty() ? tr("No handler runs at this step.") : frameText(frames_.first());
}

void FramesPane::announce()
{
    describeStep(*this, innermostText());
}
