// The chain view beside the real window, driven through the window as a user
// drives it: its text for an event is varianter-trace's for the same event, it
// steps through an event without touching the window, Reset brings back the
// start without a handler run, and its saved script replays to the same states.
// One step cursor drives every part; Reset can be undone; the chart follows,
// plays and exports. A script opens only when every line of it is good, and
// Next performs its steps on the window as varianter-trace does.

#include "chainview/chainview.h"
#include "chainview/chartview.h"
#include "chainview/codepane.h"
#include "chainview/codestyle.h"
#include "chainview/eventhistory.h"
#include "chainview/eventtree.h"
#include "chainview/exportchartdialog.h"
#include "chainview/filewriting.h"
#include "chainview/focusring.h"
#include "chainview/framespane.h"
#include "chainview/guesscover.h"
#include "chainview/guessfirst.h"
#include "chainview/guesspanel.h"
#include "chainview/presentmode.h"
#include "chainview/readingsdrawing.h"
#include "chainview/recordpanel.h"
#include "chainview/scriptreading.h"
#include "chainview/scriptstepper.h"
#include "chainview/stepcursor.h"
#include "chainview/steppingcontrols.h"
#include "chainview/wrappedlabel.h"
#include "controls/edit.h"
#include "driver/eventsets.h"
#include "driver/runcounter.h"
#include "form/menue.h"
#include "form/viewstate.h"
#include "recorder/causerows.h"
#include "recorder/chainrecorder.h"
#include "recorder/chartlayout.h"
#include "recorder/frames.h"
#include "recorder/stepreason.h"
#include "recorder/tracelines.h"
#include "replay/userevent.h"
#include "support/desktoppalettes.h"
#include "support/testwindow.h"
#include "support/traceprocess.h"
#include "util/colourcontrast.h"
#include "util/fileopening.h"
#include "util/filewriter.h"
#include "util/placement.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSlider>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QTreeWidget>
#include <QXmlStreamReader>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

void click(QWidget *button)
{
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

// Answers the dialogs of Save and Open script as a user does: the file dialog
// with fileName, "replace it?" with Yes; keeps what any other box said and
// closes it.
class SaveDialogAnswers : public QObject
{
public:
    explicit SaveDialogAnswers(const QString &fileName)
    {
        connect(&timer_, &QTimer::timeout, this, [this, fileName] {
            QWidget *modal = QApplication::activeModalWidget();
            if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
                dialog->selectFile(fileName);
                // Typed as well: selectFile() leaves the name box alone
                // while it has the focus, as it has in an active dialog.
                if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                    name->setText(fileName);
                // Later: its question whether to replace the file must
                // not wait inside this timer, which would not fire again.
                QMetaObject::invokeMethod(dialog, &QDialog::accept, Qt::QueuedConnection);
            } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                if (QAbstractButton *yes = box->button(QMessageBox::Yes)) {
                    questions << box->text();
                    yes->click();
                } else {
                    boxes << box->text();
                    box->button(QMessageBox::Ok)->click();
                }
            }
        });
        timer_.start(20);
    }

    QStringList boxes;
    QStringList questions; // answered with Yes

private:
    QTimer timer_;
};
// Counts the key presses its object takes.
class KeysTaken : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        count += event->type() == QEvent::KeyPress;
        return false;
    }
};

// Resident memory of this process in bytes.
double residentBytes()
{
    long pages = 0;
    long resident = 0;
    FILE *f = std::fopen("/proc/self/statm", "r");
    if (!f)
        return 0;
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
        resident = 0;
    std::fclose(f);
    return double(resident) * double(sysconf(_SC_PAGESIZE));
}

const ViewState startState{.text = QStringLiteral("0"),
                           .boolean = 0,
                           .colour = 0,
                           .ticked = 0,
                           .kind = vkBits,
                           .payload = 0};

} // namespace

class ChainViewTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void eventTextIsTheTrace_data();
    void eventTextIsTheTrace();
    void stepsThroughAnEditOneStepAtATime();
    void resetBringsBackTheStartWithoutAHandler();
    void savedScriptReplaysToTheSameStates();
    void pastedControlCharactersReplay();
    void resetDropsTheEventsStillQueued();
    void saveKeepsWhatIsThere_data();
    void saveKeepsWhatIsThere();
    void aStalledReaderLeavesTheWindowsAnswering();
    void aClosedViewComesBackWithItsKey_data();
    void aClosedViewComesBackWithItsKey();
    void rowsAndButtonsAreNamedForScreenReaders();
    void aLongLessonKeepsEveryChainInLittleMemory();
    void aBurstKeepsEveryEventAndShowsTheNewest();
    void theOldestEventsGoInBlocks();
    void placedBesideTheWindowNeverOverIt_data();
    void placedBesideTheWindowNeverOverIt();

    void everyPartShowsTheSameStep_data();
    void everyPartShowsTheSameStep();
    void whyLineSaysTheValues();
    void typedTextIsShownEscaped_data();
    void typedTextIsShownEscaped();
    void undoResetBringsBackHistoryAndReadings();
    void rowsReportTheirLevel();
    void theFocusedRowIsMarked_data();
    void theFocusedRowIsMarked();
    void everyStopShowsAFocusRing_data();
    void everyStopShowsAFocusRing();
    void eachPressStepsOnce();
    void presentFillsTheScreenWithTheStage();
    void theDrawingActsForTheMainWindowInPresentMode_data();
    void theDrawingActsForTheMainWindowInPresentMode();
    void resetUndoAndTheScriptInPresentMode();
    void codeAndFramesFollowTheStep();
    void aPickedRunShowsItsCode();
    void thePanesMarkTheStepAndTheFocus_data();
    void thePanesMarkTheStepAndTheFocus();
    void playWalksToTheEndAndStops();
    void stepOverAndOutLandWhereTheChainSays();
    void exportWritesTheChosenChart_data();
    void exportWritesTheChosenChart();

    void guessFirstHidesTheChainUntilChecked_data();
    void guessFirstHidesTheChainUntilChecked();
    void aPendingGuessEndsWithTheSwitchOrReset();

    void anOpenedSavedScriptReplaysTheHistory();
    void nextStepsAsTheTraceTool();
    void aBadScriptChangesNothing_data();
    void aBadScriptChangesNothing();
    void aBadScriptOnTheCommandLineEndsTheProgram_data();
    void aBadScriptOnTheCommandLineEndsTheProgram();
    void aSlowScriptLeavesTheWindowResponsive();

    void percentSignsInUserTextStay_data();
    void percentSignsInUserTextStay();

private:
    // The window and the view beside it, as `varianter --explain` opens them.
    bool open();
    // Applies event to the window and waits until the view keeps it.
    bool keep(const UserEvent &event);
    // The same, and waits until the view shows it: in a burst that is up to a
    // tenth of a second later.
    bool apply(const UserEvent &event);
    // Saves the view's events in a file of dir and replays it with
    // varianter-trace --quiet; a failed save is exit code -1 with its message.
    TraceRun replayQuietly(const QTemporaryDir &dir) const;
    // Until what Save events or Export chart write on a thread of its own is
    // written, and a box that says why it is not is answered.
    bool waitForWriting() const;
    // Opens fileName with Ctrl+O and the file dialog, as a user does; what
    // message boxes said.
    QStringList openScript(const QString &fileName);
    // Performs the pending script's next step with its key, F8, and waits
    // until the view keeps and shows count events.
    bool next(int count);
    // Sets the guess form to readings as a student does, by mouse and keys.
    void enterGuess(const ViewState &readings);
    // Whether the parts that tell how an event ended are on the screen, on
    // any page; QVERIFY fails where some are and some are not, and where the
    // cover over the main window's readings does not go with their absence.
    bool chainShown() const;
    template <typename T> T *part(const char *name) const
    {
        return view_->findChild<T *>(QLatin1String(name));
    }

    std::unique_ptr<TVRekord> window_;
    ChainView *view_ = nullptr;
};

bool ChainViewTest::open()
{
    window_ = openWindow();
    if (!window_)
        return false;
    view_ = openChainView(*window_);
    window_->activateWindow(); // as the program does once both are shown
    return QTest::qWaitForWindowActive(window_.get()) && QTest::qWaitForWindowExposed(view_);
}

void ChainViewTest::cleanup()
{
    window_.reset(); // the view goes with it
    view_ = nullptr;
}

bool ChainViewTest::keep(const UserEvent &event)
{
    const int before = view_->eventCount();
    applyEvent(*window_, event);
    QCoreApplication::processEvents(); // the event is queued to the view: mostly there now
    return QTest::qWaitFor([&] { return view_->eventCount() == before + 1; }, 5000);
}

bool ChainViewTest::apply(const UserEvent &event)
{
    if (!keep(event))
        return false;
    const auto *history = part<QAbstractItemView>("history");
    return QTest::qWaitFor([&] { return history->currentIndex().row() == view_->eventCount() - 1; },
                           5000);
}

TraceRun ChainViewTest::replayQuietly(const QTemporaryDir &dir) const
{
    const QString file = dir.filePath(QStringLiteral("events.txt"));
    if (const QString error = view_->saveScript(file); !error.isEmpty())
        return {.exitCode = -1, .out = error, .err = {}};
    return runTrace({QStringLiteral("--quiet"), QStringLiteral("--file"), file});
}

bool ChainViewTest::waitForWriting() const
{
    const auto *writing = view_->findChild<FileWriting *>();
    return !writing || QTest::qWaitFor([&] { return !writing->isWriting(); }, 20000);
}

QStringList ChainViewTest::openScript(const QString &fileName)
{
    view_->activateWindow(); // the keys are the view's
    if (!QTest::qWaitForWindowActive(view_))
        return {QStringLiteral("the view is not active")};
    SaveDialogAnswers answers(fileName);
    QTest::keyClick(view_, Qt::Key_O, Qt::ControlModifier);
    // The file is read on a thread of its own: done once the script is taken
    // or the box that refuses it is answered.
    const auto *reading = view_->findChild<ScriptReading *>();
    if (!reading || !QTest::qWaitFor([&] { return !reading->isReading(); }, 20000))
        return {QStringLiteral("the script is still being read")};
    return answers.boxes;
}

bool ChainViewTest::next(int count)
{
    view_->activateWindow(); // the keys are the view's
    if (!QTest::qWaitForWindowActive(view_))
        return false;
    QTest::keyClick(view_, Qt::Key_F8);
    QCoreApplication::processEvents(); // the event is queued to the view
    const auto *history = part<QAbstractItemView>("history");
    return QTest::qWaitFor([&] { return view_->eventCount() == count; }, 5000) &&
           (count == 0 ||
            QTest::qWaitFor([&] { return history->currentIndex().row() == count - 1; }, 5000));
}

void ChainViewTest::enterGuess(const ViewState &readings)
{
    auto *text = part<QLineEdit>("guessText");
    QTest::mouseClick(text, Qt::LeftButton);
    QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(text, readings.text);
    click(part<QRadioButton>(
        qPrintable(QStringLiteral("guess") + booleanItemName(readings.boolean))));
    click(part<QRadioButton>(readings.colour < 0 ? "guessNoColour"
                                                 : qPrintable(QStringLiteral("guess") +
                                                              colourItemName(readings.colour))));
    for (int i = 0; i < colourCount; ++i) {
        auto *box = part<QCheckBox>(qPrintable(QStringLiteral("guessBox") + colourItemName(i)));
        if (box->isChecked() != bool(readings.ticked & colourBit(i)))
            click(box);
    }
}

bool ChainViewTest::chainShown() const
{
    const QList<QWidget *> parts{part<QWidget>("chainTree"),
                                 part<QWidget>("chart"),
                                 part<QWidget>("why"),
                                 part<QWidget>("bitTextPath"),
                                 part<QWidget>("totals"),
                                 view_->findChild<SteppingControls *>(),
                                 &view_->findChild<SteppingControls *>()->drawing(),
                                 view_->findChild<RecordPanel *>()};
    // On whichever page they sit: each page is shown in turn.
    auto *sections = part<QTabBar>("sections");
    const int current = sections->currentIndex();
    QSet<QWidget *> seen;
    for (int page = 0; page < sections->count(); ++page) {
        sections->setCurrentIndex(page);
        for (QWidget *shown : parts) {
            if (shown->isVisible())
                seen.insert(shown);
        }
    }
    sections->setCurrentIndex(current);
    const auto shown = seen.size();
    [&] { QVERIFY(shown == 0 || shown == parts.size()); }();
    // The main window's readings tell it too: covered while the chain is hidden.
    const GuessCover &cover = view_->findChild<GuessFirst *>()->cover();
    [&] {
        QCOMPARE(cover.isVisible(), shown == 0);
        if (shown == 0)
            QVERIFY(cover.geometry().contains(window_->geometry()));
    }();
    return shown == parts.size();
}

void ChainViewTest::eventTextIsTheTrace_data()
{
    QTest::addColumn<UserEvent>("event");
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("path");

    QTest::newRow("edit") << UserEvent{.type = UserEvent::Type::Edit, .text = "0101"}
                          << "edit \"0101\""
                          << "\"0\" → \"0101\" from the user → \"1\" by RaGrBooleanClick";
    QTest::newRow("click") << UserEvent{.type = UserEvent::Type::ClickColour, .index = coBlau}
                           << "click Blau"
                           << "\"0\" → \"10\" by RaGrTypeClick → \"1\" by RaGrBooleanClick";
    // Why only "rot" stays ticked: the shared box handler writes "101" for the
    // nested tick on rot while blau is still ticked, then "1" for the untick.
    QTest::newRow("tick") << UserEvent{.type = UserEvent::Type::Toggle, .index = coBlau}
                          << "tick blau"
                          << "\"0\" → \"100\" by CkBoxGelbClick (for CkBoxBlau) → \"1\" by "
                             "RaGrBooleanClick → \"101\" by CkBoxGelbClick (for CkBoxRot) → "
                             "\"1\" by CkBoxGelbClick (for CkBoxBlau)";
    // A key typed over the selected start text is an edit of what it leaves.
    QTest::newRow("key") << UserEvent{.type = UserEvent::Type::Key, .text = "1"} << "edit \"1\""
                         << "\"0\" → \"1\" from the user";
}

