#include "chainview/chainview.h"

#include "chainview/chartview.h"
#include "chainview/codepane.h"
#include "chainview/eventhistory.h"
#include "chainview/eventtree.h"
#include "chainview/framespane.h"
#include "chainview/guessfirst.h"
#include "chainview/guesspanel.h"
#include "chainview/historylist.h"
#include "chainview/recordpanel.h"
#include "chainview/stepcursor.h"
#include "chainview/steppingcontrols.h"
#include "chainview/wrappedlabel.h"
#include "chart/chartexport.h"
#include "controls/edit.h"
#include "form/menue.h"
#include "recorder/chaintexts.h"
#include "recorder/scriptwords.h"
#include "recorder/stepreason.h"
#include "recorder/tracelines.h"
#include "util/filewriter.h"
#include "util/placement.h"
#include "util/printabletext.h"

#include <QAccessible>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <algorithm>
#include <utility>

namespace
{

// Room for the deepest tree without scrolling sideways, on most screens.
constexpr QSize wantedSize{980, 760};

// Ten times a second: still live to the eye, and a key held down (thirty
// events a second) no longer shows every chain.
constexpr int showInterval = 100; // milliseconds

} // namespace

ChainView::ChainView(TVRekord &window, QWidget *parent)
    : QWidget(parent), window_(window), start_(captureState(window)),
      events_(new EventHistory(this)), record_(new RecordPanel(this)),
      historyLabel_(new QLabel(this)), history_(new HistoryList(this)),
      path_(new WrappedLabel(this)), tree_(new EventTree(this)), totals_(new WrappedLabel(this)),
      steps_(new SteppingControls(this)), copy_(new QPushButton(tr("&Copy trace"), this)),
      save_(new QPushButton(tr("&Save events…"), this)), chart_(new ChartView(this)),
      why_(new WrappedLabel(this)), export_(new QPushButton(tr("E&xport chart…"), this)),
      undoReset_(new QPushButton(tr("&Undo reset"), this)),
      openScript_(new QPushButton(tr("Ope&n script…"), this)),
      next_(new QPushButton(tr("Next"), this)), scriptLine_(new WrappedLabel(this)),
      guess_(new GuessFirst(*this)), recorder_(window, [this](const ChainEvent &event) {
          // Shown once the event is over, not inside its last handler run.
          // One recorded before a reset, and still queued then, is dropped.
          QMetaObject::invokeMethod(
              this,
              [this, event, resets = resets_] {
                  if (resets == resets_)
                      addEvent(event);
              },
              Qt::QueuedConnection);
      })
{
    setWindowTitle(tr("Chain of events — varianter Record"));
    setWindowFlag(Qt::Window);
    // The main window keeps the keyboard when both appear.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Closing the main window ends the program, as without the view.
    setAttribute(Qt::WA_QuitOnClose, false);
    showLater_.setSingleShot(true);
    connect(&showLater_, &QTimer::timeout, this, &ChainView::showNewest);

    historyLabel_->setBuddy(history_);
    history_->setAccessibleName(tr("Events since the start"));
    history_->setModel(events_);
    auto *reset = new QPushButton(tr("&Reset"), this);
    reset->setToolTip(tr("The main window back to its start state; no handler runs"));
    copy_->setToolTip(tr("The selected event's trace to the clipboard"));
    save_->setToolTip(tr("The events as a script that varianter-trace --file replays"));
    export_->setToolTip(tr("The selected event's chart as an SVG or PNG picture (Ctrl+E)"));
    undoReset_->setToolTip(tr("The events and readings from before Reset, again (Ctrl+Z)"));
    auto *exportKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_E), this);
    auto *undoKey = new QShortcut(QKeySequence::Undo, this);
    openScript_->setToolTip(
        tr("A script such as Save writes, to perform step by step with Next (Ctrl+O)"));
    next_->setToolTip(tr("The script's next step, performed on the main window (F8)"));
    auto *openKey = new QShortcut(QKeySequence::Open, this);
    auto *nextKey = new QShortcut(QKeySequence(Qt::Key_F8), this);
    nextKey->setAutoRepeat(false); // a key held down runs no whole script
    why_->setFocusPolicy(Qt::TabFocus);

    tree_->setAccessibleName(tr("Chain of the selected event"));
    // Reachable from the keyboard, so a screen reader can read it again.
    totals_->setFocusPolicy(Qt::TabFocus);
    auto *note = new WrappedLabel(this);
    note->setText(tr("The four colour boxes share one handler, CkBoxGelbClick: a tick "
                     "or untick of any box, \"blau\" too, runs the handler of that "
                     "name, and it reads all four boxes."));
    auto *chain = new QGroupBox(tr("Chain of the selected event"), this);
    auto *chainLayout = new QVBoxLayout(chain);
    // The chart above the tree; it scrolls, so the narrow forms stay narrow.
    auto *chartArea = new QScrollArea(this);
    chartArea->setWidget(chart_);
    chartArea->setWidgetResizable(true); // no smaller than the chart, scrolling
    chartArea->setMinimumSize(120, 80);
    chartArea->setObjectName(QStringLiteral("chartArea"));
    chartArea->setFocusPolicy(Qt::NoFocus); // the chart takes the keys and scrolls
    // Its scroll bars move with every event: their own background spares
    // painting the group box behind them again.
    chartArea->horizontalScrollBar()->setAutoFillBackground(true);
    chartArea->verticalScrollBar()->setAutoFillBackground(true);
    chainLayout->addWidget(path_);
    // The reader shares the room between the chart and the tree.
    auto *chartAndTree = new QSplitter(Qt::Vertical, chain);
    chartAndTree->addWidget(chartArea);
    chartAndTree->addWidget(tree_);
    chartAndTree->setChildrenCollapsible(false);
    chainLayout->addWidget(chartAndTree, 1);
    chainLayout->addWidget(totals_);
    chainLayout->addWidget(note);

    auto *stepping = new QGroupBox(tr("Step through, one write at a time"), this);
    auto *steppingLayout = new QVBoxLayout(stepping);
    steppingLayout->addWidget(steps_);

    auto *scripted = new QGroupBox(tr("Script"), this);
    auto *scriptLayout = new QVBoxLayout(scripted);
    auto *scriptButtons = new QHBoxLayout;
    scriptButtons->addWidget(openScript_);
    scriptButtons->addWidget(next_);
    scriptButtons->addStretch(1);
    scriptLayout->addLayout(scriptButtons);
    scriptLayout->addWidget(scriptLine_);

    // The code of the run at the step, and the runs around it with their
    // locals: both follow the cursor, and a run picked in the frames shows
    // its code.
    auto *code = new CodePane(this);
    auto *frames = new FramesPane(this);
    code->follow(steps_->cursor());
    frames->follow(steps_->cursor());
    connect(frames, &FramesPane::frameChosen, code, &CodePane::showFrame);
    auto *codeAndFrames = new QGroupBox(tr("Code and frames"), this);
    codeAndFrames->setObjectName(QStringLiteral("codeAndFrames"));
    auto *codeAndFramesLayout = new QVBoxLayout(codeAndFrames);
    codeAndFramesLayout->addWidget(code, 3);
    codeAndFramesLayout->addWidget(frames, 2);
    // The same height whatever the step says, so nothing below it moves.
    why_->setFixedLineCount(4);

    // Left what happened and where it stands with the code that ran, right why.
    auto *events = new QWidget(this);
    auto *eventsLayout = new QVBoxLayout(events);
    eventsLayout->setContentsMargins(0, 0, 0, 0);
    eventsLayout->addWidget(historyLabel_);
    eventsLayout->addWidget(history_, 1);
    eventsLayout->addWidget(codeAndFrames, 3);
    eventsLayout->addWidget(guess_->panel()); // takes the drawing's place while guessing
    eventsLayout->addWidget(stepping);
    eventsLayout->addWidget(scripted);
    auto *reasons = new QWidget(this);
    auto *reasonsLayout = new QVBoxLayout(reasons);
    reasonsLayout->setContentsMargins(0, 0, 0, 0);
    reasonsLayout->addWidget(guess_->note());
    reasonsLayout->addWidget(record_);
    reasonsLayout->addWidget(why_);
    reasonsLayout->addWidget(chain, 1);

    auto *splitter = new QSplitter(this);
    splitter->addWidget(events);
    splitter->addWidget(reasons);
    splitter->setStretchFactor(1, 1);
    splitter->setChildrenCollapsible(false);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(reset);
    buttons->addWidget(undoReset_);
    buttons->addWidget(guess_->toggle());
    buttons->addStretch(1);
    buttons->addWidget(copy_);
    buttons->addWidget(export_);
    buttons->addWidget(save_);
    // The parts scroll where the screen leaves less room than they need; side
    // by side or one above the other as placeBesideMainWindow() finds room.
    splitter->setObjectName(QStringLiteral("parts"));
    auto *content = new QWidget(this);
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->addWidget(splitter, 1);
    contentLayout->addLayout(buttons);
    auto *parts = new QScrollArea(this);
    parts->setWidgetResizable(true);
    parts->setFrameShape(QFrame::NoFrame);
    parts->setWidget(content);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0); // the parts' own
    layout->addWidget(parts);

    history_->setObjectName(QStringLiteral("history"));
    tree_->setObjectName(QStringLiteral("chainTree"));
    path_->setObjectName(QStringLiteral("bitTextPath"));
    reset->setObjectName(QStringLiteral("reset"));
    copy_->setObjectName(QStringLiteral("copy"));
    save_->setObjectName(QStringLiteral("save"));
    chart_->setObjectName(QStringLiteral("chart"));
    why_->setObjectName(QStringLiteral("why"));
    totals_->setObjectName(QStringLiteral("totals"));
    export_->setObjectName(QStringLiteral("exportChart"));
    undoReset_->setObjectName(QStringLiteral("undoReset"));
    openScript_->setObjectName(QStringLiteral("openScript"));
    next_->setObjectName(QStringLiteral("next"));
    scriptLine_->setObjectName(QStringLiteral("scriptLine"));

    connect(reset, &QPushButton::clicked, this, &ChainView::reset);
    connect(copy_, &QPushButton::clicked, this, &ChainView::copySelectedEvent);
    connect(save_, &QPushButton::clicked, this, &ChainView::saveEvents);
    connect(export_, &QPushButton::clicked, this, &ChainView::exportChart);
    connect(exportKey, &QShortcut::activated, export_, &QPushButton::click);
    connect(undoReset_, &QPushButton::clicked, this, &ChainView::undoReset);
    connect(undoKey, &QShortcut::activated, undoReset_, &QPushButton::click);
    connect(openScript_, &QPushButton::clicked, this, &ChainView::openScriptFile);
    connect(openKey, &QShortcut::activated, openScript_, &QPushButton::click);
    connect(next_, &QPushButton::clicked, this, &ChainView::performNextStep);
    connect(nextKey, &QShortcut::activated, next_, &QPushButton::click);
    connect(chart_, &ChartView::stepClicked, steps_, &SteppingControls::showStep);
    connect(history_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &ChainView::showSelectedEvent);
    connect(tree_, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *row) { steps_->showStep(EventTree::stepOfRow(row)); });
    connect(steps_, &SteppingControls::stepShown, this, &ChainView::markStep);
    // Everything that tells how an event ended, the after-state included.
    guess_->setConcealed({stepping, record_, why_, codeAndFrames, chain});
    connect(guess_, &GuessFirst::revealed, this, &ChainView::showGuessed);

    // Tab goes as one reads: the history, the code and frames with the
    // stepping, the record and why, the chain, then the buttons.
    QWidget *order[] = {history_,
                        code,
                        frames,
                        steps_,
                        record_->findChild<QWidget *>(QStringLiteral("kind")),
                        record_->findChild<QWidget *>(QStringLiteral("payload")),
                        record_->findChild<QWidget *>(QStringLiteral("readings")),
                        why_,
                        chart_,
                        tree_,
                        totals_,
                        reset,
                        undoReset_,
                        copy_,
                        export_,
                        save_,
                        openScript_,
                        next_};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    // The guess before the stepping it stands in for, its note after the
    // chain, the switch after Undo reset.
    QWidget *previous = history_;
    for (QWidget *stop : guess_->panel()->tabStops())
        setTabOrder(std::exchange(previous, stop), stop);
    setTabOrder(totals_, guess_->note());
    setTabOrder(undoReset_, guess_->toggle());

    record_->setRecord(start_);
    showDropped();
    showSelectedEvent();
    showScript();
}

