// Host values into the unit record, AC and battery power, the BATTERY lights and power codes,
// power switching, the heater and the two watchers.
#include "ins/computer/sim_inputs.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ins/computer/codes.h"
#include "ins/computer/lifecycle.h"
#include "ins/computer/unit.h"
#include "tests/ins/ins_fixture.h"

namespace {

using namespace ins_test;

class InsSimInputs : public InsCoreTest {
protected:
    void SetUp() override {
        InsCoreTest::SetUp();
        Attach();
    }
    static void Var(int32_t token, double value) { fake_host::state().vars[token] = value; }
    static void Tick(uint32_t tick) { Var(604, tick); }
    static void EngineRunning(bool on) {
        Var(267, 2);
        Var(566, on ? 1 : 0);
    }
    // A unit in STANDBY whose heater still runs: its update does nothing but the power work.
    static InsUnit& UnitOnBattery(uint32_t id, double volts) {
        InsUnit& u = ComputingUnit(id);
        EngineRunning(false);
        u.BatteryVolts = volts;
        u.KnobPosition = 1;
        return u;
    }
    // Runs the first update without AC power, which leaves the battery alone.
    static void FirstUnpoweredFrame(InsUnit& u, uint32_t tick) {
        Tick(tick);
        UnitFrame(u);
    }
};

TEST_F(InsSimInputs, HostValuesAreConvertedIntoSimState) {
    Var(344, 270.0);
    Var(343, 35.0);
    Var(341, 15.0);
    Var(82, 350.0);  // 10 degrees west
    Var(71, 5000875.0);
    Var(72, 273656227357590.0);
    Var(81, 4.5);
    Var(86, 123.0);
    Var(551, 100.0);
    Var(64, 16384.0);
    Var(60, 1.7);
    Var(107, 88.0);
    Var(31, 12.5);
    Var(35, 22.5);
    for (uint32_t id = 1; id <= 3; ++id) ReadSimState(Unit(id));
    const SimState& s = Unit(1).Sim;
    EXPECT_EQ(s.WindDirection, 270.0);
    EXPECT_EQ(s.WindSpeed, 35.0);
    EXPECT_EQ(s.Oat, 15.0);
    EXPECT_EQ(s.MagVarCorr, 10.0);
    EXPECT_NEAR(s.Latitude, 45.0, 1e-6);
    EXPECT_NEAR(s.Longitude, -10.0, 1e-6);
    EXPECT_EQ(s.HostVar81, 4.5);
    EXPECT_EQ(s.TrueHeading, 123.0);
    EXPECT_NEAR(s.GroundSpeed, 194.4, 1e-9);
    EXPECT_NEAR(s.Mach, 0.8, 1e-12);
    EXPECT_NEAR(s.TrueAirspeed, 529.18, 0.01);
    EXPECT_EQ(s.OnGround, 1);
    EXPECT_EQ(s.ApHeadingBug, 88.0);
    EXPECT_EQ(Unit(1).SimDme, 12.5);
    EXPECT_EQ(Unit(2).SimDme, 22.5);
    EXPECT_EQ(Unit(3).SimDme, -1.0);

    Var(82, 5.0);  // 5 degrees east
    ReadSimState(Unit(1));
    EXPECT_EQ(Unit(1).Sim.MagVarCorr, -5.0);
}

// The on-ground value is any double the host gives: beyond int's range it holds at the limits,
// and what is not a number counts as airborne.
TEST_F(InsSimInputs, OnGroundValuesOutsideIntsRangeHoldAtItsLimits) {
    const struct {
        double host;
        int32_t on_ground;
    } cases[] = {
        {3e9, INT32_MAX},           {-3e9, INT32_MIN}, {2147483647.5, INT32_MAX},
        {-2147483648.0, INT32_MIN}, {-0.9, 0},         {1e300, INT32_MAX},
        {std::nan(""), 0},          {HUGE_VAL, 0},     {-2147483647.9, -2147483647},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.host);
        Var(60, c.host);
        ReadSimState(Unit(1));
        EXPECT_EQ(Unit(1).Sim.OnGround, c.on_ground);
    }
}

TEST_F(InsSimInputs, TickIsWholeSecondsAndNeverZero) {
    const struct {
        double host;
        uint32_t tick;
    } cases[] = {{0.0, 1}, {0.9, 1}, {123.9, 123}, {86400.0, 86400}, {-5.0, 1}};
    for (const auto& c : cases) {
        Tick(0);
        Var(604, c.host);
        ReadTick(Unit(2));
        EXPECT_EQ(Unit(2).Tick, c.tick) << c.host;
    }
}

