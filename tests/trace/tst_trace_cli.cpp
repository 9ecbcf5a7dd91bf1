// varianter-trace as a user runs it: the built program on scripts, its output
// against golden files, its exit codes and messages, and the files it writes.

#include "support/traceprocess.h"
#include "support/warningsetting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <algorithm>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace
{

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
    void dotWritesIntoWhatIsThere_data();
    void dotWritesIntoWhatIsThere();
    void longEditIsCutWithWarning();
    void tickAndUntickDoNothingWhenAlreadySo();
    void scriptFromStandardInput();
    void predictScoresGuesses();
    void noControlCharacterReachesStandardOutput_data();
    void noControlCharacterReachesStandardOutput();
    void longScriptRunsInFlatMemory();
    void fatalWarningIsShownBeforeTheAbort();
    void qtWarnsOnlyWhereItHelps_data();
    void qtWarnsOnlyWhereItHelps();
    void chartDrawsEveryRun();
    void chartOptionsChooseSizeMarkAndName_data();
    void chartOptionsChooseSizeMarkAndName();
    void framesShowTheCodeAndTheRuns();
    void chartThatCannotBeWrittenLeavesTheFile_data();
    void chartThatCannotBeWrittenLeavesTheFile();
    void writingEndsOnlyAsDocumented_data();
    void writingEndsOnlyAsDocumented();
};

// From the start state, "0101" (value 5) ends as "1": the enumeration is
// cleared, the Boolean's click writes "1", whose refresh, nested, selects Gelb
// and ticks Rot; the outer refresh then finds every box as it wants it. The
// golden file pins every line of that path and its nesting.
void TraceCliTest::editFromStartMatchesGolden()
{
    const TraceRun run = runTrace({QStringLiteral("edit 0101")});
    QCOMPARE(run.exitCode, 0);
    QString why;
    QVERIFY2(matchesGolden(run.out, QStringLiteral("edit-0101.golden"), &why), qPrintable(why));
}

