// The PC keyboard as the host runs the INS: the CDU's keyboard button moving the keyboard between
// units, and a present position typed on the PC showing on the holder's CDU only.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

#include "host/gauge.h"
#include "host/host.h"
#include "platform/standin.h"
#include "tests/support/ins_host.h"

namespace {

// CDU element numbers, depth-first from the background.
enum : int {
    kLeft = 1,
    kLeftN = 2,
    kLeftS = 3,
    kRight = 8,
    kRightE = 9,
    kThumbDigit = 23,
    kKbd = 28,
};
constexpr int kNone = -1;

constexpr char kKbdButton[] = "Toggle ON/OFF PC Keyboard Mode";

// Scan codes.
constexpr uint8_t kMain0 = 11;
constexpr uint8_t kMain1 = 2;
constexpr uint8_t kMain4 = 5;
constexpr uint8_t kMain5 = 6;
constexpr uint8_t kPad6 = 77;
constexpr uint8_t kPad8 = 72;
constexpr uint8_t kPadEnter = 156;
constexpr uint8_t kPageUp = 201;
constexpr uint8_t kEnd = 207;
constexpr uint8_t kPadDivide = 181;

class KeyboardHost : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        host::reset();
        module_ = std::string(GetParam());
        ASSERT_NO_FATAL_FAILURE(ins_host::LoadWithAcPower(module_));
        host::set_var(60, 1);  // parked: the present position may be keyed
        ASSERT_GE(host::place_gauge(1, module_ + "!Config"), 0);
        msu1_ = Place(2, "MSU1");
        msu2_ = Place(2, "MSU2");
        cdu1_ = Place(3, "CDU1");
        cdu2_ = Place(4, "CDU2");
        for (int w = 1; w <= 4; ++w) host::open_window(w);
        host::frame();
    }
    void TearDown() override { host::reset(); }

    int Place(int window, const char* gauge) {
        const int p = host::place_gauge(window, module_ + "!" + gauge);
        EXPECT_GE(p, 0) << host::last_error();
        return p;
    }
    static int32_t Mode(uint32_t unit) { return ins_host::Mode(unit); }
    static void Click(int placement, const char* tooltip) { ins_host::Click(placement, tooltip); }
    // Key strokes on the PC, then a full rotation of the Config gauge so every unit frame polls.
    static void Type(std::initializer_list<uint8_t> scans) {
        for (uint8_t s : scans) {
            plat::standin::keyboard_push(s, true);
            plat::standin::keyboard_push(s, false);
        }
        host::run_frames(6);
    }
    static std::string Text(int placement, int element) { return host::element_text(placement, element); }
    static int Image(int placement, int element) { return host::element_image(placement, element); }
    static void Seconds(double s) { ins_host::Seconds(s); }
    static void Standby(int msu) { ins_host::Standby(msu); }
    void AlignUnit1() { ins_host::AlignUnit1(msu1_, cdu1_); }

    std::string module_;
    int msu1_ = -1;
    int msu2_ = -1;
    int cdu1_ = -1;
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
