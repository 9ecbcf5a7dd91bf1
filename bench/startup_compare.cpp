// Start-up of the program against two floors: a bare Qt window of the same
// size (the toolkit's floor) and the same window written plainly with stock
// widgets (the floor of any window that shows this text).
//
// Each sample is one process: the clock is read just before it is spawned, and
// the process itself reads the same clock (CLOCK_MONOTONIC) once its window is
// painted and the event loop first has nothing left to do; it reports its CPU
// time and peak RSS at that moment too. The three take turns in rounds, so a
// change in the machine's load hits all alike, and each ratio is the median of
// the rounds' own ratios. Instruction counts come from callgrind, which counts
// up to the same moment (the probe's windowIdle()); they do not depend on the
// load, so a few runs are enough.
//
// startup_compare [rounds [counted runs]]   (default 31 and 3; 0 counted runs
//                                            or no valgrind: no counts)

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <optional>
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
};

const std::array<Subject, 3> subjects{{
    {"varianter", PROGRAM_PATH},
    {"bare window", BARE_PATH},
    {"stock window", STOCK_PATH},
}};
constexpr std::size_t program = 0;

// Goals against the stock window.
constexpr double cpuGoal = 1.03;
constexpr double instructionGoal = 1.03;
constexpr double rssGoal = 1.02;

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

// Runs argv (argv[0] looked up on PATH), reads the probe's "idle ..." line and
// waits for the process to end; false when it could not be started.
bool run(const Subject &subject, std::vector<const char *> argv, Sample *sample)
{
    int out[2];
    if (pipe(out) != 0)
        fail(std::strerror(errno), subject);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    // The toolkit's start-up chatter (no XDG_RUNTIME_DIR and the like) and
    // valgrind's report are not what is measured.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    argv.push_back(nullptr);

    pid_t pid = 0;
    const long long start = monotonicNs();
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr,
                                     const_cast<char *const *>(argv.data()), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return false;
    }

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
    *sample = {static_cast<double>(idle - start) / 1e6, static_cast<double>(cpuUs) / 1e3,
               static_cast<double>(rssKiB) / 1024.0};
    return true;
}

Sample launch(const Subject &subject)
{
    Sample sample;
    if (!run(subject, {subject.path}, &sample))
        fail("cannot start", subject);
    return sample;
}

// The instructions the process executes up to its idle window, or nothing
// when valgrind is not there.
std::optional<double> countInstructions(const Subject &subject, const std::string &folder)
{
    const std::string out = folder + "/callgrind.out";
    const std::string outArgument = "--callgrind-out-file=" + out;
    Sample ignored;
    if (!run(subject,
             {"valgrind", "--tool=callgrind", outArgument.c_str(), "--dump-before=windowIdle*",
              subject.path},
             &ignored))
        return std::nullopt;
    // The dump made on entering windowIdle() is part 1; the rest of the run
    // (quitting) is the final dump, out itself.
    const std::string part = out + ".1";
    std::ifstream file(part);
    std::string line;
    std::optional<double> count;
    while (std::getline(file, line)) {
        if (line.rfind("summary: ", 0) == 0) {
            count = std::atof(line.c_str() + 9);
            break;
        }
    }
    std::remove(part.c_str());
    std::remove(out.c_str());
    if (!count)
        fail("callgrind wrote no count up to the idle window", subject);
    return count;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::string loadAverage()
{
    std::ifstream file("/proc/loadavg");
    double one = 0;
    return file >> one ? std::to_string(one).substr(0, 4) : std::string("?");
}

const char *verdict(double ratio, double goal)
{
    return ratio <= goal ? "met" : "missed";
}

} // namespace