ChainView::~ChainView() = default;

int ChainView::eventCount() const
{
    return events_->size();
}

ChainView *openChainView(TVRekord &window)
{
    auto *view = new ChainView(window);
    QObject::connect(&window, &QObject::destroyed, [view = QPointer(view)] { delete view; });

    const QRect frame = window.frameGeometry();
    const QRect inner = window.geometry();
    // The view's frame is not known before it is shown; the main window's is
    // the best guess.
    const QMargins margins(inner.left() - frame.left(), inner.top() - frame.top(),
                           frame.right() - inner.right(), frame.bottom() - inner.bottom());
    view->placeBeside(frame, margins);
    view->show();
    return view;
}

void ChainView::placeBeside(const QRect &frame, const QMargins &margins)
{
    // The frame that shows the parts without scrolling, side by side or one
    // above the other; the least is this window's own minimum, scrolling.
    auto *splitter = findChild<QSplitter *>(QStringLiteral("parts"));
    const auto unscrolled = [&](Qt::Orientation orientation) {
        splitter->setOrientation(orientation);
        return splitter->parentWidget()->minimumSizeHint().grownBy(margins);
    };
    const QSize wide = unscrolled(Qt::Horizontal);
    const QSize narrow = unscrolled(Qt::Vertical);
    const QSize least = minimumSizeHint().grownBy(margins);
    const QSize wanted = wantedSize.grownBy(margins).expandedTo(wide);
    const QScreen *screen = screenOf(window_);
    const WindowPair pair =
        placeWindowPair(frame, screen ? screen->availableGeometry() : QRect(), wanted,
                        {wide, narrow, least}, screen ? screen->devicePixelRatio() : 1);

    splitter->setOrientation(pair.form == 0 ? Qt::Horizontal : Qt::Vertical);
    if (pair.main.topLeft() != frame.topLeft())
        window_.move(pair.main.topLeft()); // only where both cannot fit otherwise
    resize(pair.companion.size().shrunkBy(margins));
    move(pair.companion.topLeft()); // a window's position is that of its frame
}

