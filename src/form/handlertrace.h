// A light observer of the window's handler runs, for tests and teaching tools.
//
// With no observer installed a run costs one pointer test on entry and one on
// exit. An observer sees each run of the window's handlers on entry and on exit
// with the text of the bit box at that moment, and each control setting a
// handler is about to make, with the value in the control's own type.
#pragma once

#include <QString>
#include <array>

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

class HandlerObserver
{
public:
    virtual ~HandlerObserver() = default;

    // May throw: the run then does not start, as if its handler had failed.
    virtual void entered(Handler /*handler*/, const QString & /*bitText*/) {}
    // Also called while an exception unwinds the run; must not throw.
    virtual void left(Handler /*handler*/, const QString & /*bitText*/) noexcept {}

    // A handler is about to set a control to a value; the control may already
    // hold it, and then the setting runs nothing.
    virtual void setting(const Edit & /*box*/, const QString & /*text*/) {}
    virtual void setting(const RadioGroup & /*group*/, int /*itemIndex*/) {}
    virtual void setting(const CheckBox & /*box*/, bool /*ticked*/) {}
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

private:
    friend class HandlerRun;
    friend struct InstalledObservers;

    HandlerObserver &observer_;
    ObserverScope *outer_;
};

// A handler's setting of a control: the installed observers are told of it,
// then the control is set, which may run its own handler nested. The one way
// the handlers set a control, so that no setting goes unreported.
void setByHandler(Edit &box, const QString &text);
void setByHandler(RadioGroup &group, int itemIndex);
void setByHandler(CheckBox &box, bool ticked);

// Marks one run of a handler for its lifetime.
class HandlerRun
{
public:
    // bitBox is read only when somebody listens.
    HandlerRun(Handler handler, const QLineEdit *bitBox);
    ~HandlerRun();

    HandlerRun(const HandlerRun &) = delete;
    HandlerRun &operator=(const HandlerRun &) = delete;

private:
    Handler handler_;
    const QLineEdit *bitBox_;
};