void TraceCliTest::exploreFindsEveryState()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString dotFile = dir.filePath(QStringLiteral("states.dot"));
    const TraceRun run = runTrace(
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

Q_DECLARE_METATYPE(Streams)

void TraceCliTest::badInputStopsWithOneLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<Streams>("streams");
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("ran"); // anything printed on standard output
    QTest::addColumn<QString>("message");

    const auto bad = [](const char *name, const QStringList &arguments,
                        const QByteArray &input = {}) -> QTestData & {
        return QTest::newRow(name)
               << arguments << input << Streams::Piped << QStringList() << 2 << false;
    };

    // The script: one line naming the token and its place, nothing run.
    bad("unknown event", {"edit 1", "clik Rot"})
        << "argument 2, column 1: unknown event 'clik' (expected one of: edit click tick untick "
           "toggle key reset)";
    bad("unknown radio item", {"--quiet", "click Grün"})
        << "argument 2, column 7: unknown radio item 'Grün' (expected one of: Rot Gelb Blau Lila "
           "False True)";
    bad("unknown box", {"tick green"})
        << "argument 1, column 6: unknown box 'green' (expected one of: rot gelb blau lila)";
    bad("unknown key", {"key Foo"})
        << "argument 1, column 5: unknown key 'Foo' (one key, e.g. Tab, Shift+Tab, Space, Up, "
           "Down, Left, Right, Delete, Backspace, 1, A)";
    bad("missing argument", {"click"})
        << "argument 1, column 6: missing argument: click needs a radio item: Rot Gelb Blau Lila "
           "False True";
    bad("empty argument", {"edit 1", ""}) << "argument 2: no event in this argument";
    // A script runs as it is read: the event before the bad line has run.
    QTest::newRow("line of standard input")
        << QStringList() << QByteArray("edit 1\n# a comment\n  toggle  purple\n") << Streams::Piped
        << QStringList() << 2 << true
        << "line 3:11: unknown box 'purple' (expected one of: rot gelb blau lila)";
    // A token is shown on one line, escaped and cut; columns count characters.
    bad("control characters in a token", {"click \"a\nb\x1b[31m\""})
        << "argument 1, column 7: unknown radio item 'a\\nb\\x1b[31m' (expected one of: Rot Gelb "
           "Blau Lila False True)";
    bad("long token", {"click " + QString(100, u'A')})
        << "argument 1, column 7: unknown radio item '" + QString(40, u'A') +
               "…' (expected one of: Rot Gelb Blau Lila False True)";
    bad("character outside the basic plane", {"edit 😀 2"})
        << "argument 1, column 8: unexpected '2' after edit";

    // The command line.
    bad("unknown option", {"--quite", "edit 1"}) << "unknown option '--quite' (see --help)";
    bad("dot without file", {"--explore", "--dot"}) << "Missing value after '--dot'.";
    bad("empty file name", {"--file", ""}) << "--file needs a file name, not an empty one";
    bad("chart of no known format", {"--chart", "blau.pdf", "tick blau"})
        << "--chart needs a file name ending in .svg or .png, not 'blau.pdf'";
    bad("chart with explore", {"--explore", "--chart", "map.svg"})
        << "--chart goes with events, not with --explore";
    bad("chart size of no known kind", {"--chart", "blau.svg", "--size", "big", "tick blau"})
        << "--size is slide or shown, not 'big'";
    bad("mark that is no step", {"--chart", "blau.svg", "--mark", "x", "tick blau"})
        << "--mark needs a step: a whole number from 0, or end; not 'x'";
    bad("negative mark", {"--chart", "blau.svg", "--mark", "-1", "tick blau"})
        << "--mark needs a step: a whole number from 0, or end; not '-1'";
    bad("fractional mark", {"--chart", "blau.svg", "--mark=1.5", "tick blau"})
        << "--mark needs a step: a whole number from 0, or end; not '1.5'";
    bad("size without chart", {"--size", "slide", "tick blau"})
        << "--size and --mark go with --chart";
    bad("mark without chart", {"--mark", "3", "tick blau"}) << "--size and --mark go with --chart";
    // An option's value is no event: the bad event is the third argument.
    bad("event after a chart's file", {"--chart", "blau.svg", "clik"})
        << "argument 3, column 1: unknown event 'clik' (expected one of: edit click tick untick "
           "toggle key reset)";
    bad("frames with quiet", {"--frames", "--quiet", "tick blau"})
        << "--frames goes with the trace of events, not with --quiet or --explore";
    bad("empty file name after =", {"--file="}) << "--file needs a file name, not an empty one";
    bad("empty dot file name", {"--dot", ""}) << "--dot needs a file name, not an empty one";
    bad("explore with events", {"--explore", "edit 1"})
        << "--explore starts from the start state and takes no events";
    bad("predict without events", {"--predict"}, "edit 1\n")
        << "--predict reads the guesses from standard input; give the events as arguments or "
           "with --file";
    bad("missing script file", {"--file", "/nonexistent/lesson.txt"})
        << "cannot read /nonexistent/lesson.txt: No such file or directory";
    // Scale settings that crashed Qt never reach it.
    for (const char *setting :
         {"QT_SCALE_FACTOR=0", "QT_SCALE_FACTOR=-1", "QT_SCALE_FACTOR=nan", "QT_SCALE_FACTOR=1000"})
        QTest::addRow("%s", setting)
            << QStringList{"edit 1"} << QByteArray() << Streams::Piped << QStringList{setting} << 2
            << false
            << QString::fromLatin1(setting) + " is refused: a scale factor is a number from 0.5 "
                                              "to 8";
    // Each in range, but together beyond it; and a number as Qt reads it.
    QTest::newRow("QT_SCALE_FACTOR=8 with QT_FONT_DPI=768")
        << QStringList{"edit 1"} << QByteArray() << Streams::Piped
        << QStringList{"QT_SCALE_FACTOR=8", "QT_FONT_DPI=768"} << 2 << false
        << "QT_SCALE_FACTOR=8 with QT_FONT_DPI=768 is refused: together they scale by 64, and a "
           "scale from 0.5 to 8 is accepted";
    QTest::newRow("QT_FONT_DPI=024, octal 20 to Qt")
        << QStringList{"edit 1"} << QByteArray() << Streams::Piped << QStringList{"QT_FONT_DPI=024"}
        << 2 << false
        << "QT_FONT_DPI=024 is refused: a font resolution is a whole number from 48 to 768";
    // Text a quarter of its size, unreadable.
    QTest::newRow("QT_FONT_DPI=23")
        << QStringList{"edit 1"} << QByteArray() << Streams::Piped << QStringList{"QT_FONT_DPI=23"}
        << 2 << false
        << "QT_FONT_DPI=23 is refused: a font resolution is a whole number from 48 to 768";
    QTest::newRow("QT_FONT_DPI=100000")
        << QStringList{"edit 1"} << QByteArray() << Streams::Piped
        << QStringList{"QT_FONT_DPI=100000"} << 2 << false
        << "QT_FONT_DPI=100000 is refused: a font resolution is a whole number from 48 to 768";

    // Lines over the limit are refused without being read to their end.
    const QByteArray overLimit(70000, '1');
    bad("line too long", {}, "edit " + overLimit + "\n")
        << "line 1: longer than 65536 bytes, the longest line taken";
    bad("file without line ends", {"--file", "/dev/zero"})
        << "/dev/zero:1: longer than 65536 bytes, the longest line taken";
    bad("argument too long", {"edit " + QString::fromLatin1(overLimit)})
        << "argument 1: longer than 65536 bytes, the longest line taken";
    QTest::newRow("guess too long")
        << QStringList{"--predict", "edit 1"} << overLimit << Streams::Piped << QStringList() << 2
        << true << "guess 1: longer than 65536 bytes, the longest line taken";

    // Closed or full standard streams.
    QTest::newRow("standard input closed")
        << QStringList() << QByteArray() << Streams::InputClosed << QStringList() << 2 << false
        << "cannot read standard input: it is closed";
    QTest::newRow("standard input closed, guesses")
        << QStringList{"--predict", "edit 1"} << QByteArray() << Streams::InputClosed
        << QStringList() << 2 << false << "cannot read standard input: it is closed";
    QTest::newRow("standard output closed")
        << QStringList{"edit 1"} << QByteArray() << Streams::OutputClosed << QStringList() << 1
        << false << "cannot write standard output: it is closed";
    QTest::newRow("standard output full")
        << QStringList{"edit 1"} << QByteArray() << Streams::OutputFull << QStringList() << 1
        << false << "cannot write standard output: No space left on device";
    QTest::newRow("graph into a full standard output")
        << QStringList{"--dot", "-"} << QByteArray() << Streams::OutputFull << QStringList() << 1
        << false << "cannot write standard output: No space left on device";
}

