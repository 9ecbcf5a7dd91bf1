// The real program on an X server (Xvfb, started by the test command): where
// its window is, also on small and scaled screens, what it tells the window
// manager, and how it ends when the window manager closes it. Read back from
// the server with xwininfo and xprop.
//
// Xvfb runs without a window manager, so nobody draws a close box or handles
// Alt+F4 or the window menu. What the window manager does for all three is to
// send the window WM_DELETE_WINDOW; the test sends that message itself.

#include "controls/edit.h"
#include "form/menue.h"
#include "shell/application.h"
#include "support/testwindow.h"

#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <xcb/xcb.h>

namespace
{

const QString program = QStringLiteral(VARIANTER_EXECUTABLE);
const QString windowTitle = QStringLiteral("varianter Record");
const QString chainViewTitle = QStringLiteral("Chain of events — varianter Record");

QString run(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(5000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The X window of the program's main window (or the window of this title),
// once it is mapped; 0 until then.
quint32 mappedWindow(const QString &title = windowTitle)
{
    const QString info = run(QStringLiteral(XWININFO), {"-name", title});
    if (!info.contains(QStringLiteral("Map State: IsViewable")))
        return 0;
    const auto match = QRegularExpression(QStringLiteral("Window id: (0x[0-9a-f]+)")).match(info);
    return match.hasMatch() ? match.captured(1).toUInt(nullptr, 16) : 0;
}

// A number that xwininfo reports after label, e.g. "Absolute upper-left X:".
int infoValue(const QString &info, const QString &label)
{
    const auto match =
        QRegularExpression(QRegularExpression::escape(label) + QStringLiteral("\\s+(-?\\d+)"))
            .match(info);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// Where the X window id is, in the server's pixels.
QRect windowArea(quint32 id)
{
    const QString info =
        run(QStringLiteral(XWININFO), {"-id", QStringLiteral("0x%1").arg(id, 0, 16)});
    return {infoValue(info, "Absolute upper-left X:"), infoValue(info, "Absolute upper-left Y:"),
            infoValue(info, "Width:"), infoValue(info, "Height:")};
}

QList<quint32> motifHints(const QString &properties)
{
    const auto match =
        QRegularExpression(QStringLiteral("_MOTIF_WM_HINTS\\(_MOTIF_WM_HINTS\\) = ([0-9a-fx, ]+)"))
            .match(properties);
    QList<quint32> values;
    if (!match.hasMatch())
        return values;
    for (const QString &value : match.captured(1).split(u',', Qt::SkipEmptyParts))
        values << value.trimmed().toUInt(nullptr, 16);
    return values;
}

// Motif hints: which functions the window manager offers, which decorations it draws.
enum : quint32 {
    MwmHintsFunctions = 1 << 0,
    MwmHintsDecorations = 1 << 1,
    MwmFuncAll = 1 << 0,
    MwmFuncMinimize = 1 << 3,
    MwmFuncMaximize = 1 << 4,
    MwmFuncClose = 1 << 5,
    MwmDecorAll = 1 << 0,
    MwmDecorTitle = 1 << 3,
    MwmDecorMenu = 1 << 4,
    MwmDecorMinimize = 1 << 5,
    MwmDecorMaximize = 1 << 6,
};

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    const auto cookie = xcb_intern_atom(connection, 0, quint16(qstrlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return result;
}

// What a window manager sends when the user clicks the close box, presses
// Alt+F4 or picks Close from the window menu.
bool sendDeleteWindow(quint32 window)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return false;
    xcb_connection_t *connection = x11->connection();
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom(connection, "WM_PROTOCOLS");
    message.data.data32[0] = atom(connection, "WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(connection);
    return true;
}

} // namespace

class XvfbTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void windowOnTheServerAndClosedByTheWindowManager();
    void startsWithFocusInTheEditBox();
    void placement_data();
    void placement();
    void explainOpensTheChainViewBeside();
    void explainPlacesBothOnTheScreen_data();
    void explainPlacesBothOnTheScreen();
    void commandLine_data();
    void commandLine();
    void displayResolutionOutsideTheScalesIsRefused_data();
    void displayResolutionOutsideTheScalesIsRefused();
};

void XvfbTest::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QVERIFY2(mappedWindow() == 0, "another window of the program is on this server");
}

void XvfbTest::windowOnTheServerAndClosedByTheWindowManager()
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, {});
    QVERIFY2(process.waitForStarted(), qPrintable(process.errorString()));
    quint32 window = 0;
    QTRY_VERIFY_WITH_TIMEOUT((window = mappedWindow()) != 0, 10000);
    const QString id = QStringLiteral("0x%1").arg(window, 0, 16);

