// The effects gauge's callouts, minimums and takeoff calls, its loops and its one-shot cues.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "effects_fixture.h"

namespace effects_test {
namespace {

using jet::HostVar;

// Adds a flight by radio height to the base fixture. Tests compare the whole list of played cues,
// so anything that sounds besides a callout makes them fail.
class Callouts : public EffectsTest {
protected:
    void SetUp() override {
        EffectsTest::SetUp();
        jet::air.on_ground = 0;
        Var(HostVar::kGearHandle, 16383);  // gear down: no PULL UP on the way
        // Moving the gear handle plays a cue of its own. These updates let it sound, and the clear
        // after them keeps it out of the lists the tests compare.
        Update(4);
        calls().clear();
    }
    // Flies to `metres` in steps of at most 1 m at `vs` ft/min, one update a step.
    void FlyTo(double metres, double vs) {
        // The vertical speed is set apart from the direction of travel, and the two need not
        // agree; one test descends with a climb rate on purpose.
        jet::air.vertical_speed_fpm = vs;
        // Starts from the height the last leg ended at, so successive calls join into one flight.
        double h = jet::host_value(HostVar::kRadioHeightMetres);
        while (h != metres) {
            // The clamp makes the last step land exactly on the target, which the loop's exact
            // comparison needs to end. From 0 to 2.5 the heights are 1, 2 and 2.5.
            h = metres > h ? std::min(metres, h + 1.0) : std::max(metres, h - 1.0);
            Var(HostVar::kRadioHeightMetres, h);
            Update();
        }
        // One more update at the final height, which also guarantees an update when the aircraft
        // is already there.
        Update();
    }
};

TEST_F(Callouts, NoCalloutSoundsBeforeTheAircraftWasOnceAboveItsRearmHeight) {
    // Never above 30.6 m, the lowest re-arm height, since load.
    for (int32_t& done : jet::effects.callout_done) done = 1;
    // The fixture starts at 3000 m, so the height is lowered before the first update; one update
    // up there would let the callouts re-arm.
    Var(HostVar::kRadioHeightMetres, 30.0);
    Update();
    FlyTo(0.0, -800.0);
    EXPECT_TRUE(Played().empty());
    // From 300 m the calls whose re-arm heights lie below it sound, the 1000 and 2500 do not.
    FlyTo(300.0, 1000.0);
    FlyTo(0.0, -800.0);
    EXPECT_EQ(Played(), (std::vector<std::string>{"zk732_500", "zk732_100", "zk732_50", "zk732_40",
                                                  "zk732_30", "zk732_20", "zk732_10"}));
}

TEST_F(Callouts, ADescentFromHighPlaysEachCalloutOnceInOrder) {
    // The climb passes every re-arm height, and the log is cleared after it so that only the
    // descent is compared.
    FlyTo(1000.0, 1000.0);
    calls().clear();
    FlyTo(0.0, -800.0);
    EXPECT_EQ(Played(),
              (std::vector<std::string>{"zk732_2500", "zk732_1000", "zk732_500", "zk732_100", "zk732_50",
                                        "zk732_40", "zk732_30", "zk732_20", "zk732_10"}));
    const AudioCall* c = LastPlay("zk732_1000");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->handle, kStreams[jet::kCalloutStream]);
    // The log keeps the volume as a double, so it is narrowed back before the comparison with the
    // float setting.
    EXPECT_FLOAT_EQ(static_cast<float>(c->value), jet::volume_settings.alt_callout_volume);
}

TEST_F(Callouts, EachCalloutSoundsJustBelowItsTrigger) {
    const struct {
        const char* cue;
        double above, below;  // metres either side of the trigger
    } rows[] = {{"zk732_2500", 764.1, 763.9}, {"zk732_1000", 310.1, 309.9}, {"zk732_500", 155.1, 154.9},
                {"zk732_100", 32.6, 32.4},    {"zk732_50", 17.3, 17.2},     {"zk732_40", 13.25, 13.15},
                {"zk732_30", 11.2, 11.1},     {"zk732_20", 8.15, 8.05},     {"zk732_10", 5.1, 5.0}};
    // A single update at 1000 m with a climb rate arms all nine calls at once, with no need to fly
    // there.
    Var(HostVar::kRadioHeightMetres, 1000.0);
    jet::air.vertical_speed_fpm = 500.0;
    Update();
    jet::air.vertical_speed_fpm = -500.0;
    // The log is not cleared between rows, so a count of 0 just above the trigger also proves that
    // no earlier row played this cue. The rows must stay in descending order.
    for (const auto& r : rows) {
        Var(HostVar::kRadioHeightMetres, r.above);
        Update();
        EXPECT_EQ(PlayCount(r.cue), 0) << r.cue;
        Var(HostVar::kRadioHeightMetres, r.below);
        Update();
        EXPECT_EQ(PlayCount(r.cue), 1) << r.cue;
    }
}

TEST_F(Callouts, AGoAroundToFourHundredMetresRearmsTheThousandAndFiveHundredButNotTheTwentyFiveHundred) {
    FlyTo(1000.0, 1000.0);
    FlyTo(200.0, -800.0);
    ASSERT_EQ(PlayCount("zk732_1000"), 1);
    // 400 m is above the 397 m at which the thousand is re-armed but too low for the twenty-five
    // hundred, which therefore stays done.
    FlyTo(400.0, 1500.0);  // climbing: nothing sounds
    calls().clear();
    // The descent ends at 100 m, well above the 32.5 m or so where the next call would join the
    // list.
    FlyTo(100.0, -800.0);
    EXPECT_EQ(Played(), (std::vector<std::string>{"zk732_1000", "zk732_500"}));
}

TEST_F(Callouts, TheThousandIsRearmedAbove397MetresWhateverTheOthersState) {
    FlyTo(1000.0, 1000.0);
    FlyTo(300.0, -800.0);
    // Whole metre steps from 300 reach 397.0 exactly, so this tests the limit itself: the
    // comparison must be strict.
    FlyTo(397.0, 500.0);
    calls().clear();
    FlyTo(300.0, -800.0);
    EXPECT_EQ(PlayCount("zk732_1000"), 0) << "397 m is not above 397 m";
    FlyTo(398.0, 500.0);
    calls().clear();
    FlyTo(300.0, -800.0);
    EXPECT_EQ(Played(), (std::vector<std::string>{"zk732_1000"}));
}

TEST_F(Callouts, NothingIsCalledOnTheGroundOrWhileClimbing) {
    FlyTo(1000.0, 1000.0);
    // The height falls through three triggers, but the vertical speed is positive, and that alone
    // must keep the calls silent.
    FlyTo(100.0, 300.0);  // a climb rate while passing the triggers
    EXPECT_TRUE(Played().empty());
    jet::air.on_ground = 1;
    // Now the descent rate is right and the remaining triggers are passed, so only the on-ground
    // flag holds the calls back.
    FlyTo(0.0, -800.0);
    EXPECT_TRUE(Played().empty());
}

// These calls work from the radio height in feet. The host's height in metres stays at the
// fixture's 3000, so no altitude callout mixes into the lists.
class Minimums : public Callouts {
protected:
    // Radio height in feet, one update.
    void At(double feet, double vs) {
        jet::air.radio_height_ft = feet;
        jet::air.vertical_speed_fpm = vs;
        Update();
    }
};

TEST_F(Minimums, ApproachingMinimumsAt110FeetAboveAndMinimumsAtTheDecisionHeight) {
    jet::radio_altimeter.decision_height_setting = 200;
    At(701.0, 600.0);  // 500 ft above, climbing faster than 500 ft/min: armed
    calls().clear();
    // Each row lists all cues since the clear, not just the new ones. Both limits are strict: with
    // a setting of 200, 310 is exactly 110 above and silent while 309 sounds, and 200 is silent
    // while 199 sounds.
    const struct {
        double feet;
        std::vector<std::string> cues;
    } steps[] = {{400.0, {}},
                 {310.0, {}},
                 {309.0, {"zk732_app_min"}},
                 {250.0, {"zk732_app_min"}},
                 {200.0, {"zk732_app_min"}},
                 {199.0, {"zk732_app_min", "zk732_minimums"}},
                 {100.0, {"zk732_app_min", "zk732_minimums"}}};
    for (const auto& s : steps) {
        At(s.feet, -700.0);
        EXPECT_EQ(Played(), s.cues) << s.feet;
    }
}

TEST_F(Minimums, TheCallsAreRearmedOnlyWhenClimbingFast500FeetAboveTheDecisionHeight) {
    jet::radio_altimeter.decision_height_setting = 300;
    // 600 ft above the setting and climbing at 600 ft/min, so both conditions for arming hold with
    // room to spare.
    At(900.0, 600.0);
    At(250.0, -700.0);
    ASSERT_EQ(PlayCount("zk732_minimums"), 1);
    At(900.0, 400.0);  // high enough but climbing too slowly
    At(250.0, -700.0);
    EXPECT_EQ(PlayCount("zk732_minimums"), 1);
    At(800.0, 501.0);  // exactly 500 above is not above
    At(250.0, -700.0);
    EXPECT_EQ(PlayCount("zk732_minimums"), 1);
    // One foot and one ft/min past the limits is enough, and the count rises to 2 on the next
    // descent.
    At(801.0, 501.0);
    At(250.0, -700.0);
    EXPECT_EQ(PlayCount("zk732_minimums"), 2);
    EXPECT_EQ(LastPlay("zk732_minimums")->handle, kStreams[jet::kCalloutStream]);
}

TEST_F(Minimums, WithADecisionHeightOfZeroNeitherCallSounds) {
    jet::radio_altimeter.decision_height_setting = 0;
    At(900.0, 600.0);
    At(50.0, -700.0);
    // A height below zero is under even a setting of 0, so a plain comparison would sound the
    // call; zero has to switch both calls off.
    At(-5.0, -700.0);
    EXPECT_EQ(PlayCount("zk732_minimums"), 0);
    EXPECT_EQ(PlayCount("zk732_app_min"), 0);
}

class TakeoffCalls : public EffectsTest {
protected:
    void SetUp() override {
        EffectsTest::SetUp();
        // On-ground is set through the host variable here, while Callouts writes the aircraft's
        // own field.
        Var(HostVar::kOnGround, 1);
        jet::air.indicated_airspeed = 0.0;
        Update();  // below 50 knots on the ground: armed
        calls().clear();
    }
    // Advances one knot per update from the current speed up to and including to_knots. The
    // current speed is run once more at the start, and nothing happens if it is already above the
    // target.
    void Roll(double to_knots) {
        for (double ias = jet::air.indicated_airspeed; ias <= to_knots; ias += 1.0) {
            jet::air.indicated_airspeed = ias;
            Update();
        }
    }
};

TEST_F(TakeoffCalls, ARollGivesEightyKnotsVOneAndRotateAtTheBugs) {
    jet::airspeed_indicator.speed_bugs[0] = 131;
    jet::airspeed_indicator.speed_bugs[1] = 140;
    const struct {
        // The lists build up along the roll. Each call needs a speed above its limit: 80, 131 and
        // 140 are still silent, 81 and 132 sound, and the rotate call has come by 160.
        double knots;
        std::vector<std::string> cues;
    } steps[] = {{80, {}},
                 {81, {"zk732_eighty_knots"}},
                 {131, {"zk732_eighty_knots"}},
                 {132, {"zk732_eighty_knots", "zk732_vee_one"}},
                 {140, {"zk732_eighty_knots", "zk732_vee_one"}},
                 {160, {"zk732_eighty_knots", "zk732_vee_one", "zk732_rotate"}}};
    for (const auto& s : steps) {
        Roll(s.knots);
        EXPECT_EQ(Played(), s.cues) << s.knots;
    }
    EXPECT_EQ(LastPlay("zk732_rotate")->handle, kStreams[jet::kCalloutStream]);
}

// The speed bugs are not set here, so the values they start with must bring both speed calls
// within the roll to 170 knots.
TEST_F(TakeoffCalls, TheOptionsSilenceTheirCallsOnly) {
    const struct {
        int32_t no_80, no_vspeeds;
        std::vector<std::string> cues;
    } cases[] = {{0, 0, {"zk732_eighty_knots", "zk732_vee_one", "zk732_rotate"}},
                 {1, 0, {"zk732_vee_one", "zk732_rotate"}},
                 {0, 1, {"zk732_eighty_knots"}},
                 {1, 1, {}}};
    for (const auto& c : cases) {
        jet::options.no_80_knots_call = c.no_80;
        jet::options.no_vspeed_calls = c.no_vspeeds;
        // Standing still on the ground for one update re-arms the calls that the previous case
        // used up.
        jet::air.indicated_airspeed = 0.0;
        Update();
        calls().clear();
        Roll(170.0);
        EXPECT_EQ(Played(), c.cues) << c.no_80 << " " << c.no_vspeeds;
    }
}

TEST_F(TakeoffCalls, EightyKnotsFirstReachedInTheAirSetsTheFlagWithoutACall) {
    Var(HostVar::kOnGround, 0);
    // Passing 80 knots in the air uses up the call silently, which is why being fast on the ground
    // afterwards gives nothing.
    Roll(170.0);
    EXPECT_TRUE(Played().empty());
    Var(HostVar::kOnGround, 1);  // landed and still fast: no call, no re-arm
    Roll(171.0);
    EXPECT_TRUE(Played().empty());
    // Below 50 knots on the ground the call is armed again, and the next roll sounds it.
    jet::air.indicated_airspeed = 49.0;
    Update();
    Roll(85.0);
    EXPECT_EQ(Played(), (std::vector<std::string>{"zk732_eighty_knots"}));
}

TEST_F(EffectsTest, TheFourHundredHertzToneStartsOnceWithTheBatteryAndStopsWhenItGoesOff) {
    Var(HostVar::kBatteryMaster, 1);
    // Many updates with the battery on must still give one play, since the loop is started once
    // and not on each update.
    Update(50);
    ASSERT_EQ(PlayCount("yv732_400hz"), 1);
    // Copied, because LastPlay points into the log and the stop recorded later may move the log's
    // storage.
    const AudioCall tone = *LastPlay("yv732_400hz");
    EXPECT_EQ(tone.handle, kStreams[jet::kSystemsStream]);
    EXPECT_FLOAT_EQ(static_cast<float>(tone.value), jet::volume_settings.tone_400hz_volume);
    EXPECT_TRUE(Entries("stop").empty());
    Var(HostVar::kBatteryMaster, 0);
    Update(5);
    ASSERT_EQ(Entries("stop").size(), 1u);
    // A stop takes the handle that the play returned, not the stream it was played on.
    EXPECT_EQ(Entries("stop")[0].handle, tone.result);
    EXPECT_EQ(Entries("stop")[0].value, 1.0);
}

TEST_F(EffectsTest, ALoopAskedForBeforeTheStreamsExistStartsOnceTheyDo) {
    for (uint32_t& s : jet::audio_streams) s = 0;
    jet::audio_state.streams_created = 0;
    Var(HostVar::kBatteryMaster, 1);
    Update(20);
    // The recorder logs a play even on stream 0, so a count of zero means the gauge did not try at
    // all. It must also not note the loop as running, or it would never start below.
    EXPECT_EQ(PlayCount("yv732_400hz"), 0);
    for (int k = 0; k < 4; ++k) jet::audio_streams[k] = kStreams[k];
    jet::audio_state.streams_created = 1;
    Update(20);
    ASSERT_EQ(PlayCount("yv732_400hz"), 1);
    EXPECT_EQ(LastPlay("yv732_400hz")->handle, kStreams[jet::kSystemsStream]);
}

TEST_F(EffectsTest, TheFireBellAndAirConditioningLoopsFollowTheirConditions) {
    Var(HostVar::kBatteryMaster, 1);
    jet::throttle_quadrant.fire_bell_state = 2;
    jet::pressurisation.packs_running = 1;
    Update(3);
    EXPECT_EQ(PlayCount("zk732_fire_bell"), 1);
    EXPECT_EQ(PlayCount("zk732_air_cond_run"), 1);
    const uint32_t bell = LastPlay("zk732_fire_bell")->result;
    const uint32_t packs = LastPlay("zk732_air_cond_run")->result;
    // State 1 is not silence by being zero: only the change away from 2 has to stop the bell.
    jet::throttle_quadrant.fire_bell_state = 1;
    jet::pressurisation.packs_running = 0;
    Update();
    std::vector<uint32_t> stopped;
    for (const AudioCall& c : Entries("stop")) stopped.push_back(c.handle);
    // The battery stays on, so the 400 Hz tone must not appear among the stops. The order is fixed
    // too, bell before packs.
    EXPECT_EQ(stopped, (std::vector<uint32_t>{bell, packs}));
}

TEST_F(EffectsTest, TheTakeoffConfigurationHornSoundsForEachBadSettingWithThrustUp) {
    struct Case {
        double flaps, spoilers, trim;
        bool horn;
    };
    // The rows sit close to the limits. Flaps of 409 pass while 408 and 10241 do not, spoilers of
    // 250 pass while 251 do not, and a trim of -0.2441 passes while -0.25 and 0.07 do not.
    const Case cases[] = {
        {1000, 0, 0.0, false},  {408, 0, 0.0, true},   {10241, 0, 0.0, true},      {1000, 251, 0.0, true},
        {1000, 0, -0.25, true}, {1000, 0, 0.07, true}, {409, 250, -0.2441, false},
    };
    Var(HostVar::kOnGround, 1);
    Var(HostVar::kGearHandle, 16383);
    Var(HostVar::kEngine1Thrust, 6000);
    Var(HostVar::kThrottle1Lever, 12000);
    Var(HostVar::kThrottle2Lever, 12000);
    for (const Case& c : cases) {
        // Forgets the horn started by the previous case; otherwise a loop already running would
        // not be played again and the count would be 0.
        jet::effects = {};
        calls().clear();
        Var(HostVar::kTrailingEdgeFlaps, c.flaps);
        Var(HostVar::kSpoilersPosition, c.spoilers);
        Var(HostVar::kElevatorTrim, c.trim);
        Update();
        EXPECT_EQ(PlayCount("zk732_takeoff_config"), c.horn ? 1 : 0)
            << c.flaps << " " << c.spoilers << " " << c.trim;
    }
}

TEST_F(EffectsTest, TheGearHornSoundsInItsThreeCasesAndOnlyTheFirstCanBeSilenced) {
    struct Case {
        bool ground;
        double lever, flaps, gear, spoilers;
        int32_t enabled;
        bool horn;
    };
    // In the row for case 3 the aircraft is on the ground, thrust is up and the horn is silenced,
    // so case 1 cannot be the source and the flaps of 10241 with the gear up must sound it.
    const Case cases[] = {
        {false, 1000, 1000, 0, 0, 1, true},       // 1: thrust back, flaps out, gear up
        {false, 1000, 1000, 0, 0, 0, false},      // 1 silenced
        {false, 1000, 1000, 16383, 0, 1, false},  // gear down
        {false, 3000, 1000, 0, 0, 1, false},      // thrust up
        {false, 3000, 1000, 16383, 10, 1, true},  // 2: speed brake out with flaps
        {true, 3000, 10241, 0, 0, 0, true},       // 3: landing flaps, gear up, even on the ground
        {true, 1000, 1000, 0, 0, 1, false},       // 1 needs the air
    };
    for (const Case& c : cases) {
        // Each case starts with no horn running, so that a play count of 1 means this row's
        // settings started it.
        jet::effects = {};
        calls().clear();
        Var(HostVar::kOnGround, c.ground ? 1 : 0);
        Var(HostVar::kThrottle1Lever, c.lever);
        Var(HostVar::kThrottle2Lever, c.lever);
        Var(HostVar::kTrailingEdgeFlaps, c.flaps);
        Var(HostVar::kGearHandle, c.gear);
        Var(HostVar::kSpoilersPosition, c.spoilers);
        Var(HostVar::kUnnamed327, c.spoilers);
        jet::aural_effects.throttle_sound_state = c.enabled;
        Update();
        EXPECT_EQ(PlayCount("zk732_continuous_horn"), c.horn ? 1 : 0)
            << c.ground << " " << c.lever << " " << c.flaps << " " << c.gear << " " << c.enabled;
    }
}

TEST_F(EffectsTest, TheParkingBrakeSoundsOnceEachWay) {
    // Lets the gauge take in the starting position first, so that only the move below counts as a
    // change.
    Update(4);
    calls().clear();
    Var(HostVar::kParkingBrake, 32767);
    Update(6);
    EXPECT_EQ(Played(), (std::vector<std::string>{"zk732_park_brake_set"}));
    EXPECT_EQ(LastPlay("zk732_park_brake_set")->handle, kStreams[jet::kPanelStream]);
    calls().clear();
    Var(HostVar::kParkingBrake, 0);
    Update(6);
    EXPECT_EQ(Played(), (std::vector<std::string>{"zk732_park_brake_release"}));
}

TEST_F(EffectsTest, TheGearHandleSoundsOnceAtEitherEndOfItsTravel) {
    Update(4);
    calls().clear();
    Var(HostVar::kGearHandle, 16383);
    Update(6);
    EXPECT_EQ(PlayCount("zk732_landing"), 1);
    // The log is not cleared between the moves, and both ends use the same cue, so the second move
    // brings the count to 2.
    Var(HostVar::kGearHandle, 0);
    Update(6);
    EXPECT_EQ(PlayCount("zk732_landing"), 2);
    EXPECT_FLOAT_EQ(static_cast<float>(LastPlay("zk732_landing")->value),
                    jet::volume_settings.gear_handle_volume);
}

TEST_F(EffectsTest, TheReverserCuesSoundOnTheGroundWhileTheLeverSamplesDiffer) {
    Var(HostVar::kOnGround, 1);
    Var(HostVar::kEngine1Thrust, 1000);
    Var(HostVar::kEngine2Thrust, 1000);
    Var(HostVar::kThrottle2Lever, 0);
    Update(10);
    calls().clear();
    // Into reverse the expected cue is zk732_reverse_off, and the way back to 0 gives
    // zk732_reverse_on. The cue can repeat while the samples differ, so one to three plays are
    // accepted.
    Var(HostVar::kThrottle2Lever, -4000);
    Update(10);
    const int into_reverse = PlayCount("zk732_reverse_off");
    EXPECT_GE(into_reverse, 1);
    EXPECT_LE(into_reverse, 3);
    EXPECT_EQ(PlayCount("zk732_reverse_on"), 0);
    calls().clear();
    Var(HostVar::kThrottle2Lever, 0);
    Update(10);
    EXPECT_GE(PlayCount("zk732_reverse_on"), 1);
    EXPECT_LE(PlayCount("zk732_reverse_on"), 3);
    EXPECT_EQ(PlayCount("zk732_reverse_off"), 0);
}

TEST_F(EffectsTest, TheEngineStallPatternPlaysAtItsCountsAndRepeatsEvery181Updates) {
    Var(HostVar::kOnGround, 0);
    Var(HostVar::kUnnamed67, 1);
    Var(HostVar::kEngine1Thrust, 9000);
    std::vector<int> at;
    // 362 is two full patterns of 181 updates. Clearing the log before each update ties any cue
    // found to that very update.
    for (int k = 1; k <= 362; ++k) {
        calls().clear();
        Update();
        if (const AudioCall* c = LastPlay("zk732_stall1"); c != nullptr) {
            at.push_back(k);
            EXPECT_EQ(c->handle, kStreams[jet::kPanelStream]);
            EXPECT_FLOAT_EQ(static_cast<float>(c->value), 4.0f);
        }
    }
    // The second seven are the first seven plus 181: 10 gives 191, 55 gives 236 and 80 gives 261.
    EXPECT_EQ(at, (std::vector<int>{10, 20, 30, 40, 50, 55, 80, 191, 201, 211, 221, 231, 236, 261}));
}

class Wipers : public EffectsTest {
protected:
    // Runs to the next update on which the wipers are looked at.
    static void NextWiperUpdate() {
        // The wipers are looked at only at a certain frame phase, and 14 makes the next update
        // reach it, so a test need not count updates. The phase then goes back to 0 for a known
        // start.
        jet::frame.frame_phase = 14;
        Update();
        jet::frame.frame_phase = 0;
    }
};

TEST_F(Wipers, EachRunningPositionPlaysItsLoopAndParkPlaysTheParkCueOnce) {
    jet::wipers.wiper_state = 3;
    NextWiperUpdate();
    ASSERT_EQ(PlayCount("zk732_wipers_2"), 1);
    // The copy keeps the sound's handle after the log is cleared, for the check on the stop.
    const AudioCall loop = *LastPlay("zk732_wipers_2");
    EXPECT_EQ(loop.handle, kStreams[jet::kFlapStream]);
    // A longer run followed by another look at the wipers, with the position unchanged: the loop
    // must not be started again.
    Update(17);
    NextWiperUpdate();
    EXPECT_EQ(PlayCount("zk732_wipers_2"), 1) << "started once";
    // A change from one running position to another has to stop the old loop and start the new one
    // on the same look.
    jet::wipers.wiper_state = 5;
    calls().clear();
    NextWiperUpdate();
    ASSERT_EQ(Entries("stop").size(), 1u);
    EXPECT_EQ(Entries("stop")[0].handle, loop.result);
    EXPECT_EQ(Entries("stop")[0].value, 0.0) << "the wiper loops stop with flag 0";
    EXPECT_EQ(PlayCount("zk732_wipers_4"), 1);
    jet::wipers.wiper_state = 0;
    calls().clear();
    NextWiperUpdate();
    EXPECT_EQ(Entries("stop").size(), 1u);
    EXPECT_EQ(Played(), (std::vector<std::string>{"zk732_wipers_park"}));
    EXPECT_EQ(LastPlay("zk732_wipers_park")->handle, kStreams[jet::kPanelStream]);
    // A second look while still parked must add nothing, since the park cue belongs to the end of
    // a run.
    NextWiperUpdate();
    EXPECT_EQ(PlayCount("zk732_wipers_park"), 1);
}

TEST_F(Wipers, ParkAfterNoRunPlaysNoParkCue) {
    // Position 1 plays no loop, so going from it to 0 ends no run and the park cue stays silent.
    jet::wipers.wiper_state = 1;
    NextWiperUpdate();
    jet::wipers.wiper_state = 0;
    NextWiperUpdate();
    EXPECT_TRUE(Played().empty());
}

}  // namespace
}  // namespace effects_test