QString ChainView::eventText(int index) const
{
    if (index < 0 || index >= eventCount())
        return {};
    return traceText(
        QStringLiteral("%1. %2").arg(events_->dropped() + index + 1).arg(events_->words(index)),
        events_->event(index));
}

QString ChainView::scriptText() const
{
    QString text = scriptHeading(events_->dropped(), eventCount());
    for (int i = 0; i < eventCount(); ++i)
        text += scriptEvent(events_->dropped() + i + 1, events_->event(i));
    return text;
}

QString ChainView::saveScript(const QString &fileName) const
{
    return writeFile(fileName, scriptText().toUtf8());
}

QString ChainView::openScript(const QString &fileName)
{
    ScriptFile script = readScriptFile(fileName);
    if (!script.error.isEmpty())
        return script.error;
    setScript(std::move(script));
    return {};
}

void ChainView::setScript(ScriptFile script)
{
    script_ = std::move(script);
    nextStep_ = 0;
    lastStepNote_.clear();
    showScript();
}

qsizetype ChainView::nextScriptStep() const
{
    return script_ ? nextStep_ : -1;
}

void ChainView::openScriptFile()
{
    const QString fileName =
        QFileDialog::getOpenFileName(this, tr("Open a script"), QDir::homePath(),
                                     tr("Scripts for varianter-trace (*.txt);;All files (*)"));
    if (fileName.isEmpty())
        return;
    if (const QString error = openScript(fileName); !error.isEmpty())
        QMessageBox::warning(this, windowTitle(), tr("The script is not opened: %1").arg(error));
}

