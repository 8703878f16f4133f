// Fuzz target: the host aircraft's title as FSUIPC hands it over (256 bytes at 0x3D00), scanned
// for the option words by the systems gauge's title pass.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/audio.h"
#include "aircraft/core/fsuipc_link.h"
#include "aircraft/core/system_passes.h"
#include "tests/fuzz/aircraft_options_check.h"
#include "tests/fuzz/fuzz_support.h"

namespace {
constexpr uint32_t kTitleOffset = 0x3D00;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::fresh_platform();
    jet::reset_aircraft_state();
    jet::volume_settings = {};
    // The simulator pads a short title with zeros; a longer input is more than it hands over.
    uint8_t* title = plat::standin::fsuipc_space() + kTitleOffset;
    std::memset(title, 0, jet::kAircraftTitleBytes);
    std::memcpy(title, data,
                size < size_t{jet::kAircraftTitleBytes} ? size : size_t{jet::kAircraftTitleBytes});
    jet::fsuipc_open_link();
    jet::frame.systems_ready = 1;
    jet::title_options_pass();
    FUZZ_CHECK(jet::configuration.title_scanned != 0);
    FUZZ_CHECK(jet::configuration.aircraft_title[jet::kAircraftTitleBytes] == '\0');
    FUZZ_CHECK(std::memcmp(jet::configuration.aircraft_title, title, jet::kAircraftTitleBytes) == 0);
    fuzz::check_aircraft_options();
    return 0;
}
