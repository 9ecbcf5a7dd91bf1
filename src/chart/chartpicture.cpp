#include "chart/chartpicture.h"

#include "chart/textline.h"
#include "recorder/runtotals.h"
#include "util/colourcontrast.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace
{

struct ChartPictureWords {
    Q_DECLARE_TR_FUNCTIONS(ChartPicture)
};

// Hues told apart with the common colour-vision deficiencies (Okabe and Ito).
QColor handlerHue(Handler handler)
{
    switch (handler) {
    case Handler::EdBitChange:
        return QColor(0x00, 0x72, 0xB2); // blue
    case Handler::UpdateViewsFromBits:
        return QColor(0xE6, 0x9F, 0x00); // orange
    case Handler::RaGrBooleanClick:
        return QColor(0x00, 0x9E, 0x73); // bluish green
    case Handler::RaGrTypeClick:
        return QColor(0xCC, 0x79, 0xA7); // reddish purple
    case Handler::CkBoxGelbClick:
        return QColor(0xD5, 0x5E, 0x00); // vermilion
    }
    return QColor(Qt::gray);
}

// colour moved toward black on a light background, toward white on a dark
// one, just far enough to reach chartContrast.
QColor standingOut(const QColor &colour, const QColor &background)
{
    const QColor away = contrastRatio(background, Qt::black) >= contrastRatio(background, Qt::white)
                            ? QColor(Qt::black)
                            : QColor(Qt::white);
    QColor shade = colour;
    for (int i = 1; i <= 40 && contrastRatio(shade, background) < chartContrast; ++i)
        shade = mixedColour(colour, away, i / 40.0);
    return shade;
}

QColor textColour(const QPalette &palette)
{
    return standingOut(palette.color(QPalette::WindowText), palette.color(QPalette::Window));
}

// Black or white, whichever shows better on fill: for the pattern on a bar.
QColor onTop(const QColor &fill)
{
    return contrastRatio(fill, Qt::black) >= contrastRatio(fill, Qt::white) ? QColor(Qt::black)
                                                                            : QColor(Qt::white);
}

// The part of a convex polygon on one side of the vertical line at x: the
// left side where keepLeft. Qt's polygon intersection would do as well, at a
// hundred times the cost for every bar of every chart shown.
QPolygonF cutAt(const QPolygonF &polygon, double x, bool keepLeft)
{
    const auto inside = [&](const QPointF &p) { return keepLeft ? p.x() <= x : p.x() >= x; };
    QPolygonF kept;
    for (qsizetype i = 0; i < polygon.size(); ++i) {
        const QPointF &a = polygon.at(i);
        const QPointF &b = polygon.at((i + 1) % polygon.size());
        if (inside(a))
            kept << a;
        if (inside(a) != inside(b))
            kept << a + (b - a) * ((x - a.x()) / (b.x() - a.x()));
    }
    return kept;
}

// The pattern as stripes cut to rect, filled: it ends at the rectangle's
// edges on every paint device and in every program that shows an SVG file,
// where a clip would not reach the file (QSvgGenerator writes none).
QPainterPath hatching(const QRectF &rect, Qt::BrushStyle pattern, double gap)
{
    QPainterPath stripes;
    stripes.setFillRule(Qt::WindingFill); // where stripes cross, painted once
    const double width = std::max(1.0, gap / 4);
    if (pattern == Qt::HorPattern || pattern == Qt::CrossPattern) {
        for (double y = rect.top() + gap / 2; y < rect.bottom(); y += gap)
            stripes.addRect(QRectF(rect.left(), y - width / 2, rect.width(), width) & rect);
    }
    if (pattern == Qt::VerPattern || pattern == Qt::CrossPattern) {
        for (double x = rect.left() + gap / 2; x < rect.right(); x += gap)
            stripes.addRect(QRectF(x - width / 2, rect.top(), width, rect.height()) & rect);
    }
    if (pattern == Qt::BDiagPattern || pattern == Qt::FDiagPattern) {
        // Lines at 45 degrees: a stripe is width / sin 45° wide along a row.
        const double h = rect.height();
        const double half = width / std::sqrt(2.0);
        const bool rising = pattern == Qt::BDiagPattern;
        const double from = rising ? rect.bottom() : rect.top();
        const double to = rising ? rect.top() : rect.bottom();
        for (double x = rect.left() - h; x < rect.right() + half; x += gap) {
            // From the rectangle's bottom edge to its top one: cut at its sides.
            const QPolygonF stripe{QPointF(x - half, from), QPointF(x + half, from),
                                   QPointF(x + h + half, to), QPointF(x + h - half, to)};
            const QPolygonF inside = cutAt(cutAt(stripe, rect.left(), false), rect.right(), true);
            if (!inside.isEmpty())
                stripes.addPolygon(inside);
        }
    }
    return stripes;
}

void paintBarShape(QPainter &painter, const QRectF &rect, Handler handler, const QPalette &palette,
                   const QPainterPath &hatching)
{
    const QColor fill = handlerColour(handler, palette);
    painter.fillRect(rect, fill);
    // Mixed here rather than drawn translucent: the same on every device, in
    // programs that show an SVG file without its opacity too.
    painter.fillPath(hatching, mixedColour(fill, onTop(fill), 0.55));
}

// The marks of the kinds of column, for the strip under the bars and the legend.
void paintMark(QPainter &painter, const ChartColumn &column, const QPointF &centre, double size,
               const QColor &colour)
{
    const double r = size / 2;
    painter.setPen(QPen(colour, std::max(1.0, size / 8)));
    switch (column.kind) {
    case ChartColumn::Kind::Write:
        painter.setBrush(column.setsOffRun ? QBrush(colour) : QBrush(Qt::NoBrush));
        painter.drawEllipse(centre, r * 0.7, r * 0.7);
        if (column.setsOffRun) { // an arrow up: a run starts above
            painter.drawLine(centre + QPointF(0, -r * 0.7), centre + QPointF(0, -r * 1.4));
        }
        break;
    case ChartColumn::Kind::Unchanged:
        painter.setBrush(Qt::NoBrush);
        painter.drawLine(centre + QPointF(-r * 0.6, 0), centre + QPointF(r * 0.6, 0));
        break;
    case ChartColumn::Kind::RecordChange: {
        painter.setBrush(colour);
        const QPolygonF diamond{centre + QPointF(0, -r * 0.7), centre + QPointF(r * 0.7, 0),
                                centre + QPointF(0, r * 0.7), centre + QPointF(-r * 0.7, 0)};
        painter.drawPolygon(diamond);
        break;
    }
    case ChartColumn::Kind::RunStart:
        painter.setBrush(colour);
        painter.drawPolygon(QPolygonF{centre + QPointF(-r * 0.5, -r * 0.7),
                                      centre + QPointF(r * 0.6, 0),
                                      centre + QPointF(-r * 0.5, r * 0.7)});
        break;
    }
    painter.setBrush(Qt::NoBrush);
}

QString boundsText(const ChartLayout &layout)
{
    return ChartPictureWords::tr(
               "%1 runs (at most %2), nesting %3 (at most %4), EdBitChange %5 at once "
               "(at most %6)")
        .arg(layout.runs)
        .arg(boundRunsPerEvent)
        .arg(layout.depths)
        .arg(boundActiveRuns)
        .arg(layout.deepestChanges)
        .arg(boundActiveChanges);
}

struct MarkKey {
    ChartColumn column;
    QString text;
};

QList<MarkKey> markKeys()
{
    ChartColumn run;
    run.setsOffRun = true;
    ChartColumn write;
    ChartColumn unchanged;
    unchanged.kind = ChartColumn::Kind::Unchanged;
    ChartColumn record;
    record.kind = ChartColumn::Kind::RecordChange;
    ChartColumn start;
    start.kind = ChartColumn::Kind::RunStart;
    return {{run, ChartPictureWords::tr("a write that set off a run")},
            {write, ChartPictureWords::tr("a write, no run")},
            {unchanged, ChartPictureWords::tr("a write that changed nothing")},
            {record, ChartPictureWords::tr("ValueRecord changed")},
            {start, ChartPictureWords::tr("a run starts")}};
}

QList<Handler> handlersShown(const ChartLayout &layout)
{
    QList<Handler> shown;
    for (const Handler handler : allHandlers) {
        if (std::any_of(layout.bars.begin(), layout.bars.end(),
                        [handler](const ChartBar &bar) { return bar.handler == handler; }))
            shown << handler;
    }
    return shown;
}

} // namespace

