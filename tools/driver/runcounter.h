// Counts the handler runs of one user event and how deep they nest.
#pragma once

#include "form/handlerobserver.h"
#include "recorder/runtotals.h"

class RunCounter : public HandlerObserver
{
public:
    // Counts every run from its construction to its end.
    void reset() { totals_ = {}; }

    int runs(Handler handler) const { return totals_.runs(handler); }
    int totalRuns() const { return totals_.totalRuns(); }
    int maxActive() const { return totals_.maxActive(); } // all five handlers together
    int maxActiveChanges() const { return totals_.maxActiveChanges(); } // EdBitChange alone
    int active() const { return totals_.active(); }

    void entered(Handler handler, const QString &) override { totals_.entered(handler); }
    void left(Handler handler, const QString &) noexcept override { totals_.left(handler); }

private:
    RunTotals totals_;
    ObserverScope scope_{*this}; // last: installed once the counts exist
};
