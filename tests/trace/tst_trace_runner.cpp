// The trace tool's runner on the real window when a handler fails: the script
// stops at that event, and the failure names it.

#include "form/handlerobserver.h"
#include "replay/script.h"
#include "support/failinghandler.h"
#include "support/testwindow.h"
#include "trace/runner.h"
#include "trace/toolfailure.h"

#include <QTest>
#include <stdexcept>

namespace
{

PlannedStep planned(const QString &line, int argument)
{
    return PlannedStep{*parseScriptLine(line).step, QStringLiteral("argument %1").arg(argument)};
}

} // namespace

class TraceRunnerTest : public QObject
{
    Q_OBJECT

private slots:
    void failingHandlerStopsTheScriptAtItsEvent();
};

void TraceRunnerTest::failingHandlerStopsTheScriptAtItsEvent()
{
    const auto window = openWindow();
    QVERIFY(window);
    QString printed;
    QString warnings;
    QTextStream out(&printed);
    QTextStream err(&warnings);
    ScriptRunner runner(*window, out, err, {});
    // The Boolean's click runs three deep in the chain of "edit 0101".
    FailingHandler failure(Handler::RaGrBooleanClick);

    try {
        runner.run({planned(QStringLiteral("reset"), 1), planned(QStringLiteral("edit 0101"), 2),
                    planned(QStringLiteral("click Blau"), 3)});
        QFAIL("the failure went unreported");
    } catch (const ToolFailure &stop) {
        QCOMPARE(stop.code, ToolFailure::Failed);
        QCOMPARE(stop.message, QStringLiteral("argument 2: event 'edit \"0101\"' failed: out of "
                                              "paper"));
    }
    QCOMPARE(failure.failures, 1);
    QCOMPARE(failure.active, 0); // the runs it was nested in were left
    out.flush();
    QVERIFY(printed.contains(QLatin1String("\n2. edit \"0101\"\n")));
    QVERIFY(printed.contains(QLatin1String("  EdBitChange ends, EdBit \"0101\"\n")));
    QVERIFY(!printed.contains(QLatin1String("3. click Blau")));
}

QTEST_MAIN(TraceRunnerTest)
#include "tst_trace_runner.moc"