void ChainViewTest::eventTextIsTheTrace()
{
    QFETCH(UserEvent, event);
    QFETCH(QString, words);
    QFETCH(QString, path);

    QVERIFY(open());
    QVERIFY(!view_->frameGeometry().intersects(window_->frameGeometry()));
    QVERIFY(apply(event));
    const auto *history = part<QAbstractItemView>("history");
    QCOMPARE(history->model()->rowCount(), 1);
    QCOMPARE(history->currentIndex().data().toString(), QStringLiteral("1. ") + words);
    QCOMPARE(part<WrappedLabel>("bitTextPath")->text(),
             QStringLiteral("The bit text on its way: ") + path);

    QGuiApplication::clipboard()->clear();
    click(part<QPushButton>("copy"));
    const TraceRun trace = runTrace({words});
    QCOMPARE(trace.exitCode, 0);
    QCOMPARE(QGuiApplication::clipboard()->text() + u'\n', trace.out);
}

// From the start, "0101" ends as "1": each moment shows the readings and the
// record as they stood, the control just written marked. Every column of the
// chart is a step: a run's start and a setting that changed nothing show the
// readings of the step before them.
void ChainViewTest::stepsThroughAnEditOneStepAtATime()
{
    QVERIFY(open());
    QVERIFY(apply({.type = UserEvent::Type::Edit, .text = "0101"}));
    const ViewState end = captureState(*window_);
    auto *steps = view_->findChild<SteppingControls *>();
    QVERIFY(steps);
    QCOMPARE(steps->drawing().state(), end); // the last step is shown first
    const ChainEvent &chain = steps->cursor().event();
    QCOMPARE(steps->cursor().lastStepNumber(), chartLayout(chain).columns.size());

    RunCounter counter;
    auto *back = part<QPushButton>("back");
    while (back->isEnabled())
        click(back);
    QStringList shown;
    ViewState previous = steps->drawing().state();
    int numbers = 1;
    const auto note = [&] {
        const int step = steps->cursor().stepIndex();
        if (step <= 0 || chain.steps.at(step).isWrite()) {
            shown << steps->drawing().written() + QStringLiteral(": ") +
                         steps->drawing().state().toString();
        } else {
            QCOMPARE(steps->drawing().state(), previous);
        }
        previous = steps->drawing().state();
    };
    note();
    auto *forward = part<QPushButton>("forward");
    while (forward->isEnabled()) {
        click(forward);
        note();
        ++numbers;
    }
    QCOMPARE(numbers, steps->cursor().lastStepNumber() + 1);

    const QString record = QStringLiteral("ValueRecord: ");
    const QStringList expected{
        ": text=\"0\" Boolean=False enumeration=Rot ticked=none Kind=vkBits Payload=0",
        "EdBit: text=\"0101\" Boolean=False enumeration=Rot ticked=none Kind=vkBits Payload=0",
        record + "text=\"0101\" Boolean=False enumeration=Rot ticked=none Kind=vkColour Payload=4",
        "RaGrType: text=\"0101\" Boolean=False enumeration=none ticked=none Kind=vkColour "
        "Payload=4",
        record + "text=\"0101\" Boolean=False enumeration=none ticked=none Kind=vkBoolean "
                 "Payload=1",
        "RaGrBoolean: text=\"0101\" Boolean=True enumeration=none ticked=none Kind=vkBoolean "
        "Payload=1",
        "EdBit: text=\"1\" Boolean=True enumeration=none ticked=none Kind=vkBoolean Payload=1",
        record + "text=\"1\" Boolean=True enumeration=none ticked=none Kind=vkColour Payload=1",
        "RaGrType: text=\"1\" Boolean=True enumeration=Gelb ticked=none Kind=vkColour Payload=1",
        record + "text=\"1\" Boolean=True enumeration=Gelb ticked=none Kind=vkBoolean Payload=1",
        record + "text=\"1\" Boolean=True enumeration=Gelb ticked=none Kind=vkColourSet Payload=0",
        "CkBoxRot: text=\"1\" Boolean=True enumeration=Gelb ticked=rot Kind=vkColourSet Payload=0",
        record + "text=\"1\" Boolean=True enumeration=Gelb ticked=rot Kind=vkColourSet Payload=1",
        record + "text=\"1\" Boolean=True enumeration=Gelb ticked=rot Kind=vkColourSet Payload=0",
        record + "text=\"1\" Boolean=True enumeration=Gelb ticked=rot Kind=vkColourSet Payload=1",
    };
    QCOMPARE(shown, expected);
    QCOMPARE(steps->drawing().state(), end);
    // Stepping only draws: the window is as the event left it.
    QCOMPARE(counter.totalRuns(), 0);
    QCOMPARE(captureState(*window_), end);

    // A row of the tree is its own step.
    auto *tree = part<QTreeWidget>("chainTree");
    const QList<QTreeWidgetItem *> rows = tree->findItems(
        QStringLiteral("sets RaGrType to none (-1)"), Qt::MatchExactly | Qt::MatchRecursive);
    QCOMPARE(rows.size(), 1);
    tree->setCurrentItem(rows.first());
    QCOMPARE(steps->drawing().written(), QStringLiteral("RaGrType"));
    QCOMPARE(steps->drawing().state().colour, -1);
    // A setting that changed nothing too, counted as the chart counts it.
    const QList<QTreeWidgetItem *> quiet = tree->findItems(
        QStringLiteral("sets EdBit to \"0101\", no change"), Qt::MatchExactly | Qt::MatchRecursive);
    QCOMPARE(quiet.size(), 1);
    tree->setCurrentItem(quiet.first());
    QCOMPARE(steps->cursor().stepIndex(), EventTree::stepOfRow(quiet.first()));
    QCOMPARE(steps->drawing().written(), QStringLiteral("EdBit"));
    QCOMPARE(steps->caption(), QStringLiteral("Step 2 of %1: sets EdBit to \"0101\", no change")
                                   .arg(steps->cursor().lastStepNumber()));
}

void ChainViewTest::resetBringsBackTheStartWithoutAHandler()
{
    QVERIFY(open());
    QVERIFY(apply({.type = UserEvent::Type::Toggle, .index = coBlau}));
    const QString firstTick = view_->eventText(0);
    QVERIFY(apply({.type = UserEvent::Type::Edit, .text = "10"}));
    // From "1" with rot ticked, "10" ends as "1" again, but the outer refresh
    // ORs Gelb's bit into what the nested runs left: the record says more.
    QCOMPARE(captureState(*window_).ticked, colourBit(coRot));
    auto *record = view_->findChild<RecordPanel *>();
    QCOMPARE(record->payloadText(), QStringLiteral("0000 0011 = 3 = 0x03, under vkColourSet: "
                                                   "{Rot, Gelb} (the boxes show {Rot})"));

    RunCounter counter;
    click(part<QPushButton>("reset"));
    QCOMPARE(counter.totalRuns(), 0);
    QCOMPARE(captureState(*window_), startState);
    QCOMPARE(window_->focusWidget(), static_cast<QWidget *>(window_->EdBit()));
    QCOMPARE(window_->EdBit()->selectedText(), QStringLiteral("0"));
    QCOMPARE(view_->eventCount(), 0);
    QCOMPARE(part<QAbstractItemView>("history")->model()->rowCount(), 0);
    QCOMPARE(record->kindText(),
             QStringLiteral("vkBits (0), written last as a plain byte, read from the bit text"));
    QCOMPARE(record->payloadText(),
             QStringLiteral("0000 0000 = 0 = 0x00, under vkBits: the byte 0"));

    // The next event starts the history anew and runs as from the start.
    QVERIFY(apply({.type = UserEvent::Type::Toggle, .index = coBlau}));
    QCOMPARE(view_->eventText(0), firstTick);
}

// Replaying the saved events gives varianter-trace's text for each, which is
// the view's, down to every end state. A key that runs no handler (Tab) needs
// no replay; the keyboard's untick replays as a click.
void ChainViewTest::savedScriptReplaysToTheSameStates()
{
    QVERIFY(open());
    const QList<UserEvent> events{
        {.type = UserEvent::Type::Edit, .text = "0101"},
        {.type = UserEvent::Type::Key, .key = Qt::Key_Tab},
        {.type = UserEvent::Type::Key, .key = Qt::Key_Space},
        {.type = UserEvent::Type::ClickColour, .index = coLila},
        {.type = UserEvent::Type::Edit, .text = "1a0"},
        {.type = UserEvent::Type::Toggle, .index = coGelb},
    };
    for (const UserEvent &event : events) {
        if (event.key == Qt::Key_Tab)
            applyEvent(*window_, event);
        else
            QVERIFY2(keep(event), qPrintable(event.toString()));
    }
    QCOMPARE(view_->eventCount(), 5);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("events.txt"));
    const QString error = view_->saveScript(file);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    const TraceRun quiet = runTrace({QStringLiteral("--quiet"), QStringLiteral("--file"), file});
    QCOMPARE(quiet.exitCode, 0);
    QCOMPARE(quiet.out.split(u'\n', Qt::SkipEmptyParts).last(), captureState(*window_).toString());

    const TraceRun trace = runTrace({QStringLiteral("--file"), file});
    QCOMPARE(trace.exitCode, 0);
    QString shown;
    for (int i = 0; i < view_->eventCount(); ++i)
        shown += view_->eventText(i) + u'\n';
    QCOMPARE(trace.out, shown);
    QVERIFY(shown.contains(QStringLiteral("2. untick rot\n")));
}

// A newline or an escape sequence pasted into the box is saved escaped, and
// the script replays to the window's state.
void ChainViewTest::pastedControlCharactersReplay()
{
    QVERIFY(open());
    QVERIFY(apply({.type = UserEvent::Type::Edit, .text = "1\n0"}));
    QVERIFY(apply({.type = UserEvent::Type::Edit, .text = "\x1b]0;x\x07"}));

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const TraceRun quiet = replayQuietly(dir);
    QCOMPARE(quiet.exitCode, 0);
    QCOMPARE(quiet.out.split(u'\n', Qt::SkipEmptyParts).size(), 2);
    QCOMPARE(quiet.out.split(u'\n', Qt::SkipEmptyParts).last(), captureState(*window_).toString());
}

// Events reach the view through the event queue. Reset, clicked before the
// queue is taken, drops those from before it: the history and the saved
// script hold exactly the events after Reset.
void ChainViewTest::resetDropsTheEventsStillQueued()
{
    QVERIFY(open());
    for (const char *text : {"0101", "11", "1a0"})
        applyEvent(*window_, {.type = UserEvent::Type::Edit, .text = text});
    view_->reset(); // what the button runs, before the queue is taken
    QVERIFY(apply({.type = UserEvent::Type::ClickColour, .index = coBlau}));
    QTest::qWait(50); // anything else still queued arrives
    QCOMPARE(view_->eventCount(), 1);
    QCOMPARE(part<QAbstractItemView>("history")->model()->rowCount(), 1);
    QVERIFY(view_->eventText(0).startsWith(QLatin1String("1. click Blau\n")));

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const TraceRun quiet = replayQuietly(dir);
    QCOMPARE(quiet.exitCode, 0);
    QCOMPARE(quiet.out, captureState(*window_).toString() + u'\n');
}

void ChainViewTest::saveKeepsWhatIsThere_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a FIFO, which its reader reads") << "fifo";
    QTest::newRow("an existing file on a full disk") << "full";
    QTest::newRow("an existing file, the new one over the size limit") << "limit";
    QTest::newRow("a write-protected file") << "protected";
    QTest::newRow("a FIFO nobody reads, and the program asked to end") << "ending";
}

// Save through its button and dialog: into a FIFO as it is; over a file on a
// full disk or past the size limit (ulimit -f) not at all, with a message box, and the old file as
// it was. A write-protected file is written only where a shell would write it, and the question
// says that it is protected. A wait for a FIFO's reader ends when the program is asked to end, with
// no box.
void ChainViewTest::saveKeepsWhatIsThere()
{
    QFETCH(QString, kind);

    QVERIFY(open());
    for (int i = 0; i < 300; ++i) // a script larger than the small disk
        QVERIFY(keep({.type = UserEvent::Type::Toggle, .index = i % 4}));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString folder = dir.path();
    QProcess reader;
    QString mounted; // unmounted before the folder goes
    const auto unmount = qScopeGuard([&] {
        simulateFullDiskAfter(-1);
        if (!mounted.isEmpty())
            ::umount(QFile::encodeName(mounted).constData());
    });
    const QByteArray old = "edit 1\n";
    const bool root = ::geteuid() == 0;
    int requests[2] = {-1, -1};
    const auto noRequests = qScopeGuard([&] {
        endWaitsWhenReadable(-1);
        for (const int fd : requests)
            ::close(fd);
    });
    if (kind == QLatin1String("ending")) {
        QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath("events.txt")).constData(), 0600), 0);
        // As the program's termination signals leave it when one has come.
        QCOMPARE(::pipe(requests), 0);
        QCOMPARE(::write(requests[1], "x", 1), ssize_t(1));
        endWaitsWhenReadable(requests[0]);
    } else if (kind == QLatin1String("protected")) {
        QFile file(dir.filePath("events.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(old), old.size());
        QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    } else if (kind == QLatin1String("limit")) {
        QFile file(dir.filePath("events.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(old), old.size());
    } else if (kind == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath("events.txt")).constData(), 0600), 0);
        // Into a file: the view writes without reading in between.
        reader.setStandardOutputFile(dir.filePath("read"));
        reader.start(QStringLiteral("cat"), {dir.filePath("events.txt")});
        QVERIFY(reader.waitForStarted());
    } else {
        folder = dir.filePath(QStringLiteral("stick"));
        QVERIFY(QDir(folder).mkpath(QStringLiteral(".")));
        // A small disk of its own where the test may mount one; otherwise
        // the writer's own fault injection.
        if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=16k") == 0)
            mounted = folder;
        else
            simulateFullDiskAfter(4096);
        QFile file(folder + QStringLiteral("/events.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(old), old.size());
    }
    const QString target = folder + QStringLiteral("/events.txt");
    struct stat before {
    };
    QCOMPARE(::stat(QFile::encodeName(target).constData(), &before), 0);

    QStringList boxes;
    QStringList questions;
    QElapsedTimer saving;
    saving.start();
    rlimit sizeLimit{};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &sizeLimit), 0);
    const rlimit noLimit = sizeLimit;
    if (kind == QLatin1String("limit")) { // ulimit -f 4
        sizeLimit.rlim_cur = 4096;
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &sizeLimit), 0);
    }
    {
        SaveDialogAnswers answers(target);
        click(part<QPushButton>("save"));
        QVERIFY(waitForWriting());
        boxes = answers.boxes;
        questions = answers.questions;
    }
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &noLimit), 0);
    QByteArray after;
    struct stat now {
    };
    QCOMPARE(::stat(QFile::encodeName(target).constData(), &now), 0);
    if (kind == QLatin1String("ending")) {
        QCOMPARE(boxes, QStringList());
        QVERIFY2(saving.elapsed() < fifoWaitMilliseconds,
                 qPrintable(QString::number(saving.elapsed())));
        QCOMPARE(now.st_mode & S_IFMT, mode_t(S_IFIFO));
        return;
    }
    if (kind == QLatin1String("protected")) {
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(now.st_mode & 07777, mode_t(0444));
        if (root) { // writes where a shell's redirection would, once asked
            QCOMPARE(questions, QStringList{QStringLiteral(
                                    "events.txt already exists and is write-protected. Replace "
                                    "it anyway?")});
            QCOMPARE(boxes, QStringList());
            QCOMPARE(QString::fromUtf8(file.readAll()), view_->scriptText());
        } else {
            QCOMPARE(questions, QStringList());
            QCOMPARE(boxes,
                     QStringList{QStringLiteral("The events are not saved: cannot write %1: it is "
                                                "write-protected (Permission denied)")
                                     .arg(target)});
            QCOMPARE(file.readAll(), old);
        }
        return;
    }
    if (kind == QLatin1String("fifo")) {
        QVERIFY(reader.state() == QProcess::NotRunning || reader.waitForFinished(10000));
        QFile read(dir.filePath("read"));
        QVERIFY(read.open(QIODevice::ReadOnly));
        after = read.readAll();
    } else {
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        after = file.readAll();
    }
    QCOMPARE(now.st_mode & S_IFMT, before.st_mode & S_IFMT);
    if (kind == QLatin1String("fifo")) {
        QCOMPARE(boxes, QStringList());
        QCOMPARE(QString::fromUtf8(after), view_->scriptText());
    } else {
        QCOMPARE(questions, QStringList{QStringLiteral("events.txt already exists. Replace it?")});
        QCOMPARE(boxes,
                 QStringList{QStringLiteral("The events are not saved: cannot write %1: %2")
                                 .arg(target, kind == QLatin1String("limit")
                                                  ? QStringLiteral("File too large")
                                                  : QStringLiteral("No space left on device"))});
        QCOMPARE(after, old);
        QCOMPARE(now.st_ino, before.st_ino);
    }
}

