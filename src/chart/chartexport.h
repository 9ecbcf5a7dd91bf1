// An event's chart for a slide or a handout: the chart with the chain as text
// beside it, as the bytes of an SVG or a PNG file.
#pragma once

#include "recorder/chainevent.h"

#include <QByteArray>
#include <QPalette>
#include <QSize>
#include <QString>
#include <optional>

enum class ChartFormat { Svg, Png };

// By the file name's extension, .svg or .png in any case; none for others.
std::optional<ChartFormat> chartFormatOf(const QString &fileName);

// Black on white, whatever the desk's colours: what a slide shows.
QPalette slidePalette();

// The PNG has twice the pixels of the SVG's size, for a sharp projection.
inline constexpr int chartPngScale = 2;

// The size of the picture in SVG units: the chart, then the lines of the trace
// under heading ("3. tick blau"), beside it.
QSize chartFileSize(const ChainEvent &event, const QString &heading);

QByteArray chartFile(const ChainEvent &event, const QString &heading, ChartFormat format,
                     const QPalette &palette = slidePalette());
