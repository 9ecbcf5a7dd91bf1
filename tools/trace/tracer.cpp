#include "tracer.h"

#include "controls/radiogroup.h"
#include "menue.h"
#include "viewstate.h"

#include <QCheckBox>
#include <QLineEdit>

namespace
{

QString quotedText(const QString &s)
{
    return QLatin1Char('"') + s + QLatin1Char('"');
}

} // namespace

Tracer::Tracer(const TVRekord &window, QTextStream &out, Palette palette, int indent)
    : window_(window), out_(out), palette_(palette), indent_(indent),
      previous_(HandlerTrace::setObserver(this))
{
    startEvent();
}

Tracer::~Tracer()
{
    HandlerTrace::setObserver(previous_);
}

void Tracer::startEvent()
{
    depth_ = 0;
    shownKind_ = ValueRecord.Kind;
    shownPayload_ = ValueRecord.Payload;
}

void Tracer::entered(Handler handler, const QString &bitText)
{
    if (previous_)
        previous_->entered(handler, bitText);
    reportRecordChange(depth_);
    line(depth_, palette_.handler(QString::fromLatin1(handlerName(handler))) +
                     QStringLiteral(" begins, EdBit ") + quotedText(bitText));
    ++depth_;
}

void Tracer::left(Handler handler, const QString &bitText) noexcept
{
    if (previous_)
        previous_->left(handler, bitText);
    try {
        reportRecordChange(depth_);
        --depth_;
        line(depth_, palette_.faint(QString::fromLatin1(handlerName(handler)) +
                                    QStringLiteral(" ends, EdBit ") + quotedText(bitText)));
    } catch (...) {
        // Printing failed (out of memory); the run itself goes on unharmed.
    }
}

void Tracer::setting(const QString &control, const QString &value)
{
    if (previous_)
        previous_->setting(control, value);
    reportRecordChange(depth_);
    line(depth_, palette_.setting(describeSetting(control, value)));
}

void Tracer::line(int depth, const QString &text)
{
    out_ << QString((indent_ + depth) * 2, u' ') << text << '\n';
}

void Tracer::reportRecordChange(int depth)
{
    if (ValueRecord.Kind == shownKind_ && ValueRecord.Payload == shownPayload_)
        return;
    shownKind_ = ValueRecord.Kind;
    shownPayload_ = ValueRecord.Payload;
    line(depth, palette_.record(QStringLiteral("ValueRecord: Kind=%1 Payload=%2")
                                    .arg(kindName(shownKind_))
                                    .arg(shownPayload_)));
}

// "sets RaGrType to Gelb (1)", "sets CkBoxRot to ticked (no change)", ...
QString Tracer::describeSetting(const QString &control, const QString &value) const
{
    QWidget *widget = window_.findComponent(control);
    QString shown = value;
    bool unchanged = false;
    if (const auto *group = qobject_cast<const RadioGroup *>(widget)) {
        const int index = value.toInt();
        const QString name = index >= 0 && index < group->count() ? group->items().at(index)
                                                                  : QStringLiteral("none");
        shown = QStringLiteral("%1 (%2)").arg(name, value);
        unchanged = group->itemIndex() == index;
    } else if (const auto *box = qobject_cast<const QCheckBox *>(widget)) {
        const bool on = value == QLatin1String("true");
        shown = on ? QStringLiteral("ticked") : QStringLiteral("unticked");
        unchanged = box->isChecked() == on;
    } else if (const auto *edit = qobject_cast<const QLineEdit *>(widget)) {
        shown = quotedText(value);
        unchanged = edit->text() == value;
    }
    QString text = QStringLiteral("sets %1 to %2").arg(control, shown);
    if (unchanged)
        text += QStringLiteral(", no change");
    return text;
}
