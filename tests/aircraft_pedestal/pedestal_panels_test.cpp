// The weather radar, memory unit, transfer panels and diagnostic readout through their gauge,
// element and mouse callbacks: knob stops and wraps, the mode buttons' pictures and cues, the
// thumbwheels, the transfer switches with their cues whatever the sound switch says, and the
// readout's lines within their buffer.
#include "aircraft/flight_instruments/pedestal_panels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/audio.h"
#include "aircraft/engine_panels/lamps.h"
#include "tests/aircraft/fake_panel.h"
#include "tests/aircraft_pedestal/pedestal_fixture.h"

namespace {

using namespace jet;
using lamps_test::played;

constexpr uint32_t L = gauge::kMouseLeftSingle;
constexpr uint32_t R = gauge::kMouseRightSingle;
constexpr uint32_t kHeld = gauge::kMouseRepeat;

// Starts each test from default panel state with 28 volts and the pedestal gate open, the
// combination in which the radar is lit. Tests of darkness or low voltage change these inputs
// before they draw.
class PedestalPanels : public pedestal_test::PedestalTest {
protected:
    void SetUp() override {
        PedestalTest::SetUp();
        pedestal_panels = {};
        Power(28);
        display_gates.pedestal_display_gate = 1;
    }
    // Hides the base helper to make a left click the default. The base still asserts that the box
    // accepts the event, so an event outside a box's mask has to be sent through the callback
    // directly.
    static void Click(gauge::GaugeHeader& g, int box, uint32_t event = L) {
        PedestalTest::Click(g, box, event);
    }
};

// ---------------------------------------------------------------- radar

TEST_F(PedestalPanels, RadarKnobsStopAtTheirEndsAndStabWrapsBothWays) {
    // The pointer to member lets one loop drive all four knobs. Each case sets its own starting
    // value, so the cases do not depend on their order.
    struct Case {
        const char* knob;
        int16_t PedestalPanelState::*value;
        int down_box;
        int16_t from;
        int direction;
        int16_t expected;
    };
    // Stab, gain and int move by 3, tilt by 5. Stab wraps only when a step would pass an end: 357
    // + 3 stays at 360, but 360 + 3 goes to 0, and 2 - 3 goes to 360. The others are held at their
    // ends, so int 25 + 3 gives 27. Starts that are off the grid, such as gain 23, keep their
    // offset and give 26.
    const Case cases[] = {
        {"stab", &PedestalPanelState::radar_stab_knob, kRadarStabDown, 0, -1, 360},
        {"stab", &PedestalPanelState::radar_stab_knob, kRadarStabDown, 2, -1, 360},
        {"stab", &PedestalPanelState::radar_stab_knob, kRadarStabDown, 3, -1, 0},
        {"stab", &PedestalPanelState::radar_stab_knob, kRadarStabDown, 360, +1, 0},
        {"stab", &PedestalPanelState::radar_stab_knob, kRadarStabDown, 357, +1, 360},
        {"stab", &PedestalPanelState::radar_stab_knob, kRadarStabDown, 279, +1, 282},
        {"gain", &PedestalPanelState::radar_gain_knob, kRadarGainDown, 2, -1, 0},
        {"gain", &PedestalPanelState::radar_gain_knob, kRadarGainDown, 3, -1, 0},
        {"gain", &PedestalPanelState::radar_gain_knob, kRadarGainDown, 9, -1, 6},
        {"gain", &PedestalPanelState::radar_gain_knob, kRadarGainDown, 24, +1, 27},
        {"gain", &PedestalPanelState::radar_gain_knob, kRadarGainDown, 23, +1, 26},
        {"gain", &PedestalPanelState::radar_gain_knob, kRadarGainDown, 27, +1, 27},
        {"int", &PedestalPanelState::radar_int_knob, kRadarIntDown, 0, -1, 0},
        {"int", &PedestalPanelState::radar_int_knob, kRadarIntDown, 18, +1, 21},
        {"int", &PedestalPanelState::radar_int_knob, kRadarIntDown, 25, +1, 27},
        {"tilt", &PedestalPanelState::radar_tilt_knob, kRadarTiltDown, -135, -1, -135},
        {"tilt", &PedestalPanelState::radar_tilt_knob, kRadarTiltDown, -130, -1, -135},
        {"tilt", &PedestalPanelState::radar_tilt_knob, kRadarTiltDown, 130, +1, 135},
        {"tilt", &PedestalPanelState::radar_tilt_knob, kRadarTiltDown, 135, +1, 135},
    };
    for (const Case& c : cases) {
        pedestal_panels.*c.value = c.from;
        // The box that turns a knob up directly follows the one that turns it down.
        Click(radar_gauge, c.direction < 0 ? c.down_box : c.down_box + 1);
        EXPECT_EQ(pedestal_panels.*c.value, c.expected)
            << c.knob << " from " << c.from << " by " << c.direction;
    }
    // Checked once after the loop, which covers the clicks of all the cases together.
    EXPECT_TRUE(played().empty()) << "no knob of the radar sounds";
}

TEST_F(PedestalPanels, RadarKnobBoxesTakeTheHeldRepeatAndStepOnIt) {
    for (int box : {kRadarTiltDown, kRadarTiltUp, kRadarGainDown, kRadarGainUp, kRadarStabDown, kRadarStabUp,
                    kRadarIntDown, kRadarIntUp}) {
        EXPECT_EQ(radar_gauge.mouse[box].event_mask, L | kHeld) << "box " << box;
    }
    pedestal_panels.radar_tilt_knob = 0;
    Click(radar_gauge, kRadarTiltUp, L);
    for (int i = 0; i < 3; ++i) Click(radar_gauge, kRadarTiltUp, kHeld);
    // The press and three repeats make four steps of 5.
    EXPECT_EQ(pedestal_panels.radar_tilt_knob, 20);
    // The range selector and the buttons take single clicks only.
    EXPECT_EQ(radar_gauge.mouse[kRadarRangeUp].event_mask, L);
    EXPECT_EQ(radar_gauge.mouse[kRadarOffButton].event_mask, L);
}

TEST_F(PedestalPanels, RangeSelectorRunsFromZeroToItsStopPastTest) {
    // The default state starts the selector at 2, not at its lower stop. Nine clicks are more than
    // the whole travel of 0 to 7, so both loops also push against the stop.
    EXPECT_EQ(pedestal_panels.radar_range_selector, 2);
    for (int i = 0; i < 9; ++i) Click(radar_gauge, kRadarRangeUp);
    EXPECT_EQ(pedestal_panels.radar_range_selector, 7);
    for (int i = 0; i < 9; ++i) Click(radar_gauge, kRadarRangeDown);
    EXPECT_EQ(pedestal_panels.radar_range_selector, 0);
}

TEST_F(PedestalPanels, ModeButtonsShowPressedLitOnlyWhileLitAndAlwaysClick) {
    // The five button boxes lie in the order of the mode values, so adding a mode to the first box
    // gives the box of its button.
    Click(radar_gauge, kRadarOffButton + int{kRadarWx});
    EXPECT_EQ(pedestal_panels.radar_mode, kRadarWx);
    Click(radar_gauge, kRadarOffButton + int{kRadarWx});  // already selected: clicks again
    expect_clicks("zk732_pdcs_button", 2);

    struct Case {
        uint8_t volts;
        int32_t pedestal_gate;
        bool lit;
    };
    // The mode stays at WX in all three cases. Lighting needs both the voltage and the pedestal
    // gate, and taking away either one gives the same dark picture.
    for (const Case c : {Case{28, 1, true}, Case{28, 0, false}, Case{0, 1, false}}) {
        Power(c.volts);
        display_gates.pedestal_display_gate = c.pedestal_gate;
        PedestalTest::Draw(radar_gauge, kRadarElementCount);
        EXPECT_EQ(Hidden(radar_gauge, kRadarOverlay), !c.lit);
        // Each button owns three consecutive elements: released, pressed unlit and pressed lit.
        // Exactly one of them shows. With WX selected and the panel lit, that is the third picture
        // of the WX button and the first of the other four.
        for (int k = 0; k < 5; ++k) {
            const int released = kRadarFirstButton + 3 * k;
            const bool selected = k == kRadarWx;
            EXPECT_EQ(Hidden(radar_gauge, released), selected) << "button " << k;
            EXPECT_EQ(Hidden(radar_gauge, released + 1), !(selected && !c.lit)) << "button " << k;
            EXPECT_EQ(Hidden(radar_gauge, released + 2), !(selected && c.lit)) << "button " << k;
        }
    }

    // The earlier clicks are cleared so that an empty list proves this press was silent. The mode
    // must still change, as the sound switch affects only the cue.
    played().clear();
    sound_enabled = 0;
    Click(radar_gauge, kRadarOffButton + int{kRadarMap});
    EXPECT_EQ(pedestal_panels.radar_mode, kRadarMap);
    EXPECT_TRUE(played().empty()) << "the mode buttons follow the sound switch";
}

// ---------------------------------------------------------------- memory

TEST_F(PedestalPanels, MemoryWheelsWrapBothWaysAndShowTheirLitCopiesOnlyWhileLit) {
    // Wheel k has box 2k for down and 2k + 1 for up, so boxes 1, 6 and 3 turn wheels 0, 3 and 1.
    // The starting digits put the first two of these turns across the wrap: 9 up gives 0 and 0
    // down gives 9.
    radios.memory_digits[0] = 9;
    radios.memory_digits[3] = 0;
    Click(memory_gauge, 1);  // first wheel up
    Click(memory_gauge, 6);  // fourth wheel down
    Click(memory_gauge, 3);  // second wheel up
    EXPECT_EQ(radios.memory_digits[0], 0);
    EXPECT_EQ(radios.memory_digits[3], 9);
    EXPECT_EQ(radios.memory_digits[1], 1);
    EXPECT_TRUE(played().empty());

    PedestalTest::Draw(memory_gauge, kMemoryElementCount);
    // Each digit has two copies, lit at element 1 + 2k and unlit at 2 + 2k. Draw refreshes only
    // shown elements, so the value is checked on the visible copy.
    for (int k = 0; k < 4; ++k) {
        EXPECT_FALSE(Hidden(memory_gauge, 2 + 2 * k));
        EXPECT_TRUE(Hidden(memory_gauge, 1 + 2 * k));
        EXPECT_EQ(Element(memory_gauge, 2 + 2 * k)->value, radios.memory_digits[k]);
    }
    // The memory unit takes its lighting from the global gate. The pedestal gate was already open
    // during the first draw, and that one showed the unlit copies.
    display_gates.global_display_gate = 1;
    PedestalTest::Draw(memory_gauge, kMemoryElementCount);
    for (int k = 0; k < 4; ++k) {
        EXPECT_TRUE(Hidden(memory_gauge, 2 + 2 * k));
        EXPECT_FALSE(Hidden(memory_gauge, 1 + 2 * k));
        EXPECT_EQ(Element(memory_gauge, 1 + 2 * k)->value, radios.memory_digits[k]);
    }
}

// ---------------------------------------------------------------- transfer panels

TEST_F(PedestalPanels, FirstOfficersSwitchesToggleAndClickWhateverTheSoundSwitchSays) {
    sound_enabled = 0;
    // Installing the gauge makes a click of its own, so the counts below start from 1 and not from
    // 0.
    fo_gyro_gauge.callback(&fo_gyro_gauge, gauge::kPreInstall, 0);
    expect_clicks(kCueToggleLight, 1);
    Click(fo_gyro_gauge, kFoGyroVerticalArea);
    EXPECT_EQ(panel_switches.fo_gyro_switch_1, 1);
    EXPECT_EQ(panel_switches.fo_gyro_switch_2, 0);
    expect_clicks(kCueToggleLight, 2);
    // Switch 1 selects the vertical pictures and switch 2 the VHF NAV pictures, with AUX shown for
    // 1 and 2 shown for 0. Only the vertical switch has been moved so far.
    PedestalTest::Draw(fo_gyro_gauge, kFoGyroElementCount);
    EXPECT_FALSE(Hidden(fo_gyro_gauge, kFoGyroVerticalOnAux));
    EXPECT_TRUE(Hidden(fo_gyro_gauge, kFoGyroVerticalOn2));
    EXPECT_TRUE(Hidden(fo_gyro_gauge, kFoGyroVhfNavOnAux));
    EXPECT_FALSE(Hidden(fo_gyro_gauge, kFoGyroVhfNavOn2));
    Click(fo_gyro_gauge, kFoGyroVhfNavArea);
    Click(fo_gyro_gauge, kFoGyroVerticalArea);
    EXPECT_EQ(panel_switches.fo_gyro_switch_1, 0);
    EXPECT_EQ(panel_switches.fo_gyro_switch_2, 1);
    fo_gyro_gauge.callback(&fo_gyro_gauge, gauge::kPreKill, 0);
    // The total is one click at install, three from the switches and one more when the gauge is
    // removed.
    expect_clicks(kCueToggleLight, 5);
}

TEST_F(PedestalPanels, CompassTakesRightClicksOnlyAndClicksWithSoundsOff) {
    const gauge::MouseRect& compass = gyro_capt_gauge.mouse[kGyroCaptCompassArea];
    EXPECT_EQ(compass.event_mask, R);
    sound_enabled = 0;
    // Calls the callback directly, because the Click helper would fail on an event the mask does
    // not hold. The callback has to check the button itself and neither toggle nor sound for a
    // left click.
    compass.callback(nullptr, L);  // a left click that reached it anyway changes nothing
    EXPECT_EQ(radios.gyro_true_switch, 0);
    EXPECT_TRUE(played().empty());
    Click(gyro_capt_gauge, kGyroCaptCompassArea, R);
    EXPECT_EQ(radios.gyro_true_switch, 1);
    Click(gyro_capt_gauge, kGyroCaptCompassArea, R);
    EXPECT_EQ(radios.gyro_true_switch, 0);
    Click(gyro_capt_gauge, kGyroCaptVerticalArea);
    Click(gyro_capt_gauge, kGyroCaptVhfNavArea);
    EXPECT_EQ(pedestal_panels.capt_vertical_gyro_switch, 1);
    EXPECT_EQ(pedestal_panels.capt_vhf_nav_switch, 1);
    // Two clicks come from COMPASS and one from each of the other switches. The refused left click
    // adds none.
    expect_clicks(kCueToggleLight, 4);
}

TEST_F(PedestalPanels, CaptainsPanelLightsOnAnyPowerTheOthersNeedThePanelPowered) {
    // At 12 volts the two lighting rules differ: the captain's panel asks only for a voltage above
    // zero, while the other two ask for a powered panel. At 28 volts all three would light and the
    // difference would not show.
    Power(12);  // some voltage, not enough for the powered rule
    PedestalTest::Draw(gyro_capt_gauge, kGyroCaptElementCount);
    PedestalTest::Draw(fo_gyro_gauge, kFoGyroElementCount);
    PedestalTest::Draw(radar_gauge, kRadarElementCount);
    EXPECT_FALSE(Hidden(gyro_capt_gauge, kGyroCaptOverlay));
    EXPECT_TRUE(Hidden(fo_gyro_gauge, kFoGyroOverlay));
    EXPECT_TRUE(Hidden(radar_gauge, kRadarOverlay));
    // Zero volts is the lower edge of the captain's rule.
    Power(0);
    PedestalTest::Draw(gyro_capt_gauge, kGyroCaptElementCount);
    EXPECT_TRUE(Hidden(gyro_capt_gauge, kGyroCaptOverlay));
}

// ---------------------------------------------------------------- test readout

TEST_F(PedestalPanels, ReadoutStartsHiddenAndEachClickShowsOrHidesBothLines) {
    PedestalTest::Draw(test_gauge, kTestElementCount);
    // All the elements, the first one included, follow the same shown state, so before the first
    // click nothing of the gauge is visible.
    for (int n = 0; n < kTestElementCount; ++n) EXPECT_TRUE(Hidden(test_gauge, n)) << n;
    Click(test_gauge, 0);
    PedestalTest::Draw(test_gauge, kTestElementCount);
    for (int n = 0; n < kTestElementCount; ++n) EXPECT_FALSE(Hidden(test_gauge, n)) << n;
    Click(test_gauge, 0);
    PedestalTest::Draw(test_gauge, kTestElementCount);
    EXPECT_TRUE(Hidden(test_gauge, kTestTatLine));
}

TEST_F(PedestalPanels, ReadoutLinesFitTheirEightCharacters) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Line {
        bool tat;
        double value;
        const char* expected;
    };
    // TAT drops the fraction toward zero, so 15.7 gives 15 and -0.4 gives 00 without a sign, and
    // it is limited to 99 either way. CG is a fraction shown in percent: 0.253 becomes 25.3. Its
    // upper limit is 99.9 but its lower one is -9.9, since the sign takes up a digit's place.
    // Not-a-number shows as dashes.
    const Line lines[] = {
        {true, 15.7, "TAT   15"},   {true, -5.9, "TAT  -05"},  {true, 0.4, "TAT   00"},
        {true, -0.4, "TAT   00"},   {true, 99.9, "TAT   99"},  {true, 150.0, "TAT   99"},
        {true, -150.0, "TAT  -99"}, {true, nan, "TAT  ---"},   {false, 0.253, "CG  25.3"},
        {false, 0.05, "CG   5.0"},  {false, 0.0, "CG   0.0"},  {false, -0.05, "CG  -5.0"},
        {false, 1.5, "CG  99.9"},   {false, -2.0, "CG  -9.9"}, {false, nan, "CG   ---"},
    };
    for (const Line& l : lines) {
        // Room for the eight characters and the terminator, then four guard bytes. The '#' fill
        // makes a write past the size that was passed in visible.
        char buffer[kTestLineChars + 1 + 4];
        std::memset(buffer, '#', sizeof buffer);
        if (l.tat) {
            format_tat_line(buffer, kTestLineChars + 1, l.value);
        } else {
            format_cg_line(buffer, kTestLineChars + 1, l.value);
        }
        // The string comparison also needs the terminator to be in place, as the bytes after it
        // are '#'.
        EXPECT_STREQ(buffer, l.expected) << l.value;
        for (size_t i = kTestLineChars + 1; i < sizeof buffer; ++i)
            EXPECT_EQ(buffer[i], '#') << "past the line";
    }
    // A smaller buffer is filled only as far as it goes.
    char small[5];
    // Five bytes leave room for four characters and the terminator, so the line is cut off before
    // the number.
    format_tat_line(small, sizeof small, 15.7);
    EXPECT_STREQ(small, "TAT ");
}

}  // namespace
