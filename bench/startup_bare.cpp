// The toolkit's floor: an empty Qt window of the program's size, shown and idle.
// With --label it shows one line of text as well, which is what it takes to
// bring up the font system (fontconfig, font matching, text shaping).

#include "idleprobe.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstring>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("varianter Record"));
    window.setFixedSize(440, 294);
    if (argc > 1 && std::strcmp(argv[1], "--label") == 0)
        (new QLabel(QStringLiteral("Bits:"), &window))->move(104, 80);
    reportWhenIdle(&window);
    window.show();
    return app.exec();
}
