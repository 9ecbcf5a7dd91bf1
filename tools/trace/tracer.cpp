/*
 * Prints the chain of one event line by line from traceLines, each indented by its line and
 * coloured by its role. With frames, each line that stands for a step is followed, one level
 * deeper, by the handler statement behind that step, the reason for it and the numbered frames
 * active then.
 */
#include "trace/tracer.h"

#include "recorder/frames.h"
#include "recorder/stepreason.h"
#include "recorder/tracelines.h"

#include <QCoreApplication>

namespace
{

struct TracerWords {
    Q_DECLARE_TR_FUNCTIONS(Tracer)
};

// RunBegins colours only the lead and leaves the rest plain; Focus and Runs lines, and any role
// not matched, come back as uncoloured text.
QString styled(const TraceLine &line, const Palette &palette)
{
    switch (line.role) {
    case TraceLine::Role::RunBegins:
        return palette.handler(line.lead) + line.rest;
    case TraceLine::Role::RunEnds:
        return palette.faint(line.text());
    case TraceLine::Role::Setting:
        return palette.setting(line.text());
    case TraceLine::Role::Record:
        return palette.record(line.text());
    case TraceLine::Role::EndState:
        return palette.state(line.text());
    case TraceLine::Role::Focus:
    case TraceLine::Role::Runs:
        break;
    }
    return line.text();
}

// The step's statement, why, and the frames, a level deeper than its line.
void printFrames(const ChainEvent &event, int step, const QString &indentation, QTextStream &out,
                 const Palette &palette)
{
    const QString deeper = indentation + QStringLiteral("  ");
    const HandlerSource &source = HandlerSource::builtIn();
    const SourceSpan statement = statementOfStep(event, step);
    // An empty span means no statement is known, and that line is left out; otherwise it reads
    // file:first-line: statement.
    if (!statement.isEmpty())
        out << deeper
            << palette.faint(QStringLiteral("%1:%2: %3")
                                 .arg(HandlerSource::fileName())
                                 .arg(statement.first)
                                 .arg(source.statementText(statement)))
            << '\n';
    const QList<Frame> frames = framesAt(event, step);
    // The why line appears only when stepReason finds a reason.
    if (const QString why = stepReason(event, step, frames); !why.isEmpty())
        out << deeper << TracerWords::tr("why: %1").arg(why) << '\n';
    for (qsizetype i = 0; i < frames.size(); ++i)
        out << deeper << QStringLiteral("#%1 ").arg(i) << frameText(frames.at(i)) << '\n';
}

} // namespace

void printTrace(const ChainEvent &event, QTextStream &out, const Palette &palette, bool frames)
{
    const QList<TraceLine> lines = traceLines(event);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const TraceLine &line = lines.at(i);
        out << line.indentation() << styled(line, palette) << '\n';
        if (frames && i < event.steps.size())
            printFrames(event, static_cast<int>(i), line.indentation(), out, palette);
    }
}
