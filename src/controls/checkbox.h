// A two-state check box whose Click event fires on every real change of its state.
#pragma once

#include <QCheckBox>
#include <source_location>

// Click() is raised
//  - after a user click or Space has toggled the box (once), and
//  - by setChecked() when the state really changes, after the new state is stored.
// QAbstractButton::setChecked(), which Qt's own code calls, stays silent, so it
// is never mistaken for a click.
// An exception from a handler of Click() does not pass through Qt: setChecked()
// throws it when it returns (see handlerfailure.h).
// The arrow keys move the focus among the check boxes of the same parent,
// wrapping at the ends, without ticking any of them.
class CheckBox : public QCheckBox
{
    Q_OBJECT

public:
    explicit CheckBox(QWidget *parent = nullptr);

    // The program's way to tick or untick: runs Click() only on a change. The
    // setting listener hears of it first, with the caller's place in the source.
    void setChecked(bool on, std::source_location where = std::source_location::current());

signals:
    void Click();

protected:
    bool hitButton(const QPoint &pos) const override;
    void keyPressEvent(QKeyEvent *event) override;
};
