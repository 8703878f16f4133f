// The systems gauge's frame: refresh order, FSUIPC batch and its timing, derived air data,
// smoothing, rhythm counters, periodic exchange, named variables and the IVSI link.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "aircraft/core/host_link.h"
#include "aircraft/core/key_hooks.h"
#include "tests/aircraft/frame_fixture.h"

namespace {

using fake::panel;
using plat::standin::FsuipcRequest;

// One expected FSUIPC read: its offset and its length in bytes. The batch test compares these by
// position with the logged requests.
struct Read {
    uint32_t offset;
    uint32_t size;
};
// The 36 reads in the order they must go out. The comparison is by index, so a read added or
// removed in the middle shifts each later entry, and this table has to change together with the
// batch.
const Read kBatch[] = {
    {0x3365, 1}, {0x115E, 1}, {0x02BC, 4}, {0x35A0, 8}, {0x02B4, 4}, {0x30C0, 8}, {0x3328, 2}, {0x332A, 2},
    {0x057C, 4}, {0x0894, 2}, {0x092C, 2}, {0x0BC4, 2}, {0x0BC6, 2}, {0x0264, 2}, {0x05DC, 2}, {0x6D10, 1},
    {0x3330, 2}, {0x6D11, 1}, {0x6D12, 1}, {0x6D13, 1}, {0x0BC8, 2}, {0x02FB, 1}, {0x0B20, 2}, {0x8320, 1},
    {0x2EE0, 4}, {0x2EE8, 8}, {0x2EF0, 8}, {0x3300, 2}, {0x07C4, 4}, {0x0800, 4}, {0x07FC, 4}, {0x2AAC, 4},
    {0x0C49, 1}, {0x0578, 4}, {0x0842, 2}, {0x0BC0, 2},
};
// Ids of the 39 host variables in their refresh order. The tests compare only the first lookups of
// an update with this list, so lookups made later in the same update are free to differ.
const std::vector<int32_t> kRefreshOrder = {24,  27,  652, 74,  73,  77,  76,  5,   60,  560, 570, 341, 61,
                                            329, 328, 10,  625, 644, 624, 643, 626, 645, 335, 364, 740, 114,
                                            567, 577, 866, 326, 350, 342, 325, 584, 559, 103, 123, 323, 868};

// Picks the logged requests of one exchange and keeps their order. It returns an empty list when
// nothing was logged under that number, which is why callers assert the size before they index.
std::vector<FsuipcRequest> exchange_requests(uint32_t exchange) {
    std::vector<FsuipcRequest> requests;
    for (const auto& r : plat::standin::fsuipc_log())
        if (r.exchange == exchange) requests.push_back(r);
    return requests;
}

// ---------------------------------------------------------------- gauge and services
TEST(SystemsGauge, IsListedWithOneStaticImageAndNoMouseAreas) {
    // The list ends with a null pointer and is searched by address, so a second gauge with the
    // same name would not satisfy the check.
    bool listed = false;
    for (gauge::GaugeHeader* const* g = Linkage.gauges; *g != nullptr; ++g)
        listed |= *g == &jet::systems_gauge;
    EXPECT_TRUE(listed);
    EXPECT_STREQ(jet::systems_gauge.name, "systems");
    EXPECT_EQ(jet::systems_gauge.version, gauge::kGaugeHeaderVersion);
    // Stops the test here on a null pointer, because the next checks go through it.
    ASSERT_NE(jet::systems_gauge.elements, nullptr);
    EXPECT_EQ(jet::systems_gauge.elements->kind, gauge::ElementKind::StaticImage);
    EXPECT_EQ(jet::systems_gauge.elements->next, nullptr);
    EXPECT_EQ(jet::systems_gauge.width, 1);
    EXPECT_EQ(jet::systems_gauge.height, 1);
    // The mouse table must exist even though it is empty: its first entry is already the end
    // marker.
    ASSERT_NE(jet::systems_gauge.mouse, nullptr);
    EXPECT_EQ(jet::systems_gauge.mouse[0].type, gauge::MouseRectType::End);
}

// Each service code in the list must leave four things alone: variable lookups, key events, the
// FSUIPC exchange count and the frame phase. Only the lookups are cleared first, so the events
// check also relies on the fixture leaving none behind.
TEST_F(Frame, OtherServiceCodesDoNothing) {
    panel().lookups.clear();
    const uint32_t exchanges = plat::standin::fsuipc_exchanges();
    for (int32_t code : std::vector<int32_t>{gauge::kPostInstall, gauge::kPreDraw, gauge::kConnectToWindow,
                                             gauge::kDisconnect, 99})
        service(code);
    EXPECT_TRUE(panel().lookups.empty());
    EXPECT_TRUE(panel().events.empty());
    EXPECT_EQ(plat::standin::fsuipc_exchanges(), exchanges);
    EXPECT_EQ(jet::frame.frame_phase, 0);
}

TEST_F(Frame, PreInstallOpensTheLinkOnlyUntilTheSystemsAreReady) {
    EXPECT_TRUE(plat::standin::fsuipc_is_open());
    // Pre-install sets the pause mirror to 1, so the first update runs as paused until its
    // exchange has read the real word.
    EXPECT_EQ(jet::mirrors.fsuipc_in_0264, 1);
    update(5);
    ASSERT_EQ(jet::frame.frame_phase, 5);
    service(gauge::kPreInstall);
    EXPECT_EQ(jet::frame.frame_phase, 0) << "pre-install repeats its values while not ready";
    // With the systems ready, pre-install must keep the running state. The phase goes from 0 to 5
    // in the next five updates and is still 5 after the service call.
    jet::frame.systems_ready = 1;
    update(5);
    service(gauge::kPreInstall);
    EXPECT_EQ(jet::frame.frame_phase, 5);
}

// ---------------------------------------------------------------- refresh and batch
TEST_F(Frame, RefreshesThe39HostVariablesInOrder) {
    // One update runs before the log is cleared, so the comparison is made on an ordinary update
    // and not on the first one after installation.
    update();
    panel().lookups.clear();
    update();
    // The size check protects the iterator range below, which would run past the end of a shorter
    // log.
    ASSERT_GE(panel().lookups.size(), kRefreshOrder.size());
    EXPECT_EQ(std::vector<int32_t>(panel().lookups.begin(), panel().lookups.begin() + kRefreshOrder.size()),
              kRefreshOrder);
}

TEST_F(Frame, PendingDeadlinesRefreshTheTickBeforeTheVariables) {
    update();
    // Two key presses leave two deadlines pending. Each costs one lookup of variable 1 ahead of
    // the normal list, so at least 2 + 39 = 41 lookups are expected and the list starts at index
    // 2.
    fake::press_key(jet::kEventBrakeKey);
    fake::press_key(jet::kEventFlapExtend);
    panel().lookups.clear();
    update();
    ASSERT_GE(panel().lookups.size(), 2u + kRefreshOrder.size());
    EXPECT_EQ(panel().lookups[0], 1);
    EXPECT_EQ(panel().lookups[1], 1);
    EXPECT_EQ(panel().lookups[2], kRefreshOrder[0]);
}

TEST_F(Frame, ReadBatchGoesOutInOrderInTheFirstExchangeOfTheUpdate) {
    update();
    plat::standin::clear_fsuipc_log();
    // Exchanges are numbered by the running count, so the next one to go out carries the present
    // count plus 1.
    const uint32_t first = plat::standin::fsuipc_exchanges() + 1;
    update();
    const auto requests = exchange_requests(first);
    // More requests than the batch may share the exchange. The batch only has to come first.
    ASSERT_GE(requests.size(), std::size(kBatch));
    for (size_t i = 0; i < std::size(kBatch); ++i) {
        EXPECT_FALSE(requests[i].write) << i;
        EXPECT_EQ(requests[i].offset, kBatch[i].offset) << i;
        EXPECT_EQ(requests[i].size, kBatch[i].size) << i;
    }
}

TEST_F(Frame, BatchValuesReachTheDerivedStateOneUpdateLater) {
    // Version 9 takes the airspeed and Mach over without smoothing, so the exact values can be
    // expected as soon as they are derived.
    jet::simulator.sim_version = 9;
    update();
    // Airspeed is held in 128ths of a knot: 250 x 128 = 32000. The angles use the full 32-bit
    // range for one turn, so 2^29 / 2^32 x 360 = 45 degrees.
    poke<int32_t>(0x02BC, 250 * 128);
    poke<double>(0x35A0, 0.74);
    poke<int32_t>(0x057C, 1 << 29);     // 45 degrees right
    poke<int32_t>(0x0578, -(1 << 28));  // 22.5 degrees (negative raw)
    poke<double>(0x30C0, 98500.0);
    poke<int32_t>(0x02B4, 3329229);  // 100 knots
    poke<int16_t>(0x0842, -508);     // -(-508 x 3.28084) ft/min
    poke<uint8_t>(0x6D12, 3);

    update();  // the batch reads them at the end of pass 11
    // The exchange comes after the derivation within an update. The mirror therefore has the new
    // value now, while the derived state still shows what was there before; a change of that order
    // would break these zeros.
    EXPECT_EQ(jet::mirrors.indicated_airspeed_x128, 250 * 128);
    EXPECT_EQ(jet::air.indicated_airspeed_raw, 0.0);
    EXPECT_EQ(jet::air.bank_angle_deg, 0.0);
    EXPECT_EQ(jet::air.ext_brake_command_present, 0);

    update();
    EXPECT_DOUBLE_EQ(jet::air.indicated_airspeed_raw, 250.0);
    EXPECT_DOUBLE_EQ(jet::air.indicated_airspeed, 250.0);
    EXPECT_EQ(jet::air.indicated_airspeed_knots, 250);
    EXPECT_DOUBLE_EQ(jet::air.mach_number, 0.74);
    EXPECT_DOUBLE_EQ(jet::air.bank_angle_deg, 45.0);
    EXPECT_DOUBLE_EQ(jet::air.pitch_angle_deg, -22.5);
    // Weight arrives in pounds and is kept in thousands: 98500 becomes 98.5.
    EXPECT_DOUBLE_EQ(jet::air.gross_weight_klb, 98.5);
    EXPECT_NEAR(jet::air.ground_speed_kt, 100.0, 1e-4);
    EXPECT_NEAR(jet::air.vertical_speed_fpm, 1666.67, 0.01);  // 508 m/min climbing
    // The raw byte is 3, yet the derived value is a plain 1.
    EXPECT_EQ(jet::air.ext_brake_command_present, 1);
}

// Unlike the FSUIPC mirrors, host variables are refreshed before the derivation, so a single
// update is enough to see them.
TEST_F(Frame, HostVariablesFeedTheDerivedStateAtTheSameUpdate) {
    fake::set_var(jet::HostVar::kKollsmanSixteenthsHpa, 1013.25 * 16);
    fake::set_var(jet::HostVar::kAltitudeFeet, 12345.0);
    fake::set_var(jet::HostVar::kTotalAirTemperature256thCelsius, 0.0);
    fake::set_var(jet::HostVar::kOutsideAirCelsius, -12.5);
    fake::set_var(jet::HostVar::kOnGround, 1.0);
    fake::set_var(jet::HostVar::kAutopilotEngaged, 1.0);
    update();
    EXPECT_DOUBLE_EQ(jet::air.kollsman_hpa, 1013.25);
    EXPECT_NEAR(jet::air.pressure_altitude_ft, 0.0, 1e-9);
    EXPECT_DOUBLE_EQ(jet::air.altitude_ft, 12345.0);
    EXPECT_DOUBLE_EQ(jet::air.total_air_temperature, 0.0);
    // At 0 degrees the root is sqrt(273 / 288) = 0.97361012. The tolerance of 1e-8 is tight enough
    // to tell this from 273.15 / 288.15, which gives about 0.973624.
    EXPECT_NEAR(jet::air.temperature_ratio_root, 0.97361012, 1e-8);
    EXPECT_DOUBLE_EQ(jet::air.outside_air_temperature, -12.5);
    EXPECT_EQ(jet::air.on_ground, 1);
    EXPECT_EQ(jet::air.ap_engaged, 1);

    // The variable is multiplied by 256, so -2 gives -512 degrees. The absolute temperature would
    // be negative and its square root not a number, so the ratio is held at 0.
    fake::set_var(jet::HostVar::kTotalAirTemperature256thCelsius, -2.0);  // below absolute zero once scaled
    update();
    EXPECT_DOUBLE_EQ(jet::air.total_air_temperature, -512.0);
    EXPECT_EQ(jet::air.temperature_ratio_root, 0.0);
}

// The pressure altitude of a setting against the standard atmosphere's heights of 900, 700 and
// 500 hPa; the altimeter's curve is a fit that stays within half a per mille of them.
TEST_F(Frame, PressureAltitudeFollowsTheStandardAtmosphere) {
    struct Level {
        double hpa;
        double feet;
    };
    for (const Level& level : {Level{900.0, 3243.0}, Level{700.0, 9882.0}, Level{500.0, 18289.0}}) {
        fake::set_var(jet::HostVar::kKollsmanSixteenthsHpa, level.hpa * 16);
        update();
        // The margin grows with the height: about 1.6 ft at 3243 ft and 9.1 ft at 18289 ft.
        EXPECT_NEAR(jet::air.pressure_altitude_ft, level.feet, level.feet * 0.0005) << level.hpa;
    }
}

// ---------------------------------------------------------------- smoothing
TEST_F(Frame, OnFsxAnAirspeedStepReachesTheDisplayOver27Updates) {
    // On version 10 a step is spread evenly over 27 updates: 270 knots move by 10 an update and
    // Mach 0.81 by 0.03. The fraction is taken of the whole step and not of what remains, so the
    // value arrives after a fixed time.
    jet::simulator.sim_version = 10;
    poke<int32_t>(0x02BC, 270 * 128);
    poke<double>(0x35A0, 0.81);
    update();  // still paused from pre-install; the exchange reads the step and the pause word 0
    EXPECT_EQ(jet::air.indicated_airspeed, 0.0);
    for (int k = 1; k <= 27; ++k) {
        update();
        EXPECT_NEAR(jet::air.indicated_airspeed, 270.0 * k / 27, 1e-9) << k;
        EXPECT_NEAR(jet::air.mach_number, 0.81 * k / 27, 1e-12) << k;
    }
    // Five more updates show that the value stops at the target and does not overshoot.
    update(5);
    EXPECT_NEAR(jet::air.indicated_airspeed, 270.0, 1e-9);
}

TEST_F(Frame, NothingMovesWhilePausedOrSlewing) {
    jet::simulator.sim_version = -1;  // unknown smooths like FSX
    // This update clears the pause set at pre-install. Of the four updates after the poke, the
    // first only reads the new speed and the other three move it.
    update();
    poke<int32_t>(0x02BC, 200 * 128);
    update(4);
    const double before = jet::air.indicated_airspeed;
    ASSERT_GT(before, 0.0);
    for (uint32_t word : {0x0264u, 0x05DCu}) {
        poke<uint16_t>(word, 1);
        // The word is read at the end of this update, so the airspeed still moves once here. The
        // held value must be taken afterwards.
        update();  // the word reaches the mirror
        const double held = jet::air.indicated_airspeed;
        update(10);
        EXPECT_EQ(jet::air.indicated_airspeed, held) << std::hex << word;
        poke<uint16_t>(word, 0);
        // The first of these two updates reads the 0 while still held, and the second moves again.
        // Only about 7 of the 27 steps are used by the end of both passes, so there is always room
        // left to rise.
        update(2);
        EXPECT_GT(jet::air.indicated_airspeed, held);
    }
}

TEST_F(Frame, SelectedMachAsIas) {
    jet::simulator.sim_version = 9;
    jet::sp177.sp177_selected_mach = 0.7;
    poke<int32_t>(0x02BC, 280 * 128);
    poke<double>(0x35A0, 0.0);
    // Two updates are needed after each poke: one to read the value into the mirror and one to
    // derive from it.
    update(2);
    // Mach is the divisor, so 0 gives 0 instead of a division by zero.
    EXPECT_EQ(jet::air.selected_mach_as_ias, 0) << "Mach 0";
    poke<double>(0x35A0, 0.8);
    update(2);
    EXPECT_EQ(jet::air.selected_mach_as_ias, 245);  // 280 / 0.8 x 0.7 + 0.5
    // 280 / 1e-300 x 0.7 is about 2e302, far beyond a 32-bit integer. The result has to be limited
    // before the conversion, which is undefined in C++ for a value out of range.
    poke<double>(0x35A0, 1e-300);
    update(2);
    EXPECT_EQ(jet::air.selected_mach_as_ias, INT32_MAX) << "held at the integer limit";
}

// ---------------------------------------------------------------- rhythm and counters
TEST_F(Frame, PhaseAndCycleWrapAndTheFirstUpdateCountsAsASecondChange) {
    // The clock is compared in whole seconds: 42.7 is stored as 42, and an update within the same
    // second reports no change.
    fake::set_var(jet::HostVar::kClockSecond, 42.7);
    update();
    EXPECT_EQ(jet::frame.second_changed, 1);
    EXPECT_EQ(jet::frame.last_clock_second, 42);
    EXPECT_EQ(jet::frame.frame_phase, 1);
    EXPECT_EQ(jet::frame.ten_second_cycle, 1);
    update();
    EXPECT_EQ(jet::frame.second_changed, 0);
    fake::set_var(jet::HostVar::kClockSecond, 43.0);
    update();
    EXPECT_EQ(jet::frame.second_changed, 1);
    // Three updates have run, so 14 more bring the phase to 17, its last value, and the next one
    // wraps it to 0 after 18.
    update(14);
    EXPECT_EQ(jet::frame.frame_phase, 17);
    update();
    EXPECT_EQ(jet::frame.frame_phase, 0);
    // So far 18 updates have run, and 161 more make 179. The cycle wraps at 180, which is 10 x 18,
    // so phase and cycle return to 0 together.
    update(179 - 18);
    EXPECT_EQ(jet::frame.ten_second_cycle, 179);
    update();
    EXPECT_EQ(jet::frame.ten_second_cycle, 0);
    EXPECT_EQ(jet::frame.frame_phase, 0);
}

TEST_F(Frame, GroundAndAirborneCountersAdvanceByTwoToTheirCaps) {
    // Airborne, the counter gains 2 an update and reaches its cap of 72 after 36. The five updates
    // that follow must not pass it.
    update(36);
    EXPECT_EQ(jet::frame.autobrake_counter, 72);
    EXPECT_EQ(jet::frame.on_ground_counter, 0);
    update(5);
    EXPECT_EQ(jet::frame.autobrake_counter, 72);
    fake::set_var(jet::HostVar::kOnGround, 1.0);
    // On the ground 17 updates give 34 and the 18th gives the cap of 36. The airborne counter is
    // back at 0 meanwhile, so the two never run side by side here.
    update(17);
    EXPECT_EQ(jet::frame.on_ground_counter, 34);
    EXPECT_EQ(jet::frame.autobrake_counter, 0);
    update();
    EXPECT_EQ(jet::frame.on_ground_counter, 36);
    update(3);
    EXPECT_EQ(jet::frame.on_ground_counter, 36);
}

TEST_F(Frame, MenuLatchAtPhase10AsksTheFuelModelForARereadWhileAMenuIsOpen) {
    poke<uint8_t>(0x3365, 1);
    update(9);
    // Clears whatever request was raised so far, so the one seen at phase 10 must come from the
    // menu latch.
    jet::fuel.fuel_refresh_request = 0;
    EXPECT_EQ(jet::fuel.fuel_menu_latch, 0);
    update();
    EXPECT_EQ(jet::frame.frame_phase, 10);
    EXPECT_EQ(jet::fuel.fuel_menu_latch, 1);
    EXPECT_EQ(jet::fuel.fuel_refresh_request, 1);
    jet::fuel.fuel_refresh_request = 0;
    poke<uint8_t>(0x3365, 0);
    // A full turn of 18 updates leads back to phase 10, where the closed menu drops the latch
    // without asking for another reread.
    update(18);
    EXPECT_EQ(jet::fuel.fuel_menu_latch, 0);
    EXPECT_EQ(jet::fuel.fuel_refresh_request, 0);
}

// ---------------------------------------------------------------- periodic exchange
TEST_F(Frame, PeriodicExchangeAtCycle90) {
    poke<int16_t>(0x02A0, -1820);  // about -10 degrees
    // Stops one update short of cycle 90, so the log and the events hold nothing but the update
    // under test.
    update(89);
    plat::standin::clear_fsuipc_log();
    jet::mirrors.fsuipc_out_310a = 3;  // manual reversion holds the elevator and ailerons
    jet::hydraulics.manual_reversion_active = 1;
    jet::display_gates.global_display_gate = 1;
    panel().events.clear();
    update();
    ASSERT_EQ(jet::frame.ten_second_cycle, 90);
    std::vector<FsuipcRequest> tail;
    for (const auto& r : plat::standin::fsuipc_log()) {
        // Other requests may be in the log too, so the five periodic ones are picked by offset and
        // by the last exchange. Their order within it is then checked: two reads, two writes and
        // one more request.
        const bool periodic = r.offset == 0x02A0 || r.offset == 0x0BA8 || r.offset == 0x2F80 ||
                              r.offset == 0x310A || r.offset == 0x7B92;
        if (r.exchange == plat::standin::fsuipc_exchanges() && periodic) tail.push_back(r);
    }
    ASSERT_EQ(tail.size(), 5u);
    EXPECT_EQ(tail[0].offset, 0x02A0u);
    EXPECT_EQ(tail[1].offset, 0x0BA8u);
    EXPECT_TRUE(tail[2].write);
    EXPECT_EQ(tail[2].offset, 0x2F80u);
    EXPECT_EQ(tail[2].data, std::vector<uint8_t>{1});
    EXPECT_TRUE(tail[3].write);
    EXPECT_EQ(tail[3].offset, 0x310Au);
    EXPECT_EQ(tail[3].data, std::vector<uint8_t>{3});
    EXPECT_EQ(tail[4].offset, 0x7B92u);
    EXPECT_EQ(fake::count_events(66057), 1);
    EXPECT_EQ(fake::count_events(66056), 0);
    // -1820 x 360 / 65536 is about -9.9976 degrees, but it is read only in this exchange. The
    // variation is formed from it at the next cycle 90, 180 updates later.
    EXPECT_EQ(jet::air.magnetic_variation, 0.0) << "uses the value of the previous periodic read";
    EXPECT_EQ(jet::frame.fsuipc_7b92_idle_polls, 1);

    update(180);
    EXPECT_NEAR(jet::air.magnetic_variation, -9.99755859375, 1e-12);  // 360 degrees in 65536
}

TEST_F(Frame, PeriodicPedestalLightsEventNeedsTheGateAndTransferBus1) {
    fake::set_var(jet::HostVar::kEngine1N2Percent,
                  60.0);  // engines running: the generators power the transfer buses
    fake::set_var(jet::HostVar::kEngine2N2Percent, 60.0);
    jet::electrical.instrument_bus_1_volts = 28;
    update(90);
    // The bus must be live at this point, or the missing event would prove nothing about the
    // closed gate.
    ASSERT_NE(jet::electrical.instrument_bus_1_volts, 0);
    EXPECT_EQ(fake::count_events(66056), 0) << "pedestal lighting off";
    jet::display_gates.pedestal_display_gate = 1;
    // One whole cycle of 180 updates leads to the next cycle 90, the next chance for the event.
    update(180);
    EXPECT_EQ(fake::count_events(66056), 1);
    EXPECT_EQ(fake::count_events(66057), 0);
}

// The reverse of the test before: the gate is open and the bus is dead, and again no event may go
// out.
TEST_F(Frame, PeriodicPedestalLightsEventWaitsForPower) {
    jet::display_gates.pedestal_display_gate = 1;
    update(90);
    ASSERT_EQ(jet::electrical.instrument_bus_1_volts, 0);
    EXPECT_EQ(fake::count_events(66056), 0);
}

TEST_F(Frame, OutsideProgramFlagAt7B92) {
    // The eight polls fall at updates 90, 270 and so on up to 1350. The counter climbs to 7, drops
    // to 6 on the eighth poll and is 7 again on the ninth.
    update(90 + 180 * 7);
    EXPECT_EQ(jet::frame.fsuipc_7b92_idle_polls, 6) << "held at 6 or 7";
    update(180);
    EXPECT_EQ(jet::frame.fsuipc_7b92_idle_polls, 7);
    poke<uint8_t>(0x7B92, 1);  // read at the next periodic exchange
    // This poll only brings the byte into the mirror. The reaction, with the counter at 0 and the
    // byte cleared, follows at the poll after it.
    update(180);
    ASSERT_EQ(jet::mirrors.outside_program_byte, 1);
    jet::simulator.sim_version = 9;
    update(180);
    EXPECT_EQ(jet::frame.fsuipc_7b92_idle_polls, 0);
    EXPECT_EQ(jet::mirrors.outside_program_byte, 0);
    EXPECT_EQ(plat::standin::fsuipc_space()[0x7B92], 0) << "cleared on FS2004";
}

// ---------------------------------------------------------------- named variables
TEST_F(Frame, KoraVariablesCarryTheirOffsets) {
    // Setting a value first makes the names known to the panel. As -5 is none of the expected
    // results, a variable that is not written shows up as a failure.
    for (const char* name : {"KORAPOWER", "KORACABINALT", "KORACABINROC", "KORACABINTEMP"})
        fake::set_named(name, -5);
    jet::cabin.cabin_power_switch = 1;
    jet::cabin.cabin_altitude = 5234.8;
    jet::cabin.cabin_rate_fpm = -523.9;
    jet::cabin.cabin_temperature = 21.7;
    update();
    EXPECT_EQ(fake::named("KORAPOWER"), 2.0);
    EXPECT_EQ(fake::named("KORACABINALT"), 6234.0);
    // Each value is cut to a whole number toward zero before its offset is added: -523.9 becomes
    // -523, and 10000 - 523 = 9477. Adding first would give 9476, and likewise 96 instead of 97
    // for -3.5 degrees below.
    EXPECT_EQ(fake::named("KORACABINROC"), 9477.0);
    EXPECT_EQ(fake::named("KORACABINTEMP"), 121.0);
    jet::cabin.cabin_power_switch = 0;
    jet::cabin.cabin_temperature = -3.5;
    update();
    EXPECT_EQ(fake::named("KORAPOWER"), 1.0);
    EXPECT_EQ(fake::named("KORACABINTEMP"), 97.0);
}

TEST_F(Frame, NamedVariablesAreCheckedEveryUpdateInOrderAndUnknownOnesChangeNothing) {
    update();
    const std::vector<std::string> order = {"KORAPOWER",     "KORACABINALT", "KORACABINROC",
                                            "KORACABINTEMP", "KORABELTS",    "KORASMOKE"};
    EXPECT_EQ(panel().checks, order);
    EXPECT_EQ(jet::cabin_vars.belts_variable_id, -1);
    EXPECT_EQ(jet::cabin.fasten_belts_switch, 0);
    update();
    // Six names are looked up again in the second update, so a name that was not found is not
    // given up on, and a gauge loaded later can still be picked up.
    EXPECT_EQ(panel().checks.size(), 12u);
}

TEST_F(Frame, CabinGaugeTurnsTheBeltsSignOnWithOneChimeEvenWithoutSound) {
    bind_audio();
    jet::sound_enabled = 0;
    // The variable carries 2 for on and 1 for off, while the switch stores 2 and 0. The chime
    // belongs to the change and not to the state.
    fake::set_named("KORABELTS", 2);
    update();
    EXPECT_EQ(jet::cabin.fasten_belts_switch, 2);
    EXPECT_EQ(jet::cabin_vars.fasten_belts_value, 2.0);
    EXPECT_EQ(played("zk732_chime"), 1);
    update(5);
    EXPECT_EQ(played("zk732_chime"), 1) << "staying at 2 plays no further chime";
    fake::set_named("KORABELTS", 1);
    update();
    EXPECT_EQ(jet::cabin.fasten_belts_switch, 0);
    EXPECT_EQ(played("zk732_chime"), 2);
    const auto& chime = plat::standin::audio_log().back();
    EXPECT_EQ(chime.handle, jet::audio_streams[jet::kPanelStream]);
    EXPECT_FLOAT_EQ(chime.value, 1.0f);
}

// The counterpart of the belts sign: with sound off the switch still follows the variable, only
// silently.
TEST_F(Frame, TheNoSmokingChimeNeedsSound) {
    bind_audio();
    jet::sound_enabled = 0;
    fake::set_named("KORASMOKE", 2);
    update();
    EXPECT_EQ(jet::cabin.no_smoking_switch, 2);
    EXPECT_EQ(played("zk732_chime"), 0);
    jet::sound_enabled = 1;
    fake::set_named("KORASMOKE", 1);
    update();
    EXPECT_EQ(jet::cabin.no_smoking_switch, 0);
    EXPECT_EQ(played("zk732_chime"), 1);
    // The variable is still 1. Since position 1 is treated as on, the request for off moves the
    // switch to 0.
    jet::cabin.no_smoking_switch = 1;  // AUTO counts as on
    update();
    EXPECT_EQ(jet::cabin.no_smoking_switch, 0);
}

// ---------------------------------------------------------------- IVSI link
TEST_F(Frame, IvsiPowerFollowsTransferBus1OnceLinked) {
    // The fixture has already started the module, so it is shut down and rebuilt with the outside
    // variables in place before the start. The values 5 and 7 are markers that show whether
    // anything wrote to them.
    jet::module_deinit();
    jet::reset_aircraft_state();
    fake::install();
    panel().outside_vars["ILH_TCAS!IVSI.power"] = 5.0;
    panel().outside_vars["ILH_TCAS!IVSI.redraw"] = 7.0;
    jet::module_init();
    service(gauge::kPreInstall);
    update();
    EXPECT_EQ(panel().outside_vars["ILH_TCAS!IVSI.power"], 5.0) << "not linked before pre-initialise";
    service(gauge::kPreInitialize);
    update();
    EXPECT_EQ(panel().outside_vars["ILH_TCAS!IVSI.power"], 0.0);
    fake::set_var(jet::HostVar::kEngine1N2Percent, 60.0);  // engine 1's generator powers transfer bus 1
    fake::set_var(jet::HostVar::kEngine2N2Percent, 60.0);
    // The bus is set by hand as well as through the engines, so power is already there when the
    // next update writes the link.
    jet::electrical.instrument_bus_1_volts = 28;
    update();
    EXPECT_EQ(panel().outside_vars["ILH_TCAS!IVSI.power"], 1.0);
    EXPECT_EQ(panel().outside_vars["ILH_TCAS!IVSI.redraw"], 7.0);

    service(gauge::kPreKill);
    fake::set_var(jet::HostVar::kEngine1N2Percent, 0.0);
    fake::set_var(jet::HostVar::kEngine2N2Percent, 0.0);
    jet::electrical.instrument_bus_1_volts = 0;
    update(2);
    // The bus is dead by now, but the variable keeps its 1 because nothing writes through a
    // dropped link.
    EXPECT_EQ(panel().outside_vars["ILH_TCAS!IVSI.power"], 1.0) << "pre-kill drops the link until relinked";
    service(gauge::kPreInitialize);
    update(2);
    EXPECT_EQ(panel().outside_vars["ILH_TCAS!IVSI.power"], 0.0);
}

TEST_F(Frame, WithoutTheIvsiGaugeNothingIsWritten) {
    EXPECT_EQ(jet::ivsi.ivsi_relink_pending, 0);
    EXPECT_EQ(jet::ivsi.ivsi_power_var.var_ptr, nullptr);
    jet::electrical.instrument_bus_1_volts = 28;
    // Here the power pointer is null and the bus is live. The check is that three updates run
    // through without using the pointer.
    update(3);
}

// ---------------------------------------------------------------- FSUIPC link down
TEST_F(Frame, AFailingLinkLeavesTheMirrorsWithTheirLastValues) {
    jet::simulator.sim_version = 9;
    poke<int32_t>(0x02BC, 180 * 128);
    poke<int16_t>(0x0BC0, -321);
    update(3);
    ASSERT_DOUBLE_EQ(jet::air.indicated_airspeed, 180.0);
    plat::standin::set_fsuipc_mode(plat::standin::FsuipcMode::Failing);
    poke<int32_t>(0x02BC, 90 * 128);
    poke<int16_t>(0x0BC0, 999);
    // 200 updates are more than a full cycle of 180, so the periodic exchange is tried over the
    // failing link as well.
    update(200);
    EXPECT_EQ(jet::mirrors.indicated_airspeed_x128, 180 * 128);
    EXPECT_EQ(jet::mirrors.fsuipc_in_0bc0, -321);
    EXPECT_DOUBLE_EQ(jet::air.indicated_airspeed, 180.0);
    EXPECT_NE(jet::mirrors.fsuipc_error, 0u);
    plat::standin::set_fsuipc_mode(plat::standin::FsuipcMode::Present);
    // Once the link works again, one update reads the new speed and the next derives it. No
    // restart of the module is needed.
    update(2);
    EXPECT_DOUBLE_EQ(jet::air.indicated_airspeed, 90.0);
}

TEST_F(Frame, WithoutFsuipcTheFrameRunsOnLoadValues) {
    jet::module_deinit();
    plat::standin::reset();
    // The mode has to be set after the reset and before the module starts, so that the module
    // never finds a link.
    plat::standin::set_fsuipc_mode(plat::standin::FsuipcMode::Absent);
    jet::reset_aircraft_state();
    fake::install();
    jet::module_init();
    service(gauge::kPreInstall);
    service(gauge::kPreInitialize);
    EXPECT_FALSE(plat::standin::fsuipc_is_open());
    poke<int32_t>(0x02BC, 99 * 128);
    update(400);
    EXPECT_EQ(jet::mirrors.indicated_airspeed_x128, 0);
    EXPECT_EQ(jet::mirrors.fsuipc_in_0264, 1) << "still paused as set at pre-install";
    EXPECT_EQ(jet::air.indicated_airspeed, 0.0);
    // With no link nothing is even sent: the log stays empty over all 400 updates.
    EXPECT_TRUE(plat::standin::fsuipc_log().empty());
}

}  // namespace
