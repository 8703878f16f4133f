// The CDU gauge's callbacks on the static build: slots from a damaged counter, bounded texts, the
// colour and image lookups of values restored from a file, the WARNING rule, the redraw of a display
// that was blanked, and the key, stepping and keyboard callbacks.
#include "ins/panels/cdu_gauge.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "host/gauge.h"
#include "ins/computer/lifecycle.h"
#include "ins/panels/guarded_callbacks.h"
#include "tests/ins/ins_fixture.h"

namespace {

using namespace ins_test;

// The index is the g used all through the fixture, with three gauges in a row for each unit, so
// the unit is g / 3 + 1: index 2 is CDU12 of unit 1, index 4 is CDU21 of unit 2, index 6 is CDU3
// of unit 3. The tests depend on this order when they pass bare numbers to Service, Value and
// Mouse.
gauge::GaugeHeader* const kCdus[kCduGaugeCount] = {&cdu1_gauge, &cdu11_gauge, &cdu12_gauge,
                                                   &cdu2_gauge, &cdu21_gauge, &cdu22_gauge,
                                                   &cdu3_gauge, &cdu31_gauge, &cdu32_gauge};

// Flattens the element tree depth first, each element before its children. A null next marks a
// leaf, otherwise next is an array closed by a null pointer. The position in the output is what
// the kCduElement constants index, so a change in the order of the tree shifts every later
// element.
void Collect(gauge::Element* e, std::vector<gauge::Element*>& out) {
    out.push_back(e);
    if (e->next == nullptr) return;
    for (gauge::Element* const* c = e->next; *c != nullptr; ++c) Collect(*c, out);
}

// The host's text buffers of one string element, with a fenced tail to catch a write past them.
struct Buffers {
    // The longest text has 6 characters, so with its terminator it fills bytes 0 to 6 and leaves
    // bytes 7 to 31 as the fence. A text of one character leaves bytes 2 to 31.
    char text[32];
    char save[32];
};

// The gauges are globals that outlive a test, while the text buffers belong to the fixture. SetUp
// therefore lends the buffers to the string elements and TearDown takes them back. Tests play the
// host: they send services, press mouse areas and call element callbacks, then compare the buffers
// with the unit records.
class CduTest : public InsCoreTest {
protected:
    void SetUp() override {
        InsCoreTest::SetUp();
        Attach();
        // Both are globals, so whatever an earlier test left in them, a recorded fault or a
        // gauge's slot, would otherwise carry over into this one.
        callback_guard = {};
        cdu_state = {};
        SystemStart(Unit(1));
        for (int g = 0; g < kCduGaugeCount; ++g) {
            std::vector<gauge::Element*> all;
            Collect(kCdus[g]->elements, all);
            // buffers_ has room for exactly kCduElementCount elements per gauge, so the check has
            // to stop the set-up before the loop below indexes it. TearDown still runs after such
            // a stop; the gauges not reached have an empty list there and are skipped.
            ASSERT_EQ(all.size(), static_cast<size_t>(kCduElementCount));
            elements_[g] = all;
            for (size_t i = 0; i < all.size(); ++i) {
                if (all[i]->kind != gauge::ElementKind::String) continue;
                auto* s = reinterpret_cast<gauge::StringElement*>(all[i]);
                Buffers& b = buffers_[g][i];
                // Fills the whole of both buffers with the fence mark, then puts a terminator in
                // the first byte only. Each text starts out empty, and every byte behind it can
                // still show a stray write.
                std::memset(&b, '#', sizeof b);
                b.text[0] = b.save[0] = '\0';
                s->text = b.text;
                s->save_text = b.save;
            }
        }
    }
    void TearDown() override {
        for (int g = 0; g < kCduGaugeCount; ++g) {
            for (size_t i = 0; i < elements_[g].size(); ++i) {
                if (elements_[g][i]->kind != gauge::ElementKind::String) continue;
                const auto* s = reinterpret_cast<gauge::StringElement*>(elements_[g][i]);
                const Buffers& b = buffers_[g][i];
                // The fence starts one byte after the terminator of the longest text allowed. With
                // max_chars 5 the text may use bytes 0 to 4 and the terminator byte 5, so the
                // check begins at byte 6. It runs after every test, so each test that draws also
                // checks the bounds.
                for (size_t k = s->max_chars + 1; k < sizeof b.text; ++k) {
                    EXPECT_EQ(b.text[k], '#') << "gauge " << g << " element " << i << " wrote past its text";
                    EXPECT_EQ(b.save[k], '#') << "gauge " << g << " element " << i << " wrote past its save";
                }
            }
            for (gauge::Element* e : elements_[g]) {
                if (e->kind != gauge::ElementKind::String) continue;
                auto* s = reinterpret_cast<gauge::StringElement*>(e);
                // The elements live on in the global gauges, so a pointer left here would refer to
                // the buffers of a destroyed fixture.
                s->text = nullptr;
                s->save_text = nullptr;
            }
        }
        cdu_state = {};
        InsCoreTest::TearDown();
    }