// One line of the tool's own on standard error and the exit code; for a bad
// script or command line nothing runs.
void TraceCliTest::badInputStopsWithOneLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(Streams, streams);
    QFETCH(QStringList, environment);
    QFETCH(int, code);
    QFETCH(bool, ran);
    QFETCH(QString, message);

    const TraceRun run = runTrace(arguments, input, streams, environment);
    QCOMPARE(run.exitCode, code);
    QCOMPARE(!run.out.isEmpty(), ran);
    QCOMPARE(run.toolLines(), QStringList{QStringLiteral("varianter-trace: ") + message});
}

void TraceCliTest::dotWritesIntoWhatIsThere_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("character device") << "device";
    QTest::newRow("/dev/stdout into a file") << "stdout";
}

// A regular file is replaced once the map is complete (exploreFindsEveryState);
// anything else is written into, and stays what it is.
void TraceCliTest::dotWritesIntoWhatIsThere()
{
    QFETCH(QString, kind);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString target = dir.filePath(kind);
    QProcess reader; // of the FIFO
    QProcess process;
    process.setStandardOutputFile(dir.filePath(QStringLiteral("out")));
    QStringList arguments{QStringLiteral("--quiet"), QStringLiteral("--dot"), target};
    struct stat before {
    };
    if (kind == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(target).constData(), 0600), 0);
        // Opening a FIFO waits for its other end.
        reader.start(QStringLiteral("cat"), {target});
        QVERIFY(reader.waitForStarted());
    } else if (kind == QLatin1String("device")) {
        // A device of its own where the test may make one (root, who could also
        // replace the system's /dev/null by mistake); /dev/null otherwise.
        if (::mknod(QFile::encodeName(target).constData(), S_IFCHR | 0600, makedev(1, 3)) != 0) {
            QVERIFY(::geteuid() != 0);
            target = QStringLiteral("/dev/null");
            arguments.last() = target;
        }
    } else {
        // Standard output's file itself, which the listing goes into first.
        target = dir.filePath(QStringLiteral("out"));
        QFile created(target);
        QVERIFY(created.open(QIODevice::WriteOnly));
        arguments.last() = QStringLiteral("/dev/stdout");
    }
    QCOMPARE(::stat(QFile::encodeName(target).constData(), &before), 0);

    process.start(QStringLiteral(TRACE_EXECUTABLE), arguments);
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 0);
    QCOMPARE(process.readAllStandardError().count("varianter-trace:"), 0);

    struct stat after {
    };
    QCOMPARE(::stat(QFile::encodeName(target).constData(), &after), 0);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_mode & S_IFMT, before.st_mode & S_IFMT);

    QFile out(dir.filePath(QStringLiteral("out")));
    QVERIFY(out.open(QIODevice::ReadOnly));
    const QByteArray listing = out.readAll();
    QVERIFY(listing.startsWith("States:\n"));
    if (kind == QLatin1String("fifo")) {
        QVERIFY(reader.waitForFinished(10000));
        QVERIFY(reader.readAllStandardOutput().startsWith("// The states of varianter Record"));
    } else if (kind == QLatin1String("stdout")) {
        // The listing stays, the graph follows it.
        QVERIFY(listing.indexOf("\n// The states of varianter Record") > 0);
        QVERIFY(listing.endsWith("}\n"));
    }
}

