// The ADEU gauges' own tables on the static build: elements and mouse areas as given, the light
// and name conditions by power, and a card loaded into the unit through the gauge's pre-update.
#include "ins/panels/adeu_gauge.h"

#include <string>

#include "tests/ins_cards/cards_fixture.h"

namespace cards_test {
namespace {

// Any id other than 1 gives the second gauge, so callers must pass 1 or 2.
gauge::GaugeHeader& Adeu(uint32_t id) {
    return id == 1 ? adeu1_gauge : adeu2_gauge;
}

// Element numbers start at 1 while the child list starts at 0, so element 3 is next[2]. The list
// ends in a null entry: element 4 returns null and must not be handed to Value.
gauge::Element* Child(uint32_t id, int element) {
    return Adeu(id).elements->next[element - 1];
}

// Runs the element's callback as a draw would, side effects included. For the name element each
// call advances its count and may fill the text buffer, so the number and order of calls matter.
double Value(uint32_t id, int element) {
    gauge::Element* e = Child(id, element);
    return e->callback(e);
}

class AdeuGaugeTest : public CardsTest {
protected:
    void SetUp() override {
        CardsTest::SetUp();
        // Only gauge 1's name element gets text buffers here, so tests evaluate the name on gauge
        // 1 alone.
        name_ = reinterpret_cast<gauge::StringElement*>(Child(1, kAdeuElementName));
        name_->text = text_;
        name_->save_text = save_;
    }
    void TearDown() override {
        // The element sits in the gauge's global table and outlives this fixture object. Without
        // the reset it would keep pointing into a destroyed text_ and save_.
        name_->text = nullptr;
        name_->save_text = nullptr;
        CardsTest::TearDown();
    }
    // With AC power set, the battery voltage no longer decides whether the lights may show.
    static void Operate(InsUnit& unit) {
        unit.PowerState = 1;
        unit.UnitActive = 1;
        unit.AcPower = 1;
    }
    // Finds the parent area by its tooltip and calls the callback of the entry right after it. A
    // wrong event mask is reported as a failure, but the callback still runs. An unknown tooltip
    // fails the test and returns -1.
    static int32_t Click(uint32_t id, const std::string& tooltip, uint32_t event = gauge::kMouseLeftSingle) {
        for (const gauge::MouseRect* r = Adeu(id).mouse; r->type != gauge::MouseRectType::End; ++r) {
            // The null check has to come first, because comparing a std::string with a null
            // pointer is undefined.
            if (r->tooltip == nullptr || tooltip != r->tooltip) continue;
            const gauge::MouseRect& child = r[1];
            EXPECT_EQ(child.type, gauge::MouseRectType::ChildFunc);
            EXPECT_NE(child.event_mask & event, 0u);
            // Integer halves: the read area at 42, 35 with size 31 by 32 is clicked at 57, 51.
            const gauge::PixPoint centre{child.x + child.width / 2, child.y + child.height / 2};
            return child.callback(&centre, event);
        }
        ADD_FAILURE() << "no area " << tooltip;
        return -1;
    }

