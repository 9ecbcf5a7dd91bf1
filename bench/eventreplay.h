// The floor for one user event: the control settings the handlers make,
// recorded as the observer sees them, replayed on the stock window with nothing
// connected. The one change to a control that a handler makes without telling
// the observer, CleanBitText selecting the whole text of the bit box, is
// recorded from the box itself.
#pragma once

#include <QList>
#include <QString>

class StockWindow;
class TVRekord;
struct UserEvent;
struct ViewState;

// One setting a handler made, in the stock window's terms.
struct ControlWrite {
    enum class Control { Bits, SelectAllBits, Colour, Boolean, Box };
    Control control = Control::Bits;
    QString text;  // Bits: the text set
    int value = 0; // Colour, Boolean: the item index, -1 for none; Box: 1 ticked, 0 not
    int box = 0;   // Box: the colour ordinal
};

// Applies event to window (as the driver does) and returns every setting its
// handlers made, in order, including those that changed nothing, and their
// selecting of the whole bit text.
QList<ControlWrite> recordWrites(TVRekord &window, const UserEvent &event);

// Puts the stock window's readings into state (nothing is connected, so
// nothing else happens).
void showState(StockWindow &window, const ViewState &state);

// The user's part of event on the stock window, as the driver gives it to the
// program's window: an edit selects the whole text and pastes over it, a click
// goes near the radio button's or check box's indicator. False for the events
// it does not know (keys, pastes at the caret).
bool applyUserInput(StockWindow &window, const UserEvent &event);

// The handlers' part: the same settings, in the same order, through the stock
// widgets' own setters.
void replayWrites(StockWindow &window, const QList<ControlWrite> &writes);
