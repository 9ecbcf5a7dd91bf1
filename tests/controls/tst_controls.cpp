// The control layer on real widgets: when each control raises its event, what a
// handler sees while it runs, nested runs, and the user's mouse and keys.

#include "controls/checkbox.h"
#include "controls/edit.h"
#include "controls/radiogroup.h"
#include "controls/radioitem.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLineEdit>
#include <QTest>
#include <memory>

namespace
{

// A shown, active top-level window around the controls under test, so that
// focus, keys and clicks behave as on the screen.
struct Host {
    QWidget window;

    // 300 by 300 leaves room for every fixed geometry used below: the colour group at 10,10 sized
    // 121×145, the line edits reaching x 250 and the check box frame of 129×153.
    Host() { window.resize(300, 300); }
    // Call it after the controls are built and before any focus, key or mouse event, which need an
    // active window. It returns false if the window does not become active within QTest's wait,
    // and callers wrap it in QVERIFY so the test stops there.
    bool activate()
    {
        window.show();
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }
};

// Indices of every checked item in order, so comparing with only() proves that exactly one item is
// ticked, or none.
QList<int> tickedItems(const RadioGroup &group)
{
    QList<int> ticked;
    for (int i = 0; i < group.count(); ++i) {
        if (group.item(i)->isChecked())
            ticked << i;
    }
    return ticked;
}

// The expected tick list for an index: any negative index means no selection and gives an empty
// list, so only(-1) matches a group with nothing ticked.
QList<int> only(int index)
{
    return index < 0 ? QList<int>{} : QList<int>{index};
}

// In the widget's own coordinates, as QTest::mouseClick expects its position.
QPoint centreOf(const QWidget *w)
{
    return w->rect().center();
}

// Beyond the caption, near the right edge: the whole control takes the click.
QPoint rightEdgeOf(const QWidget *w)
{
    // Three pixels in from the right, halfway down: a box of 81×17 is clicked at (78, 8).
    return QPoint(w->width() - 3, w->height() / 2);
}

// Which of the two points a data row's click uses.
enum class At { Centre, RightEdge };

QPoint clickPoint(const QWidget *w, At at)
{
    return at == At::Centre ? centreOf(w) : rightEdgeOf(w);
}

} // namespace

// Needed so that At can be a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(At)

class ControlsTest : public QObject
{
    Q_OBJECT

private slots:
    // Edit
    void editSetTextRunsOnlyOnChange_data();
    void editSetTextRunsOnlyOnChange();
    void editNestedRunsEndBeforeSetterReturns();
    void editUserEditsRunChange_data();
    void editUserEditsRunChange();

    // RadioGroup
    void radioSetItemIndex_data();
    void radioSetItemIndex();
    void radioNestedSetItemIndex();
    void radioUserClick_data();
    void radioUserClick();
    void radioArrowKeys_data();
    void radioArrowKeys();
    void radioTabStopsOnlyAtSelectedItem_data();
    void radioTabStopsOnlyAtSelectedItem();

    // CheckBox
    void checkSetChecked_data();
    void checkSetChecked();
    void checkQtSettersAreSilent();
    void checkNestedSetChecked();
    void checkUserToggles_data();
    void checkUserToggles();
    void checkArrowKeysMoveFocusOnly_data();
    void checkArrowKeysMoveFocusOnly();
};

// --- Edit -------------------------------------------------------------------

void ControlsTest::editSetTextRunsOnlyOnChange_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("runs");

    // Setting the text it already has, empty or not, raises no Change.
    QTest::newRow("same text") << "0"
                               << "0" << 0;
    QTest::newRow("same empty text") << ""
                                     << "" << 0;
    QTest::newRow("different") << "0"
                               << "101" << 1;
    QTest::newRow("to empty") << "1"
                              << "" << 1;
    QTest::newRow("from empty") << ""
                                << "1" << 1;
}

