/*
 * Passes what a handler does to every installed observer. Each ObserverScope pushes itself onto a
 * static list headed by innermost_, and InstalledObservers walks that list from the newest scope
 * outwards. HandlerRun tells of the entry when it is built and of the exit when it is destroyed.
 * setByHandler tells of a setting before making it. tellLocal and tellRecordWritten pass on a
 * local's value, written as a literal, or the line where the record was written. With no scope
 * installed, every walk finds nothing to tell.
 */
#include "form/handlertrace.h"

#include "controls/checkbox.h"
#include "controls/edit.h"
#include "controls/radiogroup.h"
#include "util/printabletext.h"

#include <QLineEdit>

// New scopes go in front, so the newest observer is told first.
ObserverScope::ObserverScope(HandlerObserver &observer) : observer_(observer), outer_(innermost_)
{
    innermost_ = this;
}

ObserverScope::~ObserverScope()
{
    // Scopes normally end in the reverse order of their start; one that ends
    // early is unlinked wherever it stands.
    for (ObserverScope **link = &innermost_; *link; link = &(*link)->outer_) {
        // With scopes C (newest), B and A, ending B makes C's link point at A; ending a scope not
        // in the list changes nothing.
        if (*link == this) {
            *link = outer_;
            return;
        }
    }
}

// Tells every installed observer, the most recently installed first. Out of
// line, so that with nobody listening a run or a setting costs the one test.
struct InstalledObservers {
    // Each observer gets the line just before the setting, so it can pair the two.
    template <typename Control, typename Value>
    [[gnu::noinline]] static void tellSetting(const Control &control, const Value &value,
                                              std::source_location where)
    {
        const int line = static_cast<int>(where.line());
        for (ObserverScope *s = ObserverScope::innermost_; s; s = s->outer_) {
            s->observer_.reachedLine(line);
            s->observer_.setting(control, value);
        }
    }

    [[gnu::noinline]] static void tellEntered(Handler handler, const QLineEdit &bitBox,
                                              std::source_location where)
    {
        const QString text = bitBox.text();
        const int line = static_cast<int>(where.line());
        // s stays at the scope whose entered() threw, so the catch tells left() only to the newer
        // scopes that were already told; with C, B, A and B throwing, only C hears left().
        ObserverScope *s = ObserverScope::innermost_;
        try {
            for (; s; s = s->outer_) {
                s->observer_.reachedLine(line);
                s->observer_.entered(handler, text);
            }
        } catch (...) {
            // The run does not start: those told of its start are told of its end.
            for (ObserverScope *t = ObserverScope::innermost_; t != s; t = t->outer_)
                t->observer_.left(handler, text);
            // Once rethrown, the HandlerRun is never fully built, so its destructor does not tell
            // left() a second time.
            throw;
        }
    }

    // noexcept because it runs from ~HandlerRun, possibly while an exception unwinds.
    [[gnu::noinline]] static void tellLeft(Handler handler, const QLineEdit &bitBox) noexcept
    {
        const QString text = bitBox.text();
        for (ObserverScope *s = ObserverScope::innermost_; s; s = s->outer_)
            s->observer_.left(handler, text);
    }

    template <typename Tell> static void tellEach(Tell tell)
    {
        for (ObserverScope *s = ObserverScope::innermost_; s; s = s->outer_)
            tell(s->observer_);
    }
};

void setByHandler(Edit &box, const QString &text, std::source_location where)
{
    // Observers hear the setting before the setter runs, so they have it before any handler the
    // setting starts.
    if (ObserverScope::anyInstalled())
        InstalledObservers::tellSetting(box, text, where);
    box.setText(text);
}

void setByHandler(RadioGroup &group, int itemIndex, std::source_location where)
{
    if (ObserverScope::anyInstalled())
        InstalledObservers::tellSetting(group, itemIndex, where);
    group.setItemIndex(itemIndex);
}

void setByHandler(CheckBox &box, bool ticked, std::source_location where)
{
    if (ObserverScope::anyInstalled())
        InstalledObservers::tellSetting(box, ticked, where);
    box.setTicked(ticked);
}

HandlerRun::HandlerRun(Handler handler, const QLineEdit *bitBox, std::source_location where)
    : handler_(handler), bitBox_(bitBox)
{
    if (ObserverScope::anyInstalled())
        InstalledObservers::tellEntered(handler_, *bitBox_, where);
}

HandlerRun::~HandlerRun()
{
    if (ObserverScope::anyInstalled())
        InstalledObservers::tellLeft(handler_, *bitBox_);
}

namespace
{

QString localText(int value)
{
    return QString::number(value);
}

QString localText(char value)
{
    // As unsigned, char -1 prints as '\xff' in two hex digits.
    const auto byte = static_cast<unsigned char>(value);
    if (byte == '\'' || byte == '\\')
        return QStringLiteral("'\\%1'").arg(QLatin1Char(value));
    if (byte >= 0x20 && byte < 0x7f)
        return QStringLiteral("'%1'").arg(QLatin1Char(value));
    // Any other byte becomes a lower-case hex escape: a newline becomes '\x0a'.
    return QStringLiteral("'\\x%1'").arg(uint(byte), 2, 16, QLatin1Char('0'));
}

QString localText(const std::string &value)
{
    return quotedEscapedText(QString::fromStdString(value));
}

QString localText(const QString &value)
{
    return quotedEscapedText(value);
}

template <typename Value>
void tellEachLocal(const char *name, const Value &value, CopiedFrom from,
                   std::source_location where)
{
    // Written once and shared by all observers.
    const QString text = localText(value);
    // where.line() is unsigned; observers take it as an int.
    const int line = static_cast<int>(where.line());
    InstalledObservers::tellEach(
        [&](HandlerObserver &observer) { observer.local(name, text, from, line); });
}

} // namespace

void tellLocal(const char *name, int value, CopiedFrom from, std::source_location where)
{
    tellEachLocal(name, value, from, where);
}

void tellLocal(const char *name, char value, CopiedFrom from, std::source_location where)
{
    tellEachLocal(name, value, from, where);
}

void tellLocal(const char *name, const std::string &value, CopiedFrom from,
               std::source_location where)
{
    tellEachLocal(name, value, from, where);
}

void tellLocal(const char *name, const QString &value, CopiedFrom from, std::source_location where)
{
    tellEachLocal(name, value, from, where);
}

// Only the hook's line goes out; the record itself is not passed.
void tellRecordWritten(std::source_location where)
{
    const int line = static_cast<int>(where.line());
    InstalledObservers::tellEach([&](HandlerObserver &observer) { observer.recordWritten(line); });
}
