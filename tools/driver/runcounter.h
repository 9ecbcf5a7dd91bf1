// Counts the handler runs of one user event and how deep they nest.
#pragma once

#include "handlertrace.h"

#include <array>

class RunCounter : public HandlerObserver
{
public:
    // Counts every run from its construction to its end.
    void reset();

    int runs(Handler handler) const { return runs_[index(handler)]; }
    int totalRuns() const { return total_; }
    int maxActive() const { return maxActive_; }         // all five handlers together
    int maxActiveChanges() const { return maxChanges_; } // EdBitChange alone
    int active() const { return active_; }

    void entered(Handler handler, const QString &bitText) override;
    void left(Handler handler, const QString &bitText) noexcept override;

private:
    static std::size_t index(Handler handler) { return static_cast<std::size_t>(handler); }

    std::array<int, allHandlers.size()> runs_{};
    int total_ = 0;
    int active_ = 0;
    int activeChanges_ = 0;
    int maxActive_ = 0;
    int maxChanges_ = 0;
    ObserverScope scope_{*this}; // last: installed once the counts exist
};
