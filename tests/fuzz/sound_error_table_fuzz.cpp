// Fuzz target: the sound engine's error table, gauges\syserrors.ini, as the error callback reads
// a code's entry ("name*description") into its second message box.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/audio.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

// Codes whose low 16 bits are looked up: small ones, the loader's in an HRESULT, the largest.
constexpr int32_t kCodes[] = {1, 7, static_cast<int32_t>(0x8007007Eu), -1};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::fresh_platform();
    jet::reset_aircraft_state();
    fuzz::write_file("gauges/syserrors.ini", data, size);
    size_t expected_boxes = 0;
    for (const int32_t code : kCodes) {
        FUZZ_CHECK(jet::audio_error_callback(2, code) == 1);
        expected_boxes += 2;
        const auto& boxes = plat::standin::message_boxes();
        FUZZ_CHECK(boxes.size() == expected_boxes);
        FUZZ_CHECK(boxes.back().title == "FS2Crew Audio Engine HR Code");
        // The box text is built in a 512-byte buffer.
        FUZZ_CHECK(boxes.back().text.size() < 512);
        FUZZ_CHECK(boxes.back().text.rfind("HRESULT_CODE = ", 0) == 0);
    }
    return 0;
}
