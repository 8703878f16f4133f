// The hydraulics of the aircraft module loaded by the stand-in host, seen as the host sees them:
// the status byte at 0x32F8, the spoiler and control disconnect offsets, and the yaw damper's key
// events (which the host reflects in its variable 114).
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "host/host.h"
#include "platform/standin.h"
#include "tests/aircraft/host_vars.h"

namespace {

constexpr uint32_t kYawDamperOn = 66069;
constexpr uint32_t kYawDamperOff = 66070;
constexpr uint8_t kSystemALow = 0x10;

class HydraulicsHost : public ::testing::Test {
protected:
    void SetUp() override {
        host::reset();
        aircraft_test::set_host_var(jet::HostVar::kOnGround, 1);      // on the ground
        aircraft_test::set_host_var(jet::HostVar::kParkingBrake, 1);  // parking brake set
    }
    void TearDown() override { host::reset(); }

    void load() {
        ASSERT_GE(host::load_module("jetpanel"), 0) << host::last_error();
        ASSERT_GE(host::place_gauge(1, "jetpanel!systems"), 0) << host::last_error();
        host::open_window(1);
    }

    // Runs up to and including the next frame of the hydraulic pass (frames 12, 30, 48, ...).
    static void run_pass(int count = 1) {
        for (int i = 0; i < count; ++i) {
            do {
                host::frame();
            } while (host::frame_count() % 18 != 12);
        }
    }

    static uint8_t offset_u8(uint32_t offset) { return plat::standin::fsuipc_space()[offset]; }
    static uint32_t offset_u32(uint32_t offset) {
        const uint8_t* at = plat::standin::fsuipc_space() + offset;
        return at[0] | at[1] << 8 | at[2] << 16 | static_cast<uint32_t>(at[3]) << 24;
    }
    static void set_offset_u32(uint32_t offset, uint32_t value) {
        uint8_t* at = plat::standin::fsuipc_space() + offset;
        for (int b = 0; b < 4; ++b) at[b] = static_cast<uint8_t>(value >> (8 * b));
    }

    // Values written to `offset` in the hydraulic pass's own exchanges (those that carry the
    // status byte) since the log was last cleared.
    static std::vector<uint8_t> hydraulic_writes_of(uint32_t offset) {
        std::set<uint32_t> hydraulic_exchanges;
        for (const auto& r : plat::standin::fsuipc_log())
            if (r.write && r.offset == 0x32F8) hydraulic_exchanges.insert(r.exchange);
        std::vector<uint8_t> values;
        for (const auto& r : plat::standin::fsuipc_log())
            if (r.write && r.offset == offset && hydraulic_exchanges.count(r.exchange) != 0)
                values.push_back(r.data[0]);
        return values;
    }

    static double host_yaw_damper() { return host::var(static_cast<int32_t>(jet::HostVar::kYawDamperOn)); }

