/*
 * Counts handler runs as they are entered and left, keeping the highest number active at once, for
 * all handlers together and for EdBitChange alone.
 */
#include "recorder/runtotals.h"

#include <algorithm>

void RunTotals::entered(Handler handler)
{
    ++runs_[index(handler)];
    ++total_;
    maxActive_ = std::max(maxActive_, ++active_);
    if (handler == Handler::EdBitChange)
        maxChanges_ = std::max(maxChanges_, ++activeChanges_);
}

void RunTotals::left(Handler handler)
{
    --active_;
    if (handler == Handler::EdBitChange)
        --activeChanges_;
}