    // Calls the element's callback as the host does. An icon answers with its image number. A
    // string element answers with a draw number and, when it draws, fills its text and colour as a
    // side effect, so a test calls Value first and reads Text or Colour afterwards.
    double Value(int g, int element) {
        gauge::Element* e = elements_[g][static_cast<size_t>(element)];
        return e->callback(e);
    }
    // Reads what the last draw left in the buffer and draws nothing itself. Without a Value call
    // before it, the text is still that of the earlier draw.
    std::string Text(int g, int element) {
        return reinterpret_cast<gauge::StringElement*>(elements_[g][static_cast<size_t>(element)])->text;
    }
    uint32_t Colour(int g, int element) {
        return reinterpret_cast<gauge::StringElement*>(elements_[g][static_cast<size_t>(element)])
            ->text_color;
    }
    static void Service(int g, int32_t service) { kCdus[g]->callback(kCdus[g], service, 0); }
    // The areas form a flat list: a Parent entry with the tooltip, then its ChildFunc entry with
    // the callback. The search matches the tooltip on the Parent and presses the entry after it.
    // The light and FROM-TO areas have no ChildFunc, so naming one of them fails the expectation.
    // The result is the callback's own, or -1 if there was nothing to call.
    static int32_t Mouse(int g, const std::string& tooltip, uint32_t event) {
        const gauge::MouseRect* r = kCdus[g]->mouse;
        for (; r->type != gauge::MouseRectType::End; ++r) {
            // The entry for the whole gauge has no tooltip, and comparing a std::string with a
            // null pointer is undefined, so null has to be tested first.
            if (r->tooltip == nullptr || tooltip != r->tooltip) continue;
            const gauge::MouseRect& child = r[1];
            EXPECT_EQ(child.type, gauge::MouseRectType::ChildFunc) << tooltip;
            if (child.callback == nullptr) return -1;
            // The press lands in the middle of the area. For digit 1, at 214, 113 with a size of
            // 36 by 35, that is 232, 130 after the integer division.
            const gauge::PixPoint centre{child.x + child.width / 2, child.y + child.height / 2};
            // The callback is given a point and an event but no gauge. The function itself has to
            // stand for its gauge and unit, which is why no two gauges may share one.
            return child.callback(&centre, event);
        }
        ADD_FAILURE() << "no area " << tooltip;
        return -1;
    }
    // Brightness 3 gives the tests a known look: colour 3 for the texts and image 2 for a key that
    // is not lit. Tests that want the unit dark change UnitActive or PowerState afterwards.
    static InsUnit& LitUnit(uint32_t id) {
        InsUnit& u = ComputingUnit(id);
        u.Brightness = 3;
        return u;
    }

