/*
 * Turns a StateMap into a Graphviz digraph. States sharing Boolean, enumeration and ticked set
 * become one HTML table each, clicks and toggles become labelled arrows, and edits are only
 * counted. writeDot first builds the groups and each state's target under every distinct mouse
 * event. It then decides, per group and event, between one group arrow and per-row arrows, and
 * folds events common to many groups into notes. Last it prints the legend, the tables and the
 * arrows.
 */
#include "trace/dotmap.h"

#include "form/menue.h"

#include <QHash>
#include <QMap>
#include <QStringList>
#include <tuple>
#include <utility>

namespace
{

// & is replaced first, so the entities made by the later replacements are not escaped again.
QString html(QString s)
{
    return s.replace(u'&', QLatin1String("&amp;"))
        .replace(u'<', QLatin1String("&lt;"))
        .replace(u'>', QLatin1String("&gt;"))
        .replace(u'"', QLatin1String("&quot;"));
}

using GroupKey = std::tuple<int, int, std::uint8_t>; // Boolean, enumeration, ticked

GroupKey groupKey(const ViewState &state)
{
    return {state.boolean, state.colour, state.ticked};
}

struct Group {
    // Ascending because states are visited in index order while the groups are built.
    QList<int> members; // state indices, ascending
};

// "click Rot, False" and "toggle gelb, lila", joined by separator.
QString edgeLabel(const QList<UserEvent> &events, QLatin1String separator)
{
    QStringList clicks;
    QStringList toggles;
    for (const UserEvent &e : events) {
        // Drops the verb, so "click Rot" gives "Rot" and "toggle gelb" gives "gelb"; the verb is
        // written once per line below.
        const QString word = e.toString().section(u' ', 1);
        (e.type == UserEvent::Type::Toggle ? toggles : clicks) << word;
    }
    QStringList lines;
    if (!clicks.isEmpty())
        lines << QStringLiteral("click ") + clicks.join(QLatin1String(", "));
    if (!toggles.isEmpty())
        lines << QStringLiteral("toggle ") + toggles.join(QLatin1String(", "));
    return lines.join(separator);
}

} // namespace

