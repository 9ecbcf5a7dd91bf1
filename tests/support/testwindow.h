// The real main window as the program starts it: built with the value record
// as at load, and, for the widget suites, shown and active.
//
// A suite that links varianter_test_watched opens the chain view beside every
// such window when VARIANTER_TEST_CHAIN_VIEW is set in the environment, as
// `varianter --explain` shows it, so that a suite run that way shows the
// window behaves the same while it is watched.
#pragma once

#include "form/menue.h"

#include <QTest>
#include <memory>

// What opens beside every window openWindow() shows; nothing unless a suite
// links a watcher.
inline void (*&besideEachWindow())(TVRekord &)
{
    static void (*open)(TVRekord &) = nullptr;
    return open;
}

// The window as main() builds it; the value record outlives each window, so it
// is set back to its value at load first.
inline std::unique_ptr<TVRekord> newWindow()
{
    ValueRecord.Kind = vkBits;
    ValueRecord.Payload = 0;
    return std::make_unique<TVRekord>();
}

// nullptr when the window did not become active.
inline std::unique_ptr<TVRekord> openWindow()
{
    auto window = newWindow();
    window->show();
    if (besideEachWindow())
        besideEachWindow()(*window);
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get()))
        return nullptr;
    return window;
}
