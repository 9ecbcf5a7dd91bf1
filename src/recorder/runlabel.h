// A handler run named for the reader.
#pragma once

#include "recorder/chainevent.h"

#include <QString>

// The handler's name; for the one handler the four colour boxes share, also
// the box whose change it answers: "CkBoxGelbClick (for CkBoxBlau)". begins is
// the index of the run's RunBegins step.
QString runLabel(const ChainEvent &event, int begins);
