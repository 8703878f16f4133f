// The flap position indicator `flap` (flap_gear.h): its needle with the hold while the flaps cannot
// move, the flap motor's start, loop and stop sounds, and the two boxes that step the flap handle.
#include <algorithm>

#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/audio.h"
#include "aircraft/core/flap_detents.h"
#include "aircraft/core/host_link.h"
#include "aircraft/engine_panels/flap_gear.h"

namespace jet {

FlapIndicatorState flap_indicator;

namespace {

constexpr uint8_t kFlapsInoperative = 0x01;  // bit 0 of 0x32F8
constexpr uint8_t kMotorCounterTop = 14;
constexpr uint8_t kMotorCounterBack = 13;

// ---------------------------------------------------------------- motor sounds
void motor_sounds(double host_flaps) {
    FlapIndicatorState& f = flap_indicator;
    const bool moving = sound_enabled != 0 && host_flaps != f.previous_host_flaps &&
                        (mirrors.fsuipc_out_32f8 & kFlapsInoperative) == 0 && f.flap_hold == 0;
    if (moving) {
        if (f.flap_motor_counter == 0) play_table_cue("FlapMotorStart");
        if (f.flap_motor_counter == kFlapMotorLoopAt && f.flap_motor_loop_running == 0) {
            f.flap_motor_loop = play_table_cue("FlapMotorCont");
            f.flap_motor_loop_running = 1;
        }
        f.flap_motor_counter =
            f.flap_motor_counter >= kMotorCounterTop ? kMotorCounterBack : f.flap_motor_counter + 1;
    } else if (sound_enabled != 0 && f.flap_motor_counter != 0) {
        play_table_cue("FlapMotorStop");
        f.flap_motor_counter = 0;
        // A motion too short for the loop has no sound to stop.
        if (f.flap_motor_loop_running != 0) stop_cue(f.flap_motor_loop, 1);
        f.flap_motor_loop_running = 0;
    }
}

// ---------------------------------------------------------------- indication
// While the flaps are held the needle stays where they stopped; once they can move again it waits
// until the host's flaps come back to that place from the side of the selected detent.
void indication(double host_flaps) {
    FlapIndicatorState& f = flap_indicator;
    if (electrical.bus_3_volts == 0) {
        f.shown_flap_position = 0.0;
    } else if (flaps.flaps_frozen != 0) {
        f.flap_hold = 1;
        f.shown_flap_position = f.held_flap_position;
    } else if (f.flap_hold != 0) {
        const int32_t selected = std::clamp(flaps.flap_target_detent, 0, kFlapDetentCount - 1);
        const bool from_below = flap_detents[selected] > f.held_flap_position;
        if (from_below ? host_flaps >= f.held_flap_position : host_flaps <= f.held_flap_position)
            f.flap_hold = 0;
    } else {
        f.shown_flap_position = host_flaps;
        f.held_flap_position = host_flaps;
    }
}

double flap_needle(gauge::Element*) {
    return flap_indicator.shown_flap_position;
}

int32_t retract_box(const gauge::PixPoint*, uint32_t event) {
    if (event == gauge::kMouseLeftSingle) key_hooks.flap_retract_request = 1;
    return 0;
}

int32_t extend_box(const gauge::PixPoint*, uint32_t event) {
    if (event == gauge::kMouseLeftSingle) key_hooks.flap_extend_request = 1;
    return 0;
}

// ---------------------------------------------------------------- tables
constexpr uint32_t kFaceBitmap = 4300;
constexpr uint32_t kNeedleBitmap = 4301;
constexpr int32_t kPivotX = 99;
constexpr int32_t kPivotY = 100;
constexpr int32_t kNeedlePivotX = 3;  // in the needle bitmap, which points up
constexpr int32_t kNeedlePivotY = 66;

constexpr gauge::NeedlePoint kFlapScale[] = {
    {0, 29, 98},      {409, 42, 55},     {819, 82, 29},     {2048, 127, 33},  {4096, 162, 65},
    {6144, 170, 100}, {10240, 162, 136}, {12288, 135, 162}, {16384, 99, 172},
};

gauge::NeedleElement needle = {
    {gauge::ElementKind::Needle, gauge::kImageTransparent, kPivotX, kPivotY, nullptr, flap_needle, 0.0},
    kNeedleBitmap,
    kNeedlePivotX,
    kNeedlePivotY,
    kFlapScale,
    sizeof kFlapScale / sizeof kFlapScale[0]};
gauge::Element* const after_face[] = {&needle.base, nullptr};
gauge::StaticImageElement face = {{gauge::ElementKind::StaticImage, 0, 0, 0, after_face, nullptr, 0.0},
                                  kFaceBitmap};

constexpr uint32_t kStepEvents = gauge::kMouseLeftSingle | gauge::kMouseRepeat;
const gauge::MouseRect kMouse[] = {
    {gauge::MouseRectType::ChildFunc, 40, 28, 120, 72, gauge::kCursorDownArrow, nullptr, kStepEvents,
     retract_box, 0},
    {gauge::MouseRectType::ChildFunc, 40, 101, 120, 72, gauge::kCursorUpArrow, nullptr, kStepEvents,
     extend_box, 0},
    {gauge::MouseRectType::End, 0, 0, 0, 0, gauge::kCursorNone, nullptr, 0, nullptr, 0},
};

}  // namespace

void flap_gauge_callback(gauge::GaugeHeader*, int32_t service, uintptr_t) {
    if (service != gauge::kPreDraw) return;
    const double host_flaps = refresh_host_value(HostVar::kTrailingEdgeFlaps);
    motor_sounds(host_flaps);
    flap_indicator.previous_host_flaps = host_flaps;
    indication(host_flaps);
}

gauge::GaugeHeader flap_gauge = {
    gauge::kGaugeHeaderVersion,
    "flap",
    &face.base,
    kMouse,
    flap_gauge_callback,
    kFlapWidth,
    kFlapHeight,
    nullptr,
    nullptr,
};

}  // namespace jet
