// The application shell in-process: a window that cannot be built, the way the
// event loop ends when the window closes, the application's style, and the
// window icon, read only when it is first needed. Runs
// with VarianterApplication as its application object; exceptions from the
// handlers are tests/faults' business.

#include "controls/edit.h"
#include "controls/formstyle.h"
#include "controls/outlinecontrast.h"
#include "controls/radiogroup.h"
#include "controls/radioitem.h"
#include "form/menue.h"
#include "shell/application.h"
#include "shell/deferredicon.h"
#include "shell/displaysettings.h"
#include "support/desktoppalettes.h"
#include "support/messageboxcloser.h"
#include "support/testwindow.h"
#include "util/colourcontrast.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QMessageBox>
#include <QPointer>
#include <QProxyStyle>
#include <QScopeGuard>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

namespace
{

// The running program's base name, with directory and every suffix stripped from
// applicationFilePath(); the error box's title is compared with it, so the check holds whatever
// the test binary is called.
QString executableName()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

} // namespace

// Every slot runs under the one VarianterApplication built in main(), and several slots cast
// QCoreApplication::instance() to that class to call run().
class ApplicationTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function; qobject_cast gives null if the instance is of another class,
    // which fails the slot before any cast below is used.
    void init() { QVERIFY(qobject_cast<VarianterApplication *>(QCoreApplication::instance())); }
    void windowThatCannotBeBuilt();
    void closingTheWindowEndsTheLoop_data();
    void closingTheWindowEndsTheLoop();
    void groupBoxCaptionsSitInTheFrame();
    void windowIconIsTheProgramIcon();
    void iconIsReadWhenFirstNeeded();
    void outlinesStandOut_data();
    void outlinesStandOut();
    void displaySettingsOutsideTheirRangeAreRefused_data();
    void displaySettingsOutsideTheirRangeAreRefused();
};

// run() gets a factory that builds a window and then throws. The expected result is exit code 1,
// exactly one critical message box titled with the executable's name and carrying the exception's
// text, and no other top-level window shown.
void ApplicationTest::windowThatCannotBeBuilt()
{
    auto *app = qobject_cast<VarianterApplication *>(QCoreApplication::instance());
    // Its shown(), icon, title and texts are read below, after run() has returned.
    MessageBoxCloser closer;
    QStringList shownWindows;
    // Filters the application object, which sees the events of every object, so each top-level
    // widget's Show event is caught; returning false lets every event go on unchanged.
    struct ShowWatch : QObject {
        QStringList *shown;
        bool eventFilter(QObject *object, QEvent *event) override
        {
            if (event->type() == QEvent::Show && object->isWidgetType() &&
                static_cast<QWidget *>(object)->isWindow())
                *shown << QString::fromLatin1(object->metaObject()->className());
            return false;
        }
    } watch;
    watch.shown = &shownWindows;
    // Installed before run() so that windows built inside the factory are watched too; removed
    // right after run(), as watch lives on this stack frame.
    app->installEventFilter(&watch);

    // The window exists when the exception leaves the factory; the list of shown windows then
    // proves it never appeared.
    const int code = app->run([]() -> std::unique_ptr<QWidget> {
        auto window = newWindow();
        throw std::runtime_error("The form could not be loaded");
        return window;
    });

    app->removeEventFilter(&watch);
    QCOMPARE(code, 1);
    QCOMPARE(closer.shown(), 1);
    QCOMPARE(closer.icon, QMessageBox::Critical);
    QCOMPARE(closer.title, executableName());
    QCOMPARE(closer.texts.value(0), QStringLiteral("The form could not be loaded"));
    // Only the message box's class name is in the list: the window the factory built was never
    // shown.
    QCOMPARE(shownWindows, QStringList{"QMessageBox"});
}

void ApplicationTest::closingTheWindowEndsTheLoop_data()
{
    QTest::addColumn<bool>("fromWindowSystem");

    // Without a window manager the close box, Alt+F4 and the window menu are
    // out of reach; what they send is a close request from the window system.
    QTest::newRow("close request from the window system") << true;
    QTest::newRow("close() on the window") << false;
}

