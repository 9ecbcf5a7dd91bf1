#include "chainview/codepane.h"

#include "chainview/codestyle.h"
#include "chainview/stepcursor.h"

#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QTextBlock>

namespace
{

// Blanks before each line's number, where the mark of the step is drawn.
constexpr int markColumns = 2;

// Lines shown at the least: the marked statement with what comes before and after.
constexpr int leastLines = 4;

} // namespace

CodePane::CodePane(QWidget *parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    // Read with the arrow keys, as a screen reader's user does; Tab moves on.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setTabChangesFocus(true);
    setFocusPolicy(Qt::StrongFocus);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setAccessibleName(tr("Code"));
    setObjectName(QStringLiteral("code"));
    setFont(codeFont(font()));
    // The file's name above its first line, so that block n shows line n.
    const HandlerSource &source = HandlerSource::builtIn();
    const int width = static_cast<int>(QString::number(source.lineCount()).size());
    QStringList lines{QStringLiteral("// ") + HandlerSource::fileName()};
    for (int n = 1; n <= source.lineCount(); ++n)
        lines << QString(markColumns, u' ') + QStringLiteral("%1  ").arg(n, width) + source.line(n);
    setPlainText(lines.join(u'\n'));
    showNothing();
}

void CodePane::follow(const StepCursor &cursor)
{
    connect(&cursor, &StepCursor::moved, this, [this, &cursor] {
        if (cursor.frames().isEmpty())
            showNothing();
        else
            showFrame(cursor.frames().first());
    });
}

void CodePane::showNothing()
{
    handler_.reset();
    mark({});
}

void CodePane::showFrame(const Frame &frame)
{
    handler_ = frame.handler;
    mark(frame.statement);
}

void CodePane::mark(const SourceSpan &span)
{
    marked_ = span;
    QList<QTextEdit::ExtraSelection> selections;
    for (int line = span.first; line <= span.last && !span.isEmpty(); ++line) {
        const QTextBlock block = document()->findBlockByNumber(line);
        if (!block.isValid())
            continue;
        QTextEdit::ExtraSelection selection;
        selection.format.setBackground(palette().color(QPalette::Highlight));
        selection.format.setForeground(palette().color(QPalette::HighlightedText));
        selection.format.setProperty(QTextFormat::FullWidthSelection, true);
        selection.cursor = QTextCursor(block);
        selections << selection;
    }
    setExtraSelections(selections);
    if (hasFocus())
        placeCaret();
    else
        centreMarked();
    viewport()->update();
    announce();
}

void CodePane::centreMarked()
{
    if (marked_.isEmpty())
        return; // nothing runs: where the file was
    if (lineWrapMode() == QPlainTextEdit::NoWrap) {
        // Scrolled by lines, as the pane's scroll bar counts: the marked one
        // in the middle. Cheaper than moving the caret, which lays out the text.
        const int shown = viewport()->height() / std::max(1, fontMetrics().lineSpacing());
        verticalScrollBar()->setValue(std::max(0, marked_.first - shown / 2));
        return;
    }
    // Wrapped, the scroll bar counts the lines of the blocks laid out.
    const QTextBlock marked = document()->findBlockByNumber(marked_.first);
    int line = 0;
    for (QTextBlock block = document()->firstBlock(); block.isValid() && block != marked;
         block = block.next())
        line += std::max(1, block.lineCount());
    const int shown = viewport()->height() / std::max(1, fontMetrics().lineSpacing());
    verticalScrollBar()->setValue(std::max(0, line - (shown - marked.lineCount()) / 2));
}

void CodePane::wrapLines(bool on)
{
    setLineWrapMode(on ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(on ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    updateGeometry();
    centreMarked();
}

void CodePane::resizeEvent(QResizeEvent *event)
{
    QPlainTextEdit::resizeEvent(event);
    if (!hasFocus())
        centreMarked(); // more or fewer lines around it
}

void CodePane::placeCaret()
{
    // The caret on the marked line, where a screen reader goes on reading.
    if (marked_.isEmpty())
        return;
    setTextCursor(QTextCursor(document()->findBlockByNumber(marked_.first)));
    centerCursor();
}

QSize CodePane::minimumSizeHint() const
{
    const int frame = 2 * frameWidth();
    // Wrapped, no scroll bar below, and the marked line with one on either side.
    const bool wrapped = lineWrapMode() != QPlainTextEdit::NoWrap;
    return {QPlainTextEdit::minimumSizeHint().width(),
            (wrapped ? 3 : leastLines) * fontMetrics().lineSpacing() + frame +
                (wrapped ? 0 : horizontalScrollBar()->sizeHint().height()) +
                static_cast<int>(2 * document()->documentMargin())};
}

QList<QRect> CodePane::markedWithNeighbours() const
{
    if (marked_.isEmpty())
        return {};
    const QTextBlock marked = document()->findBlockByNumber(marked_.first);
    QList<QRect> lines;
    for (const QTextBlock &block : {marked.previous(), marked, marked.next()}) {
        if (block.isValid())
            lines << blockBoundingGeometry(block).translated(contentOffset()).toAlignedRect();
    }
    return lines;
}

QString CodePane::markedText() const
{
    if (marked_.isEmpty())
        return tr("No handler runs at this step.");
    return tr("Line %1: %2")
        .arg(marked_.first)
        .arg(HandlerSource::builtIn().statementText(marked_));
}

void CodePane::announce()
{
    describeStep(*this, markedText());
}

void CodePane::paintEvent(QPaintEvent *event)
{
    QPlainTextEdit::paintEvent(event);
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    // A triangle before the first marked line: the mark is not colour alone.
    for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
        if (!marked_.contains(block.blockNumber()))
            continue;
        const QRectF line = blockBoundingGeometry(block).translated(contentOffset());
        const qreal size = fontMetrics().height() * 0.3;
        const QPointF middle(fontMetrics().horizontalAdvance(u' ') * markColumns * 0.5 + 1,
                             line.center().y());
        QPainterPath triangle;
        triangle.moveTo(middle + QPointF(-size * 0.6, -size));
        triangle.lineTo(middle + QPointF(size * 0.9, 0));
        triangle.lineTo(middle + QPointF(-size * 0.6, size));
        triangle.closeSubpath();
        painter.fillPath(triangle, palette().color(QPalette::HighlightedText));
        break;
    }
}

void CodePane::changeEvent(QEvent *event)
{
    QPlainTextEdit::changeEvent(event);
    // The marked lines in the new palette's colours, in the middle at the new size.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange)
        mark(marked_);
}

void CodePane::focusInEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusInEvent(event);
    placeCaret();
}
