// An icon that is read from its file only when something first needs its pixels.
#pragma once

#include <QIcon>

// The icon of fileName, read and decoded the first time it is drawn or asked
// for its sizes or a pixmap, not when it is made. A platform that never shows
// window icons (offscreen) never reads the file; the X11 platform reads it when
// the window is created. isNull() is false without reading.
QIcon deferredIcon(const QString &fileName);
