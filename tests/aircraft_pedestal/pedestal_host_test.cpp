// The transponder and the altitude alert controller in the built aircraft module on the stand-in
// host: their place in the gauge list, their mouse tables, the code knobs stepping the host's code,
// and the transponder's FSUIPC bytes going out with the systems gauge's exchange.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "host/host.h"
#include "platform/standin.h"

namespace {

constexpr uint32_t L = gauge::kMouseLeftSingle;
constexpr uint32_t R = gauge::kMouseRightSingle;
// These are offsets into the FSUIPC byte space. The standby byte is 1 while the mode knob is at
// OFF or STBY and 0 at ON and above, so 1 here means the transponder is not transmitting.
constexpr uint32_t kStandby = 0x7B91;
constexpr uint32_t kIdent = 0x7B93;
// The host keeps the code in this variable with one decimal digit per hex digit, so 0x1200 stands
// for code 1200.
constexpr int kCodeToken = 38;

// The values index the gauge's mouse table, so they must keep the order of the expected
// transponder rows in the mouse table test below. Only the boxes clicked by name are listed: the
// first ten of sixteen.
enum TranspBox : int {
    kThousandsDown = 0,
    kThousandsUp = 1,
    kHundredsDown = 2,
    kHundredsUp = 3,
    kTensDown = 4,
    kTensUp = 5,
    kUnitsDown = 6,
    kUnitsUp = 7,
    kModeDown = 8,
    kModeUp = 9,
};
// The thousands digit is element 3, and hundreds, tens and units follow as 4, 5 and 6. Code()
// relies on that order.
constexpr int kUnlitThousands = 3;

class PedestalHost : public ::testing::Test {
protected:
    // The ground variable is set before the module loads, because a transponder installed in the
    // air starts at STBY, while the other tests here count their clicks from OFF. The systems
    // gauge has to be on the panel, since its exchange is what carries the queued bytes out.
    void SetUp() override {
        host::reset();
        host::set_var(60, 1);  // on the ground
        ASSERT_GE(host::load_module("jetpanel"), 0) << host::last_error();
        ASSERT_GE(host::place_gauge(1, "jetpanel!fs2crew_audio"), 0);
        ASSERT_GE(host::place_gauge(1, "jetpanel!systems"), 0);
        transp_ = host::place_gauge(1, "jetpanel!transp");
        controller_ = host::place_gauge(1, "jetpanel!alt_alert_cont", nullptr, 0, 160);
        ASSERT_GE(transp_, 0) << host::last_error();
        ASSERT_GE(controller_, 0) << host::last_error();
        host::open_window(1);
    }
    void TearDown() override { host::reset(); }

    static uint8_t Byte(uint32_t offset) { return plat::standin::fsuipc_space()[offset]; }
    // Folds the four digit elements into one decimal number, thousands first: 1, 2, 0, 0 becomes
    // 1, 12, 120, 1200. The elements change when a frame is drawn, so callers run a frame before
    // reading it.
    int Code() const {
        int code = 0;
        for (int k = 0; k < 4; ++k)
            code = code * 10 + static_cast<int>(host::element_value(transp_, kUnlitThousands + k));
        return code;
    }

