// The handlers' cascade on the real window: where each user event from the
// three start states ends, how many handler runs it takes, the whole state map
// reachable from the start, and odd pasted text.
#include "controls/edit.h"
#include "driver/eventsets.h"
#include "driver/invariant.h"
#include "driver/runcounter.h"
#include "driver/statemap.h"
#include "form/menue.h"
#include "form/viewstate.h"
#include "replay/userevent.h"
#include "support/testwindow.h"

#include <QTest>
#include <memory>

Q_DECLARE_METATYPE(UserEvent)
Q_DECLARE_METATYPE(ViewState)

// Failure messages print the whole state.
char *toString(const ViewState &state)
{
    return QTest::toString(state.toString());
}

char *toString(const UserEvent &event)
{
    return QTest::toString(event.toString());
}

namespace
{

using Type = UserEvent::Type;

// The start states: S0 as the window opens, S1 = S0 + edit "1", S2 = S1 + edit "1111".
enum Start { S0, S1, S2 };

const char *startName(Start start)
{
    static const char *const names[] = {"S0", "S1", "S2"};
    return names[start];
}

// The index first..last whose name is name.
template <typename NameOf> int indexOfName(const QString &name, NameOf nameOf, int first, int last)
{
    for (int i = first; i <= last; ++i) {
        if (nameOf(i) == name)
            return i;
    }
    qFatal("unknown name %s", qPrintable(name));
}

// A settled state, as the tables write it (ticked: "rot,gelb" or "none"):
// after any user event that ran a handler, Kind is vkColourSet.
ViewState settled(const QString &text, const QString &boolean, const QString &colour,
                  const QString &ticked, int payload)
{
    ViewState state;
    state.text = text;
    state.boolean = indexOfName(boolean, booleanItemName, 0, 1);
    state.colour = indexOfName(colour, colourItemName, -1, 3);
    state.ticked = std::uint8_t(indexOfName(
        ticked, [](int set) { return tickedNames(std::uint8_t(set)); }, 0, 15));
    state.kind = vkColourSet;
    state.payload = static_cast<std::uint8_t>(payload);
    return state;
}

ViewState startState(Start start)
{
    switch (start) {
    case S0:
        return ViewState{QStringLiteral("0"), 0, 0, 0, vkBits, 0};
    case S1:
        return settled("1", "True", "Gelb", "rot", 1);
    case S2:
        return settled("1111", "True", "none", "rot,gelb,blau,lila", 15);
    }
    return {};
}

// Handler run counts in the order of the Handler enum; -1: not pinned.
using Runs = QList<int>;
constexpr int Any = -1;
const Runs noneRun{0, 0, 0, 0, 0};

// Records the bit text at every entry of EdBitChange.
class ChangeEntries : public HandlerObserver
{
public:
    QStringList texts;

    void entered(Handler handler, const QString &bitText) override
    {
        if (handler == Handler::EdBitChange)
            texts << bitText;
    }

private:
    ObserverScope scope_{*this};
};

bool onlyBits(const QString &text)
{
    for (const QChar c : text) {
        if (c != u'0' && c != u'1')
            return false;
    }
    return true;
}

} // namespace

class CascadeTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void edit_data();
    void edit() { checkEvent(); }
    void click_data();
    void click() { checkEvent(); }
    void editPassesThroughTexts();
    void stateMap();
    void oddPaste_data();
    void oddPaste();

private:
    void reach(Start start);
    void checkEvent();
    static void addEventColumns();
    static void addRow(Start start, const UserEvent &event, const ViewState &end,
                       const Runs &runs = {});

    std::unique_ptr<TVRekord> window_;
};

void CascadeTest::init()
{
    window_ = openWindow();
    QVERIFY(window_);
}

void CascadeTest::cleanup()
{
    window_.reset();
}

