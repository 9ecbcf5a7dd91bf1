// varianter-trace as a user runs it: the built program on scripts, its output
// against golden files, its exit codes and messages.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace
{

struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

Run runTrace(const QStringList &arguments, const QByteArray &input = {})
{
    QProcess process;
    process.start(QStringLiteral(TRACE_EXECUTABLE), arguments);
    if (!process.waitForStarted())
        return {};
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(60000);
    Run run;
    if (process.exitStatus() == QProcess::NormalExit)
        run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// Compares with tests/trace/<name>; on a difference leaves the output next to
// the test for diff.
bool matchesGolden(const QString &actual, const QString &name, QString *why)
{
    QFile golden(QStringLiteral(TRACE_GOLDEN_DIR "/") + name);
    if (!golden.open(QIODevice::ReadOnly)) {
        *why = QStringLiteral("cannot read %1").arg(golden.fileName());
        return false;
    }
    if (QString::fromUtf8(golden.readAll()) == actual)
        return true;
    QFile saved(QDir::current().filePath(name + QStringLiteral(".actual")));
    if (saved.open(QIODevice::WriteOnly))
        saved.write(actual.toUtf8());
    *why = QStringLiteral("output differs: diff %1 %2 (after an intended change of the "
                          "output, copy the second over the first)")
               .arg(golden.fileName(), saved.fileName());
    return false;
}

} // namespace

class TraceCliTest : public QObject
{
    Q_OBJECT

private slots:
    void editFromStartMatchesGolden();
    void exploreFindsEveryState();
    void badInputStopsWithOneLine_data();
    void badInputStopsWithOneLine();
    void longEditIsCutWithWarning();
    void tickAndUntickDoNothingWhenAlreadySo();
    void scriptFromStandardInput();
    void predictScoresGuesses();
};

// From the start state, "0101" (value 5) ends as "1": the enumeration is
// cleared, the Boolean's click writes "1", whose refresh, nested, selects Gelb
// and ticks Rot; the outer refresh then finds every box as it wants it. The
// golden file pins every line of that path and its nesting.
void TraceCliTest::editFromStartMatchesGolden()
{
    const Run run = runTrace({QStringLiteral("edit 0101")});
    QCOMPARE(run.exitCode, 0);
    QString why;
    QVERIFY2(matchesGolden(run.out, QStringLiteral("edit-0101.golden"), &why), qPrintable(why));
}

void TraceCliTest::exploreFindsEveryState()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString dotFile = dir.filePath(QStringLiteral("states.dot"));
    const Run run = runTrace(
        {QStringLiteral("--explore"), QStringLiteral("--quiet"), QStringLiteral("--dot"), dotFile});
    QCOMPARE(run.exitCode, 0);

    const QStringList stateLines =
        run.out.split(u'\n').filter(QRegularExpression(QStringLiteral("^S\\d+ +text=")));
    QCOMPARE(stateLines.size(), 35);
    QString why;
    QVERIFY2(matchesGolden(run.out, QStringLiteral("explore-states.golden"), &why),
             qPrintable(why));

    // The map has a row for each state, and Graphviz reads it.
    QFile dot(dotFile);
    QVERIFY(dot.open(QIODevice::ReadOnly));
    const QString graph = QString::fromUtf8(dot.readAll());
    for (int i = 0; i < 35; ++i)
        QCOMPARE(graph.count(QStringLiteral("port=\"s%1\"").arg(i)), 1);
    const QString dotProgram = QStandardPaths::findExecutable(QStringLiteral("dot"));
    if (dotProgram.isEmpty())
        QSKIP("Graphviz is not installed");
    QProcess render;
    render.start(dotProgram, {QStringLiteral("-Tsvg"), dotFile, QStringLiteral("-o"),
                              dir.filePath(QStringLiteral("states.svg"))});
    QVERIFY(render.waitForFinished(60000));
    QCOMPARE(render.exitCode(), 0);
    QCOMPARE(render.readAllStandardError(), QByteArray());
}

void TraceCliTest::badInputStopsWithOneLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("message");

    QTest::newRow("unknown event")
        << QStringList{"edit 1", "clik Rot"} << QByteArray()
        << "argument 2, column 1: unknown event 'clik' (expected one of: edit click tick "
           "untick toggle key reset)";
    QTest::newRow("unknown radio item")
        << QStringList{"--quiet", "click Grün"} << QByteArray()
        << "argument 2, column 7: unknown radio item 'Grün' (expected one of: Rot Gelb Blau "
           "Lila False True)";
    QTest::newRow("unknown box") << QStringList{"tick green"} << QByteArray()
                                 << "argument 1, column 6: unknown box 'green' (expected one "
                                    "of: rot gelb blau lila)";
    QTest::newRow("unknown key")
        << QStringList{"key Foo"} << QByteArray()
        << "argument 1, column 5: unknown key 'Foo' (one key, e.g. Tab, Shift+Tab, Space, Up, "
           "Down, Left, Right, Delete, Backspace, 1, A)";
    QTest::newRow("missing argument") << QStringList{"click"} << QByteArray()
                                      << "argument 1, column 6: missing argument: click needs "
                                         "a radio item: Rot Gelb Blau Lila False True";
    QTest::newRow("empty argument")
        << QStringList{"edit 1", ""} << QByteArray() << "argument 2: no event in this argument";
    QTest::newRow("line of standard input")
        << QStringList{} << QByteArray("edit 1\n# a comment\n  toggle  purple\n")
        << "line 3:11: unknown box 'purple' (expected one of: rot gelb blau lila)";
    QTest::newRow("unknown option") << QStringList{"--quite", "edit 1"} << QByteArray()
                                    << "argument 1: unknown option '--quite' (see --help)";
    QTest::newRow("dot without file") << QStringList{"--explore", "--dot"} << QByteArray()
                                      << "argument 2: missing argument: --dot needs a file name";
    QTest::newRow("explore with events")
        << QStringList{"--explore", "edit 1"} << QByteArray()
        << "--explore starts from the start state and takes no events";
    QTest::newRow("predict without events")
        << QStringList{"--predict"} << QByteArray("edit 1\n")
        << "--predict reads the guesses from standard input; give the events as arguments or "
           "with --file";
    QTest::newRow("missing script file")
        << QStringList{"--file", "/nonexistent/lesson.txt"} << QByteArray()
        << "cannot read /nonexistent/lesson.txt: No such file or directory";
}

