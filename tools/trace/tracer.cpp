#include "trace/tracer.h"

#include "recorder/tracelines.h"

namespace
{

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

} // namespace

void printTrace(const ChainEvent &event, QTextStream &out, const Palette &palette)
{
    for (const TraceLine &line : traceLines(event))
        out << line.indentation() << styled(line, palette) << '\n';
}
