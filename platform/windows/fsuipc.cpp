// The FSUIPC client kit: requests are queued in a named shared-memory block and handed to the
// host's IPC window in one message.
//
// The exchange, as the IPC window serves it:
//   - the client finds the window of class "UIPCMAIN" and registers the message "UIPC_Access";
//   - it creates a paging-file mapping of the module memory under a name unique to the process
//     and the link, and makes that name a global atom;
//   - the mapping holds the queue: records back to back, little-endian 32-bit fields,
//       read  { id 1, offset, size, destination } then `size` bytes that the window fills,
//       write { id 2, offset, size } then the `size` bytes to write,
//     ended by a 32-bit 0; the window carries them out in that order;
//   - the client sends the message with the atom as wParam; the window answers 1 when it has
//     carried out the whole queue.
// A read's destination field is informational: the client copies each read from the block into
// the destination it keeps itself, so nothing the peer writes there is ever used as an address.
//
// At open the client reads the server version (0x3304) and the simulator word with its 0xFADE
// marker (0x3308) and refuses a server that does not answer with the marker.
#include <cstdio>
#include <cstring>

#include "platform/common/shared.h"
#include "platform/platform.h"
#include "platform/windows/internal.h"

namespace plat {
namespace {

constexpr uint32_t kReadId = 1;
constexpr uint32_t kWriteId = 2;
using common::kFsuipcReadHeaderBytes;
using common::kFsuipcTerminatorBytes;
using common::kFsuipcWriteHeaderBytes;
constexpr LRESULT kExchangeDone = 1;
constexpr UINT kExchangeTimeoutMs = 2000;
constexpr uint16_t kServerMarker = 0xFADE;
// Bounds the reads one queue can hold: the smallest read takes a header, so a 64 KiB module
// memory holds at most this many.
constexpr uint32_t kMaxReads = 0x10000 / kFsuipcReadHeaderBytes;

struct PendingRead {
    uint32_t at;  // position of the read's header in the block
    uint32_t offset;
    uint32_t size;
    void* dest;
};

struct FsuipcState {
    HWND window = nullptr;
    UINT message = 0;
    ATOM atom = 0;
    HANDLE mapping = nullptr;
    uint8_t* block = nullptr;
    uint32_t memory_bytes = 0;
    uint32_t used_bytes = 0;  // queue so far, terminator included
    uint32_t read_count = 0;
    uint32_t link_count = 0;  // makes each link's block name unique within the process
    PendingRead reads[kMaxReads] = {};
};
FsuipcState fsuipc_state;

void put32(uint32_t at, uint32_t value) {
    std::memcpy(fsuipc_state.block + at, &value, 4);
}

uint32_t get32(uint32_t at) {
    uint32_t value = 0;
    std::memcpy(&value, fsuipc_state.block + at, 4);
    return value;
}

void empty_queue() {
    fsuipc_state.used_bytes = kFsuipcTerminatorBytes;
    fsuipc_state.read_count = 0;
    if (fsuipc_state.block != nullptr) put32(0, 0);
}

// Room in module memory for one more request with `size` bytes of data.
bool fits(uint32_t size, uint32_t header_bytes) {
    return common::fsuipc_fits(fsuipc_state.used_bytes, fsuipc_state.memory_bytes, header_bytes, size);
}

// Takes the link down without asking the host anything; safe on a half-opened link.
void release_link() {
    if (fsuipc_state.block != nullptr) UnmapViewOfFile(fsuipc_state.block);
    if (fsuipc_state.mapping != nullptr) CloseHandle(fsuipc_state.mapping);
    if (fsuipc_state.atom != 0) GlobalDeleteAtom(fsuipc_state.atom);
    fsuipc_state.window = nullptr;
    fsuipc_state.message = 0;
    fsuipc_state.atom = 0;
    fsuipc_state.mapping = nullptr;
    fsuipc_state.block = nullptr;
    fsuipc_state.memory_bytes = 0;
    fsuipc_state.used_bytes = 0;
    fsuipc_state.read_count = 0;
}

bool open_failed(uint32_t* result, FsuipcResult code) {
    release_link();
    return common::fsuipc_fail(result, code);
}

bool is_open() {
    return fsuipc_state.block != nullptr;
}

}  // namespace

bool fsuipc_open(uint32_t module_memory_bytes, uint32_t* result) {
    if (is_open()) return common::fsuipc_fail(result, kFsuipcErrOpen);
    // Room for the two version reads at least.
    if (module_memory_bytes < kFsuipcTerminatorBytes + 2 * kFsuipcReadHeaderBytes + 8)
        return common::fsuipc_fail(result, kFsuipcErrSize);
    fsuipc_state.window = FindWindowA("UIPCMAIN", nullptr);
    if (fsuipc_state.window == nullptr) return open_failed(result, kFsuipcErrNoFs);
    fsuipc_state.message = RegisterWindowMessageA("UIPC_Access");
    if (fsuipc_state.message == 0) return open_failed(result, kFsuipcErrRegMsg);

    char name[64];
    std::snprintf(name, sizeof name, "DeckIPC:%lX:%X", GetCurrentProcessId(), ++fsuipc_state.link_count);
    fsuipc_state.atom = GlobalAddAtomA(name);
    if (fsuipc_state.atom == 0) return open_failed(result, kFsuipcErrAtom);
    fsuipc_state.mapping =
        CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, module_memory_bytes, name);
    if (fsuipc_state.mapping == nullptr) return open_failed(result, kFsuipcErrMap);
    fsuipc_state.block = static_cast<uint8_t*>(MapViewOfFile(fsuipc_state.mapping, FILE_MAP_WRITE, 0, 0, 0));
    if (fsuipc_state.block == nullptr) return open_failed(result, kFsuipcErrView);
    // A block of this name that is still held (by the host's view of an earlier link) is opened,
    // not made: it must have room for the whole module memory.
    MEMORY_BASIC_INFORMATION info{};
    if (VirtualQuery(fsuipc_state.block, &info, sizeof info) == 0 || info.RegionSize < module_memory_bytes)
        return open_failed(result, kFsuipcErrView);
    fsuipc_state.memory_bytes = module_memory_bytes;
    empty_queue();

