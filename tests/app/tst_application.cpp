// The application shell in-process: a window that cannot be built, the way the
// event loop ends when the window closes, and the application's style. Runs
// with VarianterApplication as its application object; exceptions from the
// handlers are tests/faults' business.

#include "application.h"
#include "menue.h"
#include "messageboxcloser.h"
#include "testwindow.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QMessageBox>
#include <QPointer>
#include <QProxyStyle>
#include <QTest>
#include <QTimer>
#include <memory>
#include <stdexcept>

namespace
{

QString executableName()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

} // namespace

class ApplicationTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(qobject_cast<VarianterApplication *>(QCoreApplication::instance())); }
    void windowThatCannotBeBuilt();
    void closingTheWindowEndsTheLoop_data();
    void closingTheWindowEndsTheLoop();
    void groupBoxCaptionsSitInTheFrame();
};

void ApplicationTest::windowThatCannotBeBuilt()
{
    auto *app = qobject_cast<VarianterApplication *>(QCoreApplication::instance());
    MessageBoxCloser closer;
    QStringList shownWindows;
    struct ShowWatch : QObject {
        QStringList *shown;
        bool eventFilter(QObject *object, QEvent *event) override
        {
            if (event->type() == QEvent::Show && object->isWidgetType() &&
                static_cast<QWidget *>(object)->isWindow())
                *shown << QString::fromLatin1(object->metaObject()->className());
            return false;
        }
    } watch;
    watch.shown = &shownWindows;
    app->installEventFilter(&watch);

    const int code = app->run([]() -> std::unique_ptr<QWidget> {
        auto window = newWindow();
        throw std::runtime_error("The form could not be loaded");
        return window;
    });

    app->removeEventFilter(&watch);
    QCOMPARE(code, 1);
    QCOMPARE(closer.shown(), 1);
    QCOMPARE(closer.icon, QMessageBox::Critical);
    QCOMPARE(closer.title, executableName());
    QCOMPARE(closer.texts.value(0), QStringLiteral("The form could not be loaded"));
    QCOMPARE(shownWindows, QStringList{"QMessageBox"});
}

void ApplicationTest::closingTheWindowEndsTheLoop_data()
{
    QTest::addColumn<bool>("fromWindowSystem");

    // Without a window manager the close box, Alt+F4 and the window menu are
    // out of reach; what they send is a close request from the window system.
    QTest::newRow("close request from the window system") << true;
    QTest::newRow("close() on the window") << false;
}

void ApplicationTest::closingTheWindowEndsTheLoop()
{
    QFETCH(bool, fromWindowSystem);

    auto *app = qobject_cast<VarianterApplication *>(QCoreApplication::instance());
    QPointer<QWidget> shown;
    bool wasActive = false;
    QTimer::singleShot(0, app, [&] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<TVRekord *>(widget) && widget->isVisible())
                shown = widget;
        }
        if (!shown)
            return app->exit(2);
        wasActive = QTest::qWaitForWindowActive(shown);
        if (fromWindowSystem)
            shown->windowHandle()->close();
        else
            shown->close();
    });
    // Only if closing failed to end the loop.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, app, [app] { app->exit(3); });
    watchdog.start(10000);

    const int code = app->run(newWindow);

    QVERIFY(wasActive);
    QCOMPARE(code, 0);
    QVERIFY(shown.isNull()); // destroyed before run() returned
}

void ApplicationTest::groupBoxCaptionsSitInTheFrame()
{
    // The application replaces Fusion's caption above the frame by the
    // classic caption in the frame's top edge.
    const QStyle *style = QApplication::style();
    const auto *proxy = qobject_cast<const QProxyStyle *>(style);
    const QString base = proxy ? proxy->baseStyle()->name() : style->name();
    if (base.compare(QStringLiteral("fusion"), Qt::CaseInsensitive) != 0)
        QSKIP("the group boxes are left to this style");
    const auto window = openWindow();
    QVERIFY(window);
    for (QGroupBox *box : window->findChildren<QGroupBox *>()) {
        const QImage image = box->grab().toImage();
        const QColor background = box->palette().color(QPalette::Window);
        const int captionMiddle = box->fontMetrics().height() / 2;
        // The top edge runs through the middle of the caption's line, left of
        // it, and leaves a gap before its first letter.
        QVERIFY2(image.pixelColor(4, captionMiddle) != background, qPrintable(box->objectName()));
        QVERIFY2(image.pixelColor(9, captionMiddle) == background, qPrintable(box->objectName()));
    }
}

int main(int argc, char *argv[])
{
    VarianterApplication app(argc, argv);
    ApplicationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_application.moc"
