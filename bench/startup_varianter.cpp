// The program as src/main.cpp starts it (with --explain also the chain view),
// plus the probe that ends the measurement once the window is painted and the
// event loop idle.

#include "chainview/chainview.h"
#include "form/menue.h"
#include "idleprobe.h"
#include "shell/startup.h"

#include <algorithm>
#include <cstring>
#include <memory>

int main(int argc, char *argv[])
{
    // With --explain the measurement ends once the chain view, made after the
    // main window, is painted too.
    const bool explain = std::any_of(argv + 1, argv + argc,
                                     [](const char *a) { return !std::strcmp(a, "--explain"); });
    return startProgram(argc, argv,
                        {.translationFolders = QStringLiteral(VARIANTER_TRANSLATIONS).split(u':'),
                         .mainWindow =
                             [explain] {
                                 auto window = std::make_unique<TVRekord>();
                                 if (!explain)
                                     reportWhenIdle(window.get());
                                 return window;
                             },
                         .explain =
                             [](QWidget &window) {
                                 reportWhenIdle(openChainView(static_cast<TVRekord &>(window)));
                             }});
}