void writeDot(const StateMap &map, QTextStream &out)
{
    const int stateCount = static_cast<int>(map.states.size());

    // The groups, in the order their first state was found.
    QList<Group> groups;
    QList<int> groupOf(stateCount, 0);
    QMap<GroupKey, int> groupIndex;
    // A QMap lookup on the (Boolean, enumeration, ticked) tuple finds each state's group; a new
    // key gets the next group number.
    for (int i = 0; i < stateCount; ++i) {
        const GroupKey key = groupKey(map.states.at(i));
        auto found = groupIndex.constFind(key);
        if (found == groupIndex.cend()) {
            found = groupIndex.insert(key, static_cast<int>(groups.size()));
            groups.append(Group{});
        }
        groups[found.value()].members << i;
        groupOf[i] = found.value();
    }

    // Where each event leads from each state; how many events stay.
    QList<int> stays(stateCount, 0);
    QList<int> editMoves(stateCount, 0);
    QList<UserEvent> mouseEvents;
    QHash<std::pair<int, int>, int> target; // (state, mouse event) -> state
    for (const Transition &t : map.transitions) {
        if (t.from == t.to)
            ++stays[t.from];
        if (t.event.type == UserEvent::Type::Edit) {
            // The bool adds 1 only when the edit changes the state; edits never enter mouseEvents
            // or target.
            editMoves[t.from] += t.from != t.to;
            continue;
        }
        // Equal events from different states share one index, matched with UserEvent's operator==.
        qsizetype e = mouseEvents.indexOf(t.event);
        if (e < 0) {
            e = mouseEvents.size();
            mouseEvents << t.event;
        }
        target.insert({t.from, int(e)}, t.to);
    }

    // Arrows: from the group when all its states agree, else from the state.
    struct End {
        int group;
        int state; // -1: the whole group
        int to;
        // Orders ends for the QMap, so arrows come out sorted by group, then row (-1, the whole
        // group, first), then target.
        bool operator<(const End &o) const
        {
            return std::tie(group, state, to) < std::tie(o.group, o.state, o.to);
        }
    };
    QMap<End, QList<UserEvent>> arrows;
    QMap<std::pair<int, int>, int> groupsLeadingTo; // (mouse event, state) -> groups
    for (int g = 0; g < groups.size(); ++g) {
        const QList<int> &members = groups.at(g).members;
        for (int e = 0; e < mouseEvents.size(); ++e) {
            // A missing target counts as staying, so the state itself is used.
            const int first = target.value({members.first(), e}, members.first());
            bool agree = true;
            for (const int m : members)
                agree = agree && target.value({m, e}, m) == first;
            if (agree) {
                // A group of one whose event leaves it where it is gets no arrow, only its stay
                // count.
                if (members.size() > 1 || first != members.first()) {
                    // Counts the groups that lead as a whole to this state under this event; only
                    // whole-group arrows count toward notes.
                    ++groupsLeadingTo[{e, first}];
                    arrows[End{g, -1, first}] << mouseEvents.at(e);
                }
                continue;
            }
            // The states disagree, so each state that moves gets its own row arrow and each state
            // that stays gets none.
            for (const int m : members) {
                const int to = target.value({m, e}, m);
                if (to != m)
                    arrows[End{g, m, to}] << mouseEvents.at(e);
            }
        }
    }

    // Events that lead to one state from half the groups or more: notes,
    // "<- click Rot, False from 11 groups".
    QMap<std::pair<int, int>, QList<UserEvent>> noted; // (state, groups) -> events
    QList<std::pair<int, int>> folded;                 // (mouse event, state)
    for (auto it = groupsLeadingTo.cbegin(); it != groupsLeadingTo.cend(); ++it) {
        // Half or more: with 22 groups an event needs 11, and with 21 groups also 11, since 2 * 10
        // < 21.
        if (2 * it.value() < groups.size())
            continue;
        const auto [e, to] = it.key();
        // Keyed by target state and group count, so events that reach the same state from the same
        // number of groups share one note.
        noted[{to, it.value()}] << mouseEvents.at(e);
        folded << it.key();
    }
    QHash<int, QStringList> notes; // state -> its notes
    for (auto it = noted.cbegin(); it != noted.cend(); ++it)
        notes[it.key().first] << QStringLiteral("&#8592; %1 from %2 groups")
                                     .arg(html(edgeLabel(it.value(), QLatin1String("; "))))
                                     .arg(it.key().second);

    out << "// The states of varianter Record reachable from its start state under single user\n"
           "// events. Render with: dot -Tsvg FILE -o states.svg\n"
           "digraph states {\n"
           "  graph [rankdir=TB, nodesep=0.3, ranksep=0.45, fontname=\"DejaVu Sans\", "
           "fontsize=10];\n"
           "  node [shape=plain, fontname=\"DejaVu Sans\", fontsize=9];\n"
           "  edge [fontname=\"DejaVu Sans\", fontsize=8, arrowsize=0.6, color=\"#444444\"];\n";

    // Summed only for the legend, since edits are never drawn.
    int totalEditMoves = 0;
    for (const int n : editMoves)
        totalEditMoves += n;
    out << "  legend [label=<<table border=\"0\" cellpadding=\"2\">"
        << "<tr><td align=\"left\"><b>" << stateCount << " states, " << map.transitions.size()
        << " transitions</b></td></tr>"
        << "<tr><td align=\"left\">A table: the states that show the same Boolean &#183; "
           "enumeration &#183; ticked boxes.</td></tr>"
        << "<tr><td align=\"left\">A row: state, text, Payload (Kind is vkColourSet unless "
           "named), events that stay.</td></tr>"
        << "<tr><td align=\"left\" bgcolor=\"#ffe9a8\">Shaded: Payload is not the set the boxes "
           "show.</td></tr>"
        << "<tr><td align=\"left\">Arrows: clicks and toggles from every state of a table (or "
           "from one row).</td></tr>"
        << "<tr><td align=\"left\">Edits are not drawn: " << totalEditMoves
        << " of them change the state; see varianter-trace --explore.</td></tr>"
        << "</table>>];\n";

    for (int g = 0; g < groups.size(); ++g) {
        const QList<int> &members = groups.at(g).members;
        const ViewState &first = map.states.at(members.first());
        // Each group is a node G<g> with shape plain, so its HTML table is the whole drawing of
        // the node.
        out << "  G" << g
            << " [label=<<table border=\"0\" cellborder=\"1\" cellspacing=\"0\" "
               "cellpadding=\"3\">";
        out << "<tr><td colspan=\"4\" bgcolor=\"#dde6f0\"><b>"
            << html(QStringLiteral("%1 · %2 · %3")
                        .arg(booleanItemName(first.boolean), colourItemName(first.colour),
                             tickedNames(first.ticked).replace(u',', u' ')))
            << "</b></td></tr>";
        for (const int s : members) {
            const ViewState &state = map.states.at(s);
            // Shaded when Payload differs from the ticked set, the condition the legend explains.
            const QString shade =
                state.payload != state.ticked ? QStringLiteral(" bgcolor=\"#ffe9a8\"") : QString();
            QString payload = QStringLiteral("Payload %1").arg(state.payload);
            if (state.kind != vkColourSet)
                payload = kindName(state.kind) + QLatin1Char(' ') + payload;
            payload = html(payload);
            for (const QString &note : notes.value(s))
                payload += QStringLiteral("<br/>") + note;
            // The first cell carries port s<index>, so an arrow can start or end at one row of a
            // table.
            out << "<tr><td port=\"s" << s << "\" align=\"left\"" << shade << ">"
                << (s == 0 ? QStringLiteral("<b>S0 start</b>") : QStringLiteral("S%1").arg(s))
                << "</td><td" << shade << ">\"" << html(state.text)
                << "\"</td><td align=\"left\" balign=\"left\"" << shade << ">" << payload
                << "</td><td" << shade << ">" << stays.at(s) << " stay</td></tr>";
        }
        out << "</table>>];\n";
    }

    for (auto it = arrows.cbegin(); it != arrows.cend(); ++it) {
        QList<UserEvent> events;
        for (const UserEvent &e : it.value()) {
            const std::pair<int, int> key{int(mouseEvents.indexOf(e)), it.key().to};
            // Folded events are removed only from group arrows; row arrows were never counted
            // toward notes and keep every event.
            if (it.key().state >= 0 || !folded.contains(key))
                events << e;
        }
        // An arrow whose events all became notes is not drawn.
        if (events.isEmpty())
            continue;
        out << "  G" << it.key().group;
        if (it.key().state >= 0)
            out << ":s" << it.key().state;
        // The head is always the target state's row, in whatever group that state belongs to;
        // "\\n" in the label is a line break for Graphviz.
        out << " -> G" << groupOf.at(it.key().to) << ":s" << it.key().to << " [label=\""
            << edgeLabel(events, QLatin1String("\\n")) << "\"];\n";
    }
    out << "}\n";
}