void ChainView::performNextStep()
{
    if (!script_ || nextStep_ >= script_->steps.size())
        return;
    // A copy: a handler's failure box lets events in before the step returns.
    const ScriptLine line = script_->steps.at(nextStep_++);
    lastStepNote_.clear();
    // As varianter-trace runs a step; its reset is the view's Reset, which
    // brings back the same start and begins the history anew.
    if (line.step.action == ScriptStep::Action::Reset) {
        reset();
    } else if (!performStepInMainWindow(line.step)) {
        const QString box = colourItemName(line.step.event.index).toLower();
        lastStepNote_ = (line.step.action == ScriptStep::Action::Tick
                             ? tr("Line %1, %2, did nothing: %3 is ticked already.")
                             : tr("Line %1, %2, did nothing: %3 is not ticked."))
                            .arg(QString::number(line.line), line.step.toString(), box);
    }
    showScript();
}

bool ChainView::performStepInMainWindow(const ScriptStep &step)
{
    // As a user does it: the main window is the active one while the step
    // runs (its focused control gets the focus events a switch of windows
    // brings, and a Tab moves the focus as there), and the window that was
    // active, this one as a rule, has the keyboard again afterwards.
    QWidget *const active = QApplication::activeWindow();
    if (active != &window_)
        QApplication::setActiveWindow(&window_);
    const bool performed = performStep(window_, step);
    if (active && active != &window_) {
        QApplication::setActiveWindow(active);
        active->activateWindow(); // also where the window system may have followed
    }
    return performed;
}