// Saved into a FIFO whose reader opened it and reads nothing: the write waits
// on a thread of its own, the windows answer input meanwhile, a dialog shows
// how far it is with Cancel, and a reader that takes nothing for long is given
// up on with a box that says so.
void ChainViewTest::aStalledReaderLeavesTheWindowsAnswering()
{
    QVERIFY(open());
    for (int i = 0; i < 100; ++i) // a script larger than the FIFO's buffer
        QVERIFY(keep({.type = UserEvent::Type::Toggle, .index = i % 4}));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString fifo = dir.filePath(QStringLiteral("events.txt"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QProcess reader; // the shell opens it: QProcess would wait here for a writer
    reader.start(QStringLiteral("sh"),
                 {QStringLiteral("-c"), QStringLiteral("exec sleep 60 < \"$0\""), fifo});
    QVERIFY(reader.waitForStarted());
    // As the program's termination signals set it up: its waits are limited.
    int requests[2] = {-1, -1};
    QCOMPARE(::pipe(requests), 0);
    endWaitsWhenReadable(requests[0]);
    const auto restore = qScopeGuard([&] {
        simulateStalledReaderLimit(-1);
        endWaitsWhenReadable(-1);
        for (const int fd : requests)
            ::close(fd);
        reader.kill();
        reader.waitForFinished();
    });

    for (const bool cancelled : {true, false}) {
        SaveDialogAnswers answers(fifo);
        click(part<QPushButton>("save"));
        const auto *writing = view_->findChild<FileWriting *>();
        QVERIFY(writing && writing->isWriting());
        // A key through the event queue, as a user's: the bit box takes it at once.
        KeysTaken taken;
        window_->EdBit()->installEventFilter(&taken);
        QElapsedTimer answered;
        answered.start();
        QCoreApplication::postEvent(
            window_->EdBit(), new QKeyEvent(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, "1"));
        QVERIFY(QTest::qWaitFor([&] { return taken.count > 0; }, 100));
        QVERIFY2(answered.elapsed() < 100, qPrintable(QString::number(answered.elapsed())));
        window_->EdBit()->removeEventFilter(&taken);

        QProgressDialog *progress = nullptr;
        QTRY_VERIFY(
            (progress = view_->findChild<QProgressDialog *>(QStringLiteral("writeProgress"))) &&
            progress->isVisible());
        QCOMPARE(progress->labelText(), QStringLiteral("Writing events.txt …"));
        if (cancelled) // the FIFO's buffer full, the rest waits; the next write finds it full
            QVERIFY(progress->value() > 0 && progress->value() < progress->maximum());
        if (cancelled) {
            QTest::mouseClick(progress->findChild<QPushButton *>(), Qt::LeftButton);
            QVERIFY(QTest::qWaitFor([&] { return !writing->isWriting(); }, 1000));
            QCOMPARE(answers.boxes, QStringList());
            simulateStalledReaderLimit(500); // the next write gives up soon
        } else {
            QVERIFY(waitForWriting());
            QCOMPARE(answers.boxes,
                     QStringList{QStringLiteral("The events are not saved: cannot write %1: its "
                                                "reader took nothing for 0.5 seconds")
                                     .arg(fifo)});
        }
        QVERIFY(!view_->findChild<QProgressDialog *>(QStringLiteral("writeProgress")));
    }
    QCOMPARE(QFileInfo(fifo).isFile(), false); // still the FIFO
}

void ChainViewTest::aClosedViewComesBackWithItsKey_data()
{
    QTest::addColumn<bool>("presenting");
    QTest::newRow("beside the main window") << false;
    QTest::newRow("in Present mode") << true;
}

// Its close box only hides the view: F12 in the main window brings it back as
// it was, with its events, its step and Present mode, and the main window
// keeps its focus and readings; no handler runs.
void ChainViewTest::aClosedViewComesBackWithItsKey()
{
    QFETCH(bool, presenting);

    QVERIFY(open());
    QVERIFY(apply({.type = UserEvent::Type::Toggle, .index = coBlau}));
    QVERIFY(apply({.type = UserEvent::Type::Edit, .text = "0101"}));
    StepCursor &cursor = view_->cursor();
    cursor.showStepIndex(3);
    const int number = cursor.stepNumber();
    if (presenting)
        view_->presentMode().setPresenting(true);
    const ViewState readings = captureState(*window_);

    QVERIFY(view_->close());
    QTRY_VERIFY(!view_->isVisible());
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QTest::keyClick(window_->EdBit(), Qt::Key_F12);

    QTRY_VERIFY(view_->isVisible());
    QCOMPARE(view_->eventCount(), 2);
    QCOMPARE(cursor.stepNumber(), number);
    QCOMPARE(view_->presentMode().presenting(), presenting);
    QCOMPARE(bool(view_->windowState() & Qt::WindowFullScreen), presenting);
    QCOMPARE(captureState(*window_), readings);
    QTest::qWait(50); // an event still queued would arrive
    QCOMPARE(view_->eventCount(), 2);
}

void ChainViewTest::rowsAndButtonsAreNamedForScreenReaders()
{
    QVERIFY(open());
    QVERIFY(apply({.type = UserEvent::Type::Toggle, .index = coBlau}));
    auto *tree = part<QTreeWidget>("chainTree");
    tree->expandAll();
    QStringList texts;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        texts << (*it)->text(0);
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(tree);
    QVERIFY(table);
    QStringList names;
    for (int i = 0; i < table->childCount(); ++i) {
        if (QAccessibleInterface *row = table->child(i); row->role() == QAccessible::TreeItem)
            names << row->text(QAccessible::Name);
    }
    QCOMPARE(names, texts);
    for (QPushButton *button : view_->findChildren<QPushButton *>()) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(button);
        QVERIFY2(!iface->text(QAccessible::Name).isEmpty(), qPrintable(button->objectName()));
    }
}

// A double lesson of edits: every event is kept as varianter-trace prints it
// for the same script, and the history grows by less than 2 KiB an event.
void ChainViewTest::aLongLessonKeepsEveryChainInLittleMemory()
{
#ifdef __SANITIZE_ADDRESS__
    constexpr int events = 1500; // within the suite's time under the sanitizer
#else
    constexpr int events = 5000;
#endif
    constexpr int warmUp = 1000; // the toolkit's caches fill during the first
    QVERIFY(open());
    double before = 0;
    for (int i = 0; i < events; ++i) {
        if (i == warmUp)
            before = residentBytes();
        QVERIFY2(keep(lessonEdit(window_->EdBit()->text(), i)), qPrintable(QString::number(i)));
    }
    const double perEvent = (residentBytes() - before) / (events - warmUp);
    qInfo("resident growth: %.0f bytes an event", perEvent);
#ifndef __SANITIZE_ADDRESS__ // the sanitizer's own bookkeeping grows with every allocation
    QVERIFY2(perEvent < 2048, qPrintable(QStringLiteral("%1 bytes an event").arg(perEvent)));
#endif
    QCOMPARE(view_->eventCount(), events);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("events.txt"));
    const QString error = view_->saveScript(file);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const TraceRun trace = runTrace({QStringLiteral("--file"), file});
    QCOMPARE(trace.exitCode, 0);
    // An event's trace, then an empty line.
    const QStringList traced = trace.out.split(QStringLiteral("\n\n"), Qt::SkipEmptyParts);
    QCOMPARE(traced.size(), events);
    for (const int i : {0, 1, 7, 999, events / 2, events - 2, events - 1})
        QCOMPARE(traced.at(i) + u'\n', view_->eventText(i));
}

// A key held down: the view keeps every event at once but does not show every
// chain; once the burst is over it shows the newest, with the readings it left.
// One event alone is shown as soon as it is over.
void ChainViewTest::aBurstKeepsEveryEventAndShowsTheNewest()
{
    QVERIFY(open());
    auto *history = part<QAbstractItemView>("history");
    QVERIFY(keep({.type = UserEvent::Type::Toggle, .index = coBlau}));
    QCOMPARE(history->currentIndex().row(), 0); // shown at once, no timer waited for

    QSignalSpy shown(history->selectionModel(), &QItemSelectionModel::currentRowChanged);
    constexpr int burst = 30;
    for (int i = 0; i < burst; ++i)
        QVERIFY(keep(lessonEdit(window_->EdBit()->text(), i)));
    QCOMPARE(view_->eventCount(), burst + 1);
    QTRY_COMPARE(history->currentIndex().row(), burst);
    QVERIFY2(shown.count() < burst, qPrintable(QString::number(shown.count())));
    QVERIFY(view_->eventText(burst).startsWith(history->currentIndex().data().toString() + u'\n'));
    QCOMPARE(view_->findChild<ReadingsDrawing *>()->state(), captureState(*window_));
}

// Past its bound the history drops its oldest events a block at a time; the
// events it keeps are numbered as before and come back whole.
void ChainViewTest::theOldestEventsGoInBlocks()
{
    const auto window = openWindow();
    QVERIFY(window);
    QList<ChainEvent> recorded;
    {
        const ChainRecorder recorder(*window, [&](const ChainEvent &event) { recorded << event; });
        for (int i = 0; i < 6; ++i)
            applyEvent(*window, lessonEdit(window->EdBit()->text(), i));
    }
    QCOMPARE(recorded.size(), 6);

    EventHistory history(nullptr, 4, 3);
    for (int i = 0; i < 4; ++i)
        history.append(recorded.at(i));
    QCOMPARE(history.dropped(), 0);
    history.append(recorded.at(4)); // over the bound: 1 to 3 go
    history.append(recorded.at(5));
    QCOMPARE(history.dropped(), 3);
    QCOMPARE(history.rowCount(), 3);
    QCOMPARE(history.index(0).data().toString(), QStringLiteral("4. ") + history.words(0));
    for (int row = 0; row < 3; ++row) {
        const ChainEvent event = history.event(row);
        const ChainEvent &original = recorded.at(row + 3);
        QCOMPARE(traceText({}, event), traceText({}, original));
        QCOMPARE(event.steps.size(), original.steps.size());
        for (qsizetype s = 0; s < event.steps.size(); ++s) {
            QCOMPARE(event.steps.at(s).state, original.steps.at(s).state);
            QCOMPARE(event.steps.at(s).line, original.steps.at(s).line);
        }
        // The locals, for the frames of any step.
        QVERIFY(!original.locals.isEmpty());
        QVERIFY(event.locals == original.locals);
    }
}

void ChainViewTest::placedBesideTheWindowNeverOverIt_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("expected");
    // Wanted 980 × 760, at least 400 × 300, beside the frame at 487,414, 440 × 294.
    QTest::newRow("room on the right") << QRect(0, 0, 1920, 1080) << QRect(935, 320, 980, 760);
    QTest::newRow("narrower on the left") << QRect(0, 0, 1024, 768) << QRect(0, 8, 479, 760);
    QTest::newRow("below on a tall narrow screen")
        << QRect(0, 0, 940, 1600) << QRect(0, 716, 940, 760);
}

void ChainViewTest::placedBesideTheWindowNeverOverIt()
{
    QFETCH(QRect, screen);
    QFETCH(QRect, expected);
    const QRect main(487, 414, 440, 294);
    const QRect place = besideWindow(main, screen, QSize(980, 760), QSize(400, 300));
    QCOMPARE(place, expected);
    QVERIFY(!place.intersects(main));
    QVERIFY(screen.contains(place));
}

void ChainViewTest::everyPartShowsTheSameStep_data()
{
    QTest::addColumn<UserEvent>("event");
    QTest::newRow("edit 0101") << UserEvent{.type = UserEvent::Type::Edit, .text = "0101"};
    QTest::newRow("tick blau") << UserEvent{.type = UserEvent::Type::Toggle, .index = coBlau};
    QTest::newRow("click Gelb") << UserEvent{.type = UserEvent::Type::ClickColour, .index = coGelb};
}

