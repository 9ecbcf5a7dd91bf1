// One user event on the real window (offscreen), timed from the input event to
// the return of the last handler it causes, beside its floor: the same user
// input and the same control settings, in the same order, on the window written
// with stock widgets and no handlers (eventreplay.h). Painting follows in the
// event loop and is timed in the "_painted" variants.
//
// The events are picked from the map of every state the window reaches: the
// one with the most handler runs, the click with the most, the cheapest event
// that runs a handler, and a click that runs none (what the toolkit alone costs
// for a click: a button repaints itself as it is pressed).
//
// bench_events [Google Benchmark options]
// valgrind --tool=callgrind --instr-atstart=no --collect-atstart=no
//     --callgrind-out-file=FILE bench_events --instructions=FILE
//   counts the instructions of each event and of its replay instead of timing.

#include "driver/eventsets.h"
#include "driver/statemap.h"
#include "eventreplay.h"
#include "form/menue.h"
#include "form/viewstate.h"
#include "replay/userevent.h"
#include "stockwindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define HAVE_CALLGRIND 1
#endif

namespace
{

// The goal for the worst event against its replay.
constexpr double eventGoal = 1.15;

// The thread's CPU time: what the event costs this process, whatever else the
// machine is doing at the time.
double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// What reading the clock twice costs, taken off every sample.
double clockOverhead()
{
    std::vector<double> samples;
    for (int i = 0; i < 1001; ++i) {
        const double begin = threadSeconds();
        samples.push_back(threadSeconds() - begin);
    }
    std::nth_element(samples.begin(), samples.begin() + 500, samples.end());
    return samples[500];
}

// One picked event with what its floor needs.
struct Case {
    std::string name;
    Transition transition;
    ViewState start;
    ViewState end;
    QList<ControlWrite> writes;
    bool replayable = false;
};

struct Windows {
    TVRekord *program;
    StockWindow *stock;
};

// The timed parts, apart so that a profiler can be told to look at them alone:
//   valgrind --tool=callgrind --toggle-collect='*timedEvent*' bench_events ...
[[gnu::noinline]] void timedEvent(TVRekord &window, const UserEvent &event, bool painted)
{
    applyEvent(window, event);
    if (painted)
        QCoreApplication::processEvents();
}

[[gnu::noinline]] void timedReplay(StockWindow &window, const Case &c)
{
    applyUserInput(window, c.transition.event);
    replayWrites(window, c.writes);
}

// The measured window is the active one with the focus in it, as the user
// has it: the toolkit tells the input method about every change to the focused
// text box only then.
void makeActive(QWidget &window)
{
    if (QApplication::activeWindow() == &window)
        return;
    window.activateWindow();
    QCoreApplication::processEvents();
    if (QApplication::activeWindow() != &window)
        std::fprintf(stderr, "bench_events: %s did not become the active window\n",
                     qPrintable(window.objectName()));
}

// The stock window's readings, in the program's terms.
ViewState stockState(const StockWindow &window)
{
    ViewState state;
    state.text = window.bits->text();
    const auto checked = [](const QList<QRadioButton *> &buttons) {
        for (qsizetype i = 0; i < buttons.size(); ++i) {
            if (buttons.at(i)->isChecked())
                return static_cast<int>(i);
        }
        return -1;
    };
    state.colour = checked(window.colours);
    state.boolean = checked(window.booleans);
    for (qsizetype i = 0; i < window.boxes.size(); ++i) {
        if (window.boxes.at(i)->isChecked())
            state.ticked = static_cast<std::uint8_t>(state.ticked | (1u << i));
    }
    return state;
}

// The readings only: the stock window has no value record.
bool sameReadings(ViewState a, const ViewState &b)
{
    a.kind = b.kind;
    a.payload = b.payload;
    return a == b;
}

void timeEvent(benchmark::State &state, Windows windows, const Case *c, bool painted,
               double overhead)
{
    makeActive(*windows.program);
    for (auto _ : state) {
        restoreState(*windows.program, c->start);
        QCoreApplication::processEvents(); // the restored state is painted before
        const double begin = threadSeconds();
        timedEvent(*windows.program, c->transition.event, painted);
        const double end = threadSeconds();
        state.SetIterationTime(std::max(end - begin - overhead, 0.0));
    }
    if (captureState(*windows.program) != c->end)
        state.SkipWithError("the event did not end where the state map says");
    state.counters["handler_runs"] = c->transition.runs;
    state.counters["max_active"] = c->transition.maxActive;
}

void timeReplay(benchmark::State &state, Windows windows, const Case *c, double overhead)
{
    makeActive(*windows.stock);
    for (auto _ : state) {
        showState(*windows.stock, c->start);
        QCoreApplication::processEvents();
        const double begin = threadSeconds();
        timedReplay(*windows.stock, *c);
        const double end = threadSeconds();
        state.SetIterationTime(std::max(end - begin - overhead, 0.0));
    }
    if (!sameReadings(stockState(*windows.stock), c->end))
        state.SkipWithError("the replay did not end with the program's readings");
    state.counters["writes"] = static_cast<double>(c->writes.size());
}

bool isClick(const UserEvent &event)
{
    return event.type != UserEvent::Type::Edit && event.type != UserEvent::Type::Key &&
           event.type != UserEvent::Type::Paste;
}

std::vector<Case> pickCases(TVRekord &window, StockWindow &stock)
{
    const ViewState initial = captureState(window);
    const StateMap map = exploreStates(window, allSingleEvents());
    restoreState(window, initial);

    const Transition *worst = nullptr;
    const Transition *worstClick = nullptr;
    const Transition *cheapest = nullptr;
    const Transition *idle = nullptr;
    for (const Transition &t : map.transitions) {
        if (!worst || t.runs > worst->runs)
            worst = &t;
        if (isClick(t.event) && (!worstClick || t.runs > worstClick->runs))
            worstClick = &t;
        if (t.runs > 0 && (!cheapest || t.runs < cheapest->runs))
            cheapest = &t;
        if (t.runs == 0 && !idle && isClick(t.event))
            idle = &t;
    }
    std::printf("State map: %lld states, %lld transitions.\n",
                static_cast<long long>(map.states.size()),
                static_cast<long long>(map.transitions.size()));

    std::vector<Case> cases;
    const auto add = [&](const char *name, const Transition *t, bool replayed) {
        if (!t)
            return;
        Case c{name, *t, map.states.at(t->from), map.states.at(t->to), {}, false};
        restoreState(window, c.start);
        c.writes = recordWrites(window, t->event);
        showState(stock, c.start);
        c.replayable = replayed && applyUserInput(stock, t->event);
        std::printf("%-20s %s, from %s: %d handler runs, %d active at most, %lld control "
                    "settings\n",
                    name, qPrintable(t->event.toString()),
                    qPrintable(map.states.at(t->from).toString()), t->runs, t->maxActive,
                    static_cast<long long>(c.writes.size()));
        cases.push_back(c);
    };
    add("event_most_runs", worst, true);
    add("click_most_runs", worstClick, true);
    add("event_fewest_runs", cheapest, true);
    add("click_no_handler", idle, false);
    restoreState(window, initial);
    return cases;
}

// The program's event and its replay in turns, so that a change in the
// machine's load hits both alike: the median of each (in µs), and of the
// rounds' own ratios.
struct PairedTimes {
    double program = 0;
    double replay = 0;
    double ratio = 0;
};

double median(std::vector<double> values)
{
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

PairedTimes timeInTurns(Windows windows, const Case &c, double overhead, int rounds)
{
    std::vector<double> program, replay, ratios;
    for (int i = 0; i < rounds; ++i) {
        makeActive(*windows.program);
        restoreState(*windows.program, c.start);
        QCoreApplication::processEvents();
        double begin = threadSeconds();
        timedEvent(*windows.program, c.transition.event, false);
        program.push_back(std::max(threadSeconds() - begin - overhead, 1e-9));

        makeActive(*windows.stock);
        showState(*windows.stock, c.start);
        QCoreApplication::processEvents();
        begin = threadSeconds();
        timedReplay(*windows.stock, c);
        replay.push_back(std::max(threadSeconds() - begin - overhead, 1e-9));
        ratios.push_back(program.back() / replay.back());
    }
    return {median(program) * 1e6, median(replay) * 1e6, median(ratios)};
}

void printRatios(const std::vector<Case> &cases, const std::map<std::string, PairedTimes> &figures,
                 const char *unit, const char *what)
{
    std::printf("\nThe event floor: %s\n", what);
    std::printf("%-20s %6s %9s %14s %14s %8s\n", "event", "runs", "settings", "varianter",
                "stock replay", "ratio");
    for (const Case &c : cases) {
        const auto figure = figures.find(c.name);
        if (figure == figures.end())
            continue;
        const PairedTimes &f = figure->second;
        std::printf("%-20s %6d %9lld %11.1f %-2s %11.1f %-2s %8.2f\n", c.name.c_str(),
                    c.transition.runs, static_cast<long long>(c.writes.size()), f.program, unit,
                    f.replay, unit, f.ratio);
    }
    if (const auto worst = figures.find("event_most_runs"); worst != figures.end())
        std::printf("Goal for the worst event: %.2f <= %.2f %s\n", worst->second.ratio, eventGoal,
                    worst->second.ratio <= eventGoal ? "met" : "missed");
}

#ifdef HAVE_CALLGRIND
// Under callgrind (see the top of this file): the instructions of runs of the
// timed part alone, each from the same start state, their mean.
class InstructionCounter
{
public:
    explicit InstructionCounter(std::string outFile) : outFile_(std::move(outFile)) {}

    template <typename Prepare, typename Timed>
    double count(const std::string &label, Prepare prepare, Timed timed)
    {
        constexpr int warmUp = 3;
        constexpr int runs = 10;
        CALLGRIND_START_INSTRUMENTATION;
        for (int i = 0; i < warmUp; ++i) {
            prepare();
            timed();
        }
        CALLGRIND_ZERO_STATS;
        for (int i = 0; i < runs; ++i) {
            prepare();
            CALLGRIND_TOGGLE_COLLECT;
            timed();
            CALLGRIND_TOGGLE_COLLECT;
        }
        CALLGRIND_DUMP_STATS_AT(label.c_str());
        CALLGRIND_STOP_INSTRUMENTATION;
        return summary(outFile_ + "." + std::to_string(++dumps_)) / runs;
    }

private:
    static double summary(const std::string &file)
    {
        std::ifstream in(file);
        std::string line;
        while (std::getline(in, line)) {
            if (line.rfind("summary: ", 0) == 0)
                return std::atof(line.c_str() + 9);
        }
        std::fprintf(stderr, "bench_events: no instruction count in %s\n", file.c_str());
        std::exit(2);
    }

    std::string outFile_;
    int dumps_ = 0;
};

int countInstructions(const std::string &outFile, Windows windows, const std::vector<Case> &cases)
{
    if (!RUNNING_ON_VALGRIND) {
        std::fprintf(stderr, "bench_events: --instructions needs callgrind, see the top of "
                             "events_bench.cpp\n");
        return 2;
    }
    InstructionCounter counter(outFile);
    std::map<std::string, PairedTimes> figures;
    for (const Case &c : cases) {
        if (!c.replayable)
            continue;
        PairedTimes &f = figures[c.name];
        f.program = counter.count(
                        c.name,
                        [&] {
                            makeActive(*windows.program);
                            restoreState(*windows.program, c.start);
                            QCoreApplication::processEvents();
                        },
                        [&] { timedEvent(*windows.program, c.transition.event, false); }) /
                    1000;
        f.replay = counter.count(
                       c.name + "_replay",
                       [&] {
                           makeActive(*windows.stock);
                           showState(*windows.stock, c.start);
                           QCoreApplication::processEvents();
                       },
                       [&] { timedReplay(*windows.stock, c); }) /
                   1000;
        f.ratio = f.program / f.replay;
    }
    printRatios(cases, figures, "k",
                "instructions per event (callgrind, mean of 10 runs, in thousands)");
    return 0;
}
#endif

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::string instructionsFile;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--instructions=", 15) == 0)
            instructionsFile = argv[i] + 15;
    }
    if (instructionsFile.empty())
        benchmark::Initialize(&argc, argv);

