// The radio pedestal `radio1`: two NAV control heads, two COM control heads with a kept standby
// frequency each, two ADF control heads, the captain's and first officer's audio control panels,
// the DME HOLD switches, the settle buttons, the pedestal lighting switches, the cabin door and
// stabiliser trim brake release lights and the COM test switches.
//
// The NAV and COM knobs send host key events; the COM heads keep their standby frequencies here
// and hand them to the host at a transfer; the ADF heads write their frequencies through FSUIPC;
// the audio panels compare the wanted receiver state with the host's and send a toggle only where
// they differ. Each pre-update counts the radio settle counters up to their caps; a settle button
// restarts one while the pedestal is powered, and the HSI, ADI and RMI needles settle again.
//
// Reads: host variables 26, 29, 880, 24, 872, 27, 873, 23, 617, 870, 871, 618, 16, 18, 881, 876,
// 874, 875 (and 60 at pre-install); mirrors.fsuipc_in_02fb; electrical panel power;
// display_gates; sound_enabled.
// Writes: radios (switches, DME holds and their captured stations, ADF modes, settle counters,
// radio lighting switch), display_gates.pedestal_display_gate, aural_effects.glideslope_cancelled,
// FSUIPC 0x02FB, 0x034C, 0x0356, 0x02D4, 0x02D6; its own Radio1State.
//
// Bitmaps: 5800..5879.
#pragma once

#include <cstdint>

#include "host/gauge.h"

