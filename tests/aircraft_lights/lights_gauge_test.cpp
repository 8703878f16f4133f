// The `lights` and `ovhd_apu` gauges: the APU switch and its text, the landing light boxes and
// their events and cues, the start switches, the position lights against the host's lights, and
// the APU panel's lamps.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/audio.h"
#include "aircraft/core/elements.h"
#include "aircraft/engine_panels/lamps.h"
#include "aircraft/engine_panels/lights.h"
#include "platform/standin.h"
#include "tests/aircraft/fake_panel.h"

namespace {

using namespace jet;

constexpr uint32_t L = gauge::kMouseLeftSingle;

// Kept behind a function because the sound engine hook is a plain function pointer and cannot
// carry a reference to the test. The list outlives each test, so SetUp has to clear it.
std::vector<std::string>& cues() {
    static std::vector<std::string> played;
    return played;
}
// Must keep the engine's signature and calling convention to fit the play_sound pointer. Only the
// cue name is kept, and the count returned is a handle that is never 0.
fs2audio::Handle FS2AUDIO_CALL record_play(fs2audio::Handle, const char* cue, float, float, float, float) {
    cues().push_back(cue);
    return static_cast<fs2audio::Handle>(cues().size());
}

// Drives the real gauge tables and callbacks with the host replaced by a fake. The fake records
// events but does not act on them, so a test that needs the host to have obeyed an event must set
// the matching host variable itself.
class LightsGauge : public ::testing::Test {
protected:
    void SetUp() override {
        plat::standin::reset();
        fake::install();
        reset_aircraft_state();
        lights_panel = {};
        saved_play_ = audio_functions.play_sound;
        audio_functions.play_sound = record_play;
        audio_streams[kPanelStream] = 0x51;
        sound_enabled = 1;
        cues().clear();
        // Has to follow the state reset, which would put the voltage back to its load value. Tests
        // of a dead bus set it to 0 themselves.
        electrical.lamp_bus_volts = 28;
    }
    // Only the play function is put back from a saved copy; the stream and the sound flag are
    // simply set to 0.
    void TearDown() override {
        audio_functions.play_sound = saved_play_;
        audio_streams[kPanelStream] = 0;
        sound_enabled = 0;
        reset_aircraft_state();
    }

