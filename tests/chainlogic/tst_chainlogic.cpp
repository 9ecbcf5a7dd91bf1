// The chain view's logic on its own: the placement rule as a table of screens
// and zooms, the cause rows of real events, the frames and the why line of
// their steps, and the built-in source they read.

#include "driver/eventsets.h"
#include "driver/statemap.h"
#include "form/menue.h"
#include "recorder/causerows.h"
#include "recorder/chainrecorder.h"
#include "recorder/frames.h"
#include "recorder/moments.h"
#include "recorder/recordmeaning.h"
#include "recorder/stepreason.h"
#include "recorder/tracelines.h"
#include "replay/userevent.h"
#include "support/testwindow.h"
#include "transform/transform.h"
#include "util/placement.h"

#include <QFile>
#include <QTest>
#include <algorithm>

namespace
{

// The main window's frame as designed (no window manager frame).
const QRect designed(487, 414, 440, 294);
// The chain view's smallest frames at zoom 1 that show its stage unscrolled,
// as the real view reports them: the chart beside the stepping, above it with
// the drawing beside the caption, above it with the drawing above.
const QList<QSize> forms{{560, 342}, {487, 338}, {386, 418}};
const QSize wanted(980, 760);

UserEvent eventNamed(const QString &name)
{
    if (name == QLatin1String("tick blau"))
        return {.type = UserEvent::Type::Toggle, .index = coBlau};
    if (name == QLatin1String("click Blau"))
        return {.type = UserEvent::Type::ClickColour, .index = coBlau};
    if (name == QLatin1String("click True"))
        return {.type = UserEvent::Type::ClickBoolean, .index = 1};
    return {.type = UserEvent::Type::Edit, .text = name.section(u' ', 1)};
}

// The event as the chain view records it, on a new window.
ChainEvent record(const QString &name)
{
    const auto window = openWindow();
    if (!window)
        return {};
    ChainEvent recorded;
    ChainRecorder recorder(*window, [&](const ChainEvent &event) { recorded = event; });
    applyEvent(*window, eventNamed(name));
    return recorded;
}

// The step whose trace line is text, the occurrence-th such (from 0); -1 for none.
int stepOfLine(const ChainEvent &event, const QString &text, int occurrence)
{
    for (int i = 0; i < event.steps.size(); ++i) {
        if (traceLine(event.steps.at(i)).text() == text && occurrence-- == 0)
            return i;
    }
    return -1;
}

// In device pixels, as Qt rounds a logical rectangle at this scale.
QRect devicePixels(const QRect &r, qreal scale)
{
    return {qRound(r.x() * scale), qRound(r.y() * scale), qRound(r.width() * scale),
            qRound(r.height() * scale)};
}

QString placeText(const WindowPair &pair)
{
    const auto text = [](const QRect &r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    return QStringLiteral("main %1, view %2, form %3%4")
        .arg(text(pair.main), text(pair.companion), QString::number(pair.form),
             pair.covers ? QStringLiteral(", over the main window") : QString());
}

} // namespace

class ChainLogicTest : public QObject
{
    Q_OBJECT

private slots:
    void bothOnEveryScreenAndZoom_data();
    void bothOnEveryScreenAndZoom();
    void theRuleDecides_data();
    void theRuleDecides();
    void insideInDevicePixels_data();
    void insideInDevicePixels();
    void causeRows_data();
    void causeRows();
    void framesAndReasons_data();
    void framesAndReasons();
    void stepFortyTwoOfTickBlau();
    void theBuiltInSourceIsTheCompiledFile();
    void theHandlersAreReadAsCpp_data();
    void theHandlersAreReadAsCpp();
    void theHandlerFileKeepsItsRules_data();
    void theHandlerFileKeepsItsRules();
    void everyWriteSaysWhatItWrote();
    void payloadReadings_data();
    void payloadReadings();
};

void ChainLogicTest::bothOnEveryScreenAndZoom_data()
{
    QTest::addColumn<QSize>("screen"); // device pixels
    QTest::addColumn<double>("zoom");
    for (const QSize screen : {QSize(1024, 768), QSize(1366, 768), QSize(1920, 1080),
                               QSize(2560, 1440), QSize(3840, 2160)}) {
        for (double zoom = 1; zoom <= 4; zoom += 0.25) {
            QTest::addRow("%dx%d at %g", screen.width(), screen.height(), zoom) << screen << zoom;
        }
    }
}

// Wherever the main window and the chain view's smallest form fit together,
// both are wholly on the screen, in device pixels too, and apart.
void ChainLogicTest::bothOnEveryScreenAndZoom()
{
    QFETCH(QSize, screen);
    QFETCH(double, zoom);
    const QRect available(0, 0, qRound(screen.width() / zoom), qRound(screen.height() / zoom));
    const WindowPair pair = placeWindowPair(designed, available, wanted, forms, zoom);
    const bool room = designed.width() <= available.width() &&
                      designed.height() <= available.height() &&
                      std::any_of(forms.begin(), forms.end(), [&](const QSize &least) {
                          return (available.width() - designed.width() - 8 >= least.width() &&
                                  available.height() >= least.height()) ||
                                 (available.height() - designed.height() - 8 >= least.height() &&
                                  available.width() >= least.width());
                      });
    if (!room) {
        QVERIFY(pair.covers);
        QVERIFY(available.contains(pair.companion.topLeft())); // its title bar on the screen
        // Wholly on the screen in the form that covers the least of the main
        // window, where one fits on it.
        if (std::any_of(forms.begin(), forms.end(), [&](const QSize &form) {
                return form.width() <= available.width() && form.height() <= available.height();
            }))
            QVERIFY2(available.contains(pair.companion), qPrintable(placeText(pair)));
        return;
    }
    QVERIFY2(!pair.covers && pair.form >= 0, qPrintable(placeText(pair)));
    QVERIFY2(available.contains(pair.main) && available.contains(pair.companion),
             qPrintable(placeText(pair)));
    QVERIFY2(!pair.main.intersects(pair.companion), qPrintable(placeText(pair)));
    QVERIFY(pair.companion.width() >= forms.at(pair.form).width());
    QVERIFY(pair.companion.height() >= forms.at(pair.form).height());
    const QRect device(QPoint(0, 0), screen);
    QVERIFY2(device.contains(devicePixels(pair.main, zoom)), qPrintable(placeText(pair)));
    QVERIFY2(device.contains(devicePixels(pair.companion, zoom)), qPrintable(placeText(pair)));
}

void ChainLogicTest::theRuleDecides_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QPoint>("main");
    QTest::addColumn<int>("form");
    QTest::addColumn<bool>("covers");

