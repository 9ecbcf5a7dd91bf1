/*
 * Builds the chain view, a top-level window that records each change of the main window's readings
 * and explains it. The recorder's callback queues each ChainEvent to addEvent, which appends it to
 * the EventHistory model, refreshes the record panel from the window's current state and makes the
 * new row current. A change of current row runs showSelectedEvent, which fills the bit-text path,
 * event tree, totals and step-through panel; tree rows and steps follow each other through
 * markStep. The state captured at construction is what reset restores, and the events can be
 * copied as a trace or saved as a replay script.
 */
#include "chain/chainview.h"

#include "chain/bittextpath.h"
#include "chain/eventhistory.h"
#include "chain/eventtree.h"
#include "chain/historylist.h"
#include "chain/placement.h"
#include "chain/recordpanel.h"
#include "chain/scriptfile.h"
#include "chain/stepthrough.h"
#include "chain/totalstext.h"
#include "chain/tracelines.h"
#include "chain/wrappedlabel.h"
#include "controls/edit.h"
#include "menue.h"

#include <QBoxLayout>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QSplitter>

namespace
{

// Room for the deepest tree without scrolling sideways, on most screens.
constexpr QSize wantedSize{980, 760};

} // namespace

// Every child widget gets this view as parent, so Qt deletes them with it; start_ holds the main
// window's state as the view finds it, the state reset returns to.
ChainView::ChainView(TVRekord &window, QWidget *parent)
    : QWidget(parent), window_(window), start_(captureState(window)),
      events_(new EventHistory(this)), record_(new RecordPanel(this)),
      historyLabel_(new QLabel(this)), history_(new HistoryList(this)),
      path_(new WrappedLabel(this)), tree_(new EventTree(this)), totals_(new WrappedLabel(this)),
      steps_(new StepThrough(this)), copy_(new QPushButton(tr("&Copy trace"), this)),
      save_(new QPushButton(tr("&Save events…"), this)),
      recorder_(window, [this](const ChainEvent &event) {
          // Shown once the event is over, not inside its last handler run.
          QMetaObject::invokeMethod(
              this, [this, event] { addEvent(event); }, Qt::QueuedConnection);
      })
{
    setWindowTitle(tr("Chain of events — varianter Record"));
    setWindowFlag(Qt::Window);
    // The main window keeps the keyboard when both appear.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Closing the main window ends the program, as without the view.
    setAttribute(Qt::WA_QuitOnClose, false);

    // The label's mnemonic moves the focus to the history list; both texts showDropped sets keep
    // the ampersand.
    historyLabel_->setBuddy(history_);
    history_->setAccessibleName(tr("Events since the start"));
    // Set before selectionModel() is taken for the currentRowChanged connection below, so that
    // connection follows this model.
    history_->setModel(events_);
    auto *reset = new QPushButton(tr("&Reset"), this);
    reset->setToolTip(tr("The main window back to its start state; no handler runs"));
    copy_->setToolTip(tr("The selected event's trace to the clipboard"));
    save_->setToolTip(tr("The events as a script that varianter-trace --file replays"));

    tree_->setAccessibleName(tr("Chain of the selected event"));
    auto *note = new QLabel(tr("The four colour boxes share one handler, CkBoxGelbClick: a tick "
                               "or untick of any box, \"blau\" too, runs the handler of that "
                               "name, and it reads all four boxes."),
                            this);
    note->setWordWrap(true);
    auto *chain = new QGroupBox(tr("Chain of the selected event"), this);
    auto *chainLayout = new QVBoxLayout(chain);
    chainLayout->addWidget(path_);
    chainLayout->addWidget(tree_, 1);
    chainLayout->addWidget(totals_);
    chainLayout->addWidget(note);

    auto *stepping = new QGroupBox(tr("Step through, one write at a time"), this);
    auto *steppingLayout = new QVBoxLayout(stepping);
    steppingLayout->addWidget(steps_);

    // Left what happened and where it stands, right why.
    auto *events = new QWidget(this);
    auto *eventsLayout = new QVBoxLayout(events);
    eventsLayout->setContentsMargins(0, 0, 0, 0);
    eventsLayout->addWidget(historyLabel_);
    eventsLayout->addWidget(history_, 1);
    eventsLayout->addWidget(stepping);
    auto *reasons = new QWidget(this);
    auto *reasonsLayout = new QVBoxLayout(reasons);
    reasonsLayout->setContentsMargins(0, 0, 0, 0);
    reasonsLayout->addWidget(record_);
    reasonsLayout->addWidget(chain, 1);

    auto *splitter = new QSplitter(this);
    splitter->addWidget(events);
    splitter->addWidget(reasons);
    splitter->setStretchFactor(1, 1);
    splitter->setChildrenCollapsible(false);
    // Made without a parent; addLayout below takes it into the view's layout.
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(reset);
    buttons->addStretch(1);
    buttons->addWidget(copy_);
    buttons->addWidget(save_);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(splitter, 1);
    layout->addLayout(buttons);

    // Object names let these widgets be found by name, for example with findChild.
    history_->setObjectName(QStringLiteral("history"));
    tree_->setObjectName(QStringLiteral("chainTree"));
    path_->setObjectName(QStringLiteral("bitTextPath"));
    reset->setObjectName(QStringLiteral("reset"));
    copy_->setObjectName(QStringLiteral("copy"));
    save_->setObjectName(QStringLiteral("save"));

    connect(reset, &QPushButton::clicked, this, &ChainView::reset);
    connect(copy_, &QPushButton::clicked, this, &ChainView::copySelectedEvent);
    connect(save_, &QPushButton::clicked, this, &ChainView::saveEvents);
    // Every change of the current row, also the one addEvent makes, refreshes all panels.
    connect(history_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &ChainView::showSelectedEvent);
    // Choosing a tree row shows its step, and stepShown comes back to markStep, which blocks the
    // tree's signals so this does not loop.
    connect(tree_, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *row) { steps_->showStep(EventTree::stepOfRow(row)); });
    connect(steps_, &StepThrough::stepShown, this, &ChainView::markStep);

    // At first no event exists: copy is disabled and the path asks for a change.
    record_->setRecord(start_);
    showDropped();
    showSelectedEvent();
}

