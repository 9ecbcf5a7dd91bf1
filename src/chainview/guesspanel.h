// The form of Guess first: a student sets the readings expected after an
// event (bit text, Boolean, enumeration, ticked boxes), starting from the
// readings before it, and presses Check; then the same place says reading by
// reading what was guessed, what it is, and whether that was right, in words
// and with a sign.
#pragma once

#include "form/viewstate.h"
#include "recorder/readingscheck.h"

#include <QGroupBox>
#include <QList>

class QCheckBox;
class QLabel;
class WrappedLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class GuessPanel : public QGroupBox
{
    Q_OBJECT

public:
    explicit GuessPanel(QWidget *parent = nullptr);

    // Nothing to guess yet: says that the next event's chain stays hidden.
    void wait();
    // The form for the event named words, filled with the readings before it,
    // so that only what is expected to change needs changing.
    void ask(const QString &words, const ViewState &before);
    bool asking() const;
    // The readings the form holds, every one of them guessed.
    ExpectedReadings guess() const;
    // In place of the form, one line per verdict: what was said, what it is,
    // right or wrong; a screen reader hears the result.
    void mark(const QList<ReadingVerdict> &verdicts, const ExpectedReadings &guess,
              const ViewState &after);

    QString heading() const;
    // The lines mark() wrote, in the order of the verdicts.
    QStringList marks() const;
    // Where Tab goes inside the panel, in order.
    QList<QWidget *> tabStops() const;

signals:
    // Check my guess was pressed, or Enter in the bit text.
    void checkRequested();

protected:
    void changeEvent(QEvent *event) override;

private:
    void fitTextBox();
    void announce(WrappedLabel *label);

    QString words_; // the event guessed
    WrappedLabel *heading_;
    QWidget *form_;
    QLineEdit *text_;
    QList<QRadioButton *> booleans_; // False, True
    QList<QRadioButton *> colours_;  // Rot..Lila, then none
    QList<QCheckBox *> boxes_;       // rot..lila
    QPushButton *check_;
    QList<WrappedLabel *> marks_; // bit text, Boolean, enumeration, ticked boxes
};