TEST_F(InsSimInputs, AcPowerFromARunningEngineOrGroundPowerAtAStandstill) {
    const struct {
        double engines, e1, e2, e3, e4, on_ground, gs_mps;
        uint32_t ac, ground;
    } cases[] = {
        {2, 0, 1, 0, 0, 0, 100, 1, 0},  // engine 2 of 2
        {1, 0, 1, 0, 0, 0, 100, 0, 0},  // engine 2 of a single-engine aircraft is not looked at
        {5, 0, 0, 0, 1, 0, 100, 1, 0},  // at most four engines, the fourth runs
        {2, 0, 0, 0, 0, 1, 0, 1, 1},    // parked: ground power
        {2, 0, 0, 0, 0, 1, 0.2 / 1.944, 1, 1}, {2, 0, 0, 0, 0, 1, 0.3 / 1.944, 0, 0},  // rolling
        {2, 0, 0, 0, 0, 0, 0, 0, 0},  // airborne, engines out
        {2, 1, 0, 0, 0, 1, 0, 1, 0},  // an engine runs: no ground power
    };
    for (const auto& c : cases) {
        Var(267, c.engines);
        Var(566, c.e1);
        Var(576, c.e2);
        Var(586, c.e3);
        Var(596, c.e4);
        Var(60, c.on_ground);
        Var(551, c.gs_mps);
        ReadAcPower(Unit(1));
        EXPECT_EQ(Unit(1).AcPower, c.ac) << c.engines << " " << c.on_ground << " " << c.gs_mps;
        EXPECT_EQ(Unit(1).GroundPower, c.ground) << c.engines << " " << c.on_ground << " " << c.gs_mps;
    }
}

TEST_F(InsSimInputs, OnBatteryTheUnitRunsDownAtItsRateAndTheLightsFollow) {
    InsUnit& u = UnitOnBattery(1, 28.0);
    FirstUnpoweredFrame(u, 100);
    EXPECT_EQ(u.BatteryVolts, 28.0);  // the first unpowered update does not discharge
    EXPECT_EQ(u.OnBatteryLight, 1u);
    EXPECT_EQ(u.BatLowLight, 0u);
    EXPECT_EQ(CodeKind(u, 3, 22), kCodeActive);
    EXPECT_EQ(CodeKind(u, 3, 23), kCodeActive);
    EXPECT_EQ(u.WarnLight, 0u);  // power codes do not light WARN
    EXPECT_EQ(Byte(1, kWarn), 0);

    Tick(101);
    UnitFrame(u);
    EXPECT_NEAR(u.BatteryVolts, 28.0 - 0.0089, 1e-12);
    UnitFrame(u);  // same tick: nothing
    EXPECT_NEAR(u.BatteryVolts, 28.0 - 0.0089, 1e-12);
    Tick(111);
    UnitFrame(u);
    EXPECT_NEAR(u.BatteryVolts, 28.0 - 11 * 0.0089, 1e-12);
    EXPECT_EQ(u.Codes.Rows[3].Count, 2);  // raised once, not at every update
    EXPECT_EQ(u.OperatingMode, kModeStandby);
    EXPECT_EQ(u.PowerState, 1);
}

TEST_F(InsSimInputs, DischargeRateBelow17AndAHalfAndBelow6Volts) {
    struct Case {
        double volts;
        uint32_t mode;
        double drop_per_tick;
        uint32_t bat_low;
    };
    const Case cases[] = {
        {17.5, kModeStandby, 0.0089, 1},
        {17.0, kModeStandby, 0.0001, 1},
        {17.0, kModeOff, 0.00001, 1},
        {18.5, kModeStandby, 0.0089, 0},
        {5.0, kModeStandby, 0.0001 * 0.00001, 0},
        {5.0, kModeOff, 0.00001 * 0.00001, 0},
        {0.0, kModeStandby, 0.0, 0},
    };
    InsUnit& w = UnitOnBattery(2, 28.0);
    w.PowerState = -1;
    FirstUnpoweredFrame(w, 1);
    for (const Case& c : cases) {
        InsUnit& u = UnitOnBattery(2, c.volts);
        u.OperatingMode = c.mode;
        u.PowerState = -1;  // a failed unit is not switched by the power step, so it keeps its mode
        u.LastBatteryTick = 200;
        Tick(204);
        UnitFrame(u);
        EXPECT_NEAR(u.BatteryVolts, std::max(0.0, c.volts - 4 * c.drop_per_tick), 1e-15)
            << c.volts << " " << c.mode;
        EXPECT_EQ(u.BatLowLight, c.bat_low) << c.volts;
        EXPECT_EQ(u.OperatingMode, c.mode);
    }
}