// The drawing, the record panel, the caption, the marked row and the chart's
// cursor show the recorder's snapshot after the same step, at every step; the
// first is the state before the event, with no row marked.
void ChainViewTest::everyPartShowsTheSameStep()
{
    QFETCH(UserEvent, event);
    QVERIFY(open());
    auto *steps = view_->findChild<SteppingControls *>();
    auto *record = view_->findChild<RecordPanel *>();
    auto *chart = part<ChartView>("chart");
    auto *tree = part<QTreeWidget>("chainTree");
    RecordPanel expectedRecord;
    // At the start: what the main window shows, "0" in the bit box.
    QCOMPARE(steps->drawing().state(), startState);
    QCOMPARE(record->payloadText(),
             (expectedRecord.setRecord(startState), expectedRecord.payloadText()));

    const ViewState before = captureState(*window_);
    QVERIFY(apply(event));
    const ViewState after = captureState(*window_);
    const StepCursor &cursor = steps->cursor();
    const ChainEvent &chain = cursor.event();
    QVERIFY(cursor.lastStepNumber() > 1);
    QCOMPARE(cursor.stepNumber(), cursor.lastStepNumber()); // the end shown first
    QCOMPARE(steps->drawing().state(), after);
    // One count of steps: a column of the chart, a stop of the slider and a
    // row of the tree each, in the same order.
    const int count = cursor.lastStepNumber();
    QCOMPARE(chart->layout().columns.size(), count);
    QCOMPARE(part<QSlider>("step")->maximum(), count);
    QList<QTreeWidgetItem *> rows;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        rows << *it;
    QCOMPARE(rows.size(), count);

    RunCounter counter;
    for (int number = 0; number <= cursor.lastStepNumber(); ++number) {
        steps->cursor().setStepNumber(number);
        const int step = cursor.stepIndex();
        const ViewState expected = number == 0 ? before
                                   : step < 0  ? chain.steps.first().state
                                               : chain.steps.at(step).state;
        const QString at = QStringLiteral("number %1").arg(number);
        QVERIFY2(number > 0 || step == -1, qPrintable(at));
        QCOMPARE(steps->drawing().state(), expected);
        expectedRecord.setRecord(expected);
        QCOMPARE(record->payloadText(), expectedRecord.payloadText());
        QCOMPARE(record->readingsText(), expectedRecord.readingsText());
        QVERIFY2(steps->caption().startsWith(QStringLiteral("Step %1 of %2: ")
                                                 .arg(number)
                                                 .arg(steps->cursor().lastStepNumber())),
                 qPrintable(steps->caption()));
        QCOMPARE(EventTree::stepOfRow(tree->currentItem()), step);
        QCOMPARE(tree->selectedItems().size(), step < 0 ? 0 : 1);
        QCOMPARE(chart->currentStep(), step);
        if (number > 0) {
            QCOMPARE(rows.indexOf(tree->currentItem()), number - 1);
            QVERIFY2(chart->accessibleDescription().startsWith(
                         QStringLiteral("Step %1 of %2: ").arg(number).arg(count)),
                     qPrintable(chart->accessibleDescription()));
        }
    }
    QCOMPARE(steps->drawing().state(), after);
    QCOMPARE(counter.totalRuns(), 0);
    QCOMPARE(captureState(*window_), after);

    // A click on a column moves the one cursor there, the tree with it.
    const QList<ChartColumn> &columns = chart->layout().columns;
    for (const int column : {0, static_cast<int>(columns.size()) / 2}) {
        QTest::mouseClick(chart, Qt::LeftButton, {}, chart->columnRect(column).center().toPoint());
        QCOMPARE(cursor.stepIndex(), columns.at(column).step);
        QCOMPARE(chart->currentStep(), cursor.stepIndex());
        QCOMPARE(EventTree::stepOfRow(tree->currentItem()), cursor.stepIndex());
    }
}

// For edit "0101": the colour step reads the text as 5, writes the sentinel 4;
// the Boolean step tests Payload 4 and ticks True. The line keeps its height
// at every step, so it moves nothing below it while stepping.
void ChainViewTest::whyLineSaysTheValues()
{
    QVERIFY(open());
    QVERIFY(apply({.type = UserEvent::Type::Edit, .text = "0101"}));
    auto *steps = view_->findChild<SteppingControls *>();
    auto *why = part<WrappedLabel>("why");
    const ChainEvent &chain = steps->cursor().event();
    int colourStep = -1;
    int booleanStep = -1;
    for (int i = 0; i < chain.steps.size(); ++i) {
        const ChainStep &step = chain.steps.at(i);
        if (colourStep < 0 && step.type == ChainStep::Type::RecordChange)
            colourStep = i;
        if (booleanStep < 0 && step.type == ChainStep::Type::Setting &&
            step.control == QLatin1String("RaGrBoolean"))
            booleanStep = i;
    }
    QVERIFY(colourStep >= 0 && booleanStep > colourStep);

    steps->cursor().showStepIndex(colourStep);
    QCOMPARE(why->text(), QStringLiteral("Why: ") + stepReason(chain, colourStep));
    QVERIFY2(why->text().contains(QStringLiteral("Kind=vkColour, Payload=4 (no colour)")),
             qPrintable(why->text()));
    QVERIFY2(why->text().contains(QStringLiteral(
                 "because v < 4 is false: v is 5, taken from EdBit (then \"0101\")")),
             qPrintable(why->text()));
    QVERIFY(part<WrappedLabel>("readings")->text().contains(QStringLiteral("vkColour: no colour")));

    steps->cursor().showStepIndex(booleanStep);
    QCOMPARE(why->text(), QStringLiteral("Why: ") + stepReason(chain, booleanStep));
    QVERIFY2(
        why->text().contains(QStringLiteral("sets RaGrBoolean to True (1), because "
                                            "ValueRecord.Payload == 0 is false: "
                                            "ValueRecord.Payload was 4 when the if tested it")),
        qPrintable(why->text()));

    // Four lines high at every step, whether the text takes one or more.
    const int height = why->height();
    QCOMPARE(why->sizeHint().height(), 4 * why->fontMetrics().lineSpacing() +
                                           why->contentsMargins().top() +
                                           why->contentsMargins().bottom());
    for (int number = 0; number <= steps->cursor().lastStepNumber(); ++number) {
        steps->cursor().setStepNumber(number);
        QCoreApplication::processEvents(); // any new layout done
        QCOMPARE(why->height(), height);
    }
    steps->cursor().setStepNumber(0);
    QCOMPARE(why->text(), QStringLiteral("Why: no handler has run yet."));
}

void ChainViewTest::typedTextIsShownEscaped_data()
{
    QTest::addColumn<QString>("text");  // pasted into the bit box, and guessed
    QTest::addColumn<QString>("shown"); // as the list of events shows it

    QTest::newRow("right-to-left override")
        << QString::fromUtf16(u"\u202e10") << QStringLiteral(R"("\u{202e}10")");
    QTest::newRow("newline") << QStringLiteral("1\n0") << QStringLiteral(R"("1\n0")");
    QTest::newRow("carriage return") << QStringLiteral("\r1") << QStringLiteral(R"("\r1")");
    QTest::newRow("combining mark first")
        << QString::fromUtf16(u"\u03011") << QStringLiteral(R"("\u{0301}1")");
    QTest::newRow("no-break space")
        << QString::fromUtf16(u"1\u00a00") << QStringLiteral(R"("1\u{00a0}0")");
    QTest::newRow("noncharacter U+FFFF")
        << QString::fromUtf16(u"1\uffff") << QStringLiteral(R"("1\u{ffff}")");
}

// A pasted text reaches no part of the view raw: the bit text's way, the why
// line at every step, the tree's rows, the guess's heading and its marks show
// it as the list of events does.
void ChainViewTest::typedTextIsShownEscaped()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);

    QString raw; // what must not appear anywhere as it is
    for (const QChar c : text) {
        if (!c.isDigit())
            raw += c;
    }
    const auto noneRaw = [&raw](const QString &where) {
        for (const QChar c : raw) {
            if (where.contains(c))
                return false;
        }
        return true;
    };

    QVERIFY(open());
    QVERIFY(apply({.type = UserEvent::Type::Edit, .text = text}));
    const auto *history = part<QAbstractItemView>("history");
    QCOMPARE(history->currentIndex().data().toString(), QStringLiteral("1. edit ") + shown);
    const QString path = part<WrappedLabel>("bitTextPath")->text();
    QVERIFY2(path.startsWith(QStringLiteral("The bit text on its way: \"0\" → ") + shown +
                             QStringLiteral(" from the user")),
             qPrintable(path));
    QVERIFY2(noneRaw(path), qPrintable(path));

    auto *steps = view_->findChild<SteppingControls *>();
    auto *why = part<WrappedLabel>("why");
    int quoting = 0; // why lines that quote the text
    for (int step = 0; step < steps->cursor().event().steps.size(); ++step) {
        steps->cursor().showStepIndex(step);
        QVERIFY2(noneRaw(why->text()), qPrintable(why->text()));
        quoting += why->text().contains(shown.mid(1, shown.size() - 2));
    }
    QVERIFY(quoting > 0);
    auto *tree = part<QTreeWidget>("chainTree");
    for (QTreeWidgetItemIterator row(tree); *row; ++row)
        QVERIFY2(noneRaw((*row)->text(0)), qPrintable((*row)->text(0)));

    click(part<QCheckBox>("guessFirst"));
    QVERIFY(apply({.type = UserEvent::Type::Edit, .text = text}));
    auto *panel = view_->findChild<GuessPanel *>();
    QCOMPARE(panel->heading(),
             QStringLiteral("What will the readings be after: edit ") + shown + u'?');
    part<QLineEdit>("guessText")->setText(text);
    click(part<QPushButton>("checkGuess"));
    const QString mark = panel->marks().value(0);
    QVERIFY2(mark.startsWith(QStringLiteral("Bit text: you said ") + shown + u','),
             qPrintable(mark));
    QVERIFY2(noneRaw(mark), qPrintable(mark));
}

void ChainViewTest::undoResetBringsBackHistoryAndReadings()
{
    QVERIFY(open());
    QVERIFY(apply({.type = UserEvent::Type::Toggle, .index = coBlau}));
    QVERIFY(apply({.type = UserEvent::Type::Edit, .text = "10"}));
    const ViewState readings = captureState(*window_);
    const QStringList texts{view_->eventText(0), view_->eventText(1)};
    auto *undo = part<QPushButton>("undoReset");
    QVERIFY(!undo->isEnabled());

    RunCounter counter;
    click(part<QPushButton>("reset"));
    QCOMPARE(captureState(*window_), startState);
    QVERIFY(undo->isEnabled());
    view_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(view_));
    QTest::keyClick(view_, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(counter.totalRuns(), 0);
    QCOMPARE(captureState(*window_), readings);
    QCOMPARE(view_->eventCount(), 2);
    QCOMPARE((QStringList{view_->eventText(0), view_->eventText(1)}), texts);
    QCOMPARE(part<QAbstractItemView>("history")->model()->rowCount(), 2);
    QCOMPARE(view_->findChild<SteppingControls *>()->drawing().state(), readings);
    QVERIFY(!undo->isEnabled()); // once only

    // An older event shows its own record at its steps, not today's.
    {
        auto *history = part<QAbstractItemView>("history");
        history->setCurrentIndex(history->model()->index(0, 0));
    }
    const ChainEvent &first = view_->findChild<SteppingControls *>()->cursor().event();
    QCOMPARE(view_->findChild<SteppingControls *>()->drawing().state(), first.after);
    RecordPanel expected;
    expected.setRecord(first.after);
    QCOMPARE(view_->findChild<RecordPanel *>()->payloadText(), expected.payloadText());
    expected.setRecord(readings);
    QVERIFY(view_->findChild<RecordPanel *>()->payloadText() != expected.payloadText());

    // After a new event, what Reset dropped stays dropped.
    click(part<QPushButton>("reset"));
    QVERIFY(apply({.type = UserEvent::Type::Toggle, .index = coBlau}));
    QVERIFY(!undo->isEnabled());
    view_->undoReset();
    QCOMPARE(view_->eventCount(), 1);
}

// The rows are nested as the causes are, and each says its level and parent
// to a screen reader; the header has a name.
void ChainViewTest::rowsReportTheirLevel()
{
    QVERIFY(open());
    QVERIFY(apply({.type = UserEvent::Type::Toggle, .index = coBlau}));
    auto *tree = part<QTreeWidget>("chainTree");
    tree->expandAll();
    const QList<CauseRow> causes =
        causeRows(view_->findChild<SteppingControls *>()->cursor().event());
    QStringList expected;
    QList<QTreeWidgetItem *> items;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        items << *it;
    QCOMPARE(items.size(), causes.size());
    for (int i = 0; i < causes.size(); ++i) {
        int depth = 0;
        for (QTreeWidgetItem *up = items.at(i)->parent(); up; up = up->parent())
            ++depth;
        QCOMPARE(depth, causes.at(i).level);
        expected << (causes.at(i).parent < 0 ? QStringLiteral("Level 1")
                                             : QStringLiteral("Level %1, under: %2")
                                                   .arg(causes.at(i).level + 1)
                                                   .arg(items.at(causes.at(i).parent)->text(0)));
    }
    QVERIFY(std::any_of(causes.begin(), causes.end(),
                        [](const CauseRow &row) { return row.level >= 3; })); // a tower, not a list

    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(tree);
    QVERIFY(table && table->tableInterface());
    QStringList said;
    for (int i = 0; i < table->childCount(); ++i) {
        QAccessibleInterface *cell = table->child(i);
        if (cell->role() == QAccessible::TreeItem)
            said << cell->text(QAccessible::Description);
    }
    QCOMPARE(said, expected);
    QCOMPARE(table->tableInterface()->columnDescription(0), QStringLiteral("Step of the chain"));

    // Tab goes as one reads, page by page (a hidden page's stops are
    // skipped): on the stage the guess (shown only with Guess first on), the
    // chart, the caption, why and the stepping, the code and the frames, and
    // the note that stands for them while guessing; the header's controls,
    // Present mode's bar among them;
    // the events with their buttons and the script's; the record, the tree
    // and the totals.
    QStringList chain;
    QWidget *widget = part<QWidget>("chart");
    do {
        if (widget->focusPolicy() & Qt::TabFocus && !widget->objectName().isEmpty())
            chain << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != part<QWidget>("chart"));
    QCOMPARE(
        chain,
        (QStringList{"chart",        "caption",      "why",          "back",          "step",
                     "forward",      "play",         "speed",        "stepOver",      "stepOut",
                     "code",         "frames",       "hiddenChain",  "magnification", "stagePage",
                     "guessFirst",   "present",      "history",      "reset",         "undoReset",
                     "copy",         "exportChart",  "save",         "openScript",    "next",
                     "kind",         "payload",      "readings",     "chainTree",     "totals",
                     "guessHeading", "guessText",    "guessFalse",   "guessTrue",     "guessRot",
                     "guessGelb",    "guessBlau",    "guessLila",    "guessNoColour", "guessBoxRot",
                     "guessBoxGelb", "guessBoxBlau", "guessBoxLila", "checkGuess",    "markText",
                     "markBoolean",  "markColour",   "markTicked"}));
}

