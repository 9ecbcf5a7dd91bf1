// The observer of the window's handler runs, for tests and teaching tools.
//
// An observer sees each run of the window's handlers on entry and on exit
// with the text of the bit box at that moment, each control setting a running
// handler is about to make (the control's own setter tells, see
// controls/settinglistener.h), each assignment a running handler makes to a
// field of ValueRecord, and each value a handler's watched local takes; with
// each of them the place in the handlers' source it comes from. What the
// handlers hold for it is in handlerhooks.h; with no observer installed each
// of those hooks costs one test of a pointer.
#pragma once

#include <QString>
#include <array>
#include <source_location>

class CheckBox;
class Edit;
class RadioGroup;

// The window's handlers, each named once: the enumeration, the list of all
// and the names below are made from this one list.
#define VARIANTER_HANDLERS(handler)                                                                \
    handler(EdBitChange) handler(UpdateViewsFromBits) handler(RaGrBooleanClick)                    \
        handler(RaGrTypeClick) handler(CkBoxGelbClick)

#define VARIANTER_HANDLER_ENUMERATOR(name) name,
enum class Handler { VARIANTER_HANDLERS(VARIANTER_HANDLER_ENUMERATOR) };
#undef VARIANTER_HANDLER_ENUMERATOR

// Every handler, in the order of the enumeration.
#define VARIANTER_HANDLER_VALUE(name) Handler::name,
inline constexpr std::array allHandlers{VARIANTER_HANDLERS(VARIANTER_HANDLER_VALUE)};
#undef VARIANTER_HANDLER_VALUE

// The handler's name as the window's slot is called: "EdBitChange", ...
#define VARIANTER_HANDLER_NAME(name) #name,
inline constexpr std::array<const char *, allHandlers.size()> handlerNames{
    VARIANTER_HANDLERS(VARIANTER_HANDLER_NAME)};
#undef VARIANTER_HANDLER_NAME

inline const char *handlerName(Handler handler)
{
    return handlerNames.at(static_cast<std::size_t>(handler));
}

class HandlerObserver
{
public:
    virtual ~HandlerObserver() = default;

    // Where the next entered() or setting() comes from: the run's start, the
    // setting's statement.
    virtual void reached(std::source_location /*where*/) noexcept {}

    // May throw: the run then does not start, as if its handler had failed.
    virtual void entered(Handler /*handler*/, const QString & /*bitText*/) {}
    // Also called while an exception unwinds the run; must not throw.
    virtual void left(Handler /*handler*/, const QString & /*bitText*/) noexcept {}

    // A running handler is about to set a control to a value; the control may
    // already hold it, and then the setting runs nothing.
    virtual void setting(const Edit & /*box*/, const QString & /*text*/) {}
    virtual void setting(const RadioGroup & /*group*/, int /*itemIndex*/) {}
    virtual void setting(const CheckBox & /*box*/, bool /*ticked*/) {}

    // A running handler has just assigned a field of ValueRecord at where.
    virtual void recordAssigned(std::source_location /*where*/) {}
    // A watched local of a running handler has just taken a value: the
    // declaration that names it, where it took the value (the declaration
    // itself or an assignment), and the value written as a C++ literal
    // ("\"0001\"", "'0'", "4").
    virtual void local(std::source_location /*declared*/, std::source_location /*where*/,
                       const QString & /*value*/)
    {
    }
};

// Installs an observer for its own lifetime. Scopes nest: every installed
// observer sees every call, the most recently installed first, so a counter and
// a printer can listen to the same runs without knowing of each other.
class ObserverScope
{
public:
    explicit ObserverScope(HandlerObserver &observer);
    ~ObserverScope();

    ObserverScope(const ObserverScope &) = delete;
    ObserverScope &operator=(const ObserverScope &) = delete;

    // Whether anybody listens at all: the one test a hook makes.
    static bool anyInstalled() noexcept { return innermost_ != nullptr; }

private:
    friend struct InstalledObservers;

    HandlerObserver &observer_;
    ObserverScope *outer_;
    // The most recently installed scope; each links to the one installed before it.
    static inline ObserverScope *innermost_ = nullptr;
};