// A zero-delay timer fires once run()'s event loop is going: it finds the visible TVRekord window,
// waits until it is active and closes it in the row's way. Exit code 2 (no window found) and 3
// (watchdog) differ from the 0 a normal close gives, so the comparison of code shows which path
// ended the loop.
void ApplicationTest::closingTheWindowEndsTheLoop()
{
    QFETCH(bool, fromWindowSystem);

    auto *app = qobject_cast<VarianterApplication *>(QCoreApplication::instance());
    // A QPointer becomes null when the window is destroyed, which the last check reads.
    QPointer<QWidget> shown;
    bool wasActive = false;
    QTimer::singleShot(0, app, [&] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<TVRekord *>(widget) && widget->isVisible())
                shown = widget;
        }
        if (!shown)
            return app->exit(2);
        // Stored, not verified here: a QVERIFY inside the lambda would only return from the
        // lambda.
        wasActive = QTest::qWaitForWindowActive(shown);
        // windowHandle()->close() goes through the QWindow, as a window system's close request
        // does; the other branch asks the widget directly.
        if (fromWindowSystem)
            shown->windowHandle()->close();
        else
            shown->close();
    });
    // Only if closing failed to end the loop.
    QTimer watchdog;
    // After ten seconds exit(3) ends the loop, so a close that does nothing fails on the code
    // instead of hanging the test.
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, app, [app] { app->exit(3); });
    watchdog.start(10000);

    // newWindow is handed over as the factory itself; run() returns the code the event loop ended
    // with.
    const int code = app->run(newWindow);

    QVERIFY(wasActive);
    QCOMPARE(code, 0);
    QVERIFY(shown.isNull()); // destroyed before run() returned
}

void ApplicationTest::groupBoxCaptionsSitInTheFrame()
{
    // The application replaces Fusion's caption above the frame by the
    // classic caption in the frame's top edge.
    const QStyle *style = QApplication::style();
    // The application style may be a proxy; then its base style's name decides whether the Fusion
    // check applies, else the style's own name.
    const auto *proxy = qobject_cast<const QProxyStyle *>(style);
    const QString base = proxy ? proxy->baseStyle()->name() : style->name();
    if (base.compare(QStringLiteral("fusion"), Qt::CaseInsensitive) != 0)
        QSKIP("the group boxes are left to this style");
    const auto window = openWindow();
    QVERIFY(window);
    // Every group box in the opened window is checked, and its object name is the failure message.
    for (QGroupBox *box : window->findChildren<QGroupBox *>()) {
        const QImage image = box->grab().toImage();
        const QColor background = box->palette().color(QPalette::Window);
        // Half the font's line height is taken as the vertical middle of the caption line, where
        // the frame's top edge is expected.
        const int captionMiddle = box->fontMetrics().height() / 2;
        // The top edge runs through the middle of the caption's line, left of
        // it, and leaves a gap before its first letter.
        QVERIFY2(image.pixelColor(4, captionMiddle) != background, qPrintable(box->objectName()));
        // At x = 4 the edge must differ from the window colour; at x = 9 the background must show,
        // the gap before the caption's first letter.
        QVERIFY2(image.pixelColor(9, captionMiddle) == background, qPrintable(box->objectName()));
    }
}

void ApplicationTest::outlinesStandOut_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("control");

    // The style's standard palette is the light row, next to the two dark palettes from
    // desktoppalettes.
    const QPalette light = QApplication::style()->standardPalette();

    const struct {
        const char *name;
        QPalette palette;
        bool dark;
    } palettes[] = {{"light", light, false},
                    {"Adwaita dark", adwaitaDarkPalette(), true},
                    {"Breeze dark", breezeDarkPalette(), true}};
    // Three palettes times three controls give nine rows; "RaGrType:Gelb" is not an object name
    // but is resolved specially in outlinesStandOut().
    for (const auto &[name, palette, dark] : palettes) {
        for (const char *control : {"CkBoxGelb", "RaGrType:Gelb", "EdBit"})
            QTest::addRow("%s, %s", name, control)
                << palette << dark << QString::fromLatin1(control);
    }
}

// Where a control draws its outline: a button's indicator, an edit box's left
// edge.
QRect outlineArea(QWidget *control)
{
    auto *button = qobject_cast<QAbstractButton *>(control);
    // Anything but a button is taken as an edit box: a strip two pixels wide down its left edge,
    // over its full height.
    if (!button)
        return {0, 0, 2, control->height()};
    // The indicator's rectangle as the control's own style lays it out, a check box's or otherwise
    // a radio button's.
    QStyleOptionButton option;
    option.initFrom(button);
    const bool check = qobject_cast<QCheckBox *>(button);
    return control->style()->subElementRect(
        check ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &option, button);
}

// The strongest contrast against the window in a control's outline area: the
// outline where it covers a whole pixel (a circle's edge is softened).
double outlineContrast(const QImage &image, QRect area, const QColor &window)
{
    // Starts at 1, a colour's contrast with itself, so an area wholly outside the image yields 1;
    // the area is clipped first so pixelColor() is only asked inside the image.
    double most = 1;
    area &= image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            most = std::max(most, contrastRatio(image.pixelColor(x, y), window));
    }
    return most;
}

