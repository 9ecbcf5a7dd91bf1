// The real window TVRekord: how it is built from its form, what it looks like at
// the start, and how the keyboard, the mouse, name lookup and assistive
// technology reach it.

#include "controls/checkbox.h"
#include "controls/edit.h"
#include "controls/radiogroup.h"
#include "controls/radioitem.h"
#include "driver/runcounter.h"
#include "form/menue.h"
#include "form/viewstate.h"
#include "replay/userevent.h"
#include "support/formfile.h"
#include "support/testwindow.h"

#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QTest>
#include <algorithm>
#include <memory>

namespace
{

using Type = UserEvent::Type;

// The component name, or "<group>:<caption>" for a radio item.
QString describe(const QWidget *widget)
{
    // A null widget gives "(none)". The findComponent rows compare a miss against that same
    // string.
    if (!widget)
        return QStringLiteral("(none)");
    // A radio item is named by its parent widget's object name and its caption, for example
    // "RaGrType:Blau". This form matches the one that control() parses.
    if (auto *item = qobject_cast<const RadioItem *>(widget))
        return item->parentWidget()->objectName() + u':' + item->text();
    return widget->objectName();
}

// A control by its component name, or a radio item as "<group>:<caption>".
QWidget *control(const TVRekord &window, const QString &path)
{
    // The part before ':' is a component name, and an optional second part is the caption of a
    // radio item.
    const QStringList parts = path.split(u':');
    QWidget *widget = window.findComponent(parts.first());
    // A plain name, or a name that finds nothing, is answered by findComponent alone.
    if (parts.size() == 1 || !widget)
        return widget;
    // If the named widget is not a RadioGroup, group is null, the loop does not run, and the
    // result is nullptr. Captions must match exactly.
    auto *group = qobject_cast<RadioGroup *>(widget);
    for (int i = 0; group && i < group->count(); ++i) {
        if (group->item(i)->text() == parts.at(1))
            return group->item(i);
    }
    return nullptr;
}

QString focused()
{
    // Names the focus widget in the same form the tab-ring lists use, so those lists can be
    // compared directly.
    return describe(QApplication::focusWidget());
}

void press(int key, Qt::KeyboardModifiers modifiers = {})
{
    // Sends the key to whichever widget has the focus at that moment, as a keyboard would.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
}

// Records the bit text each handler run starts with.
class TextLog : public HandlerObserver
{
public:
    // Stores one entry per handler run, for example "EdBitChange 1011": the handler's name, a
    // space, then the bit text the run started with.
    void entered(Handler handler, const QString &bitText) override
    {
        runs << QString::fromLatin1(handlerName(handler)) + u' ' + bitText;
    }

    QStringList runs;

private:
    // Declared after runs, so runs is constructed before this scope is set up with the log and is
    // destroyed after it.
    ObserverScope scope_{*this};
};

// What a series of user inputs did: each state it changed to, the handler runs
// with the bit text each started with, and where the focus ended.
struct Outcome {
    QStringList states;
    QStringList runs;
    QString focus;
};

template <typename Input> Outcome record(TVRekord &window, qsizetype count, Input input)
{
    // State is captured once before the first input and again after each input. A new state is
    // kept only when it differs from the last one, so inputs that change nothing leave no entry.
    Outcome outcome;
    // The log lives for the whole loop, so outcome.runs holds every handler run the inputs caused,
    // in order.
    const TextLog log;
    QString last = captureState(window).toString();
    for (qsizetype i = 0; i < count; ++i) {
        input(int(i));
        const QString now = captureState(window).toString();
        // This is why a key that only moves the focus, or a click on an item already selected,
        // compares equal to the clicks that change nothing.
        if (now != last)
            outcome.states << now;
        last = now;
    }
    outcome.runs = log.runs;
    outcome.focus = focused();
    return outcome;
}

// Ways a test brings the window into a state, as a user does. Each edit is one
// change of the text; from the start state "1" comes first, as "101" or "11"
// typed over "0" would be turned into something else by the handlers.
enum class Setup {
    // The opening state: text "0", with Rot and False selected.
    None,
    NoColour,     // edits "1", "101": no colour selected
    BlauByEdit,   // edits "1", "11", "10"
    BlauByClick,  // edits "1", "101", click "Blau"
    BlauByBox,    // edits "1", "11" ("Lila" selected), untick "rot"
    BlauByArrow,  // edits "1", "11", Tab into the group at "Lila", Up
    BlauBySetter, // edits "1", "11", then the program selects "Blau"
};

// Each text becomes one Edit event, applied in list order.
void edit(TVRekord &window, const QStringList &texts)
{
    for (const QString &text : texts)
        applyEvent(window, {.type = Type::Edit, .text = text});
}

void bringInto(TVRekord &window, Setup setup)
{
    switch (setup) {
    case Setup::None:
        break;
    case Setup::NoColour:
        edit(window, {"1", "101"});
        break;
    case Setup::BlauByEdit:
        edit(window, {"1", "11", "10"});
        break;
    case Setup::BlauByClick:
        edit(window, {"1", "101"});
        // With no colour selected, a click selects Blau.
        applyEvent(window, {.type = Type::ClickColour, .index = coBlau});
        break;
    case Setup::BlauByBox:
        edit(window, {"1", "11"});
        applyEvent(window, {.type = Type::Toggle, .index = coRot});
        break;
    case Setup::BlauByArrow:
        edit(window, {"1", "11"});
        // The focus starts on the lila box. The following Tab reaches the colour group at its
        // selected item Lila, and Up moves that selection to Blau.
        window.ownColourBox(coLila)->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Tab);
        press(Qt::Key_Up);
        break;
    case Setup::BlauBySetter:
        edit(window, {"1", "11"});
        // Selects Blau through the group itself rather than through user input.
        window.RaGrType()->setItemIndex(coBlau);
        break;
    }
}

} // namespace

