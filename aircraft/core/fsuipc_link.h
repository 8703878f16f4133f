// The aircraft module's FSUIPC traffic: queueing reads and writes, exchanges, the link itself.
//
// Results go to the mirrors' result fields and are not looked at: a failed exchange leaves every
// destination as it was, so the model runs on the last values.
#pragma once

#include <cstddef>
#include <cstdint>

#include "aircraft/core/aircraft_state.h"
#include "platform/platform.h"

namespace jet {

// Opens the link with the client kit's 8192 bytes of module memory.
void fsuipc_open_link();
// Queueing goes straight to the kit, in the caller, since every gauge queues on every frame.
inline void fsuipc_queue_read(uint32_t offset, uint32_t size, void* dest) {
    mirrors.fsuipc_last_result = plat::fsuipc_read(offset, size, dest, &mirrors.fsuipc_error_2) ? 1 : 0;
}
// One entry of a read table; the size is the mirror's, as in fsuipc_read below. A width given as
// Size is checked against the mirror's.
template <uint32_t Size = 0, class T>
constexpr plat::FsuipcRead fsuipc_table_read(uint32_t offset, T& dest) {
    static_assert(Size == 0 || Size == sizeof(T), "mirror width differs from the offset's");
    return {offset, static_cast<uint32_t>(sizeof(T)), &dest};
}
// Queues a table of reads in one call, in table order, as the reads one by one would be.
template <size_t N>
void fsuipc_queue_reads(const plat::FsuipcRead (&reads)[N]) {
    mirrors.fsuipc_last_result = plat::fsuipc_read_all(reads, N, &mirrors.fsuipc_error_2) ? 1 : 0;
}
inline void fsuipc_queue_write(uint32_t offset, uint32_t size, const void* src) {
    mirrors.fsuipc_last_result = plat::fsuipc_write(offset, size, src, &mirrors.fsuipc_error_2) ? 1 : 0;
}
// Exchanges everything queued so far, by whichever pass queued it; in the caller, as queueing.
inline void fsuipc_exchange() {
    mirrors.fsuipc_last_result = plat::fsuipc_process(&mirrors.fsuipc_error) ? 1 : 0;
}

// Typed forms: the size is the mirror's.
template <class T>
void fsuipc_read(uint32_t offset, T& dest) {
    fsuipc_queue_read(offset, sizeof(T), &dest);
}
template <class T>
void fsuipc_write(uint32_t offset, const T& src) {
    fsuipc_queue_write(offset, sizeof(T), &src);
}

}  // namespace jet
