// The MSU gauge's callbacks: the knob picture, the two lights, presence, the spring-back, the
// immediate-alignment decision over the three units and the guard around them all.
#include <cstdint>
#include <string>
#include <vector>

#include "ins/computer/status.h"
#include "tests/ins_msu/msu_fixture.h"

namespace {

using namespace msu_test;

// A real processor fault that the sanitizers do not intercept.
__attribute__((noinline, no_sanitize("undefined", "address"))) int ReadInvalidMemory() {
    // The outer volatile makes the compiler load the pointer at run time instead of reasoning from
    // a known null, and the inner one keeps the read itself from being dropped. Without them the
    // optimiser could remove the very access that has to fault.
    volatile int* volatile p = nullptr;
    return *p;
}

// These strings double as click targets: the tests pass them to Click to pick an area, and the
// area test compares the same constants with the gauge's own tooltips. A reworded tooltip has to
// change here as well.
constexpr char kLeft[] = "Rotate ModeSelector Knob one position to the LEFT";
constexpr char kRight[] = "Rotate ModeSelector Knob one position to the RIGHT";
constexpr char kPull[] = "Pull ModeSelector Knob";
constexpr char kImmediate[] = "Immediate Alignment";

TEST_F(MsuTest, MouseAreasCarryTheirBoxesCursorsAndTooltips) {
    struct Area {
        gauge::MouseRectType type;
        int32_t x, y, w, h;
        uint32_t cursor;
        const char* tooltip;
        bool acts;
    };
    // The rows stand in table order, because nesting is expressed by position: the first Parent
    // spans the whole 318 by 91 panel, each light is a Parent closed by its own ParentEnd, the
    // last ParentEnd closes the panel and End finishes the list.
    const Area expected[] = {
        {gauge::MouseRectType::Parent, 0, 0, 318, 91, gauge::kCursorNone, "MSU - Mode Select Unit", false},
        {gauge::MouseRectType::ChildFunc, 34, 21, 30, 65, gauge::kCursorDownArrow, kLeft, true},
        {gauge::MouseRectType::ChildFunc, 65, 21, 30, 65, gauge::kCursorHand, kPull, true},
        {gauge::MouseRectType::ChildFunc, 96, 21, 30, 65, gauge::kCursorUpArrow, kRight, true},
        {gauge::MouseRectType::Parent, 154, 30, 40, 39, gauge::kCursorNone, "NAV READY Light", false},
        {gauge::MouseRectType::ParentEnd, 0, 0, 0, 0, gauge::kCursorNone, nullptr, false},
        {gauge::MouseRectType::Parent, 230, 30, 40, 39, gauge::kCursorNone, "BATTERY Light", false},
        {gauge::MouseRectType::ParentEnd, 0, 0, 0, 0, gauge::kCursorNone, nullptr, false},
        {gauge::MouseRectType::ChildFunc, 296, 12, 20, 20, gauge::kCursorHand, kImmediate, true},
        {gauge::MouseRectType::ParentEnd, 0, 0, 0, 0, gauge::kCursorNone, nullptr, false},
        {gauge::MouseRectType::End, 0, 0, 0, 0, gauge::kCursorNone, nullptr, false},
    };
    for (uint32_t id = 1; id <= 3; ++id) {
        const gauge::MouseRect* r = MsuGauge(id).mouse;
        for (const Area& a : expected) {
            SCOPED_TRACE(std::to_string(id) + " " + (a.tooltip ? a.tooltip : "-"));
            EXPECT_EQ(r->type, a.type);
            EXPECT_EQ(r->x, a.x);
            EXPECT_EQ(r->y, a.y);
            EXPECT_EQ(r->width, a.w);
            EXPECT_EQ(r->height, a.h);
            EXPECT_EQ(r->cursor, a.cursor);
            // Closing entries have a null tooltip, and building a std::string from null is
            // undefined, so null is turned into an empty string on both sides before comparing.
            EXPECT_EQ(std::string(r->tooltip ? r->tooltip : ""), std::string(a.tooltip ? a.tooltip : ""));
            // An area that acts must have both the left-click mask and a callback; a passive one
            // must have neither.
            EXPECT_EQ(r->event_mask, a.acts ? gauge::kMouseLeftSingle : 0u);
            EXPECT_EQ(r->callback != nullptr, a.acts);
            // The gauge's table is walked in step with the eleven expected rows, so an entry added
            // on one side alone shifts every comparison after it.
            ++r;
        }
    }
}

TEST_F(MsuTest, KnobPictureShowsPositionAndPull) {
    InsUnit& u = Unit(2);
    for (int32_t pos = 0; pos <= 4; ++pos) {
        for (uint32_t pulled = 0; pulled <= 1; ++pulled) {
            u.KnobPosition = pos;
            u.KnobPulled = pulled;
            // One number carries both facts: the position selects the image and a pull adds five.
            // Position 3 is image 3 pushed in and image 8 pulled out.
            EXPECT_EQ(ElementValue(2, kMsuElementKnob), 5.0 * pulled + pos);
        }
    }
    EXPECT_EQ(ElementValue(1, kMsuElementKnob), 0.0) << "each gauge reads its own unit";
}

TEST_F(MsuTest, BatteryLightNeedsAnActivePoweredUnit) {
    // In these rows image 0 means lit and -1 means dark. The fields before it are the inputs
    // written into the unit and the shared state.
    struct Case {
        uint32_t unit;
        uint32_t active, ac;
        double volts;
        uint32_t low, test, parallel;
        double image;
    };
    // The rows add up to one rule: the unit is active, it has AC or at least 6.0 volts, its
    // battery is low or the lamp test is on, and it is not unit 3 with the parallel switch on. Row
    // three fails on power alone: no AC and 5.9 volts give -1, while 6.0 in the next row gives 0.
    const Case cases[] = {
        {1, 1, 0, 12.0, 1, 0, 0, 0},   // on battery, low
        {1, 1, 1, 0.0, 1, 0, 0, 0},    // AC power is power enough
        {1, 1, 0, 5.9, 1, 0, 0, -1},   // no power left to light it
        {1, 1, 0, 6.0, 1, 0, 0, 0},    // the lowest lit figure
        {1, 0, 1, 28.0, 1, 0, 0, -1},  // not active
        {1, 1, 1, 28.0, 0, 0, 0, -1},  // battery fine
        {1, 1, 1, 28.0, 0, 1, 0, 0},   // lamp test
        {1, 0, 1, 28.0, 0, 1, 0, -1},  // lamp test of an inactive unit
        {3, 1, 0, 12.0, 1, 0, 1, -1},  // unit 3 paralleled: its light stays dark
        {3, 1, 1, 28.0, 0, 1, 1, -1},  // ... also under lamp test
        {1, 1, 0, 12.0, 1, 0, 1, 0},   // the switch only touches unit 3
        {3, 1, 0, 12.0, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.unit) + " volts " + std::to_string(c.volts));
        InsUnit& u = Unit(c.unit);
        u.UnitActive = c.active;
        u.AcPower = c.ac;
        u.BatteryVolts = c.volts;
        u.BatLowLight = c.low;
        u.LampTest = c.test;
        // This switch lives in the shared state and not in a unit, so each row writes it;
        // otherwise a 1 left by a unit 3 row would darken the last one.
        ins_state.BatParallelOn = c.parallel;
        EXPECT_EQ(ElementValue(c.unit, kMsuElementBattery), c.image);
    }
}

