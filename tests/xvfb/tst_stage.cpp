// The chain view's stage on a real X server (Xvfb) at the screens and zooms a
// classroom has, in English and German: after "tick blau" the chart, the
// drawing of the readings, the why line and the stepping's controls lie inside
// the window, unscrolled and uncut, read from the widgets' geometry and the
// accessibility tree. In Present mode at each of its sizes, at the step where
// the outer run unticks CkBoxBlau from its old copy, both pages of the stage
// are read for the back row: each part's capitals in pixels of the picture
// from its font, the chart's labels from the chart's own layout, and no text
// cut or elided. A pending guess on one screen shows no result, the main
// window's readings included.
//
// The zoom is fixed when a program starts: each row runs this test program
// again as the probe of one row (VARIANTER_STAGE_ROW), which starts as
// varianter --explain does, measures and says what it found.

#include "chainview/chainview.h"
#include "chainview/chartview.h"
#include "chainview/codepane.h"
#include "chainview/framespane.h"
#include "chainview/guesscover.h"
#include "chainview/guessfirst.h"
#include "chainview/presentmode.h"
#include "chainview/readingsdrawing.h"
#include "chainview/stage.h"
#include "chainview/stepcursor.h"
#include "chainview/steppingcontrols.h"
#include "chainview/wrappedlabel.h"
#include "form/menue.h"
#include "replay/userevent.h"
#include "shell/application.h"
#include "shell/translations.h"
#include "support/testwindow.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QTreeWidget>
#include <cstdio>

