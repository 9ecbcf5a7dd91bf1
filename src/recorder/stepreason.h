// Why a step of an event did what it did, in plain words built from what was
// recorded and nothing else: the statement that made the step (the line the
// recorder heard, read in the built-in source), the if that chose it, the
// running handler's local variables as they were then, and the readings. A
// local copied from a reading that has changed since is said to be old.
#pragma once

#include "recorder/chainevent.h"
#include "recorder/frames.h"
#include "recorder/handlersource.h"

#include <QString>

// One or a few sentences about ChainEvent::steps[step]; empty outside the
// event. It always names what the step did: the control and the value a
// setting writes, the Kind and Payload a record change leaves.
QString stepReason(const ChainEvent &event, int step,
                   const HandlerSource &source = HandlerSource::builtIn());
// The same with the frames at that step, framesAt(event, step, source).
QString stepReason(const ChainEvent &event, int step, const QList<Frame> &frames,
                   const HandlerSource &source = HandlerSource::builtIn());