// The control is grabbed once in the application style and once with Fusion set on that widget
// alone, under the row's palette. Light rows must give identical images; dark rows must show
// Fusion's outline below outlineContrastRatio and the application's at or above it.
void ApplicationTest::outlinesStandOut()
{
    QFETCH(QPalette, palette);
    QFETCH(bool, dark);
    QFETCH(QString, control);
    if (!qobject_cast<FormStyle *>(QApplication::style()))
        QSKIP("the outlines are left to this style");

    // Destroyed at the end of the slot; the widget is given back the application style before
    // that, so it never keeps a pointer to this style.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("fusion")));
    const QPalette before = QApplication::palette();
    QApplication::setPalette(palette);
    // Restores the palette on every return, a failing QVERIFY's early one included; window,
    // declared after it, is destroyed before the palette is put back.
    const auto restore = qScopeGuard([&] { QApplication::setPalette(before); });
    const auto window = openWindow();
    QVERIFY(window);
    window->EdBit()->clearFocus(); // no focus mark on the outline
    // The radio group's coGelb item is fetched through RaGrType(); every other name goes through
    // findComponent().
    QWidget *widget = control == QLatin1String("RaGrType:Gelb")
                          ? static_cast<QWidget *>(window->RaGrType()->item(coGelb))
                          : window->findComponent(control);
    QVERIFY(widget);

    const QImage drawn = widget->grab().toImage();
    widget->setStyle(fusion.get());
    const QImage fusionDrawn = widget->grab().toImage();
    // nullptr hands the widget back to the application style.
    widget->setStyle(nullptr);

    const QColor background = palette.color(QPalette::Window);
    if (!dark) {
        // Light rows stop here: there the application draws exactly what Fusion draws.
        QCOMPARE(drawn, fusionDrawn); // the light look is Fusion's own
        return;
    }
    const QRect area = outlineArea(widget);
    QVERIFY2(outlineContrast(fusionDrawn, area, background) < outlineContrastRatio,
             "Fusion's outline shows after all: this row proves nothing");
    const double contrast = outlineContrast(drawn, area, background);
    QVERIFY2(contrast >= outlineContrastRatio, qPrintable(QString::number(contrast)));
}

// An empty column still sets its variable, to an empty value; refused names the variable whose
// refusal message is expected, or is empty where all are accepted.
void ApplicationTest::displaySettingsOutsideTheirRangeAreRefused_data()
{
    QTest::addColumn<QString>("scale");   // QT_SCALE_FACTOR
    QTest::addColumn<QString>("screens"); // QT_SCREEN_SCALE_FACTORS
    QTest::addColumn<QString>("dpi");     // QT_FONT_DPI
    QTest::addColumn<QString>("refused"); // the variable the message starts with

    QTest::newRow("none set") << ""
                              << ""
                              << ""
                              << "";
    QTest::newRow("smallest scale, half the size") << "0.5"
                                                   << ""
                                                   << ""
                                                   << "";
    // Surrounding spaces are accepted around a number.
    QTest::newRow("largest scale") << " 8 "
                                   << ""
                                   << ""
                                   << "";
    QTest::newRow("scale too small to read") << "0.49"
                                             << ""
                                             << ""
                                             << "QT_SCALE_FACTOR";
    QTest::newRow("scale too large") << "8.01"
                                     << ""
                                     << ""
                                     << "QT_SCALE_FACTOR";
    QTest::newRow("decimal comma") << "1,5"
                                   << ""
                                   << ""
                                   << "QT_SCALE_FACTOR";
    QTest::newRow("infinite scale") << "inf"
                                    << ""
                                    << ""
                                    << "QT_SCALE_FACTOR";
    // Entries by order and by screen name mix, and a trailing semicolon is accepted.
    QTest::newRow("screens by order and name") << ""
                                               << "1.5;HDMI-1=2;"
                                               << ""
                                               << "";
    // One entry out of range refuses the whole variable.
    QTest::newRow("one screen too large") << ""
                                          << "DP-1=1;HDMI-1=9"
                                          << ""
                                          << "QT_SCREEN_SCALE_FACTORS";
    // Together 4 and 2 scale by 8, the largest accepted; 4 and 2.5 give 10, and that refusal names
    // QT_SCALE_FACTOR, not the screens' variable.
    QTest::newRow("both at the largest") << "4"
                                         << "2"
                                         << ""
                                         << "";
    QTest::newRow("both beyond the largest") << "4"
                                             << "2.5"
                                             << ""
                                             << "QT_SCALE_FACTOR";
    QTest::newRow("smallest font dpi") << ""
                                       << ""
                                       << "48"
                                       << "";
    QTest::newRow("largest font dpi") << ""
                                      << ""
                                      << "768"
                                      << "";
    // Text a quarter of its size: the window opened with no readable text.
    QTest::newRow("scale a quarter") << "0.25"
                                     << ""
                                     << ""
                                     << "QT_SCALE_FACTOR";
    QTest::newRow("font dpi too small to read") << ""
                                                << ""
                                                << "23"
                                                << "QT_FONT_DPI";
    QTest::newRow("font dpi too large") << ""
                                        << ""
                                        << "769"
                                        << "QT_FONT_DPI";
    // Each in range, beyond it together, as Qt multiplies them.
    QTest::newRow("scale with font dpi beyond the largest") << "8"
                                                            << ""
                                                            << "768"
                                                            << "QT_SCALE_FACTOR";
    QTest::newRow("scale with font dpi below the smallest") << "0.5"
                                                            << ""
                                                            << "72"
                                                            << "QT_SCALE_FACTOR";
    QTest::newRow("scale with font dpi at the largest") << "4"
                                                        << ""
                                                        << "192"
                                                        << "";
    // Read as Qt reads it: octal 20, and hexadecimal 96.
    QTest::newRow("font dpi with a leading zero") << ""
                                                  << ""
                                                  << "024"
                                                  << "QT_FONT_DPI";
    QTest::newRow("font dpi in hexadecimal") << ""
                                             << ""
                                             << "0x60"
                                             << "";
    QTest::newRow("font dpi not whole") << ""
                                        << ""
                                        << "96.5"
                                        << "QT_FONT_DPI";
}