// Makes these types usable as QTest data columns and QFETCH targets.
Q_DECLARE_METATYPE(FormWidget)
Q_DECLARE_METATYPE(Setup)
Q_DECLARE_METATYPE(UserEvent)

class WindowTest : public QObject
{
    Q_OBJECT

private slots:
    void controls_data();
    void controls();
    void windowFrameAndFont();
    void startsWithoutRunningAHandler();
    void tabRing_data();
    void tabRing();
    void clickSelectsInGroupWithoutSelection();
    void enteringEditBox_data();
    void enteringEditBox();
    void editBoxTakesFourCharacters();
    void arrowsBetweenCheckBoxesTickNothing();
    void inputActsLikeAClick_data();
    void inputActsLikeAClick();
    void altLetterDoesNothing_data();
    void altLetterDoesNothing();
    void findComponent_data();
    void findComponent();
    void findComponentAfterTheFormChanged();
    void twoWindowsReportAndRestoreTheirOwnStates();
    void accessibleNamesAndRoles_data();
    void accessibleNamesAndRoles();
    void assistiveTextEntryRunsChange();
};

// Every control of the form is in the window as the form describes it; the
// controls' texts, places and sizes are written down in the form alone.
void WindowTest::controls_data()
{
    // Entries with an empty parent name, such as the window itself, get no row. Only the child
    // controls are checked.
    QTest::addColumn<FormWidget>("control");
    for (const FormWidget &control : readForm()) {
        if (!control.parentName.isEmpty())
            QTest::newRow(qPrintable(control.name)) << control;
    }
}

void WindowTest::controls()
{
    QFETCH(FormWidget, control);

    // Each row opens its own window, so no row sees changes made by another.
    const auto window = openWindow();
    QVERIFY(window);
    QWidget *widget = window->findComponent(control.name);
    QVERIFY(widget);
    QCOMPARE(widget->objectName(), control.name);
    // The widget's class name as reported by its meta-object must equal the class name given in
    // the form.
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), control.className);
    QCOMPARE(widget->parentWidget()->objectName(), control.parentName);
    QCOMPARE(widget->geometry(), control.geometry);
    QVERIFY(widget->isVisible());
    // A group box shows its caption as "title", while the other controls use "text".
    const char *textProperty = qobject_cast<QGroupBox *>(widget) ? "title" : "text";
    QCOMPARE(widget->property(textProperty).toString(), control.text);
}

void WindowTest::windowFrameAndFont()
{
    const auto window = openWindow();
    QVERIFY(window);

    QCOMPARE(window->windowTitle(), QStringLiteral("varianter Record"));
    QVERIFY(QGuiApplication::applicationDisplayName() == QCoreApplication::applicationName());
    // The form's size, and not resizable.
    QCOMPARE(window->size(), readForm().first().geometry.size());
    // Minimum and maximum are both set to the current size, so the window cannot be resized.
    QCOMPARE(window->minimumSize(), window->size());
    QCOMPARE(window->maximumSize(), window->size());

    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(flags & Qt::WindowContextHelpButtonHint));

    // 8 pt of the form's face or a stand-in of comparable metrics; the face
    // asked for first is one the system has, so it is the one drawn.
    const QFont font = window->EdBit()->font();
    // The face named by the form must be among the requested families. The font actually used must
    // be the first requested family, so no fallback face is drawn.
    QVERIFY(font.families().contains(QStringLiteral("MS Sans Serif")));
    QCOMPARE(font.pointSize(), 8);
    const QFontInfo used(font);
    QCOMPARE(used.family(), font.families().constFirst());
    QVERIFY2(used.family() == QStringLiteral("MS Sans Serif") ||
                 used.family() == QStringLiteral("Liberation Sans") ||
                 used.family() == QStringLiteral("DejaVu Sans"),
             qPrintable(used.family()));
    // 8 pt at 96 dpi is 8 × 96 / 72 ≈ 10.67, which rounds to 11 pixels.
    QCOMPARE(used.pixelSize(), 11);
}

