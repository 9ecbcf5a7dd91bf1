// Why varianter-trace stops before its work is done: the exit code and the one
// line it prints on standard error. Thrown where the reason is found, caught
// and printed in main().
#pragma once

#include <QString>

struct ToolFailure {
    enum Code {
        Failed = 1,   // an output cannot be written, the window or a handler failed
        BadInput = 2, // command line, script, guesses
    };

    Code code;
    QString message;
};
