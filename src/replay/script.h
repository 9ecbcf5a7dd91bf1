// The script language of varianter-trace and the chain view, read and written
// here alone: one step per line or argument.
//
//   edit TEXT        one change of the bit box, as a paste ("" for empty)
//   click ITEM       Rot, Gelb, Blau, Lila, False or True
//   tick BOX         rot, gelb, blau or lila; nothing happens if already ticked
//   untick BOX       nothing happens if not ticked
//   toggle BOX       a click on the box
//   key NAME         one key on the focused widget: Tab, Shift+Tab, Space, Up, 1 ...
//   reset            back to the start state
//
// Words are matched without regard to case. TEXT may be written in double
// quotes, with the escapes of quotedWords() inside. A line that is empty or
// starts with # is no step. The words are the same in every language, so that
// what the chain view saves the trace tool replays.
#pragma once

#include "replay/userevent.h"

#include <QString>
#include <QStringView>
#include <optional>

struct ChainEvent;

struct ScriptStep {
    enum class Action {
        Event,  // event as it stands
        Tick,   // event toggles its box, but only when the box is not ticked
        Untick, // event toggles its box, but only when the box is ticked
        Reset,  // back to the start state; event unused
    };

    Action action = Action::Event;
    UserEvent event;

    bool operator==(const ScriptStep &) const = default;

    // As a script line: edit "0101", click Gelb, tick rot, key Shift+Tab, reset.
    QString toString() const;
};

struct ParsedLine {
    std::optional<ScriptStep> step; // none for a blank or comment line, or on error
    QString error;                  // empty when the line is good
    int column = 0;                 // 1-based column the error points at
};

ParsedLine parseScriptLine(QStringView line);

// text in double quotes, as a script writes a text: \ and " escaped, and every
// character a terminal would not show as itself in the form of
// printableText(): \n, \r, \t, \x1b, \u{202e}. parseScriptLine() reads each
// of these escapes back.
QString quotedWords(const QString &text);
// edit "0101"; edit "" for the empty box.
QString editWords(const QString &text);
// tick blau, untick rot: ordinal is the colour's.
QString tickWords(int ordinal, bool ticked);
// toggle blau: ordinal is the colour's.
QString toggleWords(int ordinal);
// click Gelb, click True: item is the radio item's caption.
QString clickWords(const QString &item);

// What the user did, read off the event's outermost run and the readings
// before it: an edit leaves its text in the box, a click selects its item, a
// tick changes one box. Empty when no handler ran.
QString eventWords(const ChainEvent &event);

// A saved script's first and last lines, the same in every language. A script
// whose first line is scriptMarkLine is whole only when it ends with
// scriptEndLine: the reader refuses one that stops before it (a file cut while
// it was written) or goes on after it. Other scripts need no end line.
inline constexpr char scriptMarkLine[] =
    "# varianter Record script: it ends with the line \"# end of script\"";
inline constexpr char scriptEndLine[] = "# end of script";

// Events as a script that varianter-trace --file replays: scriptMarkLine and
// the comment lines above the events, then one line of script words an event
// with its trace below it as comment lines, and last scriptEnding().
// dropped: how many events before the first of count were no longer kept,
// so the script says it holds only these.
QString scriptHeading(int dropped, int count);
// One event, numbered since the start or the last reset.
QString scriptEvent(int number, const ChainEvent &event);
// The end of a saved script: scriptEndLine after an empty line.
QString scriptEnding();

// Performs step on window as varianter-trace runs it: its event through
// applyEvent(), a tick only on a box that is not ticked, an untick only on one
// that is. Reset is the caller's, who knows the state it goes back to.
// Whether the event was performed.
bool performStep(TVRekord &window, const ScriptStep &step);
