// The chain view: a second window beside the main window. After every user
// event it shows the value record, the tree of handler runs the event set off
// with its totals, and the events since the start; it steps through an event
// one write at a time, copies an event's trace, saves the events as a script
// for varianter-trace, opens such a script and performs its steps one at a
// time, and resets the main window to its start state. It only watches the
// main window; Reset and a script's steps are what it does to it, besides
// moving it where both windows fit on the screen only so.
#pragma once

#include "chainview/eventhistory.h"
#include "form/viewstate.h"
#include "recorder/chainevent.h"
#include "recorder/chainrecorder.h"
#include "replay/scriptfile.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <optional>

class EventHistory;
class ChartView;
class EventTree;
class GuessFirst;
class HistoryList;
class QLabel;
class QPushButton;
class RecordPanel;
class SteppingControls;
class TVRekord;
class WrappedLabel;

class ChainView : public QWidget
{
    Q_OBJECT

public:
    // Watches window from now on; its readings now are the start state that
    // Reset brings back.
    explicit ChainView(TVRekord &window, QWidget *parent = nullptr);
    ~ChainView() override;

    // The events kept: since the start or the last reset, less those dropped.
    int eventCount() const;
    // The event's trace as varianter-trace prints it: the heading "1. edit
    // \"0101\"" with the event's number and script words, then its lines.
    QString eventText(int index) const;
    // Every event in the script words of varianter-trace, traces as comments.
    QString scriptText() const;
    // Writes scriptText() with writeFile(): the one message for an error, or an
    // empty string.
    QString saveScript(const QString &fileName) const;
    // Reads fileName whole with readScriptFile(). When every line of it is
    // good its steps are the pending script from its first step on, in place
    // of the one before, and the result is empty; otherwise it is the one
    // message, and nothing has changed. Neither the main window nor the
    // history changes here: Next performs the steps.
    QString openScript(const QString &fileName);
    // A script read cleanly already (--file reads it before any window opens)
    // is the pending script.
    void setScript(ScriptFile script);
    // The step Next performs, by its index in the pending script; the
    // script's size once every step is done, -1 without a script.
    qsizetype nextScriptStep() const;
    // The selected event's chart, with its trace beside it, as SVG or PNG by
    // the file name's extension, with writeFile(): the one message for an
    // error, or an empty string; the old file stays whole on an error.
    QString saveChart(const QString &fileName) const;

public slots:
    // The main window back to its start state without running a handler; the
    // history starts anew.
    void reset();
    // The history and the readings as they were before the last Reset, again
    // without running a handler; until the next event.
    void undoReset();
    void copySelectedEvent();
    void saveEvents();
    void exportChart();
    // Asks for a script with the file dialog and opens it; a message box says
    // why one is not opened.
    void openScriptFile();
    // Performs the pending script's next step on the main window, as the
    // user would: the event is recorded and shown as any other.
    void performNextStep();

private:
    friend ChainView *openChainView(TVRekord &window);
    // Beside the main window's frame on its screen, never over it, by
    // placeWindowPair(): side by side or one above the other, scrolling where
    // the room is short. Moves the main window where both fit only so.
    // margins: the window frame's, as the main window's shows them.
    void placeBeside(const QRect &frame, const QMargins &margins);
    void addEvent(const ChainEvent &event);
    // Selects the newest event, which shows it, with the readings it left.
    void showNewest();
    // Says in the window when old events were dropped.
    void showDropped();
    void showSelectedEvent();
    // After a guess: the event guessed, by its number in the history.
    void showGuessed(int number);
    void markStep(int step);
    // A script's step on the main window, active meanwhile; whether its
    // event was performed (a tick of a ticked box is not).
    bool performStepInMainWindow(const ScriptStep &step);
    // The Next button and the line about the pending script.
    void showScript();
    int selectedEvent() const;

    TVRekord &window_;
    ViewState start_;
    EventHistory *events_;
    int resets_ = 0; // an event queued before the last reset is not shown

    RecordPanel *record_;
    QLabel *historyLabel_;
    HistoryList *history_;
    WrappedLabel *path_;
    EventTree *tree_;
    WrappedLabel *totals_;
    SteppingControls *steps_;
    QPushButton *copy_;
    QPushButton *save_;
    // What the last Reset dropped, for Undo reset.
    struct BeforeReset {
        EventHistory::Contents events;
        ViewState state;
    };
    std::optional<BeforeReset> beforeReset_;
    ChartView *chart_;
    WrappedLabel *why_;
    QPushButton *export_;
    QPushButton *undoReset_;
    QPushButton *openScript_;
    QPushButton *next_;
    WrappedLabel *scriptLine_;
    std::optional<ScriptFile> script_; // the pending script
    qsizetype nextStep_ = 0;           // its step that Next performs
    QString lastStepNote_;             // why the step before did nothing
    GuessFirst *guess_;
    // In a burst of events the newest is shown at most this often; see addEvent().
    QTimer showLater_;
    QElapsedTimer sinceShown_;
    ChainRecorder recorder_; // last: records once the view can show what it records
};

// The chain view of window as --explain opens it: placed beside window on its
// screen, never over it, and shown; it is deleted when window is.
ChainView *openChainView(TVRekord &window);