    // Where it is: no window manager, so no frame; the outer corner is the
    // window's own.
    const QString info = run(QStringLiteral(XWININFO), {"-id", id});
    QCOMPARE(infoValue(info, "Absolute upper-left X:"), 487);
    QCOMPARE(infoValue(info, "Absolute upper-left Y:"), 414);
    QCOMPARE(infoValue(info, "Width:"), 440);
    QCOMPARE(infoValue(info, "Height:"), 294);

    const QString properties = run(QStringLiteral(XPROP), {"-id", id});
    QVERIFY(!properties.isEmpty());
    // The title exactly, with no application name added to it.
    QVERIFY2(properties.contains(
                 QStringLiteral("_NET_WM_NAME(UTF8_STRING) = \"%1\"\n").arg(windowTitle)),
             qPrintable(properties));
    QVERIFY(properties.contains(QStringLiteral("WM_NAME(STRING) = \"%1\"\n").arg(windowTitle)));
    // Not resizable.
    QVERIFY(properties.contains(QStringLiteral("program specified minimum size: 440 by 294")));
    QVERIFY(properties.contains(QStringLiteral("program specified maximum size: 440 by 294")));
    // A close box and a window menu; nothing to minimise or maximise with.
    const QList<quint32> motif = motifHints(properties);
    QVERIFY2(motif.size() == 5, qPrintable(properties));
    QCOMPARE(motif[0] & (MwmHintsFunctions | MwmHintsDecorations),
             quint32(MwmHintsFunctions | MwmHintsDecorations));
    const quint32 functions = motif[1];
    const quint32 decorations = motif[2];
    QCOMPARE(functions & (MwmFuncAll | MwmFuncMinimize | MwmFuncMaximize), 0u);
    QCOMPARE(functions & MwmFuncClose, quint32(MwmFuncClose));
    QCOMPARE(decorations & (MwmDecorAll | MwmDecorMinimize | MwmDecorMaximize), 0u);
    QCOMPARE(decorations & (MwmDecorTitle | MwmDecorMenu), quint32(MwmDecorTitle | MwmDecorMenu));
    // The window manager may ask it to close.
    QVERIFY(properties.contains(QRegularExpression(
        QStringLiteral("WM_PROTOCOLS\\(ATOM\\): protocols .*WM_DELETE_WINDOW"))));

    QVERIFY(sendDeleteWindow(window));

    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
}

void XvfbTest::startsWithFocusInTheEditBox()
{
    // As the program starts: run() shows the window; no window manager hands
    // it the focus here.
    auto *app = qobject_cast<VarianterApplication *>(QCoreApplication::instance());
    QVERIFY(app);
    bool active = false;
    QString focus;
    QString selected;
    QTimer::singleShot(0, app, [&] {
        TVRekord *window = nullptr;
        const bool activated = QTest::qWaitFor(
            [&] {
                return (window = qobject_cast<TVRekord *>(QApplication::activeWindow())) != nullptr;
            },
            5000);
        if (!activated)
            return app->exit(2);
        active = true;
        focus = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
        selected = window->EdBit()->selectedText();
        if (!sendDeleteWindow(quint32(window->winId())))
            app->exit(3);
    });

    const int code = app->run(newWindow);

    QVERIFY(active);
    QCOMPARE(focus, QStringLiteral("EdBit"));
    QCOMPARE(selected, QStringLiteral("0"));
    QCOMPARE(code, 0); // closed by the window manager's request
}

void XvfbTest::placement_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QByteArray>("scale");
    QTest::addColumn<QRect>("window"); // in the server's pixels

    // The designed corner 487,414 (logical pixels, so times the scale) wherever
    // the window fits; otherwise moved the least distance onto the screen.
    QTest::newRow("1920x1080 at 1")
        << QSize(1920, 1080) << QByteArray("1") << QRect(487, 414, 440, 294);
    QTest::newRow("1920x1080 at 1.25")
        << QSize(1920, 1080) << QByteArray("1.25") << QRect(609, 518, 550, 368);
    QTest::newRow("1920x1080 at 2") << QSize(1920, 1080) << QByteArray("2")
                                    << QRect(974, 492, 880, 588); // up onto the bottom edge
    QTest::newRow("1024x768 at 1")
        << QSize(1024, 768) << QByteArray("1") << QRect(487, 414, 440, 294);
    QTest::newRow("1024x768 at 1.25")
        << QSize(1024, 768) << QByteArray("1.25") << QRect(474, 400, 550, 368); // into the corner
    QTest::newRow("1024x768 at 2")
        << QSize(1024, 768) << QByteArray("2") << QRect(144, 180, 880, 588);
    // At a fractional scale the right edge in the server's pixels: 471 logical
    // pixels would start at 706.5, rounded to 707, and end one past the screen.
    QTest::newRow("1024x768 at 1.5")
        << QSize(1024, 768) << QByteArray("1.5") << QRect(363, 327, 660, 441);
    QTest::newRow("1366x768 at 1.5")
        << QSize(1366, 768) << QByteArray("1.5") << QRect(705, 327, 660, 441);
}

