#include "chainview/chainview.h"

#include "chainview/chartarea.h"
#include "chainview/chartview.h"
#include "chainview/codepane.h"
#include "chainview/eventhistory.h"
#include "chainview/eventtree.h"
#include "chainview/exportchartdialog.h"
#include "chainview/filewriting.h"
#include "chainview/focusring.h"
#include "chainview/framespane.h"
#include "chainview/guessfirst.h"
#include "chainview/guesspanel.h"
#include "chainview/historylist.h"
#include "chainview/presentmode.h"
#include "chainview/readingsdrawing.h"
#include "chainview/recordpanel.h"
#include "chainview/scriptstepper.h"
#include "chainview/stage.h"
#include "chainview/stageandcode.h"
#include "chainview/stepcursor.h"
#include "chainview/steppingcontrols.h"
#include "chainview/whyline.h"
#include "chainview/wrappedlabel.h"
#include "chainview/writeoverquestion.h"
#include "chart/chartexport.h"
#include "controls/edit.h"
#include "form/menue.h"
#include "recorder/chaintexts.h"
#include "recorder/tracelines.h"
#include "replay/script.h"
#include "replay/userevent.h"
#include "util/fileopening.h"
#include "util/filewriter.h"
#include "util/placement.h"

#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <algorithm>
#include <utility>

namespace
{

// Ten times a second: still live to the eye, and a key held down (thirty
// events a second) no longer shows every chain.
constexpr int showInterval = 100; // milliseconds

// The pages behind the tabs, in their order.
enum Section { StageSection, EventsSection, DetailsSection };

// A page that may be taller or wider than the window: it scrolls, so that only
// the stage sets the window's least size.
QScrollArea *scrolling(QWidget *page, QWidget *parent)
{
    auto *area = new QScrollArea(parent);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidget(page);
    return area;
}

} // namespace

