// Fuzz target: INI files as the platform's profile-string call reads them: section lists, key
// lists and single values, into buffers from one byte up.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "platform/platform.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

// Buffers from one byte up to what the callers use; the first byte of the file picks the small one.
constexpr uint32_t kLargeSize = 1024;
constexpr uint32_t kSmallSizes = 70;

// A list fills `size` with names each terminated and a final terminator; a cut list returns
// size - 2, as the system call does.
void check_list(const char* buffer, uint32_t size, uint32_t written) {
    if (size < 2) {
        FUZZ_CHECK(written == 0 && buffer[0] == '\0');
        return;
    }
    FUZZ_CHECK(written <= size - 1);
    FUZZ_CHECK(buffer[written] == '\0');
    if (written > 0) FUZZ_CHECK(buffer[written - 1] == '\0' || written == size - 2);
}

void check_value(const char* buffer, uint32_t size, uint32_t written) {
    FUZZ_CHECK(written < size);
    FUZZ_CHECK(buffer[written] == '\0');
    FUZZ_CHECK(std::strlen(buffer) <= written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::fresh_platform();
    fuzz::write_file("gauges/test.ini", data, size);
    const char* path = "\\gauges\\test.ini";
    const uint32_t sizes[] = {size > 0 ? 1 + data[0] % kSmallSizes : 1, kLargeSize};
    for (const uint32_t n : sizes) {
        // Exactly `n` bytes, so that a write past the buffer is seen.
        const auto buffer = std::make_unique<char[]>(n);
        check_list(buffer.get(), n, plat::profile_string(path, nullptr, nullptr, "", buffer.get(), n));
        check_list(buffer.get(), n, plat::profile_string(path, "Errors", nullptr, "", buffer.get(), n));
        check_value(buffer.get(), n, plat::profile_string(path, "Errors", "126", "0", buffer.get(), n));
        check_value(buffer.get(), n,
                    plat::profile_string(path, "section", "key", "fallback  ", buffer.get(), n));
    }
    return 0;
}