void WindowTest::startsWithoutRunningAHandler()
{
    // The counter is created before the window, so any handler run during construction would be
    // counted.
    RunCounter counter; // before the window exists
    const auto window = openWindow();
    QVERIFY(window);

    QCOMPARE(counter.totalRuns(), 0);
    QCOMPARE(window->EdBit()->text(), QStringLiteral("0"));
    // Index 0 in each group is its first item, Rot and False.
    QCOMPARE(window->RaGrType()->itemIndex(), 0);
    QCOMPARE(window->RaGrBoolean()->itemIndex(), 0);
    QVERIFY(window->RaGrType()->item(0)->isChecked());
    QVERIFY(window->RaGrBoolean()->item(0)->isChecked());
    for (const auto *box : window->findChildren<CheckBox *>())
        QVERIFY2(!box->isChecked(), qPrintable(box->objectName()));
    QCOMPARE(ValueRecord.Kind, vkBits);
    QCOMPARE(ValueRecord.Payload, 0);

    // Ready for typing over: the focus in the edit box, its text selected.
    QCOMPARE(focused(), QStringLiteral("EdBit"));
    // The whole text "0" is selected, so the first typed character replaces it.
    QCOMPARE(window->EdBit()->selectedText(), QStringLiteral("0"));
    QCOMPARE(counter.totalRuns(), 0);
}

void WindowTest::tabRing_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QStringList>("ring"); // from EdBit, forward

    const QStringList boxes{"CkBoxRot", "CkBoxGelb", "CkBoxBlau", "CkBoxLila"};
    // After any of the Blau setups the Boolean group reads True. Each radio group takes part in
    // the ring only through its selected item.
    const QStringList blau =
        QStringList{"EdBit"} + boxes + QStringList{"RaGrType:Blau", "RaGrBoolean:True"};
    QTest::newRow("start") << Setup::None
                           << QStringList{"EdBit"} + boxes +
                                  QStringList{"RaGrType:Rot", "RaGrBoolean:False"};
    QTest::newRow("Blau by an edit") << Setup::BlauByEdit << blau;
    QTest::newRow("Blau by a click") << Setup::BlauByClick << blau;
    QTest::newRow("Blau by a check box") << Setup::BlauByBox << blau;
    QTest::newRow("Blau by an arrow key") << Setup::BlauByArrow << blau;
    QTest::newRow("Blau by the program") << Setup::BlauBySetter << blau;
    // With no colour selected, the ring skips the colour group altogether.
    QTest::newRow("no colour selected")
        << Setup::NoColour << QStringList{"EdBit"} + boxes + QStringList{"RaGrBoolean:True"};
}

void WindowTest::tabRing()
{
    QFETCH(Setup, setup);
    QFETCH(QStringList, ring);

    const auto window = openWindow();
    QVERIFY(window);
    bringInto(*window, setup);
    // Confirms that each Blau setup actually reached Blau, so the ring depends only on the
    // resulting state and not on the way it was reached.
    if (setup != Setup::None && setup != Setup::NoColour)
        QCOMPARE(window->RaGrType()->itemIndex(), int(coBlau));
    const ViewState before = captureState(*window);
    // The focus starts at EdBit, wherever the setup left it. The counter is created after the
    // setup so that the setup's own runs are not counted.
    window->EdBit()->setFocus(Qt::TabFocusReason);
    RunCounter counter;

    QStringList forward{focused()};
    // ring.size() Tabs go once around the ring, so forward ends back at EdBit.
    for (int i = 0; i < ring.size(); ++i) {
        press(Qt::Key_Tab);
        forward << focused();
    }
    // Shift+Tab as the window systems deliver it.
    QStringList backward{focused()};
    for (int i = 0; i < ring.size(); ++i) {
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        backward << focused();
    }

    QStringList expectedBackward = ring;
    // From EdBit, the first Shift+Tab reaches the last element of the ring. The reversed ring
    // therefore ends at EdBit.
    std::reverse(expectedBackward.begin(), expectedBackward.end());
    QCOMPARE(forward, ring + QStringList{"EdBit"});
    QCOMPARE(backward, QStringList{"EdBit"} + expectedBackward);
    // Moving the focus selects, ticks and runs nothing.
    QCOMPARE(counter.totalRuns(), 0);
    QCOMPARE(captureState(*window).toString(), before.toString());
}

