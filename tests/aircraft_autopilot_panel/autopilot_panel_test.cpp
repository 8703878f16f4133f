// The small autoflight gauges through their gauge and mouse callbacks, on the static aircraft
// module with the recording panel services and the FSUIPC space of the platform stand-in.
#include "aircraft/autoflight/autopilot_panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/audio.h"
#include "aircraft/core/elements.h"
#include "aircraft/core/fsuipc_link.h"
#include "aircraft/engine_panels/lamps.h"
#include "platform/standin.h"
#include "tests/aircraft/fake_panel.h"
#include "tests/aircraft_lamps/lamps_fixture.h"

namespace {

using namespace jet;

// Click sends L unless a test passes another event. On the pitch knob the two buttons differ in
// size of step: L turns by 1.0 and R by 0.1.
constexpr uint32_t L = gauge::kMouseLeftSingle;
constexpr uint32_t R = gauge::kMouseRightSingle;

// Host variables and events by number, as the host knows them.
constexpr int32_t kSupplyVar = 753;
constexpr int32_t kAltitudeVar = 74;
constexpr int32_t kOnGroundVar = 60;
constexpr int32_t kSpeedVar = 116;
constexpr int32_t kEngagedVar = 103;
constexpr uint32_t kApOn = 65792;
constexpr uint32_t kApOff = 65791;
constexpr uint32_t kPaddleOff = 65686;
constexpr uint32_t kGoAroundSpeedEvent = 66355;

// Drives the gauges only through their own callbacks, and reads results from the element flags,
// the shared aircraft state and the recorded host events, cues and FSUIPC requests. The helpers
// are static since all of that is global, which is why SetUp has to rebuild it for each test.
class AutopilotPanel : public lamps_test::LampTest {
protected:
    // The baseline is both power sources at 28 V and the supply variable on, so a test about lost
    // power has to take it away itself. The event and cue records are emptied last, because the
    // tests compare whole lists and anything recorded during setup would show up in them.
    void SetUp() override {
        fake::install_fresh_module();
        LampTest::SetUp();
        fsuipc_open_link();
        plat::standin::clear_fsuipc_log();
        autopilot_panel = {};
        electrical.panel_power_1_volts = 28;
        electrical.bus_3_volts = 28;
        fake::set_var(kSupplyVar, 1);
        fake::panel().events.clear();
        lamps_test::played().clear();
    }
    void TearDown() override {
        LampTest::TearDown();
        plat::standin::reset();
    }
    // The element number has to exist in the gauge's list, as the looked-up pointer is used
    // without a check.
    static bool Hidden(gauge::GaugeHeader& g, int n) {
        return (find_list_element(g.elements, n)->image_flags & gauge::kImageHidden) != 0;
    }
    // One call of the callback is one step of every per-update counter, so tests can place a flash
    // or a delay at an exact update.
    static void Update(gauge::GaugeHeader& g, int updates = 1) {
        for (int i = 0; i < updates; ++i) g.callback(&g, gauge::kPreUpdate, 0);
    }
    // Checks that the area accepts the button before calling it, since a direct call would bypass
    // the host's own mask filtering. A failed ASSERT leaves only this helper, so the calling test
    // still runs on. The callbacks are given no mouse position.
    static void Click(gauge::GaugeHeader& g, int box, uint32_t event = L) {
        const gauge::MouseRect& r = g.mouse[box];
        ASSERT_EQ(r.event_mask & event, event) << g.name << " box " << box;
        EXPECT_EQ(r.callback(nullptr, event), 0);
    }
    static std::vector<std::string> Cues() {
        std::vector<std::string> cues;
        for (const lamps_test::PlayedCue& c : lamps_test::played()) cues.push_back(c.cue);
        return cues;
    }
    // Keeps the order of sending but drops the values; tests that care about a value read the
    // recorded events directly.
    static std::vector<uint32_t> Events() {
        std::vector<uint32_t> ids;
        for (const fake::KeyEvent& e : fake::panel().events) ids.push_back(e.id);
        return ids;
    }
    // Collects the values written to exactly this offset, oldest first, and skips reads. At most
    // four bytes are copied into a zeroed integer, so a shorter write is not sign-extended: a
    // two-byte -1 comes back as 65535.
    static std::vector<int32_t> Writes(uint32_t offset) {
        std::vector<int32_t> out;
        for (const plat::standin::FsuipcRequest& r : plat::standin::fsuipc_log()) {
            if (!r.write || r.offset != offset) continue;
            int32_t v = 0;
            std::memcpy(&v, r.data.data(), std::min<size_t>(r.data.size(), sizeof v));
            out.push_back(v);
        }
        return out;
    }
    // A lamp of apd: 0 dark, 1 its dim copy, 2 its bright copy.
    static int Lamp(int first_copy) {
        // The bright copy of a lamp is the element numbered right after its dim one. Showing both
        // at once is an error in any test that looks at the lamp.
        const bool dim = !Hidden(apd_gauge, first_copy);
        const bool bright = !Hidden(apd_gauge, first_copy + 1);
        EXPECT_FALSE(dim && bright) << "lamp " << first_copy;
        return bright ? 2 : dim ? 1 : 0;
    }
};

// ---------------------------------------------------------------- ap_disc
TEST_F(AutopilotPanel, DisconnectLightFlashesNineOnTwelveOffWithoutPowerAndAClickDarksIt) {
    electrical = {};  // no power anywhere
    key_hooks.ap_disconnect_flag = 1;
    std::string seen;
    // 42 updates are two full cycles of 9 + 12, so the comparison also proves that the pattern
    // repeats without slipping.
    for (int update = 0; update < 42; ++update) {
        Update(ap_disc_gauge);
        const bool dim = !Hidden(ap_disc_gauge, 1);
        const bool bright = !Hidden(ap_disc_gauge, 2);
        EXPECT_FALSE(dim) << "BRIGHT selected";
        seen += bright ? '#' : '.';
    }
    const std::string cycle = "#########............";  // 9 lit, 12 dark
    EXPECT_EQ(seen, cycle + cycle);

    // Two whole cycles have gone by, so this update is the first of the nine lit ones and the dim
    // copy has to show.
    display_gates.lamp_mode = kLampModeDim;
    Update(ap_disc_gauge);
    EXPECT_FALSE(Hidden(ap_disc_gauge, 1));
    EXPECT_TRUE(Hidden(ap_disc_gauge, 2));
    Click(ap_disc_gauge, 0);
    EXPECT_EQ(key_hooks.ap_disconnect_flag, 0);
    // This would be the second lit update of the cycle, so the darkness comes from the cleared
    // flag and not from the flash pattern.
    Update(ap_disc_gauge);
    EXPECT_TRUE(Hidden(ap_disc_gauge, 1));
    EXPECT_TRUE(Hidden(ap_disc_gauge, 2));
}

// ---------------------------------------------------------------- apd
TEST_F(AutopilotPanel, AmberTestLampsDropOutOneThresholdAfterAnother) {
    Click(apd_gauge, 0);
    EXPECT_EQ(mode_annunciators.apd_amber_test_counter, kApdTestCount);
    // One row of the countdown: the counter left by an update and the state each amber lamp must
    // have at that count, in the terms of Lamp (2 bright, 0 dark).
    struct Step {
        uint32_t counter;  // after the update
        int fd_vor, fd_gs, ap_gs, ap_vor, lnav, ap_ga;
    };
    // Run the count down to 4, then watch the last updates.
    Update(apd_gauge, static_cast<int>(kApdTestCount) - 4);
    // Each row is checked before the update at the foot of the loop moves the counter on. The F/D
    // glideslope lamp is out at 3, the F/D VOR/LOC, A/P VOR/LOC and LNAV lamps at 2, and the A/P
    // glideslope and go-around lamps at 1.
    for (const Step s : {Step{4, 2, 2, 2, 2, 2, 2}, Step{3, 2, 0, 2, 2, 2, 2}, Step{2, 0, 0, 2, 0, 0, 2},
                         Step{1, 0, 0, 0, 0, 0, 0}, Step{0, 0, 0, 0, 0, 0, 0}}) {
        EXPECT_EQ(mode_annunciators.apd_amber_test_counter, s.counter);
        EXPECT_EQ(Lamp(kApdFdVorLocAmber), s.fd_vor) << s.counter;
        EXPECT_EQ(Lamp(kApdFdGlideslopeAmber), s.fd_gs) << s.counter;
        EXPECT_EQ(Lamp(kApdApGlideslopeAmber), s.ap_gs) << s.counter;
        EXPECT_EQ(Lamp(kApdApVorLocAmber), s.ap_vor) << s.counter;
        EXPECT_EQ(Lamp(kApdApLnavAmber), s.lnav) << s.counter;
        EXPECT_EQ(Lamp(kApdApGoAroundAmber), s.ap_ga) << s.counter;
        // No green lamp lights from the amber test.
        EXPECT_EQ(Lamp(kApdFdVorLocGreen), 0);
        EXPECT_EQ(Lamp(kApdApGoAroundGreen), 0);
        Update(apd_gauge);
    }
}

TEST_F(AutopilotPanel, GreenTestLightsTheFlightDirectorGoAroundOnBusThreeAndDimCopiesInDim) {
    display_gates.lamp_mode = kLampModeDim;
    Click(apd_gauge, 1);
    Update(apd_gauge);
    for (int lamp : {kApdFdVorLocGreen, kApdFdGlideslopeGreen, kApdFdGoAroundGreen, kApdApVorLocGreen,
                     kApdApGlideslopeGreen, kApdApLnavGreen, kApdApGoAroundGreen})
        EXPECT_EQ(Lamp(lamp), 1) << lamp;
    // Of the two lamps checked here only the F/D go-around one depends on bus 3; the VOR/LOC lamp
    // stays on in the middle of the same test.
    electrical.bus_3_volts = 0;
    Update(apd_gauge);
    EXPECT_EQ(Lamp(kApdFdGoAroundGreen), 0);
    EXPECT_EQ(Lamp(kApdFdVorLocGreen), 1);
}

TEST_F(AutopilotPanel, WithoutTheSupplyTheVorLocAndGlideslopeLampsGoDarkWhileLnavAndGoAroundKeepTheirState) {
    Click(apd_gauge, 0);
    Click(apd_gauge, 1);
    Update(apd_gauge);
    // The supply goes while both tests are still counting, so a lamp that turns dark here does so
    // for want of supply and not because its count ran out.
    fake::set_var(kSupplyVar, 0);
    Update(apd_gauge);
    for (int lamp : {kApdFdVorLocGreen, kApdFdGlideslopeGreen, kApdApVorLocAmber, kApdApVorLocGreen,
                     kApdApGlideslopeAmber, kApdApGlideslopeGreen})
        EXPECT_EQ(Lamp(lamp), 0) << lamp;
    // The F/D amber lamps' test cases do not ask for the supply.
    EXPECT_EQ(Lamp(kApdFdVorLocAmber), 2);
    for (int lamp : {kApdApLnavAmber, kApdApLnavGreen, kApdApGoAroundAmber, kApdApGoAroundGreen})
        EXPECT_EQ(Lamp(lamp), 2) << lamp;
    // Long after the counts ran out they still show what they had.
    Update(apd_gauge, 30);
    for (int lamp : {kApdApLnavAmber, kApdApLnavGreen, kApdApGoAroundAmber, kApdApGoAroundGreen})
        EXPECT_EQ(Lamp(lamp), 2) << lamp;
    // Unlike the four lamps above, this one still follows its test count without the supply, and
    // goes out when the count ends.
    EXPECT_EQ(Lamp(kApdFdVorLocAmber), 0);
}

TEST_F(AutopilotPanel, ModeLampsWithoutTheController) {
    // Inputs first, then the expected lamps in amber and green pairs. The captures are set by
    // hand, as no controller is installed here to work them out.
    struct Case {
        uint16_t fd_mode;
        int32_t nav_capture, vertical_capture;
        uint8_t sel;
        int32_t lateral, glideslope;
        int fd_vor_amber, fd_vor_green, fd_gs_amber, fd_gs_green, ap_vor_amber, ap_vor_green, ap_gs_amber,
            ap_gs_green;
    };
    // Mode 3 without a capture lights the F/D VOR/LOC amber. Mode 4 with the navigation capture
    // turns it green and arms the glideslope in amber. In mode 6 the glideslope lamps stay dark
    // without a vertical capture. On the A/P side selector 1 arms VOR/LOC, and selector 2 with the
    // lateral capture shows VOR/LOC green and the glideslope amber.
    for (const Case c : {
             Case{3, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0},
             Case{4, 1, 0, 1, 0, 0, 0, 2, 2, 0, 2, 0, 0, 0},
             Case{5, 1, 1, 2, 1, 0, 0, 2, 0, 2, 0, 2, 2, 0},
             Case{6, 1, 0, 3, 1, 1, 0, 2, 0, 0, 0, 2, 0, 2},
             Case{2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         }) {
        flight_director.fd_mode_selector = c.fd_mode;
        flight_director.fd_nav_capture = c.nav_capture;
        flight_director.fd_vertical_capture = c.vertical_capture;
        autopilot_engage.ap_nav_selector = c.sel;
        autopilot_engage.ap_lateral_capture = c.lateral;
        autopilot_engage.ap_glideslope_capture = c.glideslope;
        Update(apd_gauge);
        EXPECT_EQ(Lamp(kApdFdVorLocAmber), c.fd_vor_amber) << c.fd_mode;
        EXPECT_EQ(Lamp(kApdFdVorLocGreen), c.fd_vor_green) << c.fd_mode;
        EXPECT_EQ(Lamp(kApdFdGlideslopeAmber), c.fd_gs_amber) << c.fd_mode;
        EXPECT_EQ(Lamp(kApdFdGlideslopeGreen), c.fd_gs_green) << c.fd_mode;
        EXPECT_EQ(Lamp(kApdApVorLocAmber), c.ap_vor_amber) << c.fd_mode;
        EXPECT_EQ(Lamp(kApdApVorLocGreen), c.ap_vor_green) << c.fd_mode;
        EXPECT_EQ(Lamp(kApdApGlideslopeAmber), c.ap_gs_amber) << c.fd_mode;
        EXPECT_EQ(Lamp(kApdApGlideslopeGreen), c.ap_gs_green) << c.fd_mode;
    }
    // Go-around puts out the F/D captures' green lamps and lights its own.
    flight_director.go_around_flag = 1;
    Update(apd_gauge);
    EXPECT_EQ(Lamp(kApdFdVorLocGreen), 0);
    EXPECT_EQ(Lamp(kApdFdGoAroundGreen), 2);
}

TEST_F(AutopilotPanel, WithTheControllerTheAnnunciatorsWorkOutTheCaptures) {
    // With the controller installed the captures are results of the gauge's update, worked out
    // from the mirrored FSUIPC values, and no longer inputs as in the test above.
    sp177.sp177_installed = 1;
    sp177.sp177_host_nav1_hold = 1;
    air.ap_engaged = 1;
    mirrors.fsuipc_in_3300 = 0x0002;
    mirrors.fsuipc_in_2aac = 10.0f;
    Update(apd_gauge);
    EXPECT_EQ(autopilot_engage.ap_lateral_capture, 1);
    EXPECT_EQ(flight_director.fd_nav_capture, 1);
    EXPECT_EQ(Lamp(kApdApVorLocGreen), 2);
    EXPECT_EQ(Lamp(kApdFdVorLocGreen), 2);
    // Outside the window: armed, amber.
    mirrors.fsuipc_in_2aac = 70.0f;
    Update(apd_gauge);
    EXPECT_EQ(autopilot_engage.ap_lateral_capture, 0);
    EXPECT_EQ(autopilot_engage.ap_lateral_armed, 1);
    EXPECT_EQ(Lamp(kApdApVorLocAmber), 2);
    // The glideslope captured by the host (bit 0x200) splits the DC buses through the engage state.
    mirrors.fsuipc_in_3300 = 0x0202;
    // 0x0202 keeps the earlier bit 0x0002 and adds 0x0200. The mirrored deviation is still 70, so
    // the glideslope capture does not wait for the lateral one.
    Update(apd_gauge);
    EXPECT_EQ(autopilot_engage.ap_glideslope_capture, 1);
    EXPECT_EQ(Lamp(kApdApGlideslopeGreen), 2);
    // The INS as the navigation source takes the VOR/LOC modes away.
    nav_source.nav_source_ins = 1;
    // Back to the deviation that captured at the start, so the loss of both capture and arming can
    // only come from the navigation source.
    mirrors.fsuipc_in_2aac = 10.0f;
    Update(apd_gauge);
    EXPECT_EQ(autopilot_engage.ap_lateral_capture, 0);
    EXPECT_EQ(autopilot_engage.ap_lateral_armed, 0);
}

// ---------------------------------------------------------------- fd_cont
TEST_F(AutopilotPanel, AltHoldGoesOnFromModeTwoTakingTheAltitudeAndDropsWithTheSupplyEvenSilenced) {
    fake::set_var(kAltitudeVar, 12345.7);
    flight_director.fd_mode_selector = 1;
    // In mode 1 the click on the altitude hold area has no effect; the same click is accepted once
    // the selector stands at 2.
    Click(fd_cont_gauge, kFdAltHoldArea);
    EXPECT_EQ(flight_director.fd_alt_hold, 0);
    Click(fd_cont_gauge, kFdModeRight);
    EXPECT_EQ(flight_director.fd_mode_selector, 2);
    Click(fd_cont_gauge, kFdAltHoldArea);
    EXPECT_EQ(flight_director.fd_alt_hold, 1);
    // The held altitude is the host's value cut to whole feet, 12345.7 giving 12345, and not
    // rounded.
    EXPECT_EQ(flight_director.fd_alt_hold_altitude, 12345);
    Update(fd_cont_gauge);
    EXPECT_EQ(flight_director.fd_alt_hold_armed, 1);

    // With sound switched off the drop of the hold must still give its cue.
    sound_enabled = 0;
    lamps_test::played().clear();
    fake::set_var(kSupplyVar, 0);
    Update(fd_cont_gauge);
    EXPECT_EQ(flight_director.fd_alt_hold, 0);
    EXPECT_EQ(Cues(), std::vector<std::string>{kCueToggleLight});
    // The second update finds the hold already off. The armed flag must be clear by now, and the
    // count of one cue shows that the drop is announced once and not on every update without
    // supply.
    Update(fd_cont_gauge);
    EXPECT_EQ(flight_director.fd_alt_hold_armed, 0);
    EXPECT_EQ(Cues().size(), 1u);
}

TEST_F(AutopilotPanel, PitchKnobStepsInsideItsLimits) {
    struct Case {
        double from;
        int box;
        uint32_t event;
        double to;
    };
    // A left step is judged by where it starts: 14.95 is below 15, so it goes to 15.95, while 15.0
    // stays put. The right step of 0.1 is refused at 14.95 but taken from 14.8 to 14.9. The lower
    // end mirrors this around -10.
    for (const Case c : {Case{14.95, kFdPitchUp, R, 14.95}, Case{14.95, kFdPitchUp, L, 15.95},
                         Case{14.8, kFdPitchUp, R, 14.9}, Case{15.0, kFdPitchUp, L, 15.0},
                         Case{-9.95, kFdPitchDown, R, -9.95}, Case{-9.95, kFdPitchDown, L, -10.95},
                         Case{-10.0, kFdPitchDown, L, -10.0}, Case{5.0, kFdPitchDown, R, 4.9}}) {
        flight_director.fd_pitch_command = c.from;
        Click(fd_cont_gauge, c.box, c.event);
        // Steps of 0.1 have no exact binary form, hence the tolerance.
        EXPECT_NEAR(flight_director.fd_pitch_command, c.to, 1e-9) << c.from << " box " << c.box;
    }
    EXPECT_NE(fd_cont_gauge.mouse[kFdPitchUp].event_mask & gauge::kMouseRepeat, 0u);
}

TEST_F(AutopilotPanel, ModeSelectorClearsTheCapturesAndGoAroundAndStopsAtItsEnds) {
    flight_director.fd_mode_selector = 6;
    flight_director.go_around_flag = 1;
    flight_director.fd_nav_capture = 1;
    flight_director.fd_vertical_capture = 1;
    // The selector is already at its upper end. The click cannot move it, but it still clears the
    // go-around and the captures, and it does so without a sound.
    Click(fd_cont_gauge, kFdModeRight);
    EXPECT_EQ(flight_director.fd_mode_selector, 6);
    EXPECT_EQ(flight_director.go_around_flag, 0);
    EXPECT_EQ(flight_director.fd_nav_capture, 0);
    EXPECT_TRUE(Cues().empty()) << "the end stop does not click";
    flight_director.fd_mode_selector = 2;
    flight_director.fd_alt_hold = 1;
    Click(fd_cont_gauge, kFdModeLeft);
    EXPECT_EQ(flight_director.fd_mode_selector, 1);
    EXPECT_EQ(flight_director.fd_alt_hold, 0);
    // Leaving mode 2 drops the altitude hold first and turns the selector second, so the toggle
    // cue comes before the rotary click.
    EXPECT_EQ(Cues(), (std::vector<std::string>{kCueToggleLight, kCueRotaryClick}));
}

// ---------------------------------------------------------------- toggle_go_around
TEST_F(AutopilotPanel, GoAroundButton) {
    struct Case {
        uint16_t fd_mode;
        int32_t sp177, on_ground;
        double speed;
        int32_t flag_after;
        bool speed_sent;
    };
    // Without the controller the mode decides: 3 refuses go-around and 4 accepts it. With the
    // controller mode 0 is accepted too. The speed event goes out only in the air and below 250:
    // 249 sends it, while 250 or being on the ground does not, though the flag is still set.
    for (const Case c :
         {Case{3, 0, 0, 200, 0, false}, Case{4, 0, 0, 200, 1, true}, Case{0, 1, 0, 249, 1, true},
          Case{0, 1, 0, 250, 1, false}, Case{0, 1, 1, 200, 1, false}}) {
        // The button toggles with the controller installed, so the flag has to start at zero for
        // each row to be a first press.
        flight_director = {};
        flight_director.fd_mode_selector = c.fd_mode;
        sp177.sp177_installed = c.sp177;
        fake::set_var(kOnGroundVar, c.on_ground);
        fake::set_var(kSpeedVar, c.speed);
        refresh_host_value(HostVar::kOnGround);  // the systems gauge's refresh of the frame
        fake::panel().events.clear();
        plat::standin::clear_fsuipc_log();
        Click(toggle_go_around_gauge, 0);
        EXPECT_EQ(flight_director.go_around_flag, c.flag_after) << c.fd_mode << " " << c.speed;
        // Both offsets are written with zero exactly once per press, even in the first row, where
        // go-around itself is refused.
        EXPECT_EQ(Writes(0x07FC), std::vector<int32_t>{0});
        EXPECT_EQ(Writes(0x0800), std::vector<int32_t>{0});
        EXPECT_EQ(fake::count_events(kGoAroundSpeedEvent), c.speed_sent ? 1 : 0)
            << c.fd_mode << " " << c.speed;
        if (c.speed_sent) {
            EXPECT_EQ(fake::panel().events.back().value, 250u);
        }
    }
    // A second press with the controller puts the flag back.
    Click(toggle_go_around_gauge, 0);
    // The last row left the controller installed and the flag at 1, so this press is the second
    // one.
    EXPECT_EQ(flight_director.go_around_flag, 0);
}

TEST_F(AutopilotPanel, GoAroundButtonEngagesTheEprGoAroundPageWithTheAutothrottleArmed) {
    sp177.sp177_installed = 1;
    sp177.autothrottle_arm = 1;
    Click(toggle_go_around_gauge, 0);
    EXPECT_EQ(pdcs.pdcs_state[75], 22);
    EXPECT_EQ(pdcs.pdcs_state[74], 1);
    EXPECT_EQ(sp177.sp177_epr_request, 1.0);
}

// ---------------------------------------------------------------- ap
TEST_F(AutopilotPanel, PaddlesEngageAndTheLastOneOffDisconnects) {
    Click(ap_gauge, kApPaddleAArea);
    // The paddle on the A side is ap_paddle_2, and the one on the B side is ap_paddle_1.
    EXPECT_EQ(autopilot_engage.ap_paddle_2, 1);
    EXPECT_EQ(Events(), std::vector<uint32_t>{kApOn});
    EXPECT_EQ(Cues(), std::vector<std::string>{"zk732_paddle_on"});
    // The test plays the host's part here. With a paddle up and the host reporting engaged,
    // further updates must leave the paddle alone.
    air.ap_engaged = 1;
    Update(ap_gauge, 3);
    EXPECT_EQ(autopilot_engage.ap_paddle_2, 1);
    EXPECT_EQ(fake::count_events(kApOff), 0);

    fake::panel().events.clear();
    lamps_test::played().clear();
    Click(ap_gauge, kApPaddleAArea);
    EXPECT_EQ(autopilot_engage.ap_paddle_2, 0);
    EXPECT_EQ(Events(), (std::vector<uint32_t>{kPaddleOff, kApOff}));
    EXPECT_EQ(key_hooks.ap_disconnect_flag, 1);
    EXPECT_EQ(Cues(), (std::vector<std::string>{"zk732_paddles_off", "wmapdis"}));
    EXPECT_FLOAT_EQ(lamps_test::played().back().volume, volume_settings.ap_disc_volume);
    // The host has not followed yet: no second disconnect.
    Update(ap_gauge);
    EXPECT_EQ(fake::count_events(kApOff), 1);

    // A paddle later clears the warning.
    air.ap_engaged = 0;
    // The host has now followed and reports disengaged with both paddles down, so the next click
    // starts from a settled state. The shared area then raises both paddles at once.
    Update(ap_gauge);
    Click(ap_gauge, kApPaddleABArea);
    EXPECT_EQ(key_hooks.ap_disconnect_flag, 0);
    EXPECT_EQ(autopilot_engage.ap_paddle_1, 1);
    EXPECT_EQ(autopilot_engage.ap_paddle_2, 1);
}

TEST_F(AutopilotPanel, PaddleBOnlyOnSystemBAndItDropsWhenTheSelectorLeavesB) {
    // The system selector still stands at 0, so the B paddle does not move; it engages once the
    // selector is at 1.
    Click(ap_gauge, kApPaddleBArea);
    EXPECT_EQ(autopilot_engage.ap_paddle_1, 0);
    Click(ap_gauge, kApSystemRight);
    EXPECT_EQ(autopilot_engage.ap_system_selector, 1);
    Click(ap_gauge, kApPaddleBArea);
    EXPECT_EQ(autopilot_engage.ap_paddle_1, 1);
    EXPECT_EQ(fake::count_events(kApOn), 1);
    air.ap_engaged = 1;
    Click(ap_gauge, kApSystemRight);
    // Cleared after the selector click, so the disconnect event recorded below comes from the
    // gauge's next update, which finds the paddle up with the selector no longer at 1.
    fake::panel().events.clear();
    Update(ap_gauge);
    EXPECT_EQ(autopilot_engage.ap_paddle_1, 0);
    EXPECT_EQ(Events(), std::vector<uint32_t>{kApOff});
    EXPECT_EQ(key_hooks.ap_disconnect_flag, 1);
}

TEST_F(AutopilotPanel, HostAutopilotOffDropsThePaddlesAndResetsTheNavigationSelectorSevenUpdatesLater) {
    // Both paddles are up while the host reports the autopilot off, which the gauge takes as the
    // host having disconnected.
    autopilot_engage.ap_paddle_1 = 1;
    autopilot_engage.ap_paddle_2 = 1;
    autopilot_engage.ap_system_selector = 1;
    autopilot_engage.ap_nav_selector = 2;
    air.ap_engaged = 0;
    Update(ap_gauge);
    EXPECT_EQ(autopilot_engage.ap_paddle_1, 0);
    EXPECT_EQ(autopilot_engage.ap_paddle_2, 0);
    EXPECT_EQ(key_hooks.ap_disconnect_flag, 1);
    // kApOff is absent from this list, since the host is already off. The paddle-off cue appears
    // twice for the two paddles.
    EXPECT_EQ(Events(), (std::vector<uint32_t>{kPaddleOff, 66107, 65816, 65814, 66116, 65813, 65819}));
    EXPECT_EQ(Cues(), (std::vector<std::string>{"zk732_paddles_off", "zk732_paddles_off"}));
    lamps_test::played().clear();
    // The drop came in the update before these. Six more leave the navigation selector at 2, and
    // the seventh takes it to 0 with a single cue, although it passes two positions.
    Update(ap_gauge, 6);
    EXPECT_EQ(autopilot_engage.ap_nav_selector, 2);
    Update(ap_gauge);
    EXPECT_EQ(autopilot_engage.ap_nav_selector, 0);
    EXPECT_EQ(Cues(), std::vector<std::string>{"zk732_ap_mode_left"});
}

TEST_F(AutopilotPanel, PreInstallDisconnectsAnAutopilotEngagedWithoutPaddles) {
    // The host is engaged while both paddles are down, a state the gauge resolves when it is
    // installed, before any update has run.
    fake::set_var(kEngagedVar, 1);
    ap_gauge.callback(&ap_gauge, gauge::kPreInstall, 0);
    EXPECT_EQ(Events(), std::vector<uint32_t>{kApOff});
    EXPECT_EQ(key_hooks.ap_disconnect_flag, 1);
}

TEST_F(AutopilotPanel, SelectorsSendTheirHostEvents) {
    fake::set_var(kAltitudeVar, 8000.4);
    // Lets the gauge run once before the clicks; whatever that update sends is discarded, so the
    // count of three events covers the clicks alone.
    Update(ap_gauge);
    fake::panel().events.clear();
    Click(ap_gauge, kApPitchUp);  // TURB -> OFF
    Click(ap_gauge, kApPitchUp);  // OFF -> ALT HOLD
    Click(ap_gauge, kApPitchUp);  // at the stop
    ASSERT_EQ(fake::panel().events.size(), 3u);
    EXPECT_EQ(fake::panel().events[0].id, 66124u);
    EXPECT_EQ(fake::panel().events[0].value, 0u);
    EXPECT_EQ(fake::panel().events[1].id, 66124u);
    // The altitude of 8000.4 is sent cut to 8000. Three clicks give only two cues, as the one
    // against the stop is silent.
    EXPECT_EQ(fake::panel().events[1].value, 8000u);
    EXPECT_EQ(fake::panel().events[2].id, 65808u);
    EXPECT_EQ(Cues(), (std::vector<std::string>{"zk732_ap_alt_on", "zk732_ap_alt_on"}));

    fake::panel().events.clear();
    Click(ap_gauge, kApHeadingUp);
    Click(ap_gauge, kApHeadingUp);
    Click(ap_gauge, kApHeadingDown);
    // The event belongs to the position reached and not to the direction of turning: 66107 is sent
    // on arriving at the middle position both from below and from above.
    EXPECT_EQ(Events(), (std::vector<uint32_t>{66107, 66106, 66107}));

    // The system selector's cue needs the panel above 20 V.
    lamps_test::played().clear();
    // The selector still moves without panel power; only its sound is lost.
    electrical.panel_power_1_volts = 0;
    Click(ap_gauge, kApSystemRight);
    EXPECT_EQ(autopilot_engage.ap_system_selector, 1);
    EXPECT_TRUE(Cues().empty());
}

TEST_F(AutopilotPanel, AutoApproachCapturesTheLocalizerThenTheGlideslope) {
    autopilot_engage.ap_nav_selector = 2;
    autopilot_engage.ap_pitch_selector = 1;
    fake::set_var(jet::HostVar::kNav1CourseDeviation, 90);
    fake::set_var(jet::HostVar::kNav1Signal, 1);
    Update(ap_gauge);
    EXPECT_EQ(autopilot_engage.ap_lateral_capture, 0);
    // The size of the deviation counts and not its sign: 90 is outside the capture window and -80
    // inside. Capturing also moves the heading selector to 1.
    fake::set_var(jet::HostVar::kNav1CourseDeviation, -80);
    Update(ap_gauge);
    EXPECT_EQ(autopilot_engage.ap_lateral_capture, 1);
    EXPECT_EQ(autopilot_engage.ap_heading_selector, 1);

    fake::set_var(jet::HostVar::kGlideslopeValid, 1);
    fake::set_var(jet::HostVar::kToFromGate, 1);
    fake::set_var(jet::HostVar::kGlideslopeDeviation, -2);
    // Drops the events of the localizer phase, so the list below holds only what the glideslope
    // capture sends.
    fake::panel().events.clear();
    Update(ap_gauge);
    EXPECT_EQ(autopilot_engage.ap_glideslope_capture, 1);
    const std::vector<uint32_t> track = {65816, 66124, 66103, 66036, 66117, 66102, 66115};
    EXPECT_EQ(Events(), track);
    // The fourth event is 66036, the vertical speed command. Event values are unsigned, so a
    // descent of 770 ft/min travels as the two's complement of -770.
    EXPECT_EQ(fake::panel().events[3].value, static_cast<uint32_t>(-770));
}

}  // namespace

namespace {

// Control wheel steering: beyond +-99 of elevator input the pitch reference follows the pitch plus
// the input / -4000 (within +-35 degrees); paddle A's side then commands -(reference - pitch) x 4000
// ft/min within +-12000, given to the host in whole hundreds (pitch selector OFF: no turbulence
// limit).
TEST_F(AutopilotPanel, ControlWheelSteeringCommandsTheVerticalSpeed) {
    struct Case {
        double pitch;
        int16_t elevator;
        int16_t aileron;
        uint32_t sent;  // 66036's value, 0: none
    };
    // 4000 of elevator moves the reference by -1 degree, from 2 to 1, and -(1 - 2) x 4000 gives
    // 4000. 32767 moves it by about -8.19, which asks for 32767 and is held to 12000. From 30
    // degrees, -32767 would reach 38.19, stops at 35 and asks for -20000, held to -12000. 99 is
    // not yet beyond the threshold, and aileron alone commands no vertical speed.
    for (const Case c : {Case{2.0, 4000, 0, 4000}, Case{2.0, -2000, 0, static_cast<uint32_t>(-2000)},
                         Case{2.0, 32767, 0, 12000}, Case{30.0, -32767, 0, static_cast<uint32_t>(-12000)},
                         Case{2.0, 99, 0, 0}, Case{2.0, 0, 20000, 0}}) {
        autopilot_panel = {};
        autopilot_engage = {};
        autopilot_engage.ap_paddle_2 = 1;
        autopilot_engage.ap_pitch_selector = 1;
        air.ap_engaged = 1;
        fake::set_var(jet::HostVar::kUnnamed78, c.pitch);
        autopilot_panel.pitch_reference = c.pitch;  // held at the present pitch: nothing to command
        // A first update with the controls centred and the reference equal to the pitch lets the
        // gauge settle, so the event checked after the second update is due to the control input
        // alone.
        Update(ap_gauge);
        mirrors.fsuipc_in_3328 = c.elevator;
        mirrors.fsuipc_in_332a = c.aileron;
        fake::panel().events.clear();
        Update(ap_gauge);
        if (c.sent == 0) {
            EXPECT_EQ(fake::count_events(66036), 0) << c.elevator << " " << c.aileron;
        } else {
            ASSERT_EQ(fake::count_events(66036), 1) << c.elevator;
            EXPECT_EQ(fake::panel().events.back().value, c.sent) << c.elevator;
        }
    }
    // The pitch reference stops at 35 degrees.
    EXPECT_DOUBLE_EQ(autopilot_panel.pitch_reference, 2.0);
    // 30 + 32767 / 4000 would be about 38.19. The reference itself is stopped at 35, not just the
    // vertical speed derived from it.
    mirrors.fsuipc_in_3328 = -32767;
    fake::set_var(jet::HostVar::kUnnamed78, 30.0);
    Update(ap_gauge);
    EXPECT_DOUBLE_EQ(autopilot_panel.pitch_reference, 35.0);
}

TEST_F(AutopilotPanel, ControlWheelClicksWhenThePilotTakesOverAndLetsGo) {
    autopilot_engage.ap_paddle_2 = 1;
    air.ap_engaged = 1;
    mirrors.fsuipc_in_3328 = 500;
    // 500 is beyond the threshold of 99, so the pilot has taken over. Two updates with the input
    // held show that the first click sounds once and not on every update.
    Update(ap_gauge, 2);
    mirrors.fsuipc_in_3328 = 0;
    Update(ap_gauge);
    EXPECT_EQ(Cues(), (std::vector<std::string>{"zk732_ap_click1", "zk732_ap_click2"}));
}

TEST_F(AutopilotPanel, TurbulenceLimitsTheVerticalReference) {
    // The pitch selector is left at its starting position, TURB, where the steering test above
    // sets 1 for OFF. That alone brings the same input of 4000 down from a command of 4000 to 200.
    autopilot_engage.ap_paddle_2 = 1;
    air.ap_engaged = 1;
    mirrors.fsuipc_in_3328 = 4000;  // 4000 ft/min asked for
    Update(ap_gauge);
    EXPECT_EQ(fake::count_events(66036), 1);
    EXPECT_EQ(fake::panel().events.back().value, 200u);
}

}  // namespace
