// The APU in the systems gauge's whole frame: a start from rest through the frame's passes, then
// its generator taken onto a bus by the electrical model.
#include "tests/aircraft/frame_fixture.h"

namespace {

class ApuInTheFrame : public Frame {
protected:
    void SetUp() override {
        Frame::SetUp();
        fake::set_var(jet::HostVar::kOnGround, 1);       // on the ground
        fake::set_var(jet::HostVar::kParkingBrake, 1);   // parking brake set
        fake::set_var(jet::HostVar::kBatteryMaster, 1);  // the host's battery master
        fake::set_var(jet::HostVar::kAvionicsMaster, 1);
        jet::engines.apu_rpm_percent = 0.0;
    }

    static void click_apu_generator_1() {
        jet::electrical.apu_generator_1_switch = 1;
        jet::electrical.source_breaker_state[2] = 0;
    }
};

TEST_F(ApuInTheFrame, AStartedApuPowersBus1ThroughItsGenerator) {
    update(5);
    click_apu_generator_1();
    update(4);
    EXPECT_NE(jet::electrical.bus_source[0], 3) << "the APU generator connected at rest";
    EXPECT_EQ(jet::electrical.generator_output_volts[2], 0);

    jet::electrical.apu_generator_1_switch = 0;
    jet::engines.apu_start_request = 1;
    update(500);
    EXPECT_EQ(jet::engines.apu_rpm_percent, 100.0);
    EXPECT_EQ(jet::engines.apu_available, 1);

    update();
    EXPECT_EQ(jet::electrical.generator_output_volts[2], 28);
    click_apu_generator_1();
    update(4);
    EXPECT_EQ(jet::electrical.bus_source[0], 3);
    EXPECT_EQ(jet::electrical.dc_bus_1_volts, 28);
}

TEST_F(ApuInTheFrame, StoppingTheApuTakesItsGeneratorOffTheBus) {
    jet::engines.apu_rpm_percent = 100.0;
    update(2);
    click_apu_generator_1();
    update(4);
    ASSERT_EQ(jet::electrical.bus_source[0], 3);
    jet::engines.apu_stop_request = 1;
    update(51);  // 95 percent when tested, then 94.9
    EXPECT_EQ(jet::engines.apu_available, 0);
    update();
    EXPECT_NE(jet::electrical.bus_source[0], 3);
    EXPECT_EQ(jet::electrical.dc_bus_1_volts, 0);
}

}  // namespace