    std::vector<gauge::Element*> elements_[kCduGaugeCount];
    // Plain arrays inside the fixture keep their addresses for the whole test, which the pointers
    // stored in the elements need.
    Buffers buffers_[kCduGaugeCount][kCduElementCount];
};

// A slot is the index of a gauge's own entry in each ChangeCount array. It comes from the unit's
// counter at the first connection and then stays with the gauge, so closing and opening a window
// does not use up another one.
TEST_F(CduTest, SlotsGoInConnectOrderAndAreKeptOnReconnect) {
    Service(2, gauge::kConnectToWindow);  // CDU12 first
    Service(0, gauge::kConnectToWindow);
    Service(1, gauge::kConnectToWindow);
    EXPECT_EQ(cdu_state.Gauges[2].CduSlot, 0);
    EXPECT_EQ(cdu_state.Gauges[0].CduSlot, 1);
    EXPECT_EQ(cdu_state.Gauges[1].CduSlot, 2);
    EXPECT_EQ(Unit(1).CduSlotCounter, 3u);
    EXPECT_EQ(Unit(2).CduSlotCounter, 0u) << "each unit counts its own";

    // Entry 1 belongs to CDU1, which connected second. The same starting number serves for the
    // left and FROM-TO displays below, because a refresh bumps the three together.
    const uint32_t before = Unit(1).RightDisplay.ChangeCount[1];
    Service(0, gauge::kDisconnect);
    Service(0, gauge::kConnectToWindow);
    EXPECT_EQ(cdu_state.Gauges[0].CduSlot, 1);
    EXPECT_EQ(Unit(1).CduSlotCounter, 3u);
    EXPECT_EQ(Unit(1).RightDisplay.ChangeCount[1], before + 2) << "disconnect and reconnect each refresh";
    EXPECT_EQ(Unit(1).LeftDisplay.ChangeCount[1], before + 2);
    EXPECT_EQ(Unit(1).FromToDisplayA.ChangeCount[1], before + 2);
    // Entry 0 is CDU12's. It is still 0, so neither its own first connection nor the refreshes of
    // CDU1 touched it.
    EXPECT_EQ(Unit(1).RightDisplay.ChangeCount[0], 0u);
    EXPECT_EQ(Unit(1).FromToDisplayB.ChangeCount[1], 0u) << "record B is not refreshed";

    // Post-install comes before any connection: with no slot there is nothing to bump.
    Service(3, gauge::kPostInstall);
    for (uint32_t c : Unit(2).RightDisplay.ChangeCount) EXPECT_EQ(c, 0u);
    // An update before the first connection must not hand out a slot either, or the order of slots
    // would no longer be the order of connection.
    Service(3, gauge::kPreUpdate);
    EXPECT_EQ(cdu_state.Gauges[3].CduSlot, kCduNoSlot);
}

// A counter restored from a snapshot may hold anything; a slot never leaves the three entries.
TEST_F(CduTest, SlotFromDamagedCounterNeverIndexesPastTheCounters) {
    // 3 is the first value past the last slot, and the two largest test the wrap of the counter.
    // Each value serves three gauges in a row, so 0xFFFFFFFE is followed by 0xFFFFFFFF and then 0.
    for (uint32_t damaged : {3u, 4u, 5u, 7u, 1000u, 0x7FFFFFFFu, 0xFFFFFFFEu, 0xFFFFFFFFu}) {
        SCOPED_TRACE(damaged);
        cdu_state = {};
        InsUnit& u = LitUnit(1);
        u.CduSlotCounter = damaged;
        // Taken after the counter is set and before any service runs, so a later difference comes
        // from the callbacks alone.
        InsUnit copy = u;
        for (int g = 0; g < 3; ++g) {
            Service(g, gauge::kConnectToWindow);
            Service(g, gauge::kDisconnect);
            Service(g, gauge::kConnectToWindow);
            EXPECT_GE(cdu_state.Gauges[g].CduSlot, 0);
            EXPECT_LT(cdu_state.Gauges[g].CduSlot, kCduSlots);
            // The results do not matter here. The calls make the callbacks use the slot as an
            // index into the counters.
            for (int e : {kCduElementLeftDisplay, kCduElementRightDisplay, kCduElementFromTo}) Value(g, e);
        }
        // Only the counters and the slot counter moved; every neighbour field is as it was.
        copy.CduSlotCounter = u.CduSlotCounter;
        // The counters may change, so their new values are carried into the copy. What the memcmp
        // then finds different is a write that landed outside them.
        std::memcpy(copy.LeftDisplay.ChangeCount, u.LeftDisplay.ChangeCount,
                    sizeof copy.LeftDisplay.ChangeCount);
        std::memcpy(copy.RightDisplay.ChangeCount, u.RightDisplay.ChangeCount,
                    sizeof copy.RightDisplay.ChangeCount);
        std::memcpy(copy.FromToDisplayA.ChangeCount, u.FromToDisplayA.ChangeCount,
                    sizeof copy.FromToDisplayA.ChangeCount);
        EXPECT_EQ(std::memcmp(&copy, &u, sizeof u), 0);
        // Each gauge connects twice but takes a slot once, so three gauges add 3. The sum wraps
        // like the unsigned counter itself: 0xFFFFFFFE + 3 is 1.
        EXPECT_EQ(u.CduSlotCounter, damaged + 3);
        EXPECT_EQ(u.FromToDisplayA.FromSlot, copy.FromToDisplayA.FromSlot);
    }
}

// Here the counter is sound and the slot stored in the gauge is wrong. CduSlotIndex turns such a
// slot into entry 0, and both the refresh, which writes the counters, and the draws, which read
// them, have to go through it.
TEST_F(CduTest, DamagedSlotWordOfAGaugeReadsAndBumpsNothingOutside) {
    InsUnit& u = LitUnit(1);
    for (int32_t slot : {3, 57, -2, 0x7FFFFFFF}) {
        SCOPED_TRACE(slot);
        cdu_state.Gauges[0].CduSlot = slot;
        EXPECT_EQ(CduSlotIndex(cdu_state.Gauges[0]), 0);
        const InsUnit copy = u;
        Service(0, gauge::kDisconnect);  // refresh
        Value(0, kCduElementRightDisplay);
        Value(0, kCduElementFromTo);
        InsUnit now = u;
        // The reverse of the test before: the old counters are put back into the new state, after
        // which the two must match byte for byte.
        std::memcpy(now.LeftDisplay.ChangeCount, copy.LeftDisplay.ChangeCount,
                    sizeof now.LeftDisplay.ChangeCount);
        std::memcpy(now.RightDisplay.ChangeCount, copy.RightDisplay.ChangeCount,
                    sizeof now.RightDisplay.ChangeCount);
        std::memcpy(now.FromToDisplayA.ChangeCount, copy.FromToDisplayA.ChangeCount,
                    sizeof now.FromToDisplayA.ChangeCount);
        now.CduSlotCounter = copy.CduSlotCounter;
        EXPECT_EQ(std::memcmp(&now, &copy, sizeof now), 0);
    }
}

TEST_F(CduTest, TextsStayWithinTheHostsBuffers) {
    InsUnit& u = LitUnit(1);
    Service(0, gauge::kConnectToWindow);
    // Full records without a terminator, as a damaged snapshot may hold them.
    std::memcpy(u.LeftDisplay.Text, "ABCDEFGH", 8);
    // All 8 bytes are used, so a callback that looked for a terminator would run on into the next
    // field. The copy has to stop at the display's own width: 5 characters on the left, 6 on the
    // right, 2 in FROM-TO.
    std::memcpy(u.RightDisplay.Text, "abcdefgh", 8);
    std::memcpy(u.FromToDisplayA.Text, "1234", 4);
    // The test writes the records directly, and a lit display is drawn again when its slot's
    // counter moves. Bumping all three entries does that whichever slot the gauge holds.
    for (uint32_t& c : u.LeftDisplay.ChangeCount) ++c;
    for (uint32_t& c : u.RightDisplay.ChangeCount) ++c;
    for (uint32_t& c : u.FromToDisplayA.ChangeCount) ++c;
    Value(0, kCduElementLeftDisplay);
    Value(0, kCduElementRightDisplay);
    Value(0, kCduElementFromTo);
    EXPECT_EQ(Text(0, kCduElementLeftDisplay), "ABCDE");
    EXPECT_EQ(Text(0, kCduElementRightDisplay), "abcdef");
    EXPECT_EQ(Text(0, kCduElementFromTo), "12");

    // Short texts are right-aligned in the display's width.
    std::strcpy(u.LeftDisplay.Text, "12");
    std::strcpy(u.RightDisplay.Text, "345");
    // Without these bumps the callbacks would keep the cut texts drawn above. The new ones are
    // padded on the left: "12" in 5 places gets three spaces, and "345" in 6 places also gets
    // three.
    for (uint32_t& c : u.LeftDisplay.ChangeCount) ++c;
    for (uint32_t& c : u.RightDisplay.ChangeCount) ++c;
    Value(0, kCduElementLeftDisplay);
    Value(0, kCduElementRightDisplay);
    EXPECT_EQ(Text(0, kCduElementLeftDisplay), "   12");
    EXPECT_EQ(Text(0, kCduElementRightDisplay), "   345");
}

TEST_F(CduTest, BrightnessFromAFileIndexesTheColoursAndImagesSafely) {
    struct Case {
        int32_t brightness;
        uint32_t colour_index;
        int unlit_image;
    };
    // The colour index is the brightness held to 0 to 4, and the image of an unlit key is one
    // less: 4 gives colour 4 and image 3, and 1000 gives the same. At 0 and below the colour is
    // entry 0 and the key has no image.
    const Case cases[] = {{0, 0, -1},   {1, 1, 0},   {4, 4, 3},      {5, 4, 3},
                          {1000, 4, 3}, {-1, 0, -1}, {-70000, 0, -1}};
    InsUnit& u = LitUnit(1);
    // Selector 1 lights the E, so the upper right letter has something to show in the colour under
    // test.
    u.RightDisplay.LetterSelector = 1;
    Service(0, gauge::kConnectToWindow);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.brightness);
        u.Brightness = c.brightness;
        // The brightness control bumps the counters itself when it changes the value. The test
        // sets the field directly and has to do it here, or the display would keep its old colour.
        // The letter needs no bump, since it is drawn at each call.
        for (uint32_t& n : u.RightDisplay.ChangeCount) ++n;
        Value(0, kCduElementRightDisplay);
        EXPECT_EQ(Colour(0, kCduElementRightDisplay), ins_state.DisplayColours[c.colour_index]);
        Value(0, kCduElementRightUpperLetter);
        EXPECT_EQ(Colour(0, kCduElementRightUpperLetter), ins_state.DisplayColours[c.colour_index]);
        EXPECT_EQ(Value(0, kCduElementHold), c.unlit_image);
    }
    // Red is in the low byte: 0x78 is 120, 0x3C is 60, and the blue byte is 0.
    EXPECT_EQ(ins_state.DisplayColours[0], 0x00003C78u) << "RGB(120, 60, 0)";
}

