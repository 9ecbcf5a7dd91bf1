#include "recorder/chainrecorder.h"

#include "controls/checkbox.h"
#include "controls/edit.h"
#include "controls/radiogroup.h"
#include "form/menue.h"
#include "recorder/handlersource.h"

#include <QAbstractButton>
#include <algorithm>
#include <utility>

ChainRecorder::ChainRecorder(const TVRekord &window, EventSink onEvent)
    : window_(window), reader_(window), onEvent_(std::move(onEvent))
{
    resync();
}

void ChainRecorder::resync()
{
    last_ = reader_.capture();
    lastFocus_ = focusName();
}

void ChainRecorder::beginEvent()
{
    resync();
    begunByHand_ = true;
    open();
}

ChainEvent ChainRecorder::endEvent()
{
    close();
    begunByHand_ = false;
    return std::exchange(event_, {});
}

void ChainRecorder::open()
{
    event_ = ChainEvent{};
    event_.before = last_;
    event_.focusBefore = lastFocus_;
    shownKind_ = last_.kind;
    shownPayload_ = last_.payload;
    recordLine_ = 0;
    localsBeforeRecordLine_ = 0;
    open_ = true;
}

void ChainRecorder::close()
{
    open_ = false;
    event_.after = reader_.capture();
    event_.focusAfter = focusName();
    last_ = event_.after;
    lastFocus_ = event_.focusAfter;
}

void ChainRecorder::entered(Handler handler, const QString &bitText)
{
    if (!open_)
        open();
    noteRecordChange(depth_, 0);
    addRunStep(ChainStep::Type::RunBegins, handler, bitText);
    event_.steps.last().line = line_;
    event_.totals.entered(handler);
    ++depth_;
}

void ChainRecorder::left(Handler handler, const QString &bitText) noexcept
{
    const int inner = depth_;
    depth_ = inner - 1;
    event_.totals.left(handler);
    try {
        noteRecordChange(inner, 0);
        addRunStep(ChainStep::Type::RunEnds, handler, bitText);
    } catch (...) {
        // Out of memory: the step is missing from the record, the run goes on.
    }
    if (depth_ > 0 || begunByHand_)
        return;
    try {
        close();
        if (onEvent_)
            onEvent_(event_);
    } catch (...) {
        // As above: the event is lost to the record, not to the window.
    }
    event_ = {};
}

void ChainRecorder::addRunStep(ChainStep::Type type, Handler handler, const QString &bitText)
{
    ChainStep step;
    step.type = type;
    step.depth = depth_;
    step.handler = handler;
    step.text = bitText;
    step.state = reader_.capture();
    event_.steps.append(std::move(step));
}

void ChainRecorder::setting(const Edit &box, const QString &text)
{
    ChainStep &step = addSetting(box, ChainStep::Control::Edit, box.text() == text);
    step.text = text;
    step.state.text = text;
}

void ChainRecorder::setting(const RadioGroup &group, int itemIndex)
{
    ChainStep &step =
        addSetting(group, ChainStep::Control::RadioGroup, group.itemIndex() == itemIndex);
    const bool isItem = itemIndex >= 0 && itemIndex < group.count();
    step.text = isItem ? group.items().at(itemIndex) : QStringLiteral("none");
    step.value = itemIndex;
    // The group limits the index to its items, "none" included.
    const int selected = std::clamp(itemIndex, -1, group.count() - 1);
    if (&group == window_.RaGrType())
        step.state.colour = selected;
    else if (&group == window_.RaGrBoolean())
        step.state.boolean = selected;
}

void ChainRecorder::setting(const CheckBox &box, bool ticked)
{
    ChainStep &step = addSetting(box, ChainStep::Control::CheckBox, box.isChecked() == ticked);
    step.value = ticked ? 1 : 0;
    if (const int ordinal = reader_.colourOrdinal(box); ordinal >= 0) {
        const auto bit = static_cast<std::uint8_t>(colourBit(ordinal));
        step.state.ticked =
            static_cast<std::uint8_t>(ticked ? step.state.ticked | bit : step.state.ticked & ~bit);
    }
}

// The readings as they will be once the setting is made: what the control
// shows now with the new value put in (the caller does that).
ChainStep &ChainRecorder::addSetting(const QObject &control, ChainStep::Control type,
                                     bool unchanged)
{
    if (!open_)
        open();
    noteRecordChange(depth_, line_);
    ChainStep step;
    step.type = ChainStep::Type::Setting;
    step.line = line_;
    step.depth = depth_;
    step.controlType = type;
    step.control = control.objectName();
    step.unchanged = unchanged;
    step.state = reader_.capture();
    event_.steps.append(std::move(step));
    return event_.steps.last();
}

