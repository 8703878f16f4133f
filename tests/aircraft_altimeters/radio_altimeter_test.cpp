// The radio altimeter: the radio height, the decision height knob and wheel, the self-test, the
// warning flag and the below-decision-height flag.
#include <gtest/gtest.h>

#include <vector>

#include "altimeters_fixture.h"

namespace altimeters_test {
namespace {

using jet::HostVar;

// Checks the radio altimeter by feeding it a height in metres, running frames and reading the
// needle, the decision height bug, the warning flag and the below-decision-height state. Knob and
// wheel tests call the gauge's mouse callbacks and compare the stored height, the integer setting
// derived from it and the bug that is drawn. Unlike the altimeter tests, the set-up also sends the
// gauge its pre-install call and powers one panel bus, so a test begins with an installed, powered
// instrument. Several tests depend on state kept from frame to frame, so the order of their steps
// and readings matters.
class RadioAltimeter : public AltimetersTest {
protected:
    // The base set-up goes first, since it installs the module and the instrument state that the
    // pre-install call then works on. With 28 volts on the first panel bus the warning flag stays
    // hidden unless a test gives it a reason to show.
    void SetUp() override {
        AltimetersTest::SetUp();
        ra().callback(&ra(), gauge::kPreInstall, 0);
        jet::electrical.panel_power_1_volts = 28;
    }
    static gauge::GaugeHeader& ra() { return jet::ra_gauge; }
    static double Dh() { return jet::radio_altimeter.decision_height; }
};

// The height is metres x 3.28084 less 7 ft: 100 m is 328.084 ft, which gives 321.084. 2.1336 m is
// exactly 7 ft and reads 0. The stored height may go to -7 or 3273.84, while only the needle is
// held between 0 and 3000.
TEST_F(RadioAltimeter, TheRadioHeightIsTheHostsMetresInFeetLessTheAntennaHeight) {
    const struct {
        double metres, feet, needle;
    } cases[] = {
        {0, -7, 0}, {2.1336, 0, 0}, {100, 321.084, 321.084}, {304.8, 993, 993}, {1000, 3273.84, 3000}};
    for (const auto& c : cases) {
        Var(HostVar::kRadioHeightMetres, c.metres);
        Frame(ra());
        EXPECT_NEAR(jet::air.radio_height_ft, c.feet, 1e-3) << c.metres;
        EXPECT_NEAR(Value(ra(), jet::kRadioHeightNeedle), c.needle, 1e-3) << c.metres;
    }
}

// The step size follows the value before the step: 5 ft below 500 and 20 ft above it. So 495 rises
// to 500 but 500 rises to 520, and 510 falls straight to 490. A step that would pass 0 or 2480
// stops there.
TEST_F(RadioAltimeter, TheDecisionHeightStartsAt200AndStepsBySizeToItsStops) {
    EXPECT_EQ(Dh(), 200.0);
    EXPECT_EQ(jet::radio_altimeter.decision_height_setting, 200);
    struct Step {
        double from;
        int box;
        uint32_t event;
        double to;
    };
    const Step steps[] = {
        {495, jet::kDecisionHeightRaiseArea, gauge::kMouseLeftSingle, 500},
        {500, jet::kDecisionHeightRaiseArea, gauge::kMouseLeftSingle, 520},
        {2460, jet::kDecisionHeightRaiseArea, gauge::kMouseRepeat, 2480},
        {2480, jet::kDecisionHeightRaiseArea, gauge::kMouseLeftSingle, 2480},
        {510, jet::kDecisionHeightLowerArea, gauge::kMouseLeftSingle, 490},
        {490, jet::kDecisionHeightLowerArea, gauge::kMouseLeftSingle, 485},
        {5, jet::kDecisionHeightLowerArea, gauge::kMouseRepeat, 0},
        {0, jet::kDecisionHeightLowerArea, gauge::kMouseLeftSingle, 0},
        // the wheel turned down raises and turned up lowers, in every area
        {200, jet::kDecisionHeightLowerArea, gauge::kMouseWheelDown, 205},
        {200, jet::kRaTestArea, gauge::kMouseWheelDown, 205},
        {200, jet::kDecisionHeightRaiseArea, gauge::kMouseWheelUp, 195},
        {600, jet::kRaTestArea, gauge::kMouseWheelUp, 580},
    };
    for (const Step& s : steps) {
        // Only the floating-point height is preset. The integer setting checked below must come
        // from the click, even when the click leaves the height where it was.
        jet::radio_altimeter.decision_height = s.from;
        Click(ra(), s.box, s.event);
        EXPECT_EQ(Dh(), s.to) << s.from << " box " << s.box << " event " << s.event;
        EXPECT_EQ(jet::radio_altimeter.decision_height_setting, static_cast<uint16_t>(s.to));
        EXPECT_EQ(Value(ra(), jet::kDecisionHeightBug), s.to);
    }
    EXPECT_EQ(ra().mouse[jet::kRaTestArea].event_mask & gauge::kMouseRightSingle, 0u);
}

// 200 m gives 656.168 - 7 = 649.168 ft, so a needle at 649 is back on the real height, while 50 is
// the test indication.
TEST_F(RadioAltimeter, TheSelfTestDrivesNeedleAndFlagForSixteenUpdates) {
    Var(HostVar::kRadioHeightMetres, 200);
    Frame(ra());
    ASSERT_FALSE(Shown(ra(), jet::kRaFlag)) << "no test running at load";
    Click(ra(), jet::kRaTestArea, gauge::kMouseLeftSingle);
    std::vector<int> needle;
    std::vector<int> flag;
    for (int k = 0; k < 18; ++k) {
        // The needle is read before the frame and the flag after it, so the two lists are offset
        // by one. The first 50 shows that the click acts on the needle before any update has run,
        // and after 16 frames the needle is back. Swapping the two readings would change the
        // expected lists.
        needle.push_back(static_cast<int>(Value(ra(), jet::kRadioHeightNeedle)));
        Frame(ra());
        flag.push_back(Shown(ra(), jet::kRaFlag) ? 1 : 0);
    }
    EXPECT_EQ(needle,
              (std::vector<int>{50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 649, 649}));
    EXPECT_EQ(flag, (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0}));
}

// Either supply at 26 volts or more hides the flag. 26 with 0 hides it and 25 with 25 shows it, so
// the voltages are judged separately and not added.
TEST_F(RadioAltimeter, TheFlagShowsWhileBothPanelPowerCopiesAreBelow26Volts) {
    const struct {
        uint8_t p1, p2;
        bool flag;
    } cases[] = {{28, 0, false}, {0, 28, false}, {0, 0, true},
                 {25, 25, true}, {26, 0, false}, {23, 25, true}};
    for (const auto& c : cases) {
        jet::electrical.panel_power_1_volts = c.p1;
        jet::electrical.panel_power_2_volts = c.p2;
        Frame(ra());
        EXPECT_EQ(Shown(ra(), jet::kRaFlag), c.flag) << int(c.p1) << " " << int(c.p2);
    }
}

// The steps form a sequence. At 2500 the 190 ft height would count as below, yet the 0 of the step
// before is kept; 2480 is evaluated again and gives 1, which 2600 then keeps although 3273 ft is
// above it. Reordering the rows changes the expected values.
TEST_F(RadioAltimeter, BelowDecisionHeightFollowsTheRadioHeightAndHoldsWhileTheSettingIs2500OrMore) {
    const struct {
        uint16_t setting;
        double metres;
        uint8_t below;
    } steps[] = {
        {200, 100, 0},                    // 321 ft
        {200, 60, 1},                     // 190 ft
        {200, 63.1, 0},                   // 200.02 ft
        {2500, 60, 0},                    // frozen: keeps 0
        {2480, 60, 1},  {2600, 1000, 1},  // frozen: keeps 1
    };
    for (const auto& s : steps) {
        // Written directly because the knob stops at 2480 and cannot reach the settings that
        // freeze the comparison.
        jet::radio_altimeter.decision_height_setting = s.setting;
        Var(HostVar::kRadioHeightMetres, s.metres);
        Frame(ra());
        EXPECT_EQ(jet::radio_altimeter.below_decision_height, s.below) << s.setting << " " << s.metres;
    }
}

}  // namespace
}  // namespace altimeters_test
