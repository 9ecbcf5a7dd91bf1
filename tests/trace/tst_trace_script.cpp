// The script language of varianter-trace: what each line becomes, and the
// message and column of each kind of mistake; a script file read whole within
// its bounds.

#include "driver/eventsets.h"
#include "replay/script.h"
#include "replay/scriptfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Tests the script language and the script file reader. Each slot named with _data fills rows that
// QTest feeds, column by column, to the slot of the same name without it. parseScriptLine returns
// a ParsedLine with an optional step, an error text and a column. The tests check the step, or the
// start of the error and its column. Round-trip tests write an event out with ScriptStep::toString
// and parse the line back. File tests write a temporary file, read it with readScriptFile, and
// compare the error and the line numbers of the steps kept. The metatype declaration lets
// ScriptStep serve as a QTest data column.
Q_DECLARE_METATYPE(ScriptStep)

namespace
{

using Type = UserEvent::Type;

// Wraps a bare event as a plain Event step, the form every command but tick, untick and reset
// takes; used both for expected rows and to render an event as a script line.
ScriptStep asStep(const UserEvent &e)
{
    return ScriptStep{ScriptStep::Action::Event, e};
}

// A figure of /proc/self/status in bytes: "VmRSS" (resident now), "VmHWM"
// (the most resident since the start or resetPeakResident()); 0 where none.
qint64 residentBytes(const QByteArray &figure)
{
    // The file exists only on Linux; where it cannot be opened the result is 0, which callers
    // treat as no figure.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // The colon is part of the match, so a figure name only matches its own line. The value is
        // in kB: "VmHWM:   51200 kB" gives the first token 51200, times 1024, 52428800 bytes. A
        // token that is not a number also gives 0.
        if (line.startsWith(figure + ':'))
            return line.mid(figure.size() + 1).trimmed().split(' ').first().toLongLong() * 1024;
    }
    return 0;
}

// Whether the system could start the count of VmHWM anew.
bool resetPeakResident()
{
    QFile reset(QStringLiteral("/proc/self/clear_refs"));
    // On Linux, writing "5" to clear_refs resets the peak resident size. This is true only if the
    // single byte is written and flushed; any failure returns false, and the caller then skips.
    return reset.open(QIODevice::WriteOnly) && reset.write("5") == 1 && reset.flush();
}

} // namespace

class TraceScriptTest : public QObject
{
    Q_OBJECT

private slots:
    void parsesSteps_data();
    void parsesSteps();
    void skipsBlankAndCommentLines_data();
    void skipsBlankAndCommentLines();
    void rejectsMistakes_data();
    void rejectsMistakes();
    void everySingleEventReadsBackFromItsText();
    void awkwardTextsReadBack_data();
    void awkwardTextsReadBack();
    void aScriptFileIsReadWithinItsBounds_data();
    void aScriptFileIsReadWithinItsBounds();
    void commentLinesTakeNoMemory();
};