// The data selector has images 0 to 7 and the thumbwheel digit 0 to 9, so 8 and 10 are the first
// values without one. The ribs repeat every three steps and still get an image for a bad number:
// 10 % 3 is 1, and 5 % 3 is 2. The AUTO/MAN switch has the single image 0, shown for the value 1.
TEST_F(CduTest, SelectorsFromAFileWithoutAnImageShowNone) {
    InsUnit& u = Unit(1);
    u.DataSelector = 8;
    u.WpDmeNumber = 10;
    u.AutoMan = 2;
    EXPECT_EQ(Value(0, kCduElementDataSel), kNoImage);
    EXPECT_EQ(Value(0, kCduElementThumbDigit), kNoImage);
    EXPECT_EQ(Value(0, kCduElementRibs), 1.0);
    EXPECT_EQ(Value(0, kCduElementAutoMan), kNoImage);
    u.DataSelector = 7;
    u.WpDmeNumber = 5;
    u.AutoMan = 1;
    EXPECT_EQ(Value(0, kCduElementDataSel), 7.0);
    EXPECT_EQ(Value(0, kCduElementThumbDigit), 5.0);
    EXPECT_EQ(Value(0, kCduElementRibs), 2.0);
    EXPECT_EQ(Value(0, kCduElementAutoMan), 0.0);
}

