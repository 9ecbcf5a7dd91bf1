// The value record as it stands: Kind by name with which reading wrote Payload
// last, and Payload as eight bits, in decimal and hexadecimal, with what it
// means under that Kind, and the same byte read under all four Kinds.
#pragma once

#include "form/viewstate.h"

#include <QGroupBox>

class StepCursor;
class WrappedLabel;

class RecordPanel : public QGroupBox
{
    Q_OBJECT

public:
    explicit RecordPanel(QWidget *parent = nullptr);

    // state: the window's readings with ValueRecord, as captured after an event.
    void setRecord(const ViewState &state);
    // Shows the record at the cursor's step from now on.
    void follow(const StepCursor &cursor);

    QString kindText() const;
    QString payloadText() const;
    QString readingsText() const;
    // Its lines, each a Tab stop, in order.
    QList<QWidget *> tabStops() const;

private:
    WrappedLabel *kind_;
    WrappedLabel *payload_;
    WrappedLabel *readings_;
};
