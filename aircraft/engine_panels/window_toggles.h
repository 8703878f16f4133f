// The panel-window toggle gauges: small icons that open and close the other panel windows. Each is
// pure data: one picture and one 19 x 19 hand-cursor rectangle whose left click makes the host send
// the window's key event (65907..65913 are the host's panel-window toggles 1 to 7).
#pragma once

#include <cstdint>

#include "host/gauge.h"

namespace jet {

constexpr int32_t kWindowToggleSize = 19;

struct WindowToggleRow {
    const char* gauge;
    uint32_t key_event;
    uint32_t bitmap;
    uint32_t image_flags;  // the close icon of the overhead window is drawn transparent
};
inline constexpr WindowToggleRow kWindowToggles[] = {
    {"toggle_radio", 65907, 4020, gauge::kImageLuminous},
    {"toggle_gps", 65908, 4021, gauge::kImageLuminous},
    {"toggle_throttles", 65909, 4022, gauge::kImageLuminous},
    {"toggle_lights", 65910, 4023, gauge::kImageLuminous},
    {"toggle_clock", 65911, 4024, gauge::kImageLuminous},
    {"toggle_overhead1", 65912, 4025, gauge::kImageLuminous},
    {"toggle_overhead1_close", 65912, 4026, gauge::kImageTransparent},
    {"toggle_radio2", 65913, 4027, gauge::kImageLuminous},
    {"toggle_map", 66432, 4028, gauge::kImageLuminous},
    {"toggle_atc", 66513, 4029, gauge::kImageLuminous},
};
inline constexpr uint32_t kWindowToggleCount = sizeof kWindowToggles / sizeof kWindowToggles[0];

extern gauge::GaugeHeader toggle_radio_gauge;
extern gauge::GaugeHeader toggle_gps_gauge;
extern gauge::GaugeHeader toggle_throttles_gauge;
extern gauge::GaugeHeader toggle_lights_gauge;
extern gauge::GaugeHeader toggle_clock_gauge;
extern gauge::GaugeHeader toggle_overhead1_gauge;
extern gauge::GaugeHeader toggle_overhead1_close_gauge;
extern gauge::GaugeHeader toggle_radio2_gauge;
extern gauge::GaugeHeader toggle_map_gauge;
extern gauge::GaugeHeader toggle_atc_gauge;

}  // namespace jet
