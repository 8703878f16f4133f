// The control stand `throttles` and its drag strips through their gauge, element and mouse
// callbacks on the static aircraft module with the recording panel services: the strips' mapping,
// the levers' events and values, the fire handles, the tests of the fire control panel and its
// lamps, the trim marker and the trim cutout.
#include "aircraft/engine_panels/throttles.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/audio.h"
#include "aircraft/core/elements.h"
#include "aircraft/engine_panels/lamps.h"
#include "platform/standin.h"
#include "tests/aircraft/fake_panel.h"

namespace {

using namespace jet;

// The event masks the tests pass to Mouse, which checks them against a box's event_mask before it
// calls the box.
constexpr uint32_t L = gauge::kMouseLeftSingle;
constexpr uint32_t R = gauge::kMouseRightSingle;
constexpr uint32_t D = gauge::kMouseLeftDrag;

// The play hook is a plain function pointer and cannot carry a test's state, so the names go into
// this one list that the whole file shares. SetUp empties it, and tests that loop over cases empty
// it again themselves.
std::vector<std::string>& cues() {
    static std::vector<std::string> played;
    return played;
}
// Takes the place of the audio library's play function and keeps the cue name as its own string.
// The handle returned is the list's new length, so the first cue gets 1 and a played cue never
// looks like a zero handle.
fs2audio::Handle FS2AUDIO_CALL record_play(fs2audio::Handle, const char* cue, float, float, float, float) {
    cues().push_back(cue);
    return static_cast<fs2audio::Handle>(cues().size());
}

class Throttles : public ::testing::Test {
protected:
    void SetUp() override {
        plat::standin::reset();
        fake::install();
        reset_aircraft_state();
        saved_play_ = audio_functions.play_sound;
        audio_functions.play_sound = record_play;
        audio_streams[kPanelStream] = 0x51;
        sound_enabled = 1;
        cues().clear();
        // The baseline is a powered aircraft: 28 volts is above the levels the power tests drop
        // to, so a light that stays dark in another test is not dark for lack of power.
        electrical.lamp_bus_volts = 28;
        electrical.panel_power_1_volts = 28;
        electrical.panel_power_2_volts = 28;
        fake::set_var(HostVar::kBatteryMaster, 1);
    }
    void TearDown() override {
        audio_functions.play_sound = saved_play_;
        audio_streams[kPanelStream] = 0;
        sound_enabled = 0;
        reset_aircraft_state();
    }

