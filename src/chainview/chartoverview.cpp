/*
 * Draws a strip that sums up the ChartView's whole layout under a step-following ChartArea, frames
 * the area's scroll position on it, and turns presses and left-button drags into stepClicked.
 * Columns share the width evenly and depths stack from the bottom, so every position is an index
 * times columnWidth() or depthHeight(), plus the margin.
 */
#include "chainview/chartoverview.h"

#include "chainview/chartarea.h"
#include "chainview/chartview.h"
#include "chart/chartpicture.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace
{

constexpr int margin = 2;

} // namespace

ChartOverview::ChartOverview(ChartArea &area) : QWidget(&area), area_(area)
{
    setAccessibleName(tr("The whole run"));
    setToolTip(tr("The whole run: the region shown framed, the step a line; a click goes there"));
    setAutoFillBackground(true);
}

int ChartOverview::preferredHeight() const
{
    const int depths = std::max(1, area_.chart()->layout().depths);
    // At least three pixels a depth: with a 16-pixel font and three depths, 16 / 8 = 2 becomes 3,
    // so the strip is 2 * 2 + 3 * 3 = 13 pixels high.
    const int perDepth = std::max(3, area_.chart()->fontMetrics().height() / 8);
    return 2 * margin + depths * perDepth;
}

double ChartOverview::columnWidth() const
{
    const auto columns = std::max<qsizetype>(1, area_.chart()->layout().columns.size());
    return (width() - 2.0 * margin) / double(columns);
}

double ChartOverview::depthHeight() const
{
    return (height() - 2.0 * margin) / std::max(1, area_.chart()->layout().depths);
}

void ChartOverview::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const ChartView &chart = *area_.chart();
    const ChartLayout &layout = chart.layout();
    const QPalette &colours = chart.palette();
    painter.fillRect(rect(), colours.color(QPalette::Window));
    const double column = columnWidth();
    const double depth = depthHeight();
    const int depths = std::max(1, layout.depths);
    for (const ChartBar &bar : layout.bars) {
        // Depth 0 lies on the bottom row. Each bar fills three quarters of its row, which leaves a
        // gap between nesting levels.
        const QRectF rect(margin + bar.firstColumn * column,
                          margin + (depths - 1 - bar.depth) * depth,
                          (bar.lastColumn - bar.firstColumn + 1) * column, depth * 0.75);
        painter.fillRect(rect, handlerColour(bar.handler, colours));
    }
    if (layout.columns.isEmpty())
        return;
    // The region the room shows, from the chart's own columns.
    const QRect shown = area_.shownRect();
    const double firstLeft = chart.columnRect(0).left();
    const double chartColumn = chart.columnRect(0).width();
    // The scroll position is measured in the chart's columns, taking every column to be as wide as
    // the first. With columns 20 pixels wide starting at 10 and the room's left at 110, the
    // frame's left falls at column 5.
    const double from = (shown.left() - firstLeft) / chartColumn;
    const double to = (shown.right() - firstLeft) / chartColumn;
    const QColor mark = chartMarkColour(colours);
    painter.setPen(QPen(mark, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(
        QRectF(margin + std::max(0.0, from) * column, 1,
               (std::min(double(layout.columns.size()), to) - std::max(0.0, from)) * column,
               height() - 2.0));
    const int current = layout.columnAtOrBefore(chart.currentStep());
    // Before the event the column is -1, so no line is drawn. Otherwise the line is at least two
    // pixels wide, or a column wide where columns are wider.
    if (current >= 0) {
        painter.setPen(QPen(chartCursorColour(colours), std::max(2.0, column)));
        const double x = margin + (current + 0.5) * column;
        painter.drawLine(QPointF(x, 0), QPointF(x, height()));
    }
}

void ChartOverview::pick(double x)
{
    const ChartLayout &layout = area_.chart()->layout();
    if (layout.columns.isEmpty())
        return;
    // The column is clamped, so a drag past either end picks the end column.
    const int column =
        std::clamp(int((x - margin) / columnWidth()), 0, int(layout.columns.size()) - 1);
    emit stepClicked(layout.columns.at(column).step);
}

void ChartOverview::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        pick(event->position().x());
}

void ChartOverview::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton)
        pick(event->position().x());
}