    // The designed corner wherever a form fits beside it, the widest that does.
    QTest::newRow("1920x1080 at 1, the chart beside the stepping, on the right")
        << QSize(1920, 1080) << 1.0 << QPoint(487, 414) << 0 << false;
    QTest::newRow("1366x768 at 1, the chart beside the stepping, above")
        << QSize(1366, 768) << 1.0 << QPoint(487, 414) << 0 << false;
    QTest::newRow("3840x2160 at 2, the chart beside the stepping")
        << QSize(3840, 2160) << 2.0 << QPoint(487, 414) << 0 << false;
    // Where the main window does not fit at its corner, moved the least onto
    // the screen, in device pixels too, and the narrowest form beside it.
    QTest::newRow("1920x1080 at 2, one above the other on the left")
        << QSize(1920, 1080) << 2.0 << QPoint(487, 246) << 2 << false;
    QTest::newRow("1366x768 at 1.5, one above the other on the left")
        << QSize(1366, 768) << 1.5 << QPoint(470, 218) << 2 << false;
    // No room beside it: over it, where the view covers the least of it.
    QTest::newRow("1024x768 at 2, over the main window")
        << QSize(1024, 768) << 2.0 << QPoint(72, 90) << 1 << true;
}

void ChainLogicTest::theRuleDecides()
{
    QFETCH(QSize, screen);
    QFETCH(double, zoom);
    QFETCH(QPoint, main);
    QFETCH(int, form);
    QFETCH(bool, covers);
    const QRect available(0, 0, qRound(screen.width() / zoom), qRound(screen.height() / zoom));
    const WindowPair pair = placeWindowPair(designed, available, wanted, forms, zoom);
    QVERIFY2(pair.main.topLeft() == main && pair.form == form && pair.covers == covers,
             qPrintable(placeText(pair)));
}

void ChainLogicTest::insideInDevicePixels_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("right"); // the frame's last device pixel column, at the right edge

    // 1366 / 1.5 is reported as 911 logical pixels: 471 + 440 would end at 1366.
    QTest::newRow("1366 at 1.5") << QSize(1366, 768) << 1.5 << 1365;
    QTest::newRow("1024 at 1.5") << QSize(1024, 768) << 1.5 << 1023;
    QTest::newRow("1024 at 1.25, exact") << QSize(1024, 768) << 1.25 << 1023;
    QTest::newRow("1920 at 2, whole") << QSize(1920, 1080) << 2.0 << 1919;
    QTest::newRow("1366 at 1.75") << QSize(1366, 768) << 1.75 << 1365;
}

// A frame moved to the area's right edge in logical pixels ends on the screen's
// last device pixel column, not past it and not short of it.
void ChainLogicTest::insideInDevicePixels()
{
    QFETCH(QSize, screen);
    QFETCH(double, scale);
    QFETCH(int, right);
    const QRect available(0, 0, qRound(screen.width() / scale), qRound(screen.height() / scale));
    const QRect atEdge(available.right() - 439, 0, 440, 294);
    const QRect frame = ::insideInDevicePixels(atEdge, available, scale);
    const QRect device = devicePixels(frame, scale);
    QVERIFY2(device.right() <= right && device.right() >= right - qCeil(scale),
             qPrintable(QStringLiteral("x %1, device %2..%3")
                            .arg(frame.x())
                            .arg(device.left())
                            .arg(device.right())));
}