void WindowTest::clickSelectsInGroupWithoutSelection()
{
    const auto window = openWindow();
    QVERIFY(window);
    bringInto(*window, Setup::NoColour);
    // -1 means no item in the group is selected.
    QCOMPARE(window->RaGrType()->itemIndex(), -1);
    RunCounter counter;

    applyEvent(*window, {.type = Type::ClickColour, .index = coBlau});

    // The boolean is compared so that a failure prints the value. The click handler must have run
    // at least once.
    QCOMPARE(counter.runs(Handler::RaGrTypeClick) > 0, true);
    QCOMPARE(window->RaGrType()->itemIndex(), int(coBlau));
    // The focus follows the click onto the clicked item.
    QCOMPARE(focused(), QStringLiteral("RaGrType:Blau"));
}

void WindowTest::enteringEditBox_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("selected");

    // Entering by keyboard selects the whole text "101". A mouse click selects nothing and places
    // the cursor where the click lands.
    QTest::newRow("Tab") << "Tab"
                         << "101";
    QTest::newRow("Shift+Tab") << "Shift+Tab"
                               << "101";
    QTest::newRow("mouse click") << "click"
                                 << "";
}

void WindowTest::enteringEditBox()
{
    QFETCH(QString, how);
    QFETCH(QString, selected);

    const auto window = openWindow();
    QVERIFY(window);
    bringInto(*window, Setup::NoColour);
    QCOMPARE(window->EdBit()->text(), QStringLiteral("101"));

    if (how == u"Tab") {
        // True is the last stop in the ring when no colour is selected, so Tab wraps around to
        // EdBit.
        window->RaGrBoolean()->item(1)->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Tab);
    } else if (how == u"Shift+Tab") {
        // The rot box follows EdBit in the ring, so Tab with Shift held goes back to EdBit.
        window->ownColourBox(coRot)->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Tab, Qt::ShiftModifier);
    } else {
        // The focus is moved away first, so the click itself is what enters the edit box.
        window->ownColourBox(coRot)->setFocus(Qt::TabFocusReason);
        // At the left edge, before the first digit.
        QTest::mouseClick(window->EdBit(), Qt::LeftButton, {},
                          QPoint(3, window->EdBit()->height() / 2));
    }

    QCOMPARE(focused(), QStringLiteral("EdBit"));
    QCOMPARE(window->EdBit()->selectedText(), selected);
    if (how == u"click")
        QCOMPARE(window->EdBit()->cursorPosition(), 0);
}

void WindowTest::editBoxTakesFourCharacters()
{
    const auto window = openWindow();
    QVERIFY(window);
    QCOMPARE(window->EdBit()->maxLength(), 4);
    TextLog log;

    // One Edit event carries six characters. The first handler run must see only the first four
    // characters, "1011". The handlers may change the text afterwards, so only an upper bound on
    // its length is checked.
    applyEvent(*window, {.type = Type::Edit, .text = QStringLiteral("101101")});

    QVERIFY(!log.runs.isEmpty());
    QCOMPARE(log.runs.first(), QStringLiteral("EdBitChange 1011"));
    QVERIFY(window->EdBit()->text().size() <= 4);
}

void WindowTest::arrowsBetweenCheckBoxesTickNothing()
{
    const auto window = openWindow();
    QVERIFY(window);
    window->ownColourBox(coRot)->setFocus(Qt::TabFocusReason);
    RunCounter counter;

    QStringList down;
    // Four Down presses pass through every box and wrap back to rot. Four Up presses go the other
    // way round.
    for (int i = 0; i < 4; ++i) {
        press(Qt::Key_Down);
        down << focused();
    }
    QStringList up;
    for (int i = 0; i < 4; ++i) {
        press(Qt::Key_Up);
        up << focused();
    }

    QCOMPARE(down, (QStringList{"CkBoxGelb", "CkBoxBlau", "CkBoxLila", "CkBoxRot"}));
    QCOMPARE(up, (QStringList{"CkBoxLila", "CkBoxBlau", "CkBoxGelb", "CkBoxRot"}));
    QCOMPARE(counter.totalRuns(), 0);
    // Moving between the boxes ticks none of them.
    for (const auto *box : window->findChildren<CheckBox *>())
        QVERIFY2(!box->isChecked(), qPrintable(box->objectName()));
}

