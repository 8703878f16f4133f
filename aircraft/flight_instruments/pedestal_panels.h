// The small pedestal and side panels: the weather radar control panel `radar`, the memory unit
// `memory`, the first officer's and the captain's instrument transfer panels `fo_gyro` and
// `gyro_capt`, and the diagnostic readout `test`.
//
// Reads: electrical panel power, display_gates (global and pedestal gates), air.total_air_temperature,
// host variable 795 (the centre of gravity), sound_enabled (the radar's mode buttons only).
// Writes: its own PedestalPanelState; radios.memory_digits (the memory wheels),
// radios.gyro_true_switch (COMPASS, read by the HSI), panel_switches.fo_gyro_switch_1 and _2.
//
// Bitmaps: radar 5600..5637, memory 5640..5643, fo_gyro 5650..5655, gyro_capt 5660..5667,
// test 5670.
#pragma once

#include <cstddef>
#include <cstdint>

#include "host/gauge.h"

namespace jet {

enum RadarMode : uint8_t {
    kRadarOff = 0,
    kRadarStby = 1,
    kRadarWx = 2,
    kRadarCyc = 3,
    kRadarMap = 4,
};

struct PedestalPanelState {
    uint8_t radar_mode = kRadarOff;
    uint8_t radar_range_selector = 2;       // 0..6: 10, 25, 50, 100, 200, 300, TEST; 7 an unmarked stop
    int16_t radar_tilt_knob = 0;            // -135..+135 in steps of 5
    int16_t radar_gain_knob = 9;            // 0..27 in steps of 3
    int16_t radar_int_knob = 18;            // 0..27 in steps of 3
    int16_t radar_stab_knob = 279;          // 0..360 in steps of 3, wrapping
    uint8_t capt_vertical_gyro_switch = 0;  // 0 CAPT ON 1, 1 CAPT ON AUX (picture only)
    uint8_t capt_vhf_nav_switch = 0;        // 0 CAPT ON 1, 1 CAPT ON AUX (picture only)
    int32_t test_readout_visible = 0;
};
extern PedestalPanelState pedestal_panels;

// ---------------------------------------------------------------- knob rules
constexpr uint8_t kRadarRangeHighest = 7;
constexpr int16_t kRadarTiltLimit = 135;
constexpr int16_t kRadarTiltStep = 5;
constexpr int16_t kRadarKnobStep = 3;
constexpr int16_t kRadarKnobHighest = 27;  // GAIN and INT
constexpr int16_t kRadarStabTurn = 360;

// GAIN and INT: one step of 3, 0 from 3 or less going down, 27 from 24 or more going up.
int16_t step_radar_knob(int16_t value, int32_t direction);
// STAB: one step of 3; below 3 going down gives 360, 360 or more going up gives 0.
int16_t step_radar_stab(int16_t value, int32_t direction);
// TILT: one step of 5 while inside the stops.
int16_t step_radar_tilt(int16_t value, int32_t direction);
// A thumbwheel digit one step either way, 9 and 0 joined.
uint8_t step_memory_digit(uint8_t digit, int32_t direction);

// The readout's two 8-character lines. A value that does not fit shows the nearest that does
// (the temperature -99..99, the centre of gravity -9.9..99.9); a value that is not a number
// shows dashes. `out` gets at most `size` bytes, terminated.
constexpr size_t kTestLineChars = 8;
void format_tat_line(char* out, size_t size, double total_air_temperature);
void format_cg_line(char* out, size_t size, double centre_of_gravity_fraction);

// ---------------------------------------------------------------- gauge `radar`
constexpr int32_t kRadarWidth = 325;
constexpr int32_t kRadarHeight = 90;
enum RadarElementIndex : int32_t {
    kRadarFace = 0,
    kRadarOverlay = 1,
    kRadarRange = 2,
    kRadarTilt = 3,
    kRadarFirstButton = 4,  // 4 + 3k: button k released, pressed, pressed and lit (k 0 OFF .. 4 MAP)
    kRadarGain = 19,
    kRadarInt = 20,
    kRadarStab = 21,
    kRadarElementCount = 22,
};
enum RadarMouseIndex : int32_t {
    kRadarRangeDown = 0,
    kRadarRangeUp = 1,
    kRadarTiltDown = 2,
    kRadarTiltUp = 3,
    kRadarOffButton = 4,  // 4..8 OFF, STBY, WX, CYC, MAP
    kRadarGainDown = 9,
    kRadarGainUp = 10,
    kRadarStabDown = 11,
    kRadarStabUp = 12,
    kRadarIntDown = 13,
    kRadarIntUp = 14,
    kRadarMouseCount = 15,
};
extern gauge::GaugeHeader radar_gauge;
void radar_gauge_callback(gauge::GaugeHeader* gauge, int32_t service, uintptr_t extra);

// ---------------------------------------------------------------- gauge `memory`
constexpr int32_t kMemoryWidth = 260;
constexpr int32_t kMemoryHeight = 80;
constexpr int32_t kMemoryWheels = 4;
enum MemoryElementIndex : int32_t {
    kMemoryFace = 0,
    kMemoryFirstWheel = 1,  // 1 + 2k unlit, 2 + 2k lit copy of wheel k
    kMemoryElementCount = 9,
};
// Mouse areas: 2k down and 2k + 1 up for wheel k.
extern gauge::GaugeHeader memory_gauge;
void memory_gauge_callback(gauge::GaugeHeader* gauge, int32_t service, uintptr_t extra);

// ---------------------------------------------------------------- gauge `fo_gyro`
constexpr int32_t kFoGyroWidth = 220;
constexpr int32_t kFoGyroHeight = 75;
enum FoGyroElementIndex : int32_t {
    kFoGyroFace = 0,
    kFoGyroOverlay = 1,
    kFoGyroVerticalOn2 = 2,
    kFoGyroVerticalOnAux = 3,
    kFoGyroVhfNavOn2 = 4,
    kFoGyroVhfNavOnAux = 5,
    kFoGyroElementCount = 6,
};
enum FoGyroMouseIndex : int32_t { kFoGyroVerticalArea = 0, kFoGyroVhfNavArea = 1 };
extern gauge::GaugeHeader fo_gyro_gauge;
void fo_gyro_gauge_callback(gauge::GaugeHeader* gauge, int32_t service, uintptr_t extra);

// ---------------------------------------------------------------- gauge `gyro_capt`
constexpr int32_t kGyroCaptWidth = 280;
constexpr int32_t kGyroCaptHeight = 150;
enum GyroCaptElementIndex : int32_t {
    kGyroCaptFace = 0,
    kGyroCaptOverlay = 1,
    kGyroCaptCompass = 2,
    kGyroCaptVertical = 3,
    kGyroCaptVhfNav = 4,
    kGyroCaptElementCount = 5,
};
enum GyroCaptMouseIndex : int32_t {
    kGyroCaptVerticalArea = 0,
    kGyroCaptVhfNavArea = 1,
    kGyroCaptCompassArea = 2
};
extern gauge::GaugeHeader gyro_capt_gauge;
void gyro_capt_gauge_callback(gauge::GaugeHeader* gauge, int32_t service, uintptr_t extra);

// ---------------------------------------------------------------- gauge `test`
constexpr int32_t kTestWidth = 199;
constexpr int32_t kTestHeight = 97;
enum TestElementIndex : int32_t {
    kTestBackground = 0,
    kTestCgLine = 1,
    kTestTatLine = 2,
    kTestElementCount = 3,
};
extern gauge::GaugeHeader test_gauge;
void test_gauge_callback(gauge::GaugeHeader* gauge, int32_t service, uintptr_t extra);

}  // namespace jet
