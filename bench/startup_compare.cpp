// Start-up of the program against a bare Qt window of the same size.
//
// Each sample is one process: the clock is read just before it is spawned, and
// the process itself reads the same clock (CLOCK_MONOTONIC) once its window is
// painted and the event loop first has nothing left to do; it reports its CPU
// time and peak RSS at that moment too. The programs take turns, so a change in
// the machine's load hits all alike.
//
// startup_compare [runs]   (default 30 of each, after 3 of each to warm up)

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace
{

struct Subject {
    const char *name;
    const char *path;
    const char *argument; // or nullptr
};

const std::array<Subject, 3> subjects{{
    {"varianter", PROGRAM_PATH, nullptr},
    {"bare window 440x294", BARE_PATH, nullptr},
    {"bare window + label", BARE_PATH, "--label"},
}};

struct Sample {
    double wallMs = 0;
    double cpuMs = 0;
    double rssMiB = 0;
};

long long monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

[[noreturn]] void fail(const char *what, const Subject &subject)
{
    std::fprintf(stderr, "startup_compare: %s: %s\n", subject.name, what);
    std::exit(2);
}

Sample launch(const Subject &subject)
{
    int out[2];
    if (pipe(out) != 0)
        fail(std::strerror(errno), subject);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    // The toolkit's start-up chatter (no XDG_RUNTIME_DIR and the like) is not
    // what is measured.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char *argv[] = {const_cast<char *>(subject.path), const_cast<char *>(subject.argument),
                    nullptr};

    pid_t pid = 0;
    const long long start = monotonicNs();
    const int spawned = posix_spawn(&pid, subject.path, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0)
        fail(std::strerror(spawned), subject);

    std::string line;
    char c = 0;
    while (read(out[0], &c, 1) == 1 && c != '\n')
        line += c;
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);

    long long idle = 0;
    long rssKiB = 0;
    long long cpuUs = 0;
    if (std::sscanf(line.c_str(), "idle %lld %ld %lld", &idle, &rssKiB, &cpuUs) != 3 ||
        !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        fail("did not report an idle window and exit 0", subject);
    return {static_cast<double>(idle - start) / 1e6, static_cast<double>(cpuUs) / 1e3,
            static_cast<double>(rssKiB) / 1024.0};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Summary {
    double wallMs, wallMinMs, cpuMs, rssMiB;
};

Summary summarize(const std::vector<Sample> &samples)
{
    std::vector<double> wall, cpu, rss;
    for (const Sample &s : samples) {
        wall.push_back(s.wallMs);
        cpu.push_back(s.cpuMs);
        rss.push_back(s.rssMiB);
    }
    return {median(wall), *std::min_element(wall.begin(), wall.end()), median(cpu), median(rss)};
}

} // namespace

int main(int argc, char *argv[])
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
    const char *platform = std::getenv("QT_QPA_PLATFORM");

    for (int i = 0; i < 3; ++i) { // page cache, font cache
        for (const Subject &subject : subjects)
            launch(subject);
    }
    std::array<std::vector<Sample>, subjects.size()> samples;
    for (int i = 0; i < runs; ++i) {
        for (std::size_t k = 0; k < subjects.size(); ++k) {
            const std::size_t s = (k + static_cast<std::size_t>(i)) % subjects.size();
            samples[s].push_back(launch(subjects[s]));
        }
    }

    std::array<Summary, subjects.size()> summary;
    for (std::size_t s = 0; s < subjects.size(); ++s)
        summary[s] = summarize(samples[s]);

    std::printf("Start-up: process start to window painted and event loop idle\n"
                "(%d runs each, taking turns; QT_QPA_PLATFORM=%s)\n\n",
                runs, platform ? platform : "(default)");
    std::printf("%-22s %14s %12s %14s %14s\n", "", "wall median ms", "wall min ms", "CPU median ms",
                "peak RSS MiB");
    for (std::size_t s = 0; s < subjects.size(); ++s)
        std::printf("%-22s %14.2f %12.2f %14.2f %14.2f\n", subjects[s].name, summary[s].wallMs,
                    summary[s].wallMinMs, summary[s].cpuMs, summary[s].rssMiB);
    for (std::size_t s = 1; s < subjects.size(); ++s)
        std::printf("%-22s %14.3f %12.3f %14.3f %14.3f\n",
                    (std::string("ratio to ") + (s == 1 ? "bare" : "bare + label")).c_str(),
                    summary[0].wallMs / summary[s].wallMs,
                    summary[0].wallMinMs / summary[s].wallMinMs,
                    summary[0].cpuMs / summary[s].cpuMs, summary[0].rssMiB / summary[s].rssMiB);
    return 0;
}
