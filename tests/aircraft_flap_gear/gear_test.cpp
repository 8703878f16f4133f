// The `gear_lights` lamps and horn silence click, and the `ldg_gear` lines from the FSUIPC gear
// words with their 540-update counter, the disagreement and the always-on toggle.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "tests/aircraft_flap_gear/indication_fixture.h"

namespace {

using indication_test::Indication;
using jet::gear_indicator;
using jet::gear_lights_gauge;
using jet::ldg_gear_gauge;

// Element numbers of the four lamp copies. Each colour has a dim and a bright copy, and element 0
// is shown in every expected list, lit or dark.
constexpr int32_t kGreenDim = 1;
constexpr int32_t kRedDim = 2;
constexpr int32_t kGreenBright = 3;
constexpr int32_t kRedBright = 4;

// ---------------------------------------------------------------- gear_lights
class GearLights : public Indication {
protected:
    // Sets both host variables before the pre-draw, which decides the lamps from them, then
    // returns the numbers of the elements left showing.
    static std::vector<int32_t> lamps_with(double gear, double thrust_lever_1) {
        fake::set_var(jet::HostVar::kGearPosition, gear);
        fake::set_var(jet::HostVar::kThrottle1Lever, thrust_lever_1);
        service(gear_lights_gauge, gauge::kPreDraw);
        return shown(gear_lights_gauge, 5);
    }
};

struct GearLampCase {
    double gear;
    double thrust_lever_1;
    bool red;
    bool green;
    const char* why;
};
// Red covers 2 to 16382 whatever the lever does, and green needs exactly 16383. At 0 red depends
// on the lever, with 1999 lit and 2000 dark, while 1 lights nothing even with the lever at 0.
const GearLampCase kGearLamps[] = {
    {0, 1999, true, false, "up with thrust lever 1 retarded"},
    {0, 2000, false, false, "up, thrust lever 1 at 2000"},
    {1, 0, false, false, "1 is not in transit"},
    {2, 5000, true, false, "in transit"},
    {16382, 5000, true, false, "just short of down and locked"},
    {16383, 0, false, true, "down and locked"},
};

TEST_F(GearLights, RedInTransitOrUpRetardedGreenDownAndLocked) {
    for (const jet::LampMode mode : {jet::kLampModeBright, jet::kLampModeDim}) {
        jet::display_gates.lamp_mode = mode;
        const bool bright = mode == jet::kLampModeBright;
        for (const GearLampCase& c : kGearLamps) {
            std::vector<int32_t> expected = {0};
            if (c.green) expected.push_back(bright ? kGreenBright : kGreenDim);
            if (c.red) expected.push_back(bright ? kRedBright : kRedDim);
            // The lists are compared in order, so the expected numbers must be ascending like
            // those that come back.
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(lamps_with(c.gear, c.thrust_lever_1), expected)
                << c.why << (bright ? " bright" : " dim");
        }
    }
}

TEST_F(GearLights, TestShowsBothBrightCopiesOnAnyLampPower) {
    // The lamp test needs both the TEST mode and the `lamp_test` flag. The steps below build on
    // each other, each changing the state the one before left.
    jet::display_gates.lamp_mode = jet::kLampModeTest;
    jet::display_gates.lamp_test = 1;
    EXPECT_EQ(lamps_with(16383, 0), (std::vector<int32_t>{0, kGreenBright, kRedBright}));
    // With the lamp bus dead, panel power alone still lights the test. Only when that is gone too
    // do the lamps go dark.
    jet::electrical.lamp_bus_volts = 0;
    EXPECT_EQ(lamps_with(16383, 0), (std::vector<int32_t>{0, kGreenBright, kRedBright})) << "panel power";
    jet::electrical.panel_power_1_volts = 0;
    EXPECT_EQ(lamps_with(16383, 0), std::vector<int32_t>{0}) << "no power at all";
    // Power is back and the gear is down and locked, yet green stays dark: in TEST mode the normal
    // indication is not shown.
    jet::display_gates.lamp_test = 0;
    jet::electrical.lamp_bus_volts = 28;
    EXPECT_EQ(lamps_with(16383, 0), std::vector<int32_t>{0}) << "TEST without the lamp test";
}

TEST_F(GearLights, WithoutLampPowerTheLampsAreDark) {
    // The gear is at 16383, where green would be lit, so the dark lamps are due to the missing
    // power.
    jet::electrical.lamp_bus_volts = 0;
    jet::electrical.panel_power_1_volts = 0;
    EXPECT_EQ(lamps_with(16383, 0), std::vector<int32_t>{0});
}

TEST_F(GearLights, ClickSilencesTheGearHorn) {
    // The horn must be armed beforehand, or the 0 after the click would prove nothing.
    ASSERT_EQ(jet::aural_effects.throttle_sound_state, 1);
    click(gear_lights_gauge, 0);
    EXPECT_EQ(jet::aural_effects.throttle_sound_state, 0);
}

// ---------------------------------------------------------------- ldg_gear
class LdgGear : public Indication {
protected:
    // The host's gear words: handle 0x0BE8, nose 0x0BEC, right 0x0BF0, left 0x0BF4.
    static void gear_words(int32_t handle, int32_t nose, int32_t left, int32_t right) {
        // The arguments take left before right, while the host keeps right at the lower offset.
        // Swapping the last two would silently test the wrong gear.
        poke<int32_t>(0x0BE8, handle);
        poke<int32_t>(0x0BEC, nose);
        poke<int32_t>(0x0BF0, right);
        poke<int32_t>(0x0BF4, left);
    }
    // One count is a pre-update followed by a pre-draw, so the elements read afterwards reflect
    // the words as they stood in the last round.
    static void update(int count = 1) {
        for (int i = 0; i < count; ++i) {
            service(ldg_gear_gauge, gauge::kPreUpdate);
            service(ldg_gear_gauge, gauge::kPreDraw);
        }
    }
    static std::vector<int32_t> elements() { return shown(ldg_gear_gauge, jet::kLdgGearElements); }
};

// Shown elements: 0 the panel; per gear (nose 1, left 5, right 9) upper lit, upper unlit, lower
// lit, lower unlit.
TEST_F(LdgGear, AgreeingGearHidesAllThirteenElementsAfter540Updates) {
    gear_words(16383, 16383, 16383, 16383);
    // With handle and gear agreeing, the 539th update still shows the lines and the 540th hides
    // them, the panel included.
    update(539);
    EXPECT_EQ(elements(), (std::vector<int32_t>{0, 2, 3, 6, 7, 10, 11})) << "down and locked: green lines";
    update();
    EXPECT_TRUE(elements().empty());
    update(100);
    EXPECT_TRUE(elements().empty());

    // Only the handle moves, so the lines come back unchanged: their colour follows the gear
    // words, not the handle. The hiding count starts again at 1.
    gear_words(0, 16383, 16383, 16383);  // the handle goes up
    update();
    EXPECT_EQ(elements(), (std::vector<int32_t>{0, 2, 3, 6, 7, 10, 11}));
    EXPECT_EQ(gear_indicator.gear_light_counter, 1);
}

TEST_F(LdgGear, ADisagreeingGearStaysShownWithItsUpperLineRed) {
    // The right gear at 9000 does not match the handle, so even 600 updates, 60 past the usual
    // limit, must not hide the lines.
    gear_words(16383, 16383, 16383, 9000);
    update(600);
    EXPECT_EQ(gear_indicator.gear_disagree, 1);
    EXPECT_EQ(elements(), (std::vector<int32_t>{0, 2, 3, 6, 7, 9, 12})) << "right gear in transit";
    // The cast is valid only for numbers that belong to string elements, such as the gear lines.
    const auto* right_upper =
        reinterpret_cast<const gauge::StringElement*>(jet::find_list_element(ldg_gear_gauge.elements, 9));
    EXPECT_EQ(right_upper->text_color, 0x000000F5u);

    // A gear that is fully up lights neither of its lines, so nose and right show 2, 4, 10 and 12,
    // while the left at 5000 shows its red upper line, 5.
    gear_words(0, 0, 5000, 0);  // retracting: the handle up, the left gear still on its way
    update();
    EXPECT_EQ(elements(), (std::vector<int32_t>{0, 2, 4, 5, 8, 10, 12}));
}

TEST_F(LdgGear, WithoutTheLampBusEveryLineIsUnlit) {
    jet::electrical.lamp_bus_volts = 0;
    // With power these words would light green for nose and right and red for left, so both
    // colours are shown to depend on the lamp bus.
    gear_words(16383, 16383, 9000, 16383);
    update();
    EXPECT_EQ(elements(), (std::vector<int32_t>{0, 2, 4, 6, 8, 10, 12}));
}

TEST_F(LdgGear, ClickKeepsTheLinesShown) {
    gear_words(0, 0, 0, 0);
    update(540);
    ASSERT_TRUE(elements().empty());
    // The first click overrides the hiding that has already taken effect, and the second removes
    // the override. The lines then vanish at the next update, with no new wait of 540.
    click(ldg_gear_gauge, 0);
    update();
    EXPECT_EQ(elements(), (std::vector<int32_t>{0, 2, 4, 6, 8, 10, 12})) << "gear up and agreeing: all unlit";
    click(ldg_gear_gauge, 0);
    update();
    EXPECT_TRUE(elements().empty());
}

TEST_F(LdgGear, LinesNameTheirGearInTheirColours) {
    struct Line {
        int32_t element;
        const char* name;
        uint32_t colour;  // 0x00BBGGRR
    };
    // Odd numbers are the lit lines, upper in red and lower in green. The shades differ slightly
    // from gear to gear, so each is checked on its own.
    const Line lines[] = {
        {1, "NOSE GEAR", 0x0000F0}, {3, "NOSE GEAR", 0x00D800},  {5, "LEFT GEAR", 0x0000F0},
        {7, "LEFT GEAR", 0x00D300}, {9, "RIGHT GEAR", 0x0000F5}, {11, "RIGHT GEAR", 0x00E000},
    };
    for (const Line& l : lines) {
        auto* e = reinterpret_cast<gauge::StringElement*>(
            jet::find_list_element(ldg_gear_gauge.elements, l.element));
        // Holds the 16 characters the element allows and a terminating zero.
        char text[17] = {};
        char* saved = e->text;
        // The callback writes its text through this pointer, so it is aimed at the local buffer
        // for the call and put back straight after. Otherwise the gauge would keep a pointer to a
        // buffer that ends with the loop pass.
        e->text = text;
        e->base.callback(&e->base);
        e->text = saved;
        EXPECT_STREQ(text, l.name);
        EXPECT_EQ(e->text_color, l.colour) << l.name;
        EXPECT_STREQ(e->font, "Glass Gauge");
        EXPECT_EQ(e->max_chars, 16u);
        auto* unlit = reinterpret_cast<gauge::StringElement*>(
            jet::find_list_element(ldg_gear_gauge.elements, l.element + 1));
        // The mask keeps the lowest byte, which is red in this colour order; the other two are not
        // checked.
        EXPECT_LT(unlit->text_color & 0xFF, 0x40u) << "a near-black grey";
    }
}

}  // namespace