void ChainViewTest::theFocusedRowIsMarked_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("light") << QApplication::palette();
    QTest::newRow("Adwaita dark") << adwaitaDarkPalette();
    QTest::newRow("Breeze dark") << breezeDarkPalette();
}

// The row with the focus is drawn as a selected one in a frame of the text
// colour, so that the keyboard's place shows in light and dark palettes alike;
// a row without the focus has neither.
void ChainViewTest::theFocusedRowIsMarked()
{
    QFETCH(QPalette, palette);

    QVERIFY(open());
    QVERIFY(apply({.type = UserEvent::Type::Toggle, .index = coBlau}));
    auto *tree = part<QTreeWidget>("chainTree");
    tree->setPalette(palette);
    tree->expandAll();
    // The shortest row, so that its right end is clear of its text.
    QTreeWidgetItem *shortest = nullptr;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if (!shortest || (*it)->text(0).size() < shortest->text(0).size())
            shortest = *it;
    }
    QTreeWidgetItem *other =
        tree->itemBelow(shortest) ? tree->itemBelow(shortest) : tree->itemAbove(shortest);
    QVERIFY(other);
    view_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(view_));
    tree->setFocus();
    tree->setCurrentItem(shortest);
    tree->scrollToItem(shortest);
    QTRY_VERIFY(tree->hasFocus());

    const QImage shot = tree->viewport()->grab().toImage();
    const auto colourAt = [&](const QPoint &point) { return QColor(shot.pixel(point)).rgb(); };
    const QRect marked = tree->visualItemRect(shortest);
    // The column may be wider than the viewport: the frame's right edge can
    // lie beyond it, its top edge and its fill reach to the viewport's edge.
    const int right = std::min(marked.right(), shot.width() - 1) - 4;
    const int middle = marked.center().y();
    const QRgb text = palette.color(QPalette::Active, QPalette::Text).rgb();
    const QRgb highlight = palette.color(QPalette::Active, QPalette::Highlight).rgb();
    QCOMPARE(colourAt({marked.left() + 1, middle}), text);
    QCOMPARE(colourAt({right, marked.top() + 1}), text);
    QCOMPARE(colourAt({right, marked.bottom() - 1}), text);
    QCOMPARE(colourAt({right, middle}), highlight);

    const QRect plain = tree->visualItemRect(other);
    QVERIFY(plain.isValid() && !plain.intersects(marked));
    QVERIFY(colourAt({right, plain.center().y()}) != highlight);
    QVERIFY(colourAt({plain.left() + 1, plain.center().y()}) != text);
}

void ChainViewTest::everyStopShowsAFocusRing_data()
{
    theFocusedRowIsMarked_data();
}

// Reached with Tab, every Tab stop of the view, buttons, the speed and the
// slider included, has a ring around it at least 3 pixels wide in a colour
// that stands out from the window's by 3:1 at least; in Present mode the ring
// is wider with the larger text. In light and dark palettes alike.
void ChainViewTest::everyStopShowsAFocusRing()
{
    QFETCH(QPalette, palette);
    QVERIFY(open());
    QVERIFY(apply({.type = UserEvent::Type::Toggle, .index = coBlau}));
    view_->cursor().setStepNumber(10); // every button takes the keys
    view_->setPalette(palette);
    view_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(view_));
    const QColor window = palette.color(QPalette::Window);
    const auto *ring = view_->findChild<FocusRing *>();
    QVERIFY(ring);
    auto *sections = part<QTabBar>("sections");
    const auto reachedWithTab = [&](QWidget *stop) {
        QWidget *before = stop->previousInFocusChain();
        while (!(before->focusPolicy() & Qt::TabFocus) || !before->isVisible() ||
               !before->isEnabled())
            before = before->previousInFocusChain();
        before->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(before, Qt::Key_Tab);
        return stop->hasFocus();
    };
    // The ring around stop, as the view shows it: its left edge, half way down.
    const auto checkRing = [&](QWidget *stop, int least) {
        QVERIFY2(reachedWithTab(stop), qPrintable(stop->objectName()));
        QTRY_COMPARE(ring->marked(), stop);
        QVERIFY2(ring->isVisible() && ring->ringWidth() >= least, qPrintable(stop->objectName()));
        const QRect around = ring->geometry();
        const QRect stopInView(stop->mapTo(view_, QPoint(0, 0)), stop->size());
        QVERIFY2(around.contains(stopInView.intersected(view_->rect())) ||
                     around.contains(
                         stop->visibleRegion().boundingRect().translated(stopInView.topLeft())),
                 qPrintable(stop->objectName()));
        const QImage shot = view_->grab().toImage();
        for (int x = around.left(); x < around.left() + ring->ringWidth(); ++x) {
            const QColor mark = shot.pixelColor(x, around.center().y());
            QVERIFY2(contrastRatio(mark, window) >= 3,
                     qPrintable(stop->objectName() + QStringLiteral(": ") + mark.name()));
        }
    };
    const QList<std::pair<int, QStringList>> all{
        {0,
         {"chart", "caption", "why", "back", "step", "forward", "play", "speed", "stepOver",
          "stepOut", "guessFirst", "present"}},
        {1, {"history", "reset", "copy", "exportChart", "save", "openScript"}},
        {2, {"kind", "payload", "readings", "chainTree", "totals"}}};
    for (const auto &[section, names] : all) {
        sections->setCurrentIndex(section);
        for (const QString &name : names)
            checkRing(part<QWidget>(qPrintable(name)), 3);
    }
    sections->setCurrentIndex(0);
    view_->presentMode().setPresenting(true);
    QVERIFY(QTest::qWaitForWindowActive(view_));
    // Wider with the stage's larger text; the bar's keep the desk's size.
    const int wider = focusRingWidth(*part<QWidget>("back"));
    QVERIFY(wider > 3);
    checkRing(part<QWidget>("back"), wider);
    checkRing(part<QWidget>("magnification"), 3);
    checkRing(part<QWidget>("stagePage"), 3);
    view_->presentMode().setPresenting(false);
}

// Thirty quick presses of Alt+B are thirty steps back, where a button's
// access key alone would lose those that come within a tenth of a second; a
// key held down, its presses repeated by the keyboard, is one step (Alt+F)
// or one step over (F10).
void ChainViewTest::eachPressStepsOnce()
{
    QVERIFY(open());
    QVERIFY(apply({.type = UserEvent::Type::Toggle, .index = coBlau}));
    auto *steps = view_->findChild<SteppingControls *>();
    const int last = steps->cursor().lastStepNumber();
    QVERIFY(last > 40);
    view_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(view_));
    part<QWidget>("chart")->setFocus();

    for (int i = 0; i < 30; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_B, Qt::AltModifier);
    QCOMPARE(steps->cursor().stepNumber(), last - 30);

    const auto held = [&](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QWidget *focus = QApplication::focusWidget();
        QTest::keyPress(focus, key, modifiers);
        for (int i = 0; i < 5; ++i)
            QTest::simulateEvent(focus, true, key, modifiers, QString(), true);
        QTest::keyRelease(focus, key, modifiers);
    };
    held(Qt::Key_F, Qt::AltModifier);
    QCOMPARE(steps->cursor().stepNumber(), last - 29);
    const int from = steps->cursor().stepIndex();
    held(Qt::Key_F10, Qt::NoModifier);
    const int over = stepOver(steps->cursor().event(), from);
    QCOMPARE(steps->cursor().stepIndex(), over >= stepEnd(steps->cursor().event()) ? -1 : over);
}

// F11 fills the screen with the stage alone, drawn for the back row: its text
// 24 pixels high in capitals on a screen 1366 pixels wide, as much of the width
// on another; Size makes it larger still; F6 puts the picture away for the
// code and the frames, which are as large. A key held down does not toggle it
// back and forth; F11 again brings back the view as it was.
void ChainViewTest::presentFillsTheScreenWithTheStage()
{
    QVERIFY(open());
    QVERIFY(apply({.type = UserEvent::Type::Toggle, .index = coBlau}));
    const QRect placed = view_->geometry();
    const QFont font = part<QWidget>("why")->font();
    view_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(view_));

    QWidget *focus = QApplication::focusWidget();
    QTest::keyPress(focus, Qt::Key_F11);
    for (int i = 0; i < 3; ++i)
        QTest::simulateEvent(focus, true, Qt::Key_F11, {}, QString(), true);
    QTest::keyRelease(focus, Qt::Key_F11);
    PresentMode &present = view_->presentMode();
    QVERIFY(present.presenting());
    QVERIFY(view_->windowState() & Qt::WindowFullScreen);
    QTRY_COMPARE(view_->geometry(), view_->screen()->geometry());
    QVERIFY(part<QPushButton>("present")->isChecked());
    QVERIFY(!part<QTabBar>("sections")->isVisible());
    QVERIFY(view_->stage()->isVisible());
    QVERIFY(!part<QWidget>("history")->isVisible());
    QVERIFY(part<QWidget>("magnification")->isVisible());
    QCOMPARE(present.size(), 1.0);
    const double pixels = view_->devicePixelRatio();
    const double screenCaps = 24.0 * view_->screen()->geometry().width() / 1366 * pixels;
    const auto caps = [&](const char *name) {
        return QFontMetricsF(part<QWidget>(name)->font()).capHeight() * pixels;
    };
    for (const char *name : {"why", "caption", "code", "frames"})
        QVERIFY2(caps(name) >= screenCaps, name);
    QVERIFY(present.labelCapHeight() >= screenCaps * 16 / 24);
    const double whyAtOne = caps("why");
    present.setSize(PresentMode::sizes().last());
    QVERIFY(caps("why") > whyAtOne);
    QVERIFY(present.labelCapHeight() > screenCaps * 16 / 24);

    // F6: the code and the frames in the picture's place, and back.
    QVERIFY(part<QWidget>("chart")->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
    QVERIFY(!present.pictureShown());
    QTRY_VERIFY(part<QWidget>("code")->isVisible() && part<QWidget>("frames")->isVisible());
    QVERIFY(!part<QWidget>("chart")->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
    QTRY_VERIFY(part<QWidget>("chart")->isVisible());

    // A guess asked from the code page: the picture's page asks it, and the
    // drawing of the readings stays hidden with the rest of the chain.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
    click(part<QCheckBox>("guessFirst"));
    QVERIFY(apply({.type = UserEvent::Type::Toggle, .index = coGelb}));
    QTRY_VERIFY(present.pictureShown() && part<QWidget>("guess")->isVisible());
    QVERIFY(!view_->findChild<SteppingControls *>()->drawing().isVisible());
    click(part<QCheckBox>("guessFirst"));
    QTRY_VERIFY(view_->findChild<SteppingControls *>()->drawing().isVisible());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F11);
    QVERIFY(!present.presenting());
    QVERIFY(!(view_->windowState() & Qt::WindowFullScreen));
    QTRY_COMPARE(view_->geometry(), placed);
    QCOMPARE(part<QWidget>("why")->font(), font);
    QVERIFY(part<QTabBar>("sections")->isVisible());
    QVERIFY(!part<QWidget>("magnification")->isVisible());
    QVERIFY(part<ChartView>("chart")->fitted());
}

void ChainViewTest::theDrawingActsForTheMainWindowInPresentMode_data()
{
    QTest::addColumn<QString>("control"); // a part of the drawing; empty: keys typed
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("words"); // of the events the view keeps
    QTest::addColumn<QString>("after");     // the main window's readings
    const QString ending =
        QStringLiteral("text=\"1\" Boolean=True enumeration=Gelb ticked=rot Kind=vkColourSet ");
    QTest::newRow("a click on blau")
        << "CkBoxBlau" << 2 << QString() << QStringList{"tick blau"} << ending + "Payload=1";
    QTest::newRow("a click on Lila")
        << "RaGrType" << 3 << QString() << QStringList{"click Lila"} << ending + "Payload=1";
    QTest::newRow("a click on True")
        << "RaGrBoolean" << 1 << QString() << QStringList{"click True"} << ending + "Payload=1";
    // Over the selected "0", one change a key, as typing in the main window
    // ("key 1" "key 0" in varianter-trace): "1", then "10".
    QTest::newRow("1 and 0 typed")
        << QString() << 0 << "10" << QStringList{"edit \"1\"", "edit \"10\""}
        << ending + "Payload=3";
}

// In Present mode the main window is out of sight: the drawing of the readings
// takes the class's clicks and keys, and each is a real event on the main
// window, kept and shown by the view as any other.
void ChainViewTest::theDrawingActsForTheMainWindowInPresentMode()
{
    QFETCH(QString, control);
    QFETCH(int, index);
    QFETCH(QString, keys);
    QFETCH(QStringList, words);
    QFETCH(QString, after);

    QVERIFY(open());
    view_->presentMode().setPresenting(true);
    QVERIFY(QTest::qWaitForWindowActive(view_));
    auto &drawing = view_->findChild<SteppingControls *>()->drawing();
    QTRY_VERIFY(drawing.isVisible());
    QVERIFY(drawing.acting());
    if (control.isEmpty()) {
        QTest::mouseClick(&drawing, Qt::LeftButton, {}, drawing.partRect(EdBitName).center());
        QTRY_VERIFY(drawing.hasFocus());
        for (const QChar key : keys) {
            const int before = view_->eventCount();
            QTest::keyClick(&drawing, key.toLatin1());
            QTRY_COMPARE(view_->eventCount(), before + 1);
        }
    } else {
        const QRect part = drawing.partRect(control, index);
        QVERIFY(part.isValid());
        QTest::mouseClick(&drawing, Qt::LeftButton, {}, QPoint(part.left() + 4, part.center().y()));
        QTRY_COMPARE(view_->eventCount(), 1);
    }
    QCOMPARE(view_->eventCount(), words.size());
    for (int i = 0; i < words.size(); ++i)
        QVERIFY2(
            view_->eventText(i).startsWith(QStringLiteral("%1. %2\n").arg(i + 1).arg(words.at(i))),
            qPrintable(view_->eventText(i)));
    QCOMPARE(captureState(*window_).toString(), after);
    // The view shows the new event at its end: the readings the main window has.
    QTRY_COMPARE(drawing.state().toString(), after);
    QVERIFY(view_->isActiveWindow()); // the class keeps watching the stage
}

