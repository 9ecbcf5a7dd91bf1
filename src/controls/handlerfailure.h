// An exception thrown by a handler, kept out of Qt's own frames.
//
// Qt's widget and event code is not built to be unwound by an exception: what
// its frames hold would leak, and Qt calls it undefined behaviour. So the
// control layer calls a control's event handlers through HandlerFailure::call(),
// which keeps what they throw instead of letting it through the toolkit's
// frames (between call() and the handler lies only the emitted signal's own
// activation, in QtCore). Where one of
// the control layer's setters returns to its caller (a handler whose nested run
// failed), the setter throws the kept failure again; the enclosing handler
// stops there as it would have if the exception had passed through, and so on
// out to the run the user's event started. What that run throws stays kept
// until whoever delivered the event takes it: the application shows it in a
// message box, the trace tool reports it.
//
// While a failure is kept no handler runs: an exception passing through would
// have left them out too. Code that changes a control outside any event
// (tests, tools) takes the failure itself; a setter throws it at once.
#pragma once

#include <QString>
#include <exception>
#include <utility>

class HandlerFailure
{
public:
    // Calls emitEvent, which raises a control's event and so runs the handlers
    // bound to it, and keeps what they throw.
    template <typename EmitEvent> static void call(EmitEvent &&emitEvent) noexcept
    {
        if (kept_)
            return;
        ++running_;
        try {
            std::forward<EmitEvent>(emitEvent)();
        } catch (...) {
            kept_ = std::current_exception();
        }
        --running_;
    }

    // Marks where a setter of the control layer begins; rethrowNew() where it
    // returns throws a failure kept since then.
    class SetterCall
    {
    public:
        SetterCall() : keptBefore_(kept_ != nullptr) {}
        void rethrowNew() const
        {
            if (kept_ && !keptBefore_)
                std::rethrow_exception(std::exchange(kept_, nullptr));
        }

    private:
        bool keptBefore_;
    };

    static bool isKept() { return kept_ != nullptr; }
    // True while a handler runs, at any depth.
    static bool handlerRunning() { return running_ > 0; }
    // The kept failure, if any; nothing is kept afterwards.
    static std::exception_ptr take() { return std::exchange(kept_, nullptr); }

    // What a failure says, for the user: a std::exception's what(), or a
    // general text for anything else.
    static QString describe(const std::exception_ptr &failure);

private:
    // One user-interface thread: the window's handlers run on no other.
    static inline std::exception_ptr kept_;
    static inline int running_ = 0;
};
