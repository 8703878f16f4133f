// Fuzz target: the aircraft module's configuration file FW.ini, read from the simulator folder by
// the systems gauge's start-up step.
#include <cstddef>
#include <cstdint>

#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/audio.h"
#include "aircraft/core/system_passes.h"
#include "tests/fuzz/aircraft_options_check.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::fresh_platform();
    jet::reset_aircraft_state();
    jet::volume_settings = {};
    fuzz::write_file("FW.ini", data, size);
    // An install folder that was not found: the file is looked up below the simulator folder.
    jet::load_configuration_once();
    FUZZ_CHECK(jet::configuration.configuration_loaded == 1);
    fuzz::check_aircraft_options();
    return 0;
}
