// Events as a script that varianter-trace --file replays: one line of script
// words an event, its trace below it as comment lines.
#pragma once

#include "chain/chainevent.h"

#include <QString>

// The comment lines above the events; dropped: how many events before the
// first of count were no longer kept, so the script says it holds only these.
QString scriptHeading(int dropped, int count);
// One event, numbered since the start or the last reset.
QString scriptEvent(int number, const ChainEvent &event);