void ControlsTest::editSetTextRunsOnlyOnChange()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(int, runs);

    Edit edit;
    edit.setText(before);
    QStringList seen;
    // Connected only after the first setText, so that setter's own run is never counted; the
    // handler records the text it reads while it runs.
    connect(&edit, &Edit::Change, &edit, [&] { seen << edit.text(); });

    edit.setText(after);

    QCOMPARE(seen.size(), runs);
    if (runs > 0)
        QCOMPARE(seen.first(), after); // stored before the handler runs
    QCOMPARE(edit.text(), after);
}

void ControlsTest::editNestedRunsEndBeforeSetterReturns()
{
    // A handler that shortens its own text by one character, five levels deep.
    Edit edit;
    // Starting from "0" makes the setText below a change, so the first run happens.
    edit.setText(QStringLiteral("0"));
    QStringList log;
    connect(&edit, &Edit::Change, &edit, [&] {
        log << QStringLiteral("in ") + edit.text();
        const QString text = edit.text();
        // The recursion stops at one character: "10110" runs five levels, through "1011", "101"
        // and "10", down to "1".
        if (text.size() > 1)
            edit.setText(text.left(text.size() - 1));
        log << QStringLiteral("out ") + edit.text();
    });

    edit.setText(QStringLiteral("10110"));

    // Every outer run reads the text the nested runs left, not the one it
    // started with.
    const QStringList expected{"in 10110", "in 1011", "in 101", "in 10", "in 1",
                               "out 1",    "out 1",   "out 1",  "out 1", "out 1"};
    QCOMPARE(log, expected);
    QCOMPARE(edit.text(), QStringLiteral("1"));
}

// The keyboard action done on the focused edit in editUserEditsRunChange.
enum class UserEdit { Type, Paste, Cut, Undo, Delete, Backspace };
Q_DECLARE_METATYPE(UserEdit)

void ControlsTest::editUserEditsRunChange_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("cursor"); // -1: whole text selected
    QTest::addColumn<UserEdit>("action");
    QTest::addColumn<QString>("after");

    // Cursor 2 is the end of "10", so typing "1" gives "101".
    QTest::newRow("type") << "10" << 2 << UserEdit::Type << "101";
    // With the whole text selected, pasting the clipboard's "011" replaces "10".
    QTest::newRow("paste over selection") << "10" << -1 << UserEdit::Paste << "011";
    QTest::newRow("cut") << "101" << -1 << UserEdit::Cut << "";
    // One "1" is typed during setup, before the handler is connected; undoing it returns "10" and
    // still raises exactly one Change.
    QTest::newRow("undo") << "10" << 2 << UserEdit::Undo << "10";
    // Delete at cursor 0 removes the first character: "101" becomes "01".
    QTest::newRow("delete") << "101" << 0 << UserEdit::Delete << "01";
    // Backspace at cursor 3 removes the last character: "101" becomes "10".
    QTest::newRow("backspace") << "101" << 3 << UserEdit::Backspace << "10";
}

void ControlsTest::editUserEditsRunChange()
{
    QFETCH(QString, before);
    QFETCH(int, cursor);
    QFETCH(UserEdit, action);
    QFETCH(QString, after);

    Host host;
    // Parented to the host's window, which deletes it through Qt's parent ownership.
    auto *edit = new Edit(&host.window);
    edit->setText(before);
    // Activated before setFocus, since focus and keys reach a widget only in the active window.
    QVERIFY(host.activate());
    edit->setFocus();
    if (action == UserEdit::Undo) // something to undo: one typed character
        QTest::keyClick(edit, Qt::Key_1);
    if (cursor < 0)
        edit->selectAll();
    else
        edit->setCursorPosition(cursor);

    QStringList seen;
    // Connected after all setup, so seen holds only what the action itself raised; the comparison
    // below requires exactly one Change carrying the final text.
    connect(edit, &Edit::Change, edit, [&] { seen << edit->text(); });

    switch (action) {
    case UserEdit::Type:
        QTest::keyClick(edit, Qt::Key_1);
        break;
    case UserEdit::Paste:
        // Set just before the paste, so Ctrl+V inserts a known text whatever the clipboard held
        // before.
        QApplication::clipboard()->setText(QStringLiteral("011"));
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        break;
    case UserEdit::Cut:
        QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
        // Cut with the whole text selected puts all of it on the clipboard.
        QCOMPARE(QApplication::clipboard()->text(), before);
        break;
    case UserEdit::Undo:
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        break;
    case UserEdit::Delete:
        QTest::keyClick(edit, Qt::Key_Delete);
        break;
    case UserEdit::Backspace:
        QTest::keyClick(edit, Qt::Key_Backspace);
        break;
    }

    QCOMPARE(edit->text(), after);
    QCOMPARE(seen, QStringList{after});
}

