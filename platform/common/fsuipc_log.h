// The log of FSUIPC requests that both stand-in hosts keep: records and their bytes in stores set
// aside when the log is made, so that logging never allocates. Full (by records or by bytes),
// the older half of the records goes and the bytes of the rest move down.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/standin.h"

namespace plat::common {

// Copies a request's bytes: the usual widths of one to eight bytes in place, the rest through
// the library.
inline void copy_bytes(uint8_t* to, const uint8_t* from, uint32_t size) {
    switch (size) {
        case 0:
            return;
        case 1:
            *to = *from;
            return;
        case 2:
            std::memcpy(to, from, 2);
            return;
        case 4:
            std::memcpy(to, from, 4);
            return;
        case 8:
            std::memcpy(to, from, 8);
            return;
        default:
            std::memcpy(to, from, size);
            return;
    }
}

class FsuipcLog {
public:
    static constexpr size_t kRecords = size_t{1} << 16;
    static constexpr size_t kBytes = size_t{4} << 20;  // at least twice any one request (64 KiB)

    const std::vector<standin::FsuipcRequest>& records() const { return records_; }

    void clear() {
        records_.clear();
        used_ = 0;
    }

    void append(uint32_t exchange, bool write, uint32_t offset, const uint8_t* bytes, uint32_t size) {
        if (size > kBytes / 2) size = 0;  // beyond the offset space: never queued
        if (records_.size() == kRecords || used_ + size > kBytes || records_.capacity() < kRecords)
            [[unlikely]] {
            make_room(size);
        }
        uint8_t* at = store_.data() + used_;
        copy_bytes(at, bytes, size);
        used_ += size;
        records_.push_back({exchange, write, offset, size, {at, size}});
    }

private:
    // Sets the stores aside at the first record; drops older halves until `size` more bytes and
    // one more record fit.
    void make_room(uint32_t size) {
        if (records_.capacity() < kRecords) {
            records_.reserve(kRecords);
            store_.resize(kBytes);
        }
        while (!records_.empty() && (records_.size() == kRecords || used_ + size > kBytes)) drop_older_half();
    }

    void drop_older_half() {
        const size_t keep_from = records_.size() / 2 + (records_.size() == 1 ? 1 : 0);
        const size_t bytes_from = keep_from < records_.size()
                                      ? static_cast<size_t>(records_[keep_from].data.bytes - store_.data())
                                      : used_;
        std::memmove(store_.data(), store_.data() + bytes_from, used_ - bytes_from);
        used_ -= bytes_from;
        records_.erase(records_.begin(), records_.begin() + static_cast<std::ptrdiff_t>(keep_from));
        for (standin::FsuipcRequest& r : records_) r.data.bytes -= bytes_from;
    }

    std::vector<standin::FsuipcRequest> records_;
    std::vector<uint8_t> store_;
    size_t used_ = 0;
};

}  // namespace plat::common