TEST_F(MsuTest, NavReadyLightNeedsTheUnitOn) {
    struct Case {
        uint32_t ready, test;
        int32_t power;
        double image;
    };
    // Ready or lamp test lights the image, but only with a positive PowerState. The last row has
    // both inputs set and a power of -1, and still stays dark.
    const Case cases[] = {
        {1, 0, 1, 0}, {0, 1, 1, 0}, {0, 0, 1, -1}, {1, 0, 0, -1}, {0, 1, 0, -1}, {1, 1, -1, -1},
    };
    for (const Case& c : cases) {
        InsUnit& u = Unit(1);
        u.NavReadyLight = c.ready;
        u.LampTest = c.test;
        u.PowerState = c.power;
        EXPECT_EQ(ElementValue(1, kMsuElementNavReady), c.image) << c.ready << c.test << c.power;
    }
}

TEST_F(MsuTest, LightsFollowTheUnitThroughItsUpdates) {
    // On battery with the battery low: BATTERY lights at the unit's next update, and goes out
    // when AC power comes back.
    InsUnit& u = ComputingUnit(1);
    fake_host::state().vars[566] = 0;  // engine stopped: no AC
    u.BatteryVolts = 17.8;
    // The test sets only the voltage and the engine variable; the low-battery flag has to come out
    // of the unit's own update before the gauge can show it.
    UnitFrame(u);
    EXPECT_EQ(u.BatLowLight, 1u);
    EXPECT_EQ(ElementValue(1, kMsuElementBattery), 0.0);
    fake_host::state().vars[566] = 1;
    // AC power by itself would keep a low-battery light lit, as the table in the battery test
    // shows. The dark image therefore depends on this update having run, not just on the variable
    // having changed.
    UnitFrame(u);
    EXPECT_EQ(ElementValue(1, kMsuElementBattery), -1.0);
}

