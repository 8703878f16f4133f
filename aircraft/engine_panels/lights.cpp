// The overhead lights strip and the APU instrument panel.
#include "aircraft/engine_panels/lights.h"

#include <cstdio>

#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/host_link.h"
#include "aircraft/engine_panels/lamps.h"
#include "aircraft/engine_panels/panel_tables.h"

namespace jet {

// Runs two overhead gauges: a strip of light, APU and engine start switches, and an APU panel of
// lamps and needles. Mouse callbacks change switch variables or requests in shared state and send
// toggle events to the host. The strip's pre-update then refreshes the host values, times the APU
// switch and its text, and reconciles the position lights with the host. Icon callbacks turn the
// resulting state into image numbers. The tables at the end link the elements into one chain per
// gauge, whose order matters because the show and hide calls address elements by index.
LightsPanelState lights_panel;

namespace {

constexpr uint8_t kStartSwitchLowest = 0;   // GRD
constexpr uint8_t kStartSwitchHighest = 3;  // FLT
constexpr double kApuStartTextBelow = 5.0;
// Used twice: format_apu_text shows APU AVAIL from this speed on, and apu_down_click treats
// switching off below it as an abort. Changing it moves both.
constexpr double kApuFullSpeed = 100.0;

// Reads the value as last refreshed, so a variable asked for here has to be in the kRefreshed list
// of lights_pre_update.
bool on(HostVar var) {
    return host_value(var) != 0.0;
}

bool left_click(uint32_t event) {
    return event == gauge::kMouseLeftSingle;
}

// Both navigation and strobe lights as the host has them, into the switch and the request.
void settle_position_lights() {
    LightsPanelState& s = lights_panel;
    // Uses refresh_host_value and not on(), because at install the refresh of pre-update has not
    // run yet.
    const bool nav = refresh_host_value(HostVar::kNavLightsOn) != 0.0;
    const bool strobe = refresh_host_value(HostVar::kStrobeLightsOn) != 0.0;
    if (nav) {
        s.position_light_switch = strobe ? kPositionStrobeAndSteady : kPositionSteady;
    } else if (strobe) {
        // The switch has no strobe-only position, so the steady lights are brought on to match
        // STROBE & STEADY. The event is a toggle and fits here because nav was just read as off.
        send_host_event(kEventNavLightsToggle);
        s.position_light_switch = kPositionStrobeAndSteady;
    } else {
        s.position_light_switch = kPositionOff;
    }
    // The request starts where the switch is shown, so that the first update keeps what was adopted.
    s.position_light_request = s.position_light_switch;
}

// Adopts the host's lights at start-up. The landing light switches are only raised here: a host
// light that is off leaves its switch at the value it had.
void lights_pre_install() {
    settle_position_lights();
    if (refresh_host_value(HostVar::kLandingLightsOn) != 0.0) electrical_inputs.landing_lights_inboard = 1;
    if (refresh_host_value(HostVar::kLandingLightsExtended) != 0.0)
        electrical_inputs.landing_lights_outboard = 1;
}

// Reconciles the requested position (r), the shown position (p) and the host's two lights. With r
// equal to p nothing is pending and the switch follows the host; with r different and the lamp bus
// live, the host is driven to r. Example: p is OFF, r was stepped to STEADY and both lights are
// out, so the nav toggle goes out, p becomes STEADY, and the next update follows the host again.
void keep_position_lights_in_step() {
    LightsPanelState& s = lights_panel;
    uint8_t& r = s.position_light_request;
    uint8_t& p = s.position_light_switch;
    const bool nav = on(HostVar::kNavLightsOn);
    const bool strobe = on(HostVar::kStrobeLightsOn);
    const bool lamp_powered = lamp_power();
    // Without the lamp bus a pending request is not carried out: where it differs from the host's
    // state, r and p both go back to that state.
    if (r == p || !lamp_powered) {
        if (nav) {
            const uint8_t shown = strobe ? kPositionStrobeAndSteady : kPositionSteady;
            if (r != shown) r = p = shown;
        } else if (strobe) {
            // The test on r sends the nav toggle just at the change. Sent again in later updates
            // while the host still reports nav off, it could flip the lights back.
            if (r != kPositionStrobeAndSteady) {
                r = p = kPositionStrobeAndSteady;
                send_host_event(kEventNavLightsToggle);
            }
        } else if (r != kPositionOff) {
            r = p = kPositionOff;
        }
        return;
    }
    // The host events are toggles, so each goes out only when that light differs from the wanted
    // state. Setting p equal to r marks the request as done.
    switch (r) {
        case kPositionSteady:
            if (!nav) send_host_event(kEventNavLightsToggle);
            if (strobe) send_host_event(kEventStrobeLightsToggle);
            p = kPositionSteady;
            break;
        case kPositionStrobeAndSteady:
            if (!nav) send_host_event(kEventNavLightsToggle);
            if (!strobe) send_host_event(kEventStrobeLightsToggle);
            p = kPositionStrobeAndSteady;
            break;
        default:
            if (nav) send_host_event(kEventNavLightsToggle);
            if (strobe) send_host_event(kEventStrobeLightsToggle);
            p = kPositionOff;
            break;
    }
}

// The lights panel's and the APU panel's own element chains, resolved once for their pre-draws.
ElementChain lights_chain;
ElementChain ovhd_apu_chain;

// The refresh has to come first, because the position light step below and the click callbacks
// read those values through on().
void lights_pre_update(ElementList first) {
    static constexpr HostVar kRefreshed[] = {HostVar::kLandingLightsExtended, HostVar::kLandingLightsOn,
                                             HostVar::kBatteryMaster,         HostVar::kEngine1N2Percent,
                                             HostVar::kEngine2N2Percent,      HostVar::kNavLightsOn,
                                             HostVar::kStrobeLightsOn};
    refresh_host_values<kRefreshed>();
    // The strip's switches have no separate lit copies, so the overlay alone follows the lighting
    // and the unlit list is empty.
    static constexpr int32_t kLit[] = {kOverlayElement};
    apply_lighting<kLit, kNoElements>(first, panel_lit(LightingGroup::Overhead));

    LightsPanelState& s = lights_panel;
    // apu_up_click sets the timer to 0 on reaching START, and each update adds one. The exact
    // match puts the switch back to ON once per run; at kApuSwitchTimerHeld the count stops.
    if (s.apu_switch_timer < kApuSwitchTimerHeld) {
        ++s.apu_switch_timer;
        if (s.apu_switch_timer == kApuSwitchSpringBack) engines.apu_switch = kApuSwitchOn;
    }

    uint8_t& flash = engines.apu_text_flash_counter;
    // Stopping at the end value keeps this 8-bit counter from wrapping to 0 and starting the
    // flashes over.
    if (flash < kApuTextFlashEnd) ++flash;
    // The text is steady while a start is requested. Otherwise the counter makes three flashes:
    // shown up to 11, hidden 12 to 23, shown 24 to 35, hidden 36 to 47, shown 48 to 59, then
    // hidden. The count has already gone up in this update, so a counter that stood at 11 is now
    // 12 and the text goes out at once.
    const bool text_shown = engines.apu_start_request != 0 || flash < 12 || (flash >= 24 && flash <= 35) ||
                            (flash >= 48 && flash <= 59);
    show_element_when(first, kLightsApuText, text_shown);

    keep_position_lights_in_step();

    // Two pictures at the same place stand for this switch, so they get opposite states and
    // exactly one shows.
    const bool inboard = electrical_inputs.landing_lights_inboard != 0;
    show_element_when(first, kLightsInboardOn, inboard);
    show_element_when(first, kLightsInboardOff, !inboard);
}

// Outboard lights off: retracted when the host has them out. On: extended when the host has them in.
void outboard_toggle(bool with_inboard) {
    ElectricalInputs& in = electrical_inputs;
    const bool extended = on(HostVar::kLandingLightsExtended);
    // Switching off leaves the inboard switch as it is, whatever with_inboard says; the flag
    // counts only on the way to on.
    if (in.landing_lights_outboard != 0) {
        in.landing_lights_outboard = 0;
        if (extended) send_host_event(kEventLandingLightsExtendToggle);
        return;
    }
    in.landing_lights_outboard = 1;
    // A host that already has the lights extended gets no event, since the toggle would retract
    // them.
    if (!extended) send_host_event(kEventLandingLightsExtendToggle);
    if (!with_inboard) return;
    in.landing_lights_inboard = 1;
    if (!on(HostVar::kLandingLightsOn)) send_host_event(kEventLandingLightsToggle);
}

// From both switches off, one click turns both on; the next click turns off the outboard one
// alone.
int32_t outboard_with_inboard_click(const gauge::PixPoint*, uint32_t event) {
    if (!left_click(event)) return 0;
    outboard_toggle(true);
    play_click(kCueApClick1);
    return 0;
}

// Leaves the inboard switch alone in both directions, so outboard on with inboard off is a
// possible state.
int32_t outboard_click(const gauge::PixPoint*, uint32_t event) {
    if (!left_click(event)) return 0;
    outboard_toggle(false);
    play_click(kCueApClick1);
    return 0;
}

// Off takes the outboard switch along, on does not bring it back: from both on, one click gives
// both off and the next gives inboard on alone.
int32_t inboard_click(const gauge::PixPoint*, uint32_t event) {
    if (!left_click(event)) return 0;
    ElectricalInputs& in = electrical_inputs;
    if (in.landing_lights_inboard != 0) {
        in.landing_lights_inboard = 0;
        in.landing_lights_outboard = 0;
        if (on(HostVar::kLandingLightsExtended)) send_host_event(kEventLandingLightsExtendToggle);
    } else {
        in.landing_lights_inboard = 1;
        if (!on(HostVar::kLandingLightsOn)) send_host_event(kEventLandingLightsToggle);
    }
    play_click(kCueApClick1);
    return 0;
}

// There is no switch variable for these lights. The host keeps the state and logo_icon reads it
// back, so the picture changes when the host reports the change.
int32_t logo_click(const gauge::PixPoint*, uint32_t event) {
    if (!left_click(event)) return 0;
    send_host_event(kEventLogoLightsToggle);
    play_click(kCueToggleLight);
    return 0;
}

int32_t wing_click(const gauge::PixPoint*, uint32_t event) {
    if (!left_click(event)) return 0;
    send_host_event(kEventWingLightsToggle);
    play_click(kCueToggleLight);
    return 0;
}

// Moves the APU switch one step towards OFF. START to ON changes nothing else; just the arrival at
// OFF touches the requests and the abort flag.
int32_t apu_down_click(const gauge::PixPoint*, uint32_t event) {
    EngineState& e = engines;
    // The left click test must come first: step_selector moves the switch inside the condition,
    // and the short circuit keeps other events from doing that. When the switch is already OFF the
    // callback ends here without a sound.
    if (!left_click(event) || !step_selector<uint8_t>(e.apu_switch, -1, kApuSwitchOff, kApuSwitchStart))
        return 0;
    play_click(kCueToggleLight);
    if (e.apu_switch != kApuSwitchOff) return 0;
    const double r = e.apu_rpm_percent;
    // A turning APU has its start request replaced by a stop request, and below full speed the
    // abort flag goes up too: 60 percent gives stop and abort, 100 percent gives stop without
    // raising the flag. At rest both requests stay as they are and the flag is cleared.
    if (r > 0.0) {
        e.apu_start_request = 0;
        e.apu_stop_request = 1;
        if (e.apu_abort_flag == 0 && r < kApuFullSpeed) e.apu_abort_flag = 1;
    } else {
        e.apu_abort_flag = 0;
    }
    return 0;
}

int32_t apu_up_click(const gauge::PixPoint*, uint32_t event) {
    EngineState& e = engines;
    if (!left_click(event) || !step_selector<uint8_t>(e.apu_switch, +1, kApuSwitchOff, kApuSwitchStart))
        return 0;
    play_click(kCueToggleLight);
    if (e.apu_switch != kApuSwitchStart) return 0;
    // Restarts the count in lights_pre_update that returns the switch to ON. It runs without the
    // battery too, so the switch springs back even when no start was requested.
    lights_panel.apu_switch_timer = 0;
    if (on(HostVar::kBatteryMaster)) {
        // The stop request is cleared along with setting the start request, so an earlier shutdown
        // does not leave both standing.
        e.apu_stop_request = 0;
        e.apu_start_request = 1;
    }
    return 0;
}

// The start switches and the position switch click at every step, whatever the sound flag says.
void step_start_switch(uint8_t& start_switch, int32_t delta) {
    // The selector does not wrap: at 3 (FLT) a step of +1 returns false, leaves 3 in place and
    // makes no sound.
    if (step_selector<uint8_t>(start_switch, delta, kStartSwitchLowest, kStartSwitchHighest))
        play_click_ungated(kCueRotaryClick);
}

int32_t engine_1_down_click(const gauge::PixPoint*, uint32_t event) {
    if (left_click(event)) step_start_switch(engines.engine_1_start_switch, -1);
    return 0;
}
int32_t engine_1_up_click(const gauge::PixPoint*, uint32_t event) {
    if (left_click(event)) step_start_switch(engines.engine_1_start_switch, +1);
    return 0;
}
int32_t engine_2_down_click(const gauge::PixPoint*, uint32_t event) {
    if (left_click(event)) step_start_switch(engines.engine_2_start_switch, -1);
    return 0;
}
int32_t engine_2_up_click(const gauge::PixPoint*, uint32_t event) {
    if (left_click(event)) step_start_switch(engines.engine_2_start_switch, +1);
    return 0;
}

// Moves the request, not the shown switch; keep_position_lights_in_step picks it up at the next
// update and sends the host events. Two clicks between updates therefore go from STEADY to STROBE
// & STEADY without OFF being carried out. The click sounds at once, even if a dead lamp bus then
// cancels the request.
void step_position_request(int32_t delta) {
    if (step_selector<uint8_t>(lights_panel.position_light_request, delta, kPositionSteady,
                               kPositionStrobeAndSteady))
        play_click_ungated(kCueToggleLight);
}

int32_t position_down_click(const gauge::PixPoint*, uint32_t event) {
    if (left_click(event)) step_position_request(-1);
    return 0;
}
int32_t position_up_click(const gauge::PixPoint*, uint32_t event) {
    if (left_click(event)) step_position_request(+1);
    return 0;
}

// ---------------------------------------------------------------- element values
double outboard_icon(gauge::Element*) {
    return electrical_inputs.landing_lights_outboard != 0 ? 1.0 : 0.0;
}
double runway_turnoff_icon(gauge::Element*) {
    return lights_panel.runway_turnoff_lights_switch != 0 ? 1.0 : 0.0;
}
double taxi_icon(gauge::Element*) {
    return electrical_inputs.taxi_light_switch != 0 ? 1.0 : 0.0;
}
// The switch value itself is the image number, so the values of the APU switch and the order of
// its bitmaps must agree.
double apu_switch_icon(gauge::Element*) {
    return engines.apu_switch;
}
double apu_text_value(gauge::Element* element) {
    // The cast relies on this callback being attached to a StringElement, whose base is its first
    // member.
    auto* text = reinterpret_cast<gauge::StringElement*>(element);
    const double r = engines.apu_rpm_percent;
    // The buffer is taken to hold max_chars characters plus the ending zero. Without a buffer only
    // the speed is returned.
    if (text->text != nullptr)
        format_apu_text(text->text, text->max_chars + 1, r, engines.apu_start_request != 0);
    return r;
}
double engine_1_start_icon(gauge::Element*) {
    return engines.engine_1_start_switch;
}
double engine_2_start_icon(gauge::Element*) {
    return engines.engine_2_start_switch;
}
// Refreshes the value itself, because the logo lights are not in the list that lights_pre_update
// refreshes. wing_icon does the same for the wing lights.
double logo_icon(gauge::Element*) {
    return refresh_host_value(HostVar::kLogoLightsOn) != 0.0 ? 1.0 : 0.0;
}
// Shows the settled switch, not the request, so the toggle moves once the request has been carried
// out.
double position_icon(gauge::Element*) {
    return lights_panel.position_light_switch;
}
double anti_collision_icon(gauge::Element*) {
    return electrical_inputs.anti_collision_switch != 0 ? 1.0 : 0.0;
}
double wing_icon(gauge::Element*) {
    return refresh_host_value(HostVar::kWingLightsOn) != 0.0 ? 1.0 : 0.0;
}
double wheel_well_icon(gauge::Element*) {
    return lights_panel.wheel_well_lights_switch != 0 ? 1.0 : 0.0;
}

}  // namespace

// Picks the text by speed and request. With a start requested, 3.0 gives APU START and 45.27 gives
// RPM 45.3%; from 100 on APU AVAIL appears with or without a request. Other cases, such as running
// down with no request or standing at 0, give spaces.
void format_apu_text(char* out, uint32_t size, double r, bool start_request) {
    if (out == nullptr || size == 0) return;
    // A smaller caller size is respected, a larger one is cut to kApuTextChars plus the ending
    // zero. snprintf shortens the text to fit and terminates it.
    if (size > kApuTextChars + 1) size = kApuTextChars + 1;
    if (start_request && r > 0.0 && r < kApuStartTextBelow) {
        std::snprintf(out, size, "%s", "APU START ");
    } else if (start_request && r >= kApuStartTextBelow && r < kApuFullSpeed) {
        // The figure is rounded to one decimal, so 99.96 already reads RPM 100.0% while still
        // below the APU AVAIL limit.
        std::snprintf(out, size, "RPM %.1f%%", r);
    } else if (r >= kApuFullSpeed) {
        std::snprintf(out, size, "%s", "APU AVAIL ");
    } else {
        std::snprintf(out, size, "%s", "          ");
    }
}

void lights_gauge_callback(gauge::GaugeHeader* gauge, int32_t service, uintptr_t) {
    if (gauge == nullptr) return;
    if (service == gauge::kPreInstall) lights_pre_install();
    if (service == gauge::kPreUpdate) lights_pre_update(element_chain(lights_chain, gauge->elements));
}

// ---------------------------------------------------------------- ovhd_apu
namespace {

// Unlike on(), this needs a value above 0, so a negative reading counts as no supply.
// ovhd_apu_gauge_callback refreshes the value at pre-draw.
bool annunciator_supply() {
    return host_value(HostVar::kAnnunciatorSupply) > 0.0;
}

// Has no condition of its own: it lights in TEST alone, then bright, so its dim image is not used.
// It asks for the annunciator supply but not for the lamp bus.
double low_oil_quantity_icon(gauge::Element*) {
    return annunciator_supply() && display_gates.lamp_mode == kLampModeTest ? kLampLitBright : kLampDark;
}
// Shares the TEST-only rule. The null argument works because that callback does not use its
// element.
double high_oil_temp_icon(gauge::Element*) {
    return low_oil_quantity_icon(nullptr);
}
// Needs both the supply and the lamp bus, even in TEST; with either gone the lamp is dark whatever
// the flag says.
double low_oil_pressure_icon(gauge::Element*) {
    return lamp_image(display_gates.lamp_mode, annunciator_supply() && lamp_power(),
                      engines.apu_low_oil_pressure_flag != 0);
}
// Decides in the same order as lamp_image but asks for the supply alone. With the supply live and
// the lamp bus at 0, this lamp can light while the low oil pressure lamp stays dark.
double over_speed_icon(gauge::Element*) {
    if (!annunciator_supply()) return kLampDark;
    const uint8_t mode = display_gates.lamp_mode;
    if (mode == kLampModeTest) return kLampLitBright;
    if (engines.apu_overspeed_flag == 0) return kLampDark;
    return mode == kLampModeBright ? kLampLitBright : kLampLitDim;
}
double egt_needle(gauge::Element*) {
    return engines.apu_egt;
}
double ammeter_needle(gauge::Element*) {
    return electrical.generator_current[2];
}

}  // namespace

void ovhd_apu_gauge_callback(gauge::GaugeHeader* gauge, int32_t service, uintptr_t) {
    if (gauge == nullptr || service != gauge::kPreDraw) return;
    refresh_host_value(HostVar::kAnnunciatorSupply);
    // The overlay and the lit needles change places with the unlit needles. The named indices must
    // match the chain built below, where the EGT needles stand at 3 (unlit) and 4 (lit) and the
    // ammeter needles at 8 and 9.
    static constexpr int32_t kLit[] = {kOverlayElement, kOvhdApuEgtLit, kOvhdApuAmmeterLit};
    static constexpr int32_t kUnlit[] = {kOvhdApuEgtUnlit, kOvhdApuAmmeterUnlit};
    apply_lighting<kLit, kUnlit>(element_chain(ovhd_apu_chain, gauge->elements),
                                 panel_lit(LightingGroup::Overhead));
}

// ---------------------------------------------------------------- tables
namespace {

constexpr uint32_t kT = gauge::kImageTransparent;

// An icon element is given its first bitmap and an image count, and its value picks an image
// counted from there: APU switch value 2 gives 4910 + 2 = 4912, START. The bitmaps of one icon
// must therefore keep consecutive numbers.
constexpr uint32_t kBitmapLightsPanel = 4900;
constexpr uint32_t kBitmapLightsOverlay = 4901;
constexpr uint32_t kBitmapInboardOn = 4902;
constexpr uint32_t kBitmapOutboard = 4903;  // 4903, 4904: retracted off, extended on
constexpr uint32_t kBitmapInboardOff = 4905;
constexpr uint32_t kBitmapRunwayTurnoff = 4906;  // 4906, 4907
constexpr uint32_t kBitmapTaxi = 4908;           // 4908, 4909
constexpr uint32_t kBitmapApuSwitch = 4910;      // 4910..4912: OFF, ON, START
constexpr uint32_t kBitmapEngine1Start = 4913;   // 4913..4916: GRD, OFF, LOW IGN, FLT
constexpr uint32_t kBitmapEngine2Start = 4917;   // 4917..4920
constexpr uint32_t kBitmapLogo = 4921;           // 4921, 4922
constexpr uint32_t kBitmapPosition = 4923;       // 4923..4925: STEADY, OFF, STROBE & STEADY
constexpr uint32_t kBitmapAntiCollision = 4926;  // 4926, 4927
constexpr uint32_t kBitmapWing = 4928;           // 4928, 4929
constexpr uint32_t kBitmapWheelWell = 4930;      // 4930, 4931

// The chain is written from its end to its start, because each child list takes the address of an
// element already defined. From the plate at 0 it runs overlay 1, inboard on 2, outboard 3,
// inboard off 4, runway turnoff 5, taxi 6, APU switch 7, APU text 8, then the start switches and
// the remaining lights up to wheel well at 15. Inserting an element shifts the later indices, and
// the kLights constants have to follow.
gauge::IconElement wheel_well = switch_element(1044, 23, wheel_well_icon, kBitmapWheelWell, 2, nullptr);
gauge::Element* const after_wing[] = {&wheel_well.base, nullptr};
gauge::IconElement wing = switch_element(993, 22, wing_icon, kBitmapWing, 2, after_wing);
gauge::Element* const after_anti_collision[] = {&wing.base, nullptr};
gauge::IconElement anti_collision =
    switch_element(942, 26, anti_collision_icon, kBitmapAntiCollision, 2, after_anti_collision);
gauge::Element* const after_position[] = {&anti_collision.base, nullptr};
gauge::IconElement position = switch_element(864, 13, position_icon, kBitmapPosition, 3, after_position);
gauge::Element* const after_logo[] = {&position.base, nullptr};
gauge::IconElement logo = switch_element(813, 25, logo_icon, kBitmapLogo, 2, after_logo);
gauge::Element* const after_engine_2[] = {&logo.base, nullptr};
gauge::IconElement engine_2_start =
    switch_element(594, 27, engine_2_start_icon, kBitmapEngine2Start, 4, after_engine_2);
gauge::Element* const after_engine_1[] = {&engine_2_start.base, nullptr};
gauge::IconElement engine_1_start =
    switch_element(485, 27, engine_1_start_icon, kBitmapEngine1Start, 4, after_engine_1);
gauge::Element* const after_apu_text[] = {&engine_1_start.base, nullptr};
// kApuTextChars becomes max_chars, from which apu_text_value works out the buffer size. Flashing
// is done by hiding this element, not by changing its text.
gauge::StringElement apu_text_element = {
    {gauge::ElementKind::String, 0, 380, 106, after_apu_text, apu_text_value, 0.0},
    110,
    16,
    kApuTextChars,
    "Arial",
    700,
    gauge::kAlignCenterH | gauge::kAlignCenterV | gauge::kAlignSingleLine,
    0x0000FF00,
    0x00000000,
    nullptr,
    nullptr};
gauge::Element* const after_apu_switch[] = {&apu_text_element.base, nullptr};
gauge::IconElement apu_switch =
    switch_element(410, 25, apu_switch_icon, kBitmapApuSwitch, 3, after_apu_switch);
gauge::Element* const after_taxi[] = {&apu_switch.base, nullptr};
gauge::IconElement taxi = switch_element(350, 30, taxi_icon, kBitmapTaxi, 2, after_taxi);
gauge::Element* const after_runway_turnoff[] = {&taxi.base, nullptr};
gauge::IconElement runway_turnoff =
    switch_element(250, 25, runway_turnoff_icon, kBitmapRunwayTurnoff, 2, after_runway_turnoff);
gauge::Element* const after_inboard_off[] = {&runway_turnoff.base, nullptr};
gauge::StaticImageElement inboard_off = picture_element(116, 31, kBitmapInboardOff, after_inboard_off, kT);
gauge::Element* const after_outboard[] = {&inboard_off.base, nullptr};
gauge::IconElement outboard = switch_element(13, 11, outboard_icon, kBitmapOutboard, 2, after_outboard);
gauge::Element* const after_inboard_on[] = {&outboard.base, nullptr};
// Starts hidden, so that before the first pre-update the OFF picture at the same place is the one
// not hidden.
gauge::StaticImageElement inboard_on =
    picture_element(116, 31, kBitmapInboardOn, after_inboard_on, kT | gauge::kImageHidden);
gauge::Element* const after_lights_overlay[] = {&inboard_on.base, nullptr};
// Must stay directly after the plate, because kOverlayElement is index 1.
gauge::StaticImageElement lights_overlay =
    picture_element(0, 0, kBitmapLightsOverlay, after_lights_overlay, kLitFlags | kT);
gauge::Element* const after_lights_panel[] = {&lights_overlay.base, nullptr};
gauge::StaticImageElement lights_panel_element =
    picture_element(0, 0, kBitmapLightsPanel, after_lights_panel);

constexpr uint32_t kLeft = gauge::kMouseLeftSingle;
constexpr uint32_t kDown = gauge::kCursorDownArrow;
constexpr uint32_t kUp = gauge::kCursorUpArrow;

// Boxes meet at their edges without overlapping. The outboard box spans x 13 to 112; beside it the
// strip from y 11 to 30 moves outboard alone and the part from 30 to 94 moves inboard. The APU
// switch splits at y 74 and the position switch at y 59, the upper part stepping down in value;
// the start switches split left and right, the left half stepping down.
const gauge::MouseRect kLightsMouse[] = {
    mouse_box(13, 11, 99, 83, outboard_with_inboard_click),
    mouse_box(112, 11, 110, 19, outboard_click),
    mouse_box(112, 30, 110, 64, inboard_click),
    mouse_box(250, 25, 71, 54, toggle_box<&lights_panel, &LightsPanelState::runway_turnoff_lights_switch>),
    mouse_box(350, 30, 29, 44, toggle_box<&electrical_inputs, &ElectricalInputs::taxi_light_switch>),
    mouse_box(410, 25, 45, 49, apu_down_click, kLeft, kDown),
    mouse_box(410, 74, 45, 51, apu_up_click, kLeft, kUp),
    mouse_box(485, 27, 44, 99, engine_1_down_click, kLeft, kDown),
    mouse_box(529, 27, 44, 99, engine_1_up_click, kLeft, kUp),
    mouse_box(594, 27, 44, 99, engine_2_down_click, kLeft, kDown),
    mouse_box(638, 27, 44, 99, engine_2_up_click, kLeft, kUp),
    mouse_box(813, 25, 40, 75, logo_click),
    mouse_box(864, 13, 56, 46, position_down_click, kLeft, kDown),
    mouse_box(864, 59, 56, 46, position_up_click, kLeft, kUp),
    mouse_box(942, 26, 40, 75, toggle_box<&electrical_inputs, &ElectricalInputs::anti_collision_switch>),
    mouse_box(993, 22, 40, 75, wing_click),
    mouse_box(1044, 23, 40, 75, toggle_box<&lights_panel, &LightsPanelState::wheel_well_lights_switch>),
    kMouseTableEnd,
};

constexpr uint32_t kBitmapApuPanel = 4950;
constexpr uint32_t kBitmapApuOverlay = 4951;
constexpr uint32_t kBitmapLowOilQuantity = 4952;  // 4952..4954: dark, dim, bright
constexpr uint32_t kBitmapEgtNeedle = 4955;
constexpr uint32_t kBitmapLowOilPressure = 4956;  // 4956..4958
constexpr uint32_t kBitmapHighOilTemp = 4959;     // 4959..4961
constexpr uint32_t kBitmapOverSpeed = 4962;       // 4962..4964
constexpr uint32_t kBitmapAmmeterNeedle = 4965;
constexpr uint32_t kBitmapNeedleCap = 4966;

// Each entry ties a reading to a point in the same coordinates as the pivot: 800 lies at (72, 29),
// which is 23 left of and 33 above the pivot at (95, 62). The lit and unlit needles share the
// scale, so both point the same way.
constexpr gauge::NeedlePoint kEgtScale[] = {{-100.0, 110, 72}, {0.0, 110, 86}, {800.0, 72, 29}};
constexpr gauge::NeedlePoint kAmmeterScale[] = {{0.0, 149, 50}, {200.0, 213, 55}};
constexpr int32_t kEgtPivotX = 95;
constexpr int32_t kEgtPivotY = 62;
constexpr int32_t kAmmeterPivotX = 181;
constexpr int32_t kAmmeterPivotY = 90;

// Placed 5 pixels left of and above the ammeter pivot, at (176, 85). It ends the chain at index 10
// and belongs to neither lighting list, so it stays visible in both states.
gauge::StaticImageElement needle_cap =
    picture_element(kAmmeterPivotX - 5, kAmmeterPivotY - 5, kBitmapNeedleCap, nullptr, kT);
gauge::Element* const after_ammeter_lit[] = {&needle_cap.base, nullptr};
gauge::NeedleElement ammeter_lit =
    needle_element(kAmmeterPivotX, kAmmeterPivotY, kLitFlags | kT, ammeter_needle, kBitmapAmmeterNeedle, 2,
                   30, kAmmeterScale, after_ammeter_lit);
gauge::Element* const after_ammeter_unlit[] = {&ammeter_lit.base, nullptr};
gauge::NeedleElement ammeter_unlit =
    needle_element(kAmmeterPivotX, kAmmeterPivotY, kT, ammeter_needle, kBitmapAmmeterNeedle, 2, 30,
                   kAmmeterScale, after_ammeter_unlit);
gauge::Element* const after_over_speed[] = {&ammeter_unlit.base, nullptr};
gauge::IconElement over_speed = lamp_element(173, 0, over_speed_icon, kBitmapOverSpeed, after_over_speed, kT);
gauge::Element* const after_high_oil_temp[] = {&over_speed.base, nullptr};
gauge::IconElement high_oil_temp =
    lamp_element(127, 0, high_oil_temp_icon, kBitmapHighOilTemp, after_high_oil_temp, kT);
gauge::Element* const after_low_oil_pressure[] = {&high_oil_temp.base, nullptr};
gauge::IconElement low_oil_pressure =
    lamp_element(81, 0, low_oil_pressure_icon, kBitmapLowOilPressure, after_low_oil_pressure, kT);
gauge::Element* const after_egt_lit[] = {&low_oil_pressure.base, nullptr};
gauge::NeedleElement egt_lit = needle_element(kEgtPivotX, kEgtPivotY, kLitFlags | kT, egt_needle,
                                              kBitmapEgtNeedle, 2, 30, kEgtScale, after_egt_lit);
gauge::Element* const after_egt_unlit[] = {&egt_lit.base, nullptr};
// Unlit and lit needles differ in their flags, not in callback, bitmap or scale, so switching the
// lighting does not move the reading.
gauge::NeedleElement egt_unlit = needle_element(kEgtPivotX, kEgtPivotY, kT, egt_needle, kBitmapEgtNeedle, 2,
                                                30, kEgtScale, after_egt_unlit);
gauge::Element* const after_low_oil_quantity[] = {&egt_unlit.base, nullptr};
gauge::IconElement low_oil_quantity =
    lamp_element(35, 0, low_oil_quantity_icon, kBitmapLowOilQuantity, after_low_oil_quantity, kT);
gauge::Element* const after_apu_overlay[] = {&low_oil_quantity.base, nullptr};
gauge::StaticImageElement apu_overlay =
    picture_element(32, 28, kBitmapApuOverlay, after_apu_overlay, kLitFlags | kT);
gauge::Element* const after_apu_panel[] = {&apu_overlay.base, nullptr};
gauge::StaticImageElement apu_panel = picture_element(0, 0, kBitmapApuPanel, after_apu_panel, 0);

// The APU panel takes no clicks, so its table holds just the end mark.
const gauge::MouseRect kNoMouse[] = {
    kMouseTableEnd,
};

}  // namespace

// The root element given here is index 0 of the chain that lights_gauge_callback resolves from
// gauge->elements.
gauge::GaugeHeader lights_gauge = {
    gauge::kGaugeHeaderVersion,
    "lights",
    &lights_panel_element.base,
    kLightsMouse,
    lights_gauge_callback,
    kLightsWidth,
    kLightsHeight,
    nullptr,
    nullptr,
};

gauge::GaugeHeader ovhd_apu_gauge = {
    gauge::kGaugeHeaderVersion,
    "ovhd_apu",
    &apu_panel.base,
    kNoMouse,
    ovhd_apu_gauge_callback,
    kOvhdApuWidth,
    kOvhdApuHeight,
    nullptr,
    nullptr,
};

}  // namespace jet
