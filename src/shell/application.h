// The application object: start-up, the event loop, exception display, shutdown.
#pragma once

#include <QApplication>
#include <functional>
#include <memory>

class VarianterApplication : public QApplication
{
    Q_OBJECT

public:
    using WindowFactory = std::function<std::unique_ptr<QWidget>()>;
    using ShownHook = std::function<void(QWidget &mainWindow)>;

    VarianterApplication(int &argc, char **argv);

    // Creates the main window, shows it (at its own place when it fits on the
    // screen, otherwise moved onto it) and runs the event loop until the
    // window closes or a termination signal arrives (exit code 0). A failure
    // while the window is being created is shown in an error box and gives
    // exit code 1, with no window shown. The window is destroyed before this
    // returns.
    //
    // whenShown, when given, runs once the main window has been painted, so
    // that it appears as fast with it as without: it may open a second
    // window, which should go with the main window and not keep the program
    // running (Qt::WA_QuitOnClose off). A failure there is shown in an error
    // box and ends the program with exit code 1.
    //
    // mayShow, when given, looks at the window once it is made, before it is
    // shown: false ends the program with exit code 1 and no window shown (it
    // says why).
    int run(const WindowFactory &createMainWindow, const ShownHook &whenShown = {},
            const std::function<bool(const QWidget &window)> &mayShow = {});

    // An exception from a handler run of the event, kept by the control layer
    // once the handlers it enclosed have stopped, is shown in a message box;
    // the program goes on with the next event.
    bool notify(QObject *receiver, QEvent *event) override;

    // The title of message boxes: the application name, which Qt derives from
    // the executable's file name.
    static QString title();

private:
    void showException(const QString &message);
};

// Fatal toolkit messages while the program starts (no display, no platform
// plugin) end the process with a line on stderr and exit code 1 instead of an
// abort. What the toolkit reports while the platform comes up is held back and
// folded into that one line, or passed on once the platform is up.
// Its words are taken in the language of the translations installed by then.
// For the whole run, the fonts' warning that they cannot shape a script is
// passed on once, not for every face and glyph.
void installStartupMessageHandler();
// The platform is up: the messages held back are passed on, and later ones as
// they come. VarianterApplication calls it as soon as it exists.
void releaseStartupMessages();
// Start-up is over: from now on a fatal message is the toolkit's usual abort.
// VarianterApplication::run() calls it as the event loop starts.
void endStartup();
