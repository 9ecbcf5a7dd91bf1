/*
 * Prints a StateMap as text: each state numbered from S0, then one line per transition unless
 * statesOnly, then a summary whose counts come from one pass over all transitions.
 */
#include "trace/maplisting.h"

#include <QCoreApplication>
#include <algorithm>

namespace
{

// Gives the free function tr() the translation context StateListing.
struct StateListingWords {
    Q_DECLARE_TR_FUNCTIONS(StateListing)
};

} // namespace

void printStateMap(const StateMap &map, QTextStream &out, bool statesOnly)
{
    out << StateListingWords::tr("States:") << '\n';
    // leftJustified(5) pads "S0" to five columns; a longer label is not cut, so the text only
    // shifts.
    for (int i = 0; i < map.states.size(); ++i)
        out << QStringLiteral("S%1").arg(i).leftJustified(5) << map.states.at(i).toString() << '\n';

    int selfLoops = 0;
    int maxRuns = 0;
    int maxDepth = 0;
    for (const Transition &t : map.transitions) {
        // A bool adds as 0 or 1, so this counts the transitions whose target is their source.
        selfLoops += t.from == t.to;
        // Both maxima start at 0, so a map without transitions reports 0 runs and depth 0.
        maxRuns = std::max(maxRuns, t.runs);
        maxDepth = std::max(maxDepth, t.maxActive);
    }

    if (!statesOnly) {
        out << '\n'
            << StateListingWords::tr(
                   "Transitions (from, event, to, handler runs, deepest nesting):")
            << '\n';
        // The translated pattern is fetched once and filled for each transition.
        const QString line = StateListingWords::tr("S%1  %2  -> S%3  runs %4  depth %5");
        for (const Transition &t : map.transitions)
            out << line.arg(QString::number(t.from), t.event.toString(), QString::number(t.to),
                            QString::number(t.runs), QString::number(t.maxActive))
                << '\n';
    }

    // The summary is printed even with statesOnly, from counts taken over all transitions.
    out << '\n'
        << StateListingWords::tr(
               "%1 states, %2 transitions (%3 stay in their state); at most %4 handler "
               "runs and nesting %5 deep for one event")
               .arg(map.states.size())
               .arg(map.transitions.size())
               .arg(selfLoops)
               .arg(maxRuns)
               .arg(maxDepth)
        << '\n';
}