ChainView::ChainView(TVRekord &window, QWidget *parent)
    : QWidget(parent), window_(window), start_(captureState(window)),
      events_(new EventHistory(this)), cursor_(new StepCursor(this)),
      guess_(new GuessFirst(*this, window)), script_(new ScriptStepper(*this, window)),
      recorder_(window, [this](const ChainEvent &event) {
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

    pages_ = new QStackedWidget(this);
    pages_->addWidget(buildStage());
    pages_->addWidget(scrolling(buildEventsPage(), this));
    pages_->addWidget(scrolling(buildDetailsPage(), this));
    present_ = new PresentMode({*this, *stage_, *stageAndCode_, *chartArea_, *code_, *frames_});
    header_ = buildHeader();
    auto *layout = new QVBoxLayout(this);
    // Placed at its least size or larger; a guess that needs more room than
    // is left squeezes the chart rather than growing the window off the screen.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addWidget(header_);
    layout->addWidget(pages_, 1);

    buildKeys();
    connectParts();
    buildTabOrder();
    new FocusRing(*this); // over everything else
    // Access keys held down, or pressed faster than a button answers, act
    // once a press.
    qApp->installEventFilter(this);

    record_->setRecord(start_);
    showDropped();
    showSelectedEvent();
    showUndoReset();
}

ChainView::~ChainView() = default;

QWidget *ChainView::buildHeader()
{
    auto *header = new QWidget(this);
    sections_ = new QTabBar(header);
    sections_->setObjectName(QStringLiteral("sections"));
    sections_->addTab(tr("St&age"));
    sections_->addTab(tr("&Events"));
    sections_->addTab(tr("Detai&ls"));
    sections_->setTabToolTip(StageSection,
                             tr("The chart, the readings at the step and the stepping (Ctrl+1)"));
    sections_->setTabToolTip(EventsSection,
                             tr("The events since the start, Reset, Save and the script (Ctrl+2)"));
    sections_->setTabToolTip(
        DetailsSection, tr("The value record in words, the tree of runs, the totals (Ctrl+3)"));
    sections_->setDrawBase(false);
    sections_->setExpanding(false);
    sections_->setUsesScrollButtons(true);
    // Its keys are its access keys and Ctrl+1 to 3: no Tab stop of its own,
    // nor its scroll buttons.
    sections_->setFocusPolicy(Qt::NoFocus);
    for (QWidget *button : sections_->findChildren<QToolButton *>())
        button->setFocusPolicy(Qt::NoFocus);

    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(sections_, 0, Qt::AlignBottom);
    row->addStretch(1);
    row->addWidget(present_->bar(), 100); // in Present mode, where the tabs are not
    row->addWidget(guess_->toggle());
    row->addWidget(present_->toggle());
    return header;
}

QWidget *ChainView::buildStage()
{
    auto *page = new QWidget(this);
    // The chart, with the note that stands for the chain while a guess is
    // pending and the guess, which takes the chart's place while it waits and
    // stands above it once checked.
    auto *chartSide = new QWidget(page);
    chartArea_ = new ChartArea(chartSide);
    chartArea_->setObjectName(QStringLiteral("chartArea"));
    chart_ = chartArea_->chart();
    chart_->setObjectName(QStringLiteral("chart"));
    auto *chartLayout = new QVBoxLayout(chartSide);
    chartLayout->setContentsMargins(0, 0, 0, 0);
    chartLayout->addWidget(guess_->note());
    chartLayout->addWidget(guess_->panel());
    chartLayout->addWidget(chartArea_, 1);
    chartLayout->addStretch(); // at the top while the chart is hidden

    auto *steppingSide = new QWidget(page);
    steps_ = new SteppingControls(*cursor_, steppingSide);
    why_ = new WhyLine(steppingSide);
    steps_->placeBesideCaption(why_);
    auto *steppingLayout = new QVBoxLayout(steppingSide);
    steppingLayout->setContentsMargins(0, 0, 0, 0);
    steppingLayout->addWidget(steps_);
    steppingLayout->addStretch(1); // what room the chart leaves

    stage_ = new Stage(chartSide, chart_, steppingSide, steps_, page);
    stage_->setObjectName(QStringLiteral("stage"));
    stageAndCode_ = new StageAndCode(stage_, buildCodeAndFrames(), page);
    stageAndCode_->setObjectName(QStringLiteral("stageAndCode"));
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(stageAndCode_);
    return page;
}

QWidget *ChainView::buildCodeAndFrames()
{
    // The code of the run at the step, and the runs around it with their
    // locals; a run picked in the frames shows its code.
    auto *codeAndFrames = new QSplitter(this);
    codeAndFrames->setObjectName(QStringLiteral("codeAndFrames"));
    code_ = new CodePane(codeAndFrames);
    frames_ = new FramesPane(codeAndFrames);
    connect(frames_, &FramesPane::frameChosen, code_, &CodePane::showFrame);
    codeAndFrames->addWidget(code_);
    codeAndFrames->addWidget(frames_);
    codeAndFrames->setStretchFactor(0, 3);
    codeAndFrames->setStretchFactor(1, 2);
    codeAndFrames->setChildrenCollapsible(false);
    return codeAndFrames;
}

QWidget *ChainView::buildEventsPage()
{
    auto *page = new QWidget(this);
    historyLabel_ = new QLabel(page);
    history_ = new HistoryList(page);
    history_->setObjectName(QStringLiteral("history"));
    history_->setAccessibleName(tr("Events since the start"));
    history_->setModel(events_);
    historyLabel_->setBuddy(history_);

    reset_ = new QPushButton(tr("&Reset"), page);
    reset_->setObjectName(QStringLiteral("reset"));
    reset_->setToolTip(tr("The main window back to its start state; no handler runs"));
    undoReset_ = new QPushButton(tr("&Undo reset"), page);
    undoReset_->setObjectName(QStringLiteral("undoReset"));
    undoReset_->setToolTip(tr("The events and readings from before Reset, again (Ctrl+Z)"));
    copy_ = new QPushButton(tr("&Copy trace"), page);
    copy_->setObjectName(QStringLiteral("copy"));
    copy_->setToolTip(tr("The selected event's trace to the clipboard"));
    export_ = new QPushButton(tr("E&xport chart…"), page);
    export_->setObjectName(QStringLiteral("exportChart"));
    export_->setToolTip(tr("The selected event's chart as an SVG or PNG picture (Ctrl+E)"));
    save_ = new QPushButton(tr("&Save events…"), page);
    save_->setObjectName(QStringLiteral("save"));
    save_->setToolTip(tr("The events as a script that varianter-trace --file replays"));

    auto *resets = new QHBoxLayout;
    resets->addWidget(reset_);
    resets->addWidget(undoReset_);
    resets->addStretch(1);
    auto *outputs = new QHBoxLayout;
    outputs->addWidget(copy_);
    outputs->addWidget(export_);
    outputs->addWidget(save_);
    outputs->addStretch(1);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(historyLabel_);
    layout->addWidget(history_, 1);
    layout->addLayout(resets);
    layout->addLayout(outputs);
    layout->addWidget(script_->group());
    return page;
}

QWidget *ChainView::buildDetailsPage()
{
    auto *page = new QWidget(this);
    record_ = new RecordPanel(page);
    detailsChain_ = new QGroupBox(tr("Chain of the selected event"), page);
    path_ = new WrappedLabel(detailsChain_);
    path_->setObjectName(QStringLiteral("bitTextPath"));
    tree_ = new EventTree(detailsChain_);
    tree_->setObjectName(QStringLiteral("chainTree"));
    tree_->setAccessibleName(tr("Chain of the selected event"));
    totals_ = new WrappedLabel(detailsChain_);
    totals_->setObjectName(QStringLiteral("totals"));
    // Reachable from the keyboard, so a screen reader can read it again.
    totals_->setFocusPolicy(Qt::TabFocus);
    sharedHandlerNote_ = new WrappedLabel(detailsChain_);
    sharedHandlerNote_->setText(
        tr("The four colour boxes share one handler, CkBoxGelbClick: a tick or untick of any "
           "box, \"blau\" too, runs the handler of that name, and it reads all four boxes."));
    auto *chainLayout = new QVBoxLayout(detailsChain_);
    chainLayout->addWidget(path_);
    chainLayout->addWidget(tree_, 1);
    chainLayout->addWidget(totals_);
    chainLayout->addWidget(sharedHandlerNote_);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(record_);
    layout->addWidget(detailsChain_, 1);
    return page;
}

void ChainView::buildKeys()
{
    const auto key = [this](const QKeySequence &sequence, auto slot) {
        auto *shortcut = new QShortcut(sequence, this);
        shortcut->setAutoRepeat(false); // a key held down acts once
        connect(shortcut, &QShortcut::activated, this, slot);
    };
    key(QKeySequence(Qt::CTRL | Qt::Key_E), [this] { export_->click(); });
    key(QKeySequence::Undo, [this] { undoReset_->click(); });
    key(QKeySequence::Open, [this] { script_->openButton()->click(); });
    // A key held down runs no whole script.
    key(QKeySequence(Qt::Key_F8), [this] { script_->nextButton()->click(); });
    for (int section = StageSection; section <= DetailsSection; ++section)
        key(QKeySequence(Qt::CTRL | (Qt::Key_1 + section)), [this, section] {
            if (!present_->presenting()) // the stage alone meanwhile
                sections_->setCurrentIndex(section);
        });
    // The chart larger and smaller, and whole again; the wheel with Ctrl too.
    for (const QKeySequence &in :
         {QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Equal)})
        key(in, [this] { chartArea_->zoomIn(); });
    key(QKeySequence::ZoomOut, [this] { chartArea_->zoomOut(); });
    key(QKeySequence(Qt::CTRL | Qt::Key_0), [this] { chartArea_->fit(); });
}