// In Present mode the bar at the top resets and undoes as the page Events
// does, and says which step of the script comes next.
void ChainViewTest::resetUndoAndTheScriptInPresentMode()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("lesson.txt"));
    QFile script(file);
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("tick blau\nclick Lila\n");
    script.close();

    QVERIFY(open());
    QVERIFY(apply({.type = UserEvent::Type::Toggle, .index = coBlau}));
    QVERIFY(openScript(file).isEmpty());
    PresentMode &present = view_->presentMode();
    present.setPresenting(true);
    QVERIFY(QTest::qWaitForWindowActive(view_));
    // The page Events' own line and buttons, lent to the bar.
    auto *line = part<WrappedLabel>("scriptLine");
    QTRY_VERIFY(line->isVisible());
    QVERIFY(part<QWidget>("presentBar")->isAncestorOf(part<QPushButton>("reset")));
    QVERIFY2(line->text().startsWith(QStringLiteral("Next: line 1, tick blau (1 of 2)")),
             qPrintable(line->text()));

    // Alt+R: Reset, from the bar.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::AltModifier);
    QTRY_COMPARE(view_->eventCount(), 0);
    QCOMPARE(captureState(*window_), startState);
    QVERIFY(part<QPushButton>("undoReset")->isEnabled());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QTRY_COMPARE(view_->eventCount(), 1);
    QVERIFY(!part<QPushButton>("undoReset")->isEnabled());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F8);
    QTRY_COMPARE(view_->script().nextStep(), 1);
    QVERIFY2(line->text().contains(QStringLiteral("Next: line 2, click Lila (2 of 2)")),
             qPrintable(line->text()));
    present.setPresenting(false);
    // Back on the page Events, where they were.
    QVERIFY(!part<QWidget>("presentBar")->isAncestorOf(part<QPushButton>("reset")));
    part<QTabBar>("sections")->setCurrentIndex(1);
    QTRY_VERIFY(part<QPushButton>("reset")->isVisible() && line->isVisible());
}

namespace
{

// Room for the code and the frames below the stage: on a small screen they
// fold away until the view is large enough.
bool roomForTheCode(ChainView *view)
{
    view->resize(std::max(view->width(), 1100), 1000);
    return QTest::qWaitFor([view] {
        return view->findChild<CodePane *>()->isVisible() &&
               view->findChild<FramesPane *>()->isVisible();
    });
}

// The accessible object named name below root, depth first; nullptr for none.
QAccessibleInterface *namedInterface(QAccessibleInterface *root, const QString &name)
{
    if (!root)
        return nullptr;
    if (root->text(QAccessible::Name) == name)
        return root;
    for (int i = 0; i < root->childCount(); ++i) {
        if (QAccessibleInterface *found = namedInterface(root->child(i), name))
            return found;
    }
    return nullptr;
}

// The texts of the items of an accessible tree, in order.
QStringList itemTexts(QAccessibleInterface *tree)
{
    QStringList texts;
    for (int i = 0; i < tree->childCount(); ++i) {
        QAccessibleInterface *item = tree->child(i);
        if (item->role() == QAccessible::TreeItem)
            texts << item->text(QAccessible::Name);
    }
    return texts;
}

} // namespace

// After "tick blau", through the accessibility tree as a screen reader finds
// them: the code of the running handler and the active runs with their
// locals; at step 42 the old copy t against the box's "101"; each step is
// announced with its marked line and innermost run.
void ChainViewTest::codeAndFramesFollowTheStep()
{
    QVERIFY(open());
    QVERIFY(apply({.type = UserEvent::Type::Toggle, .index = coBlau}));
    QVERIFY(roomForTheCode(view_));
    QAccessibleInterface *root = QAccessible::queryAccessibleInterface(view_);
    QAccessibleInterface *code = namedInterface(root, QStringLiteral("Code"));
    QVERIFY(code && code->textInterface());
    const QString shown = code->textInterface()->text(0, code->textInterface()->characterCount());
    QVERIFY2(shown.contains(QStringLiteral("void TVRekord::UpdateViewsFromBits()")),
             qPrintable(shown));
    // The whole file as it stands, each line with its number.
    const HandlerSource &source = HandlerSource::builtIn();
    const QStringList shownLines = shown.split(u'\n');
    QCOMPARE(shownLines.size(), source.lineCount() + 1);
    QCOMPARE(shownLines.first(), QStringLiteral("// src/form/menue.cpp"));
    const QRegularExpression numbered(QStringLiteral("^ *(\\d+)  (.*)$"));
    for (int n = 1; n <= source.lineCount(); ++n) {
        const QRegularExpressionMatch match = numbered.match(shownLines.at(n));
        QVERIFY2(match.captured(1).toInt() == n && match.captured(2) == source.line(n),
                 qPrintable(shownLines.at(n)));
    }
    QAccessibleInterface *frames = namedInterface(root, QStringLiteral("Frames"));
    QVERIFY(frames);
    const QStringList rows = itemTexts(frames);
    QVERIFY2(rows.filter(QRegularExpression(QStringLiteral("^#\\d "))).size() >= 2,
             qPrintable(rows.join(u'\n')));
    QVERIFY2(!rows.filter(QRegularExpression(QStringLiteral("^t = "))).isEmpty(),
             qPrintable(rows.join(u'\n')));

    auto *steps = view_->findChild<SteppingControls *>();
    steps->cursor().setStepNumber(42);
    auto *codePane = view_->findChild<CodePane *>();
    auto *framesPane = view_->findChild<FramesPane *>();
    QCOMPARE(steps->drawing().state().text, QStringLiteral("101"));
    QCOMPARE(codePane->handler(), Handler::UpdateViewsFromBits);
    QCOMPARE(source.statementText(codePane->marked()), QStringLiteral("box->setChecked(false);"));
    // The marked line is in view, shown with its number in the file.
    const QTextBlock marked =
        codePane->document()->find(QStringLiteral("box->setChecked(false);")).block();
    QVERIFY(marked.isValid());
    QCOMPARE(marked.text().trimmed().section(u' ', 0, 0).toInt(), codePane->marked().first);
    QCOMPARE(source.line(codePane->marked().first).trimmed(),
             QStringLiteral("box->setChecked(false);"));
    QVERIFY(codePane->viewport()->rect().contains(codePane->cursorRect(QTextCursor(marked))));
    QTreeWidgetItem *innermost = framesPane->topLevelItem(0);
    QVERIFY(innermost->text(0).startsWith(QStringLiteral("#0 UpdateViewsFromBits at line ")));
    QTreeWidgetItem *t = nullptr;
    for (int i = 0; i < innermost->childCount(); ++i) {
        if (innermost->child(i)->text(0).startsWith(QStringLiteral("t = ")))
            t = innermost->child(i);
    }
    QVERIFY(t);
    QCOMPARE(t->text(0),
             QStringLiteral("t = \"0001\" (an old copy of EdBit: \"1\" then, \"101\" now)"));
    QVERIFY(t->data(0, FramesPane::staleRole).toBool());
    QVERIFY(t->font(0).bold());
    QVERIFY(!innermost->child(2)->font(0).bold()); // i, no copy of a reading
    QVERIFY(framesPane->topLevelItemCount() >= 6);
    // What a screen reader is told as the step changes.
    QCOMPARE(QAccessible::queryAccessibleInterface(codePane)->text(QAccessible::Description),
             QStringLiteral("Line %1: box->setChecked(false);").arg(codePane->marked().first));
    QCOMPARE(QAccessible::queryAccessibleInterface(framesPane)->text(QAccessible::Description),
             frameText(framesPane->frames().first()));
    QVERIFY(framesPane->innermostText().startsWith(
        QStringLiteral("UpdateViewsFromBits at line %1: v = 1").arg(codePane->marked().first)));

    // Before the event no handler runs.
    steps->cursor().setStepNumber(0);
    QVERIFY(!codePane->handler());
    QVERIFY(framesPane->frames().isEmpty());
}

// A run picked in the tree, the chart or the frames shows its handler's code.
void ChainViewTest::aPickedRunShowsItsCode()
{
    QVERIFY(open());
    QVERIFY(apply({.type = UserEvent::Type::Toggle, .index = coBlau}));
    QVERIFY(roomForTheCode(view_));
    auto *steps = view_->findChild<SteppingControls *>();
    auto *codePane = view_->findChild<CodePane *>();
    auto *framesPane = view_->findChild<FramesPane *>();
    auto *sections = part<QTabBar>("sections");
    sections->setCurrentIndex(2); // the tree is on Details
    auto *tree = part<QTreeWidget>("chainTree");
    tree->expandAll();

    const QList<QTreeWidgetItem *> runs =
        tree->findItems(QStringLiteral("RaGrTypeClick"), Qt::MatchStartsWith | Qt::MatchRecursive);
    QVERIFY(!runs.isEmpty());
    tree->scrollToItem(runs.first());
    const QRect runRow = tree->visualItemRect(runs.first());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                      QPoint(runRow.left() + 10, runRow.center().y()));
    QCOMPARE(codePane->handler(), Handler::RaGrTypeClick);
    QCOMPARE(HandlerSource::builtIn().statementText(codePane->marked()),
             QStringLiteral("const HandlerRun run(Handler::RaGrTypeClick, EdBit());"));

    sections->setCurrentIndex(0); // the chart, the code and the frames on the stage
    auto *chart = part<ChartView>("chart");
    const QList<ChartColumn> &columns = chart->layout().columns;
    const int column = static_cast<int>(columns.size()) / 3;
    QTest::mouseClick(chart, Qt::LeftButton, {}, chart->columnRect(column).center().toPoint());
    const Frame running = framesAt(steps->cursor().event(), columns.at(column).step).first();
    QCOMPARE(codePane->handler(), running.handler);
    QCOMPARE(codePane->marked().first, running.statement.first);

    // An outer run in the frames: its code, at the write that set off the run
    // inside it; the cursor stays.
    steps->cursor().setStepNumber(42);
    const int number = steps->cursor().stepNumber();
    QTreeWidgetItem *outer = framesPane->topLevelItem(2); // RaGrBooleanClick
    QVERIFY(outer->text(0).startsWith(QStringLiteral("#2 RaGrBooleanClick")));
    framesPane->scrollToItem(outer);
    const QRect outerRow = framesPane->visualItemRect(outer);
    QTest::mouseClick(framesPane->viewport(), Qt::LeftButton, {},
                      QPoint(outerRow.left() + 10, outerRow.center().y()));
    QCOMPARE(codePane->handler(), Handler::RaGrBooleanClick);
    QCOMPARE(
        HandlerSource::builtIn().statementText(codePane->marked()),
        QStringLiteral("EdBit()->setText(ByteToBitText(static_cast<std::uint8_t>(RaGrBoolean()->"
                       "itemIndex())));"));
    QCOMPARE(steps->cursor().stepNumber(), number);
}

void ChainViewTest::thePanesMarkTheStepAndTheFocus_data()
{
    theFocusedRowIsMarked_data();
}

// In light and dark palettes alike: monospace text in the palette's colours,
// the marked line in the selection's colours, and the view's focus ring
// around a pane while it has the focus.
void ChainViewTest::thePanesMarkTheStepAndTheFocus()
{
    QFETCH(QPalette, palette);
    QVERIFY(open());
    QVERIFY(apply({.type = UserEvent::Type::Toggle, .index = coBlau}));
    QVERIFY(roomForTheCode(view_));
    view_->findChild<SteppingControls *>()->cursor().setStepNumber(42);
    auto *code = view_->findChild<CodePane *>();
    auto *frames = view_->findChild<FramesPane *>();
    QVERIFY(isMonospace(code->font()));
    QVERIFY(isMonospace(frames->font()));
    code->setPalette(palette);
    frames->setPalette(palette);
    const QRgb text = palette.color(QPalette::Active, QPalette::Text).rgb();
    const QRgb highlight = palette.color(QPalette::Active, QPalette::Highlight).rgb();

    view_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(view_));
    code->setFocus();
    QTRY_VERIFY(code->hasFocus());
    // The caret stands on the marked line; the view's ring marks the pane.
    const QRect line = code->cursorRect();
    QImage shot = code->viewport()->grab().toImage();
    const auto colourAt = [&](const QPoint &point) { return QColor(shot.pixel(point)).rgb(); };
    QCOMPARE(colourAt({shot.width() - 8, line.center().y()}), highlight);
    QTRY_COMPARE(view_->findChild<FocusRing *>()->marked(), code);
    frames->setFocus();
    QTRY_COMPARE(view_->findChild<FocusRing *>()->marked(), frames);

    // The frames: the row with the focus framed in the text colour.
    const QRect row = frames->visualItemRect(frames->currentItem());
    shot = frames->viewport()->grab().toImage();
    QCOMPARE(colourAt({row.left() + 1, row.center().y()}), text);
    QCOMPARE(colourAt({std::min(row.right(), shot.width() - 1) - 4, row.center().y()}), highlight);
}

void ChainViewTest::playWalksToTheEndAndStops()
{
    QVERIFY(open());
    QVERIFY(apply({.type = UserEvent::Type::Toggle, .index = coBlau}));
    auto *steps = view_->findChild<SteppingControls *>();
    auto *speed = view_->findChild<QComboBox *>(QStringLiteral("speed"));
    speed->setCurrentIndex(2); // fast
    steps->cursor().setStepNumber(0);
    // Space on the slider plays.
    auto *slider = part<QSlider>("step");
    view_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(view_));
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_Space);
    QVERIFY(steps->playing());
    QCOMPARE(part<QPushButton>("play")->text(), QStringLiteral("&Pause"));
    QTRY_VERIFY_WITH_TIMEOUT(!steps->playing(), 20000);
    QCOMPARE(steps->cursor().stepNumber(), steps->cursor().lastStepNumber());
    QCOMPARE(part<QPushButton>("play")->text(), QStringLiteral("&Play"));

    // Pause stops on the spot.
    click(part<QPushButton>("play")); // from the end: plays from the start
    QVERIFY(steps->playing());
    QTest::keyClick(slider, Qt::Key_Space);
    QVERIFY(!steps->playing());
    const int paused = steps->cursor().stepNumber();
    QTest::qWait(400);
    QCOMPARE(steps->cursor().stepNumber(), paused);
}