ChainView::~ChainView() = default;

int ChainView::eventCount() const
{
    return events_->size();
}

void ChainView::placeBesideMainWindow()
{
    // frameGeometry includes title bar and borders, geometry only the inside, so their differences
    // are the decoration on each side: frame top 100 and inner top 130 give a top margin of 30.
    const QRect frame = window_.frameGeometry();
    const QRect inner = window_.geometry();
    // This window's frame is not known before it is shown; the main window's
    // is the best guess.
    const QMargins margins(inner.left() - frame.left(), inner.top() - frame.top(),
                           frame.right() - inner.right(), frame.bottom() - inner.bottom());
    // The screen that holds the main window's corner, as it was placed.
    QScreen *screen = QGuiApplication::screenAt(frame.topLeft());
    // screenAt gives null where the point lies on no screen; the main window's own screen is used
    // then.
    if (!screen)
        screen = window_.screen();
    const QRect available = screen->availableGeometry();
    // besideWindow works with frames, so the client sizes grow by the margins here and the result
    // shrinks by them again for resize.
    const QSize wanted = wantedSize.expandedTo(sizeHint()).grownBy(margins);
    const QSize minimum = minimumSizeHint().grownBy(margins);
    const QRect place = besideWindow(frame, available, wanted, minimum);
    resize(place.size().shrunkBy(margins));
    move(place.topLeft()); // a window's position is that of its frame
}

QString ChainView::eventText(int index) const
{
    // Also covers -1, when no row is current.
    if (index < 0 || index >= eventCount())
        return {};
    // Numbers count from the start or the last reset: with 5 dropped events, index 0 is event 6.
    return traceText(
        QStringLiteral("%1. %2").arg(events_->dropped() + index + 1).arg(events_->words(index)),
        events_->event(index));
}

QString ChainView::scriptText() const
{
    // Numbers run on past the dropped events as in eventText: 3 dropped and 2 kept give events 4
    // and 5.
    QString text = scriptHeading(events_->dropped(), eventCount());
    for (int i = 0; i < eventCount(); ++i)
        text += scriptEvent(events_->dropped() + i + 1, events_->event(i));
    return text;
}

bool ChainView::saveScript(const QString &fileName, QString *error) const
{
    QSaveFile file(fileName);
    // QSaveFile replaces fileName only on commit, so a failed open or write leaves any existing
    // file as it was; error must point to a string and is set only on failure.
    if (file.open(QIODevice::WriteOnly | QIODevice::Text) &&
        file.write(scriptText().toUtf8()) >= 0 && file.commit())
        return true;
    *error = file.errorString();
    return false;
}

void ChainView::reset()
{
    // The window is restored first and the recorder resynced to it, then the history is emptied
    // and the panels show the start state as after construction.
    restoreState(window_, start_);
    // As at load: the bit box has the focus with its text selected.
    window_.EdBit()->setFocus(Qt::OtherFocusReason);
    window_.EdBit()->selectAll();
    recorder_.resync();
    events_->clear();
    showDropped();
    record_->setRecord(start_);
    showSelectedEvent();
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
    // An empty name means the dialog was cancelled; nothing is written.
    if (fileName.isEmpty())
        return;
    QString error;
    if (!saveScript(fileName, &error))
        QMessageBox::warning(
            this, windowTitle(),
            tr("Cannot save %1: %2").arg(QDir::toNativeSeparators(fileName), error));
}

void ChainView::addEvent(const ChainEvent &event)
{
    // Appending can push out old events; a change in dropped() is what shows it, and only then is
    // the label redone.
    const int dropped = events_->dropped();
    events_->append(event);
    if (events_->dropped() != dropped)
        showDropped();
    record_->setRecord(captureState(window_));
    // Making the new last row current shows the event through currentRowChanged.
    history_->setCurrentIndex(events_->index(eventCount() - 1));
}

void ChainView::showDropped()
{
    // The label names the first kept event: with 12 dropped it says number 13.
    historyLabel_->setText(
        events_->dropped() == 0
            ? tr("&Events since the start")
            : tr("&Events from number %1 on; older ones are dropped").arg(events_->dropped() + 1));
}

void ChainView::showSelectedEvent()
{
    const int index = selectedEvent();
    copy_->setEnabled(index >= 0);
    save_->setEnabled(eventCount() > 0);
    // Save only needs some event, which can exist while no row is current.
    if (index < 0) {
        tree_->clear();
        path_->setText(tr("No event yet: change a reading in the main window."));
        totals_->clear();
        steps_->clear();
        return;
    }
    const ChainEvent event = events_->event(index);
    path_->setText(tr("The bit text on its way: %1").arg(bitTextPath(event)));
    tree_->setEvent(event);
    totals_->setText(totalsText(event.totals));
    steps_->setEvent(event);
}

void ChainView::markStep(int step)
{
    // A step without a tree row leaves the tree as it is.
    QTreeWidgetItem *row = tree_->rowOfStep(step);
    if (!row)
        return;
    const QSignalBlocker quiet(tree_); // the step shown already
    tree_->setCurrentItem(row);
    tree_->scrollToItem(row, QAbstractItemView::PositionAtCenter);
}

int ChainView::selectedEvent() const
{
    // An invalid index gives -1, which the other methods read as no selection.
    return history_->currentIndex().row();
}