// The rows show that command and item names ignore case, quotes are optional for text without
// blanks, and edit text is not checked against the box. Colour names map to indices: Rot 0, gelb
// 1, Blau 2, lila 3. Boolean False maps to 0 and True to 1.
void TraceScriptTest::parsesSteps_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<ScriptStep>("step");

    QTest::newRow("edit") << "edit 0101" << asStep({.type = Type::Edit, .text = "0101"});
    QTest::newRow("edit quoted") << "edit \"0101\"" << asStep({.type = Type::Edit, .text = "0101"});
    // Empty quotes give a default, empty text, the same as an event built without text.
    QTest::newRow("edit empty") << "edit \"\"" << asStep({.type = Type::Edit});
    QTest::newRow("edit with blank")
        << "edit \"1 0\"" << asStep({.type = Type::Edit, .text = "1 0"});
    QTest::newRow("edit escapes") << R"(edit "a\"b\\")"
                                  << asStep({.type = Type::Edit, .text = R"(a"b\)"});
    QTest::newRow("edit other characters")
        << "edit x1y" << asStep({.type = Type::Edit, .text = "x1y"});
    QTest::newRow("edit longer than the box")
        << "edit 010101" << asStep({.type = Type::Edit, .text = "010101"});
    QTest::newRow("edit blanks around")
        << "  edit\t01  " << asStep({.type = Type::Edit, .text = "01"});
    QTest::newRow("command in capitals") << "EDIT 1" << asStep({.type = Type::Edit, .text = "1"});
    QTest::newRow("click colour") << "click Blau"
                                  << asStep({.type = Type::ClickColour, .index = 2});
    QTest::newRow("click colour lower case")
        << "click lila" << asStep({.type = Type::ClickColour, .index = 3});
    QTest::newRow("click False") << "click False"
                                 << asStep({.type = Type::ClickBoolean, .index = 0});
    QTest::newRow("click true") << "click TRUE" << asStep({.type = Type::ClickBoolean, .index = 1});
    QTest::newRow("toggle") << "toggle gelb" << asStep({.type = Type::Toggle, .index = 1});
    // tick and untick build the same Toggle event as toggle; only the step's action tells them
    // apart.
    QTest::newRow("tick") << "tick Rot"
                          << ScriptStep{ScriptStep::Action::Tick,
                                        UserEvent{.type = Type::Toggle, .index = 0}};
    QTest::newRow("untick") << "untick lila"
                            << ScriptStep{ScriptStep::Action::Untick,
                                          UserEvent{.type = Type::Toggle, .index = 3}};
    QTest::newRow("key Tab") << "key Tab" << asStep({.type = Type::Key, .key = Qt::Key_Tab});
    QTest::newRow("key Shift+Tab")
        << "key Shift+Tab"
        << asStep({.type = Type::Key, .key = Qt::Key_Tab, .modifiers = Qt::ShiftModifier});
    QTest::newRow("key space lower case")
        << "key space" << asStep({.type = Type::Key, .key = Qt::Key_Space});
    QTest::newRow("key digit") << "key 1" << asStep({.type = Type::Key, .key = Qt::Key_1});
    QTest::newRow("key letter") << "key a" << asStep({.type = Type::Key, .key = Qt::Key_A});
    QTest::newRow("key arrow") << "key Down" << asStep({.type = Type::Key, .key = Qt::Key_Down});
    QTest::newRow("key Backspace")
        << "key Backspace" << asStep({.type = Type::Key, .key = Qt::Key_Backspace});
    // reset carries a default-constructed event, so equality here rests on the action alone.
    QTest::newRow("reset") << "reset" << ScriptStep{ScriptStep::Action::Reset, {}};
}

void TraceScriptTest::parsesSteps()
{
    QFETCH(QString, line);
    QFETCH(ScriptStep, step);

    const ParsedLine parsed = parseScriptLine(line);
    QVERIFY2(parsed.error.isEmpty(), qPrintable(parsed.error));
    QVERIFY(parsed.step.has_value());
    // Comparing the printed forms first makes a failure show readable texts; the equality that
    // follows also catches fields the text might not show.
    QCOMPARE(parsed.step->toString(), step.toString());
    QVERIFY(*parsed.step == step);
}

void TraceScriptTest::skipsBlankAndCommentLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::newRow("empty") << "";
    QTest::newRow("blanks") << " \t ";
    QTest::newRow("comment") << "# edit 0101 ends at 1";
    QTest::newRow("indented comment") << "   #click Rot";
    QTest::newRow("comment quoting a trace")
        << "#     sets EdBit to \"1\", no change \"unterminated";
}

// Blank and comment lines give neither a step nor an error. Text after '#' is not tokenised, so
// the unterminated quote in the last row raises nothing.
void TraceScriptTest::skipsBlankAndCommentLines()
{
    QFETCH(QString, line);
    const ParsedLine parsed = parseScriptLine(line);
    QVERIFY2(parsed.error.isEmpty(), qPrintable(parsed.error));
    QVERIFY(!parsed.step.has_value());
}

