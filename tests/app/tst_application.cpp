// The application shell in-process: an exception escaping a handler, a window
// that cannot be built, and the way the event loop ends when the window closes.
// Runs with VarianterApplication as its application object.

#include "application.h"
#include "controls/checkbox.h"
#include "controls/edit.h"
#include "controls/radiogroup.h"
#include "controls/radioitem.h"
#include "menue.h"
#include "messageboxcloser.h"
#include "runcounter.h"
#include "testwindow.h"
#include "invariant.h"
#include "viewstate.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QMessageBox>
#include <QPointer>
#include <QProxyStyle>
#include <QTest>
#include <QTimer>
#include <memory>
#include <optional>
#include <stdexcept>

namespace
{

// Makes the run of one handler fail as it starts; keeps track of how deep the
// runs are nested so that the unwinding can be checked.
class FailingHandler : public HandlerObserver
{
public:
    FailingHandler(Handler failing, bool standard) : failing_(failing), standard_(standard) {}

    void entered(Handler handler, const QString &) override
    {
        if (armed && handler == failing_) {
            armed = false;
            ++failures;
            if (standard_)
                throw std::runtime_error("Disk full while writing the record");
            throw 42;
        }
        ++active;
    }
    void left(Handler, const QString &) noexcept override { --active; }

    bool armed = true;
    int failures = 0;
    int active = 0;

private:
    Handler failing_;
    bool standard_;
    ObserverScope scope_{*this};
};

QString executableName()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

enum class Action {
    TypeOne,     // select EdBit's text, type "1"
    DownOnRot,   // Down on the selected item "Rot"
    SpaceOnBlau, // Space on the check box "blau"
};

QWidget *focusFor(TVRekord &window, Action action)
{
    switch (action) {
    case Action::TypeOne:
        return window.EdBit();
    case Action::DownOnRot:
        return window.RaGrType()->item(coRot);
    case Action::SpaceOnBlau:
        return window.colourBox(coBlau);
    }
    return nullptr;
}

void perform(Action action)
{
    QWidget *target = QApplication::focusWidget();
    switch (action) {
    case Action::TypeOne:
        QTest::keyClick(target, Qt::Key_1);
        break;
    case Action::DownOnRot:
        QTest::keyClick(target, Qt::Key_Down);
        break;
    case Action::SpaceOnBlau:
        QTest::keyClick(target, Qt::Key_Space);
        break;
    }
}

} // namespace

Q_DECLARE_METATYPE(Handler)
Q_DECLARE_METATYPE(Action)

class ApplicationTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(qobject_cast<VarianterApplication *>(QCoreApplication::instance())); }
    void exceptionInHandler_data();
    void exceptionInHandler();
    void windowThatCannotBeBuilt();
    void closingTheWindowEndsTheLoop_data();
    void closingTheWindowEndsTheLoop();
    void groupBoxCaptionsSitInTheFrame();
};

void ApplicationTest::exceptionInHandler_data()
{
    QTest::addColumn<Handler>("failing");
    QTest::addColumn<bool>("standard"); // a std::exception, or something else
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("reached"); // the state the failure leaves
    QTest::addColumn<QString>("focus");

    // What ran before the failure stays; nothing after it happens.
    QTest::newRow("first nested run, typing")
        << Handler::UpdateViewsFromBits << true << Action::TypeOne
        << "text=\"1\" Boolean=False enumeration=Rot ticked=none Kind=vkBits Payload=0"
        << "EdBit";
    QTest::newRow("three runs deep, typing")
        << Handler::RaGrBooleanClick << true << Action::TypeOne
        << "text=\"1\" Boolean=True enumeration=Gelb ticked=none Kind=vkBoolean Payload=1"
        << "EdBit";
    QTest::newRow("arrow key in the radio group")
        << Handler::RaGrTypeClick << true << Action::DownOnRot
        << "text=\"0\" Boolean=False enumeration=Gelb ticked=none Kind=vkBits Payload=0"
        << "Gelb";
    QTest::newRow("Space on a check box, not a std::exception")
        << Handler::CkBoxGelbClick << false << Action::SpaceOnBlau
        << "text=\"0\" Boolean=False enumeration=Rot ticked=blau Kind=vkBits Payload=0"
        << "CkBoxBlau";
}

void ApplicationTest::exceptionInHandler()
{
    QFETCH(Handler, failing);
    QFETCH(bool, standard);
    QFETCH(Action, action);
    QFETCH(QString, reached);
    QFETCH(QString, focus);

    const auto window = openWindow();
    QVERIFY(window);
    focusFor(*window, action)->setFocus(Qt::TabFocusReason);
    MessageBoxCloser closer(window.get());
    FailingHandler failure(failing, standard);

    perform(action);

    QCOMPARE(failure.failures, 1);
    QCOMPARE(failure.active, 0); // every run that had started was left
    QCOMPARE(closer.shown(), 1);
    QCOMPARE(closer.icon, QMessageBox::Critical);
    QCOMPARE(closer.title, executableName());
    QCOMPARE(closer.title, VarianterApplication::title());
    if (standard)
        QCOMPARE(closer.texts.value(0), QStringLiteral("Disk full while writing the record"));
    else
        QVERIFY(!closer.texts.value(0).isEmpty());
    QVERIFY(!closer.watchedActiveWhileShown); // the box was on top

    // Back where the user was, in the state reached.
    QTRY_VERIFY(window->isActiveWindow());
    QVERIFY(QApplication::focusWidget());
    const QString focusName = QApplication::focusWidget()->objectName().isEmpty()
                                  ? QApplication::focusWidget()->property("text").toString()
                                  : QApplication::focusWidget()->objectName();
    QCOMPARE(focusName, focus);
    QCOMPARE(captureState(*window).toString(), reached);

    // And the program goes on: the next edit runs the handlers to a consistent
    // state.
    RunCounter counter;
    window->EdBit()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(window->EdBit(), Qt::Key_0);
    QVERIFY(counter.totalRuns() > 0);
    QCOMPARE(counter.active(), 0);
    QCOMPARE(invariantViolation(captureState(*window)), QString());
    QCOMPARE(closer.shown(), 1);
}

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
        ValueRecord = {vkBits, 0};
        auto window = std::make_unique<TVRekord>();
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

    const int code = app->run([] {
        ValueRecord = {vkBits, 0};
        return std::make_unique<TVRekord>();
    });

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
