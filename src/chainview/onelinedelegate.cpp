#include "chainview/onelinedelegate.h"

#include "chart/textline.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QPen>
#include <QToolTip>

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
    // Anything but a plain line that fits goes the stock way: it breaks lines,
    // elides, draws icons and right-to-left text.
    if (item.text.isEmpty() || item.text.contains(u'\n') || !item.icon.isNull() ||
        item.direction == Qt::RightToLeft || textLineWidth(item.text, item.font) > text.width())
        return QStyledItemDelegate::paint(painter, option, index);

    const QString line = item.text;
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
    drawTextLine(*painter, text, item.displayAlignment, line);
    painter->restore();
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
