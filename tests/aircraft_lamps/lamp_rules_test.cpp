// The annunciator lamp rules: three-image lamps, lamps with two lit levels, low-pressure lamps and
// lamps drawn as a dim and a bright copy, by lamp mode and power.
#include <gtest/gtest.h>

#include "aircraft/engine_panels/lamps.h"
#include "lamps_fixture.h"

namespace lamps_test {
namespace {

using jet::kLampDark;
using jet::kLampLitBright;
using jet::kLampLitDim;
using jet::kLampModeBright;
using jet::kLampModeDim;
using jet::kLampModeTest;

struct ImageCase {
    uint8_t mode;
    uint8_t lamp_bus_volts;
    bool condition;
    int32_t image;
};

// Dark without the lamp bus whatever the mode; TEST lights every lamp; otherwise the condition at
// the selected brightness.
constexpr ImageCase kImageCases[] = {
    {kLampModeDim, 0, false, kLampDark},        {kLampModeDim, 0, true, kLampDark},
    {kLampModeBright, 0, false, kLampDark},     {kLampModeBright, 0, true, kLampDark},
    {kLampModeTest, 0, false, kLampDark},       {kLampModeTest, 0, true, kLampDark},
    {kLampModeDim, 28, false, kLampDark},       {kLampModeDim, 28, true, kLampLitDim},
    {kLampModeBright, 28, false, kLampDark},    {kLampModeBright, 28, true, kLampLitBright},
    {kLampModeTest, 28, false, kLampLitBright}, {kLampModeTest, 28, true, kLampLitBright},
};

class ThreeImageLamp : public LampTest, public ::testing::WithParamInterface<ImageCase> {};

TEST_P(ThreeImageLamp, FollowsModeBusAndCondition) {
    const ImageCase& c = GetParam();
    // This overload works from its arguments; the one below reads the mode and bus from shared
    // state, so both must be stored first. lamp_test is not set here, as the image does not need
    // it.
    EXPECT_EQ(jet::lamp_image(c.mode, c.lamp_bus_volts != 0, c.condition), c.image);
    jet::display_gates.lamp_mode = c.mode;
    jet::electrical.lamp_bus_volts = c.lamp_bus_volts;
    EXPECT_EQ(jet::lamp_image(c.condition), c.image) << "through the shared lamp mode and lamp bus";
}

// Instantiating names the suite, not a test, so the publishing test further down runs over the
// same rows.
INSTANTIATE_TEST_SUITE_P(Table, ThreeImageLamp, ::testing::ValuesIn(kImageCases));

TEST_P(ThreeImageLamp, APublishedFlagTakesTheConditionOnlyWithTheLampBusOutsideTheTest) {
    const ImageCase& c = GetParam();
    // In TEST or without the bus the flag stays as the caller left it; in both cases the image
    // does not depend on the condition. With Bright, 28 and true, a flag of 0 becomes 1; with
    // Test, 28 and true it stays 0.
    const bool updates = c.lamp_bus_volts != 0 && c.mode != kLampModeTest;
    for (uint8_t before : {0, 1}) {
        uint8_t flag = before;
        EXPECT_EQ(jet::lamp_image_publishing(c.mode, c.lamp_bus_volts != 0, c.condition, flag), c.image);
        EXPECT_EQ(flag, updates ? (c.condition ? 1 : 0) : before) << "flag before " << int(before);
    }
    jet::display_gates.lamp_mode = c.mode;
    jet::electrical.lamp_bus_volts = c.lamp_bus_volts;
    // Starts opposite to the condition, so a write always changes it and a skipped write is
    // visible too.
    uint8_t flag = c.condition ? 0 : 1;
    EXPECT_EQ(jet::lamp_image_publishing(c.condition, flag), c.image) << "through the shared state";
    EXPECT_EQ(flag, updates ? (c.condition ? 1 : 0) : (c.condition ? 0 : 1));
}

// Tests that never set the mode, such as the next one, count on this start.
TEST_F(LampTest, LampsStartInBrightWithTheTestOff) {
    EXPECT_EQ(jet::display_gates.lamp_mode, kLampModeBright);
    EXPECT_EQ(jet::display_gates.lamp_test, 0);
}

TEST_F(LampTest, AnyLiveLampBusValueLightsTheLamps) {
    // 1 rather than 28: power is a matter of non-zero, with no higher threshold.
    jet::electrical.lamp_bus_volts = 1;
    EXPECT_TRUE(jet::lamp_power());
    EXPECT_EQ(jet::lamp_image(true), kLampLitBright);
    jet::electrical.lamp_bus_volts = 0;
    EXPECT_FALSE(jet::lamp_power());
    EXPECT_EQ(jet::lamp_image(true), kLampDark);
}

// The window input lights the lamp bright and the condition lights it dim. lamp_powered matters
// only when bus_tested is true.
struct TwoLevelCase {
    uint8_t mode;
    bool lamp_powered;
    bool window;
    bool condition;
    bool bus_tested;
    int32_t image;
};

// The order of precedence: a tested dead bus gives dark, then TEST or the window gives bright,
// then the condition gives dim. Dim and Bright make no difference here: in Dim, with window and
// condition both true, the lamp is bright, and in Bright the condition alone still gives dim.
constexpr TwoLevelCase kTwoLevelCases[] = {
    {kLampModeBright, true, false, false, true, kLampDark},
    {kLampModeBright, true, false, true, true, kLampLitDim},
    {kLampModeDim, true, false, true, true, kLampLitDim},
    {kLampModeBright, true, true, false, true, kLampLitBright},
    {kLampModeDim, true, true, true, true, kLampLitBright},
    {kLampModeTest, true, false, false, true, kLampLitBright},
    {kLampModeTest, false, true, true, true, kLampDark},
    {kLampModeBright, false, false, true, true, kLampDark},
    // a lamp whose gauge does not test the lamp bus
    {kLampModeBright, false, false, true, false, kLampLitDim},
    {kLampModeTest, false, false, false, false, kLampLitBright},
    {kLampModeDim, false, true, false, false, kLampLitBright},
    {kLampModeDim, false, false, false, false, kLampDark},
};

class TwoLevelLamp : public LampTest, public ::testing::WithParamInterface<TwoLevelCase> {};

TEST_P(TwoLevelLamp, TestOrWindowBrightConditionDim) {
    const TwoLevelCase& c = GetParam();
    EXPECT_EQ(jet::test_or_condition_image(c.mode, c.lamp_powered, c.window, c.condition, c.bus_tested),
              c.image);
    jet::display_gates.lamp_mode = c.mode;
    jet::electrical.lamp_bus_volts = c.lamp_powered ? 28 : 0;
    EXPECT_EQ(jet::test_or_condition_image(c.window, c.condition, c.bus_tested), c.image);
}

INSTANTIATE_TEST_SUITE_P(Table, TwoLevelLamp, ::testing::ValuesIn(kTwoLevelCases));

TEST_F(LampTest, LowPressureBelowTheFullRamp) {
    EXPECT_TRUE(jet::pressure_low(0));
    EXPECT_TRUE(jet::pressure_low(37));
    // 37.9 is still low, which a pressure rounded to a whole number would miss; 38 itself no
    // longer is.
    EXPECT_TRUE(jet::pressure_low(37.9));
    EXPECT_FALSE(jet::pressure_low(38));
    jet::electrical.lamp_bus_volts = 28;
    jet::display_gates.lamp_mode = kLampModeDim;
    EXPECT_EQ(jet::lamp_image(jet::pressure_low(12)), kLampLitDim);
    EXPECT_EQ(jet::lamp_image(jet::pressure_low(38)), kLampDark);
}

// ---------------------------------------------------------------- two-set lamps

constexpr int kDim = 3;
constexpr int kBright = 4;

// A pair's state is just the hidden flags of its two copies, which carry over from one apply() to
// the next; set_start() puts them in a known state first.
class LampPair : public LampTest {
protected:
    // The arguments say hidden, not shown: (true, true) is a lamp that starts dark.
    void set_start(bool dim_hidden, bool bright_hidden) {
        chain.set_hidden(kDim, dim_hidden);
        chain.set_hidden(kBright, bright_hidden);
    }
    void apply(bool condition, bool power, jet::TestDimCopy test_dim = jet::TestDimCopy::Keep) {
        jet::apply_lamp_pair(chain.first(), kDim, kBright, condition, power, test_dim);
    }
    // Shown copies as "dim", "bright", "both" or "none".
    std::string shown() const {
        const bool dim = !chain.hidden(kDim), bright = !chain.hidden(kBright);
        return dim && bright ? "both" : dim ? "dim" : bright ? "bright" : "none";
    }
    ElementChain chain;
};

TEST_F(LampPair, DimAndBrightShowTheirOwnCopyOfALitLamp) {
    // Both copies start shown, so the call also has to hide the one that does not belong to the
    // mode.
    set_start(false, false);
    jet::display_gates.lamp_mode = kLampModeDim;
    apply(true, true);
    EXPECT_EQ(shown(), "dim");
    apply(false, true);
    EXPECT_EQ(shown(), "none");

    set_start(false, false);
    jet::display_gates.lamp_mode = kLampModeBright;
    apply(true, true);
    EXPECT_EQ(shown(), "bright");
    apply(false, true);
    EXPECT_EQ(shown(), "none");
}

TEST_F(LampPair, TestShowsTheBrightCopyOverADimCopyThatKeepsItsState) {
    jet::display_gates.lamp_mode = kLampModeTest;
    jet::display_gates.lamp_test = 1;
    // With Keep the dim copy is not touched: if it started shown, both copies show after the call.
    for (bool dim_hidden : {true, false}) {
        set_start(dim_hidden, true);
        apply(false, true);
        EXPECT_FALSE(chain.hidden(kBright));
        EXPECT_EQ(chain.hidden(kDim), dim_hidden);
    }
    // The same start as the last pass, but Hide also puts out the dim copy.
    set_start(false, true);
    apply(false, true, jet::TestDimCopy::Hide);
    EXPECT_EQ(shown(), "bright");
}

TEST_F(LampPair, TestWithoutTheLampTestLightsNothing) {
    jet::display_gates.lamp_mode = kLampModeTest;
    jet::display_gates.lamp_test = 0;
    // Condition and power are both true, yet in TEST only lamp_test can light the pair, and
    // without it the dim copy is hidden even under Keep.
    set_start(false, false);
    apply(true, true);
    EXPECT_EQ(shown(), "none");
}

TEST_F(LampPair, ALampLitDimGoesDarkWhenItsPowerGoes) {
    jet::display_gates.lamp_mode = kLampModeDim;
    set_start(true, true);
    apply(true, true);
    ASSERT_EQ(shown(), "dim");
    // The condition still holds; losing power must actively hide the copy the last call showed.
    apply(true, false);
    EXPECT_EQ(shown(), "none");
    jet::display_gates.lamp_mode = kLampModeBright;
    apply(true, true);
    ASSERT_EQ(shown(), "bright");
    apply(true, false);
    EXPECT_EQ(shown(), "none");
}

TEST_F(LampPair, AnAnnunciatorLitInTestKeepsItsCopiesAndAnUnlitOneShowsBright) {
    // The before flags say which copies are shown, the reverse of what set_start() takes, hence
    // the negations in the loop.
    struct Case {
        uint8_t mode;
        int32_t lamp_test;
        bool lit;
        bool dim_before, bright_before;
        const char* after;
    };
    // Lit in TEST nothing changes, whether lamp_test is 0 or 1: both copies shown stay "both".
    // Unlit in TEST with lamp_test 1, a shown dim copy gives way to the bright one; with 0 both go
    // out. Outside TEST the mode picks the copy of a lit lamp, and an unlit one goes dark.
    const Case cases[] = {
        {kLampModeDim, 0, true, false, true, "dim"},      {kLampModeBright, 0, true, true, false, "bright"},
        {kLampModeTest, 1, true, true, false, "dim"},     {kLampModeTest, 1, true, false, true, "bright"},
        {kLampModeTest, 0, true, true, true, "both"},     {kLampModeTest, 1, false, true, false, "bright"},
        {kLampModeTest, 0, false, true, true, "none"},    {kLampModeDim, 0, false, true, true, "none"},
        {kLampModeBright, 0, false, false, true, "none"},
    };
    for (const Case& c : cases) {
        set_start(!c.dim_before, !c.bright_before);
        jet::apply_lamp_pair_action(chain.first(), kDim, kBright,
                                    jet::lit_keeps_in_test_action(c.mode, c.lamp_test, c.lit));
        EXPECT_EQ(shown(), c.after) << "mode " << int{c.mode} << " test " << c.lamp_test << " lit " << c.lit;
    }
}

TEST_F(LampPair, OnlyTheTwoCopiesChange) {
    jet::display_gates.lamp_mode = kLampModeBright;
    // Even positions start hidden and odd ones shown, so a stray hide and a stray show would each
    // be caught. Position 3 starts shown and 4 hidden, the reverse of what Bright asks for, so
    // both copies have to change.
    for (int n = 0; n < kChainLength; ++n) chain.set_hidden(n, n % 2 == 0);
    apply(true, true);
    for (int n = 0; n < kChainLength; ++n) {
        if (n == kDim || n == kBright) continue;
        EXPECT_EQ(chain.hidden(n), n % 2 == 0) << n;
    }
}

}  // namespace
}  // namespace lamps_test
