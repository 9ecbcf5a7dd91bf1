// The chain view's stage on a real X server (Xvfb) at the screens and zooms a
// classroom has, in English and German, and in Present mode at the stage's
// own magnifications: after "tick blau" the chart, the drawing of the
// readings, the why line and the stepping's controls lie inside the window,
// unscrolled and uncut, read from the widgets' geometry and the accessibility
// tree. A pending guess on one screen shows no result, the main window's
// readings included.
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
#include "chainview/readingsdrawing.h"
#include "chainview/stage.h"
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
#include <QTimer>
#include <QTreeWidget>
#include <cstdio>

namespace
{

const char rowVariable[] = "VARIANTER_STAGE_ROW";

// What one row asks of the probe: "layout MAGNIFICATION" (0: not in Present
// mode) or "guess".
struct Row {
    QString kind;
    double magnification = 0;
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

void checkStage(Findings &findings, TVRekord &window, ChainView &view, double magnification,
                bool report);

// The stage after "tick blau", at the step shown first, in the view as
// placed or in Present mode.
void probeLayout(Findings &findings, TVRekord &window, ChainView &view, double magnification)
{
    if (magnification > 0) {
        view.setPresenting(true);
        view.setMagnification(magnification);
        const QRect screen = view.screen()->geometry();
        findings.check(waitFor([&] { return view.geometry() == screen; }),
                       QStringLiteral("Present mode is %1, the screen %2")
                           .arg(rectText(view.geometry()), rectText(screen)));
    }
    // The stage arranges itself over a few layout passes; under load they
    // take a while, so its findings count once they stop changing for good.
    waitFor([&] {
        Findings trial;
        checkStage(trial, window, view, magnification, false);
        return trial.isEmpty();
    });
    checkStage(findings, window, view, magnification, true);
}

// What probeLayout() checks once the stage is laid out; report prints the
// line that says how it was arranged.
void checkStage(Findings &findings, TVRekord &window, ChainView &view, double magnification,
                bool report)
{
    const QRect available =
        magnification > 0 ? view.screen()->geometry() : view.screen()->availableGeometry();
    findings.check(available.contains(view.frameGeometry()),
                   QStringLiteral("the view %1 is not on the screen %2")
                       .arg(rectText(view.frameGeometry()), rectText(available)));
    if (magnification <= 0)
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
    if (magnification <= 0 && view.devicePixelRatio() == 1 && available.height() >= 1000)
        findings.check(codeShown, QStringLiteral("the code and the frames are folded away"));

    // Large enough for the back of the room from zoom 2 on.
    const double zoom = view.devicePixelRatio();
    const double cap = QFontMetricsF(steps->font()).capHeight() * zoom;
    if (zoom * std::max(1.0, magnification) >= 2)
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
                            probeLayout(findings, window, *view, row.magnification);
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
    QTest::addColumn<double>("magnification"); // 0: beside the main window
    // One server size per run (see CMakeLists.txt): the rows of this one.
    const QSize screen = QGuiApplication::primaryScreen()->size();
    for (const char *locale : {"C.UTF-8", "de_DE.UTF-8"}) {
        for (const char *zoom : {"1", "1.5", "2"})
            QTest::addRow("%s at %s", locale, zoom) << zoom << locale << 0.0;
        // Text as large as zoom 2.5 and 3 give, the main window at zoom 1.
        if (screen == QSize(1366, 768)) {
            for (const double magnification : {2.5, 3.0})
                QTest::addRow("%s, Present at %g", locale, magnification)
                    << "1" << locale << magnification;
        }
    }
}

void StageTest::stageFitsUnscrolled()
{
    QFETCH(QString, zoom);
    QFETCH(QString, locale);
    QFETCH(double, magnification);
    const QString findings = runProbe(QStringLiteral("layout %1").arg(magnification), zoom, locale);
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
