// Standard input, output and error as the process found them.
#pragma once

struct StandardStreams {
    bool inputClosed = false;
    bool outputClosed = false;
};

// Notes which of standard input, output and error were closed when the
// process started, and opens /dev/null on those, as daemons do: otherwise the
// next file or pipe the process opens would take the number, a warning on
// standard error would land in it, and reading standard input would read it.
// From then on, for the whole run, a write to a stream or FIFO whose reader
// has gone fails with EPIPE instead of ending the program (SIGPIPE), and so
// does a write past the size limit of files with EFBIG (SIGXFSZ, ulimit -f):
// a launcher that closed its log, or `2>&1 | head -1`, costs no lesson.
// The first call does this; later calls return what the first one found.
StandardStreams claimStandardStreams();