namespace
{

const char rowVariable[] = "VARIANTER_STAGE_ROW";

// What one row asks of the probe: "layout 0" (beside the main window),
// "present SIZE" or "guess".
struct Row {
    QString kind;
    double size = 0;
};

// The probe's findings, one a line; none where all is well.
class Findings
{
public:
    void add(const QString &finding) { lines_ << finding; }
    void check(bool good, const QString &finding)
    {
        if (!good)
            add(finding);
    }
    bool isEmpty() const { return lines_.isEmpty(); }
    int print() const
    {
        for (const QString &line : lines_)
            std::printf("%s\n", qPrintable(line));
        std::fflush(stdout);
        return lines_.isEmpty() ? 0 : 1;
    }

private:
    QStringList lines_;
};

QString rectText(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QString nameOf(const QWidget *widget)
{
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

// widget wholly inside every widget around it up to window: nothing of it is
// cut off by a parent's edge.
void checkInside(Findings &findings, const QWidget *widget, const QWidget *window)
{
    if (!widget->isVisible()) {
        findings.add(nameOf(widget) + QStringLiteral(" is not shown"));
        return;
    }
    for (const QWidget *inner = widget; inner != window && inner->parentWidget();
         inner = inner->parentWidget()) {
        const QRect inParent(inner->mapTo(inner->parentWidget(), QPoint(0, 0)), inner->size());
        if (!inner->parentWidget()->rect().contains(inParent))
            findings.add(QStringLiteral("%1 is cut: %2 reaches out of %3 (%4)")
                             .arg(nameOf(widget), nameOf(inner), nameOf(inner->parentWidget()),
                                  rectText(inParent)));
    }
}

// Its text whole: a button as wide and high as its text needs, a label as
// high as its lines at its width.
void checkUncut(Findings &findings, const QWidget *widget)
{
    const QSize needed =
        qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QComboBox *>(widget)
            ? widget->sizeHint()
            : widget->minimumSizeHint();
    const bool wide = qobject_cast<const WrappedLabel *>(widget) ||
                      qobject_cast<const QSlider *>(widget) || widget->width() >= needed.width();
    if (!wide || widget->height() < needed.height())
        findings.add(QStringLiteral("%1 is %2x%3, less than the %4x%5 it needs")
                         .arg(nameOf(widget))
                         .arg(widget->width())
                         .arg(widget->height())
                         .arg(needed.width())
                         .arg(needed.height()));
}

// Every scroll bar the accessibility tree shows under interface.
void scrollBarsIn(QAccessibleInterface *interface, QStringList &found)
{
    if (!interface)
        return;
    if (interface->role() == QAccessible::ScrollBar && !interface->state().invisible)
        found << rectText(interface->rect());
    for (int i = 0; i < interface->childCount(); ++i)
        scrollBarsIn(interface->child(i), found);
}

bool waitFor(const std::function<bool()> &condition)
{
    return QTest::qWaitFor(condition, 5000);
}

void checkStage(Findings &findings, TVRekord &window, ChainView &view, bool report);
void checkPresent(Findings &findings, ChainView &view, const QString &page, bool report);

// The stage after "tick blau", at the step shown first, in the view as placed.
void probeLayout(Findings &findings, TVRekord &window, ChainView &view)
{
    // The stage arranges itself over a few layout passes; under load they
    // take a while, so its findings count once they stop changing for good.
    waitFor([&] {
        Findings trial;
        checkStage(trial, window, view, false);
        return trial.isEmpty();
    });
    checkStage(findings, window, view, true);
}

// What probeLayout() checks once the stage is laid out; report prints the
// line that says how it was arranged.
void checkStage(Findings &findings, TVRekord &window, ChainView &view, bool report)
{
    const QRect available = view.screen()->availableGeometry();
    findings.check(available.contains(view.frameGeometry()),
                   QStringLiteral("the view %1 is not on the screen %2")
                       .arg(rectText(view.frameGeometry()), rectText(available)));
    findings.check(available.contains(window.frameGeometry()),
                   QStringLiteral("the main window %1 is not on the screen")
                       .arg(rectText(window.frameGeometry())));

    const Stage *stage = view.stage();
    auto *steps = stage->findChild<SteppingControls *>();
    auto *chart = stage->findChild<ChartView *>(QStringLiteral("chart"));
    QList<QWidget *> parts{chart, stage->findChild<QWidget *>(QStringLiteral("why"))};
    parts << const_cast<QWidget *>(static_cast<const QWidget *>(&steps->drawing()));
    parts << steps->tabStops();
    for (QWidget *part : parts) {
        checkInside(findings, part, &view);
        checkUncut(findings, part);
    }

    // The chart whole: fitted, its first and last column and its legend in it.
    findings.check(chart->fitted(), QStringLiteral("the chart is not fitted"));
    const int last = int(chart->layout().columns.size()) - 1;
    for (const int column : {0, last}) {
        const QRect drawn = chart->columnRect(column).toAlignedRect();
        findings.check(chart->rect().contains(drawn),
                       QStringLiteral("column %1 of the chart (%2) lies outside it (%3)")
                           .arg(column)
                           .arg(rectText(drawn), rectText(chart->rect())));
    }
    const QRectF picture = chart->pictureRect();
    findings.check(QRectF(chart->rect()).adjusted(-0.5, -0.5, 0.5, 0.5).contains(picture),
                   QStringLiteral("the chart's picture %1 lies outside it (%2)")
                       .arg(rectText(picture.toAlignedRect()), rectText(chart->rect())));

    QStringList bars;
    scrollBarsIn(QAccessible::queryAccessibleInterface(const_cast<Stage *>(stage)), bars);
    findings.check(bars.isEmpty(),
                   QStringLiteral("the stage scrolls: scroll bars at %1").arg(bars.join(u' ')));

    // Below the stage the code and the frames, whole where they are shown;
    // on a large screen at zoom 1 there is room for them.
    auto *code = view.findChild<CodePane *>();
    auto *frames = view.findChild<FramesPane *>();
    const bool codeShown = code->isVisible();
    if (codeShown) {
        for (QWidget *pane : {static_cast<QWidget *>(code), static_cast<QWidget *>(frames)}) {
            checkInside(findings, pane, &view);
            checkUncut(findings, pane);
        }
    }
    if (view.devicePixelRatio() == 1 && available.height() >= 1000)
        findings.check(codeShown, QStringLiteral("the code and the frames are folded away"));

    // Large enough for the back of the room from zoom 2 on.
    const double zoom = view.devicePixelRatio();
    const double cap = QFontMetricsF(steps->font()).capHeight() * zoom;
    if (zoom >= 2)
        findings.check(cap >= 16, QStringLiteral("the cap height is %1 px").arg(cap));
    if (!report)
        return;
    std::printf("# screen %s: view %s, stage %s, cap height %.1f px, code and frames %s\n",
                qPrintable(rectText(view.screen()->geometry())),
                qPrintable(rectText(view.frameGeometry())),
                stage->arrangement() == Stage::Arrangement::ChartBeside  ? "chart beside"
                : stage->arrangement() == Stage::Arrangement::ChartAbove ? "chart above"
                                                                         : "chart above, narrow",
                cap, codeShown ? "shown" : "folded away");
}

// What the back row reads on a 1366 pixels wide picture, in pixels of it: the
// capitals of the stage's text and of the chart's labels; as much of any other
// width.
constexpr double textCaps = 24;
constexpr double labelCaps = 16;

double capsOf(const QWidget &widget)
{
    return QFontMetricsF(widget.font()).capHeight() * widget.devicePixelRatio();
}

// The labels' text whole where the stage shows it: the caption and the why
// line as high as their lines, the drawing as wide as its rows.
void checkTextWhole(Findings &findings, const QWidget *widget)
{
    if (const auto *label = qobject_cast<const WrappedLabel *>(widget)) {
        findings.check(
            !label->isCut(),
            QStringLiteral("%1 is cut: \"%2\"").arg(nameOf(widget), label->text().left(60)));
    }
    checkUncut(findings, widget);
}

// In Present mode, on page ("picture" or "code"), once laid out: every part
// shown whole inside the screen, at the back row's size or larger.
void checkPresent(Findings &findings, ChainView &view, const QString &page, bool report)
{
    const PresentMode &present = view.presentMode();
    const QRect screen = view.screen()->geometry();
    findings.check(view.geometry() == screen,
                   QStringLiteral("Present mode is %1, the screen %2")
                       .arg(rectText(view.geometry()), rectText(screen)));
    const double widthScale = screen.width() * view.devicePixelRatio() / 1366;
    const double text = textCaps * widthScale * present.size();
    const double labels = labelCaps * widthScale * present.size();
    Stage *stage = view.stage();
    auto *steps = stage->findChild<SteppingControls *>();
    auto *chart = stage->findChild<ChartView *>(QStringLiteral("chart"));
    auto *caption = stage->findChild<QWidget *>(QStringLiteral("caption"));
    auto *why = stage->findChild<QWidget *>(QStringLiteral("why"));
    auto *code = view.findChild<CodePane *>();
    auto *frames = view.findChild<FramesPane *>();
    auto *drawing = const_cast<ReadingsDrawing *>(&steps->drawing());
    const bool picture = page == QLatin1String("picture");
    findings.check(present.pictureShown() == picture,
                   QStringLiteral("the stage does not show its %1 page").arg(page));

    // Each part the page is made of, whole and at the back row's size; the
    // caption on the picture page (on the code page it is the last part to
    // leave where the room is short).
    QList<QWidget *> shown{why};
    if (picture) // the chart scrolls in its room: the room is whole
        shown << chart->parentWidget()->parentWidget() << drawing << caption;
    else
        shown << code << frames;
    for (QWidget *part : std::as_const(shown)) {
        checkInside(findings, part, &view);
        checkTextWhole(findings, part);
    }
    for (QWidget *part : {caption, why, static_cast<QWidget *>(drawing)}) {
        if (part->isVisible())
            findings.check(capsOf(*part) >= text - 0.01,
                           QStringLiteral("%1's capitals are %2 px, less than %3")
                               .arg(nameOf(part))
                               .arg(capsOf(*part), 0, 'f', 1)
                               .arg(text, 0, 'f', 1));
    }
    // The code and the frames as large at least as the back row reads at 1×.
    for (QWidget *part : {static_cast<QWidget *>(code), static_cast<QWidget *>(frames)}) {
        if (part->isVisible())
            findings.check(
                capsOf(*part) >= textCaps * widthScale - 0.01,
                QStringLiteral("%1's capitals are %2 px").arg(nameOf(part)).arg(capsOf(*part)));
    }
    // Whatever the step says, no text of the stage's steps is cut.
    for (QWidget *part : {caption, why}) {
        if (part->isVisible())
            checkTextWhole(findings, part);
    }

    if (picture) {
        // The chart's labels from its own layout, as drawn; none shortened.
        const double drawnCaps =
            QFontMetricsF(chart->font()).capHeight() * chart->scale() * view.devicePixelRatio();
        findings.check(drawnCaps >= labels - 0.01,
                       QStringLiteral("the chart's labels' capitals are %1 px, less than %2")
                           .arg(drawnCaps, 0, 'f', 1)
                           .arg(labels, 0, 'f', 1));
        for (int i = 0; i < chart->layout().bars.size(); ++i) {
            findings.check(!chart->labelShortened(i), QStringLiteral("the label of %1 is shortened")
                                                          .arg(chart->layout().bars.at(i).label));
            findings.check(chart->labelRect(i).height() * view.devicePixelRatio() >= labels,
                           QStringLiteral("the label of %1 is %2 px high")
                               .arg(chart->layout().bars.at(i).label)
                               .arg(chart->labelRect(i).height()));
        }
        // The bar that runs at the step, and its caller, in view.
        const int column = chart->layout().columnAtOrBefore(chart->currentStep());
        const QRect seen = chart->visibleRegion().boundingRect();
        int running = -1;
        for (int i = 0; i < chart->layout().bars.size(); ++i) {
            const ChartBar &bar = chart->layout().bars.at(i);
            if (bar.firstColumn <= column && column <= bar.lastColumn &&
                (running < 0 || bar.depth > chart->layout().bars.at(running).depth))
                running = i;
        }
        findings.check(running >= 0 &&
                           seen.contains(chart->barRect(running).toAlignedRect().intersected(
                               chart->columnRect(column).toAlignedRect())),
                       QStringLiteral("the bar that runs at the step is out of view"));
        findings.check(
            seen.contains(
                chart->columnRect(column).toAlignedRect().adjusted(0, 0, 0, 0).intersected(seen)),
            QStringLiteral("the step's column is out of view"));
    } else {
        // The marked statement with a line on either side, and the innermost
        // run with all its locals, whole in their panes.
        const QRect room = code->viewport()->rect();
        const QList<QRect> lines = code->markedWithNeighbours();
        findings.check(lines.size() == 3, QStringLiteral("no marked statement with lines around"));
        for (const QRect &line : lines)
            findings.check(room.contains(line), QStringLiteral("a line of the code, %1, is not "
                                                               "whole in view (%2)")
                                                    .arg(rectText(line), rectText(room)));
        QTreeWidgetItem *innermost = frames->topLevelItem(0);
        const QRect rows = frames->viewport()->rect();
        QList<QTreeWidgetItem *> run{innermost};
        for (int i = 0; innermost && i < innermost->childCount(); ++i)
            run << innermost->child(i);
        for (QTreeWidgetItem *row : std::as_const(run))
            findings.check(row && rows.contains(frames->visualItemRect(row)),
                           QStringLiteral("frame row \"%1\" is not whole in view")
                               .arg(row ? row->text(0).simplified() : QString()));
    }

    if (!report)
        return;
    std::printf("# screen %s, Present %g×, %s: capitals caption %.1f, why %.1f, drawing %.1f, "
                "code %.1f, frames %.1f px; chart labels %.1f px; parts gone %d\n",
                qPrintable(rectText(screen)), present.size(), qPrintable(page), capsOf(*caption),
                capsOf(*why), capsOf(*drawing), capsOf(*code), capsOf(*frames),
                QFontMetricsF(chart->font()).capHeight() * chart->scale() * view.devicePixelRatio(),
                stage->partsGone());
}

// At the step where the outer run unticks CkBoxBlau from its old copy, in
// Present mode at size, the picture page and then the code page.
void probePresent(Findings &findings, ChainView &view, double size)
{
    // The first that unticks it: the outer refresh, from its copy t.
    StepCursor &cursor = view.cursor();
    const ChainEvent &event = cursor.event();
    const auto unticks =
        std::find_if(event.steps.begin(), event.steps.end(), [](const ChainStep &step) {
            return step.type == ChainStep::Type::Setting &&
                   step.control == QLatin1String("CkBoxBlau") && step.value == 0 && !step.unchanged;
        });
    if (unticks == event.steps.end())
        return findings.add(QStringLiteral("no step unticks CkBoxBlau"));
    cursor.showStepIndex(int(unticks - event.steps.begin()));
    PresentMode &present = view.presentMode();
    present.setPresenting(true);
    present.setSize(size);
    for (const QString &page : {QStringLiteral("picture"), QStringLiteral("code")}) {
        present.showPicture(page == QLatin1String("picture"));
        // Clean twice a moment apart: where the code page was crowded, its
        // code settles smaller over a few layouts, slower under load.
        const auto clean = [&] {
            Findings trial;
            checkPresent(trial, view, page, false);
            return trial.isEmpty();
        };
        if (!QTest::qWaitFor([&] { return clean() && (QTest::qWait(300), clean()); }, 10000))
            findings.add(QStringLiteral("the %1 page does not settle whole").arg(page));
        checkPresent(findings, view, page, true);
    }
}

// The share of pixels two pictures of one size have alike.
double alike(const QImage &a, const QImage &b)
{
    if (a.size() != b.size() || a.isNull())
        return 0;
    qint64 same = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            same += a.pixel(x, y) == b.pixel(x, y) ? 1 : 0;
    }
    return double(same) / (qint64(a.width()) * a.height());
}

// What the screen shows where the main window is.
QImage screenOver(const QWidget &window)
{
    const QRect area = window.geometry();
    return window.screen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// With Guess first on, "tick blau": the cover is what the screen shows over
// the main window; after Check, the main window again.
void probeGuess(Findings &findings, TVRekord &window, ChainView &view)
{
    view.findChild<QCheckBox *>(QStringLiteral("guessFirst"))->click();
    applyEvent(window, {.type = UserEvent::Type::Toggle, .index = coBlau});
    const GuessCover &cover = view.findChild<GuessFirst *>()->cover();
    findings.check(waitFor([&] { return cover.isVisible(); }),
                   QStringLiteral("no cover while the guess waits"));
    QTest::qWait(300); // mapped and painted
    const QImage covered = screenOver(window);
    const QImage coverItself = const_cast<GuessCover &>(cover)
                                   .grab()
                                   .toImage()
                                   .convertToFormat(QImage::Format_RGB32)
                                   .scaled(covered.size());
    findings.check(alike(covered, coverItself) == 1,
                   QStringLiteral("the screen over the main window is not the cover (%1 alike)")
                       .arg(alike(covered, coverItself)));

    view.findChild<QPushButton *>(QStringLiteral("checkGuess"))->click();
    findings.check(waitFor([&] { return !cover.isVisible(); }),
                   QStringLiteral("the cover stays after Check"));
    QTest::qWait(300);
    const QImage shown = screenOver(window);
    const QImage windowItself =
        window.grab().toImage().convertToFormat(QImage::Format_RGB32).scaled(shown.size());
    // Alike but for the bit box's blinking text cursor.
    findings.check(alike(shown, windowItself) > 0.98,
                   QStringLiteral("after Check the screen does not show the main window (%1 alike)")
                       .arg(alike(shown, windowItself)));
}

// The probe of one row: the program as varianter --explain starts it.
int probe(int argc, char *argv[], const Row &row)
{
    VarianterApplication app(argc, argv);
    installTranslations(QLocale(), {QStringLiteral(TRANSLATIONS_DIR)});
    Findings findings;
    const int code =
        app.run([] { return newWindow(); },
                [&](QWidget &shown) {
                    auto &window = static_cast<TVRekord &>(shown);
                    ChainView *view = openChainView(window);
                    QTimer::singleShot(0, &app, [&, view] {
                        if (!QTest::qWaitForWindowExposed(view))
                            findings.add(QStringLiteral("the view is not shown"));
                        if (row.kind == QLatin1String("guess")) {
                            probeGuess(findings, window, *view);
                        } else {
                            applyEvent(window, {.type = UserEvent::Type::Toggle, .index = coBlau});
                            if (!waitFor([&] { return view->eventCount() == 1; }))
                                findings.add(QStringLiteral("no event shown"));
                            if (row.kind == QLatin1String("present"))
                                probePresent(findings, *view, row.size);
                            else
                                probeLayout(findings, window, *view);
                        }
                        app.exit(findings.print());
                    });
                });
    return code;
}

} // namespace

class StageTest : public QObject
{
    Q_OBJECT

private slots:
    void stageFitsUnscrolled_data();
    void stageFitsUnscrolled();
    void presentReadsFromTheBackRow_data();
    void presentReadsFromTheBackRow();
    void aPendingGuessShowsNoResult();

private:
    // Runs the probe for row on this server; its findings, or why it failed.
    static QString runProbe(const QString &row, const QString &zoom, const QString &locale);
};

QString StageTest::runProbe(const QString &row, const QString &zoom, const QString &locale)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(rowVariable), row);
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), zoom);
    environment.insert(QStringLiteral("LC_ALL"), locale);
    const QTemporaryDir runtime; // where Qt keeps its sockets; without it Qt warns
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QCoreApplication::applicationFilePath(), {});
    if (!process.waitForFinished(30000))
        return QStringLiteral("the probe did not end");
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    const QString err = QString::fromUtf8(process.readAllStandardError());
    qInfo("%s", qPrintable(out.trimmed()));
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return out + err;
    return {};
}

