#include "tracer.h"

#include "controls/checkbox.h"
#include "controls/edit.h"
#include "controls/radiogroup.h"
#include "menue.h"
#include "viewstate.h"

namespace
{

QString quotedText(const QString &s)
{
    return QLatin1Char('"') + s + QLatin1Char('"');
}

} // namespace

Tracer::Tracer(QTextStream &out, Palette palette, int indent)
    : out_(out), palette_(palette), indent_(indent), shownKind_(ValueRecord.Kind),
      shownPayload_(ValueRecord.Payload)
{
}

void Tracer::entered(Handler handler, const QString &bitText)
{
    reportRecordChange(depth_);
    line(depth_, palette_.handler(QString::fromLatin1(handlerName(handler))) +
                     QStringLiteral(" begins, EdBit ") + quotedText(bitText));
    ++depth_;
}

void Tracer::left(Handler handler, const QString &bitText) noexcept
{
    try {
        reportRecordChange(depth_);
        --depth_;
        line(depth_, palette_.faint(QString::fromLatin1(handlerName(handler)) +
                                    QStringLiteral(" ends, EdBit ") + quotedText(bitText)));
    } catch (...) {
        // Printing failed (out of memory); the run itself goes on unharmed.
    }
}

void Tracer::setting(const Edit &box, const QString &text)
{
    reportSetting(box, quotedText(text), box.text() == text);
}

// "sets RaGrType to Gelb (1)", "sets RaGrType to none (-1)"
void Tracer::setting(const RadioGroup &group, int itemIndex)
{
    const QString name = itemIndex >= 0 && itemIndex < group.count() ? group.items().at(itemIndex)
                                                                     : QStringLiteral("none");
    reportSetting(group, QStringLiteral("%1 (%2)").arg(name).arg(itemIndex),
                  group.itemIndex() == itemIndex);
}

void Tracer::setting(const CheckBox &box, bool ticked)
{
    reportSetting(box, ticked ? QStringLiteral("ticked") : QStringLiteral("unticked"),
                  box.isChecked() == ticked);
}

void Tracer::reportSetting(const QObject &control, const QString &value, bool unchanged)
{
    reportRecordChange(depth_);
    QString text = QStringLiteral("sets %1 to %2").arg(control.objectName(), value);
    if (unchanged)
        text += QStringLiteral(", no change");
    line(depth_, palette_.setting(text));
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
