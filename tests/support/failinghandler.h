// Makes a handler's run fail as it starts, to see what the program does then.
#pragma once

#include "form/handlerobserver.h"

#include <functional>
#include <stdexcept>

// Fails the first run of one handler, while armed, by calling fail() (which
// throws) on its entry; counts the runs that are active.
class FailingHandler : public HandlerObserver
{
public:
    using Failure = std::function<void()>;

    explicit FailingHandler(
        Handler failing, Failure fail = [] { throw std::runtime_error("out of paper"); })
        : failing_(failing), fail_(std::move(fail))
    {
    }

    void entered(Handler handler, const QString &) override
    {
        if (armed && handler == failing_) {
            armed = false;
            ++failures;
            fail_();
        }
        ++active;
    }
    void left(Handler, const QString &) noexcept override { --active; }

    bool armed = true;
    int failures = 0;
    int active = 0;

private:
    Handler failing_;
    Failure fail_;
    ObserverScope scope_{*this};
};