void TraceCliTest::longEditIsCutWithWarning()
{
    const TraceRun run = runTrace(
        {QStringLiteral("--quiet"), QStringLiteral("edit 1"), QStringLiteral("edit 01x01")});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.toolLines(), QStringList{QStringLiteral("varianter-trace: argument 3: warning: "
                                                         "the box takes \"01x0\" of \"01x01\" "
                                                         "(5 characters)")});
    // As the box takes it: the same as typing its first four characters.
    const TraceRun four = runTrace(
        {QStringLiteral("--quiet"), QStringLiteral("edit 1"), QStringLiteral("edit 01x0")});
    QCOMPARE(run.out, four.out);
    QCOMPARE(four.toolLines(), QStringList());

    // A line of exactly the longest length is taken; the warning shows the
    // text's start and its length, not all of it.
    const QString text = QString(65531, u'1');
    const TraceRun longest =
        runTrace({QStringLiteral("--quiet")}, "edit " + text.toLatin1() + "\n");
    QCOMPARE(longest.exitCode, 0);
    QCOMPARE(longest.toolLines(),
             QStringList{QStringLiteral("varianter-trace: line 1: warning: the box takes \"1111\" "
                                        "of \"%1…\" (65531 characters)")
                             .arg(text.left(40))});
}

void TraceCliTest::tickAndUntickDoNothingWhenAlreadySo()
{
    const QStringList script{QStringLiteral("edit 11"),     QStringLiteral("tick rot"),
                             QStringLiteral("untick gelb"), QStringLiteral("untick rot"),
                             QStringLiteral("untick rot"),  QStringLiteral("tick gelb")};
    const TraceRun quiet = runTrace(QStringList{QStringLiteral("--quiet")} + script);
    QCOMPARE(quiet.exitCode, 0);
    const QStringList states = quiet.out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(states.size(), script.size());
    QCOMPARE(states.at(1), states.at(0));                         // rot was ticked
    QCOMPARE(states.at(2), states.at(1));                         // gelb was not
    QVERIFY(!states.at(3).contains(QLatin1String("ticked=rot"))); // a real click
    QCOMPARE(states.at(4), states.at(3));
    QVERIFY(states.at(5) != states.at(4));

    const TraceRun full = runTrace(script);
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
    const TraceRun run = runTrace({QStringLiteral("--quiet")}, script);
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
    const TraceRun run =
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

namespace
{

// The texts of an SVG file's text elements; empty when it is no XML.
QStringList svgTexts(const QString &fileName, QRect *viewBox)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    QStringList texts;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"svg") {
            const QStringList box =
                xml.attributes().value(QLatin1String("viewBox")).toString().split(u' ');
            if (box.size() == 4)
                *viewBox = QRect(box[0].toInt(), box[1].toInt(), box[2].toInt(), box[3].toInt());
        } else if (xml.name() == u"text") {
            texts << xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        }
    }
    return xml.hasError() ? QStringList{} : texts;
}

} // namespace

