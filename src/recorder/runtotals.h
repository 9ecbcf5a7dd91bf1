// How many handler runs one user event caused and how deeply they nested.
#pragma once

#include "form/handlerobserver.h"

#include <array>

// The bounds the handlers keep for every single user event from any reachable
// state: EdBitChange runs active at once, runs of all handlers active at once,
// and runs in all.
inline constexpr int boundActiveChanges = 6;
inline constexpr int boundActiveRuns = 16;
inline constexpr int boundRunsPerEvent = 31;

class RunTotals
{
public:
    void entered(Handler handler);
    void left(Handler handler);

    int runs(Handler handler) const { return runs_[index(handler)]; }
    int totalRuns() const { return total_; }
    int maxActive() const { return maxActive_; }         // all five handlers together
    int maxActiveChanges() const { return maxChanges_; } // EdBitChange alone
    int active() const { return active_; }

private:
    static std::size_t index(Handler handler) { return static_cast<std::size_t>(handler); }

    std::array<int, allHandlers.size()> runs_{};
    int total_ = 0;
    int active_ = 0;
    int activeChanges_ = 0;
    int maxActive_ = 0;
    int maxChanges_ = 0;
};
