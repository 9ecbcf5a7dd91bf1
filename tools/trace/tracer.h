// Prints the nested runs of the window's handlers as an indented tree.
#pragma once

#include "handlertrace.h"
#include "palette.h"

#include <QTextStream>
#include <cstdint>

// While it lives, each handler run prints a line on entry and on exit with the
// bit box's text, each control setting a line with the value (and whether it is
// a change at all), and each change of ValueRecord a line with Kind and Payload.
// Make one for each event: the ValueRecord at its start counts as shown.
class Tracer : public HandlerObserver
{
public:
    explicit Tracer(QTextStream &out, Palette palette = {}, int indent = 1);

    void entered(Handler handler, const QString &bitText) override;
    void left(Handler handler, const QString &bitText) noexcept override;
    void setting(const Edit &box, const QString &text) override;
    void setting(const RadioGroup &group, int itemIndex) override;
    void setting(const CheckBox &box, bool ticked) override;

private:
    void line(int depth, const QString &text);
    void reportRecordChange(int depth);
    // "sets <control> to <value>", with ", no change" when it holds it already.
    void reportSetting(const QObject &control, const QString &value, bool unchanged);

    QTextStream &out_;
    Palette palette_;
    int indent_;
    int depth_ = 0;
    std::uint8_t shownKind_;
    std::uint8_t shownPayload_;
    ObserverScope scope_{*this}; // last: installed once everything else is ready
};
