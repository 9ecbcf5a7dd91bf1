/*
 * Keeps per-handler run counts, a total, and the current and deepest nesting, with EdBitChange
 * nesting counted apart; each entered must be matched by a left.
 */
#include "runcounter.h"

#include <algorithm>

void RunCounter::reset()
{
    runs_.fill(0);
    total_ = active_ = activeChanges_ = maxActive_ = maxChanges_ = 0;
}

void RunCounter::entered(Handler handler, const QString &)
{
    ++runs_[index(handler)];
    ++total_;
    maxActive_ = std::max(maxActive_, ++active_);
    if (handler == Handler::EdBitChange)
        maxChanges_ = std::max(maxChanges_, ++activeChanges_);
}

void RunCounter::left(Handler handler, const QString &) noexcept
{
    --active_;
    if (handler == Handler::EdBitChange)
        --activeChanges_;
}