// Keys and a screen reader's actions do what the mouse does: the same states,
// the same handler runs, and for keys the same focus, as the clicks in a fresh
// window brought to the same start. Reaching the control runs nothing.
void WindowTest::inputActsLikeAClick_data()
{
    QTest::addColumn<QStringList>("start");           // edits from the opening state
    QTest::addColumn<QList<UserEvent>>("focusSteps"); // the user's way to target
    QTest::addColumn<QString>("target");
    QTest::addColumn<QList<UserEvent>>("keys");
    QTest::addColumn<QString>("action"); // a screen reader's action on target, or none
    QTest::addColumn<QList<UserEvent>>("clicks");

    // s0 is the opening state. s1 follows one edit to "1". In s2 no colour is selected.
    const QStringList s0, s1{"1"}, s2{"1", "1111"};
    const auto key = [](Qt::Key k) { return UserEvent{.type = Type::Key, .key = k}; };
    // Builds n Tab key events, the user's way of reaching the n-th stop after EdBit.
    const auto tabs = [&](int n) { return QList<UserEvent>(n, key(Qt::Key_Tab)); };
    const auto colour = [](int i) { return UserEvent{.type = Type::ClickColour, .index = i}; };
    const auto boolean = [](int i) { return UserEvent{.type = Type::ClickBoolean, .index = i}; };
    const auto toggle = [](int i) { return UserEvent{.type = Type::Toggle, .index = i}; };
    const QList<UserEvent> none;
    // False and True are the indices of the Boolean group's items, 0 and 1.
    enum { False, True };

    // A click on the selected item moves the focus there and runs nothing.
    QTest::newRow("Down from Rot") << s0 << QList{colour(coRot)} << "RaGrType:Rot"
                                   << QList{key(Qt::Key_Down)} << "" << QList{colour(coGelb)};
    // Up from the first colour wraps around to the last, so the matching click is on Lila.
    QTest::newRow("Up from Rot wraps") << s0 << QList{colour(coRot)} << "RaGrType:Rot"
                                       << QList{key(Qt::Key_Up)} << "" << QList{colour(coLila)};
    // The selected item is the group's tab stop.
    QTest::newRow("S1 Tab to Gelb, Down")
        << s1 << tabs(5) << "RaGrType:Gelb" << QList{key(Qt::Key_Down)} << ""
        << QList{colour(coBlau)};
    // No colour selected: Tab passes over the group.
    QTest::newRow("S2 Tab to True, Up") << s2 << tabs(5) << "RaGrBoolean:True"
                                        << QList{key(Qt::Key_Up)} << "" << QList{boolean(False)};
    QTest::newRow("S2 Down from True wraps")
        << s2 << QList{boolean(True)} << "RaGrBoolean:True" << QList{key(Qt::Key_Down)} << ""
        << QList{boolean(False)};
    // Space ticks, then unticks, each box.
    const QStringList boxes{"CkBoxRot", "CkBoxGelb", "CkBoxBlau", "CkBoxLila"};
    // tabs(1 + ordinal) reaches the box at that position in the ring. Two Space presses are
    // matched by two toggles, which gives a ticked state followed by an unticked one.
    for (int ordinal = 0; ordinal < int(boxes.size()); ++ordinal) {
        const QString &box = boxes.at(ordinal);
        QTest::addRow("Space twice on %s", qPrintable(box))
            << s0 << tabs(1 + ordinal) << box << QList{key(Qt::Key_Space), key(Qt::Key_Space)} << ""
            << QList{toggle(ordinal), toggle(ordinal)};
    }
    // Three Tabs from EdBit pass rot and gelb and stop on blau.
    QTest::newRow("S1 Space on blau")
        << s1 << tabs(3) << "CkBoxBlau" << QList{key(Qt::Key_Space)} << "" << QList{toggle(coBlau)};
    // Arrows only move the focus among the boxes: Up from rot wraps to lila.
    QTest::newRow("S1 Up from rot, Space")
        << s1 << tabs(1) << "CkBoxRot" << QList{key(Qt::Key_Up), key(Qt::Key_Space)} << ""
        << QList{toggle(coLila)};

    const QString toggleAction = QAccessibleActionInterface::toggleAction();
    const QString pressAction = QAccessibleActionInterface::pressAction();
    // These rows need no focus steps and no keys. Check boxes offer the toggle action, and radio
    // items offer the press action.
    QTest::newRow("screen reader: rot")
        << s0 << none << "CkBoxRot" << none << toggleAction << QList{toggle(coRot)};
    QTest::newRow("screen reader: blau")
        << s0 << none << "CkBoxBlau" << none << toggleAction << QList{toggle(coBlau)};
    QTest::newRow("screen reader: Gelb")
        << s0 << none << "RaGrType:Gelb" << none << pressAction << QList{colour(coGelb)};
    // Pressing the item that is already selected must match a click on it: no new state is
    // recorded.
    QTest::newRow("screen reader: the selected Rot")
        << s0 << none << "RaGrType:Rot" << none << pressAction << QList{colour(coRot)};
    QTest::newRow("screen reader: True")
        << s0 << none << "RaGrBoolean:True" << none << pressAction << QList{boolean(True)};
}

