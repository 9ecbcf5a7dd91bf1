#include "chart/textline.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QStaticText>

namespace
{

// Most lines drawn are the same few words again (handler names, colours, the
// legend): each is shaped once and kept with its glyphs. A text keeps its
// shaping for one font at a time; a chart of new labels does not grow this
// without end.
constexpr qsizetype keptTexts = 512;

const QStaticText &shaped(const QString &text, const QFont &font)
{
    struct Kept {
        QStaticText text;
        QFont font;
    };
    static QHash<QString, Kept> kept;
    // The glyphs belong to the application's font engines: let go of them
    // before the application does.
    static const bool released = (qAddPostRoutine([] { kept.clear(); }), true);
    Q_UNUSED(released);
    auto found = kept.find(text);
    if (found == kept.end()) {
        if (kept.size() >= keptTexts)
            kept.clear();
        QStaticText line(text);
        line.setTextFormat(Qt::PlainText);
        line.setPerformanceHint(QStaticText::AggressiveCaching);
        found = kept.insert(text, {line, QFont()});
    }
    if (!(found->font == font)) {
        found->font = font;
        found->text.prepare(QTransform(), font);
    }
    return found->text;
}

} // namespace

double textLineWidth(const QString &text, const QFont &font)
{
    return text.isEmpty() ? 0 : shaped(text, font).size().width();
}

void drawTextLine(QPainter &painter, const QRectF &rect, Qt::Alignment alignment,
                  const QString &text)
{
    if (text.isEmpty())
        return;
    const QFont &font = painter.font();
    const QStaticText &line = shaped(text, font);
    const QFontMetricsF metrics(font);
    double x = rect.left();
    if (alignment & (Qt::AlignRight | Qt::AlignHCenter)) {
        const double width = line.size().width();
        x = alignment & Qt::AlignRight ? rect.right() - width
                                       : rect.left() + (rect.width() - width) / 2;
    }
    double top = 0; // of the line, whose baseline is the font's ascent below
    if (alignment & Qt::AlignBottom)
        top = rect.bottom() - metrics.height();
    else if (alignment & Qt::AlignTop)
        top = rect.top();
    else
        top = rect.top() + (rect.height() - metrics.height()) / 2;
    painter.drawStaticText(QPointF(x, top), line);
}
