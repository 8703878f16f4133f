// Fuzz target: INI files as the platform's profile-string call reads them: section lists, key
// lists and single values, into buffers from one byte up.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "platform/platform.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

constexpr uint32_t kSizes[] = {1, 2, 3, 65, 1024};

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
    for (const uint32_t n : kSizes) {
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
