// The overhead hydraulic and flight control panels and the digital hydraulic readout on the
// module's own state: the pump and flight control lights, the FLT CONTROL and alternate flaps
// position steps, the Mach trim test with the hydraulic model's pass behind it, the yaw damper
// switch's outside toggle request, the readout's lines and colours, and the clicks' cues.
#include <string>

#include "aircraft/core/system_passes.h"
#include "aircraft/engine_panels/overhead_hydraulic.h"
#include "tests/aircraft_overhead_electrical/overhead_fixture.h"

namespace {

using jet::hydraulics;
using namespace overhead_test;

// These three accessors return the module's own gauge objects by reference, so clicks and draws
// act on the real headers and the helpers can take hyd(), flt() or dig() alike.
gauge::GaugeHeader& hyd() {
    return jet::ovhd_hyd_gauge;
}
gauge::GaugeHeader& flt() {
    return jet::ovhd_fltcontrol_gauge;
}
gauge::GaugeHeader& dig() {
    return jet::hyd_dig_gauge;
}

// Name of the cue counted by the tests below. They compare cues(kToggle) with an earlier count or
// with a total for the whole test.
constexpr const char* kToggle = "zk732_toggle_light";
// Pressure slots of the hydraulic model.
constexpr int kSystemA = 0, kSystemB = 1, kStandby = 2, kFirstPump = 3;

// Starts each test from a state in which the pressure, quantity, yaw damper and Mach trim lights
// are dark, so a test needs to spoil just the one value it is about.
class HydraulicPanels : public PoweredOverhead {
protected:
    // The base set-up runs first, so the values written by all_well() are the ones left standing
    // when the test begins.
    void SetUp() override {
        PoweredOverhead::SetUp();
        all_well();
    }
    // Everything pressurised and full, the damper engaged, the Mach trim test run out, the lamps
    // at BRIGHT.
    static void all_well() {
        // Fills all the slots, systems and pumps alike. 3000 lies above the 1500 limit of the low
        // pressure lamps and inside the green band of the readout.
        for (int32_t& psi : hydraulics.hydraulic_pressure) psi = 3000;
        for (double& q : hydraulics.hydraulic_quantity) q = 100.0;
        hydraulics.yaw_damper_available = 1;
        // The fail lamp is lit while this counter is below 4, so 4 is the value that keeps it
        // dark.
        hydraulics.flight_control_test_counter = 4;
        jet::display_gates.lamp_mode = kModeBright;
    }
    // The text a readout line writes and the colour it is drawn in.
    static std::string text(int n) {
        // Runs the line's callback against a local buffer to see the text it writes, without a
        // draw. The casts rely on the element being a StringElement, so n must be a text line and
        // not the background.
        auto* line = reinterpret_cast<gauge::StringElement*>(element(dig(), n));
        // Room for the 36 characters of max_chars and a terminator, zeroed so that the result ends
        // cleanly.
        char buffer[37] = {};
        char* saved = line->text;
        line->text = buffer;
        line->base.callback(&line->base);
        // The old pointer must go back before returning: the buffer dies with this call, and a
        // later draw would otherwise write into freed stack space.
        line->text = saved;
        return buffer;
    }
    // Reads the stored colour without running the callback, so it also works for copies that are
    // hidden at the time.
    static uint32_t colour(int n) {
        return reinterpret_cast<gauge::StringElement*>(element(dig(), n))->text_color;
    }
};

// ---------------------------------------------------------------- ovhd_hyd
struct PumpLampCase {
    // Added to kFirstPump to find the pressure slot: electric 2 is pump 3, so its pressure is in
    // slot 6.
    int pump;  // engine 1, engine 2, electric 1, electric 2
    int element;
};
const PumpLampCase kPumpLamps[] = {
    {0, jet::kHydEngine1LowPressureLamp},
    {1, jet::kHydEngine2LowPressureLamp},
    {2, jet::kHydElectric1LowPressureLamp},
    {3, jet::kHydElectric2LowPressureLamp},
};

// For each pump and pressure all four lamps are read, so a lamp wired to the wrong slot fails even
// if its own pump is right. The limit is strict: 1499 lights the lamp and 1500 does not.
TEST_F(HydraulicPanels, EachPumpsLowPressureLightsBelow1500Psi) {
    const struct {
        int32_t psi;
        int image;
    } kPressures[] = {{0, kBright}, {1499, kBright}, {1500, kDark}, {3000, kDark}};
    for (const PumpLampCase& c : kPumpLamps) {
        for (const auto& p : kPressures) {
            SCOPED_TRACE(testing::Message() << "pump " << c.pump << " at " << p.psi);
            // Puts the pumps of earlier rounds back to 3000. Without it a pump left low would keep
            // its lamp lit while the next one is checked.
            for (int32_t& psi : hydraulics.hydraulic_pressure) psi = 3000;
            hydraulics.hydraulic_pressure[kFirstPump + c.pump] = p.psi;
            for (const PumpLampCase& other : kPumpLamps)
                EXPECT_EQ(value(hyd(), other.element), other.pump == c.pump ? p.image : kDark);
        }
    }
    hydraulics.hydraulic_pressure[kFirstPump] = 0;
    jet::display_gates.lamp_mode = kModeDim;
    EXPECT_EQ(value(hyd(), jet::kHydEngine1LowPressureLamp), kDim);
    // The pressure is still 0 here, so the lamp has a reason to be lit and goes dark purely for
    // lack of lamp bus voltage.
    jet::electrical.lamp_bus_volts = 0;
    EXPECT_EQ(value(hyd(), jet::kHydEngine1LowPressureLamp), kDark);
}

// The limit is strict the other way: 400 is dark and 401 is lit, DIM or BRIGHT by the lamp mode.
// In test mode the lamp lights at 0 degrees, with no overheat at all.
TEST_F(HydraulicPanels, ElectricPumpOverheatLightsAbove400DegreesAndInTest) {
    const struct {
        int32_t temperature;
        uint8_t mode;
        int image;
    } kCases[] = {
        {0, kModeBright, kDark}, {400, kModeBright, kDark}, {401, kModeBright, kBright},
        {401, kModeDim, kDim},   {0, kModeTest, kBright},
    };
    const int kLamps[2] = {jet::kHydElectric1OverheatLamp, jet::kHydElectric2OverheatLamp};
    for (int pump = 0; pump < 2; ++pump) {
        for (const auto& c : kCases) {
            SCOPED_TRACE(testing::Message()
                         << "pump " << pump << " at " << c.temperature << " mode " << int{c.mode});
            // Both temperatures are cleared first, so that a lamp reading the other pump's value
            // would stay dark and fail the 401 cases.
            hydraulics.electric_pump_temperature[0] = hydraulics.electric_pump_temperature[1] = 0;
            hydraulics.electric_pump_temperature[pump] = c.temperature;
            jet::display_gates.lamp_mode = c.mode;
            EXPECT_EQ(value(hyd(), kLamps[pump]), c.image);
        }
    }
    EXPECT_EQ(
        reinterpret_cast<gauge::IconElement*>(element(hyd(), jet::kHydElectric1OverheatLamp))->image_count,
        2);
}

// Each switch goes 0, 1, 1, 0 over a left, a right and a left click, and its picture number
// follows the value. Two cues for three events show that the right click was silent.
TEST_F(HydraulicPanels, PumpAndInterconnectBoxesToggleTheirSwitchWithAClick) {
    const struct {
        int row;
        // These switches are int32_t, unlike the uint8_t ones of the flight control panel, so the
        // two kinds cannot share one table.
        int32_t* value;
        int element;
    } kBoxes[] = {
        {jet::kHydGroundInterconnectRow, &hydraulics.ground_interconnect_switch,
         jet::kHydGroundInterconnectSwitch},
        {jet::kHydEngine1Row, &hydraulics.hydraulic_pump_switch[0], jet::kHydEngine1Switch},
        {jet::kHydEngine2Row, &hydraulics.hydraulic_pump_switch[1], jet::kHydEngine2Switch},
        {jet::kHydElectric1Row, &hydraulics.hydraulic_pump_switch[2], jet::kHydElectric1Switch},
        {jet::kHydElectric2Row, &hydraulics.hydraulic_pump_switch[3], jet::kHydElectric2Switch},
    };
    for (const auto& b : kBoxes) {
        SCOPED_TRACE(b.row);
        // Cues are not cleared between boxes, so each box is measured from the count it found.
        const size_t before = cues(kToggle);
        click(hyd(), b.row, kLeft);
        EXPECT_EQ(*b.value, 1);
        EXPECT_EQ(value(hyd(), b.element), 1.0);
        click(hyd(), b.row, kRight);  // other events do nothing
        EXPECT_EQ(*b.value, 1);
        click(hyd(), b.row, kLeft);
        EXPECT_EQ(*b.value, 0);
        EXPECT_EQ(value(hyd(), b.element), 0.0);
        EXPECT_EQ(cues(kToggle), before + 2);
    }
}

// ---------------------------------------------------------------- ovhd_fltcontrol lamps
TEST_F(HydraulicPanels, FlightControlLowPressureLightsOnPressureOrWithItsSwitchOffOn) {
    // A lamp is lit if its pressure is below 1500 or its own switch is away from 0. At 3000 psi
    // with the switch at 2 it is lit all the same.
    const struct {
        int32_t psi;
        uint8_t position;  // 0 ON, 1 OFF, 2 STBY RUD
        int image;
    } kCases[] = {
        {3000, 0, kDark},   {1500, 0, kDark},   {1499, 0, kBright},
        {3000, 1, kBright}, {3000, 2, kBright}, {0, 2, kBright},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.psi << " psi, switch " << int{c.position});
        // Both systems get the same pressure while one switch at a time is moved. The lamp of the
        // side whose switch stays at 0 must then depend on pressure alone: at 3000 psi with A at
        // 1, lamp A is bright and lamp B dark.
        hydraulics.hydraulic_pressure[kSystemA] = hydraulics.hydraulic_pressure[kSystemB] = c.psi;
        hydraulics.flt_control_a_switch = c.position;
        hydraulics.flt_control_b_switch = 0;
        EXPECT_EQ(value(flt(), jet::kFltControlALowPressureLamp), c.image);
        EXPECT_EQ(value(flt(), jet::kFltControlBLowPressureLamp), c.psi < 1500 ? kBright : kDark);
        hydraulics.flt_control_a_switch = 0;
        hydraulics.flt_control_b_switch = c.position;
        EXPECT_EQ(value(flt(), jet::kFltControlBLowPressureLamp), c.image);
        EXPECT_EQ(value(flt(), jet::kFltControlALowPressureLamp), c.psi < 1500 ? kBright : kDark);
    }
}

