// The chart of an event: bars and columns computed from events recorded on the
// real window, stepping over and out of nested runs, the contrast of its
// colours on light and dark palettes, and the comparison of predicted readings.

#include "chart/chartpicture.h"
#include "recorder/chainrecorder.h"
#include "recorder/chartlayout.h"
#include "recorder/readingscheck.h"
#include "recorder/tracelines.h"
#include "replay/userevent.h"
#include "support/recordedevent.h"
#include "util/colourcontrast.h"

#include <QSet>
#include <QTest>

Q_DECLARE_METATYPE(UserEvent)
Q_DECLARE_METATYPE(ExpectedReadings)

namespace
{

const UserEvent clickGelb{.type = UserEvent::Type::ClickColour, .index = coGelb};

QPalette darkPalette()
{
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    palette.setColor(QPalette::WindowText, QColor(0xe0, 0xe0, 0xe0));
    palette.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    return palette;
}

} // namespace

class ChartTest : public QObject
{
    Q_OBJECT

private slots:
    void barsAreTheRecordersRuns_data();
    void barsAreTheRecordersRuns();
    void stepOverAndOutOfNestedRuns_data();
    void stepOverAndOutOfNestedRuns();
    void coloursStandOutOnLightAndDark_data();
    void coloursStandOutOnLightAndDark();
    void guessesAreMarkedPerReading_data();
    void guessesAreMarkedPerReading();
};

void ChartTest::barsAreTheRecordersRuns_data()
{
    QTest::addColumn<UserEvent>("event");
    QTest::addColumn<QStringList>("labels"); // in the order the runs start
    QTest::addColumn<QList<int>>("depths");

    QTest::newRow("edit 0101") << edit0101
                               << QStringList{"EdBitChange",
                                              "UpdateViewsFromBits",
                                              "RaGrBooleanClick",
                                              "EdBitChange",
                                              "UpdateViewsFromBits",
                                              "RaGrTypeClick",
                                              "CkBoxGelbClick (for CkBoxRot)"}
                               << QList<int>{0, 1, 2, 3, 4, 5, 5};
    QTest::newRow("tick blau") << tickBlau << QStringList{} << QList<int>{};
    QTest::newRow("click Gelb") << clickGelb << QStringList{} << QList<int>{};
}

// Every bar is one run of the recorder: its handler and depth those of its
// RunBegins, its end the matching RunEnds, its columns from its start to the
// last step before its end.
void ChartTest::barsAreTheRecordersRuns()
{
    QFETCH(UserEvent, event);
    QFETCH(QStringList, labels);
    QFETCH(QList<int>, depths);

    const ChainEvent chain = recorded(event);
    QVERIFY(!chain.steps.isEmpty());
    const ChartLayout layout = chartLayout(chain);
    QCOMPARE(layout.bars.size(), chain.totals.totalRuns());
    QCOMPARE(layout.depths, chain.totals.maxActive());

    QStringList seen;
    QList<int> seenDepths;
    int bar = 0;
    for (int i = 0; i < chain.steps.size(); ++i) {
        const ChainStep &step = chain.steps.at(i);
        if (step.type != ChainStep::Type::RunBegins)
            continue;
        int ends = i + 1;
        while (ends < chain.steps.size() &&
               !(chain.steps.at(ends).type == ChainStep::Type::RunEnds &&
                 chain.steps.at(ends).depth == step.depth))
            ++ends;
        const ChartBar &b = layout.bars.at(bar++);
        QCOMPARE(b.handler, step.handler);
        QCOMPARE(b.depth, step.depth);
        QCOMPARE(b.beginsStep, i);
        QCOMPARE(b.endsStep, ends);
        QCOMPARE(layout.columns.at(b.firstColumn).step, i);
        QCOMPARE(layout.columns.at(b.firstColumn).kind, ChartColumn::Kind::RunStart);
        QVERIFY(layout.columns.at(b.lastColumn).step < ends);
        if (b.lastColumn + 1 < layout.columns.size())
            QVERIFY(layout.columns.at(b.lastColumn + 1).step > ends);
        seen << b.label;
        seenDepths << b.depth;
    }
    QCOMPARE(bar, layout.bars.size());
    if (!labels.isEmpty()) {
        QCOMPARE(seen, labels);
        QCOMPARE(seenDepths, depths);
    }

    // One column per step but the ends, each of its kind; a write that set off
    // a run is followed by that run's start.
    for (const ChartColumn &column : layout.columns) {
        const ChainStep &step = chain.steps.at(column.step);
        QVERIFY(step.type != ChainStep::Type::RunEnds);
        QCOMPARE(column.kind == ChartColumn::Kind::Unchanged,
                 step.type == ChainStep::Type::Setting && step.unchanged);
        if (column.setsOffRun)
            QVERIFY(std::any_of(layout.bars.begin(), layout.bars.end(), [&](const ChartBar &b) {
                return b.beginsStep > column.step && b.depth == step.depth &&
                       b.beginsStep <= column.step + 2;
            }));
    }
    if (QTest::currentDataTag() == QLatin1String("tick blau"))
        QVERIFY(seen.contains(QStringLiteral("CkBoxGelbClick (for CkBoxBlau)")));
}

