// The fair floor for start-up: the program's window written plainly with Qt's
// stock widgets (stockwindow.h), shown and idle.

#include "idleprobe.h"
#include "stockwindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    StockWindow window;
    reportWhenIdle(&window);
    window.show();
    return app.exec();
}