QColor handlerColour(Handler handler, const QPalette &palette)
{
    return standingOut(handlerHue(handler), palette.color(QPalette::Window));
}

Qt::BrushStyle handlerPattern(Handler handler)
{
    switch (handler) {
    case Handler::EdBitChange:
        return Qt::NoBrush;
    case Handler::UpdateViewsFromBits:
        return Qt::BDiagPattern;
    case Handler::RaGrBooleanClick:
        return Qt::HorPattern;
    case Handler::RaGrTypeClick:
        return Qt::FDiagPattern;
    case Handler::CkBoxGelbClick:
        return Qt::VerPattern;
    }
    return Qt::CrossPattern;
}

QColor chartMarkColour(const QPalette &palette)
{
    return textColour(palette);
}

QColor chartCursorColour(const QPalette &palette)
{
    return standingOut(palette.color(QPalette::Highlight), palette.color(QPalette::Window));
}

ChartPicture::ChartPicture(const ChartLayout &layout, const QFont &font, const QPalette &palette,
                           const QSizeF &limit)
    : layout_(layout), font_(font), palette_(palette)
{
    const QFontMetricsF metrics(font_);
    line_ = metrics.height();
    const double margin = line_ / 2;
    left_ = margin + textLineWidth(QStringLiteral("00"), font_) + margin;
    top_ = margin + 2 * line_; // the bounds, then room for the cursor's mark
    row_ = 2 * line_;

    // Wide enough that most labels fit before the next bar at their depth.
    column_ = 1.6 * line_;
    for (int i = 0; i < layout_.bars.size(); ++i) {
        const double wanted = textLineWidth(layout_.bars.at(i).label, font_) + line_ / 2;
        const ChartBar &bar = layout_.bars.at(i);
        int room = static_cast<int>(layout_.columns.size()) - bar.firstColumn;
        for (const ChartBar &other : layout_.bars) {
            if (other.depth == bar.depth && other.firstColumn > bar.firstColumn)
                room = std::min(room, other.firstColumn - bar.firstColumn);
        }
        column_ = std::max(column_, std::min(5 * line_, wanted / std::max(1, room)));
    }
    const auto columns = static_cast<double>(layout_.columns.size());
    // Narrowed to a 64th of a pixel, so that the sum stays within the limit.
    const auto within = [](double room, double count) {
        return std::floor(room / count * 64) / 64;
    };
    if (limit.width() > 0 && columns > 0 && left_ + columns * column_ + margin > limit.width())
        column_ = std::max(line_ * minColumnLines, within(limit.width() - left_ - margin, columns));
    const int legendLines =
        static_cast<int>(std::max<qsizetype>(handlersShown(layout_).size(), markKeys().size()));
    const double depths = std::max(1, layout_.depths);
    const double belowRows = 2 * line_ + legendLines * line_ * 1.2 + margin;
    if (limit.height() > 0 && top_ + depths * row_ + belowRows > limit.height())
        row_ = std::max(line_ * minRowLines, within(limit.height() - top_ - belowRows, depths));

    marks_ = top_ + depths * row_;
    legend_ = marks_ + 2 * line_;
    double legendWidth = 0;
    for (const MarkKey &key : markKeys())
        legendWidth = std::max(legendWidth, textLineWidth(key.text, font_));
    double handlersWidth = 0;
    for (const Handler handler : allHandlers)
        handlersWidth = std::max(handlersWidth,
                                 textLineWidth(QString::fromLatin1(handlerName(handler)), font_));
    const double width =
        std::max({left_ + columns * column_, margin + textLineWidth(boundsText(layout_), font_),
                  margin + 5.5 * line_ + handlersWidth + legendWidth}) +
        margin;
    size_ = QSizeF(std::ceil(width), std::ceil(legend_ + legendLines * line_ * 1.2 + margin));

    // Placed once: the picture is painted again for every step shown.
    placeLabels(metrics);
    for (int i = 0; i < layout_.bars.size(); ++i)
        hatching_ << hatching(barRect(i), handlerPattern(layout_.bars.at(i).handler), line_ / 3);
}

