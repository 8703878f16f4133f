// The PC keyboard as the host runs the INS: the CDU's keyboard button moving the keyboard between
// units, a present position typed on the PC showing on the holder's CDU only, and the codes of a
// keyboard that cannot be set up or acquired.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "host/gauge.h"
#include "host/host.h"
#include "platform/standin.h"
#include "tests/ins_keyboard/scan_codes.h"
#include "tests/support/ins_host.h"

namespace {

using namespace ins_host;
using namespace scan_codes;

class KeyboardHost : public PanelHost {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PanelHost::SetUp());
        cdu1_ = Place(3, "CDU1");
        cdu2_ = Place(4, "CDU2");
        OpenWindows(4);
    }
    // Key strokes on the PC, then a full rotation of the Config gauge so every unit frame polls.
    static void Type(std::initializer_list<uint8_t> scans) {
        for (uint8_t s : scans) {
            plat::standin::keyboard_push(s, true);
            plat::standin::keyboard_push(s, false);
        }
        host::run_frames(6);
    }

    int cdu2_ = -1;
};

TEST_P(KeyboardHost, TheButtonTakesMovesAndGivesUpTheKeyboard) {
    EXPECT_TRUE(plat::standin::keyboard_created()) << "set up at load on the host's main window";
    EXPECT_FALSE(plat::standin::keyboard_acquired());
    EXPECT_EQ(Image(cdu1_, kKbd), kNone);

    Click(cdu1_, kKbdButton);
    host::frame();
    EXPECT_TRUE(plat::standin::keyboard_acquired());
    EXPECT_EQ(Image(cdu1_, kKbd), 0);
    EXPECT_EQ(Image(cdu2_, kKbd), kNone);

    Click(cdu2_, kKbdButton);  // released for unit 1, acquired for unit 2
    host::frame();
    EXPECT_TRUE(plat::standin::keyboard_acquired());
    EXPECT_EQ(Image(cdu1_, kKbd), kNone);
    EXPECT_EQ(Image(cdu2_, kKbd), 0);

    Click(cdu2_, kKbdButton);  // the holder's own button gives it up
    host::frame();
    EXPECT_FALSE(plat::standin::keyboard_acquired());
    EXPECT_EQ(Image(cdu2_, kKbd), kNone);

    // And the pad divide key gives it up from the PC, once a unit runs and so polls it.
    Standby(msu1_);
    Click(cdu1_, kKbdButton);
    Type({kEnd});
    EXPECT_EQ(Image(cdu1_, kThumbDigit), 1);
    Type({kPadDivide});
    EXPECT_FALSE(plat::standin::keyboard_acquired());
    EXPECT_EQ(Image(cdu1_, kKbd), kNone);
}

TEST_P(KeyboardHost, APositionTypedOnThePcShowsOnTheHoldersCduOnly) {
    AlignUnit1();
    Standby(msu2_);
    ASSERT_EQ(Mode(2), 1);
    Click(cdu1_, kKbdButton);

    Type({kPad8, kMain4, kMain5, kMain0, kMain0});  // N 45 00.0 so far
    EXPECT_EQ(Text(cdu1_, kLeft), "04500");
    EXPECT_EQ(Text(cdu1_, kLeftN), "N") << "pad 8 is north on the PC keyboard";
    EXPECT_EQ(Text(cdu1_, kLeftS), "");
    EXPECT_EQ(Text(cdu2_, kLeftN), "");
    EXPECT_EQ(Text(cdu2_, kLeft).find("4500"), std::string::npos) << Text(cdu2_, kLeft);

    Type({kMain0, kPadEnter, kPad6, kMain0, kMain1});  // the device keeps 16 events between polls
    Type({kMain0, kMain0, kMain0, kMain0});
    EXPECT_EQ(Text(cdu1_, kRight), "010000");
    EXPECT_EQ(Text(cdu1_, kRightE), "E");
    Type({kPageUp});
    EXPECT_EQ(Text(cdu1_, kLeftN), "N");
    EXPECT_EQ(Text(cdu1_, kRightE), "E");
    EXPECT_EQ(Text(cdu2_, kRightE), "");

    // The thumbwheel follows End on unit 1 only.
    Type({kEnd, kEnd});
    EXPECT_EQ(Image(cdu1_, kThumbDigit), 2);
    EXPECT_EQ(Image(cdu2_, kThumbDigit), 0);
}

// The codes of category 8 that a unit's area of the block shows.
std::vector<int32_t> FileCodes(uint32_t unit) {
    constexpr uint32_t kFileRow = 2136 + 36 * 8;
    const uint8_t* row = Block() + kArea * (unit - 1) + kFileRow;
    int32_t count = 0;
    std::memcpy(&count, row + 32, sizeof count);
    std::vector<int32_t> codes;
    for (int32_t i = 0; i < count && i < 4; ++i) {
        int32_t code = 0;
        std::memcpy(&code, row + 8 * i, sizeof code);
        codes.push_back(code);
    }
    return codes;
}

class KeyboardFailureHost : public ::testing::TestWithParam<const char*> {
protected:
    void TearDown() override { host::reset(); }
};

TEST_P(KeyboardFailureHost, AFailingSetUpGivesCode90InEveryUnitAndAFailingAcquire91InTheAskerOnly) {
    const std::string module = GetParam();
    // The units publish their codes once they run: each MSU's knob to STBY.
    auto start = [&module](plat::KbdResult create, plat::KbdResult acquire) {
        host::reset();
        plat::standin::keyboard_setup().create_result = create;
        plat::standin::keyboard_setup().acquire_result = acquire;
        ASSERT_NO_FATAL_FAILURE(LoadWithAcPower(module));
        ASSERT_GE(host::place_gauge(1, module + "!Config"), 0);
        int msus[3] = {};
        for (int i = 0; i < 3; ++i) msus[i] = host::place_gauge(1, module + "!MSU" + std::to_string(i + 1));
        host::open_window(1);
        host::frame();
        for (int msu : msus) Standby(msu);
    };

    ASSERT_NO_FATAL_FAILURE(start(plat::kKbdErrDevice, plat::kKbdOk));
    for (uint32_t unit = 1; unit <= 3; ++unit) {
        const std::vector<int32_t> codes = FileCodes(unit);
        EXPECT_NE(std::find(codes.begin(), codes.end(), 90), codes.end()) << "unit " << unit;
    }

    ASSERT_NO_FATAL_FAILURE(start(plat::kKbdOk, plat::kKbdErrAcquire));
    const int cdu2 = host::place_gauge(2, module + "!CDU2");
    ASSERT_GE(cdu2, 0) << host::last_error();
    host::open_window(2);
    host::frame();
    Click(cdu2, kKbdButton);
    host::run_frames(6);
    EXPECT_FALSE(plat::standin::keyboard_acquired());
    EXPECT_EQ(host::element_image(cdu2, kKbd), 0) << "the unit keeps the keyboard and its indicator";
    for (uint32_t unit = 1; unit <= 3; ++unit) {
        const std::vector<int32_t> codes = FileCodes(unit);
        EXPECT_EQ(std::find(codes.begin(), codes.end(), 90), codes.end()) << "unit " << unit;
        EXPECT_EQ(std::find(codes.begin(), codes.end(), 91) != codes.end(), unit == 2) << "unit " << unit;
    }
}

INSTANTIATE_TEST_SUITE_P(Builds, KeyboardFailureHost, ::testing::Values("inscx", "ins"));

INSTANTIATE_TEST_SUITE_P(Builds, KeyboardHost, ::testing::Values("inscx", "ins"));

}  // namespace