    uint32_t version = 0;
    uint32_t simulator = 0;
    uint32_t step = kFsuipcOk;
    fsuipc_read(0x3304, 4, &version, &step);
    fsuipc_read(0x3308, 4, &simulator, &step);
    if (!fsuipc_process(&step)) return open_failed(result, static_cast<FsuipcResult>(step));
    if (version == 0 || (simulator >> 16) != kServerMarker) return open_failed(result, kFsuipcErrVersion);
    return common::fsuipc_succeed(result);
}

bool fsuipc_read(uint32_t offset, uint32_t size, void* dest, uint32_t* result) {
    if (!is_open()) return common::fsuipc_fail(result, kFsuipcErrNotOpen);
    if (dest == nullptr && size > 0) return common::fsuipc_fail(result, kFsuipcErrData);
    if (!common::fsuipc_in_space(offset, size)) return common::fsuipc_fail(result, kFsuipcErrData);
    if (!fits(size, kFsuipcReadHeaderBytes) || fsuipc_state.read_count == kMaxReads) {
        return common::fsuipc_fail(result, kFsuipcErrSize);
    }
    const uint32_t at = fsuipc_state.used_bytes - kFsuipcTerminatorBytes;
    put32(at, kReadId);
    put32(at + 4, offset);
    put32(at + 8, size);
    put32(at + 12, static_cast<uint32_t>(reinterpret_cast<uintptr_t>(dest)));
    std::memset(fsuipc_state.block + at + kFsuipcReadHeaderBytes, 0, size);
    fsuipc_state.used_bytes += kFsuipcReadHeaderBytes + size;
    put32(fsuipc_state.used_bytes - kFsuipcTerminatorBytes, 0);
    fsuipc_state.reads[fsuipc_state.read_count++] = {at, offset, size, dest};
    return common::fsuipc_succeed(result);
}

bool fsuipc_read_all(const FsuipcRead* reads, uint32_t count, uint32_t* result) {
    bool queued = true;
    for (const FsuipcRead* r = reads; r != reads + count; ++r)
        queued = fsuipc_read(r->offset, r->size, r->dest, result);
    return queued;
}

bool fsuipc_write(uint32_t offset, uint32_t size, const void* src, uint32_t* result) {
    if (!is_open()) return common::fsuipc_fail(result, kFsuipcErrNotOpen);
    if (src == nullptr && size > 0) return common::fsuipc_fail(result, kFsuipcErrData);
    if (!common::fsuipc_in_space(offset, size)) return common::fsuipc_fail(result, kFsuipcErrData);
    if (!fits(size, kFsuipcWriteHeaderBytes)) return common::fsuipc_fail(result, kFsuipcErrSize);
    const uint32_t at = fsuipc_state.used_bytes - kFsuipcTerminatorBytes;
    put32(at, kWriteId);
    put32(at + 4, offset);
    put32(at + 8, size);
    if (size > 0) std::memcpy(fsuipc_state.block + at + kFsuipcWriteHeaderBytes, src, size);
    fsuipc_state.used_bytes += kFsuipcWriteHeaderBytes + size;
    put32(fsuipc_state.used_bytes - kFsuipcTerminatorBytes, 0);
    return common::fsuipc_succeed(result);
}

bool fsuipc_process(uint32_t* result) {
    if (!is_open()) return common::fsuipc_fail(result, kFsuipcErrNotOpen);
    DWORD_PTR reply = 0;
    SetLastError(0);
    const LRESULT sent = SendMessageTimeoutA(fsuipc_state.window, fsuipc_state.message, fsuipc_state.atom, 0,
                                             SMTO_BLOCK, kExchangeTimeoutMs, &reply);
    if (sent == 0) {
        const DWORD error = GetLastError();
        empty_queue();
        return common::fsuipc_fail(
            result, error == 0 || error == ERROR_TIMEOUT ? kFsuipcErrTimeout : kFsuipcErrSendMsg);
    }
    if (static_cast<LRESULT>(reply) != kExchangeDone) {
        empty_queue();
        return common::fsuipc_fail(result, kFsuipcErrData);
    }
    // Every read record must still be where and what it was before any destination changes.
    for (uint32_t i = 0; i < fsuipc_state.read_count; ++i) {
        const PendingRead& r = fsuipc_state.reads[i];
        if (get32(r.at) != kReadId || get32(r.at + 4) != r.offset || get32(r.at + 8) != r.size) {
            empty_queue();
            return common::fsuipc_fail(result, kFsuipcErrData);
        }
    }
    for (uint32_t i = 0; i < fsuipc_state.read_count; ++i) {
        const PendingRead& r = fsuipc_state.reads[i];
        if (r.size > 0) std::memcpy(r.dest, fsuipc_state.block + r.at + kFsuipcReadHeaderBytes, r.size);
    }
    empty_queue();
    return common::fsuipc_succeed(result);
}

void fsuipc_close() {
    release_link();
}

}  // namespace plat
