#include "form/handlertrace.h"

#include <QLineEdit>

namespace
{
// The most recently installed scope; each links to the one installed before it.
ObserverScope *innermost = nullptr;
} // namespace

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
    return "?";
}

ObserverScope::ObserverScope(HandlerObserver &observer) : observer_(observer), outer_(innermost)
{
    innermost = this;
}

ObserverScope::~ObserverScope()
{
    // Scopes normally end in the reverse order of their start; one that ends
    // early is unlinked wherever it stands.
    for (ObserverScope **link = &innermost; *link; link = &(*link)->outer_) {
        if (*link == this) {
            *link = outer_;
            return;
        }
    }
}

void HandlerTrace::setting(const Edit &box, const QString &text)
{
    for (ObserverScope *s = innermost; s; s = s->outer_)
        s->observer_.setting(box, text);
}

void HandlerTrace::setting(const RadioGroup &group, int itemIndex)
{
    for (ObserverScope *s = innermost; s; s = s->outer_)
        s->observer_.setting(group, itemIndex);
}

void HandlerTrace::setting(const CheckBox &box, bool ticked)
{
    for (ObserverScope *s = innermost; s; s = s->outer_)
        s->observer_.setting(box, ticked);
}

HandlerRun::HandlerRun(Handler handler, const QLineEdit *bitBox)
    : handler_(handler), bitBox_(bitBox)
{
    if (!innermost)
        return;
    const QString text = bitBox_->text();
    ObserverScope *s = innermost;
    try {
        for (; s; s = s->outer_)
            s->observer_.entered(handler_, text);
    } catch (...) {
        // The run does not start: those told of its start are told of its end.
        for (ObserverScope *t = innermost; t != s; t = t->outer_)
            t->observer_.left(handler_, text);
        throw;
    }
}

HandlerRun::~HandlerRun()
{
    if (!innermost)
        return;
    const QString text = bitBox_->text();
    for (ObserverScope *s = innermost; s; s = s->outer_)
        s->observer_.left(handler_, text);
}
