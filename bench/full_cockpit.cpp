// Builds the full cockpit: the generated panel, the three units brought to NAV through their
// MSUs and CDUs as a crew would (position keyed, the first-run code read and acknowledged,
// immediate alignment), then the aircraft in the air with the host moving it.
#include "bench/full_cockpit.h"

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <sstream>
#include <vector>

#include "host/gauge.h"
#include "host/host.h"
#include "host/script.h"
#include "platform/standin.h"

namespace bench {
namespace {

constexpr int kRowWidth = 1600;  // gauges are laid out in rows of at most this many pixels

// Places every gauge of `module` (or those of it named in `only`) in windows first..last, an equal
// share in each, row by row.
bool place_module(int module, int first, int last, std::string* error,
                  const std::vector<std::string>& only = {}) {
    std::vector<std::string> names = host::gauge_names(module);
    if (!only.empty()) {
        for (const std::string& wanted : only) {
            if (std::find(names.begin(), names.end(), wanted) == names.end()) {
                *error = "no gauge " + wanted + " in " + host::module_name(module);
                return false;
            }
        }
        std::erase_if(names, [&only](const std::string& n) {
            return std::find(only.begin(), only.end(), n) == only.end();
        });
    }
    const std::string prefix = host::module_name(module) + "!";
    const size_t windows = static_cast<size_t>(last - first + 1);
    std::vector<int> x(windows, 0), y(windows, 0), row_height(windows, 0);
    for (size_t i = 0; i < names.size(); ++i) {
        const size_t w = i * windows / names.size();
        const int p = host::place_gauge(first + static_cast<int>(w), prefix + names[i], nullptr, x[w], y[w]);
        if (p < 0) {
            *error = host::last_error();
            return false;
        }
        const gauge::GaugeHeader* g = host::placement_header(p);
        const int width = g != nullptr ? static_cast<int>(g->width) : 0;
        const int height = g != nullptr ? static_cast<int>(g->height) : 0;
        x[w] += width;
        if (height > row_height[w]) row_height[w] = height;
        if (x[w] >= kRowWidth) {
            x[w] = 0;
            y[w] += row_height[w];
            row_height[w] = 0;
        }
    }
    return true;
}

// The crew's part: each unit's knob to ALIGN through STBY, the heater period, brightness up, the
// present position N 45 00.0 E 010 00.0 keyed on its CDU, the first-run code read and
// acknowledged with TEST, immediate alignment, and the knobs on to NAV.
std::string crew_script() {
    std::string s;
    auto line = [&s](const std::string& l) { s += l + "\n"; };
    line("set var 60 1");
    line("set var 341 15");
    line("set var 71 5000875");
    line("set var 72 7818749353074");
    line("set var 267 2");
    line("set var 566 1");
    line("set var 576 1");
    line("run 1 s");
    for (int u = 1; u <= 3; ++u) {
        const std::string msu = "MSU" + std::to_string(u);
        line("mouse " + msu + " \"Rotate ModeSelector Knob one position to the RIGHT\" left");
        line("mouse " + msu + " \"Pull ModeSelector Knob\" left");
        line("mouse " + msu + " \"Rotate ModeSelector Knob one position to the RIGHT\" left");
    }
    line("run 150 s");
    for (int u = 1; u <= 3; ++u) {
        const std::string cdu = "CDU" + std::to_string(u);
        for (int i = 0; i < 3; ++i) line("mouse " + cdu + " \"Increase Lights/Displays Brightness\" left");
        for (int i = 0; i < 3; ++i) line("mouse " + cdu + " \"Increment DataSelector Knob\" left");
        for (const char* figures : {"245000", "6010000"}) {
            for (const char* c = figures; *c != 0; ++c)
                line("mouse " + cdu + " \"Numeric Keypad: Digit " + std::string(1, *c) + "\" left");
            line("mouse " + cdu + " \"INSERT Switch/Light\" left");
        }
    }
    line("run 10 s");
    for (int u = 1; u <= 3; ++u) {
        for (const char* event : {"left", "release", "left", "release"})
            line("mouse CDU" + std::to_string(u) +
                 " \"Test & Action/Malfunction Codes Visualization/Clearing\" " + event);
    }
    line("run 2 s");
    line("mouse MSU1 \"Immediate Alignment\" left");
    line("run 60 s");
    for (int u = 1; u <= 3; ++u)
        line("mouse MSU" + std::to_string(u) +
             " \"Rotate ModeSelector Knob one position to the RIGHT\" left");
    line("run 30 s");
    for (uint32_t area : {0u, 3572u, 7144u}) line("expect shm i32 " + std::to_string(2128 + area) + " 3");
    // In the air: 450 kt east at 33,000 ft, engines at cruise, the host moving the aircraft.
    line("set var 60 0");
    line("set var 73 10058");
    line("set var 86 90");
    line("set var 551 231.5");
    line("set var 64 15728");
    line("set var 625 85");
    line("set var 644 85");
    line("kinematics on");
    line("run 10 s");
    return s;
}

}  // namespace

bool fly_full_cockpit(const std::string& ins_module, const std::string& sim_root, std::string* error,
                      const std::vector<std::string>& aircraft_gauges) {
    // A fresh simulator folder as installed (the INS keeps its state files in ruvo), so that every
    // set-up starts from the same first run.
    std::error_code ignored;
    std::filesystem::remove_all(sim_root, ignored);
    std::filesystem::create_directories(std::filesystem::path(sim_root) / "ruvo");
    plat::standin::set_sim_root(sim_root);
    host::reset();
    const int jet = host::load_module("jetpanel");
    const int ins = jet >= 0 ? host::load_module(ins_module) : -1;
    if (ins < 0) {
        *error = host::last_error();
        return false;
    }
    if (!place_module(jet, kMainWindow, kMainWindow, error, aircraft_gauges) ||
        !place_module(ins, kMainWindow + 1, kWindows, error))
        return false;
    for (int w = 1; w <= kWindows; ++w) host::open_window(w);
    std::ostream discard(nullptr);
    std::ostringstream why;
    host::ScriptOptions options;
    options.name = "full cockpit crew";
    options.out = &discard;
    options.err = &why;
    if (host::run_script(crew_script(), options) != host::ScriptResult::Ok) {
        *error = "the crew could not bring the three units to NAV: " + why.str();
        return false;
    }
    // The simulator keeps no log of FSUIPC requests, and nothing here reads the stand-in's.
    plat::standin::set_fsuipc_logging(false);
    return true;
}

}  // namespace bench
