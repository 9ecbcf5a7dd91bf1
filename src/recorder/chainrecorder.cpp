#include "recorder/chainrecorder.h"

#include "controls/checkbox.h"
#include "controls/edit.h"
#include "controls/radiogroup.h"
#include "form/menue.h"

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

void ChainRecorder::reachedLine(int line) noexcept
{
    line_ = line;
}

void ChainRecorder::local(const char *name, const QString &value, CopiedFrom from, int line)
{
    if (!open_) // a handler run outside an event: nothing to keep it for
        return;
    event_.locals.append(LocalAssignment{.step = int(event_.steps.size()),
                                         .depth = depth_,
                                         .name = QString::fromLatin1(name),
                                         .value = value,
                                         .from = from,
                                         .line = line});
}

void ChainRecorder::recordWritten(int line)
{
    if (open_)
        noteRecordChange(depth_, line);
}

void ChainRecorder::noteRecordChange(int depth, int line)
{
    if (ValueRecord.Kind == shownKind_ && ValueRecord.Payload == shownPayload_)
        return;
    ChainStep step;
    step.type = ChainStep::Type::RecordChange;
    step.depth = depth;
    step.line = line;
    step.state = reader_.capture();
    event_.steps.append(std::move(step));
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
