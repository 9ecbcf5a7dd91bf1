/*
 * Keeps one process-wide observer pointer and names the handlers. A HandlerRun reports its handler
 * and the bit box's text to that observer when it is built and again when it is destroyed. It
 * reads the pointer afresh each time, so an observer installed or removed in the middle of a run
 * sees only one half of it.
 */
#include "handlertrace.h"

#include <QLineEdit>

namespace
{
HandlerObserver *currentObserver = nullptr;
}

const char *handlerName(Handler handler)
{
    switch (handler) {
    case Handler::EdBitChange:
        return "EdBitChange";
    case Handler::UpdateViewsFromBits:
        return "UpdateViewsFromBits";
    case Handler::RaGrBooleanClick:
        return "RaGrBooleanClick";
    case Handler::RaGrTypeClick:
        return "RaGrTypeClick";
    case Handler::CkBoxGelbClick:
        return "CkBoxGelbClick";
    }
    // Reached only for a value outside the enum's five cases.
    return "?";
}

HandlerObserver *HandlerTrace::setObserver(HandlerObserver *observer)
{
    HandlerObserver *previous = currentObserver;
    currentObserver = observer;
    return previous;
}

HandlerObserver *HandlerTrace::observer()
{
    return currentObserver;
}

HandlerRun::HandlerRun(Handler handler, const QLineEdit *bitBox)
    : handler_(handler), bitBox_(bitBox)
{
    if (HandlerObserver *o = currentObserver)
        o->entered(handler_, bitBox_->text());
}

HandlerRun::~HandlerRun()
{
    if (HandlerObserver *o = currentObserver)
        o->left(handler_, bitBox_->text());
}