// --- RadioGroup -------------------------------------------------------------

namespace
{

// The caller owns the group through the unique_ptr. Without a parent it is a top-level widget that
// is never shown, which is enough for the setter tests.
std::unique_ptr<RadioGroup> colourGroup(QWidget *parent = nullptr)
{
    auto group = std::make_unique<RadioGroup>(parent);
    group->setTitle(QStringLiteral("Aufzählungstyp"));
    group->setGeometry(10, 10, 121, 145);
    // Items 0 to 3, so indices above 3 clamp to 3.
    group->setItems({"Rot", "Gelb", "Blau", "Lila"});
    return group;
}

} // namespace

void ControlsTest::radioSetItemIndex_data()
{
    QTest::addColumn<int>("start");
    // The value passed to setItemIndex; index is what must result, and clicks is how many Click
    // runs it raises.
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("clicks");

    QTest::newRow("same index") << 0 << 0 << 0 << 0;
    QTest::newRow("another index") << 0 << 2 << 2 << 1;
    QTest::newRow("from none") << -1 << 1 << 1 << 1;
    // 9 clamps to the last index, 3, which differs from 0, so one Click is raised.
    QTest::newRow("above range clamps") << 0 << 9 << 3 << 1;
    // 4 clamps to 3, the current index, so nothing is raised.
    QTest::newRow("above range clamps to current") << 3 << 4 << 3 << 0;
    // Clearing the selection changes the index but, by these rows, raises no Click.
    QTest::newRow("-1 selects nothing") << 2 << -1 << -1 << 0;
    QTest::newRow("below range clamps to -1") << 2 << -5 << -1 << 0;
    QTest::newRow("none stays none") << -1 << -1 << -1 << 0;
}

void ControlsTest::radioSetItemIndex()
{
    QFETCH(int, start);
    QFETCH(int, set);
    QFETCH(int, index);
    QFETCH(int, clicks);

    auto group = colourGroup();
    group->setItemIndex(start);
    QCOMPARE(tickedItems(*group), only(start));

    int runs = 0;
    // The asserts inside the handler check the state while it runs, not only after the setter
    // returns.
    connect(group.get(), &RadioGroup::Click, group.get(), [&] {
        ++runs;
        // The handler sees the new index, its item alone ticked.
        QCOMPARE(group->itemIndex(), index);
        QCOMPARE(tickedItems(*group), only(index));
    });
    // Counts the items' own clicked signal, which must stay silent when the program selects.
    int itemClicks = 0;
    for (int i = 0; i < group->count(); ++i)
        connect(group->item(i), &QAbstractButton::clicked, group.get(), [&] { ++itemClicks; });

    group->setItemIndex(set);

    QCOMPARE(runs, clicks);
    QCOMPARE(group->itemIndex(), index);
    QCOMPARE(tickedItems(*group), only(index));
    QCOMPARE(itemClicks, 0); // the program's selection is no click on an item
}

void ControlsTest::radioNestedSetItemIndex()
{
    // A handler that moves its own group one item up, four levels deep. What
    // the innermost run leaves stands: no outer run ticks its item afterwards.
    auto group = colourGroup();
    // Starting from no selection makes setItemIndex(3) a change, so the first run happens.
    group->setItemIndex(-1);
    QList<int> entries;
    connect(group.get(), &RadioGroup::Click, group.get(), [&] {
        entries << group->itemIndex();
        // Stops at item 0, giving runs at 3, 2, 1 and 0.
        if (group->itemIndex() > 0)
            group->setItemIndex(group->itemIndex() - 1);
    });

    group->setItemIndex(3);

    QCOMPARE(entries, (QList<int>{3, 2, 1, 0}));
    QCOMPARE(group->itemIndex(), 0);
    QCOMPARE(tickedItems(*group), only(0));
    // Only the selected item keeps Tab focus, the rule radioTabStopsOnlyAtSelectedItem also
    // checks.
    for (int i = 0; i < group->count(); ++i)
        QCOMPARE(bool(group->item(i)->focusPolicy() & Qt::TabFocus), i == 0);
}

