// A light observer of the window's handler runs, for tests and teaching tools.
//
// With no observer installed a run costs one pointer test on entry and one on
// exit, and so does each hook below. An observer sees each run of the window's
// handlers on entry and on exit with the text of the bit box at that moment,
// and each control setting a handler is about to make, with the value in the
// control's own type; it hears the line of menue.cpp each of them comes from,
// the handlers' local variables as they are assigned, and where the handlers
// have written ValueRecord.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <source_location>
#include <string>

class CheckBox;
class Edit;
class QLineEdit;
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

// The reading of the window a handler's local variable was copied from, so
// that an observer can tell when the copy no longer agrees with it.
enum class CopiedFrom : std::uint8_t { Nothing, BitText, Boolean, Colour, ColourSet };

class HandlerObserver
{
public:
    virtual ~HandlerObserver() = default;

    // The line of the handlers' source (menue.cpp) that the next entered() or
    // setting() comes from: the run's start, the setting's statement.
    virtual void reachedLine(int /*line*/) noexcept {}

    // May throw: the run then does not start, as if its handler had failed.
    virtual void entered(Handler /*handler*/, const QString & /*bitText*/) {}
    // Also called while an exception unwinds the run; must not throw.
    virtual void left(Handler /*handler*/, const QString & /*bitText*/) noexcept {}

    // A handler is about to set a control to a value; the control may already
    // hold it, and then the setting runs nothing.
    virtual void setting(const Edit & /*box*/, const QString & /*text*/) {}
    virtual void setting(const RadioGroup & /*group*/, int /*itemIndex*/) {}
    virtual void setting(const CheckBox & /*box*/, bool /*ticked*/) {}

    // A local variable of the running handler was just assigned: its name, its
    // value written as a C++ literal ("\"0001\"", "'0'", "4").
    virtual void local(const char * /*name*/, const QString & /*value*/, CopiedFrom /*from*/,
                       int /*line*/)
    {
    }
    // The running handler has written ValueRecord on the lines above this one.
    virtual void recordWritten(int /*line*/) {}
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

// A handler's setting of a control: the installed observers are told of it,
// then the control is set, which may run its own handler nested. The one way
// the handlers set a control, so that no setting goes unreported.
// The statement's line is told to the observers too.
void setByHandler(Edit &box, const QString &text,
                  std::source_location where = std::source_location::current());
void setByHandler(RadioGroup &group, int itemIndex,
                  std::source_location where = std::source_location::current());
void setByHandler(CheckBox &box, bool ticked,
                  std::source_location where = std::source_location::current());

// Marks one run of a handler for its lifetime.
class HandlerRun
{
public:
    // bitBox is read only when somebody listens; where is the run's start.
    HandlerRun(Handler handler, const QLineEdit *bitBox,
               std::source_location where = std::source_location::current());
    ~HandlerRun();

    HandlerRun(const HandlerRun &) = delete;
    HandlerRun &operator=(const HandlerRun &) = delete;

private:
    Handler handler_;
    const QLineEdit *bitBox_;
};

// What observers are told by the hooks below, once somebody listens; out of
// line, so that a handler holds only the test. A local's value reaches them as
// a C++ literal, escaped where a terminal would not show a character as itself.
void tellLocal(const char *name, int value, CopiedFrom from, std::source_location where);
void tellLocal(const char *name, char value, CopiedFrom from, std::source_location where);
void tellLocal(const char *name, const std::string &value, CopiedFrom from,
               std::source_location where);
void tellLocal(const char *name, const QString &value, CopiedFrom from, std::source_location where);
void tellRecordWritten(std::source_location where);

// A handler's hook for its local variable, put on the line after the
// assignment: observers hear the name and the value it holds now. from: the
// reading of the window it is a copy of.
template <typename Value>
inline void traceLocal(const char *name, const Value &value, CopiedFrom from = CopiedFrom::Nothing,
                       std::source_location where = std::source_location::current())
{
    if (ObserverScope::anyInstalled()) [[unlikely]]
        tellLocal(name, value, from, where);
}

// A handler's hook after it has written ValueRecord and before it acts on the
// window again: observers see the record's new value with this line.
inline void traceRecord(std::source_location where = std::source_location::current())
{
    if (ObserverScope::anyInstalled()) [[unlikely]]
        tellRecordWritten(where);
}
