// The program as src/main.cpp starts it, plus the probe that ends the
// measurement once the window is painted and the event loop idle.

#include "chainview/chainview.h"
#include "idleprobe.h"
#include "menue.h"
#include "shell/startup.h"

#include <memory>

int main(int argc, char *argv[])
{
    return startProgram(
        argc, argv,
        {.translationFolders = QStringLiteral(VARIANTER_TRANSLATIONS).split(u':'),
         .mainWindow =
             [] {
                 auto window = std::make_unique<TVRekord>();
                 reportWhenIdle(window.get());
                 return window;
             },
         .explain = [](QWidget &window) { openChainView(static_cast<TVRekord &>(window)); }});
}