// Nothing runs when any step is wrong: no output, one line naming the token
// and its position, exit code 2.
void TraceCliTest::badInputStopsWithOneLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QString, message);

    const Run run = runTrace(arguments, input);
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QString());
    QCOMPARE(run.err, QStringLiteral("varianter-trace: ") + message + u'\n');
}

void TraceCliTest::longEditIsCutWithWarning()
{
    const Run run = runTrace(
        {QStringLiteral("--quiet"), QStringLiteral("edit 1"), QStringLiteral("edit 01x01")});
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.err.contains(QStringLiteral("varianter-trace: argument 3: warning: \"01x01\" is "
                                             "longer than 4 characters; the box takes \"01x0\"\n")),
             qPrintable(run.err));
    // As the box takes it: the same as typing its first four characters.
    const Run four = runTrace(
        {QStringLiteral("--quiet"), QStringLiteral("edit 1"), QStringLiteral("edit 01x0")});
    QCOMPARE(run.out, four.out);
    QCOMPARE(four.err.contains(QLatin1String("warning")), false);
}

void TraceCliTest::tickAndUntickDoNothingWhenAlreadySo()
{
    const QStringList script{QStringLiteral("edit 11"),     QStringLiteral("tick rot"),
                             QStringLiteral("untick gelb"), QStringLiteral("untick rot"),
                             QStringLiteral("untick rot"),  QStringLiteral("tick gelb")};
    const Run quiet = runTrace(QStringList{QStringLiteral("--quiet")} + script);
    QCOMPARE(quiet.exitCode, 0);
    const QStringList states = quiet.out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(states.size(), script.size());
    QCOMPARE(states.at(1), states.at(0));                         // rot was ticked
    QCOMPARE(states.at(2), states.at(1));                         // gelb was not
    QVERIFY(!states.at(3).contains(QLatin1String("ticked=rot"))); // a real click
    QCOMPARE(states.at(4), states.at(3));
    QVERIFY(states.at(5) != states.at(4));

    const Run full = runTrace(script);
    QVERIFY(full.out.contains(QLatin1String("2. tick rot\n"
                                            "  rot is ticked already: nothing happens\n")));
    QVERIFY(full.out.contains(QLatin1String("3. untick gelb\n"
                                            "  gelb is not ticked: nothing happens\n")));
    QCOMPARE(full.out.count(QLatin1String("  runs: 0\n")), 3);
}

void TraceCliTest::scriptFromStandardInput()
{
    const QByteArray script = "# a lesson\n"
                              "\n"
                              "click Blau\n"
                              "  reset\n"
                              "edit \"\"\n";
    const Run run = runTrace({QStringLiteral("--quiet")}, script);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out,
             QStringLiteral(
                 "text=\"1\" Boolean=True enumeration=Gelb ticked=rot Kind=vkColourSet Payload=1\n"
                 "text=\"0\" Boolean=False enumeration=Rot ticked=none Kind=vkBits Payload=0\n"
                 "text=\"\" Boolean=False enumeration=Rot ticked=none Kind=vkColourSet "
                 "Payload=0\n"));
}

void TraceCliTest::predictScoresGuesses()
{
    // Right, no guess, wrong; "" stands for the empty text.
    const Run run =
        runTrace({QStringLiteral("--predict"), QStringLiteral("edit 0101"), QStringLiteral("reset"),
                  QStringLiteral("click Gelb"), QStringLiteral("toggle blau")},
                 "1\n\n\"\"\n");
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.out.contains(QLatin1String("You guessed \"1\": right.\n")));
    QVERIFY(run.out.contains(QLatin1String("No guess; the text is \"1\".\n")));
    QVERIFY(run.out.contains(QLatin1String("You guessed \"\": wrong, it is \"101\".\n")));
    QCOMPARE(run.out.count(QLatin1String("Your guess, the text after this event: ")), 3);
    QVERIFY(run.out.endsWith(QLatin1String("\nScore: 1 of 3 right (1 without a guess).\n")));
}

QTEST_GUILESS_MAIN(TraceCliTest)
#include "tst_trace_cli.moc"
