// varianter Record: one byte of a variant record, read as bits, Boolean,
// enumeration and set at once.

#include "chainview/chainview.h"
#include "menue.h"
#include "shell/startup.h"

#include <memory>

int main(int argc, char *argv[])
{
    return startProgram(
        argc, argv,
        {.translationFolders = QStringLiteral(VARIANTER_TRANSLATIONS).split(u':'),
         .mainWindow = [] { return std::make_unique<TVRekord>(); },
         .explain = [](QWidget &window) { openChainView(static_cast<TVRekord &>(window)); }});
}