void XvfbTest::placement()
{
    QFETCH(QSize, screen);
    QFETCH(QByteArray, scale);
    QFETCH(QRect, window);
    // One server size per test run (see CMakeLists.txt).
    if (QGuiApplication::primaryScreen()->size() != screen)
        QSKIP("a row for another screen size");

    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(scale));
    process.setProcessEnvironment(environment);
    process.start(program, {});
    QVERIFY2(process.waitForStarted(), qPrintable(process.errorString()));
    quint32 id = 0;
    QTRY_VERIFY_WITH_TIMEOUT((id = mappedWindow()) != 0, 10000);

    QCOMPARE(windowArea(id), window);

    QVERIFY(sendDeleteWindow(id));
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitCode(), 0);
}

// Where the main window is pinned, the chain view beside it, both wholly on the
// screen; closing the main window still ends the program.
void XvfbTest::explainOpensTheChainViewBeside()
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, {QStringLiteral("--explain")});
    QVERIFY2(process.waitForStarted(), qPrintable(process.errorString()));
    quint32 window = 0;
    quint32 view = 0;
    QTRY_VERIFY_WITH_TIMEOUT(
        (window = mappedWindow()) != 0 && (view = mappedWindow(chainViewTitle)) != 0, 10000);

    const QString root = run(QStringLiteral(XWININFO), {"-root"});
    const QRect screen(0, 0, infoValue(root, "Width:"), infoValue(root, "Height:"));
    const QRect main = windowArea(window);
    const QRect beside = windowArea(view);
    QCOMPARE(main, QRect(487, 414, 440, 294));
    QVERIFY2(!beside.intersects(main), qPrintable(QStringLiteral("chain view at %1,%2 %3x%4")
                                                      .arg(beside.x())
                                                      .arg(beside.y())
                                                      .arg(beside.width())
                                                      .arg(beside.height())));
    QVERIFY(screen.contains(beside));

    QVERIFY(sendDeleteWindow(window));
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
}

void XvfbTest::explainPlacesBothOnTheScreen_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QString>("zoom");
    QTest::addColumn<QString>("locale"); // the German chain view is wider
    QTest::addColumn<bool>("apart");
    // Zoom 4 is left out: the main window alone is larger than these screens.
    for (const QSize screen : {QSize(1024, 768), QSize(1366, 768), QSize(1920, 1080)}) {
        for (const char *zoom : {"1", "1.5", "2"}) {
            // Beside the main window the screen leaves no room for the stage
            // unscrolled: 235 pixels across beside a 440 wide main window.
            const bool apart = !((screen.width() == 1024 && QByteArray(zoom) != "1") ||
                                 (screen.width() == 1366 && QByteArray(zoom) == "2"));
            for (const char *locale : {"C.UTF-8", "de_DE.UTF-8"}) {
                QTest::addRow("%dx%d at %s, %s", screen.width(), screen.height(), zoom, locale)
                    << screen << zoom << locale << apart;
            }
        }
    }
}

// With --explain at every zoom a classroom uses, both windows wholly on the
// screen, in its pixels, and apart wherever the chain view's stage fits
// beside the main window.
void XvfbTest::explainPlacesBothOnTheScreen()
{
    QFETCH(QSize, screen);
    QFETCH(QString, zoom);
    QFETCH(QString, locale);
    QFETCH(bool, apart);
    // One server size per test run (see CMakeLists.txt).
    if (QGuiApplication::primaryScreen()->size() != screen)
        QSKIP("a row for another screen size");

    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), locale);
    process.setProcessEnvironment(environment);
    process.start(program, {QStringLiteral("--explain"), QStringLiteral("--zoom"), zoom});
    QVERIFY2(process.waitForStarted(), qPrintable(process.errorString()));
    quint32 window = 0;
    quint32 view = 0;
    const QString viewTitle = locale.startsWith(QLatin1String("de"))
                                  ? QStringLiteral("Kette der Ereignisse — varianter Record")
                                  : chainViewTitle;
    QTRY_VERIFY_WITH_TIMEOUT(
        (window = mappedWindow()) != 0 && (view = mappedWindow(viewTitle)) != 0, 10000);

    const QRect area(QPoint(0, 0), screen);
    const QRect main = windowArea(window);
    const QRect beside = windowArea(view);
    const auto where = [&] {
        return QStringLiteral("main %1,%2 %3x%4, chain view %5,%6 %7x%8")
            .arg(main.x())
            .arg(main.y())
            .arg(main.width())
            .arg(main.height())
            .arg(beside.x())
            .arg(beside.y())
            .arg(beside.width())
            .arg(beside.height());
    };
    QVERIFY2(area.contains(main) && area.contains(beside), qPrintable(where()));
    QVERIFY2(beside.intersects(main) != apart, qPrintable(where()));

    QVERIFY(sendDeleteWindow(window));
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitCode(), 0);
}

