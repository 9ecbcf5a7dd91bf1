// The program's start, from main() to the end of its event loop.
#pragma once

#include "shell/application.h"

#include <QStringList>
#include <functional>

class QWidget;

struct Program {
    // Where the catalogues are, as installTranslations() takes them.
    QStringList translationFolders;
    VarianterApplication::WindowFactory mainWindow;
    // For --explain: opens the chain view beside the main window once it is shown.
    VarianterApplication::ShownHook explain;
};

// Starts program as varianter does and returns its exit code. In this order:
// termination signals are caught (a signal from then on ends the program in
// order); with a plain application object in the user's language the command
// line is read (--help works without a display), the zoom applied and the
// display settings checked before Qt reads them; then the application object,
// the main window, with --explain the chain view, and the event loop.
int startProgram(int argc, char *argv[], const Program &program);
