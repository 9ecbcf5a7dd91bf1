// One user action on the window, performed through real input events.
#pragma once

#include <QList>
#include <QString>

class TVRekord;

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
    QString text;      // Edit, Paste; Key: the typed text, if any
    int index = 0;     // ClickColour, ClickBoolean, Toggle
    int key = 0;       // Key: a Qt::Key
    int modifiers = 0; // Key: Qt::KeyboardModifiers

    static UserEvent edit(const QString &text);
    static UserEvent clickColour(int index);
    static UserEvent clickBoolean(int index);
    static UserEvent toggle(int ordinal);
    static UserEvent keyPress(int key, int modifiers = 0);
    // A key press that types text (one character, maybe outside the basic plane).
    static UserEvent typeText(const QString &text);
    static UserEvent paste(const QString &text);

    bool operator==(const UserEvent &) const = default;

    // As a script line: edit "0101", click Blau, click True, toggle gelb, key Tab,
    // type "a", paste "01x".
    QString toString() const;
};

// Performs event on window as a user would: an edit selects the whole text and
// pastes text over it in one change (empty text: select all, then Delete);
// clicks go to the radio item or check box near its indicator; keys go to the
// focused widget; a paste inserts at the caret, over the selection.
void applyEvent(TVRekord &window, const UserEvent &event);

// Every single event from any state: the edits of every text of length 0 to 4
// over '0', '1' and other, each radio item clicked and each box toggled.
QList<UserEvent> allSingleEvents(QChar other = u'x');