// Brings the fresh window to start by the user's own path.
void CascadeTest::reach(Start start)
{
    if (start >= S1)
        applyEvent(*window_, {.type = Type::Edit, .text = QStringLiteral("1")});
    if (start >= S2)
        applyEvent(*window_, {.type = Type::Edit, .text = QStringLiteral("1111")});
    QCOMPARE(captureState(*window_), startState(start));
}

void CascadeTest::addEventColumns()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<UserEvent>("event");
    QTest::addColumn<ViewState>("end");
    QTest::addColumn<Runs>("runs");
}

void CascadeTest::addRow(Start start, const UserEvent &event, const ViewState &end,
                         const Runs &runs)
{
    QTest::addRow("%s %s", startName(start), qPrintable(event.toString()))
        << int(start) << event << end << runs;
}

void CascadeTest::checkEvent()
{
    QFETCH(int, start);
    QFETCH(UserEvent, event);
    QFETCH(ViewState, end);
    QFETCH(Runs, runs);

    reach(Start(start));
    if (QTest::currentTestFailed())
        return;
    RunCounter counter;
    applyEvent(*window_, event);
    QCOMPARE(captureState(*window_), end);
    for (qsizetype i = 0; i < runs.size(); ++i) {
        if (runs.at(i) != Any) {
            QVERIFY2(counter.runs(allHandlers[i]) == runs.at(i),
                     qPrintable(QStringLiteral("%1 ran %2 times, expected %3")
                                    .arg(QLatin1String(handlerName(allHandlers[i])))
                                    .arg(counter.runs(allHandlers[i]))
                                    .arg(runs.at(i))));
        }
    }
}

void CascadeTest::edit_data()
{
    addEventColumns();
    const auto edit = [](const char *text) -> UserEvent {
        return {.type = Type::Edit, .text = QString::fromLatin1(text)};
    };
    const ViewState one = settled("1", "True", "Gelb", "rot", 1);
    const ViewState zero = settled("0", "False", "Rot", "none", 0);

    addRow(S0, edit("1"), one, {1, 1, 1, 1, 1});
    addRow(S0, edit("0101"), one);
    addRow(S0, edit("11"), one);
    addRow(S0, edit("01"), one);
    addRow(S0, edit("0000"), settled("0000", "False", "Rot", "none", 0));
    addRow(S0, edit(""), settled("", "False", "Rot", "none", 0));
    addRow(S0, edit("2"), zero, {2, 2, 0, 0, 0});
    addRow(S0, edit("1a"), one);

    addRow(S1, edit("0"), zero);
    addRow(S1, edit(""), zero);
    addRow(S1, edit("01"), settled("01", "True", "Gelb", "rot", 1));
    addRow(S1, edit("a1"), settled("01", "True", "Gelb", "rot", 1));
    addRow(S1, edit("11"), settled("11", "True", "Lila", "rot,gelb", 3));
    addRow(S1, edit("0011"), settled("11", "True", "Lila", "rot,gelb", 3));
    addRow(S1, edit("101"), settled("101", "True", "none", "rot,blau", 5));
    addRow(S1, edit("1111"), startState(S2));
    addRow(S1, edit("10"), settled("1", "True", "Gelb", "rot", 3), {6, Any, Any, Any, Any});
    addRow(S1, edit("110"), settled("101", "True", "none", "rot,blau", 5));
    addRow(S1, edit("1000"), settled("1", "True", "Gelb", "rot", 9));

    addRow(S2, edit("0"), one);
    addRow(S2, edit("1000"), settled("1000", "True", "none", "lila", 8));
    addRow(S2, edit("10"), settled("10", "True", "Blau", "gelb", 2));
    // The enumeration stays at none, yet the text ends without its leading zero.
    addRow(S2, edit("0110"), settled("110", "True", "none", "gelb,blau", 6));
}