void WindowTest::inputActsLikeAClick()
{
    QFETCH(QStringList, start);
    QFETCH(QList<UserEvent>, focusSteps);
    QFETCH(QString, target);
    QFETCH(QList<UserEvent>, keys);
    QFETCH(QString, action);
    QFETCH(QList<UserEvent>, clicks);

    // The click window lives only inside this block and closes before the second window opens. The
    // handlers reach the newest window, so they never act on a stale window.
    Outcome byClicks;
    {
        const auto window = openWindow();
        QVERIFY(window);
        edit(*window, start);
        byClicks =
            record(*window, clicks.size(), [&](int i) { applyEvent(*window, clicks.at(i)); });
    }

    const auto window = openWindow();
    QVERIFY(window);
    edit(*window, start);
    // The start edits leave the focus in the edit box, which is where the focus steps begin.
    QCOMPARE(focused(), QStringLiteral("EdBit"));
    {
        // This counter covers only the focus steps, to check that reaching the target runs no
        // handler.
        RunCounter counter;
        for (const UserEvent &step : focusSteps)
            applyEvent(*window, step);
        QCOMPARE(counter.totalRuns(), 0);
    }
    Outcome byInput;
    if (action.isEmpty()) {
        QCOMPARE(focused(), target);
        byInput = record(*window, keys.size(), [&](int i) { applyEvent(*window, keys.at(i)); });
        // Focus is compared only for keys. A screen reader's action is not expected to move the
        // focus.
        QCOMPARE(byInput.focus, byClicks.focus);
    } else {
        QAccessibleInterface *iface =
            QAccessible::queryAccessibleInterface(control(*window, target));
        QVERIFY(iface && iface->actionInterface());
        // What a screen reader offers besides moving the focus is this one action.
        QStringList actions = iface->actionInterface()->actionNames();
        // Setting the focus is allowed in addition to the action, and exactly one other action
        // must remain.
        actions.removeAll(QAccessibleActionInterface::setFocusAction());
        QCOMPARE(actions, QStringList{action});
        // The action counts as one input, so any change it makes is recorded as at most one state.
        byInput = record(*window, 1, [&](int) { iface->actionInterface()->doAction(action); });
    }
    QCOMPARE(byInput.states, byClicks.states);
    QCOMPARE(byInput.runs, byClicks.runs);
}

void WindowTest::altLetterDoesNothing_data()
{
    QTest::addColumn<QString>("focus");

    QTest::newRow("edit box") << "EdBit";
    QTest::newRow("check box") << "CkBoxGelb";
    QTest::newRow("radio item") << "RaGrType:Rot";
}

void WindowTest::altLetterDoesNothing()
{
    QFETCH(QString, focus);

    const auto window = openWindow();
    QVERIFY(window);
    QWidget *start = control(*window, focus);
    QVERIFY(start);
    start->setFocus(Qt::TabFocusReason);
    const QString before = captureState(*window).toString();
    RunCounter counter;

    // None of Alt+A through Alt+Z may move the focus, tick anything or run a handler.
    for (int key = Qt::Key_A; key <= Qt::Key_Z; ++key) {
        press(key, Qt::AltModifier);
        QVERIFY2(QApplication::focusWidget() == start,
                 qPrintable(QKeySequence(key | Qt::AltModifier).toString() +
                            QStringLiteral(" moved to ") + focused()));
    }

    QCOMPARE(counter.totalRuns(), 0);
    QCOMPARE(captureState(*window).toString(), before);
}

