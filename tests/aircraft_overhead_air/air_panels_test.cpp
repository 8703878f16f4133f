// The four overhead air panels on the module's own state: DUAL BLEED and the bleed lights, the
// switch pictures and clicks of the bleed air panel with the bleed model's pass behind them; the
// pressure controller's altitude windows, rate knob, mode selector, outflow valve switch, drums and
// lights; the cabin altitude horn; the air conditioning selectors and needles; and the lighting of
// each panel.
#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "aircraft/core/system_passes.h"
#include "aircraft/engine_panels/overhead_air.h"
#include "tests/aircraft_overhead_electrical/overhead_fixture.h"

namespace {

using jet::overhead_panels;
using jet::pneumatics;
using jet::pressurisation;
using jet::PressurisationState;
using namespace overhead_test;

// A function rather than a global reference, so the lighting table can hold the accessor itself as
// a pointer and call it once the test is running.
gauge::GaugeHeader& pneu() {
    return jet::ovhd_pneu_gauge;
}
gauge::GaugeHeader& press() {
    return jet::ovhd_press_gauge;
}
gauge::GaugeHeader& press2() {
    return jet::ovhd_press2_gauge;
}
gauge::GaugeHeader& ac() {
    return jet::ovhd_ac_gauge;
}

// The sound engine's stops, recorded.
struct StoppedSound {
    // Narrowed from the engine's handle type. The horn test compares it with the value its start
    // returned.
    uint32_t sound;
    int32_t flag;
};
// The engine's stop function is a bare function pointer and cannot carry state, so the record
// lives in a static. It outlives a single test, which is why the fixture clears it both before and
// after.
std::vector<StoppedSound>& stopped() {
    static std::vector<StoppedSound> sounds;
    return sounds;
}
// The signature and calling convention have to match fs2audio::StopSoundFn, because this function
// is assigned straight into the audio function table.
void FS2AUDIO_CALL record_stop(fs2audio::Handle sound, int32_t flag) {
    stopped().push_back({static_cast<uint32_t>(sound), flag});
}

// Adds to the powered overhead what the cabin altitude horn needs: a recorded stop function and a
// systems stream that exists. Both are process-wide globals, so they are saved and put back around
// each test.
class AirPanels : public PoweredOverhead {
protected:
    // Any nonzero number would do. Zero means that no stream exists yet, which one horn test sets
    // on purpose, and another test checks that the horn was started on this very handle.
    static constexpr uint32_t kSystemsStreamHandle = 0x52;