    int transp_ = -1, controller_ = -1;
};

TEST_F(PedestalHost, BothGaugesComeAfterTheNavigationSourceSelectorInTheModulesList) {
    const std::vector<std::string> names = host::gauge_names(host::find_module("jetpanel"));
    const auto selector = std::find(names.begin(), names.end(), "gps_switch");
    const auto transp = std::find(names.begin(), names.end(), "transp");
    ASSERT_NE(selector, names.end());
    ASSERT_NE(transp, names.end());
    EXPECT_LT(selector, transp);
    // Guards the dereference that follows: were the transponder last in the list, the next
    // iterator would be the end.
    ASSERT_LT(transp + 1, names.end());
    EXPECT_EQ(*(transp + 1), "alt_alert_cont");
    EXPECT_EQ(host::element_count(transp_), 17);
    EXPECT_EQ(host::element_count(controller_), 16);
}

TEST_F(PedestalHost, TheMouseTablesHoldTheirBoxesCursorsAndEvents) {
    struct Rect {
        int x, y, w, h;
        uint32_t cursor, mask, key_event;  // key_event 0: a callback
    };
    // Rows 2 and 3, the hundreds knobs, go through a callback while the other code digits send a
    // key event directly, because a right click there has to mean IDENT instead of a step.
    const Rect transp[] = {
        {47, 51, 16, 57, 5, 0x20200000, 66455},  {95, 51, 16, 57, 5, 0x20200000, 65651},
        {63, 51, 16, 57, 2, 0xA0200000, 0},      {79, 51, 16, 57, 1, 0xA0200000, 0},
        {164, 51, 16, 57, 2, 0x20200000, 66457}, {180, 51, 16, 57, 1, 0x20200000, 65653},
        {148, 51, 16, 57, 5, 0x20200000, 66458}, {196, 51, 16, 47, 5, 0x20200000, 65654},
        {14, 10, 21, 41, 2, 0x20000000, 0},      {35, 10, 21, 41, 1, 0x20000000, 0},
        {200, 10, 21, 41, 2, 0x20000000, 0},     {221, 10, 21, 41, 1, 0x20000000, 0},
        {15, 97, 31, 23, 5, 0x20000000, 0},      {118, 92, 22, 33, 5, 0x20000000, 0},
        {203, 98, 20, 28, 2, 0x20000000, 0},     {223, 98, 20, 28, 1, 0x20000000, 0},
    };
    const Rect controller[] = {
        {119, 25, 19, 40, 2, 0xA0200000, 0},
        {138, 25, 19, 40, 1, 0xA0200000, 0},
        {0, 25, 19, 40, 2, 0xA0200000, 0},
        {19, 25, 19, 40, 1, 0xA0200000, 0},
    };
    struct Table {
        int placement;
        const Rect* rects;
        int count;
    };
    for (const Table t : {Table{transp_, transp, 16}, Table{controller_, controller, 4}}) {
        // The count is checked fatally first, so that the loop never indexes past the expected
        // rows or the gauge's table.
        ASSERT_EQ(host::mouse_rect_count(t.placement), t.count);
        const gauge::GaugeHeader* g = host::placement_header(t.placement);
        for (int i = 0; i < t.count; ++i) {
            const gauge::MouseRect* m = host::mouse_rect(t.placement, i);
            const Rect& r = t.rects[i];
            EXPECT_EQ(m->x, r.x) << i;
            EXPECT_EQ(m->y, r.y) << i;
            EXPECT_EQ(m->width, r.w) << i;
            EXPECT_EQ(m->height, r.h) << i;
            EXPECT_EQ(m->cursor, r.cursor) << i;
            EXPECT_EQ(m->event_mask, r.mask) << i;
            EXPECT_EQ(m->tooltip, nullptr) << i;
            if (r.key_event != 0) {
                EXPECT_EQ(m->type, gauge::MouseRectType::ChildEvent) << i;
                EXPECT_EQ(m->key_event, r.key_event) << i;
            } else {
                EXPECT_EQ(m->type, gauge::MouseRectType::ChildFunc) << i;
            }
            // Every box lies inside its gauge.
            EXPECT_LE(m->x + m->width, g->width) << i;
            EXPECT_LE(m->y + m->height, g->height) << i;
        }
    }
}

TEST_F(PedestalHost, TheCodeKnobsStepTheHostsCodeAndTheWindowFollows) {
    host::set_var(kCodeToken, 0x1200);
    host::frame();
    EXPECT_EQ(Code(), 1200);
    // The steps build on one another, so each expected code starts from the one before. A digit
    // wraps without carrying into its neighbours: thousands down from 0200 gives 7200.
    const struct {
        int box;
        uint32_t event;
        int code;
    } steps[] = {
        {kThousandsUp, L, 2200},
        {kHundredsUp, L, 2300},
        {kTensUp, L, 2310},
        {kUnitsUp, L, 2311},
        {kUnitsDown, L, 2310},
        {kTensDown, L, 2300},
        {kHundredsDown, L, 2200},
        {kHundredsDown, gauge::kMouseRepeat, 2100},  // a held knob keeps stepping
        {kHundredsUp, gauge::kMouseRepeat, 2200},
        {kThousandsDown, L, 1200},
        {kThousandsDown, gauge::kMouseRepeat, 200},
        {kThousandsDown, L, 7200},  // the digits wrap 0..7
    };
    for (const auto& s : steps) {
        ASSERT_TRUE(host::mouse(transp_, s.box, s.event)) << host::last_error();
        host::frame();
        EXPECT_EQ(Code(), s.code) << "box " << s.box;
    }
}

TEST_F(PedestalHost, TheStandbyAndIdentBytesGoOutWithTheSystemsGaugesNextExchange) {
    // OFF at load: queued at the first draw, out with the next frame's exchange.
    host::frame();
    EXPECT_EQ(Byte(kStandby), 0);
    host::frame();
    EXPECT_EQ(Byte(kStandby), 1);
    // From OFF two clicks up pass STBY and reach ON, the first position that clears the standby
    // byte.
    ASSERT_TRUE(host::mouse(transp_, kModeUp, L));
    ASSERT_TRUE(host::mouse(transp_, kModeUp, L));
    EXPECT_EQ(Byte(kStandby), 1);  // queued, not yet exchanged
    host::frame();
    EXPECT_EQ(Byte(kStandby), 0);  // ON
    ASSERT_TRUE(host::mouse(transp_, kHundredsUp, R));
    EXPECT_EQ(Byte(kIdent), 0);
    host::frame();
    EXPECT_EQ(Byte(kIdent), 1);
    // The mode knob at its lower stop writes the standby byte again.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(host::mouse(transp_, kModeDown, L));
    // The byte is cleared by hand, so finding 1 after the frame proves a new write and not a
    // leftover. The second round starts with the knob already at OFF, so there the write can only
    // come from the click at the stop.
    plat::standin::fsuipc_space()[kStandby] = 0;
    host::frame();
    EXPECT_EQ(Byte(kStandby), 1);
    plat::standin::fsuipc_space()[kStandby] = 0;
    ASSERT_TRUE(host::mouse(transp_, kModeDown, L));
    host::frame();
    EXPECT_EQ(Byte(kStandby), 1);
}

TEST_F(PedestalHost, PlacedInFlightTheKnobIsAtStbyAndTheHostIsTold) {
    // The fixture has already loaded the module on the ground, so the host is reset and the module
    // loaded again with the variable saying airborne. The old placement number is replaced along
    // with it.
    host::reset();
    host::set_var(60, 0);  // in the air
    ASSERT_GE(host::load_module("jetpanel"), 0) << host::last_error();
    ASSERT_GE(host::place_gauge(1, "jetpanel!systems"), 0);
    transp_ = host::place_gauge(1, "jetpanel!transp");
    host::open_window(1);
    // Two frames are needed: the first draw queues the standby byte and the second frame's
    // exchange sends it.
    host::run_frames(2);
    EXPECT_EQ(Byte(kStandby), 1);
    EXPECT_EQ(host::element_value(transp_, 11), 1);  // mode knob STBY
    EXPECT_EQ(host::element_value(transp_, 15), 1);  // ALT RPTG 1
    // One click is enough to reach ON here, as the knob starts at STBY and not at OFF.
    ASSERT_TRUE(host::mouse(transp_, kModeUp, L));
    host::frame();
    EXPECT_EQ(Byte(kStandby), 0);
    EXPECT_EQ(host::element_value(transp_, 11), 2);
}

}  // namespace
