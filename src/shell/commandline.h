// The command line of varianter.
#pragma once

#include <optional>

class QCoreApplication;

struct CommandLine {
    bool explain = false;       // the chain view beside the main window
    std::optional<double> zoom; // --zoom FACTOR, checked (zoom.h)
};

// Reads the application's arguments. --help and --version end the process
// here with the text on standard output and exit code 0, as QCommandLineParser
// does, or with one line on standard error and exit code 1 when the text
// cannot be written; an unknown option ends it with the parser's message,
// escaped and on one line, and exit code 1. A zoom factor that is not one of the factors, or an
// argument that is no option, ends it with one line on standard error and exit code 2. Each before
// any window system is touched.
CommandLine readCommandLine(const QCoreApplication &app);
