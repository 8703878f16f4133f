// The full cockpit, every gauge of every module placed and open, the three units in NAV and the
// aircraft flying: time per frame and the real-time factor, the cost of one guarded call and of
// one drawing of the main window.
//
// Without benchmark arguments it runs as the benchmark library does. Two plain modes serve the
// measuring script (bench/instructions.sh) and the long run:
//   full_cockpit_bench --frames N [--ins inscx|ins]   sets the cockpit up, then flies N frames
//   full_cockpit_bench --hours H [--ins inscx|ins]    flies H simulated hours and prints the wall
//                                                     time, frames per second and peak memory
// and both take --aircraft NAME,NAME,... to place only those aircraft gauges.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/full_cockpit.h"
#include "host/draw.h"
#include "host/host.h"
#include "platform/platform.h"

namespace {

void report(benchmark::State& state) {
    const double frames = static_cast<double>(state.iterations());
    state.counters["frames_per_s"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    state.counters["real_time_factor"] = benchmark::Counter(frames / 18.0, benchmark::Counter::kIsRate);
}

void BM_FullCockpitFrame(benchmark::State& state, const char* ins_module) {
    std::string error;
    if (!bench::fly_full_cockpit(ins_module, DECK_SIM_ROOT, &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) host::frame();
    report(state);
    state.SetLabel(std::to_string(host::placement_count()) + " gauges");
    host::reset();
}
BENCHMARK_CAPTURE(BM_FullCockpitFrame, inscx, "inscx")->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_FullCockpitFrame, ins, "ins")->Unit(benchmark::kMicrosecond)->UseRealTime();

// One guarded call around an empty body: what every guarded INS callback pays for its guard.
void BM_GuardedCall(benchmark::State& state) {
    int calls = 0;
    for (auto _ : state) {
        plat::guarded([&calls] { benchmark::DoNotOptimize(++calls); },
                      [](uint32_t) { return plat::FaultDecision::ExecuteHandler; });
    }
}
BENCHMARK(BM_GuardedCall)->Unit(benchmark::kNanosecond);

// One picture of the main window, as `draw` writes it.
void BM_DrawMainWindow(benchmark::State& state) {
    std::string error;
    if (!bench::fly_full_cockpit("inscx", DECK_SIM_ROOT, &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    const std::string png = std::string(DECK_SIM_ROOT) + "/main_window.png";
    for (auto _ : state) {
        if (!host::draw_window(bench::kMainWindow, png)) {
            state.SkipWithError(host::last_error().c_str());
            break;
        }
    }
    host::reset();
}
BENCHMARK(BM_DrawMainWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

// A drawing after one frame of flight: the gauges that moved are drawn and compressed again.
void BM_DrawMainWindowAfterFrame(benchmark::State& state) {
    std::string error;
    if (!bench::fly_full_cockpit("inscx", DECK_SIM_ROOT, &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    const std::string png = std::string(DECK_SIM_ROOT) + "/main_window.png";
    if (!host::draw_window(bench::kMainWindow, png)) {
        state.SkipWithError(host::last_error().c_str());
        host::reset();
        return;
    }
    for (auto _ : state) {
        host::frame();
        if (!host::draw_window(bench::kMainWindow, png)) {
            state.SkipWithError(host::last_error().c_str());
            break;
        }
    }
    host::reset();
}
BENCHMARK(BM_DrawMainWindowAfterFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

const char* ins_argument(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--ins") == 0) return argv[i + 1];
    return "inscx";
}

// The gauges named by --aircraft, comma-separated; none: every gauge.
std::vector<std::string> aircraft_argument(int argc, char** argv) {
    std::vector<std::string> names;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--aircraft") != 0) continue;
        std::string list = argv[i + 1];
        for (size_t start = 0; start <= list.size();) {
            const size_t comma = std::min(list.find(',', start), list.size());
            if (comma > start) names.push_back(list.substr(start, comma - start));
            start = comma + 1;
        }
    }
    return names;
}

int plain_run(const char* mode, unsigned long long count, const char* ins_module,
              const std::vector<std::string>& aircraft) {
    std::string error;
    if (!bench::fly_full_cockpit(ins_module, DECK_SIM_ROOT, &error, aircraft)) {
        std::fprintf(stderr, "full cockpit: %s\n", error.c_str());
        return 1;
    }
    const unsigned long long frames = std::strcmp(mode, "--hours") == 0 ? count * 3600 * 18 : count;
    const auto start = std::chrono::steady_clock::now();
    for (unsigned long long i = 0; i < frames; ++i) host::frame();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf(
        "%d gauges, %llu frames (%.1f simulated hours) in %.2f s: %.2f us a frame, real-time factor %.0f, "
        "peak memory %.1f MB\n",
        host::placement_count(), frames, frames / 18.0 / 3600.0, seconds, seconds * 1e6 / frames,
        frames / 18.0 / seconds, usage.ru_maxrss / 1024.0);
    host::reset();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--frames") == 0 || std::strcmp(argv[i], "--hours") == 0)
            return plain_run(argv[i], std::strtoull(argv[i + 1], nullptr, 10), ins_argument(argc, argv),
                             aircraft_argument(argc, argv));
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