TEST_F(InsSimInputs, TheBatteryNeverGoesBelowZero) {
    InsUnit& u = UnitOnBattery(2, 18.0);
    u.PowerState = -1;
    FirstUnpoweredFrame(u, 10);
    u.LastBatteryTick = 10;
    Tick(3010);  // 3000 ticks at 0.0089 V would take 26.7 V
    UnitFrame(u);
    EXPECT_EQ(u.BatteryVolts, 0.0);
}

TEST_F(InsSimInputs, WithAcPowerTheBatteryChargesToFullAndTheCodesBecomeRecorded) {
    InsUnit& u = UnitOnBattery(1, 27.99);
    FirstUnpoweredFrame(u, 50);
    EngineRunning(true);
    Tick(51);
    UnitFrame(u);
    EXPECT_NEAR(u.BatteryVolts, 27.995, 1e-12);  // first charge step: one tick
    EXPECT_EQ(u.OnBatteryLight, 0u);
    EXPECT_EQ(CodeKind(u, 3, 22), kCodeRecorded);
    EXPECT_EQ(CodeKind(u, 3, 23), kCodeRecorded);
    Tick(60);
    UnitFrame(u);
    EXPECT_EQ(u.BatteryVolts, 28.0);  // capped
    EXPECT_EQ(u.LastBatteryTick, 60u);
}

TEST_F(InsSimInputs, HostTimeThatRunsBackCountsAsOneTick) {
    InsUnit& u = UnitOnBattery(1, 28.0);
    u.PowerState = -1;
    FirstUnpoweredFrame(u, 5000);
    Tick(5001);
    UnitFrame(u);
    Tick(20);  // a new flight in the host
    UnitFrame(u);
    EXPECT_NEAR(u.BatteryVolts, 28.0 - 2 * 0.0089, 1e-12);
}

TEST_F(InsSimInputs, BelowRunVoltageWithoutAcTheUnitShutsDownAndComesBackWithAc) {
    InsUnit& u = UnitOnBattery(1, 17.4);
    u.OperatingMode = kModeNav;
    u.KnobPosition = 3;
    Write<int32_t>(AreaOffset(1, kMode), 3);
    FirstUnpoweredFrame(u, 10);
    EXPECT_EQ(u.OperatingMode, kModeOff);
    EXPECT_EQ(u.PowerState, 0);
    EXPECT_EQ(Read<int32_t>(AreaOffset(1, kMode)), 0);

    Tick(11);
    UnitFrame(u);
    EXPECT_EQ(u.OperatingMode, kModeOff);  // still short of power

    EngineRunning(true);
    Tick(12);
    UnitFrame(u);
    EXPECT_EQ(u.PowerState, 1);
    EXPECT_EQ(u.OperatingMode, kModeStandby);
}

TEST_F(InsSimInputs, GroundPowerRestartsAUnitWhoseReadingsWereClearedAtOff) {
    InsUnit& u = UnitOnBattery(2, 12.0);
    u.KnobPosition = 2;
    u.PowerState = 0;
    u.OperatingMode = kModeOff;
    u.Sim = {};  // what the OFF reset leaves
    Var(60, 1);
    Var(551, 0);
    Tick(30);
    UnitFrame(u);
    EXPECT_EQ(u.AcPower, 1u);
    EXPECT_EQ(u.GroundPower, 1u);
    EXPECT_EQ(u.PowerState, 1);
    EXPECT_EQ(u.OperatingMode, kModeStandby);
}

TEST_F(InsSimInputs, AKnobStartWithoutPowerIsTakenDownAgain) {
    InsUnit& u = UnitOnBattery(2, 3.0);
    u.PowerState = 0;  // never had power since load
    u.OperatingMode = kModeStandby;
    FirstUnpoweredFrame(u, 40);
    EXPECT_EQ(u.OperatingMode, kModeOff);
    EXPECT_EQ(u.PowerState, 0);
}