TEST_F(HydraulicPanels, StandbyFeelYawDamperAndMachTrimLightsFollowTheirConditions) {
    const struct {
        const char* what;
        // A plain function pointer is enough, because these lambdas capture nothing and write to
        // global state.
        void (*set)();
        int element;
        int image;
    } kCases[] = {
        {"all well", [] {}, jet::kFltStandbyLowPressureLamp, kDark},
        {"standby at 1499", [] { hydraulics.hydraulic_pressure[kStandby] = 1499; },
         jet::kFltStandbyLowPressureLamp, kBright},
        {"standby at 1500", [] { hydraulics.hydraulic_pressure[kStandby] = 1500; },
         jet::kFltStandbyLowPressureLamp, kDark},
        {"standby quantity 10", [] { hydraulics.hydraulic_quantity[kStandby] = 10.0; },
         jet::kFltStandbyLowQuantityLamp, kDark},
        {"standby quantity 9.9", [] { hydraulics.hydraulic_quantity[kStandby] = 9.9; },
         jet::kFltStandbyLowQuantityLamp, kBright},
        {"feel never lit but by the test", [] { hydraulics.hydraulic_pressure[kSystemA] = 0; },
         jet::kFltFeelDiffPressLamp, kDark},
        {"feel in test", [] { jet::display_gates.lamp_mode = kModeTest; }, jet::kFltFeelDiffPressLamp,
         kBright},
        {"yaw damper engaged", [] {}, jet::kFltYawDamperLamp, kDark},
        {"yaw damper not engaged", [] { hydraulics.yaw_damper_available = 0; }, jet::kFltYawDamperLamp,
         kBright},
        {"Mach trim test run out", [] {}, jet::kFltMachTrimFailLamp, kDark},
        {"Mach trim test at 3", [] { hydraulics.flight_control_test_counter = 3; }, jet::kFltMachTrimFailLamp,
         kBright},
        {"Mach trim test at 0", [] { hydraulics.flight_control_test_counter = 0; }, jet::kFltMachTrimFailLamp,
         kBright},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        // Undoes the previous case before the next is set. Otherwise the test lamp mode left by
        // the feel case would still be on and light the yaw damper lamp that is expected dark.
        all_well();
        c.set();
        EXPECT_EQ(value(flt(), c.element), c.image);
    }
}