void ChartTest::stepOverAndOutOfNestedRuns_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("over");
    QTest::addColumn<int>("out");

    // The steps of edit "0101" (tests/trace/edit-0101.golden, one a line):
    // 6 sets RaGrBoolean, whose RaGrBooleanClick runs 7 to 30; 8 sets EdBit,
    // whose EdBitChange runs 9 to 29; 13 sets
    // RaGrType, whose RaGrTypeClick runs 14 to 16 inside UpdateViewsFromBits
    // 11 to 28; 22 changes the record inside CkBoxGelbClick 21 to 24, and 23
    // sets EdBit without a change; 31 is the first column after the nested
    // runs, 39 the end. Every step but a run's end is a column, also one that
    // changes nothing.
    QTest::newRow("over RaGrBooleanClick") << 6 << 31 << 39;
    QTest::newRow("over RaGrTypeClick, out of UpdateViewsFromBits") << 13 << 17 << 31;
    QTest::newRow("a write that sets off nothing") << 4 << 5 << 39;
    QTest::newRow("over EdBitChange, out of RaGrBooleanClick") << 8 << 31 << 31;
    QTest::newRow("to a setting without a change, out of CkBoxGelbClick") << 22 << 23 << 25;
    QTest::newRow("from the run's start") << 21 << 22 << 25;
    QTest::newRow("before the event") << -1 << 39 << 39;
    QTest::newRow("the last change of the record") << 33 << 34 << 39;
    QTest::newRow("the last column") << 36 << 39 << 39;
}

void ChartTest::stepOverAndOutOfNestedRuns()
{
    QFETCH(int, from);
    QFETCH(int, over);
    QFETCH(int, out);

    static const ChainEvent chain = recorded(edit0101);
    QCOMPARE(chain.steps.size(), 39);
    QCOMPARE(stepEnd(chain), 39);
    QCOMPARE(stepOver(chain, from), over);
    QCOMPARE(stepOut(chain, from), out);
}

void ChartTest::coloursStandOutOnLightAndDark_data()
{
    QTest::addColumn<QPalette>("palette");
    QPalette white;
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    white.setColor(QPalette::Highlight, QColor(0x30, 0x8c, 0xc6));
    QPalette black = darkPalette();
    black.setColor(QPalette::Window, Qt::black);
    black.setColor(QPalette::Highlight, QColor(0x00, 0x00, 0x80)); // a dark highlight
    QTest::newRow("the style's own") << QPalette();
    QTest::newRow("white") << white;
    QTest::newRow("dark grey") << darkPalette();
    QTest::newRow("black") << black;
}

void ChartTest::coloursStandOutOnLightAndDark()
{
    QFETCH(QPalette, palette);
    const QColor window = palette.color(QPalette::Window);
    QSet<int> patterns;
    for (const Handler handler : allHandlers) {
        QVERIFY2(contrastRatio(handlerColour(handler, palette), window) >= chartContrast,
                 handlerName(handler));
        patterns << handlerPattern(handler);
    }
    QCOMPARE(patterns.size(), int(allHandlers.size())); // told apart without colour
    QVERIFY(contrastRatio(chartMarkColour(palette), window) >= chartContrast);
    QVERIFY(contrastRatio(chartCursorColour(palette), window) >= chartContrast);
}

void ChartTest::guessesAreMarkedPerReading_data()
{
    QTest::addColumn<ExpectedReadings>("expected");
    QTest::addColumn<QList<bool>>("right");

    // The end of edit "0101": "1", True, Gelb, rot ticked.
    QTest::newRow("all right") << ExpectedReadings{QStringLiteral("1"), 1, coGelb, 0b0001}
                               << QList<bool>{true, true, true, true};
    QTest::newRow("text and boxes wrong")
        << ExpectedReadings{QStringLiteral("0101"), 1, coGelb, 0b0101}
        << QList<bool>{false, true, true, false};
    QTest::newRow("the text alone")
        << ExpectedReadings{QStringLiteral("0101"), {}, {}, {}} << QList<bool>{false};
}

void ChartTest::guessesAreMarkedPerReading()
{
    QFETCH(ExpectedReadings, expected);
    QFETCH(QList<bool>, right);

    const ViewState after = recorded(edit0101).after;
    const QList<ReadingVerdict> verdicts = checkReadings(expected, after);
    QList<bool> marked;
    for (const ReadingVerdict &verdict : verdicts)
        marked << verdict.right;
    QCOMPARE(marked, right);
    QCOMPARE(allRight(verdicts), !right.contains(false));
}

QTEST_MAIN(ChartTest)
#include "tst_chart.moc"
