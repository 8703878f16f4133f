// The altimeter's drums, pointer, marker, barometric windows and knobs, minimums bug and power flag,
// and the vertical speed indicator.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "altimeters_fixture.h"

namespace altimeters_test {
namespace {

using jet::HostVar;

// Runs the altimeter and vertical speed gauges the way the host does and checks what they would
// draw. Most tests write host variables, run one or more frames through the gauge's own callback,
// then read element values back through the element callbacks. Knob tests call the mouse callbacks
// of the gauge table and check either the key events the fake panel recorded or the bug kept in
// the altimeter state. Power tests set bus voltages directly in the shared electrical state. The
// fixture resets the altimeter state around each test, but within a test it carries from one case
// to the next.
gauge::GaugeHeader& alt() {
    return jet::altimeter_gauge;
}

// A drum value is a digit plus the fraction it has rolled towards the next one. 12345 ft leaves 45
// ft for the tens drum, which reads 4.5, while the drums above stand still on 3, 2 and 1.
TEST_F(AltimetersTest, TheDrumsReadTheAltitudeWithTheirCarriesAndItsMagnitudeBelowZero) {
    struct Case {
        double feet;
        double tens, hundreds, thousands, ten_thousands;
        bool marker;
    };
    // A drum moves only while the one below it is past 9, and then by the same fraction. In 12995
    // the tens drum reads 9.5, so the hundreds read 9.5, and because that is past 9 too, the
    // thousands read 2.5; the ten-thousands stay on 1.
    const Case cases[] = {
        {12345, 4.5, 3, 2, 1, false},
        {-150, 5, 1, 0, 0, true},
        {-1250, 5, 2, 0, 0, true},  // below 0 only the magnitude's two lowest drums
        {0, 0, 0, 0, 0, false},
        {1200, 0, 2, 1, 0, false},  // exact hundreds read true, not a hundred low
        {12700, 0, 7, 2, 1, false},
        {20000, 0, 0, 0, 2, false},
        {35020, 2, 0, 5, 3, false},
        {12995, 9.5, 9.5, 2.5, 1, false},  // the tens drum past 9 carries each drum above
        {19999, 9.9, 9.9, 9.9, 1.9, false},
        {99999, 9.9, 9, 9, 9, false},  // the top: hundreds and ten-thousands from 99999 on
        {100000, 9, 9, 9, 9, false},   // one past it: all nines
        {120000, 9, 9, 9, 9, false},
    };
    for (const Case& c : cases) {
        Var(HostVar::kAltitudeFeet, c.feet);
        Frame(alt());
        EXPECT_NEAR(Value(alt(), jet::kTensDrumElement), c.tens, 1e-6) << c.feet;
        EXPECT_NEAR(Value(alt(), jet::kTensDrumElement + 1), c.hundreds, 1e-6) << c.feet;
        EXPECT_NEAR(Value(alt(), jet::kTensDrumElement + 2), c.thousands, 1e-6) << c.feet;
        EXPECT_NEAR(Value(alt(), jet::kTensDrumElement + 3), c.ten_thousands, 1e-6) << c.feet;
        EXPECT_EQ(Shown(alt(), jet::kNegativeMarker), c.marker) << c.feet;
    }
}

// The pointer keeps the sign that the drums drop: -1250 ft gives -250 here, while the drums show
// 250 with the negative marker.
TEST_F(AltimetersTest, TheThousandFootPointerShowsTheFeetWithinTheThousand) {
    const struct {
        double feet, pointer;
    } cases[] = {{12345, 345}, {999, 999}, {1000, 0}, {35020, 20}, {-150, -150}, {-1250, -250}};
    for (const auto& c : cases) {
        Var(HostVar::kAltitudeFeet, c.feet);
        Frame(alt());
        EXPECT_NEAR(Value(alt(), jet::kThousandFootPointer), c.pointer, 1e-6) << c.feet;
    }
}

class AltimeterWindows : public AltimetersTest {
protected:
    // The setting windows as the host draws them: millibars thousands to units, then inches
    // tens, units, tenths, hundredths.
    static std::vector<int> Windows() {
        // Digits are gathered in reading order, so 1013 and 29.92 become 1,0,1,3,2,9,9,2. The cast
        // drops fractions, so these tests see whole digits only.
        std::vector<int> out;
        for (int n = jet::kMillibarThousandsElement; n < jet::kMillibarThousandsElement + 4; ++n)
            out.push_back(static_cast<int>(Value(alt(), n)));
        // The inch elements are named one by one, unlike the millibar ones, which are taken as
        // four consecutive element numbers.
        for (int n : {jet::kInchTensElement, jet::kInchUnitsElement, jet::kInchTenthsElement,
                      jet::kInchHundredthsElement})
            out.push_back(static_cast<int>(Value(alt(), n)));
        return out;
    }
};

// The millibar window truncates and does not round: 1015.9 reads 1015 and 948.9 reads 0948. The
// inch window has to show the exact hundredths, although a value such as 29.92 has no exact binary
// form and a bare truncation could land one hundredth low.
TEST_F(AltimeterWindows, BothWindowsShowTheHostsSettingAndExactSettingsReadTrue) {
    const struct {
        double hpa, inhg;
        std::vector<int> digits;
    } cases[] = {
        {1013.25, 29.92, {1, 0, 1, 3, 2, 9, 9, 2}}, {954.9, 28.20, {0, 9, 5, 4, 2, 8, 2, 0}},
        {1015.6, 29.99, {1, 0, 1, 5, 2, 9, 9, 9}},  {948.9, 28.02, {0, 9, 4, 8, 2, 8, 0, 2}},
        {1015.9, 30.00, {1, 0, 1, 5, 3, 0, 0, 0}},  {1049.8, 31.00, {1, 0, 4, 9, 3, 1, 0, 0}},
        {1000.0, 29.53, {1, 0, 0, 0, 2, 9, 5, 3}},
    };
    for (const auto& c : cases) {
        Var(HostVar::kAltimeterSettingHpa, c.hpa);
        Var(HostVar::kAltimeterSettingInHg, c.inhg);
        // Two frames, because a new setting may need two draws to reach the windows.
        Frame(alt(), 2);
        EXPECT_EQ(Windows(), c.digits) << c.inhg;
    }
}

TEST_F(AltimeterWindows, ASettingOutsideTheWindowsOrNotANumberShowsHeldAtTheirEnds) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // An oversized setting fills its window with nines and does not lose its leading digit: 12345
    // hPa reads 9999, not 2345, and 150.0 inches reads 99.99. A negative setting reads as zeros,
    // and a held window leaves the other one alone.
    const struct {
        double hpa, inhg;
        std::vector<int> digits;
    } cases[] = {
        {-5.0, 29.92, {0, 0, 0, 0, 2, 9, 9, 2}},
        {nan, 29.92, {0, 0, 0, 0, 2, 9, 9, 2}},
        {12345.0, 150.0, {9, 9, 9, 9, 9, 9, 9, 9}},
        {1013.25, -1.0, {1, 0, 1, 3, 0, 0, 0, 0}},
        {1013.25, nan, {1, 0, 1, 3, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        Var(HostVar::kAltimeterSettingHpa, c.hpa);
        Var(HostVar::kAltimeterSettingInHg, c.inhg);
        Frame(alt(), 3);
        EXPECT_EQ(Windows(), c.digits) << c.hpa << " " << c.inhg;
    }
}

// The inch value is what triggers a refresh of both windows, so a change in it brings the new
// millibars along. Code that sets only the hectopascals sees no change on the gauge.
TEST_F(AltimeterWindows, ANewSettingReachesBothWindowsWithinTwoDrawsAndOnlyWithTheInchValue) {
    Var(HostVar::kAltimeterSettingHpa, 1013.25);
    Var(HostVar::kAltimeterSettingInHg, 29.92);
    Frame(alt(), 3);
    ASSERT_EQ(Windows(), (std::vector<int>{1, 0, 1, 3, 2, 9, 9, 2}));
    // Two rounds, there and back: first to 1020 and 30.12, then to 1013.25 and 29.92 again, each
    // allowed two frames.
    for (int first_draws = 0; first_draws < 2; ++first_draws) {
        Var(HostVar::kAltimeterSettingHpa, first_draws == 0 ? 1020.0 : 1013.25);
        Var(HostVar::kAltimeterSettingInHg, first_draws == 0 ? 30.12 : 29.92);
        Frame(alt(), 2);
        EXPECT_EQ(Windows(), first_draws == 0 ? (std::vector<int>{1, 0, 2, 0, 3, 0, 1, 2})
                                              : (std::vector<int>{1, 0, 1, 3, 2, 9, 9, 2}));
    }
    // The millibars alone changing (the inch samples equal) leave both windows as they are.
    Var(HostVar::kAltimeterSettingHpa, 1020.0);
    // Four frames are twice what a new setting needs, so a millibar window still on 1013 is
    // holding and not merely late.
    Frame(alt(), 4);
    EXPECT_EQ(Windows(), (std::vector<int>{1, 0, 1, 3, 2, 9, 9, 2}));
}

TEST_F(AltimetersTest, TheBarometricKnobsSendTheSettingInSixteenthsOfAHectopascal) {
    Var(HostVar::kAltimeterSettingInHg, 29.92);
    Frame(alt());
    // One click moves the setting by 0.01 inch, and the event carries the resulting pressure in
    // sixteenths of a hectopascal.
    Click(alt(), jet::kBaroIncreaseArea, gauge::kMouseLeftSingle);
    Click(alt(), jet::kBaroDecreaseArea, gauge::kMouseLeftSingle);
    // The repeat sends the same 16206 as the click before it, because the fake panel only records
    // events. The inch variable stays at 29.92, so each press starts from there.
    Click(alt(), jet::kBaroDecreaseArea, gauge::kMouseRepeat);  // held
    const std::vector<fake::KeyEvent>& events = fake::panel().events;
    // An ASSERT, since the lines below index the list and must not run on a shorter one.
    ASSERT_EQ(events.size(), 3u);
    // trunc(29.93 / 29.92 x 1013.2 x 16) and trunc(29.91 / 29.92 x 1013.25 x 16)
    EXPECT_EQ(events[0].id, 66040u);
    // 29.93 / 29.92 x 1013.2 x 16 is 16216.6, cut to 16216. With 1013.25 it would come to 16217,
    // so the factor of each knob shows in its result and the two cannot be merged unnoticed.
    EXPECT_EQ(events[0].value, 16216u);
    EXPECT_EQ(events[1].id, 66040u);
    EXPECT_EQ(events[1].value, 16206u);
    EXPECT_EQ(events[2].value, 16206u);
    // The masks are compared whole. The barometric knob takes no right click, while the minimums
    // knob needs one for its large step.
    EXPECT_EQ(alt().mouse[jet::kBaroDecreaseArea].event_mask, gauge::kMouseLeftSingle | gauge::kMouseRepeat);
    EXPECT_EQ(alt().mouse[jet::kMinimumsIncreaseArea].event_mask,
              gauge::kMouseLeftSingle | gauge::kMouseRightSingle | gauge::kMouseRepeat);
}

TEST_F(AltimetersTest, TheMinimumsBugWrapsAcrossZeroBothWaysWithItsSmallAndLargeSteps) {
    struct Case {
        uint16_t from;
        int box;
        uint32_t event;
        uint16_t to;
    };
    // The left button steps 10 and the right one 100, modulo 1000. 950 + 100 = 1050 wraps to 50,
    // and 5 - 10 = -5 wraps to 995. The field is unsigned, so a subtraction has to wrap before it
    // is stored. 899 and 900 bracket the upper edge: 999 stays, 1000 becomes 0.
    const Case cases[] = {
        {5, jet::kMinimumsDecreaseArea, gauge::kMouseLeftSingle, 995},
        {995, jet::kMinimumsIncreaseArea, gauge::kMouseLeftSingle, 5},
        {950, jet::kMinimumsIncreaseArea, gauge::kMouseRightSingle, 50},
        {50, jet::kMinimumsDecreaseArea, gauge::kMouseRightSingle, 950},
        {0, jet::kMinimumsDecreaseArea, gauge::kMouseLeftSingle, 990},
        {990, jet::kMinimumsIncreaseArea, gauge::kMouseLeftSingle, 0},
        {899, jet::kMinimumsIncreaseArea, gauge::kMouseRightSingle, 999},
        {900, jet::kMinimumsIncreaseArea, gauge::kMouseRightSingle, 0},
        {100, jet::kMinimumsDecreaseArea, gauge::kMouseRightSingle, 0},
        {10, jet::kMinimumsDecreaseArea, gauge::kMouseLeftSingle, 0},
        {420, jet::kMinimumsIncreaseArea, gauge::kMouseLeftSingle, 430},
    };
    Frame(alt());
    for (const Case& c : cases) {
        jet::altimeter.minimums_bug = c.from;
        Click(alt(), c.box, c.event);
        EXPECT_EQ(Value(alt(), jet::kMinimumsBug), c.to) << c.from << " box " << c.box;
    }
}

// A repeat event does not say which button is held, so the step comes from the click before it.
// From 0, a right click and a repeat give 200; the left click on the other knob then changes the
// step to 10, and three steps down end at 170.
TEST_F(AltimetersTest, AHeldMinimumsKnobRepeatsTheStepOfItsClick) {
    Frame(alt());
    Click(alt(), jet::kMinimumsIncreaseArea, gauge::kMouseRightSingle);
    Click(alt(), jet::kMinimumsIncreaseArea, gauge::kMouseRepeat);
    EXPECT_EQ(jet::altimeter.minimums_bug, 200);
    Click(alt(), jet::kMinimumsDecreaseArea, gauge::kMouseLeftSingle);
    Click(alt(), jet::kMinimumsDecreaseArea, gauge::kMouseRepeat);
    Click(alt(), jet::kMinimumsDecreaseArea, gauge::kMouseRepeat);
    EXPECT_EQ(jet::altimeter.minimums_bug, 170);
}

// The flag moves 2 units a frame between 10, in view, and -2, withdrawn. Nine powered frames cover
// the whole travel and two more at the stop, which shows that it does not run past.
TEST_F(AltimetersTest, ThePowerFlagSlidesOutWithInstrumentBusOneAndBackWithoutIt) {
    std::vector<int> positions;
    jet::electrical.instrument_bus_1_volts = 28;
    for (int k = 0; k < 9; ++k) {
        Frame(alt());
        positions.push_back(static_cast<int>(Value(alt(), jet::kAltimeterFlag)));
    }
    EXPECT_EQ(positions, (std::vector<int>{10, 8, 6, 4, 2, 0, -2, -2, -2}));
    // Cleared so that the second list holds only the way back, which starts from -2 and therefore
    // reads 0 after its first frame.
    positions.clear();
    jet::electrical.instrument_bus_1_volts = 0;
    for (int k = 0; k < 8; ++k) {
        Frame(alt());
        positions.push_back(static_cast<int>(Value(alt(), jet::kAltimeterFlag)));
    }
    EXPECT_EQ(positions, (std::vector<int>{0, 2, 4, 6, 8, 10, 10, 10}));
}

// The bus voltage decides whether the needle takes new input at all. Without it the last value
// stays, and the needle does not drop to zero.
TEST_F(AltimetersTest, TheVsiShowsItsOwnInputLimitedAndFreezesWithoutTheStandbyInstrumentBus) {
    gauge::GaugeHeader& vsi = jet::vsi_gauge;
    jet::electrical.flight_instrument_volts = 28;
    const struct {
        double fpm, shown;
    } cases[] = {{1000, 1000}, {-2500, -2500}, {7000, 6000}, {-9000, -6000}, {0, 0}};
    for (const auto& c : cases) {
        // Dividing by 0.76894 undoes the gauge's own scaling, so the table can be written in shown
        // feet per minute: 1000 is fed in as about 1300.5. The limit of 6000 applies after the
        // scaling.
        Var(HostVar::kVerticalSpeedRaw, c.fpm / 0.76894);
        Frame(vsi);
        EXPECT_NEAR(Value(vsi, 1), c.shown, 1e-6) << c.fpm;
    }
    Var(HostVar::kVerticalSpeedRaw, 1500 / 0.76894);
    Frame(vsi);
    // Establishes the value to freeze at; without it the last check could pass or fail for another
    // reason.
    ASSERT_NEAR(Value(vsi, 1), 1500, 1e-6);
    jet::electrical.flight_instrument_volts = 0;
    Var(HostVar::kVerticalSpeedRaw, -3000 / 0.76894);
    Frame(vsi);
    EXPECT_NEAR(Value(vsi, 1), 1500, 1e-6) << "frozen at its last value";
}

// Element numbers and box indexes are used as plain constants by the code and these tests, so a
// shifted table entry would move a knob or a drum without a compile error.
TEST_F(AltimetersTest, TheGaugesTablesHoldTheirElementsAndMouseBoxes) {
    const struct {
        gauge::GaugeHeader* g;
        const char* name;
        int elements;
        std::vector<std::vector<int>> boxes;  // x, y, w, h, cursor
    } gauges[] = {
        {&jet::altimeter_gauge,
         "altimeter",
         17,
         {{0, 262, 27, 42, 2}, {26, 262, 27, 42, 1}, {251, 262, 27, 42, 2}, {278, 262, 27, 42, 1}}},
        {&jet::vsi_gauge, "vsi", 2, {}},
        {&jet::ra_gauge, "ra", 5, {{0, 222, 31, 86, 2}, {31, 222, 17, 86, 5}, {48, 222, 31, 86, 1}}},
    };
    for (const auto& t : gauges) {
        EXPECT_STREQ(t.g->name, t.name);
        // The last number must be found and the next one must not, which pins the end of the
        // element list.
        EXPECT_NE(Element(*t.g, t.elements - 1), nullptr) << t.name;
        EXPECT_EQ(Element(*t.g, t.elements), nullptr) << t.name;
        for (size_t k = 0; k < t.boxes.size(); ++k) {
            const gauge::MouseRect& r = t.g->mouse[k];
            EXPECT_EQ((std::vector<int>{r.x, r.y, r.width, r.height, static_cast<int>(r.cursor)}), t.boxes[k])
                << t.name << " " << k;
        }
        // The box list ends with an End entry and carries no count. For the vertical speed gauge,
        // which has no boxes, the very first entry has to be End.
        EXPECT_EQ(t.g->mouse[t.boxes.size()].type, gauge::MouseRectType::End) << t.name;
    }
}

}  // namespace
}  // namespace altimeters_test