// The SVG of tick blau names every run of the trace on a bar of its own (and
// each handler once more in the legend); the PNG of the same event has twice
// its size; several events give one file each, numbered as the trace's steps.
// --frames adds below each step of the trace the line of the handlers' source
// that made it, why, and the active runs with their locals; the trace's own
// lines stay as they are. At the untick of blau the run works from its old
// copy t of the bit text, while the box shows "101".
void TraceCliTest::framesShowTheCodeAndTheRuns()
{
    const TraceRun plain = runTrace({QStringLiteral("tick blau")});
    const TraceRun framed = runTrace({QStringLiteral("--frames"), QStringLiteral("tick blau")});
    QCOMPARE(framed.exitCode, 0);
    const QStringList lines = framed.out.split(u'\n');
    const QRegularExpression added(QStringLiteral("^ +(src/form/menue\\.cpp:\\d+: |why: |#\\d+ )"));
    QStringList traceLines;
    for (const QString &line : lines) {
        if (!line.contains(added))
            traceLines << line;
    }
    QCOMPARE(traceLines.join(u'\n'), plain.out);

    const qsizetype untick =
        lines.indexOf(QStringLiteral("              sets CkBoxBlau to unticked"));
    QVERIFY2(untick > 0, qPrintable(framed.out));
    const QStringList below = lines.mid(untick + 1, 8);
    const QStringList expected{
        "^ {16}src/form/menue\\.cpp:\\d+: setByHandler\\(\\*box, false\\);$",
        "^ {16}why: UpdateViewsFromBits sets CkBoxBlau to unticked, because c == '0' is true: c is "
        "'0', t is \"0001\", i is 2\\. t is an old copy of EdBit, taken when that showed \"1\"; "
        "EdBit shows \"101\" now, but t still holds \"0001\"\\.$",
        "^ {16}#0 UpdateViewsFromBits at line \\d+: v = 1 \\(an old copy of EdBit: \"1\" then, "
        "\"101\" now\\); t = \"0001\" \\(an old copy of EdBit: \"1\" then, \"101\" now\\); "
        "i = 2; c = '0'$",
        "^ {16}#1 EdBitChange at line \\d+: s = \"1\"",
        "^ {16}#2 RaGrBooleanClick at line \\d+: text = \"1\"$",
        "^ {16}#3 UpdateViewsFromBits at line \\d+: v = 4 ",
        "^ {16}#4 EdBitChange at line \\d+: s = \"100\" ",
        "^ {16}#5 CkBoxGelbClick \\(for CkBoxBlau\\) at line \\d+: digits = \"0010\" "};
    QCOMPARE(below.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i)
        QVERIFY2(below.at(i).contains(QRegularExpression(expected.at(i))), qPrintable(below.at(i)));
    QVERIFY(!lines.value(untick + 9).contains(QStringLiteral("#6")));

    // A set of boxes reads as words in a sentence do, where the trace's own
    // lines keep "ticked=rot,lila".
    const TraceRun two = runTrace(
        {QStringLiteral("--frames"), QStringLiteral("tick rot"), QStringLiteral("tick lila")});
    QVERIFY2(
        two.out.contains(QStringLiteral("taken from the set of ticked boxes (then rot, lila)")),
        qPrintable(two.out));
    QVERIFY(two.out.contains(QStringLiteral("ticked=rot,lila")));
}

void TraceCliTest::chartDrawsEveryRun()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const TraceRun svg =
        runTrace({QStringLiteral("--chart"), dir.filePath(QStringLiteral("blau.svg")),
                  QStringLiteral("tick blau")});
    QCOMPARE(svg.exitCode, 0);
    QRect viewBox;
    const QStringList texts = svgTexts(dir.filePath(QStringLiteral("blau.svg")), &viewBox);
    QVERIFY(!texts.isEmpty());
    QVERIFY(!viewBox.isEmpty());

    const QRegularExpression begins(QStringLiteral("^ *(\\w+) begins,"),
                                    QRegularExpression::MultilineOption);
    QMap<QString, int> runs;
    for (auto match = begins.globalMatch(svg.out); match.hasNext();)
        ++runs[match.next().captured(1)];
    QVERIFY(runs.value(QStringLiteral("CkBoxGelbClick")) > 1);
    for (auto run = runs.cbegin(); run != runs.cend(); ++run) {
        const QString name = run.key();
        const auto labelled = std::count_if(texts.begin(), texts.end(), [&](const QString &text) {
            return text == name || text.startsWith(name + QStringLiteral(" (for "));
        });
        QVERIFY2(labelled == run.value() + 1, qPrintable(name));
    }
    QVERIFY(texts.contains(QStringLiteral("CkBoxGelbClick (for CkBoxBlau)")));

    const TraceRun png =
        runTrace({QStringLiteral("--quiet"), QStringLiteral("--chart"),
                  dir.filePath(QStringLiteral("blau.png")), QStringLiteral("tick blau"),
                  QStringLiteral("reset"), QStringLiteral("edit 0101")});
    QCOMPARE(png.exitCode, 0);
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("blau.png"))));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("blau-2.png")))); // reset draws nothing
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("blau-3.png"))));
    const QImage image(dir.filePath(QStringLiteral("blau-1.png")));
    QCOMPARE(image.size(), viewBox.size() * 2);
}