// ---------------------------------------------------------------- ovhd_fltcontrol switches
TEST_F(HydraulicPanels, FltControlSwitchesStepOnePositionPerClickEachWayAndClickAtTheStops) {
    // Each switch has two boxes, one stepping up towards 2 and one stepping back towards 0.
    const struct {
        uint8_t* value;
        int towards;
        int back;
        int element;
    } kSwitches[] = {
        {&hydraulics.flt_control_a_switch, jet::kFltControlATowardsStandbyRow, jet::kFltControlABackRow,
         jet::kFltControlASwitch},
        {&hydraulics.flt_control_b_switch, jet::kFltControlBTowardsStandbyRow, jet::kFltControlBBackRow,
         jet::kFltControlBSwitch},
    };
    for (const auto& s : kSwitches) {
        SCOPED_TRACE(s.element);
        const size_t before = cues(kToggle);
        // Three clicks each way over three positions, so the third meets a stop: 1, 2, 2 and then
        // 1, 0, 0. The stop holds the value but still sounds, hence six cues.
        const struct {
            int row;
            uint8_t after;
        } kSteps[] = {{s.towards, 1}, {s.towards, 2}, {s.towards, 2}, {s.back, 1}, {s.back, 0}, {s.back, 0}};
        for (const auto& step : kSteps) {
            click(flt(), step.row, kLeft);
            EXPECT_EQ(*s.value, step.after);
            EXPECT_EQ(value(flt(), s.element), step.after);
        }
        EXPECT_EQ(cues(kToggle), before + 6);
    }
}

