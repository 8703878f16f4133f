// The `flap` gauge: the needle and its hold, the flap motor's sounds and the two request boxes.
#include <string>
#include <vector>

#include "aircraft/core/flap_detents.h"
#include "tests/aircraft_flap_gear/indication_fixture.h"

namespace {

using indication_test::Indication;
using indication_test::Sound;
using indication_test::sounds;
using jet::flap_gauge;
using jet::flap_indicator;

// Drives the gauge through pre-draws only. Motion is judged from one draw to the next, so the
// position and the number of draws together decide which sounds play.
class Flap : public Indication {
protected:
    // One pre-draw with the host's flaps at `position`.
    static void draw_at(double position) {
        fake::set_var(jet::HostVar::kTrailingEdgeFlaps, position);
        service(flap_gauge, gauge::kPreDraw);
    }
    // The needle has no stored position to read here; element 1's callback works it out when
    // called, from the state the last draw left.
    static double needle() {
        gauge::Element* e = jet::find_list_element(flap_gauge.elements, 1);
        return e->callback(e);
    }
    // The flaps standing at `position` with the motor quiet.
    static void standing_at(double position) {
        // The first draw may itself count as a motion from wherever the flaps were. The second
        // sees no change and ends it, and only then is the sound log cleared.
        draw_at(position);
        draw_at(position);
        sounds.clear();
    }
    // `updates` pre-draws of a motion, one flap unit further at each, then one standing still.
    static void move_for(int updates) {
        // Expects the flaps to stand at 100 already. With 13 updates the draws go from 101 to 113,
        // which is 13 changes, and the repeated 113 is what ends the motion.
        for (int i = 1; i <= updates; ++i) draw_at(100.0 + i);
        draw_at(100.0 + updates);
    }
};

// ---------------------------------------------------------------- motor sounds
struct MotionCase {
    int updates;
    std::vector<std::string> cues;
};
// The rows of 12 and 13 updates mark the limit: the loop cue is missing from the first and present
// in the second.
const MotionCase kMotions[] = {
    {1, {"FlapMotorStart", "FlapMotorStop"}},
    {11, {"FlapMotorStart", "FlapMotorStop"}},
    {12, {"FlapMotorStart", "FlapMotorStop"}},
    {13, {"FlapMotorStart", "FlapMotorCont", "FlapMotorStop"}},
    {60, {"FlapMotorStart", "FlapMotorCont", "FlapMotorStop"}},
};

TEST_F(Flap, ShortMotionsPlayStartAndStopLongOnesTheLoopFromThe13thUpdate) {
    for (const MotionCase& c : kMotions) {
        // gtest calls this once per test, so it is called again here to give each row a fresh
        // gauge and motor counter.
        SetUp();
        standing_at(100.0);
        move_for(c.updates);
        EXPECT_EQ(played(), c.cues) << c.updates << " updates";
        for (const Sound& s : sounds) {
            // Stop entries are skipped because they carry the loop's handle and a flag where a
            // play has the stream and the volume.
            if (s.call != "play") continue;
            EXPECT_EQ(s.handle, jet::audio_streams[jet::kFlapStream]) << s.cue;
            EXPECT_FLOAT_EQ(s.value, jet::volume_settings.flaps_volume) << s.cue;
        }
        int stops = 0;
        for (const Sound& s : sounds) stops += s.call == "stop" ? 1 : 0;
        // Three cues mean that the loop was started, and only then may there be a stop call. A
        // short motion has no loop to stop.
        EXPECT_EQ(stops, c.cues.size() == 3 ? 1 : 0) << c.updates << ": only a running loop is stopped";
        EXPECT_EQ(flap_indicator.flap_motor_counter, 0);
        EXPECT_EQ(flap_indicator.flap_motor_loop_running, 0);
    }
}

TEST_F(Flap, TheLoopIsStoppedByItsOwnHandleWithFlag1) {
    standing_at(100.0);
    move_for(20);
    // The four entries are the plays of start, loop and stop, followed by the call that stops the
    // loop.
    ASSERT_EQ(sounds.size(), 4u);
    EXPECT_EQ(sounds[1].cue, "FlapMotorCont");
    const uint32_t loop = indication_test::next_sound - 1;  // the handle Cont was given
    EXPECT_EQ(sounds[3].call, "stop");
    EXPECT_EQ(sounds[3].handle, loop);
    EXPECT_FLOAT_EQ(sounds[3].value, 1.0f);
}

TEST_F(Flap, WithoutHydraulicSourceOrSoundTheNeedleMovesSilently) {
    for (const bool hydraulics_lost : {true, false}) {
        SetUp();
        // Each pass sets just one of the two conditions, so each is shown to silence the motor
        // without help from the other.
        jet::mirrors.fsuipc_out_32f8 = hydraulics_lost ? 0x01 : 0x00;
        jet::sound_enabled = hydraulics_lost ? 1 : 0;
        draw_at(0.0);
        for (double v : {500.0, 1000.0, 1500.0}) {
            draw_at(v);
            EXPECT_EQ(needle(), v);
        }
        // Repeating the position ends the motion, which is where the stop cue would otherwise be
        // heard.
        draw_at(1500.0);
        EXPECT_TRUE(sounds.empty()) << (hydraulics_lost ? "both systems low" : "sounds disabled");
    }
}

// ---------------------------------------------------------------- the needle and its hold
TEST_F(Flap, NeedleFollowsTheHostAndShowsZeroWithoutDcBus1) {
    draw_at(6144.0);
    EXPECT_EQ(needle(), 6144.0);
    // The host's flaps stay at 6144, so the zero comes from the lost bus and not from a movement.
    jet::electrical.bus_3_volts = 0;
    draw_at(6144.0);
    EXPECT_EQ(needle(), 0.0);
}

// `host_after` and `needle` run in parallel and must have the same length, since the test indexes
// both with one counter.
struct HoldCase {
    double held;
    int32_t selected;
    std::vector<double> host_after;  // the host's flaps once they can move again
    std::vector<double> needle;      // the needle at each of them
    const char* why;
};
// The draw that reaches or passes the held place still shows the held value, and the needle
// follows from the next one. In the first row 2100 is already past 2048 but shows 2048, then 2200
// shows 2200. In the last row 3000 is past 4096 from above at once, so the second draw already
// follows.
const HoldCase kHolds[] = {
    {2048.0,
     4,
     {1500.0, 2047.0, 2100.0, 2200.0},
     {2048.0, 2048.0, 2048.0, 2200.0},
     "selected above: from below"},
    {4096.0,
     3,
     {4500.0, 4097.0, 4096.0, 3000.0},
     {4096.0, 4096.0, 4096.0, 3000.0},
     "selected below: from above"},
    {4096.0, 4, {3000.0, 4096.0, 4000.0}, {4096.0, 4096.0, 4000.0}, "selected at the held place: from above"},
};

TEST_F(Flap, AfterABlockTheNeedleWaitsForTheFlapsFromTheSelectedDetentsSide) {
    for (const HoldCase& c : kHolds) {
        SetUp();
        // A draw before the block sets the value to be held. The host then moves 700 to each side
        // of it, for 2048 to 2748 and 1348, without moving the needle.
        draw_at(c.held);
        jet::flaps.flaps_frozen = 1;
        draw_at(c.held + 700.0);
        draw_at(c.held - 700.0);
        EXPECT_EQ(needle(), c.held) << c.why << ": held while blocked";
        EXPECT_EQ(flap_indicator.flap_hold, 1);

        // The block ends and the detent is chosen before the next draw, because the detent decides
        // from which side the flaps must arrive. Lifting the block does not by itself release the
        // needle.
        jet::flaps.flaps_frozen = 0;
        jet::flaps.flap_target_detent = c.selected;
        for (size_t i = 0; i < c.host_after.size(); ++i) {
            draw_at(c.host_after[i]);
            EXPECT_EQ(needle(), c.needle[i]) << c.why << " at " << c.host_after[i];
        }
    }
}

TEST_F(Flap, HeldFlapsMakeNoMotorSound) {
    draw_at(2048.0);
    jet::flaps.flaps_frozen = 1;
    draw_at(2048.0);
    sounds.clear();
    // The host's position changes twice here while the needle is held, so motor sounds must not
    // follow the raw host value.
    draw_at(2100.0);
    draw_at(2200.0);
    EXPECT_TRUE(sounds.empty());
}

// ---------------------------------------------------------------- request boxes
TEST_F(Flap, BoxesRaiseTheRetractAndExtendRequests) {
    EXPECT_EQ(flap_gauge.mouse[jet::kFlapAreaRetract].cursor, gauge::kCursorDownArrow);
    EXPECT_EQ(flap_gauge.mouse[jet::kFlapAreaExtend].cursor, gauge::kCursorUpArrow);
    EXPECT_EQ(flap_gauge.mouse[jet::kFlapAreaRetract].event_mask, 0x20200000u) << "a held click repeats";
    // The extend request is checked as well, so two boxes wired the wrong way round would fail.
    click(flap_gauge, jet::kFlapAreaRetract);
    EXPECT_EQ(jet::key_hooks.flap_retract_request, 1);
    EXPECT_EQ(jet::key_hooks.flap_extend_request, 0);
    click(flap_gauge, jet::kFlapAreaExtend);
    EXPECT_EQ(jet::key_hooks.flap_extend_request, 1);
}

}  // namespace
