// The end point of a start-up measurement.
#pragma once

class QWidget;

// Once window has been painted and the event loop first has nothing left to
// do, prints "idle <CLOCK_MONOTONIC in ns> <peak RSS in KiB> <CPU time in us>"
// on stdout and ends the event loop.
void reportWhenIdle(QWidget *window);
