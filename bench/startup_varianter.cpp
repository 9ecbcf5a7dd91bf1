// The program as src/main.cpp starts it, plus the probe that ends the
// measurement once the window is painted and the event loop idle.

#include "application.h"
#include "idleprobe.h"
#include "menue.h"

#include <memory>

int main(int argc, char *argv[])
{
    installStartupMessageHandler();
    VarianterApplication app(argc, argv);
    return app.run([] {
        auto window = std::make_unique<TVRekord>();
        reportWhenIdle(window.get());
        return window;
    });
}