void TraceCliTest::chartOptionsChooseSizeMarkAndName_data()
{
    QTest::addColumn<QStringList>("arguments"); // with the file's name in a folder of its own
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QStringList>("files"); // written
    QTest::addColumn<int>("marked");        // the step's mark in the SVG: 1, 0 none, -1 a PNG
    QTest::addColumn<QSize>("size");        // of the PNG; empty: the chart's own, twice

    const QSize slide(1920, 1080);
    QTest::newRow("slide") << QStringList{"--chart", "blau.png", "--size", "slide", "tick blau"}
                           << QByteArray() << QStringList{"blau.png"} << -1 << slide;
    QTest::newRow("slide, with = and in capitals")
        << QStringList{"--size=Slide", "--chart=blau.png", "tick blau"} << QByteArray()
        << QStringList{"blau.png"} << -1 << slide;
    QTest::newRow("shown, the default")
        << QStringList{"--chart", "blau.png", "--size", "shown", "tick blau"} << QByteArray()
        << QStringList{"blau.png"} << -1 << QSize();
    QTest::newRow("no mark") << QStringList{"--chart", "blau.svg", "tick blau"} << QByteArray()
                             << QStringList{"blau.svg"} << 0 << QSize();
    QTest::newRow("mark a step") << QStringList{"--chart", "blau.svg", "--mark", "3", "tick blau"}
                                 << QByteArray() << QStringList{"blau.svg"} << 1 << QSize();
    QTest::newRow("mark the end") << QStringList{"--mark", "end", "--chart", "blau.svg",
                                                 "tick blau"}
                                  << QByteArray() << QStringList{"blau.svg"} << 1 << QSize();
    QTest::newRow("mark past any step, too large for a number: the end")
        << QStringList{"--chart", "blau.svg", "--mark", "2147483648", "tick blau"} << QByteArray()
        << QStringList{"blau.svg"} << 1 << QSize();
    QTest::newRow("mark 0, before the event: nothing")
        << QStringList{"--chart", "blau.svg", "--mark", "0", "tick blau"} << QByteArray()
        << QStringList{"blau.svg"} << 0 << QSize();
    // A script is read as it runs: its events are numbered however many.
    QTest::newRow("one event from a script")
        << QStringList{"--chart", "blau.svg", "--file", "-"} << QByteArray("tick blau\n")
        << QStringList{"blau-1.svg"} << 0 << QSize();
    QTest::newRow("events as arguments")
        << QStringList{"--chart", "blau.png", "--size", "slide", "tick blau", "reset", "edit 1"}
        << QByteArray() << QStringList{"blau-1.png", "blau-3.png"} << -1 << slide;
}

void TraceCliTest::chartOptionsChooseSizeMarkAndName()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QStringList, files);
    QFETCH(int, marked);
    QFETCH(QSize, size);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (QString &argument : arguments) {
        for (const QString &name : {QStringLiteral("blau.svg"), QStringLiteral("blau.png")})
            argument.replace(name, dir.filePath(name));
    }
    const TraceRun run = runTrace(arguments, input);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.toolLines(), QStringList());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), files);
    for (const QString &file : files) {
        QFile picture(dir.filePath(file));
        QVERIFY(picture.open(QIODevice::ReadOnly));
        const QByteArray bytes = picture.readAll();
        if (marked < 0) {
            const QImage image = QImage::fromData(bytes, "PNG");
            QVERIFY(!image.isNull());
            if (size.isValid())
                QCOMPARE(image.size(), size);
            else // tick blau's chart alone, wide and low
                QVERIFY(image.width() > 2 * image.height() && image.height() < 1080);
        } else {
            // The pointer above the marked column, in the slide's highlight colour.
            QCOMPARE(bytes.contains("#308cc6"), marked == 1);
        }
    }
}

void TraceCliTest::chartThatCannotBeWrittenLeavesTheFile_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("/dev/full") << "full";
    QTest::newRow("read-only folder") << "read-only";
}

