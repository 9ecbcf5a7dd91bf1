// A long random session on the real window, checked after every user event.
#pragma once

#include "driver/invariant.h"
#include "driver/runcounter.h"
#include "form/viewstate.h"
#include "replay/userevent.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>

class TVRekord;

// An endless, reproducible stream of user events: typed characters (bits,
// other ASCII, control characters, characters outside ASCII and outside the
// basic plane), editing and focus keys, undo and redo, pastes at the caret,
// whole-text pastes and clicks on every radio item and check box.
class EventSource
{
public:
    explicit EventSource(std::uint64_t seed);

    UserEvent next();

    // A text of 0 to 9 characters (UTF-16 units may be more) drawn from all of
    // the kinds above, mostly bits.
    QString randomText();

private:
    int below(int n); // 0 .. n-1
    QString randomCharacter();

    std::mt19937_64 random_;
};

// What one event did.
struct EventOutcome {
    ViewState state; // after the event
    int runs = 0;    // handler runs it caused
    int maxActive = 0;
    int maxActiveChanges = 0;
    bool handlersStarted = false; // some event so far, this one included, ran a handler
};

// Empty when the outcome is acceptable, otherwise what is wrong.
using Check = std::function<QString(const EventOutcome &)>;

// The readings agree (once any handler has run: before that the window is in
// its start state, Kind vkBits) and the nesting stays within its bounds: at most
// 6 runs of EdBitChange and 16 handler runs active at once, 31 runs per event.
QString soakViolation(const EventOutcome &outcome);

// A fresh window, shown and active, with ValueRecord as the program starts with
// it and an empty clipboard; events applied to it are counted and checked.
class Session
{
public:
    Session();
    ~Session();

    TVRekord &window() { return *window_; }

    // Applies event, lets the event loop paint, and returns what check says.
    QString step(const UserEvent &event, const Check &check);

private:
    std::unique_ptr<TVRekord> window_;
    RunCounter counter_;
    bool handlersStarted_ = false;
};

struct Failure {
    qsizetype index = 0; // of the failing event
    QString message;
};

// Applies events to a fresh window; the first event check rejects, if any.
std::optional<Failure> replay(const QList<UserEvent> &events, const Check &check);

// From events, which fail on a fresh window, the shortest sequence found that
// still fails there: the last few events alone, then with events removed, in
// at most budget replays.
QList<UserEvent> shrink(QList<UserEvent> events, const Check &check, int budget = 3000);

// Events as script lines, characters that do not print written as \uXXXX.
QString describe(const UserEvent &event);
QString describe(const QList<UserEvent> &events);

// Replays events on a fresh window: each event with the state it leaves, its
// handler runs and what check says about it.
QString transcript(const QList<UserEvent> &events, const Check &check);

// The process's resident set size now.
qint64 residentBytes();