void ChartPicture::placeLabels(const QFontMetricsF &metrics)
{
    const double gap = line_ / 2;
    const double leftmost = line_ / 4;
    const double rightmost = size_.width() - line_ / 4;
    const auto count = layout_.bars.size();
    labels_.resize(count);
    labelRects_.resize(count);
    nextInLane_.fill(-1, count);
    // One lane above the bars of each depth, whose bars start left to right
    // in the order the runs started.
    QList<QList<int>> lanes(std::max(1, layout_.depths));
    for (int i = 0; i < count; ++i)
        lanes[std::clamp(layout_.bars.at(i).depth, 0, int(lanes.size()) - 1)] << i;
    for (const QList<int> &lane : std::as_const(lanes)) {
        QList<double> x;
        QList<double> width;
        QList<double> least; // the leftmost place that still reaches over its bar
        for (qsizetype k = 0; k + 1 < lane.size(); ++k)
            nextInLane_[lane.at(k)] = lane.at(k + 1);
        for (qsizetype k = 0; k < lane.size(); ++k) {
            const QRectF bar = barRect(lane.at(k));
            const double w = textLineWidth(layout_.bars.at(lane.at(k)).label, font_);
            const double overlap = std::min(bar.width(), line_) / 2;
            const double lo = std::max(leftmost, bar.left() + overlap - w);
            const double hi = std::max(lo, std::min(bar.right() - overlap, rightmost - w));
            // At its bar's start, or after the label before it.
            double at = std::clamp(bar.left(), lo, hi);
            if (k > 0)
                at = std::max(at, x.last() + width.last() + gap);
            if (at > hi) {
                // Too far right: the labels before it move left, each as far
                // as it still reaches over its own bar.
                at = hi;
                double next = at;
                for (qsizetype j = k - 1; j >= 0 && x.at(j) + width.at(j) + gap > next; --j) {
                    x[j] = std::max(least.at(j), next - gap - width.at(j));
                    next = x.at(j);
                }
            }
            x << at;
            width << w;
            least << lo;
        }
        // Where a lane is too full even so, a label gives way to the next,
        // shortened with "…"; and none reaches past the chart's edge.
        for (qsizetype k = 0; k < lane.size(); ++k) {
            double room = rightmost - x.at(k);
            if (k + 1 < lane.size())
                room = std::min(room, x.at(k + 1) - gap - x.at(k));
            const int bar = lane.at(k);
            const QString &label = layout_.bars.at(bar).label;
            const double w = std::clamp(room, 0.0, width.at(k));
            labels_[bar] = w < width.at(k) ? metrics.elidedText(label, Qt::ElideRight, w) : label;
            labelRects_[bar] = QRectF(x.at(k), barRect(bar).top() - line_, w, line_);
        }
    }
}

