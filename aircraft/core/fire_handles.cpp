// The fire handles' effects on the host and the aircraft (engine fuel shut-off, APU stop,
// extinguisher bottles) and the panel equipment's power-loss effects: EQUIP COOLING OFF and the
// first officer's gyro switches dropping out when all panel power is gone.
#include <cstdint>

#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/fsuipc_link.h"
#include "aircraft/core/system_passes.h"
#include "aircraft/engine_panels/lamps.h"

namespace jet {
namespace {

constexpr uint16_t kHandleCounterCap = 414;
constexpr uint16_t kHandleShutOff = 413;  // the update on which the handle acts, once
constexpr uint8_t kBottleCounterCap = 144;
constexpr uint8_t kBottleDischarge = 143;
constexpr uint8_t kEquipmentCoolingVolts = 26;

constexpr int kEngine1 = 0;
constexpr int kEngine2 = 1;
constexpr int kApu = 2;
constexpr int kLeftBottle = 0;
constexpr int kRightBottle = 1;
constexpr int kApuBottle = 2;

constexpr uint8_t kTurnedRight = 2;
constexpr uint8_t kTurnedLeft = 3;

// Fuel valve of each engine in the host, 4 bytes, 0 closed.
constexpr uint32_t kFuelValveOffset[2] = {0x3590, 0x3594};
constexpr int32_t kFuelValveClosed = 0;

// Counts a pulled handle's counter up to its cap; true on the update it reaches the shut-off.
// The counter stops at the cap, where the quadrant no longer resets it: a handle that has acted
// stays acted for the session.
bool count_handle(uint16_t& counter, uint8_t handle) {
    if (handle == 0 || counter >= kHandleCounterCap) return false;
    ++counter;
    return counter == kHandleShutOff;
}

void count_bottle(int bottle, bool running) {
    uint8_t& counter = fire_handles.bottle_discharge_counter[bottle];
    if (!running || counter >= kBottleCounterCap) return;
    ++counter;
    if (counter == kBottleDischarge) fire_handles.bottle_discharged[bottle] = 1;
}

void drop_gyro_switch(int32_t& fo_gyro_switch) {
    if (fo_gyro_switch != 1) return;
    fo_gyro_switch = 0;
    play_click(kCueToggleLight);
}

}  // namespace

void fire_handle_pass() {
    FireHandleState& f = fire_handles;
    const uint8_t engine_handle[2] = {engines.engine_1_fire_handle, engines.engine_2_fire_handle};

    for (int engine = kEngine1; engine <= kEngine2; ++engine) {
        if (count_handle(f.fire_handle_counter[engine], engine_handle[engine])) {
            fsuipc_write(kFuelValveOffset[engine], kFuelValveClosed);
            fsuipc_exchange();
        }
    }
    if (count_handle(f.fire_handle_counter[kApu], engines.apu_fire_handle)) engines.apu_stop_request = 1;

    const bool either_left = engine_handle[0] == kTurnedLeft || engine_handle[1] == kTurnedLeft;
    const bool either_right = engine_handle[0] == kTurnedRight || engine_handle[1] == kTurnedRight;
    const bool apu_turned = engines.apu_fire_handle == kTurnedLeft || engines.apu_fire_handle == kTurnedRight;
    count_bottle(kLeftBottle, either_left);
    count_bottle(kRightBottle, either_right);
    count_bottle(kApuBottle, apu_turned);

    const uint8_t volts_1 = electrical.panel_power_1_volts;
    const uint8_t volts_2 = electrical.panel_power_2_volts;
    const int32_t cooling = panel_switches.equipment_cooling_switch;
    f.equipment_cooling_off_flag = (volts_1 < kEquipmentCoolingVolts && cooling == 0) ||
                                           (volts_2 < kEquipmentCoolingVolts && cooling == 1)
                                       ? 1
                                       : 0;

    if (volts_1 == 0 && volts_2 == 0) {
        drop_gyro_switch(panel_switches.fo_gyro_switch_1);
        drop_gyro_switch(panel_switches.fo_gyro_switch_2);
    }
}

void fire_handle_pushed_in(int handle) {
    if (fire_handles.fire_handle_counter[handle] < kHandleCounterCap)
        fire_handles.fire_handle_counter[handle] = 0;
}

}  // namespace jet
