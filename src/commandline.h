// The command line of varianter.
#pragma once

class QCoreApplication;

struct CommandLine {
    bool explain = false; // the chain view beside the main window
};

// Reads the application's arguments. --help, --version and a mistake end the
// process here, as QCommandLineParser does: with the text on the terminal and
// exit code 0, or the message and exit code 1.
CommandLine readCommandLine(const QCoreApplication &app);