void ChainView::connectParts()
{
    connect(sections_, &QTabBar::currentChanged, this, &ChainView::showSection);
    connect(present_, &PresentMode::presentingChanged, this, &ChainView::presentingChanged);
    // At hand in Present mode, where the page Events is out of sight.
    present_->borrow({reset_, undoReset_, script_->nextButton(), script_->line()});
    connect(reset_, &QPushButton::clicked, this, &ChainView::reset);
    connect(undoReset_, &QPushButton::clicked, this, &ChainView::undoReset);
    connect(&steps_->drawing(), &ReadingsDrawing::acted, this, &ChainView::actForDrawing);
    connect(&steps_->drawing(), &ReadingsDrawing::bitBoxEntered, this, [this] {
        // As Tab enters it: the text selected, so that the first key replaces it.
        window_.EdBit()->setFocus(Qt::TabFocusReason);
        window_.EdBit()->selectAll();
    });
    connect(copy_, &QPushButton::clicked, this, &ChainView::copySelectedEvent);
    connect(save_, &QPushButton::clicked, this, &ChainView::saveEvents);
    connect(export_, &QPushButton::clicked, this, &ChainView::exportChart);
    connect(script_, &ScriptStepper::resetRequested, this, &ChainView::reset);
    connect(chart_, &ChartView::stepClicked, cursor_, &StepCursor::showStepIndex);
    connect(chartArea_, &ChartArea::stepClicked, cursor_, &StepCursor::showStepIndex);
    connect(history_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &ChainView::showSelectedEvent);
    connect(tree_, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *row) { cursor_->showStepIndex(EventTree::stepOfRow(row)); });
    // Everything that shows a step follows the one cursor: the stepping,
    // the chart, the why line, the record, the tree, the code and the frames
    // show the moment after the same step.
    chartArea_->follow(*cursor_);
    why_->follow(*cursor_, *guess_);
    record_->follow(*cursor_);
    tree_->follow(*cursor_);
    code_->follow(*cursor_);
    frames_->follow(*cursor_);
    // Everything that tells how an event ended, the after-state included.
    guess_->setConcealed({chartArea_, steps_, code_, frames_, record_, detailsChain_});
    connect(guess_, &GuessFirst::revealed, this, &ChainView::showGuessed);
}