void ChainLogicTest::causeRows_data()
{
    QTest::addColumn<QString>("event");
    QTest::addColumn<QString>("rows");

    // The rows as the trace prints them, two blanks a level, in ROWS_DIR.
    QTest::newRow("edit 0101") << "edit 0101"
                               << "edit-0101.rows";
    QTest::newRow("tick blau") << "tick blau"
                               << "tick-blau.rows";
}

// Each nested run under the write that set it off, a run the handler calls
// itself under that handler, every parent before its children.
void ChainLogicTest::causeRows()
{
    QFETCH(QString, event);
    QFETCH(QString, rows);
    QFile file(QStringLiteral(ROWS_DIR "/") + rows);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString tree = QString::fromUtf8(file.readAll());
    const ChainEvent recorded = record(event);
    QVERIFY(!recorded.steps.isEmpty());
    const QList<CauseRow> made = ::causeRows(recorded);
    QString text;
    for (int i = 0; i < made.size(); ++i) {
        const CauseRow &row = made.at(i);
        QVERIFY(row.parent < i);
        QCOMPARE(row.level, row.parent < 0 ? 0 : made.at(row.parent).level + 1);
        text +=
            QString(2 * row.level, u' ') + traceLine(recorded.steps.at(row.step)).text() + u'\n';
    }
    QVERIFY2(text == tree, qPrintable(text));
}