void ControlsTest::radioUserClick_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("clicked");
    QTest::addColumn<At>("at");
    QTest::addColumn<int>("clicks");

    // Clicking the item that is already selected raises no Click.
    QTest::newRow("selected item") << 1 << 1 << At::Centre << 0;
    QTest::newRow("another item") << 1 << 3 << At::Centre << 1;
    QTest::newRow("item when none selected") << -1 << 0 << At::Centre << 1;
    QTest::newRow("right of the caption") << 0 << 2 << At::RightEdge << 1;
}

void ControlsTest::radioUserClick()
{
    QFETCH(int, start);
    QFETCH(int, clicked);
    QFETCH(At, at);
    QFETCH(int, clicks);

    Host host;
    auto group = colourGroup(&host.window);
    group->setItemIndex(start);
    QVERIFY(host.activate());
    int runs = 0;
    connect(group.get(), &RadioGroup::Click, group.get(), [&] {
        ++runs;
        QCOMPARE(group->itemIndex(), clicked);
    });

    RadioItem *item = group->item(clicked);
    // The point is in the item's own coordinates; RightEdge lands beyond the caption text.
    QTest::mouseClick(item, Qt::LeftButton, {}, clickPoint(item, at));

    QCOMPARE(runs, clicks);
    QCOMPARE(group->itemIndex(), clicked);
    QCOMPARE(tickedItems(*group), only(clicked));
}

void ControlsTest::radioArrowKeys_data()
{
    // The column selected is the starting index and focused is the item given focus; next is the
    // item that must end up both focused and the only one ticked.
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("focused");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("next");

    QTest::newRow("Down") << 0 << 0 << int(Qt::Key_Down) << 1;
    QTest::newRow("Right") << 1 << 1 << int(Qt::Key_Right) << 2;
    QTest::newRow("Up") << 2 << 2 << int(Qt::Key_Up) << 1;
    QTest::newRow("Left") << 1 << 1 << int(Qt::Key_Left) << 0;
    QTest::newRow("Down wraps to the first") << 3 << 3 << int(Qt::Key_Down) << 0;
    QTest::newRow("Up wraps to the last") << 0 << 0 << int(Qt::Key_Up) << 3;
    // With nothing selected and item 1 focused as if clicked, Down moves to 2 and selects it.
    QTest::newRow("from a clicked-into group with none selected")
        << -1 << 1 << int(Qt::Key_Down) << 2;
}

void ControlsTest::radioArrowKeys()
{
    QFETCH(int, selected);
    QFETCH(int, focused);
    QFETCH(int, key);
    QFETCH(int, next);

    Host host;
    auto group = colourGroup(&host.window);
    group->setItemIndex(selected);
    QVERIFY(host.activate());
    // MouseFocusReason gives focus the way a click would, without selecting the item.
    group->item(focused)->setFocus(Qt::MouseFocusReason);
    QCOMPARE(QApplication::focusWidget(), group->item(focused));

    QList<int> runs;
    connect(group.get(), &RadioGroup::Click, group.get(), [&] { runs << group->itemIndex(); });

    // Sent to whatever has focus, checked just above to be the focused item.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));

    QCOMPARE(QApplication::focusWidget(), group->item(next));
    // One key gives exactly one Click, run with the new index.
    QCOMPARE(runs, QList<int>{next});
    QCOMPARE(tickedItems(*group), only(next));
}

void ControlsTest::radioTabStopsOnlyAtSelectedItem_data()
{
    QTest::addColumn<int>("selected");

    QTest::newRow("first") << 0;
    QTest::newRow("third") << 2;
    QTest::newRow("last") << 3;
    // With nothing selected, no item is a Tab stop and Tab passes over the group.
    QTest::newRow("none") << -1;
}

