// varianter Record: one byte of a variant record, read as bits, Boolean,
// enumeration and set at once.

#include "chainview/chainview.h"
#include "chainview/scriptstepper.h"
#include "form/menue.h"
#include "replay/scriptfile.h"
#include "shell/startup.h"

#include <memory>
#include <utility>

int main(int argc, char *argv[])
{
    ScriptFile script; // of --file, read before the windows open
    return startProgram(argc, argv,
                        {.translationFolders = QStringLiteral(VARIANTER_TRANSLATIONS).split(u':'),
                         .mainWindow = [] { return std::make_unique<TVRekord>(); },
                         .readScript =
                             [&script](const QString &fileName) {
                                 script = readScriptFile(fileName);
                                 return script.error;
                             },
                         .explain =
                             [&script](QWidget &window) {
                                 ChainView *view = openChainView(static_cast<TVRekord &>(window));
                                 if (!script.steps.isEmpty())
                                     view->script().setScript(std::move(script));
                             }});
}
