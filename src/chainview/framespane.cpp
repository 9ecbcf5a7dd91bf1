#include "chainview/framespane.h"

#include "chainview/codestyle.h"
#include "chainview/onelinedelegate.h"
#include "chainview/stepcursor.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QSet>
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
    cursor_ = &cursor;
    connect(&cursor, &StepCursor::eventChanged, this, &FramesPane::reserveForEvent);
    connect(&cursor, &StepCursor::moved, this, [this, &cursor] { setFrames(cursor.frames()); });
}

void FramesPane::reserveRoom(bool reserve)
{
    reserved_ = reserve;
    reserveForEvent();
}

void FramesPane::reserveForEvent()
{
    reserveRoomFor(reserved_ && cursor_ ? cursor_->event() : ChainEvent());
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
        row->setText(0,
                     wrapped(QStringLiteral("#%1 %2").arg(i).arg(frameHeading(frame)), font(), 0));
        row->setData(0, frameRole, int(i));
        for (const FrameLocal &local : frame.locals) {
            auto *variable = new QTreeWidgetItem(row);
            variable->setText(0,
                              wrapped(frameLocalText(local), local.stale ? boldFont() : font(), 1));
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
    // Bold old copies are a little wider; the item's margins and a pixel to
    // spare. Broken into lines, the rows are as wide as the pane.
    if (!wrapping_)
        header()->resizeSection(
            0, indentation() + widest * QFontMetrics(boldFont()).horizontalAdvance(u'M') +
                   2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1) + 1);
    // The innermost run is where the keys go on from; without the focus
    // there is no need to lay the rows out for it now: the view picks its
    // first row as it gets the focus.
    if (hasFocus())
        setCurrentItem(rows.first());
    if (wrapping_)
        doItemsLayout(); // the rows' heights for their lines now
    scrollToTop();
    announce();
}

void FramesPane::wrapRows(bool on)
{
    wrapping_ = on;
    updateGeometry();
    setUniformRowHeights(!on);
    header()->setStretchLastSection(on);
    header()->setSectionResizeMode(0, on ? QHeaderView::Stretch : QHeaderView::Interactive);
    setHorizontalScrollBarPolicy(on ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    setFrames(frames_);
}

void FramesPane::reserveRoomFor(const ChainEvent &event)
{
    innermost_.clear();
    QSet<QString> seen;
    for (int step = 0; step < event.steps.size(); ++step) {
        const QList<Frame> frames = framesAt(event, step);
        if (frames.isEmpty())
            continue;
        // Told apart by their text: most steps repeat a run's locals.
        const Frame &frame = frames.first();
        QString text = frameHeading(frame);
        for (const FrameLocal &local : frame.locals)
            text += u'\n' + frameLocalText(local);
        if (!seen.contains(text)) {
            seen.insert(text);
            innermost_ << frame;
        }
    }
    updateGeometry();
}

int FramesPane::innermostHeight(const Frame &frame) const
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const int row = itemDelegate()->sizeHint(option, QModelIndex()).height();
    const auto lines = [&](const QString &text, const QFont &font, int depth) {
        return int(wrapped(text, font, depth).count(u'\n'));
    };
    const int spacing = fontMetrics().lineSpacing();
    // "#0 " as the row shows the innermost run.
    int height = row + spacing * lines(QStringLiteral("#0 ") + frameHeading(frame), font(), 0);
    for (const FrameLocal &local : frame.locals)
        height += row + QFontMetrics(local.stale ? boldFont() : font()).lineSpacing() *
                            lines(frameLocalText(local), local.stale ? boldFont() : font(), 1);
    return height;
}

QString FramesPane::wrapped(const QString &text, const QFont &font, int depth) const
{
    if (!wrapping_)
        return text;
    wrappedWidth_ = viewport()->width();
    const QFontMetrics metrics(font);
    const int room = viewport()->width() - indentation() * (depth + 1) -
                     2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1) - 2;
    // Broken after a blank where the line would be too wide; a word wider
    // than the room stands alone on its line.
    QStringList lines;
    QString line;
    for (const QString &word : text.split(u' ')) {
        const QString longer = line.isEmpty() ? word : line + u' ' + word;
        if (!line.isEmpty() && metrics.horizontalAdvance(longer) > room) {
            lines << line;
            line = QStringLiteral("  ") + word; // the lines after the first indented
        } else {
            line = longer;
        }
    }
    lines << line;
    return lines.join(u'\n');
}

void FramesPane::changeEvent(QEvent *event)
{
    QTreeWidget::changeEvent(event);
    // Bold old copies and broken lines in the new font.
    if (event->type() == QEvent::FontChange)
        setFrames(frames_);
}

void FramesPane::resizeEvent(QResizeEvent *event)
{
    QTreeWidget::resizeEvent(event);
    if (wrapping_ && viewport()->width() != wrappedWidth_) {
        setFrames(frames_);
        updateGeometry(); // broken into other lines, the runs need another height
    }
}

QSize FramesPane::minimumSizeHint() const
{
    if (wrapping_) {
        // The tallest innermost run of the event, with its locals: the same
        // height at every step.
        int tallest = 0;
        for (const Frame &frame : innermost_)
            tallest = std::max(tallest, innermostHeight(frame));
        return {QTreeWidget::minimumSizeHint().width(),
                std::max(tallest, 3 * fontMetrics().lineSpacing()) + 2 * frameWidth()};
    }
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
