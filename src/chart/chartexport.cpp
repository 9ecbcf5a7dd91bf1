#include "chart/chartexport.h"

#include "chart/chartpicture.h"
#include "recorder/chartlayout.h"
#include "util/printabletext.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>

namespace
{

// In pixels, so that the sizes are the same on every paint device whatever
// resolution it claims.
QFont inPixels(QFont font, int pixels = 0)
{
    if (pixels > 0)
        font.setPixelSize(pixels);
    else if (font.pixelSize() <= 0)
        font.setPixelSize(static_cast<int>(std::lround(font.pointSizeF() * 96 / 72)));
    return font;
}

QFont headingFont(QFont font)
{
    font.setBold(true);
    return font;
}

// The heading's line and the space around it, or two lines where the caption
// goes under the heading.
double headingHeight(const QFont &font, bool twoLines)
{
    return (twoLines ? 2.7 : 1.5) * QFontMetricsF(font).height();
}

// The heading and the caption beside it, where the line holds both; nothing in
// either that an XML file may not hold.
struct HeadingLine {
    HeadingLine(const ChartExport &options, const QFont &bold, const QFont &regular)
        : heading(xmlSafeText(options.heading)), caption(xmlSafeText(options.caption)),
          margin(QFontMetricsF(bold).height() / 2),
          headingWidth(QFontMetricsF(bold).horizontalAdvance(heading)),
          captionWidth(caption.isEmpty() ? 0 : QFontMetricsF(regular).horizontalAdvance(caption)),
          gap(QFontMetricsF(regular).height())
    {
    }
    // The width of the line with the caption beside the heading.
    double oneLine() const { return margin + headingWidth + gap + captionWidth + margin; }
    bool besideFits(double width) const { return caption.isEmpty() || oneLine() <= width; }

    QString heading;
    QString caption;
    double margin;
    double headingWidth;
    double captionWidth;
    double gap;
};

// The heading, the caption and the chart under them, measured once for the
// size and the paint, at scale 1, the chart made to fit into room where it is
// given.
struct Sheet {
    Sheet(const ChartLayout &layout, const ChartExport &options, const QFont &font,
          const QSize &room, const QPalette &palette)
        : line(options, headingFont(font), font),
          beside(room.isEmpty() || line.besideFits(room.width())),
          chartTop(headingHeight(headingFont(font), !beside)),
          chartLimit(room.isEmpty() ? QSizeF()
                                    : QSizeF(room.width(), std::floor(room.height() - chartTop))),
          picture(layout, font, palette, chartLimit), font(headingFont(font)), captionFont(font)
    {
        const QFontMetricsF metrics(this->font);
        margin = line.margin;
        // As wide as the heading's line, which says what the marked step did:
        // whole where the room allows.
        double width = picture.size().width();
        if (beside)
            width = std::max(width, std::ceil(line.oneLine()));
        else
            width = std::max(width, std::ceil(line.captionWidth + 2 * margin));
        if (!room.isEmpty())
            width = std::min(width, double(room.width()));
        size = QSizeF(width, chartTop + picture.size().height());
        const double captionRoom =
            beside ? size.width() - line.oneLine() + line.captionWidth : size.width() - 2 * margin;
        caption = QFontMetricsF(captionFont).elidedText(line.caption, Qt::ElideRight, captionRoom);
        captionCut = caption != line.caption;
        text = metrics.elidedText(line.heading, Qt::ElideRight, size.width() - 2 * margin);
    }

    void paint(QPainter &painter, std::optional<int> markedStep, const QPalette &palette) const
    {
        painter.save();
        painter.setFont(font);
        painter.setPen(palette.color(QPalette::WindowText));
        const QFontMetricsF metrics(font);
        const double baseline = margin + metrics.ascent();
        painter.drawText(QPointF(margin, baseline), text);
        if (!caption.isEmpty()) {
            painter.setFont(captionFont);
            painter.drawText(beside ? QPointF(margin + line.headingWidth + line.gap, baseline)
                                    : QPointF(margin, baseline + metrics.height() * 1.2),
                             caption);
        }
        painter.translate(0, chartTop);
        picture.paint(painter, markedStep.value_or(beforeEveryColumn));
        painter.restore();
    }

    // Whether a text had to be shortened: the caption, a bar's label.
    bool cut() const
    {
        if (captionCut)
            return true;
        for (int i = 0; i < picture.barCount(); ++i) {
            if (picture.labelShortened(i))
                return true;
        }
        return false;
    }