void ChainLogicTest::framesAndReasons_data()
{
    QTest::addColumn<QString>("event");
    QTest::addColumn<QString>("line"); // the step's trace line
    QTest::addColumn<int>("occurrence");
    QTest::addColumn<QString>("statement"); // the code that made the step
    // Innermost first: "handler | the statement it stands at | its locals",
    // an old copy marked "(old)".
    QTest::addColumn<QStringList>("frames");
    QTest::addColumn<QStringList>("says"); // parts of the why line

    const QString u = QStringLiteral("UpdateViewsFromBits");
    const QString set = QStringLiteral("EdBit()->setText(s); // a cleaned character makes this "
                                       "run us again, nested");
    const QString call = QStringLiteral("EdBitChange | UpdateViewsFromBits(); | ");
    const QString booleanSet = QStringLiteral(
        "EdBit()->setText(ByteToBitText(static_cast<std::uint8_t>(RaGrBoolean()->itemIndex())));");
    const QString typeSet = QStringLiteral("EdBit()->setText(ByteToBitText(ValueRecord.Payload));");
    const QString boxesSet = QStringLiteral("EdBit()->setText(ReverseAndTrim(digits));");
    const QString boxRead = QStringLiteral(
        "ValueRecord.Payload = static_cast<std::uint8_t>(ValueRecord.Payload | colourBit(i));");

    QTest::newRow("0101: EdBitChange writes back what it read")
        << "edit 0101"
        << "sets EdBit to \"0101\", no change" << 0 << set
        << QStringList{"EdBitChange | " + set + " | s = \"0101\""}
        << QStringList{"EdBitChange sets EdBit to \"0101\": s is \"0101\", taken from EdBit "
                       "(then \"0101\")",
                       "EdBit holds \"0101\" already, so no handler runs."};
    QTest::newRow("0101: the colour step's record change")
        << "edit 0101"
        << "ValueRecord: Kind=vkColour Payload=4" << 0 << "ValueRecord.Payload = 4; // no colour"
        << QStringList{u + " | ValueRecord.Payload = 4; // no colour | v = 5",
                       call + "s = \"0101\""}
        << QStringList{"Kind=vkColour, Payload=4 (no colour), because v < 4 is false: v is 5, "
                       "taken from EdBit (then \"0101\")"};
    // Decided on Payload 4 as the colour step left it, not on the text's 5.
    QTest::newRow("0101: the Boolean step")
        << "edit 0101"
        << "sets RaGrBoolean to True (1)" << 0 << "RaGrBoolean()->setItemIndex(1);"
        << QStringList{u + " | RaGrBoolean()->setItemIndex(1); | v = 5", call + "s = \"0101\""}
        << QStringList{"sets RaGrBoolean to True (1), because ValueRecord.Payload == 0 is false: "
                       "ValueRecord.Payload was 4 when the if tested it"};
    QTest::newRow("0101: the Boolean's record change")
        << "edit 0101"
        << "ValueRecord: Kind=vkBoolean Payload=1" << 0 << "ValueRecord.Payload = 1;"
        << QStringList{u + " | ValueRecord.Payload = 1; | v = 5", call + "s = \"0101\""}
        << QStringList{"Payload=1 (True), because ValueRecord.Payload == 0 is false: "
                       "ValueRecord.Payload was 4"};
    // The outer runs' copies of the text are old once the nested run wrote "1".
    QTest::newRow("0101: RaGrBooleanClick writes")
        << "edit 0101"
        << "sets EdBit to \"1\"" << 0 << booleanSet
        << QStringList{"RaGrBooleanClick | " + booleanSet + " | ",
                       u + " | RaGrBoolean()->setItemIndex(1); | v = 5 (old)",
                       call + "s = \"0101\" (old)"}
        << QStringList{"RaGrBooleanClick sets EdBit to \"1\"."};
    QTest::newRow("0101: the nested colour step")
        << "edit 0101"
        << "sets RaGrType to Gelb (1)" << 0 << "RaGrType()->setItemIndex(v);"
        << QStringList{u + " | RaGrType()->setItemIndex(v); | v = 1", call + "s = \"1\"",
                       "RaGrBooleanClick | " + booleanSet + " | ",
                       u + " | RaGrBoolean()->setItemIndex(1); | v = 5 (old)",
                       call + "s = \"0101\" (old)"}
        << QStringList{"sets RaGrType to Gelb (1), because v < 4 is true: v is 1, taken from "
                       "EdBit (then \"1\")"};
    QTest::newRow("0101: CkBoxGelbClick reads rot")
        << "edit 0101"
        << "ValueRecord: Kind=vkColourSet Payload=1" << 0 << boxRead
        << QStringList{"CkBoxGelbClick (for CkBoxRot) | " + boxRead + " | ",
                       u + " | box->setChecked(true); | v = 1, t = \"0001\", i = 0, c = '1'",
                       call + "s = \"1\"",
                       "RaGrBooleanClick | " + booleanSet + " | ",
                       u + " | RaGrBoolean()->setItemIndex(1); | v = 5 (old)",
                       call + "s = \"0101\" (old)"}
        << QStringList{"CkBoxGelbClick (for CkBoxRot) has written ValueRecord: "
                       "Kind=vkColourSet, Payload=1 ({Rot}), because box && box->isChecked() "
                       "is true."};
    // The nested runs have made the text "1" before the set loop copies it.
    QTest::newRow("0101: rot from the copy \"1\"")
        << "edit 0101"
        << "sets CkBoxRot to ticked, no change" << 0 << "box->setChecked(true);"
        << QStringList{u + " | box->setChecked(true); | v = 5 (old), t = \"0001\", i = 0, "
                           "c = '1'",
                       call + "s = \"0101\" (old)"}
        << QStringList{"sets CkBoxRot to ticked, because c == '0' is false: c is '1', t is "
                       "\"0001\", taken from EdBit (then \"1\"), i is 0",
                       "CkBoxRot holds ticked already"};
    QTest::newRow("0101: gelb from the copy \"1\"")
        << "edit 0101"
        << "sets CkBoxGelb to unticked, no change" << 1 << "box->setChecked(false);"
        << QStringList{u + " | box->setChecked(false); | v = 5 (old), t = \"0001\", i = 1, "
                           "c = '0'",
                       call + "s = \"0101\" (old)"}
        << QStringList{"because c == '0' is true: c is '0'"};

    const QString blau = QStringLiteral("CkBoxGelbClick (for CkBoxBlau) | ");
    QTest::newRow("tick blau: the user's tick")
        << "tick blau"
        << "CkBoxGelbClick begins, EdBit \"0\"" << 0
        << "const HandlerRun run(Handler::CkBoxGelbClick, EdBit());"
        << QStringList{blau + "const HandlerRun run(Handler::CkBoxGelbClick, EdBit()); | "}
        << QStringList{"The user's change of CkBoxBlau runs its handler, CkBoxGelbClick; EdBit "
                       "holds \"0\"."};
    QTest::newRow("tick blau: CkBoxGelbClick reads blau")
        << "tick blau"
        << "ValueRecord: Kind=vkColourSet Payload=4" << 0 << boxRead
        << QStringList{blau + boxRead + " | "}
        << QStringList{"has written ValueRecord: Kind=vkColourSet, Payload=4 ({Blau})"};
    QTest::newRow("tick blau: CkBoxGelbClick writes")
        << "tick blau"
        << "sets EdBit to \"100\"" << 0 << boxesSet
        << QStringList{blau + boxesSet + " | digits = \"0010\""}
        << QStringList{"sets EdBit to \"100\": digits is \"0010\", taken from the set of ticked "
                       "boxes (then blau)."};
    QTest::newRow("tick blau: EdBitChange calls")
        << "tick blau"
        << "UpdateViewsFromBits begins, EdBit \"100\"" << 0
        << "const HandlerRun run(Handler::UpdateViewsFromBits, EdBit());"
        << QStringList{u + " | const HandlerRun run(Handler::UpdateViewsFromBits, EdBit()); | ",
                       call + "s = \"100\"", blau + boxesSet + " | digits = \"0010\""}
        << QStringList{"EdBitChange calls UpdateViewsFromBits; EdBit holds \"100\"."};
    QTest::newRow("tick blau: 4 is no colour")
        << "tick blau"
        << "sets RaGrType to none (-1)" << 0 << "RaGrType()->setItemIndex(-1);"
        << QStringList{u + " | RaGrType()->setItemIndex(-1); | v = 4", call + "s = \"100\"",
                       blau + boxesSet + " | digits = \"0010\""}
        << QStringList{"because v < 4 is false: v is 4"};
    const QStringList outerRuns{call + "s = \"1\"", "RaGrBooleanClick | " + booleanSet + " | ",
                                u + " | RaGrBoolean()->setItemIndex(1); | v = 4 (old)",
                                call + "s = \"100\" (old)"};
    QTest::newRow("tick blau: the tick on rot sets off the shared handler")
        << "tick blau"
        << "CkBoxGelbClick begins, EdBit \"1\"" << 0
        << "const HandlerRun run(Handler::CkBoxGelbClick, EdBit());"
        << QStringList{"CkBoxGelbClick (for CkBoxRot) | const HandlerRun run(Handler::"
                       "CkBoxGelbClick, EdBit()); | ",
                       u + " | box->setChecked(true); | v = 1, t = \"0001\", i = 0, c = '1'"} +
               outerRuns + QStringList{blau + boxesSet + " | digits = \"0010\" (old)"}
        << QStringList{"UpdateViewsFromBits has just set CkBoxRot to ticked, and a change of "
                       "CkBoxRot runs its handler at once: CkBoxGelbClick (for CkBoxRot) starts "
                       "inside UpdateViewsFromBits"};
    // Step 42: the box shows "101", the loop goes on from its copy of "1".
    QTest::newRow("tick blau: step 42, blau from the old copy")
        << "tick blau"
        << "sets CkBoxBlau to unticked" << 0 << "box->setChecked(false);"
        << QStringList{u + " | box->setChecked(false); | v = 1 (old), t = \"0001\" (old), "
                           "i = 2, c = '0'",
                       call + "s = \"1\" (old)"} +
               outerRuns.mid(1) + QStringList{blau + boxesSet + " | digits = \"0010\" (old)"}
        << QStringList{"UpdateViewsFromBits sets CkBoxBlau to unticked, because c == '0' is "
                       "true: c is '0', t is \"0001\", i is 2.",
                       "t is an old copy of EdBit, taken when that showed \"1\"; EdBit shows "
                       "\"101\" now, but t still holds \"0001\"."};

    QTest::newRow("click Blau: RaGrTypeClick writes")
        << "click Blau"
        << "sets EdBit to \"10\"" << 0 << typeSet
        << QStringList{"RaGrTypeClick | " + typeSet + " | "}
        << QStringList{"RaGrTypeClick sets EdBit to \"10\"."};
    QTest::newRow("click True: RaGrBooleanClick writes")
        << "click True"
        << "sets EdBit to \"1\"" << 0 << booleanSet
        << QStringList{"RaGrBooleanClick | " + booleanSet + " | "}
        << QStringList{"RaGrBooleanClick sets EdBit to \"1\"."};
    QTest::newRow("0a01: cleaned") << "edit 0a01"
                                   << "sets EdBit to \"0001\"" << 0 << set
                                   << QStringList{"EdBitChange | " + set + " | s = \"0001\""}
                                   << QStringList{"EdBitChange sets EdBit to \"0001\": s is "
                                                  "\"0001\", taken from EdBit (then \"0a01\")."};
}

