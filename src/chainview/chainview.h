// The chain view: a second window beside the main window. After every user
// event it shows the value record, the tree of handler runs the event set off
// with its totals, and the events since the start; it steps through an event
// one step at a time, copies an event's trace, saves the events as a script
// for varianter-trace, opens such a script and performs its steps one at a
// time (ScriptStepper), and resets the main window to its start state. It only
// watches the main window; Reset and a script's steps are what it does to it,
// besides moving it where both windows fit on the screen only so.
//
// What the pupils watch is the stage: the chart of the selected event, the
// drawing of the readings with the caption and the line saying why, and the
// stepping's buttons. Everything else folds into two more pages, Events (the
// list, Reset, Copy, Export, Save, the script) and Details (the record in
// words, the tree, the totals), behind the tabs above the stage. Present mode
// (F11, PresentMode) fills the screen with the stage alone, for the back row.
//
// The view owns the one step cursor of the selected event; every part that
// shows a step follows it.
#pragma once

#include "chainview/eventhistory.h"
#include "chainview/stage.h"
#include "chart/chartexport.h"
#include "form/viewstate.h"
#include "recorder/chainevent.h"
#include "recorder/chainrecorder.h"

#include <QElapsedTimer>
#include <QKeySequence>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>

class ChartArea;
class ChartView;
class CodePane;
class EventHistory;
class EventTree;
class FileWriting;
class FramesPane;
class GuessFirst;
class HistoryList;
class PresentMode;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTabBar;
class RecordPanel;
class ScriptStepper;
class StageAndCode;
class StepCursor;
class SteppingControls;
class TVRekord;
class WhyLine;
class WrappedLabel;
struct UserEvent;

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
    // Writes scriptText() with writeFile() on this thread: the one message for
    // an error, or an empty string. Save events writes it on a thread of its
    // own, with progress and Cancel.
    QString saveScript(const QString &fileName) const;
    // Open script and Next: a script's steps performed one at a time.
    ScriptStepper &script() const { return *script_; }
    // Where the view stands in the selected event.
    StepCursor &cursor() const { return *cursor_; }
    // The selected event's chart as SVG or PNG by the file name's extension,
    // on a slide or as its chart shows it here, with the step shown marked
    // where markStep, with writeFile(): the one message for an error, or an
    // empty string; the old file stays whole on an error.
    QString saveChart(const QString &fileName, ChartSize size = ChartSize::Shown,
                      bool markStep = false) const;

    // Present mode, with its size and the page the stage shows.
    PresentMode &presentMode() const { return *present_; }
    // The stage's parts that must fit without scrolling: the chart, the
    // drawing of the readings, the why line and the stepping's buttons.
    Stage *stage() const { return stage_; }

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
    // Shown again after its close box hid it, as it was (bringBackKey() in the
    // main window), and brought to the front.
    void bringBack();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend ChainView *openChainView(TVRekord &window);

    // The window's parts, each made by one function.
    QWidget *buildHeader();
    QWidget *buildStage();
    // The code of the running handler and the active runs with their locals,
    // side by side below the stage.
    QWidget *buildCodeAndFrames();
    QWidget *buildEventsPage();
    QWidget *buildDetailsPage();
    void buildKeys();
    void buildTabOrder();
    void connectParts();

    // Beside the main window's frame on its screen by placeWindowPair(), its
    // stage side by side or one above the other, as large as that side of
    // the screen allows; over the main window only where the stage fits
    // nowhere beside it. Moves the main window where both fit only so.
    // margins: the window frame's, as the main window's shows them.
    void placeBeside(const QRect &frame, const QMargins &margins);
    // The least frame that shows the stage unscrolled, so arranged.
    QSize stageFrame(Stage::Arrangement arrangement, const QMargins &margins) const;

    // A file to write chosen with the file dialog, then used; a message box
    // with failure and the error where use() returns one.
    struct FileQuestion {
        QString title;
        QString suggestion; // a file name in the home folder; empty: the folder
        QString filters;
        QString failure; // %1: the error
    };
    void useChosenFile(const FileQuestion &question,
                       const std::function<QString(const QString &)> &use);
    // The selected event's chart, as saveChart() writes it, into *content;
    // the one message where there is none, or an empty string.
    QString chartContent(const QString &fileName, ChartSize size, bool markStep,
                         QByteArray *content) const;
    // Writes content into fileName on a thread of its own (FileWriting); a
    // message box with failure and the error where that fails.
    void writeAside(const QString &fileName, const QByteArray &content, const QString &failure);

    void addEvent(const ChainEvent &event);
    // Selects the newest event, which shows it, with the readings it left.
    void showNewest();
    // Says in the window when old events were dropped.
    void showDropped();
    // The selected event in every part, at its last step.
    void showSelectedEvent();
    // Undo reset offered while what Reset dropped is kept.
    void showUndoReset();
    // After a guess: the event guessed, by its number in the history.
    void showGuessed(int number);
    // Entering or leaving Present mode: the stage alone, its drawing acting
    // for the main window out of sight.
    void presentingChanged(bool on);
    void showSection(int index);
    // What the drawing of the readings asks for, as a script's step is done.
    void actForDrawing(const UserEvent &event);
    int selectedEvent() const;

    TVRekord &window_;
    ViewState start_;
    EventHistory *events_;
    int resets_ = 0; // an event queued before the last reset is not shown
    StepCursor *cursor_;

    // The header: the tabs, Present mode's bar, Guess first and Present.
    QWidget *header_ = nullptr;
    QTabBar *sections_ = nullptr;
    QStackedWidget *pages_ = nullptr;
    GuessFirst *guess_;
    ScriptStepper *script_;
    PresentMode *present_ = nullptr;

    // The stage.
    Stage *stage_ = nullptr;
    StageAndCode *stageAndCode_ = nullptr; // the stage above the code and the frames
    ChartArea *chartArea_ = nullptr;
    ChartView *chart_ = nullptr;
    SteppingControls *steps_ = nullptr;
    WhyLine *why_ = nullptr;
    CodePane *code_ = nullptr;
    FramesPane *frames_ = nullptr;

    // Events.
    QLabel *historyLabel_ = nullptr;
    HistoryList *history_ = nullptr;
    QPushButton *reset_ = nullptr;
    QPushButton *undoReset_ = nullptr;
    QPushButton *copy_ = nullptr;
    QPushButton *export_ = nullptr;
    QPushButton *save_ = nullptr;

    // Details.
    WrappedLabel *path_ = nullptr;
    RecordPanel *record_ = nullptr;
    EventTree *tree_ = nullptr;
    WrappedLabel *totals_ = nullptr;
    WrappedLabel *sharedHandlerNote_ = nullptr;
    QWidget *detailsChain_ = nullptr; // the path, the tree and the totals

    // What the last Reset dropped, for Undo reset.
    struct BeforeReset {
        EventHistory::Contents events;
        ViewState state;
    };
    std::optional<BeforeReset> beforeReset_;
    FileWriting *fileWriting_ = nullptr; // made on the first Save or Export
    // In a burst of events the newest is shown at most this often; see addEvent().
    QTimer showLater_;
    QElapsedTimer sinceShown_;
    ChainRecorder recorder_; // last: records once the view can show what it records
};

// The chain view of window as --explain opens it: placed beside window on its
// screen (over it only where the stage fits nowhere beside it), and shown; it
// is deleted when window is. Closed, it comes back with bringBackKey() in
// window.
ChainView *openChainView(TVRekord &window);

// The key of the main window that brings its chain view back: F12.
inline QKeySequence bringBackKey()
{
    return QKeySequence(Qt::Key_F12);
}