namespace jet {

constexpr int32_t kAcpToggles = 11;

// One audio control panel.
struct AcpPanel {
    int32_t toggles[kAcpToggles] = {};  // the receiver toggles, in the order of their boxes
    uint8_t switch_position = 0;        // the 3-position switch 0..2
    uint8_t mic_selector = 2;           // 0..6
};

struct Radio1State {
    int32_t com1_standby = 2345;  // four decimal digits without the leading 1: 2345 = 123.45 MHz
    int32_t com2_standby = 2345;
    int32_t com1_transfer = 0;  // 0: the left window shows the host's active frequency, 1: the right
    int32_t com2_transfer = 0;
    int32_t adf2_hundreds = 2000;  // tenths of a kHz, 2000..16000 in steps of 100
    int32_t adf2_fraction = 0;     // tenths of a kHz, 0..95 in steps of 5
    AcpPanel left_acp = {{}, 1, 2};
    AcpPanel right_acp = {{}, 0, 2};
    int32_t adf1_tone = 0;
    int32_t adf2_tone = 0;
    int32_t cabin_door_switch = 0;   // the door light
    uint8_t cabin_door_counter = 8;  // draws since the door switch was pressed, held at 8
    uint8_t stab_brake_counter = 8;
};
extern Radio1State radio1_state;

// ---------------------------------------------------------------- pure rules
// The digits of `value` in base `from` read as digits in base `to` (0x1895 in 16 -> 1895 in 10).
int32_t rebase_digits(int32_t value, int32_t from, int32_t to);
// A kept COM standby (decimal, no leading 1) on the 25-kHz grid: the last two digits x0, x2, x5 or
// x7; any other ending moves down to the grid value below it.
int32_t com_standby_on_grid(int32_t standby);
int32_t com_standby_khz_up(int32_t standby);
int32_t com_standby_khz_down(int32_t standby);
int32_t com_standby_mhz_up(int32_t standby);
int32_t com_standby_mhz_down(int32_t standby);
// ADF 2 in tenths of a kHz: one 0.5-kHz step (direction -1 or +1) of the fraction, or one 10-kHz
// step of the hundreds part, kept within 200.0..1600.0 kHz.
void adf2_half_khz_step(int32_t& hundreds, int32_t& fraction, int32_t direction);
void adf2_ten_khz_step(int32_t& hundreds, int32_t& fraction, int32_t direction);
// ADF 1 in kHz: the 10-kHz and 0.5-kHz knobs, within 200..1600.
double adf1_ten_khz_step(double khz, int32_t direction);
double adf1_half_khz_step(double khz, int32_t direction);
// The two FSUIPC words of an ADF frequency in tenths of a kHz: the BCD of the whole kHz below
// 1000 and the extension (5 for a half kHz, plus 256 for a thousands digit of 1).
uint16_t adf_bcd_word(int32_t tenths);
uint16_t adf_extension_word(int32_t tenths);

// ---------------------------------------------------------------- gauge `radio1`
constexpr int32_t kRadio1Width = 660;
constexpr int32_t kRadio1Height = 1012;

enum Radio1ElementIndex : int32_t {
    kRadio1Face = 0,
    kRadio1RadioOverlay = 1,
    kRadio1PedestalOverlay = 2,
    kRadio1LeftAcpSwitch = 3,
    kRadio1RightAcpSwitch = 4,
    kRadio1LeftAcpLamp = 5,
    kRadio1RightAcpLamp = 6,
    kRadio1DoorPressedUnlit = 7,
    kRadio1DoorPressedLit = 8,
    kRadio1DoorLampDim = 9,
    kRadio1DoorLampBright = 10,
    kRadio1Adf1Meter = 11,
    kRadio1Adf2Meter = 12,
    kRadio1ComTest = 13,
    kRadio1StabBrakePressed = 14,
    kRadio1LeftToggles = 15,  // 15..25, then the microphone selector 26 and its lit copy 27
    kRadio1LeftMic = 26,
    kRadio1LeftMicLit = 27,
    kRadio1LeftMicLamps = 28,  // 28..32: selector 2..6
    kRadio1RightToggles = 33,  // 33..43, 44, 45
    kRadio1RightMic = 44,
    kRadio1RightMicLit = 45,
    kRadio1RightMicLamps = 46,  // 46..50
    kRadio1Nav1Switch = 51,
    kRadio1Nav1Digits = 52,  // 52..56 unlit (leading 1, then four nibbles), 57..61 lit
    kRadio1Nav1DmeHold = 62,
    kRadio1Nav2DmeHoldLamp = 63,  // drawn at the NAV 2 DME HOLD switch
    kRadio1Nav1KnobsLit = 64,
    kRadio1Com1Transfer = 65,
    kRadio1Com1LeftLamp = 66,
    kRadio1Com1RightLamp = 67,
    kRadio1Com1Digits = 68,  // 68..72 left unlit, 73..77 right unlit, 78..82 left lit, 83..87 right lit
    kRadio1Com1KnobsLit = 88,
    kRadio1Nav2Switch = 89,
    kRadio1Nav2Digits = 90,  // 90..99
    kRadio1Nav2DmeHold = 100,
    kRadio1Nav1DmeHoldLamp = 101,  // drawn at the NAV 1 DME HOLD switch
    kRadio1Nav2KnobsLit = 102,
    kRadio1Com2Transfer = 103,
    kRadio1Com2LeftLamp = 104,
    kRadio1Com2RightLamp = 105,
    kRadio1Com2Digits = 106,  // 106..125
    kRadio1Com2KnobsLit = 126,
    kRadio1Adf1Head = 127,  // function, tone, digits 129..133 unlit and 134..138 lit, knobs lit 139
    kRadio1Adf2Head = 140,  // 140..152 the same
    kRadio1ElementCount = 153,
};
// Within an ADF head.
constexpr int32_t kAdfHeadFunction = 0;
constexpr int32_t kAdfHeadTone = 1;
constexpr int32_t kAdfHeadDigits = 2;
constexpr int32_t kAdfHeadLitDigits = 7;
constexpr int32_t kAdfHeadKnobsLit = 12;

enum Radio1MouseIndex : int32_t {
    kRadio1RadioLightingBox = 0,
    kRadio1PedestalLightingBox,
    kRadio1CabinDoorBox,
    kRadio1StabBrakeBox,
    kRadio1ThrottleLinkLeftBox,
    kRadio1ThrottleLinkRightBox,
    kRadio1RightTogglesBox,                                        // 11 boxes
    kRadio1LeftTogglesBox = kRadio1RightTogglesBox + kAcpToggles,  // 11 boxes
    kRadio1RightPttBox = kRadio1LeftTogglesBox + kAcpToggles,
    kRadio1LeftPttBox,
    kRadio1RightAcpSwitchDownBox,
    kRadio1RightAcpSwitchUpBox,
    kRadio1LeftAcpSwitchDownBox,
    kRadio1LeftAcpSwitchUpBox,
    kRadio1RightMicDownBox,
    kRadio1RightMicUpBox,
    kRadio1LeftMicDownBox,
    kRadio1LeftMicUpBox,
    kRadio1Nav2SwitchDownBox,
    kRadio1Nav2SwitchUpBox,
    kRadio1Nav1SwitchDownBox,
    kRadio1Nav1SwitchUpBox,
    kRadio1Nav2KnobBoxes,  // MHz -, MHz +, fraction -, fraction +
    kRadio1Nav1KnobBoxes = kRadio1Nav2KnobBoxes + 4,
    kRadio1Nav2DmeHoldBox = kRadio1Nav1KnobBoxes + 4,
    kRadio1Nav1DmeHoldBox,
    kRadio1Com2TransferBox,
    kRadio1Com1TransferBox,
    kRadio1Com2TestBox,
    kRadio1Com1TestBox,
    kRadio1Com2KnobBoxes,  // left window MHz, kHz, right window MHz, kHz
    kRadio1Com1KnobBoxes = kRadio1Com2KnobBoxes + 4,
    kRadio1Nav2SettleBoxes = kRadio1Com1KnobBoxes + 4,  // areas 1..4
    kRadio1Nav1SettleBoxes = kRadio1Nav2SettleBoxes + 4,
    kRadio1Adf2ToneBox = kRadio1Nav1SettleBoxes + 4,
    kRadio1Adf2FunctionDownBox,
    kRadio1Adf2FunctionUpBox,
    kRadio1Adf2TenKhzBox,
    kRadio1Adf2HalfKhzBox,
    kRadio1Adf2SettleBox,
    kRadio1Adf1ToneBox,
    kRadio1Adf1FunctionDownBox,
    kRadio1Adf1FunctionUpBox,
    kRadio1Adf1TenKhzBox,
    kRadio1Adf1HalfKhzBox,
    kRadio1Adf1SettleBox,
    kRadio1CornerBox,
    kRadio1MouseBoxCount,
};

extern gauge::GaugeHeader radio1_gauge;
void radio1_gauge_callback(gauge::GaugeHeader* gauge, int32_t service, uintptr_t extra);

}  // namespace jet
