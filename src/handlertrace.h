// A light observer of the window's handler runs, for tests and teaching tools.
//
// With no observer installed a run costs one pointer test on entry and one on
// exit. An observer sees each run of the window's handlers on entry and on exit
// with the text of the bit box at that moment, and each control setting a
// handler is about to make.
#pragma once

#include <QString>

class QLineEdit;

enum class Handler {
    EdBitChange,
    UpdateViewsFromBits,
    RaGrBooleanClick,
    RaGrTypeClick,
    CkBoxGelbClick,
};

const char *handlerName(Handler handler);

class HandlerObserver
{
public:
    virtual ~HandlerObserver() = default;

    // May throw: the run then does not start, as if its handler had failed.
    virtual void entered(Handler handler, const QString &bitText) = 0;
    // Also called while an exception unwinds the run; must not throw.
    virtual void left(Handler handler, const QString &bitText) noexcept = 0;
    // A handler is about to set control (its component name) to value.
    virtual void setting(const QString & /*control*/, const QString & /*value*/) {}
};

namespace HandlerTrace
{
// Installs observer (nullptr: none) and returns the one it replaces.
HandlerObserver *setObserver(HandlerObserver *observer);
HandlerObserver *observer();
} // namespace HandlerTrace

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