void ChainView::showScript()
{
    const qsizetype count = script_ ? script_->steps.size() : 0;
    next_->setEnabled(nextStep_ < count);
    QString text;
    if (!script_) {
        text = tr("No script is open. Open script reads one; Next performs its steps on the "
                  "main window, one at a time.");
    } else if (nextStep_ < count) {
        const ScriptLine &line = script_->steps.at(nextStep_);
        // A long edit is cut: the line stays readable.
        text = tr("Next: line %1, %2 (%3 of %4)")
                   .arg(QString::number(line.line), printableText(line.step.toString(), 60),
                        QString::number(nextStep_ + 1), QString::number(count));
    } else {
        text = tr("The script %1 has ended: every step is done.").arg(script_->name);
    }
    if (!lastStepNote_.isEmpty())
        text = lastStepNote_ + u' ' + text;
    scriptLine_->setText(text);
}

void ChainView::reset()
{
    guess_->drop();
    const ViewState before = captureState(window_);
    restoreState(window_, start_);
    // As at load: the bit box has the focus with its text selected.
    window_.EdBit()->setFocus(Qt::OtherFocusReason);
    window_.EdBit()->selectAll();
    recorder_.resync();
    if (eventCount() > 0)
        beforeReset_.emplace(BeforeReset{events_->take(), before});
    ++resets_;
    showLater_.stop();
    events_->clear();
    showDropped();
    record_->setRecord(start_);
    showSelectedEvent();
}

void ChainView::undoReset()
{
    if (!beforeReset_ || eventCount() > 0)
        return;
    BeforeReset before = std::move(*beforeReset_);
    beforeReset_.reset();
    restoreState(window_, before.state);
    recorder_.resync();
    events_->restore(std::move(before.events));
    showDropped();
    record_->setRecord(before.state);
    history_->setCurrentIndex(events_->index(eventCount() - 1));
}

QString ChainView::saveChart(const QString &fileName) const
{
    const int index = selectedEvent();
    const std::optional<ChartFormat> format = chartFormatOf(fileName);
    if (index < 0 || !format)
        return tr("the name must end in .svg or .png");
    const QString heading =
        QStringLiteral("%1. %2").arg(events_->dropped() + index + 1).arg(events_->words(index));
    return writeFile(fileName, chartFile(events_->event(index), heading, *format));
}

void ChainView::exportChart()
{
    if (selectedEvent() < 0)
        return;
    const QString fileName =
        QFileDialog::getSaveFileName(this, tr("Export the chart of the selected event"),
                                     QDir::home().filePath(QStringLiteral("chart.svg")),
                                     tr("SVG pictures (*.svg);;PNG pictures (*.png)"));
    if (fileName.isEmpty())
        return;
    if (const QString error = saveChart(fileName); !error.isEmpty())
        QMessageBox::warning(this, windowTitle(), tr("The chart is not exported: %1").arg(error));
}

void ChainView::copySelectedEvent()
{
    QGuiApplication::clipboard()->setText(eventText(selectedEvent()));
}

void ChainView::saveEvents()
{
    const QString fileName =
        QFileDialog::getSaveFileName(this, tr("Save the events as a script"),
                                     QDir::home().filePath(QStringLiteral("events.txt")),
                                     tr("Scripts for varianter-trace (*.txt);;All files (*)"));
    if (fileName.isEmpty())
        return;
    if (const QString error = saveScript(fileName); !error.isEmpty())
        QMessageBox::warning(this, windowTitle(), tr("The events are not saved: %1").arg(error));
}