// Columns count from 1. "click Grün" puts the item at 7, and "tick  Rote", with two blanks, also
// at 7. A missing argument is reported just after the command word: "  key" gives 6, and "click "
// gives 6 as well, not at the end of the line.
void TraceScriptTest::rejectsMistakes_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("message"); // the start of it

    QTest::newRow("unknown event") << "clik Rot" << 1 << "unknown event 'clik'";
    // A command in quotes is taken as an unknown event rather than matched to edit.
    QTest::newRow("quoted command") << "\"edit\" 1" << 1 << "unknown event 'edit'";
    QTest::newRow("unknown radio item") << "click Grün" << 7 << "unknown radio item 'Grün'";
    QTest::newRow("box name as radio item") << "click blaue" << 7 << "unknown radio item 'blaue'";
    QTest::newRow("unknown box") << "tick  Rote" << 7 << "unknown box 'Rote'";
    QTest::newRow("radio item as box") << "toggle True" << 8 << "unknown box 'True'";
    QTest::newRow("unknown key") << "key Foo" << 5 << "unknown key 'Foo'";
    // Arguments split only at blanks, so "Tab,Tab" reaches the key lookup as one name.
    QTest::newRow("two keys") << "key Tab,Tab" << 5 << "unknown key 'Tab,Tab'";
    QTest::newRow("key no test event carries") << "key Menu" << 5 << "unknown key 'Menu'";
    QTest::newRow("edit without text") << "edit" << 5 << "missing argument: edit needs a text";
    QTest::newRow("click without item") << "click " << 6 << "missing argument: click needs";
    QTest::newRow("untick without box") << "untick" << 7 << "missing argument: untick needs";
    QTest::newRow("key without name") << "  key" << 6 << "missing argument: key needs";
    // In "edit 01 10" the second token starts at column 9. Column 6 in the unterminated-quote row
    // is the opening quote, and column 9 in the last row is the character right after the closing
    // quote.
    QTest::newRow("text with blank unquoted") << "edit 01 10" << 9 << "unexpected '10' after edit";
    QTest::newRow("reset with argument") << "reset now" << 7 << "unexpected 'now' after reset";
    QTest::newRow("unterminated quote") << "edit \"01" << 6 << "unterminated quote";
    QTest::newRow("text after closing quote") << "edit \"0\"1" << 9 << "blank expected";
}

void TraceScriptTest::rejectsMistakes()
{
    QFETCH(QString, line);
    QFETCH(int, column);
    QFETCH(QString, message);

    const ParsedLine parsed = parseScriptLine(line);
    QVERIFY(!parsed.step.has_value());
    // Only the start of the message is compared, so rows can leave out the list of choices that
    // follows.
    QVERIFY2(parsed.error.startsWith(message), qPrintable(parsed.error));
    QCOMPARE(parsed.column, column);
}

// The trace prints events in the script's own words, so a line copied from it
// must run the same event again.
void TraceScriptTest::everySingleEventReadsBackFromItsText()
{
    // The built-in single events are extended with an edit holding a quote and a backslash, a key
    // with a modifier, and two more keys.
    QList<UserEvent> events = allSingleEvents();
    events << UserEvent{.type = Type::Edit, .text = QStringLiteral(R"(say "1\")")}
           << UserEvent{.type = Type::Key, .key = Qt::Key_Tab, .modifiers = Qt::ShiftModifier}
           << UserEvent{.type = Type::Key, .key = Qt::Key_Up}
           << UserEvent{.type = Type::Key, .key = Qt::Key_Space};
    for (const UserEvent &e : events) {
        // Each event is written in script words and read back; the step must come out equal, not
        // merely parse.
        const QString line = asStep(e).toString();
        const ParsedLine parsed = parseScriptLine(line);
        QVERIFY2(parsed.step.has_value(), qPrintable(line + ": " + parsed.error));
        QVERIFY2(*parsed.step == asStep(e), qPrintable(line));
    }
}