void XvfbTest::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment"); // NAME=value, or NAME= to remove
    QTest::addColumn<QRect>("window");            // none: no window may open
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output"); // a pattern for standard output
    QTest::addColumn<QString>("error");  // standard error exactly

    const QString help = QStringLiteral(
        "(?s)^Usage: [^\n]*varianter \\[options\\]\n.*\n  --explain .*\n  --zoom <factor> ");
    const QString refused = QStringLiteral("varianter: --zoom '%1' is refused: the factor is a "
                                           "number from 1 to 4 in steps of 0.25\n");
    QTest::newRow("--help") << QStringList{"--help"} << QStringList{} << QRect() << 0 << help << "";
    // The same help: Qt's own options (--qmljsdebugger) mean nothing here.
    QTest::newRow("--help-all") << QStringList{"--help-all"} << QStringList{} << QRect() << 0
                                << "(?s)^(?!.*qmljsdebugger)Usage: [^\n]*varianter "
                                   "\\[options\\]\n.*\nExamples:\n"
                                << "";
    QTest::newRow("--help without a display")
        << QStringList{"--help"} << QStringList{"DISPLAY="} << QRect() << 0 << help << "";
    QTest::newRow("--version") << QStringList{"--version"} << QStringList{} << QRect() << 0
                               << "^varianter 1\\.0\\.0\n$"
                               << "";
    // As QT_SCALE_FACTOR does; at 2 the designed place would leave the bottom off.
    QTest::newRow("--zoom 2") << QStringList{"--zoom", "2"} << QStringList{}
                              << QRect(974, 492, 880, 588) << 0 << "^$"
                              << "";
    QTest::newRow("--zoom=1.25") << QStringList{"--zoom=1.25"} << QStringList{}
                                 << QRect(609, 518, 550, 368) << 0 << "^$"
                                 << "";
    QTest::newRow("--zoom 1 over QT_SCALE_FACTOR=3")
        << QStringList{"--zoom", "1"} << QStringList{"QT_SCALE_FACTOR=3"}
        << QRect(487, 414, 440, 294) << 0 << "^$"
        << "";
    // Larger than the screen with its frame: refused, with the factor that fits.
    QTest::newRow("--zoom 4, taller than the screen")
        << QStringList{"--zoom", "4"} << QStringList{} << QRect() << 1 << "^$"
        << "varianter: --zoom 4 is refused: at a scale of 4 the main window, 1768×1212 pixels "
           "with its frame, is larger than the free area of its screen; the largest factor that "
           "fits is 3.5\n";
    QTest::newRow("QT_SCALE_FACTOR=8")
        << QStringList{} << QStringList{"QT_SCALE_FACTOR=8"} << QRect() << 1 << "^$"
        << "varianter: QT_SCALE_FACTOR=8 is refused: at a scale of 8 the main window, 3528×2388 "
           "pixels with its frame, is larger than the free area of its screen; the largest factor "
           "that fits is 3.5\n";
    for (const char *bad : {"0.75", "4.25", "1.1", "2,5", "two", "nan", ""}) {
        QTest::addRow("--zoom '%s'", bad) << QStringList{"--zoom", bad} << QStringList{} << QRect()
                                          << 2 << "^$" << refused.arg(QLatin1String(bad));
    }
    QTest::newRow("--zoom with a terminal's escape sequence") // shown, not obeyed
        << QStringList{"--zoom", "\x1b[31m2"} << QStringList{} << QRect() << 2 << "^$"
        << refused.arg(QLatin1String("\\x1b[31m2"));
    QTest::newRow("--zoom without a factor")
        << QStringList{"--zoom"} << QStringList{} << QRect() << 1 << "^$"
        << "varianter: Missing value after '--zoom'.\n";
    QTest::newRow("unknown option")
        << QStringList{"--bogus"} << QStringList{} << QRect() << 1 << "^$"
        << "varianter: Unknown option 'bogus'.\n";
    QTest::newRow("an argument that is no option")
        << QStringList{"0101"} << QStringList{} << QRect() << 2 << "^$"
        << "varianter: unexpected argument '0101' (see --help)\n";
}

