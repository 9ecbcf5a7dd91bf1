// Prints the nested runs of the window's handlers as an indented tree.
#pragma once

#include "handlertrace.h"
#include "palette.h"

#include <QTextStream>
#include <cstdint>

class TVRekord;

// While it lives, each handler run prints a line on entry and on exit with the
// bit box's text, each control setting a line with the value (and whether it is
// a change at all), and each change of ValueRecord a line with Kind and Payload.
// The calls are passed on to the observer it replaced, so a RunCounter installed
// before it keeps counting.
class Tracer : public HandlerObserver
{
public:
    Tracer(const TVRekord &window, QTextStream &out, Palette palette = {}, int indent = 1);
    ~Tracer() override;

    Tracer(const Tracer &) = delete;
    Tracer &operator=(const Tracer &) = delete;

    // Takes the current ValueRecord as already shown; call before each event.
    void startEvent();

    void entered(Handler handler, const QString &bitText) override;
    void left(Handler handler, const QString &bitText) noexcept override;
    void setting(const QString &control, const QString &value) override;

private:
    void line(int depth, const QString &text);
    void reportRecordChange(int depth);
    QString describeSetting(const QString &control, const QString &value) const;

    const TVRekord &window_;
    QTextStream &out_;
    Palette palette_;
    int indent_;
    int depth_ = 0;
    std::uint8_t shownKind_ = 0;
    std::uint8_t shownPayload_ = 0;
    HandlerObserver *previous_;
};
