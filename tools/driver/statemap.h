// The map of every state the window reaches from its start state.
#pragma once

#include "form/viewstate.h"
#include "replay/userevent.h"

#include <QList>

struct Transition {
    int from = 0; // index into StateMap::states
    UserEvent event;
    int to = 0;
    int runs = 0;             // handler runs the event caused
    int maxActive = 0;        // deepest nesting of all handlers
    int maxActiveChanges = 0; // deepest nesting of EdBitChange
};

struct StateMap {
    QList<ViewState> states; // states[0] is the start state
    QList<Transition> transitions;
};

// Starting from the window's current state, applies every event to every state
// reached (breadth first) and records where each one ends.
StateMap exploreStates(TVRekord &window, const QList<UserEvent> &events);