// The statement recorded for a step is the one that made it; the runs active
// then stand where their nested runs began, with their locals as they were.
void ChainLogicTest::framesAndReasons()
{
    QFETCH(QString, event);
    QFETCH(QString, line);
    QFETCH(int, occurrence);
    QFETCH(QString, statement);
    QFETCH(QStringList, frames);
    QFETCH(QStringList, says);
    const ChainEvent recorded = record(event);
    const int step = stepOfLine(recorded, line, occurrence);
    QVERIFY2(step >= 0, qPrintable(traceText(event, recorded)));
    const HandlerSource &source = HandlerSource::builtIn();
    QCOMPARE(source.statementText(statementOfStep(recorded, step)), statement);

    QStringList shown;
    for (const Frame &frame : framesAt(recorded, step)) {
        QStringList locals;
        for (const FrameLocal &local : frame.locals)
            locals << local.name + QStringLiteral(" = ") + local.value +
                          (local.stale ? QStringLiteral(" (old)") : QString());
        shown << frame.label + QStringLiteral(" | ") + source.statementText(frame.statement) +
                     QStringLiteral(" | ") + locals.join(QStringLiteral(", "));
    }
    QCOMPARE(shown, frames);

    const QString why = stepReason(recorded, step);
    for (const QString &part : says)
        QVERIFY2(why.contains(part), qPrintable(why));
}

