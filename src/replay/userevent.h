// One user action on the window, performed through real input events.
#pragma once

#include <QString>

class TVRekord;

// Written with designated initialisers, naming only what the type uses:
//   {.type = UserEvent::Type::Edit, .text = "0101"}
//   {.type = UserEvent::Type::Toggle, .index = coBlau}
//   {.type = UserEvent::Type::Key, .key = Qt::Key_Tab, .modifiers = Qt::ShiftModifier}
//   {.type = UserEvent::Type::Key, .text = "a"}  (a key press that types "a")
struct UserEvent {
    enum class Type {
        Edit,         // one change of EdBit's text that leaves text in it
        ClickColour,  // a mouse click on item index of RaGrType
        ClickBoolean, // a mouse click on item index of RaGrBoolean
        Toggle,       // a mouse click on the check box of colour index
        Key,          // one key press on the focused widget
        Paste,        // text put on the clipboard, then Ctrl+V on the focused widget
    };

    Type type = Type::Edit;
    QString text = {}; // Edit, Paste; Key: the text the key types (one character,
                       // maybe outside the basic plane), or none
    int index = 0;     // ClickColour, ClickBoolean, Toggle
    int key = 0;       // Key that types no text: a Qt::Key
    int modifiers = 0; // Key: Qt::KeyboardModifiers

    bool operator==(const UserEvent &) const = default;

    // As a script line: edit "0101", click Blau, click True, toggle gelb, key Tab,
    // type "a", paste "01x".
    QString toString() const;
};

// Performs event on window as a user would: an edit selects the whole text and
// pastes text over it in one change (empty text: select all, then Delete);
// clicks go to the radio item or check box near its indicator; keys go to the
// focused widget (also while another window is active); a paste inserts at the caret, over the
// selection.
void applyEvent(TVRekord &window, const UserEvent &event);
