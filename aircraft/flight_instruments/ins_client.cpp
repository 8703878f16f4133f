// The INS client: the named block mapped on first use, presence, locked steering copies and the
// toggle requests.
#include "aircraft/flight_instruments/ins_client.h"

#include <cstring>

namespace jet {

InsClientState ins_client;

namespace {

// The unit's area, mapping the block first when that has not succeeded yet; null while unmapped
// and for an index outside 0..2 (an area past the block's end is never touched).
uint8_t* unit_area(int32_t index) {
    if (index < 0 || index >= kInsUnitCount) return nullptr;
    if (ins_client.ins_block == nullptr) ins_client.ins_block = ins_map_shared_block(nullptr);
    if (ins_client.ins_block == nullptr) return nullptr;
    return ins_client.ins_block + kInsAreaSize * static_cast<uint32_t>(index);
}

// Bytes of the block are read sign-extended.
int32_t read_byte(const uint8_t* area, uint32_t offset) {
    return static_cast<int8_t>(area[offset]);
}

volatile uint32_t* lock_word(uint8_t* area) {
    return reinterpret_cast<volatile uint32_t*>(area + kInsLockWord);
}

// A request is a toggle of the INS's state. It is posted while the state differs from the wanted
// one; a request still pending when the state already is what the caller wants is withdrawn, so
// that "on" then "off" before the INS's next update does not toggle the state away from "off".
void request_toggle(int32_t index, int32_t wanted, uint32_t state_offset, uint32_t request_offset) {
    uint8_t* area = unit_area(index);
    if (area == nullptr) return;
    if (read_byte(area, state_offset) != wanted) {
        area[request_offset] = 1;
    } else if (area[request_offset] != 0) {
        area[request_offset] = 0;
    }
}

}  // namespace

uint8_t* ins_map_shared_block(int32_t* status) {
    int32_t result = 0;
    if (ins_client.view == nullptr) {
        const plat::MappingHandle mapping = plat::create_file_mapping(kInsBlockName, kInsBlockSize);
        if (mapping == 0) {
            result = 1;
        } else {
            void* view = plat::map_view(mapping, kInsViewAccess, kInsBlockSize);
            if (view == nullptr) {
                // A handle without a view is of no use; keeping none stops a leak per retry.
                plat::close_handle(mapping);
                result = 2;
            } else {
                ins_client.mapping_handle = mapping;
                ins_client.view = static_cast<uint8_t*>(view);
            }
        }
    }
    if (status != nullptr) *status = result;
    return ins_client.view;
}

int32_t ins_unit_present(int32_t index) {
    const uint8_t* area = unit_area(index);
    return area != nullptr ? read_byte(area, kInsPresent) : 0;
}

void ins_request_steering(int32_t index, int32_t wanted) {
    request_toggle(index, wanted, kInsHeadingDrive, kInsHeadingDriveRequest);
}

void ins_request_coupling(int32_t index, int32_t wanted) {
    request_toggle(index, wanted, kInsCoupled, kInsCoupleRequest);
}

int32_t ins_read_steering(int32_t index, SteerRecord* out) {
    if (out == nullptr) return 0;
    uint8_t* area = unit_area(index);
    if (area == nullptr) return 0;
    volatile uint32_t* word = lock_word(area);
    if (!ins_spin_lock(word)) {
        ++ins_client.lock_give_ups;
        return 0;
    }
    SteerRecord copy;
    std::memcpy(&copy.valid, area + kInsSteerValid, sizeof copy.valid);
    std::memcpy(copy.steer, area + kInsSteer0, sizeof copy.steer);
    ins_spin_unlock(word);
    *out = copy;
    return 1;
}

bool ins_spin_lock(volatile uint32_t* lock_word) {
    for (uint32_t yields = 0;; ++yields) {
        if (plat::interlocked_compare_exchange(lock_word, kInsLockTaken, kInsLockFree) == kInsLockFree)
            return true;
        if (yields == kInsLockSpinLimit) return false;
        plat::sleep_ms(0);
    }
}

void ins_spin_unlock(volatile uint32_t* lock_word) {
    plat::interlocked_store_release(lock_word, kInsLockFree);
}

}  // namespace jet
