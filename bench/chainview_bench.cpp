// The chain view over a long lesson: N edits of the bit box on the real window
// (offscreen) with the view open, each timed from the input to the end of the
// painting it causes, beside the same edits on the program without the view in
// a second process, in turns: one event here, then the same one there. Per
// thousand events of history it prints the CPU time per event of both, their
// ratio, and how much the resident memory of each grew per event. The view
// shows the newest event of a burst only ten times a second, so the cost of an
// event is the mean of the thousand, those showings included.
//
// bench_chainview [events]          (default 10000)
// bench_chainview --closed          (the second process; driven over stdin)

#include "chainview/chainview.h"
#include "controls/edit.h"
#include "driver/eventsets.h"
#include "form/menue.h"
#include "replay/userevent.h"

#include <QApplication>
#include <QProcess>
#include <QTest>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{

double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

double residentKiB()
{
    long pages = 0;
    long resident = 0;
    if (FILE *f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / 1024.0;
}

// One event with everything it sets off: the handlers, the view's update and
// the painting of both windows.
double timedEdit(TVRekord &window, int i)
{
    const double begin = threadSeconds();
    applyEvent(window, lessonEdit(window.EdBit()->text(), i));
    QCoreApplication::processEvents();
    QCoreApplication::processEvents(); // what the first round posted
    return threadSeconds() - begin;
}

bool openWindow(TVRekord &window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

// The program without the view: answers each line "<i>" with "<seconds> <KiB>".
int runClosed()
{
    TVRekord window;
    if (!openWindow(window))
        return 1;
    std::printf("ready\n");
    std::fflush(stdout);
    char line[64];
    while (std::fgets(line, sizeof line, stdin)) {
        const double seconds = timedEdit(window, std::atoi(line));
        std::printf("%.9f %.0f\n", seconds, residentKiB());
        std::fflush(stdout);
    }
    return 0;
}

double mean(const std::vector<double> &values)
{
    double sum = 0;
    for (const double value : values)
        sum += value;
    return sum / double(values.size());
}

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--closed") == 0)
        return runClosed();
    const int events = argc > 1 ? std::max(std::atoi(argv[1]), 1000) : 10000;
    constexpr int block = 1000;

    QProcess closed;
    closed.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    closed.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--closed")});
    if (!closed.waitForReadyRead(30000) || closed.readLine().trimmed() != "ready") {
        std::fprintf(stderr, "bench_chainview: the program without the view did not start\n");
        return 1;
    }

    TVRekord window;
    ChainView &view = *openChainView(window);
    if (!openWindow(window) || !QTest::qWaitForWindowExposed(&view))
        return 1;

    std::printf("%d edits of the bit box, the chain view open (offscreen), against the program "
                "without it in a second process, in turns. CPU time per event (mean), resident "
                "growth per event.\n",
                events);
    std::printf("%-13s %11s %11s %7s %13s %13s\n", "history", "open (us)", "closed (us)", "ratio",
                "open (B/ev)", "closed (B/ev)");
    // One event here, then the same there: the seconds of each and the
    // resident KiB of the program without the view; none when that stopped.
    const auto inTurns = [&](int i) -> std::optional<std::array<double, 3>> {
        const int shown = view.eventCount();
        const double here = timedEdit(window, i);
        if (view.eventCount() == shown)
            std::fprintf(stderr, "bench_chainview: event %d did not reach the view\n", i);
        closed.write(QByteArray::number(i) + '\n');
        double seconds = 0;
        double kib = 0;
        if (!closed.waitForReadyRead(30000) ||
            std::sscanf(closed.readLine().constData(), "%lf %lf", &seconds, &kib) != 2) {
            std::fprintf(stderr, "bench_chainview: the program without the view stopped\n");
            return std::nullopt;
        }
        return std::array{here, seconds, kib};
    };
    std::vector<double> open, shut;
    double openStart = residentKiB();
    double shutStart = 0;
    for (int i = 0; i < events; ++i) {
        const auto turn = inTurns(i);
        if (!turn)
            return 1;
        const auto [here, seconds, kib] = *turn;
        open.push_back(here);
        shut.push_back(seconds);
        if (i == 0)
            shutStart = kib;
        if ((i + 1) % block == 0) {
            const double openNow = residentKiB();
            std::printf("%5d-%-7d %11.0f %11.0f %7.2f %13.0f %13.0f\n", i + 1 - block, i + 1,
                        mean(open) * 1e6, mean(shut) * 1e6, mean(open) / mean(shut),
                        (openNow - openStart) * 1024 / block, (kib - shutStart) * 1024 / block);
            std::fflush(stdout);
            open.clear();
            shut.clear();
            openStart = openNow;
            shutStart = kib;
        }
    }

    // Events a while apart, as a class clicks: each one is shown as it comes.
    constexpr int alone = 100;
    for (int i = events; i < events + alone; ++i) {
        QTest::qWait(150);
        const auto turn = inTurns(i);
        if (!turn)
            return 1;
        open.push_back((*turn)[0]);
        shut.push_back((*turn)[1]);
    }
    std::printf("%d events 150 ms apart, each shown: %.0f us with the view, %.0f us without, "
                "ratio %.2f\n",
                alone, mean(open) * 1e6, mean(shut) * 1e6, mean(open) / mean(shut));
    closed.closeWriteChannel();
    closed.waitForFinished(30000);
    return 0;
}