void ChainView::buildTabOrder()
{
    // Tab goes as one reads: on the stage the guess, the chart, the caption,
    // why and the stepping, the code and the frames below them, the note that
    // stands for the chain while guessing; then the header's controls; then the
    // events with their buttons and the script; then the record, the tree and
    // the totals.
    QList<QWidget *> order = guess_->panel()->tabStops();
    order << chart_ << &steps_->drawing();
    order << steps_->tabStops() << code_ << frames_;
    order << guess_->note() << present_->tabStops() << guess_->toggle() << present_->toggle();
    order << history_ << reset_ << undoReset_ << copy_ << export_ << save_ << script_->openButton()
          << script_->nextButton();
    order << record_->tabStops() << tree_ << totals_;
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));
}

int ChainView::eventCount() const
{
    return events_->size();
}

void ChainView::bringBack()
{
    show(); // in Present mode full-screen again
    raise();
    activateWindow();
}

ChainView *openChainView(TVRekord &window)
{
    auto *view = new ChainView(window);
    QObject::connect(&window, &QObject::destroyed, [view = QPointer(view)] { delete view; });
    // Its close box only hides it: a key of the main window brings it back.
    auto *back = new QShortcut(bringBackKey(), &window);
    back->setAutoRepeat(false);
    QObject::connect(back, &QShortcut::activated, view, &ChainView::bringBack);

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

QSize ChainView::stageFrame(Stage::Arrangement arrangement, const QMargins &margins) const
{
    // The stage so arranged under the header, in the window's margins.
    const QMargins around = layout()->contentsMargins();
    const QSize stage = stage_->leastSize(arrangement);
    const QSize header = header_->minimumSizeHint();
    const QSize least(std::max(stage.width(), header.width()),
                      header.height() + layout()->spacing() + stage.height());
    return least.grownBy(around).grownBy(margins);
}

void ChainView::placeBeside(const QRect &frame, const QMargins &margins)
{
    // Widest first, as placeWindowPair() tries them.
    const QList<Stage::Arrangement> arrangements{Stage::Arrangement::ChartBeside,
                                                 Stage::Arrangement::ChartAbove,
                                                 Stage::Arrangement::ChartAboveNarrow};
    QList<QSize> forms;
    for (const Stage::Arrangement arrangement : arrangements)
        forms << stageFrame(arrangement, margins);
    const QScreen *screen = screenOf(window_);
    const QRect available = screen ? screen->availableGeometry() : QRect();
    // As much of the side it goes to as there is: the stage grows with it.
    const WindowPair pair = placeWindowPair(frame, available, available.size(), forms,
                                            screen ? screen->devicePixelRatio() : 1);

    stage_->arrange(arrangements.value(pair.form, Stage::Arrangement::ChartAboveNarrow));
    if (pair.main.topLeft() != frame.topLeft())
        window_.move(pair.main.topLeft()); // only where both cannot fit otherwise
    resize(pair.companion.size().shrunkBy(margins));
    move(pair.companion.topLeft()); // a window's position is that of its frame
}

void ChainView::presentingChanged(bool on)
{
    if (on)
        sections_->setCurrentIndex(StageSection);
    sections_->setVisible(!on);
    // As tall as the longest text of the event, so that no step moves the
    // stage's parts.
    steps_->reserveCaptionRoom(on);
    why_->reserveRoom(on);
    frames_->reserveRoom(on);
    // As tall as it needs, no taller: the chart takes the room left.
    why_->setSizePolicy(QSizePolicy::Preferred,
                        on ? QSizePolicy::Preferred : QSizePolicy::Expanding);
    // The main window is out of sight: the drawing acts for it.
    steps_->drawing().setActing(on);
    // Filling the main window's screen, the view hides the main window:
    // nothing to cover.
    guess_->setMainWindowInSight(!on || screen() != window_.screen());
}

void ChainView::showSection(int index)
{
    pages_->setCurrentIndex(index);
    // The keyboard goes along to the page's first part.
    QWidget *first[] = {chart_, history_, record_->tabStops().value(0, tree_)};
    if (index >= 0 && index < int(std::size(first)))
        first[index]->setFocus(Qt::OtherFocusReason);
}

bool ChainView::eventFilter(QObject *watched, QEvent *event)
{
    // An access key held down repeats: taken here as a plain key, which no
    // control of the view acts on, so that the key acts once a press.
    if (event->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(event);
        auto *widget = qobject_cast<QWidget *>(watched);
        if (key->isAutoRepeat() && (key->modifiers() & Qt::AltModifier) && widget &&
            widget->window() == this) {
            key->accept();
            return true;
        }
    } else if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        auto *widget = qobject_cast<QWidget *>(watched);
        if (key->isAutoRepeat() && (key->modifiers() & Qt::AltModifier) && widget &&
            widget->window() == this)
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

QString ChainView::eventText(int index) const
{
    if (index < 0 || index >= eventCount())
        return {};
    return traceText(events_->heading(index), events_->event(index));
}

QString ChainView::scriptText() const
{
    QString text = scriptHeading(events_->dropped(), eventCount());
    for (int i = 0; i < eventCount(); ++i)
        text += scriptEvent(events_->dropped() + i + 1, events_->event(i));
    return text + scriptEnding();
}

QString ChainView::saveScript(const QString &fileName) const
{
    return writeFile(fileName, scriptText().toUtf8());
}

void ChainView::useChosenFile(const FileQuestion &question,
                              const std::function<QString(const QString &)> &use)
{
    const QString start = question.suggestion.isEmpty()
                              ? QDir::homePath()
                              : QDir::home().filePath(question.suggestion);
    // A file to write over is asked about by mayWriteOver(), which also says
    // when it is write-protected or a FIFO.
    const QString fileName = QFileDialog::getSaveFileName(
        this, question.title, start, question.filters, nullptr, QFileDialog::DontConfirmOverwrite);
    if (fileName.isEmpty() || !mayWriteOver(this, fileName))
        return;
    // A wait for a FIFO that a termination signal ended: the program ends.
    if (const QString error = use(fileName); !error.isEmpty() && !endRequested())
        QMessageBox::warning(this, windowTitle(), question.failure.arg(error));
}

void ChainView::actForDrawing(const UserEvent &event)
{
    // A key goes to the main window's box as typing there does, the window
    // left as it is: a switch of windows would select the box's text anew.
    if (event.type == UserEvent::Type::Key)
        applyEvent(window_, event);
    else
        script_->performInMainWindow({.action = ScriptStep::Action::Event, .event = event});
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
    showUndoReset();
    record_->setRecord(start_);
    showSelectedEvent();
}

void ChainView::undoReset()
{
    if (!beforeReset_ || eventCount() > 0)
        return;
    BeforeReset before = std::move(*beforeReset_);
    beforeReset_.reset();
    showUndoReset();
    restoreState(window_, before.state);
    recorder_.resync();
    events_->restore(std::move(before.events));
    showDropped();
    record_->setRecord(before.state);
    history_->setCurrentIndex(events_->index(eventCount() - 1));
}

QString ChainView::chartContent(const QString &fileName, ChartSize size, bool markStep,
                                QByteArray *content) const
{
    const int index = selectedEvent();
    if (index < 0)
        return tr("no event is selected");
    const std::optional<ChartFormat> format = chartFormatOf(fileName);
    if (!format)
        return tr("the name must end in .svg or .png");
    ChartExport chart;
    chart.heading = events_->heading(index);
    chart.size = size;
    chart.shownIn = chart_->isVisible() ? chart_->size() : QSize();
    if (markStep) {
        chart.markedStep = chart_->currentStep();
        chart.caption = steps_->caption();
    }
    *content = chartFile(events_->event(index), chart, *format);
    return {};
}

QString ChainView::saveChart(const QString &fileName, ChartSize size, bool markStep) const
{
    QByteArray content;
    if (QString error = chartContent(fileName, size, markStep, &content); !error.isEmpty())
        return error;
    return writeFile(fileName, content);
}

void ChainView::exportChart()
{
    if (selectedEvent() < 0)
        return;
    ExportChartDialog dialog(chart_->size(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString failure = tr("The chart is not exported: %1");
    QByteArray content;
    if (const QString error =
            chartContent(dialog.fileName(), dialog.chartSize(), dialog.markStep(), &content);
        !error.isEmpty())
        QMessageBox::warning(this, windowTitle(), failure.arg(error));
    else
        writeAside(dialog.fileName(), content, failure);
}

void ChainView::writeAside(const QString &fileName, const QByteArray &content,
                           const QString &failure)
{
    if (!fileWriting_)
        fileWriting_ = new FileWriting(*this);
    fileWriting_->start(fileName, content, [this, failure](const QString &error) {
        // A wait for a FIFO that a termination signal ended: the program ends.
        if (!error.isEmpty() && !endRequested())
            QMessageBox::warning(this, windowTitle(), failure.arg(error));
    });
}

void ChainView::copySelectedEvent()
{
    QGuiApplication::clipboard()->setText(eventText(selectedEvent()));
}

void ChainView::saveEvents()
{
    useChosenFile({.title = tr("Save the events as a script"),
                   .suggestion = QStringLiteral("events.txt"),
                   .filters = tr("Scripts for varianter-trace (*.txt);;All files (*)"),
                   .failure = tr("The events are not saved: %1")},
                  [this](const QString &fileName) {
                      writeAside(fileName, scriptText().toUtf8(),
                                 tr("The events are not saved: %1"));
                      return QString(); // its own box, once it is written
                  });
}

void ChainView::addEvent(const ChainEvent &event)
{
    // A new history: what Reset dropped stays dropped.
    beforeReset_.reset();
    showUndoReset();
    const int dropped = events_->dropped();
    events_->append(event);
    if (events_->dropped() != dropped)
        showDropped();
    guess_->eventAdded(event, events_->words(eventCount() - 1), events_->dropped() + eventCount());
    if (guess_->pending() && present_->presenting())
        present_->showPicture(true); // where the guess is asked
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
            ? tr("Events since the start")
            : tr("Events from number %1 on; older ones are dropped").arg(events_->dropped() + 1));
}

void ChainView::showUndoReset()
{
    undoReset_->setEnabled(beforeReset_.has_value());
}

void ChainView::showSelectedEvent()
{
    const int index = selectedEvent();
    // Each of them would tell how a hidden event ended.
    const bool hidden = guess_->pending();
    copy_->setEnabled(index >= 0 && !hidden);
    save_->setEnabled(eventCount() > 0 && !hidden);
    export_->setEnabled(index >= 0 && !hidden);
    if (index < 0) {
        {
            const QSignalBlocker quiet(tree_); // the stepping is cleared below
            tree_->clear();
        }
        path_->setText(tr("No event yet: change a reading in the main window."));
        totals_->clear();
        chart_->clear();
        // The start, or what Reset brought back: as the main window shows it.
        cursor_->clear(captureState(window_));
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
    cursor_->setEvent(event);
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
