// The program's window written plainly with Qt's stock widgets: the floor that
// start-up and single events are measured against.
#pragma once

#include <QList>
#include <QWidget>

class QCheckBox;
class QLineEdit;
class QRadioButton;

// Same title, size, position and frame, the same font request, the same texts
// at the same places, the same initial values and focus as the program's
// window; no form file, no control layer, no icon, and no handlers connected.
// The radio buttons are Qt's auto-exclusive kind.
class StockWindow : public QWidget
{
public:
    StockWindow();

    QLineEdit *bits = nullptr;
    QList<QRadioButton *> colours;  // the items of "Aufzählungstyp"
    QList<QRadioButton *> booleans; // the items of "Boolean"
    QList<QCheckBox *> boxes;       // "rot", "gelb", "blau", "lila"
};
