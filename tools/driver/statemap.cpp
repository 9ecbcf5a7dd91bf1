#include "driver/statemap.h"

#include "driver/runcounter.h"
#include "form/menue.h"

#include <QHash>
#include <QScopeGuard>

StateMap exploreStates(TVRekord &window, const QList<UserEvent> &events)
{
    StateMap map;
    QHash<ViewState, int> known;
    const auto indexOf = [&](const ViewState &state) {
        auto found = known.constFind(state);
        if (found != known.cend())
            return found.value();
        const int at = static_cast<int>(map.states.size());
        map.states << state;
        known.insert(state, at);
        return at;
    };

    // Nobody looks at the window while it is walked: nothing is painted (a
    // pressed button would repaint itself at once), the states are the same.
    const bool updates = window.updatesEnabled();
    window.setUpdatesEnabled(false);
    const auto updatesBack = qScopeGuard([&] { window.setUpdatesEnabled(updates); });

    RunCounter counter;
    indexOf(captureState(window));
    for (int from = 0; from < map.states.size(); ++from) {
        const ViewState start = map.states.at(from); // the list may grow below
        for (const UserEvent &event : events) {
            restoreState(window, start);
            counter.reset();
            applyEvent(window, event);
            Transition t;
            t.from = from;
            t.event = event;
            t.to = indexOf(captureState(window));
            t.runs = counter.totalRuns();
            t.maxActive = counter.maxActive();
            t.maxActiveChanges = counter.maxActiveChanges();
            map.transitions << t;
        }
    }
    return map;
}
