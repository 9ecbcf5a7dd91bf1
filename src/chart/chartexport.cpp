#include "chart/chartexport.h"

#include "chart/chartpicture.h"
#include "recorder/tracelines.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <cmath>

namespace
{

// In pixels, so that the sizes are the same on every paint device whatever
// resolution it claims.
QFont inPixels(QFont font)
{
    if (font.pixelSize() <= 0)
        font.setPixelSize(static_cast<int>(std::lround(font.pointSizeF() * 96 / 72)));
    return font;
}

// The chart and the text beside it, measured once for the size and the paint.
struct Sheet {
    Sheet(const ChainEvent &event, const QString &heading, const QPalette &palette)
        : picture(chartLayout(event), inPixels(QGuiApplication::font()), palette),
          lines(traceText(heading, event).split(u'\n', Qt::SkipEmptyParts)),
          mono(inPixels(QFontDatabase::systemFont(QFontDatabase::FixedFont)))
    {
        const QFontMetricsF metrics(mono);
        double width = 0;
        for (const QString &line : lines)
            width = std::max(width, metrics.horizontalAdvance(line));
        gap = metrics.height();
        textSize = QSizeF(width + gap, (lines.size() + 1) * metrics.lineSpacing() + gap);
        const QSizeF chart = picture.size();
        size = QSize(static_cast<int>(std::ceil(chart.width() + textSize.width())),
                     static_cast<int>(std::ceil(std::max(chart.height(), textSize.height()))));
    }

    void paint(QPainter &painter, const QPalette &palette) const
    {
        painter.fillRect(QRect(QPoint(0, 0), size), palette.color(QPalette::Window));
        picture.paint(painter, stepEndOfAll);
        painter.setFont(mono);
        painter.setPen(palette.color(QPalette::WindowText));
        const QFontMetricsF metrics(mono);
        double y = gap / 2 + metrics.ascent();
        const double x = picture.size().width();
        for (const QString &line : lines) {
            painter.drawText(QPointF(x, y), line);
            y += metrics.lineSpacing();
        }
    }

    static constexpr int stepEndOfAll = -1; // a slide marks no step
    ChartPicture picture;
    QStringList lines;
    QFont mono;
    double gap = 0;
    QSizeF textSize;
    QSize size;
};

} // namespace

std::optional<ChartFormat> chartFormatOf(const QString &fileName)
{
    if (fileName.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive))
        return ChartFormat::Svg;
    if (fileName.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        return ChartFormat::Png;
    return std::nullopt;
}

QPalette slidePalette()
{
    QPalette palette;
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Highlight, QColor(0x30, 0x8c, 0xc6));
    return palette;
}

QSize chartFileSize(const ChainEvent &event, const QString &heading)
{
    return Sheet(event, heading, slidePalette()).size;
}

QByteArray chartFile(const ChainEvent &event, const QString &heading, ChartFormat format,
                     const QPalette &palette)
{
    const Sheet sheet(event, heading, palette);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (format == ChartFormat::Svg) {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(sheet.size);
        svg.setViewBox(QRect(QPoint(0, 0), sheet.size));
        svg.setResolution(96); // the pixels of the fonts, so the size in mm is right
        svg.setTitle(heading);
        svg.setDescription(
            QCoreApplication::translate("ChartPicture", "The handler runs of one event"));
        QPainter painter(&svg);
        sheet.paint(painter, palette);
        painter.end();
        return bytes;
    }
    QImage image(sheet.size * chartPngScale, QImage::Format_RGB32);
    image.setDevicePixelRatio(chartPngScale);
    QPainter painter(&image);
    sheet.paint(painter, palette);
    painter.end();
    image.save(&buffer, "PNG");
    return bytes;
}