// The step the lesson of the cascade turns on: step 42 of "tick blau" (of 67,
// as the chain view counts them) is the untick of blau from the old copy,
// while the box shows "101".
void ChainLogicTest::stepFortyTwoOfTickBlau()
{
    const ChainEvent recorded = record(QStringLiteral("tick blau"));
    const QList<Moment> moments = momentsOf(recorded);
    QCOMPARE(moments.size(), 68); // step 0 before the event, then 67
    const int step = moments.at(42).stepIndex;
    QCOMPARE(traceLine(recorded.steps.at(step)).text(),
             QStringLiteral("sets CkBoxBlau to unticked"));
    QCOMPARE(moments.at(42).state.text, QStringLiteral("101"));
    const FrameLocal t = framesAt(recorded, step).first().locals.at(1);
    QCOMPARE(t.name, QStringLiteral("t"));
    QVERIFY(t.stale);
    QCOMPARE(t.readingThen, QStringLiteral("\"1\""));
    QCOMPARE(t.readingNow, QStringLiteral("\"101\""));
}

// What the chain view and varianter-trace show is the file that was compiled,
// each handler found in it by its first line.
void ChainLogicTest::theBuiltInSourceIsTheCompiledFile()
{
    QFile file(QStringLiteral(HANDLER_SOURCE_FILE));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const HandlerSource &source = HandlerSource::builtIn();
    QCOMPARE(source.text(), QString::fromUtf8(file.readAll()));
    for (const Handler handler : allHandlers) {
        const SourceSpan body = source.body(handler);
        QVERIFY(!body.isEmpty());
        QVERIFY(
            source.line(body.first)
                .startsWith(
                    QStringLiteral("void TVRekord::%1(").arg(QLatin1String(handlerName(handler)))));
        QCOMPARE(source.line(body.last), QStringLiteral("}"));
        QCOMPARE(source.handlerAt(body.first + 2), handler);
    }
    QCOMPARE(source.line(source.body(Handler::UpdateViewsFromBits).first),
             QStringLiteral("void TVRekord::UpdateViewsFromBits()"));
}

namespace
{

// Handlers as a newcomer might write them: statements over two lines, braces
// in a comment and in strings, an else if, an if without braces in a loop.
const QString written = QStringLiteral(R"(void TVRekord::EdBitChange()
{
    const HandlerRun run(Handler::EdBitChange, EdBit());
    // a comment with { and if (x) in it
    const Watched<QString> s = CleanBitText(
        EdBit());
    if (s == "}") {
        EdBit()->setText(s);
    } else if (s.size() > 2) {
        EdBit()->setText(
            s);
    } else {
        EdBit()->setText("{");
    }
    for (const int i : {0, 1})
        if (i == 1)
            UpdateViewsFromBits();
}
)");

} // namespace

void ChainLogicTest::theHandlersAreReadAsCpp_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QString>("condition");
    QTest::addColumn<bool>("holds");

    QTest::newRow("the run") << 3 << "const HandlerRun run(Handler::EdBitChange, EdBit());"
                             << "" << true;
    QTest::newRow("over two lines, from its second")
        << 6 << "const Watched<QString> s = CleanBitText( EdBit());"
        << "" << true;
    QTest::newRow("in an if") << 8 << "EdBit()->setText(s);"
                              << "s == \"}\"" << true;
    QTest::newRow("in an else if, over two lines") << 10 << "EdBit()->setText( s);"
                                                   << "s.size() > 2" << true;
    QTest::newRow("in the last else") << 13 << "EdBit()->setText(\"{\");"
                                      << "s.size() > 2" << false;
    QTest::newRow("a loop's head") << 15 << "for (const int i : {0, 1})"
                                   << "" << true;
    QTest::newRow("an if without braces in a loop") << 17 << "UpdateViewsFromBits();"
                                                    << "i == 1" << true;
}

// Statements, conditions and bodies come from the code's own punctuation: a
// statement broken over lines is whole, an else if keeps its condition, a
// brace in a comment or a string counts for nothing.
void ChainLogicTest::theHandlersAreReadAsCpp()
{
    QFETCH(int, line);
    QFETCH(QString, statement);
    QFETCH(QString, condition);
    QFETCH(bool, holds);
    const HandlerSource source(written);
    QCOMPARE(source.body(Handler::EdBitChange).first, 1);
    QCOMPARE(source.body(Handler::EdBitChange).last, 18);
    QCOMPARE(source.statementText(source.statementAt(line)), statement);
    const Condition decides = source.conditionAt(line);
    QCOMPARE(decides.text, condition);
    if (!condition.isEmpty()) {
        QCOMPARE(decides.holds, holds);
        QVERIFY(decides.branch.contains(line));
    }
    QCOMPARE(source.localDeclaredAt(5), QStringLiteral("s"));
    QCOMPARE(namesIn(source.valueMadeAt(5, QStringLiteral("s"))),
             (QStringList{"CleanBitText", "EdBit"}));
    QCOMPARE(source.callOf(Handler::UpdateViewsFromBits, 3, source.body(Handler::EdBitChange)), 17);
}

