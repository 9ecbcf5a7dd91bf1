// One item of a RadioGroup. The group, not the button, decides what is ticked.
#pragma once

#include <QRadioButton>

class RadioGroup;

class RadioItem : public QRadioButton
{
    Q_OBJECT

public:
    RadioItem(const QString &text, RadioGroup *group);

protected:
    // A click does not tick the button by itself: the group selects the item
    // and raises its event, or does nothing when the item is already selected.
    void nextCheckState() override;
    bool hitButton(const QPoint &pos) const override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    RadioGroup *group_;
};
