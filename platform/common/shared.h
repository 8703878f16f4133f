// Pure logic that the native stand-in and the Windows platform code both use, so that both builds
// match names, order files, draw random numbers and account for the FSUIPC queue alike.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace plat::common {

// Case-insensitive match of a Windows wildcard pattern ('*' and '?'); "*.*" matches every name.
bool wildcard_match(const char* pattern, const char* name);

// Name order without regard to case (names equal but for case in byte order), so both builds
// visit files in the same order whatever order the file system keeps.
void sort_names(std::vector<std::string>& names);

// The random generator back at its load-time seed.
void reset_rand();

// The kit keeps its queue in the module memory given at open: each read takes a 16-byte header
// (id, offset, size, destination) plus room for the data, each write a 12-byte header plus the
// data, and the queue ends with a 4-byte terminator.
constexpr uint32_t kFsuipcReadHeaderBytes = 16;
constexpr uint32_t kFsuipcWriteHeaderBytes = 12;
constexpr uint32_t kFsuipcTerminatorBytes = 4;
constexpr uint32_t kFsuipcOffsetSpaceBytes = 0x10000;

// A call's outcome stored through `result` where the caller gave one, as its return value says.
inline bool fsuipc_fail(uint32_t* result, FsuipcResult code) {
    if (result) *result = code;
    return false;
}
inline bool fsuipc_succeed(uint32_t* result) {
    if (result) *result = kFsuipcOk;
    return true;
}

// Whether `size` bytes from `offset` lie inside the 64 KiB offset space.
constexpr bool fsuipc_in_space(uint32_t offset, uint32_t size) {
    return uint64_t{offset} + size <= kFsuipcOffsetSpaceBytes;
}

// Whether module memory of `memory_bytes`, of which the queue uses `used_bytes`, has room for one
// more request with this header and `size` bytes of data.
constexpr bool fsuipc_fits(uint32_t used_bytes, uint32_t memory_bytes, uint32_t header_bytes, uint32_t size) {
    return uint64_t{used_bytes} + header_bytes + size <= memory_bytes;
}

}  // namespace plat::common