// The program's command line as a user types it: what it prints, how it ends,
// and whether a window opens, and where.
void XvfbTest::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QFETCH(QRect, window);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(QString, error);

    QProcessEnvironment settings = QProcessEnvironment::systemEnvironment();
    settings.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8")); // English
    // Where Qt keeps its sockets; without it Qt warns.
    const QTemporaryDir runtime;
    settings.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    for (const QString &setting : environment) {
        const QString name = setting.section(u'=', 0, 0);
        const QString value = setting.section(u'=', 1);
        if (value.isEmpty())
            settings.remove(name);
        else
            settings.insert(name, value);
    }
    QProcess process;
    process.setProcessEnvironment(settings);
    process.start(program, arguments);
    QVERIFY2(process.waitForStarted(), qPrintable(process.errorString()));
    quint32 id = 0;
    QTRY_VERIFY_WITH_TIMEOUT(process.state() == QProcess::NotRunning || (id = mappedWindow()) != 0,
                             10000);
    if (window.isNull()) {
        QCOMPARE(id, 0u);
    } else {
        QVERIFY(id != 0);
        QCOMPARE(windowArea(id), window);
        QVERIFY(sendDeleteWindow(id));
    }
    QVERIFY(process.state() == QProcess::NotRunning || process.waitForFinished(10000));

    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), exitCode);
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    QVERIFY2(QRegularExpression(output).match(out).hasMatch(), qPrintable(out));
    QCOMPARE(QString::fromUtf8(process.readAllStandardError()), error);
}

void XvfbTest::displayResolutionOutsideTheScalesIsRefused_data()
{
    QTest::addColumn<QString>("dpi"); // the X resource Xft.dpi
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message"); // after "varianter: "

    const QString display =
        QStringLiteral("the resolution of %1 dpi that the display gives (Xft.dpi)");
    // Qt scaled the window by 100: 32767 pixels wide, gigabytes of shared memory.
    QTest::newRow("9600") << "9600" << QStringList{}
                          << display.arg(9600) +
                                 " is refused: it scales the screen by 100, and a scale from 0.5 "
                                 "to 8 is accepted";
    // Qt scales the window by at least 1 and shrinks the text alone: windows
    // opened with no text to be seen.
    QTest::newRow("23") << "23" << QStringList{}
                        << display.arg(23) +
                               " is refused: it scales text by 0.24, and a scale from 0.5 to 8 is "
                               "accepted";
    QTest::newRow("1") << "1" << QStringList{}
                       << display.arg(1) +
                              " is refused: it scales text by 0.01, and a scale from 0.5 to 8 is "
                              "accepted";
    // Twice the size twice: taller than the screen.
    QTest::newRow("192 with --zoom 2")
        << "192" << QStringList{"--zoom", "2"}
        << "--zoom 2 with " + display.arg(192) +
               " is refused: at a scale of 4 the main window, 1768×1212 pixels with its frame, "
               "is larger than the free area of its screen; the largest factor that fits is 1.75";
}

// The display's resolution, an X resource with no variable set, is checked
// as the variables are: before a window is made, with one line naming it.
void XvfbTest::displayResolutionOutsideTheScalesIsRefused()
{
    QFETCH(QString, dpi);
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);

    const QStringList property{"-root", "-f", "RESOURCE_MANAGER", "8s"};
    QVERIFY(run(QStringLiteral(XPROP),
                property + QStringList{"-set", "RESOURCE_MANAGER", "Xft.dpi:\t" + dpi + "\n"})
                .isEmpty());
    const auto removed = qScopeGuard([] {
        run(QStringLiteral(XPROP), {"-root", "-remove", "RESOURCE_MANAGER"});
    });
    QProcessEnvironment settings = QProcessEnvironment::systemEnvironment();
    settings.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    for (const char *name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI"})
        settings.remove(QLatin1String(name));
    QProcess process;
    process.setProcessEnvironment(settings);
    process.start(program, arguments);
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 1);
    const QString error = QString::fromUtf8(process.readAllStandardError());
    QVERIFY2(error.endsWith(QStringLiteral("varianter: ") + message + u'\n'), qPrintable(error));
    QCOMPARE(mappedWindow(), 0u);
}

int main(int argc, char *argv[])
{
    VarianterApplication app(argc, argv);
    XvfbTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_xvfb.moc"
