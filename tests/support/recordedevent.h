// One user event on a window fresh from the start, as the recorder records it.
#pragma once

#include "recorder/chainrecorder.h"
#include "replay/userevent.h"
#include "support/testwindow.h"

inline ChainEvent recorded(const UserEvent &event)
{
    const std::unique_ptr<TVRekord> window = openWindow();
    if (!window)
        return {};
    ChainRecorder recorder(*window);
    recorder.beginEvent();
    applyEvent(*window, event);
    return recorder.endEvent();
}

inline const UserEvent edit0101{.type = UserEvent::Type::Edit, .text = QStringLiteral("0101")};
inline const UserEvent tickBlau{.type = UserEvent::Type::Toggle, .index = coBlau};
