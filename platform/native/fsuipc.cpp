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

// A queued request as the exchange carries it out: `to.size` bytes from `from` to `to.dest`, both
// resolved when it is queued (a read copies out of the offset space into its destination, a write
// from its kept bytes into the space), so carrying it out is one copy with no test of its kind. A
// read's `to` is its table entry as it stands, so a table is queued entry by entry as a whole.
struct Request {
    FsuipcRead to;  // the offset (with kWriteKind set for a write), the size and the destination
    const uint8_t* from;
};
constexpr uint32_t kWriteKind = 0x80000000u;

// The queue and the written bytes live in stores sized at open for the fullest queue module
// memory allows (every request takes at least a write header, all data fits in module memory),
// so queueing is a bounds check and a store, never an allocation.
struct FsuipcState {
    standin::FsuipcMode mode = standin::FsuipcMode::Present;
    bool open = false;
    uint32_t memory_bytes = 0;
    uint32_t used_bytes = 0;
    std::vector<Request> queue{};
    Request* queue_end = nullptr;  // one past the last queued request
    std::vector<uint8_t> data{};
    uint8_t* data_end = nullptr;  // one past the last written byte kept
    uint8_t space[standin::kFsuipcSpaceSize] = {};
    common::FsuipcLog log{};
    uint32_t exchanges = 0;
    bool logging = true;
};
FsuipcState fsuipc_state;

void empty_queue() {
    fsuipc_state.queue_end = fsuipc_state.queue.data();
    fsuipc_state.data_end = fsuipc_state.data.data();
    fsuipc_state.used_bytes = kFsuipcTerminatorBytes;
}

