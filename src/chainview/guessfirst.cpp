/*
 * Runs Guess first from a checkbox, a GuessPanel, a note label and a GuessCover. With the box
 * checked, eventAdded() keeps the first event as pending_ and fills the panel from the readings
 * before it. show(false) then hides the concealed widgets, shows the note and raises the cover. A
 * pending guess ends in check(), which marks the panel's guess against the event's readings after
 * it, or in switched(false), which reveals without marks. Both reset pending_, show the chain and
 * emit revealed() with the event's number; drop() clears without emitting.
 */
#include "chainview/guessfirst.h"

#include "chainview/eventhistory.h"
#include "chainview/guesscover.h"
#include "chainview/guesspanel.h"
#include "chainview/wrappedlabel.h"
#include "recorder/readingscheck.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QWidget>

GuessFirst::GuessFirst(QWidget &view, QWidget &main)
    : QObject(&view), toggle_(new QCheckBox(tr("&Guess first"), &view)),
      panel_(new GuessPanel(&view)), note_(new WrappedLabel(&view)),
      cover_(std::make_unique<GuessCover>(main))
{
    toggle_->setObjectName(QStringLiteral("guessFirst"));
    toggle_->setToolTip(tr("Hides the chain of each next event until you have guessed the "
                           "readings it ends with"));
    toggle_->setAccessibleName(tr("Guess first"));
    panel_->setObjectName(QStringLiteral("guess"));
    panel_->hide();
    note_->setObjectName(QStringLiteral("hiddenChain"));
    note_->setFocusPolicy(Qt::TabFocus);
    note_->hide();

    connect(toggle_, &QCheckBox::toggled, this, &GuessFirst::switched);
    connect(panel_, &GuessPanel::checkRequested, this, &GuessFirst::check);
}

GuessFirst::~GuessFirst() = default;

void GuessFirst::setMainWindowInSight(bool inSight)
{
    mainInSight_ = inSight;
    // The cover lies over the main window only while both hold: a guess is pending and the main
    // window can be seen.
    cover_->cover(pending() && mainInSight_);
}

void GuessFirst::eventAdded(const ChainEvent &event, const QString &words, int number)
{
    // Events that arrive while a guess is pending start no new guess and stay hidden with it.
    if (!toggle_->isChecked() || pending_)
        return;
    pending_.emplace(Pending{event, number});
    // An event with no words is named by its number, e.g. "event 7".
    panel_->ask(words.isEmpty() ? tr("event %1").arg(number) : words, event.before);
    note_->setText(tr("The chain of \"%1\" stays hidden until you check your guess.")
                       .arg(eventHeading(number, words)));
    show(false);
}

void GuessFirst::drop()
{
    pending_.reset();
    // With the switch off the panel is hidden, so only a visible panel is put back to waiting.
    if (toggle_->isChecked())
        panel_->wait();
    show(true);
}

void GuessFirst::switched(bool on)
{
    if (on) {
        panel_->wait();
        panel_->show();
        return;
    }
    panel_->hide();
    if (!pending_)
        return;
    // Off while a guess is pending: the chain shows, nothing is marked.
    const int number = pending_->number;
    pending_.reset();
    show(true);
    emit revealed(number);
}

void GuessFirst::check()
{
    if (!pending_)
        return;
    const ExpectedReadings guess = panel_->guess();
    // Marking has to come before reset(), because it reads the event's readings after the event
    // from pending_.
    panel_->mark(checkReadings(guess, pending_->event.after), guess, pending_->event.after);
    const int number = pending_->number;
    pending_.reset();
    show(true);
    emit revealed(number);
}

void GuessFirst::show(bool chain)
{
    for (QWidget *part : concealed_)
        part->setVisible(chain);
    note_->setVisible(!chain);
    cover_->cover(!chain && mainInSight_);
    if (!chain) {
        // The note's name changed, so a screen reader is told to read it again.
        QAccessibleEvent said(note_, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&said);
    }
}