void TraceScriptTest::awkwardTextsReadBack_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("line"); // as a saved script writes it

    QTest::newRow("pasted newline") << "1\n0"
                                    << R"(edit "1\n0")";
    QTest::newRow("CR LF, tab") << "1\r\n\t0"
                                << R"(edit "1\r\n\t0")";
    QTest::newRow("terminal title sequence") << "\x1b]0;x\x07"
                                             << R"(edit "\x1b]0;x\x07")";
    QTest::newRow("NUL, DEL and a C1 control")
        << QString(QChar(0)) + QChar(0x7f) + QChar(0x85) << R"(edit "\x00\x7f\x85")";
    QTest::newRow("quote and backslash") << R"("\)"
                                         << R"(edit "\"\\")";
    // A backslash and a letter typed by the user are not an escape.
    QTest::newRow("typed escapes") << R"(\n\x41\u{41})"
                                   << R"(edit "\\n\\x41\\u{41}")";
    QTest::newRow("right-to-left override")
        << QString::fromUtf16(u"1\u202e0") << R"(edit "1\u{202e}0")";
    // A lone surrogate cannot be written out as text, so it has to be escaped to survive the round
    // trip.
    QTest::newRow("surrogate without its partner")
        << QString(QChar(0xd800)) << R"(edit "\u{d800}")";
    QTest::newRow("emoji and a tag character")
        << QString::fromUtf8("😀") + QString::fromUcs4(U"\U000e0001", 1)
        << QString::fromUtf8(R"(edit "😀\u{e0001}")");
    QTest::newRow("line separator") << QString::fromUtf16(u"\u2028") << R"(edit "\u{2028}")";
    // Texts that would look like others: a mark with nothing to sit on,
    // spaces that are no plain space, noncharacters.
    QTest::newRow("combining mark first")
        << QString::fromUtf16(u"\u0301\u03011") << R"(edit "\u{0301}\u{0301}1")";
    QTest::newRow("combining mark after a digit")
        << QString::fromUtf16(u"1\u0301") << QString::fromUtf16(u"edit \"1\u0301\"");
    QTest::newRow("no-break, zero-width and ideographic spaces")
        << QString::fromUtf16(u"\u00a0\u200b\u3000 ") << R"(edit "\u{00a0}\u{200b}\u{3000} ")";
    // Not fromUtf16(): it takes a leading U+FFFE for a byte order mark.
    QTest::newRow("noncharacters") << QString(QChar(0xfffe)) + QChar(0xffff) + QChar(0xfdd0) +
                                          QString::fromUcs4(U"\U0010ffff", 1)
                                   << R"(edit "\u{fffe}\u{ffff}\u{fdd0}\u{10ffff}")";
}

// What the chain view saves for any text the box can hold, the script reads
// back to the same text, and the line holds no character a terminal or a line
// reader would act on.
void TraceScriptTest::awkwardTextsReadBack()
{
    QFETCH(QString, text);
    QFETCH(QString, line);

    // Writing must give the exact line. Reading it back is checked only on the text, since the
    // edit type is already covered by parsesSteps.
    const ScriptStep step = asStep({.type = Type::Edit, .text = text});
    QCOMPARE(step.toString(), line);
    const ParsedLine parsed = parseScriptLine(line);
    QVERIFY2(parsed.error.isEmpty(), qPrintable(parsed.error));
    QVERIFY(parsed.step.has_value());
    QCOMPARE(parsed.step->event.text, text);
}