void ChartPicture::paintLabelsFromLeft(QPainter &painter, const QRectF &shown) const
{
    const double pad = line_ / 4;
    const double gap = line_ / 2;
    const QRectF room = shown.adjusted(pad, 0, -pad, 0);
    // Where each label is seen: moved in from the left edge where its bar
    // reaches into the room, moved in from the right edge where it still
    // reaches over its bar there; none where it would be seen cut.
    QList<QRectF> seen = labelRects_;
    QList<bool> shownWhole(labelRects_.size(), false);
    QList<int> previousInLane(labelRects_.size(), -1);
    for (int i = 0; i < nextInLane_.size(); ++i) {
        if (nextInLane_.at(i) >= 0)
            previousInLane[nextInLane_.at(i)] = i;
    }
    for (int i = 0; i < layout_.bars.size(); ++i) {
        const QRectF bar = barRect(i);
        QRectF &at = seen[i];
        if (at.top() < shown.top() || at.bottom() > shown.bottom())
            continue; // half a label at the top or the bottom reads as a cut word
        if (at.left() < room.left() && bar.right() > room.left()) {
            double x = room.left();
            if (const int next = nextInLane_.at(i); next >= 0)
                x = std::min(x, labelRects_.at(next).left() - gap - at.width());
            at.moveLeft(std::max(x, at.left()));
        }
        if (at.right() > room.right() && at.left() >= room.left()) {
            double x = room.right() - at.width();
            if (const int before = previousInLane.at(i); before >= 0)
                x = std::max(x, seen.at(before).right() + gap);
            if (x + at.width() >= bar.left() + std::min(bar.width(), line_) / 2)
                at.moveLeft(std::min(x, at.left()));
        }
        shownWhole[i] = at.left() >= room.left() - pad && at.right() <= room.right() + pad;
    }
    painter.save();
    painter.setFont(font_);
    painter.setPen(textColour(palette_));
    for (int i = 0; i < layout_.bars.size(); ++i) {
        const QRectF &own = labelRects_.at(i);
        if (shownWhole.at(i) && seen.at(i) == own)
            continue; // painted where it is already
        // What is seen of it in its own place goes.
        if (own.intersects(shown))
            painter.fillRect(own.intersected(shown), palette_.color(QPalette::Window));
    }
    for (int i = 0; i < layout_.bars.size(); ++i) {
        if (shownWhole.at(i) && seen.at(i) != labelRects_.at(i))
            drawTextLine(painter, seen.at(i), Qt::AlignLeft | Qt::AlignBottom, labels_.at(i));
    }
    painter.restore();
}