TEST_F(InsSimInputs, AFailedUnitIsLeftToTheFaultLogic) {
    InsUnit& u = UnitOnBattery(2, 10.0);
    u.PowerState = -1;
    FirstUnpoweredFrame(u, 40);
    EXPECT_EQ(u.OperatingMode, kModeStandby);
    EXPECT_EQ(u.PowerState, -1);
    EngineRunning(true);
    Tick(41);
    UnitFrame(u);
    EXPECT_EQ(u.PowerState, -1);
}

TEST_F(InsSimInputs, BatteryParallelHoldsUnit3OffAndUnit1FeedsBothAtHalfRate) {
    ins_state.BatParallelOn = 1;
    InsUnit& u3 = ComputingUnit(3);
    u3.KnobPosition = 1;
    EngineRunning(true);
    Tick(10);
    UnitFrame(u3);
    EXPECT_EQ(u3.OperatingMode, kModeOff);  // held off even with AC power
    EXPECT_EQ(u3.PowerState, 0);
    Tick(11);
    UnitFrame(u3);
    EXPECT_EQ(u3.OperatingMode, kModeOff);
    u3.OperatingMode = kModeStandby;  // a knob turn while held
    Tick(12);
    UnitFrame(u3);
    EXPECT_EQ(u3.OperatingMode, kModeOff);

    InsUnit& u1 = UnitOnBattery(1, 28.0);
    u3.BatteryVolts = 28.0;
    u3.LastBatteryTick = 0;
    FirstUnpoweredFrame(u1, 20);
    Tick(21);
    UnitFrame(u1);
    EXPECT_NEAR(u1.BatteryVolts, 28.0 - 0.0089 / 2, 1e-12);
    EXPECT_NEAR(u3.BatteryVolts, 28.0 - 0.0089 / 2, 1e-12);
    EXPECT_EQ(u3.LastBatteryTick, 21u);

    // Unit 3's own unpowered update leaves its battery to unit 1.
    EngineRunning(false);
    u3.UnitActive = 1;
    FirstUnpoweredFrame(u3, 21);
    Tick(25);
    UnitFrame(u3);
    EXPECT_NEAR(u3.BatteryVolts, 28.0 - 0.0089 / 2, 1e-12);
}

TEST_F(InsSimInputs, HeaterWaitDependsOnTheOutsideTemperature) {
    const struct {
        double oat;
        int32_t wait;
    } cases[] = {{15.0, 145}, {75.6, 0}, {100.0, -59}, {-40.0, 277}};
    for (const auto& c : cases) {
        InsUnit& u = Unit(1);
        u.Tick = 1000;
        u.Sim.Oat = c.oat;
        HeaterStart(u);
        EXPECT_EQ(u.HeaterEndTick, 1000 + c.wait) << c.oat;
    }
}

TEST_F(InsSimInputs, TheHeaterHoldsTheUnitInStandbyUntilItsPeriodEnds) {
    InsUnit& u = ComputingUnit(1);
    u.KnobPosition = 2;  // ALIGN
    Var(341, 15.0);
    u.Tick = 1000;
    u.Sim.Oat = 15.0;
    HeaterStart(u);
    Tick(1144);
    UnitFrame(u);
    EXPECT_EQ(u.OperatingMode, kModeStandby);
    EXPECT_EQ(u.HeaterDone, 0u);
    Tick(1145);
    UnitFrame(u);
    EXPECT_EQ(u.HeaterDone, 1u);
    EXPECT_EQ(u.HeaterEndTick, 0);
    EXPECT_EQ(u.OperatingMode, kModeAlign);
}

TEST_F(InsSimInputs, AKnobAtStandbyKeepsTheUnitThereAfterTheHeater) {
    InsUnit& u = ComputingUnit(1);
    u.KnobPosition = 1;
    u.HeaterEndTick = 5;
    Tick(6);
    UnitFrame(u);
    EXPECT_EQ(u.HeaterDone, 1u);
    EXPECT_EQ(u.OperatingMode, kModeStandby);
}

class InsGroundWatch : public InsSimInputs {
protected:
    static void Sample(InsUnit& u, uint32_t tick, int32_t on_ground) {
        u.Tick = tick;
        u.Sim.OnGround = on_ground;
        GroundWatchStep(u);
    }
};

TEST_F(InsGroundWatch, ChangesShorterThanFiveTicksAreIgnored) {
    InsUnit& u = Unit(1);
    Sample(u, 100, 1);
    Sample(u, 104, 1);
    EXPECT_EQ(u.GroundWatch[0], 0u);
    Sample(u, 105, 0);  // back before five ticks passed
    EXPECT_EQ(u.GroundWatch[1], 0u);
    Sample(u, 106, 1);
    Sample(u, 111, 1);
    EXPECT_EQ(u.GroundWatch[0], 1u);  // accepted: on the ground, no takeoff recorded, no figure
    EXPECT_EQ(u.GroundWatch[3], 0u);
    EXPECT_EQ(u.HoursFigure, 0.0);
}

