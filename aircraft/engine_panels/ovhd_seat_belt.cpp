// The cabin panel `ovhd_seat_belt` (overhead_cabin.h).
#include "aircraft/core/audio.h"
#include "aircraft/core/host_link.h"
#include "aircraft/engine_panels/lamps.h"
#include "aircraft/engine_panels/overhead_cabin.h"
#include "aircraft/engine_panels/panel_tables.h"

namespace jet {
namespace {

// Runs one overhead cabin panel from two sides: mouse boxes change shared cabin, wiper, lamp and
// pneumatic state, and a pre-draw callback reacts to it. A click on a cabin sign moves its
// selector, publishes a named variable and may chime; other clicks toggle a field or play a cue.
// At each pre-draw the callback checks altitude for the 10000 ft chime, hides or shows the lamp
// copies and counts down the wiper spring. The switch pictures take their image from the same
// fields the clicks write, so a handler has nothing to redraw itself.
constexpr const char* kCueChime = "zk732_chime";
constexpr const char* kCueAttend = "zk732_attend";

// FASTEN BELTS chimes by the altitude band about 10000 ft, and the 10000 ft chime re-arms outside
// the wider band (feet).
constexpr double kBeltsBandLow = 9990.0;
// Comparisons with both band limits are strict, so at exactly 9990 or 10010 ft the altitude counts
// as neither below, above nor inside the band, and no altitude chime sounds.
constexpr double kBeltsBandHigh = 10010.0;
constexpr double kRearmBelow = 9500.0;
constexpr double kRearmAbove = 10500.0;

// AUTO has no value of its own. The variable keeps the last value published: 2 after OFF to AUTO,
// still 2 after ON and back to AUTO, and 1 again on the step down to OFF.
constexpr double kPublishedOff = 1.0;
constexpr double kPublishedOn = 2.0;

// ---------------------------------------------------------------- cabin signs
double altitude_feet() {
    return host_value(HostVar::kAltitudeFeet);
}

// Chimes on both steps between OFF and AUTO, and stays silent on both steps between AUTO and ON,
// at any altitude.
bool no_smoking_chimes(uint8_t from, uint8_t to) {
    return to == kSignOff || (from == kSignOff && to == kSignAuto);
}

// Chimes only where the step changes what AUTO would show at this altitude. At 5000 ft OFF to AUTO
// and AUTO to OFF chime while the steps to and from ON are silent; at 12000 ft it is the other way
// round. Inside the band both flags are false and no step chimes.
bool fasten_belts_chimes(uint8_t from, uint8_t to) {
    const double altitude = altitude_feet();
    const bool below = altitude < kBeltsBandLow;
    const bool above = altitude > kBeltsBandHigh;
    if (to == kSignOff) return below;
    if (to == kSignOn) return above;
    return from == kSignOn ? above : below;  // to AUTO
}

// A cabin sign selector with the named variable a cabin gauge reads.
struct CabinSign {
    // Pointers to members rather than to objects: step_sign and publish apply them to the shared
    // cabin and cabin_vars, so one routine serves both signs.
    uint8_t CabinState::*selector;
    double CabinVariables::*value;
    int32_t CabinVariables::*variable_id;
    const char* name;
    // Called after the selector has moved, with the old and the new position; must not be null, as
    // step_sign calls it unchecked.
    bool (*chimes)(uint8_t from, uint8_t to);
};
constexpr CabinSign kSigns[2] = {
    {&CabinState::no_smoking_switch, &CabinVariables::no_smoking_value, &CabinVariables::smoke_variable_id,
     "KORASMOKE", no_smoking_chimes},
    {&CabinState::fasten_belts_switch, &CabinVariables::fasten_belts_value,
     &CabinVariables::belts_variable_id, "KORABELTS", fasten_belts_chimes},
};
// Indexes into kSigns; they have to follow the order of its rows, since sign_box picks the row by
// them at compile time.
constexpr int kNoSmoking = 0;
constexpr int kFastenBelts = 1;

// Keeps the value and the id returned by the publish call side by side in cabin_vars; the id is
// refreshed on every publish.
void publish(const CabinSign& sign, double value) {
    cabin_vars.*sign.value = value;
    cabin_vars.*sign.variable_id = publish_named_variable(sign.name, value);
}

// One step of a sign: at its stop nothing at all. The cabin gauge is told OFF when the sign leaves
// AUTO for OFF and ON at every step up; a step from ON to AUTO tells it nothing.
void step_sign(const CabinSign& sign, int32_t delta) {
    uint8_t& selector = cabin.*sign.selector;
    // Copied before the step because selector is a reference into cabin and step_selector
    // overwrites it; the publish and chime rules below need the old position.
    const uint8_t from = selector;
    if (!step_selector<uint8_t>(selector, delta, kSignOff, kSignOn)) return;
    if (delta < 0 && from == kSignAuto) publish(sign, kPublishedOff);
    if (delta > 0) publish(sign, kPublishedOn);
    // Sound and panel power gate only the chime. The selector has moved and the variable is
    // published by now, even on a dark panel.
    if (sound_enabled != 0 && panel_powered() && sign.chimes(from, selector))
        play_cue(kPanelStream, kCueChime, volume_settings.cabin_chime_volume);
}

// A mouse handler receives just the point and the event, so the sign and the direction are
// template arguments and each box gets its own function.
template <int Sign, int32_t Delta>
int32_t sign_box(const gauge::PixPoint*, uint32_t event) {
    if (event == gauge::kMouseLeftSingle) step_sign(kSigns[Sign], Delta);
    return 0;
}

// The chime as the aircraft passes 10000 ft with FASTEN BELTS at AUTO, whatever the sound flag
// says; once per pass through the band.
void ten_thousand_ft_chime() {
    // 1 means ready to chime, 0 means already sounded. It lives in overhead_panels so that it
    // lasts from one pre-draw to the next.
    int32_t& armed = overhead_panels.ten_thousand_ft_chime_armed;
    const double altitude = altitude_feet();
    // Altitude is sampled once per pre-draw, so a jump from 9980 to 10020 ft between two draws
    // sounds nothing and leaves the chime armed. It also stays armed if power is off or the
    // selector is not at AUTO, and then sounds once both are right while still in the band.
    if (armed == 1 && panel_powered() && cabin.fasten_belts_switch == kSignAuto && altitude > kBeltsBandLow &&
        altitude < kBeltsBandHigh) {
        play_cue(kPanelStream, kCueChime, volume_settings.cabin_chime_volume);
        armed = 0;
    }
    // A climb that chimes at 9995 ft stays silent while the altitude wavers between 9500 and 10500
    // ft; only beyond those limits can the next pass chime. The gap keeps level flight near 10000
    // ft from chiming repeatedly.
    if (armed == 0 && (altitude < kRearmBelow || altitude > kRearmAbove)) armed = 1;
}

// ---------------------------------------------------------------- lamps and wiper
// NOT ARMED, EQUIP COOLING OFF and CALL: dim and bright copies; the test shows the bright ones
// only while the lamp bus is live. CALL has its bright copy alone, which takes both parts.
void cabin_lamp_sets(ElementList first) {
    // The lamp mode and test read once for the three lamps.
    const bool lamp_powered = lamp_power();
    const uint8_t mode = display_gates.lamp_mode;
    const int32_t lamp_test = display_gates.lamp_test;
    const auto action = [&](bool condition) {
        return lamp_pair_action(mode, lamp_powered, lamp_test, condition, TestDimCopy::Hide);
    };
    const LampPairAction not_armed = action(cabin.emergency_exit_lights_armed != 1);
    const LampPairAction equip_cooling_off = action(fire_handles.equipment_cooling_off_flag == 1);
    apply_lamp_pair_action(first, kCabinNotArmedDim, kCabinNotArmedBright, not_armed);
    apply_lamp_pair_action(first, kCabinEquipCoolingOffDim, kCabinEquipCoolingOffBright, equip_cooling_off);
    // The condition is constantly false, so CALL can light only through the lamp test.
    apply_lamp_pair_action(first, kCabinCallBright, kCabinCallBright, action(false));
}

// PARK springs back to OFF on the 16th pre-draw after it was selected.
void wiper_park_spring() {
    OverheadPanelState& o = overhead_panels;
    // A counter at kWiperParkDraws means the spring is at rest; wiper_down_box starts it by
    // setting the counter to 0.
    if (o.wiper_park_counter >= kWiperParkDraws) return;
    ++o.wiper_park_counter;
    // The count runs on even if the selector has left PARK meanwhile, so the position is tested
    // again here; a wiper already moved up to OFF or beyond is left alone.
    if (o.wiper_park_counter == kWiperParkDraws && wipers.wiper_state == kWiperPark)
        wipers.wiper_state = kWiperOff;
}

// The panel's own element chain, resolved once for its pre-draws.
ElementChain ovhd_seat_belt_chain;

// Other services are ignored, so the chime and the spring advance once per pre-draw and their
// timing follows the draw rate. Both run even with a null header; only the lamp sets need its
// elements.
void ovhd_seat_belt_callback(gauge::GaugeHeader* header, int32_t service, uintptr_t) {
    static constexpr int32_t kLit[] = {kOverlayElement};
    if (service != gauge::kPreDraw) return;
    ten_thousand_ft_chime();
    overhead_pre_draw<kLit, kNoElements>(header, ovhd_seat_belt_chain);
    if (header != nullptr) cabin_lamp_sets(element_chain(ovhd_seat_belt_chain, header->elements));
    wiper_park_spring();
}

// ---------------------------------------------------------------- pictures

// ---------------------------------------------------------------- other clicks
// The light switches turn silently.
template <auto* Object, auto Member>
int32_t silent_toggle_box(const gauge::PixPoint*, uint32_t event) {
    if (event == gauge::kMouseLeftSingle) toggle_switch((*Object).*Member);
    return 0;
}

int32_t exit_lights_guard_box(const gauge::PixPoint*, uint32_t event) {
    if (event != gauge::kMouseLeftSingle) return 0;
    // This one field selects the guard picture, 0 open and 1 closed, and decides the NOT ARMED
    // lamp, so opening the guard disarms the lights and lights the lamp at the next pre-draw if
    // the lamps have power.
    int32_t& armed = cabin.emergency_exit_lights_armed;
    if (armed != 0) {
        armed = 0;
        play_click(kCueGuardOpen);
    } else {
        armed = 1;
        play_click(kCueGuardClose);
    }
    return 0;
}

// With sound off the press does nothing at all. The button click needs no panel power, but the
// attendant chime does.
int32_t attend_box(const gauge::PixPoint*, uint32_t event) {
    if (event != gauge::kMouseLeftSingle || sound_enabled == 0) return 0;
    play_click(kCuePushButton);
    if (panel_powered()) play_cue(kPanelStream, kCueAttend, volume_settings.cabin_chime_volume);
    return 0;
}

// Flips the request on each press, so a second press withdraws it.
int32_t ground_call_box(const gauge::PixPoint*, uint32_t event) {
    if (event != gauge::kMouseLeftSingle) return 0;
    toggle_switch(pneumatics.ground_air_request);
    play_click(kCuePushButton);
    return 0;
}

int32_t rain_repellent_box(const gauge::PixPoint*, uint32_t event) {
    if (event == gauge::kMouseLeftSingle) play_click(kCuePushButton);
    return 0;
}

// Down towards PARK, held down it repeats; every press that ends at PARK restarts the spring.
int32_t wiper_down_box(const gauge::PixPoint*, uint32_t event) {
    if (event != gauge::kMouseLeftSingle) return 0;
    OverheadPanelState& o = overhead_panels;
    if (wipers.wiper_state > kWiperPark) --wipers.wiper_state;
    // Tested after the decrement, so the press that arrives at PARK and a press already at PARK
    // both restart the count. Repeats from a held button therefore keep the wiper at PARK as long
    // as they come before the count runs out.
    if (wipers.wiper_state == kWiperPark) o.wiper_park_counter = 0;
    return 0;
}

int32_t wiper_up_box(const gauge::PixPoint*, uint32_t event) {
    if (event == gauge::kMouseLeftSingle && wipers.wiper_state < kWiperHigh) ++wipers.wiper_state;
    return 0;
}

// ---------------------------------------------------------------- tables
constexpr uint32_t kPanelBitmap = 7600;
// Ids are spaced by the number of images in each set: the three images at 7610 end just before
// 7613. Adding an image to a set means moving the ids after it.
constexpr uint32_t kOverlayBitmap = 7601;
constexpr uint32_t kLightSwitchBitmap = 7602;  // two images each: OFF, ON
constexpr uint32_t kPanelLightSwitchBitmap = 7604;
constexpr uint32_t kGuardBitmap = 7606;  // two images: guard open, closed (ARMED)
constexpr uint32_t kNotArmedDimBitmap = 7608;
constexpr uint32_t kNotArmedBrightBitmap = 7609;
constexpr uint32_t kNoSmokingBitmap = 7610;  // three images each: OFF, AUTO, ON
constexpr uint32_t kFastenBeltsBitmap = 7613;
constexpr uint32_t kCallBitmap = 7616;
constexpr uint32_t kEquipCoolingDimBitmap = 7617;
constexpr uint32_t kEquipCoolingBrightBitmap = 7618;
constexpr uint32_t kEquipCoolingSwitchBitmap = 7619;  // two images: NORMAL, ALTERNATE
constexpr uint32_t kWiperBitmap = 7621;               // six images: PARK, OFF, LOW, two between, HIGH

constexpr uint32_t kCopyFlags = gauge::kImageHidden;  // the lamp sets show them

// The chain is written back to front because each element needs the address of its successor's
// list. Drawing starts at panel, goes on to overlay and ends here, where the null successor closes
// it. The lamp sets pick their elements from this chain by the kCabin constants, which must agree
// with its order.
gauge::IconElement wiper =
    switch_element(24, 778, value_of<&wipers, &WiperState::wiper_state>, kWiperBitmap, 6, nullptr);
gauge::Element* const after_cooling_switch[] = {&wiper.base, nullptr};
gauge::IconElement cooling_switch =
    switch_element(71, 327, value_of<&panel_switches, &PanelSwitchState::equipment_cooling_switch>,
                   kEquipCoolingSwitchBitmap, 2, after_cooling_switch);
gauge::Element* const after_cooling_bright[] = {&cooling_switch.base, nullptr};
// Shares its position with the dim copy, so the two occupy the same spot and the lamp sets choose
// between them.
gauge::StaticImageElement cooling_bright = picture_element(
    5, 339, kEquipCoolingBrightBitmap, after_cooling_bright, kCopyFlags | gauge::kImageBright);
gauge::Element* const after_cooling_dim[] = {&cooling_bright.base, nullptr};
gauge::StaticImageElement cooling_dim =
    picture_element(5, 339, kEquipCoolingDimBitmap, after_cooling_dim, kCopyFlags);
gauge::Element* const after_call[] = {&cooling_dim.base, nullptr};
gauge::StaticImageElement call =
    picture_element(5, 665, kCallBitmap, after_call, kCopyFlags | gauge::kImageBright);
gauge::Element* const after_fasten_belts[] = {&call.base, nullptr};
gauge::IconElement fasten_belts = switch_element(75, 528, value_of<&cabin, &CabinState::fasten_belts_switch>,
                                                 kFastenBeltsBitmap, 3, after_fasten_belts);
gauge::Element* const after_no_smoking[] = {&fasten_belts.base, nullptr};
gauge::IconElement no_smoking = switch_element(15, 528, value_of<&cabin, &CabinState::no_smoking_switch>,
                                               kNoSmokingBitmap, 3, after_no_smoking);
gauge::Element* const after_not_armed_bright[] = {&no_smoking.base, nullptr};
gauge::StaticImageElement not_armed_bright =
    picture_element(4, 450, kNotArmedBrightBitmap, after_not_armed_bright, kCopyFlags | gauge::kImageBright);
gauge::Element* const after_not_armed_dim[] = {&not_armed_bright.base, nullptr};
gauge::StaticImageElement not_armed_dim =
    picture_element(4, 450, kNotArmedDimBitmap, after_not_armed_dim, kCopyFlags);
gauge::Element* const after_guard[] = {&not_armed_dim.base, nullptr};
gauge::IconElement guard = switch_element(47, 402, value_of<&cabin, &CabinState::emergency_exit_lights_armed>,
                                          kGuardBitmap, 2, after_guard);
gauge::Element* const after_panel_light[] = {&guard.base, nullptr};
gauge::IconElement panel_light =
    switch_element(31, 113, value_of<&display_gates, &DisplayGates::overhead_display_gate>,
                   kPanelLightSwitchBitmap, 2, after_panel_light);
gauge::Element* const after_circuit_breaker[] = {&panel_light.base, nullptr};
gauge::IconElement circuit_breaker =
    switch_element(31, 16, value_of<&overhead_panels, &OverheadPanelState::circuit_breaker_light_switch>,
                   kLightSwitchBitmap, 2, after_circuit_breaker);
gauge::Element* const after_overlay[] = {&circuit_breaker.base, nullptr};
gauge::StaticImageElement overlay = overlay_element(kOverlayBitmap, after_overlay);
gauge::Element* const after_panel[] = {&overlay.base, nullptr};
gauge::StaticImageElement panel = picture_element(0, 0, kPanelBitmap, after_panel);

constexpr uint32_t kLeft = gauge::kMouseLeftSingle;
constexpr uint32_t kDownArrow = gauge::kCursorDownArrow;
constexpr uint32_t kUpArrow = gauge::kCursorUpArrow;

// The sign and wiper switches have two adjoining boxes each, one per direction: NO SMOKING steps
// down from 511 to 550 and up from there. Only the wiper's down box asks for repeats.
const gauge::MouseRect kMouse[] = {
    mouse_box(28, 20, 55, 52,
              silent_toggle_box<&overhead_panels, &OverheadPanelState::circuit_breaker_light_switch>),
    mouse_box(28, 119, 55, 52, silent_toggle_box<&display_gates, &DisplayGates::overhead_display_gate>),
    mouse_box(46, 402, 35, 100, exit_lights_guard_box),
    mouse_box(59, 313, 39, 73, toggle_box<&panel_switches, &PanelSwitchState::equipment_cooling_switch>),
    mouse_box(6, 511, 46, 39, sign_box<kNoSmoking, -1>, kLeft, kDownArrow),
    mouse_box(6, 550, 46, 39, sign_box<kNoSmoking, +1>, kLeft, kUpArrow),
    mouse_box(65, 511, 46, 39, sign_box<kFastenBelts, -1>, kLeft, kDownArrow),
    mouse_box(65, 550, 46, 39, sign_box<kFastenBelts, +1>, kLeft, kUpArrow),
    mouse_box(4, 622, 33, 33, attend_box),
    mouse_box(70, 622, 33, 33, ground_call_box),
    mouse_box(10, 712, 37, 36, rain_repellent_box),
    mouse_box(59, 712, 37, 36, rain_repellent_box),
    mouse_box(5, 778, 48, 70, wiper_down_box, kLeft | gauge::kMouseRepeat, kDownArrow),
    mouse_box(53, 778, 48, 70, wiper_up_box, kLeft, kUpArrow),
    kMouseTableEnd,
};
// The extra one is the kMouseTableEnd row: 14 boxes make 15 entries. Adding or removing a box
// without changing kCabinMouseRows stops the build.
static_assert(sizeof kMouse / sizeof kMouse[0] == kCabinMouseRows + 1);

}  // namespace

// Names only the root element, panel; the others are reached through the successor lists.
gauge::GaugeHeader ovhd_seat_belt_gauge = {
    gauge::kGaugeHeaderVersion, "ovhd_seat_belt",    &panel.base, kMouse,  ovhd_seat_belt_callback,
    kOvhdSeatBeltWidth,         kOvhdSeatBeltHeight, nullptr,     nullptr,
};

}  // namespace jet
