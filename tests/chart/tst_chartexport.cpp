// The exported chart of events recorded on the real window: the files read
// back as a slide program or another SVG renderer reads them. Cropped to the
// chart, a slide of 1920×1080 with labels of 24 pixels or more, hatching that
// stays inside its bars, a physical size a slide takes, the marked step, and
// well-formed XML whatever the user typed.

#include "chart/chartexport.h"
#include "chart/chartpicture.h"
#include "recorder/chartlayout.h"
#include "replay/script.h"
#include "replay/userevent.h"
#include "support/recordedevent.h"

#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>
#include <cmath>

Q_DECLARE_METATYPE(UserEvent)
Q_DECLARE_METATYPE(ChartSize)

namespace
{

const UserEvent edit111x{.type = UserEvent::Type::Edit, .text = QStringLiteral("111x")};
const UserEvent edit10{.type = UserEvent::Type::Edit, .text = QStringLiteral("10")};
const UserEvent editXx10{.type = UserEvent::Type::Edit, .text = QStringLiteral("xx10")};
const UserEvent clickFalse{.type = UserEvent::Type::ClickBoolean, .index = 0};

// The events of the tables: a lesson's, none, and the largest the window has,
// 31 runs (edit "111x" after tick blau) and 16 deep (edit "xx10" after these).
void addEvents()
{
    QTest::addColumn<UserEvent>("event");
    QTest::addColumn<QList<UserEvent>>("before");
    QTest::newRow("tick blau") << tickBlau << QList<UserEvent>{};
    QTest::newRow("edit 0101") << edit0101 << QList<UserEvent>{};
    QTest::newRow("click False, no run") << clickFalse << QList<UserEvent>{};
    QTest::newRow("31 runs") << edit111x << QList<UserEvent>{tickBlau};
    QTest::newRow("16 deep") << editXx10 << QList<UserEvent>{tickBlau, edit10};
}

QString headingOf(const ChainEvent &event)
{
    return QStringLiteral("1. ") + eventWords(event);
}

QImage pngOf(const ChainEvent &event, const ChartExport &options)
{
    return QImage::fromData(chartFile(event, options, ChartFormat::Png), "PNG");
}

// The smallest rectangle around everything that is not the white background.
QRect content(const QImage &image)
{
    QRect found;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((line[x] & 0xffffff) != 0xffffff)
                found |= QRect(x, y, 1, 1);
        }
    }
    return found;
}

// An element of an SVG file with the transform of the groups around it.
struct SvgElement {
    QString name;
    QXmlStreamAttributes attributes;
    QTransform transform;
    double fontSize = 0; // its own or its group's
    QString text;        // of a title, desc or text element
};

QTransform transformOf(const QXmlStreamAttributes &attributes)
{
    static const QRegularExpression matrix(QStringLiteral("matrix\\(([^)]*)\\)"));
    const QRegularExpressionMatch match =
        matrix.match(attributes.value(QLatin1String("transform")).toString());
    if (!match.hasMatch())
        return {};
    const QStringList n = match.captured(1).split(u',');
    return n.size() == 6 ? QTransform(n[0].toDouble(), n[1].toDouble(), n[2].toDouble(),
                                      n[3].toDouble(), n[4].toDouble(), n[5].toDouble())
                         : QTransform();
}

// The drawing elements in the order they are drawn; empty with *error set
// when the bytes are no well-formed XML.
QList<SvgElement> svgElements(const QByteArray &svg, QString *error)
{
    QXmlStreamReader xml(svg);
    QList<SvgElement> elements;
    QList<std::pair<QTransform, double>> groups{{QTransform(), 0}};
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement && xml.name() == u"g")
            groups.removeLast();
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        const double size = attributes.hasAttribute(QLatin1String("font-size"))
                                ? attributes.value(QLatin1String("font-size")).toDouble()
                                : groups.last().second;
        const QTransform transform = transformOf(attributes) * groups.last().first;
        if (xml.name() == u"g") {
            groups.append({transform, size});
            continue;
        }
        SvgElement element{xml.name().toString(), attributes, transform, size, {}};
        if (element.name == u"title" || element.name == u"desc" || element.name == u"text")
            element.text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        elements << element;
    }
    *error = xml.hasError() ? xml.errorString() : QString();
    return xml.hasError() ? QList<SvgElement>{} : elements;
}

QList<QPointF> pathPoints(const SvgElement &path)
{
    static const QRegularExpression pair(QStringLiteral("(-?[0-9.e+-]+),(-?[0-9.e+-]+)"));
    QList<QPointF> points;
    for (auto match = pair.globalMatch(path.attributes.value(QLatin1String("d")).toString());
         match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        points << path.transform.map(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()));
    }
    return points;
}

