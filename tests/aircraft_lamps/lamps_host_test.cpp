// The annunciator light selector and the panel-window toggles of the built aircraft module, placed
// and clicked through the stand-in host.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/host.h"
#include "platform/standin.h"

namespace {

// The image number of this element is how the tests read the selector's mode: 2 is TEST, 1 is
// BRIGHT and 0 is DIM.
constexpr int kToggleElement = 1;

struct WindowToggle {
    const char* gauge;
    uint32_t key_event;
};

// The overhead toggle and its close icon share 65912, so the ten rows hold nine different events.
// A new row is picked up by the listing, event and image flag tests alike.
constexpr WindowToggle kWindowToggles[] = {
    {"toggle_radio", 65907},
    {"toggle_gps", 65908},
    {"toggle_throttles", 65909},
    {"toggle_lights", 65910},
    {"toggle_clock", 65911},
    {"toggle_overhead1", 65912},
    {"toggle_overhead1_close", 65912},
    {"toggle_radio2", 65913},
    {"toggle_map", 66432},
    {"toggle_atc", 66513},
};

class LampsThroughHost : public ::testing::Test {
protected:
    // The host is reset before the load so that no placement or log entry of an earlier test is
    // left. A failed ASSERT here makes GoogleTest skip the test body, so the bodies may take
    // module_ as valid.
    void SetUp() override {
        host::reset();
        module_ = host::load_module("jetpanel");
        ASSERT_GE(module_, 0) << host::last_error();
    }
    void TearDown() override { host::reset(); }

    // The sound engine bound, so that its cues reach the stand-in's log.
    void bind_sound() {
        // The log is cleared last, so that whatever placing the audio gauge recorded is not
        // counted by clicks().
        ASSERT_GE(host::place_gauge(1, "jetpanel!fs2crew_audio"), 0);
        plat::standin::audio_log().clear();
    }
    // Opens the window and runs one frame before returning, so a test can read the element's image
    // straight away. The placement is checked with EXPECT because ASSERT cannot be used in a
    // function that returns a value.
    int place_dimmer() {
        const int placement = host::place_gauge(1, "jetpanel!dimmer", nullptr, 400, 0);
        EXPECT_GE(placement, 0) << host::last_error();
        host::open_window(1);
        host::frame();
        return placement;
    }
    // Counts since the log was last cleared, not since the last call, so expected numbers in the
    // tests are running totals. Both the entry and the cue name must match, which keeps other
    // sound calls out.
    static int clicks() {
        return static_cast<int>(std::count_if(
            plat::standin::audio_log().begin(), plat::standin::audio_log().end(), [](const auto& call) {
                return call.entry == "FS2_AUDIO_PLAY_SOUND" && call.text == "zk732_toggle_light";
            }));
    }