// The stored numbers do not follow the order of the positions, which is up (2), off (0), down (1).
// A plain increment or decrement would be wrong here: from 2 a down click must give 0, and the
// next one 1.
TEST_F(HydraulicPanels, AlternateFlapsPositionPassesThroughOffBetweenUpAndDown) {
    constexpr uint8_t kOff = 0, kDown = 1, kUp = 2;
    const int up = jet::kFltAlternateFlapsUpRow, down = jet::kFltAlternateFlapsDownRow;
    // Starts from off and reaches both ends, with an extra click at each. From down the way back
    // is 1, 0, 2, which shows that off is not skipped in that direction either.
    const struct {
        int row;
        uint8_t after;
    } kSteps[] = {{up, kUp}, {up, kUp}, {down, kOff}, {down, kDown}, {down, kDown}, {up, kOff}, {up, kUp}};
    for (const auto& step : kSteps) {
        click(flt(), step.row, kLeft);
        EXPECT_EQ(hydraulics.alternate_flaps_position_switch, step.after);
        EXPECT_EQ(value(flt(), jet::kFltAlternateFlapsPositionSwitch), step.after);
    }
    // All seven clicks sound, including the two that meet an end.
    EXPECT_EQ(cues(kToggle), std::size(kSteps));
}

TEST_F(HydraulicPanels, TwoPositionSwitchesToggleAndShowTheirPictures) {
    const struct {
        int row;
        uint8_t* value;
        int element;
        // Picture number while the switch holds 1. The yaw damper's pictures run the other way
        // round, so its value 1 shows image 0 and its value 0 shows image 1.
        double image_when_1;
    } kBoxes[] = {
        {jet::kFltAlternateFlapsArmRow, &hydraulics.alternate_flaps_switch, jet::kFltAlternateFlapsArmSwitch,
         1.0},
        {jet::kFltSpoilerARow, &hydraulics.spoiler_switch[0], jet::kFltSpoilerASwitch, 1.0},
        {jet::kFltSpoilerBRow, &hydraulics.spoiler_switch[1], jet::kFltSpoilerBSwitch, 1.0},
        {jet::kFltYawDamperRow, &hydraulics.yaw_damper_switch, jet::kFltYawDamperSwitch,
         0.0},  // shows ON first
    };
    for (const auto& b : kBoxes) {
        SCOPED_TRACE(b.row);
        *b.value = 0;
        const size_t before = cues(kToggle);
        click(flt(), b.row, kLeft);
        EXPECT_EQ(*b.value, 1);
        EXPECT_EQ(value(flt(), b.element), b.image_when_1);
        click(flt(), b.row, kLeft);
        EXPECT_EQ(*b.value, 0);
        // The picture for value 0 is the other one of the pair: 0.0 for the arm and spoiler
        // switches, 1.0 for the yaw damper.
        EXPECT_EQ(value(flt(), b.element), 1.0 - b.image_when_1);
        EXPECT_EQ(cues(kToggle), before + 2);
    }
}

