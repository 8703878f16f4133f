// Commands and brake levels that an outside program posts through FSUIPC.
//
// The command byte at 0x6D11 is a mailbox: the program writes a code and waits for the byte to
// read 0 again; each written value gives one action and is acknowledged at the same update. The
// brake bytes at 0x6D12 (left) and 0x6D13 (right) are levels held nonzero for as long as the
// program brakes; the brakes ramp up by 6 per update and let go at once.
#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/audio.h"
#include "aircraft/core/host_link.h"
#include "aircraft/core/system_passes.h"

namespace jet {
namespace {

constexpr uint32_t kCommandByte = 0x6D11;
constexpr uint32_t kParkingBrakeWord = 0x0BC8;
constexpr uint32_t kRightBrakeByte = 0x0C00;  // the left brake's byte follows it
constexpr uint32_t kLeftBrakeByte = 0x0C01;
constexpr uint32_t kToeBrakeWords = 0x0BC4;  // left and right toe brakes, two bytes each
constexpr uint32_t kAutothrottleArm = 0x0810;

constexpr int32_t kBrakePressurePsi = 1500;
constexpr uint8_t kBrakeCounterTop = 18;
constexpr uint8_t kBrakeRampStep = 6;
constexpr uint8_t kBrakeRampTop = 200;

constexpr double kGoAroundSpeedKnots = 250.0;
constexpr int kPdcsPageWord = 75;
constexpr int kPdcsPageRequestWord = 74;
constexpr int32_t kPdcsGoAroundPage = 22;

// ---------------------------------------------------------------- command codes
void speed_brake_arm_or_stow() {
    speed_brake.speed_brake_external_request = 1;
}

void flap_step_up() {
    key_hooks.flap_retract_request = 1;
}

void flap_step_down() {
    key_hooks.flap_extend_request = 1;
}

void yaw_damper_toggle() {
    hydraulics.yaw_damper_toggle_request = 1;
}

void autopilot_disconnect() {
    if (air.ap_engaged != 0) {
        if (sound_enabled) play_cue(kPanelStream, "wmapdis", volume_settings.ap_disc_volume);
        key_hooks.ap_disconnect_flag = 1;
    } else if (key_hooks.ap_disconnect_flag != 0) {
        key_hooks.ap_disconnect_flag = 0;
    }
    send_host_event(kEventAutopilotOff, 0);
}

void autothrottle_disengage() {
    if (sp177.sp177_installed == 0 || sp177.sp177_autothrottle_armed == 0) return;
    sp177.sp177_autothrottle_armed = 0;
    play_cue(kPanelStream, "zk732_toggle_light", volume_settings.click_volume);
    sp177.autothrottle_arm = 0;
    fsuipc_write(kAutothrottleArm, sp177.autothrottle_arm);
    fsuipc_exchange();
}

void takeoff_go_around() {
    if (flight_director.go_around_flag != 0) {
        flight_director.go_around_flag = 0;
        return;
    }
    const uint16_t mode = flight_director.fd_mode_selector;
    if (!(mode >= 4 && mode <= 6) && sp177.sp177_installed == 0) return;
    flight_director.go_around_flag = 1;
    if (air.on_ground == 0) sp177.sp177_selected_speed = kGoAroundSpeedKnots;
    if (sp177.autothrottle_arm != 0 && sp177.sp177_epr_autothrottle == 0) {
        pdcs.pdcs_state[kPdcsPageWord] = kPdcsGoAroundPage;
        pdcs.pdcs_state[kPdcsPageRequestWord] = 1;
        sp177.sp177_epr_request = 1.0;
    }
}

// Codes 1 to 7; any other code is only acknowledged.
void (*const kCommands[])() = {
    nullptr,           speed_brake_arm_or_stow, flap_step_up,           flap_step_down,
    yaw_damper_toggle, autopilot_disconnect,    autothrottle_disengage, takeoff_go_around,
};
constexpr uint8_t kCommandCount = sizeof kCommands / sizeof kCommands[0];

// ---------------------------------------------------------------- brakes
uint8_t ramp(uint8_t level, uint8_t command) {
    if (command == 0) return 0;
    return level + kBrakeRampStep >= kBrakeRampTop ? kBrakeRampTop : level + kBrakeRampStep;
}

void write_zero_brakes() {
    static constexpr uint16_t kNoBrakes = 0;
    static constexpr uint32_t kNoToeBrakes = 0;
    external_brakes.ext_brake_left = 0;
    external_brakes.ext_brake_right = 0;
    fsuipc_write(kRightBrakeByte, kNoBrakes);  // both brake bytes
    fsuipc_write(kToeBrakeWords, kNoToeBrakes);
}

void apply_external_brakes() {
    static constexpr uint16_t kParkingBrakeOff = 0;
    ExternalBrakeState& b = external_brakes;
    fsuipc_write(kParkingBrakeWord, kParkingBrakeOff);
    b.ext_brakes_were_applied = 1;
    b.ext_brake_left = ramp(b.ext_brake_left, mirrors.external_left_brake_command);
    b.ext_brake_right = ramp(b.ext_brake_right, mirrors.external_right_brake_command);
    fsuipc_write(kLeftBrakeByte, b.ext_brake_left);
    fsuipc_write(kRightBrakeByte, b.ext_brake_right);
}

}  // namespace

// The frame's batch reads the command byte ahead of the acknowledgement queued behind it, so the
// update after an acknowledgement still finds the command just taken in the mirror: that value is
// passed over, and that update's batch reads the program's next command.
void external_command_pass() {
    if (external_brakes.external_command_acknowledged != 0) {
        external_brakes.external_command_acknowledged = 0;
        mirrors.external_command = 0;
    }
    const uint8_t command = mirrors.external_command;
    if (command == 0) return;
    if (command < kCommandCount && kCommands[command] != nullptr) kCommands[command]();
    static constexpr uint8_t kAcknowledged = 0;
    fsuipc_write(kCommandByte, kAcknowledged);
    external_brakes.external_command_acknowledged = 1;
}

// Without pressure on either system the brakes cannot act: while the parking brake is off, zero
// brakes go out at every update. The frame's exchange that follows carries the writes.
void external_brake_pass() {
    ExternalBrakeState& b = external_brakes;
    b.brakes_hydraulics_ok = hydraulics.hydraulic_pressure[0] >= kBrakePressurePsi ||
                                     hydraulics.hydraulic_pressure[1] >= kBrakePressurePsi
                                 ? 1
                                 : 0;
    if (b.brakes_hydraulics_ok != 0) {
        b.brake_command_counter =
            b.brake_command_counter + 2 >= kBrakeCounterTop ? kBrakeCounterTop : b.brake_command_counter + 2;
        if (key_hooks.brake_key_request != 0) {
            key_hooks.brake_key_request = 0;
            b.brake_command_counter = 0;
        }
        if (air.ext_brake_command_present != 0) {
            apply_external_brakes();
        } else if (b.ext_brakes_were_applied != 0) {
            write_zero_brakes();
            b.ext_brakes_were_applied = 0;
        }
    } else if (mirrors.parking_brake_word == 0) {
        write_zero_brakes();
    }
}

}  // namespace jet