QRectF rectOf(const SvgElement &rect)
{
    const auto number = [&](const char *name) {
        return rect.attributes.value(QLatin1String(name)).toDouble();
    };
    return rect.transform.mapRect(
        QRectF(number("x"), number("y"), number("width"), number("height")));
}

QSizeF millimetres(const SvgElement &svg)
{
    const auto length = [&](const char *name) {
        QString text = svg.attributes.value(QLatin1String(name)).toString();
        return text.endsWith(QLatin1String("mm")) ? text.chopped(2).toDouble() : -1.0;
    };
    return QSizeF(length("width"), length("height"));
}

int colourDistance(QRgb a, const QColor &b)
{
    return std::abs(qRed(a) - b.red()) + std::abs(qGreen(a) - b.green()) +
           std::abs(qBlue(a) - b.blue());
}

} // namespace

class ChartExportTest : public QObject
{
    Q_OBJECT

private slots:
    void exportCropsToTheChart_data();
    void exportCropsToTheChart();
    void slideLabelsAre24PixelsOrMore_data();
    void slideLabelsAre24PixelsOrMore();
    void hatchingStaysInsideItsBar_data();
    void hatchingStaysInsideItsBar();
    void markShowsTheStep_data();
    void markShowsTheStep();
    void svgHoldsAnyWordsEscaped_data();
    void svgHoldsAnyWordsEscaped();
};

void ChartExportTest::exportCropsToTheChart_data()
{
    QTest::addColumn<UserEvent>("event");
    QTest::addColumn<QList<UserEvent>>("before");
    QTest::addColumn<ChartSize>("size");
    QTest::addColumn<QSize>("shownIn");

    QTest::newRow("tick blau, own size")
        << tickBlau << QList<UserEvent>{} << ChartSize::Shown << QSize();
    QTest::newRow("tick blau, as shown in a narrow view")
        << tickBlau << QList<UserEvent>{} << ChartSize::Shown << QSize(520, 183);
    QTest::newRow("tick blau, as shown in a tall view")
        << tickBlau << QList<UserEvent>{} << ChartSize::Shown << QSize(900, 1200);
    QTest::newRow("tick blau, slide")
        << tickBlau << QList<UserEvent>{} << ChartSize::Slide << QSize();
    QTest::newRow("edit 0101, slide")
        << edit0101 << QList<UserEvent>{} << ChartSize::Slide << QSize();
    QTest::newRow("31 runs, slide")
        << edit111x << QList<UserEvent>{tickBlau} << ChartSize::Slide << QSize();
}

