// Events as a script that varianter-trace --file replays: one line of script
// words an event, its trace below it as comment lines.
#pragma once

#include "recorder/chainevent.h"

#include <QList>
#include <QString>

QString scriptText(const QList<ChainEvent> &events);
