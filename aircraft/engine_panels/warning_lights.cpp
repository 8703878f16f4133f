// The warning lights beside the caution panel: `engine_lights`, `windshear`, `alt_alert`,
// `out_of_trim`, `le_lights`, `omi`, `comparator` and `marker_switch` (caution.h).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>

#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/audio.h"
#include "aircraft/core/convert.h"
#include "aircraft/core/host_link.h"
#include "aircraft/engine_panels/caution.h"
#include "aircraft/engine_panels/lamps.h"
#include "aircraft/engine_panels/panel_tables.h"
#include "aircraft/flight_instruments/alt_alert_cont.h"
#include "platform/platform.h"

namespace jet {
namespace {

// A lamp of two static copies, dim then bright, hidden until the first rule shows one.
constexpr gauge::StaticImageElement lamp_copy(int32_t x, int32_t y, uint32_t bitmap,
                                              gauge::Element* const* next) {
    return picture_element(x, y, bitmap, next, gauge::kImageHidden);
}
// A table holding just the end mark, so that the six gauges without mouse boxes still hand the
// host a properly ended list.
constexpr gauge::MouseRect kNoAreas[] = {kMouseTableEnd};

// Fills the header in field order, so the eight gauges below share one version number and leave
// the last two fields null.
constexpr gauge::GaugeHeader header(const char* name, gauge::Element* background,
                                    const gauge::MouseRect* mouse, gauge::GaugeCallback callback,
                                    int32_t width, int32_t height) {
    return {gauge::kGaugeHeaderVersion, name, background, mouse, callback, width, height, nullptr, nullptr};
}

// Reads a value that engine_lights_pre_draw has just refreshed. That gauge alone goes by this
// supply; alt_alert and le_lights ask panel_powered instead.
bool annunciator_supply() {
    return host_value(HostVar::kAnnunciatorSupply) > 0.0;
}

// The two-set rule of the shared lamp mode.
LampPairAction pair_action(bool condition, bool power, TestDimCopy test_dim = TestDimCopy::Keep) {
    // Mind the order: this function takes the condition first and the power second, while
    // lamp_pair_action wants power before the condition. Both are bool, so a swap compiles without
    // complaint.
    return lamp_pair_action(display_gates.lamp_mode, power, display_gates.lamp_test, condition, test_dim);
}

// The same rule with the lamp mode and lamp test read once, for a pre-draw of many lamps.
struct LampRule {
    uint8_t mode;
    int32_t lamp_test;
    // Takes no test_dim, so lamp_pair_action's own default decides what the dim copy does in a
    // lamp test. A lamp that needs TestDimCopy::Hide has to go through pair_action.
    LampPairAction operator()(bool condition, bool power) const {
        return lamp_pair_action(mode, power, lamp_test, condition);
    }
};
// Take a new one in each pre-draw: the copy does not follow later changes of the lamp mode or the
// lamp test.
LampRule lamp_rule() {
    return {display_gates.lamp_mode, display_gates.lamp_test};
}

// Blanks a pair outright, without asking the lamp mode or the lamp test. le_lights uses it for
// whichever of its two lamps does not apply.
constexpr LampPairAction kBothHidden = {CopyAction::Hide, CopyAction::Hide};

// The gauges' own element chains, each resolved once for its pre-draws.
ElementChain engine_lights_chain;
ElementChain windshear_chain;
ElementChain alt_alert_chain;
ElementChain out_of_trim_chain;
ElementChain le_lights_chain;
ElementChain omi_chain;
ElementChain comparator_chain;
ElementChain marker_switch_chain;

// ---------------------------------------------------------------- engine_lights
struct EngineLightSide {
    HostVar reverser;
    HostVar n1;
    HostVar oil_pressure;
    // Drives just the bright copy of the START VALVE lamp; the dim copy is fed from engines.start.
    HostVar start_valve_bright;
    // Counts from 0. It indexes engines.start and also moves the element numbers on by one
    // engine's lamps, so the order of the rows in kEngineSides does not matter.
    int engine;
};
constexpr EngineLightSide kEngineSides[] = {
    {HostVar::kEngine1Reverser, HostVar::kEngine1N1Percent, HostVar::kEngine1OilPressureRaw,
     HostVar::kUnnamed563, 0},
    {HostVar::kEngine2Reverser, HostVar::kEngine2N1Percent, HostVar::kEngine2OilPressureRaw,
     HostVar::kUnnamed573, 1},
};
// Just above zero, so that a tiny remainder in the host's reverser value does not count as a
// reverser that is out.
constexpr double kReverserOutAbove = 0.000001;
// In the host's raw units. The test is strictly below, so a reading of exactly 2000 leaves the
// lamp out.
constexpr double kLowOilPressureBelow = 2000.0;

// Holds each host variable that the pre-draw reads, those named in kEngineSides and the
// annunciator supply. A variable newly read there belongs here too, or the lamps may work from an
// old value.
constexpr HostVar kEngineLightsRefresh[] = {HostVar::kUnnamed563,
                                            HostVar::kUnnamed573,
                                            HostVar::kEngine1OilPressureRaw,
                                            HostVar::kEngine2OilPressureRaw,
                                            HostVar::kEngine1Reverser,
                                            HostVar::kEngine2Reverser,
                                            HostVar::kEngine1N1Percent,
                                            HostVar::kEngine2N1Percent,
                                            HostVar::kAnnunciatorSupply};

// Works in three steps: refresh the host values, take the power and the lamp rule once, then run
// the same four lamps for each engine. The refresh must stay first, since the power is itself one
// of the refreshed values.
void engine_lights_pre_draw(ElementList first) {
    refresh_host_values<kEngineLightsRefresh>();
    const bool power = annunciator_supply();
    const LampRule rule = lamp_rule();
    for (const EngineLightSide& side : kEngineSides) {
        // Dim copies of both engines come first and the bright copies after them, so engine 2's
        // lamps lie one lamp count beyond engine 1's in either block.
        const int32_t dim = kEngineLightsFirstDim + kEngineLampCount * side.engine;
        const int32_t bright = kEngineLightsFirstBright + kEngineLampCount * side.engine;
        // N1 must be above zero as well, so a reverser standing out on an engine at rest lights
        // nothing.
        const bool reverser = host_value(side.reverser) > kReverserOutAbove && host_value(side.n1) > 0.0;
        apply_lamp_pair_action(first, dim + kReverserUnlockedLamp, bright + kReverserUnlockedLamp,
                               rule(reverser, power));
        // The dim copy answers the start model's valve, the bright copy the host's own starter.
        const LampPairAction valve_dim = rule(engines.start[side.engine].starter_valve_open != 0, power);
        // The rule is run twice because each run gives an action for both copies: the dim half of
        // the first and the bright half of the second are kept, and the other halves are dropped.
        const LampPairAction valve_bright = rule(host_value(side.start_valve_bright) != 0.0, power);
        apply_lamp_pair_action(first, dim + kStartValveOpenLamp, bright + kStartValveOpenLamp,
                               {valve_dim.dim, valve_bright.bright});
        // There is no check that the engine runs, so the lamp is lit on a stopped engine too,
        // provided the annunciator supply is on.
        apply_lamp_pair_action(first, dim + kLowOilPressureLamp, bright + kLowOilPressureLamp,
                               rule(host_value(side.oil_pressure) < kLowOilPressureBelow, power));
        // Nothing in the model clogs a filter: the lamp test alone lights it.
        apply_lamp_pair_action(first, dim + kOilFilterBypassLamp, bright + kOilFilterBypassLamp,
                               rule(false, power));
    }
}

// ---------------------------------------------------------------- windshear
constexpr uint8_t kWindshearSampleCycle = 11;  // the counter runs 0..11
// The samples are taken at counts 1 and 10 of a 12-update cycle. From count 10 to count 0 the two
// compared values are 9 updates apart; from count 1 to count 9 the new first sample is held
// against the older second one, 3 updates apart.
constexpr uint8_t kFirstSampleAt = 1;
constexpr uint8_t kSecondSampleAt = 10;
// A shift above 5 is also above 3, so it starts the red and the amber timer alike; a shift of 4
// starts amber alone.
constexpr double kRedShiftAbove = 5.0;
constexpr double kAmberShiftAbove = 3.0;
constexpr double kWindshearRadioHeightBelow = 500.0;  // metres
// While the GPWS test counter stands from 201 to 249, both ends included, both windshear lamps are
// lit whatever the timers say. The voice belongs to count 210, inside that window.
constexpr uint16_t kGpwsTestWindowFirst = 201;
constexpr uint16_t kGpwsTestWindowLast = 249;
constexpr uint16_t kGpwsTestAural = 210;

constexpr HostVar kWindshearRefresh[] = {HostVar::kRadioHeightMetres, HostVar::kOnGround,
                                         HostVar::kUnnamed343};

// Starts an expired timer when its shift is seen, else counts it on towards expiry.
void run_windshear_timer(uint16_t& timer, uint16_t expired, bool shift) {
    // A shift seen while the timer still runs does not restart it. If the shift lasts, the timer
    // reaches its expired value, the lamp is out for that one update, and the next update starts
    // it again from 0. The test is for equality, so a timer must never be set above its expired
    // value.
    if (shift && timer == expired) {
        timer = 0;
    } else if (timer < expired) {
        // Stops at the expired value, so an idle timer neither grows nor wraps.
        ++timer;
    }
}

// Samples one host value twice per cycle, turns the difference into two timers and lights each
// lamp while its timer is running. The timers turn a brief shift into a light that lasts. One call
// is one step of the sample counter and the timers.
void windshear_pre_update(ElementList first) {
    refresh_host_values<kWindshearRefresh>();
    CautionState& c = caution_lights;
    // The counter is compared before it moves on, so a sample belongs to the count the update
    // started with.
    if (c.windshear_sample_counter == kFirstSampleAt)
        c.windshear_samples[0] = host_value(HostVar::kUnnamed343);
    if (c.windshear_sample_counter == kSecondSampleAt)
        c.windshear_samples[1] = host_value(HostVar::kUnnamed343);
    // A count of 11 or above goes back to 0, so even a value out of range recovers in one update.
    c.windshear_sample_counter = c.windshear_sample_counter < kWindshearSampleCycle
                                     ? static_cast<uint8_t>(c.windshear_sample_counter + 1)
                                     : 0;
    // The absolute difference: a rise and a fall of the sampled value count the same.
    const double shift = std::fabs(c.windshear_samples[0] - c.windshear_samples[1]);
    // On the ground, or at 500 metres and higher, no timer can start, but one already running is
    // counted to its end and its lamp stays lit until then.
    const bool low_and_airborne = host_value(HostVar::kRadioHeightMetres) < kWindshearRadioHeightBelow &&
                                  host_value(HostVar::kOnGround) == 0.0;
    // The timers run before the lamps are worked out, so a shift lights its lamp in the update
    // that finds it.
    run_windshear_timer(c.windshear_red_timer, kWindshearRedExpired,
                        low_and_airborne && shift > kRedShiftAbove);
    run_windshear_timer(c.windshear_amber_timer, kWindshearAmberExpired,
                        low_and_airborne && shift > kAmberShiftAbove);

    const uint16_t test = aural_effects.gpws_test_counter;
    const bool test_window = test >= kGpwsTestWindowFirst && test <= kGpwsTestWindowLast;
    const bool amber = c.windshear_amber_timer < kWindshearAmberExpired || test_window;
    const bool red = c.windshear_red_timer < kWindshearRedExpired || test_window;
    // Power is passed as true for both lamps: they do not depend on the panel's supply.
    apply_lamp_pair_action(first, kWindshearAmberDim, kWindshearAmberBright, pair_action(amber, true));
    apply_lamp_pair_action(first, kWindshearRedDim, kWindshearRedBright, pair_action(red, true));
    // With no test running, the voice is cued when the effects cycle counter stands at 1 and the
    // red lamp is due. While the test counter is not 0, that cue is held back and count 210 gives
    // the voice instead.
    if (red && ((aural_effects.effects_cycle_counter == 1 && test == 0) || test == kGpwsTestAural))
        play_table_cue("zk732_windshear");
}

// ---------------------------------------------------------------- alt_alert
constexpr int32_t kLowestFirstAltitude = 500;
constexpr int32_t kFirstAltitudeSpread = 50;  // hundreds of feet above the aircraft's altitude

constexpr HostVar kAltAlertRefresh[] = {HostVar::kAltitudeFeet, HostVar::kVerticalSpeedRaw,
                                        HostVar::kAltimeterSettingHpa, HostVar::kAltimeterSettingInHg};

// Limits the value as a 32-bit number before narrowing it, so a reading out of range ends at the
// floor or ceiling instead of wrapping in 16 bits. Fractions are cut off: 29.925 inches, passed in
// as 2992.5, becomes 2992.
uint16_t setting_of(double value, const BaroRange& range) {
    return static_cast<uint16_t>(
        std::clamp(trunc_i32(value), static_cast<int32_t>(range.floor), static_cast<int32_t>(range.ceiling)));
}

// The host altimeter's setting as the controller keeps it (no range: the host's own setting).
uint16_t host_setting(bool millibars) {
    // Hectopascals are kept whole and inches in hundredths: 1013.25 becomes 1013, 29.925 becomes
    // 2992. Clamping to 0..65535 lets the result fit the 16-bit setting.
    const double value = millibars ? host_value(HostVar::kAltimeterSettingHpa)
                                   : host_value(HostVar::kAltimeterSettingInHg) * 100.0;
    return static_cast<uint16_t>(std::clamp(trunc_i32(value), 0, static_cast<int32_t>(UINT16_MAX)));
}

// Once per module life: the controller starts at the host's setting and at an altitude drawn a
// little above the aircraft's.
void initialise_alert_altitude() {
    AltitudeAlertState& a = altitude_alert;
    const bool millibars = options.millibars != 0;
    const double hpa = host_value(HostVar::kAltimeterSettingHpa);
    const double inhg = host_value(HostVar::kAltimeterSettingInHg);
    // Must come before the correction is computed below, which takes this setting after its limits
    // have been applied.
    a.baro_setting = millibars ? setting_of(hpa, kBaroRangeHpa) : setting_of(inhg * 100.0, kBaroRangeInHg);
    // Seeded from the clock just before the draw, so that the altitude varies from one session to
    // the next.
    plat::c_srand(plat::wall_time());
    const double drawn =
        static_cast<double>(plat::c_rand() % kFirstAltitudeSpread * 100) + host_value(HostVar::kAltitudeFeet);
    // Whole hundreds within the controller's range, whatever altitude the host reports.
    const double hundreds = std::isfinite(drawn) ? std::trunc(drawn * 0.01) * 100.0 : 0.0;
    // Limited while still a double, because converting a negative or too large double to an
    // unsigned integer is undefined. Example: a random 1234 gives 34 x 100 = 3400; added to 2345.6
    // feet that is 5745.6, and 5700 is selected. A reading that is not finite becomes 0 and so
    // ends at 500.
    a.selected_altitude = static_cast<uint32_t>(std::clamp(
        hundreds, static_cast<double>(kLowestFirstAltitude), static_cast<double>(kSelectedAltitudeHighest)));
    a.baro_correction = compute_baro_correction(a.baro_setting, millibars, hpa, inhg);
}

// Lights the lamp while the aircraft is within the band around the corrected altitude and cues the
// sound once on entry. The counter in caution_lights tells a fresh entry from a continuing one.
void alt_alert_pre_draw(ElementList first) {
    refresh_host_values<kAltAlertRefresh>();
    CautionState& c = caution_lights;
    // Done at the first pre-draw, after the refresh, because the starting altitude and setting are
    // taken from host values.
    if (c.alt_alert_initialised == 0) {
        initialise_alert_altitude();
        c.alt_alert_initialised = 1;
    }
    // Comes after the initialisation, so with the sp177 installed the host's setting replaces the
    // starting one from the first draw on, and again at each later draw.
    if (sp177.sp177_installed != 0) altitude_alert.baro_setting = host_setting(options.millibars != 0);
    // Measured in 32 bits: the highest selected altitude and a negative correction both fit.
    const int64_t alert =
        static_cast<int64_t>(altitude_alert.selected_altitude) + altitude_alert.baro_correction;
    // The sum is made in 64 bits and limited to the 32-bit range before it is stored, so neither
    // step can overflow.
    c.alert_altitude = static_cast<int32_t>(std::clamp<int64_t>(alert, INT32_MIN, INT32_MAX));
    const bool powered = panel_powered();
    if (powered && in_alert_band(host_value(HostVar::kAltitudeFeet), c.alert_altitude)) {
        apply_lamp_pair_action(first, kSingleLampDim, kSingleLampBright, pair_action(true, true));
        // Counts the draws spent in the band. At -1 it stays put, which keeps the sound off until
        // the band is left, and at the top of its range it stops instead of overflowing.
        if (c.alt_alert_counter != -1 && c.alt_alert_counter < INT32_MAX) ++c.alt_alert_counter;
    } else {
        // Outside the band a lamp test shows the bright copy whatever the lamp mode, and the dim
        // copy stays hidden. Without power neither shows.
        const bool test = display_gates.lamp_test != 0 && powered;
        apply_lamp_pair_action(first, kSingleLampDim, kSingleLampBright,
                               {CopyAction::Hide, test ? CopyAction::Show : CopyAction::Hide});
        // Leaving the band or losing power arms the sound again, and also ends a hold at -1.
        c.alt_alert_counter = 0;
    }
    // The count is 1 on the first draw in the band alone, so the cue plays once per entry. This
    // test has to stay after the counting above.
    if (c.alt_alert_counter == 1) play_table_cue("zk732_alt_alert");
}

// ---------------------------------------------------------------- out_of_trim
constexpr uint8_t kOutOfTrimLitAtMost = 17;

void out_of_trim_pre_draw(ElementList first) {
    uint8_t& counter = caution_lights.out_of_trim_counter;
    apply_lamp_pair_action(first, kSingleLampDim, kSingleLampBright,
                           lit_keeps_in_test_action(display_gates.lamp_mode, display_gates.lamp_test,
                                                    counter <= kOutOfTrimLitAtMost));
    // Counted after the lamp is set, so count 0 gets its own draw. Stopping at the held value
    // keeps the 8-bit counter from wrapping to 0 and lighting the lamp again.
    if (counter < kOutOfTrimHeld) ++counter;
}

// ---------------------------------------------------------------- le_lights
void le_lights_pre_draw(ElementList first) {
    const double flaps = host_value(HostVar::kTrailingEdgeFlaps);
    const bool powered = panel_powered();
    if (powered && flaps > 0.0) {
        // The angle of the trailing edge flaps alone decides between the two lamps. The one not
        // chosen is hidden even during a lamp test.
        const bool transit = le_flaps_in_transit(flaps);
        const LampPairAction lit = pair_action(true, true, TestDimCopy::Hide);
        apply_lamp_pair_action(first, kLeTransitDim, kLeTransitBright, transit ? lit : kBothHidden);
        apply_lamp_pair_action(first, kLeExtDim, kLeExtBright, transit ? kBothHidden : lit);
        // Without this return the test rule below would hide the lamp just lit.
        return;
    }
    const LampPairAction test = {
        CopyAction::Hide, display_gates.lamp_test != 0 && powered ? CopyAction::Show : CopyAction::Hide};
    apply_lamp_pair_action(first, kLeTransitDim, kLeTransitBright, test);
    apply_lamp_pair_action(first, kLeExtDim, kLeExtBright, test);
}

// ---------------------------------------------------------------- omi
// Host variable 354: 0 no marker, 1 outer, 2 middle, 3 inner. Each marker flashes in its own
// rhythm: its phase counts 0 to its last and starts again, and each of the four elements shows at
// the phases set in its bits (the outer marker's two intensities, the middle's, the inner's).
constexpr double kNoMarker = 0.0;
// One marker's flashing pattern, as data. omi_pre_update steps through it one phase per update.
struct MarkerRhythm {
    // Compared for equality with the host's value, so it must be the exact code.
    double beacon;
    // The pattern lasts one step more than this: 9 updates for the outer marker, 10 for the middle
    // and 4 for the inner.
    int32_t last_phase;
    // Bit k stands for phase k. The outer marker shows element 1, then element 2 for three
    // updates, element 1 again at phase 4, and is dark from 5 to 8. A phase must stay below 32 to
    // fit the bits.
    uint32_t phases[4];  // elements 1 to 4
};
// A row's position is also its index in marker_light_counters, which has three places, so rows
// cannot be added or reordered without it.
constexpr MarkerRhythm kMarkerRhythms[] = {
    {1.0, 8, {0b10001, 0b01110, 0, 0}},  // outer: element 1 at 0 and 4, element 2 at 1 to 3
    {2.0, 9, {0, 0, 0b100011, 0}},       // middle: 0, 1 and 5
    {3.0, 3, {0, 0, 0, 0b11}},           // inner: 0 and 1
};

void omi_pre_update(ElementList first) {
    const double beacon = refresh_host_value(HostVar::kMarkerBeacon);
    int32_t(&counters)[3] = caution_lights.marker_light_counters;
    // Clearing the counters here makes the next marker begin its pattern at phase 0.
    if (beacon == kNoMarker) {
        for (int32_t& counter : counters) counter = 0;
        for (int32_t n = kOmiOuterDim; n <= kOmiInner; ++n) hide_element(first, n);
        return;
    }
    // Only the marker overhead counts on; a state the lights do not know changes nothing.
    for (size_t marker = 0; marker < std::size(kMarkerRhythms); ++marker) {
        const MarkerRhythm& rhythm = kMarkerRhythms[marker];
        if (beacon != rhythm.beacon) continue;
        const int32_t phase = counters[marker];
        // Sets all four elements, not just this marker's own, so going straight from one marker to
        // another puts out the lights of the first. The shift binds tighter than the mask: the
        // bits are moved down by the phase and then the lowest is kept.
        for (int32_t n = kOmiOuterDim; n <= kOmiInner; ++n)
            show_element_when(first, n, (rhythm.phases[n - kOmiOuterDim] >> phase & 1u) != 0);
        // Moves on after showing, so phase 0 is seen. The other two counters keep their place
        // until no marker is reported.
        counters[marker] = phase < rhythm.last_phase ? phase + 1 : 0;
    }
}

// ---------------------------------------------------------------- comparator
constexpr double kComparatorRadioHeightBelow = 762.0;  // metres
constexpr uint16_t kAdiTestDone = 18;

constexpr HostVar kComparatorRefresh[] = {HostVar::kToFromGate, HostVar::kNav1FrequencyBcd,
                                          HostVar::kNav2FrequencyBcd, HostVar::kRadioHeightMetres};

// A comparator pair: nothing at 0, the first (acknowledged) image at 1, the second (new) at 2.
void show_comparator_pair(ElementList first, int32_t n, uint8_t state) {
    // kCautionOff matches neither test and hides both images. The pair must lie side by side in
    // the chain, acknowledged first.
    show_element_when(first, n, state == kCautionAcknowledged);
    show_element_when(first, n + 1, state == kCautionNew);
}

// Runs two small state machines, off to new to acknowledged and back to off, one for the ILS
// receivers and one for the attitude test. This function raises and clears the states;
// comparator_click makes the step to acknowledged.
void comparator_pre_draw(ElementList first) {
    refresh_host_values<kComparatorRefresh>();
    CautionState& c = caution_lights;
    const bool localizers = clocks.nav_flag != 0 && clocks.nav2_localizer_tuned != 0;
    const bool differ = host_value(HostVar::kNav2FrequencyBcd) != host_value(HostVar::kNav1FrequencyBcd);
    const bool low = host_value(HostVar::kRadioHeightMetres) < kComparatorRadioHeightBelow;
    // Raising needs both localizers, differing frequencies and a height below the limit. Clearing
    // needs just one of three things: both localizers on the same frequency, the second receiver
    // off its localizer, or the height reached. Losing clocks.nav_flag alone therefore leaves a
    // lit warning standing.
    if (c.comparator_ils_state == kCautionOff) {
        if (localizers && differ && low) c.comparator_ils_state = kCautionNew;
    } else if ((localizers && !differ) || clocks.nav2_localizer_tuned == 0 || !low) {
        c.comparator_ils_state = kCautionOff;
    }
    const uint16_t adi = attitude_indicator.adi_test_counter;
    // Counts 0 to 17 raise the warning if it is off; one acknowledged meanwhile stays
    // acknowledged. Count 18 clears it, and a count above 18 changes nothing.
    if (adi < kAdiTestDone && c.comparator_attitude_state == kCautionOff) {
        c.comparator_attitude_state = kCautionNew;
    } else if (adi == kAdiTestDone) {
        c.comparator_attitude_state = kCautionOff;
    }
    // MON PWR and HDG are given the off state as a constant, so both their images stay hidden.
    show_comparator_pair(first, kComparatorMonPwr, kCautionOff);
    show_comparator_pair(first, kComparatorHdg, kCautionOff);
    show_comparator_pair(first, kComparatorVg, c.comparator_attitude_state);
    // GS and LOC show the same state, so they light, are acknowledged and go out together.
    show_comparator_pair(first, kComparatorGs, c.comparator_ils_state);
    show_comparator_pair(first, kComparatorLoc, c.comparator_ils_state);
}

// ---------------------------------------------------------------- marker_switch
constexpr uint32_t kKeyDownMessage = 256;
constexpr uint32_t kKeyUpMessage = 257;
// lParam of the key-up messages, as the host's key handling is given it.
constexpr uint32_t kKeyUpFlags = 0xC000;
// Pressed in this order and released in the same order.
constexpr uint32_t kMarkerKeys[] = {162, 160, 87};
// The marker switch's mouse box has to ask for both buttons, as its click handler gives each one
// its own job.
constexpr uint32_t kMarkerSwitchEvents = gauge::kMouseLeftSingle | gauge::kMouseRightSingle;

void send_window_message(uint32_t message, uint32_t key, uint32_t lparam) {
    const HostWindowMessage m = {message, key, lparam};
    // Each message goes to the same offset, so the exchange cannot be put off until several have
    // been written.
    fsuipc_write(kMarkerSwitchMessageOffset, m);
    fsuipc_exchange();
}

}  // namespace

// ---------------------------------------------------------------- callbacks
void engine_lights_gauge_callback(gauge::GaugeHeader* gauge, int32_t service, uintptr_t) {
    // Other services are ignored, as is a call without a gauge. The chain is passed on already
    // resolved, since the pre-draw addresses its lamps by element number.
    if (gauge != nullptr && service == gauge::kPreDraw)
        engine_lights_pre_draw(element_chain(engine_lights_chain, gauge->elements));
}

void windshear_gauge_callback(gauge::GaugeHeader* gauge, int32_t service, uintptr_t) {
    // Runs on updates, not draws, so the sample cycle and the lamp timers are measured in updates.
    if (gauge != nullptr && service == gauge::kPreUpdate)
        windshear_pre_update(element_chain(windshear_chain, gauge->elements));
}

void alt_alert_gauge_callback(gauge::GaugeHeader* gauge, int32_t service, uintptr_t) {
    // Runs on draws, so the counter behind the sound counts draws.
    if (gauge != nullptr && service == gauge::kPreDraw)
        alt_alert_pre_draw(element_chain(alt_alert_chain, gauge->elements));
}

void out_of_trim_gauge_callback(gauge::GaugeHeader* gauge, int32_t service, uintptr_t) {
    if (gauge != nullptr && service == gauge::kPreDraw)
        out_of_trim_pre_draw(element_chain(out_of_trim_chain, gauge->elements));
}

void le_lights_gauge_callback(gauge::GaugeHeader* gauge, int32_t service, uintptr_t) {
    if (gauge != nullptr && service == gauge::kPreDraw)
        le_lights_pre_draw(element_chain(le_lights_chain, gauge->elements));
}

void omi_gauge_callback(gauge::GaugeHeader* gauge, int32_t service, uintptr_t) {
    // One call moves the flashing on by one phase, so the update rate sets its speed.
    if (gauge != nullptr && service == gauge::kPreUpdate)
        omi_pre_update(element_chain(omi_chain, gauge->elements));
}

void comparator_gauge_callback(gauge::GaugeHeader* gauge, int32_t service, uintptr_t) {
    if (gauge != nullptr && service == gauge::kPreDraw)
        comparator_pre_draw(element_chain(comparator_chain, gauge->elements));
}

// Acknowledges both warnings with one click. A state that is off or already acknowledged is left
// alone, and the next pre-draw changes the images.
int32_t comparator_click(const gauge::PixPoint*, uint32_t event) {
    if (event != gauge::kMouseLeftSingle) return 0;
    CautionState& c = caution_lights;
    // An acknowledged state is not off, so comparator_pre_draw does not raise it again while the
    // disagreement lasts. It must first clear.
    if (c.comparator_ils_state == kCautionNew) c.comparator_ils_state = kCautionAcknowledged;
    if (c.comparator_attitude_state == kCautionNew) c.comparator_attitude_state = kCautionAcknowledged;
    return 0;
}

void marker_switch_gauge_callback(gauge::GaugeHeader* gauge, int32_t service, uintptr_t) {
    if (gauge == nullptr || service != gauge::kPreUpdate) return;
    const ElementList first = element_chain(marker_switch_chain, gauge->elements);
    // The knob picture stands for on; with the switch off the plate is seen alone.
    show_element_when(first, kMarkerSwitchKnob, caution_lights.marker_switch_on != 0);
    // The lit copy stays hidden in both positions of the switch.
    hide_element(first, kMarkerSwitchLitKnob);
}

// Left: the switch, with its click whatever the sound flag says. Right: the key combination, down
// and then up, each message exchanged at once so that the host sees them in order.
int32_t marker_switch_click(const gauge::PixPoint*, uint32_t event) {
    if (event == gauge::kMouseLeftSingle) {
        toggle_switch(caution_lights.marker_switch_on);
        play_click_ungated(kCueToggleLight);
    } else if (event == gauge::kMouseRightSingle) {
        // The first loop finishes before the second starts, so the keys are down together before
        // the first is released. That makes six exchanges for one click.
        for (uint32_t key : kMarkerKeys) send_window_message(kKeyDownMessage, key, 0);
        for (uint32_t key : kMarkerKeys) send_window_message(kKeyUpMessage, key, kKeyUpFlags);
    }
    return 0;
}

// ---------------------------------------------------------------- tables
namespace {

// engine_lights: dim copies 4821..4828, bright copies 4829..4836, in element order.
constexpr uint32_t kEngineLightsBitmap = 4820;
// Columns: engine 1's left and right lamps, then engine 2's; rows: REVERSER and START VALVE above,
// LOW OIL PRESSURE and OIL FILTER BYPASS below.
constexpr int32_t kEngineLampColumnX[] = {0, 52, 102, 155};
constexpr int32_t kEngineLampRowY[] = {0, 24};
// Turns an element number from 1 to 16 into a column, with four lamps per engine. For n = 7 the
// lamp is 6 % 4 = 2 and the engine 6 / 4 = 1, so the column is 0 + 2 and x is 102. The % 2 on the
// engine sends n = 15 to the same place, so a bright copy lies exactly over its dim one.
constexpr int32_t engine_lamp_x(int32_t n) {
    const int32_t lamp = (n - 1) % kEngineLampCount;
    const int32_t engine = ((n - 1) / kEngineLampCount) % 2;
    return kEngineLampColumnX[lamp % 2 + 2 * engine];
}
// Lamps 0 and 1 of an engine are in the upper row, 2 and 3 in the lower: n = 7 gives lamp 2, row 1
// and y = 24.
constexpr int32_t engine_lamp_y(int32_t n) {
    return kEngineLampRowY[((n - 1) % kEngineLampCount) / 2];
}
// The element number also picks the bitmap: 1 gives 4821 and 16 gives 4836. Number, place and
// picture therefore cannot drift apart.
constexpr gauge::StaticImageElement engine_lamp(int32_t n, gauge::Element* const* next) {
    return lamp_copy(engine_lamp_x(n), engine_lamp_y(n), kEngineLightsBitmap + static_cast<uint32_t>(n),
                     next);
}

// The chain is written from its last element to its first, because each list of followers needs
// the address of an element already defined. Here and below, the order of the links must match the
// element numbers the drawing code uses.
gauge::StaticImageElement engine_lamp_16 = engine_lamp(16, nullptr);
gauge::Element* const after_engine_lamp_15[] = {&engine_lamp_16.base, nullptr};
gauge::StaticImageElement engine_lamp_15 = engine_lamp(15, after_engine_lamp_15);
gauge::Element* const after_engine_lamp_14[] = {&engine_lamp_15.base, nullptr};
gauge::StaticImageElement engine_lamp_14 = engine_lamp(14, after_engine_lamp_14);
gauge::Element* const after_engine_lamp_13[] = {&engine_lamp_14.base, nullptr};
gauge::StaticImageElement engine_lamp_13 = engine_lamp(13, after_engine_lamp_13);
gauge::Element* const after_engine_lamp_12[] = {&engine_lamp_13.base, nullptr};
gauge::StaticImageElement engine_lamp_12 = engine_lamp(12, after_engine_lamp_12);
gauge::Element* const after_engine_lamp_11[] = {&engine_lamp_12.base, nullptr};
gauge::StaticImageElement engine_lamp_11 = engine_lamp(11, after_engine_lamp_11);
gauge::Element* const after_engine_lamp_10[] = {&engine_lamp_11.base, nullptr};
gauge::StaticImageElement engine_lamp_10 = engine_lamp(10, after_engine_lamp_10);
gauge::Element* const after_engine_lamp_9[] = {&engine_lamp_10.base, nullptr};
gauge::StaticImageElement engine_lamp_9 = engine_lamp(9, after_engine_lamp_9);
gauge::Element* const after_engine_lamp_8[] = {&engine_lamp_9.base, nullptr};
gauge::StaticImageElement engine_lamp_8 = engine_lamp(8, after_engine_lamp_8);
gauge::Element* const after_engine_lamp_7[] = {&engine_lamp_8.base, nullptr};
gauge::StaticImageElement engine_lamp_7 = engine_lamp(7, after_engine_lamp_7);
gauge::Element* const after_engine_lamp_6[] = {&engine_lamp_7.base, nullptr};
gauge::StaticImageElement engine_lamp_6 = engine_lamp(6, after_engine_lamp_6);
gauge::Element* const after_engine_lamp_5[] = {&engine_lamp_6.base, nullptr};
gauge::StaticImageElement engine_lamp_5 = engine_lamp(5, after_engine_lamp_5);
gauge::Element* const after_engine_lamp_4[] = {&engine_lamp_5.base, nullptr};
gauge::StaticImageElement engine_lamp_4 = engine_lamp(4, after_engine_lamp_4);
gauge::Element* const after_engine_lamp_3[] = {&engine_lamp_4.base, nullptr};
gauge::StaticImageElement engine_lamp_3 = engine_lamp(3, after_engine_lamp_3);
gauge::Element* const after_engine_lamp_2[] = {&engine_lamp_3.base, nullptr};
gauge::StaticImageElement engine_lamp_2 = engine_lamp(2, after_engine_lamp_2);
gauge::Element* const after_engine_lamp_1[] = {&engine_lamp_2.base, nullptr};
gauge::StaticImageElement engine_lamp_1 = engine_lamp(1, after_engine_lamp_1);
gauge::Element* const after_engine_lights_plate[] = {&engine_lamp_1.base, nullptr};
// The head of the chain, which the header points to. It is made without the hidden flag, so the
// plate shows from the start.
gauge::StaticImageElement engine_lights_plate =
    picture_element(0, 0, kEngineLightsBitmap, after_engine_lights_plate);

// windshear: 4840 plate, 4841..4844 amber dim, amber bright, red dim, red bright.
gauge::StaticImageElement red_bright = lamp_copy(0, 17, 4844, nullptr);
gauge::Element* const after_red_dim[] = {&red_bright.base, nullptr};
// The dim and bright copies of a lamp share one place, amber at y 0 and red at y 17, so showing
// one or the other looks like a change of brightness.
gauge::StaticImageElement red_dim = lamp_copy(0, 17, 4843, after_red_dim);
gauge::Element* const after_amber_bright[] = {&red_dim.base, nullptr};
gauge::StaticImageElement amber_bright = lamp_copy(0, 0, 4842, after_amber_bright);
gauge::Element* const after_amber_dim[] = {&amber_bright.base, nullptr};
gauge::StaticImageElement amber_dim = lamp_copy(0, 0, 4841, after_amber_dim);
gauge::Element* const after_windshear_plate[] = {&amber_dim.base, nullptr};
gauge::StaticImageElement windshear_plate = picture_element(0, 0, 4840, after_windshear_plate);

// alt_alert: 4845 plate, 4846/4847; out_of_trim: 4848 plate, 4849/4850.
gauge::StaticImageElement alt_alert_bright = lamp_copy(0, 0, 4847, nullptr);
gauge::Element* const after_alt_alert_dim[] = {&alt_alert_bright.base, nullptr};
gauge::StaticImageElement alt_alert_dim = lamp_copy(0, 0, 4846, after_alt_alert_dim);
gauge::Element* const after_alt_alert_plate[] = {&alt_alert_dim.base, nullptr};
// This chain and the out_of_trim one have the same shape, plate, dim, bright, because both gauges
// use kSingleLampDim and kSingleLampBright.
gauge::StaticImageElement alt_alert_plate = picture_element(0, 0, 4845, after_alt_alert_plate);

gauge::StaticImageElement trim_bright = lamp_copy(0, 0, 4850, nullptr);
gauge::Element* const after_trim_dim[] = {&trim_bright.base, nullptr};
gauge::StaticImageElement trim_dim = lamp_copy(0, 0, 4849, after_trim_dim);
gauge::Element* const after_trim_plate[] = {&trim_dim.base, nullptr};
gauge::StaticImageElement trim_plate = picture_element(0, 0, 4848, after_trim_plate);

// le_lights: 4851 plate, 4852/4853 TRANSIT, 4854/4855 EXT.
gauge::StaticImageElement ext_bright = lamp_copy(52, 0, 4855, nullptr);
gauge::Element* const after_ext_dim[] = {&ext_bright.base, nullptr};
gauge::StaticImageElement ext_dim = lamp_copy(52, 0, 4854, after_ext_dim);
gauge::Element* const after_transit_bright[] = {&ext_dim.base, nullptr};
gauge::StaticImageElement transit_bright = lamp_copy(0, 0, 4853, after_transit_bright);
gauge::Element* const after_transit_dim[] = {&transit_bright.base, nullptr};
gauge::StaticImageElement transit_dim = lamp_copy(0, 0, 4852, after_transit_dim);
gauge::Element* const after_le_plate[] = {&transit_dim.base, nullptr};
// TRANSIT's pair precedes EXT's in the chain; EXT sits 52 to the right.
gauge::StaticImageElement le_plate = picture_element(0, 0, 4851, after_le_plate);

// omi: 4856 plate, 4857/4858 outer (blue, two intensities), 4859 middle (amber), 4860 inner (white).
gauge::StaticImageElement inner_marker = lamp_copy(0, 0, 4860, nullptr);
gauge::Element* const after_middle_marker[] = {&inner_marker.base, nullptr};
gauge::StaticImageElement middle_marker = lamp_copy(0, 37, 4859, after_middle_marker);
gauge::Element* const after_outer_bright[] = {&middle_marker.base, nullptr};
gauge::StaticImageElement outer_bright = lamp_copy(0, 72, 4858, after_outer_bright);
gauge::Element* const after_outer_dim[] = {&outer_bright.base, nullptr};
gauge::StaticImageElement outer_dim = lamp_copy(0, 72, 4857, after_outer_dim);
gauge::Element* const after_omi_plate[] = {&outer_dim.base, nullptr};
// The order after the plate, outer dim, outer bright, middle, inner, is also the order of the four
// bit patterns in MarkerRhythm. Moving a link would flash the wrong light.
gauge::StaticImageElement omi_plate = picture_element(0, 0, 4856, after_omi_plate);

// comparator: 4861 plate, 4862..4871 MON PWR, HDG, VG, GS, LOC (acknowledged, new).
gauge::StaticImageElement loc_new = lamp_copy(145, 0, 4871, nullptr);
gauge::Element* const after_loc_ack[] = {&loc_new.base, nullptr};
gauge::StaticImageElement loc_ack = lamp_copy(145, 0, 4870, after_loc_ack);
gauge::Element* const after_gs_new[] = {&loc_ack.base, nullptr};
gauge::StaticImageElement gs_new = lamp_copy(109, 0, 4869, after_gs_new);
gauge::Element* const after_gs_ack[] = {&gs_new.base, nullptr};
gauge::StaticImageElement gs_ack = lamp_copy(109, 0, 4868, after_gs_ack);
gauge::Element* const after_vg_new[] = {&gs_ack.base, nullptr};
gauge::StaticImageElement vg_new = lamp_copy(73, 0, 4867, after_vg_new);
gauge::Element* const after_vg_ack[] = {&vg_new.base, nullptr};
gauge::StaticImageElement vg_ack = lamp_copy(73, 0, 4866, after_vg_ack);
gauge::Element* const after_hdg_new[] = {&vg_ack.base, nullptr};
gauge::StaticImageElement hdg_new = lamp_copy(37, 0, 4865, after_hdg_new);
gauge::Element* const after_hdg_ack[] = {&hdg_new.base, nullptr};
gauge::StaticImageElement hdg_ack = lamp_copy(37, 0, 4864, after_hdg_ack);
gauge::Element* const after_mon_new[] = {&hdg_ack.base, nullptr};
gauge::StaticImageElement mon_new = lamp_copy(1, 0, 4863, after_mon_new);
gauge::Element* const after_mon_ack[] = {&mon_new.base, nullptr};
gauge::StaticImageElement mon_ack = lamp_copy(1, 0, 4862, after_mon_ack);
gauge::Element* const after_comparator_plate[] = {&mon_ack.base, nullptr};
// The five lamps stand 36 apart, from x = 1 to x = 145. Each has its acknowledged image directly
// before its new one, since show_comparator_pair takes the new image as n + 1.
gauge::StaticImageElement comparator_plate = picture_element(0, 0, 4861, after_comparator_plate);

// One box serves the five lamps, in keeping with the single click that acknowledges both warnings.
const gauge::MouseRect kComparatorMouse[] = {
    mouse_box(0, 0, 181, 26, comparator_click),
    kMouseTableEnd,
};

// marker_switch: 4872 plate, 4873 knob, 4874 its lit copy.
gauge::StaticImageElement marker_lit_knob =
    picture_element(124, 8, 4874, nullptr, gauge::kImageTransparent | gauge::kImageHidden);
gauge::Element* const after_marker_knob[] = {&marker_lit_knob.base, nullptr};
// Made without the hidden flag, so the knob is visible until the first pre-update sets it from the
// switch.
gauge::StaticImageElement marker_knob =
    picture_element(124, 8, 4873, after_marker_knob, gauge::kImageTransparent);
gauge::Element* const after_marker_plate[] = {&marker_knob.base, nullptr};
gauge::StaticImageElement marker_plate = picture_element(0, 0, 4872, after_marker_plate);

const gauge::MouseRect kMarkerSwitchMouse[] = {
    mouse_box(115, 0, 32, 38, marker_switch_click, kMarkerSwitchEvents),
    kMouseTableEnd,
};

}  // namespace

// The headers stand outside the unnamed namespace so that other files can link to them, and last
// because they need the addresses of the chains, mouse tables and callbacks above.
gauge::GaugeHeader engine_lights_gauge =
    header("engine_lights", &engine_lights_plate.base, kNoAreas, engine_lights_gauge_callback,
           kEngineLightsWidth, kEngineLightsHeight);
gauge::GaugeHeader windshear_gauge = header("windshear", &windshear_plate.base, kNoAreas,
                                            windshear_gauge_callback, kWindshearWidth, kWindshearHeight);
gauge::GaugeHeader alt_alert_gauge = header("alt_alert", &alt_alert_plate.base, kNoAreas,
                                            alt_alert_gauge_callback, kSingleLampWidth, kSingleLampHeight);
gauge::GaugeHeader out_of_trim_gauge =
    header("out_of_trim", &trim_plate.base, kNoAreas, out_of_trim_gauge_callback, kSingleLampWidth,
           kSingleLampHeight);
gauge::GaugeHeader le_lights_gauge =
    header("le_lights", &le_plate.base, kNoAreas, le_lights_gauge_callback, kLeLightsWidth, kLeLightsHeight);
gauge::GaugeHeader omi_gauge =
    header("omi", &omi_plate.base, kNoAreas, omi_gauge_callback, kOmiWidth, kOmiHeight);
gauge::GaugeHeader comparator_gauge = header("comparator", &comparator_plate.base, kComparatorMouse,
                                             comparator_gauge_callback, kComparatorWidth, kComparatorHeight);
// Together with comparator_gauge, one of the two gauges here that react to the mouse.
gauge::GaugeHeader marker_switch_gauge =
    header("marker_switch", &marker_plate.base, kMarkerSwitchMouse, marker_switch_gauge_callback,
           kMarkerSwitchWidth, kMarkerSwitchHeight);

}  // namespace jet
