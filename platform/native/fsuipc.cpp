// The FSUIPC client kit stand-in: one ordered queue exchanged against a 64 KiB offset space.
#include <cstring>
#include <vector>

#include "platform/common/fsuipc_log.h"
#include "platform/common/shared.h"
#include "platform/native/internal.h"
#include "platform/standin.h"

namespace plat {
namespace {

using common::kFsuipcReadHeaderBytes;
using common::kFsuipcTerminatorBytes;
using common::kFsuipcWriteHeaderBytes;
static_assert(common::kFsuipcOffsetSpaceBytes == standin::kFsuipcSpaceSize);

struct Request {
    uint32_t offset;
    uint32_t size;
    uint8_t* dest;     // a read's destination
    uint32_t data_at;  // a write's bytes in FsuipcState::data
    bool write;
};

// The queue and the written bytes live in stores sized at open for the fullest queue module
// memory allows (every request takes at least a write header, all data fits in module memory),
// so queueing is a bounds check and a store, never an allocation.
struct FsuipcState {
    standin::FsuipcMode mode = standin::FsuipcMode::Present;
    bool open = false;
    uint32_t memory_bytes = 0;
    uint32_t used_bytes = 0;
    std::vector<Request> queue{};
    uint32_t queued = 0;
    std::vector<uint8_t> data{};
    uint32_t data_used = 0;
    uint8_t space[standin::kFsuipcSpaceSize] = {};
    common::FsuipcLog log{};
    uint32_t exchanges = 0;
    bool logging = true;
};
FsuipcState fsuipc_state;

void empty_queue() {
    fsuipc_state.queued = 0;
    fsuipc_state.data_used = 0;
    fsuipc_state.used_bytes = kFsuipcTerminatorBytes;
}

// Room in module memory for one more request with `size` bytes of data.
bool fits(uint32_t size, uint32_t header_bytes) {
    return common::fsuipc_fits(fsuipc_state.used_bytes, fsuipc_state.memory_bytes, header_bytes, size);
}

// Why a request was refused: no link, no data, outside the offset space, or no room.
FsuipcResult refusal(uint32_t offset, uint32_t size, const void* data) {
    if (!fsuipc_state.open) return kFsuipcErrNotOpen;
    if (data == nullptr && size > 0) return kFsuipcErrData;
    if (!common::fsuipc_in_space(offset, size)) return kFsuipcErrData;
    return kFsuipcErrSize;
}

[[gnu::noinline]] bool refuse(uint32_t offset, uint32_t size, const void* data, uint32_t* result) {
    return common::fsuipc_fail(result, refusal(offset, size, data));
}

// Carries out the queue in order: writes into the offset space, reads out of it.
void carry_out() {
    const Request* const end = fsuipc_state.queue.data() + fsuipc_state.queued;
    const uint8_t* const data = fsuipc_state.data.data();
    for (const Request* r = fsuipc_state.queue.data(); r != end; ++r) {
        uint8_t* at = fsuipc_state.space + r->offset;
        if (r->write) {
            common::copy_bytes(at, data + r->data_at, r->size);
        } else {
            common::copy_bytes(r->dest, at, r->size);
        }
    }
}

// The same, logging each request with its bytes as exchange `exchange`.
[[gnu::noinline]] void carry_out_logged(uint32_t exchange) {
    const Request* const end = fsuipc_state.queue.data() + fsuipc_state.queued;
    const uint8_t* const data = fsuipc_state.data.data();
    for (const Request* r = fsuipc_state.queue.data(); r != end; ++r) {
        uint8_t* at = fsuipc_state.space + r->offset;
        if (r->write) {
            common::copy_bytes(at, data + r->data_at, r->size);
        } else {
            common::copy_bytes(r->dest, at, r->size);
        }
        fsuipc_state.log.append(exchange, r->write, r->offset, at, r->size);
    }
}

// Queueing checks the common case, an open link and a request that is valid and fits, in one
// test; a refused request finds its code on the slow path, in the order the checks are listed.
inline bool queue_read(uint32_t offset, uint32_t size, void* dest, uint32_t* result) {
    if (fsuipc_state.open && (dest != nullptr || size == 0) && common::fsuipc_in_space(offset, size) &&
        fits(size, kFsuipcReadHeaderBytes)) [[likely]] {
        fsuipc_state.queue[fsuipc_state.queued++] = {offset, size, static_cast<uint8_t*>(dest), 0, false};
        fsuipc_state.used_bytes += kFsuipcReadHeaderBytes + size;
        return common::fsuipc_succeed(result);
    }
    return refuse(offset, size, dest, result);
}

}  // namespace

bool fsuipc_open(uint32_t module_memory_bytes, uint32_t* result) {
    if (fsuipc_state.open) return common::fsuipc_fail(result, kFsuipcErrOpen);
    if (fsuipc_state.mode == standin::FsuipcMode::Absent) return common::fsuipc_fail(result, kFsuipcErrNoFs);
    if (module_memory_bytes < kFsuipcTerminatorBytes) return common::fsuipc_fail(result, kFsuipcErrSize);
    fsuipc_state.open = true;
    fsuipc_state.memory_bytes = module_memory_bytes;
    fsuipc_state.queue.resize(module_memory_bytes / kFsuipcWriteHeaderBytes + 1);
    fsuipc_state.data.resize(module_memory_bytes);
    empty_queue();
    return common::fsuipc_succeed(result);
}

// Queueing checks the common case, an open link and a request that is valid and fits, in one
// test; a refused request finds its code on the slow path, in the order the checks are listed.
bool fsuipc_read(uint32_t offset, uint32_t size, void* dest, uint32_t* result) {
    return queue_read(offset, size, dest, result);
}

// The table's reads go through the same checks as single reads, with the queue's counts held in
// locals over the loop and the code of the last read stored once at the end.
bool fsuipc_read_all(const FsuipcRead* reads, uint32_t count, uint32_t* result) {
    if (count == 0) return true;
    Request* const queue = fsuipc_state.queue.data();
    const bool open = fsuipc_state.open;
    const uint32_t memory_bytes = fsuipc_state.memory_bytes;
    uint32_t queued = fsuipc_state.queued;
    uint32_t used_bytes = fsuipc_state.used_bytes;
    FsuipcResult code = kFsuipcOk;
    for (const FsuipcRead* r = reads; r != reads + count; ++r) {
        if (open && (r->dest != nullptr || r->size == 0) && common::fsuipc_in_space(r->offset, r->size) &&
            common::fsuipc_fits(used_bytes, memory_bytes, kFsuipcReadHeaderBytes, r->size)) [[likely]] {
            queue[queued++] = {r->offset, r->size, static_cast<uint8_t*>(r->dest), 0, false};
            used_bytes += kFsuipcReadHeaderBytes + r->size;
            code = kFsuipcOk;
        } else {
            code = refusal(r->offset, r->size, r->dest);
        }
    }
    fsuipc_state.queued = queued;
    fsuipc_state.used_bytes = used_bytes;
    return code == kFsuipcOk ? common::fsuipc_succeed(result) : common::fsuipc_fail(result, code);
}

bool fsuipc_write(uint32_t offset, uint32_t size, const void* src, uint32_t* result) {
    if (fsuipc_state.open && (src != nullptr || size == 0) && common::fsuipc_in_space(offset, size) &&
        fits(size, kFsuipcWriteHeaderBytes)) [[likely]] {
        const uint32_t at = fsuipc_state.data_used;
        common::copy_bytes(fsuipc_state.data.data() + at, static_cast<const uint8_t*>(src), size);
        fsuipc_state.data_used += size;
        fsuipc_state.queue[fsuipc_state.queued++] = {offset, size, nullptr, at, true};
        fsuipc_state.used_bytes += kFsuipcWriteHeaderBytes + size;
        return common::fsuipc_succeed(result);
    }
    return refuse(offset, size, src, result);
}

bool fsuipc_process(uint32_t* result) {
    const uint32_t exchange = ++fsuipc_state.exchanges;
    if (!fsuipc_state.open) return common::fsuipc_fail(result, kFsuipcErrNotOpen);
    if (fsuipc_state.mode != standin::FsuipcMode::Present) {
        empty_queue();
        return common::fsuipc_fail(result, kFsuipcErrSendMsg);
    }
    if (fsuipc_state.logging) {
        carry_out_logged(exchange);
    } else {
        carry_out();
    }
    empty_queue();
    return common::fsuipc_succeed(result);
}

void fsuipc_close() {
    fsuipc_state.open = false;
    fsuipc_state.memory_bytes = 0;
    empty_queue();
    fsuipc_state.used_bytes = 0;
}

namespace standin {

uint8_t* fsuipc_space() {
    return fsuipc_state.space;
}
void set_fsuipc_mode(FsuipcMode mode) {
    fsuipc_state.mode = mode;
}
bool fsuipc_is_open() {
    return fsuipc_state.open;
}
const std::vector<FsuipcRequest>& fsuipc_log() {
    return fsuipc_state.log.records();
}
uint32_t fsuipc_exchanges() {
    return fsuipc_state.exchanges;
}
void clear_fsuipc_log() {
    fsuipc_state.log.clear();
}
void set_fsuipc_logging(bool on) {
    fsuipc_state.logging = on;
}

}  // namespace standin

void native::reset_fsuipc() {
    fsuipc_state.mode = standin::FsuipcMode::Present;
    fsuipc_close();
    std::memset(fsuipc_state.space, 0, sizeof fsuipc_state.space);
    fsuipc_state.log.clear();
    fsuipc_state.exchanges = 0;
    fsuipc_state.logging = true;
}

}  // namespace plat
