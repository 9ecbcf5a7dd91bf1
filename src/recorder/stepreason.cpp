#include "recorder/stepreason.h"

#include "form/menue.h"
#include "recorder/recordmeaning.h"
#include "transform/transform.h"
#include "util/printabletext.h"

#include <QCoreApplication>

namespace
{

struct StepReasonWords {
    Q_DECLARE_TR_FUNCTIONS(StepReason)
};

const ViewState &stateBefore(const ChainEvent &event, int step)
{
    return step > 0 ? event.steps.at(step - 1).state : event.before;
}

// The start of the run step belongs to (a run's start and end: that run's); -1 outside every run.
int runStart(const ChainEvent &event, int step)
{
    const ChainStep &at = event.steps.at(step);
    if (at.type == ChainStep::Type::RunBegins)
        return step;
    int closed = at.type == ChainStep::Type::RunEnds ? 1 : 0;
    for (int i = step - 1; i >= 0; --i) {
        const ChainStep::Type type = event.steps.at(i).type;
        if (type == ChainStep::Type::RunEnds) {
            ++closed;
        } else if (type == ChainStep::Type::RunBegins) {
            if (closed == 0)
                return i;
            --closed;
        }
    }
    return -1;
}

QString bitText(std::uint8_t byte)
{
    return QString::fromStdString(ByteToBitText(byte));
}

std::uint8_t byteOf(const QString &text)
{
    return BitTextToByte(text.toStdString());
}

bool isBox(const ChainStep &step)
{
    return step.type == ChainStep::Type::Setting &&
           step.controlType == ChainStep::Control::CheckBox;
}

bool isSetting(const ChainStep &step, QLatin1StringView control)
{
    return step.type == ChainStep::Type::Setting && step.control == control;
}

bool isRecord(const ChainStep &step, std::uint8_t kind)
{
    return step.type == ChainStep::Type::RecordChange && step.state.kind == kind;
}

// UpdateViewsFromBits, whose run starts at begin: the colour, Boolean and set steps.
StepReason updateViewsFromBits(const ChainEvent &event, int begin, int step, StepReason reason)
{
    const ChainStep &at = event.steps.at(step);
    const QString entry = event.steps.at(begin).text;
    const int direct = event.steps.at(begin).depth + 1;
    if (isRecord(at, vkColour) || isSetting(at, QLatin1StringView("RaGrType"))) {
        const int v = byteOf(entry);
        reason.input = entry;
        reason.number = v;
        reason.result = v < 4 ? v : 4;
        reason.sentence = v < 4
                              ? StepReasonWords::tr(
                                    "reads \"%1\" as %2; %2 is a colour (0–3), so Payload %2 = %3 "
                                    "and RaGrType to %3")
                                    .arg(escapedText(entry), QString::number(v), colourItemName(v))
                              : StepReasonWords::tr(
                                    "reads \"%1\" as %2; %2 is no colour (0–3), so Payload 4 = no "
                                    "colour and RaGrType to none")
                                    .arg(escapedText(entry), QString::number(v));
        return reason;
    }
    if (isRecord(at, vkBoolean) || isSetting(at, QLatin1StringView("RaGrBoolean"))) {
        // The Payload before the Boolean step changed it.
        int before = step;
        if (at.type == ChainStep::Type::Setting && step > 0 &&
            isRecord(event.steps.at(step - 1), vkBoolean))
            before = step - 1;
        const int payload = stateBefore(event, before).payload;
        reason.input = entry;
        reason.number = payload;
        reason.result = payload != 0 ? 1 : 0;
        reason.sentence =
            payload == 0 ? StepReasonWords::tr(
                               "Payload is 0 after the colour step and the runs it set off, so "
                               "False: Payload 0 and RaGrBoolean to False")
                         : StepReasonWords::tr(
                               "Payload is %1 after the colour step and the runs it set off, not "
                               "0, so True: Payload 1 and RaGrBoolean to True")
                               .arg(payload);
        return reason;
    }
    if (!isRecord(at, vkColourSet) && !isBox(at))
        return reason;
    // The set loop reads its copy of the bit box, taken as the loop began.
    int first = step;
    for (int i = begin + 1; i < step; ++i) {
        const ChainStep &s = event.steps.at(i);
        if (s.depth == direct && (isRecord(s, vkColourSet) || isBox(s))) {
            first = i;
            break;
        }
    }
    QString copy = stateBefore(event, first).text;
    reason.input = copy;
    while (copy.size() < 4)
        copy.prepend(u'0');
    if (at.type == ChainStep::Type::RecordChange) {
        reason.result = at.state.payload;
        reason.sentence =
            at.state.payload == 0
                ? StepReasonWords::tr(
                      "the boxes are set from \"%1\", read as \"%2\", starting from the "
                      "empty set: Payload 0")
                      .arg(escapedText(reason.input), escapedText(copy))
                : StepReasonWords::tr("the ticked boxes so far give Payload %1 = %2")
                      .arg(at.state.payload)
                      .arg(payloadMeaning(vkColourSet, at.state.payload));
        return reason;
    }
    int ordinal = 0;
    while (ordinal < 3 && colourBoxName(ordinal) != at.control)
        ++ordinal;
    const QChar digit = copy.at(copy.size() - 1 - ordinal);
    reason.number = digit == u'0' ? 0 : 1;
    reason.result = at.value;
    reason.sentence =
        digit == u'0'
            ? StepReasonWords::tr("\"%1\", read as \"%2\": the digit for %3 is 0, so %4 unticked")
                  .arg(escapedText(reason.input), escapedText(copy), colourItemName(ordinal),
                       at.control)
            : StepReasonWords::tr(
                  "\"%1\", read as \"%2\": the digit for %3 is %4, so %5 ticked and %3 "
                  "added to Payload")
                  .arg(escapedText(reason.input), escapedText(copy), colourItemName(ordinal),
                       escapedText(QString(digit)), at.control);
    return reason;
}

} // namespace

