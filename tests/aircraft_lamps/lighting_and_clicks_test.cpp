// Panel power, the lighting overlays of the overhead and pedestal groups, the element helpers and
// the click convention.
#include <gtest/gtest.h>

#include <array>

#include "aircraft/engine_panels/lamps.h"
#include "lamps_fixture.h"

namespace lamps_test {
namespace {

using jet::LightingGroup;

struct PowerCase {
    uint8_t panel_power_1_volts;
    uint8_t panel_power_2_volts;
    bool powered;
};

// The rows sit on both sides of the limit: 22 on both copies is dead, so the copies are not added
// together, while 23 on either one alone is enough.
constexpr PowerCase kPowerCases[] = {
    {0, 0, false}, {22, 22, false}, {23, 0, true},  {0, 23, true},
    {28, 0, true}, {0, 28, true},   {28, 28, true},
};

TEST_F(LampTest, APanelIsPoweredFromEitherPanelPowerCopyAbove22) {
    for (const PowerCase& c : kPowerCases) {
        jet::electrical.panel_power_1_volts = c.panel_power_1_volts;
        jet::electrical.panel_power_2_volts = c.panel_power_2_volts;
        EXPECT_EQ(jet::panel_powered(), c.powered)
            << int(c.panel_power_1_volts) << " " << int(c.panel_power_2_volts);
    }
}

// Each supply is raised in turn with the other dead, so a mix-up of the two would fail in one half
// or the other.
TEST_F(LampTest, ThePanelPowerIsNotTheLampBus) {
    jet::electrical.lamp_bus_volts = 28;
    EXPECT_FALSE(jet::panel_powered());
    jet::electrical.lamp_bus_volts = 0;
    jet::electrical.panel_power_2_volts = 28;
    EXPECT_TRUE(jet::panel_powered());
    EXPECT_FALSE(jet::lamp_power());
}

struct LitCase {
    bool powered;
    int32_t global_gate;
    int32_t overhead_gate;
    int32_t pedestal_gate;
    bool overhead_lit;
    bool pedestal_lit;
    bool unswitched_lit;
};

// The gates work in opposite senses: a group gate must be 1 for its overlays to show, while the
// global gate must be 0. In the second row the overhead is lit and the pedestal dark, yet
// LightingGroup::None, which has no switch, stays lit.
constexpr LitCase kLitCases[] = {
    {true, 0, 1, 1, true, true, true},
    {true, 0, 1, 0, true, false, true},
    {true, 0, 0, 1, false, true, true},
    {true, 0, 0, 0, false, false, true},
    // the global gate hides every overlay, switched or not
    {true, 1, 1, 1, false, false, false},
    {true, 1, 0, 0, false, false, false},
    {false, 0, 1, 1, false, false, false},
};

TEST_F(LampTest, APanelIsLitWhenPoweredUngatedAndItsGroupSwitchIsOn) {
    for (const LitCase& c : kLitCases) {
        // Only the first copy is driven. The second keeps its value from the fixture's reset, so
        // the unpowered row has no supply from either.
        jet::electrical.panel_power_1_volts = c.powered ? 28 : 0;
        jet::display_gates.global_display_gate = c.global_gate;
        jet::display_gates.overhead_display_gate = c.overhead_gate;
        jet::display_gates.pedestal_display_gate = c.pedestal_gate;
        EXPECT_EQ(jet::panel_lit(LightingGroup::Overhead), c.overhead_lit);
        EXPECT_EQ(jet::panel_lit(LightingGroup::Pedestal), c.pedestal_lit);
        EXPECT_EQ(jet::panel_lit(LightingGroup::None), c.unswitched_lit);
        // The overload that takes the plain values must agree with the one that reads them from
        // the shared state.
        EXPECT_EQ(jet::lighting_lit(c.powered, c.global_gate, c.overhead_gate), c.overhead_lit);
    }
}

TEST_F(LampTest, AGaugeWithItsOwnPowerTestUsesItInPlaceOfThePanelPower) {
    // Only the group gate is set; the global gate keeps its load value, which lets overlays show.
    // The power argument alone then decides the result.
    jet::display_gates.pedestal_display_gate = 1;
    EXPECT_TRUE(jet::lighting_lit(true, LightingGroup::Pedestal)) << "panel power copies are 0 here";
    EXPECT_FALSE(jet::lighting_lit(false, LightingGroup::Pedestal));
}

TEST_F(LampTest, TheOverlayAndLitCopiesShowWhileLitAndTheUnlitCopiesWhileNot) {
    ElementChain chain;
    constexpr std::array<int32_t, 3> lit = {jet::kOverlayElement, 3, 5};
    constexpr std::array<int32_t, 2> unlit = {2, 4};
    // Starting with the elements hidden proves that the lit ones are really shown by the call.
    // Elements 0, 6 and 7 are in neither list and must come out as they were set here.
    for (int n = 0; n < kChainLength; ++n) chain.set_hidden(n, true);
    chain.set_hidden(0, false);

    jet::apply_lighting(chain.first(), true, lit, unlit);
    // True means hidden. Lit shows 1, 3 and 5 and hides 2 and 4; the unlit call below swaps
    // exactly those five.
    const bool lit_hidden[kChainLength] = {false, false, true, false, true, false, true, true};
    for (int n = 0; n < kChainLength; ++n) EXPECT_EQ(chain.hidden(n), lit_hidden[n]) << "lit, element " << n;

    jet::apply_lighting(chain.first(), false, lit, unlit);
    const bool unlit_hidden[kChainLength] = {false, true, false, true, false, true, true, true};
    for (int n = 0; n < kChainLength; ++n)
        EXPECT_EQ(chain.hidden(n), unlit_hidden[n]) << "unlit, element " << n;
}

TEST_F(LampTest, ElementsAreCountedAlongTheChainAndOnesPastItAreLeftAlone) {
    ElementChain chain;
    jet::hide_element(chain.first(), 6);
    EXPECT_TRUE(chain.hidden(6));
    jet::show_element(chain.first(), 6);
    EXPECT_FALSE(chain.hidden(6));
    jet::show_element_when(chain.first(), 2, false);
    EXPECT_TRUE(chain.hidden(2));
    jet::show_element_when(chain.first(), 2, true);
    EXPECT_FALSE(chain.hidden(2));
    // Valid numbers end at kChainLength - 1, so this one is just past the chain. Neither it nor a
    // null chain may crash or hide anything, which the loop below checks.
    jet::hide_element(chain.first(), kChainLength);
    jet::hide_element(nullptr, 0);
    for (int n = 0; n < kChainLength; ++n) EXPECT_FALSE(chain.hidden(n)) << n;
    // The other image flags of an element stay as they are.
    chain.elements[1].base.image_flags = gauge::kImageBright | gauge::kImageTransparent;
    // Hiding and then showing must give back exactly the same flags. A helper that assigned the
    // word instead of changing the one bit would lose the other two.
    jet::hide_element(chain.first(), 1);
    jet::show_element(chain.first(), 1);
    EXPECT_EQ(chain.elements[1].base.image_flags, gauge::kImageBright | gauge::kImageTransparent);
}

// ---------------------------------------------------------------- clicks

TEST_F(LampTest, AClickPlaysOnThePanelStreamAtTheClickVolumeWhileSoundsAreEnabled) {
    jet::play_click(jet::kCueRotaryClick);
    expect_clicks(jet::kCueRotaryClick, 1);
    jet::sound_enabled = 0;
    // The count stays at 1 because this second call must play nothing.
    jet::play_click(jet::kCueRotaryClick);
    expect_clicks(jet::kCueRotaryClick, 1);
}

TEST_F(LampTest, AnUngatedClickPlaysWhateverTheSoundFlagSays) {
    jet::sound_enabled = 0;
    // Played once with the flag off and once with it on, so the total of 2 holds only if neither
    // call looks at it.
    jet::play_click_ungated(jet::kCueToggleLight);
    jet::sound_enabled = 1;
    jet::play_click_ungated(jet::kCueToggleLight);
    expect_clicks(jet::kCueToggleLight, 2);
}

TEST_F(LampTest, EveryClickCueIsAPanelCueAtTheClickVolume) {
    for (const char* cue : {jet::kCueToggleLight, jet::kCueRotaryClick, jet::kCueApClick1, jet::kCueGuardOpen,
                            jet::kCueGuardClose, jet::kCuePushButton, jet::kCueFuelLeverUp,
                            jet::kCueFuelLeverDown, jet::kCueFireOut}) {
        const jet::CueRow* row = jet::find_cue(cue);
        ASSERT_NE(row, nullptr) << cue;
        EXPECT_EQ(row->stream, jet::kPanelStream) << cue;
        // Compares addresses, not values: the row must point at the live click volume setting, so
        // that a change of the setting reaches the cue.
        EXPECT_EQ(row->volume, &jet::volume_settings.click_volume) << cue;
    }
}

struct StepCase {
    uint8_t from;
    int32_t delta;
    bool moved;
    uint8_t to;
};

// A step that would pass a stop is refused whole, not shortened: 1 + 2 would be 3, past the stop
// at 2, so the value stays 1 and no move is reported. A delta of 0 also reports no move, so
// callers can use the result to decide on a click.
constexpr StepCase kStepCases[] = {
    {0, +1, true, 1}, {1, +1, true, 2},  {2, +1, false, 2}, {2, -1, true, 1},
    {1, -1, true, 0}, {0, -1, false, 0}, {1, 0, false, 1},  {1, +2, false, 1},
};

TEST_F(LampTest, ASelectorStepsBetweenItsStopsAndReportsARealStep) {
    for (const StepCase& c : kStepCases) {
        uint8_t value = c.from;
        // The value is a uint8_t, so the row stepping down from 0 also checks that the result does
        // not wrap round to 255 and slip past the lower stop.
        EXPECT_EQ(jet::step_selector<uint8_t>(value, c.delta, 0, 2), c.moved)
            << int(c.from) << " " << c.delta;
        EXPECT_EQ(value, c.to) << int(c.from) << " " << c.delta;
    }
}

}  // namespace
}  // namespace lamps_test
