#include "chart/textline.h"

#include <QFontMetricsF>
#include <QPainter>

void drawTextLine(QPainter &painter, const QRectF &rect, Qt::Alignment alignment,
                  const QString &text)
{
    if (text.isEmpty())
        return;
    const QFontMetricsF metrics(painter.font());
    double x = rect.left();
    if (alignment & (Qt::AlignRight | Qt::AlignHCenter)) {
        const double width = metrics.horizontalAdvance(text);
        x = alignment & Qt::AlignRight ? rect.right() - width
                                       : rect.left() + (rect.width() - width) / 2;
    }
    double y = 0;
    if (alignment & Qt::AlignBottom)
        y = rect.bottom() - metrics.descent();
    else if (alignment & Qt::AlignTop)
        y = rect.top() + metrics.ascent();
    else
        y = rect.top() + (rect.height() - metrics.height()) / 2 + metrics.ascent();
    painter.drawText(QPointF(x, y), text);
}
