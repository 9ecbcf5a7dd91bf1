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
    };

    Type type = Type::Edit;
    QString text;      // Edit
    int index = 0;     // ClickColour, ClickBoolean, Toggle
    int key = 0;       // Key: a Qt::Key
    int modifiers = 0; // Key: Qt::KeyboardModifiers

    static UserEvent edit(const QString &text);
    static UserEvent clickColour(int index);
    static UserEvent clickBoolean(int index);
    static UserEvent toggle(int ordinal);
    static UserEvent keyPress(int key, int modifiers = 0);

    bool operator==(const UserEvent &) const = default;

    // As a script line: edit "0101", click Blau, click True, toggle gelb, key Tab.
    QString toString() const;
};

// Performs event on window as a user would: an edit selects the whole text and
// pastes text over it in one change (empty text: select all, then Delete);
// clicks go to the radio item or check box near its indicator; keys go to the
// focused widget.
void applyEvent(TVRekord &window, const UserEvent &event);

// Every single event from any state: the edits of every text of length 0 to 4
// over '0', '1' and other, each radio item clicked and each box toggled.
QList<UserEvent> allSingleEvents(QChar other = u'x');
