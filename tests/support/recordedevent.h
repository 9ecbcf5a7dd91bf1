// One user event on a window fresh from the start, or after the events
// before, as the recorder records it.
#pragma once

#include "recorder/chainrecorder.h"
#include "replay/userevent.h"
#include "support/testwindow.h"

#include <QList>

inline ChainEvent recorded(const UserEvent &event, const QList<UserEvent> &before = {})
{
    const std::unique_ptr<TVRekord> window = openWindow();
    if (!window)
        return {};
    for (const UserEvent &earlier : before)
        applyEvent(*window, earlier);
    ChainRecorder recorder(*window);
    recorder.beginEvent();
    applyEvent(*window, event);
    return recorder.endEvent();
}

inline const UserEvent edit0101{.type = UserEvent::Type::Edit, .text = QStringLiteral("0101")};
inline const UserEvent tickBlau{.type = UserEvent::Type::Toggle, .index = coBlau};