void ChainLogicTest::theHandlerFileKeepsItsRules_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("broken"); // part of what ruleBreaks() says

    QTest::newRow("as it is") << ""
                              << ""
                              << "";
    QTest::newRow("a handler's run not first")
        << "    const HandlerRun run(Handler::RaGrTypeClick, EdBit());\n"
           "    ValueRecord.Kind = vkColour;\n"
        << "    ValueRecord.Kind = vkColour;\n"
           "    const HandlerRun run(Handler::RaGrTypeClick, EdBit());\n"
        << "RaGrTypeClick does not begin with";
    QTest::newRow("a line for an observer alone")
        << "    EdBit()->setText(ByteToBitText(ValueRecord.Payload));\n"
        << "    tellRecordAssigned({});\n    "
           "EdBit()->setText(ByteToBitText(ValueRecord.Payload));\n"
        << "is there for an observer alone: tellRecordAssigned({});";
    QTest::newRow("a handler gone") << "void TVRekord::CkBoxGelbClick()"
                                    << "void TVRekord::CkBoxesClick()"
                                    << "CkBoxGelbClick has no body";
}

// The file the program is built from keeps the rules the chain view reads it
// by, which its comment above the handlers states; a file that breaks one is
// told.
void ChainLogicTest::theHandlerFileKeepsItsRules()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, broken);
    QString text = HandlerSource::builtIn().text();
    QVERIFY(text.contains(QStringLiteral("the file\n// keeps these rules")));
    if (!from.isEmpty()) {
        QVERIFY(text.contains(from));
        text.replace(from, to);
    }
    const QStringList breaks = HandlerSource(text).ruleBreaks();
    if (broken.isEmpty()) {
        QVERIFY2(breaks.isEmpty(), qPrintable(breaks.join(u'\n')));
        // The handlers' runs and the header that declares them, nothing else.
        const QStringList lines = text.split(u'\n');
        QVERIFY(std::count_if(lines.begin(), lines.end(), [](const QString &line) {
                    return line.contains(QStringLiteral("HandlerRun")) ||
                           line.contains(QStringLiteral("handlerhooks"));
                }) <= 6);
    } else {
        QVERIFY2(breaks.filter(broken).size() == 1, qPrintable(breaks.join(u'\n')));
    }
}