// Whether a request may be queued: an open link, data where there are bytes, inside the offset
// space and room in module memory (as common::fsuipc_fits, with the counts already wide).
inline bool acceptable(bool open, const void* data, uint32_t offset, uint32_t size, uint64_t used_bytes,
                       uint64_t memory_bytes, uint32_t header_bytes) {
    return open && (data != nullptr || size == 0) && common::fsuipc_in_space(offset, size) &&
           used_bytes + header_bytes + size <= memory_bytes;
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

// Whether a request's bytes are of a usual width, one, two, four or eight bytes.
constexpr bool usual_width(uint32_t size) {
    return size != 0 && size <= 8 && (size & (size - 1)) == 0;
}

// Carries out the requests from `r` on in order, whatever their widths.
[[gnu::noinline]] void carry_out_any(const Request* r, const Request* end) {
    for (; r != end; ++r) common::copy_bytes(static_cast<uint8_t*>(r->to.dest), r->from, r->to.size);
}

// Carries out the queue in order: writes into the offset space, reads out of it. Requests of no
// bytes or of the usual widths are copied here, calling nothing, so the loop saves no registers;
// from the first request of another width on, the rest go to carry_out_any.
[[gnu::noinline]] void carry_out(const Request* r, const Request* end) {
    for (; r != end; ++r) {
        uint8_t* const to = static_cast<uint8_t*>(r->to.dest);
        const uint8_t* const from = r->from;
        switch (r->to.size) {
            case 0:
                break;
            case 1:
                *to = *from;
                break;
            case 2:
                __builtin_memcpy(to, from, 2);
                break;
            case 4:
                __builtin_memcpy(to, from, 4);
                break;
            case 8:
                __builtin_memcpy(to, from, 8);
                break;
            default:
                carry_out_any(r, end);
                return;
        }
    }
}

// The same, logging each request with its bytes as exchange `exchange`.
[[gnu::noinline]] void carry_out_logged(const Request* r, const Request* end, uint32_t exchange) {
    for (; r != end; ++r) {
        uint8_t* const to = static_cast<uint8_t*>(r->to.dest);
        common::copy_bytes(to, r->from, r->to.size);
        const bool write = (r->to.offset & kWriteKind) != 0;
        fsuipc_state.log.append(exchange, write, r->to.offset & ~kWriteKind, write ? to : r->from,
                                r->to.size);
    }
}

// Queues one write of any width, or stores why it is refused.
[[gnu::noinline]] bool write_slowly(uint32_t offset, uint32_t size, const void* src, uint32_t* result) {
    FsuipcState& s = fsuipc_state;
    if (!acceptable(s.open, src, offset, size, s.used_bytes, s.memory_bytes, kFsuipcWriteHeaderBytes))
        return refuse(offset, size, src, result);
    uint8_t* const kept = s.data_end;
    common::copy_bytes(kept, static_cast<const uint8_t*>(src), size);
    s.data_end = kept + size;
    *s.queue_end++ = {{offset | kWriteKind, size, s.space + offset}, kept};
    s.used_bytes += kFsuipcWriteHeaderBytes + size;
    return common::fsuipc_succeed(result);
}

// Queues one read, or finds why it is refused.
[[gnu::noinline]] FsuipcResult queue_read(uint32_t offset, uint32_t size, void* dest) {
    FsuipcState& s = fsuipc_state;
    if (!acceptable(s.open, dest, offset, size, s.used_bytes, s.memory_bytes, kFsuipcReadHeaderBytes))
        return refusal(offset, size, dest);
    *s.queue_end++ = {{offset, size, dest}, s.space + offset};
    s.used_bytes += kFsuipcReadHeaderBytes + size;
    return kFsuipcOk;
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

// Queueing checks the common case, an open link and a read with a destination that lies inside the
// offset space and fits, with the state it needs in hand; any other read (one of no bytes, or one
// refused, which finds its code in the order the checks are listed) takes the slow path.
bool fsuipc_read(uint32_t offset, uint32_t size, void* dest, uint32_t* result) {
    FsuipcState& s = fsuipc_state;
    const uint64_t used_bytes = uint64_t{s.used_bytes} + kFsuipcReadHeaderBytes + size;
    if (s.open && dest != nullptr && common::fsuipc_in_space(offset, size) && used_bytes <= s.memory_bytes)
        [[likely]] {
        *s.queue_end++ = {{offset, size, dest}, s.space + offset};
        s.used_bytes = static_cast<uint32_t>(used_bytes);
        return common::fsuipc_succeed(result);
    }
    const FsuipcResult code = queue_read(offset, size, dest);
    return code == kFsuipcOk ? common::fsuipc_succeed(result) : common::fsuipc_fail(result, code);
}

// The table's reads go through the same checks as single reads. The common case, an open link,
// every read valid and room for the whole table, takes one pass: each read goes into the queue's
// next free slot as it is checked (the queue has the slots: it is checked first, and the ends
// move only once all is found good). Otherwise the reads are queued one by one, each refused one
// left out, and the code of the last is the table's.
bool fsuipc_read_all(const FsuipcRead* reads, uint32_t count, uint32_t* result) {
    if (count == 0) return true;
    FsuipcState& s = fsuipc_state;
    const FsuipcRead* const last = reads + count;
    Request* const begin = s.queue_end;
    if (s.open && static_cast<size_t>(s.queue.data() + s.queue.size() - begin) >= count) [[likely]] {
        uint8_t* const space = s.space;
        uint64_t bytes = uint64_t{s.used_bytes} + uint64_t{kFsuipcReadHeaderBytes} * count;
        Request* end = begin;
        const FsuipcRead* r = reads;
        for (; r != last; ++r, ++end) {
            end->to = *r;
            end->from = space + r->offset;
            if ((r->dest == nullptr && r->size != 0) || !common::fsuipc_in_space(r->offset, r->size)) break;
            bytes += r->size;
        }
        if (r == last && bytes <= s.memory_bytes) [[likely]] {
            s.queue_end = end;
            s.used_bytes = static_cast<uint32_t>(bytes);
            return common::fsuipc_succeed(result);
        }
    }
    FsuipcResult code = kFsuipcOk;
    for (const FsuipcRead* r = reads; r != last; ++r) code = queue_read(r->offset, r->size, r->dest);
    return code == kFsuipcOk ? common::fsuipc_succeed(result) : common::fsuipc_fail(result, code);
}

// The common case, an open link and a write of a usual width from bytes that lie inside the offset
// space and fit, copies its bytes in place; any other write takes the slow path.
bool fsuipc_write(uint32_t offset, uint32_t size, const void* src, uint32_t* result) {
    FsuipcState& s = fsuipc_state;
    const uint64_t used_bytes = uint64_t{s.used_bytes} + kFsuipcWriteHeaderBytes + size;
    if (s.open && src != nullptr && usual_width(size) && common::fsuipc_in_space(offset, size) &&
        used_bytes <= s.memory_bytes) [[likely]] {
        uint8_t* const kept = s.data_end;
        common::copy_bytes(kept, static_cast<const uint8_t*>(src), size);
        s.data_end = kept + size;
        *s.queue_end++ = {{offset | kWriteKind, size, s.space + offset}, kept};
        s.used_bytes = static_cast<uint32_t>(used_bytes);
        return common::fsuipc_succeed(result);
    }
    return write_slowly(offset, size, src, result);
}

// An exchange with nothing queued only counts itself and reports. Otherwise the queue is emptied
// first and carried out from its bounds in hand (emptying only moves the ends back), out of line,
// so that the exchange keeps nothing but the result's place over the copies.
bool fsuipc_process(uint32_t* result) {
    FsuipcState& s = fsuipc_state;
    const uint32_t exchange = ++s.exchanges;
    if (!s.open) return common::fsuipc_fail(result, kFsuipcErrNotOpen);
    if (s.mode != standin::FsuipcMode::Present) {
        empty_queue();
        return common::fsuipc_fail(result, kFsuipcErrSendMsg);
    }
    Request* const begin = s.queue.data();
    const Request* const end = s.queue_end;
    if (end != begin) {
        empty_queue();
        if (s.logging) {
            carry_out_logged(begin, end, exchange);
        } else {
            carry_out(begin, end);
        }
    }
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