void WindowTest::findComponent_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("found"); // empty: nothing

    // The lookup ignores ASCII case but needs the whole name. Prefixes, misspellings, the empty
    // name and the window's own name find nothing.
    QTest::newRow("exact") << "EdBit"
                           << "EdBit";
    QTest::newRow("lower case") << "edbit"
                                << "EdBit";
    QTest::newRow("upper case") << "RAGRTYPE"
                                << "RaGrType";
    QTest::newRow("mixed case") << "rAgRbOoLeAn"
                                << "RaGrBoolean";
    QTest::newRow("check box in the group box") << "ckboxlila"
                                                << "CkBoxLila";
    QTest::newRow("group box") << "GRBOXMENGE"
                               << "GrBoxMenge";
    QTest::newRow("label") << "lbits"
                           << "LBits";
    QTest::newRow("panel") << "PBeschriftung"
                           << "PBeschriftung";
    QTest::newRow("missing") << "EdBits"
                             << "";
    QTest::newRow("prefix") << "CkBox"
                            << "";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("the window itself") << "VRekord"
                                       << "";
    // Non-ASCII letters that case-fold or look like ASCII ones do not match, so case is folded for
    // ASCII letters only.
    QTest::newRow("non-ASCII dotted capital I") << "EDB\u0130T"
                                                << "";
    QTest::newRow("non-ASCII dotless i") << "CkBoxL\u0131la"
                                         << "";
    QTest::newRow("long s is no s") << "PBe\u017Fchriftung"
                                    << "";
}

void WindowTest::findComponent()
{
    QFETCH(QString, name);
    QFETCH(QString, found);

    const auto window = openWindow();
    QVERIFY(window);
    // An empty expected value stands for a miss, shown by describe as "(none)".
    QCOMPARE(describe(window->findComponent(name)), found.isEmpty() ? "(none)" : found);
}

void WindowTest::findComponentAfterTheFormChanged()
{
    // The lookup keeps the names the form gave; it must still answer for the
    // widgets as they are.
    const auto window = openWindow();
    QVERIFY(window);
    // Kept so the test can check at the end that the changes made below do not affect the lookup
    // of an untouched box.
    QWidget *rot = window->ownColourBox(coRot);
    QVERIFY(rot);

    // After the box is deleted, neither the lookup nor ownColourBox may still return it.
    delete window->ownColourBox(coLila);
    QCOMPARE(describe(window->findComponent(u"CkBoxLila")), QStringLiteral("(none)"));
    QCOMPARE(window->ownColourBox(coLila), nullptr);
    // A new widget given the old name is found, case-insensitively, so the lookup reads the names
    // the widgets carry now.
    auto *added = new QWidget(window->findComponent(u"GrBoxMenge"));
    added->setObjectName(QStringLiteral("CkBoxLila"));
    QCOMPARE(window->findComponent(u"CKBOXLILA"), added);

    // After the label is renamed, its old name finds nothing and its new name finds it.
    window->findComponent(u"LBits")->setObjectName(QStringLiteral("LZiffern"));
    QCOMPARE(describe(window->findComponent(u"LBits")), QStringLiteral("(none)"));
    QCOMPARE(describe(window->findComponent(u"lziffern")), QStringLiteral("LZiffern"));
    QCOMPARE(window->findComponent(u"CkBoxRot"), rot);
}

// The handlers reach the boxes through VRekord, the newest window; whatever
// else reads or sets a window's readings does so on the window it is given, and
// a window that is gone leaves nothing pointing at it.
void WindowTest::twoWindowsReportAndRestoreTheirOwnStates()
{
    const auto first = openWindow();
    QVERIFY(first);
    auto second = openWindow();
    QVERIFY(second);
    // VRekord points at the newest window, here the second one.
    QCOMPARE(VRekord, second.get());

    // ValueRecord is the program's one record, so both share Kind and Payload.
    const ViewState one{.text = QStringLiteral("0101"),
                        .boolean = 1,
                        .colour = -1,
                        .ticked = colourBit(coRot) | colourBit(coBlau),
                        .kind = vkColourSet,
                        .payload = 5};
    // Both states use the same kind and payload, so restoring the second window does not change
    // what the first window's capture reads back.
    const ViewState two{.text = QStringLiteral("1000"),
                        .boolean = 0,
                        .colour = coGelb,
                        .ticked = colourBit(coLila),
                        .kind = vkColourSet,
                        .payload = 5};
    restoreState(*first, one);
    restoreState(*second, two);
    QCOMPARE(captureState(*first).toString(), one.toString());
    QCOMPARE(captureState(*second).toString(), two.toString());
    // Each window has its own check boxes: blau is ticked only in the first.
    QCOMPARE(first->ownColourBox(coBlau)->isChecked(), true);
    QCOMPARE(second->ownColourBox(coBlau)->isChecked(), false);

    // A click replayed on the first window lands on its own box.
    applyEvent(*first, {.type = Type::Toggle, .index = coLila});
    QVERIFY(first->ownColourBox(coLila)->isChecked());

    // After the second window is destroyed, VRekord is null rather than left pointing at it. The
    // first window can still be restored and read back.
    second.reset();
    QCOMPARE(VRekord, nullptr);
    restoreState(*first, one);
    QCOMPARE(captureState(*first).toString(), one.toString());
}