TEST_F(CduTest, WarningLightRule) {
    struct Case {
        const char* what;
        uint32_t unit;
        uint32_t mode;
        int32_t power_state;
        uint32_t active, ac;
        double volts;
        uint32_t warn, lamp_test, bat_low, parallel;
        int32_t knob;
        double image;
    };
    // Image 4 is the lit light, 2 the unlit key at brightness 3, and -1 nothing. Without AC the
    // battery has to give at least 6.0 volts: 5.9 shows nothing, 6.0 lights. Low battery lights
    // WARNING even on an inactive unit, except on unit 3 while the batteries are paralleled, where
    // a warning of its own still shows. A failed unit, with power state -1 and mode OFF, lights as
    // long as its knob is away from 0.
    const Case cases[] = {
        {"no power", 1, kModeNav, 1, 1, 0, 5.9, 1, 0, 0, 0, 3, -1},
        {"warn", 1, kModeNav, 1, 1, 0, 6.0, 1, 0, 0, 0, 3, 4},
        {"lamp test", 1, kModeNav, 1, 1, 1, 0.0, 0, 1, 0, 0, 3, 4},
        {"warn, inactive, no low battery", 1, kModeNav, 1, 0, 1, 28.0, 1, 0, 0, 0, 3, -1},
        {"low battery", 2, kModeNav, 1, 0, 1, 28.0, 0, 0, 1, 0, 3, 4},
        {"low battery, unit 3 paralleled", 3, kModeNav, 1, 1, 1, 28.0, 0, 0, 1, 1, 3, -1},
        {"warn, unit 3 paralleled", 3, kModeNav, 1, 1, 1, 28.0, 1, 0, 1, 1, 3, 4},
        {"low battery, unit 1 paralleled", 1, kModeNav, 1, 1, 1, 28.0, 0, 0, 1, 1, 3, 4},
        {"unlit key", 1, kModeNav, 1, 1, 1, 28.0, 0, 0, 0, 0, 3, 2},
        {"inactive", 1, kModeStandby, 1, 0, 1, 28.0, 0, 0, 0, 0, 3, -1},
        {"failed unit at OFF", 1, kModeOff, -1, 0, 1, 0.0, 0, 0, 0, 0, 1, 4},
        {"failed unit at OFF on battery", 1, kModeOff, -1, 0, 0, 6.0, 0, 0, 0, 0, 1, 4},
        {"failed unit, knob OFF", 1, kModeOff, -1, 0, 1, 28.0, 0, 0, 0, 0, 0, -1},
        {"failed unit, no power", 1, kModeOff, -1, 0, 0, 5.0, 0, 0, 0, 0, 2, -1},
        {"off, not failed", 1, kModeOff, 0, 0, 1, 28.0, 1, 1, 1, 0, 1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Units are used again from one case to the next, so each case writes all the inputs of
        // the table. A case that left one out would depend on the order of the rows.
        InsUnit& u = Unit(c.unit);
        u.OperatingMode = c.mode;
        u.PowerState = c.power_state;
        u.UnitActive = c.active;
        u.AcPower = c.ac;
        u.BatteryVolts = c.volts;
        u.WarnLight = c.warn;
        u.LampTest = c.lamp_test;
        u.BatLowLight = c.bat_low;
        u.KnobPosition = c.knob;
        u.Brightness = 3;
        ins_state.BatParallelOn = c.parallel;
        // The first gauge of the unit stands for all three: unit 1 is index 0, unit 2 index 3,
        // unit 3 index 6.
        EXPECT_EQ(Value(static_cast<int>(c.unit - 1) * 3, kCduElementWarn), c.image);
    }
}

// A display blanked while the unit was unlit is drawn when the unit lights again, even when the
// counter has meanwhile reached the number the blank draws counted up to.
TEST_F(CduTest, DisplayBlankedWhileUnlitIsDrawnWhenLitAgain) {
    InsUnit& u = LitUnit(1);
    Service(0, gauge::kConnectToWindow);
    std::strcpy(u.RightDisplay.Text, "123");
    std::strcpy(u.FromToDisplayA.Text, "12");
    // The number returned is how the host learns of a change: the same number means the text is as
    // before, another one means draw it again.
    const double first = Value(0, kCduElementRightDisplay);
    Value(0, kCduElementFromTo);
    EXPECT_EQ(Text(0, kCduElementRightDisplay), "   123");
    EXPECT_EQ(Value(0, kCduElementRightDisplay), first) << "unchanged: the same number";

    // No counter moves when the unit goes dark. The callback has to notice the change by itself,
    // blank the text and return a new number, here the first one plus 1.
    u.UnitActive = 0;
    const double blank = Value(0, kCduElementRightDisplay);
    Value(0, kCduElementFromTo);
    EXPECT_EQ(blank, first + 1);
    EXPECT_EQ(Text(0, kCduElementRightDisplay), "");
    EXPECT_EQ(Text(0, kCduElementFromTo), "");
    ++u.RightDisplay.ChangeCount[0];  // meets the blank draw's number

    u.UnitActive = 1;
    // The counter now equals the number returned for the blank draw, so a comparison of those two
    // alone would take the empty text for current. FROM-TO has the matching case in which its
    // counter never moved.
    Value(0, kCduElementRightDisplay);
    Value(0, kCduElementFromTo);
    EXPECT_EQ(Text(0, kCduElementRightDisplay), "   123");
    EXPECT_EQ(Text(0, kCduElementFromTo), "12") << "relit without a counter move";
}

TEST_F(CduTest, InstancesOfOneUnitDrawIndependentlyFromTheirSlots) {
    InsUnit& u = LitUnit(1);
    Service(0, gauge::kConnectToWindow);
    Service(1, gauge::kConnectToWindow);
    // The record belongs to the unit and both gauges read it, but each has its own counter entry.
    // After the second text, CDU1 goes on showing the old one, because its entry 0 did not move.
    std::strcpy(u.RightDisplay.Text, "1");
    Value(0, kCduElementRightDisplay);
    Value(1, kCduElementRightDisplay);
    std::strcpy(u.RightDisplay.Text, "2");
    ++u.RightDisplay.ChangeCount[1];  // only CDU11's slot
    Value(0, kCduElementRightDisplay);
    Value(1, kCduElementRightDisplay);
    EXPECT_EQ(Text(0, kCduElementRightDisplay), "     1");
    EXPECT_EQ(Text(1, kCduElementRightDisplay), "     2");
}

TEST_F(CduTest, FromToFollowsTheEntryRecordAndTheBlink) {
    InsUnit& u = LitUnit(1);
    Service(0, gauge::kConnectToWindow);
    std::strcpy(u.FromToDisplayA.Text, "12");
    std::strcpy(u.FromToDisplayB.Text, "34");
    Value(0, kCduElementFromTo);
    EXPECT_EQ(Text(0, kCduElementFromTo), "12");
    // In entry modes 8 and 12 the display reads record B, in mode 0 record A. The change of record
    // has to cause the draw, since the counters of both records stand still.
    for (uint32_t mode : {8u, 12u}) {
        u.EntryMode = mode;
        Value(0, kCduElementFromTo);
        EXPECT_EQ(Text(0, kCduElementFromTo), "34") << "entry mode " << mode << ", no counter moved";
        u.EntryMode = 0;
        Value(0, kCduElementFromTo);
        EXPECT_EQ(Text(0, kCduElementFromTo), "12");
    }
    // With blinking enabled, phase 1 is the dark half: the text becomes empty though the record
    // still holds "12". The save buffer gets "0" in the same draw.
    u.FromToDisplayA.BlinkEnable = 1;
    u.FromToDisplayA.BlinkPhase = 1;
    ++u.FromToDisplayA.ChangeCount[0];
    Value(0, kCduElementFromTo);
    EXPECT_EQ(Text(0, kCduElementFromTo), "");
    EXPECT_EQ(std::string(buffers_[0][kCduElementFromTo].save), "0");
}

TEST_F(CduTest, DigitKeysRightClickOnlyOnChordKeys) {
    InsUnit& u = LitUnit(1);
    // All digit areas accept the right button and return 0, but digit 5 ignores it. On digit 3 it
    // leaves the key held down, and for the pressed gauge's unit alone: index 0 holds it on unit
    // 1, index 3 on unit 2.
    EXPECT_EQ(Mouse(0, "Numeric Keypad: Digit 5", gauge::kMouseRightSingle), 0);
    EXPECT_EQ(u.KeyHeld[5], 0);
    EXPECT_EQ(Mouse(0, "Numeric Keypad: Digit 3", gauge::kMouseRightSingle), 0);
    EXPECT_EQ(u.KeyHeld[3], 1);
    EXPECT_EQ(Unit(2).KeyHeld[3], 0);
    EXPECT_EQ(Mouse(3, "Numeric Keypad: Digit 3", gauge::kMouseRightSingle), 0);
    EXPECT_EQ(Unit(2).KeyHeld[3], 1);

    EXPECT_EQ(Mouse(0, "HOLD Switch/Light", gauge::kMouseRightSingle), 0);
    EXPECT_EQ(ins_state.HoldAllRequest, 1u);
    EXPECT_EQ(u.HoldLight, 0) << "a right click holds every unit at the next update, not now";
}

TEST_F(CduTest, SteppingControlsCompareTheWholeEvent) {
    struct Case {
        const char* area;
        uint32_t event;
        int delta;
    };
    // The wheel turns the same way over both areas, down for +1 and up for -1; just the left click
    // depends on the area. An event that combines two bits matches neither and does nothing, which
    // a test of single bits would get wrong.
    const Case cases[] = {
        {"Increase Current Waypoint Number", gauge::kMouseLeftSingle, +1},
        {"Increase Current Waypoint Number", gauge::kMouseWheelDown, +1},
        {"Increase Current Waypoint Number", gauge::kMouseWheelUp, -1},
        {"Decrease Current Waypoint Number", gauge::kMouseLeftSingle, -1},
        {"Decrease Current Waypoint Number", gauge::kMouseWheelDown, +1},
        {"Decrease Current Waypoint Number", gauge::kMouseWheelUp, -1},
        {"Decrease Current Waypoint Number", gauge::kMouseWheelUp | gauge::kMouseLeftSingle, 0},
        {"Increase Current Waypoint Number", gauge::kMouseRightSingle, 0},
    };
    InsUnit& u = Unit(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.area) + " " + std::to_string(c.event));
        // Starting each case from 5 keeps a step in either direction clear of the ends of the
        // range.
        u.WpDmeNumber = 5;
        EXPECT_EQ(Mouse(0, c.area, c.event), 0);
        EXPECT_EQ(static_cast<int>(u.WpDmeNumber), 5 + c.delta);
    }
    // 4 is the top of the range. A click there must leave the counters alone as well, or the
    // displays would be drawn again for nothing.
    u.Brightness = 4;
    const uint32_t before = u.RightDisplay.ChangeCount[0];
    Mouse(0, "Increase Lights/Displays Brightness", gauge::kMouseLeftSingle);
    EXPECT_EQ(u.Brightness, 4);
    EXPECT_EQ(u.RightDisplay.ChangeCount[0], before) << "no change, no redraw";
    Mouse(0, "Decrement DataSelector Knob", gauge::kMouseWheelDown);
    EXPECT_EQ(u.DataSelector, 1u);
}