void ChainView::addEvent(const ChainEvent &event)
{
    const int dropped = events_->dropped();
    events_->append(event);
    if (events_->dropped() != dropped)
        showDropped();
    guess_->eventAdded(event, events_->words(eventCount() - 1), events_->dropped() + eventCount());
    // Showing an event costs several times what the event costs the main
    // window. One event alone is shown at once; in a burst (a key held down,
    // a fast typist) every event is kept at once, and the newest is shown
    // once showInterval has passed since the last one was.
    if (showLater_.isActive())
        return;
    if (const qint64 since = sinceShown_.isValid() ? sinceShown_.elapsed() : showInterval;
        since < showInterval) {
        showLater_.start(int(showInterval - since));
        return;
    }
    showNewest();
}

void ChainView::showNewest()
{
    sinceShown_.start();
    record_->setRecord(captureState(window_));
    history_->setCurrentIndex(events_->index(eventCount() - 1));
}

void ChainView::showDropped()
{
    historyLabel_->setText(
        events_->dropped() == 0
            ? tr("&Events since the start")
            : tr("&Events from number %1 on; older ones are dropped").arg(events_->dropped() + 1));
}

void ChainView::showSelectedEvent()
{
    const int index = selectedEvent();
    // Each of them would tell how a hidden event ended.
    const bool hidden = guess_->pending();
    copy_->setEnabled(index >= 0 && !hidden);
    save_->setEnabled(eventCount() > 0 && !hidden);
    export_->setEnabled(index >= 0 && !hidden);
    if (eventCount() > 0)
        beforeReset_.reset(); // a new history: what Reset dropped stays dropped
    undoReset_->setEnabled(beforeReset_.has_value());
    if (index < 0) {
        {
            const QSignalBlocker quiet(tree_); // the stepping is cleared below
            tree_->clear();
        }
        path_->setText(tr("No event yet: change a reading in the main window."));
        totals_->clear();
        chart_->clear();
        // The start, or what Reset brought back: as the main window shows it.
        steps_->clear(captureState(window_));
        return;
    }
    const ChainEvent event = events_->event(index);
    path_->setText(tr("The bit text on its way: %1").arg(bitTextPath(event)));
    {
        // New rows move the tree's current row on their own; the cursor
        // marks the row of its step once the event is set below.
        const QSignalBlocker quiet(tree_);
        tree_->setEvent(event);
    }
    totals_->setText(totalsText(event.totals));
    chart_->setEvent(event);
    steps_->setEvent(event);
}

// Everything follows the one cursor of the stepping: the record, the why line,
// the chart and the tree show the moment after the same step.
void ChainView::markStep(int step)
{
    const StepCursor &cursor = steps_->cursor();
    record_->setRecord(cursor.moment().state);
    chart_->setCurrentStep(step);
    if (const int column = chart_->layout().columnAtOrBefore(step); column >= 0) {
        // Sideways only: the bars' labels above stay where the reader put them.
        const QRect shown = chart_->columnRect(column).toAlignedRect();
        auto *area = findChild<QScrollArea *>(QStringLiteral("chartArea"));
        QScrollBar *sideways = area->horizontalScrollBar();
        const int width = area->viewport()->width();
        if (shown.left() < sideways->value())
            sideways->setValue(shown.left() - shown.width());
        else if (shown.right() > sideways->value() + width)
            sideways->setValue(shown.right() - width + shown.width());
    }
    if (!cursor.hasEvent())
        why_->clear();
    else if (step < 0)
        why_->setText(tr("Why: no handler has run yet."));
    else
        why_->setText(tr("Why: %1").arg(stepReason(cursor.event(), step)));
    if (!guess_->pending()) { // nothing said of a chain still hidden
        QAccessibleEvent said(why_, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&said);
    }

    const QSignalBlocker quiet(tree_); // the step shown already
    QTreeWidgetItem *row = tree_->rowOfStep(step);
    if (!row) { // before the first handler write: no row is marked
        tree_->setCurrentItem(nullptr);
        tree_->clearSelection();
        return;
    }
    tree_->setCurrentItem(row);
    tree_->scrollToItem(row, QAbstractItemView::PositionAtCenter);
}

void ChainView::showGuessed(int number)
{
    if (eventCount() == 0)
        return;
    const int row = std::clamp(number - events_->dropped() - 1, 0, eventCount() - 1);
    if (row == selectedEvent())
        showSelectedEvent();
    else
        history_->setCurrentIndex(events_->index(row));
}

int ChainView::selectedEvent() const
{
    return history_->currentIndex().row();
}
