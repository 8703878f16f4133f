// Fuzz target: deck scripts from outside, run with paths confined to the script's folder and
// modules loaded by name only, and a bound on the frames one script may fly.
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string_view>

#include "host/host.h"
#include "host/script.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

// Output nobody reads: a stream without a buffer drops everything.
std::ostream discard(nullptr);

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    host::set_module_dir(DECK_FUZZ_MODULE_DIR);
    // What a script may name below its folder: a simulator folder and a panel file.
    fuzz::make_folder("sim/ruvo");
    fuzz::write_file("sim/FW.ini", "MainPanelVolume 3\nEngVariant 15\n");
    fuzz::write_file("panel.cfg",
                     "window 1 open\ngauge jetpanel!systems\ngauge inscx!Config params DEFAULT\n"
                     "window 10\ngauge inscx!MSU1 at 0 300\n");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    host::reset();
    plat::standin::set_sim_root(fuzz::scratch_root());
    host::ScriptOptions options;
    options.name = "fuzz";
    options.base_dir = fuzz::scratch_root();
    options.out = &discard;
    options.err = &discard;
    options.max_frames = 36;  // two seconds of frames
    options.confine_paths = true;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const host::ScriptResult result = host::run_script(text, options);
    FUZZ_CHECK(result == host::ScriptResult::Ok || result == host::ScriptResult::ExpectFailed ||
               result == host::ScriptResult::Error);
    FUZZ_CHECK(host::frame_count() <= options.max_frames);
    host::reset();
    return 0;
}
