// The flap pass: the flap requests step the handle, the target goes to the host until the flaps
// reach it, load relief, the hydraulic hold, alternate flaps and the stabiliser trim cutout.
#include <vector>

#include "aircraft/core/flap_detents.h"
#include "aircraft/core/key_hooks.h"
#include "tests/aircraft_flight_controls/flight_controls_fixture.h"

namespace {

using fc_test::cues;
using fc_test::FlightControls;
using fc_test::kElevatorTrimSet;
using fc_test::kFlapsSet;
using jet::flaps;
using jet::throttle_quadrant;

// Drives the flap pass through key requests, host flap positions, airspeed and hydraulic
// pressures, and checks the target detent and the events sent to the host. A request moves the
// handle, the handle normally sets the target, and the target is sent until the host's flaps are
// nearest to that detent. Load relief, the hydraulic hold and alternate flaps each replace the
// handle as the source of the target. A changed host value reaches the pass only with the next
// update(), which refreshes the tokens first.
class Flaps : public FlightControls {
protected:
    static void host_flaps(double position) { fake::set_var(jet::HostVar::kTrailingEdgeFlaps, position); }
    static void extend() { jet::key_hooks.flap_extend_request = 1; }
    static void retract() { jet::key_hooks.flap_retract_request = 1; }
    // The handle and the host's flaps at a detent, settled.
    void at_detent(uint8_t detent) {
        // Handle and host position must agree before the update, so that the target settles with
        // nothing left to send; the logs are then cleared for the test proper.
        throttle_quadrant.flap_handle_detent = detent;
        host_flaps(jet::flap_detents[detent]);
        update();
        clear_logs();
    }
};

// ---------------------------------------------------------------- handle requests
TEST_F(Flaps, RequestsStepTheHandleWithItsSoundAndNotPastItsEnds) {
    struct Case {
        uint8_t detent;
        bool extend;
        uint8_t after;
        int sounds;
    };
    // Both ends are covered: extending at 8 and retracting at 0 leave the handle in place and make
    // no sound.
    const Case cases[] = {{0, true, 1, 1},  {7, true, 8, 1},  {8, true, 8, 0},
                          {8, false, 7, 1}, {1, false, 0, 1}, {0, false, 0, 0}};
    for (const Case& c : cases) {
        SetUp();
        throttle_quadrant.flap_handle_detent = c.detent;
        c.extend ? extend() : retract();
        update();
        EXPECT_EQ(throttle_quadrant.flap_handle_detent, c.after) << int(c.detent) << " " << c.extend;
        EXPECT_EQ(played("FlapHandle"), c.sounds) << int(c.detent);
        // The request is used up even at an end stop, where the handle could not move.
        EXPECT_EQ(jet::key_hooks.flap_extend_request + jet::key_hooks.flap_retract_request, 0);
        // The handle sound shares the gear handle's volume setting and plays on the panel stream.
        for (const fc_test::Cue& cue : cues) {
            EXPECT_EQ(cue.stream, jet::audio_streams[jet::kPanelStream]);
            EXPECT_FLOAT_EQ(cue.volume, jet::volume_settings.gear_handle_volume);
        }
    }
}

// One update serves one request. Were both served together, the handle would end at 3 again and
// the intermediate detent 2 would not be seen.
TEST_F(Flaps, RetractIsServedFirstAndTheExtendWaitsAnUpdate) {
    throttle_quadrant.flap_handle_detent = 3;
    extend();
    retract();
    update();
    EXPECT_EQ(throttle_quadrant.flap_handle_detent, 2);
    EXPECT_EQ(jet::key_hooks.flap_extend_request, 1);
    update();
    EXPECT_EQ(throttle_quadrant.flap_handle_detent, 3);
}

// Only the cue depends on the sound flag; the handle still moves.
TEST_F(Flaps, HandleSoundNeedsSoundsEnabled) {
    jet::sound_enabled = 0;
    extend();
    update();
    EXPECT_EQ(throttle_quadrant.flap_handle_detent, 1);
    EXPECT_TRUE(cues.empty());
}

// ---------------------------------------------------------------- target to the host
TEST_F(Flaps, TheTargetGoesOutEveryUpdateUntilTheHostsFlapsReachIt) {
    at_detent(0);
    extend();
    update();
    EXPECT_EQ(flaps.flap_target_detent, 1);
    EXPECT_EQ(sent(kFlapsSet), std::vector<uint32_t>{2048});
    update(2);
    EXPECT_EQ(sent(kFlapsSet), (std::vector<uint32_t>{2048, 2048, 2048}));
    // 300 is 110 from detent 1 at 410 and 300 from detent 0, so the target counts as reached
    // before the flaps are exactly there, and sending stops.
    host_flaps(300);  // nearer detent 1 than 0
    clear_logs();
    update(3);
    EXPECT_TRUE(sent(kFlapsSet).empty());

    extend();
    update();
    EXPECT_EQ(sent(kFlapsSet), std::vector<uint32_t>{4096});
    at_detent(8);
    EXPECT_EQ(flaps.flap_target_detent, 8);
    // Detent 7's position while the target is 8, so the pass has to send again.
    host_flaps(12288);
    update();
    EXPECT_EQ(sent(kFlapsSet), std::vector<uint32_t>{16383}) << "detent 8 is capped at 16383";
}

// ---------------------------------------------------------------- load relief
TEST_F(Flaps, LoadReliefDropsToDetent7Above158KnotsAndReturnsBelow148) {
    at_detent(8);
    struct Step {
        double knots;
        double host_flaps;
        int32_t target;
        int32_t relief;
    };
    // The steps run in order without a new SetUp(), because relief depends on what went before:
    // 150 kt keeps it on, though the same speed would not start it. It also stays on once the
    // flaps have come back to 12288.
    const Step steps[] = {
        {158.0, 16383.0, 8, 0},  // not above 158
        {160.0, 16383.0, 7, 1}, {160.0, 12288.0, 7, 1},
        {150.0, 12288.0, 7, 1}, {148.0, 12288.0, 7, 1},  // not below 148
        {147.9, 12288.0, 8, 0},                          // the handle is taken again
        {147.9, 16383.0, 8, 0},
    };
    for (const Step& s : steps) {
        jet::air.indicated_airspeed = s.knots;
        host_flaps(s.host_flaps);
        update();
        EXPECT_EQ(flaps.flap_target_detent, s.target) << s.knots << " kt, flaps " << s.host_flaps;
        EXPECT_EQ(flaps.flap_load_relief, s.relief) << s.knots;
    }
}

// Detent 7 is position 12288, which is not beyond flaps 30, so even 200 kt brings no relief.
TEST_F(Flaps, LoadReliefNeedsTheFlapsBeyondFlaps30) {
    at_detent(7);
    jet::air.indicated_airspeed = 200.0;
    update(3);
    EXPECT_EQ(flaps.flap_load_relief, 0);
    EXPECT_EQ(flaps.flap_target_detent, 7);
}

// ---------------------------------------------------------------- hydraulic hold
TEST_F(Flaps, WithoutSystemATheFlapsHoldAtTheNearestDetentSentOnceAndAgainAfterAKey) {
    at_detent(0);
    extend();
    update();
    extend();
    update();
    // 1500 is 548 from 2048 and 681 from 819, so the nearest detent is 3 although the handle is at
    // 2. This update still has pressure and records the position the hold will use.
    host_flaps(1500);  // on the way, nearer 2048 (flaps 5) than 819
    update();
    clear_logs();

    // 1499 already counts as too low to move the flaps.
    jet::hydraulics.hydraulic_pressure[0] = 1499;
    host_flaps(1600);  // the host's flaps still run on: the hold is at where they stopped
    update(5);
    EXPECT_EQ(flaps.flaps_frozen, 1);
    EXPECT_EQ(flaps.flap_target_detent, 3);
    EXPECT_DOUBLE_EQ(flaps.flaps_frozen_position, 1500.0);
    // Five updates but one event: the hold sends detent 3 as 3 * 2048 = 6144 and then stays quiet.
    EXPECT_EQ(sent(kFlapsSet), std::vector<uint32_t>{6144});

    clear_logs();
    // Goes through the real key handler rather than extend(), since the handler is what makes the
    // hold be sent again. Without that, the host's own reaction to the key could move the flaps.
    jet::key_event_handler(65758, 0, nullptr);  // the host's flap extend key
    update(3);
    EXPECT_EQ(sent(kFlapsSet), std::vector<uint32_t>{6144}) << "sent again after a flap key";
    EXPECT_EQ(throttle_quadrant.flap_handle_detent, 3) << "the handle moves";
    EXPECT_EQ(flaps.flap_target_detent, 3) << "the flaps do not";

    clear_logs();
    // With pressure back the hold ends and its sent flag is reset, so a later hold is sent afresh.
    jet::hydraulics.hydraulic_pressure[0] = 3000;
    update();
    EXPECT_EQ(flaps.flaps_frozen, 0);
    EXPECT_EQ(jet::key_hooks.flap_hold_sent, 0);
    EXPECT_EQ(flaps.flap_target_detent, 3) << "the handle taken again";
}

// ---------------------------------------------------------------- alternate flaps
struct AlternateCase {
    uint8_t position_switch;
    int32_t standby;
    double host_flaps;
    int32_t target;
    int32_t frozen;
    const char* why;
};
// Going up on standby, the flaps retract fully only from 819 or less; at 820 the target stays at
// detent 2. With the position switch off or standby pressure at 1499 the flaps hold at the nearest
// detent, 4 for 4096.
const AlternateCase kAlternateCases[] = {
    {1, 3000, 0.0, 8, 0, "down"},
    {2, 3000, 0.0, 0, 0, "up, flaps already up"},
    {2, 3000, 819.0, 0, 0, "up, flaps at 819"},
    {2, 3000, 820.0, 2, 0, "up, flaps beyond 819: not below detent 2 on standby"},
    {0, 3000, 4096.0, 4, 1, "position switch off: held"},
    {1, 1499, 4096.0, 4, 1, "standby low: held"},
};

TEST_F(Flaps, AlternateFlapsRunOnTheStandbySystem) {
    for (const AlternateCase& c : kAlternateCases) {
        SetUp();
        jet::hydraulics.hydraulic_pressure[0] = 0;
        jet::hydraulics.hydraulic_pressure[2] = c.standby;
        jet::hydraulics.alternate_flaps_switch = 1;
        jet::hydraulics.alternate_flaps_position_switch = c.position_switch;
        // Set by hand because no update with pressure has run in this row to record where the
        // flaps are.
        flaps.flaps_frozen_position = c.host_flaps;
        host_flaps(c.host_flaps);
        update();
        EXPECT_EQ(flaps.flap_target_detent, c.target) << c.why;
        EXPECT_EQ(flaps.flaps_frozen, c.frozen) << c.why;
        // An event is expected when the target differs from the host's nearest detent, or when the
        // flaps are held. The held rows are already at detent 4, yet the hold still sends 8192
        // once.
        if (c.target != jet::nearest_flap_detent(c.host_flaps) || c.frozen != 0) {
            EXPECT_EQ(sent(kFlapsSet), std::vector<uint32_t>{jet::flap_handle_value(c.target)}) << c.why;
        } else {
            EXPECT_TRUE(sent(kFlapsSet).empty()) << c.why;
        }
    }
}

// ---------------------------------------------------------------- stabiliser trim cutout
TEST_F(Flaps, TrimCutoutHoldsTheTrimWhereItWasInTheTrimControlsUnits) {
    // The held trim differs from the current one at -900 from the start, so the silence of the
    // first two updates is due to the switch alone.
    throttle_quadrant.stab_trim_cutout_value = -1200;
    jet::mirrors.fsuipc_in_0bc0 = -900;
    update(2);
    EXPECT_TRUE(sent(kElevatorTrimSet).empty()) << "cutout off";

    throttle_quadrant.stab_trim_cutout_switch = 1;
    update(2);
    // Event values are unsigned, so the negative trim travels as its 32-bit two's complement. It
    // goes out on each update until the trim read back equals the held value.
    EXPECT_EQ(sent(kElevatorTrimSet),
              (std::vector<uint32_t>{static_cast<uint32_t>(-1200), static_cast<uint32_t>(-1200)}));
    clear_logs();
    jet::mirrors.fsuipc_in_0bc0 = -1200;
    update(3);
    EXPECT_TRUE(sent(kElevatorTrimSet).empty()) << "the trim is where it was";
}

}  // namespace