// The chart alone: the picture ends where the chart does, within a line of
// text, or on a slide is centred and filled in one direction; the SVG and the
// PNG declare the same physical size, which a 16:9 slide takes.
void ChartExportTest::exportCropsToTheChart()
{
    QFETCH(UserEvent, event);
    QFETCH(QList<UserEvent>, before);
    QFETCH(ChartSize, size);
    QFETCH(QSize, shownIn);

    const ChainEvent chain = recorded(event, before);
    QVERIFY(!chain.steps.isEmpty());
    const ChartExport options{headingOf(chain), size, shownIn, {}, {}};
    const ChartPlacement placement = chartPlacement(chain, options);
    const QImage png = pngOf(chain, options);
    QCOMPARE(png.size(), placement.size * placement.pixelsPerUnit);
    if (size == ChartSize::Slide) {
        QCOMPARE(png.size(), QSize(1920, 1080));
    } else if (shownIn.isValid()) {
        // Fitted: as wide or as high as the view, within both.
        const QSize room = shownIn * placement.pixelsPerUnit;
        QVERIFY2(png.width() <= room.width() + 1 && png.height() <= room.height() + 1,
                 qPrintable(QStringLiteral("%1×%2").arg(png.width()).arg(png.height())));
        QVERIFY(png.width() >= room.width() - 2 || png.height() >= room.height() - 2);
    }

    const QRect drawn = content(png);
    const double line =
        QFontMetricsF(placement.font).height() * placement.chart.m22() * placement.pixelsPerUnit;
    const int left = drawn.left();
    const int right = png.width() - 1 - drawn.right();
    const int top = drawn.top();
    const int bottom = png.height() - 1 - drawn.bottom();
    const QString margins = QStringLiteral("margins %1 %2 %3 %4, a line %5")
                                .arg(left)
                                .arg(top)
                                .arg(right)
                                .arg(bottom)
                                .arg(line);
    if (size == ChartSize::Slide) {
        QVERIFY2(std::abs(left - right) <= 1.5 * line && std::abs(top - bottom) <= 1.5 * line,
                 qPrintable(margins));                                                   // centred
        QVERIFY2(std::min(left + right, top + bottom) <= 3 * line, qPrintable(margins)); // fitted
    } else {
        QVERIFY2(std::max({left, right, top, bottom}) <= 1.5 * line, qPrintable(margins));
    }

    QString error;
    const QList<SvgElement> svg =
        svgElements(chartFile(chain, options, ChartFormat::Svg, slidePalette()), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(svg.first().name, QStringLiteral("svg"));
    QCOMPARE(svg.first().attributes.value(QLatin1String("viewBox")).toString(),
             QStringLiteral("0 0 %1 %2").arg(placement.size.width()).arg(placement.size.height()));
    // One inch for 192 units, one for 192 pixels of the PNG in each unit.
    const QSizeF mm = millimetres(svg.first());
    QVERIFY2(std::abs(mm.width() - placement.size.width() * 25.4 / 192) < 0.01 &&
                 std::abs(mm.height() - placement.size.height() * 25.4 / 192) < 0.01,
             qPrintable(QStringLiteral("%1 × %2 mm").arg(mm.width()).arg(mm.height())));
    QVERIFY(mm.width() <= 254.01 && mm.height() <= 143); // a 16:9 slide of 25.4 cm takes it
    QCOMPARE(png.dotsPerMeterX(), qRound(192 * placement.pixelsPerUnit / 0.0254));
    QCOMPARE(png.dotsPerMeterY(), png.dotsPerMeterX());
}

void ChartExportTest::slideLabelsAre24PixelsOrMore_data()
{
    addEvents();
}

// Every text of the slide, as the SVG sizes it under its transform, and the
// PNG's size.
void ChartExportTest::slideLabelsAre24PixelsOrMore()
{
    QFETCH(UserEvent, event);
    QFETCH(QList<UserEvent>, before);

    const ChainEvent chain = recorded(event, before);
    QCOMPARE(chain.steps.isEmpty(), event == clickFalse);
    // Exported from a step: marked, and its caption under the heading.
    const QString caption = QStringLiteral("Step 42 of 67: sets CkBoxBlau to unticked");
    const ChartExport options{headingOf(chain), ChartSize::Slide, {}, stepEnd(chain), caption};
    QCOMPARE(pngOf(chain, options).size(), QSize(1920, 1080));
    QString error;
    const QList<SvgElement> svg = svgElements(chartFile(chain, options, ChartFormat::Svg), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    int texts = 0;
    QStringList said;
    for (const SvgElement &element : svg) {
        if (element.name != u"text")
            continue;
        ++texts;
        said << element.text;
        const double pixels = element.fontSize * element.transform.m22();
        QVERIFY2(pixels >= 24,
                 qPrintable(QStringLiteral("%1 px: %2").arg(pixels).arg(element.text)));
        // Every label whole: none shortened to "RaGrTyp…".
        QVERIFY2(!element.text.contains(QChar(0x2026)), qPrintable(said.join(u"|")));
    }
    QVERIFY(texts >= 9); // heading, caption, bounds, the legend of the marks at least
    QVERIFY2(said.contains(caption), qPrintable(said.join(u'|')));
    QVERIFY(chartPlacement(chain, options).labelPixels() >= 24);
}

void ChartExportTest::hatchingStaysInsideItsBar_data()
{
    QTest::addColumn<UserEvent>("event");
    QTest::addColumn<QList<UserEvent>>("before");
    QTest::addColumn<ChartSize>("size");
    QTest::newRow("tick blau, own size") << tickBlau << QList<UserEvent>{} << ChartSize::Shown;
    QTest::newRow("tick blau, slide") << tickBlau << QList<UserEvent>{} << ChartSize::Slide;
    QTest::newRow("16 deep, slide, its rows lowered")
        << editXx10 << QList<UserEvent>{tickBlau, edit10} << ChartSize::Slide;
}

// The pattern drawn over a bar or a legend's swatch is shapes whose every
// corner lies in that bar: no program that shows the SVG can let it stick
// out, with or without clipping.
void ChartExportTest::hatchingStaysInsideItsBar()
{
    QFETCH(UserEvent, event);
    QFETCH(QList<UserEvent>, before);
    QFETCH(ChartSize, size);

    const ChainEvent chain = recorded(event, before);
    QString error;
    const QList<SvgElement> svg = svgElements(
        chartFile(chain, {headingOf(chain), size, {}, {}, {}}, ChartFormat::Svg), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    int hatched = 0;
    QRectF bar; // the rectangle drawn last, until something else is; null for none
    for (const SvgElement &element : svg) {
        if (element.name == u"rect") {
            bar = rectOf(element);
            continue;
        }
        if (element.name == u"path" && !bar.isNull()) {
            const QList<QPointF> points = pathPoints(element);
            if (!points.isEmpty())
                ++hatched;
            const QRectF inside = bar.adjusted(-0.01, -0.01, 0.01, 0.01);
            for (const QPointF &point : points)
                QVERIFY2(inside.contains(point),
                         qPrintable(QStringLiteral("(%1, %2) outside %3 %4 %5 %6")
                                        .arg(point.x())
                                        .arg(point.y())
                                        .arg(bar.x())
                                        .arg(bar.y())
                                        .arg(bar.width())
                                        .arg(bar.height())));
        }
        bar = QRectF();
    }
    // The bars with a pattern, and the swatch of each of their handlers.
    int patterned = 0;
    QSet<Handler> handlers;
    for (const ChartBar &bar : chartLayout(chain).bars) {
        if (handlerPattern(bar.handler) != Qt::NoBrush) {
            ++patterned;
            handlers << bar.handler;
        }
    }
    QVERIFY(handlers.size() >= 3);
    QCOMPARE(hatched, patterned + handlers.size());
}

void ChartExportTest::markShowsTheStep_data()
{
    QTest::addColumn<ChartSize>("size");
    QTest::addColumn<int>("column"); // of tick blau's chart; -1: no mark
    QTest::newRow("slide, first column") << ChartSize::Slide << 0;
    QTest::newRow("slide, a middle column") << ChartSize::Slide << 20;
    QTest::newRow("slide, the last column") << ChartSize::Slide << -2;
    QTest::newRow("own size, a middle column") << ChartSize::Shown << 20;
    QTest::newRow("slide, no mark") << ChartSize::Slide << -1;
}

// The current step's pointer above its column, in the cursor's colour, and
// over no other column; in the SVG the cursor's colour only with a mark.
void ChartExportTest::markShowsTheStep()
{
    QFETCH(ChartSize, size);
    QFETCH(int, column);

    static const ChainEvent chain = recorded(tickBlau);
    const ChartLayout layout = chartLayout(chain);
    if (column == -2)
        column = static_cast<int>(layout.columns.size()) - 1;
    ChartExport options{headingOf(chain), size, {}, {}, {}};
    if (column >= 0)
        options.markedStep =
            column == layout.columns.size() - 1 ? stepEnd(chain) : layout.columns.at(column).step;
    const ChartPlacement placement = chartPlacement(chain, options);
    const ChartPicture picture(chartLayout(chain), placement.font, slidePalette(),
                               placement.chartLimit);
    const QImage png = pngOf(chain, options);
    const QColor cursor = chartCursorColour(slidePalette());
    const double line = picture.lineHeight();
    for (int i = 0; i < layout.columns.size(); ++i) {
        const QRectF rect = picture.columnRect(i);
        // Where the pointer's triangle is widest, above the column.
        const QPointF pointer =
            placement.chart.map(QPointF(rect.center().x(), rect.top() - line / 8 - line / 3)) *
            placement.pixelsPerUnit;
        const QRgb pixel = png.pixel(pointer.toPoint());
        QVERIFY2((colourDistance(pixel, cursor) < 30) == (i == column),
                 qPrintable(QStringLiteral("column %1: %2").arg(i).arg(pixel, 0, 16)));
    }
    const QByteArray svg = chartFile(chain, options, ChartFormat::Svg);
    QCOMPARE(svg.contains(cursor.name().toLatin1()), column >= 0);
}

void ChartExportTest::svgHoldsAnyWordsEscaped_data()
{
    QTest::addColumn<QString>("text");  // typed into the bit box
    QTest::addColumn<QString>("shown"); // the heading as the SVG's reader sees it

    QTest::newRow("markup") << "&<>\""
                            << R"(1. edit "&<>\"")";
    QTest::newRow("U+FFFF") << QString(QChar(0xffff)) << R"(1. edit "\u{ffff}")";
    QTest::newRow("U+FFFE and a control character")
        << QString(QChar(0xfffe)) + QChar(0x01) << R"(1. edit "\u{fffe}\x01")";
    QTest::newRow("a surrogate alone") << QString(QChar(0xd800)) + u'1' << R"(1. edit "\u{d800}1")";
}

// Parsed by an XML reader without error, the words in their escaped form in
// the title and on the picture.
void ChartExportTest::svgHoldsAnyWordsEscaped()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);

    const ChainEvent chain = recorded({.type = UserEvent::Type::Edit, .text = text});
    QVERIFY(!chain.steps.isEmpty());
    for (const ChartSize size : {ChartSize::Shown, ChartSize::Slide}) {
        QString error;
        const QList<SvgElement> svg = svgElements(
            chartFile(chain, {headingOf(chain), size, {}, {}, {}}, ChartFormat::Svg), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QStringList titles;
        QStringList texts;
        for (const SvgElement &element : svg)
            (element.name == u"title" ? titles : texts) << element.text;
        QCOMPARE(titles, QStringList{shown});
        QVERIFY2(texts.contains(shown), qPrintable(texts.join(u'|')));
    }
}

QTEST_MAIN(ChartExportTest)
#include "tst_chartexport.moc"
