// The toolkit's floor: an empty Qt window of the program's size, shown and idle.
// It shows no text, so it never brings up the font system (fontconfig, font
// matching, text shaping) before it is idle.

#include "idleprobe.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("varianter Record"));
    window.setFixedSize(440, 294);
    reportWhenIdle(&window);
    window.show();
    return app.exec();
}
