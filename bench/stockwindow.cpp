/*
 * Builds the bench's plain window in its constructor: title, frame, size, position and font
 * request first, then a raised heading, the bit line edit, a group of four check boxes and two
 * radio groups made by addRadioGroup. Last, the bit box gets the focus with its text selected.
 * Every widget is a child of the window or of a group box inside it, so Qt deletes them all with
 * the window. The fields bits, boxes, colours and booleans keep the created controls.
 */
#include "stockwindow.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace
{

// A framed group of radio buttons where the program's radio groups put their
// items; the first is selected.
QList<QRadioButton *> addRadioGroup(QWidget *window, const QString &title, const QRect &frame,
                                    const QStringList &items, int itemWidth, int itemHeight)
{
    auto *group = new QGroupBox(title, window);
    group->setGeometry(frame);
    QList<QRadioButton *> buttons;
    for (qsizetype i = 0; i < items.size(); ++i) {
        auto *button = new QRadioButton(items.at(i), group);
        // Items stack down from 13 pixels below the group's top, itemHeight apart: with itemHeight
        // 32 the third item (i = 2) sits at y = 77.
        button->setGeometry(8, 13 + static_cast<int>(i) * itemHeight, itemWidth, itemHeight);
        // Only the first item starts checked; buttons sharing one group box exclude each other.
        button->setChecked(i == 0);
        buttons << button;
    }
    return buttons;
}

} // namespace

StockWindow::StockWindow()
{
    setWindowTitle(QStringLiteral("varianter Record"));
    // With CustomizeWindowHint only the listed hints apply, so the frame has a title, system menu
    // and close button but no minimize or maximize button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(440, 294);
    move(487, 414);
    // The faces the program asks for on a system without "MS Sans Serif".
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setPointSize(8);
    setFont(font);

    auto *label = new QLabel(QStringLiteral("Bits:"), this);
    label->setGeometry(104, 80, 20, 13);
    auto *heading =
        new QLabel(QStringLiteral("Bit-Darstellung von Boolean / Aufzählungstyp / Menge"), this);
    heading->setGeometry(16, 16, 409, 41);
    heading->setAutoFillBackground(true);
    heading->setFrameStyle(QFrame::Panel | QFrame::Raised);
    heading->setAlignment(Qt::AlignCenter);
    bits = new QLineEdit(QStringLiteral("0"), this);
    bits->setGeometry(168, 80, 193, 21);
    bits->setMaxLength(4);

    auto *set = new QGroupBox(QStringLiteral("Set of ..."), this);
    set->setGeometry(296, 120, 129, 153);
    const QStringList names{QStringLiteral("rot"), QStringLiteral("gelb"), QStringLiteral("blau"),
                            QStringLiteral("lila")};
    for (int i = 0; i < 4; ++i) {
        auto *box = new QCheckBox(names.at(i), set);
        // Rows are 32 pixels apart from y = 24; the first two boxes are 81 wide, the last two 73.
        box->setGeometry(16, 24 + 32 * i, i < 2 ? 81 : 73, 17);
        boxes << box;
    }

    colours = addRadioGroup(this, QStringLiteral("Aufzählungstyp"), QRect(152, 128, 121, 145),
                            {QStringLiteral("Rot"), QStringLiteral("Gelb"), QStringLiteral("Blau"),
                             QStringLiteral("Lila")},
                            105, 32);
    booleans = addRadioGroup(this, QStringLiteral("Boolean"), QRect(16, 152, 113, 121),
                             {QStringLiteral("False"), QStringLiteral("True")}, 97, 52);

    // Done last, once every child exists, so the first key typed replaces the "0".
    bits->setFocus();
    bits->selectAll();
}
