// Guess first, for pupils who predict before they see: while the switch is
// on, each new event's chain stays hidden — every part of the chain view that
// tells how the event ended — until the student has set the readings expected
// after it in the guess form and checked them; then the chain shows and each
// reading is marked right or wrong by checkReadings(), as varianter-trace
// --predict marks its guesses.
//
// A guess is about one event: events that come while it is pending join the
// history as usual but stay hidden with it until it is checked, and the next
// guess is about the next event after that. The switch stays on from event to
// event; turning it off while a guess is pending shows the chain without
// marks. The main window is never touched: while a guess is pending a window of
// its own (GuessCover) lies over its readings, wherever it can be seen.
#pragma once

#include "recorder/chainevent.h"

#include <QList>
#include <QObject>
#include <memory>
#include <optional>

class GuessCover;
class GuessPanel;
class QCheckBox;
class WrappedLabel;
class QWidget;

class GuessFirst : public QObject
{
    Q_OBJECT

public:
    // The switch, the panel and the note are made as children of view, for
    // the view to place; main is the window whose readings the cover hides.
    GuessFirst(QWidget &view, QWidget &main);
    ~GuessFirst() override;

    QCheckBox *toggle() const { return toggle_; }
    GuessPanel *panel() const { return panel_; }
    // Stands in for the hidden parts while a guess is pending.
    WrappedLabel *note() const { return note_; }
    // The parts that tell how an event ended, hidden while a guess is pending.
    void setConcealed(const QList<QWidget *> &parts) { concealed_ = parts; }

    bool pending() const { return pending_.has_value(); }
    // Whether the main window can be seen: not while the view fills its
    // screen. The cover lies over it only where it can.
    void setMainWindowInSight(bool inSight);
    const GuessCover &cover() const { return *cover_; }

    // A new event, number its number in the history, words its script words:
    // with the switch on and no guess pending, the guess is about it.
    void eventAdded(const ChainEvent &event, const QString &words, int number);
    // Reset: a pending guess and the last marks are dropped.
    void drop();

signals:
    // The hidden parts show again after a guess about the event of this
    // number; the view shows that event.
    void revealed(int number);

private:
    void switched(bool on);
    void check();
    void show(bool chain);

    struct Pending {
        ChainEvent event;
        int number;
    };

    QCheckBox *toggle_;
    GuessPanel *panel_;
    WrappedLabel *note_;
    QList<QWidget *> concealed_;
    std::unique_ptr<GuessCover> cover_; // a window of its own, not the view's child
    bool mainInSight_ = true;
    std::optional<Pending> pending_;
};
