// Whole frames through the stand-in host with every gauge the default scenario places: time per
// frame and the real-time factor (18 Hz frames per wall second / 18).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "host/host.h"
#include "host/script.h"
#include "platform/standin.h"

namespace {

// Sets the host up as the default scenario leaves it: its modules loaded, its gauges placed and
// a minute flown. False (with the reason in `error`) when the scenario does not run.
bool fly_default_scenario(std::string* error) {
    std::filesystem::create_directories(DECK_SIM_ROOT);
    plat::standin::set_sim_root(DECK_SIM_ROOT);
    host::reset();
    std::string text;
    if (!host::read_text_file(DECK_SCENARIO, &text, error)) return false;
    std::ostream discard(nullptr);
    host::ScriptOptions options;
    options.name = DECK_SCENARIO;
    options.base_dir = std::filesystem::path(DECK_SCENARIO).parent_path().string();
    options.out = &discard;
    options.err = &discard;
    if (host::run_script(text, options) != host::ScriptResult::Ok) {
        *error = "the default scenario failed (run it with deck to see why)";
        return false;
    }
    return true;
}

void report(benchmark::State& state) {
    const double frames = static_cast<double>(state.iterations());
    state.counters["frames_per_s"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    state.counters["real_time_factor"] = benchmark::Counter(frames / 18.0, benchmark::Counter::kIsRate);
}

void BM_DefaultScenarioFrame(benchmark::State& state) {
    std::string error;
    if (!fly_default_scenario(&error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) host::frame();
    report(state);
    state.SetLabel(std::to_string(host::placement_count()) + " gauges");
    host::reset();
}
BENCHMARK(BM_DefaultScenarioFrame)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The host's own share of a frame: clock, tick and an open window with nothing in it.
void BM_EmptyFrame(benchmark::State& state) {
    host::reset();
    host::open_window(1);
    for (auto _ : state) host::frame();
    report(state);
    host::reset();
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kNanosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
