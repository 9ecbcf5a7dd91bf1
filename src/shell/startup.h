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
    // For --file: reads and checks the whole script before any window opens;
    // the one message when it is not taken ("lesson.txt:3:7: ..."), or an
    // empty string.
    std::function<QString(const QString &fileName)> readScript = {};
    // For --explain: opens the chain view beside the main window once it is shown.
    VarianterApplication::ShownHook explain;
};

// Starts program as varianter does and returns its exit code. In this order:
// termination signals are caught (a signal from then on ends the program in
// order); with a plain application object in the user's language the command
// line is read (--help works without a display) and the script of --file
// (a bad one ends the program with one line on standard error and exit code
// 2; read on a thread, so that a termination signal ends the program with 0
// however long the read waits), the zoom applied and the display settings checked before Qt reads
// them; then the application object, the main window, with --explain the chain view, and the event
// loop.
int startProgram(int argc, char *argv[], const Program &program);