    gauge::StringElement* name_ = nullptr;
    char text_[kAdeuNameMaxChars + 1] = {};
    char save_[kAdeuNameMaxChars + 1] = {};
};

TEST_F(AdeuGaugeTest, TablesAsDesigned) {
    for (uint32_t id : {1u, 2u}) {
        const gauge::GaugeHeader& h = Adeu(id);
        EXPECT_EQ(std::string(h.name), id == 1 ? "Adeu1" : "Adeu2");
        EXPECT_EQ(h.width, 379);
        EXPECT_EQ(h.height, 153);
        EXPECT_EQ(reinterpret_cast<gauge::StaticImageElement*>(h.elements)->bitmap, kAdeuBackgroundBitmap);
        const auto* error = reinterpret_cast<gauge::IconElement*>(Child(id, kAdeuElementError));
        const auto* read = reinterpret_cast<gauge::IconElement*>(Child(id, kAdeuElementRead));
        const auto* name = reinterpret_cast<gauge::StringElement*>(Child(id, kAdeuElementName));
        EXPECT_EQ(error->first_bitmap, kAdeuErrorBitmap);
        EXPECT_EQ(error->base.x, 282);
        EXPECT_EQ(read->first_bitmap, kAdeuReadBitmap);
        EXPECT_EQ(read->base.x, 238);
        EXPECT_EQ(read->base.y, 70);
        EXPECT_EQ(name->max_chars, 25u);
        EXPECT_EQ(std::string(name->font), "Arial");
        EXPECT_EQ(name->font_weight, 400);
        EXPECT_EQ(name->text_color, 0x0000A0F0u);
        EXPECT_EQ(name->back_color, 0x0000DC00u);
        EXPECT_EQ(name->width, 266);
        EXPECT_EQ(name->height, 30);
        EXPECT_EQ(Child(id, 4), nullptr);
    }
    EXPECT_NE(Child(1, 1)->callback, Child(2, 1)->callback) << "each gauge binds its own unit";

    struct Area {
        const char* tooltip;
        int32_t x, y, w, h;
        uint32_t cursor, events;
    };
    // The two file selectors also step by mouse wheel; the other two areas take a left click only.
    const uint32_t steps = gauge::kMouseLeftSingle | gauge::kMouseWheelUp | gauge::kMouseWheelDown;
    const Area areas[] = {
        {"Select PREVIOUS File", 54, 2, 133, 26, gauge::kCursorDownArrow, steps},
        {"Select NEXT File", 187, 2, 133, 26, gauge::kCursorUpArrow, steps},
        {"Read Selected File", 42, 35, 31, 32, gauge::kCursorHand, gauge::kMouseLeftSingle},
        {"Clear ERROR", 283, 70, 39, 39, gauge::kCursorHand, gauge::kMouseLeftSingle},
    };
    const gauge::MouseRect* r = adeu1_gauge.mouse;
    for (const Area& a : areas) {
        // ASSERT stops the test if the table ends early; going on would read entries past its End.
        ASSERT_EQ(r[0].type, gauge::MouseRectType::Parent);
        EXPECT_EQ(std::string(r[0].tooltip), a.tooltip);
        for (const gauge::MouseRect* box : {&r[0], &r[1]}) {
            EXPECT_EQ(box->x, a.x) << a.tooltip;
            EXPECT_EQ(box->y, a.y) << a.tooltip;
            EXPECT_EQ(box->width, a.w) << a.tooltip;
            EXPECT_EQ(box->height, a.h) << a.tooltip;
            EXPECT_EQ(box->cursor, a.cursor) << a.tooltip;
        }
        EXPECT_EQ(r[1].type, gauge::MouseRectType::ChildFunc);
        EXPECT_EQ(r[1].event_mask, a.events) << a.tooltip;
        EXPECT_EQ(r[2].type, gauge::MouseRectType::ParentEnd);
        // Each area takes three entries: parent, child with the callback, parent end. Four areas
        // therefore put End at index 12.
        r += 3;
    }
    EXPECT_EQ(r->type, gauge::MouseRectType::End);
}

// An icon value of -1 means dark and 0 means lit.
TEST_F(AdeuGaugeTest, LightsNeedAnActiveUnitWithPower) {
    Attach();
    InsUnit& unit = Unit(1);
    // Both flags are set before anything else, so in the first checks only the missing activity or
    // power can keep the lights dark.
    unit.CardError = 1;
    unit.CardReading = 1;
    EXPECT_EQ(Value(1, kAdeuElementError), -1.0) << "unit not active";
    EXPECT_EQ(Value(1, kAdeuElementRead), -1.0);
    unit.UnitActive = 1;
    unit.BatteryVolts = 5.9;
    EXPECT_EQ(Value(1, kAdeuElementError), -1.0) << "battery below 6 V and no AC";
    EXPECT_EQ(Value(1, kAdeuElementRead), -1.0);
    // The limit is inclusive: exactly 6.0 V is enough without AC.
    unit.BatteryVolts = 6.0;
    EXPECT_EQ(Value(1, kAdeuElementError), 0.0);
    EXPECT_EQ(Value(1, kAdeuElementRead), 0.0);
    // A flat battery shows that AC alone is sufficient.
    unit.BatteryVolts = 0.0;
    unit.AcPower = 1;
    EXPECT_EQ(Value(1, kAdeuElementError), 0.0);
    unit.CardError = 0;
    EXPECT_EQ(Value(1, kAdeuElementError), -1.0);
    EXPECT_EQ(Value(2, kAdeuElementRead), -1.0) << "unit 2 is not reading";
}

TEST_F(AdeuGaugeTest, NameShownOnBatteryBelowSixVoltsAndCutToItsFirst25Characters) {
    // 33 characters long; the first 25 end after "card_", so the cut drops "name.AWC".
    const std::string long_name = "a_rather_long_route_card_name.AWC";
    WriteCard(long_name, "");
    Attach();
    InsUnit& unit = Unit(1);
    unit.PowerState = 1;
    unit.UnitActive = 1;
    // At this voltage and without AC the lights would stay dark, so the name must follow a looser
    // power condition.
    unit.BatteryVolts = 3.0;
    const double first = Value(1, kAdeuElementName);
    EXPECT_EQ(std::string(text_), "") << "the first draw opens the window only";
    EXPECT_EQ(unit.CardActivityTime, plat::wall_time());
    // This second call is also what fills text_, so the comparison below depends on it.
    EXPECT_EQ(Value(1, kAdeuElementName), first + 1) << "a new count at every call";
    EXPECT_EQ(std::string(text_), long_name.substr(0, 25));
}

TEST_F(AdeuGaugeTest, CardReadThroughThePreUpdates) {
    WriteCard("route.AWC", "1 N 45 30.5 E 007 15.2\n2 S 10 00.0 W 020 00.0\n");
    Attach();
    InsUnit& unit = Unit(1);
    Operate(unit);
    // The click only sets the request; the file is opened and read by the pre-updates in the loop.
    Click(1, "Read Selected File");
    EXPECT_EQ(unit.CardReading, 1u);
    EXPECT_EQ(unit.CardFile, 0u) << "the card opens at the next pre-update";
    for (int second = 0; second < 4; ++second) {
        // 18 frames of 55 ms make 990 ms, so each outer pass is roughly one second. One card line
        // is taken per pass: none defined after pass 0, waypoint 1 after pass 1, waypoint 2 after
        // pass 2, and by the end of pass 3 the reading flag is cleared.
        for (int f = 0; f < 18; ++f) {
            adeu1_gauge.callback(&adeu1_gauge, gauge::kPreUpdate, 0);
            adeu1_gauge.callback(&adeu1_gauge, gauge::kPreDraw, 0);
            plat::standin::advance_ms(55);
        }
        EXPECT_EQ(unit.WaypointDefined[1], second >= 1 ? 1 : 0) << second;
        EXPECT_EQ(unit.WaypointDefined[2], second >= 2 ? 1 : 0) << second;
    }
    EXPECT_EQ(unit.CardReading, 0u);
    // The card goes to the clicked gauge's unit only.
    EXPECT_EQ(Unit(2).WaypointDefined[1], 0);
}

}  // namespace
}  // namespace cards_test