void CascadeTest::click_data()
{
    addEventColumns();
    enum { Rot, Gelb, Blau, Lila };
    enum { False, True };
    const ViewState zero = settled("0", "False", "Rot", "none", 0);
    const ViewState one = settled("1", "True", "Gelb", "rot", 1);
    const ViewState three = settled("11", "True", "Lila", "rot,gelb", 3);

    // A click on the selected item runs nothing; S0 keeps Kind vkBits.
    addRow(S0, {.type = Type::ClickColour, .index = Rot}, startState(S0), noneRun);
    addRow(S0, {.type = Type::ClickBoolean, .index = False}, startState(S0), noneRun);
    addRow(S0, {.type = Type::ClickColour, .index = Gelb}, one);
    addRow(S0, {.type = Type::ClickColour, .index = Blau}, one);
    addRow(S0, {.type = Type::ClickColour, .index = Lila}, one);
    addRow(S0, {.type = Type::ClickBoolean, .index = True}, one);
    addRow(S0, {.type = Type::Toggle, .index = Rot}, one);
    addRow(S0, {.type = Type::Toggle, .index = Blau}, one, {4, Any, Any, Any, Any});

    addRow(S1, {.type = Type::ClickColour, .index = Gelb}, startState(S1), noneRun);
    addRow(S1, {.type = Type::ClickBoolean, .index = True}, startState(S1), noneRun);
    addRow(S1, {.type = Type::ClickColour, .index = Rot}, zero);
    addRow(S1, {.type = Type::ClickBoolean, .index = False}, zero);
    addRow(S1, {.type = Type::ClickColour, .index = Lila}, three);
    addRow(S1, {.type = Type::ClickColour, .index = Blau}, settled("1", "True", "Gelb", "rot", 3));
    addRow(S1, {.type = Type::Toggle, .index = Rot}, zero);
    addRow(S1, {.type = Type::Toggle, .index = Gelb}, three);
    addRow(S1, {.type = Type::Toggle, .index = Blau},
           settled("101", "True", "none", "rot,blau", 5));
    addRow(S1, {.type = Type::Toggle, .index = Lila},
           settled("1001", "True", "none", "rot,lila", 9));

    addRow(S2, {.type = Type::ClickBoolean, .index = True}, startState(S2), noneRun);
    addRow(S2, {.type = Type::ClickBoolean, .index = False}, one);
    addRow(S2, {.type = Type::ClickColour, .index = Rot}, one);
    addRow(S2, {.type = Type::ClickColour, .index = Gelb}, one);
    addRow(S2, {.type = Type::ClickColour, .index = Blau},
           settled("10", "True", "Blau", "gelb", 2));
    addRow(S2, {.type = Type::ClickColour, .index = Lila}, three);
    addRow(S2, {.type = Type::Toggle, .index = Rot},
           settled("1110", "True", "none", "gelb,blau,lila", 14));
    addRow(S2, {.type = Type::Toggle, .index = Lila},
           settled("111", "True", "none", "rot,gelb,blau", 7));
}

// The nested runs of one edit, step by step: each cleaned or rewritten text
// starts EdBitChange again before the outer run has finished.
void CascadeTest::editPassesThroughTexts()
{
    reach(S1);
    ChangeEntries entries;
    applyEvent(*window_, {.type = Type::Edit, .text = QStringLiteral("110")});
    QCOMPARE(entries.texts, QStringList({"110", "0", "10", "1", "11", "1", "101"}));
    QCOMPARE(window_->EdBit()->text(), QStringLiteral("101"));
}

