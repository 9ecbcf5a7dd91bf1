// An exception thrown by a handler run: the user sees one error box, the runs
// already started are left, the window keeps the state reached up to the
// failure and goes on working. Thrown from each kind of input (typing, an arrow
// key in a radio group, Space on a check box), as a std::exception and as
// anything else, and at every depth of the event that nests deepest of all the
// window's single events; delivered as real input through VarianterApplication.

#include "controls/edit.h"
#include "driver/eventsets.h"
#include "driver/invariant.h"
#include "driver/runcounter.h"
#include "driver/statemap.h"
#include "form/menue.h"
#include "form/viewstate.h"
#include "replay/userevent.h"
#include "shell/application.h"
#include "support/failinghandler.h"
#include "support/messageboxcloser.h"
#include "support/testwindow.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <memory>
#include <stdexcept>

namespace
{

using Type = UserEvent::Type;

// As applyEvent(), but an edit arrives as keys too (select all, then Ctrl+V or
// Delete), so that every part of it passes the application's event handling.
void deliver(TVRekord &window, const UserEvent &event)
{
    if (event.type != Type::Edit)
        return applyEvent(window, event);
    window.EdBit()->setFocus(Qt::MouseFocusReason);
    window.EdBit()->selectAll();
    if (event.text.isEmpty())
        QTest::keyClick(window.EdBit(), Qt::Key_Delete);
    else
        applyEvent(window, {.type = Type::Paste, .text = event.text});
}

// After a failed event: the one box said so as an error, titled with the
// program's name, above the window; then the window is active again and takes
// the next events as usual: the cascade runs in full, the readings agree, and
// no other box appears.
void checkGoesOn(TVRekord &window, const MessageBoxCloser &closer, const QList<UserEvent> &next)
{
    QCOMPARE(closer.shown(), 1);
    QCOMPARE(closer.icon, QMessageBox::Critical);
    QCOMPARE(closer.title, QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
    QCOMPARE(closer.title, VarianterApplication::title());
    QVERIFY(!closer.watchedActiveWhileShown);
    QTRY_VERIFY(window.isActiveWindow());
    for (const UserEvent &event : next) {
        RunCounter counter;
        deliver(window, event);
        QVERIFY(counter.totalRuns() > 0);
        QCOMPARE(counter.active(), 0);
        QCOMPARE(invariantViolation(captureState(window)), QString());
    }
    QCOMPARE(closer.shown(), 1);
}

// The state of the window as each handler run starts, with its depth.
class Recorder : public HandlerObserver
{
public:
    explicit Recorder(const TVRekord &window) : window_(window) {}

    void entered(Handler, const QString &) override
    {
        ++active_;
        if (firstAtDepth.size() < active_)
            firstAtDepth << captureState(window_);
    }
    void left(Handler, const QString &) noexcept override { --active_; }

    QList<ViewState> firstAtDepth; // [d - 1]: as the first run at depth d starts

private:
    const TVRekord &window_;
    qsizetype active_ = 0;
    ObserverScope scope_{*this};
};

// Fails the first run that would start at the given depth.
class FailAtDepth : public HandlerObserver
{
public:
    explicit FailAtDepth(int depth) : depth_(depth) {}

    void entered(Handler handler, const QString &) override
    {
        if (!failed && active + 1 == depth_) {
            failed = true;
            throw std::runtime_error(std::string(handlerName(handler)) + " failed at depth " +
                                     std::to_string(depth_));
        }
        ++active;
    }
    void left(Handler, const QString &) noexcept override { --active; }

    bool failed = false;
    int active = 0;

private:
    int depth_;
    ObserverScope scope_{*this};
};

} // namespace

Q_DECLARE_METATYPE(Handler)
Q_DECLARE_METATYPE(UserEvent)

class FaultTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void exceptionFromEachInput_data();
    void exceptionFromEachInput();
    void exceptionAtEveryDepth();
    void leakCheckerStaysOn();

private:
    Transition deepest_;
    ViewState start_;
};

void FaultTest::initTestCase()
{
    QVERIFY(qobject_cast<VarianterApplication *>(QCoreApplication::instance()));
    const auto window = openWindow();
    QVERIFY(window);
    const StateMap map = exploreStates(*window, allSingleEvents());
    for (const Transition &t : map.transitions) {
        if (t.maxActive > deepest_.maxActive)
            deepest_ = t;
    }
    start_ = map.states.at(deepest_.from);
    qInfo("deepest event: %s from %s, %d runs, %d active at most",
          qPrintable(deepest_.event.toString()), qPrintable(start_.toString()), deepest_.runs,
          deepest_.maxActive);
    QVERIFY(deepest_.maxActive >= 8);
}

