// Mouse clicks and key presses delivered to widgets as the window system
// delivers them, with nothing but QtWidgets: the trace tool ships without Qt's
// test library.
#pragma once

#include <QPoint>
#include <QString>
#include <Qt>

class QWidget;

// A left click at pos (in widget's coordinates): the focus moves as for a real
// click (to the first widget from there outwards that takes the focus on a
// click), then a press and a release reach widget.
void click(QWidget *widget, QPoint pos);

// A press and a release of key on target, with modifiers held. text is what
// the key types; by default what it types on a US keyboard without Shift
// (a letter key its small letter, Tab a tab, F1 nothing).
void pressKey(QWidget *target, int key, Qt::KeyboardModifiers modifiers = {});
void pressKey(QWidget *target, int key, Qt::KeyboardModifiers modifiers, const QString &text);

// Lets the event loop run until window is the active window, or timeout
// milliseconds have passed; whether it became active.
bool waitUntilActive(QWidget &window, int timeout = 5000);
