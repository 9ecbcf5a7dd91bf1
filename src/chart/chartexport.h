// An event's chart for a slide or a handout: the chart alone under a heading
// that names the event, cropped to what it shows, as the bytes of an SVG or a
// PNG file.
#pragma once

#include "recorder/chainevent.h"

#include <QByteArray>
#include <QFont>
#include <QPalette>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QTransform>
#include <optional>

enum class ChartFormat { Svg, Png };

// By the file name's extension, .svg or .png in any case; none for others.
std::optional<ChartFormat> chartFormatOf(const QString &fileName);

// Black on white, whatever the desk's colours: what a slide shows.
QPalette slidePalette();

enum class ChartSize {
    // A picture of slideSize with the chart fitted and centred, its labels
    // slideLabelPixels high or more wherever the chart fits at that size.
    Slide,
    // The chart fitted into a given size as the chain view shows it, or at
    // its own size, and nothing around it.
    Shown,
};

inline constexpr QSize slideSize(1920, 1080);
inline constexpr int slideLabelPixels = 24;
// The resolution both formats declare: a slide program places a slide picture
// at 254 × 143 mm, which the 16:9 slides of the common programs take whole.
inline constexpr int chartDotsPerInch = 192;

struct ChartExport {
    QString heading; // above the chart and the SVG's title: "3. tick blau"
    ChartSize size = ChartSize::Shown;
    QSize shownIn; // for Shown: the size the chart is fitted into; empty: its own size
    std::optional<int> markedStep; // marked as the current step: an index into ChainEvent::steps
    // Under the heading, where a step is marked: what the step did, as the
    // chain view's caption says it ("Step 42 of 67: sets CkBoxBlau to unticked").
    QString caption;
};

// Where the chart lands in the exported picture, in the SVG's units.
struct ChartPlacement {
    QSize size;            // of the picture
    int pixelsPerUnit = 1; // of the PNG: twice the SVG's size where it is not a slide
    QFont font;            // the chart's and the heading's, in pixels, before the scale
    QSizeF chartLimit;     // the chart's columns and rows made to fit this; empty: as they are
    QTransform chart;      // from ChartPicture's coordinates into the picture

    // How high the labels come out in the PNG: the font's pixel size there.
    double labelPixels() const { return font.pixelSize() * chart.m22() * pixelsPerUnit; }
};

ChartPlacement chartPlacement(const ChainEvent &event, const ChartExport &options);

QByteArray chartFile(const ChainEvent &event, const ChartExport &options, ChartFormat format,
                     const QPalette &palette = slidePalette());
