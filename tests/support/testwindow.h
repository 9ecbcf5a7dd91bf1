// The real main window as the program starts it: the value record at zero,
// shown and active.
#pragma once

#include "menue.h"

#include <QTest>
#include <memory>

// nullptr when the window did not become active.
inline std::unique_ptr<TVRekord> openWindow()
{
    ValueRecord = {vkBits, 0};
    auto window = std::make_unique<TVRekord>();
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get()))
        return nullptr;
    return window;
}
