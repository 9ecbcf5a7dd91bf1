// The chart of one event drawn: time runs left to right, one column per step,
// each handler run a bar at the height of its nesting, so re-entry shows as a
// tower. Sizes come from a font, colours from a palette, so the same picture
// serves the window at any zoom, a dark desk and an exported slide.
#pragma once

#include "form/handlerobserver.h"
#include "recorder/chartlayout.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QPalette>
#include <QRectF>
#include <QSizeF>
#include <QStringList>
#include <optional>

class QFontMetricsF;
class QPainter;

// The least contrast of bars, marks and text against the background.
inline constexpr double chartContrast = 3.0;

// A handler's colour on this palette's window: its own hue, darkened or
// lightened until it stands out by chartContrast. The pattern pairs with it so
// that the handlers differ without the colour too.
QColor handlerColour(Handler handler, const QPalette &palette);
Qt::BrushStyle handlerPattern(Handler handler);
// The colour of the current step's mark and of the column marks.
QColor chartMarkColour(const QPalette &palette);
QColor chartCursorColour(const QPalette &palette);

class ChartPicture
{
public:
    // Where the chart would be wider or higher than limit (a side of 0 sets
    // none), its columns are narrowed to fit, down to minColumnLines of the
    // font's line height, and its rows lowered, down to minRowLines.
    ChartPicture(const ChartLayout &layout, const QFont &font, const QPalette &palette,
                 const QSizeF &limit = {});

    static constexpr double minColumnLines = 0.4;
    static constexpr double minRowLines = 1.6;

    QSizeF size() const { return size_; }
    double columnWidth() const { return column_; }
    double rowHeight() const { return row_; }
    double lineHeight() const { return line_; }
    // Paints at (0, 0) in size(), on the palette's window colour, the column of
    // currentStep (see ChartLayout::columnAtOrBefore) marked. Where exposed is
    // given, only what reaches into it: a wide chart scrolls.
    void paint(QPainter &painter, int currentStep, const QRectF &exposed = {}) const;

    // Over what paint() drew, where a chart scrolls and shown is what is seen
    // of it: the labels of the bars that reach into shown from its left,
    // whose own place lies left of it, moved in to its left edge as far as
    // the label after them allows, so that each bar seen is named; a label
    // that would end past the right edge moved in while it still reaches
    // over its bar; and no label seen cut at any edge.
    void paintLabelsFromLeft(QPainter &painter, const QRectF &shown) const;

    // The step of the column under point, or none outside the columns.
    std::optional<int> stepAt(const QPointF &point) const;
    QRectF columnRect(int column) const;
    QRectF barRect(int bar) const;
    // Where a bar's label is drawn, and whether it had to be shortened.
    QRectF labelRect(int bar) const;
    bool labelShortened(int bar) const;
    int barCount() const { return static_cast<int>(layout_.bars.size()); }
    const QFont &font() const { return font_; }

private:
    double rowTop(int depth) const;
    // Each bar's label placed in the lane above its bars: at its bar's start,
    // or right after the label before it at its depth where that one is
    // longer than its own bar, as long as it starts above its own bar. Only a
    // label that cannot start there is shortened with "…".
    void placeLabels(const QFontMetricsF &metrics);
    void paintHeader(QPainter &painter) const;
    // Each paints what reaches into shown.
    void paintBars(QPainter &painter, const QRectF &shown) const;
    void paintMarks(QPainter &painter, const QRectF &shown) const;
    void paintLegend(QPainter &painter, const QRectF &shown) const;

    ChartLayout layout_;
    QFont font_;
    QPalette palette_;
    double line_ = 0;   // the font's line height
    double column_ = 0; // width of a column
    double left_ = 0;   // where the first column starts
    double top_ = 0;    // where the top row starts
    double row_ = 0;    // height of one depth: label above, bar below
    double marks_ = 0;  // top of the strip of column marks
    double legend_ = 0; // top of the legend
    QSizeF size_;
    QStringList labels_;           // the bars' labels, whole but where they cannot be
    QList<QRectF> labelRects_;     // where each is drawn
    QList<int> nextInLane_;        // the bar whose label comes next at its depth, or -1
    QList<QPainterPath> hatching_; // the bars' patterns, cut to their bars
};