// Every single event applied to every state reachable from the start: the
// reachable states, the invariants after each event that ran a handler, the
// rules that hold in every state, and how deep the cascade nests.
void CascadeTest::stateMap()
{
    const StateMap map = exploreStates(*window_, allSingleEvents());
    QCOMPARE(map.states.size(), 35);

    int maxRuns = 0, maxActive = 0, maxChanges = 0;
    int maxBitRuns = 0, maxBitActive = 0, maxBitChanges = 0;
    for (const Transition &t : map.transitions) {
        const ViewState &from = map.states.at(t.from);
        const ViewState &to = map.states.at(t.to);
        const QString where = t.event.toString() + QStringLiteral(" from ") + from.toString();
        if (t.runs > 0) {
            const QString violation = invariantViolation(to);
            QVERIFY2(violation.isEmpty(), qPrintable(where + QStringLiteral(": ") + violation));
        }
        maxRuns = std::max(maxRuns, t.runs);
        maxActive = std::max(maxActive, t.maxActive);
        maxChanges = std::max(maxChanges, t.maxActiveChanges);
        if (t.event.type == Type::Edit && onlyBits(t.event.text)) {
            maxBitRuns = std::max(maxBitRuns, t.runs);
            maxBitActive = std::max(maxBitActive, t.maxActive);
            maxBitChanges = std::max(maxBitChanges, t.maxActiveChanges);
        }

        // The same text again changes no control; it settles the record on the
        // ticked set.
        if (t.event.type == Type::Edit && !t.event.text.isEmpty() && t.event.text == from.text) {
            ViewState expected = from;
            expected.kind = vkColourSet;
            expected.payload = from.ticked;
            QVERIFY2(to == expected,
                     qPrintable(where + QStringLiteral(" ends at ") + to.toString()));
        }
        // A click on the selected item runs nothing.
        const bool onSelected =
            (t.event.type == Type::ClickColour && t.event.index == from.colour) ||
            (t.event.type == Type::ClickBoolean && t.event.index == from.boolean);
        if (onSelected)
            QVERIFY2(t.runs == 0 && t.to == t.from, qPrintable(where));
    }
    // Both ways: deeper nesting and a shallower cascade are faults alike.
    QCOMPARE(maxChanges, 6);
    QCOMPARE(maxActive, 16);
    QCOMPARE(maxRuns, 31);
    QCOMPARE(maxBitChanges, 5);
    QCOMPARE(maxBitActive, 15);
    QCOMPARE(maxBitRuns, 29);
}

// Pasted text that is not bits ends as a clean bit text with views that agree.
// Where it is well defined, the end is that of the same paste with each other
// character written as 'x'.
void CascadeTest::oddPaste_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("sameAs"); // empty: only the clean end is checked

    QTest::newRow("accent") << int(S1) << QStringLiteral("é1") << QStringLiteral("x1");
    QTest::newRow("CJK") << int(S1) << QStringLiteral("中1") << QStringLiteral("x1");
    // Two UTF-16 units, one character.
    QTest::newRow("emoji") << int(S1) << QStringLiteral("😀1") << QStringLiteral("x1");
    QTest::newRow("emoji S0") << int(S0) << QStringLiteral("1😀") << QStringLiteral("1x");
    QTest::newRow("ten digits") << int(S1) << QStringLiteral("1234567890")
                                << QStringLiteral("1xxx");
    QTest::newRow("spaces") << int(S2) << QStringLiteral("    ") << QStringLiteral("xxxx");
    QTest::newRow("spaced 1") << int(S0) << QStringLiteral(" 1 ") << QStringLiteral("x1x");
    // The length limit falls inside the second emoji.
    QTest::newRow("emoji cut") << int(S1) << QStringLiteral("1😀😀") << QString();
}

void CascadeTest::oddPaste()
{
    QFETCH(int, start);
    QFETCH(QString, text);
    QFETCH(QString, sameAs);

    reach(Start(start));
    if (QTest::currentTestFailed())
        return;
    applyEvent(*window_, {.type = Type::Edit, .text = text});
    const ViewState end = captureState(*window_);
    const QString violation = invariantViolation(end);
    QVERIFY2(violation.isEmpty(), qPrintable(end.toString() + QStringLiteral(": ") + violation));

    if (!sameAs.isEmpty()) {
        restoreState(*window_, startState(Start(start)));
        applyEvent(*window_, {.type = Type::Edit, .text = sameAs});
        QCOMPARE(end, captureState(*window_));
    }
}

QTEST_MAIN(CascadeTest)
#include "tst_cascade.moc"
