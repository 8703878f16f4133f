// The warning lights: engine lights, windshear, altitude alert, stab out of trim, LE flaps, the
// marker lights, the comparator and the marker switch.
#include <cstring>
#include <vector>

#include "aircraft/core/fsuipc_link.h"
#include "aircraft/core/host_link.h"
#include "platform/platform.h"
#include "tests/aircraft_caution/caution_fixture.h"

namespace {

using namespace caution_test;
using jet::caution_lights;
using jet::HostVar;

// ---------------------------------------------------------------- engine_lights
TEST_F(CautionLights, EngineLightsFollowTheirEnginesInBright) {
    auto& g = jet::engine_lights_gauge;
    struct Case {
        const char* name;
        // Number of the host variable to change, as fake::set_var takes it.
        int var;
        double value;
        int engine;
        int lamp;  // 0 REVERSER, 1 START VALVE (bright copy), 2 LOW OIL PRESSURE
    };
    const Case cases[] = {
        {"engine 1 reverser out", 641, 0.5, 0, 0}, {"engine 2 reverser out", 660, 0.5, 1, 0},
        {"engine 1 starter", 563, 1, 0, 1},        {"engine 2 starter", 573, 1, 1, 1},
        {"engine 1 oil 1999", 562, 1999, 0, 2},    {"engine 2 oil 1999", 572, 1999, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The reverser light needs a turning engine: the next test sets N1 to 0 and the lamp stays
        // dark with the reverser out.
        fake::set_var(624, 20);  // N1 of both engines turning
        fake::set_var(643, 20);
        // Puts back what the row before changed, so that each row has one cause. Oil pressure
        // returns to 2000, the lowest value that is not low, against 1999 in the table.
        for (int v : {641, 660, 563, 573}) fake::set_var(v, 0);
        for (int v : {562, 572}) fake::set_var(v, 2000);
        draw(g);
        for (int n = 1; n <= 16; ++n) EXPECT_FALSE(shown(g, n)) << "element " << n;
        fake::set_var(c.var, c.value);
        draw(g);
        // The bright copies start at 9 with four elements per engine. Engine 2's START VALVE is 9
        // + 4 + 1 = 14. All sixteen elements are checked, so a lamp wired to the wrong engine
        // fails too.
        for (int n = 1; n <= 16; ++n)
            EXPECT_EQ(shown(g, n), n == 9 + 4 * c.engine + c.lamp) << "element " << n;
    }
}

TEST_F(CautionLights, EngineLightsDimAndTestAndSupply) {
    auto& g = jet::engine_lights_gauge;
    // Tiny but above zero: once the engine turns, this much reverser travel is enough to light the
    // lamp.
    fake::set_var(641, 0.000002);
    fake::set_var(624, 0.0);  // the reverser of a stopped engine: not unlocked
    fake::set_var(562, 3000);
    fake::set_var(572, 3000);
    // This alone lights START VALVE; the test does not set engine 2's starter variable, 573.
    jet::engines.start[1].starter_valve_open = 1;  // engine 2's start model opens its valve
    jet::display_gates.lamp_mode = 0;
    draw(g);
    // Dim copies lie eight below the bright ones, so engine 2's START VALVE is 14 - 8 = 6.
    for (int n = 1; n <= 16; ++n) EXPECT_EQ(shown(g, n), n == 6) << "DIM, element " << n;
    // The reverser has not moved since the draw before. Only N1 changed, and 0.1 is enough for
    // element 1 to light.
    fake::set_var(624, 0.1);
    draw(g);
    EXPECT_TRUE(shown(g, 1));
    // TEST: all bright copies, the dim ones as they were (OIL FILTER BYPASS lights only here).
    jet::display_gates.lamp_mode = 2;
    jet::display_gates.lamp_test = 1;
    draw(g);
    for (int n = 9; n <= 16; ++n) EXPECT_TRUE(shown(g, n)) << "TEST, element " << n;
    EXPECT_TRUE(shown(g, 1));
    EXPECT_TRUE(shown(g, 6));
    // No host supply and no test: all sixteen dark.
    jet::display_gates.lamp_mode = 1;
    jet::display_gates.lamp_test = 0;
    fake::set_var(HostVar::kAnnunciatorSupply, 0);
    // The reverser and starter conditions still hold, so the darkness comes from the missing
    // supply alone.
    draw(g);
    for (int n = 1; n <= 16; ++n) EXPECT_FALSE(shown(g, n)) << "unpowered, element " << n;
}

// ---------------------------------------------------------------- windshear
class Windshear : public CautionLights {
protected:
    // Both samples settle at `first` on the ground; then, airborne at `height` metres (or on the
    // ground), the first sample takes `first` again and the second `second`.
    void shift(double first, double second, double ground = 0, double height = 300) {
        // On the ground a shift lights nothing, so the old samples can be replaced here without
        // raising a warning of their own.
        fake::set_var(HostVar::kOnGround, 1);
        fake::set_var(343, first);
        update(g, 12);  // one whole cycle, counts 0 to 11
        fake::set_var(HostVar::kOnGround, ground);
        fake::set_var(HostVar::kRadioHeightMetres, height);
        update(g, 2);  // counts 0 and 1: the first sample
        fake::set_var(343, second);
        update(g, 9);  // counts 2 to 10: the second sample, and the shift is seen
    }
    static bool amber() { return shown(g, 2); }
    static bool red() { return shown(g, 4); }
    static gauge::GaugeHeader& g;
};
// A static reference, because the static helpers amber() and red() use it as well as the tests.
gauge::GaugeHeader& Windshear::g = jet::windshear_gauge;

TEST_F(Windshear, ASmallShiftLightsAmberAloneForItsTimer) {
    jet::aural_effects.effects_cycle_counter = 1;
    shift(10, 14, 1);  // on the ground: nothing
    EXPECT_FALSE(amber());
    // Drops what the first shift left behind, so the second starts from cleared lights.
    caution_lights = {};
    shift(10, 14);  // 4: above 3, not above 5
    EXPECT_TRUE(amber());
    EXPECT_FALSE(red());
    // The update that ended shift() already shows the lamp, so the count starts at 1 and 159 more
    // lit updates make 160. The bound of 400 ends the loop if the lamp never goes out.
    int lit = 1;
    while (amber() && lit < 400) {
        update(g);
        lit += amber() ? 1 : 0;
    }
    EXPECT_EQ(lit, 160);
    EXPECT_EQ(count_cue("zk732_windshear"), 0);
}

TEST_F(Windshear, ALargerShiftAddsRedAndTheAural) {
    jet::aural_effects.effects_cycle_counter = 1;
    // The wind value falls here and rises in the test before, so the size of the change counts and
    // not its direction. 6.1 is above the 5 that red needs.
    shift(20, 13.9);  // 6.1
    EXPECT_TRUE(amber());
    EXPECT_TRUE(red());
    // An ASSERT, because back() on an empty log is undefined.
    ASSERT_EQ(count_cue("zk732_windshear"), 1);
    EXPECT_EQ(played().back().stream, kCalloutHandle);
    EXPECT_FLOAT_EQ(played().back().volume, jet::volume_settings.to_warn_volume);
    int red_updates = 1;
    while (red() && red_updates < 400) {
        update(g);
        red_updates += red() ? 1 : 0;
    }
    // Red lasts half as long as amber's 160 updates, so amber is still lit when red goes out.
    EXPECT_EQ(red_updates, 80);
    EXPECT_TRUE(amber());
}

TEST_F(Windshear, NothingOnTheGroundOrHighUp) {
    // A shift of 20 would light both lamps, but the first pair is on the ground and the second is
    // at 500 metres. The last case, at 499, shows that the height limit itself is already outside.
    for (const auto& [ground, height] : {std::pair{1.0, 300.0}, std::pair{0.0, 500.0}}) {
        caution_lights = {};
        shift(20, 0, ground, height);
        // Goes past the update on which the shift would be seen, so a lamp that came late would
        // also be caught.
        update(g, 3);
        EXPECT_FALSE(amber()) << ground << " " << height;
        EXPECT_FALSE(red()) << ground << " " << height;
    }
    caution_lights = {};
    shift(20, 0, 0, 499);
    EXPECT_TRUE(red());
}

TEST_F(Windshear, TheGpwsTestWindowLightsBothAndPlaysAt210) {
    // The window runs from 201 to 249 inclusive; 200 and 250 are its dark neighbours. No shift is
    // needed inside it, and the aural comes at 210 only.
    for (uint16_t t : {200, 201, 210, 249, 250}) {
        // The log is emptied each round, so the count below is for this counter value alone.
        played().clear();
        jet::aural_effects.gpws_test_counter = t;
        update(g);
        const bool window = t >= 201 && t <= 249;
        EXPECT_EQ(amber(), window) << t;
        EXPECT_EQ(red(), window) << t;
        EXPECT_EQ(count_cue("zk732_windshear"), t == 210 ? 1 : 0) << t;
    }
}

TEST_F(Windshear, DimModeAndTest) {
    jet::aural_effects.gpws_test_counter = 220;
    jet::display_gates.lamp_mode = 0;
    update(g);
    EXPECT_TRUE(shown(g, 1));
    EXPECT_FALSE(shown(g, 2));
    EXPECT_TRUE(shown(g, 3));
    // Outside the test window, so both lamps below can come only from the lamp test.
    jet::aural_effects.gpws_test_counter = 0;
    jet::display_gates.lamp_mode = 2;
    jet::display_gates.lamp_test = 1;
    update(g);
    EXPECT_TRUE(shown(g, 2));
    EXPECT_TRUE(shown(g, 4));
    jet::display_gates.lamp_test = 0;
    update(g);
    EXPECT_FALSE(shown(g, 2));
    EXPECT_FALSE(shown(g, 4));
}

// ---------------------------------------------------------------- alt_alert
class AltAlert : public CautionLights {
protected:
    void SetUp() override {
        // The base has to run first: it installs the fake panel and resets the state before these
        // settings are made.
        CautionLights::SetUp();
        fake::set_var(HostVar::kAltimeterSettingHpa, 1013.25);
        fake::set_var(HostVar::kAltimeterSettingInHg, 29.92);
    }
    // After the first draw (which draws the controller's start values), the altitude and setting
    // as the controller would set them.
    void select(uint32_t altitude, int32_t correction) {
        // This draw has to come first: it writes the start values into both fields and would
        // replace the ones set below.
        draw(g);
        jet::altitude_alert.selected_altitude = altitude;
        // In feet, and added to the selected altitude: 500 with -600 alerts about -100 ft.
        jet::altitude_alert.baro_correction = correction;
    }
    // Reads the bright copy only, so a lamp lit in DIM returns false. Each call is a draw and may
    // therefore play the aural.
    bool lamp_at(double feet) {
        fake::set_var(HostVar::kAltitudeFeet, feet);
        draw(g);
        return shown(g, 2);
    }
    static gauge::GaugeHeader& g;
};
gauge::GaugeHeader& AltAlert::g = jet::alt_alert_gauge;

TEST_F(AltAlert, TheBandIsMoreThan300AndLessThan900FeetAway) {
    select(10000, 0);
    // Both edges are outside the band on either side: 300 and 900 ft away are dark, 301 and 899
    // are lit. Fractions count, since 9699.5 is 300.5 ft away and lights while 9700 does not.
    const std::pair<double, bool> cases[] = {{10300, false}, {10301, true}, {10899, true},
                                             {10900, false}, {9700, false}, {9699.5, true},
                                             {9101, true},   {9100, false}, {10000, false}};
    for (const auto& [feet, lit] : cases) EXPECT_EQ(lamp_at(feet), lit) << feet;
}

TEST_F(AltAlert, EnteringTheBandPlaysTheAuralOnce) {
    select(10000, 0);
    EXPECT_FALSE(lamp_at(10300));
    EXPECT_EQ(count_cue("zk732_alt_alert"), 0);
    EXPECT_TRUE(lamp_at(10301));
    ASSERT_EQ(count_cue("zk732_alt_alert"), 1);
    EXPECT_EQ(played().back().stream, kCalloutHandle);
    EXPECT_FLOAT_EQ(played().back().volume, jet::volume_settings.alt_alert_volume);
    // Twenty draws at 500 ft away keep the lamp lit without a second cue; only entering the band
    // plays it.
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(lamp_at(10500));
    EXPECT_EQ(count_cue("zk732_alt_alert"), 1);
    EXPECT_FALSE(lamp_at(11000));
    // 11000 was 1000 ft away and outside, so 800 ft is a new entry. It comes from the far side,
    // while the first came from the near side.
    EXPECT_TRUE(lamp_at(10800));
    EXPECT_EQ(count_cue("zk732_alt_alert"), 2);
}

TEST_F(AltAlert, HighAltitudesAndNegativeCorrectionsDoNotWrap) {
    select(70000, 0);
    EXPECT_TRUE(lamp_at(70400));
    // At 4864 ft the wrapped altitude of 4464 would be 400 ft away and would light the lamp.
    EXPECT_FALSE(lamp_at(4464 + 400));  // 70000 held in 16 bits would be 4464
    select(500, -600);                  // the alert altitude is -100 ft
    EXPECT_TRUE(lamp_at(400));
    // In 16 bits -100 would be 65436, and this altitude would be 400 ft from it.
    EXPECT_FALSE(lamp_at(65436 + 400));
    select(95200, 340);
    // The alert altitude is 95540 ft, so this is 500 ft below it. Without the correction it would
    // be only 160 ft away and dark.
    EXPECT_TRUE(lamp_at(95200 + 340 - 500));
}

TEST_F(AltAlert, TheFirstDrawStartsTheControllerFromTheHost) {
    struct Case {
        const char* name;
        int32_t millibars;
        double hpa, inhg, altitude;
        uint16_t setting;
        int32_t correction;
    };
    // The correction is the part of the host's setting below the controller's whole unit.
    const Case cases[] = {
        {"inHg", 0, 1013.25, 29.92, 3000, 2992, 0},
        {"inHg, off the range", 0, 1050, 31.5, 3000, 3120, -300},
        {"hPa", 1, 1013.25, 29.92, 3000, 1013, -8},
        {"hPa, low", 1, 990.6, 29.25, 3000, 990, -20},
        {"hPa, off the range", 1, 900.0, 26.58, 3000, 913, 442},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the aircraft state and the lights makes the next draw a first draw again.
        // Without that only the first case would get start values.
        jet::reset_aircraft_state();
        all_clear();
        caution_lights = {};
        jet::options.millibars = c.millibars;
        fake::set_var(HostVar::kAltimeterSettingHpa, c.hpa);
        fake::set_var(HostVar::kAltimeterSettingInHg, c.inhg);
        fake::set_var(HostVar::kAltitudeFeet, c.altitude);
        draw(g);
        EXPECT_EQ(jet::altitude_alert.baro_setting, c.setting);
        EXPECT_EQ(jet::altitude_alert.baro_correction, c.correction);
        const uint32_t a = jet::altitude_alert.selected_altitude;
        // The start altitude is checked by form and range and not by one value: for a host
        // altitude of 3000 it is a multiple of 100 from 3000 to 7900.
        EXPECT_EQ(a % 100, 0u);
        EXPECT_GE(a, 3000u);
        EXPECT_LE(a, 3000u + 4900u);
        // Drawn once per module life.
        jet::altitude_alert.selected_altitude = 12300;
        draw(g);
        EXPECT_EQ(jet::altitude_alert.selected_altitude, 12300u);
    }
}

TEST_F(AltAlert, OnTheGroundAtSeaLevelTheFirstAltitudeIsAtLeast500) {
    fake::set_var(HostVar::kAltitudeFeet, -5000);
    draw(g);
    // The test above allows up to 4900 ft over the host's altitude. From -5000 that reaches -100
    // at most, so the lower limit of 500 always decides and the value is exact.
    EXPECT_EQ(jet::altitude_alert.selected_altitude, 500u);
}

TEST_F(AltAlert, WithTheAutopilotControllerTheSettingFollowsTheHost) {
    jet::sp177.sp177_installed = 1;
    // The first draw takes the start setting from the 29.92 of SetUp, so 3012 below shows that
    // later changes are followed too.
    draw(g);
    fake::set_var(HostVar::kAltimeterSettingInHg, 30.12);
    draw(g);
    EXPECT_EQ(jet::altitude_alert.baro_setting, 3012);
}

TEST_F(AltAlert, UnpoweredDarkAndTestShowsOnlyThePoweredBrightCopy) {
    select(10000, 0);
    jet::electrical.panel_power_1_volts = 0;
    jet::electrical.panel_power_2_volts = 0;
    // 500 ft away would light the lamp and play the aural; without panel power neither happens.
    EXPECT_FALSE(lamp_at(10500));
    EXPECT_EQ(count_cue("zk732_alt_alert"), 0);
    jet::display_gates.lamp_mode = 2;
    jet::display_gates.lamp_test = 1;
    // 5000 ft away is far outside the band, so here only the lamp test could light the lamp, and
    // it too needs power.
    EXPECT_FALSE(lamp_at(5000));
    // One of the two panel supplies is enough.
    jet::electrical.panel_power_2_volts = 28;
    EXPECT_TRUE(lamp_at(5000));
    EXPECT_FALSE(shown(g, 1));
    jet::display_gates.lamp_mode = 0;
    jet::display_gates.lamp_test = 0;
    // Back in DIM the alert is lit, but lamp_at looks at the bright copy; the dim one is checked
    // next.
    EXPECT_FALSE(lamp_at(10500));
    EXPECT_TRUE(shown(g, 1));
}

// ---------------------------------------------------------------- out_of_trim
TEST_F(CautionLights, StabOutOfTrimStays18DrawsBeyondTheLastReset) {
    auto& g = jet::out_of_trim_gauge;
    draw(g);
    EXPECT_FALSE(shown(g, 2)) << "dark at load";
    jet::caution_lights.out_of_trim_counter = 0;  // the trim watch saw the stabiliser move
    int lit = 0;
    for (int i = 0; i < 30; ++i) {
        draw(g);
        lit += shown(g, 2) ? 1 : 0;
    }
    // The lamp is lit for 18 of the 30 draws. The counter then stays at 18 through the other
    // twelve, so the light does not come back by itself.
    EXPECT_EQ(lit, 18);
    EXPECT_EQ(jet::caution_lights.out_of_trim_counter, 18);
    jet::display_gates.lamp_mode = 2;
    jet::display_gates.lamp_test = 1;
    // The counter is still at 18, so only the lamp test lights the lamp here.
    draw(g);
    EXPECT_TRUE(shown(g, 2));
    EXPECT_FALSE(shown(g, 1));
}

// ---------------------------------------------------------------- le_lights
TEST_F(CautionLights, LeadingEdgeLightsByTheFlapPosition) {
    auto& g = jet::le_lights_gauge;
    // The pairs 408 and 409, 2098 and 2099, and 4095 and 4096 straddle the points where the lamp
    // changes. TRANSIT returns between 2099 and 4095, and a negative position counts as retracted.
    const std::pair<double, int> cases[] = {
        // flaps, lamp: 0 none, 1 TRANSIT, 2 EXT
        {0, 0},    {1, 1},    {408, 1},  {409, 2},   {2048, 2}, {2098, 2},
        {2099, 1}, {4095, 1}, {4096, 2}, {16383, 2}, {-5, 0},
    };
    for (const auto& [flaps, lamp] : cases) {
        fake::set_var(HostVar::kTrailingEdgeFlaps, flaps);
        // The flap position is refreshed by hand after every change and before the draw; the other
        // host variables in these tests are only set.
        jet::refresh_host_value(HostVar::kTrailingEdgeFlaps);
        draw(g);
        EXPECT_EQ(shown(g, 2), lamp == 1) << flaps;
        EXPECT_EQ(shown(g, 4), lamp == 2) << flaps;
        EXPECT_FALSE(shown(g, 1));
        EXPECT_FALSE(shown(g, 3));
    }
    jet::display_gates.lamp_mode = 2;
    jet::display_gates.lamp_test = 1;
    // At 0 neither lamp has a cause, so both come from the lamp test, which goes dark below when
    // panel power is lost.
    fake::set_var(HostVar::kTrailingEdgeFlaps, 0);
    jet::refresh_host_value(HostVar::kTrailingEdgeFlaps);
    draw(g);
    EXPECT_TRUE(shown(g, 2));
    EXPECT_TRUE(shown(g, 4));
    jet::electrical.panel_power_1_volts = 0;
    jet::electrical.panel_power_2_volts = 0;
    draw(g);
    EXPECT_FALSE(shown(g, 2));
    EXPECT_FALSE(shown(g, 4));
}

// ---------------------------------------------------------------- omi
TEST_F(CautionLights, MarkerLightsFlashInTheirRhythms) {
    auto& g = jet::omi_gauge;
    struct Case {
        double marker;
        const char* pattern;  // per update: the shown element, '.' for none
    };
    // Each pattern is longer than its cycle, so the repeat is checked too: 13 updates for a cycle
    // of 9, 12 for 10 and 9 for 4. The outer marker uses elements 1 and 2 in turn within one
    // flash.
    const Case cases[] = {
        {1, "12221....1222"},  // outer: 0..8
        {2, "33...3....33"},   // middle: 0..9
        {3, "44..44..4"},      // inner: 0..3
    };
    for (const Case& c : cases) {
        caution_lights = {};
        fake::set_var(HostVar::kMarkerBeacon, c.marker);
        std::string seen;
        for (size_t i = 0; i < std::strlen(c.pattern); ++i) {
            update(g);
            char at = '.';
            // A later element replaces an earlier one, so if two were shown the pattern would hold
            // the higher number.
            for (int n = 1; n <= 4; ++n)
                if (shown(g, n)) at = static_cast<char>('0' + n);
            seen += at;
        }
        EXPECT_EQ(seen, c.pattern) << "marker " << c.marker;
    }
    // The inner pattern ended on a lit update, so element 4 is still up and must stay so.
    fake::set_var(HostVar::kMarkerBeacon, 7);
    update(g);
    EXPECT_TRUE(shown(g, 4)) << "an unknown state changes nothing";
    fake::set_var(HostVar::kMarkerBeacon, 0);
    update(g);
    for (int n = 1; n <= 4; ++n) EXPECT_FALSE(shown(g, n));
    EXPECT_EQ(caution_lights.marker_light_counters[2], 0);
}

// ---------------------------------------------------------------- comparator
TEST_F(CautionLights, ComparatorIlsAndAttitudeLights) {
    auto& g = jet::comparator_gauge;
    jet::clocks.nav_flag = 1;
    jet::clocks.nav2_localizer_tuned = 1;
    fake::set_var(HostVar::kNav1FrequencyBcd, 0x1095);
    // Both receivers have the same frequency, so the comparator has nothing to show although the
    // other inputs are set.
    fake::set_var(HostVar::kNav2FrequencyBcd, 0x1095);
    fake::set_var(HostVar::kRadioHeightMetres, 500);
    draw(g);
    for (int n = 1; n <= 10; ++n) EXPECT_FALSE(shown(g, n)) << n;
    fake::set_var(HostVar::kNav2FrequencyBcd, 0x1110);
    draw(g);
    EXPECT_TRUE(shown(g, 8));
    EXPECT_TRUE(shown(g, 10));
    EXPECT_FALSE(shown(g, 7));
    // The click changes which copy is shown: 8 and 10 give way to 7 and 9 on the next draw, while
    // the frequencies still differ.
    click(g, 0);
    draw(g);
    EXPECT_TRUE(shown(g, 7));
    EXPECT_TRUE(shown(g, 9));
    EXPECT_FALSE(shown(g, 8));
    // 762 metres is 2500 ft. The frequencies still differ, so the height alone puts the lights
    // out.
    fake::set_var(HostVar::kRadioHeightMetres, 762);
    draw(g);
    EXPECT_FALSE(shown(g, 7));
    EXPECT_FALSE(shown(g, 9));
    // The attitude test of the ADI.
    jet::attitude_indicator.adi_test_counter = 3;
    draw(g);
    // The even copy comes up although the click above had changed the other lights to odd ones, so
    // that click does not decide this light. The height is still 762, so only the attitude test
    // can light it.
    EXPECT_TRUE(shown(g, 6));
    click(g, 0);
    draw(g);
    EXPECT_TRUE(shown(g, 5));
    // A counter of 3 lies inside the attitude test and 18 is past it.
    jet::attitude_indicator.adi_test_counter = 18;
    draw(g);
    EXPECT_FALSE(shown(g, 5));
    EXPECT_FALSE(shown(g, 6));
    for (int n = 1; n <= 4; ++n) EXPECT_FALSE(shown(g, n)) << n;
}

// ---------------------------------------------------------------- marker_switch
TEST_F(CautionLights, MarkerSwitchLeftClickTogglesWithItsClickEvenWithSoundsOff) {
    auto& g = jet::marker_switch_gauge;
    update(g);
    EXPECT_TRUE(shown(g, 1));
    EXPECT_FALSE(shown(g, 2));
    // The click is expected in the log even so, which shows that this switch does not depend on
    // sound_enabled.
    jet::sound_enabled = 0;
    click(g, 0);
    update(g);
    EXPECT_FALSE(shown(g, 1));
    ASSERT_EQ(count_cue("zk732_toggle_light"), 1);
    // The click goes to the panel stream, while the windshear and altitude aurals use the callout
    // stream.
    EXPECT_EQ(played().back().stream, kPanelHandle);
    click(g, 0);
    update(g);
    EXPECT_TRUE(shown(g, 1));
}

TEST_F(CautionLights, MarkerSwitchRightClickTypesTheKeysThroughTheWindowMessageOffset) {
    jet::fsuipc_open_link();
    // The link is opened first and the log cleared after it, so the six entries below belong to
    // the click alone. The exchange counter is not cleared, so its value is taken before the
    // click.
    plat::standin::clear_fsuipc_log();
    const uint32_t before = plat::standin::fsuipc_exchanges();
    click(jet::marker_switch_gauge, 0, gauge::kMouseRightSingle);
    // Each row is one message of three 32-bit words, 12 bytes in all. The same three middle values
    // go out under 256 and then, in the same order, under 257 with 0xC000 as the last word.
    const uint32_t expected[6][3] = {{256, 162, 0},      {256, 160, 0},      {256, 87, 0},
                                     {257, 162, 0xC000}, {257, 160, 0xC000}, {257, 87, 0xC000}};
    const auto& log = plat::standin::fsuipc_log();
    // An ASSERT, because the loop below indexes all six entries.
    ASSERT_EQ(log.size(), 6u);
    EXPECT_EQ(plat::standin::fsuipc_exchanges() - before, 6u);
    for (size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(log[i].write);
        EXPECT_EQ(log[i].offset, 0x3200u);
        ASSERT_EQ(log[i].size, 12u);
        EXPECT_EQ(log[i].exchange, log[0].exchange + i) << "each message in its own exchange";
        std::vector<uint8_t> bytes;
        // Lays each word out lowest byte first, so 0xC000 becomes 00 C0 00 00.
        for (uint32_t word : expected[i])
            for (int b = 0; b < 4; ++b) bytes.push_back(static_cast<uint8_t>(word >> (8 * b)));
        EXPECT_TRUE(log[i].data == bytes);
    }
    // Unlike the left click, the right one leaves the switch on and plays no click.
    EXPECT_EQ(caution_lights.marker_switch_on, 1);
    EXPECT_EQ(count_cue("zk732_toggle_light"), 0);
}

}  // namespace
