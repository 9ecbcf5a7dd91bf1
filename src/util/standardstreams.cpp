#include "util/standardstreams.h"

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace
{

#ifdef Q_OS_UNIX
bool isClosed(int fd)
{
    return ::fcntl(fd, F_GETFD) == -1 && errno == EBADF;
}
#endif

StandardStreams claimed()
{
    StandardStreams streams;
#ifdef Q_OS_UNIX
    // In this order, each open takes the lowest free number: the closed one.
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (!isClosed(fd))
            continue;
        if (fd == STDIN_FILENO)
            streams.inputClosed = true;
        if (fd == STDOUT_FILENO)
            streams.outputClosed = true;
        ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    }
    // A write's failure is the writer's to report; neither signal may end the program.
    ::signal(SIGPIPE, SIG_IGN);
    ::signal(SIGXFSZ, SIG_IGN);
#endif
    return streams;
}

} // namespace

StandardStreams claimStandardStreams()
{
    static const StandardStreams streams = claimed();
    return streams;
}