TEST_F(CduTest, TestButtonHeldWithinOneMillisecondKeepsTheLampTest) {
    InsUnit& u = LitUnit(1);
    const char* test = "Test & Action/Malfunction Codes Visualization/Clearing";
    // The clock of the test platform stands still until it is advanced, so this press and the
    // release after it carry the same millisecond. That release does not end the lamp test, and
    // the test survives a click too short to be seen.
    Mouse(0, test, gauge::kMouseLeftSingle);
    ASSERT_EQ(u.LampTest, 1u);
    EXPECT_EQ(Byte(1, kTest), 1);
    Mouse(0, test, gauge::kMouseLeftRelease);
    EXPECT_EQ(u.LampTest, 1u) << "released in the press's millisecond";
    plat::standin::advance_ms(1);
    // One millisecond later the next event from the area, here a drag, ends the lamp test and
    // clears the test byte.
    Mouse(0, test, gauge::kMouseLeftDrag);
    EXPECT_EQ(u.LampTest, 0u);
    EXPECT_EQ(Byte(1, kTest), 0);
}

TEST_F(CduTest, KeyboardButtonTakesGivesAndMovesTheKeyboard) {
    const char* kbd = "Toggle ON/OFF PC Keyboard Mode";
    // The owner is a unit, with 0 for nobody. Gauge 4 gives the keyboard to unit 2, so its
    // neighbour CDU2 shows the button lit too. A press on another unit moves it there, and a press
    // on either gauge of the owning unit gives it back.
    Mouse(4, kbd, gauge::kMouseLeftSingle);  // CDU21
    EXPECT_EQ(ins_state.KbdOwner, 2u);
    EXPECT_EQ(Value(3, kCduElementKbd), 0.0);
    EXPECT_EQ(Value(0, kCduElementKbd), kNoImage);
    Mouse(1, kbd, gauge::kMouseLeftSingle);  // CDU11
    EXPECT_EQ(ins_state.KbdOwner, 1u);
    Mouse(0, kbd, gauge::kMouseLeftSingle);  // CDU1, same unit
    EXPECT_EQ(ins_state.KbdOwner, 0u);
}

TEST_F(CduTest, LettersAndDotsFollowTheirRecordsAndTheLampTest) {
    InsUnit& u = LitUnit(1);
    u.LeftDisplay.LetterSelector = 2;
    u.LeftDisplay.UDot2 = 1;
    u.RightDisplay.LetterSelector = 1;
    u.RightDisplay.LDot1 = 1;
    // The letters and dots of both displays have consecutive numbers with the right display in
    // their midst, which is left out because it is no letter or dot.
    for (int e = kCduElementLeftUpperLetter; e <= kCduElementRightLowerDot2; ++e) {
        if (e != kCduElementRightDisplay) Value(0, e);
    }
    EXPECT_EQ(Text(0, kCduElementLeftUpperLetter), "");
    EXPECT_EQ(Text(0, kCduElementLeftLowerLetter), "S");
    // 0x95 is the bullet character in the Windows-1252 code page.
    EXPECT_EQ(Text(0, kCduElementLeftUpperDot2), "\x95");
    EXPECT_EQ(Text(0, kCduElementLeftUpperDot1), "");
    EXPECT_EQ(Text(0, kCduElementRightUpperLetter), "E");
    EXPECT_EQ(Text(0, kCduElementRightLowerLetter), "");
    EXPECT_EQ(Text(0, kCduElementRightLowerDot1), "\x95");
    EXPECT_EQ(Text(0, kCduElementRightLowerDot2), "");
    // Each call counts on, so the host sees a new number every time.
    const double n = Value(0, kCduElementLeftLowerLetter);
    EXPECT_EQ(Value(0, kCduElementLeftLowerLetter), n + 1);
    u.PowerState = 0;
    Value(0, kCduElementLeftLowerLetter);
    EXPECT_EQ(Text(0, kCduElementLeftLowerLetter), "");
}

}  // namespace