TEST_F(InsGroundWatch, ALandingAfterATakeoffGivesTheHoursFigures) {
    InsUnit& u1 = Unit(1);
    u1.NavEntryTick = 2805;
    Sample(u1, 1000, 1);
    Sample(u1, 1005, 1);
    Sample(u1, 2000, 0);
    Sample(u1, 2005, 0);
    EXPECT_EQ(u1.GroundWatch[2], 1995u);  // takeoff tick
    EXPECT_EQ(u1.GroundWatch[3], 0u);
    Sample(u1, 8200, 1);
    Sample(u1, 8205, 1);
    EXPECT_EQ(u1.GroundWatch[3], 8195u);  // landing tick
    EXPECT_EQ(u1.GroundWatch[2], 0u);
    // One and a half hours since unit 1's NAV entry. A random unit k gets the figure itself, the
    // next one an hour less (held at 1), the one after an hour more.
    int k = -1;
    for (int i = 0; i < 3; ++i) {
        if (Unit(i + 1).HoursFigure == 1.5) k = i;
    }
    ASSERT_GE(k, 0);
    EXPECT_EQ(Unit((k + 1) % 3 + 1).HoursFigure, 1.0);
    EXPECT_EQ(Unit((k + 2) % 3 + 1).HoursFigure, 2.5);

    // Once a figure exists, another landing changes nothing.
    Sample(u1, 9000, 0);
    Sample(u1, 9005, 0);
    Sample(u1, 20000, 1);
    Sample(u1, 20005, 1);
    EXPECT_EQ(u1.GroundWatch[3], 19995u);
    EXPECT_EQ(Unit(k + 1).HoursFigure, 1.5);
}

TEST_F(InsGroundWatch, FiguresAreHeldBetweenOneAndFifteenHours) {
    InsUnit& u1 = Unit(1);
    u1.NavEntryTick = 0;
    Sample(u1, 10, 1);
    Sample(u1, 15, 1);
    Sample(u1, 20, 0);
    Sample(u1, 25, 0);
    Sample(u1, 100000, 1);
    Sample(u1, 100005, 1);
    EXPECT_EQ(Unit(1).HoursFigure, 15.0);
    EXPECT_EQ(Unit(2).HoursFigure, 15.0);
    EXPECT_EQ(Unit(3).HoursFigure, 15.0);
}

class InsWindShift : public InsSimInputs {
protected:
    static void Sample(InsUnit& u, uint32_t tick, double dir) {
        u.Tick = tick;
        u.Sim.WindDirection = dir;
        WindShiftStep(u);
    }
};

TEST_F(InsWindShift, ASlowVeerSetsItAfterTenDegreesAndFastChangesClearIt) {
    InsUnit& u = Unit(2);
    Sample(u, 1, 200.0);  // first sample: a large jump from nothing
    double dir = 200.0;
    for (uint32_t t = 2; t <= 10; ++t) Sample(u, t, dir += 1.0);
    EXPECT_EQ(u.WindShift, 0u);
    Sample(u, 11, dir += 1.0);
    EXPECT_EQ(u.WindShift, 1u);
    uint32_t t = 12;
    for (int i = 0; i < 29; ++i) {
        Sample(u, t++, dir += 5.0);
        if (i % 5 == 0) Sample(u, t++, dir += 0.5);  // small changes in between do not count
    }
    EXPECT_EQ(u.WindShift, 1u);
    Sample(u, t++, dir += 5.0);
    EXPECT_EQ(u.WindShift, 0u);
    EXPECT_EQ(u.WindShiftSum, 0.0);
}

TEST_F(InsWindShift, OncePerTickAndThroughNorth) {
    InsUnit& u = Unit(1);
    Sample(u, 1, 352.0);
    for (uint32_t t = 2; t <= 11; ++t) {
        Sample(u, t, std::fmod(352.0 + (t - 1), 360.0));
        Sample(u, t, 100.0);  // a second sample in the same tick is not taken
    }
    EXPECT_EQ(u.WindShift, 1u);
    EXPECT_EQ(u.WindShiftLastDir, 2.0);
}

}  // namespace
