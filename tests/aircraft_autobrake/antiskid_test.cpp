// The antiskid switches of the `autobrake` panel and the ANTI SKID INOP lights of `antiskid`.
#include <cstdint>
#include <vector>

#include "tests/aircraft_autobrake/autobrake_fixture.h"

namespace {

using autobrake_test::AutobrakeFixture;
using jet::antiskid_gauge;
using jet::autobrake;

class Antiskid : public AutobrakeFixture {
protected:
    // In the order inboard, outboard, which the expected lists below follow.
    static std::vector<bool> lights() {
        return {shown(antiskid_gauge, jet::kAntiskidInboardInop),
                shown(antiskid_gauge, jet::kAntiskidOutboardInop)};
    }
};

// The two switches before a click on an area and after it.
struct SwitchCase {
    int area;
    int32_t inboard;
    int32_t outboard;
    int32_t inboard_after;
    int32_t outboard_after;
    const char* why;
};
// A click between the switches goes by the inboard one alone: with INBD at 1 and OUTBD at 0 both
// become 0, so the two agree afterwards.
const SwitchCase kSwitches[] = {
    {jet::kAutobrakeAreaInboard, 1, 1, 0, 1, "INBD off"},
    {jet::kAutobrakeAreaInboard, 0, 1, 1, 1, "INBD on"},
    {jet::kAutobrakeAreaOutboard, 1, 1, 1, 0, "OUTBD off"},
    {jet::kAutobrakeAreaOutboard, 1, 0, 1, 1, "OUTBD on"},
    {jet::kAutobrakeAreaBoth, 1, 0, 0, 0, "between them with INBD on: both off"},
    {jet::kAutobrakeAreaBoth, 0, 1, 1, 1, "between them with INBD off: both on"},
};

TEST_F(Antiskid, SwitchClicksSetTheSwitchesWithoutSound) {
    for (const SwitchCase& c : kSwitches) {
        // The rows share one test, so the fixture is reset by hand for each; otherwise switches
        // and cues would carry over.
        SetUp();
        // Sounds are enabled so that the empty cue list shows a silent click and not a muted one.
        jet::sound_enabled = 1;
        autobrake.antiskid_inboard_switch = c.inboard;
        autobrake.antiskid_outboard_switch = c.outboard;
        click(c.area);
        // Calls the area directly with a right click after the left one. It must do nothing: a
        // second toggle would undo the first and fail the checks below.
        jet::autobrake_gauge.mouse[c.area].callback(nullptr, gauge::kMouseRightSingle);
        EXPECT_EQ(autobrake.antiskid_inboard_switch, c.inboard_after) << c.why;
        EXPECT_EQ(autobrake.antiskid_outboard_switch, c.outboard_after) << c.why;
        EXPECT_TRUE(autobrake_test::cues.empty()) << c.why;
        // The drawn switch takes its position from the same value.
        EXPECT_EQ(jet::find_list_element(jet::autobrake_gauge.elements, jet::kAutobrakeInboardSwitch)
                      ->callback(nullptr),
                  c.inboard_after)
            << c.why;
    }
}

struct LightCase {
    int32_t inboard;
    int32_t outboard;
    double gear_333;
    double gear_334;
    int32_t lamp_test;
    std::vector<bool> lit;
    const char* why;
};
// Each light has its own gear: the first belongs to INBD, the second to OUTBD. With both switches
// off, 16380 is still short of down and 16381 counts as down, so only the outboard light shows.
// The lamp test lights both with the switches on and the gear up.
const LightCase kLights[] = {
    {1, 1, 16383, 16383, 0, {false, false}, "both on, gear down"},
    {0, 1, 16383, 16383, 0, {true, false}, "INBD off, gear down"},
    {1, 0, 16383, 16383, 0, {false, true}, "OUTBD off, gear down"},
    {0, 0, 16380, 16381, 0, {false, true}, "both off, the first gear short of down"},
    {0, 0, 0, 0, 0, {false, false}, "both off, gear up"},
    {1, 1, 0, 0, 1, {true, true}, "lamp test"},
};

TEST_F(Antiskid, InopShowsWithItsSwitchOffAndItsGearDownOrInTheLampTest) {
    for (const LightCase& c : kLights) {
        SetUp();
        autobrake.antiskid_inboard_switch = c.inboard;
        autobrake.antiskid_outboard_switch = c.outboard;
        fake::set_var(jet::HostVar::kGearPosition, c.gear_333);
        fake::set_var(jet::HostVar::kSecondGearPosition, c.gear_334);
        jet::display_gates.lamp_test = c.lamp_test;
        draw_antiskid(3);
        EXPECT_EQ(lights(), c.lit) << c.why;
    }
}

// Gear down and both switches on leave the lights dark, so the light seen later comes from the
// parking brake change.
TEST_F(Antiskid, BothLightFor17DrawsAfterTheParkingBrakeChanges) {
    fake::set_var(jet::HostVar::kGearPosition, 16383);
    fake::set_var(jet::HostVar::kSecondGearPosition, 16383);
    draw_antiskid(4);
    ASSERT_EQ(lights(), (std::vector<bool>{false, false}));
    fake::set_var(jet::HostVar::kParkingBrake, 32767);
    int lit = 0;
    for (int i = 0; i < 30; ++i) {
        draw_antiskid();
        const std::vector<bool> now = lights();
        EXPECT_EQ(now[0], now[1]) << "draw " << i;
        if (now[0]) {
            // The count equals the draw number only while no draw was dark. After a gap at draw 5
            // the count would still be 5 at draw 6. With the total of 17, the lights are on in
            // draws 0 to 16.
            EXPECT_EQ(lit, i) << "lit from the first draw without a gap";
            ++lit;
        }
    }
    EXPECT_EQ(lit, 17);
}

}  // namespace