namespace {

using namespace ins_test;

// A fault inside a string callback (here a text buffer the host never gave) leaves the host the
// callback's previous number and is recorded like every guarded fault.
TEST_F(CduTest, FaultInAStringCallbackKeepsItsNumberAndIsRecorded) {
    InsUnit& u = LitUnit(1);
    // Set beforehand so that the 0 checked below can be put down to the fault handler.
    ins_state.RunFlag = 1;
    Service(0, gauge::kConnectToWindow);
    std::strcpy(u.RightDisplay.Text, "1");
    const double drawn = Value(0, kCduElementRightDisplay);
    // Without a moved counter the callback would return early and never touch the bad pointer.
    ++u.RightDisplay.ChangeCount[0];
    auto* s = reinterpret_cast<gauge::StringElement*>(elements_[0][kCduElementRightDisplay]);
    char* const text = s->text;
    // Address 16 lies in the lowest page, which is not mapped, so the write of the text faults.
    s->text = reinterpret_cast<char*>(uintptr_t{16});
    const double after = Value(0, kCduElementRightDisplay);
    // Put back before any check, because the redraw at the end writes through this pointer again.
    s->text = text;
    EXPECT_EQ(after, drawn);
    EXPECT_EQ(ins_state.RunFlag, 0u);
    // The fault happened in a gauge of unit 1, but the handler marks all three units.
    for (uint32_t id = 1; id <= 3; ++id) {
        EXPECT_EQ(Unit(id).ShownCategory, 9u) << id;
        EXPECT_EQ(Unit(id).WarnLight, 1u) << id;
    }
    // The handler's bump of every right display makes the gauge draw again.
    Value(0, kCduElementRightDisplay);
    EXPECT_EQ(Text(0, kCduElementRightDisplay), "     1");
}

}  // namespace