// The click and the model share one counter: the click sets it to 0, the hydraulics pass counts it
// up, and the lamp is lit below 4.
TEST_F(HydraulicPanels, MachTrimTestLightsFailUntilTheHydraulicModelHasCountedPast3) {
    click(flt(), jet::kFltMachTrimTestRow, kLeft);
    EXPECT_EQ(hydraulics.flight_control_test_counter, 0);
    EXPECT_EQ(cues(kToggle), 1u);
    // The lamp is read before each pass, at counts 0, 1, 2 and 3, and is bright all four times.
    // The fourth pass brings the count to 4, and the lamp goes dark.
    for (int pass = 1; pass <= 4; ++pass) {
        EXPECT_EQ(value(flt(), jet::kFltMachTrimFailLamp), kBright) << "before pass " << pass;
        // The phase is set again on each round, so that each call to the pass is one that does its
        // update.
        jet::frame.frame_phase = 12;  // the hydraulics pass's update
        jet::hydraulics_pass();
    }
    EXPECT_EQ(hydraulics.flight_control_test_counter, 4);
    EXPECT_EQ(value(flt(), jet::kFltMachTrimFailLamp), kDark);
    // Pressed again mid-test it restarts; pressed at 0 it leaves the count and still clicks.
    hydraulics.flight_control_test_counter = 2;
    click(flt(), jet::kFltMachTrimTestRow, kLeft);
    EXPECT_EQ(hydraulics.flight_control_test_counter, 0);
    click(flt(), jet::kFltMachTrimTestRow, kLeft);
    EXPECT_EQ(hydraulics.flight_control_test_counter, 0);
    // One cue for the first press and one for each of the two later ones. The press that found the
    // counter already at 0 is included.
    EXPECT_EQ(cues(kToggle), 3u);
}

// The request is a one-shot flag that is used up by reading the switch picture. That callback
// changes state, so its place in the drawing matters: reading the lamp or calling draw() here does
// not apply the request.
TEST_F(HydraulicPanels, YawDamperToggleRequestFlipsTheSwitchOnceAtTheSwitchPicturesDraw) {
    hydraulics.yaw_damper_switch = 1;
    hydraulics.yaw_damper_toggle_request = 1;
    // Lamps and boxes elsewhere leave the request pending.
    value(flt(), jet::kFltYawDamperLamp);
    draw(flt());
    EXPECT_EQ(hydraulics.yaw_damper_switch, 1);
    EXPECT_EQ(hydraulics.yaw_damper_toggle_request, 1);
    // With the switch at 1 and a request pending, the callback first flips the switch to 0 and
    // clears the request, and then returns the picture for 0, which is image 1. The value returned
    // is already the new one.
    EXPECT_EQ(value(flt(), jet::kFltYawDamperSwitch), 1.0) << "off now: image 1";
    EXPECT_EQ(hydraulics.yaw_damper_switch, 0);
    EXPECT_EQ(hydraulics.yaw_damper_toggle_request, 0);
    // A second read with no request pending must not flip the switch again.
    EXPECT_EQ(value(flt(), jet::kFltYawDamperSwitch), 1.0) << "once only";
    EXPECT_EQ(hydraulics.yaw_damper_switch, 0);
    hydraulics.yaw_damper_toggle_request = 1;
    EXPECT_EQ(value(flt(), jet::kFltYawDamperSwitch), 0.0) << "a second request switches it back on";
    EXPECT_EQ(hydraulics.yaw_damper_switch, 1);
    EXPECT_EQ(cues(kToggle), 0u) << "the outside toggle is silent";
}

