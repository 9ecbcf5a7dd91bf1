// The chart widget of the chain view: the mouse and keys move its cursor, and
// it grows with the font.

#include "chainview/chartview.h"
#include "recorder/chartlayout.h"
#include "recorder/tracelines.h"
#include "support/recordedevent.h"

#include <QSignalSpy>
#include <QTest>

class ChartViewTest : public QObject
{
    Q_OBJECT

private slots:
    void clicksAndKeysMoveTheCursor();
    void growsWithTheFont();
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

QTEST_MAIN(ChartViewTest)
#include "tst_chartview.moc"
