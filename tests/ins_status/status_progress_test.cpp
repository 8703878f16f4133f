// The status figure: the rate of every state per host second in each build,
// limits, the step clamp, the gates, the state switch and the mixing and DME states.
#include <cmath>
#include <ostream>
#include <string>

#include "ins/computer/codes.h"
#include "tests/ins_status/status_fixture.h"

namespace status_test {
namespace {

#if INS_BUILD_CX
// Picks the expected column at run time, so the figures for both builds stay compiled and visible
// in one table.
constexpr bool kCx = true;
#else
constexpr bool kCx = false;
#endif

// ---------------------------------------------------------------- rates per host second

struct RateCase {
    // Becomes the suffix of the generated test name, so it must be unique in the table and hold
    // only letters, digits and underscores.
    const char* name;
    uint32_t state;
    int32_t from;
    int32_t to;
    // Host seconds for one figure, per build. The two columns differ only for Mi5, FakeMi4 and
    // TripleMix; the alignment, DME and faulty-unit rates are shared.
    int seconds_cx;
    int seconds_ins;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name in failures
// instead of the raw bytes of the struct.
void PrintTo(const RateCase& c, std::ostream* os) {
    *os << c.name;
}

class StatusRate : public StatusTest, public ::testing::WithParamInterface<RateCase> {};

// Runs one state from a fresh whole figure until the published number changes, so the measured
// time is the inverse of the rate: Align50 at 0.025 a second needs 40 steps.
TEST_P(StatusRate, OneFigureTakesTheStatesTimeInHostSeconds) {
    const RateCase& c = GetParam();
    InsUnit& u = SteppedUnit(1, c.state, c.from);
    const int expected = kCx ? c.seconds_cx : c.seconds_ins;
    // The limit lies above the slowest entry, 1200 s, so a figure that is stuck comes back as 2001
    // and fails the upper bound.
    const int taken = SecondsToNextFigure(u, 2000);
    // A rate that is not exactly 1 / n in binary may need one second more.
    EXPECT_GE(taken, expected);
    EXPECT_LE(taken, expected + 1);
    EXPECT_EQ(u.StatusNumber, c.to);
    EXPECT_EQ(PublishedStatus(1), c.to);
    // On reaching a new figure the counter snaps to the whole number, so a rounding remainder does
    // not carry into the next figure.
    EXPECT_DOUBLE_EQ(u.StatusCounter, c.to);
}

// DmeIns3W runs on unit 1 here because only there does it count down to 4; on unit 3 the same
// state switches to another one when the figure is due.
INSTANTIATE_TEST_SUITE_P(States, StatusRate,
                         ::testing::Values(RateCase{"Align9", kStatusAlign9, 9, 8, 126, 126},
                                           RateCase{"Align8", kStatusAlign8, 8, 7, 31, 31},
                                           RateCase{"Align7", kStatusAlign7, 7, 6, 255, 255},
                                           RateCase{"Align6", kStatusAlign6, 6, 5, 255, 255},
                                           RateCase{"Align50", kStatusAlign50, 5, 4, 40, 40},
                                           RateCase{"Mi5", kStatusMi5, 5, 6, 800, 240},
                                           RateCase{"FakeMi4", kStatusFakeMi4, 5, 6, 800, 240},
                                           RateCase{"TripleMix", kStatusTripleMix, 5, 6, 1200, 360},
                                           RateCase{"SingleDme1", kStatusSingleDme1, 5, 4, 100, 100},
                                           RateCase{"SingleDme2", kStatusSingleDme2, 5, 4, 100, 100},
                                           RateCase{"DualDme", kStatusDualDme, 5, 4, 55, 55},
                                           RateCase{"DmeIns3WOfUnit1", kStatusDmeIns3W, 5, 4, 100, 100},
                                           RateCase{"DmeIns3S", kStatusDmeIns3S, 5, 4, 100, 100},
                                           RateCase{"DmeIns3D", kStatusDmeIns3D, 5, 4, 55, 55},
                                           RateCase{"FaultyUnit", kStatusFaultyUnit, 5, 6, 5, 5}),
                         [](const ::testing::TestParamInfo<RateCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(StatusTest, Mi5RisesFrom5To9InTheBuildsTime) {
    InsUnit& u = SteppedUnit(1, kStatusMi5, 5);
    int seconds = 0;
    // The cap on seconds ends the loop if the figure never reaches 9, so a broken rate fails the
    // test instead of hanging it.
    while (u.StatusNumber < 9 && seconds < 5000) {
        Tick(u);
        ++seconds;
    }
    EXPECT_EQ(u.StatusNumber, 9);
    // Four figures at 800 s make 3200 s, or 960 s at 240 s each. The counter snaps at each figure,
    // so each one can cost one extra second, hence the margin of 4.
    EXPECT_GE(seconds, kCx ? 3200 : 960);
    EXPECT_LE(seconds, kCx ? 3204 : 964);
    EXPECT_EQ(u.StatusLimitReached, 1u);
    // Further seconds at the limit must leave both the figure and the counter at 9, with no hidden
    // fraction building up.
    for (int s = 0; s < 100; ++s) Tick(u);
    EXPECT_EQ(u.StatusNumber, 9);
    EXPECT_DOUBLE_EQ(u.StatusCounter, 9.0);
}

struct LimitCase {
    const char* name;
    uint32_t state;
    int32_t from;
    // The figure after 3000 s, which is far longer than the slowest descent here: SingleDme1 from
    // 6 to 1 takes about 500 s.
    int32_t rests_at;
};

void PrintTo(const LimitCase& c, std::ostream* os) {
    *os << c.name;
}

class StatusLimit : public StatusTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(StatusLimit, TheFigureRestsAtTheStatesLimit) {
    const LimitCase& c = GetParam();
    InsUnit& u = SteppedUnit(1, c.state, c.from);
    for (int s = 0; s < 3000; ++s) Tick(u);
    EXPECT_EQ(u.StatusNumber, c.rests_at);
    // StatusStep leaves these states in place at their limit. Align7 stays Align7 at figure 6, so
    // moving on to the next alignment state is not part of the step.
    EXPECT_EQ(u.StatusState, c.state);
}

INSTANTIATE_TEST_SUITE_P(States, StatusLimit,
                         ::testing::Values(LimitCase{"OffDoesNotMove", kStatusOff, 9, 9},
                                           LimitCase{"Align7At6", kStatusAlign7, 7, 6},
                                           LimitCase{"Align50At0", kStatusAlign50, 5, 0},
                                           LimitCase{"SingleDmeAt1", kStatusSingleDme1, 6, 1},
                                           LimitCase{"DualDmeAt1", kStatusDualDme, 9, 1},
                                           LimitCase{"FaultyUnitAt9", kStatusFaultyUnit, 2, 9}),
                         [](const ::testing::TestParamInfo<LimitCase>& info) {
                             return std::string(info.param.name);
                         });

// ---------------------------------------------------------------- step rules

TEST_F(StatusTest, ALongPauseMovesTheFigureByAtMostOnePerStep) {
    InsUnit& u = SteppedUnit(1, kStatusFaultyUnit, 3);
    // At 0.2 a second this pause would be worth 20000 figures, but one step is cut to 0.9. The
    // counter stops at 3.9, short of 4, so the figure stays at 3.
    u.Tick += 100000;
    StatusStep(u);
    EXPECT_EQ(u.StatusNumber, 3);
    EXPECT_NEAR(u.StatusCounter, 3.9, 1e-12);
    u.Tick += 100000;
    StatusStep(u);
    EXPECT_EQ(u.StatusNumber, 5);  // 4.8 rounded: one whole figure passed
    EXPECT_DOUBLE_EQ(u.StatusCounter, 5.0);
}

TEST_F(StatusTest, NothingMovesWithinOneHostSecond) {
    InsUnit& u = SteppedUnit(1, kStatusFaultyUnit, 3);
    // Uses up one second first, so the steps below see no elapsed time and any movement would come
    // from counting frames.
    Tick(u);
    const double counter = u.StatusCounter;
    for (int i = 0; i < 5; ++i) StatusStep(u);  // more frames, same second
    EXPECT_DOUBLE_EQ(u.StatusCounter, counter);
}

TEST_F(StatusTest, AHostClockSetBackCountsAsOneSecond) {
    InsUnit& u = SteppedUnit(1, kStatusAlign50, 5);
    // The elapsed time would be negative. It is taken as one second, which at 1/40 moves the
    // counter by 0.025.
    u.Tick -= 500;
    StatusStep(u);
    EXPECT_NEAR(u.StatusCounter, 5.0 - 0.025, 1e-12);
    // The step time is moved back to the new clock as well, so the next step measures from there.
    EXPECT_EQ(u.StatusHoldOffTick, u.Tick);
}

TEST_F(StatusTest, SettingTheCurrentStateKeepsTheFraction) {
    InsUnit& u = SteppedUnit(1, kStatusAlign50, 5);
    // Twenty seconds at 0.025 bring the counter to about 4.5, a fraction that a needless reset
    // would lose.
    for (int s = 0; s < 20; ++s) Tick(u);
    const double counter = u.StatusCounter;
    ASSERT_LT(counter, 5.0);
    SetStatusState(u, kStatusAlign50);
    EXPECT_DOUBLE_EQ(u.StatusCounter, counter);
    // With -1 the current state is entered afresh: the counter is reloaded from the whole figure,
    // while the state itself stays.
    SetStatusState(u, -1);
    EXPECT_DOUBLE_EQ(u.StatusCounter, 5.0);
    EXPECT_EQ(u.StatusState, kStatusAlign50);
}

TEST_F(StatusTest, TheSwitchSetsTheDisplayKindLimitAndCorrection) {
    struct Case {
        uint32_t state;
        int32_t figure;
        int32_t knob;
        uint32_t kind;
        uint32_t limit_reached;
        uint32_t correction_moving;
    };
    // Align50 gives kind 4 only with figure 5 and knob 3; figure 6 or knob 2 gives 5. The limit
    // flag is set at once when the figure already stands at the state's end, 9 for TripleMix and
    // FaultyUnit or 1 for SingleDme1.
    const Case cases[] = {
        {kStatusMi5, 5, 3, 5, 0, 1},         {kStatusFakeMi4, 5, 3, 4, 0, 0},
        {kStatusTripleMix, 9, 3, 4, 1, 1},   {kStatusSingleDme1, 1, 3, 4, 1, 1},
        {kStatusDmeIns3D, 4, 3, 4, 0, 1},    {kStatusAlign50, 5, 3, 4, 0, 0},
        {kStatusAlign50, 6, 3, 5, 0, 0},     {kStatusAlign50, 5, 2, 5, 0, 0},
        {kStatusAlign9, 9, 3, 77, 0, 0},  // other states leave the kind alone
        {kStatusFaultyUnit, 9, 3, 77, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "state " << c.state << " figure " << c.figure << " knob " << c.knob);
        InsUnit& u = Unit(1);
        // Leaves the previous case's state first. Three Align50 rows follow each other, and
        // setting a state that is already current would skip the entry work being checked.
        u.StatusState = kStatusOff;
        u.StatusNumber = c.figure;
        u.KnobPosition = c.knob;
        // A marker value that shows whether the switch wrote the kind or left it alone.
        u.NavDisplayKind = 77;
        SetStatusState(u, static_cast<int>(c.state));
        EXPECT_EQ(u.StatusState, c.state);
        EXPECT_EQ(u.NavDisplayKind, c.kind);
        EXPECT_EQ(u.StatusLimitReached, c.limit_reached);
        EXPECT_EQ(u.CorrectionMoving, c.correction_moving);
        EXPECT_DOUBLE_EQ(u.StatusCounter, c.figure);
    }
}

TEST_F(StatusTest, AStateOutsideTheTableIsRefusedAndDoesNotStep) {
    InsUnit& u = SteppedUnit(1, kStatusAlign50, 5);
    // The setter ignores a number outside the table and keeps the old state.
    SetStatusState(u, 16);
    EXPECT_EQ(u.StatusState, kStatusAlign50);
    // Writing the field directly bypasses the setter, so this shows that StatusStep checks the
    // state itself before using it.
    u.StatusState = 40;  // as a damaged saved state could hold it
    for (int s = 0; s < 100; ++s) Tick(u);
    EXPECT_EQ(u.StatusNumber, 5);
}

TEST_F(StatusTest, Mi5OnTheGroundRisesOnlyOnceTheAircraftMoved) {
    InsUnit& u = SteppedUnit(1, kStatusMi5, 5);
    u.Sim.OnGround = 1;
    // The reference position equals the aircraft's position, so the distance moved is zero.
    u.Sim.Latitude = u.RefSimPosition[0] = 45.0;
    u.Sim.Longitude = u.RefSimPosition[1] = 10.0;
    for (int s = 0; s < 1000; ++s) Tick(u);
    EXPECT_EQ(u.StatusNumber, 5);
    // Parked time leaves no fraction in the counter.
    EXPECT_DOUBLE_EQ(u.StatusCounter, 5.0);
    // The full time is needed from here on. Parked seconds are not saved up, otherwise the first
    // step would add a clamped 0.9 and the figure would rise much too early.
    u.Sim.Latitude += 0.00002;
    const int taken = SecondsToNextFigure(u, 2000);
    EXPECT_GE(taken, kCx ? 800 : 240);
    EXPECT_LE(taken, kCx ? 801 : 241);
    EXPECT_EQ(u.StatusNumber, 6);
}

TEST_F(StatusTest, AFallingStateStillStepsOnTheGround) {
    InsUnit& u = SteppedUnit(1, kStatusAlign50, 5);
    u.Sim.OnGround = 1;
    // Align50 needs 40 s, or 41 with rounding, so the ground gate for rising states has not held
    // it.
    EXPECT_LE(SecondsToNextFigure(u, 100), 41);
}

TEST_F(StatusTest, WaitingCodesHoldTheAlignmentAndKeepTheLastStep) {
    InsUnit& u = SteppedUnit(1, kStatusAlign50, 5);
    const uint32_t held_since = u.StatusHoldOffTick;
    // A code level above zero holds the step before it records its time, unlike the parked case,
    // so the waiting time keeps growing.
    u.CodeLevel = 1;
    for (int s = 0; s < 100; ++s) Tick(u);
    EXPECT_EQ(u.StatusNumber, 5);
    EXPECT_EQ(u.StatusHoldOffTick, held_since);
    // Released, the whole wait counts as one clamped step.
    u.CodeLevel = 0;
    // 101 s at 0.025 would be 2.525, cut to 0.9, so the counter falls from 5.0 to 4.1.
    Tick(u);
    EXPECT_EQ(u.StatusNumber, 5);
    EXPECT_NEAR(u.StatusCounter, 4.1, 1e-12);
}

TEST_F(StatusTest, WaitingCodesHoldTheDmeStatesOnlyWhileWarnIsLit) {
    InsUnit& u = SteppedUnit(1, kStatusSingleDme1, 5);
    u.CodeLevel = 1;
    u.WarnLight = 1;
    for (int s = 0; s < 200; ++s) Tick(u);
    EXPECT_EQ(u.StatusNumber, 5);
    u.WarnLight = 0;
    // After the clamped step the counter is at 4.1. The remaining 0.1 at 0.01 a second takes 10 s,
    // or 11 with rounding.
    Tick(u);  // the held time in one clamped step
    EXPECT_LE(SecondsToNextFigure(u, 200), 11);
    EXPECT_EQ(u.StatusNumber, 4);
}

TEST_F(StatusTest, WaitingCodesDoNotHoldARisingState) {
    InsUnit& u = SteppedUnit(1, kStatusFaultyUnit, 5);
    // The same kind of settings held the falling DME state above; a rising state keeps its normal
    // 5 s.
    u.CodeLevel = 2;
    u.WarnLight = 1;
    EXPECT_EQ(SecondsToNextFigure(u, 10), 5);
}

TEST_F(StatusTest, TheCorrectionMovesTowardsItsTargetAtTheStatesRate) {
    InsUnit& u = SteppedUnit(1, kStatusSingleDme1, 5);
    // Entering the state raised this flag; without it the correction would not be expected to
    // move.
    ASSERT_EQ(u.CorrectionMoving, 1u);
    u.PositionCorrection[0] = u.PositionCorrection[1] = 0.0;
    u.CorrectionTarget[0] = 0.00045;
    u.CorrectionTarget[1] = 0.0;
    Tick(u);
    EXPECT_NEAR(u.PositionCorrection[0], 0.00009, 1e-12);
    // At 0.00009 a second the target is reached after five steps. The extra steps show that the
    // correction stops there without overshoot and clears its flag.
    for (int s = 0; s < 10; ++s) Tick(u);
    EXPECT_NEAR(u.PositionCorrection[0], 0.00045, 1e-12);
    EXPECT_EQ(u.CorrectionMoving, 0u);
}

// ---------------------------------------------------------------- unit 3 and the DME states

TEST_F(StatusTest, Unit3WaitingForDmeSwitchesToTheUpdatingStateInsteadOfCountingDown) {
    struct Case {
        uint32_t flag1, flag2, state_after;
    };
    const Case cases[] = {
        {5, 0, kStatusDmeIns3S},
        {0, 6, kStatusDmeIns3S},
        {5, 6, kStatusDmeIns3D},
        {0, 0, kStatusFakeMi4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "flags " << c.flag1 << " " << c.flag2);
        InsUnit& u = SteppedUnit(3, kStatusDmeIns3W, 5);
        Unit(1).UpdateFlag = c.flag1;
        Unit(2).UpdateFlag = c.flag2;
        // A nonzero value of its own makes visible that only the fall back to FakeMi4 clears this
        // flag.
        u.UpdateFlag = 4;
        // At 0.01 a second 99 steps reach about 4.01, just short of the figure that triggers the
        // switch.
        for (int s = 0; s < 99; ++s) Tick(u);
        ASSERT_EQ(u.StatusState, kStatusDmeIns3W);
        // Stops at the switch, so the figure and counter are checked before the new state has
        // stepped.
        for (int s = 0; s < 3 && u.StatusState == kStatusDmeIns3W; ++s) Tick(u);
        EXPECT_EQ(u.StatusState, c.state_after);
        EXPECT_EQ(u.StatusNumber, 5);
        EXPECT_DOUBLE_EQ(u.StatusCounter, 5.0);
        EXPECT_EQ(u.UpdateFlag, c.state_after == kStatusFakeMi4 ? 0u : 4u);
    }
}

TEST_F(StatusTest, Unit3FollowsTheDmeUpdatingOfUnits1And2) {
    struct Case {
        uint32_t before, flag1, flag2, after;
    };
    // One updating unit gives DmeIns3S and two give DmeIns3D, but only from a DME state already
    // under way; FakeMi4 and TripleMix pass through the waiting state first. With no updating,
    // DmeIns3S falls back to FakeMi4, while TripleMix stays.
    const Case cases[] = {
        {kStatusFakeMi4, 3, 0, kStatusDmeIns3W},    {kStatusDmeIns3D, 3, 0, kStatusDmeIns3S},
        {kStatusDmeIns3W, 3, 0, kStatusDmeIns3W},   {kStatusDmeIns3S, 3, 4, kStatusDmeIns3D},
        {kStatusTripleMix, 3, 4, kStatusDmeIns3W},  {kStatusDmeIns3S, 0, 0, kStatusFakeMi4},
        {kStatusTripleMix, 0, 0, kStatusTripleMix},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "before " << c.before);
        InsUnit& u = Unit(3);
        u.StatusState = c.before;
        Unit(1).UpdateFlag = c.flag1;
        Unit(2).UpdateFlag = c.flag2;
        DmeUpdateStep(u);
        EXPECT_EQ(u.StatusState, c.after);
    }
}

// Without a selection of its own a unit of 1 and 2 only follows the other unit's DME state.
TEST_F(StatusTest, AUnitWithoutItsOwnSelectionFollowsTheOtherUnitsDmeState) {
    struct Case {
        uint32_t id, own, other, after;
    };
    // The unit's own DME part is kept and the other's part is added or dropped. Unit 1 in
    // SingleDme1 becomes DualDme when unit 2 is in SingleDme2, and DualDme shrinks to SingleDme1
    // when unit 2 has no DME state. Unit 2 mirrors this.
    const Case cases[] = {
        {1, kStatusSingleDme1, kStatusSingleDme2, kStatusDualDme},
        {1, kStatusFakeMi4, kStatusSingleDme2, kStatusSingleDme2},
        {1, kStatusTripleMix, kStatusDualDme, kStatusSingleDme2},
        {1, kStatusDualDme, kStatusDualDme, kStatusDualDme},
        {1, kStatusSingleDme2, kStatusSingleDme2, kStatusSingleDme2},
        {1, kStatusDualDme, kStatusFakeMi4, kStatusSingleDme1},
        {1, kStatusSingleDme2, kStatusMi5, kStatusFakeMi4},
        {1, kStatusSingleDme1, kStatusMi5, kStatusSingleDme1},
        {2, kStatusSingleDme2, kStatusSingleDme1, kStatusDualDme},
        {2, kStatusMi5, kStatusSingleDme1, kStatusSingleDme1},
        {2, kStatusDualDme, kStatusTripleMix, kStatusSingleDme2},
        {2, kStatusSingleDme1, kStatusFakeMi4, kStatusFakeMi4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "unit " << c.id << " own " << c.own << " other " << c.other);
        InsUnit& u = Unit(c.id);
        InsUnit& other = Unit(c.id == 1 ? 2 : 1);
        // Clearing the update flag and the selection leaves the other unit's state as the only
        // reason for a change.
        u.UpdateFlag = 0;
        u.DmeSelections[1] = 0;
        u.StatusState = c.own;
        other.StatusState = c.other;
        SelectDmeState(u);
        EXPECT_EQ(u.StatusState, c.after);
        EXPECT_EQ(other.StatusState, c.other);
    }
    // Unit 3 has no DME states of its own.
    Unit(3).StatusState = kStatusMi5;
    Unit(1).StatusState = kStatusSingleDme1;
    SelectDmeState(Unit(3));
    EXPECT_EQ(Unit(3).StatusState, kStatusMi5);
}

TEST_F(StatusTest, ThreePresentActiveUnitsWithoutWarnMix) {
    for (InsUnit& u : ins_state.Units) {
        u.UnitActive = 1;
        u.WarnLight = 0;
        u.StatusState = kStatusMi5;
    }
    ins_state.MsuCount = 3;
    SelectMixState(Unit(2));
    EXPECT_EQ(Unit(2).StatusState, kStatusTripleMix);
    EXPECT_EQ(Unit(2).NavDisplayKind, 4u);

    Unit(3).WarnLight = 1;
    // Unit 1 is still in Mi5, because the earlier call changed only unit 2. A warning on any unit,
    // even another one, rules out the mix.
    SelectMixState(Unit(1));
    EXPECT_EQ(Unit(1).StatusState, kStatusFakeMi4);
    // Each condition is restored before the next is broken, so every fallback to FakeMi4 has a
    // single cause.
    Unit(3).WarnLight = 0;
    Unit(3).UnitActive = 0;
    Unit(1).StatusState = kStatusMi5;
    SelectMixState(Unit(1));
    EXPECT_EQ(Unit(1).StatusState, kStatusFakeMi4);
    Unit(3).UnitActive = 1;
    ins_state.MsuCount = 2;
    Unit(1).StatusState = kStatusMi5;
    SelectMixState(Unit(1));
    EXPECT_EQ(Unit(1).StatusState, kStatusFakeMi4);
}

TEST_F(StatusTest, TheCorrectionFilterTakesAFractionOfTheRemainingError) {
    InsUnit& u = Unit(1);
    u.Sim.Latitude = 45.0;
    u.Sim.Longitude = -179.99;
    u.RawPosition[0] = 44.9;
    u.RawPosition[1] = 179.99;  // 0.02 degrees west of the host, across the date line
    u.CorrectionTarget[0] = 0.0;
    u.CorrectionTarget[1] = 0.0;
    // Takes 0.05 of the error: 0.1 degrees of latitude gives 0.005. The longitude difference of
    // -359.98 must be wrapped to 0.02 first to give 0.001.
    CorrectionFilterStep(u);
    EXPECT_NEAR(u.CorrectionTarget[0], 0.005, 1e-9);
    EXPECT_NEAR(u.CorrectionTarget[1], 0.001, 1e-9);
    u.UpdateFlag = 2;
    // A nonzero update flag means DME is correcting the position, so this call leaves the target
    // alone.
    CorrectionFilterIfNoDme(u);
    EXPECT_NEAR(u.CorrectionTarget[0], 0.005, 1e-9);
    u.UpdateFlag = 0;
    CorrectionFilterIfNoDme(u);
    // The target already covers 0.005 of the 0.1 error, so the second pass works on the remaining
    // 0.095.
    EXPECT_NEAR(u.CorrectionTarget[0], 0.005 + 0.05 * 0.095, 1e-9);
}

TEST(StatusNormalise, WrapsOncePerComponent) {
    // Latitude wraps by 180 and longitude by 360, so 91 becomes -89 rather than being mirrored at
    // the pole to 89.
    double a[2] = {91.0, 181.0};
    NormaliseLatLon(a);
    EXPECT_DOUBLE_EQ(a[0], -89.0);
    EXPECT_DOUBLE_EQ(a[1], -179.0);
    double b[2] = {-90.5, -180.5};
    NormaliseLatLon(b);
    EXPECT_DOUBLE_EQ(b[0], 89.5);
    EXPECT_DOUBLE_EQ(b[1], 179.5);
    // The limits themselves are in range and must not flip sign.
    double c[2] = {90.0, 180.0};
    NormaliseLatLon(c);
    EXPECT_DOUBLE_EQ(c[0], 90.0);
    EXPECT_DOUBLE_EQ(c[1], 180.0);
}

// ---------------------------------------------------------------- on the host clock

TEST_F(StatusTest, AnAligningUnitCountsDownOncePerHostSecondNotPerFrame) {
    InsUnit& u = AligningUnit(1);
    ASSERT_EQ(u.StatusState, kStatusAlign9);
    // Half of the 126 s figure: the counter is at 8.5 and the published figure is still 9.
    for (int s = 0; s < 63; ++s) Second(u);
    EXPECT_EQ(u.StatusNumber, 9);
    EXPECT_NEAR(u.StatusCounter, 9.0 - 63.0 / 126.0, 1e-6);
    // 127 s in all, which allows the one extra second that rounding may cost.
    for (int s = 0; s < 64; ++s) Second(u);
    EXPECT_EQ(u.StatusNumber, 8);
    EXPECT_EQ(PublishedStatus(1), 8);
    EXPECT_EQ(u.StatusState, kStatusAlign8);
}

TEST_F(StatusTest, ImmediateAlignmentSpeedsUpEveryAligningUnit) {
    InsUnit& u = AligningUnit(1, static_cast<int32_t>(kModeNav));
    KeyInPosition(u, kHomeLat, kHomeLon);
    // Long enough to finish the 126 s of Align9, so the speed-up starts in Align8.
    for (int s = 0; s < 130; ++s) Second(u);
    ASSERT_EQ(u.StatusState, kStatusAlign8);
    // A distant end of heating on another unit, to show that the call brings it forward to that
    // unit's current tick.
    Unit(2).HeaterEndTick = 99999;
    ImmediateAlign(u);
    for (InsUnit& any : ins_state.Units) EXPECT_EQ(any.HeaterEndTick, static_cast<int32_t>(any.Tick));
    // Held by reference, so the checks after the next STANDBY entry see the live table, which all
    // units share.
    const StatusStateRows& table = CurrentStatusStateTable();
    // Figures per second by state number: 0.5 is one figure in two seconds, 0.1 one in ten. There
    // must be an entry for each of the kAlignRateRows rows.
    const double fast[] = {0.0, 0.5, 0.5, 0.5, 0.1, 0.025};
    for (int i = 0; i < kAlignRateRows; ++i) EXPECT_DOUBLE_EQ(table[i].status_rate, fast[i]);
    // Rates outside the alignment rows must still match a freshly loaded table.
    EXPECT_DOUBLE_EQ(table[kStatusMi5].status_rate, LoadStatusStateTable()[kStatusMi5].status_rate);

    int seconds = 0;
    while (u.OperatingMode != kModeNav && seconds < 100) {
        Second(u);
        ++seconds;
    }
    // 8 to 7 and 7 to 6 at two seconds a figure, 6 to 5 in ten, then NAV.
    EXPECT_EQ(u.OperatingMode, kModeNav);
    // The three figures take about 14 s, so the bound leaves room for rounding and the mode
    // change.
    EXPECT_LE(seconds, 20);
    EXPECT_EQ(u.StatusNumber, 5);

    // The next STANDBY entry puts the normal rates back.
    SwitchOn(2, 1);
    for (int i = 0; i < kAlignRateRows; ++i)
        EXPECT_DOUBLE_EQ(table[i].status_rate, LoadStatusStateTable()[i].status_rate);
}

TEST_F(StatusTest, ImmediateAlignmentOfANavigatingUnitLeavesTheRates) {
    InsUnit& u = SteppedUnit(1, kStatusMi5, 5);
    u.HeaterEndTick = 1234;
    // Mi5 is not an alignment state, so the request changes neither the heater time nor the shared
    // rates.
    ImmediateAlign(u);
    EXPECT_EQ(u.HeaterEndTick, 1234);
    for (int i = 0; i < kAlignRateRows; ++i)
        EXPECT_DOUBLE_EQ(CurrentStatusStateTable()[i].status_rate, LoadStatusStateTable()[i].status_rate);
}

}  // namespace
}  // namespace status_test