TEST_F(MsuTest, ConnectMakesTheUnitPresentOnce) {
    InsUnit& u = Unit(2);
    EXPECT_EQ(Byte(2, kPresent), 0);
    Service(2, gauge::kConnectToWindow);
    EXPECT_EQ(u.Present, 1u);
    EXPECT_EQ(ins_state.MsuCount, 1u);
    EXPECT_EQ(Byte(2, kPresent), 1);
    EXPECT_EQ(u.StatusNumber, 9) << "the OFF mode was entered";
    // A unit taken into use is left alone by a reconnection.
    u.KnobPosition = 1;
    // ModeStep moves the mode to the knob set just above. It is an ASSERT because the reconnection
    // proves nothing unless the unit has really left OFF: a repeated first connection would show
    // as a mode back at OFF or a count of 2.
    ASSERT_EQ(ModeStep(u, +1), 1);
    Service(2, gauge::kDisconnect);
    Service(2, gauge::kConnectToWindow);
    EXPECT_EQ(ins_state.MsuCount, 1u);
    EXPECT_EQ(u.OperatingMode, kModeStandby);
    EXPECT_EQ(Unit(1).Present, 0u);
    EXPECT_EQ(Unit(3).Present, 0u);
    for (int32_t service : {2, 3, 4, 10, 12, 15}) Service(2, service);  // ignored
    EXPECT_EQ(ins_state.MsuCount, 1u);
}

TEST_F(MsuTest, ConnectLeavesAnotherUnitsKeyboardAlone) {
    Service(1, gauge::kConnectToWindow);
    // The owner is written after unit 1 has connected, so that unit's own connection cannot decide
    // the result. What is tested is that unit 2, entering OFF as it connects, does not take the
    // keyboard from unit 1.
    ins_state.KbdOwner = 1;
    Service(2, gauge::kConnectToWindow);
    EXPECT_EQ(ins_state.KbdOwner, 1u);
}

TEST_F(MsuTest, PulledKnobSpringsBackAfterFiveWallClockSeconds) {
    InsUnit& u = Unit(1);
    EXPECT_EQ(Click(1, kPull), 0);
    EXPECT_EQ(u.KnobPulled, 1u);
    EXPECT_EQ(u.KnobPullTime, plat::wall_time());
    // The two steps pin the limit to the millisecond: after 4999 ms an update leaves the knob out,
    // and after 5000 ms the next one lets it go. Each check follows a kPreUpdate, the service that
    // does the releasing.
    plat::standin::advance_ms(4999);
    Service(1, gauge::kPreUpdate);
    EXPECT_EQ(u.KnobPulled, 1u);
    plat::standin::advance_ms(1);
    Service(1, gauge::kPreUpdate);
    EXPECT_EQ(u.KnobPulled, 0u);
    // A second click within the 5 s pushes it in.
    Click(1, kPull);
    Click(1, kPull);
    EXPECT_EQ(u.KnobPulled, 0u);
}

