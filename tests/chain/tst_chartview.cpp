// The chart widget of the chain view: the mouse and keys move its cursor, and
// it grows with the font; in its area it shows whole wherever it has room, and
// zoomed in it keeps the current step in view.

#include "chainview/chartarea.h"
#include "chainview/chartview.h"
#include "recorder/chartlayout.h"
#include "recorder/tracelines.h"
#include "support/recordedevent.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

Q_DECLARE_METATYPE(UserEvent)

class ChartViewTest : public QObject
{
    Q_OBJECT

private slots:
    void clicksAndKeysMoveTheCursor();
    void growsWithTheFont();
    void fittedItShowsEveryColumn_data();
    void fittedItShowsEveryColumn();
    void zoomedInItKeepsTheCurrentStepInView_data();
    void zoomedInItKeepsTheCurrentStepInView();
};

void ChartViewTest::clicksAndKeysMoveTheCursor()
{
    const ChainEvent chain = recorded(edit0101);
    ChartView view;
    view.setEvent(chain);
    view.resize(view.sizeHint());
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCOMPARE(view.currentStep(), stepEnd(chain));
    QSignalSpy clicked(&view, &ChartView::stepClicked);

    const ChartLayout &layout = view.layout();
    const qsizetype last = layout.columns.size() - 1;
    for (const qsizetype column : {qsizetype(0), last / 2, last}) {
        QTest::mouseClick(&view, Qt::LeftButton, {},
                          view.columnRect(int(column)).center().toPoint());
        const int step = layout.columns.at(column).step;
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(clicked.takeFirst().at(0).toInt(), step);
        QCOMPARE(view.currentStep(), step);
        QVERIFY(view.accessibleDescription().contains(traceLine(chain.steps.at(step)).text()));
    }
    // A bar gives the step of the column clicked on it.
    const ChartBar &inner = layout.bars.last();
    QTest::mouseClick(&view, Qt::LeftButton, {}, view.barRect(6).center().toPoint());
    QCOMPARE(clicked.size(), 1);
    const int step = clicked.takeFirst().at(0).toInt();
    QVERIFY(step >= inner.beginsStep && step < inner.endsStep);

    // Outside the columns: nothing.
    QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(1, 1));
    QCOMPARE(clicked.size(), 0);

    view.setCurrentStep(layout.columns.at(3).step);
    QTest::keyClick(&view, Qt::Key_Right);
    QCOMPARE(view.currentStep(), layout.columns.at(4).step);
    QTest::keyClick(&view, Qt::Key_Home);
    QCOMPARE(view.currentStep(), layout.columns.at(0).step);
    QCOMPARE(clicked.size(), 2);
    QVERIFY(!view.accessibleName().isEmpty());
}

// At zoom 2 the fonts are twice as large, and so is the chart.
void ChartViewTest::growsWithTheFont()
{
    ChartView view;
    view.setEvent(recorded(tickBlau));
    const QSize normal = view.sizeHint();
    QFont large = view.font();
    large.setPointSizeF(large.pointSizeF() * 2);
    view.setFont(large);
    QVERIFY(view.sizeHint().width() > normal.width() * 3 / 2);
    QVERIFY(view.sizeHint().height() > normal.height() * 3 / 2);
}

void ChartViewTest::fittedItShowsEveryColumn_data()
{
    QTest::addColumn<UserEvent>("event");
    QTest::addColumn<QSize>("room");
    for (const auto &[name, event] : {std::pair("tick blau", tickBlau), {"edit 0101", edit0101}}) {
        QTest::addRow("%s, a narrow column", name) << event << QSize(220, 500);
        QTest::addRow("%s, a low strip", name) << event << QSize(1300, 90);
        QTest::addRow("%s, a projector", name) << event << QSize(1366, 500);
    }
}

// However the room is shaped, the whole chart is drawn in it, every column
// with it, and nothing scrolls.
void ChartViewTest::fittedItShowsEveryColumn()
{
    QFETCH(UserEvent, event);
    QFETCH(QSize, room);
    ChartArea area;
    ChartView &chart = *area.chart();
    chart.setEvent(recorded(event));
    area.resize(room);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));

    QVERIFY(chart.fitted());
    QVERIFY(!area.horizontalScrollBar()->isVisible());
    QVERIFY(!area.verticalScrollBar()->isVisible());
    const QRectF shown = QRectF(area.viewport()->rect()).adjusted(-0.5, -0.5, 0.5, 0.5);
    QVERIFY2(shown.contains(chart.pictureRect()),
             qPrintable(QStringLiteral("picture %1x%2")
                            .arg(chart.pictureRect().width())
                            .arg(chart.pictureRect().height())));
    const qsizetype columns = chart.layout().columns.size();
    QVERIFY(columns > 10);
    for (qsizetype column = 0; column < columns; ++column)
        QVERIFY(shown.contains(chart.columnRect(int(column))));
    // As large as the room allows: one side of it filled.
    const QSizeF drawn = chart.pictureRect().size();
    QVERIFY(drawn.width() >= room.width() - 1 || drawn.height() >= room.height() - 1);
}

void ChartViewTest::zoomedInItKeepsTheCurrentStepInView_data()
{
    QTest::addColumn<int>("zoomSteps"); // Ctrl+wheel up, each 1.25 times
    QTest::newRow("a little") << 1;
    QTest::newRow("four times as large") << 7;
}

// Zoomed in with Ctrl+wheel, the chart scrolls; wherever the cursor goes, its
// column is in view, at the first and the last step too, and before the event
// the chart's start is. fit() shows it whole again.
void ChartViewTest::zoomedInItKeepsTheCurrentStepInView()
{
    QFETCH(int, zoomSteps);
    ChartArea area;
    ChartView &chart = *area.chart();
    chart.setEvent(recorded(tickBlau));
    area.resize(600, 250);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    const double fitting = chart.scale();

    for (int i = 0; i < zoomSteps; ++i) {
        QWheelEvent wheel(QPointF(100, 100), area.mapToGlobal(QPointF(100, 100)), {}, {0, 120},
                          Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&chart, &wheel);
    }
    QVERIFY(!chart.fitted());
    QVERIFY(chart.scale() > fitting * 1.2);
    QTRY_VERIFY(area.horizontalScrollBar()->isVisible());

    const ChartLayout &layout = chart.layout();
    const auto inView = [&](int column) {
        const QRect drawn = chart.columnRect(column).toAlignedRect();
        const QRect seen(chart.mapTo(area.viewport(), drawn.topLeft()), drawn.size());
        return area.viewport()->rect().intersected(seen).width() == seen.width();
    };
    const int last = int(layout.columns.size()) - 1;
    for (const int column : {last, 0, last / 2, last}) {
        chart.setCurrentStep(layout.columns.at(column).step);
        area.showCurrentStep();
        QVERIFY2(inView(column), qPrintable(QString::number(column)));
    }
    chart.setCurrentStep(-1); // before the event
    area.showCurrentStep();
    QCOMPARE(area.horizontalScrollBar()->value(), 0);

    area.fit();
    QVERIFY(chart.fitted());
    QTRY_VERIFY(!area.horizontalScrollBar()->isVisible());
    QVERIFY(QRectF(area.viewport()->rect())
                .adjusted(-0.5, -0.5, 0.5, 0.5)
                .contains(chart.pictureRect()));
}

QTEST_MAIN(ChartViewTest)
#include "tst_chartview.moc"