    // One pre-draw callback is one step of the gauge's time. The tests of the fire panel and the
    // trim marker count in these calls, not in seconds, so an extra Draw in a test shifts its
    // counts.
    static void Draw(int n = 1) {
        for (int i = 0; i < n; ++i) throttles_gauge_callback(&throttles_gauge, gauge::kPreDraw, 0);
    }
    // The strips take the height of their picture from a pre-draw, so a test that drags on them
    // has to call this first.
    static void DrawStrips() {
        throttles2_gauge_callback(&throttles2_gauge, gauge::kPreDraw, 0);
        throttles3_gauge_callback(&throttles3_gauge, gauge::kPreDraw, 0);
        throttles4_gauge_callback(&throttles4_gauge, gauge::kPreDraw, 0);
    }
    // Calls a box as the host would, after checking that the box accepts the event and has a
    // callback. It does no hit test, so a point outside the rectangle still reaches the callback,
    // which the clamping cases rely on. A failed assertion leaves this helper only; the calling
    // test runs on.
    static void Mouse(const gauge::GaugeHeader& g, int area, uint32_t event, int32_t x, int32_t y) {
        const gauge::MouseRect& rect = g.mouse[area];
        ASSERT_EQ(rect.event_mask & event, event) << g.name << " area " << area;
        ASSERT_NE(rect.callback, nullptr) << g.name << " area " << area;
        const gauge::PixPoint point{x, y};
        rect.callback(&point, event);
    }
    // Aims at the middle of the box with a left click, so a test names the area and stays
    // independent of the panel's layout.
    static void Click(int area) {
        const gauge::MouseRect& rect = throttles_gauge.mouse[area];
        Mouse(throttles_gauge, area, L, rect.x + rect.width / 2, rect.y + rect.height / 2);
    }
    // Reads the hidden flag as the last draw or callback left it, so a change of state needs a
    // Draw before it shows here. The index has to be one of the list, because the lookup gives
    // null past its end.
    static bool Shown(int n) {
        return (find_list_element(throttles_gauge.elements, n)->image_flags & gauge::kImageHidden) == 0;
    }
    // Runs the element's own callback directly and returns the needle, slider or icon value it
    // computes, without drawing the gauge.
    static double Value(int n) {
        gauge::Element* e = find_list_element(throttles_gauge.elements, n);
        return e->callback(e);
    }
    // Reduces the recorded key events to pairs of id and value in the order they were sent, so one
    // comparison checks number, order and content together.
    static std::vector<std::pair<uint32_t, uint32_t>> Events() {
        std::vector<std::pair<uint32_t, uint32_t>> ids;
        for (const fake::KeyEvent& e : fake::panel().events) ids.emplace_back(e.id, e.value);
        return ids;
    }

private:
    fs2audio::PlaySoundFn saved_play_ = nullptr;
};

// ---------------------------------------------------------------- the tables
TEST_F(Throttles, ElementsAndAreasAreCounted) {
    // The element list is walked until the lookup gives null and the mouse table until its End
    // entry. Both counts have to match the constants that close the enumerations the tests index
    // with.
    int n = 0;
    while (find_list_element(throttles_gauge.elements, n) != nullptr) ++n;
    EXPECT_EQ(n, kThrottlesElementCount);
    n = 0;
    while (throttles_gauge.mouse[n].type != gauge::MouseRectType::End) ++n;
    EXPECT_EQ(n, kThrottlesAreaCount);
    // A matching count does not prove matching order. These two spot checks fail if entries moved
    // so that another kind of element stands at a named index.
    EXPECT_EQ(find_list_element(throttles_gauge.elements, kThrottlesLeftTrimUnlit)->kind,
              gauge::ElementKind::Slider);
    EXPECT_EQ(find_list_element(throttles_gauge.elements, kThrottlesAutopilotTrimCutout)->kind,
              gauge::ElementKind::Icon);
}

TEST_F(Throttles, PanelWindowAndParkingBrakeBoxesCarryTheirHostEvents) {
    const gauge::MouseRect& window = throttles_gauge.mouse[kThrottlesAreaPanelWindow];
    const gauge::MouseRect& brake = throttles_gauge.mouse[kThrottlesAreaParkingBrake];
    // A ChildEvent box names its host event in the table, so the entry is compared here and no
    // click is simulated.
    EXPECT_EQ(window.type, gauge::MouseRectType::ChildEvent);
    EXPECT_EQ(window.key_event, 65909u);
    EXPECT_EQ(brake.type, gauge::MouseRectType::ChildEvent);
    EXPECT_EQ(brake.key_event, 65752u);
}

// ---------------------------------------------------------------- the strips' mapping
struct MappingCase {
    int32_t height;
    int32_t y;
    // The expected return value. When it is false the test does not look at the output value.
    bool mapped;
    double value;
};
// (H - y) x 16384 / (H + y) worked out by hand: the middle gives a third, a quarter down 3/5.
const MappingCase kMappingCases[] = {
    {368, 0, true, 16384.0},
    {368, 184, true, 16384.0 / 3.0},
    {368, 92, true, 16384.0 * 0.6},
    {368, 368, true, 0.0},
    {228, 114, true, 16384.0 / 3.0},
    {368, -10, true, 16384.0},   // above the strip: its top
    {368, -368, true, 16384.0},  // where the letter of the formula divides by zero
    {368, -1000, true, 16384.0},
    {368, 369, true, 0.0},  // below the strip: its bottom
    {368, 100000, true, 0.0},
    {0, 0, false, 0.0},
    {0, 10, false, 0.0},
    {-5, -5, false, 0.0},
};

TEST_F(Throttles, StripMappingStaysInRangeAndNeverDividesByZero) {
    for (const MappingCase& c : kMappingCases) {
        // Starts outside the range of the mapping, so a call that reports success without writing
        // a value fails the comparison: the expected values are all 0 or more.
        double v = -1.0;
        EXPECT_EQ(strip_lever_value(c.height, c.y, v), c.mapped) << c.height << " " << c.y;
        if (c.mapped) {
            // The thirds have no exact binary form, hence a tolerance. For height 368 and y 92 the
            // formula gives 276 x 16384 / 460 = 9830.4.
            EXPECT_NEAR(v, c.value, 1e-9) << c.height << " " << c.y;
        }
    }
}

// ---------------------------------------------------------------- throttles2
struct ThrustCase {
    // Index of the box on the strip: 0 drives the first lever, 1 both levers and 2 the second.
    int area;
    int32_t y;
    // The events expected from one drag, in order; with both levers the first lever's event comes
    // first.
    std::vector<std::pair<uint32_t, uint32_t>> events;
};
// The events carry whole numbers: the middle, 16384 / 3 = 5461.33, is sent as 5461 and a quarter
// down, 9830.4, as 9830. The y values -40 and 400 lie off the 368 px strip and give its top and
// bottom.
const ThrustCase kThrustCases[] = {
    {0, 0, {{65820, 16384}}},
    {0, 184, {{65820, 5461}}},
    {0, 368, {{65820, 0}}},
    {1, 184, {{65820, 5461}, {65821, 5461}}},
    {1, 0, {{65820, 16384}, {65821, 16384}}},
    {2, 92, {{65821, 9830}}},
    {2, -40, {{65821, 16384}}},
    {2, 400, {{65821, 0}}},
};

TEST_F(Throttles, ThrustStripSendsTheLeversBoxByBox) {
    DrawStrips();
    for (const ThrustCase& c : kThrustCases) {
        // Drops the events of the row before, so each row is compared with its own drag alone.
        fake::panel().events.clear();
        Mouse(throttles2_gauge, c.area, D, throttles2_gauge.mouse[c.area].x + 5, c.y);
        EXPECT_EQ(Events(), c.events) << "area " << c.area << " y " << c.y;
    }
}

// Before a draw the strips have no height to map with, so drags and right clicks must leave
// events, levers and sounds alone. Run in one process after a test that has drawn, this holds only
// if SetUp clears what that draw stored.
TEST_F(Throttles, StripsDoNothingBeforeTheirFirstDraw) {
    // Values other than zero, so that a callback writing a default position would be noticed as
    // well as one writing a mapped position.
    throttle_quadrant.flap_handle_detent = 3;
    speed_brake.speed_brake_lever = 2000.0;
    Mouse(throttles2_gauge, 1, D, 100, 10);
    Mouse(throttles3_gauge, 0, D, 10, 10);
    Mouse(throttles3_gauge, 0, R, 10, 0);
    Mouse(throttles4_gauge, 0, D, 10, 300);
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(throttle_quadrant.flap_handle_detent, 3);
    EXPECT_EQ(speed_brake.speed_brake_lever, 2000.0);
    EXPECT_EQ(speed_brake.speed_brake_arm_request, 0);
    EXPECT_TRUE(cues().empty());
}

TEST_F(Throttles, AStripWhoseImageHasNoHeightDoesNothing) {
    // A strip drawn with an image the module does not know the height of (a stranger's picture).
    gauge::StaticImageElement stranger = {{gauge::ElementKind::StaticImage, 0, 0, 0, nullptr, nullptr, 0.0},
                                          1};
    // The foreign picture goes into a copy of the header, which leaves the module's own element
    // list as it was for the rest of the test.
    gauge::GaugeHeader copy = throttles2_gauge;
    copy.elements = &stranger.base;
    // The height is kept by the module and not by the header: drawing the copy changes what the
    // mouse does on the real gauge below.
    throttles2_gauge_callback(&copy, gauge::kPreDraw, 0);
    Mouse(throttles2_gauge, 0, D, 10, 0);
    Mouse(throttles2_gauge, 0, D, 10, 184);
    EXPECT_TRUE(Events().empty());
    // Drawing with the strip's own picture brings the height back, and the same drag at the top
    // now sends the full 16384.
    throttles2_gauge_callback(&throttles2_gauge, gauge::kPreDraw, 0);
    Mouse(throttles2_gauge, 0, D, 10, 0);
    EXPECT_EQ(Events(), (std::vector<std::pair<uint32_t, uint32_t>>{{65820, 16384}}));
}

// ---------------------------------------------------------------- throttles3
TEST_F(Throttles, SpeedBrakeStripSetsTheLeverAndArmsOnARightClick) {
    DrawStrips();
    SpeedBrakeState& sb = speed_brake;
    Mouse(throttles3_gauge, 0, D, 10, 114);  // the middle: 16383 - 16384 / 3
    // The speed brake runs the other way from the thrust levers: the mapped value is taken from
    // 16383, so the middle gives 16383 - 5461.33 = 10921.67 and the bottom of the strip the full
    // 16383.
    EXPECT_NEAR(sb.speed_brake_lever, 16383.0 - 16384.0 / 3.0, 1e-6);
    Mouse(throttles3_gauge, 0, D, 10, 228);
    EXPECT_EQ(sb.speed_brake_lever, 16383.0);
    Mouse(throttles3_gauge, 0, D, 10, 0);  // 16383 - 16384 is below 0
    EXPECT_EQ(sb.speed_brake_lever, 0.0);
    // Dragging alone, even to the top, requests no arming; that takes the right click below.
    EXPECT_EQ(sb.speed_brake_arm_request, 0);

    // A right click at the top with the marker settled arms.
    sb.speed_brake_marker = 36;
    Mouse(throttles3_gauge, 0, R, 10, 0);
    EXPECT_EQ(sb.speed_brake_arm_request, 1);

    // Not settled: no arming; armed, a right click anywhere stows the lever.
    sb.speed_brake_arm_request = 0;
    // One short of the 36 that armed above, with the same click at the top, so the marker is the
    // one thing that makes the difference.
    sb.speed_brake_marker = 35;
    Mouse(throttles3_gauge, 0, R, 10, 0);
    EXPECT_EQ(sb.speed_brake_arm_request, 0);
    sb.speed_brake_armed = 1;
    // The marker is still at 35, so stowing does not wait for it. Mapped like a drag, y 150 would
    // give 16383 - 78 x 16384 / 378, about 13002; the expected 0 shows that a right click does not
    // use the mapping.
    Mouse(throttles3_gauge, 0, R, 10, 150);
    EXPECT_EQ(sb.speed_brake_lever, 0.0);
    EXPECT_EQ(sb.speed_brake_arm_request, 0);
}

// ---------------------------------------------------------------- throttles4
struct FlapCase {
    int32_t y;
    // The detent the aircraft model last took from the handle. The strip's new detent is compared
    // with this one to decide on the sound.
    uint8_t model_detent;
    int32_t sound;
    uint8_t detent;
    // True when the cue is expected, which takes both sounds switched on and a detent that differs
    // from the model's.
    bool cue;
};
// The middle of 327 px maps to 16383 - 16384 / 3 = 10921.7, nearer flaps 25 (10240) than 30 (12288).
const FlapCase kFlapCases[] = {
    {0, 0, 1, 0, false},  {0, 3, 1, 0, true},    {327, 0, 1, 8, true},  {327, 8, 1, 8, false},
    {163, 0, 1, 6, true}, {163, 6, 1, 6, false}, {163, 0, 0, 6, false},
};

TEST_F(Throttles, FlapStripSetsTheDetentAndSoundsWhenItDiffersFromTheModel) {
    DrawStrips();
    for (const FlapCase& c : kFlapCases) {
        cues().clear();
        // The second row depends on this: the first row already left the quadrant at detent 0, yet
        // dragging to 0 again sounds because the model is put at 3. The comparison is with the
        // model, not with the handle's previous position.
        flaps.flap_last_handle_detent = c.model_detent;
        sound_enabled = c.sound;
        Mouse(throttles4_gauge, 0, D, 20, c.y);
        EXPECT_EQ(throttle_quadrant.flap_handle_detent, c.detent) << c.y;
        EXPECT_EQ(cues(), c.cue ? std::vector<std::string>{"FlapHandle"} : std::vector<std::string>{})
            << c.y << " model " << int(c.model_detent) << " sound " << c.sound;
    }
}

// The install callback plays the cue directly of the sound switch, unlike a drag on the strip,
// which stays silent when sounds are off.
TEST_F(Throttles, FlapStripInstallSoundsEvenWithSoundsOff) {
    sound_enabled = 0;
    throttles4_gauge_callback(&throttles4_gauge, gauge::kPreInstall, 0);
    EXPECT_EQ(cues(), std::vector<std::string>{"FlapHandle"});
}

// ---------------------------------------------------------------- start levers
struct StartCase {
    int area;
    HostVar fuel;
    // The host's fuel control before the click. From 1 the click moves the lever to cutoff, from 0
    // it moves it back up.
    double at;
    int32_t sound;
    uint32_t event;
    // Null stands for silence, expected in the rows that have sounds switched off.
    const char* cue;
};
const StartCase kStartCases[] = {
    {kThrottlesAreaStartLever1, HostVar::kEngine1FuelControl, 1, 1, 65987, "zk732_fuel_lever_down"},
    {kThrottlesAreaStartLever1, HostVar::kEngine1FuelControl, 1, 0, 65987, nullptr},
    {kThrottlesAreaStartLever1, HostVar::kEngine1FuelControl, 0, 1, 65983, "zk732_fuel_lever_up"},
    {kThrottlesAreaStartLever2, HostVar::kEngine2FuelControl, 1, 0, 65992, nullptr},
    {kThrottlesAreaStartLever2, HostVar::kEngine2FuelControl, 1, 1, 65992, "zk732_fuel_lever_down"},
    {kThrottlesAreaStartLever2, HostVar::kEngine2FuelControl, 0, 0, 65988, nullptr},
};

TEST_F(Throttles, StartLeverToCutoffClearsTheStartEvenWithSoundsOff) {
    for (const StartCase& c : kStartCases) {
        SetUp();
        fake::set_var(c.fuel, c.at);
        // Both engines are set as starting, so the checks can tell that cutoff clears the start of
        // its own engine and leaves the other's running. Moving a lever up clears neither.
        engines.engine_1_starting = 1;
        engines.engine_2_starting = 1;
        sound_enabled = c.sound;
        Draw();
        // Discards whatever the draw may have sent, so that the click has to account for the
        // single event expected.
        fake::panel().events.clear();
        Click(c.area);
        EXPECT_EQ(Events(), (std::vector<std::pair<uint32_t, uint32_t>>{{c.event, 0}})) << c.event;
        EXPECT_EQ(cues(), c.cue ? std::vector<std::string>{c.cue} : std::vector<std::string>{}) << c.event;
        const bool cut = c.at != 0;
        const bool lever_1 = c.area == kThrottlesAreaStartLever1;
        EXPECT_EQ(engines.engine_1_starting, cut && lever_1 ? 0 : 1) << c.event;
        EXPECT_EQ(engines.engine_2_starting, cut && !lever_1 ? 0 : 1) << c.event;
        // The click sends an event and does not move the lever itself, so the lever still has the
        // position set before the click.
        EXPECT_EQ(Value(lever_1 ? kThrottlesStartLever1 : kThrottlesStartLever2), c.at != 0 ? 1.0 : 0.0);
    }
}

// ---------------------------------------------------------------- fire handles
struct HandleCase {
    uint8_t from;
    int box;  // 0 pull/push, 1 turn left, 2 turn right
    uint8_t to;
};
// Box 0 pulls a handle that is in and pushes it fully in from the other three positions, turned
// ones included. The turn boxes do nothing while it is in, and they move one step at a time: from
// turned right, the left box first gives pulled, and a second click is needed for turned left.
const HandleCase kHandleCases[] = {
    {kFireHandleIn, 0, kFireHandlePulled},
    {kFireHandlePulled, 0, kFireHandleIn},
    {kFireHandleTurnedRight, 0, kFireHandleIn},
    {kFireHandleTurnedLeft, 0, kFireHandleIn},
    {kFireHandleIn, 1, kFireHandleIn},
    {kFireHandleIn, 2, kFireHandleIn},
    {kFireHandlePulled, 1, kFireHandleTurnedLeft},
    {kFireHandleTurnedRight, 1, kFireHandlePulled},
    {kFireHandleTurnedLeft, 1, kFireHandleTurnedLeft},
    {kFireHandlePulled, 2, kFireHandleTurnedRight},
    {kFireHandleTurnedLeft, 2, kFireHandlePulled},
    {kFireHandleTurnedRight, 2, kFireHandleTurnedRight},
};
struct HandleSide {
    // A pointer to the member, so that one table of moves runs against each of the three handles.
    uint8_t EngineState::*handle;
    int pull;
    int left;
    int right;
};
const HandleSide kHandleSides[] = {
    {&EngineState::engine_1_fire_handle, kThrottlesAreaEngine1Pull, kThrottlesAreaEngine1Left,
     kThrottlesAreaEngine1Right},
    {&EngineState::apu_fire_handle, kThrottlesAreaApuPull, kThrottlesAreaApuLeft, kThrottlesAreaApuRight},
    {&EngineState::engine_2_fire_handle, kThrottlesAreaEngine2Pull, kThrottlesAreaEngine2Left,
     kThrottlesAreaEngine2Right},
};

TEST_F(Throttles, FireHandlesPullTurnAndPushWithTheirCue) {
    for (const HandleSide& side : kHandleSides) {
        for (const HandleCase& c : kHandleCases) {
            // Puts the handles back to zero before each case, which the sum over the other two
            // handles further down depends on.
            engines = {};
            cues().clear();
            engines.*side.handle = c.from;
            const int area[] = {side.pull, side.left, side.right};
            Click(area[c.box]);
            EXPECT_EQ(engines.*side.handle, c.to) << side.pull << " " << int(c.from) << " box " << c.box;
            // A click that changes nothing must also be silent, so the expected sound follows from
            // the two positions.
            const bool moved = c.from != c.to;
            EXPECT_EQ(cues(), moved ? std::vector<std::string>{"zk732_fire_out"} : std::vector<std::string>{})
                << side.pull << " " << int(c.from) << " box " << c.box;
            int others = 0;
            for (const HandleSide& other : kHandleSides)
                if (&other != &side) others += engines.*other.handle;
            EXPECT_EQ(others, 0) << "only the handle clicked moves";
        }
    }
}

struct PushCase {
    uint16_t counter;
    uint16_t after;
};
// The limit is 414: a push at 413 sets the counter back to 0, while at 414 it is left as it is.
const PushCase kPushCases[] = {{0, 0}, {100, 0}, {413, 0}, {414, 414}};

TEST_F(Throttles, PushingAHandleInRestartsItsOwnCounterOnlyBeforeItActed) {
    // The counters run engine 1, engine 2, APU.
    const int counter_of[] = {0, 2, 1};
    // h follows the order of kHandleSides, which is engine 1, APU, engine 2, so counter_of swaps
    // the last two: h = 1, the APU, uses counter 2.
    for (int h = 0; h < 3; ++h) {
        for (const PushCase& c : kPushCases) {
            fire_handles = {};
            // 200 is below the limit, so a push that restarted a neighbour's counter would turn it
            // to 0 and be caught.
            for (uint16_t& counter : fire_handles.fire_handle_counter) counter = 200;
            fire_handles.fire_handle_counter[counter_of[h]] = c.counter;
            // The handle has to be out for the click on its pull box to be a push.
            engines.*kHandleSides[h].handle = kFireHandlePulled;
            Click(kHandleSides[h].pull);
            EXPECT_EQ(fire_handles.fire_handle_counter[counter_of[h]], c.after) << h << " " << c.counter;
            for (int k = 0; k < 3; ++k)
                if (k != counter_of[h]) {
                    EXPECT_EQ(fire_handles.fire_handle_counter[k], 200) << h;
                }
        }
    }
}

// ---------------------------------------------------------------- the tests of the fire panel
struct LampState {
    bool engine_1;
    bool engine_2;
    bool apu;
};
// Reads the lamp flags of the state, apart from the pictures that Shown looks at. The two can
// differ: the lamp test lights the picture without setting the flag.
LampState lamp_flags() {
    const ThrottleQuadrantState& q = throttle_quadrant;
    return {q.engine_1_overheat_lamp != 0, q.engine_2_overheat_lamp != 0, q.apu_detector_inop_lamp != 0};
}

TEST_F(Throttles, OverheatTestLightsTheLampsFor16DrawsUnlessTheirDetectorIsInhibited) {
    display_gates.lamp_mode = kLampModeDim;
    // Moves the second engine's detector switch to 1 before the test starts, which keeps that
    // engine's lamp dark throughout while the other two light.
    Click(kThrottlesAreaDetector2);
    EXPECT_EQ(throttle_quadrant.engine_2_overheat_detector_switch, 1);
    EXPECT_EQ(cues(), std::vector<std::string>{"zk732_toggle_light"});
    Click(kThrottlesAreaOverheatTest);
    EXPECT_TRUE(cues().size() == 1) << "the test switch has no sound";
    EXPECT_EQ(throttle_quadrant.fire_bell_state, kOverheatTest);
    // The draw right after the click counts as the first, so the lamps are lit for draws 1 to 16
    // and the 17th, after the loop, ends the test.
    for (int draw = 1; draw <= 16; ++draw) {
        Draw();
        const LampState lamps = lamp_flags();
        EXPECT_TRUE(lamps.engine_1 && lamps.apu && !lamps.engine_2) << draw;
        EXPECT_TRUE(Shown(kThrottlesEngine1OverheatDim) && !Shown(kThrottlesEngine1OverheatBright)) << draw;
        EXPECT_TRUE(Shown(kThrottlesApuDetInopDim)) << draw;
        EXPECT_FALSE(Shown(kThrottlesEngine2OverheatDim) || Shown(kThrottlesEngine2OverheatBright)) << draw;
        EXPECT_EQ(Value(kThrottlesTestSwitch), 0.0);
    }
    Draw();
    EXPECT_EQ(throttle_quadrant.fire_bell_state, kFireBellNormal);
    const LampState lamps = lamp_flags();
    EXPECT_FALSE(lamps.engine_1 || lamps.engine_2 || lamps.apu);
    EXPECT_FALSE(Shown(kThrottlesEngine1OverheatDim) || Shown(kThrottlesApuDetInopDim));
}

TEST_F(Throttles, OverheatLampsNeedTheBatteryAndShowBrightWithTheLampTest) {
    Click(kThrottlesAreaOverheatTest);
    display_gates.lamp_mode = kLampModeBright;
    Draw();
    EXPECT_TRUE(Shown(kThrottlesEngine1OverheatBright) && !Shown(kThrottlesEngine1OverheatDim));
    // The overheat test is still running here, with just one of its 16 draws used, so the lamps go
    // out for want of the battery and not because the test ended.
    fake::set_var(HostVar::kBatteryMaster, 0);
    Draw();
    EXPECT_FALSE(lamp_flags().engine_1 || lamp_flags().apu);
    EXPECT_FALSE(Shown(kThrottlesEngine1OverheatBright) || Shown(kThrottlesEngine1OverheatDim));
    // The lamp test shows the bright picture even with the battery off, but leaves the detection
    // flag clear.
    display_gates.lamp_test = 1;
    Draw();
    EXPECT_TRUE(Shown(kThrottlesEngine1OverheatBright) && !Shown(kThrottlesEngine1OverheatDim));
    EXPECT_FALSE(lamp_flags().engine_1);
}

TEST_F(Throttles, FireTestShowsWheelWellAndTheLitHandlesFor16Draws) {
    // A handle away from its rest position lets the check after the loop show that the lit copy
    // follows the handle's position.
    engines.apu_fire_handle = kFireHandlePulled;
    Click(kThrottlesAreaFireTest);
    for (int draw = 1; draw <= 16; ++draw) {
        Draw();
        EXPECT_EQ(throttle_quadrant.fire_bell_state, kFireTest) << draw;
        EXPECT_TRUE(Shown(kThrottlesWheelWell)) << draw;
        for (int lit : {kThrottlesEngine1HandleLit, kThrottlesApuHandleLit, kThrottlesEngine2HandleLit})
            EXPECT_TRUE(Shown(lit)) << draw;
        EXPECT_FALSE(lamp_flags().engine_1) << "the fire test lights no detection lamp";
    }
    EXPECT_EQ(Value(kThrottlesApuHandleLit), kFireHandlePulled);
    Draw();
    EXPECT_EQ(throttle_quadrant.fire_bell_state, kFireBellNormal);
    EXPECT_FALSE(Shown(kThrottlesWheelWell) || Shown(kThrottlesApuHandleLit));
}

struct FireTestPowerCase {
    uint8_t volts_1;
    uint8_t volts_2;
    double battery;
    bool wheel_well;
    bool handles;
};
// The wheel well light needs 24 volts on either supply: 24 on one is enough, while 23 on both is
// not, as they are not added. The handle lights go by the battery alone, which the second and
// third rows show by setting the two conditions against each other.
const FireTestPowerCase kFireTestPowerCases[] = {
    {24, 0, 1, true, true},
    {0, 24, 0, true, false},
    {23, 23, 1, false, true},
    {0, 0, 0, false, false},
};

TEST_F(Throttles, FireTestLightsNeedTheirPower) {
    for (const FireTestPowerCase& c : kFireTestPowerCases) {
        electrical.panel_power_1_volts = c.volts_1;
        electrical.panel_power_2_volts = c.volts_2;
        fake::set_var(HostVar::kBatteryMaster, c.battery);
        Click(kThrottlesAreaFireTest);
        Draw();
        EXPECT_EQ(Shown(kThrottlesWheelWell), c.wheel_well) << int(c.volts_1) << " " << int(c.volts_2);
        EXPECT_EQ(Shown(kThrottlesEngine1HandleLit), c.handles) << c.battery;
    }
}

TEST_F(Throttles, BottleTestShowsTheBottlesNotDischargedFor16Draws) {
    fire_handles.bottle_discharged[1] = 1;  // the right bottle
    Click(kThrottlesAreaBottleTest);
    for (int draw = 1; draw <= 16; ++draw) {
        Draw();
        EXPECT_TRUE(Shown(kThrottlesLeftBottleTest) && Shown(kThrottlesApuBottleTest)) << draw;
        EXPECT_FALSE(Shown(kThrottlesRightBottleTest)) << draw;
    }
    // With the test over, the lamps mean the opposite: during the test the bottles still full were
    // shown, now the one discharged bottle has its lamp on.
    Draw();
    EXPECT_FALSE(Shown(kThrottlesLeftBottleTest) || Shown(kThrottlesApuBottleTest));
    EXPECT_TRUE(Shown(kThrottlesRightBottleBright) && !Shown(kThrottlesRightBottleDim));
    EXPECT_FALSE(Shown(kThrottlesLeftBottleDim) || Shown(kThrottlesApuBottleDim));
    fake::set_var(HostVar::kBatteryMaster, 0);
    Draw();
    EXPECT_FALSE(Shown(kThrottlesRightBottleDim) || Shown(kThrottlesRightBottleBright));
}

// ---------------------------------------------------------------- quadrant values
TEST_F(Throttles, TrimMarkerShowsWhileTheCountRunsAndTheCountStopsAtZero) {
    aural_effects.trim_motion_count = 3;
    for (int draw = 1; draw <= 3; ++draw) {
        Draw();
        EXPECT_TRUE(Shown(kThrottlesTrimMotion)) << draw;
    }
    // Far more draws than the count needs, so a count that went on below zero would be seen here,
    // either in the value or in the marker.
    Draw(300);
    EXPECT_FALSE(Shown(kThrottlesTrimMotion));
    EXPECT_EQ(aural_effects.trim_motion_count, 0);
    // Enough for the two draws that follow, so the marker is hidden by the autopilot and then by
    // the low voltage, and not by a count that has run out.
    aural_effects.trim_motion_count = 6;
    fake::set_var(HostVar::kAutopilotEngaged, 1);
    Draw();
    EXPECT_FALSE(Shown(kThrottlesTrimMotion)) << "the autopilot trims";
    fake::set_var(HostVar::kAutopilotEngaged, 0);
    electrical.panel_power_1_volts = 22;
    electrical.panel_power_2_volts = 22;
    Draw();
    EXPECT_FALSE(Shown(kThrottlesTrimMotion)) << "unpowered";
}

struct ValueCase {
    HostVar var;
    double host;
    int element;
    double value;
};
// Values inside the range pass or are scaled, 0.5 x 16383 = 8191.5, and those outside stop at its
// end: 1.2 gives 16383 and a thrust lever at -3000 gives 0. The trim pointer stops at -0.112 on
// its low side, and the parking brake's 32767 becomes 1.
const ValueCase kValueCases[] = {
    {HostVar::kSpeedBrakeHandle, 0.5, kThrottlesSpeedBrakeLever, 8191.5},
    {HostVar::kSpeedBrakeHandle, 1.2, kThrottlesSpeedBrakeLever, 16383.0},
    {HostVar::kSpeedBrakeHandle, -0.1, kThrottlesSpeedBrakeLever, 0.0},
    {HostVar::kThrottle1Lever, 9000, kThrottlesThrustLever1, 9000.0},
    {HostVar::kThrottle1Lever, -3000, kThrottlesThrustKnob1, 0.0},
    {HostVar::kThrottle2Lever, 16384, kThrottlesThrustKnob2, 16384.0},
    {HostVar::kThrottle2Lever, -1, kThrottlesThrustLever2, 0.0},
    {HostVar::kElevatorTrim, 0.2, kThrottlesLeftTrimUnlit, 0.2},
    {HostVar::kElevatorTrim, -0.3, kThrottlesRightTrimLit, -0.112},
    {HostVar::kParkingBrake, 32767, kThrottlesParkingBrakeHandle, 1.0},
    {HostVar::kParkingBrake, 0, kThrottlesParkingBrakeHandle, 0.0},
};

TEST_F(Throttles, LeverAndPointerValuesFollowTheHost) {
    for (const ValueCase& c : kValueCases) {
        fake::set_var(c.var, c.host);
        Draw();
        EXPECT_DOUBLE_EQ(Value(c.element), c.value) << int(c.var) << " " << c.host;
    }
}

TEST_F(Throttles, FlapHandleShowsItsDetent) {
    // Detents 0..7 at 2048 each, the last at the top of the range.
    const std::pair<uint8_t, double> cases[] = {{0, 0}, {1, 2048}, {3, 6144}, {7, 14336}, {8, 16383}};
    // No draw is needed, because the handle's callback reads the detent from the state. The last
    // detent is the exception to the step of 2048: 8 x 2048 would be 16384, one above the range.
    for (const auto& [detent, value] : cases) {
        throttle_quadrant.flap_handle_detent = detent;
        EXPECT_EQ(Value(kThrottlesFlapHandle), value) << int(detent);
    }
}

TEST_F(Throttles, ParkingBrakeLightNeedsTheBattery) {
    fake::set_var(HostVar::kParkingBrake, 1);
    Draw();
    EXPECT_TRUE(Shown(kThrottlesParkingBrakeLight));
    fake::set_var(HostVar::kBatteryMaster, 0);
    Draw();
    EXPECT_FALSE(Shown(kThrottlesParkingBrakeLight));
}

TEST_F(Throttles, PedestalLightingSwapsTheTrimPointerCopies) {
    // The pedestal gate alone is enough for the lit pictures, as the global gate is kept at 0.
    display_gates.pedestal_display_gate = 1;
    display_gates.global_display_gate = 0;
    Draw();
    for (int n : {kThrottlesOverlayQuadrantLeft, kThrottlesOverlayFireRight, kThrottlesLeftTrimLit,
                  kThrottlesRightTrimLit})
        EXPECT_TRUE(Shown(n)) << n;
    // The lit and unlit pointers are copies of the same thing, so one set has to be hidden
    // whenever the other is shown.
    EXPECT_FALSE(Shown(kThrottlesLeftTrimUnlit) || Shown(kThrottlesRightTrimUnlit));
    display_gates.pedestal_display_gate = 0;
    Draw();
    EXPECT_FALSE(Shown(kThrottlesOverlayQuadrantLeft) || Shown(kThrottlesLeftTrimLit));
    EXPECT_TRUE(Shown(kThrottlesLeftTrimUnlit) && Shown(kThrottlesRightTrimUnlit));
}

TEST_F(Throttles, StabTrimCutoutHoldsTheTrimItWasSwitchedOnAt) {
    mirrors.fsuipc_in_0bc0 = -4200;
    Click(kThrottlesAreaStabTrimCutout);
    EXPECT_EQ(throttle_quadrant.stab_trim_cutout_switch, 1);
    EXPECT_EQ(throttle_quadrant.stab_trim_cutout_value, -4200);
    // The trim is moved before the second click, so that a capture on switching off would replace
    // -4200 with 3000 and fail the check.
    mirrors.fsuipc_in_0bc0 = 3000;
    Click(kThrottlesAreaStabTrimCutout);
    EXPECT_EQ(throttle_quadrant.stab_trim_cutout_switch, 0);
    EXPECT_EQ(throttle_quadrant.stab_trim_cutout_value, -4200) << "switching off captures nothing";
    Click(kThrottlesAreaAutopilotTrimCutout);
    EXPECT_EQ(throttle_quadrant.autopilot_trim_cutout_switch, 1);
    EXPECT_EQ(Value(kThrottlesAutopilotTrimCutout), 1.0);
    // One cue for each of the three clicks: the stabilizer cutout on, the same switch off, and the
    // autopilot cutout on.
    EXPECT_EQ(cues().size(), 3u);
}

TEST_F(Throttles, HornCutoutSilencesTheGearHorn) {
    Click(kThrottlesAreaHornCutout);
    EXPECT_EQ(aural_effects.throttle_sound_state, 0);
    // Unlike the two trim cutout switches, the horn cutout makes no sound of its own.
    EXPECT_TRUE(cues().empty());
}

}  // namespace