void WindowTest::accessibleNamesAndRoles_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role");
    // The checked column is 0 or 1 for checkable items, and -1 marks a control that cannot be
    // checked.
    QTest::addColumn<int>("checked"); // -1: not checkable

    QTest::newRow("window") << ""
                            << "varianter Record" << int(QAccessible::Window) << -1;
    QTest::newRow("PBeschriftung") << "PBeschriftung"
                                   << "Bit-Darstellung von Boolean / Aufzählungstyp / Menge"
                                   << int(QAccessible::StaticText) << -1;
    QTest::newRow("LBits") << "LBits"
                           << "Bits:" << int(QAccessible::StaticText) << -1;
    QTest::newRow("EdBit") << "EdBit"
                           << "Bits:" << int(QAccessible::EditableText) << -1;
    QTest::newRow("GrBoxMenge") << "GrBoxMenge"
                                << "Set of ..." << int(QAccessible::Grouping) << -1;
    QTest::newRow("CkBoxRot") << "CkBoxRot"
                              << "rot" << int(QAccessible::CheckBox) << 0;
    QTest::newRow("CkBoxLila") << "CkBoxLila"
                               << "lila" << int(QAccessible::CheckBox) << 0;
    QTest::newRow("RaGrType") << "RaGrType"
                              << "Aufzählungstyp" << int(QAccessible::Grouping) << -1;
    QTest::newRow("RaGrType:Rot") << "RaGrType:Rot"
                                  << "Rot" << int(QAccessible::RadioButton) << 1;
    QTest::newRow("RaGrType:Blau") << "RaGrType:Blau"
                                   << "Blau" << int(QAccessible::RadioButton) << 0;
    QTest::newRow("RaGrBoolean") << "RaGrBoolean"
                                 << "Boolean" << int(QAccessible::Grouping) << -1;
    QTest::newRow("RaGrBoolean:False") << "RaGrBoolean:False"
                                       << "False" << int(QAccessible::RadioButton) << 1;
    QTest::newRow("RaGrBoolean:True") << "RaGrBoolean:True"
                                      << "True" << int(QAccessible::RadioButton) << 0;
}

void WindowTest::accessibleNamesAndRoles()
{
    QFETCH(QString, path);
    QFETCH(QString, name);
    QFETCH(int, role);
    QFETCH(int, checked);

    const auto window = openWindow();
    QVERIFY(window);
    // An empty path stands for the window itself.
    QWidget *widget = path.isEmpty() ? window.get() : control(*window, path);
    QVERIFY(widget);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(iface);

    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(int(iface->role()), role);
    const QAccessible::State state = iface->state();
    // The control must be checkable exactly when the row gives a checked value.
    QCOMPARE(bool(state.checkable), checked >= 0);
    if (checked >= 0)
        QCOMPARE(int(state.checked), checked);
    // Reachable from the window's tree, as a screen reader walks it.
    QAccessibleInterface *parent = iface->parent();
    // Every control except the window has a parent that lists it as a child, so a screen reader
    // walking down from the window can reach it.
    if (widget != window.get()) {
        QVERIFY(parent);
        QVERIFY(parent->indexOfChild(iface) >= 0);
    }
    // The edit box is labelled by LBits, which is why its accessible name is "Bits:".
    if (path == u"EdBit") {
        const auto labels = iface->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first().first->object(), window->findComponent(u"LBits"));
    }
}

void WindowTest::assistiveTextEntryRunsChange()
{
    const auto window = openWindow();
    QVERIFY(window);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(window->EdBit());
    QVERIFY(iface && iface->editableTextInterface());
    // Reads the whole text, from position 0 to the character count, which is "0" in the opening
    // state.
    QCOMPARE(iface->textInterface()->text(0, iface->textInterface()->characterCount()),
             QStringLiteral("0"));
    TextLog log;

    // Inserting "1" after the existing "0" gives "01", so the first change run must start with
    // that text.
    iface->editableTextInterface()->insertText(1, QStringLiteral("1"));

    QVERIFY(!log.runs.isEmpty());
    QCOMPARE(log.runs.first(), QStringLiteral("EdBitChange 01"));
}

QTEST_MAIN(WindowTest)
#include "tst_window.moc"
