// The window at 120 dpi (run with QT_SCALE_FACTOR=1.25): the layout keeps its
// logical coordinates and is drawn with 1.25 device pixels per pixel.

#include "controls/checkbox.h"
#include "controls/edit.h"
#include "controls/radiogroup.h"
#include "menue.h"

#include <QPixmap>
#include <QTest>

class ScalingTest : public QObject
{
    Q_OBJECT

private slots:
    void layoutScalesAsAWhole();
};

void ScalingTest::layoutScalesAsAWhole()
{
    QCOMPARE(qgetenv("QT_SCALE_FACTOR"), QByteArray("1.25"));
    ValueRecord = {vkBits, 0};
    TVRekord window;
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    QCOMPARE(window.devicePixelRatio(), 1.25);
    QCOMPARE(window.size(), QSize(440, 294));
    QCOMPARE(window.pos(), QPoint(487, 414));
    QCOMPARE(window.EdBit()->geometry(), QRect(168, 80, 193, 21));
    QCOMPARE(window.colourBox(coLila)->geometry(), QRect(16, 120, 73, 17));
    QCOMPARE(window.RaGrBoolean()->geometry(), QRect(16, 152, 113, 121));
    QCOMPARE(QFontInfo(window.font()).pixelSize(), 11); // logical pixels

    const QPixmap picture = window.grab();
    QCOMPARE(picture.devicePixelRatio(), 1.25);
    QCOMPARE(picture.size(), QSize(550, 368));
    QCOMPARE(picture.deviceIndependentSize(), QSizeF(440, 294.4));
}

QTEST_MAIN(ScalingTest)
#include "tst_scaling.moc"