void TraceScriptTest::aScriptFileIsReadWithinItsBounds_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<qint64>("size"); // the file made this long, zeros after content; 0: as it is
    QTest::addColumn<QList<qint64>>("lines"); // of the steps taken
    QTest::addColumn<QString>("message");     // %1: the file's name

    QTest::newRow("steps between comments")
        << QByteArray("# saved\n\nedit 1\n  # edit 1\r\ntick blau") << qint64(0)
        << QList<qint64>{3, 5} << "";
    QTest::newRow("a bad line after steps")
        << QByteArray("edit 1\nclik\n") << qint64(0) << QList<qint64>()
        << "%1:2:1: unknown event 'clik' (expected one of: edit click tick untick toggle key "
           "reset)";
    QTest::newRow("no step") << QByteArray("# nothing\n") << qint64(0) << QList<qint64>()
                             << "%1: no step in this script";
    // A saved script says in its first line that it ends with its end line.
    const QByteArray saved = QByteArray(scriptMarkLine) + "\n\nedit 1\n# trace\n\ntick blau\n";
    QTest::newRow("saved, whole") << saved + "\n# end of script\n"
                                  << qint64(0) << QList<qint64>{3, 6} << "";
    QTest::newRow("saved, cut in a line")
        << saved + "\n# end of scr" << qint64(0) << QList<qint64>()
        << "%1:8: the script stops before its last line \"# end of script\": the file is cut, "
           "written only in part";
    QTest::newRow("saved, cut after a step")
        << saved << qint64(0) << QList<qint64>()
        << "%1:6: the script stops before its last line \"# end of script\": the file is cut, "
           "written only in part";
    QTest::newRow("saved, with another script's tail after its end")
        << saved + "# end of script\ntick blau\n# end of script\n"
        << qint64(0) << QList<qint64>()
        << "%1:8: a line after the script's last line \"# end of script\" (line 7): the file "
           "holds more than one script";
    QTest::newRow("not saved: no end line needed")
        << QByteArray("edit 1\ntick blau") << qint64(0) << QList<qint64>{1, 2} << "";
    // 5,000 edits of 65 KB, say: refused by its size, before a line is read.
    QTest::newRow("one byte beyond the bound")
        << QByteArray("edit 1\n") << maxScriptBytes + 1 << QList<qint64>()
        << "%1: more than 134217728 bytes, the most a script file holds";
    QTest::newRow("as large as the bound") // read: the zeros are one line too long
        << QByteArray("edit 1\n") << maxScriptBytes << QList<qint64>()
        << "%1:2: longer than 65536 bytes, the longest line taken";
}

void TraceScriptTest::aScriptFileIsReadWithinItsBounds()
{
    QFETCH(QByteArray, content);
    QFETCH(qint64, size);
    QFETCH(QList<qint64>, lines);
    QFETCH(QString, message);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("lesson.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
    // A size of 0 leaves the file as written; any other size pads it with zero bytes up to that
    // length.
    if (size > 0)
        QVERIFY(file.resize(size)); // a hole: no disk taken
    file.close();

    const ScriptFile script = readScriptFile(file.fileName());
    // An empty message means success, which must be a null QString. Otherwise %1 is filled with
    // the path passed to the reader.
    QCOMPARE(script.error, message.isEmpty() ? QString() : message.arg(file.fileName()));
    QList<qint64> taken;
    for (const ScriptLine &line : script.steps)
        taken << line.line;
    QCOMPARE(taken, lines);
}

// A saved lesson is mostly its traces as comments: they are read past, and the
// memory follows the steps kept, not the file.
void TraceScriptTest::commentLinesTakeNoMemory()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("lesson.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QByteArray comments;
    for (int i = 0; i < 10000; ++i)
        comments += "#      sets CkBoxLila to unticked, no change, as a saved trace says it\n";
    for (int i = 0; i < 64; ++i) // 45 MB
        QCOMPARE(file.write(comments), comments.size());
    QVERIFY(file.write("tick blau\n") > 0);
    file.close();
    // The 710 KB buffer is released before measuring so it does not count in the memory figures.
    comments.clear();
    comments.squeeze();

    // Without a resettable peak the check below would compare nothing, so the test skips.
    if (!resetPeakResident() || residentBytes("VmHWM") == 0)
        QSKIP("this system keeps no peak of the resident memory that a test may reset");
    // before is taken after the reset and peak after the read. Their difference bounds what
    // reading the file added at its highest point.
    const qint64 before = residentBytes("VmRSS");
    const ScriptFile script = readScriptFile(file.fileName());
    const qint64 peak = residentBytes("VmHWM");
    QCOMPARE(script.error, QString());
    QCOMPARE(script.steps.size(), 1);
    QCOMPARE(script.steps.first().line, 640001);
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("the address sanitizer holds freed memory back, so the peak says nothing here");
#endif
    // 8 MiB is far below the 45 MB file, so the reader passes this only if it never holds the file
    // or its comment lines whole. The message gives the excess in MiB to one decimal.
    QVERIFY2(peak - before < 8 * 1024 * 1024,
             qPrintable(QStringLiteral("%1 MiB more at the peak while reading a 45 MB file")
                            .arg(QString::number(double(peak - before) / 1048576, 'f', 1))));
}

// QTEST_MAIN builds the application object the tests need and runs every private slot in
// declaration order.
QTEST_MAIN(TraceScriptTest)
#include "tst_trace_script.moc"
