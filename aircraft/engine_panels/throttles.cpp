// The control stand `throttles` with the fire control panel, and its three drag strips
// (throttles.h).
#include "aircraft/engine_panels/throttles.h"

#include <algorithm>
#include <cmath>

#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/audio.h"
#include "aircraft/core/elements.h"
#include "aircraft/core/flap_detents.h"
#include "aircraft/core/host_link.h"
#include "aircraft/engine_panels/lamps.h"

namespace jet {

// Turns a height on a strip image into a lever value along the curve (h - y) * 16384 / (h + y), so
// the top gives 16384 and the bottom 0. It is not linear: with h = 368, the middle y = 184 gives
// 184 * 16384 / 552, about 5461 rather than 8192. A height of 0 or less returns false and leaves
// `value` as it was.
bool strip_lever_value(int32_t image_height, int32_t y, double& value) {
    if (image_height <= 0) return false;
    const double h = image_height;
    // A drag can run past the image, so y is pinned to its edges first: y = -20 counts as 0 and
    // gives 16384. This also keeps h + at above zero for the division.
    const double at = std::clamp(static_cast<double>(y), 0.0, h);
    value = std::clamp((h - at) * 16384.0 / (h + at), 0.0, 16384.0);
    return true;
}

namespace {

// One less than the 16384 that strip_lever_value can return, so code that subtracts a strip value
// from it has to clamp: 16383 - 16384 is -1.
constexpr double kLeverFull = 16383.0;
// Floor for the value behind the trim pointers. At the sliders' scales of 140 and 180 it stands
// for about 15.7 pixels on the right pointer and 20.2 on the left.
constexpr double kTrimPointerLowest = -0.112;
// The comparison is strict: 23 does not light the wheel well lamp, 24 does.
constexpr uint8_t kWheelWellVoltsAbove = 23;
constexpr uint8_t kSpeedBrakeMarkerReady = 36;  // the marker's "$": the arming has settled
constexpr uint16_t kHandleCounterCap = 414;     // a handle at its cap has acted and stays so

// Anything but zero counts as on, a negative value included.
bool on(HostVar var) {
    return host_value(var) != 0.0;
}
bool battery() {
    return on(HostVar::kBatteryMaster);
}

// ---------------------------------------------------------------- bitmaps
constexpr uint32_t kBitmapPlate = 8000;
constexpr uint32_t kBitmapOverlay = 8001;  // four pieces, 8001..8004
constexpr uint32_t kBitmapParkingBrakeLight = 8005;
// An icon's images have consecutive numbers, which explains the gaps: this lever takes 8006 and
// 8007, so the next one starts at 8008. An added image would run into the following bitmap.
constexpr uint32_t kBitmapStartLever1 = 8006;  // cutoff, idle
constexpr uint32_t kBitmapStartLever2 = 8008;
constexpr uint32_t kBitmapTrimMotion = 8010;
constexpr uint32_t kBitmapLeftTrimUnlit = 8011;
constexpr uint32_t kBitmapLeftTrimLit = 8012;
constexpr uint32_t kBitmapRightTrimUnlit = 8013;
constexpr uint32_t kBitmapRightTrimLit = 8014;
constexpr uint32_t kBitmapSpeedBrakeLever = 8015;
constexpr uint32_t kBitmapFlapHandle = 8016;
constexpr uint32_t kBitmapThrustLever1 = 8017;
constexpr uint32_t kBitmapThrustLever2 = 8018;
constexpr uint32_t kBitmapThrustKnob1 = 8019;
constexpr uint32_t kBitmapThrustKnob2 = 8020;
constexpr uint32_t kBitmapParkingBrakeHandle = 8021;  // released, set
constexpr uint32_t kBitmapDetectorSwitch1 = 8023;     // normal, inhibited
constexpr uint32_t kBitmapDetectorSwitch2 = 8025;
constexpr uint32_t kBitmapWheelWell = 8027;
constexpr uint32_t kBitmapEngine1OverheatDim = 8028;
constexpr uint32_t kBitmapEngine1OverheatBright = 8029;
constexpr uint32_t kBitmapTestSwitch = 8030;  // overheat test, centre, fire test
constexpr uint32_t kBitmapApuDetInopDim = 8033;
constexpr uint32_t kBitmapApuDetInopBright = 8034;
constexpr uint32_t kBitmapApuBottleDim = 8035;
constexpr uint32_t kBitmapApuBottleBright = 8036;
constexpr uint32_t kBitmapEngine2OverheatDim = 8037;
constexpr uint32_t kBitmapEngine2OverheatBright = 8038;
constexpr uint32_t kBitmapLeftBottleDim = 8039;
constexpr uint32_t kBitmapLeftBottleBright = 8040;
constexpr uint32_t kBitmapRightBottleDim = 8041;
constexpr uint32_t kBitmapRightBottleBright = 8042;
constexpr uint32_t kBitmapLeftBottleTest = 8043;
constexpr uint32_t kBitmapRightBottleTest = 8044;
constexpr uint32_t kBitmapApuBottleTest = 8045;
// The handle's state is used directly as the image index, so the lit and unlit sets must keep the
// same order. State 1, pulled, shows 8047 unlit and 8051 lit.
constexpr uint32_t kBitmapEngine1HandleUnlit = 8046;  // four images each: in, pulled, right, left
constexpr uint32_t kBitmapEngine1HandleLit = 8050;
constexpr uint32_t kBitmapApuHandleUnlit = 8054;
constexpr uint32_t kBitmapApuHandleLit = 8058;
constexpr uint32_t kBitmapEngine2HandleUnlit = 8062;
constexpr uint32_t kBitmapEngine2HandleLit = 8066;
constexpr uint32_t kBitmapStabTrimCutout = 8070;       // normal, cut out
constexpr uint32_t kBitmapAutopilotTrimCutout = 8072;  // normal, cut out
constexpr uint32_t kBitmapThrustStrip = 8080;
constexpr uint32_t kBitmapSpeedBrakeStrip = 8081;
constexpr uint32_t kBitmapFlapStrip = 8082;

// The strips' first images and their heights: the mapping needs the height of the image the
// saved element shows.
struct StripImage {
    // The key by which strip_image_height() recognises a strip.
    uint32_t bitmap;
    int32_t height;
};
// Each strip that can be dragged needs its row: for a bitmap not listed here the height comes out
// as 0, and strip_lever_value then refuses the drag.
constexpr StripImage kStripImages[] = {
    {kBitmapThrustStrip, kThrustStripHeight},
    {kBitmapSpeedBrakeStrip, kSpeedBrakeStripHeight},
    {kBitmapFlapStrip, kFlapStripHeight},
};

// 0 for no element, another kind of element or an image that is not a strip's.
int32_t strip_image_height(const gauge::Element* element) {
    // The kind is checked before the cast because only a StaticImageElement has its bitmap where
    // the next line reads it. The cast also relies on the element's base being its first member.
    if (element == nullptr || element->kind != gauge::ElementKind::StaticImage) return 0;
    const uint32_t bitmap = reinterpret_cast<const gauge::StaticImageElement*>(element)->bitmap;
    for (const StripImage& s : kStripImages) {
        if (s.bitmap == bitmap) return s.height;
    }
    return 0;
}

// Joins the saved strip element and the mouse point into a lever value. A null point, a null strip
// or an unknown image gives false and leaves `value` alone, so callers must test the result before
// they use it.
bool strip_value(const gauge::Element* strip, const gauge::PixPoint* point, double& value) {
    if (point == nullptr) return false;
    return strip_lever_value(strip_image_height(strip), point->y, value);
}

// ---------------------------------------------------------------- element values
double start_lever_1_icon(gauge::Element*) {
    return on(HostVar::kEngine1FuelControl) ? 1.0 : 0.0;
}
double start_lever_2_icon(gauge::Element*) {
    return on(HostVar::kEngine2FuelControl) ? 1.0 : 0.0;
}
double trim_pointer(gauge::Element*) {
    // Only the low end is limited here; a high trim value moves the pointer on without a stop.
    return std::max(host_value(HostVar::kElevatorTrim), kTrimPointerLowest);
}
double speed_brake_lever_value(gauge::Element*) {
    // The host's handle position is taken as a fraction of full travel: 0.5 becomes 8191.5. The
    // clamp keeps the picture within its slot when the fraction leaves 0 to 1.
    return std::clamp(host_value(HostVar::kSpeedBrakeHandle) * kLeverFull, 0.0, kLeverFull);
}
double flap_handle_position(gauge::Element*) {
    // The picture follows the chosen detent and not the mouse, so during a drag the handle jumps
    // from detent to detent as flap_strip_box stores a new one.
    return static_cast<double>(flap_handle_value(throttle_quadrant.flap_handle_detent));
}
double thrust_lever_1_value(gauge::Element*) {
    // A negative lever value is drawn as 0, so the lever picture does not move below its idle
    // place.
    return std::max(host_value(HostVar::kThrottle1Lever), 0.0);
}
double thrust_lever_2_value(gauge::Element*) {
    return std::max(host_value(HostVar::kThrottle2Lever), 0.0);
}
double parking_brake_icon(gauge::Element*) {
    return host_value(HostVar::kParkingBrake) > 0.0 ? 1.0 : 0.0;
}
double detector_switch_1_icon(gauge::Element*) {
    return throttle_quadrant.engine_1_overheat_detector_switch != 0 ? 1.0 : 0.0;
}
double detector_switch_2_icon(gauge::Element*) {
    return throttle_quadrant.engine_2_overheat_detector_switch != 0 ? 1.0 : 0.0;
}
double test_switch_icon(gauge::Element*) {
    // The state itself is the image number, so kOverheatTest, kFireBellNormal and kFireTest must
    // follow the order of the pictures: overheat test, centre, fire test.
    return throttle_quadrant.fire_bell_state;
}
double engine_1_handle_icon(gauge::Element*) {
    // Used by both the unlit and the lit picture of this handle, so the two agree on its position
    // when the lit one is shown over the other.
    return engines.engine_1_fire_handle;
}
double apu_handle_icon(gauge::Element*) {
    return engines.apu_fire_handle;
}
double engine_2_handle_icon(gauge::Element*) {
    return engines.engine_2_fire_handle;
}
double stab_trim_cutout_icon(gauge::Element*) {
    return throttle_quadrant.stab_trim_cutout_switch != 0 ? 1.0 : 0.0;
}
double autopilot_trim_cutout_icon(gauge::Element*) {
    return throttle_quadrant.autopilot_trim_cutout_switch != 0 ? 1.0 : 0.0;
}

// ---------------------------------------------------------------- pre-draw
constexpr HostVar kRefreshed[] = {
    HostVar::kBatteryMaster,  HostVar::kEngine1FuelControl, HostVar::kEngine2FuelControl,
    HostVar::kParkingBrake,   HostVar::kAutopilotEngaged,   HostVar::kTrailingEdgeFlaps,
    HostVar::kElevatorTrim,   HostVar::kSpeedBrakeHandle,   HostVar::kThrottle1Lever,
    HostVar::kThrottle2Lever,
};

// A detection lamp: lit only in the overheat test with the battery on and its detector switch
// (if it has one) off. Lit it shows at the selected brightness; dark, its bright copy shows with
// the lamp test and its dim copy is hidden.
// The quadrant's own element chain, resolved once for its pre-draws.
ElementChain throttles_chain;

// Sets the visibility of both copies and also records in `lamp` whether the detection itself is
// lit. The lamp test does not count as lit: it shows the bright picture while `lamp` stays 0.
void detection_lamp(const ElementList& first, int32_t dim, int32_t bright, bool inhibited, uint8_t& lamp) {
    const bool lit = throttle_quadrant.fire_bell_state == kOverheatTest && battery() && !inhibited;
    lamp = lit ? 1 : 0;
    if (lit) {
        // Any mode other than dim gives the bright copy, the lamp test mode included.
        const bool bright_lit = display_gates.lamp_mode != kLampModeDim;
        show_element_when(first, dim, !bright_lit);
        show_element_when(first, bright, bright_lit);
        return;
    }
    hide_element(first, dim);
    show_element_when(first, bright, display_gates.lamp_test != 0);
}

// The pictures of one bottle: a dim and bright pair for the discharged light, and a separate light
// for the bottle test.
struct BottleLamp {
    int32_t dim;
    int32_t bright;
    int32_t test_light;
    int bottle;  // fire_handles.bottle_discharged: 0 left, 1 right, 2 APU
};
constexpr BottleLamp kBottleLamps[] = {
    {kThrottlesLeftBottleDim, kThrottlesLeftBottleBright, kThrottlesLeftBottleTest, 0},
    {kThrottlesRightBottleDim, kThrottlesRightBottleBright, kThrottlesRightBottleTest, 1},
    {kThrottlesApuBottleDim, kThrottlesApuBottleBright, kThrottlesApuBottleTest, 2},
};

// Runs once for each draw, and its counters count draws, not seconds. The order matters: the host
// values are refreshed first, and the fire test counter is advanced before the lamps, which read
// fire_bell_state.
void throttles_pre_draw(ElementList first) {
    refresh_host_values<kRefreshed>();
    ThrottleQuadrantState& q = throttle_quadrant;

    // The overlay pieces have no unlit partner, as the plate lies under them. The trim pointers
    // do, so lighting the pedestal has to swap lit and unlit copies.
    static constexpr int32_t kLit[] = {kThrottlesOverlayQuadrantLeft, kThrottlesOverlayQuadrantRight,
                                       kThrottlesOverlayFireLeft,     kThrottlesOverlayFireRight,
                                       kThrottlesLeftTrimLit,         kThrottlesRightTrimLit};
    static constexpr int32_t kUnlit[] = {kThrottlesLeftTrimUnlit, kThrottlesRightTrimUnlit};
    apply_lighting<kLit, kUnlit>(first, panel_lit(LightingGroup::Pedestal));

    // The light needs the battery as well as the brake, while the handle picture follows the brake
    // alone: on a dead aircraft the handle still shows set with the light out.
    show_element_when(first, kThrottlesParkingBrakeLight,
                      host_value(HostVar::kParkingBrake) > 0.0 && battery());
    // Taken by reference, since the count is shared state and is run down here. The marker is
    // decided before the count drops, so a count of 3 shows it for three draws. The count runs
    // down even while the autopilot or missing power hides the marker.
    uint8_t& trim_count = aural_effects.trim_motion_count;
    show_element_when(first, kThrottlesTrimMotion,
                      panel_powered() && trim_count != 0 && host_value(HostVar::kAutopilotEngaged) == 0.0);
    // The count stops at 0: the marker goes out when the trim has been still for a moment.
    if (trim_count > 0) --trim_count;

    // Springs the test switch back to centre. A click sets the counter to 0; with a limit of 16,
    // the next 16 draws raise it to 16 with the position kept, and the one after sets the switch
    // to normal. The counter then rests at the limit and cannot overflow.
    if (q.fire_test_counter >= kTestCounterHeld) {
        q.fire_bell_state = kFireBellNormal;
    } else {
        ++q.fire_test_counter;
    }

    detection_lamp(first, kThrottlesEngine1OverheatDim, kThrottlesEngine1OverheatBright,
                   q.engine_1_overheat_detector_switch != 0, q.engine_1_overheat_lamp);
    detection_lamp(first, kThrottlesEngine2OverheatDim, kThrottlesEngine2OverheatBright,
                   q.engine_2_overheat_detector_switch != 0, q.engine_2_overheat_lamp);
    // The APU lamp has no detector switch of its own, so nothing inhibits it.
    detection_lamp(first, kThrottlesApuDetInopDim, kThrottlesApuDetInopBright, false,
                   q.apu_detector_inop_lamp);

    // One battery reading serves the bottle lamps, the fire handles and the bottle test, so these
    // agree within a draw.
    const bool powered = battery();
    // A discharged bottle lights its own pair here and is left out of the bottle test further
    // down, so the two lights of a bottle do not report opposite states.
    for (const BottleLamp& b : kBottleLamps)
        apply_lamp_pair(first, b.dim, b.bright, fire_handles.bottle_discharged[b.bottle] != 0, powered);

    // Read after the counter above may have centred the switch, so the fire test lights go out in
    // the same draw as the switch picture springs back.
    const bool fire_test = q.fire_bell_state == kFireTest;
    // This lamp goes by the panel voltages instead of the battery switch, and one of the two above
    // the threshold is enough.
    show_element_when(first, kThrottlesWheelWell,
                      (electrical.panel_power_1_volts > kWheelWellVoltsAbove ||
                       electrical.panel_power_2_volts > kWheelWellVoltsAbove) &&
                          fire_test);
    // The unlit handles stay visible; the lit ones are drawn over them at the same place.
    for (int32_t lit : {kThrottlesEngine1HandleLit, kThrottlesApuHandleLit, kThrottlesEngine2HandleLit})
        show_element_when(first, lit, powered && fire_test);

    // The bottle test runs its 16 draws whatever the power; its lights need the battery.
    const bool bottle_test = q.bottle_test_counter < kTestCounterHeld;
    // `bottle_test` was taken before this step, so the counts 0 to 15 give the 16 draws. Stopping
    // at the limit keeps the counter from wrapping to 0 and starting the test again.
    if (bottle_test) ++q.bottle_test_counter;
    for (const BottleLamp& b : kBottleLamps)
        show_element_when(first, b.test_light,
                          bottle_test && powered && fire_handles.bottle_discharged[b.bottle] == 0);
}

// ---------------------------------------------------------------- clicks
bool left(uint32_t event) {
    // The event must equal a single left click exactly; one that carries further bits is refused.
    return event == gauge::kMouseLeftSingle;
}

// Start lever 1 or 2.
struct StartLever {
    // Nonzero in this variable means the lever is at idle, zero that it is at cutoff.
    HostVar fuel_control;
    uint32_t cutoff_event;
    uint32_t idle_event;
    // A member pointer, so that one function template can clear the flag of either engine.
    uint8_t EngineState::*starting;
};
constexpr StartLever kStartLevers[] = {
    {HostVar::kEngine1FuelControl, kEventEngine1Cutoff, kEventEngine1Idle, &EngineState::engine_1_starting},
    {HostVar::kEngine2FuelControl, kEventEngine2Cutoff, kEventEngine2Idle, &EngineState::engine_2_starting},
};

// Moves start lever `Lever`, an index into kStartLevers where 0 is engine 1. The direction comes
// from the host's fuel control and no position is kept here, so the picture changes once the host
// variable does.
template <int Lever>
int32_t start_lever_box(const gauge::PixPoint*, uint32_t event) {
    if (!left(event)) return 0;
    const StartLever& s = kStartLevers[Lever];
    if (on(s.fuel_control)) {
        play_click(kCueFuelLeverDown);
        send_host_event(s.cutoff_event, 0);
        // Cutting the fuel also ends a start in progress. Moving to idle leaves the flag as it is.
        engines.*s.starting = 0;
    } else {
        play_click(kCueFuelLeverUp);
        send_host_event(s.idle_event, 0);
    }
    return 0;
}

// toggle_on_left_click tests the event itself, which is why there is no left() check here.
int32_t detector_1_box(const gauge::PixPoint*, uint32_t event) {
    toggle_on_left_click(throttle_quadrant.engine_1_overheat_detector_switch, event);
    return 0;
}
int32_t detector_2_box(const gauge::PixPoint*, uint32_t event) {
    toggle_on_left_click(throttle_quadrant.engine_2_overheat_detector_switch, event);
    return 0;
}

// Starts the overheat or the fire test. The click only sets the position and restarts the counter;
// throttles_pre_draw lights the lamps and later centres the switch, so without draws the switch
// would stay where it was put.
template <uint8_t Position>
int32_t test_switch_box(const gauge::PixPoint*, uint32_t event) {
    if (!left(event)) return 0;
    throttle_quadrant.fire_test_counter = 0;
    throttle_quadrant.fire_bell_state = Position;
    return 0;
}

int32_t stab_trim_cutout_box(const gauge::PixPoint*, uint32_t event) {
    ThrottleQuadrantState& q = throttle_quadrant;
    // The result says whether the switch moved. Other events leave here, so they cannot overwrite
    // the stored trim value.
    if (!toggle_on_left_click(q.stab_trim_cutout_switch, event)) return 0;
    // The switch has already toggled, so nonzero means it has just been cut out. The trim input of
    // that moment is stored then; switching back to normal leaves the stored value in place.
    if (q.stab_trim_cutout_switch != 0) q.stab_trim_cutout_value = mirrors.fsuipc_in_0bc0;
    return 0;
}
int32_t autopilot_trim_cutout_box(const gauge::PixPoint*, uint32_t event) {
    toggle_on_left_click(throttle_quadrant.autopilot_trim_cutout_switch, event);
    return 0;
}

// The fire handles in the boxes' order: engine 1, APU, engine 2, each with its counter (the
// counters run engine 1, engine 2, APU).
struct FireHandle {
    // The handle's state in EngineState, as a member pointer so that the box templates can work on
    // any of the three.
    uint8_t EngineState::*handle;
    // Index into fire_handle_counter, which is not the row number: row 1, the APU, uses counter 2,
    // and row 2, engine 2, uses counter 1. Using the row number instead would reset the wrong
    // engine's counter.
    int counter;
};
constexpr FireHandle kFireHandles[] = {
    {&EngineState::engine_1_fire_handle, 0},
    {&EngineState::apu_fire_handle, 2},
    {&EngineState::engine_2_fire_handle, 1},
};

// A click on the middle of a handle. From in it goes to pulled; from any other position, turned
// ones included, it goes straight back in.
template <int Handle>
int32_t fire_handle_pull_box(const gauge::PixPoint*, uint32_t event) {
    if (!left(event)) return 0;
    const FireHandle& h = kFireHandles[Handle];
    uint8_t& handle = engines.*h.handle;
    if (handle != kFireHandleIn) {
        handle = kFireHandleIn;
        uint16_t& counter = fire_handles.fire_handle_counter[h.counter];
        // Pushing the handle in takes back a discharge that is still counting: 200 returns to 0.
        // At 414 or more it has acted, and the counter keeps its value.
        if (counter < kHandleCounterCap) counter = 0;
    } else {
        handle = kFireHandlePulled;
    }
    play_click(kCueFireOut);
    return 0;
}

// Turning: from pulled towards the side, or from the other side back to pulled; an unpulled handle
// does not turn.
template <int Handle, uint8_t Towards, uint8_t Away>
int32_t fire_handle_turn_box(const gauge::PixPoint*, uint32_t event) {
    if (!left(event)) return 0;
    uint8_t& handle = engines.*kFireHandles[Handle].handle;
    // Turning to the opposite side takes two clicks. On the left box a handle turned right first
    // returns to pulled, and the next click turns it left.
    if (handle == kFireHandlePulled) {
        handle = Towards;
    } else if (handle == Away) {
        handle = kFireHandlePulled;
    } else {
        // Leaves before the sound: a handle that is in, or already turned to this side, neither
        // moves nor clicks.
        return 0;
    }
    play_click(kCueFireOut);
    return 0;
}

// Clears the shared sound state once; it is not a switch that stays on.
int32_t horn_cutout_box(const gauge::PixPoint*, uint32_t event) {
    if (left(event)) aural_effects.throttle_sound_state = 0;
    return 0;
}
// Restarts the 16 draws of the bottle test from the beginning, also when one is already running.
int32_t bottle_test_box(const gauge::PixPoint*, uint32_t event) {
    if (left(event)) throttle_quadrant.bottle_test_counter = 0;
    return 0;
}

// ---------------------------------------------------------------- drag strips
enum class ThrustLevers { First, Both, Second };

// Drags one or both thrust levers, the template argument being fixed by the part of the strip the
// mouse box covers. The levers are moved by host events alone, and the pictures follow the host's
// lever values.
template <ThrustLevers Levers>
int32_t thrust_strip_box(const gauge::PixPoint* point, uint32_t event) {
    double v = 0.0;
    // The event is tested first, so strip_value fills `v` for drags only. A strip that is not
    // recognised sends nothing, where going on would send 0 and pull the levers to idle.
    if (event != gauge::kMouseLeftDrag || !strip_value(throttle_quadrant.thrust_lever_strip, point, v))
        return 0;
    // strip_lever_value keeps `v` within 0 to 16384, so the conversion to unsigned cannot meet a
    // negative number. A drag to the middle of the strip gives 5461.
    const auto value = static_cast<uint32_t>(std::trunc(v));
    // `Both` passes this test and the next one, so each lever receives the same value.
    if (Levers != ThrustLevers::Second) send_host_event(kEventThrottle1Set, value);
    if (Levers != ThrustLevers::First) send_host_event(kEventThrottle2Set, value);
    return 0;
}

// A left drag moves the lever. A right click also moves it to the clicked point first and then
// applies the arming rule to that new position.
int32_t speed_brake_strip_box(const gauge::PixPoint* point, uint32_t event) {
    const bool right = event == gauge::kMouseRightSingle;
    double v = 0.0;
    if ((event != gauge::kMouseLeftDrag && !right) ||
        !strip_value(throttle_quadrant.speed_brake_strip, point, v))
        return 0;
    SpeedBrakeState& sb = speed_brake;
    // The strip value is turned round, as this lever extends downwards: the top gives -1, clamped
    // to 0, and the bottom gives 16383. The middle gives 16383 - 5461.3, about 10922.
    sb.speed_brake_lever = std::clamp(kLeverFull - v, 0.0, kLeverFull);
    if (!right) return 0;
    // The lever is exactly 0 only at the top edge: on a strip 228 high, y = 1 already gives about
    // 142. So a right click arms only there, and only once the marker is ready.
    if (sb.speed_brake_lever == 0.0 && sb.speed_brake_marker == kSpeedBrakeMarkerReady) {
        sb.speed_brake_arm_request = 1;
    } else if (sb.speed_brake_armed != 0) {
        // While armed, a right click lower down does not leave the lever at the clicked point but
        // puts it back to 0.
        sb.speed_brake_lever = 0.0;
    }
    return 0;
}

// Drags the flap handle. The position is turned round as for the speed brake, so the top is 0, and
// then snapped to a detent; the handle has no place between two detents.
int32_t flap_strip_box(const gauge::PixPoint* point, uint32_t event) {
    double v = 0.0;
    if (event != gauge::kMouseLeftDrag || !strip_value(throttle_quadrant.flap_handle_strip, point, v))
        return 0;
    const double x = std::clamp(kLeverFull - v, 0.0, kLeverFull);
    const auto detent = static_cast<uint8_t>(nearest_flap_detent(x));
    throttle_quadrant.flap_handle_detent = detent;
    // Compared with the last detent held in `flaps`, which is not updated here. Until it catches
    // up, further drag events in the new detent ask for the sound again.
    if (detent != flaps.flap_last_handle_detent) play_table_cue("FlapHandle");
    return 0;
}

// ---------------------------------------------------------------- throttles tables
constexpr uint32_t kT = gauge::kImageTransparent;
// Does not include the hidden flag, unlike kLitFlags in panel_tables.h, so the tables below add kH
// to each lit copy.
constexpr uint32_t kLit = gauge::kImageTransparent | gauge::kImageBright;
// Marks elements that start hidden and appear when throttles_pre_draw shows them. Without it a
// lamp would be visible until the first pre-draw.
constexpr uint32_t kH = gauge::kImageHidden;

using gauge::Axis;
using gauge::ElementKind;

// Element records in the tables' order of arguments.
constexpr gauge::StaticImageElement static_image(uint32_t flags, int32_t x, int32_t y,
                                                 gauge::Element* const* next, uint32_t bitmap) {
    // A static picture has no callback; only its visibility changes.
    return {{ElementKind::StaticImage, flags, x, y, next, nullptr, 0.0}, bitmap};
}
constexpr gauge::IconElement icon(uint32_t flags, int32_t x, int32_t y, gauge::Element* const* next,
                                  gauge::ElementCallback callback, uint32_t bitmap, int32_t count) {
    return {{ElementKind::Icon, flags, x, y, next, callback, 0.0}, bitmap, count};
}
constexpr gauge::SliderElement vertical_slider(uint32_t flags, int32_t x, int32_t y,
                                               gauge::Element* const* next, gauge::ElementCallback callback,
                                               uint32_t bitmap, double scale) {
    // `scale` is in pixels for each unit of the callback's value, and a negative one moves the
    // picture up. With -0.017, a lever value of 16384 moves a thrust knob up about 278.5 pixels.
    return {{ElementKind::Slider, flags, x, y, next, callback, 0.0}, bitmap, Axis::Vertical, scale};
}

// The end of the chain, hence the null list. To insert an element, define it between its two
// neighbours, point its list at the one defined above it and let the one below name it. The
// elements are constinit but not const: they are set up before any code runs and stay writable.
constinit gauge::IconElement ap_trim_cutout =
    icon(kT, 437, 449, nullptr, autopilot_trim_cutout_icon, kBitmapAutopilotTrimCutout, 2);
gauge::Element* const after_stab_trim_cutout[] = {&ap_trim_cutout.base, nullptr};
constinit gauge::IconElement stab_trim_cutout =
    icon(kT, 416, 449, after_stab_trim_cutout, stab_trim_cutout_icon, kBitmapStabTrimCutout, 2);
gauge::Element* const after_engine_2_handle_lit[] = {&stab_trim_cutout.base, nullptr};
// Has the same place and callback as the unlit handle and follows it in the chain, so when shown
// it covers that picture exactly. The APU and engine 1 handles are paired in the same way.
constinit gauge::IconElement engine_2_handle_lit =
    icon(kLit | kH, 382, 533, after_engine_2_handle_lit, engine_2_handle_icon, kBitmapEngine2HandleLit, 4);
gauge::Element* const after_engine_2_handle[] = {&engine_2_handle_lit.base, nullptr};
constinit gauge::IconElement engine_2_handle =
    icon(kT, 382, 533, after_engine_2_handle, engine_2_handle_icon, kBitmapEngine2HandleUnlit, 4);
gauge::Element* const after_apu_handle_lit[] = {&engine_2_handle.base, nullptr};
constinit gauge::IconElement apu_handle_lit =
    icon(kLit | kH, 256, 533, after_apu_handle_lit, apu_handle_icon, kBitmapApuHandleLit, 4);
gauge::Element* const after_apu_handle[] = {&apu_handle_lit.base, nullptr};
constinit gauge::IconElement apu_handle =
    icon(kT, 256, 533, after_apu_handle, apu_handle_icon, kBitmapApuHandleUnlit, 4);
gauge::Element* const after_engine_1_handle_lit[] = {&apu_handle.base, nullptr};
constinit gauge::IconElement engine_1_handle_lit =
    icon(kLit | kH, 123, 533, after_engine_1_handle_lit, engine_1_handle_icon, kBitmapEngine1HandleLit, 4);
gauge::Element* const after_engine_1_handle[] = {&engine_1_handle_lit.base, nullptr};
constinit gauge::IconElement engine_1_handle =
    icon(kT, 123, 533, after_engine_1_handle, engine_1_handle_icon, kBitmapEngine1HandleUnlit, 4);
gauge::Element* const after_apu_bottle_test[] = {&engine_1_handle.base, nullptr};
// The three bottle test lights sit 30 pixels below the discharged lights of the same bottle, here
// at y 595 against 565.
constinit gauge::StaticImageElement apu_bottle_test =
    static_image(kLit | kH, 190, 595, after_apu_bottle_test, kBitmapApuBottleTest);
gauge::Element* const after_right_bottle_test[] = {&apu_bottle_test.base, nullptr};
constinit gauge::StaticImageElement right_bottle_test =
    static_image(kLit | kH, 492, 610, after_right_bottle_test, kBitmapRightBottleTest);
gauge::Element* const after_left_bottle_test[] = {&right_bottle_test.base, nullptr};
constinit gauge::StaticImageElement left_bottle_test =
    static_image(kLit | kH, 445, 610, after_left_bottle_test, kBitmapLeftBottleTest);
gauge::Element* const after_right_bottle_bright[] = {&left_bottle_test.base, nullptr};
constinit gauge::StaticImageElement right_bottle_bright =
    static_image(kLit | kH, 492, 580, after_right_bottle_bright, kBitmapRightBottleBright);
gauge::Element* const after_right_bottle_dim[] = {&right_bottle_bright.base, nullptr};
// The dim and bright copies of a lamp share one position, so code that shows one has to hide the
// other. A new lamp pair needs the same coordinates in both rows.
constinit gauge::StaticImageElement right_bottle_dim =
    static_image(kT | kH, 492, 580, after_right_bottle_dim, kBitmapRightBottleDim);
gauge::Element* const after_left_bottle_bright[] = {&right_bottle_dim.base, nullptr};
constinit gauge::StaticImageElement left_bottle_bright =
    static_image(kLit | kH, 445, 580, after_left_bottle_bright, kBitmapLeftBottleBright);
gauge::Element* const after_left_bottle_dim[] = {&left_bottle_bright.base, nullptr};
constinit gauge::StaticImageElement left_bottle_dim =
    static_image(kT | kH, 445, 580, after_left_bottle_dim, kBitmapLeftBottleDim);
gauge::Element* const after_engine_2_overheat_bright[] = {&left_bottle_dim.base, nullptr};
constinit gauge::StaticImageElement engine_2_overheat_bright =
    static_image(kLit | kH, 324, 548, after_engine_2_overheat_bright, kBitmapEngine2OverheatBright);
gauge::Element* const after_engine_2_overheat_dim[] = {&engine_2_overheat_bright.base, nullptr};
constinit gauge::StaticImageElement engine_2_overheat_dim =
    static_image(kT | kH, 324, 548, after_engine_2_overheat_dim, kBitmapEngine2OverheatDim);
gauge::Element* const after_apu_bottle_bright[] = {&engine_2_overheat_dim.base, nullptr};
constinit gauge::StaticImageElement apu_bottle_bright =
    static_image(kLit | kH, 190, 565, after_apu_bottle_bright, kBitmapApuBottleBright);
gauge::Element* const after_apu_bottle_dim[] = {&apu_bottle_bright.base, nullptr};
constinit gauge::StaticImageElement apu_bottle_dim =
    static_image(kT | kH, 190, 565, after_apu_bottle_dim, kBitmapApuBottleDim);
gauge::Element* const after_apu_det_inop_bright[] = {&apu_bottle_dim.base, nullptr};
constinit gauge::StaticImageElement apu_det_inop_bright =
    static_image(kLit | kH, 190, 535, after_apu_det_inop_bright, kBitmapApuDetInopBright);
gauge::Element* const after_apu_det_inop_dim[] = {&apu_det_inop_bright.base, nullptr};
constinit gauge::StaticImageElement apu_det_inop_dim =
    static_image(kT | kH, 190, 535, after_apu_det_inop_dim, kBitmapApuDetInopDim);
gauge::Element* const after_test_switch[] = {&apu_det_inop_dim.base, nullptr};
// Three images, one for each value test_switch_icon can return.
constinit gauge::IconElement test_switch =
    icon(kT, 58, 587, after_test_switch, test_switch_icon, kBitmapTestSwitch, 3);
gauge::Element* const after_engine_1_overheat_bright[] = {&test_switch.base, nullptr};
constinit gauge::StaticImageElement engine_1_overheat_bright =
    static_image(kLit | kH, 54, 548, after_engine_1_overheat_bright, kBitmapEngine1OverheatBright);
gauge::Element* const after_engine_1_overheat_dim[] = {&engine_1_overheat_bright.base, nullptr};
constinit gauge::StaticImageElement engine_1_overheat_dim =
    static_image(kT | kH, 54, 548, after_engine_1_overheat_dim, kBitmapEngine1OverheatDim);
gauge::Element* const after_wheel_well[] = {&engine_1_overheat_dim.base, nullptr};
constinit gauge::StaticImageElement wheel_well =
    static_image(kLit | kH, 190, 505, after_wheel_well, kBitmapWheelWell);
gauge::Element* const after_detector_2[] = {&wheel_well.base, nullptr};
// The lower numbers in the chain's names do not follow the screen: detectors, lamps and handles
// are placed by their coordinates alone, and these must match the boxes in kThrottlesMouse, here
// 324, 508.
constinit gauge::IconElement detector_2 =
    icon(kT, 324, 508, after_detector_2, detector_switch_2_icon, kBitmapDetectorSwitch2, 2);
gauge::Element* const after_detector_1[] = {&detector_2.base, nullptr};
constinit gauge::IconElement detector_1 =
    icon(kT, 54, 508, after_detector_1, detector_switch_1_icon, kBitmapDetectorSwitch1, 2);
gauge::Element* const after_parking_brake_handle[] = {&detector_1.base, nullptr};
constinit gauge::IconElement parking_brake_handle =
    icon(kT, 71, 381, after_parking_brake_handle, parking_brake_icon, kBitmapParkingBrakeHandle, 2);
gauge::Element* const after_thrust_knob_2[] = {&parking_brake_handle.base, nullptr};
// The knobs come after the levers in the chain and so lie over them. They also travel further for
// the same value, about 278.5 pixels at 16384 against 196.6 for the levers, so each knob rises
// along its lever.
constinit gauge::SliderElement thrust_knob_2 =
    vertical_slider(kT, 270, 300, after_thrust_knob_2, thrust_lever_2_value, kBitmapThrustKnob2, -0.017);
gauge::Element* const after_thrust_knob_1[] = {&thrust_knob_2.base, nullptr};
constinit gauge::SliderElement thrust_knob_1 =
    vertical_slider(kT, 130, 300, after_thrust_knob_1, thrust_lever_1_value, kBitmapThrustKnob1, -0.017);
gauge::Element* const after_thrust_lever_2[] = {&thrust_knob_1.base, nullptr};
constinit gauge::SliderElement thrust_lever_2 =
    vertical_slider(kT, 285, 320, after_thrust_lever_2, thrust_lever_2_value, kBitmapThrustLever2, -0.012);
gauge::Element* const after_thrust_lever_1[] = {&thrust_lever_2.base, nullptr};
constinit gauge::SliderElement thrust_lever_1 =
    vertical_slider(kT, 145, 320, after_thrust_lever_1, thrust_lever_1_value, kBitmapThrustLever1, -0.012);
gauge::Element* const after_flap_handle[] = {&thrust_lever_1.base, nullptr};
// The scale is positive, so the handle moves down as its value grows: 16383 gives about 246
// pixels.
constinit gauge::SliderElement flap_handle =
    vertical_slider(kT, 404, 128, after_flap_handle, flap_handle_position, kBitmapFlapHandle, 0.015);
gauge::Element* const after_speed_brake_lever[] = {&flap_handle.base, nullptr};
// Also moves down when extended, by about 172 pixels at the full value of 16383. This matches the
// reversed mapping in speed_brake_strip_box.
constinit gauge::SliderElement speed_brake_lever = vertical_slider(
    kT, 67, 88, after_speed_brake_lever, speed_brake_lever_value, kBitmapSpeedBrakeLever, 0.0105);
gauge::Element* const after_right_trim_lit[] = {&speed_brake_lever.base, nullptr};
// The lit and unlit pointers need the same place, callback and scale, or the pointer would jump
// when the lighting changes. The right pair moves 140 pixels for each unit of trim and the left
// pair 180.
constinit gauge::SliderElement right_trim_lit =
    vertical_slider(kLit | kH, 456, 281, after_right_trim_lit, trim_pointer, kBitmapRightTrimLit, 140.0);
gauge::Element* const after_right_trim_unlit[] = {&right_trim_lit.base, nullptr};
constinit gauge::SliderElement right_trim_unlit =
    vertical_slider(kT, 456, 281, after_right_trim_unlit, trim_pointer, kBitmapRightTrimUnlit, 140.0);
gauge::Element* const after_left_trim_lit[] = {&right_trim_unlit.base, nullptr};
constinit gauge::SliderElement left_trim_lit =
    vertical_slider(kLit | kH, 77, 266, after_left_trim_lit, trim_pointer, kBitmapLeftTrimLit, 180.0);
gauge::Element* const after_left_trim_unlit[] = {&left_trim_lit.base, nullptr};
constinit gauge::SliderElement left_trim_unlit =
    vertical_slider(kT, 77, 266, after_left_trim_unlit, trim_pointer, kBitmapLeftTrimUnlit, 180.0);
gauge::Element* const after_trim_motion[] = {&left_trim_unlit.base, nullptr};
constinit gauge::StaticImageElement trim_motion =
    static_image(kT | kH, 20, 250, after_trim_motion, kBitmapTrimMotion);
gauge::Element* const after_start_lever_2[] = {&trim_motion.base, nullptr};
constinit gauge::IconElement start_lever_2 =
    icon(kT, 264, 353, after_start_lever_2, start_lever_2_icon, kBitmapStartLever2, 2);
gauge::Element* const after_start_lever_1[] = {&start_lever_2.base, nullptr};
constinit gauge::IconElement start_lever_1 =
    icon(kT, 213, 353, after_start_lever_1, start_lever_1_icon, kBitmapStartLever1, 2);
gauge::Element* const after_parking_brake_light[] = {&start_lever_1.base, nullptr};
constinit gauge::StaticImageElement parking_brake_light =
    static_image(kLit | kH, 80, 360, after_parking_brake_light, kBitmapParkingBrakeLight);
gauge::Element* const after_overlay_4[] = {&parking_brake_light.base, nullptr};
// The overlay is laid out as four tiles that meet at x 271 and y 440. Pieces 1 and 2 are the upper
// two, 3 and 4 the lower two.
constinit gauge::StaticImageElement overlay_4 =
    static_image(kLit | kH, 271, 440, after_overlay_4, kBitmapOverlay + 3);
gauge::Element* const after_overlay_3[] = {&overlay_4.base, nullptr};
constinit gauge::StaticImageElement overlay_3 =
    static_image(kLit | kH, 0, 440, after_overlay_3, kBitmapOverlay + 2);
gauge::Element* const after_overlay_2[] = {&overlay_3.base, nullptr};
constinit gauge::StaticImageElement overlay_2 =
    static_image(kLit | kH, 271, 0, after_overlay_2, kBitmapOverlay + 1);
gauge::Element* const after_overlay_1[] = {&overlay_2.base, nullptr};
constinit gauge::StaticImageElement overlay_1 =
    static_image(kLit | kH, 0, 0, after_overlay_1, kBitmapOverlay);
gauge::Element* const after_plate[] = {&overlay_1.base, nullptr};
// The head of the chain, the one element the gauge header names. It has no flags: it is drawn
// opaque and always visible, below all the others.
constinit gauge::StaticImageElement plate = static_image(0, 0, 0, after_plate, kBitmapPlate);

// Rows of this kind call a function and leave the event field 0; kKey rows send a host event and
// have a null callback.
constexpr auto kFunc = gauge::MouseRectType::ChildFunc;
constexpr auto kKey = gauge::MouseRectType::ChildEvent;
constexpr uint32_t kHand = gauge::kCursorHand;
constexpr uint32_t kUp = gauge::kCursorUpArrow;
constexpr uint32_t kClick = gauge::kMouseLeftSingle;
// Used for the test switch and the bottle test. Repeated calls while the button is held keep
// setting the counter to 0, so the test lasts as long as the button is down and then runs out its
// draws.
constexpr uint32_t kHeld = gauge::kMouseLeftSingle | gauge::kMouseRepeat;

// Each fire handle, 57 pixels wide, is split into three columns of 19: left turn, pull, right
// turn. For engine 1 these start at x 123, 142 and 161. The number in angle brackets is the row in
// kFireHandles, so 1 is the APU and 2 is engine 2. A moved picture needs its box moved with it.
const gauge::MouseRect kThrottlesMouse[] = {
    {kKey, 451, 0, 91, 80, kHand, nullptr, kClick, nullptr, kEventPanelWindow3},
    {kKey, 71, 381, 98, 112, kHand, nullptr, kClick, nullptr, kEventParkingBrakes},
    {kFunc, 213, 353, 51, 137, kHand, nullptr, kClick, start_lever_box<0>, 0},
    {kFunc, 264, 353, 51, 137, kHand, nullptr, kClick, start_lever_box<1>, 0},
    {kFunc, 54, 508, 61, 36, kHand, nullptr, kClick, detector_1_box, 0},
    {kFunc, 324, 508, 61, 36, kHand, nullptr, kClick, detector_2_box, 0},
    {kFunc, 58, 587, 26, 33, kHand, nullptr, kHeld, test_switch_box<kOverheatTest>, 0},
    {kFunc, 84, 587, 26, 33, kHand, nullptr, kHeld, test_switch_box<kFireTest>, 0},
    {kFunc, 416, 449, 21, 58, kHand, nullptr, kClick, stab_trim_cutout_box, 0},
    {kFunc, 437, 449, 21, 58, kHand, nullptr, kClick, autopilot_trim_cutout_box, 0},
    {kFunc, 142, 533, 19, 103, kHand, nullptr, kClick, fire_handle_pull_box<0>, 0},
    {kFunc, 275, 533, 19, 103, kHand, nullptr, kClick, fire_handle_pull_box<1>, 0},
    {kFunc, 401, 533, 19, 103, kHand, nullptr, kClick, fire_handle_pull_box<2>, 0},
    {kFunc, 123, 549, 19, 103, kUp, nullptr, kClick,
     fire_handle_turn_box<0, kFireHandleTurnedLeft, kFireHandleTurnedRight>, 0},
    {kFunc, 256, 549, 19, 103, kUp, nullptr, kClick,
     fire_handle_turn_box<1, kFireHandleTurnedLeft, kFireHandleTurnedRight>, 0},
    {kFunc, 382, 549, 19, 103, kUp, nullptr, kClick,
     fire_handle_turn_box<2, kFireHandleTurnedLeft, kFireHandleTurnedRight>, 0},
    {kFunc, 161, 549, 19, 103, kUp, nullptr, kClick,
     fire_handle_turn_box<0, kFireHandleTurnedRight, kFireHandleTurnedLeft>, 0},
    {kFunc, 294, 549, 19, 103, kUp, nullptr, kClick,
     fire_handle_turn_box<1, kFireHandleTurnedRight, kFireHandleTurnedLeft>, 0},
    {kFunc, 420, 549, 19, 103, kUp, nullptr, kClick,
     fire_handle_turn_box<2, kFireHandleTurnedRight, kFireHandleTurnedLeft>, 0},
    {kFunc, 335, 370, 35, 37, kHand, nullptr, kClick, horn_cutout_box, 0},
    {kFunc, 452, 543, 31, 32, kHand, nullptr, kHeld, bottle_test_box, 0},
    {gauge::MouseRectType::End, 0, 0, 0, 0, gauge::kCursorNone, nullptr, 0, nullptr, 0},
};

// ---------------------------------------------------------------- strip tables
constinit gauge::StaticImageElement thrust_strip = static_image(kT, 0, 0, nullptr, kBitmapThrustStrip);
// Besides drawing the strip, the element tells strip_image_height which strip it is, so its bitmap
// must be one of those in kStripImages.
constinit gauge::StaticImageElement speed_brake_strip =
    static_image(kT, 0, 0, nullptr, kBitmapSpeedBrakeStrip);
constinit gauge::StaticImageElement flap_strip = static_image(kT, 0, 0, nullptr, kBitmapFlapStrip);

constexpr uint32_t kDrag = gauge::kMouseLeftDrag;
// Three columns side by side: 97 pixels for lever 1, 29 in the middle for both, 97 for lever 2.
// All cover the full height, as strip_lever_value measures y from the top of the image.
const gauge::MouseRect kThrustStripMouse[] = {
    {kFunc, 0, 0, 97, 368, kHand, nullptr, kDrag, thrust_strip_box<ThrustLevers::First>, 0},
    {kFunc, 97, 0, 29, 368, kHand, nullptr, kDrag, thrust_strip_box<ThrustLevers::Both>, 0},
    {kFunc, 126, 0, 97, 368, kHand, nullptr, kDrag, thrust_strip_box<ThrustLevers::Second>, 0},
    {gauge::MouseRectType::End, 0, 0, 0, 0, gauge::kCursorNone, nullptr, 0, nullptr, 0},
};
// Both events that speed_brake_strip_box handles must be named here; without the right click the
// strip could move the lever but not arm the speed brake.
const gauge::MouseRect kSpeedBrakeStripMouse[] = {
    {kFunc, 0, 0, 68, 228, kHand, nullptr, gauge::kMouseRightSingle | kDrag, speed_brake_strip_box, 0},
    {gauge::MouseRectType::End, 0, 0, 0, 0, gauge::kCursorNone, nullptr, 0, nullptr, 0},
};
const gauge::MouseRect kFlapStripMouse[] = {
    {kFunc, 0, 0, 52, 327, kHand, nullptr, kDrag, flap_strip_box, 0},
    {gauge::MouseRectType::End, 0, 0, 0, 0, gauge::kCursorNone, nullptr, 0, nullptr, 0},
};

// A missing header gives null, which the strip callbacks store; strip_value then refuses drags
// until a later pre-draw stores an element again.
gauge::Element* first_element(gauge::GaugeHeader* header) {
    return header != nullptr ? header->elements : nullptr;
}

}  // namespace

// Only the pre-draw service is handled, so the test counters and the trim marker advance with the
// drawing of this gauge.
void throttles_gauge_callback(gauge::GaugeHeader* header, int32_t service, uintptr_t) {
    if (service != gauge::kPreDraw || header == nullptr) return;
    throttles_pre_draw(element_chain(throttles_chain, header->elements));
}

// Saves the strip's element at each pre-draw for thrust_strip_box, because a mouse callback
// receives the point and the event but no header.
void throttles2_gauge_callback(gauge::GaugeHeader* header, int32_t service, uintptr_t) {
    if (service == gauge::kPreDraw) throttle_quadrant.thrust_lever_strip = first_element(header);
}

void throttles3_gauge_callback(gauge::GaugeHeader* header, int32_t service, uintptr_t) {
    if (service == gauge::kPreDraw) throttle_quadrant.speed_brake_strip = first_element(header);
}

void throttles4_gauge_callback(gauge::GaugeHeader* header, int32_t service, uintptr_t) {
    if (service == gauge::kPreInstall) {
        // The handle's sound at installation, whatever sound_enabled says.
        play_cue(kPanelStream, "FlapHandle", volume_settings.gear_handle_volume);
    } else if (service == gauge::kPreDraw) {
        // flap_strip_box depends on this pointer for the height of the image, in the same way as
        // the other two strips.
        throttle_quadrant.flap_handle_strip = first_element(header);
    }
}

// Ties the tables to the callback. The chain must start at the plate: naming a later element here
// would leave out all those before it.
gauge::GaugeHeader throttles_gauge = {
    gauge::kGaugeHeaderVersion,
    "throttles",
    &plate.base,
    kThrottlesMouse,
    throttles_gauge_callback,
    kThrottlesWidth,
    kThrottlesHeight,
    nullptr,
    nullptr,
};

// The same height constant also stands in kStripImages. Both have to describe the real image, or
// the top and bottom of a drag would no longer give 16384 and 0.
gauge::GaugeHeader throttles2_gauge = {
    gauge::kGaugeHeaderVersion,
    "throttles2",
    &thrust_strip.base,
    kThrustStripMouse,
    throttles2_gauge_callback,
    kThrustStripWidth,
    kThrustStripHeight,
    nullptr,
    nullptr,
};

gauge::GaugeHeader throttles3_gauge = {
    gauge::kGaugeHeaderVersion,
    "throttles3",
    &speed_brake_strip.base,
    kSpeedBrakeStripMouse,
    throttles3_gauge_callback,
    kSpeedBrakeStripWidth,
    kSpeedBrakeStripHeight,
    nullptr,
    nullptr,
};

// The one gauge here whose callback also answers the installation service.
gauge::GaugeHeader throttles4_gauge = {
    gauge::kGaugeHeaderVersion,
    "throttles4",
    &flap_strip.base,
    kFlapStripMouse,
    throttles4_gauge_callback,
    kFlapStripWidth,
    kFlapStripHeight,
    nullptr,
    nullptr,
};

}  // namespace jet