// The three variables are set, displaySettingProblem() reads them, and each is put back to its old
// value or unset before any check, so a failing row leaves the environment as later rows and tests
// expect it.
void ApplicationTest::displaySettingsOutsideTheirRangeAreRefused()
{
    QFETCH(QString, scale);
    QFETCH(QString, screens);
    QFETCH(QString, dpi);
    QFETCH(QString, refused);

    const std::pair<const char *, QString> settings[] = {
        {"QT_SCALE_FACTOR", scale}, {"QT_SCREEN_SCALE_FACTORS", screens}, {"QT_FONT_DPI", dpi}};
    QList<std::pair<const char *, std::optional<QByteArray>>> saved;
    for (const auto &[name, value] : settings) {
        // std::optional tells a variable set to an empty value from one not set at all; qgetenv()
        // gives an empty array for both.
        saved.append(
            {name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt});
        qputenv(name, value.toUtf8());
    }
    const QString problem = displaySettingProblem();
    for (const auto &[name, value] : saved) {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }

    // An accepted row must give an empty message; a refusal must begin with "NAME=" and stay on
    // one line.
    if (refused.isEmpty())
        QCOMPARE(problem, QString());
    else
        QVERIFY2(problem.startsWith(refused + u'=') && !problem.contains(u'\n'),
                 qPrintable(problem));
}

// The window icon must offer 32×32 and at that size draw the same image as the icon resource.
void ApplicationTest::windowIconIsTheProgramIcon()
{
    const QIcon icon = QApplication::windowIcon();
    QVERIFY(!icon.isNull());
    QVERIFY(icon.availableSizes().contains(QSize(32, 32)));
    const QIcon file(QStringLiteral(":/icons/varianter.ico"));
    QCOMPARE(icon.pixmap(QSize(32, 32)).toImage(), file.pixmap(QSize(32, 32)).toImage());
}

// deferredIcon() gives a non-null icon for a path that has no file yet; its sizes and pixels come
// from the file only when they are asked for.
void ApplicationTest::iconIsReadWhenFirstNeeded()
{
    // The file does not exist yet when the icon is made.
    const QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("later.png"));
    const QIcon icon = deferredIcon(path);
    QVERIFY(!icon.isNull());

    QImage picture(16, 16, QImage::Format_ARGB32);
    picture.fill(Qt::darkCyan);
    QVERIFY(picture.save(path));
    // Exactly the saved picture's single 16×16 size: the file was read after it was written, not
    // when the icon was made.
    QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(16, 16)});
    QCOMPARE(icon.pixmap(QSize(16, 16)).toImage().pixelColor(8, 8), QColor(Qt::darkCyan));
}

int main(int argc, char *argv[])
{
    // Built before the test object and alive through qExec(), so every slot finds it as
    // QCoreApplication::instance().
    VarianterApplication app(argc, argv);
    ApplicationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_application.moc"