bool ChartPicture::labelShortened(int bar) const
{
    return labels_.value(bar) != layout_.bars.at(bar).label;
}

QRectF ChartPicture::labelRect(int bar) const
{
    return labelRects_.value(bar);
}

double ChartPicture::rowTop(int depth) const
{
    return top_ + (std::max(1, layout_.depths) - 1 - depth) * row_;
}

QRectF ChartPicture::columnRect(int column) const
{
    return QRectF(left_ + column * column_, top_, column_, marks_ + 1.5 * line_ - top_);
}

QRectF ChartPicture::barRect(int bar) const
{
    const ChartBar &b = layout_.bars.at(bar);
    const double top = rowTop(b.depth) + line_;
    return QRectF(left_ + b.firstColumn * column_ + 1, top,
                  (b.lastColumn - b.firstColumn + 1) * column_ - 2, row_ - 1.2 * line_);
}

std::optional<int> ChartPicture::stepAt(const QPointF &point) const
{
    if (point.x() < left_ || point.y() < top_ || point.y() > marks_ + 1.5 * line_)
        return std::nullopt;
    const auto column = static_cast<qsizetype>((point.x() - left_) / column_);
    if (column >= layout_.columns.size())
        return std::nullopt;
    return layout_.columns.at(column).step;
}

void ChartPicture::paint(QPainter &painter, int currentStep, const QRectF &exposed) const
{
    const QRectF shown = exposed.isNull() ? QRectF(QPointF(0, 0), size_) : exposed;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font_);
    painter.fillRect(shown, palette_.color(QPalette::Window));

    const int current = layout_.columnAtOrBefore(currentStep);
    if (current >= 0) {
        const QColor cursor = chartCursorColour(palette_);
        // Under everything else of the column, so mixed with the background
        // as a translucent band would be.
        const QColor band = mixedColour(palette_.color(QPalette::Window), cursor, 0.18);
        const QRectF rect = columnRect(current);
        painter.fillRect(rect, band);
        painter.setPen(QPen(cursor, std::max(2.0, line_ / 8)));
        painter.drawRect(rect);
        painter.setBrush(cursor);
        const QPointF tip(rect.center().x(), rect.top() - line_ / 8);
        painter.drawPolygon(QPolygonF{tip, tip + QPointF(-line_ / 3, -line_ / 2),
                                      tip + QPointF(line_ / 3, -line_ / 2)});
        painter.setBrush(Qt::NoBrush);
    }
    paintHeader(painter);
    paintBars(painter, shown);
    paintMarks(painter, shown);
    paintLegend(painter, shown);
    painter.restore();
}

