// The electrical model in the aircraft module loaded by the stand-in host: the host's masters and
// lights kept in step from the start, and transfer bus 1 seen through the outside IVSI gauge.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/host.h"
#include "tests/aircraft/host_vars.h"

namespace {

constexpr uint32_t kBatteryMaster = 66241;
constexpr uint32_t kAvionicsMaster = 66293;
constexpr uint32_t kLandingLights = 65751;
constexpr uint32_t kTaxiLights = 66240;
constexpr uint32_t kAntiCollision = 66239;
const char* const kIvsiPower = "ILH_TCAS!IVSI.power";

// What describes the start goes into the host before load(), so the module finds it there when it
// starts. Frames are then run by count, and results are read from host variables, the named IVSI
// variable and the key log.
class ElectricalHost : public ::testing::Test {
protected:
    void SetUp() override {
        host::reset();
        aircraft_test::set_host_var(jet::HostVar::kOnGround, 1);      // on the ground
        aircraft_test::set_host_var(jet::HostVar::kParkingBrake, 1);  // parking brake set
        // 5.0 is neither of the two values the tests expect, so a 0.0 or 1.0 read later must have
        // been written after this.
        host::set_named(kIvsiPower, 5.0);
        host::set_named("ILH_TCAS!IVSI.redraw", 0.0);
    }
    void TearDown() override { host::reset(); }

    void load() {
        ASSERT_GE(host::load_module("jetpanel"), 0) << host::last_error();
        ASSERT_GE(host::place_gauge(1, "jetpanel!systems"), 0) << host::last_error();
        host::open_window(1);
    }

    // An id sent twice in one frame appears twice, so the size counts events as well as giving
    // their frames.
    static std::vector<uint64_t> frames_of(uint32_t id) {
        std::vector<uint64_t> frames;
        for (const auto& record : host::key_log())
            if (record.id == id) frames.push_back(record.frame);
        return frames;
    }
};

TEST_F(ElectricalHost, MastersTurnedOnAtTheStartAreNotToggledAgain) {
    aircraft_test::set_host_var(jet::HostVar::kBatteryMaster, 0);
    aircraft_test::set_host_var(jet::HostVar::kAvionicsMaster, 0);
    load();
    // A hundred frames leave room for several repeats, so a count of one shows that the first
    // toggle settled the matter.
    host::run_frames(100);
    EXPECT_EQ(frames_of(kBatteryMaster).size(), 1u);
    EXPECT_EQ(frames_of(kAvionicsMaster).size(), 1u);
    EXPECT_EQ(host::var(364), 1.0);
    EXPECT_EQ(host::var(740), 1.0);
}

TEST_F(ElectricalHost, HostLightsLeftOnInAColdAircraftGoOffAtTheFirstLightPass) {
    aircraft_test::set_host_var(jet::HostVar::kLandingLightsOn, 1);
    aircraft_test::set_host_var(jet::HostVar::kTaxiLightsOn, 1);
    aircraft_test::set_host_var(jet::HostVar::kAntiCollisionLightsOn, 1);
    load();
    host::clear_key_log();
    // Five frames stop just short of the first light pass, so the anti-collision light must still
    // be on here.
    host::run_frames(5);
    EXPECT_EQ(host::var(368), 1.0);
    host::run_frames(60);
    for (uint32_t id : {kLandingLights, kTaxiLights, kAntiCollision}) {
        const auto frames = frames_of(id);
        ASSERT_EQ(frames.size(), 1u) << id;
        // Clearing the key log leaves the frame count alone, so frame 6 is counted from the start.
        // The 65 frames also hold later light passes, at 24, 42 and 60, which must send nothing
        // more.
        EXPECT_EQ(frames[0], 6u) << id;
    }
    EXPECT_EQ(host::var(14), 0.0);
    EXPECT_EQ(host::var(369), 0.0);
    EXPECT_EQ(host::var(368), 0.0);
}

TEST_F(ElectricalHost, EnginesStoppedLeaveTransferBus1Unpowered) {
    load();
    host::run_frames(50);
    EXPECT_EQ(host::named(kIvsiPower), 0.0);
}

TEST_F(ElectricalHost, RunningEnginesKeepTheirGeneratorsAndALostOneStaysOff) {
    aircraft_test::set_host_var(jet::HostVar::kEngine1N2Percent, 60);
    aircraft_test::set_host_var(jet::HostVar::kEngine2N2Percent, 60);
    load();
    host::run_frames(3);
    EXPECT_EQ(host::named(kIvsiPower), 1.0) << "the start sources checked against running generators";

    aircraft_test::set_host_var(jet::HostVar::kEngine1N2Percent, 0);
    host::run_frames(3);
    EXPECT_EQ(host::named(kIvsiPower), 1.0) << "transfer bus 1 follows generator bus 2";
    aircraft_test::set_host_var(jet::HostVar::kEngine2N2Percent, 0);
    // With both engines stopped there is no generator bus left to follow, and both sources are
    // dropped.
    host::run_frames(3);
    EXPECT_EQ(host::named(kIvsiPower), 0.0);

    aircraft_test::set_host_var(jet::HostVar::kEngine1N2Percent, 60);
    aircraft_test::set_host_var(jet::HostVar::kEngine2N2Percent, 60);
    // N2 is back at 60 on both engines but no switch is clicked, so twenty frames must not restore
    // the power.
    host::run_frames(20);
    EXPECT_EQ(host::named(kIvsiPower), 0.0) << "a removed generator waits for its switch";
}

}  // namespace