// The overlay follows the display gate at the next draw, so each change of the gate is followed by
// a draw before the check. The same overlay constant is used on both panels, which relies on the
// overlay having the same element index in each.
TEST_F(HydraulicPanels, OverheadPanelsShowTheirOverlayWhileLitAndRefreshTheirHostVariables) {
    for (gauge::GaugeHeader* g : {&hyd(), &flt()}) {
        SCOPED_TRACE(g->name);
        jet::display_gates.overhead_display_gate = 1;
        draw(*g);
        EXPECT_FALSE(hidden(*g, jet::kHydOverlay));
        jet::display_gates.overhead_display_gate = 0;
        draw(*g);
        EXPECT_TRUE(hidden(*g, jet::kHydOverlay));
    }
    // Setting the fake variable does not reach the stored host value by itself; the draw of the
    // panel copies it.
    fake::set_var(jet::HostVar::kTrailingEdgeFlaps, 4096);
    draw(flt());
    EXPECT_EQ(jet::host_value(jet::HostVar::kTrailingEdgeFlaps), 4096);
}

// ---------------------------------------------------------------- hyd_dig
constexpr uint32_t kGreen = 0x00007800, kAmber = 0x0005B9C8, kRed = 0x0000008C;

// The three copies of a line carry the same text and differ in colour. Nothing is drawn first, so
// text and colour are checked whichever copy would be visible.
TEST_F(HydraulicPanels, ReadoutCopiesCarryTheirColoursAndTexts) {
    // Values chosen to show the formatting: 25 psi is padded to four digits, 0025, and a quantity
    // of 7.9 is cut down to 007, not rounded to 008. The brake lines read the 3000 left by
    // all_well().
    hydraulics.hydraulic_pressure[kSystemA] = 3100;
    hydraulics.hydraulic_pressure[kSystemB] = 25;
    hydraulics.hydraulic_quantity[0] = 7.9;
    const struct {
        int element;
        uint32_t colour;
        const char* text;
    } kLines[] = {
        {jet::kHydDigSystemAGreen, kGreen, "HYD A  3100"},
        {jet::kHydDigSystemAAmber, kAmber, "HYD A  3100"},
        {jet::kHydDigSystemARed, kRed, "HYD A  3100"},
        {jet::kHydDigSystemBGreen, kGreen, "HYD B  0025"},
        {jet::kHydDigSystemBAmber, kAmber, "HYD B  0025"},
        {jet::kHydDigSystemBRed, kRed, "HYD B  0025"},
        {jet::kHydDigQuantityAGreen, kGreen, "QTY A  007%"},
        {jet::kHydDigQuantityAAmber, kAmber, "QTY A  007%"},
        {jet::kHydDigQuantityARed, kRed, "QTY A  007%"},
        {jet::kHydDigBrakeA, kGreen, "BRK A  3000"},
        {jet::kHydDigBrakeB, kGreen, "BRK B  3000"},
    };
    for (const auto& l : kLines) {
        SCOPED_TRACE(l.element);
        EXPECT_EQ(text(l.element), l.text);
        EXPECT_EQ(colour(l.element), l.colour);
        auto* line = reinterpret_cast<gauge::StringElement*>(element(dig(), l.element));
        EXPECT_STREQ(line->font, "Glass Gauge");
        // The buffer in text() is sized by this number. If the line length grows, that buffer has
        // to grow with it.
        EXPECT_EQ(line->max_chars, 36u);
        // Together with the next check this keeps the right and lower edges of the line inside the
        // gauge.
        EXPECT_LE(line->base.x + line->width, jet::kHydDigWidth);
        EXPECT_LE(line->base.y + line->height, jet::kHydDigHeight);
    }
}