TEST_F(MsuTest, KnobAreasTurnTheirOwnUnit) {
    Service(3, gauge::kConnectToWindow);
    // A click that was carried out returns 0 too, so the return value says nothing about success;
    // the unit's knob and mode have to be checked.
    EXPECT_EQ(Click(3, kRight), 0);
    EXPECT_EQ(Unit(3).KnobPosition, 1);
    EXPECT_EQ(Unit(3).OperatingMode, kModeStandby);
    EXPECT_EQ(Unit(1).KnobPosition, 0);
    EXPECT_EQ(Click(3, kLeft), 0);
    EXPECT_EQ(Unit(3).OperatingMode, kModeOff);
}

// ---------------------------------------------------------------- immediate alignment

struct Probe {
    std::vector<std::string> calls;
};
// The probe functions take no context argument, so their record has to be global. It outlives a
// single test, and each test that reads it clears it first.
Probe probe;

void ProbeLoad() {
    probe.calls.push_back("load");
}
void ProbeSave() {
    probe.calls.push_back("save");
}
void ProbeAlign(InsUnit& unit) {
    // The unit number goes into the record so that a case can tell which unit was handed to the
    // alignment, not just that one was started.
    probe.calls.push_back("align " + std::to_string(unit.UnitId));
}

struct UnitSetting {
    uint32_t present;
    int32_t power;
    uint32_t mode;
};

// The units array is indexed from 0 while clicked counts from 1, so units[0] describes unit 1.
struct ImmediateCase {
    const char* name;
    UnitSetting units[3];
    uint32_t clicked;
    const char* expected;  // "" = nothing
};

class ImmediateAlignment : public MsuTest, public ::testing::WithParamInterface<ImmediateCase> {};

TEST_P(ImmediateAlignment, DecidesOverThePresentUnits) {
    const ImmediateCase& c = GetParam();
    probe = {};
    // All three actions are replaced by recorders, which shows the decision taken by the click
    // without loading, saving or aligning anything.
    msu_entries = {ProbeLoad, ProbeSave, ProbeAlign};
    for (uint32_t id = 1; id <= 3; ++id) {
        Unit(id).Present = c.units[id - 1].present;
        Unit(id).PowerState = c.units[id - 1].power;
        Unit(id).OperatingMode = c.units[id - 1].mode;
    }
    EXPECT_EQ(Click(c.clicked, kImmediate), 0);
    // The whole list is compared, so a case fails on a second action as well as on a wrong one.
    const std::vector<std::string> want =
        std::string(c.expected).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.expected};
    EXPECT_EQ(probe.calls, want);
}

constexpr uint32_t kA = kModeAlign;
constexpr uint32_t kN = kModeNav;
constexpr uint32_t kO = kModeOff;