void ControlsTest::radioTabStopsOnlyAtSelectedItem()
{
    QFETCH(int, selected);

    Host host;
    // Created before the group, and after it once the group exists, so the default tab order,
    // which follows creation, runs before, the group's items, after.
    auto *before = new QLineEdit(&host.window);
    auto group = colourGroup(&host.window);
    auto *after = new QLineEdit(&host.window);
    // Both edits sit to the right of the group, which ends at x 131.
    before->setGeometry(150, 10, 100, 20);
    after->setGeometry(150, 40, 100, 20);
    group->setItemIndex(selected);
    QVERIFY(host.activate());
    // Where Tab from before must land: the selected item, or after when the group has no
    // selection.
    QWidget *stop = selected < 0 ? static_cast<QWidget *>(after) : group->item(selected);

    before->setFocus(Qt::TabFocusReason);
    QTest::keyClick(before, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), stop);
    // A second Tab leaves the group in one step instead of visiting its other items.
    if (stop != after) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), after);
    }

    // Shift+Tab comes back to the same stop, or straight to before when nothing is selected.
    QTest::keyClick(after, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), selected < 0 ? before : stop);

    // Entering by Tab selects nothing new and raises nothing.
    QCOMPARE(group->itemIndex(), selected);
}

// --- CheckBox ---------------------------------------------------------------

namespace
{

// Four check boxes in a frame, as in the window's group box.
struct BoxGroup {
    Host host;
    // Pointers in caption order; the frame, and through it the window, owns the boxes.
    QList<CheckBox *> boxes;

    BoxGroup()
    {
        auto *frame = new QGroupBox(QStringLiteral("Set of ..."), &host.window);
        frame->setGeometry(10, 10, 129, 153);
        const QStringList captions{"rot", "gelb", "blau", "lila"};
        for (int i = 0; i < 4; ++i) {
            auto *box = new CheckBox(frame);
            box->setText(captions.at(i));
            // Box i sits at y = 24 + 32·i, so box 3 is at 120 and the last box ends at 137, inside
            // the frame's 153.
            box->setGeometry(16, 24 + 32 * i, 81, 17);
            boxes << box;
        }
    }
};

} // namespace

void ControlsTest::checkSetChecked_data()
{
    QTest::addColumn<bool>("before");
    QTest::addColumn<bool>("after");
    QTest::addColumn<int>("clicks");

    QTest::newRow("unticked stays") << false << false << 0;
    QTest::newRow("ticked stays") << true << true << 0;
    QTest::newRow("tick") << false << true << 1;
    QTest::newRow("untick") << true << false << 1;
}

void ControlsTest::checkSetChecked()
{
    QFETCH(bool, before);
    QFETCH(bool, after);
    QFETCH(int, clicks);

    // Never shown; the setter needs no window.
    CheckBox box;
    box.setChecked(before);
    QList<bool> seen;
    connect(&box, &CheckBox::Click, &box, [&] { seen << box.isChecked(); });

    box.setChecked(after);

    QCOMPARE(seen.size(), clicks);
    if (clicks > 0)
        QCOMPARE(seen.first(), after); // stored before the handler runs
    QCOMPARE(box.isChecked(), after);
}

void ControlsTest::checkQtSettersAreSilent()
{
    CheckBox box;
    int runs = 0;
    connect(&box, &CheckBox::Click, &box, [&] { ++runs; });

    // As Qt's own code calls them, on the button.
    static_cast<QAbstractButton &>(box).setChecked(true);
    // toggle and setCheckState, like the base setChecked above, change the state without raising
    // Click. The CheckBox's own setChecked, called as in checkSetChecked, is what raises it.
    box.toggle();
    box.setCheckState(Qt::Checked);

    QCOMPARE(runs, 0);
    QVERIFY(box.isChecked());
}