    static void Install() { lights_gauge_callback(&lights_gauge, gauge::kPreInstall, 0); }
    // Runs n updates with no clock involved: the switch spring and the text flash are counted in
    // updates, so n is their only measure of time.
    static void Update(int n = 1) {
        for (int i = 0; i < n; ++i) lights_gauge_callback(&lights_gauge, gauge::kPreUpdate, 0);
    }
    // Calls the area's callback directly, with no hit test and a null point. The mask is checked
    // first because a callback called this way would run even for a button its area does not
    // accept. A failed ASSERT leaves only this helper, and the test goes on.
    static void Click(int area) {
        const gauge::MouseRect& rect = lights_gauge.mouse[area];
        ASSERT_NE(rect.event_mask & L, 0u) << "area " << area;
        rect.callback(nullptr, L);
    }
    // The element found is used without a null check, so n must be a number within the gauge's
    // list.
    static bool Hidden(int n) {
        return (find_list_element(lights_gauge.elements, n)->image_flags & gauge::kImageHidden) != 0;
    }
    // The event ids in the order sent since the list was last cleared. Their values are dropped.
    static std::vector<uint32_t> Events() {
        std::vector<uint32_t> ids;
        for (const fake::KeyEvent& e : fake::panel().events) ids.push_back(e.id);
        return ids;
    }
    // Runs the string element's own callback and returns what it wrote. The element is pointed at
    // a local buffer for the call, one character longer than the text and zeroed, so the result is
    // always terminated.
    static std::string ApuText() {
        auto* e =
            reinterpret_cast<gauge::StringElement*>(find_list_element(lights_gauge.elements, kLightsApuText));
        char text[kApuTextChars + 1] = {};
        char* saved = e->text;
        e->text = text;
        e->base.callback(&e->base);
        // The element outlives this function, so its own pointer must be back in place before the
        // local buffer goes away.
        e->text = saved;
        return text;
    }

private:
    fs2audio::PlaySoundFn saved_play_ = nullptr;
};

TEST_F(LightsGauge, ElementsAndAreasAreCounted) {
    int n = 0;
    while (find_list_element(lights_gauge.elements, n) != nullptr) ++n;
    // Elements and areas are addressed by position throughout these tests, so a table and its
    // constants must grow together. The areas are counted up to their End entry, the elements
    // until the lookup gives null.
    EXPECT_EQ(n, kLightsElementCount);
    n = 0;
    while (lights_gauge.mouse[n].type != gauge::MouseRectType::End) ++n;
    EXPECT_EQ(n, kLightsAreaCount);
    n = 0;
    while (find_list_element(ovhd_apu_gauge.elements, n) != nullptr) ++n;
    EXPECT_EQ(n, kOvhdApuElementCount);
    auto* text =
        reinterpret_cast<gauge::StringElement*>(find_list_element(lights_gauge.elements, kLightsApuText));
    EXPECT_EQ(text->base.kind, gauge::ElementKind::String);
    EXPECT_EQ(text->max_chars, 38u);
    EXPECT_STREQ(text->font, "Arial");
}

TEST_F(LightsGauge, StartSpringsBackToOnAfter17UpdatesWhileTheRequestStays) {
    fake::set_var(HostVar::kBatteryMaster, 1);
    engines.apu_rpm_percent = 0.0;
    Update();
    Click(kLightsAreaApuUp);
    EXPECT_EQ(engines.apu_switch, kApuSwitchStart);
    EXPECT_EQ(engines.apu_start_request, 1);
    EXPECT_EQ(engines.apu_stop_request, 0);
    EXPECT_EQ(cues(), std::vector<std::string>{kCueToggleLight});
    // Sixteen updates leave the switch at START and the seventeenth drops it to ON. Only the
    // switch springs back; the start request stays at 1.
    Update(16);
    EXPECT_EQ(engines.apu_switch, kApuSwitchStart);
    Update();
    EXPECT_EQ(engines.apu_switch, kApuSwitchOn);
    EXPECT_EQ(engines.apu_start_request, 1);
    Update(5);
    EXPECT_EQ(engines.apu_switch, kApuSwitchOn);
    // After the spring-back the timer rests at its held value, so five more updates do not move
    // the switch again.
    EXPECT_EQ(lights_panel.apu_switch_timer, kApuSwitchTimerHeld);
}

TEST_F(LightsGauge, StartWithoutTheBatteryRaisesNoRequest) {
    Update();
    // The battery variable is not set here. The switch still moves and clicks, but no start is
    // requested.
    Click(kLightsAreaApuUp);
    EXPECT_EQ(engines.apu_switch, kApuSwitchStart);
    EXPECT_EQ(engines.apu_start_request, 0);
    // At START the up box neither moves nor sounds.
    Click(kLightsAreaApuUp);
    EXPECT_EQ(cues().size(), 1u);
}

TEST_F(LightsGauge, OffPartWaySetsTheStopRequestAndTheAbortFlag) {
    struct Case {
        double rpm;
        int32_t abort_before, stop, abort_after;
    };
    // Stopping at 60 percent drops the start request, raises the stop request and sets the abort
    // flag. At 100 percent the stop is raised with no abort. At 0 there is nothing to stop: the
    // start request is left as it was and an old abort flag is cleared.
    const Case cases[] = {{60.0, 0, 1, 1}, {100.0, 0, 1, 0}, {60.0, 1, 1, 1}, {0.0, 1, 0, 0}};
    for (const Case& c : cases) {
        // Set directly to ON for each row, so that one click down reaches OFF.
        engines.apu_switch = kApuSwitchOn;
        engines.apu_start_request = 1;
        engines.apu_stop_request = 0;
        engines.apu_abort_flag = c.abort_before;
        engines.apu_rpm_percent = c.rpm;
        Click(kLightsAreaApuDown);
        EXPECT_EQ(engines.apu_switch, kApuSwitchOff) << c.rpm;
        EXPECT_EQ(engines.apu_stop_request, c.stop) << c.rpm;
        EXPECT_EQ(engines.apu_start_request, c.rpm > 0.0 ? 0 : 1) << c.rpm;
        EXPECT_EQ(engines.apu_abort_flag, c.abort_after) << c.rpm;
    }
}

TEST_F(LightsGauge, TheApuTextFollowsTheStart) {
    struct Case {
        double rpm;
        int32_t request;
        const char* text;
    };
    // The same 50 percent reads as a speed with the start requested and as blanks without it,
    // while at 100 the text is APU AVAIL either way. Blank means a run of spaces, not an empty
    // string. The speed has one decimal, so 99.94 shows as 99.9.
    const Case cases[] = {
        {0.0, 1, "          "},  {2.0, 1, "APU START "},  {5.0, 1, "RPM 5.0%"},     {50.0, 1, "RPM 50.0%"},
        {99.94, 1, "RPM 99.9%"}, {50.0, 0, "          "}, {100.0, 0, "APU AVAIL "}, {100.0, 1, "APU AVAIL "},
    };
    for (const Case& c : cases) {
        engines.apu_rpm_percent = c.rpm;
        engines.apu_start_request = c.request;
        EXPECT_EQ(ApuText(), c.text) << c.rpm;
    }
    // Never longer than the element, whatever the speed says.
    char small[6] = {'x', 'x', 'x', 'x', 'x', 'x'};
    // Six bytes hold five characters and the terminator, so "RPM 50.0%" is cut to "RPM 5". The
    // buffer starts full of x, so the formatter has to write the terminator itself.
    format_apu_text(small, sizeof small, 50.0, true);
    EXPECT_STREQ(small, "RPM 5");
}

TEST_F(LightsGauge, ApuAvailFlashesAndGoesOut) {
    engines.apu_text_flash_counter = 0;  // the APU model restarts it as the APU becomes available
    std::string shown;
    for (int i = 0; i < 64; ++i) {
        Update();
        // One character for each update: # while the text shows and a dot while it is hidden.
        shown += Hidden(kLightsApuText) ? '.' : '#';
    }
    // Counter 1..60, then held at 60.
    const std::string expected = std::string(11, '#') + std::string(12, '.') + std::string(12, '#') +
                                 std::string(12, '.') + std::string(12, '#') + std::string(5, '.');
    // The text shows while the counter divided by 12 is even: 1 to 11 shown, 12 to 23 hidden, and
    // so on to 48 to 59 shown. The counter then stops at 60, where 60 / 12 = 5 is odd, so the text
    // stays dark. The runs add up to the 64 updates.
    EXPECT_EQ(shown, expected);
    // A start request brings the text back even though the flash counter has run out.
    engines.apu_start_request = 1;
    Update();
    EXPECT_FALSE(Hidden(kLightsApuText));
}

TEST_F(LightsGauge, TheOutboardBoxExtendsAndLightsTheInboardToo) {
    Update();
    Click(kLightsAreaOutboardWithInboard);
    // The host reports the lights neither extended nor on, so both toggles are needed, the
    // extension first.
    EXPECT_EQ(Events(), (std::vector<uint32_t>{kEventLandingLightsExtendToggle, kEventLandingLightsToggle}));
    EXPECT_EQ(electrical_inputs.landing_lights_outboard, 1);
    EXPECT_EQ(electrical_inputs.landing_lights_inboard, 1);
    EXPECT_EQ(cues(), std::vector<std::string>{kCueApClick1});
    // The click changes the switch state; the pictures are checked after the next update.
    Update();
    EXPECT_FALSE(Hidden(kLightsInboardOn));
    EXPECT_TRUE(Hidden(kLightsInboardOff));

    // The host has them out and on now: off retracts; on again sends nothing, as the host has both.
    fake::set_var(HostVar::kLandingLightsExtended, 1);
    fake::set_var(HostVar::kLandingLightsOn, 1);
    Update();
    fake::panel().events.clear();
    sound_enabled = 0;
    Click(kLightsAreaOutboardWithInboard);
    EXPECT_EQ(Events(), std::vector<uint32_t>{kEventLandingLightsExtendToggle});
    EXPECT_EQ(electrical_inputs.landing_lights_outboard, 0);
    EXPECT_EQ(electrical_inputs.landing_lights_inboard, 1);
    fake::panel().events.clear();
    // The fake has not carried out the retraction, so the host variable still says extended. These
    // events are toggles, and sending one for a light already in the wanted state would reverse
    // it, so the click sends nothing.
    Click(kLightsAreaOutboardWithInboard);
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(cues().size(), 1u);  // sounds off: no cue
}

TEST_F(LightsGauge, TheUpperOutboardBoxLeavesTheInboardAlone) {
    Update();
    Click(kLightsAreaOutboard);
    EXPECT_EQ(Events(), std::vector<uint32_t>{kEventLandingLightsExtendToggle});
    EXPECT_EQ(electrical_inputs.landing_lights_outboard, 1);
    EXPECT_EQ(electrical_inputs.landing_lights_inboard, 0);
}

TEST_F(LightsGauge, TheInboardBoxOffTakesTheOutboardWithIt) {
    Update();
    Click(kLightsAreaInboard);
    EXPECT_EQ(Events(), std::vector<uint32_t>{kEventLandingLightsToggle});
    EXPECT_EQ(electrical_inputs.landing_lights_inboard, 1);
    // The outboard lights are put out by hand, both in the switch state and at the host, to set up
    // the inboard click that must take them back in.
    electrical_inputs.landing_lights_outboard = 1;
    fake::set_var(HostVar::kLandingLightsExtended, 1);
    Update();
    fake::panel().events.clear();
    Click(kLightsAreaInboard);
    // Only the retraction is sent. The host was never told that the landing lights are on, so
    // there is nothing to toggle off, although the inboard switch does go to 0.
    EXPECT_EQ(Events(), std::vector<uint32_t>{kEventLandingLightsExtendToggle});
    EXPECT_EQ(electrical_inputs.landing_lights_inboard, 0);
    EXPECT_EQ(electrical_inputs.landing_lights_outboard, 0);
}

TEST_F(LightsGauge, StartSwitchesClickWithSoundsOffAndStopAtGroundAndFlight) {
    sound_enabled = 0;
    Click(kLightsAreaEngine1Down);
    EXPECT_EQ(engines.engine_1_start_switch, 0);
    Click(kLightsAreaEngine1Down);
    EXPECT_EQ(engines.engine_1_start_switch, 0);
    // One cue for two clicks: the first moved the switch down to 0, the second met the stop and
    // was silent.
    EXPECT_EQ(cues(), std::vector<std::string>{kCueRotaryClick});
    // Four clicks add only two cues, from position 1 to 3, and the last two meet the upper stop.
    // Engine 1's switch must not move with them.
    for (int i = 0; i < 4; ++i) Click(kLightsAreaEngine2Up);
    EXPECT_EQ(engines.engine_2_start_switch, 3);
    EXPECT_EQ(cues().size(), 3u);
    EXPECT_EQ(engines.engine_1_start_switch, 0);
}

TEST_F(LightsGauge, ToggleSwitchesAndHostLightBoxes) {
    Click(kLightsAreaTaxi);
    Click(kLightsAreaAntiCollision);
    Click(kLightsAreaRunwayTurnoff);
    Click(kLightsAreaWheelWell);
    EXPECT_EQ(electrical_inputs.taxi_light_switch, 1);
    EXPECT_EQ(electrical_inputs.anti_collision_switch, 1);
    EXPECT_EQ(lights_panel.runway_turnoff_lights_switch, 1);
    EXPECT_EQ(lights_panel.wheel_well_lights_switch, 1);
    Click(kLightsAreaLogo);
    Click(kLightsAreaWing);
    // The logo and wing boxes send host events, while the four switches clicked before them change
    // only the aircraft's own state and send none.
    EXPECT_EQ(Events(), (std::vector<uint32_t>{kEventLogoLightsToggle, kEventWingLightsToggle}));
    EXPECT_EQ(cues(), std::vector<std::string>(6, kCueToggleLight));
    sound_enabled = 0;
    Click(kLightsAreaTaxi);
    EXPECT_EQ(electrical_inputs.taxi_light_switch, 0);
    // With sounds off the taxi switch still goes back to 0, but the cue count stays at 6.
    EXPECT_EQ(cues().size(), 6u);
}

TEST_F(LightsGauge, InstallAdoptsTheHostsLightsAndTheFirstUpdateKeepsThem) {
    // The host variables must be in place before Install, which reads them to set the switches.
    fake::set_var(HostVar::kStrobeLightsOn, 1);
    fake::set_var(HostVar::kLandingLightsOn, 1);
    fake::set_var(HostVar::kLandingLightsExtended, 1);
    Install();
    // The strobes are on but the navigation lights are not. The switch has no position for strobes
    // alone, so it takes strobe and steady, and the toggle brings the host into line.
    EXPECT_EQ(Events(), std::vector<uint32_t>{kEventNavLightsToggle});
    EXPECT_EQ(lights_panel.position_light_switch, kPositionStrobeAndSteady);
    EXPECT_EQ(electrical_inputs.landing_lights_inboard, 1);
    EXPECT_EQ(electrical_inputs.landing_lights_outboard, 1);
    fake::set_var(HostVar::kNavLightsOn, 1);  // the host carried out the toggle
    fake::panel().events.clear();
    // Host and switch now agree, so repeated updates must neither send the toggle again nor move
    // the switch.
    Update(3);
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(lights_panel.position_light_switch, kPositionStrobeAndSteady);
    EXPECT_EQ(lights_panel.position_light_request, kPositionStrobeAndSteady);
}

TEST_F(LightsGauge, InstallWithNavigationLightsAloneShowsSteady) {
    fake::set_var(HostVar::kNavLightsOn, 1);
    Install();
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(lights_panel.position_light_switch, kPositionSteady);
}

TEST_F(LightsGauge, PositionClicksAreCarriedOutWithLampPower) {
    Update();
    // The click only changes the request. The next update, with the lamp bus alive, sends the
    // events and moves the switch.
    Click(kLightsAreaPositionUp);
    EXPECT_EQ(lights_panel.position_light_request, kPositionStrobeAndSteady);
    Update();
    EXPECT_EQ(Events(), (std::vector<uint32_t>{kEventNavLightsToggle, kEventStrobeLightsToggle}));
    EXPECT_EQ(lights_panel.position_light_switch, kPositionStrobeAndSteady);
    fake::set_var(HostVar::kNavLightsOn, 1);
    fake::set_var(HostVar::kStrobeLightsOn, 1);
    fake::panel().events.clear();
    // Off lies between the two lit positions, so two clicks down lead from strobe and steady to
    // steady. With no update between them off is never carried out: the navigation lights stay on
    // and only the strobes are toggled.
    Click(kLightsAreaPositionDown);
    Click(kLightsAreaPositionDown);
    Update();
    EXPECT_EQ(Events(), std::vector<uint32_t>{kEventStrobeLightsToggle});
    EXPECT_EQ(lights_panel.position_light_switch, kPositionSteady);
    // Both ends stop; every real step clicked, sounds on or off.
    Click(kLightsAreaPositionDown);
    EXPECT_EQ(cues(), std::vector<std::string>(3, kCueToggleLight));
}

TEST_F(LightsGauge, APositionClickWithTheLampBusDeadIsUndoneByTheHost) {
    electrical.lamp_bus_volts = 0;
    Update();
    sound_enabled = 0;
    Click(kLightsAreaPositionDown);
    EXPECT_EQ(lights_panel.position_light_request, kPositionSteady);
    EXPECT_EQ(cues().size(), 1u);
    // With the bus dead the request is not carried out. The host still reports its lights off, so
    // the update sets the request back to off and sends nothing.
    Update();
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(lights_panel.position_light_request, kPositionOff);
    EXPECT_EQ(lights_panel.position_light_switch, kPositionOff);
    // The host's lights switched on from elsewhere show on the switch, power or not.
    fake::set_var(HostVar::kNavLightsOn, 1);
    Update();
    EXPECT_EQ(lights_panel.position_light_switch, kPositionSteady);
}

// Takes over the lights fixture for its fake host, state reset and live lamp bus, and adds helpers
// for the APU panel's own gauge.
class OvhdApu : public LightsGauge {
protected:
    // Runs the element's callback and returns its result as a picture number: 0 dark, 1 dim, 2
    // bright.
    static int32_t Image(int n) {
        gauge::Element* e = find_list_element(ovhd_apu_gauge.elements, n);
        return static_cast<int32_t>(e->callback(e));
    }
    static void Draw() { ovhd_apu_gauge_callback(&ovhd_apu_gauge, gauge::kPreDraw, 0); }
};

TEST_F(OvhdApu, OverSpeedIsDimInDimBrightInBrightDarkWithoutTheSupply) {
    engines.apu_overspeed_flag = 1;
    struct Case {
        double supply;
        uint8_t mode;
        int32_t flag;
        int32_t image;
    };
    // TEST lights the lamp at full brightness with the flag clear, while DIM with the flag clear
    // is dark. Without the supply neither a set flag nor TEST lights it.
    const Case cases[] = {
        {1, kLampModeDim, 1, 1}, {1, kLampModeBright, 1, 2}, {1, kLampModeTest, 0, 2},
        {1, kLampModeDim, 0, 0}, {0, kLampModeBright, 1, 0}, {0, kLampModeTest, 1, 0},
    };
    for (const Case& c : cases) {
        fake::set_var(HostVar::kAnnunciatorSupply, c.supply);
        display_gates.lamp_mode = c.mode;
        engines.apu_overspeed_flag = c.flag;
        // Each row changes the supply, so the gauge's pre-draw runs before the lamp is read.
        Draw();
        EXPECT_EQ(Image(kOvhdApuOverSpeed), c.image) << c.supply << " " << int{c.mode} << " " << c.flag;
    }
}

TEST_F(OvhdApu, TestOnlyLampsAndLowOilPressure) {
    fake::set_var(HostVar::kAnnunciatorSupply, 1);
    engines.apu_low_oil_pressure_flag = 1;
    display_gates.lamp_mode = kLampModeBright;
    Draw();
    // These two lamps stay dark in BRIGHT and light only in TEST, whereas the pressure lamp also
    // follows its flag.
    EXPECT_EQ(Image(kOvhdApuLowOilQuantity), 0);
    EXPECT_EQ(Image(kOvhdApuHighOilTemp), 0);
    EXPECT_EQ(Image(kOvhdApuLowOilPressure), 2);
    display_gates.lamp_mode = kLampModeTest;
    // No draw is made after the change of mode, nor after the bus goes dead below, so the lamp
    // callbacks read both at the moment they are called.
    EXPECT_EQ(Image(kOvhdApuLowOilQuantity), 2);
    EXPECT_EQ(Image(kOvhdApuHighOilTemp), 2);
    electrical.lamp_bus_volts = 0;
    EXPECT_EQ(Image(kOvhdApuLowOilPressure), 0);
}

TEST_F(OvhdApu, NeedlesShowTheApuEgtAndGeneratorCurrent) {
    engines.apu_egt = 420.0;
    electrical.generator_current[2] = 75.0;
    // The lit and unlit needles are separate elements of which lighting shows one, so both must
    // give the same reading.
    for (int n : {kOvhdApuEgtUnlit, kOvhdApuEgtLit}) {
        gauge::Element* e = find_list_element(ovhd_apu_gauge.elements, n);
        EXPECT_DOUBLE_EQ(e->callback(e), 420.0);
    }
    for (int n : {kOvhdApuAmmeterUnlit, kOvhdApuAmmeterLit}) {
        gauge::Element* e = find_list_element(ovhd_apu_gauge.elements, n);
        EXPECT_DOUBLE_EQ(e->callback(e), 75.0);
    }
}

}  // namespace