void StageTest::stageFitsUnscrolled_data()
{
    QTest::addColumn<QString>("zoom");
    QTest::addColumn<QString>("locale");
    for (const char *locale : {"C.UTF-8", "de_DE.UTF-8"}) {
        for (const char *zoom : {"1", "1.5", "2"})
            QTest::addRow("%s at %s", locale, zoom) << zoom << locale;
    }
}

void StageTest::stageFitsUnscrolled()
{
    QFETCH(QString, zoom);
    QFETCH(QString, locale);
    const QString findings = runProbe(QStringLiteral("layout 0"), zoom, locale);
    QVERIFY2(findings.isEmpty(), qPrintable(findings));
}

void StageTest::presentReadsFromTheBackRow_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("size");
    for (const char *locale : {"C.UTF-8", "de_DE.UTF-8"}) {
        for (const double size : PresentMode::sizes())
            QTest::addRow("%s, Present at %g", locale, size) << locale << size;
    }
}

void StageTest::presentReadsFromTheBackRow()
{
    QFETCH(QString, locale);
    QFETCH(double, size);
    const QString findings =
        runProbe(QStringLiteral("present %1").arg(size), QStringLiteral("1"), locale);
    QVERIFY2(findings.isEmpty(), qPrintable(findings));
}

void StageTest::aPendingGuessShowsNoResult()
{
    const QString findings =
        runProbe(QStringLiteral("guess"), QStringLiteral("1"), QStringLiteral("C.UTF-8"));
    QVERIFY2(findings.isEmpty(), qPrintable(findings));
}

int main(int argc, char *argv[])
{
    const QByteArray row = qgetenv(rowVariable);
    if (!row.isEmpty()) {
        const QList<QByteArray> words = row.split(' ');
        return probe(argc, argv, {QString::fromLatin1(words.value(0)), words.value(1).toDouble()});
    }
    QGuiApplication app(argc, argv);
    StageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_stage.moc"