// One line, exit 1, and a file already there as it was.
void TraceCliTest::chartThatCannotBeWrittenLeavesTheFile()
{
    QFETCH(QString, where);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The extension names the format: /dev/full through a link that has one.
    QString target = dir.filePath(QStringLiteral("full.svg"));
    QVERIFY(QFile::link(QStringLiteral("/dev/full"), target));
    QProcess process;
    QString program = QStringLiteral(TRACE_EXECUTABLE);
    QTemporaryDir reachable; // a copy of the tool for nobody
    if (where == QLatin1String("read-only")) {
        QVERIFY(QFile::remove(target));
        target = dir.filePath(QStringLiteral("blau.svg"));
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("the chart of before\n");
        old.close();
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner |
                                                      QFile::ReadOther | QFile::ExeOther));
        // Root writes into any folder: the tool runs as nobody then, from a
        // copy in a temporary folder, since nobody may not reach the build
        // (a clone in root's home, mode 0700).
        if (::geteuid() == 0) {
            QVERIFY(reachable.isValid());
            program = reachable.filePath(QStringLiteral("varianter-trace"));
            QVERIFY(QFile::copy(QStringLiteral(TRACE_EXECUTABLE), program));
            const auto everyone = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                  QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                  QFile::ExeOther;
            QVERIFY(QFile::setPermissions(program, everyone));
            QVERIFY(QFile::setPermissions(reachable.path(), everyone));
            for (QDir up(reachable.path()); !up.isRoot() && up.cdUp();)
                QVERIFY2(
                    QFileInfo(up.path()).permission(QFile::ExeOther),
                    qPrintable(up.path() + QStringLiteral(" is closed to user nobody: set "
                                                          "TMPDIR to a folder all may enter")));
            process.setWorkingDirectory(reachable.path());
            process.setChildProcessModifier([] {
                if (::setgid(65534) != 0 || ::setuid(65534) != 0)
                    ::_exit(99);
            });
        }
    }
    process.start(program, {QStringLiteral("--chart"), target, QStringLiteral("tick blau")});
    QVERIFY2(process.waitForStarted(), qPrintable(process.errorString()));
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 1);
    const QStringList lines = QString::fromUtf8(process.readAllStandardError())
                                  .split(u'\n')
                                  .filter(QRegularExpression(QStringLiteral("^varianter-trace: ")));
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().startsWith(QStringLiteral("varianter-trace: cannot write ")),
             qPrintable(lines.first()));
    QVERIFY(process.readAllStandardOutput().startsWith("1. tick blau\n"));
    if (where == QLatin1String("read-only")) {
        QFile old(target);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("the chart of before\n"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("blau.svg")});
        QVERIFY(QFile::setPermissions(dir.path(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
}

void TraceCliTest::writingEndsOnlyAsDocumented_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a map larger than the size limit (ulimit -f)") << "limit";
    QTest::newRow("SIGTERM while a FIFO waits for its reader") << "fifo";
}

// A file over the size limit is an error with its message (no status 153),
// and the old file stays; a termination signal while the map waits for a
// FIFO's reader ends the tool as the signal does by default, at once.
// Nothing is left behind either way.
void TraceCliTest::writingEndsOnlyAsDocumented()
{
    QFETCH(QString, kind);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString target = dir.filePath(QStringLiteral("map.dot"));
    const QByteArray old = "digraph {}\n";
    QProcess process;
    if (kind == QLatin1String("limit")) {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(old), old.size());
        process.setChildProcessModifier([] {
            const rlimit limit{8192, 8192}; // the map takes some 10 KB
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
                ::_exit(99);
        });
    } else {
        QCOMPARE(::mkfifo(QFile::encodeName(target).constData(), 0600), 0);
    }
    process.start(
        QStringLiteral(TRACE_EXECUTABLE),
        {QStringLiteral("--explore"), QStringLiteral("--quiet"), QStringLiteral("--dot"), target});
    QVERIFY(process.waitForStarted());
    if (kind == QLatin1String("fifo")) {
        // The map is made in well under a second; then the open waits.
        QVERIFY(!process.waitForFinished(3000));
        ::kill(pid_t(process.processId()), SIGTERM);
        QVERIFY(process.waitForFinished(2000));
        QCOMPARE(process.exitStatus(), QProcess::CrashExit);
        QCOMPARE(process.exitCode(), SIGTERM);
        struct stat info {
        };
        QCOMPARE(::stat(QFile::encodeName(target).constData(), &info), 0);
        QVERIFY(S_ISFIFO(info.st_mode));
    } else {
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 1);
        const QStringList lines =
            QString::fromUtf8(process.readAllStandardError())
                .split(u'\n')
                .filter(QRegularExpression(QStringLiteral("^varianter-trace: ")));
        QCOMPARE(
            lines,
            QStringList{
                QStringLiteral("varianter-trace: cannot write %1: File too large").arg(target)});
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), old);
    }
    QCOMPARE(QDir(dir.path())
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("map.dot")});
}

void TraceCliTest::noControlCharacterReachesStandardOutput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("shown"); // a line of the output

    QTest::newRow("terminal title sequence") << QStringList{"edit \"\x1b]0;x\x07\""} << QByteArray()
                                             << R"(  EdBitChange begins, EdBit "\x1b]0;")";
    QTest::newRow("newline in a script's edit") << QStringList{"--file", "-"}
                                                << QByteArray(R"(edit "a\nb")"
                                                              "\n")
                                                << R"(1. edit "a\nb")";
    QTest::newRow("a guess") << QStringList{"--predict", "edit 1"} << QByteArray("\x1b[2J\n")
                             << R"(  You guessed "\x1b[2J": wrong, it is "1".)";
}