    static int sent(uint32_t id) {
        int count = 0;
        for (const auto& record : host::key_log())
            if (record.id == id) ++count;
        return count;
    }
};

TEST_F(HydraulicsHost, Engine1PassingFifteenPercentN2BringsSystemABackInTwoPasses) {
    load();
    run_pass(12);  // engines stopped: system A has run down to 0
    ASSERT_EQ(offset_u8(0x32F8) & kSystemALow, kSystemALow);

    aircraft_test::set_host_var(jet::HostVar::kEngine1N2Percent, 15);
    run_pass(3);
    EXPECT_EQ(offset_u8(0x32F8) & kSystemALow, kSystemALow);
    aircraft_test::set_host_var(jet::HostVar::kEngine1N2Percent, 16);
    run_pass();  // 756 psi
    EXPECT_EQ(offset_u8(0x32F8) & kSystemALow, kSystemALow);
    run_pass();  // 1512 psi
    EXPECT_EQ(offset_u8(0x32F8) & kSystemALow, 0);
}

TEST_F(HydraulicsHost, StatusByteCountsSixPassesFromShutdownToSystemALow) {
    aircraft_test::set_host_var(jet::HostVar::kEngine1N2Percent, 60);
    aircraft_test::set_host_var(jet::HostVar::kEngine2N2Percent, 60);
    load();
    run_pass(3);
    ASSERT_EQ(offset_u8(0x32F8) & kSystemALow, 0);
    aircraft_test::set_host_var(jet::HostVar::kEngine1N2Percent, 0);
    aircraft_test::set_host_var(jet::HostVar::kEngine2N2Percent, 0);
    run_pass(5);  // 1560 psi
    EXPECT_EQ(offset_u8(0x32F8) & kSystemALow, 0);
    run_pass();  // 1272 psi
    EXPECT_EQ(offset_u8(0x32F8) & kSystemALow, kSystemALow);
}

TEST_F(HydraulicsHost, BothSystemsLostRetractTheSpoilersAndHoldTheDisconnectUntilARecovers) {
    load();
    run_pass();
    aircraft_test::set_host_var(jet::HostVar::kSpoilersPosition, 8000);  // the host's spoilers out
    set_offset_u32(0x0BD0, 0x1234);
    plat::standin::clear_fsuipc_log();
    run_pass(4);  // systems A and B at 1560 psi
    EXPECT_EQ(offset_u32(0x0BD0), 0x1234u);
    EXPECT_TRUE(hydraulic_writes_of(0x310A).empty());

    run_pass();  // below 1500 psi
    EXPECT_EQ(offset_u32(0x0BD0), 0u);
    EXPECT_EQ(offset_u8(0x32F8), 0x33);
    EXPECT_EQ(offset_u8(0x310A), 0x03);
    run_pass(15);
    EXPECT_EQ(hydraulic_writes_of(0x310A), std::vector<uint8_t>{0x03});

    plat::standin::clear_fsuipc_log();
    aircraft_test::set_host_var(jet::HostVar::kEngine1N2Percent, 20);
    run_pass(6);
    EXPECT_EQ(hydraulic_writes_of(0x310A), std::vector<uint8_t>{0x00});
    EXPECT_EQ(offset_u8(0x310A), 0x00);
    EXPECT_EQ(offset_u8(0x32F8), 0x20);
}

TEST_F(HydraulicsHost, YawDamperEngagesAirborneAndLetsGoAtTouchdownAndBelow40PercentN2) {
    aircraft_test::set_host_var(jet::HostVar::kOnGround, 0);
    aircraft_test::set_host_var(jet::HostVar::kEngine1N2Percent, 60);
    aircraft_test::set_host_var(jet::HostVar::kEngine2N2Percent, 60);
    load();
    run_pass(4);  // the in-flight start has switched the damper on and engaged it
    EXPECT_EQ(sent(kYawDamperOn), 1);
    EXPECT_EQ(host_yaw_damper(), 1.0);

    aircraft_test::set_host_var(jet::HostVar::kOnGround, 1);
    run_pass();
    EXPECT_EQ(sent(kYawDamperOff), 1);
    EXPECT_EQ(host_yaw_damper(), 0.0);
    run_pass(3);
    EXPECT_EQ(sent(kYawDamperOn), 1) << "never engaged on the ground";

    aircraft_test::set_host_var(jet::HostVar::kOnGround, 0);
    run_pass();
    EXPECT_EQ(sent(kYawDamperOn), 2);
    aircraft_test::set_host_var(jet::HostVar::kEngine2N2Percent, 39);
    run_pass();
    EXPECT_EQ(sent(kYawDamperOff), 2);
    run_pass(3);
    EXPECT_EQ(sent(kYawDamperOn), 2);
    EXPECT_EQ(sent(kYawDamperOff), 2);
}

TEST_F(HydraulicsHost, YawDamperNeverEngagesOnTheGroundWithTheEnginesRunning) {
    aircraft_test::set_host_var(jet::HostVar::kEngine1N2Percent, 60);
    aircraft_test::set_host_var(jet::HostVar::kEngine2N2Percent, 60);
    load();
    run_pass(30);
    EXPECT_EQ(sent(kYawDamperOn), 0);
    EXPECT_EQ(sent(kYawDamperOff), 0);
}

}  // namespace
