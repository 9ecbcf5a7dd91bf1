#include "form/handlertrace.h"

#include "controls/checkbox.h"
#include "controls/edit.h"
#include "controls/radiogroup.h"

#include <QLineEdit>

namespace
{
// The most recently installed scope; each links to the one installed before it.
ObserverScope *innermost = nullptr;
} // namespace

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

// Tells every installed observer, the most recently installed first.
struct InstalledObservers {
    template <typename Control, typename Value>
    static void tellSetting(const Control &control, const Value &value)
    {
        for (ObserverScope *s = innermost; s; s = s->outer_)
            s->observer_.setting(control, value);
    }
};

void setByHandler(Edit &box, const QString &text)
{
    InstalledObservers::tellSetting(box, text);
    box.setText(text);
}

void setByHandler(RadioGroup &group, int itemIndex)
{
    InstalledObservers::tellSetting(group, itemIndex);
    group.setItemIndex(itemIndex);
}

void setByHandler(CheckBox &box, bool ticked)
{
    InstalledObservers::tellSetting(box, ticked);
    box.setTicked(ticked);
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