// Step over from the write that sets off a run lands after that run; step out
// from inside a nested run lands after it ends; both as chartlayout says.
void ChainViewTest::stepOverAndOutLandWhereTheChainSays()
{
    QVERIFY(open());
    QVERIFY(apply({.type = UserEvent::Type::Toggle, .index = coBlau}));
    auto *steps = view_->findChild<SteppingControls *>();
    const StepCursor &cursor = steps->cursor();
    const ChainEvent &chain = cursor.event();
    const ChartLayout layout = chartLayout(chain);
    const auto setsOff = std::find_if(layout.columns.begin(), layout.columns.end(),
                                      [](const ChartColumn &c) { return c.setsOffRun; });
    QVERIFY(setsOff != layout.columns.end());
    const auto landing = [&](int step) {
        return step >= stepEnd(chain) ? cursor.lastStepNumber()
                                      : (steps->cursor().showStepIndex(step), cursor.stepNumber());
    };

    steps->cursor().showStepIndex(setsOff->step);
    const int over = landing(stepOver(chain, setsOff->step));
    steps->cursor().showStepIndex(setsOff->step);
    view_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(view_));
    QTest::keyClick(view_, Qt::Key_F10);
    QCOMPARE(cursor.stepNumber(), over);
    QVERIFY(cursor.stepIndex() > setsOff->step + 1); // the nested run is skipped

    const int inside = setsOff->step + 2; // in the run the write set off
    steps->cursor().showStepIndex(inside);
    const int from = cursor.stepIndex();
    const int out = landing(stepOut(chain, from));
    steps->cursor().showStepIndex(from);
    QTest::keyClick(view_, Qt::Key_F11, Qt::ShiftModifier);
    QCOMPARE(cursor.stepNumber(), out);
}

void ChainViewTest::exportWritesTheChosenChart_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("slide");
    QTest::addColumn<bool>("mark");
    QTest::newRow("SVG as shown") << "blau.svg" << false << false;
    QTest::newRow("SVG slide, the step marked") << "blau.svg" << true << true;
    QTest::newRow("PNG slide") << "blau.png" << true << false;
    QTest::newRow("PNG as shown, the step marked") << "blau.png" << false << true;
}

// Ctrl+E asks for the name, the size and the mark, by keys alone, then writes
// by the name's extension: an SVG any XML reader takes, a PNG of a slide or of
// the chart's size here, the step shown marked where asked.
void ChainViewTest::exportWritesTheChosenChart()
{
    QFETCH(QString, name);
    QFETCH(bool, slide);
    QFETCH(bool, mark);

    QVERIFY(open());
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(name);
    // Before the first event there is no chart to export.
    QCOMPARE(view_->saveChart(file), QStringLiteral("no event is selected"));
    QVERIFY(!QFile::exists(file));
    QVERIFY(apply({.type = UserEvent::Type::Toggle, .index = coBlau}));
    auto *steps = view_->findChild<SteppingControls *>();
    steps->cursor().showStepIndex(steps->cursor().event().steps.size() / 2);
    QSize shown; // the chart's size while the dialog asks
    view_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(view_));
    bool asked = false;
    QTimer::singleShot(0, this, [&] {
        QTRY_VERIFY(qobject_cast<ExportChartDialog *>(QApplication::activeModalWidget()));
        auto *dialog = qobject_cast<ExportChartDialog *>(QApplication::activeModalWidget());
        const auto unanswered = qScopeGuard([dialog] {
            if (dialog->isVisible())
                dialog->reject(); // after a failure
        });
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        auto *fileName = dialog->findChild<QLineEdit *>(QStringLiteral("exportFileName"));
        QTRY_COMPARE(QApplication::focusWidget(), fileName); // the keys go there first
        shown = part<ChartView>("chart")->size();
        QTest::keyClick(fileName, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(fileName, file);
        // An access key clicks a little later.
        QTest::keyClick(dialog, slide ? Qt::Key_S : Qt::Key_A, Qt::AltModifier);
        QTRY_COMPARE(dialog->chartSize(), slide ? ChartSize::Slide : ChartSize::Shown);
        if (dialog->markStep() != mark)
            QTest::keyClick(dialog, Qt::Key_M, Qt::AltModifier);
        QTRY_COMPARE(dialog->markStep(), mark);
        asked = true;
        QTest::keyClick(fileName, Qt::Key_Return);
        QVERIFY(!dialog->isVisible());
    });
    QTest::keyClick(view_, Qt::Key_E, Qt::ControlModifier);
    QVERIFY(asked);
    QVERIFY(waitForWriting());
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    // The pointer above the marked column, in the slide's highlight colour.
    const QByteArray pointer = QColor(0x30, 0x8c, 0xc6).name().toLatin1();
    if (name.endsWith(QLatin1String(".svg"))) {
        QXmlStreamReader xml(bytes);
        int texts = 0;
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"text")
                ++texts;
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QVERIFY(texts > 0);
        QCOMPARE(bytes.contains(pointer), mark);
        QCOMPARE(bytes.contains("viewBox=\"0 0 1920 1080\""), slide);
    } else {
        const QImage image = QImage::fromData(bytes, "PNG");
        if (slide) {
            QCOMPARE(image.size(), QSize(1920, 1080));
        } else { // twice the chart here, fitted into it
            QVERIFY(image.width() <= 2 * shown.width() + 1);
            QVERIFY(image.height() <= 2 * shown.height() + 1);
            QVERIFY(image.width() >= 2 * shown.width() - 2 ||
                    image.height() >= 2 * shown.height() - 2);
        }
    }

    // A folder that cannot be written: an error, nothing left behind.
    QVERIFY(!view_->saveChart(dir.filePath(QStringLiteral("no/such/blau.svg"))).isEmpty());
    QVERIFY(!view_->saveChart(dir.filePath(QStringLiteral("blau.txt"))).isEmpty());
}

void ChainViewTest::guessFirstHidesTheChainUntilChecked_data()
{
    // Ticking blau from the start ends with the text "1", True, Gelb and only
    // rot ticked.
    const ViewState after{
        .text = QStringLiteral("1"), .boolean = 1, .colour = coGelb, .ticked = colourBit(coRot)};
    QTest::addColumn<ViewState>("guess");
    QTest::addColumn<int>("wrong"); // the mark that says wrong, -1 for none
    QTest::addColumn<QString>("mark");
    QTest::newRow("all right") << after << -1 << QString();
    ViewState text = after;
    text.text = QStringLiteral("0101");
    QTest::newRow("bit text") << text << 0
                              << QStringLiteral(
                                     "Bit text: you said \"0101\", it is \"1\" — wrong ✗");
    ViewState boolean = after;
    boolean.boolean = 0;
    QTest::newRow("Boolean") << boolean << 1
                             << QStringLiteral("Boolean: you said False, it is True — wrong ✗");
    ViewState colour = after;
    colour.colour = -1;
    QTest::newRow("enumeration") << colour << 2
                                 << QStringLiteral(
                                        "Enumeration: you said none, it is Gelb — wrong ✗");
    // What most expect: blau stays ticked.
    ViewState ticked = after;
    ticked.ticked = colourBit(coRot) | colourBit(coBlau);
    QTest::newRow("ticked boxes") << ticked << 3
                                  << QStringLiteral(
                                         "Ticked boxes: you said rot, blau, it is rot — wrong ✗");
}

// With Guess first on, a real tick on blau leaves its chain hidden and the
// form asking, filled with the readings before it; Check marks each reading
// in words and a sign, for a screen reader too, and shows the chain. Nothing
// of it touches the main window, and the next event is hidden again.
void ChainViewTest::guessFirstHidesTheChainUntilChecked()
{
    QFETCH(ViewState, guess);
    QFETCH(int, wrong);
    QFETCH(QString, mark);

    QVERIFY(open());
    auto *panel = view_->findChild<GuessPanel *>();
    QVERIFY(chainShown());
    QVERIFY(!panel->isVisible());
    click(part<QCheckBox>("guessFirst"));
    QVERIFY(panel->isVisible());
    QVERIFY(!panel->asking());

    QVERIFY(apply({.type = UserEvent::Type::Toggle, .index = coBlau}));
    const ViewState after = captureState(*window_);
    QVERIFY(!chainShown());
    QVERIFY(part<QWidget>("hiddenChain")->isVisible());
    for (const char *tells : {"copy", "exportChart", "save"})
        QVERIFY2(!part<QPushButton>(tells)->isEnabled(), tells);
    QVERIFY(panel->asking());
    QCOMPARE(panel->heading(), QStringLiteral("What will the readings be after: tick blau?"));
    const ExpectedReadings prefilled = panel->guess();
    QCOMPARE(prefilled.text, startState.text);
    QCOMPARE(prefilled.boolean, startState.boolean);
    QCOMPARE(prefilled.colour, startState.colour);
    QCOMPARE(prefilled.ticked, startState.ticked);

    RunCounter counter;
    enterGuess(guess);
    click(part<QPushButton>("checkGuess"));
    QCOMPARE(counter.totalRuns(), 0);
    QCOMPARE(captureState(*window_), after);

    QVERIFY(chainShown());
    QVERIFY(!part<QWidget>("hiddenChain")->isVisible());
    QVERIFY(part<QTreeWidget>("chainTree")->topLevelItemCount() > 0);
    QVERIFY(part<QPushButton>("copy")->isEnabled());
    QVERIFY(!panel->asking());
    QCOMPARE(panel->heading(),
             wrong < 0 ? QStringLiteral("Your guess for tick blau: all 4 readings right ✓")
                       : QStringLiteral("Your guess for tick blau: 3 of 4 readings right"));
    const QStringList marks = panel->marks();
    QCOMPARE(marks.size(), 4);
    const QStringList names{"Bit text: ", "Boolean: ", "Enumeration: ", "Ticked boxes: "};
    for (int i = 0; i < marks.size(); ++i) {
        QVERIFY2(marks.at(i).startsWith(names.at(i)), qPrintable(marks.at(i)));
        if (i == wrong)
            QCOMPARE(marks.at(i), mark);
        else
            QVERIFY2(marks.at(i).endsWith(QStringLiteral(" — right ✓")), qPrintable(marks.at(i)));
    }
    if (wrong >= 0) {
        const char *labels[] = {"markText", "markBoolean", "markColour", "markTicked"};
        QAccessibleInterface *said =
            QAccessible::queryAccessibleInterface(part<QWidget>(labels[wrong]));
        QCOMPARE(said->text(QAccessible::Name), mark);
    }

    // The switch stays on: the next event is hidden in its turn.
    QVERIFY(apply({.type = UserEvent::Type::ClickColour, .index = coLila}));
    QVERIFY(!chainShown());
    QCOMPARE(panel->heading(), QStringLiteral("What will the readings be after: click Lila?"));
    QCOMPARE(panel->guess().text, after.text);
    QCOMPARE(panel->guess().ticked, after.ticked);
    QTest::keyClick(part<QLineEdit>("guessText"), Qt::Key_Return); // checks as the button does
    QVERIFY(chainShown());
    QCOMPARE(panel->marks().size(), 4);
}

// Events that come while a guess is pending stay hidden with it; turning the
// switch off (Alt+G) shows the chain of the event guessed, unmarked; Reset
// drops a pending guess, and the switch, still on, hides the next event.
void ChainViewTest::aPendingGuessEndsWithTheSwitchOrReset()
{
    QVERIFY(open());
    auto *panel = view_->findChild<GuessPanel *>();
    auto *history = part<QAbstractItemView>("history");
    auto *toggle = part<QCheckBox>("guessFirst");
    view_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(view_));
    QTest::keyClick(view_, Qt::Key_G, Qt::AltModifier);
    QTRY_VERIFY(toggle->isChecked()); // an access key clicks a little later

    QVERIFY(apply({.type = UserEvent::Type::Toggle, .index = coBlau}));
    QVERIFY(apply({.type = UserEvent::Type::Edit, .text = "0101"}));
    QCOMPARE(view_->eventCount(), 2);
    QVERIFY(!chainShown());
    QCOMPARE(panel->heading(), QStringLiteral("What will the readings be after: tick blau?"));
    history->setCurrentIndex(history->model()->index(0, 0));
    QVERIFY(!chainShown()); // an older event is hidden too while guessing

    QTest::keyClick(view_, Qt::Key_G, Qt::AltModifier);
    QTRY_VERIFY(!toggle->isChecked());
    QVERIFY(chainShown());
    QVERIFY(!panel->isVisible());
    QCOMPARE(history->currentIndex().row(), 0);
    QVERIFY(part<QPushButton>("copy")->isEnabled());
    QVERIFY(apply({.type = UserEvent::Type::ClickColour, .index = coBlau}));
    QVERIFY(chainShown());

    click(toggle);
    QVERIFY(apply({.type = UserEvent::Type::Toggle, .index = coGelb}));
    QVERIFY(!chainShown());
    click(part<QPushButton>("reset"));
    QVERIFY(chainShown());
    QVERIFY(panel->isVisible());
    QVERIFY(!panel->asking());
    QVERIFY(apply({.type = UserEvent::Type::Toggle, .index = coGelb}));
    QVERIFY(!chainShown());
    QCOMPARE(panel->heading(), QStringLiteral("What will the readings be after: tick gelb?"));
}

QTEST_MAIN(ChainViewTest)
// Save, Reset, Open script and Next for every step: each event is recorded
// again with the same trace and the same readings after it, and the window
// ends as it was. Opening alone changes nothing.
void ChainViewTest::anOpenedSavedScriptReplaysTheHistory()
{
    QVERIFY(open());
    const QList<UserEvent> events{
        {.type = UserEvent::Type::Edit, .text = "0101"},
        {.type = UserEvent::Type::Key, .key = Qt::Key_Tab},
        {.type = UserEvent::Type::Key, .key = Qt::Key_Space},
        {.type = UserEvent::Type::ClickColour, .index = coLila},
        {.type = UserEvent::Type::Edit, .text = "1\n0"},
        {.type = UserEvent::Type::Toggle, .index = coGelb},
        {.type = UserEvent::Type::ClickBoolean, .index = 0},
    };
    for (const UserEvent &event : events) {
        if (event.key == Qt::Key_Tab) // runs no handler
            applyEvent(*window_, event);
        else
            QVERIFY2(apply(event), qPrintable(event.toString()));
    }
    const int count = view_->eventCount();
    QCOMPARE(count, 6);
    QStringList recorded;
    for (int i = 0; i < count; ++i)
        recorded << view_->eventText(i);
    const ViewState end = captureState(*window_);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("lesson.txt"));
    {
        SaveDialogAnswers answers(file);
        click(part<QPushButton>("save"));
        QCOMPARE(answers.boxes, QStringList());
    }
    click(part<QPushButton>("reset"));
    QCOMPARE(openScript(file), QStringList());

    QCOMPARE(view_->eventCount(), 0);
    QCOMPARE(captureState(*window_), startState);
    QFile saved(file);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const int firstLine =
        QString::fromUtf8(saved.readAll()).split(u'\n').indexOf("edit \"0101\"") + 1;
    QVERIFY(firstLine > 1); // below the comments
    auto *line = part<WrappedLabel>("scriptLine");
    QCOMPARE(line->text(), QStringLiteral("Next: line %1, edit \"0101\" (1 of 6)").arg(firstLine));

    for (int k = 1; k <= count; ++k)
        QVERIFY2(next(k), qPrintable(line->text()));
    QStringList replayed;
    for (int i = 0; i < count; ++i)
        replayed << view_->eventText(i);
    QCOMPARE(replayed, recorded);
    QCOMPARE(captureState(*window_), end);

    QVERIFY(!part<QPushButton>("next")->isEnabled());
    QCOMPARE(line->text(),
             QStringLiteral("The script %1 has ended: every step is done.").arg(file));
    QVERIFY(next(count)); // nothing more happens
    QTest::qWait(50);
    QCOMPARE(view_->eventCount(), count);
    QCOMPARE(captureState(*window_), end);
}

