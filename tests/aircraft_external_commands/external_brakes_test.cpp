// The outside program's brake levels at 0x6D12 (left) and 0x6D13 (right): the ramps written to the
// host's brake bytes, the parking brake released, the release, the hydraulic pressure the brakes
// need, and the brake command counter.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "tests/aircraft_external_commands/external_commands_fixture.h"

namespace {

using ext_test::ExternalCommands;
using ext_test::kBrakeKey;
using ext_test::kLeftBrake;
using ext_test::kLeftBrakeCommand;
using ext_test::kParkingBrake;
using ext_test::kRightBrake;
using ext_test::kRightBrakeCommand;
using ext_test::kToeBrakes;

class ExternalBrakes : public ExternalCommands {
protected:
    // Reads the host's own memory rather than the module's copy, so the checks see what was really
    // written. The copy by memcpy avoids reading a byte array through a wider pointer.
    static uint16_t parking_brake() {
        uint16_t value = 0;
        std::memcpy(&value, plat::standin::fsuipc_space() + kParkingBrake, sizeof value);
        return value;
    }
    static uint32_t toe_brakes() {
        uint32_t value = 0;
        std::memcpy(&value, plat::standin::fsuipc_space() + kToeBrakes, sizeof value);
        return value;
    }
    // Writes of `size` bytes at `offset` since the log was last cleared.
    static size_t writes_of(uint32_t offset, uint32_t size) {
        size_t n = 0;
        // Size matters because one write can cover neighbours: two bytes at the right brake's
        // 0x0C00 also reach the left brake at 0x0C01.
        for (const auto& w : writes_to(offset)) n += w.size == size ? 1 : 0;
        return n;
    }
};

// ---------------------------------------------------------------- the ramps
struct RampCase {
    uint8_t left, right;  // the program's levels
};
// Any nonzero level counts as a full command: 1, 7 and 255 must all ramp alike, while a side left
// at 0 stays at 0.
const RampCase kRampCases[] = {{1, 0}, {0, 1}, {255, 7}};

TEST_F(ExternalBrakes, AHeldCommandReleasesTheParkingBrakeAndRampsBy6To200) {
    for (const RampCase& c : kRampCases) {
        // Several cases share one test body, so the fixture is rebuilt by hand to start each from
        // a fresh frame.
        TearDown();
        SetUp();
        const std::string why = "left " + std::to_string(c.left) + " right " + std::to_string(c.right);
        poke<uint16_t>(kParkingBrake, 32767);
        poke<uint8_t>(kLeftBrakeCommand, c.left);
        poke<uint8_t>(kRightBrakeCommand, c.right);
        step();  // the levels are read at the end of this update
        // The ramp gives 6, 12 and so on up to 198 at update 33, then is capped at 200 instead of
        // 204. The high flag lags by one update: the ramp passes 190 at update 32 with 192, so the
        // flag first reads 1 at update 33.
        for (int k = 1; k <= 40; ++k) {
            step();
            const int ramped = std::min(6 * k, 200);
            EXPECT_EQ(byte_at(kLeftBrake), c.left != 0 ? ramped : 0) << why << " update " << k;
            EXPECT_EQ(byte_at(kRightBrake), c.right != 0 ? ramped : 0) << why << " update " << k;
            EXPECT_EQ(parking_brake(), 0) << why;
            // the frame looks at the ramps as they were at the end of the previous update
            EXPECT_EQ(jet::air.ext_brake_applied_high, std::min(6 * (k - 1), 200) >= 190 ? 1 : 0) << k;
        }
        EXPECT_EQ(jet::external_brakes.ext_brakes_were_applied, 1);
    }
}

TEST_F(ExternalBrakes, TheRampReaches200After34Updates) {
    poke<uint8_t>(kLeftBrakeCommand, 1);
    step();
    step(33);
    EXPECT_EQ(byte_at(kLeftBrake), 198);
    step();
    EXPECT_EQ(byte_at(kLeftBrake), 200);
}

TEST_F(ExternalBrakes, ReleasingTheCommandWritesZeroBrakesOnce) {
    poke<uint8_t>(kLeftBrakeCommand, 1);
    // The first update only reads the level and the other ten ramp, hence 60.
    step(11);
    ASSERT_EQ(byte_at(kLeftBrake), 60);
    // A nonzero value, so that the zero written on release can be seen.
    poke<uint32_t>(kToeBrakes, 0x20002000);  // the host's toe brakes
    plat::standin::clear_fsuipc_log();
    poke<uint8_t>(kLeftBrakeCommand, 0);
    step();  // the release is read at the end of this update, which still ramps
    EXPECT_EQ(byte_at(kLeftBrake), 66);
    // Eight more updates, of which only one may write the zeros. That write starts at the right
    // brake's offset, which is why the log for the left brake's offset still holds just the last
    // ramp step.
    step(8);
    EXPECT_EQ(byte_at(kLeftBrake), 0);
    EXPECT_EQ(byte_at(kRightBrake), 0);
    EXPECT_EQ(toe_brakes(), 0u);
    EXPECT_EQ(writes_of(kRightBrake, 2), 1u) << "both brake bytes, once";
    EXPECT_EQ(writes_of(kToeBrakes, 4), 1u) << "both toe brake words, once";
    EXPECT_EQ(writes_to(kLeftBrake).size(), 1u) << "only the last ramp step";
    EXPECT_EQ(jet::external_brakes.ext_brake_left, 0);
    EXPECT_EQ(jet::external_brakes.ext_brakes_were_applied, 0);
}

// ---------------------------------------------------------------- hydraulic pressure
struct PressureCase {
    int32_t system_a, system_b;
    bool brakes;
};
// The pressures are neither added nor averaged: 1499 in both systems is not enough, while 1500 in
// one alone is.
const PressureCase kPressureCases[] = {
    {1500, 0, true}, {0, 1500, true}, {3000, 3000, true}, {1499, 1499, false}, {0, 0, false},
};

TEST_F(ExternalBrakes, TheBrakesActWithSystemAOrBAtOrAbove1500Psi) {
    for (const PressureCase& c : kPressureCases) {
        TearDown();
        SetUp();
        const std::string why = "A " + std::to_string(c.system_a) + " B " + std::to_string(c.system_b);
        system_a_psi = c.system_a;
        system_b_psi = c.system_b;
        poke<uint16_t>(kParkingBrake, 32767);  // set: no zero brakes without pressure either
        poke<uint8_t>(kLeftBrakeCommand, 1);
        step();  // reads the levels and the parking brake
        plat::standin::clear_fsuipc_log();
        // Five ramp steps of 6 give 30. Without pressure the same five updates must leave the host
        // untouched, the parking brake's 32767 included.
        step(5);
        EXPECT_EQ(jet::external_brakes.brakes_hydraulics_ok, c.brakes ? 1 : 0) << why;
        EXPECT_EQ(byte_at(kLeftBrake), c.brakes ? 30 : 0) << why;
        EXPECT_EQ(parking_brake(), c.brakes ? 0 : 32767) << why;
        if (!c.brakes) {
            for (uint32_t offset : {kLeftBrake, kRightBrake, kToeBrakes, kParkingBrake})
                EXPECT_TRUE(writes_to(offset).empty()) << why << " offset " << offset;
        }
    }
}

TEST_F(ExternalBrakes, WithoutPressureAndTheParkingBrakeOffZeroBrakesGoOutEveryUpdate) {
    system_a_psi = 1000;
    system_b_psi = 0;
    poke<uint8_t>(kLeftBrakeCommand, 1);
    step();
    plat::standin::clear_fsuipc_log();
    // Unlike a release, which writes its zeros once, missing pressure repeats them: six updates,
    // six writes to each offset.
    step(6);
    EXPECT_EQ(writes_of(kRightBrake, 2), 6u);
    EXPECT_EQ(writes_of(kToeBrakes, 4), 6u);
    EXPECT_TRUE(writes_to(kLeftBrake).empty()) << "the held command has no effect";
    EXPECT_TRUE(writes_to(kParkingBrake).empty());
}

// ---------------------------------------------------------------- the brake command counter
TEST_F(ExternalBrakes, TheCounterClimbsBy2To18WithPressureAndTheBrakeKeyResetsIt) {
    // The counter reaches 18 at the ninth update and stays there for the remaining three.
    for (int n = 1; n <= 12; ++n) {
        step();
        EXPECT_EQ(jet::external_brakes.brake_command_counter, std::min(2 * n, 18)) << n;
    }
    // The update that serves the key leaves the counter at 0, not 2, and clears the request, so
    // counting resumes on the next one.
    fake::press_key(kBrakeKey);
    step();
    EXPECT_EQ(jet::external_brakes.brake_command_counter, 0);
    EXPECT_EQ(jet::key_hooks.brake_key_request, 0);
    step();
    EXPECT_EQ(jet::external_brakes.brake_command_counter, 2);
}

TEST_F(ExternalBrakes, WithoutPressureTheCounterHoldsAndTheBrakeKeyWaits) {
    step(3);
    ASSERT_EQ(jet::external_brakes.brake_command_counter, 6);
    // Without pressure nothing is lost: the counter keeps its 6 and the key request stays pending.
    // It is served at the first update with pressure, here from system B alone.
    system_a_psi = system_b_psi = 0;
    fake::press_key(kBrakeKey);
    step(4);
    EXPECT_EQ(jet::external_brakes.brake_command_counter, 6);
    EXPECT_EQ(jet::key_hooks.brake_key_request, 1);
    system_b_psi = 2800;
    step();
    EXPECT_EQ(jet::external_brakes.brake_command_counter, 0);
    EXPECT_EQ(jet::key_hooks.brake_key_request, 0);
}

}  // namespace