    static constexpr int beforeEveryColumn = -1;
    HeadingLine line;
    bool beside = true;
    double chartTop = 0;
    QSizeF chartLimit;
    ChartPicture picture;
    QFont font;
    QFont captionFont;
    double margin = 0;
    QSizeF size;
    QString text;
    QString caption;
    bool captionCut = false;
};

double scaleToFit(const QSizeF &own, const QSize &room)
{
    return std::min(room.width() / own.width(), room.height() / own.height());
}

QSize roundedUp(const QSizeF &size)
{
    return QSize(static_cast<int>(std::ceil(size.width())),
                 static_cast<int>(std::ceil(size.height())));
}

struct Placed {
    ChartPlacement placement;
    QTransform sheet; // from the sheet's coordinates into the picture
};

Placed placed(const ChartLayout &layout, const ChartExport &options)
{
    const QFont font = inPixels(QGuiApplication::font());
    Placed placed;
    ChartPlacement &placement = placed.placement;
    if (options.size == ChartSize::Shown) {
        placement.pixelsPerUnit = 2; // for a sharp projection
        placement.font = font;
        const Sheet sheet(layout, options, font, {}, slidePalette());
        const double scale =
            options.shownIn.isEmpty() ? 1 : scaleToFit(sheet.size, options.shownIn);
        placement.size = roundedUp(sheet.size * scale);
        placed.sheet = QTransform::fromScale(scale, scale);
        placement.chart = QTransform::fromTranslate(0, sheet.chartTop) * placed.sheet;
        return placed;
    }

    // The largest labels, up to twice the least, whose chart fits with its
    // columns narrowed where they must be, to a mark's width at the least;
    // the least labels where none does, with the columns narrower and the
    // rows lower still.
    const auto roomy = [&](int pixels) {
        const Sheet sheet(layout, options, inPixels(font, pixels), slideSize, slidePalette());
        const ChartPicture &picture = sheet.picture;
        return sheet.size.width() <= slideSize.width() &&
               sheet.size.height() <= slideSize.height() &&
               picture.columnWidth() >= 0.8 * picture.lineHeight() &&
               picture.rowHeight() >= 2 * picture.lineHeight() && !sheet.cut();
    };
    int pixels = slideLabelPixels;
    for (int low = slideLabelPixels + 1, high = 2 * slideLabelPixels; low <= high;) {
        const int middle = (low + high) / 2;
        if (roomy(middle)) {
            pixels = middle;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    placement.font = inPixels(font, pixels);
    const Sheet sheet(layout, options, placement.font, slideSize, slidePalette());
    placement.chartLimit = sheet.chartLimit;
    // A chart too large even so is made smaller: the one case of smaller labels.
    const double scale = std::min(1.0, scaleToFit(sheet.size, slideSize));
    placement.size = slideSize;
    placed.sheet =
        QTransform::fromTranslate((slideSize.width() - sheet.size.width() * scale) / 2,
                                  (slideSize.height() - sheet.size.height() * scale) / 2);
    placed.sheet.scale(scale, scale);
    placement.chart = QTransform::fromTranslate(0, sheet.chartTop) * placed.sheet;
    return placed;
}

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

ChartPlacement chartPlacement(const ChainEvent &event, const ChartExport &options)
{
    return placed(chartLayout(event), options).placement;
}

QByteArray chartFile(const ChainEvent &event, const ChartExport &options, ChartFormat format,
                     const QPalette &palette)
{
    const ChartLayout layout = chartLayout(event);
    const Placed at = placed(layout, options);
    const ChartPlacement &placement = at.placement;
    const Sheet sheet(layout, options, placement.font,
                      options.size == ChartSize::Slide ? slideSize : QSize(), palette);
    const auto paint = [&](QPainter &painter) {
        painter.fillRect(QRect(QPoint(0, 0), placement.size), palette.color(QPalette::Window));
        painter.setTransform(at.sheet);
        sheet.paint(painter, options.markedStep, palette);
    };

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (format == ChartFormat::Svg) {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(placement.size);
        svg.setViewBox(QRect(QPoint(0, 0), placement.size));
        svg.setResolution(chartDotsPerInch);
        // The generator writes these two as they are, as markup.
        svg.setTitle(xmlSafeText(options.heading).toHtmlEscaped());
        svg.setDescription(
            QCoreApplication::translate("ChartPicture", "The handler runs of one event")
                .toHtmlEscaped());
        QPainter painter(&svg);
        paint(painter);
        painter.end();
        return bytes;
    }
    QImage image(placement.size * placement.pixelsPerUnit, QImage::Format_RGB32);
    image.setDevicePixelRatio(placement.pixelsPerUnit);
    const int dotsPerMeter =
        static_cast<int>(std::lround(chartDotsPerInch * placement.pixelsPerUnit / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    QPainter painter(&image);
    paint(painter);
    painter.end();
    image.save(&buffer, "PNG");
    return bytes;
}