    TVRekord window;
    StockWindow stock;
    stock.setObjectName(QStringLiteral("the stock window"));
    stock.move(window.pos() + QPoint(0, window.height() + 40));
    window.show();
    stock.show();
    if (!QTest::qWaitForWindowExposed(&window) || !QTest::qWaitForWindowExposed(&stock))
        return 1;
    const Windows windows{&window, &stock};
    const std::vector<Case> cases = pickCases(window, stock);

    if (!instructionsFile.empty()) {
#ifdef HAVE_CALLGRIND
        return countInstructions(instructionsFile, windows, cases);
#else
        std::fprintf(stderr, "bench_events: built without valgrind/callgrind.h\n");
        return 2;
#endif
    }

    const double overhead = clockOverhead();
    for (const Case &c : cases) {
        for (const bool painted : {false, true}) {
            const std::string name = c.name + (painted ? "_painted" : "");
            benchmark::RegisterBenchmark(name.c_str(), timeEvent, windows, &c, painted, overhead)
                ->UseManualTime()
                ->Unit(benchmark::kMicrosecond);
        }
        if (c.replayable)
            benchmark::RegisterBenchmark((c.name + "_replay").c_str(), timeReplay, windows, &c,
                                         overhead)
                ->UseManualTime()
                ->Unit(benchmark::kMicrosecond);
    }
    std::printf("Times are thread CPU time, less %.0f ns for reading the clock.\n\n",
                overhead * 1e9);
    std::fflush(stdout);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    constexpr int rounds = 301;
    std::map<std::string, PairedTimes> figures;
    for (const Case &c : cases) {
        if (c.replayable)
            figures[c.name] = timeInTurns(windows, c, overhead, rounds);
    }
    const std::string what = "thread CPU time; " + std::to_string(rounds) +
                             " rounds of the event and its replay in turns, the median of each "
                             "and of the rounds' ratios";
    printRatios(cases, figures, "us", what.c_str());
    return 0;
}