void ChainRecorder::reached(std::source_location where) noexcept
{
    line_ = static_cast<int>(where.line());
}

namespace
{

// The reading a statement copies that reads these names: a control, or the
// record's Payload as its Kind reads it; nothing where it reads neither.
CopiedFrom readingOf(const QStringList &names, TValueKind kind)
{
    for (const QString &name : names) {
        if (name == EdBitName)
            return CopiedFrom::BitText;
        if (name == RaGrBooleanName)
            return CopiedFrom::Boolean;
        if (name == RaGrTypeName)
            return CopiedFrom::Colour;
        if (name == QLatin1String("colourBox") || name.startsWith(QLatin1String("CkBox")))
            return CopiedFrom::ColourSet;
        if (name == QLatin1String("ValueRecord")) {
            switch (kind) {
            case vkBits:
                return CopiedFrom::BitText;
            case vkBoolean:
                return CopiedFrom::Boolean;
            case vkColour:
                return CopiedFrom::Colour;
            case vkColourSet:
                return CopiedFrom::ColourSet;
            }
        }
    }
    return CopiedFrom::Nothing;
}

} // namespace

void ChainRecorder::local(std::source_location declared, std::source_location where,
                          const QString &value)
{
    if (!open_) // a handler run outside an event: nothing to keep it for
        return;
    const HandlerSource &source = HandlerSource::builtIn();
    const int declaredLine = static_cast<int>(declared.line());
    const int line = static_cast<int>(where.line());
    auto name = localNames_.constFind(declaredLine);
    if (name == localNames_.cend())
        name = localNames_.insert(declaredLine, source.localDeclaredAt(declaredLine));
    const QString key = QString::number(line) + u' ' + *name;
    auto read = namesRead_.constFind(key);
    if (read == namesRead_.cend())
        read = namesRead_.insert(key, namesIn(source.valueMadeAt(line, *name)));
    CopiedFrom from = readingOf(*read, ValueRecord.Kind);
    // An assignment that reads no reading, such as t = "0" + t, keeps the
    // copy what it was.
    if (from == CopiedFrom::Nothing && line != declaredLine) {
        for (auto earlier = event_.locals.crbegin(); earlier != event_.locals.crend(); ++earlier) {
            if (earlier->depth == depth_ && earlier->name == *name) {
                from = earlier->from;
                break;
            }
        }
    }
    event_.locals.append(LocalAssignment{.step = int(event_.steps.size()),
                                         .depth = depth_,
                                         .name = *name,
                                         .value = value,
                                         .from = from,
                                         .line = line});
}

void ChainRecorder::recordAssigned(std::source_location where)
{
    if (!open_)
        return;
    recordLine_ = static_cast<int>(where.line());
    localsBeforeRecordLine_ = event_.locals.size();
}

// A change of the record shows as a step at the next run's start or end or
// setting, at the line of the last write that made it.
void ChainRecorder::noteRecordChange(int depth, int line)
{
    if (ValueRecord.Kind == shownKind_ && ValueRecord.Payload == shownPayload_)
        return;
    ChainStep step;
    step.type = ChainStep::Type::RecordChange;
    step.depth = depth;
    step.line = recordLine_ > 0 ? recordLine_ : line;
    step.state = reader_.capture();
    // The locals assigned after that write hold from the step after it.
    const int index = int(event_.steps.size());
    for (qsizetype i = localsBeforeRecordLine_; i < event_.locals.size(); ++i) {
        LocalAssignment &local = event_.locals[i];
        if (local.step == index && local.depth == depth)
            ++local.step;
    }
    event_.steps.append(std::move(step));
    recordLine_ = 0;
    localsBeforeRecordLine_ = event_.locals.size();
    shownKind_ = ValueRecord.Kind;
    shownPayload_ = ValueRecord.Payload;
}

// "EdBit", "CkBoxGelb", "RaGrType item Blau"; "nothing" when no control has it.
QString ChainRecorder::focusName() const
{
    const QWidget *widget = window_.focusWidget();
    if (!widget)
        return QStringLiteral("nothing");
    if (!widget->objectName().isEmpty())
        return widget->objectName();
    if (const auto *item = qobject_cast<const QAbstractButton *>(widget);
        item && item->parentWidget() && !item->parentWidget()->objectName().isEmpty())
        return QStringLiteral("%1 item %2").arg(item->parentWidget()->objectName(), item->text());
    return QString::fromLatin1(widget->metaObject()->className());
}
