// The command line of varianter.
#pragma once

#include <QString>
#include <optional>

class QCoreApplication;

// The exit codes of a start that goes no further: the program cannot start,
// or the command line asks for what cannot be.
inline constexpr int exitFailed = 1;
inline constexpr int exitBadUsage = 2;

struct CommandLine {
    bool explain = false;       // the chain view beside the main window; also with --file
    std::optional<double> zoom; // --zoom FACTOR, checked (zoom.h)
    QString scriptFile;         // --file SCRIPT for the chain view, not empty; read later
};

// Reads the application's arguments. --help and --version end the process
// here with the text on standard output and exit code 0, as QCommandLineParser
// does, or with one line on standard error and exit code 1 when the text
// cannot be written; an unknown option ends it with the parser's message,
// escaped and on one line, and exit code 1. A zoom factor that is not one of the factors, an
// empty --file or an argument that is no option ends it with one line on standard error and exit
// code 2. Each before any window system is touched.
CommandLine readCommandLine(const QCoreApplication &app);