// Every single event from every reachable state: each write's why line says
// the control and value the readings show after it, or the record's Kind and
// Payload; its statement is a setting or a write of the record; and the
// locals it names are the ones that decided the value written.
void ChainLogicTest::everyWriteSaysWhatItWrote()
{
    const auto window = openWindow();
    QVERIFY(window);
    const StateMap map = exploreStates(*window, allSingleEvents());
    QCOMPARE(map.states.size(), 35);
    const HandlerSource &source = HandlerSource::builtIn();
    const auto valueOf = [](const Frame &frame, const QString &name) {
        for (const FrameLocal &local : frame.locals) {
            if (local.name == name)
                return local.value;
        }
        return QString();
    };
    ChainEvent recorded;
    ChainRecorder recorder(*window, [&](const ChainEvent &event) { recorded = event; });
    int writes = 0;
    for (const ViewState &state : map.states) {
        for (const UserEvent &event : allSingleEvents()) {
            restoreState(*window, state);
            recorder.resync();
            recorded = {};
            applyEvent(*window, event);
            const QString where = event.toString() + QStringLiteral(" from ") + state.toString();
            for (int i = 0; i < recorded.steps.size(); ++i) {
                const ChainStep &step = recorded.steps.at(i);
                if (!step.isWrite() && step.type != ChainStep::Type::Setting)
                    continue;
                const QString why = stepReason(recorded, i);
                const SourceSpan statement = statementOfStep(recorded, i);
                const QString at = where + QStringLiteral(", step %1: ").arg(i) + why;
                if (step.type == ChainStep::Type::RecordChange) {
                    QVERIFY2(why.contains(QStringLiteral("Kind=%1, Payload=%2")
                                              .arg(kindName(step.state.kind))
                                              .arg(step.state.payload)),
                             qPrintable(at));
                    bool writesRecord = false;
                    for (int n = statement.first; n <= statement.last; ++n)
                        writesRecord |= source.line(n).contains(QStringLiteral("ValueRecord."));
                    QVERIFY2(writesRecord, qPrintable(at));
                    ++writes;
                    continue;
                }
                QString value;
                const Frame frame = framesAt(recorded, i).first();
                const bool refresh = frame.handler == Handler::UpdateViewsFromBits;
                QString setter;
                if (step.control == EdBitName) {
                    setter = QStringLiteral("EdBit()->setText(");
                    value = QLatin1Char('"') + step.state.text + QLatin1Char('"');
                    if (frame.handler == Handler::EdBitChange) {
                        QCOMPARE(valueOf(frame, QStringLiteral("s")), value);
                    } else if (frame.handler == Handler::CkBoxGelbClick) {
                        const QString digits = valueOf(frame, QStringLiteral("digits"));
                        QCOMPARE(
                            QString::fromStdString(ReverseAndTrim(digits.mid(1, 4).toStdString())),
                            step.state.text);
                    }
                } else if (step.control == RaGrTypeName) {
                    setter = QStringLiteral("RaGrType()->setItemIndex(");
                    value = QStringLiteral("%1 (%2)")
                                .arg(colourItemName(step.state.colour))
                                .arg(step.state.colour);
                    QVERIFY2(refresh, qPrintable(at));
                    const int v = valueOf(frame, QStringLiteral("v")).toInt();
                    QCOMPARE(step.state.colour, v < 4 ? v : -1);
                } else if (step.control == RaGrBooleanName) {
                    setter = QStringLiteral("RaGrBoolean()->setItemIndex(");
                    value = QStringLiteral("%1 (%2)")
                                .arg(booleanItemName(step.state.boolean))
                                .arg(step.state.boolean);
                } else {
                    int ordinal = 0;
                    while (ordinal < colourCount && colourBoxName(ordinal) != step.control)
                        ++ordinal;
                    QVERIFY2(ordinal < colourCount && refresh, qPrintable(at));
                    setter = QStringLiteral("box->setChecked(");
                    const bool ticked = step.state.ticked & colourBit(ordinal);
                    value = ticked ? QStringLiteral("ticked") : QStringLiteral("unticked");
                    // c is the digit of the copy t for this box.
                    const QString t = valueOf(frame, QStringLiteral("t"));
                    const QString c = valueOf(frame, QStringLiteral("c"));
                    QCOMPARE(valueOf(frame, QStringLiteral("i")), QString::number(ordinal));
                    QCOMPARE(c, QStringLiteral("'%1'").arg(t.at(t.size() - 2 - ordinal)));
                    QCOMPARE(c, ticked ? QStringLiteral("'1'") : QStringLiteral("'0'"));
                }
                QVERIFY2(why.contains(QStringLiteral("sets %1 to %2").arg(step.control, value)),
                         qPrintable(at));
                QVERIFY2(source.statementText(statement).startsWith(setter), qPrintable(at));
                ++writes;
            }
        }
    }
    QVERIFY(writes > 10000); // the walk did reach the cascades
}

void ChainLogicTest::payloadReadings_data()
{
    QTest::addColumn<int>("payload");
    QTest::addColumn<QString>("bits");
    QTest::addColumn<bool>("boolean");
    QTest::addColumn<bool>("isColour");
    QTest::addColumn<QStringList>("meanings"); // vkBits .. vkColourSet

    QTest::newRow("0") << 0 << "0000 0000" << false << true
                       << QStringList{"the byte 0", "False", "Rot", "the empty set"};
    QTest::newRow("4, no colour") << 4 << "0000 0100" << true << false
                                  << QStringList{"the byte 4", "True", "no colour", "{Blau}"};
    QTest::newRow("5") << 5 << "0000 0101" << true << false
                       << QStringList{"the byte 5", "True", "not a colour", "{Rot, Blau}"};
    QTest::newRow("255") << 255 << "1111 1111" << true << false
                         << QStringList{"the byte 255", "True", "not a colour",
                                        "{Rot, Gelb, Blau, Lila, 4, 5, 6, 7}"};
}

// One byte read four ways.
void ChainLogicTest::payloadReadings()
{
    QFETCH(int, payload);
    QFETCH(QString, bits);
    QFETCH(bool, boolean);
    QFETCH(bool, isColour);
    QFETCH(QStringList, meanings);
    const PayloadReadings readings = ::payloadReadings(static_cast<std::uint8_t>(payload));
    QCOMPARE(readings.payload, payload);
    QCOMPARE(readings.bits, bits);
    QCOMPARE(readings.boolean, boolean);
    QCOMPARE(readings.isColour, isColour);
    QCOMPARE(readings.members, payload);
    QCOMPARE(QStringList(readings.meanings.begin(), readings.meanings.end()), meanings);
}

QTEST_MAIN(ChainLogicTest)
#include "tst_chainlogic.moc"
