// The real main window as the program starts it: built with the value record
// as at load, and, for the widget suites, shown and active.
//
// With VARIANTER_TEST_CHAIN_VIEW set in the environment, the chain view opens
// beside every such window, as `varianter --explain` shows it, so that a suite
// run that way shows the window behaves the same while it is watched.
#pragma once

#include "chainview/chainview.h"
#include "menue.h"

#include <QTest>
#include <memory>

// The window as main() builds it; the value record outlives each window, so it
// is set back to its value at load first.
inline std::unique_ptr<TVRekord> newWindow()
{
    ValueRecord = {vkBits, 0};
    return std::make_unique<TVRekord>();
}

// nullptr when the window did not become active.
inline std::unique_ptr<TVRekord> openWindow()
{
    auto window = newWindow();
    window->show();
    if (qEnvironmentVariableIsSet("VARIANTER_TEST_CHAIN_VIEW"))
        openChainView(*window);
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get()))
        return nullptr;
    return window;
}
