#include "chainview/onelinedelegate.h"

#include "chart/textline.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QPen>
#include <QToolTip>
#include <algorithm>

namespace
{

// A text broken into lines: the display text has its "\n" as line separators.
QStringList linesOf(QString text)
{
    return text.replace(QChar::LineSeparator, u'\n').split(u'\n');
}

} // namespace

OneLineDelegate::OneLineDelegate(bool focusHighlights, QObject *parent)
    : QStyledItemDelegate(parent), focusHighlights_(focusHighlights)
{
}

void OneLineDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                            const QModelIndex &index) const
{
    if (focusHighlights_ && (option.state & QStyle::State_HasFocus)) {
        QStyleOptionViewItem marked = option;
        marked.state |= QStyle::State_Selected;
        marked.state &= ~QStyle::State_HasFocus; // the frame below instead of the style's
        paint(painter, marked, index);
        painter->save();
        painter->setPen(QPen(option.palette.color(QPalette::Text), 2));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRectF(option.rect).adjusted(1, 1, -1, -1));
        painter->restore();
        return;
    }
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QWidget *view = item.widget;
    const QStyle *style = view ? view->style() : QApplication::style();
    // The style's own margins left and right of an item's text.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &item, view)
                           .adjusted(margin, 0, -margin, 0);
    // Lines broken already each go under the one before, from the top.
    const QStringList lines = linesOf(item.text);
    // Anything but plain lines that fit goes the stock way: it elides, draws
    // icons and right-to-left text.
    const bool fit = std::all_of(lines.begin(), lines.end(), [&](const QString &line) {
        return textLineWidth(line, item.font) <= text.width();
    });
    if (item.text.isEmpty() || !item.icon.isNull() || item.direction == Qt::RightToLeft || !fit)
        return QStyledItemDelegate::paint(painter, option, index);

    item.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, view); // all but the text
    const QPalette::ColorGroup group = !(item.state & QStyle::State_Enabled)  ? QPalette::Disabled
                                       : !(item.state & QStyle::State_Active) ? QPalette::Inactive
                                                                              : QPalette::Normal;
    const bool highlighted = item.state & QStyle::State_Selected;
    painter->save();
    painter->setFont(item.font);
    painter->setPen(
        item.palette.color(group, highlighted ? QPalette::HighlightedText : QPalette::Text));
    if (lines.size() == 1) {
        drawTextLine(*painter, text, item.displayAlignment, lines.first());
    } else {
        const int spacing = QFontMetrics(item.font).lineSpacing();
        QRect line = text;
        line.setHeight(text.height() - spacing * int(lines.size() - 1));
        for (const QString &part : lines) {
            drawTextLine(*painter, line, item.displayAlignment, part);
            line.translate(0, spacing);
        }
    }
    painter->restore();
}

QSize OneLineDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QSize stock = QStyledItemDelegate::sizeHint(option, index);
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QStringList lines = linesOf(item.text);
    // As high as a row of one line, and a line's spacing for each further:
    // the stock size breaks a long line once more where it need not.
    const QFontMetrics metrics(item.font);
    int widest = 0;
    for (const QString &line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return {std::max(stock.width(), widest),
            oneLineHigh(item) + metrics.lineSpacing() * int(lines.size() - 1)};
}

int OneLineDelegate::oneLineHigh(const QStyleOptionViewItem &item) const
{
    QStyleOptionViewItem one = item;
    one.text = QStringLiteral("M");
    const QWidget *view = item.widget;
    const QStyle *style = view ? view->style() : QApplication::style();
    return style->sizeFromContents(QStyle::CT_ItemViewItem, &one, QSize(), view).height();
}

bool OneLineDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view,
                                const QStyleOptionViewItem &option, const QModelIndex &index)
{
    // A row cut short at its end says itself whole.
    if (event->type() == QEvent::ToolTip && !index.data(Qt::ToolTipRole).isValid()) {
        const QString text = index.data(Qt::DisplayRole).toString();
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        const QStyle *style = view->style();
        const QRect room = style->subElementRect(QStyle::SE_ItemViewItemText, &item, view);
        if (textLineWidth(text, item.font) > room.width()) {
            QToolTip::showText(event->globalPos(), text, view);
            return true;
        }
        QToolTip::hideText();
        return true;
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}