int main(int argc, char *argv[])
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 31;
    const int countedRuns = argc > 2 ? std::max(0, std::atoi(argv[2])) : 3;
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    const std::string loadBefore = loadAverage();

    for (int i = 0; i < 3; ++i) { // page cache, font cache
        for (const Subject &subject : subjects)
            launch(subject);
    }
    // samples[s][round]
    std::array<std::vector<Sample>, subjects.size()> samples;
    for (int i = 0; i < rounds; ++i) {
        for (std::size_t k = 0; k < subjects.size(); ++k) {
            const std::size_t s = (k + static_cast<std::size_t>(i)) % subjects.size();
            samples[s].push_back(launch(subjects[s]));
        }
    }

    std::array<std::vector<double>, subjects.size()> counts;
    char folderTemplate[] = "/tmp/startup_compare.XXXXXX";
    if (countedRuns > 0 && mkdtemp(folderTemplate)) {
        for (int i = 0; i < countedRuns; ++i) {
            for (std::size_t s = 0; s < subjects.size(); ++s) {
                if (const std::optional<double> n = countInstructions(subjects[s], folderTemplate))
                    counts[s].push_back(*n);
            }
        }
        rmdir(folderTemplate);
    }
    const bool counted = !counts[program].empty();

    std::printf("Start-up: process start to window painted and event loop idle\n"
                "QT_QPA_PLATFORM=%s; %d rounds in which the three take turns; load average "
                "%s before, %s after\n\n",
                platform ? platform : "(default)", rounds, loadBefore.c_str(),
                loadAverage().c_str());

    const auto column = [&](std::size_t s, double Sample::*field) {
        std::vector<double> values;
        for (const Sample &sample : samples[s])
            values.push_back(sample.*field);
        return values;
    };
    const auto roundRatios = [&](std::size_t floor, double Sample::*field) {
        std::vector<double> ratios;
        for (std::size_t i = 0; i < samples[program].size(); ++i)
            ratios.push_back(samples[program][i].*field / (samples[floor][i].*field));
        return median(ratios);
    };

    std::printf("%-20s %10s %10s %16s %14s\n", "median", "wall ms", "CPU ms", "instructions",
                "peak RSS MiB");
    for (std::size_t s = 0; s < subjects.size(); ++s) {
        char instructions[32] = "-";
        if (counted)
            std::snprintf(instructions, sizeof instructions, "%.2f M", median(counts[s]) / 1e6);
        std::printf("%-20s %10.2f %10.2f %16s %14.2f\n", subjects[s].name,
                    median(column(s, &Sample::wallMs)), median(column(s, &Sample::cpuMs)),
                    instructions, median(column(s, &Sample::rssMiB)));
    }
    std::printf("\n");

    double stockCpu = 0, stockInstructions = 0, stockRss = 0;
    for (std::size_t floor = 1; floor < subjects.size(); ++floor) {
        const double wall = roundRatios(floor, &Sample::wallMs);
        const double cpu = roundRatios(floor, &Sample::cpuMs);
        const double rss = roundRatios(floor, &Sample::rssMiB);
        const double instructions = counted ? median(counts[program]) / median(counts[floor]) : 0.0;
        char instructionText[32] = "-";
        if (counted)
            std::snprintf(instructionText, sizeof instructionText, "%.3f", instructions);
        const std::string label = std::string("ratio to ") + subjects[floor].name;
        std::printf("%-20s %10.3f %10.3f %16s %14.3f\n", label.c_str(), wall, cpu, instructionText,
                    rss);
        if (floor == 2) {
            stockCpu = cpu;
            stockInstructions = instructions;
            stockRss = rss;
        }
    }
    std::printf("\nGoals against the stock window: CPU time %.3f <= %.2f %s; ", stockCpu, cpuGoal,
                verdict(stockCpu, cpuGoal));
    if (counted)
        std::printf("instructions %.3f <= %.2f %s; ", stockInstructions, instructionGoal,
                    verdict(stockInstructions, instructionGoal));
    else
        std::printf("instructions not counted (valgrind is missing); ");
    std::printf("peak RSS %.3f <= %.2f %s\n", stockRss, rssGoal, verdict(stockRss, rssGoal));
    return 0;
}
