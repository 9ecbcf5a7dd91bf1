// The chain view's logic on its own: the placement rule as a table of screens
// and zooms, the cause rows and the reasons of real events.

#include "form/menue.h"
#include "recorder/causerows.h"
#include "recorder/chainrecorder.h"
#include "recorder/stepreason.h"
#include "recorder/tracelines.h"
#include "replay/userevent.h"
#include "support/testwindow.h"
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
    void reasons_data();
    void reasons();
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

void ChainLogicTest::reasons_data()
{
    QTest::addColumn<QString>("event");
    QTest::addColumn<QString>("line"); // the step's trace line
    QTest::addColumn<int>("occurrence");
    QTest::addColumn<QString>("handler");
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("says"); // a part of the sentence with the values

    const QString u = QStringLiteral("UpdateViewsFromBits");
    QTest::newRow("0101: the colour step")
        << "edit 0101"
        << "sets RaGrType to none (-1)" << 0 << u << "0101" << 5 << 4
        << "reads \"0101\" as 5; 5 is no colour (0–3), so Payload 4 = no colour";
    QTest::newRow("0101: its record change") << "edit 0101"
                                             << "ValueRecord: Kind=vkColour Payload=4" << 0 << u
                                             << "0101" << 5 << 4 << "so Payload 4 = no colour";
    // Decided on Payload 4 as the colour step left it, not on the text's 5.
    QTest::newRow("0101: the Boolean step") << "edit 0101"
                                            << "sets RaGrBoolean to True (1)" << 0 << u << "0101"
                                            << 4 << 1 << "Payload is 4 after the colour step";
    QTest::newRow("0101: the Boolean's record change")
        << "edit 0101"
        << "ValueRecord: Kind=vkBoolean Payload=1" << 0 << u << "0101" << 4 << 1
        << "not 0, so True";
    // The nested runs have made the text "1" before the set loop copies it.
    QTest::newRow("0101: rot from the copy \"1\"")
        << "edit 0101"
        << "sets CkBoxRot to ticked, no change" << 0 << u << "1" << 1 << 1
        << "\"1\", read as \"0001\": the digit for Rot is 1";
    QTest::newRow("0101: gelb from the copy \"1\"")
        << "edit 0101"
        << "sets CkBoxGelb to unticked, no change" << 1 << u << "1" << 0 << 0
        << "the digit for Gelb is 0";
    QTest::newRow("0101: the nested colour step")
        << "edit 0101"
        << "sets RaGrType to Gelb (1)" << 0 << u << "1" << 1 << 1
        << "reads \"1\" as 1; 1 is a colour (0–3), so Payload 1 = Gelb";
    QTest::newRow("0101: RaGrBooleanClick writes")
        << "edit 0101"
        << "sets EdBit to \"1\"" << 0 << "RaGrBooleanClick"
        << "True" << 1 << 1 << "EdBit to \"1\"";
    QTest::newRow("0101: CkBoxGelbClick reads rot")
        << "edit 0101"
        << "ValueRecord: Kind=vkColourSet Payload=1" << 0 << "CkBoxGelbClick"
        << "rot" << 1 << 1 << "Payload 1 = {Rot}";
    QTest::newRow("tick blau: CkBoxGelbClick reads blau")
        << "tick blau"
        << "sets EdBit to \"100\"" << 0 << "CkBoxGelbClick"
        << "blau" << 4 << 4 << "reads the four boxes: blau ticked, so Payload 4 = {Blau}";
    QTest::newRow("tick blau: 4 is no colour")
        << "tick blau"
        << "sets RaGrType to none (-1)" << 0 << u << "100" << 4 << 4 << "4 is no colour (0–3)";
    QTest::newRow("click Blau: RaGrTypeClick reads item 2")
        << "click Blau"
        << "sets EdBit to \"10\"" << 0 << "RaGrTypeClick"
        << "Blau" << 2 << 2
        << "reads RaGrType: Blau (item 2), so Payload 2; writes it as bits: EdBit to \"10\"";
    QTest::newRow("click True: RaGrBooleanClick reads item 1")
        << "click True"
        << "sets EdBit to \"1\"" << 0 << "RaGrBooleanClick"
        << "True" << 1 << 1 << "reads RaGrBoolean: True (item 1), so Payload 1";
    QTest::newRow("0a01: cleaned") << "edit 0a01"
                                   << "sets EdBit to \"0001\"" << 0 << "EdBitChange"
                                   << "0a01" << -1 << -1 << "EdBit to \"0001\"";
}

void ChainLogicTest::reasons()
{
    QFETCH(QString, event);
    QFETCH(QString, line);
    QFETCH(int, occurrence);
    QFETCH(QString, handler);
    QFETCH(QString, input);
    QFETCH(int, number);
    QFETCH(int, result);
    QFETCH(QString, says);
    const ChainEvent recorded = record(event);
    const int step = stepOfLine(recorded, line, occurrence);
    QVERIFY2(step >= 0, qPrintable(traceText(event, recorded)));
    const StepReason reason = stepReason(recorded, step);
    QVERIFY(reason.inRun);
    QCOMPARE(QString::fromLatin1(handlerName(reason.handler)), handler);
    QCOMPARE(reason.input, input);
    QCOMPARE(reason.number, number);
    QCOMPARE(reason.result, result);
    QVERIFY2(reason.sentence.contains(says), qPrintable(reason.sentence));
    // What the step concluded is what the record or the control holds after it.
    const ChainStep &at = recorded.steps.at(step);
    if (at.type == ChainStep::Type::RecordChange && handler != QLatin1String("EdBitChange"))
        QCOMPARE(int(at.state.payload), result);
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
