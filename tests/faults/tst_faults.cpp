// An exception thrown by a handler run at any depth of the cascade: the user
// sees one error box, the runs already started are left, the window keeps the
// state reached up to the failure and goes on working. The event is the one
// that nests deepest of all the window's single events, delivered as real input
// through VarianterApplication.

#include "application.h"
#include "controls/edit.h"
#include "menue.h"
#include "messageboxcloser.h"
#include "runcounter.h"
#include "statemap.h"
#include "testwindow.h"
#include "userevent.h"
#include "invariant.h"
#include "viewstate.h"

#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <memory>
#include <stdexcept>

namespace
{

// As applyEvent(), but an edit arrives as keys too (select all, then Ctrl+V or
// Delete), so that every part of it passes the application's event handling.
void deliver(TVRekord &window, const UserEvent &event)
{
    if (event.type != UserEvent::Type::Edit)
        return applyEvent(window, event);
    window.EdBit()->setFocus(Qt::MouseFocusReason);
    window.EdBit()->selectAll();
    if (event.text.isEmpty())
        QTest::keyClick(window.EdBit(), Qt::Key_Delete);
    else
        applyEvent(window, UserEvent::paste(event.text));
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

class FaultTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void exceptionAtEveryDepth();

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
        MessageBoxCloser closer;
        {
            FailAtDepth failure(depth);
            RunCounter counter; // installed later, so told of the failing start first
            deliver(*window, deepest_.event);
            QVERIFY2(failure.failed, where);
            QVERIFY2(failure.active == 0, where);   // every run started was left
            QVERIFY2(counter.active() == 0, where); // ... as every observer sees it
        }
        QCOMPARE(closer.texts.size(), 1);
        QVERIFY2(closer.texts.first().endsWith(QStringLiteral(" failed at depth %1").arg(depth)),
                 qPrintable(closer.texts.first()));
        QCOMPARE(closer.icon, QMessageBox::Critical);

        // Nothing after the failure happened, nothing before it was undone.
        QVERIFY2(captureState(*window) == reached.at(depth - 1),
                 qPrintable(QStringLiteral("%1: %2, expected %3")
                                .arg(where, captureState(*window).toString(),
                                     reached.at(depth - 1).toString())));

        // The window is back and takes the next events as usual: the cascade
        // runs in full and the readings agree again.
        QTRY_VERIFY2(window->isActiveWindow(), where);
        for (const UserEvent &next :
             {UserEvent::edit(QStringLiteral("101")), UserEvent::toggle(coLila), deepest_.event}) {
            RunCounter counter;
            deliver(*window, next);
            QVERIFY2(counter.totalRuns() > 0, where);
            QCOMPARE(counter.active(), 0);
            QCOMPARE(invariantViolation(captureState(*window)), QString());
        }
        QCOMPARE(closer.texts.size(), 1);
    }
}

int main(int argc, char *argv[])
{
    VarianterApplication app(argc, argv);
    FaultTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_faults.moc"
