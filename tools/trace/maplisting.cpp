#include "maplisting.h"

#include <algorithm>

void printStateMap(const StateMap &map, QTextStream &out, bool statesOnly)
{
    out << "States:\n";
    for (int i = 0; i < map.states.size(); ++i)
        out << QStringLiteral("S%1").arg(i).leftJustified(5) << map.states.at(i).toString() << '\n';

    int selfLoops = 0;
    int maxRuns = 0;
    int maxDepth = 0;
    for (const Transition &t : map.transitions) {
        selfLoops += t.from == t.to;
        maxRuns = std::max(maxRuns, t.runs);
        maxDepth = std::max(maxDepth, t.maxActive);
    }

    if (!statesOnly) {
        out << "\nTransitions (from, event, to, handler runs, deepest nesting):\n";
        for (const Transition &t : map.transitions)
            out << QStringLiteral("S%1  %2  -> S%3  runs %4  depth %5\n")
                       .arg(t.from)
                       .arg(t.event.toString())
                       .arg(t.to)
                       .arg(t.runs)
                       .arg(t.maxActive);
    }

    out << QStringLiteral(
               "\n%1 states, %2 transitions (%3 stay in their state); at most %4 handler "
               "runs and nesting %5 deep for one event\n")
               .arg(map.states.size())
               .arg(map.transitions.size())
               .arg(selfLoops)
               .arg(maxRuns)
               .arg(maxDepth);
}
