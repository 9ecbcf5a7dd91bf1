/*
 * Shows one ViewState's value record in three wrapped labels, each reachable with Tab. The labels
 * hold the Kind, the Payload under that Kind, and the same byte read under four Kinds. setRecord()
 * fills all three at once, and follow() calls it again on every move of a StepCursor. The text
 * getters and tabStops() return those same three labels, in the order the form lays them out.
 */
#include "chainview/recordpanel.h"

#include "chainview/stepcursor.h"
#include "chainview/wrappedlabel.h"
#include "form/menue.h"
#include "recorder/recordmeaning.h"

#include <QAccessible>
#include <QFormLayout>
#include <QLabel>

RecordPanel::RecordPanel(QWidget *parent)
    : QGroupBox(tr("Value record"), parent), kind_(new WrappedLabel(this)),
      payload_(new WrappedLabel(this)), readings_(new WrappedLabel(this))
{
    for (QWidget *label : {kind_, payload_, readings_}) {
        // Reachable from the keyboard, so a screen reader can read it again.
        label->setFocusPolicy(Qt::TabFocus);
    }
    // The form pairs each caption with its label, in the order Kind, Payload, readings, which is
    // also the order tabStops() returns.
    auto *layout = new QFormLayout(this);
    layout->addRow(tr("Kind:"), kind_);
    layout->addRow(tr("Payload:"), payload_);
    layout->addRow(tr("Read four ways:"), readings_);
    readings_->setObjectName(QStringLiteral("readings"));
    kind_->setObjectName(QStringLiteral("kind"));
    payload_->setObjectName(QStringLiteral("payload"));
}

void RecordPanel::follow(const StepCursor &cursor)
{
    // The lambda reads cursor.moment() only when the signal fires, so it always shows the cursor's
    // current step. Because cursor is the sender, Qt drops this connection when the cursor is
    // destroyed.
    connect(&cursor, &StepCursor::moved, this,
            [this, &cursor] { setRecord(cursor.moment().state); });
}

void RecordPanel::setRecord(const ViewState &state)
{
    // For example, kind 2 gives "name (2), gloss", with the name and gloss both taken from the
    // kind's value.
    kind_->setText(
        tr("%1 (%2), %3").arg(kindName(state.kind)).arg(state.kind).arg(kindGloss(state.kind)));
    // The byte is shown in decimal and as two lowercase hex digits padded with zeros: payload 10
    // reads "= 10 = 0x0a".
    QString payload = tr("%1 = %2 = 0x%3, under %4: %5")
                          .arg(payloadBits(state.payload))
                          .arg(state.payload)
                          .arg(state.payload, 2, 16, QLatin1Char('0'))
                          .arg(kindName(state.kind), payloadMeaning(state.kind, state.payload));
    // The set written last need not be the set the boxes show.
    if (state.kind == vkColourSet && state.payload != state.ticked)
        payload += tr(" (the boxes show %1)").arg(payloadMeaning(vkColourSet, state.ticked));
    payload_->setText(payload);
    const PayloadReadings readings = payloadReadings(state.payload);
    QStringList ways;
    // These four Kinds are read in a fixed order, and readings.meanings is looked up by each
    // Kind's value.
    for (const std::uint8_t kind : {vkBits, vkBoolean, vkColour, vkColourSet})
        ways << tr("%1: %2").arg(kindName(kind), readings.meanings.at(kind));
    readings_->setText(ways.join(QStringLiteral("; ")));
    // Tells assistive technology that the payload label's name changed, so a screen reader reads
    // the new record.
    QAccessibleEvent said(payload_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&said);
}

QString RecordPanel::kindText() const
{
    return kind_->text();
}

QString RecordPanel::payloadText() const
{
    return payload_->text();
}

QString RecordPanel::readingsText() const
{
    return readings_->text();
}

QList<QWidget *> RecordPanel::tabStops() const
{
    return {kind_, payload_, readings_};
}
