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
    if (span.isEmpty()) {
        // Nothing runs: the file from its top.
    } else if (hasFocus()) {
        placeCaret();
    } else {
        // Scrolled by lines, as the pane's scroll bar counts: the marked one
        // in the middle. Cheaper than moving the caret, which lays out the text.
        const int shown = viewport()->height() / std::max(1, fontMetrics().lineSpacing());
        verticalScrollBar()->setValue(std::max(0, span.first - shown / 2));
    }
    viewport()->update();
    announce();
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
    return {QPlainTextEdit::minimumSizeHint().width(),
            leastLines * fontMetrics().lineSpacing() + frame +
                horizontalScrollBar()->sizeHint().height() +
                static_cast<int>(2 * document()->documentMargin())};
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
    if (hasFocus()) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(palette().color(QPalette::Text), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(viewport()->rect()).adjusted(1, 1, -1, -1));
    }
}

void CodePane::changeEvent(QEvent *event)
{
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        mark(marked_); // the marked lines in the new palette's colours
}

void CodePane::focusInEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusInEvent(event);
    placeCaret();
    viewport()->update(); // the focus mark
}

void CodePane::focusOutEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusOutEvent(event);
    viewport()->update();
}
