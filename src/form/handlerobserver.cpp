#include "form/handlerobserver.h"

#include "controls/settinglistener.h"
#include "form/handlerhooks.h"
#include "util/printabletext.h"

#include <QLineEdit>

// Tells every installed observer, the most recently installed first, of what
// a running handler does. Out of line, so that with nobody listening a hook
// costs the one test.
struct InstalledObservers {
    template <typename Tell> static void tellEach(Tell tell)
    {
        for (ObserverScope *s = ObserverScope::innermost_; s; s = s->outer_)
            tell(s->observer_);
    }

    [[gnu::noinline]] static void tellEntered(Handler handler, const QLineEdit &bitBox,
                                              std::source_location where)
    {
        const QString text = bitBox.text();
        ObserverScope *s = ObserverScope::innermost_;
        try {
            for (; s; s = s->outer_) {
                s->observer_.reached(where);
                s->observer_.entered(handler, text);
            }
        } catch (...) {
            // The run does not start: those told of its start are told of its end.
            for (ObserverScope *t = ObserverScope::innermost_; t != s; t = t->outer_)
                t->observer_.left(handler, text);
            throw;
        }
        ++running;
    }

    [[gnu::noinline]] static void tellLeft(Handler handler, const QLineEdit &bitBox) noexcept
    {
        // A scope installed while the run was going on was not told of its start.
        if (running > 0)
            --running;
        const QString text = bitBox.text();
        tellEach([&](HandlerObserver &observer) { observer.left(handler, text); });
    }

    // Hears the controls' setters and tells of the settings a running handler
    // makes; a setting outside every run (a reset, a test) is nobody's step.
    struct Settings final : SettingListener {
        template <typename Control, typename Value>
        static void tell(const Control &control, const Value &value, std::source_location where)
        {
            if (running == 0)
                return;
            tellEach([&](HandlerObserver &observer) {
                observer.reached(where);
                observer.setting(control, value);
            });
        }

        void setting(const Edit &box, const QString &text, std::source_location where) override
        {
            tell(box, text, where);
        }
        void setting(const RadioGroup &group, int itemIndex, std::source_location where) override
        {
            tell(group, itemIndex, where);
        }
        void setting(const CheckBox &box, bool checked, std::source_location where) override
        {
            tell(box, checked, where);
        }
    };
    static inline Settings settings;

    // Handler runs going on that the observers were told of.
    static inline int running = 0;
};

ObserverScope::ObserverScope(HandlerObserver &observer) : observer_(observer), outer_(innermost_)
{
    innermost_ = this;
    SettingListener::install(&InstalledObservers::settings);
}

ObserverScope::~ObserverScope()
{
    // Scopes normally end in the reverse order of their start; one that ends
    // early is unlinked wherever it stands.
    for (ObserverScope **link = &innermost_; *link; link = &(*link)->outer_) {
        if (*link == this) {
            *link = outer_;
            break;
        }
    }
    if (!innermost_) {
        SettingListener::install(nullptr);
        InstalledObservers::running = 0;
    }
}

HandlerRun::HandlerRun(Handler handler, const QLineEdit *bitBox, std::source_location where)
    : handler_(handler), bitBox_(bitBox)
{
    if (ObserverScope::anyInstalled()) [[unlikely]]
        InstalledObservers::tellEntered(handler_, *bitBox_, where);
}

HandlerRun::~HandlerRun()
{
    if (ObserverScope::anyInstalled()) [[unlikely]]
        InstalledObservers::tellLeft(handler_, *bitBox_);
}

void tellRecordAssigned(std::source_location where)
{
    if (InstalledObservers::running == 0)
        return;
    InstalledObservers::tellEach(
        [&](HandlerObserver &observer) { observer.recordAssigned(where); });
}

namespace
{

QString literal(int value)
{
    return QString::number(value);
}

QString literal(char value)
{
    const auto byte = static_cast<unsigned char>(value);
    if (byte == '\'' || byte == '\\')
        return QStringLiteral("'\\%1'").arg(QLatin1Char(value));
    if (byte >= 0x20 && byte < 0x7f)
        return QStringLiteral("'%1'").arg(QLatin1Char(value));
    return QStringLiteral("'\\x%1'").arg(uint(byte), 2, 16, QLatin1Char('0'));
}

QString literal(const std::string &value)
{
    return quotedEscapedText(QString::fromStdString(value));
}

QString literal(const QString &value)
{
    return quotedEscapedText(value);
}

template <typename Value>
void tellEachLocal(std::source_location declared, std::source_location where, const Value &value)
{
    if (InstalledObservers::running == 0)
        return;
    const QString text = literal(value);
    InstalledObservers::tellEach(
        [&](HandlerObserver &observer) { observer.local(declared, where, text); });
}

} // namespace

void tellLocal(std::source_location declared, std::source_location where, int value)
{
    tellEachLocal(declared, where, value);
}

void tellLocal(std::source_location declared, std::source_location where, char value)
{
    tellEachLocal(declared, where, value);
}

void tellLocal(std::source_location declared, std::source_location where, const std::string &value)
{
    tellEachLocal(declared, where, value);
}

void tellLocal(std::source_location declared, std::source_location where, const QString &value)
{
    tellEachLocal(declared, where, value);
}
