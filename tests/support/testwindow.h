// The real main window as the program starts it: built with the value record
// as at load, and, for the widget suites, shown and active.
//
// With VARIANTER_TEST_CHAIN_VIEW set in the environment, the chain view opens
// beside every such window, as `varianter --explain` shows it, so that a suite
// run that way shows the window behaves the same while it is watched.
#pragma once

#include "chain/chainview.h"
#include "menue.h"

#include <QPointer>
#include <QTest>
#include <memory>

// The window as main() builds it; the value record outlives each window, so it
// is set back to its value at load first.
inline std::unique_ptr<TVRekord> newWindow()
{
    ValueRecord = {vkBits, 0};
    return std::make_unique<TVRekord>();
}

// The chain view beside window, shown; it goes when the window goes.
inline ChainView *openChainView(TVRekord &window)
{
    auto *view = new ChainView(window);
    QObject::connect(&window, &QObject::destroyed, [view = QPointer(view)] { delete view; });
    view->placeBesideMainWindow();
    view->show();
    return view;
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
