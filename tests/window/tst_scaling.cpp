// The window at 120 dpi (run with QT_SCALE_FACTOR=1.25): the layout keeps the
// form's logical coordinates and is drawn with 1.25 device pixels per pixel.

#include "form/menue.h"
#include "support/formfile.h"
#include "support/testwindow.h"

#include <QFontInfo>
#include <QPixmap>
#include <QTest>
#include <cmath>

class ScalingTest : public QObject
{
    Q_OBJECT

private slots:
    void layoutScalesAsAWhole();
};

void ScalingTest::layoutScalesAsAWhole()
{
    constexpr double scale = 1.25;
    QCOMPARE(qgetenv("QT_SCALE_FACTOR"), QByteArray("1.25"));
    const auto window = openWindow();
    QVERIFY(window);
    QCOMPARE(window->devicePixelRatio(), scale);

    const QList<FormWidget> form = readForm();
    const QSize size = form.first().geometry.size();
    QCOMPARE(window->size(), size);
    for (const FormWidget &control : form.mid(1)) {
        const QWidget *widget = window->findComponent(control.name);
        QVERIFY2(widget, qPrintable(control.name));
        QCOMPARE(widget->geometry(), control.geometry);
    }
    QCOMPARE(QFontInfo(window->font()).pixelSize(), 11); // logical pixels

    // Drawn whole: the device pixels cover the logical size, rounded up.
    const QPixmap picture = window->grab();
    QCOMPARE(picture.devicePixelRatio(), scale);
    const QSize devicePixels(int(std::ceil(size.width() * scale)),
                             int(std::ceil(size.height() * scale)));
    QCOMPARE(picture.size(), devicePixels);
    QCOMPARE(picture.deviceIndependentSize(), QSizeF(devicePixels) / scale);
}

QTEST_MAIN(ScalingTest)
#include "tst_scaling.moc"
