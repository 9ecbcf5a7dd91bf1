// The script language of varianter-trace: one step per line or argument.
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
// quotes, with \" and \\ inside. A line that is empty or starts with # is no step.
#pragma once

#include "replay/userevent.h"

#include <QString>
#include <QStringView>
#include <optional>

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

// Performs step on window as varianter-trace runs it: its event through
// applyEvent(), a tick only on a box that is not ticked, an untick only on one
// that is. Reset is the caller's, who knows the state it goes back to.
// Whether the event was performed.
bool performStep(TVRekord &window, const ScriptStep &step);