// Green is 2400 to 3100 psi, amber 2000 to 2399 and 3101 to 3500, red below 2000 or above 3500.
// Quantity has lower limits only: green from 75, amber from 60, red below that.
TEST_F(HydraulicPanels, ReadoutShowsEachLineInTheCopyOfItsBand) {
    // Bus voltage and the readout switch are both needed; without either, the lines would be
    // hidden whatever their band.
    jet::electrical.flight_instrument_volts = 28;
    hydraulics.hyd_dig_on = 1;
    // 0 green, 1 amber, 2 red
    const struct {
        int32_t psi;
        int band;
    } kPressures[] = {{3100, 0}, {3101, 1}, {2400, 0}, {2399, 1}, {2000, 1},
                      {1999, 2}, {3500, 1}, {3501, 2}, {0, 2}};
    for (const auto& p : kPressures) {
        SCOPED_TRACE(p.psi);
        hydraulics.hydraulic_pressure[kSystemA] = p.psi;
        hydraulics.hydraulic_pressure[kSystemB] = p.psi;
        draw(dig());
        // Adds 0, 1 or 2 to the green element's number, so the three copies must stay numbered in
        // a row as green, amber, red. At 2399 psi copy 1 is shown and copies 0 and 2 are hidden.
        for (int copy = 0; copy < 3; ++copy) {
            EXPECT_EQ(hidden(dig(), jet::kHydDigSystemAGreen + copy), copy != p.band) << copy;
            EXPECT_EQ(hidden(dig(), jet::kHydDigSystemBGreen + copy), copy != p.band) << copy;
        }
    }
    const struct {
        double percent;
        int band;
    } kQuantities[] = {{100.0, 0}, {75.0, 0}, {74.9, 1}, {60.0, 1}, {59.9, 2}, {0.0, 2}};
    for (const auto& q : kQuantities) {
        SCOPED_TRACE(q.percent);
        hydraulics.hydraulic_quantity[0] = q.percent;
        draw(dig());
        for (int copy = 0; copy < 3; ++copy)
            EXPECT_EQ(hidden(dig(), jet::kHydDigQuantityAGreen + copy), copy != q.band) << copy;
    }
    // By now pressure and quantity are both at 0, yet these stay visible: the background and the
    // brake lines have no bands.
    EXPECT_FALSE(hidden(dig(), jet::kHydDigBackground));
    EXPECT_FALSE(hidden(dig(), jet::kHydDigBrakeA));
    EXPECT_FALSE(hidden(dig(), jet::kHydDigBrakeB));
}

// Two conditions are checked apart: the switch governs background and lines, the bus just the
// lines. Visibility changes at a draw, so each change of state is followed by one before hidden()
// is read.
TEST_F(HydraulicPanels, ReadoutIsSwitchedByItsSilentClickAndNeedsTheFlightInstrumentBus) {
    jet::electrical.flight_instrument_volts = 28;
    draw(dig());
    EXPECT_TRUE(hidden(dig(), jet::kHydDigBackground)) << "off at load";
    // Starts at 1 because element 0 is the background, which is checked by itself, and runs
    // through the last line, brake B. It relies on the lines being numbered without a gap.
    for (int n = 1; n <= jet::kHydDigBrakeB; ++n) EXPECT_TRUE(hidden(dig(), n)) << n;
    click(dig(), 0, kLeft);
    EXPECT_EQ(hydraulics.hyd_dig_on, 1);
    draw(dig());
    EXPECT_FALSE(hidden(dig(), jet::kHydDigBackground));
    EXPECT_FALSE(hidden(dig(), jet::kHydDigSystemAGreen));
    EXPECT_FALSE(hidden(dig(), jet::kHydDigBrakeB));
    // The readout is still switched on, so the background stays while the lines disappear.
    jet::electrical.flight_instrument_volts = 0;
    draw(dig());
    EXPECT_FALSE(hidden(dig(), jet::kHydDigBackground));
    for (int n = 1; n <= jet::kHydDigBrakeB; ++n) EXPECT_TRUE(hidden(dig(), n)) << n;
    jet::electrical.flight_instrument_volts = 28;
    // The bus is back and the readout on, so a right click that toggled it would show as 0.
    click(dig(), 0, kRight);
    EXPECT_EQ(hydraulics.hyd_dig_on, 1) << "a left click only";
    click(dig(), 0, kLeft);
    draw(dig());
    EXPECT_EQ(hydraulics.hyd_dig_on, 0);
    EXPECT_TRUE(hidden(dig(), jet::kHydDigBackground));
    for (int n = 1; n <= jet::kHydDigBrakeB; ++n) EXPECT_TRUE(hidden(dig(), n)) << n;
    // Two left clicks switched the readout on and off, and neither gave a cue, unlike the switches
    // of the overhead panels.
    EXPECT_EQ(clicks(), 0u);
}

}  // namespace