void FaultTest::exceptionFromEachInput_data()
{
    QTest::addColumn<Handler>("failing");
    QTest::addColumn<bool>("standard");               // a std::exception, or something else
    QTest::addColumn<QList<UserEvent>>("focusSteps"); // from the opening state
    QTest::addColumn<UserEvent>("key");
    QTest::addColumn<QString>("reached"); // the state the failure leaves
    QTest::addColumn<QString>("focus");
    const QList<UserEvent> typing; // the bit box has the focus, its text selected
    const QList<UserEvent> onRot{{.type = Type::ClickColour, .index = coRot}}; // runs nothing
    const QList<UserEvent> onBlau(3, {.type = Type::Key, .key = Qt::Key_Tab});

    // What ran before the failure stays; nothing after it happens.
    QTest::newRow("first nested run, typing")
        << Handler::UpdateViewsFromBits << true << typing
        << UserEvent{.type = Type::Key, .text = QStringLiteral("1")}
        << "text=\"1\" Boolean=False enumeration=Rot ticked=none Kind=vkBits Payload=0"
        << "EdBit";
    QTest::newRow("three runs deep, typing")
        << Handler::RaGrBooleanClick << true << typing
        << UserEvent{.type = Type::Key, .text = QStringLiteral("1")}
        << "text=\"1\" Boolean=True enumeration=Gelb ticked=none Kind=vkBoolean Payload=1"
        << "EdBit";
    QTest::newRow("arrow key in the radio group")
        << Handler::RaGrTypeClick << true << onRot
        << UserEvent{.type = Type::Key, .key = Qt::Key_Down}
        << "text=\"0\" Boolean=False enumeration=Gelb ticked=none Kind=vkBits Payload=0"
        << "Gelb";
    QTest::newRow("Space on a check box, not a std::exception")
        << Handler::CkBoxGelbClick << false << onBlau
        << UserEvent{.type = Type::Key, .key = Qt::Key_Space}
        << "text=\"0\" Boolean=False enumeration=Rot ticked=blau Kind=vkBits Payload=0"
        << "CkBoxBlau";
}

void FaultTest::exceptionFromEachInput()
{
    QFETCH(Handler, failing);
    QFETCH(bool, standard);
    QFETCH(QList<UserEvent>, focusSteps);
    QFETCH(UserEvent, key);
    QFETCH(QString, reached);
    QFETCH(QString, focus);

    const auto window = openWindow();
    QVERIFY(window);
    for (const UserEvent &step : focusSteps)
        applyEvent(*window, step);
    MessageBoxCloser closer(window.get());
    {
        FailingHandler failure(failing, [standard] {
            if (standard)
                throw std::runtime_error("Disk full while writing the record");
            throw 42;
        });
        applyEvent(*window, key);
        QCOMPARE(failure.failures, 1);
        QCOMPARE(failure.active, 0); // every run that had started was left
    }
    if (standard)
        QCOMPARE(closer.texts.value(0), QStringLiteral("Disk full while writing the record"));
    else
        QVERIFY(!closer.texts.value(0).isEmpty());
    QCOMPARE(captureState(*window).toString(), reached);

    // Back where the user was.
    QTRY_VERIFY(window->isActiveWindow());
    const QWidget *focused = QApplication::focusWidget();
    QVERIFY(focused);
    QCOMPARE(focused->objectName().isEmpty() ? focused->property("text").toString()
                                             : focused->objectName(),
             focus);
    checkGoesOn(*window, closer, {{.type = Type::Edit, .text = QStringLiteral("0")}});
}

void FaultTest::exceptionAtEveryDepth()
{
    // Where the undisturbed event is at each depth.
    QList<ViewState> reached;
    {
        const auto window = openWindow();
        QVERIFY(window);
        restoreState(*window, start_);
        Recorder recorder(*window);
        deliver(*window, deepest_.event);
        reached = recorder.firstAtDepth;
    }
    QCOMPARE(reached.size(), deepest_.maxActive);

    for (int depth = 1; depth <= deepest_.maxActive; ++depth) {
        const QByteArray where = "depth " + QByteArray::number(depth);
        const auto window = openWindow();
        QVERIFY(window);
        restoreState(*window, start_);
        MessageBoxCloser closer(window.get());
        {
            FailAtDepth failure(depth);
            RunCounter counter; // installed later, so told of the failing start first
            deliver(*window, deepest_.event);
            QVERIFY2(failure.failed, where);
            QVERIFY2(failure.active == 0, where);   // every run started was left
            QVERIFY2(counter.active() == 0, where); // ... as every observer sees it
        }
        QVERIFY2(closer.texts.value(0).endsWith(QStringLiteral(" failed at depth %1").arg(depth)),
                 qPrintable(closer.texts.value(0)));

        // Nothing after the failure happened, nothing before it was undone.
        QVERIFY2(captureState(*window) == reached.at(depth - 1),
                 qPrintable(QStringLiteral("%1: %2, expected %3")
                                .arg(where, captureState(*window).toString(),
                                     reached.at(depth - 1).toString())));

        checkGoesOn(*window, closer,
                    {{.type = Type::Edit, .text = QStringLiteral("101")},
                     {.type = Type::Toggle, .index = coLila},
                     deepest_.event});
        if (QTest::currentTestFailed()) {
            qWarning("the window did not go on after the failure at %s", where.constData());
            return;
        }
    }
}

// The exceptions above never passed through Qt's widget and event frames,
// which would have leaked what they held; so this suite runs with the leak
// checker on, like every other, and the check at the end of the process finds
// nothing.
void FaultTest::leakCheckerStaysOn()
{
#ifdef __SANITIZE_ADDRESS__
    QVERIFY2(!qgetenv("ASAN_OPTIONS").contains("detect_leaks=0"), qgetenv("ASAN_OPTIONS"));
#else
    QSKIP("built without the address sanitizer's leak checker");
#endif
}

int main(int argc, char *argv[])
{
    VarianterApplication app(argc, argv);
    FaultTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_faults.moc"