// Each step leaves the window as varianter-trace --quiet leaves it: a tick of
// a ticked box and an untick of an unticked one do nothing, keys go to the
// main window's focused control while the view is active, and reset is the
// view's Reset, which begins the history anew.
void ChainViewTest::nextStepsAsTheTraceTool()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("steps.txt"));
    QFile script(file);
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("# ticks that do nothing, keys, reset\n"
                 "tick rot\n"
                 "tick rot\n"
                 "\n"
                 "untick gelb\n"
                 "key Shift+Tab\n"
                 "key Space\n"
                 "edit \"10\"\n"
                 "reset\n"
                 "click Blau\n");
    script.close();
    const TraceRun trace = runTrace({QStringLiteral("--quiet"), QStringLiteral("--file"), file});
    QCOMPARE(trace.exitCode, 0);
    const QStringList states = trace.out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(states.size(), 8);

    QVERIFY(open());
    QVERIFY(apply({.type = UserEvent::Type::Edit, .text = "0101"})); // before: not replayed
    QVERIFY(openScript(file).isEmpty());
    click(part<QPushButton>("reset"));
    QCOMPARE(view_->eventCount(), 0);

    auto *line = part<WrappedLabel>("scriptLine");
    const QList<int> counts{1, 1, 1, 1, 2, 3, 0, 1}; // events kept after each step
    for (int k = 0; k < states.size(); ++k) {
        QVERIFY2(next(counts.at(k)), qPrintable(line->text()));
        QCOMPARE(captureState(*window_).toString(), states.at(k));
        QCOMPARE(view_->script().nextStep(), k + 1);
        if (k == 1)
            QVERIFY2(line->text().startsWith(
                         "Line 3, tick rot, did nothing: rot is ticked already. Next: line 5, "
                         "untick gelb (3 of 8)"),
                     qPrintable(line->text()));
        if (k == 2)
            QVERIFY2(line->text().startsWith(
                         "Line 5, untick gelb, did nothing: gelb is not ticked. Next: line 6"),
                     qPrintable(line->text()));
    }
    QCOMPARE(QApplication::activeWindow(), view_); // the view kept the keyboard
    QCOMPARE(view_->eventText(0).section(u'\n', 0, 0), QStringLiteral("1. click Blau"));
}

void ChainViewTest::aBadScriptChangesNothing_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message"); // %1: the file's name

    QTest::newRow("unknown word")
        << QByteArray("edit 1\n  clik Blau\n")
        << "%1:2:3: unknown event 'clik' (expected one of: edit click tick untick toggle key "
           "reset)";
    QTest::newRow("unknown item after good lines")
        << QByteArray("# a lesson\r\nedit \"0101\"\r\n\r\nclick Grün\r\n")
        << "%1:4:7: unknown radio item 'Grün' (expected one of: Rot Gelb Blau Lila False True)";
    QTest::newRow("unterminated quote")
        << QByteArray("edit \"01\\\"\n") << "%1:1:6: unterminated quote";
    QTest::newRow("text after the quote")
        << QByteArray("edit \"01\"x\n") << "%1:1:10: blank expected after the closing quote";
    QTest::newRow("missing box")
        << QByteArray("tick\n") << "%1:1:5: missing argument: tick needs a box: rot gelb blau lila";
    QTest::newRow("word after reset")
        << QByteArray("reset now\n") << "%1:1:7: unexpected 'now' after reset";
    QTest::newRow("bad line at the end, no newline")
        << QByteArray("edit 1\nkey Tob")
        << "%1:2:5: unknown key 'Tob' (one key, e.g. Tab, "
           "Shift+Tab, Space, Up, Down, Left, Right, Delete, "
           "Backspace, 1, A)";
    QTest::newRow("line too long")
        << QByteArray("edit 1\nedit \"") + QByteArray(64 * 1024, '1') + QByteArray("\"\n")
        << "%1:2: longer than 65536 bytes, the longest line taken";
    QByteArray many;
    for (int i = 0; i <= 100000; ++i)
        many += i % 2 ? "toggle rot\n" : "# a comment between\ntoggle rot\n";
    QTest::newRow("too many steps")
        << many << "%1:150002: more than 100000 steps, the most a script holds";
    QTest::newRow("no step") << QByteArray("# only comments\n\n   \n")
                             << "%1: no step in this script";
}

// Refused with one box that says where, in varianter-trace's words; the
// window, the history and the script opened before stay as they were.
void ChainViewTest::aBadScriptChangesNothing()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, message);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString good = dir.filePath(QStringLiteral("good.txt"));
    const QString bad = dir.filePath(QStringLiteral("bad.txt"));
    for (const auto &[name, text] :
         {std::pair(good, QByteArray("tick blau\nedit 1\n")), std::pair(bad, content)}) {
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(text), text.size());
    }

    QVERIFY(open());
    QVERIFY(apply({.type = UserEvent::Type::Edit, .text = "0101"}));
    QVERIFY(openScript(good).isEmpty());
    QVERIFY(next(2));
    const QString before = view_->eventText(1);
    const ViewState state = captureState(*window_);
    auto *line = part<WrappedLabel>("scriptLine");
    const QString pending = line->text();
    QCOMPARE(pending, QStringLiteral("Next: line 2, edit \"1\" (2 of 2)"));

    RunCounter counter;
    QCOMPARE(openScript(bad), QStringList{"The script is not opened: " + message.arg(bad)});
    QCOMPARE(counter.totalRuns(), 0);
    QCOMPARE(view_->eventCount(), 2);
    QCOMPARE(view_->eventText(1), before);
    QCOMPARE(captureState(*window_), state);
    QCOMPARE(line->text(), pending);
    QCOMPARE(view_->script().nextStep(), 1);
    QVERIFY(part<QPushButton>("next")->isEnabled());
}

void ChainViewTest::aBadScriptOnTheCommandLineEndsTheProgram_data()
{
    QTest::addColumn<QByteArray>("content"); // null: no such file
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message"); // %1: the file's name

    QTest::newRow("bad word") << QByteArray("edit 1\n\ntick grün\n") << QStringList{"--file"}
                              << "%1:3:6: unknown box 'grün' (expected one of: rot gelb blau lila)";
    QTest::newRow("without --explain, before --zoom")
        << QByteArray("reset\nreset 1\n") << QStringList{"--zoom", "2", "-f"}
        << "%1:2:7: unexpected '1' after reset";
    QTest::newRow("line too long, with --explain")
        << QByteArray(70000, ' ') << QStringList{"--explain", "--file"}
        << "%1:1: longer than 65536 bytes, the longest line taken";
    QTest::newRow("no such file") << QByteArray() << QStringList{"--file"}
                                  << "cannot read %1: No such file or directory";
    QTest::newRow("empty name") << QByteArray() << QStringList{"--file", ""}
                                << "--file needs a file name, not an empty one";
}

// One line on standard error in the trace tool's form, exit code 2 as for
// any bad usage, and no window: the script is read before any opens.
void ChainViewTest::aBadScriptOnTheCommandLineEndsTheProgram()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString name = dir.filePath(QStringLiteral("lesson.txt"));
    if (!content.isNull()) {
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
    }
    if (arguments.last() != QLatin1String(""))
        arguments << name;

    QProcess program;
    // A display that cannot be reached: had a window been asked for, the
    // program would end with exit code 1 and the platform's message.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":99999"));
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(VARIANTER_EXECUTABLE), arguments);
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 2);
    QCOMPARE(program.readAllStandardOutput(), QByteArray());
    QCOMPARE(QString::fromUtf8(program.readAllStandardError()),
             QStringLiteral("varianter: ") + message.arg(name) + u'\n');
}

// A script that comes slowly (a FIFO here; a large file or a slow folder
// elsewhere) is read on a thread of its own: the windows go on meanwhile, a
// dialog shows that it reads, Cancel leaves everything as it was, and a read
// that ends closes the dialog and takes the script.
void ChainViewTest::aSlowScriptLeavesTheWindowResponsive()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(open());
    auto *line = part<WrappedLabel>("scriptLine");
    const QString noScript = line->text();
    for (const bool cancelled : {true, false}) {
        const QString fifo = dir.filePath(cancelled ? QStringLiteral("cancelled.txt")
                                                    : QStringLiteral("lesson.txt"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        // Both ends held here: the reader finds a writer however it opens.
        const int writer = ::open(QFile::encodeName(fifo).constData(), O_RDWR);
        QVERIFY(writer >= 0);
        auto closeWriter = qScopeGuard([writer] { ::close(writer); });
        QCOMPARE(::write(writer, "tick blau\n", 10), 10);

        const int events = view_->eventCount();
        view_->script().open(fifo);
        const auto *reading = view_->findChild<ScriptReading *>();
        QVERIFY(reading && reading->isReading());
        QVERIFY(apply({.type = UserEvent::Type::Toggle, .index = coGelb}));
        QCOMPARE(view_->eventCount(), events + 1);
        QProgressDialog *progress = nullptr;
        QTRY_VERIFY((progress = view_->findChild<QProgressDialog *>()) && progress->isVisible());
        QCOMPARE(progress->labelText(),
                 QStringLiteral("Reading the script %1 …").arg(QFileInfo(fifo).fileName()));
        QCOMPARE(progress->maximum(), 0); // no size to measure against: a busy bar

        if (cancelled) {
            auto *cancel = progress->findChild<QPushButton *>();
            QVERIFY(cancel);
            QTest::mouseClick(cancel, Qt::LeftButton);
            QVERIFY(!reading->isReading());
        }
        QCOMPARE(::write(writer, "edit 1\n", 7), 7);
        closeWriter.dismiss();
        QCOMPARE(::close(writer), 0); // the end of the script
        QTRY_VERIFY(!view_->findChild<QProgressDialog *>());
        QTRY_VERIFY(!reading->isReading());
        if (cancelled) {
            QTest::qWait(100); // for what the thread might still bring
            QCOMPARE(view_->script().nextStep(), -1);
            QCOMPARE(line->text(), noScript);
        } else {
            QCOMPARE(view_->script().nextStep(), 0);
            QCOMPARE(line->text(), QStringLiteral("Next: line 1, tick blau (1 of 2)"));
        }
    }
}

void ChainViewTest::percentSignsInUserTextStay_data()
{
    QTest::addColumn<QString>("program"); // or "guess": the view's Guess first on a paste
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QByteArray>("script"); // not null: the file lesson%2.txt, named by %F
    QTest::addColumn<QString>("shown");     // a line on standard error, or the guess's heading

    const QString trace = QStringLiteral(TRACE_EXECUTABLE);
    const QString varianter = QStringLiteral(VARIANTER_EXECUTABLE);
    QTest::newRow("script file name, trace tool")
        << trace << QStringList{"--file", "%F"} << QStringList() << QByteArray("edit 1\nclik\n")
        << "varianter-trace: %F:2:1: unknown event 'clik' (expected one of: edit click tick "
           "untick toggle key reset)";
    QTest::newRow("script file name, line too long")
        << trace << QStringList{"--file", "%F"} << QStringList()
        << QByteArray("edit 1\n") + QByteArray(70000, '1')
        << "varianter-trace: %F:2: longer than 65536 bytes, the longest line taken";
    QTest::newRow("script file name, --file of the program")
        << varianter << QStringList{"--file", "%F"} << QStringList()
        << QByteArray("tick gr\xc3\xbcn\n")
        << "varianter: %F:1:6: unknown box 'grün' (expected one of: rot gelb blau lila)";
    QTest::newRow("edit cut by the box")
        << trace << QStringList{"-q", "edit %1%2%3"} << QStringList() << QByteArray()
        << "varianter-trace: argument 2: warning: the box takes \"%1%2\" of \"%1%2%3\" (6 "
           "characters)";
    QTest::newRow("--zoom") << varianter << QStringList{"--zoom", "%2"} << QStringList()
                            << QByteArray()
                            << "varianter: --zoom '%2' is refused: the factor is a number from 1 "
                               "to 4 in steps of 0.25";
    QTest::newRow("environment")
        << varianter << QStringList() << QStringList{"QT_SCALE_FACTOR=%3"} << QByteArray()
        << "varianter: QT_SCALE_FACTOR=%3 is refused: a scale factor is a number from 0.5 to 8";
    QTest::newRow("font resolution")
        << trace << QStringList{"edit 1"} << QStringList{"QT_FONT_DPI=%1"} << QByteArray()
        << "varianter-trace: QT_FONT_DPI=%1 is refused: a font resolution is a whole number from "
           "48 to 768";
    QTest::newRow("guessed event") << "guess" << QStringList() << QStringList() << QByteArray()
                                   << "Your guess for edit \"%2\": 3 of 4 readings right";
}

// A % in what the user gave (a file name, an option, a setting, a pasted text)
// is shown as it is, never taken for a place of the message's own numbers.
void ChainViewTest::percentSignsInUserTextStay()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QFETCH(QByteArray, script);
    QFETCH(QString, shown);

    if (program == QLatin1String("guess")) {
        QVERIFY(open());
        click(part<QCheckBox>("guessFirst"));
        QVERIFY(apply({.type = UserEvent::Type::Edit, .text = "%2"}));
        auto *panel = view_->findChild<GuessPanel *>();
        QCOMPARE(panel->heading(), QStringLiteral("What will the readings be after: edit \"%2\"?"));
        click(part<QPushButton>("checkGuess"));
        QCOMPARE(panel->heading(), shown);
        return;
    }

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString name = dir.filePath(QStringLiteral("lesson%2.txt"));
    if (!script.isNull()) {
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(script), script.size());
    }
    arguments.replaceInStrings(QStringLiteral("%F"), name);
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString &setting : environment)
        env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    QVERIFY(process.waitForFinished(60000));
    const QStringList lines = QString::fromUtf8(process.readAllStandardError()).split(u'\n');
    QVERIFY2(lines.contains(shown.replace(QStringLiteral("%F"), name)),
             qPrintable(lines.join(u'\n')));
}

#include "tst_chainview.moc"
