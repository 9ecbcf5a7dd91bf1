/*
 * Turns an event's recorded steps into TraceLine values: one per step, each carrying its depth for
 * indentation and a lead a terminal may highlight. After the steps come lines for a moved focus,
 * the end state and the run counts. traceText and the script writers indent and join these same
 * lines, so the trace tool, the copy and the saved script show the same text.
 */
#include "recorder/tracelines.h"

#include "util/printabletext.h"

#include <QCoreApplication>
#include <QStringList>

namespace
{

struct TraceLinesWords {
    Q_DECLARE_TR_FUNCTIONS(TraceLines)
};

TraceLine line(TraceLine::Role role, int depth, const QString &lead, const QString &rest = {})
{
    return TraceLine{role, depth, lead, rest};
}

} // namespace

QString settingValue(const ChainStep &step)
{
    switch (step.controlType) {
    case ChainStep::Control::Edit:
        // A pasted text may hold anything: it reaches a terminal and a
        // script's comment lines escaped, on one line.
        return quotedText(step.text);
    // Example: value -1 gives "none (-1)" in the reader's language; value 2 with text Blau gives
    // "Blau (2)".
    case ChainStep::Control::RadioGroup:
        // No item: said in the reader's language, as everywhere else.
        return QStringLiteral("%1 (%2)")
            .arg(step.value < 0 ? TraceLinesWords::tr("none", "no item of a radio group")
                                : step.text)
            .arg(step.value);
    case ChainStep::Control::CheckBox:
        // Any nonzero value reads as ticked.
        return step.value ? TraceLinesWords::tr("ticked") : TraceLinesWords::tr("unticked");
    }
    return {};
}

TraceLine traceLine(const ChainStep &step)
{
    const QString handler = QString::fromLatin1(handlerName(step.handler));
    switch (step.type) {
    case ChainStep::Type::RunBegins:
        // Only a RunBegins line splits its text: the handler's name alone is the lead, so just the
        // name can be highlighted, while the other roles put the whole line in lead.
        return line(TraceLine::Role::RunBegins, step.depth, handler,
                    TraceLinesWords::tr(" begins, EdBit %1").arg(quotedText(step.text)));
    case ChainStep::Type::RunEnds:
        return line(TraceLine::Role::RunEnds, step.depth,
                    TraceLinesWords::tr("%1 ends, EdBit %2").arg(handler, quotedText(step.text)));
    case ChainStep::Type::Setting: {
        QString text = TraceLinesWords::tr("sets %1 to %2").arg(step.control, settingValue(step));
        if (step.unchanged)
            text += TraceLinesWords::tr(", no change");
        return line(TraceLine::Role::Setting, step.depth, text);
    }
    case ChainStep::Type::RecordChange:
        return line(TraceLine::Role::Record, step.depth,
                    QStringLiteral("ValueRecord: Kind=%1 Payload=%2")
                        .arg(kindName(step.state.kind))
                        .arg(step.state.payload));
    }
    return {};
}

QString runsText(const RunTotals &totals)
{
    QString text = TraceLinesWords::tr("runs: %1").arg(totals.totalRuns());
    // With no runs, the list and the nesting are left off, leaving just "runs: 0".
    if (totals.totalRuns() == 0)
        return text;
    QStringList parts;
    for (const Handler h : allHandlers) {
        // Handlers with no runs are left out, and the rest keep the order of allHandlers.
        if (totals.runs(h) > 0)
            parts << QStringLiteral("%1 %2").arg(QLatin1String(handlerName(h))).arg(totals.runs(h));
    }
    return text + TraceLinesWords::tr(" (%1), deepest nesting: %2")
                      .arg(parts.join(QStringLiteral(", ")))
                      .arg(totals.maxActive());
}

QList<TraceLine> traceLines(const ChainEvent &event)
{
    QList<TraceLine> lines;
    for (const ChainStep &step : event.steps)
        lines << traceLine(step);
    // A focus line appears only when the event moved the focus.
    if (event.focusAfter != event.focusBefore)
        lines << line(TraceLine::Role::Focus, 0,
                      TraceLinesWords::tr("focus now on %1").arg(event.focusAfter));
    lines << line(TraceLine::Role::EndState, 0, QStringLiteral("=> ") + event.after.toString());
    lines << line(TraceLine::Role::Runs, 0, runsText(event.totals));
    return lines;
}

QString traceText(const QString &heading, const ChainEvent &event)
{
    QString text = heading + u'\n';
    // Each line is indented two blanks plus two for each open run, so depth 1 gets four.
    for (const TraceLine &l : traceLines(event))
        text += l.indentation() + l.text() + u'\n';
    return text;
}