StepReason stepReason(const ChainEvent &event, int step)
{
    StepReason reason;
    if (step < 0 || step >= event.steps.size())
        return reason;
    const int begin = runStart(event, step);
    if (begin < 0)
        return reason;
    const ChainStep &at = event.steps.at(step);
    const ChainStep &run = event.steps.at(begin);
    reason.inRun = true;
    reason.handler = run.handler;
    const QString name = QString::fromLatin1(handlerName(run.handler));
    if (at.type == ChainStep::Type::RunBegins || at.type == ChainStep::Type::RunEnds) {
        reason.input = at.text;
        reason.sentence = at.type == ChainStep::Type::RunBegins
                              ? StepReasonWords::tr("%1 starts; EdBit holds \"%2\"")
                                    .arg(name, escapedText(at.text))
                              : StepReasonWords::tr("%1 ends; EdBit holds \"%2\"")
                                    .arg(name, escapedText(at.text));
        return reason;
    }

    const ViewState &entry = run.state; // what the handler found as it started
    switch (run.handler) {
    case Handler::EdBitChange:
        reason.input = run.text;
        if (at.type == ChainStep::Type::Setting) {
            reason.sentence =
                at.text == run.text
                    ? StepReasonWords::tr("reads \"%1\": only 0 and 1, so EdBit keeps \"%1\"")
                          .arg(escapedText(run.text))
                    : StepReasonWords::tr(
                          "reads \"%1\": each character but 0 and 1 becomes 0, so EdBit "
                          "to \"%2\"")
                          .arg(escapedText(run.text), escapedText(at.text));
        }
        return reason;
    case Handler::UpdateViewsFromBits:
        reason = updateViewsFromBits(event, begin, step, reason);
        break;
    case Handler::RaGrBooleanClick: {
        const int item = entry.boolean;
        reason.input = booleanItemName(item);
        reason.number = item;
        reason.result = item != 0 ? 1 : 0;
        reason.sentence =
            StepReasonWords::tr("reads RaGrBoolean: %1 (item %2), so Payload %3; writes "
                                "%2 as bits: EdBit to \"%4\"")
                .arg(reason.input)
                .arg(item)
                .arg(reason.result)
                .arg(bitText(static_cast<std::uint8_t>(item)));
        break;
    }
    case Handler::RaGrTypeClick: {
        const int item = entry.colour;
        const auto payload = static_cast<std::uint8_t>(item);
        reason.input = colourItemName(item);
        reason.number = item;
        reason.result = payload;
        reason.sentence =
            StepReasonWords::tr("reads RaGrType: %1 (item %2), so Payload %3; writes it as "
                                "bits: EdBit to \"%4\"")
                .arg(reason.input)
                .arg(item)
                .arg(payload)
                .arg(bitText(payload));
        break;
    }
    case Handler::CkBoxGelbClick: {
        const std::uint8_t ticked = entry.ticked;
        reason.input = tickedNames(ticked);
        reason.number = ticked;
        reason.result = ticked;
        reason.sentence =
            ticked == 0 ? StepReasonWords::tr(
                              "reads the four boxes: none ticked, so Payload 0 = the empty set; "
                              "writes it as bits: EdBit to \"0\"")
                        : StepReasonWords::tr(
                              "reads the four boxes: %1 ticked, so Payload %2 = %3; writes it "
                              "as bits, rot last: EdBit to \"%4\"")
                              .arg(reason.input)
                              .arg(ticked)
                              .arg(payloadMeaning(vkColourSet, ticked))
                              .arg(bitText(ticked));
        break;
    }
    }
    return reason;
}

PayloadReadings payloadReadings(std::uint8_t payload)
{
    PayloadReadings readings;
    readings.payload = payload;
    readings.bits = payloadBits(payload);
    readings.boolean = payload != 0;
    readings.isColour = payload < ColourNames.size();
    readings.members = payload;
    for (const std::uint8_t kind : {vkBits, vkBoolean, vkColour, vkColourSet})
        readings.meanings.at(kind) = payloadMeaning(kind, payload);
    return readings;
}
