// The overhead lights strip `lights` (landing, runway turnoff and taxi lights, the APU switch with
// its status text, the two engine start switches and the exterior lights) and the APU instrument
// panel `ovhd_apu` (EGT and AC ammeter needles, four lamps).
//
// Reads: engines.apu_rpm_percent / apu_overspeed_flag / apu_low_oil_pressure_flag / apu_egt,
// electrical.generator_current (the APU generator) and lamp_bus_volts, the lamp mode.
// Writes: electrical_inputs.landing_lights_outboard / landing_lights_inboard / taxi_light_switch /
// anti_collision_switch (the electrical model drives the host's lights from them); engines.apu_switch,
// apu_start_request, apu_stop_request, apu_abort_flag, engine_1_start_switch, engine_2_start_switch
// and the advance of apu_text_flash_counter (the engine and APU model reads and clears them).
//
// Bitmaps: lights 4900..4931, ovhd_apu 4950..4960.
#pragma once

#include <cstdint>

#include "host/gauge.h"

namespace jet {

constexpr int32_t kLightsWidth = 1090;
constexpr int32_t kLightsHeight = 130;
constexpr int32_t kOvhdApuWidth = 220;
constexpr int32_t kOvhdApuHeight = 110;

enum LightsElementIndex : int32_t {
    kLightsPanel = 0,
    kLightsOverlay = 1,
    kLightsInboardOn = 2,
    kLightsOutboard = 3,
    kLightsInboardOff = 4,
    kLightsRunwayTurnoff = 5,
    kLightsTaxi = 6,
    kLightsApuSwitch = 7,
    kLightsApuText = 8,
    kLightsEngine1Start = 9,
    kLightsEngine2Start = 10,
    kLightsLogo = 11,
    kLightsPosition = 12,
    kLightsAntiCollision = 13,
    kLightsWing = 14,
    kLightsWheelWell = 15,
    kLightsElementCount = 16,
};

// The mouse areas in table order.
enum LightsMouseArea : int32_t {
    kLightsAreaOutboardWithInboard = 0,
    kLightsAreaOutboard = 1,
    kLightsAreaInboard = 2,
    kLightsAreaRunwayTurnoff = 3,
    kLightsAreaTaxi = 4,
    kLightsAreaApuDown = 5,
    kLightsAreaApuUp = 6,
    kLightsAreaEngine1Down = 7,
    kLightsAreaEngine1Up = 8,
    kLightsAreaEngine2Down = 9,
    kLightsAreaEngine2Up = 10,
    kLightsAreaLogo = 11,
    kLightsAreaPositionDown = 12,
    kLightsAreaPositionUp = 13,
    kLightsAreaAntiCollision = 14,
    kLightsAreaWing = 15,
    kLightsAreaWheelWell = 16,
    kLightsAreaCount = 17,
};

enum OvhdApuElementIndex : int32_t {
    kOvhdApuPanel = 0,
    kOvhdApuOverlay = 1,
    kOvhdApuLowOilQuantity = 2,
    kOvhdApuEgtUnlit = 3,
    kOvhdApuEgtLit = 4,
    kOvhdApuLowOilPressure = 5,
    kOvhdApuHighOilTemp = 6,
    kOvhdApuOverSpeed = 7,
    kOvhdApuAmmeterUnlit = 8,
    kOvhdApuAmmeterLit = 9,
    kOvhdApuNeedleCap = 10,
    kOvhdApuElementCount = 11,
};

// Position light switch: 0 STEADY, 1 OFF, 2 STROBE & STEADY.
enum PositionLight : uint8_t {
    kPositionSteady = 0,
    kPositionOff = 1,
    kPositionStrobeAndSteady = 2,
};

// APU switch: 0 OFF, 1 ON, 2 START (springs back to ON).
enum ApuSwitch : uint8_t {
    kApuSwitchOff = 0,
    kApuSwitchOn = 1,
    kApuSwitchStart = 2,
};

constexpr uint8_t kApuSwitchTimerHeld = 18;
constexpr uint8_t kApuSwitchSpringBack = 17;
constexpr uint8_t kApuTextFlashEnd = 60;
constexpr uint32_t kApuTextChars = 38;

struct LightsPanelState {
    int32_t runway_turnoff_lights_switch = 0;
    int32_t wheel_well_lights_switch = 0;
    uint8_t apu_switch_timer = kApuSwitchTimerHeld;
    uint8_t position_light_switch = kPositionOff;
    uint8_t position_light_request = kPositionOff;
};
extern LightsPanelState lights_panel;

// The APU status text for the APU speed r (percent) and the start request, into `out` of `size`
// bytes (at most kApuTextChars + 1 are used).
void format_apu_text(char* out, uint32_t size, double r, bool start_request);

extern gauge::GaugeHeader lights_gauge;
// Pre-install: the position and landing light switches settled to the host's lights; pre-update:
// the APU switch spring-back, the text flash, the position lights kept in step with the host, the
// inboard light pictures.
void lights_gauge_callback(gauge::GaugeHeader* gauge, int32_t service, uintptr_t extra);

extern gauge::GaugeHeader ovhd_apu_gauge;
// Pre-draw: the lighting overlay, the needle copies and the four lamps.
void ovhd_apu_gauge_callback(gauge::GaugeHeader* gauge, int32_t service, uintptr_t extra);

}  // namespace jet
