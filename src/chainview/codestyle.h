// What the code and the frames panes share: a monospace face of the view's
// size, and the step said to a screen reader.
#pragma once

#include <QFont>
#include <QString>

class QWidget;

// A monospace font of like's size, for code and the values of variables.
QFont codeFont(const QFont &like);
// Whether every character of font is as wide as the next.
bool isMonospace(const QFont &font);

// pane's description becomes text, and a screen reader is told it has
// changed; nothing is said of a pane that is not shown (a chain still hidden).
void describeStep(QWidget &pane, const QString &text);