// Only present units count, and on means a positive PowerState. With none on the click loads; with
// all on and in NAV it saves; with all on and one still in ALIGN it aligns the clicked unit; a mix
// of on and off does nothing. In FailedUnitIsNotOn unit 2 has power -1, so the panel is such a mix
// and no call is recorded.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImmediateAlignment,
    ::testing::Values(
        ImmediateCase{"NoUnitPresent", {{0, 0, kO}, {0, 0, kO}, {0, 0, kO}}, 1, "load"},
        ImmediateCase{"AllPresentOff", {{1, 0, kO}, {1, 0, kO}, {0, 0, kO}}, 1, "load"},
        ImmediateCase{"AllOnInNav", {{1, 1, kN}, {1, 1, kN}, {1, 1, kN}}, 2, "save"},
        ImmediateCase{"OneStillAligning", {{1, 1, kN}, {1, 1, kA}, {0, 0, kO}}, 1, "align 1"},
        ImmediateCase{"OwnUnitOnly", {{1, 1, kN}, {1, 1, kA}, {0, 0, kO}}, 2, "align 2"},
        ImmediateCase{"OneOffOneOn", {{1, 1, kN}, {1, 0, kO}, {0, 0, kO}}, 1, ""},
        ImmediateCase{"FailedUnitIsNotOn", {{1, 1, kN}, {1, -1, kN}, {0, 0, kO}}, 1, ""},
        // A unit without an MSU on the panel takes no part, even when a snapshot left it running.
        ImmediateCase{"AbsentRunningUnitIgnored", {{1, 1, kN}, {0, 1, kA}, {0, 0, kO}}, 1, "save"},
        ImmediateCase{"AbsentRunningUnitIsNoneOn", {{1, 0, kO}, {0, 1, kN}, {0, 0, kO}}, 1, "load"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MsuTest, ButtonWithoutAnImmediateAlignmentDoesNothing) {
    probe = {};
    // Unit 1 alone in ALIGN would give "align 1" with the recorder in place. With a null third
    // entry the click has to notice that and return 0 without calling through it.
    msu_entries = {ProbeLoad, ProbeSave, nullptr};
    Unit(1).Present = 1;
    Unit(1).PowerState = 1;
    Unit(1).OperatingMode = kModeAlign;
    EXPECT_EQ(Click(1, kImmediate), 0);
    EXPECT_TRUE(probe.calls.empty());
}

TEST_F(MsuTest, TheButtonSpeedsUpTheAlignmentOfEveryUnitWhileOneStillAligns) {
    for (uint32_t id = 1; id <= 3; ++id) {
        // Different ticks with one common heater end make the result traceable: the ends must drop
        // from 500 to 101, 102 and 103, each unit's own tick. Unit 3 is neither aligning nor
        // navigating here and is shortened all the same.
        Unit(id).Tick = 100 + id;
        Unit(id).HeaterEndTick = 500;
    }
    InsUnit& aligning = ComputingUnit(1);
    aligning.OperatingMode = kModeAlign;
    aligning.StatusState = kStatusAlign8;
    NavigatingUnit(2).StatusState = kStatusMi5;
    EXPECT_EQ(Click(1, kImmediate), 0);
    EXPECT_EQ(CurrentStatusStateTable()[kStatusAlign8].status_rate, 0.5);
    EXPECT_EQ(CurrentStatusStateTable()[kStatusAlign50].status_rate, 0.025);
    for (uint32_t id = 1; id <= 3; ++id)
        EXPECT_EQ(Unit(id).HeaterEndTick, static_cast<int32_t>(100 + id)) << id;
    // The click changed the rates in a table that is not part of any unit, so they are put back
    // here before another test reads them.
    RestoreAlignRates();
}

// ---------------------------------------------------------------- guard

void FaultingLoad() {
    ReadInvalidMemory();
}

TEST_F(MsuTest, FaultInAButtonIsRecordedAndTheClickReturnsFalse) {
    // Raised beforehand so that the guard's clearing of it can be seen.
    ins_state.RunFlag = 1;
    // No unit is switched on here, which is the case in which the click chooses the load action,
    // so the faulting function is the one that runs.
    msu_entries = {FaultingLoad, ProbeSave, ProbeAlign};
    EXPECT_EQ(Click(1, kImmediate), 0);
    // The fault is entered against all three units, not just the one whose button was clicked,
    // because the action concerns the whole panel.
    for (uint32_t id = 1; id <= 3; ++id) EXPECT_EQ(CodeKind(Unit(id), 9, 0), kCodeSevere) << id;
    EXPECT_EQ(ins_state.RunFlag, 0u);
    // The panel still answers, and OFF to STBY starts the updates again.
    Service(1, gauge::kConnectToWindow);
    Click(1, kRight);
    EXPECT_EQ(ins_state.RunFlag, 1u);
}

}  // namespace
