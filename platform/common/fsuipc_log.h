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
        if (records_.capacity() < kRecords) {
            records_.reserve(kRecords);
            store_.resize(kBytes);
        }
        if (size > kBytes / 2) size = 0;  // beyond the offset space: never queued
        while (!records_.empty() && (records_.size() == kRecords || used_ + size > kBytes)) drop_older_half();
        uint8_t* at = store_.data() + used_;
        if (size > 0) std::memcpy(at, bytes, size);
        used_ += size;
        records_.push_back({exchange, write, offset, size, {at, size}});
    }

private:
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