void ChartPicture::paintHeader(QPainter &painter) const
{
    const QColor text = textColour(palette_);
    painter.setPen(text);
    const double margin = line_ / 2;
    drawTextLine(painter, QRectF(margin, margin, size_.width() - 2 * margin, line_),
                 Qt::AlignLeft | Qt::AlignVCenter, boundsText(layout_));
    if (layout_.bars.isEmpty()) {
        drawTextLine(painter, QRectF(left_, top_, size_.width() - left_, row_),
                     Qt::AlignLeft | Qt::AlignVCenter, ChartPictureWords::tr("No handler ran."));
        return;
    }
    // The nesting depth of each row, counted from 1 as the trace's totals do.
    for (int depth = 0; depth < layout_.depths; ++depth)
        drawTextLine(painter, QRectF(margin, rowTop(depth) + line_, left_ - 2 * margin, line_),
                     Qt::AlignRight | Qt::AlignVCenter, QString::number(depth + 1));
}

void ChartPicture::paintBars(QPainter &painter, const QRectF &shown) const
{
    const QColor text = textColour(palette_);
    for (int i = 0; i < layout_.bars.size(); ++i) {
        const ChartBar &bar = layout_.bars.at(i);
        const QRectF rect = barRect(i);
        const QRectF &label = labelRects_.at(i);
        if (!shown.intersects(rect.united(label)))
            continue;
        paintBarShape(painter, rect, bar.handler, palette_, hatching_.at(i));
        painter.setPen(text);
        drawTextLine(painter, label, Qt::AlignLeft | Qt::AlignBottom, labels_.at(i));
    }
}

void ChartPicture::paintMarks(QPainter &painter, const QRectF &shown) const
{
    const QColor colour = chartMarkColour(palette_);
    for (int i = 0; i < layout_.columns.size(); ++i) {
        const QRectF rect = columnRect(i);
        if (rect.right() < shown.left() || rect.left() > shown.right())
            continue;
        paintMark(painter, layout_.columns.at(i), QPointF(rect.center().x(), marks_ + line_ * 0.9),
                  std::min(line_ * 0.8, column_), colour);
    }
}

void ChartPicture::paintLegend(QPainter &painter, const QRectF &shown) const
{
    if (shown.bottom() < legend_)
        return;
    const QColor text = textColour(palette_);
    const double margin = line_ / 2;
    const double step = line_ * 1.2;
    double y = legend_;
    double keysLeft = margin;
    const QFontMetricsF metrics(font_);
    for (const Handler handler : handlersShown(layout_)) {
        const QString name = QString::fromLatin1(handlerName(handler));
        const QRectF swatch(margin, y + line_ * 0.15, 2 * line_, line_ * 0.7);
        paintBarShape(painter, swatch, handler, palette_,
                      hatching(swatch, handlerPattern(handler), line_ / 3));
        painter.setPen(text);
        drawTextLine(painter, QRectF(margin + 2.5 * line_, y, size_.width(), line_),
                     Qt::AlignLeft | Qt::AlignVCenter, name);
        keysLeft = std::max(keysLeft, margin + 2.5 * line_ + textLineWidth(name, font_));
        y += step;
    }
    if (keysLeft > margin)
        keysLeft += 1.5 * line_;
    y = legend_;
    for (const MarkKey &key : markKeys()) {
        paintMark(painter, key.column, QPointF(keysLeft + line_ / 2, y + line_ / 2), line_ * 0.8,
                  chartMarkColour(palette_));
        painter.setPen(text);
        drawTextLine(painter, QRectF(keysLeft + 1.5 * line_, y, size_.width(), line_),
                     Qt::AlignLeft | Qt::AlignVCenter, key.text);
        y += step;
    }
}
