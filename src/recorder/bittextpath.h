// The bit text on its way through one event: every text EdBit held, in order,
// with who wrote it. It tells in one line where an event ends and why.
#pragma once

#include "recorder/chainevent.h"

#include <QString>

// "\"0\" → \"100\" by CkBoxGelbClick (for CkBoxBlau) → \"1\" by RaGrBooleanClick → ..."
QString bitTextPath(const ChainEvent &event);
