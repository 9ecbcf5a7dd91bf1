// One item of a RadioGroup. It knows nothing of its group: the group listens to
// its clicks, decides what is ticked, and gets the arrow keys the item ignores.
#pragma once

#include <QRadioButton>

class RadioItem : public QRadioButton
{
    Q_OBJECT

public:
    RadioItem(const QString &text, QWidget *parent);

protected:
    // A click does not tick the button by itself: the group selects the item
    // and raises its event, or does nothing when the item is already selected.
    void nextCheckState() override;
    bool hitButton(const QPoint &pos) const override;
    // Plain arrow keys are ignored, so they travel on to the group.
    void keyPressEvent(QKeyEvent *event) override;
};
