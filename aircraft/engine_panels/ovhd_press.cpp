// The cabin pressure controller panel `ovhd_press` and the cabin altitude panel `ovhd_press2`
// (overhead_air.h).
#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <utility>

#include "aircraft/core/audio.h"
#include "aircraft/core/convert.h"
#include "aircraft/core/host_link.h"
#include "aircraft/engine_panels/lamps.h"
#include "aircraft/engine_panels/overhead_air.h"
#include "aircraft/engine_panels/panel_tables.h"

namespace jet {
namespace {

// Controller states (pressurisation_controller_state).
constexpr uint8_t kControllerStandby = 2;
// The manual states are this value and anything above it, so tests use >= or < and not equality. A
// new automatic state must be numbered below 3.
constexpr uint8_t kControllerFirstManual = 3;

constexpr uint8_t kValveSwitchReturn = 4;  // pre-draws until the outflow valve switch is back at centre

// This is the threshold the up box tests, apart from the ceiling that step_window clamps to.
// Variant 9 has a ceiling of 35000, so at 35000 its up box still passes the test and the clamp
// holds the value.
constexpr double kFlightAltitudeStepLimit = 37000.0;  // the up box acts only below it
constexpr double kFlightAltitudeLimit = 37000.0;
constexpr double kFlightAltitudeLimitVariant9 = 35000.0;
constexpr uint8_t kVariantWithLowerCeiling = 9;
// The limits are whole feet because kLandingLimit and kStandbyLimit convert them to int32_t for
// use as template arguments.
constexpr double kLandingAltitudeLimit = 15000.0;
constexpr double kStandbyAltitudeLimit = 18000.0;
// With steps of 100 the rate selector has 20 positions, from 100 to 2000, the same ends as
// kRateScale.
constexpr double kRateLowest = 100.0;
constexpr double kRateHighest = 2000.0;
constexpr double kRateStep = 100.0;
// The mode selector runs from 0 to this value, and kModeScale needs a point for each of those five
// positions.
constexpr uint8_t kModeHighest = 4;  // MAN DC
// The needle is held at this value either way, which matches the end points of kCabinRateScale.
constexpr double kCabinRateShown = 4000.0;

constexpr HostVar kPreDrawRefresh[] = {HostVar::kAnnunciatorSupply, HostVar::kOnGround,
                                       HostVar::kTrailingEdgeFlaps};

// The variant is read on each call, so a changed option takes effect at the next step; a setting
// already above the new ceiling is not lowered until then.
double flight_altitude_limit() {
    return options.engine_variant == kVariantWithLowerCeiling ? kFlightAltitudeLimitVariant9
                                                              : kFlightAltitudeLimit;
}

// ---------------------------------------------------------------- lamps, needles, pictures
double auto_fail_lamp(gauge::Element*) {
    return lamp_image(pressurisation.auto_fail_flag != 0);
}
double off_schedule_descent_lamp(gauge::Element*) {
    return lamp_image(pressurisation.off_schedule_descent_flag != 0);
}
// Exactly state 2 lights this lamp. The manual lamp starts at 3, so the two conditions cannot hold
// together, and below 2 neither does.
double standby_lamp(gauge::Element*) {
    return lamp_image(pressurisation.pressurisation_controller_state == kControllerStandby);
}
double manual_lamp(gauge::Element*) {
    return lamp_image(pressurisation.pressurisation_controller_state >= kControllerFirstManual);
}

// The digits of the three windows: hundreds, thousands and ten thousands of each.
void compute_drum_digits() {
    // The order flight, landing, standby fixes the layout of pressurisation_drum_digit and must
    // match the rows of kDrumPlaces.
    const double settings[3] = {pressurisation.flight_altitude_setting,
                                pressurisation.landing_altitude_setting,
                                pressurisation.standby_cabin_altitude_setting};
    // Each window owns three consecutive digits, so the landing window writes entries 3 to 5.
    for (int window = 0; window < 3; ++window) {
        // Held at the int32 ends, 0 for a non-number: the landing setting starts from the host altitude.
        const int32_t v = trunc_i32(settings[window]);
        // By constant divisors, which the compiler turns into multiplications.
        uint8_t* digit = overhead_panels.pressurisation_drum_digit + window * 3;
        // Units and tens are not shown. A setting of 35700 gives 357 % 10 = 7, then 35 % 10 = 5,
        // then 3, stored lowest place first.
        digit[0] = static_cast<uint8_t>(v / 100 % 10);
        digit[1] = static_cast<uint8_t>(v / 1000 % 10);
        digit[2] = static_cast<uint8_t>(v / 10000 % 10);
    }
}

// The outflow valve switch springs back to centre; the manual command stays with the model, which
// takes it at its next pass; outside the manual states there is none.
void pressurisation_steps() {
    OverheadPanelState& o = overhead_panels;
    // The counter stops at 4 and rests there, so it cannot wrap round and start another return by
    // itself.
    if (o.outflow_valve_switch_counter < kValveSwitchReturn) ++o.outflow_valve_switch_counter;
    // A click on the valve switch in a non-manual state still moves the switch picture, but a
    // command that is still pending is dropped here.
    if (pressurisation.pressurisation_controller_state < kControllerFirstManual)
        pressurisation.manual_valve_command = 0;
    // A click sets the counter to 0 and pre-draws raise it to 1, 2, 3 and 4. The fourth one
    // centres the switch before drawing, so the moved picture lasts for three draws.
    if (o.outflow_valve_switch_counter == kValveSwitchReturn) o.outflow_valve_switch = 0;
    // Recomputing the digits at each pre-draw means no click handler has to touch them, and
    // changes made to the settings elsewhere show up too.
    compute_drum_digits();
}

// The panel's own element chain, resolved once for its pre-draws.
ElementChain ovhd_press_chain;

void ovhd_press_callback(gauge::GaugeHeader* header, int32_t service, uintptr_t) {
    // The drums' lit copies are the odd elements 15..31, their unlit copies the even 16..32.
    static constexpr int32_t kLit[] = {kOverlayElement, kPressValveLit, 15, 17, 19, 21, 23, 25, 27, 29, 31};
    // The drum numbers follow from the chain: with the panel picture as 0, the knob is element 14
    // and drums[0] is 15. An element added before the drums shifts these lists and must be
    // reflected in both.
    static constexpr int32_t kUnlit[] = {kPressValveUnlit, 16, 18, 20, 22, 24, 26, 28, 30, 32};
    if (service != gauge::kPreDraw) return;
    // The refresh happens here and not inside overhead_pre_draw, which is why that call is given
    // no variable list. The digits must be ready before drawing, so pressurisation_steps also
    // precedes it.
    refresh_host_values<kPreDrawRefresh>();
    pressurisation_steps();
    overhead_pre_draw<kLit, kUnlit>(header, ovhd_press_chain);
}

// ---------------------------------------------------------------- clicks
// Each click commands one step of the outflow valve (the model takes it and clears it) and moves
// the switch, which springs back a few draws later.
template <uint8_t Command>
int32_t outflow_valve_box(const gauge::PixPoint*, uint32_t event) {
    if (event != gauge::kMouseLeftSingle) return 0;
    // The command and the switch position use the same numbers, 1 for OPEN and 2 for CLOSE, which
    // are also the image numbers in kValveSwitchBitmap.
    pressurisation.manual_valve_command = Command;
    overhead_panels.outflow_valve_switch = Command;
    // Restarting the count keeps the switch deflected while clicks follow one another quickly.
    overhead_panels.outflow_valve_switch_counter = 0;
    play_click(kCueToggleLight);
    return 0;
}

// A window's step for an event: the left and right clicks and the two wheel directions.
struct WindowSteps {
    // The steps are signed feet, so a box that lowers its setting carries negative click values.
    double left;
    double right;
    double wheel_down;
    double wheel_up;
};
// The event is matched as a whole value, not as a bit mask, and yields one step at most.
constexpr double window_step(const WindowSteps& steps, uint32_t event) {
    switch (event) {
        case gauge::kMouseLeftSingle:
            return steps.left;
        case gauge::kMouseRightSingle:
            return steps.right;
        case gauge::kMouseWheelDown:
            return steps.wheel_down;
        case gauge::kMouseWheelUp:
            return steps.wheel_up;
        // An event with no step changes nothing even if a caller forgets to filter it.
        default:
            return 0.0;
    }
}

// The window boxes call this first, so that events without a step do not sound a click or turn the
// knob.
bool window_event(uint32_t event) {
    return event == gauge::kMouseLeftSingle || event == gauge::kMouseRightSingle ||
           event == gauge::kMouseWheelDown || event == gauge::kMouseWheelUp;
}

// The result is clamped and not rejected, so a large step near an end still moves as far as it
// can: 14900 + 1000 becomes 15000 under the landing limit, and 400 - 1000 becomes 0. The limit
// must not be negative, as std::clamp needs its bounds in order.
void step_window(double& setting, double step, double limit) {
    setting = std::clamp(setting + step, 0.0, limit);
}

// Two pictures alternate to suggest turning. The picture carries no direction and says nothing
// about the setting.
void flip_knob_picture() {
    uint8_t& picture = overhead_panels.flight_altitude_knob_picture;
    picture = picture == 0 ? 1 : 0;
}

// The knob: the wheel steps FLT ALT by 1000 and turns the knob; a click resets the controller.
int32_t flight_altitude_knob_box(const gauge::PixPoint*, uint32_t event) {
    PressurisationState& s = pressurisation;
    // The click leaves the altitude and the knob picture alone and just raises the request flag.
    if (event == gauge::kMouseLeftSingle) {
        s.pressurisation_reset_request = 1;
    } else if (event == gauge::kMouseWheelDown || event == gauge::kMouseWheelUp) {
        // The wheel step is clamped to 0 and the variant's ceiling, but the knob flips even when
        // the value was already at an end.
        step_window(s.flight_altitude_setting, event == gauge::kMouseWheelUp ? 1000.0 : -1000.0,
                    flight_altitude_limit());
        flip_knob_picture();
    } else {
        // Returning here keeps other events from clearing the cruise flag and sounding the click
        // below.
        return 0;
    }
    // Both the reset and a new altitude end the cruise condition, so the flag is cleared on the
    // shared path.
    s.cruise_altitude_reached = 0;
    play_click(kCueToggleLight);
    return 0;
}

// The four values are left click, right click, wheel down and wheel up. The wheel pair is the same
// for the down and up boxes, so over either one the wheel's direction decides the sign.
constexpr WindowSteps kFlightAltitudeDown = {-100.0, -1000.0, -1000.0, 1000.0};
constexpr WindowSteps kFlightAltitudeUp = {100.0, 1000.0, -1000.0, 1000.0};
// For the cabin settings the wheel moves 100 and not 1000, so it equals a left click and the right
// click is the coarse step.
constexpr WindowSteps kCabinAltitudeDown = {-100.0, -1000.0, -100.0, 100.0};
constexpr WindowSteps kCabinAltitudeUp = {100.0, 1000.0, -100.0, 100.0};

// Down acts while FLT ALT is above 0; up while it is below 37000, and turns the knob and clears
// the cruise flag even where the limit holds it. Both sound on every event.
int32_t flight_altitude_down_box(const gauge::PixPoint*, uint32_t event) {
    if (!window_event(event)) return 0;
    PressurisationState& s = pressurisation;
    // At 0 the altitude, the knob and the cruise flag are all left alone, though the click below
    // still sounds.
    if (s.flight_altitude_setting > 0.0) {
        step_window(s.flight_altitude_setting, window_step(kFlightAltitudeDown, event),
                    flight_altitude_limit());
        flip_knob_picture();
        s.cruise_altitude_reached = 0;
    }
    play_click(kCueToggleLight);
    return 0;
}

int32_t flight_altitude_up_box(const gauge::PixPoint*, uint32_t event) {
    if (!window_event(event)) return 0;
    PressurisationState& s = pressurisation;
    // The condition guards the step alone; the knob and cruise flag lines after it are outside it.
    // A right click at 34500 asks for 35500, which stands under the 37000 ceiling and becomes
    // 35000 for variant 9.
    if (s.flight_altitude_setting < kFlightAltitudeStepLimit)
        step_window(s.flight_altitude_setting, window_step(kFlightAltitudeUp, event),
                    flight_altitude_limit());
    flip_knob_picture();
    s.cruise_altitude_reached = 0;
    play_click(kCueToggleLight);
    return 0;
}

// LAND ALT and the standby cabin altitude: down while above 0, up while below the limit; the
// click sounds on every event.
template <double PressurisationState::*Setting, bool Up, int32_t Limit>
int32_t cabin_window_box(const gauge::PixPoint*, uint32_t event) {
    if (!window_event(event)) return 0;
    // A reference through the member pointer lets step_window change the chosen setting in place.
    double& setting = pressurisation.*Setting;
    const double limit = Limit;
    // Up and Limit are fixed at compile time, so an instantiation tests one end of the range. With
    // Up true, a landing setting of 15000 fails setting < limit and stays put.
    if (Up ? setting < limit : setting > 0.0)
        step_window(setting, window_step(Up ? kCabinAltitudeUp : kCabinAltitudeDown, event), limit);
    play_click(kCueToggleLight);
    return 0;
}

// The rate knob and the mode selector: a left click steps towards the box's side, the wheel up or
// down in both; at a stop nothing moves or sounds.
template <int32_t LeftClickStep>
int32_t rate_box(const gauge::PixPoint*, uint32_t event) {
    // The selector step is a signed count of positions, scaled here to 100 per position; a count
    // of -1 lowers the rate by 100.
    const int32_t step = wheel_selector_step(event, LeftClickStep) * static_cast<int32_t>(kRateStep);
    // The result reports whether the selector moved, and it controls the sound, so a knob at 100
    // or 2000 turned further outwards is silent.
    if (step_selector<double>(pressurisation.cabin_rate_selector, step, kRateLowest, kRateHighest))
        play_click(kCueToggleLight);
    return 0;
}

// This works as rate_box does, but in whole positions from 0 to 4 with no scaling.
template <int32_t LeftClickStep>
int32_t mode_box(const gauge::PixPoint*, uint32_t event) {
    if (step_selector<uint8_t>(pressurisation.pressurisation_mode_selector,
                               wheel_selector_step(event, LeftClickStep), 0, kModeHighest))
        play_click(kCueToggleLight);
    return 0;
}

// ---------------------------------------------------------------- ovhd_press2
double cabin_rate_needle(gauge::Element*) {
    // A rate of 5200 is shown as 4000. Both copies of the needle use this function, so they stay
    // together.
    return std::clamp(cabin.cabin_rate_fpm, -kCabinRateShown, kCabinRateShown);
}

// The horn loop runs on the systems stream whatever the sound flag says, from the update the cabin
// is above the horn altitude until it is back below or the cutout is pressed. It counts as playing
// only once the engine gave it a sound handle: before the streams exist none starts, and the horn
// sounds from the first update they do.
void cabin_altitude_horn() {
    // The pre-draw of this panel passes no refresh list, so the supply variable is brought up to
    // date here, at pre-update.
    refresh_host_value(HostVar::kAnnunciatorSupply);
    OverheadPanelState& o = overhead_panels;
    const double altitude = cabin.cabin_altitude;
    // Arming needs an altitude strictly below the threshold. After a cutout the horn therefore
    // stays silent until the cabin has descended through the threshold, and it can sound again on
    // the next climb.
    if (altitude < kCabinAltitudeHornFeet) o.cabin_altitude_horn_armed = 1;
    if (altitude > kCabinAltitudeHornFeet && o.cabin_altitude_horn_armed != 0) {
        // The playing flag keeps one loop running; without it a further sound would be started at
        // every update above the threshold.
        if (o.cabin_altitude_horn_playing == 0 && audio_streams[kSystemsStream] != 0) {
            const uint32_t sound =
                play_cue(kSystemsStream, "zk732_continuous_horn", volume_settings.to_warn_volume);
            // A zero handle leaves the playing flag at 0, so the start is tried again at the next
            // update.
            if (sound != 0) {
                o.cabin_altitude_horn_playing = 1;
                o.cabin_altitude_horn_sound = sound;
            }
        }
    } else if (o.cabin_altitude_horn_playing == 1) {
        // This branch is reached when the cabin is at or below the threshold or when the cutout
        // has disarmed the horn. The playing flag limits the stop to the first such update.
        o.cabin_altitude_horn_playing = 0;
        // The stop needs the stored handle, so it must come before the handle is cleared.
        stop_cue(o.cabin_altitude_horn_sound, 1);
        o.cabin_altitude_horn_sound = 0;
    }
}

// The panel's own element chain, resolved once for its pre-draws.
ElementChain ovhd_press2_chain;

void ovhd_press2_callback(gauge::GaugeHeader* header, int32_t service, uintptr_t) {
    static constexpr int32_t kLit[] = {kOverlayElement, kPress2CabinAltitudeLit, kPress2DifferentialLit,
                                       kPress2CabinRateLit};
    // The three needles appear in the same order in both lists, a lit and an unlit copy of each.
    static constexpr int32_t kUnlit[] = {kPress2CabinAltitudeUnlit, kPress2DifferentialUnlit,
                                         kPress2CabinRateUnlit};
    // The horn belongs to the update service and not to drawing, so the two services stay separate
    // here.
    if (service == gauge::kPreUpdate) cabin_altitude_horn();
    if (service == gauge::kPreDraw) overhead_pre_draw<kLit, kUnlit>(header, ovhd_press2_chain);
}

int32_t horn_cutout_box(const gauge::PixPoint*, uint32_t event) {
    // The button does not stop the sound itself. It disarms the horn, and cabin_altitude_horn
    // finds that at its next run and ends the loop. If the cabin is already below the threshold,
    // that run arms it again.
    if (event == gauge::kMouseLeftSingle) overhead_panels.cabin_altitude_horn_armed = 0;
    return 0;
}

// ---------------------------------------------------------------- ovhd_press tables
constexpr uint32_t kPanelBitmap = 7100;
constexpr uint32_t kOverlayBitmap = 7101;
// The four lamps take three numbers each, 7102 to 7113, which is why the pointer comes at 7114.
constexpr uint32_t kAutoFailBitmap = 7102;  // three images each: dark, lit dim, lit bright
constexpr uint32_t kOffScheduleBitmap = 7105;
constexpr uint32_t kStandbyBitmap = 7108;
constexpr uint32_t kManualBitmap = 7111;
constexpr uint32_t kPointerBitmap = 7114;
constexpr uint32_t kValveNeedleLitBitmap = 7115;
constexpr uint32_t kValveNeedleUnlitBitmap = 7116;
// The multi-image switches also use consecutive numbers: 7117 and 7118 here, then 7119 to 7121 and
// 7122 to 7123.
constexpr uint32_t kFlightGroundBitmap = 7117;  // two images: FLT, GRD
constexpr uint32_t kValveSwitchBitmap = 7119;   // three images: centre, OPEN, CLOSE
constexpr uint32_t kKnobBitmap = 7122;          // two images: the knob turned either way
constexpr uint32_t kDrumLitBitmap = 7124;
constexpr uint32_t kDrumUnlitBitmap = 7125;

// The drums of a window are placed 6 pixels apart in kDrumPlaces, so this width makes them touch
// without overlapping.
constexpr int32_t kDrumWidth = 6;
constexpr int32_t kDrumHeight = 9;
constexpr int32_t kPointerX = 2;
constexpr int32_t kPointerLength = 16;
constexpr int32_t kNeedleX = 2;
constexpr int32_t kValveNeedleLength = 22;

// An entry is a selector value and a point on the dial. The spacing is uneven: 100 to 300 takes a
// short arc at the left, and the rest runs on to 2000 at the right.
constexpr gauge::NeedlePoint kRateScale[] = {{100, 121, 84}, {300, 122, 73}, {2000, 160, 90}};
// The indication is centred on 0 at (210, 69), right above the pivot at (211, 93), and runs to
// 3000 on both sides.
constexpr gauge::NeedlePoint kValveScale[] = {{-3000, 190, 86}, {-2000, 192, 81}, {-1000, 199, 73},
                                              {0, 210, 69},     {1000, 221, 74},  {2000, 228, 81},
                                              {3000, 229, 86}};
constexpr gauge::NeedlePoint kModeScale[] = {
    {0, 184, 227}, {1, 176, 207}, {2, 187, 189}, {3, 207, 189}, {4, 219, 210}};

// The nine drums, each a lit and then an unlit copy, chained in element order.
constexpr gauge::PixPoint kDrumPlaces[9] = {{71, 72},  {65, 72},   {59, 72},   {69, 159}, {63, 159},
                                            {57, 159}, {149, 122}, {143, 122}, {137, 122}};
// Nine digits with two copies make 18 elements, which matches the positions 15 to 32 in the
// callback's lists.
constexpr size_t kDrumCopies = 2 * std::size(kDrumPlaces);
using NextList = std::array<gauge::Element*, 2>;

// The drums and their successor lists refer to each other: a list holds addresses of drums, and a
// drum holds a pointer to its list. Declaring the array first breaks that circle.
extern std::array<gauge::MovingImageElement, kDrumCopies> drums;

constexpr std::array<NextList, kDrumCopies> drum_next_lists() {
    std::array<NextList, kDrumCopies> lists{};
    // The loop stops one short, so the last list stays zero-initialised with two null pointers.
    // That ends the chain at the last drum.
    for (size_t n = 0; n + 1 < kDrumCopies; ++n) lists[n] = {&drums[n + 1].base, nullptr};
    return lists;
}
// The lists must outlive the drums that point into them, so they are kept at namespace scope.
constexpr std::array<NextList, kDrumCopies> kDrumNext = drum_next_lists();

// Which of the nine digits a drum copy shows.
double drum_digit(gauge::Element* element) {
    // The cast relies on the element pointer being the address of the whole drum, with base as its
    // first member.
    const auto* drum = reinterpret_cast<const gauge::MovingImageElement*>(element);
    // The drum's place in the array identifies its digit, so one callback serves all 18 copies and
    // no extra field is needed.
    const ptrdiff_t n = drum - drums.data();
    // An element from outside the array gets 0 and does not index beyond the digits.
    if (n < 0 || static_cast<size_t>(n) >= kDrumCopies) return 0.0;
    // Copies 2k and 2k + 1 share digit k. Copy 7 shows entry 3, the hundreds of the landing
    // altitude.
    return overhead_panels.pressurisation_drum_digit[n / 2];
}

// Even copies are lit and odd ones unlit, both at the same place. As drums[0] is element 15, lit
// copies fall on odd element numbers: copy 7 is unlit, stands at (69, 159) and is element 22.
constexpr gauge::MovingImageElement drum_copy(size_t n) {
    const gauge::PixPoint place = kDrumPlaces[n / 2];
    const bool lit = n % 2 == 0;
    return drum_element(place.x, place.y, lit ? kLitFlags : 0, drum_digit,
                        lit ? kDrumLitBitmap : kDrumUnlitBitmap, kDrumWidth, kDrumHeight,
                        kDrumNext[n].data());
}
template <size_t... N>
constexpr std::array<gauge::MovingImageElement, kDrumCopies> make_drums(std::index_sequence<N...>) {
    // The index pack expands into one initialiser per drum, so the array is built in place and in
    // order without writing out 18 entries.
    return {drum_copy(N)...};
}
std::array<gauge::MovingImageElement, kDrumCopies> drums =
    make_drums(std::make_index_sequence<kDrumCopies>{});

gauge::Element* const after_knob[] = {&drums[0].base, nullptr};
// The knob shows the flipping picture value and not the altitude; it leads on to the drums, which
// close the chain.
gauge::IconElement flight_altitude_knob =
    switch_element(48, 108, value_of<&overhead_panels, &OverheadPanelState::flight_altitude_knob_picture>,
                   kKnobBitmap, 2, after_knob);
gauge::Element* const after_mode_copy[] = {&flight_altitude_knob.base, nullptr};
gauge::NeedleElement mode_copy = needle_element(
    198, 208, kNeedleFlags, value_of<&pressurisation, &PressurisationState::pressurisation_mode_selector>,
    kPointerBitmap, kPointerX, kPointerLength, kModeScale, after_mode_copy);
gauge::Element* const after_mode[] = {&mode_copy.base, nullptr};
gauge::NeedleElement mode_pointer = needle_element(
    198, 208, kNeedleFlags, value_of<&pressurisation, &PressurisationState::pressurisation_mode_selector>,
    kPointerBitmap, kPointerX, kPointerLength, kModeScale, after_mode);
gauge::Element* const after_valve_switch[] = {&mode_pointer.base, nullptr};
// The picture follows the panel's own switch position, not manual_valve_command, so the model can
// take and clear the command without moving the switch.
gauge::IconElement valve_switch =
    switch_element(186, 131, value_of<&overhead_panels, &OverheadPanelState::outflow_valve_switch>,
                   kValveSwitchBitmap, 3, after_valve_switch);
gauge::Element* const after_flight_ground[] = {&valve_switch.base, nullptr};
gauge::IconElement flight_ground_switch =
    switch_element(107, 209, value_of<&pressurisation, &PressurisationState::flight_ground_switch>,
                   kFlightGroundBitmap, 2, after_flight_ground);
gauge::Element* const after_valve_unlit[] = {&flight_ground_switch.base, nullptr};
gauge::NeedleElement valve_unlit = needle_element(
    211, 93, kNeedleFlags, value_of<&pressurisation, &PressurisationState::outflow_valve_indication>,
    kValveNeedleUnlitBitmap, kNeedleX, kValveNeedleLength, kValveScale, after_valve_unlit);
gauge::Element* const after_valve_lit[] = {&valve_unlit.base, nullptr};
// The lit and unlit valve needles share the pivot, length, scale and value, and so overlay each
// other exactly.
gauge::NeedleElement valve_lit =
    needle_element(211, 93, kNeedleFlags | kLitFlags,
                   value_of<&pressurisation, &PressurisationState::outflow_valve_indication>,
                   kValveNeedleLitBitmap, kNeedleX, kValveNeedleLength, kValveScale, after_valve_lit);
gauge::Element* const after_rate_copy[] = {&valve_lit.base, nullptr};
gauge::NeedleElement rate_copy = needle_element(
    141, 79, kNeedleFlags, value_of<&pressurisation, &PressurisationState::cabin_rate_selector>,
    kPointerBitmap, kPointerX, kPointerLength, kRateScale, after_rate_copy);
gauge::Element* const after_rate[] = {&rate_copy.base, nullptr};
gauge::NeedleElement rate_pointer = needle_element(
    141, 79, kNeedleFlags, value_of<&pressurisation, &PressurisationState::cabin_rate_selector>,
    kPointerBitmap, kPointerX, kPointerLength, kRateScale, after_rate);
gauge::Element* const after_manual[] = {&rate_pointer.base, nullptr};
// The controller lamps are linked from right to left in the definitions, so the chain itself runs
// from AUTO FAIL at x = 37 to MANUAL at x = 173.
gauge::IconElement manual = lamp_element(173, 6, manual_lamp, kManualBitmap, after_manual);
gauge::Element* const after_standby[] = {&manual.base, nullptr};
gauge::IconElement standby = lamp_element(123, 5, standby_lamp, kStandbyBitmap, after_standby);
gauge::Element* const after_off_schedule[] = {&standby.base, nullptr};
gauge::IconElement off_schedule =
    lamp_element(80, 5, off_schedule_descent_lamp, kOffScheduleBitmap, after_off_schedule);
gauge::Element* const after_auto_fail[] = {&off_schedule.base, nullptr};
gauge::IconElement auto_fail = lamp_element(37, 5, auto_fail_lamp, kAutoFailBitmap, after_auto_fail);
gauge::Element* const after_overlay[] = {&auto_fail.base, nullptr};
gauge::StaticImageElement overlay = overlay_element(kOverlayBitmap, after_overlay);
gauge::Element* const after_panel[] = {&overlay.base, nullptr};
gauge::StaticImageElement panel = picture_element(0, 0, kPanelBitmap, after_panel);

using S = PressurisationState;
constexpr uint32_t kLeft = gauge::kMouseLeftSingle;
// These are event masks for the mouse boxes. They are combined bit by bit and choose what reaches
// a handler, which then compares the single event again.
constexpr uint32_t kWheel = gauge::kMouseWheelDown | gauge::kMouseWheelUp;
constexpr uint32_t kBoth = gauge::kMouseLeftSingle | gauge::kMouseRightSingle | gauge::kMouseRepeat;
// The conversion to an integer is exact, and cabin_window_box turns it back into a double for the
// clamp.
constexpr int32_t kLandingLimit = static_cast<int32_t>(kLandingAltitudeLimit);
constexpr int32_t kStandbyLimit = static_cast<int32_t>(kStandbyAltitudeLimit);

// The left half of a window or selector lowers and the right half raises, with the halves meeting:
// the landing boxes at 48 + 16 = 64, the rate boxes at 125 + 16 = 141. In the valve switch rows,
// the left box sends 2, CLOSE, and the right box 1, OPEN.
const gauge::MouseRect kPressMouse[] = {
    mouse_box(107, 211, 42, 17, toggle_box<&pressurisation, &S::flight_ground_switch>),
    mouse_box(186, 131, 21, 17, outflow_valve_box<2>),
    mouse_box(206, 131, 21, 17, outflow_valve_box<1>),
    mouse_box(48, 106, 36, 36, flight_altitude_knob_box, kLeft | kWheel),
    mouse_box(32, 106, 16, 36, flight_altitude_down_box, kBoth | kWheel, gauge::kCursorDownArrow),
    mouse_box(80, 106, 16, 36, flight_altitude_up_box, kBoth | kWheel, gauge::kCursorUpArrow),
    mouse_box(48, 198, 16, 36, cabin_window_box<&S::landing_altitude_setting, false, kLandingLimit>,
              kBoth | kWheel),
    mouse_box(64, 198, 16, 36, cabin_window_box<&S::landing_altitude_setting, true, kLandingLimit>,
              kBoth | kWheel),
    mouse_box(129, 155, 16, 36, cabin_window_box<&S::standby_cabin_altitude_setting, false, kStandbyLimit>,
              kBoth | kWheel),
    mouse_box(145, 155, 16, 36, cabin_window_box<&S::standby_cabin_altitude_setting, true, kStandbyLimit>,
              kBoth | kWheel),
    mouse_box(125, 63, 16, 32, rate_box<-1>, kLeft | kWheel),
    mouse_box(141, 63, 16, 32, rate_box<+1>, kLeft | kWheel),
    mouse_box(181, 193, 17, 30, mode_box<-1>, kLeft | kWheel),
    mouse_box(198, 193, 17, 30, mode_box<+1>, kLeft | kWheel),
    kMouseTableEnd,
};
// The end marker accounts for the extra row, so kPressMouseRows has to follow when a box is added.
static_assert(sizeof kPressMouse / sizeof kPressMouse[0] == kPressMouseRows + 1);

// ---------------------------------------------------------------- ovhd_press2 tables
constexpr uint32_t kPanel2Bitmap = 7200;
constexpr uint32_t kOverlay2Bitmap = 7201;
constexpr uint32_t kNeedle2UnlitBitmap = 7202;
constexpr uint32_t kNeedle2LitBitmap = 7203;
constexpr uint32_t kCap2Bitmap = 7204;
// The closed guard is image 0, so a zero switch value shows NORMAL without any conversion.
constexpr uint32_t kGuardBitmap = 7205;  // two images: guard closed (NORMAL), open (P/C UNPRESS)

constexpr int32_t kNeedle2Length = 34;

// The altitude and differential scales surround the same pivot at (102, 82), the altitude in steps
// of 5000 up to 40000.
constexpr gauge::NeedlePoint kCabinAltitudeScale[] = {{0, 101, 46},      {5000, 131, 64},  {10000, 131, 96},
                                                      {15000, 111, 113}, {20000, 90, 112}, {25000, 74, 103},
                                                      {30000, 63, 86},   {35000, 65, 73},  {40000, 73, 62}};
// The points are unevenly spaced in value, at 0, 4, 8 and 10, and turn the same way round the dial
// as the altitude points.
constexpr gauge::NeedlePoint kDifferentialScale[] = {{0, 100, 22}, {4, 144, 116}, {8, 47, 95}, {10, 65, 34}};
// The scale has extra points at -500 and 500, so the region round zero is laid out more finely
// than the ends.
constexpr gauge::NeedlePoint kCabinRateScale[] = {
    {-4000, 139, 226}, {-3000, 132, 243}, {-2000, 115, 255}, {-1000, 88, 254}, {-500, 73, 240}, {0, 65, 218},
    {500, 73, 194},    {1000, 89, 183},   {2000, 116, 182},  {3000, 132, 195}, {4000, 139, 213}};

// The guard works a field of pneumatics, not of pressurisation, so clicking it here affects what
// the air conditioning state holds.
gauge::IconElement smoke_guard = switch_element(
    193, 159, value_of<&pneumatics, &PneumaticState::pack_2_inhibit_switch>, kGuardBitmap, 2, nullptr);
gauge::Element* const after_cap2[] = {&smoke_guard.base, nullptr};
gauge::StaticImageElement cap2 = picture_element(90, 67, kCap2Bitmap, after_cap2, gauge::kImageTransparent);
gauge::Element* const after_rate_lit[] = {&cap2.base, nullptr};
// This needle reads through cabin_rate_needle for its clamp, whereas the other two on this panel
// pass their values straight on.
gauge::NeedleElement cabin_rate_lit =
    needle_element(102, 219, kNeedleFlags | kLitFlags, cabin_rate_needle, kNeedle2LitBitmap, kNeedleX,
                   kNeedle2Length, kCabinRateScale, after_rate_lit);
gauge::Element* const after_rate_unlit[] = {&cabin_rate_lit.base, nullptr};
gauge::NeedleElement cabin_rate_unlit =
    needle_element(102, 219, kNeedleFlags, cabin_rate_needle, kNeedle2UnlitBitmap, kNeedleX, kNeedle2Length,
                   kCabinRateScale, after_rate_unlit);
gauge::Element* const after_differential_lit[] = {&cabin_rate_unlit.base, nullptr};
// This hand and the cabin altitude hand have one pivot and bitmap set; their value sources and
// scales keep them apart.
gauge::NeedleElement differential_lit = needle_element(
    102, 82, kNeedleFlags | kLitFlags, value_of<&pressurisation, &PressurisationState::differential_pressure>,
    kNeedle2LitBitmap, kNeedleX, kNeedle2Length, kDifferentialScale, after_differential_lit);
gauge::Element* const after_differential_unlit[] = {&differential_lit.base, nullptr};
gauge::NeedleElement differential_unlit = needle_element(
    102, 82, kNeedleFlags, value_of<&pressurisation, &PressurisationState::differential_pressure>,
    kNeedle2UnlitBitmap, kNeedleX, kNeedle2Length, kDifferentialScale, after_differential_unlit);
gauge::Element* const after_altitude_lit[] = {&differential_unlit.base, nullptr};
gauge::NeedleElement cabin_altitude_lit =
    needle_element(102, 82, kNeedleFlags | kLitFlags, value_of<&cabin, &CabinState::cabin_altitude>,
                   kNeedle2LitBitmap, kNeedleX, kNeedle2Length, kCabinAltitudeScale, after_altitude_lit);
gauge::Element* const after_altitude_unlit[] = {&cabin_altitude_lit.base, nullptr};
gauge::NeedleElement cabin_altitude_unlit =
    needle_element(102, 82, kNeedleFlags, value_of<&cabin, &CabinState::cabin_altitude>, kNeedle2UnlitBitmap,
                   kNeedleX, kNeedle2Length, kCabinAltitudeScale, after_altitude_unlit);
gauge::Element* const after_overlay2[] = {&cabin_altitude_unlit.base, nullptr};
gauge::StaticImageElement overlay2 = overlay_element(kOverlay2Bitmap, after_overlay2);
gauge::Element* const after_panel2[] = {&overlay2.base, nullptr};
gauge::StaticImageElement panel2 = picture_element(0, 0, kPanel2Bitmap, after_panel2);

// The cutout box gives no event mask of its own, and its handler accepts a left click alone.
const gauge::MouseRect kPress2Mouse[] = {
    mouse_box(195, 53, 36, 36, horn_cutout_box),
    mouse_box(193, 159, 75, 39, toggle_box<&pneumatics, &PneumaticState::pack_2_inhibit_switch>),
    kMouseTableEnd,
};
static_assert(sizeof kPress2Mouse / sizeof kPress2Mouse[0] == kPress2MouseRows + 1);

}  // namespace

// Both panels are exported from here with separate chains, tables and callbacks, so either can be
// drawn without the other.
gauge::GaugeHeader ovhd_press_gauge = {
    gauge::kGaugeHeaderVersion, "ovhd_press", &panel.base, kPressMouse, ovhd_press_callback, kOvhdPressWidth,
    kOvhdPressHeight,           nullptr,      nullptr,
};

gauge::GaugeHeader ovhd_press2_gauge = {
    gauge::kGaugeHeaderVersion, "ovhd_press2",     &panel2.base, kPress2Mouse, ovhd_press2_callback,
    kOvhdPress2Width,           kOvhdPress2Height, nullptr,      nullptr,
};

}  // namespace jet
