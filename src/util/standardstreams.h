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
// The first call does this; later calls return what the first one found.
StandardStreams claimStandardStreams();