void ControlsTest::checkNestedSetChecked()
{
    // A handler that flips its own box again, five runs deep.
    CheckBox box;
    QStringList log;
    // Counts runs: the first four flip the box and the fifth does not, so it ends ticked.
    int depth = 0;
    connect(&box, &CheckBox::Click, &box, [&] {
        log << QStringLiteral("in %1").arg(box.isChecked());
        if (++depth < 5)
            box.setChecked(!box.isChecked());
        // Every run, outer ones included, reads the state the innermost run left, so each out is
        // 1.
        log << QStringLiteral("out %1").arg(box.isChecked());
    });

    box.setChecked(true);

    const QStringList expected{"in 1",  "in 0",  "in 1",  "in 0",  "in 1",
                               "out 1", "out 1", "out 1", "out 1", "out 1"};
    QCOMPARE(log, expected);
    QVERIFY(box.isChecked());
}

// How checkUserToggles changes the box: a click at the centre, a click at the right edge, or
// Space.
enum class Toggle { Click, ClickRightEdge, Space };
Q_DECLARE_METATYPE(Toggle)

void ControlsTest::checkUserToggles_data()
{
    QTest::addColumn<Toggle>("how");
    QTest::addColumn<bool>("before");

    QTest::newRow("click ticks") << Toggle::Click << false;
    QTest::newRow("click unticks") << Toggle::Click << true;
    QTest::newRow("click right of the caption") << Toggle::ClickRightEdge << false;
    QTest::newRow("Space ticks") << Toggle::Space << false;
    QTest::newRow("Space unticks") << Toggle::Space << true;
}

void ControlsTest::checkUserToggles()
{
    QFETCH(Toggle, how);
    QFETCH(bool, before);

    BoxGroup group;
    // The second box, "gelb"; any box would do.
    CheckBox *box = group.boxes.at(1);
    box->setChecked(before);
    QVERIFY(group.host.activate());
    // Focused so the Space key reaches it.
    box->setFocus(Qt::TabFocusReason);
    QList<bool> seen;
    connect(box, &CheckBox::Click, box, [&] { seen << box->isChecked(); });

    switch (how) {
    case Toggle::Click:
        QTest::mouseClick(box, Qt::LeftButton, {}, centreOf(box));
        break;
    case Toggle::ClickRightEdge:
        QTest::mouseClick(box, Qt::LeftButton, {}, rightEdgeOf(box));
        break;
    case Toggle::Space:
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        break;
    }

    // Exactly one Click, in which the handler already sees the new state.
    QCOMPARE(seen, QList<bool>{!before});
    QCOMPARE(box->isChecked(), !before);
}

void ControlsTest::checkArrowKeysMoveFocusOnly_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");

    QTest::newRow("Down") << 0 << int(Qt::Key_Down) << 1;
    QTest::newRow("Right") << 1 << int(Qt::Key_Right) << 2;
    QTest::newRow("Up") << 2 << int(Qt::Key_Up) << 1;
    QTest::newRow("Left") << 3 << int(Qt::Key_Left) << 2;
    QTest::newRow("Down wraps to the first") << 3 << int(Qt::Key_Down) << 0;
    QTest::newRow("Up wraps to the last") << 0 << int(Qt::Key_Up) << 3;
}

void ControlsTest::checkArrowKeysMoveFocusOnly()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);

    BoxGroup group;
    // Box 2 is ticked so the test can show that arrow keys leave every tick as it was.
    group.boxes.at(2)->setChecked(true);
    QVERIFY(group.host.activate());
    group.boxes.at(from)->setFocus(Qt::TabFocusReason);
    int runs = 0;
    // Each box counts into the same runs, so a Click from any box fails the test.
    for (CheckBox *box : group.boxes)
        connect(box, &CheckBox::Click, box, [&] { ++runs; });

    // Sent to the focused box; the rows show that Down and Up wrap between the first and last of
    // the four.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));

    QCOMPARE(QApplication::focusWidget(), group.boxes.at(to));
    QCOMPARE(runs, 0);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(group.boxes.at(i)->isChecked(), i == 2);
}

// Creates the application object that widgets need, then runs the private slots, calling each
// _data function before its test.
QTEST_MAIN(ControlsTest)
#include "tst_controls.moc"