namespace {

using namespace ins_test;

TEST_F(CduTest, MouseAreasCarryTheirBoxesCursorsEventsAndTooltips) {
    constexpr uint32_t L = gauge::kMouseLeftSingle;
    // The digits and HOLD take the right button as well. The digits without a chord accept the
    // event and then ignore it.
    constexpr uint32_t LR = gauge::kMouseLeftSingle | gauge::kMouseRightSingle;
    constexpr uint32_t S = gauge::kMouseLeftSingle | gauge::kMouseWheelUp | gauge::kMouseWheelDown;
    constexpr uint32_t T = gauge::kMouseLeftSingle | gauge::kMouseLeftDrag | gauge::kMouseLeftRelease;
    constexpr uint32_t H = gauge::kCursorHand;
    constexpr uint32_t U = gauge::kCursorUpArrow;
    constexpr uint32_t D = gauge::kCursorDownArrow;
    struct Area {
        int32_t x, y, w, h;
        uint32_t cursor;
        uint32_t events;
        const char* tooltip;
    };
    // The rows are in the order of the gauge's own list, which the loop below walks in step. An
    // events value of 0 marks an area with a tooltip and no callback.
    const Area expected[] = {
        {214, 245, 36, 35, H, LR, "Numeric Keypad: Digit 0"},
        {214, 113, 36, 35, H, LR, "Numeric Keypad: Digit 1"},
        {258, 113, 36, 35, H, LR, "Numeric Keypad: Digit 2"},
        {301, 113, 36, 35, H, LR, "Numeric Keypad: Digit 3"},
        {214, 156, 36, 35, H, LR, "Numeric Keypad: Digit 4"},
        {258, 156, 36, 35, H, LR, "Numeric Keypad: Digit 5"},
        {301, 156, 36, 35, H, LR, "Numeric Keypad: Digit 6"},
        {214, 201, 36, 35, H, LR, "Numeric Keypad: Digit 7"},
        {258, 201, 36, 35, H, LR, "Numeric Keypad: Digit 8"},
        {301, 201, 36, 35, H, LR, "Numeric Keypad: Digit 9"},
        {273, 245, 55, 35, H, L, "CLEAR Key: Clears current input"},
        {39, 66, 36, 35, H, LR, "HOLD Switch/Light"},
        {84, 66, 36, 35, H, L, "REMOTE Switch/Light"},
        {141, 66, 55, 35, H, L, "INSERT Switch/Light"},
        {171, 162, 36, 35, H, L, "Waypoint Change Key: Officializes a new Leg"},
        {31, 111, 51, 34, D, S, "Decrease Current Waypoint Number"},
        {82, 111, 51, 34, U, S, "Increase Current Waypoint Number"},
        {59, 184, 29, 33, U, S, "Increase Lights/Displays Brightness"},
        {59, 218, 29, 33, D, S, "Decrease Lights/Displays Brightness"},
        {31, 184, 28, 67, H, S, "Decrement DataSelector Knob"},
        {89, 184, 28, 67, H, S, "Increment DataSelector Knob"},
        {122, 246, 22, 53, D, L, "Set Leg Switching Mode to AUTOMATIC"},
        {145, 246, 20, 53, H, T, "Test & Action/Malfunction Codes Visualization/Clearing"},
        {165, 246, 22, 53, U, L, "Set Leg Switching Mode to MANUAL"},
        {4, 6, 18, 41, H, L, "Toggle ON/OFF PC Keyboard Mode"},
        {215, 64, 36, 35, 0, 0, "ALERT Light"},
        {258, 64, 36, 35, 0, 0, "BATTERY Light"},
        {302, 64, 36, 35, 0, 0, "WARNING Light"},
        {143, 109, 57, 45, 0, 0, "FROM-TO Display"},
    };
    for (int g = 0; g < kCduGaugeCount; ++g) {
        // The list opens with the whole gauge. A pressable area then takes three entries, Parent,
        // ChildFunc and ParentEnd, and a tooltip area two. With 25 of the first and 4 of the
        // second, the opening entry and the two closing ones, that makes 86 entries.
        const gauge::MouseRect* r = kCdus[g]->mouse;
        EXPECT_EQ(r->type, gauge::MouseRectType::Parent);
        EXPECT_EQ(r->width, 379);
        EXPECT_EQ(r->height, 300);
        EXPECT_EQ(r->tooltip, nullptr) << "the whole gauge has no tooltip";
        ++r;
        for (const Area& a : expected) {
            SCOPED_TRACE(std::to_string(g) + " " + a.tooltip);
            EXPECT_EQ(r->type, gauge::MouseRectType::Parent);
            // A std::string cannot be made from a null pointer, so a missing tooltip is compared
            // as an empty text.
            EXPECT_EQ(std::string(r->tooltip != nullptr ? r->tooltip : ""), a.tooltip);
            EXPECT_EQ(r->x, a.x);
            EXPECT_EQ(r->y, a.y);
            EXPECT_EQ(r->width, a.w);
            EXPECT_EQ(r->height, a.h);
            ++r;
            if (a.events != 0) {
                EXPECT_EQ(r->type, gauge::MouseRectType::ChildFunc);
                EXPECT_EQ(r->x, a.x);
                EXPECT_EQ(r->y, a.y);
                EXPECT_EQ(r->width, a.w);
                EXPECT_EQ(r->height, a.h);
                EXPECT_EQ(r->cursor, a.cursor);
                EXPECT_EQ(r->event_mask, a.events);
                EXPECT_NE(r->callback, nullptr);
                ++r;
            }
            EXPECT_EQ(r->type, gauge::MouseRectType::ParentEnd);
            ++r;
        }
        EXPECT_EQ(r->type, gauge::MouseRectType::ParentEnd);
        EXPECT_EQ(r[1].type, gauge::MouseRectType::End);
    }
    // Every gauge has its own copy of each callback.
    EXPECT_NE(cdu1_gauge.mouse[2].callback, cdu11_gauge.mouse[2].callback);
    EXPECT_NE(cdu1_gauge.elements->next[0]->callback, cdu32_gauge.elements->next[0]->callback);
}

TEST_F(CduTest, ElementsSitWhereTheDesignPutsThem) {
    struct Place {
        int element;
        int32_t x, y;
        uint32_t first_bitmap;
        int32_t images;
    };
    // The images of one icon have consecutive numbers, so first number plus count must not reach
    // into the next set: the data selector's 8 images from 6110 end at 6117, and the thumbwheel
    // digit starts at 6118.
    const Place icons[] = {
        {kCduElementHold, 39, 66, 6005, 5},      {kCduElementRemote, 85, 66, 6010, 5},
        {kCduElementInsert, 142, 66, 6015, 5},   {kCduElementAlert, 215, 66, 6020, 5},
        {kCduElementBattery, 258, 66, 6025, 5},  {kCduElementWarn, 301, 66, 6100, 5},
        {kCduElementWpChg, 172, 162, 6105, 5},   {kCduElementThumbDigit, 75, 111, 6118, 10},
        {kCduElementRibs, 63, 125, 6200, 3},     {kCduElementDataSel, 26, 177, 6110, 8},
        {kCduElementAutoMan, 131, 251, 6208, 1}, {kCduElementKeypad, 211, 109, 6209, 1},
        {kCduElementKbd, 7, 11, 6210, 1},
    };
    for (const Place& p : icons) {
        SCOPED_TRACE(p.element);
        const auto* ic =
            reinterpret_cast<const gauge::IconElement*>(elements_[4][static_cast<size_t>(p.element)]);
        EXPECT_EQ(ic->base.kind, gauge::ElementKind::Icon);
        EXPECT_EQ(ic->base.x, p.x);
        EXPECT_EQ(ic->base.y, p.y);
        EXPECT_EQ(ic->first_bitmap, p.first_bitmap);
        EXPECT_EQ(ic->image_count, p.images);
    }
    struct Str {
        int element;
        int32_t x, y, w, h;
        uint32_t chars;
        const char* font;
    };
    // The character counts are the limits the fixture's fence is built on: 5 on the left, 6 on the
    // right, 2 for FROM-TO and 1 for each letter and dot.
    const Str strings[] = {
        {kCduElementLeftDisplay, 40, 20, 113, 33, 5, "Ruvo Gauge Font"},
        {kCduElementLeftUpperLetter, 159, 16, 16, 16, 1, "Arial Black"},
        {kCduElementLeftLowerLetter, 159, 34, 16, 16, 1, "Arial Black"},
        {kCduElementLeftUpperDot1, 147, 17, 15, 15, 1, "Arial Black"},
        {kCduElementLeftUpperDot2, 82, 17, 15, 15, 1, "Arial Black"},
        {kCduElementLeftLowerDot1, 123, 39, 15, 15, 1, "Arial Black"},
        {kCduElementLeftLowerDot2, 98, 39, 15, 15, 1, "Arial Black"},
        {kCduElementRightDisplay, 187, 20, 136, 33, 6, "Ruvo Gauge Font"},
        {kCduElementRightUpperLetter, 326, 17, 16, 16, 1, "Arial Black"},
        {kCduElementRightLowerLetter, 326, 34, 16, 16, 1, "Arial Black"},
        {kCduElementRightUpperDot1, 316, 17, 15, 15, 1, "Arial Black"},
        {kCduElementRightUpperDot2, 249, 17, 15, 15, 1, "Arial Black"},
        {kCduElementRightLowerDot1, 291, 39, 15, 15, 1, "Arial Black"},
        {kCduElementRightLowerDot2, 269, 39, 15, 15, 1, "Arial Black"},
        {kCduElementFromTo, 153, 120, 37, 28, 2, "Ruvo Gauge Font"},
    };
    for (const Str& t : strings) {
        SCOPED_TRACE(t.element);
        const auto* s =
            reinterpret_cast<const gauge::StringElement*>(elements_[7][static_cast<size_t>(t.element)]);
        EXPECT_EQ(s->base.kind, gauge::ElementKind::String);
        EXPECT_EQ(s->base.x, t.x);
        EXPECT_EQ(s->base.y, t.y);
        EXPECT_EQ(s->width, t.w);
        EXPECT_EQ(s->height, t.h);
        EXPECT_EQ(s->max_chars, t.chars);
        EXPECT_EQ(std::string(s->font), t.font);
        EXPECT_EQ(s->font_weight, 400);
        EXPECT_EQ(s->back_color, 0x0000DC00u);
    }
    const auto* bg = reinterpret_cast<const gauge::StaticImageElement*>(elements_[8][0]);
    EXPECT_EQ(bg->bitmap, 6000u);
    EXPECT_EQ(cdu32_gauge.width, 379);
    EXPECT_EQ(cdu32_gauge.height, 300);
    EXPECT_EQ(std::string(cdu32_gauge.name), "CDU32");
}

}  // namespace