    // The base fixture runs first, and the audio globals are saved after it, so the saved values
    // are those it left behind.
    void SetUp() override {
        PoweredOverhead::SetUp();
        saved_stop_ = jet::audio_functions.stop_sound;
        jet::audio_functions.stop_sound = record_stop;
        saved_systems_stream_ = jet::audio_streams[jet::kSystemsStream];
        jet::audio_streams[jet::kSystemsStream] = kSystemsStreamHandle;
        stopped().clear();
    }
    // Undoes SetUp in reverse: the audio globals go back before the base fixture tears down its
    // own part.
    void TearDown() override {
        jet::audio_functions.stop_sound = saved_stop_;
        jet::audio_streams[jet::kSystemsStream] = saved_systems_stream_;
        stopped().clear();
        PoweredOverhead::TearDown();
    }
    // Sends the pre-update event by itself. The horn logic runs on this event, while the drums,
    // the valve switch and the hidden elements are worked out by draw().
    static void update(gauge::GaugeHeader& g) { g.callback(&g, gauge::kPreUpdate, 0); }
    // Counts by name because horn starts and switch clicks land in the same record. A bare size()
    // would mix the two.
    static size_t cues(const std::string& name) {
        return static_cast<size_t>(
            std::count_if(lamps_test::played().begin(), lamps_test::played().end(),
                          [&](const lamps_test::PlayedCue& c) { return c.cue == name; }));
    }

private:
    fs2audio::StopSoundFn saved_stop_ = nullptr;
    uint32_t saved_systems_stream_ = 0;
};

// ---------------------------------------------------------------- ovhd_pneu: DUAL BLEED
struct DualBleedCase {
    // 2 is fully open. The table has 1 and 0 both keeping the light dark.
    uint8_t apu_bleed_valve;
    uint8_t bleed_1;
    uint8_t bleed_2;
    // 0 is closed, 1 in transit and 2 open. Anything but 0 lets engine 2 count as joined to the
    // APU's side.
    uint8_t isolation_valve;
    bool lit;
};
// The rows pin down one rule: APU valve at 2, and either bleed 1 on or bleed 2 on with the
// isolation valve not at 0. For example {2, 0, 1, 1} lights because the valve has left its closed
// stop, while {1, 1, 1, 2} stays dark although both engines are on.
const DualBleedCase kDualBleed[] = {
    {2, 1, 0, 0, true},   // engine 1 beside the APU, whatever the isolation valve does
    {2, 1, 1, 0, true},   //
    {2, 0, 1, 0, false},  // engine 2 alone, isolation valve closed
    {2, 0, 1, 1, true},   // in transit
    {2, 0, 1, 2, true},   // open
    {2, 0, 0, 2, false},  // no engine bleed on
    {1, 1, 1, 2, false},  // the APU valve not fully open
    {0, 1, 0, 0, false},
};

// Reading the lamp element is also what writes dual_bleed_flag, so the flag is checked after the
// read. It holds 1 or 0 whatever the brightness, which is why both lamp modes are tried.
TEST_F(AirPanels, DualBleedLightsWhileTheApuValveIsOpenWithEngine1OrWithEngine2AcrossTheIsolationValve) {
    for (const DualBleedCase& c : kDualBleed) {
        SCOPED_TRACE(testing::Message()
                     << int{c.apu_bleed_valve} << int{c.bleed_1} << int{c.bleed_2} << int{c.isolation_valve});
        pneumatics.apu_bleed_valve = c.apu_bleed_valve;
        pneumatics.engine_bleed_switch[0] = c.bleed_1;
        pneumatics.engine_bleed_switch[1] = c.bleed_2;
        pneumatics.isolation_valve = c.isolation_valve;
        jet::display_gates.lamp_mode = kModeBright;
        EXPECT_EQ(value(pneu(), jet::kPneuDualBleedLamp), c.lit ? kBright : kDark);
        EXPECT_EQ(pneumatics.dual_bleed_flag, c.lit ? 1 : 0);
        jet::display_gates.lamp_mode = kModeDim;
        EXPECT_EQ(value(pneu(), jet::kPneuDualBleedLamp), c.lit ? kDim : kDark);
        EXPECT_EQ(pneumatics.dual_bleed_flag, c.lit ? 1 : 0);
    }
}

// The flag is written only when the lamp is worked out from its real condition. The lamp test and
// a dead lamp bus decide the picture earlier and leave the flag as it was.
TEST_F(AirPanels, DualBleedFlagKeepsItsValueUnderTheTestAndWithoutTheLampBus) {
    pneumatics.apu_bleed_valve = 2;
    pneumatics.engine_bleed_switch[0] = 1;
    EXPECT_EQ(value(pneu(), jet::kPneuDualBleedLamp), kBright);
    // From here the true answer is 0, so a flag that still reads 1 below shows that it was not
    // recomputed.
    pneumatics.engine_bleed_switch[0] = 0;  // no longer dual
    jet::display_gates.lamp_mode = kModeTest;
    EXPECT_EQ(value(pneu(), jet::kPneuDualBleedLamp), kBright);
    EXPECT_EQ(pneumatics.dual_bleed_flag, 1);
    jet::display_gates.lamp_mode = kModeBright;
    jet::electrical.lamp_bus_volts = 0;
    EXPECT_EQ(value(pneu(), jet::kPneuDualBleedLamp), kDark);
    EXPECT_EQ(pneumatics.dual_bleed_flag, 1);
    // With the bus back and no test running, the next read evaluates the condition again and the
    // stale 1 becomes 0.
    jet::electrical.lamp_bus_volts = 28;
    EXPECT_EQ(value(pneu(), jet::kPneuDualBleedLamp), kDark);
    EXPECT_EQ(pneumatics.dual_bleed_flag, 0);
}

// ---------------------------------------------------------------- ovhd_pneu: lights
struct PneuLamp {
    const char* name;
    int element;
    // Sets the one condition that should light this lamp. The lambdas capture nothing, so they
    // convert to a plain function pointer and run after the state has been reset.
    void (*make_lit)();
};
const PneuLamp kPneuLamps[] = {
    {"RAM DOOR L on the ground", jet::kPneuRamDoorLeftLamp,
     [] { fake::set_var(jet::HostVar::kOnGround, 1); }},
    {"RAM DOOR R flaps out", jet::kPneuRamDoorRightLamp,
     [] { fake::set_var(jet::HostVar::kTrailingEdgeFlaps, 100); }},
    {"PACK TRIP L", jet::kPneuPackTripLeftLamp, [] { pneumatics.pack_trip[0] = 1; }},
    {"PACK TRIP R", jet::kPneuPackTripRightLamp, [] { pneumatics.pack_trip[1] = 1; }},
    {"WING-BODY L", jet::kPneuWingBodyOverheatLeftLamp, [] { pneumatics.duct_overheat[0] = 1; }},
    {"WING-BODY R", jet::kPneuWingBodyOverheatRightLamp, [] { pneumatics.duct_overheat[1] = 1; }},
    {"BLEED TRIP L", jet::kPneuBleedTripLeftLamp, [] { pneumatics.engine_bleed_trip[0] = 1; }},
    {"BLEED TRIP R", jet::kPneuBleedTripRightLamp, [] { pneumatics.engine_bleed_trip[1] = 1; }},
};
// Ram doors come first in this list. The check in the test below relies on both having lower
// element numbers than the other six lights.
constexpr int kPneuLampElements[] = {3, 4, 5, 6, 7, 8, 9, 10};

// For each condition all eight lights are read, so a light wired to its neighbour's flag fails as
// surely as one that stays dark.
TEST_F(AirPanels, EachBleedPanelLightAnswersItsOwnConditionOnly) {
    for (const PneuLamp& l : kPneuLamps) {
        SCOPED_TRACE(l.name);
        // Starts from nothing for each lamp, so the previous row's condition cannot linger. The
        // bus voltage has to be given again after the reset, and make_lit has to come last or the
        // reset would wipe it.
        jet::reset_aircraft_state();
        jet::reset_host_values();
        fake::install();
        jet::electrical.lamp_bus_volts = 28;
        l.make_lit();
        // Needed after make_lit because the ram door lights depend on host variables, which the
        // gauge picks up at pre-draw. The lights driven by module state would not need it.
        draw(pneu());  // refreshes 60 and 329
        for (int n : kPneuLampElements) {
            // The two ram doors share one condition, so whichever row is under test, both of them
            // are expected lit. The other six must match their own element exactly.
            const bool ram_doors = n <= jet::kPneuRamDoorRightLamp && l.element <= jet::kPneuRamDoorRightLamp;
            EXPECT_EQ(value(pneu(), n), n == l.element || ram_doors ? kBright : kDark) << n;
        }
        const int other_ram_door =
            l.element == jet::kPneuRamDoorLeftLamp ? jet::kPneuRamDoorRightLamp : jet::kPneuRamDoorLeftLamp;
        if (l.element == jet::kPneuRamDoorLeftLamp || l.element == jet::kPneuRamDoorRightLamp) {
            EXPECT_EQ(value(pneu(), other_ram_door), kBright) << "both ram doors read the same";
        }
    }
}

// Only a count of exactly 1 lights the pair. 6 is where the button starts it and 0 is no test, so
// both ends are dark, as are the counts between 6 and 1.
TEST_F(AirPanels, TheOverheatTestLightsBothWingBodyLightsOnlyAtItsLastCount) {
    for (uint8_t counter : {6, 5, 2, 1, 0}) {
        pneumatics.bleed_trip_test_counter = counter;
        const int want = counter == 1 ? kBright : kDark;
        EXPECT_EQ(value(pneu(), jet::kPneuWingBodyOverheatLeftLamp), want) << int{counter};
        EXPECT_EQ(value(pneu(), jet::kPneuWingBodyOverheatRightLamp), want) << int{counter};
    }
}

// The bleed panel's two-position switches: element, mouse row and the switch.
struct BleedSwitch {
    int element;
    int row;
    // Points into the global pneumatics state, which is reset in place, so the table stays valid
    // from test to test.
    uint8_t* the_switch;
};
const BleedSwitch kBleedSwitches[] = {
    {jet::kPneuGasperFanSwitch, jet::kPneuGasperFanRow, &pneumatics.gasper_fan_switch},
    {jet::kPneuLeftPackSwitch, jet::kPneuLeftPackRow, &pneumatics.pack_switch[0]},
    {jet::kPneuRightPackSwitch, jet::kPneuRightPackRow, &pneumatics.pack_switch[1]},
    {jet::kPneuEngine1BleedSwitch, jet::kPneuEngine1BleedRow, &pneumatics.engine_bleed_switch[0]},
    {jet::kPneuEngine2BleedSwitch, jet::kPneuEngine2BleedRow, &pneumatics.engine_bleed_switch[1]},
    {jet::kPneuApuBleedSwitch, jet::kPneuApuBleedRow, &pneumatics.apu_bleed_switch},
};

// The pictures run opposite to the switch values: a switch at 1 shows picture 0 and a switch at 0
// shows picture 1. The isolation selector is different and shows its position number unchanged.
TEST_F(AirPanels, TheBleedPanelsSwitchPicturesShowOnFirst) {
    for (const BleedSwitch& p : kBleedSwitches) {
        *p.the_switch = 1;
        EXPECT_EQ(value(pneu(), p.element), 0) << p.element;
        *p.the_switch = 0;
        EXPECT_EQ(value(pneu(), p.element), 1) << p.element;
    }
    for (uint8_t position : {0, 1, 2}) {
        pneumatics.isolation_valve_switch = position;
        EXPECT_EQ(value(pneu(), jet::kPneuIsolationValveSelector), position);
    }
}

// Every row is checked against all six switches, so a box that moves the wrong switch, or two at
// once, is caught.
TEST_F(AirPanels, TheBleedPanelsToggleBoxesFlipTheirOwnSwitchWithTheClick) {
    for (const BleedSwitch& b : kBleedSwitches) {
        SCOPED_TRACE(b.row);
        jet::reset_aircraft_state();
        lamps_test::played().clear();
        // Right click and wheel must do nothing on a two-position switch. They come before the
        // left click, so a sound from them is not hidden by the legitimate one.
        for (uint32_t event : {kRight, kWheelUp, kWheelDown}) click(pneu(), b.row, event);
        EXPECT_EQ(clicks(), 0u);
        click(pneu(), b.row, kLeft);
        // Comparing addresses picks out the row under test. After the reset all switches are 0, so
        // exactly one may now read 1.
        for (const BleedSwitch& other : kBleedSwitches)
            EXPECT_EQ(*other.the_switch, &other == &b ? 1 : 0) << other.row;
        click(pneu(), b.row, kLeft);
        EXPECT_EQ(*b.the_switch, 0);
        expect_clicks("zk732_toggle_light", 2);
    }
}

// The knob's physical order is open, auto, close, but the stored values are 1, 0, 2. Stepping up
// therefore goes 1 to 0 to 2, and code that simply added or subtracted one would get it wrong.
TEST_F(AirPanels, TheIsolationSelectorStepsThroughAutoAndStaysAtItsEndsWithTheClickEachTime) {
    struct Step {
        int row;
        uint8_t from;
        uint8_t to;
    };
    constexpr uint8_t kAuto = 0, kOpen = 1, kClose = 2;
    const Step steps[] = {
        {jet::kPneuIsolationUpRow, kOpen, kAuto},   {jet::kPneuIsolationUpRow, kAuto, kClose},
        {jet::kPneuIsolationUpRow, kClose, kClose}, {jet::kPneuIsolationDownRow, kClose, kAuto},
        {jet::kPneuIsolationDownRow, kAuto, kOpen}, {jet::kPneuIsolationDownRow, kOpen, kOpen},
    };
    for (const Step& s : steps) {
        pneumatics.isolation_valve_switch = s.from;
        lamps_test::played().clear();
        click(pneu(), s.row, kLeft);
        EXPECT_EQ(pneumatics.isolation_valve_switch, s.to) << s.row << " from " << int{s.from};
        // One click is expected even where the selector was already at its end, unlike the
        // pressure panel's rate knob and mode selector, which are silent there.
        expect_clicks("zk732_toggle_light", 1);
    }
}

// The buttons only leave a request behind: 6 in the test counter and 1 in the reset flag. Neither
// is acted on until pneumatics_pass() runs, which the tests with the model below go through.
TEST_F(AirPanels, OverheatTestAndTripResetSetTheirRequestsForTheBleedModel) {
    click(pneu(), jet::kPneuOverheatTestRow, kLeft);
    EXPECT_EQ(pneumatics.bleed_trip_test_counter, 6);
    click(pneu(), jet::kPneuTripResetRow, kLeft);
    EXPECT_EQ(pneumatics.trip_reset_request, 1);
    expect_clicks("zk732_toggle_light", 2);
}

// The bleed model's pass on phase 1 (a bleed pass) and on phase 2 (none).
void bleed_model_pass(uint8_t phase) {
    // The phase has to be set before the call, since the pass looks at it to decide which work is
    // due this frame.
    jet::frame.frame_phase = phase;
    jet::pneumatics_pass();
}

// Joins the panel to the model: the click changes only the switch, and the valve follows when a
// bleed pass next runs.
TEST_F(AirPanels, APackSwitchedOffOnThePanelClosesItsValveAtTheBleedModelsNextPass) {
    // Both packs start on with open valves, so the left click switches the left one off and the
    // right one serves as the control.
    pneumatics.pack_switch[0] = pneumatics.pack_switch[1] = 1;
    pneumatics.pack_valve[0] = pneumatics.pack_valve[1] = 2;  // both open
    click(pneu(), jet::kPneuLeftPackRow, kLeft);
    bleed_model_pass(2);
    EXPECT_EQ(pneumatics.pack_valve[0], 2) << "no bleed pass yet";
    bleed_model_pass(1);
    // Checked as less than 2 rather than as 0, because the valve may take more than one pass to
    // close fully.
    EXPECT_LT(pneumatics.pack_valve[0], 2) << "closing";
    EXPECT_EQ(pneumatics.pack_valve[1], 2) << "the right pack stays";
}

// Runs the whole overheat test through the real model instead of setting the counter by hand:
// button, countdown, lights held, reset.
TEST_F(AirPanels, TheOverheatTestCountsDownInTheBleedModelAndHoldsUntilTripReset) {
    click(pneu(), jet::kPneuOverheatTestRow, kLeft);
    int passes = 0;
    // The lamp is read before each pass, so passes ends as the number needed to light it: 6, 5, 4,
    // 3, 2, 1 is five. The limit of 10 turns a light that stays dark into a failure instead of an
    // endless loop.
    while (value(pneu(), jet::kPneuWingBodyOverheatLeftLamp) == kDark && passes < 10) {
        bleed_model_pass(1);
        ++passes;
    }
    EXPECT_EQ(passes, 5) << "6 counted down to 1";
    EXPECT_EQ(value(pneu(), jet::kPneuWingBodyOverheatRightLamp), kBright);
    // Twenty more passes would take the counter well past zero if it kept running. The light
    // staying on shows that the count stops at 1.
    for (int i = 0; i < 20; ++i) bleed_model_pass(1);
    EXPECT_EQ(value(pneu(), jet::kPneuWingBodyOverheatLeftLamp), kBright) << "held";
    click(pneu(), jet::kPneuTripResetRow, kLeft);
    // Phase 2 is enough here: the reset request is handled on it too, although the pack valves do
    // not move on that phase.
    bleed_model_pass(2);
    EXPECT_EQ(value(pneu(), jet::kPneuWingBodyOverheatLeftLamp), kDark);
    EXPECT_EQ(value(pneu(), jet::kPneuWingBodyOverheatRightLamp), kDark);
}

// ---------------------------------------------------------------- lighting of all four panels
struct LightingCase {
    // A function pointer to one of the accessors at the top, called again for each use.
    gauge::GaugeHeader& (*g)();
    // Elements visible while the overhead is lit, that is, gate nonzero. Element 1 is in this list
    // for all four panels, and the later checks rely on that.
    std::vector<int> lit;
    std::vector<int> unlit;
    // Elements drawn once, with no lit and unlit pair, which must stay visible whichever way the
    // gate stands.
    std::vector<int> never_hidden;
};

// Lit and unlit copies of one picture are separate elements, and the pre-draw hides one or the
// other. Each change of gate or voltage is therefore followed by a draw before hidden() is read.
TEST_F(AirPanels, EachPanelShowsItsLitCopiesWhileLitAndItsUnlitCopiesOtherwise) {
    const LightingCase cases[] = {
        {pneu, {1, 11, 13}, {12, 14}, {15}},
        {press,
         {1, 8, 15, 17, 19, 21, 23, 25, 27, 29, 31},
         {9, 16, 18, 20, 22, 24, 26, 28, 30, 32},
         {6, 7, 12, 13}},
        {press2, {1, 3, 5, 7}, {2, 4, 6}, {8}},
        {ac, {1, 6, 8, 10}, {7, 9, 11}, {4, 5}},
    };
    for (const LightingCase& c : cases) {
        SCOPED_TRACE(c.g().name);
        // Going back to 1 at the end shows that hidden elements come back, and leaves the panel
        // lit for the checks that follow.
        for (int gate : {1, 0, 1}) {
            jet::display_gates.overhead_display_gate = gate;
            draw(c.g());
            for (int n : c.lit) EXPECT_EQ(hidden(c.g(), n), gate == 0) << n;
            for (int n : c.unlit) EXPECT_EQ(hidden(c.g(), n), gate != 0) << n;
            for (int n : c.never_hidden) EXPECT_FALSE(hidden(c.g(), n)) << n;
        }
        // Overhead gate lit but global gate set: the lit copy must still be hidden, so the global
        // gate overrides the overhead's own.
        jet::display_gates.overhead_display_gate = 1;
        jet::display_gates.global_display_gate = 1;
        draw(c.g());
        EXPECT_TRUE(hidden(c.g(), 1));
        // Cleared again before the voltage is lowered, so that the power alone can be the reason
        // for the next hidden copy.
        jet::display_gates.global_display_gate = 0;
        // 22 volts is not zero but already counts as unpowered here, while 28 counts as powered.
        jet::electrical.panel_power_1_volts = jet::electrical.panel_power_2_volts = 22;
        draw(c.g());
        EXPECT_TRUE(hidden(c.g(), 1)) << "unpowered";
        // Restored because the next panel in the table starts with checks that need power.
        jet::electrical.panel_power_1_volts = jet::electrical.panel_power_2_volts = 28;
    }
}

// The comparison covers order and count as well as the ids, so an extra or repeated lookup in
// either panel's pre-draw fails too.
TEST_F(AirPanels, TheBleedAndPressurePanelsRefreshTheirHostValuesAtPreDraw) {
    for (gauge::GaugeHeader* g : {&pneu(), &press()}) {
        // Cleared for each panel, otherwise the second would be compared with the lookups of both.
        fake::panel().lookups.clear();
        draw(*g);
        const std::vector<int32_t> want = {753, 60, 329};
        EXPECT_EQ(fake::panel().lookups, want) << g->name;
    }
}

// ---------------------------------------------------------------- ovhd_press: FLT ALT
struct FlightAltitudeCase {
    const char* name;
    // Selects the ceiling of the setting: 9 stops at 35000 and 17 at 37000.
    uint8_t variant;
    double start;
    int row;
    uint32_t event;
    double want;
    // True also at the ceiling, where the setting itself does not move. At 0 the down box does
    // nothing and leaves the knob alone.
    bool knob_turns;     // the knob picture flips
    bool cruise_clears;  // cruise_altitude_reached cleared
};
constexpr int kKnob = jet::kPressFlightAltitudeKnobRow;
constexpr int kDown = jet::kPressFlightAltitudeDownRow;
constexpr int kUp = jet::kPressFlightAltitudeUpRow;
// A left click steps 100, a right click or a wheel notch 1000, and the result is held between 0
// and the variant's ceiling: 36900 plus 100 with variant 9 gives 35000, and 500 minus 1000 gives
// 0. The stops differ: the down box at 0 ignores even a wheel up, while the up box at its ceiling
// still turns the knob and clears the cruise flag.
const FlightAltitudeCase kFlightAltitude[] = {
    {"up at 36900 with the -9: the lower ceiling", 9, 36900, kUp, kLeft, 35000, true, true},
    {"up at 36900", 17, 36900, kUp, kLeft, 37000, true, true},
    {"up at the ceiling: held, but the knob turns", 17, 37000, kUp, kLeft, 37000, true, true},
    {"up right", 17, 25000, kUp, kRight, 26000, true, true},
    {"up wheel up", 17, 25000, kUp, kWheelUp, 26000, true, true},
    {"up wheel down", 17, 25000, kUp, kWheelDown, 24000, true, true},
    {"down at 0: nothing", 17, 0, kDown, kLeft, 0, false, false},
    {"down at 0, wheel up: nothing", 17, 0, kDown, kWheelUp, 0, false, false},
    {"down left", 17, 25000, kDown, kLeft, 24900, true, true},
    {"down right", 17, 25000, kDown, kRight, 24000, true, true},
    {"down right from 500: not below 0", 17, 500, kDown, kRight, 0, true, true},
    {"down wheel down", 17, 25000, kDown, kWheelDown, 24000, true, true},
    {"down wheel up", 17, 25000, kDown, kWheelUp, 26000, true, true},
    {"down wheel up at 34500 with the -9", 9, 34500, kDown, kWheelUp, 35000, true, true},
    {"knob wheel up", 17, 25000, kKnob, kWheelUp, 26000, true, true},
    {"knob wheel up at 34500 with the -9", 9, 34500, kKnob, kWheelUp, 35000, true, true},
    {"knob wheel down from 500", 17, 500, kKnob, kWheelDown, 0, true, true},
    {"knob click: the reset, no step", 17, 25000, kKnob, kLeft, 25000, false, true},
};

// The four effects of a click, setting, knob picture, cruise flag and sound, are checked
// separately because they do not go together at the stops.
TEST_F(AirPanels, FlightAltitudeBoxesStepWithinTheirLimitsTurnTheKnobClearTheCruiseFlagAndAlwaysClick) {
    for (const FlightAltitudeCase& c : kFlightAltitude) {
        SCOPED_TRACE(c.name);
        jet::options.engine_variant = c.variant;
        pressurisation.flight_altitude_setting = c.start;
        // Starts at 1 so that clearing it can be seen. The reset request and the knob picture
        // start at 0 for the same reason.
        pressurisation.cruise_altitude_reached = 1;
        pressurisation.pressurisation_reset_request = 0;
        overhead_panels.flight_altitude_knob_picture = 0;
        lamps_test::played().clear();
        click(press(), c.row, c.event);
        EXPECT_EQ(pressurisation.flight_altitude_setting, c.want);
        EXPECT_EQ(overhead_panels.flight_altitude_knob_picture, c.knob_turns ? 1 : 0);
        EXPECT_EQ(pressurisation.cruise_altitude_reached, c.cruise_clears ? 0 : 1);
        // A left click on the knob itself is the one event here that asks for a pressurisation
        // reset. The wheel on the same row only steps the altitude.
        EXPECT_EQ(pressurisation.pressurisation_reset_request, c.row == kKnob && c.event == kLeft ? 1 : 0);
        expect_clicks("zk732_toggle_light", 1);
    }
}

// The picture has two states and is toggled, not derived from the altitude: two steps bring it
// back to 0 and the third leaves it at 1.
TEST_F(AirPanels, TheFlightAltitudeKnobPictureFlipsAtEachStep) {
    click(press(), kUp, kLeft);
    click(press(), kUp, kLeft);
    EXPECT_EQ(overhead_panels.flight_altitude_knob_picture, 0);
    click(press(), kKnob, kWheelUp);
    EXPECT_EQ(overhead_panels.flight_altitude_knob_picture, 1);
    EXPECT_EQ(value(press(), jet::kPressFlightAltitudeKnob), 1);
}

// ---------------------------------------------------------------- ovhd_press: LAND ALT, standby
struct CabinWindowCase {
    const char* name;
    // A pointer to member lets one table and one loop serve both the landing and the standby
    // window, which share the same stepping.
    double PressurisationState::*setting;
    double start;
    int row;
    uint32_t event;
    double want;
};
constexpr double PressurisationState::*kLand = &PressurisationState::landing_altitude_setting;
constexpr double PressurisationState::*kStandby = &PressurisationState::standby_cabin_altitude_setting;
// Here the wheel steps 100 like a left click, not 1000 as on the flight altitude, and a right
// click steps 1000. Landing is held to 0..15000 and standby to 0..18000: 14500 plus 1000 becomes
// 15000. At its own stop a box ignores all input, so the landing down box at 0 does not answer a
// wheel up, nor the up box at 15000 a wheel down.
const CabinWindowCase kCabinWindows[] = {
    {"LAND down left", kLand, 1500, jet::kPressLandingAltitudeDownRow, kLeft, 1400},
    {"LAND down right", kLand, 1500, jet::kPressLandingAltitudeDownRow, kRight, 500},
    {"LAND down right from 500: not below 0", kLand, 500, jet::kPressLandingAltitudeDownRow, kRight, 0},
    {"LAND down wheel down", kLand, 1500, jet::kPressLandingAltitudeDownRow, kWheelDown, 1400},
    {"LAND down wheel up", kLand, 1500, jet::kPressLandingAltitudeDownRow, kWheelUp, 1600},
    {"LAND down at 0", kLand, 0, jet::kPressLandingAltitudeDownRow, kWheelUp, 0},
    {"LAND up left", kLand, 1500, jet::kPressLandingAltitudeUpRow, kLeft, 1600},
    {"LAND up right", kLand, 1500, jet::kPressLandingAltitudeUpRow, kRight, 2500},
    {"LAND up right from 14500: not above 15000", kLand, 14500, jet::kPressLandingAltitudeUpRow, kRight,
     15000},
    {"LAND up wheel down", kLand, 1500, jet::kPressLandingAltitudeUpRow, kWheelDown, 1400},
    {"LAND up at 15000", kLand, 15000, jet::kPressLandingAltitudeUpRow, kWheelDown, 15000},
    {"standby down right", kStandby, 6000, jet::kPressStandbyAltitudeDownRow, kRight, 5000},
    {"standby up right from 17500", kStandby, 17500, jet::kPressStandbyAltitudeUpRow, kRight, 18000},
    {"standby up at 18000", kStandby, 18000, jet::kPressStandbyAltitudeUpRow, kLeft, 18000},
    {"standby up at 15000", kStandby, 15000, jet::kPressStandbyAltitudeUpRow, kLeft, 15100},
    {"standby down at 0", kStandby, 0, jet::kPressStandbyAltitudeDownRow, kLeft, 0},
};

// The sound is expected once in all rows, including those where the setting is already at its stop
// and does not change.
TEST_F(AirPanels, LandingAndStandbyAltitudeBoxesStepWithinTheirLimitsAndAlwaysClick) {
    for (const CabinWindowCase& c : kCabinWindows) {
        SCOPED_TRACE(c.name);
        pressurisation.*c.setting = c.start;
        lamps_test::played().clear();
        click(press(), c.row, c.event);
        EXPECT_EQ(pressurisation.*c.setting, c.want);
        expect_clicks("zk732_toggle_light", 1);
    }
}

// Compares whole masks, so an event added by mistake fails as well as a missing one. The repeat
// bit lets a held button keep stepping; the knob row has neither that nor the right click.
TEST_F(AirPanels, TheAltitudeWindowsTakeBothClicksRepeatAndTheWheel) {
    constexpr uint32_t kWant = kLeft | kRight | gauge::kMouseRepeat | kWheelDown | kWheelUp;
    for (int row :
         {int{kDown}, int{kUp}, int{jet::kPressLandingAltitudeDownRow}, int{jet::kPressLandingAltitudeUpRow},
          int{jet::kPressStandbyAltitudeDownRow}, int{jet::kPressStandbyAltitudeUpRow}})
        EXPECT_EQ(press().mouse[row].event_mask, kWant) << row;
    EXPECT_EQ(press().mouse[kKnob].event_mask, kLeft | kWheelDown | kWheelUp);
    EXPECT_EQ(press().mouse[kDown].cursor, gauge::kCursorDownArrow);
    EXPECT_EQ(press().mouse[kUp].cursor, gauge::kCursorUpArrow);
}

// ---------------------------------------------------------------- ovhd_press: rate knob, mode selector
struct SelectorCase {
    const char* name;
    int row;
    uint32_t event;
    // Held as double so the rate and the mode can share this type. The mode is cast to its byte
    // when it is set.
    double start;
    double want;
};
// Steps of 100 within 100..2000. Either box takes the wheel in both directions, so each stop is
// tried from both boxes.
const SelectorCase kRate[] = {
    {"down box click", jet::kPressRateDownRow, kLeft, 300, 200},
    {"down box wheel down", jet::kPressRateDownRow, kWheelDown, 300, 200},
    {"down box wheel up", jet::kPressRateDownRow, kWheelUp, 300, 400},
    {"down box click at 100", jet::kPressRateDownRow, kLeft, 100, 100},
    {"down box wheel up at 2000", jet::kPressRateDownRow, kWheelUp, 2000, 2000},
    {"up box click", jet::kPressRateUpRow, kLeft, 300, 400},
    {"up box wheel down", jet::kPressRateUpRow, kWheelDown, 300, 200},
    {"up box click at 2000", jet::kPressRateUpRow, kLeft, 2000, 2000},
    {"up box wheel down at 100", jet::kPressRateUpRow, kWheelDown, 100, 100},
};
// The selector runs from 0, CHECK, to 4, MAN DC, without wrapping round. The last row shows that a
// right click moves nothing.
const SelectorCase kMode[] = {
    {"down box click", jet::kPressModeDownRow, kLeft, 1, 0},
    {"down box click at CHECK", jet::kPressModeDownRow, kLeft, 0, 0},
    {"down box wheel up", jet::kPressModeDownRow, kWheelUp, 3, 4},
    {"down box wheel up at MAN DC", jet::kPressModeDownRow, kWheelUp, 4, 4},
    {"up box click", jet::kPressModeUpRow, kLeft, 3, 4},
    {"up box click at MAN DC", jet::kPressModeUpRow, kLeft, 4, 4},
    {"up box wheel down at CHECK", jet::kPressModeUpRow, kWheelDown, 0, 0},
    {"up box right click", jet::kPressModeUpRow, kRight, 2, 2},
};

// The expected sound follows from the row itself: one click if the value changed, none if it did
// not. This differs from the altitude windows, which click at their stops too.
TEST_F(AirPanels, RateKnobAndModeSelectorStepAndStaySilentAtTheirStops) {
    for (const SelectorCase& c : kRate) {
        SCOPED_TRACE(std::string("rate ") + c.name);
        pressurisation.cabin_rate_selector = c.start;
        lamps_test::played().clear();
        click(press(), c.row, c.event);
        EXPECT_EQ(pressurisation.cabin_rate_selector, c.want);
        expect_clicks("zk732_toggle_light", c.want != c.start ? 1 : 0);
    }
    for (const SelectorCase& c : kMode) {
        SCOPED_TRACE(std::string("mode ") + c.name);
        pressurisation.pressurisation_mode_selector = static_cast<uint8_t>(c.start);
        lamps_test::played().clear();
        click(press(), c.row, c.event);
        EXPECT_EQ(pressurisation.pressurisation_mode_selector, c.want);
        expect_clicks("zk732_toggle_light", c.want != c.start ? 1 : 0);
        // The selector is drawn by two elements, and both have to follow the same value.
        EXPECT_EQ(value(press(), jet::kPressModeSelector), c.want);
        EXPECT_EQ(value(press(), jet::kPressModeSelectorCopy), c.want);
    }
}

// ---------------------------------------------------------------- ovhd_press: outflow valve switch
TEST_F(AirPanels, EachOutflowValveClickCommandsAStepAndTheSwitchReturnsToCentreFourDrawsLater) {
    // State 3 is one of those in which the pre-draw keeps a manual valve command. In state 1 or 2
    // the first draw below would wipe it.
    pressurisation.pressurisation_controller_state = 3;  // MAN AC
    click(press(), jet::kPressValveCloseRow, kLeft);
    EXPECT_EQ(pressurisation.manual_valve_command, 2);
    EXPECT_EQ(value(press(), jet::kPressOutflowValveSwitch), 2);
    // Draws one to three leave the switch held at 2, and the fourth, after the loop, centres it.
    for (int n = 1; n <= 3; ++n) {
        draw(press());
        EXPECT_EQ(overhead_panels.outflow_valve_switch, 2) << n;
    }
    draw(press());
    EXPECT_EQ(overhead_panels.outflow_valve_switch, 0);
    EXPECT_EQ(pressurisation.manual_valve_command, 2) << "the model takes the command";
    // The model has taken the step; a second click asks for another.
    pressurisation.manual_valve_command = 0;
    click(press(), jet::kPressValveCloseRow, kLeft);
    EXPECT_EQ(pressurisation.manual_valve_command, 2);
    EXPECT_EQ(overhead_panels.outflow_valve_switch, 2);
    // Clicking open while the switch is still held at close replaces both the command and the
    // picture at once.
    click(press(), jet::kPressValveOpenRow, kLeft);
    EXPECT_EQ(pressurisation.manual_valve_command, 1);
    EXPECT_EQ(overhead_panels.outflow_valve_switch, 1);
    // The click also starts the hold count afresh, so the new position gets its full time whatever
    // was left of the previous one.
    EXPECT_EQ(overhead_panels.outflow_valve_switch_counter, 0);
    expect_clicks("zk732_toggle_light", 3);
}

// States 3 and 4 keep the command and states 1 and 2 lose it. The click sets it in each state, and
// the draw afterwards decides.
TEST_F(AirPanels, OutsideTheManualStatesThePreDrawDropsTheValveCommand) {
    for (uint8_t state : {1, 2, 3, 4}) {
        pressurisation.pressurisation_controller_state = state;
        click(press(), jet::kPressValveOpenRow, kLeft);
        draw(press());
        EXPECT_EQ(pressurisation.manual_valve_command, state >= 3 ? 1 : 0) << int{state};
    }
}

// ---------------------------------------------------------------- ovhd_press: drums and lights
TEST_F(AirPanels, TheDrumsShowTheWindowsDigitsAsOfTheLastPreDraw) {
    pressurisation.flight_altitude_setting = 25000;
    pressurisation.landing_altitude_setting = 1300;
    pressurisation.standby_cabin_altitude_setting = 14700;
    draw(press());
    // hundreds, thousands, ten thousands; each a lit and an unlit copy
    const int want[9] = {0, 5, 2, 3, 1, 0, 7, 4, 1};
    // Drum k sits at element offset 2k, with its unlit copy right after it. k runs over flight,
    // landing and standby altitude, three digits apiece.
    for (int k = 0; k < 9; ++k) {
        EXPECT_EQ(value(press(), jet::kPressFirstDrum + 2 * k), want[k]) << k;
        EXPECT_EQ(value(press(), jet::kPressFirstDrum + 2 * k + 1), want[k]) << k;
    }
    // Moves the setting to 25100. The hundreds drum keeps its 0 until a draw splits the new
    // number.
    click(press(), kUp, kLeft);
    EXPECT_EQ(value(press(), jet::kPressFirstDrum), 0) << "until the next pre-draw";
    draw(press());
    EXPECT_EQ(value(press(), jet::kPressFirstDrum), 1);
}

// Converting a double to an integer type that cannot hold it is undefined behaviour in C++, and a
// NaN fits none. The digits therefore have to come from a value limited beforehand.
TEST_F(AirPanels, ALandingSettingTakenFromAnOutOfRangeHostAltitudeShowsNoUndefinedDigits) {
    // The landing setting starts from the host's altitude, which may be anything.
    for (double landing : {std::numeric_limits<double>::quiet_NaN(), 1e300, -1e300}) {
        pressurisation.landing_altitude_setting = landing;
        draw(press());
        // Drums 3 to 5 are the landing altitude's. Only the range is checked, since no particular
        // digit is meaningful for such an input.
        for (int k = 3; k < 6; ++k) {
            const double digit = value(press(), jet::kPressFirstDrum + 2 * k);
            EXPECT_TRUE(digit >= 0 && digit <= 255) << landing << " drum " << k;
        }
    }
    pressurisation.landing_altitude_setting = std::numeric_limits<double>::quiet_NaN();
    draw(press());
    // Offset 6 is drum 3, the landing hundreds.
    EXPECT_EQ(value(press(), jet::kPressFirstDrum + 6), 0) << "a non-number shows 000";
}

// STANDBY and MANUAL follow the controller state, 2 for the first and 3 or 4 for the second. AUTO
// FAIL and OFF SCHED DESCENT follow their flags, so in state 2 with the fail flag set two lights
// are on together.
TEST_F(AirPanels, ThePressureControllerLightsFollowItsStateAndFlags) {
    struct Case {
        uint8_t state;
        int32_t auto_fail;
        int32_t off_schedule;
        // Picture numbers, 2 for lit and 0 for dark. The order is that of the elements, because
        // the test adds the index to kPressAutoFailLamp.
        int lit[4];  // AUTO FAIL, OFF SCHED DESCENT, STANDBY, MANUAL
    };
    const Case cases[] = {
        {1, 0, 0, {0, 0, 0, 0}}, {1, 1, 0, {2, 0, 0, 0}}, {1, 0, 1, {0, 2, 0, 0}},
        {2, 1, 0, {2, 0, 2, 0}}, {3, 0, 0, {0, 0, 0, 2}}, {4, 0, 0, {0, 0, 0, 2}},
    };
    for (const Case& c : cases) {
        pressurisation.pressurisation_controller_state = c.state;
        pressurisation.auto_fail_flag = c.auto_fail;
        pressurisation.off_schedule_descent_flag = c.off_schedule;
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(value(press(), jet::kPressAutoFailLamp + k), c.lit[k]) << int{c.state} << " lamp " << k;
    }
}

// The switch starts at 0 after the reset, and its picture is the same number as its value.
TEST_F(AirPanels, TheFlightGroundSwitchToggles) {
    click(press(), jet::kPressFlightGroundRow, kLeft);
    EXPECT_EQ(pressurisation.flight_ground_switch, 1);
    EXPECT_EQ(value(press(), jet::kPressFlightGroundSwitch), 1);
    click(press(), jet::kPressFlightGroundRow, kLeft);
    EXPECT_EQ(pressurisation.flight_ground_switch, 0);
    expect_clicks("zk732_toggle_light", 2);
}

// ---------------------------------------------------------------- ovhd_press2: the horn
TEST_F(AirPanels, TheHornLoopsAboveTheCabinAltitudeWithSoundsOffUntilTheCutoutAndRearmsOnlyBelowIt) {
    // The horn has to sound even with sounds switched off, so the whole test runs that way.
    jet::sound_enabled = 0;
    // The limit is strict: exactly 13750 does not start the horn, 13760 does.
    jet::cabin.cabin_altitude = 13750;  // not above
    update(press2());
    EXPECT_EQ(cues("zk732_continuous_horn"), 0u);
    jet::cabin.cabin_altitude = 13760;
    update(press2());
    // A second update above the limit must not start a second sound, since a looping horn would
    // then play twice and one handle would be lost.
    update(press2());
    ASSERT_EQ(lamps_test::played().size(), 1u) << "started once";
    const lamps_test::PlayedCue horn = lamps_test::played()[0];
    EXPECT_EQ(horn.cue, "zk732_continuous_horn");
    EXPECT_EQ(horn.stream, kSystemsStreamHandle);
    EXPECT_FLOAT_EQ(horn.volume, jet::volume_settings.to_warn_volume);
    EXPECT_EQ(overhead_panels.cabin_altitude_horn_playing, 1);

    // The cutout only records the request. The sound stops at the next update, and the button
    // makes no click of its own.
    click(press2(), jet::kPress2HornCutoutRow, kLeft);
    EXPECT_TRUE(stopped().empty()) << "the next update stops it";
    EXPECT_EQ(lamps_test::played().size(), 1u) << "the cutout is silent";
    update(press2());
    ASSERT_EQ(stopped().size(), 1u);
    EXPECT_EQ(stopped()[0].sound, 1u) << "the handle the start returned";
    EXPECT_EQ(stopped()[0].flag, 1);
    EXPECT_EQ(overhead_panels.cabin_altitude_horn_playing, 0);

    jet::cabin.cabin_altitude = 14000;
    update(press2());
    // Exactly 13750 does not re-arm either. The horn starts above this number and re-arms below
    // it, so resting on it changes nothing.
    jet::cabin.cabin_altitude = 13750;
    update(press2());
    EXPECT_EQ(cues("zk732_continuous_horn"), 1u) << "silent until the cabin is below 13750";
    // Below the limit the cutout is forgotten, and the climb back to 13760 starts the horn a
    // second time.
    jet::cabin.cabin_altitude = 13740;
    update(press2());
    jet::cabin.cabin_altitude = 13760;
    update(press2());
    EXPECT_EQ(cues("zk732_continuous_horn"), 2u) << "re-armed";
    // This stop comes from the altitude alone, without the cutout, and makes the second recorded
    // stop.
    jet::cabin.cabin_altitude = 13000;
    update(press2());
    EXPECT_EQ(stopped().size(), 2u) << "stopped on the way down";
}

// Without a stream nothing is played and the playing flag stays 0. That keeps the start pending,
// so the horn sounds at the first update after the stream appears, with no change of altitude
// needed.
TEST_F(AirPanels, TheHornWaitsForTheSystemsStreamAndSoundsOnceItExists) {
    jet::audio_streams[jet::kSystemsStream] = 0;
    jet::cabin.cabin_altitude = 20000;
    update(press2());
    update(press2());
    EXPECT_EQ(cues("zk732_continuous_horn"), 0u);
    EXPECT_EQ(overhead_panels.cabin_altitude_horn_playing, 0);
    jet::audio_streams[jet::kSystemsStream] = kSystemsStreamHandle;
    update(press2());
    EXPECT_EQ(cues("zk732_continuous_horn"), 1u);
    EXPECT_EQ(overhead_panels.cabin_altitude_horn_playing, 1);
}

TEST_F(AirPanels, AHornTheEngineGaveNoSoundIsAskedForAgainAtTheNextUpdate) {
    jet::audio_functions.play_sound = [](fs2audio::Handle, const char*, float, float, float,
                                         float) -> fs2audio::Handle { return 0; };
    jet::cabin.cabin_altitude = 20000;
    update(press2());
    // Marking the horn as playing here would silence it for good, because a playing horn is not
    // started again.
    EXPECT_EQ(overhead_panels.cabin_altitude_horn_playing, 0);
    jet::audio_functions.play_sound = lamps_test::record_play;
    update(press2());
    EXPECT_EQ(overhead_panels.cabin_altitude_horn_playing, 1);
    EXPECT_EQ(cues("zk732_continuous_horn"), 1u);
}

TEST_F(AirPanels, TheCabinAltitudePanelsNeedlesAndGuard) {
    jet::cabin.cabin_altitude = 8000;
    jet::pressurisation.differential_pressure = 6.5;
    EXPECT_EQ(value(press2(), jet::kPress2CabinAltitudeLit), 8000);
    EXPECT_EQ(value(press2(), jet::kPress2CabinAltitudeUnlit), 8000);
    EXPECT_EQ(value(press2(), jet::kPress2DifferentialLit), 6.5);
    // The needle stops at 4000 either way: -5000 reads -4000, 4500 reads 4000, and -1200 passes
    // unchanged.
    for (double rate : {-5000.0, -1200.0, 4500.0}) {
        jet::cabin.cabin_rate_fpm = rate;
        EXPECT_EQ(value(press2(), jet::kPress2CabinRateLit), std::clamp(rate, -4000.0, 4000.0));
        EXPECT_EQ(value(press2(), jet::kPress2CabinRateUnlit), std::clamp(rate, -4000.0, 4000.0));
    }
    // This click sets the inhibit switch of pack 2, and the guard picture shows the same value.
    click(press2(), jet::kPress2SmokeClearanceRow, kLeft);
    EXPECT_EQ(pneumatics.pack_2_inhibit_switch, 1);
    EXPECT_EQ(value(press2(), jet::kPress2SmokeClearanceGuard), 1);
    expect_clicks("zk732_toggle_light", 1);
}

// ---------------------------------------------------------------- ovhd_ac
TEST_F(AirPanels, ZoneTemperatureSelectorsTurnSilentlyAndStayAtTheirStops) {
    struct Case {
        int row;
        uint8_t* selector;
        uint32_t event;
        uint8_t start;
        uint8_t want;
    };
    uint8_t& cont = pneumatics.cont_cabin_temperature_selector;
    uint8_t& pass = pneumatics.pass_cabin_temperature_selector;
    const Case cases[] = {
        {jet::kAcContCabinDownRow, &cont, kLeft, 15, 14},
        {jet::kAcContCabinDownRow, &cont, kWheelUp, 15, 16},
        {jet::kAcContCabinDownRow, &cont, kLeft, 0, 0},
        {jet::kAcContCabinUpRow, &cont, kLeft, 15, 16},
        {jet::kAcContCabinUpRow, &cont, kLeft, 30, 30},
        {jet::kAcContCabinUpRow, &cont, kWheelDown, 15, 14},
        {jet::kAcPassCabinDownRow, &pass, kWheelDown, 22, 21},
        {jet::kAcPassCabinUpRow, &pass, kWheelUp, 30, 30},
        {jet::kAcPassCabinUpRow, &pass, kLeft, 22, 23},
        {jet::kAcPassCabinDownRow, &pass, kRight, 22, 22},
    };
    for (const Case& c : cases) {
        *c.selector = c.start;
        click(ac(), c.row, c.event);
        EXPECT_EQ(*c.selector, c.want) << c.row << " from " << int{c.start};
    }
    // The record is not cleared inside the loop, so this one check covers all the turns above.
    EXPECT_EQ(clicks(), 0u);
    cont = 12;
    pass = 27;
    EXPECT_EQ(value(ac(), jet::kAcContCabinSelector), 12);
    EXPECT_EQ(value(ac(), jet::kAcPassCabinSelector), 27);
}

// The mix needles depend on bus 5 and the temperature needle on bus 3, so the buses are taken away
// one after the other.
TEST_F(AirPanels, AirConditioningNeedlesRestWithoutTheirBusesAndDuctOverheatShowsOnlyTheTest) {
    pneumatics.mix_valve_position[0] = 10;  // CONT, the left indicator
    pneumatics.mix_valve_position[1] = 70;  // PASS, the right one
    pneumatics.temperature_indication = 65;
    jet::electrical.bus_3_volts = jet::electrical.bus_5_volts = 28;
    EXPECT_EQ(value(ac(), jet::kAcLeftMixLit), 10);
    EXPECT_EQ(value(ac(), jet::kAcLeftMixUnlit), 10);
    EXPECT_EQ(value(ac(), jet::kAcRightMixLit), 70);
    EXPECT_EQ(value(ac(), jet::kAcTemperatureUnlit), 65);
    // Without their bus the mix needles rest at 40, not at 0, and so differ from both positions
    // set above.
    jet::electrical.bus_5_volts = 0;
    EXPECT_EQ(value(ac(), jet::kAcLeftMixLit), 40);
    EXPECT_EQ(value(ac(), jet::kAcRightMixUnlit), 40);
    EXPECT_EQ(value(ac(), jet::kAcTemperatureLit), 65) << "bus 3 still up";
    jet::electrical.bus_3_volts = 0;
    // The temperature needle rests at 0 instead.
    EXPECT_EQ(value(ac(), jet::kAcTemperatureLit), 0);

    // The same flags light WING-BODY on the bleed panel. Here they are set to show that the duct
    // overheat lamps ignore them and answer to the lamp test alone.
    pneumatics.duct_overheat[0] = pneumatics.duct_overheat[1] = 1;
    for (uint8_t mode : {kModeDim, kModeBright, kModeTest}) {
        jet::display_gates.lamp_mode = mode;
        const int want = mode == kModeTest ? kBright : kDark;
        EXPECT_EQ(value(ac(), jet::kAcLeftDuctOverheatLamp), want);
        EXPECT_EQ(value(ac(), jet::kAcRightDuctOverheatLamp), want);
    }
    // The mode is still the lamp test from the loop's last turn, so this shows that the test needs
    // the lamp bus too.
    jet::electrical.lamp_bus_volts = 0;
    EXPECT_EQ(value(ac(), jet::kAcLeftDuctOverheatLamp), kDark);
}

// This switch starts at 1, so the first click takes it to 0. Its picture equals its value, unlike
// the bleed panel's inverted ones.
TEST_F(AirPanels, TheTemperatureSourceSwitchTogglesWithTheClick) {
    EXPECT_EQ(value(ac(), jet::kAcTemperatureSourceSwitch), 1);
    click(ac(), jet::kAcTemperatureSourceRow, kLeft);
    EXPECT_EQ(pneumatics.temperature_source_switch, 0);
    EXPECT_EQ(value(ac(), jet::kAcTemperatureSourceSwitch), 0);
    expect_clicks("zk732_toggle_light", 1);
}

}  // namespace
