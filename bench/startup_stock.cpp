// The fair floor for start-up: the program's window written plainly with Qt's
// stock widgets. Same title, size, position and frame, the same font request,
// the same texts at the same places, the same initial values and focus; no
// form file, no control layer, no icon, no handlers.

#include "idleprobe.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>

namespace
{

// A framed group of radio buttons placed where the program's radio groups put
// their items; the first is selected.
void addRadioGroup(QWidget *window, const QString &title, const QRect &frame,
                   const QStringList &items, int itemWidth, int itemHeight)
{
    auto *group = new QGroupBox(title, window);
    group->setGeometry(frame);
    for (qsizetype i = 0; i < items.size(); ++i) {
        auto *button = new QRadioButton(items.at(i), group);
        button->setGeometry(8, 13 + static_cast<int>(i) * itemHeight, itemWidth, itemHeight);
        button->setChecked(i == 0);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("varianter Record"));
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    window.setFixedSize(440, 294);
    window.move(487, 414);
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setPointSize(8);
    window.setFont(font);

    auto *bits = new QLabel(QStringLiteral("Bits:"), &window);
    bits->setGeometry(104, 80, 20, 13);
    auto *heading =
        new QLabel(QStringLiteral("Bit-Darstellung von Boolean / Aufzählungstyp / Menge"), &window);
    heading->setGeometry(16, 16, 409, 41);
    heading->setAutoFillBackground(true);
    heading->setFrameStyle(QFrame::Panel | QFrame::Raised);
    heading->setAlignment(Qt::AlignCenter);
    auto *edit = new QLineEdit(QStringLiteral("0"), &window);
    edit->setGeometry(168, 80, 193, 21);
    edit->setMaxLength(4);

    auto *set = new QGroupBox(QStringLiteral("Set of ..."), &window);
    set->setGeometry(296, 120, 129, 153);
    const QStringList colours{QStringLiteral("rot"), QStringLiteral("gelb"), QStringLiteral("blau"),
                              QStringLiteral("lila")};
    for (int i = 0; i < 4; ++i)
        (new QCheckBox(colours.at(i), set))->setGeometry(16, 24 + 32 * i, i < 2 ? 81 : 73, 17);

    addRadioGroup(&window, QStringLiteral("Aufzählungstyp"), QRect(152, 128, 121, 145),
                  {QStringLiteral("Rot"), QStringLiteral("Gelb"), QStringLiteral("Blau"),
                   QStringLiteral("Lila")},
                  105, 32);
    addRadioGroup(&window, QStringLiteral("Boolean"), QRect(16, 152, 113, 121),
                  {QStringLiteral("False"), QStringLiteral("True")}, 97, 52);

    edit->setFocus();
    edit->selectAll();
    reportWhenIdle(&window);
    window.show();
    return app.exec();
}
