// Fuzz target: panel files as the stand-in host reads them (windows, gauges of the loaded modules,
// positions and parameter strings), each gauge placed with its parameters and one frame flown.
#include <cstddef>
#include <cstdint>
#include <string>

#include "host/host.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    host::set_module_dir(DECK_FUZZ_MODULE_DIR);
    fuzz::make_folder("ruvo");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    host::reset();
    plat::standin::set_sim_root(fuzz::scratch_root());
    FUZZ_CHECK(host::load_module("jetpanel") >= 0);
    FUZZ_CHECK(host::load_module("inscx") >= 0);
    fuzz::write_file("panel.cfg", data, size);
    if (host::load_panel_file(fuzz::native("panel.cfg"))) {
        host::frame();
    } else {
        FUZZ_CHECK(!host::last_error().empty());
    }
    // Unloading runs every module's shutdown with whatever the file placed.
    host::reset();
    return 0;
}