// Edit texts and guesses are shown escaped, as in the error lines: nothing
// the user typed can move the cursor, set the title or split a line.
void TraceCliTest::noControlCharacterReachesStandardOutput()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QString, shown);

    const TraceRun run = runTrace(arguments, input);
    QCOMPARE(run.exitCode, 0);
    const QStringList lines = run.out.split(u'\n');
    QVERIFY2(std::any_of(lines.cbegin(), lines.cend(),
                         [&](const QString &line) { return line.startsWith(shown); }),
             qPrintable(run.out));
    for (const QChar c : run.out)
        QVERIFY2(c == u'\n' || !(c.unicode() < 0x20 || c.unicode() == 0x7f), qPrintable(run.out));
}

namespace
{

// The peak memory of a process, in KiB.
qint64 peakKiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

} // namespace

// A script through a pipe runs as it is read: each line's state is printed
// before the script ends, and ten times as many lines take no more memory.
void TraceCliTest::longScriptRunsInFlatMemory()
{
    QProcess process;
    process.start(QStringLiteral(TRACE_EXECUTABLE), {QStringLiteral("--quiet")});
    QVERIFY(process.waitForStarted());
    qint64 printed = 0;
    const auto feed = [&](qint64 lines) {
        lines += printed;
        const QByteArray chunk = QByteArray("edit 1\nedit 10\n").repeated(500);
        for (qint64 sent = printed; sent < lines; sent += 1000) {
            process.write(chunk);
            while (process.bytesToWrite() > 0)
                process.waitForBytesWritten(10000);
            printed += process.readAllStandardOutput().count('\n');
        }
        // Every state is printed while the script goes on.
        while (printed < lines && process.waitForReadyRead(30000))
            printed += process.readAllStandardOutput().count('\n');
    };
    feed(20000);
    QCOMPARE(printed, 20000);
    const qint64 first = peakKiB(process.processId());
    feed(200000);
    QCOMPARE(printed, 220000);
    [[maybe_unused]] const qint64 last = peakKiB(process.processId());
    process.closeWriteChannel();
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 0);
    QVERIFY(first > 0);
    // The address sanitizer holds freed memory back: there the figures say
    // nothing about the tool.
#if !defined(__SANITIZE_ADDRESS__)
    // Read whole first, 200,000 lines took some 40 MB more.
    QVERIFY2(last - first < 8 * 1024,
             qPrintable(QStringLiteral("%1 KiB, then %2 KiB").arg(first).arg(last)));
#endif
}

// Under QT_FATAL_WARNINGS the warning that ends the tool is on standard
// error, not held back and lost in the abort.
void TraceCliTest::fatalWarningIsShownBeforeTheAbort()
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_FATAL_WARNINGS"), QStringLiteral("1"));
    // A runtime folder Qt warns about as the platform comes up.
    const QTemporaryDir runtime;
    QVERIFY(warnedRuntimeFolder(runtime, env));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(TRACE_EXECUTABLE), {QStringLiteral("edit 1")});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitStatus(), QProcess::CrashExit);
    QVERIFY2(process.readAllStandardError().contains("QStandardPaths: "), "no warning shown");
}

void TraceCliTest::qtWarnsOnlyWhereItHelps_data()
{
    QTest::addColumn<QString>("event");
    QTest::addColumn<QStringList>("environment"); // NAME=value; NAME alone: removed

    QTest::newRow("XDG_RUNTIME_DIR unset, warnings fatal")
        << "edit 1" << QStringList{"XDG_RUNTIME_DIR", "QT_FATAL_WARNINGS=1"};
    QTest::newRow("XDG_RUNTIME_DIR empty, warnings fatal")
        << "edit 1" << QStringList{"XDG_RUNTIME_DIR=", "QT_FATAL_WARNINGS=1"};
    // The fonts warned for every face they tried, dozens of lines.
    QTest::newRow("a character no font here can shape")
        << QString::fromUtf16(u"edit \"\u19ee\"") << QStringList{};
}

// Where the session sets no runtime folder Qt says nothing (and aborts on
// nothing under QT_FATAL_WARNINGS); a warning of the fonts comes once.
void TraceCliTest::qtWarnsOnlyWhereItHelps()
{
    QFETCH(QString, event);
    QFETCH(QStringList, environment);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString &setting : environment) {
        if (setting.contains(u'='))
            env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
        else
            env.remove(setting);
    }
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(TRACE_EXECUTABLE), {event});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
    const QString err = QString::fromUtf8(process.readAllStandardError());
    if (environment.isEmpty())
        QVERIFY2(err.count(QLatin1String("OpenType support missing")) <= 1, qPrintable(err));
    else
        QCOMPARE(err, QString());
}

QTEST_GUILESS_MAIN(TraceCliTest)
#include "tst_trace_cli.moc"