    int module_ = -1;
};

TEST_F(LampsThroughHost, TheModuleListsTheSelectorAndTheTenToggles) {
    const std::vector<std::string> names = host::gauge_names(module_);
    EXPECT_NE(std::find(names.begin(), names.end(), "dimmer"), names.end());
    for (const WindowToggle& t : kWindowToggles)
        EXPECT_NE(std::find(names.begin(), names.end(), t.gauge), names.end()) << t.gauge;
}

TEST_F(LampsThroughHost, TheSelectorStepsThroughItsModesByMouse) {
    // Sound has to be bound before the selector is placed, since the placing itself clicks and
    // that click is the first one counted below.
    bind_sound();
    const int dimmer = place_dimmer();
    EXPECT_EQ(clicks(), 1) << "placing the selector clicks";
    EXPECT_EQ(host::element_image(dimmer, kToggleElement), 1) << "BRIGHT at load";

    struct Step {
        int box;
        int image;
        int clicks;
    };
    // The rows run in order, each starting from the mode the last one left. From BRIGHT with 1
    // click, box 0 gives image 2 and 2 clicks; a second press at the stop changes neither, and box
    // 1 then gives image 1 and 3 clicks.
    const Step steps[] = {
        {0, 2, 2},  // up to TEST
        {0, 2, 2},  // at the upper stop: no step and no sound
        {1, 1, 3},  // down to BRIGHT
        {1, 0, 4},  // down to DIM
        {1, 0, 4},  // at the lower stop
        {0, 1, 5},
    };
    for (const Step& s : steps) {
        ASSERT_TRUE(host::mouse(dimmer, s.box, gauge::kMouseLeftSingle)) << host::last_error();
        host::frame();
        EXPECT_EQ(host::element_image(dimmer, kToggleElement), s.image) << "box " << s.box;
        EXPECT_EQ(clicks(), s.clicks) << "box " << s.box;
    }
    EXPECT_FALSE(host::mouse(dimmer, 0, gauge::kMouseRightSingle)) << "left clicks only";
    EXPECT_FALSE(host::mouse(dimmer, 1, gauge::kMouseWheelUp));
}

TEST_F(LampsThroughHost, ThePointOfAClickPicksTheBox) {
    const int dimmer = place_dimmer();
    // At the same x, y = 5 falls in the up box and y = 60 in the down box. The two lower clicks
    // have no frame between them and still move two modes, from 2 to 0, so a click steps the mode
    // itself and the frame is only needed before the image is read.
    ASSERT_TRUE(host::mouse_point(dimmer, {31, 5}, gauge::kMouseLeftSingle));
    host::frame();
    EXPECT_EQ(host::element_image(dimmer, kToggleElement), 2);
    ASSERT_TRUE(host::mouse_point(dimmer, {31, 60}, gauge::kMouseLeftSingle));
    ASSERT_TRUE(host::mouse_point(dimmer, {31, 60}, gauge::kMouseLeftSingle));
    host::frame();
    EXPECT_EQ(host::element_image(dimmer, kToggleElement), 0);
}

TEST_F(LampsThroughHost, TheModeOutlivesPanelChangesAndUnloadClicks) {
    bind_sound();
    const int dimmer = place_dimmer();
    // Moves off BRIGHT, the load value, so that a mode lost while the window is closed would show
    // as image 1 instead of 0.
    ASSERT_TRUE(host::mouse(dimmer, 1, gauge::kMouseLeftSingle));
    host::close_window(1);
    host::frame();
    host::open_window(1);
    host::frame();
    EXPECT_EQ(host::element_image(dimmer, kToggleElement), 0) << "still DIM";

    // Drops the clicks made so far, leaving only the one from the unload to be counted.
    plat::standin::audio_log().clear();
    host::unload_module(module_);
    EXPECT_EQ(clicks(), 1) << "the selector clicks at its pre-kill";
}

TEST_F(LampsThroughHost, EachToggleSendsItsPanelWindowEvent) {
    for (const WindowToggle& t : kWindowToggles) {
        const int placement = host::place_gauge(3, std::string("jetpanel!") + t.gauge);
        ASSERT_GE(placement, 0) << t.gauge;
        ASSERT_EQ(host::mouse_rect_count(placement), 1) << t.gauge;
        const gauge::MouseRect* r = host::mouse_rect(placement, 0);
        EXPECT_EQ(r->type, gauge::MouseRectType::ChildEvent) << t.gauge;
        EXPECT_EQ(r->x, 0);
        EXPECT_EQ(r->y, 0);
        EXPECT_EQ(r->width, 19);
        EXPECT_EQ(r->height, 19);
        EXPECT_EQ(r->cursor, gauge::kCursorHand);
        EXPECT_EQ(r->event_mask, gauge::kMouseLeftSingle);
        EXPECT_EQ(host::element_count(placement), 1) << t.gauge << ": one picture";
    }
    host::open_window(3);
    host::frame();
    for (const WindowToggle& t : kWindowToggles) {
        // Cleared for each toggle, so the single entry must come from this click. Without it the
        // two toggles that share an event could not be told apart in the log.
        host::clear_key_log();
        const int placement = host::find_placement(t.gauge);
        ASSERT_TRUE(host::mouse(placement, 0, gauge::kMouseLeftSingle)) << t.gauge;
        ASSERT_EQ(host::key_log().size(), 1u) << t.gauge;
        EXPECT_EQ(host::key_log()[0].id, t.key_event) << t.gauge;
        EXPECT_EQ(host::key_log()[0].value, 0u) << t.gauge;
        EXPECT_FALSE(host::mouse(placement, 0, gauge::kMouseRightSingle)) << t.gauge;
    }
    EXPECT_TRUE(host::window_toggle_log().empty()) << "the host sends the events; the module calls nothing";
}

TEST_F(LampsThroughHost, TheOverheadCloseIconIsDrawnTransparentAndTheOthersLuminous) {
    for (const WindowToggle& t : kWindowToggles) {
        const int placement = host::place_gauge(3, std::string("jetpanel!") + t.gauge);
        ASSERT_GE(placement, 0);
        const uint32_t flags = host::element(placement, 0)->image_flags;
        // Made into a std::string because comparing two const char pointers would compare
        // addresses, not text.
        if (std::string(t.gauge) == "toggle_overhead1_close") {
            EXPECT_NE(flags & gauge::kImageTransparent, 0u);
            EXPECT_EQ(flags & gauge::kImageLuminous, 0u);
        } else {
            EXPECT_NE(flags & gauge::kImageLuminous, 0u) << t.gauge;
        }
    }
}

}  // namespace
