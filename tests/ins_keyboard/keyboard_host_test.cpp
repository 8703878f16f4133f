// The PC keyboard as the host runs the INS: the CDU's keyboard button moving the keyboard between
// units, and a present position typed on the PC showing on the holder's CDU only.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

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

INSTANTIATE_TEST_SUITE_P(Builds, KeyboardHost, ::testing::Values("inscx", "ins"));

}  // namespace
