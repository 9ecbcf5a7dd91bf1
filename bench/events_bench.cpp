// One user event on the real window (offscreen), timed from the input event to
// the return of the last handler it causes. Painting follows in the event loop
// and is timed in the "_painted" variants.
//
// The events are picked from the map of every state the window reaches: the
// one with the most handler runs, the click with the most, the cheapest event
// that runs a handler, and a click that runs none (what the toolkit alone costs
// for a click: a button repaints itself as it is pressed).

#include "menue.h"
#include "statemap.h"
#include "userevent.h"
#include "viewstate.h"

#include <QApplication>
#include <QTest>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <ctime>
#include <vector>

namespace
{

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

// The timed part, apart so that a profiler can be told to look at it alone:
//   valgrind --tool=callgrind --toggle-collect='*timedEvent*' bench_events ...
[[gnu::noinline]] void timedEvent(TVRekord &window, const UserEvent &event, bool painted)
{
    applyEvent(window, event);
    if (painted)
        QCoreApplication::processEvents();
}

void timeEvent(benchmark::State &state, TVRekord *window, const StateMap *map, Transition t,
               bool painted, double overhead)
{
    const ViewState start = map->states.at(t.from);
    for (auto _ : state) {
        restoreState(*window, start);
        QCoreApplication::processEvents(); // the restored state is painted before
        const double begin = threadSeconds();
        timedEvent(*window, t.event, painted);
        const double end = threadSeconds();
        state.SetIterationTime(std::max(end - begin - overhead, 0.0));
    }
    if (captureState(*window) != map->states.at(t.to))
        state.SkipWithError("the event did not end where the state map says");
    state.counters["handler_runs"] = t.runs;
    state.counters["max_active"] = t.maxActive;
}

void add(const char *name, TVRekord &window, const StateMap &map, const Transition &t,
         double overhead)
{
    std::printf("%-20s %s, from %s: %d handler runs, %d active at most\n", name,
                qPrintable(t.event.toString()), qPrintable(map.states.at(t.from).toString()),
                t.runs, t.maxActive);
    for (const bool painted : {false, true}) {
        const std::string full = std::string(name) + (painted ? "_painted" : "");
        benchmark::RegisterBenchmark(full.c_str(), timeEvent, &window, &map, t, painted, overhead)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
    }
}

bool isClick(const UserEvent &event)
{
    return event.type != UserEvent::Type::Edit && event.type != UserEvent::Type::Key &&
           event.type != UserEvent::Type::Paste;
}

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);

    TVRekord window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;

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
    const double overhead = clockOverhead();
    add("event_most_runs", window, map, *worst, overhead);
    add("click_most_runs", window, map, *worstClick, overhead);
    add("event_fewest_runs", window, map, *cheapest, overhead);
    if (idle)
        add("click_no_handler", window, map, *idle, overhead);
    std::printf("Times are thread CPU time, less %.0f ns for reading the clock.\n\n",
                overhead * 1e9);
    std::fflush(stdout);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
