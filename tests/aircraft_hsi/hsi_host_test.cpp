// The HSI and its source selector in the built aircraft module, with and without the INS module in
// the same stand-in host: the radios without an INS, a unit's steering through the shared block,
// the selector's requests reaching the unit, and a lock word that never comes free.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "host/host.h"
#include "ins/shared_block_layout.h"
#include "platform/standin.h"
#include "tests/aircraft/host_vars.h"

namespace {

constexpr const char* kBlockName = kShmName;
constexpr uint32_t kBlockSize = 10716;
constexpr uint32_t kHeadingDriveRequest = 1;
constexpr uint32_t kCoupleRequest = 2;
constexpr uint32_t kPresent = 2052;
constexpr uint32_t kHeadingDrive = 2057;
constexpr uint32_t kCoupled = 2058;
constexpr uint32_t kLockWord = 2072;
constexpr uint32_t kSteerValid = 2076;
constexpr uint32_t kSteer0 = 2080;
constexpr uint32_t kClientSpinLimit = kShmLockSpinLimit;

constexpr char kKnobRight[] = "Rotate ModeSelector Knob one position to the RIGHT";

enum : int {
    kCard = 1,
    kCourseArrow = 2,
    kToPointer = 3,
    kFromPointer = 4,
    kDeviationBar = 5,
    kCourseUnits = 7,
    kCourseTens = 8,
    kCourseHundreds = 9,
    kDmeUnits = 10,
    kDmeTens = 11,
    kDmeHundreds = 12,
    kPowerFlag = 17,
};
constexpr int kLamp = 1;
constexpr uint32_t kGpsToggleEvent = 66375;

class HsiHost : public ::testing::Test {
protected:
    void SetUp() override {
        host::reset();
        aircraft_test::set_host_var(jet::HostVar::kOnGround, 1);  // on the ground, parking brake set
        aircraft_test::set_host_var(jet::HostVar::kParkingBrake, 1);
        aircraft_test::set_host_var(jet::HostVar::kEngine1N2Percent,
                                    60);  // both engines running: the buses are powered
        aircraft_test::set_host_var(jet::HostVar::kEngine2N2Percent, 60);
        host::set_var(267, 2);  // the INS units have AC power
        host::set_var(566, 1);
        aircraft_test::set_host_var(jet::HostVar::kOutsideAirCelsius, 15.0);
        aircraft_test::set_host_var(jet::HostVar::kHeadingDegrees, 90);  // heading
        aircraft_test::set_host_var(jet::HostVar::kNav1CourseDegrees, 120);
        aircraft_test::set_host_var(jet::HostVar::kNav1Signal, 1);  // NAV 1 receiving, TO
        aircraft_test::set_host_var(jet::HostVar::kNavGate, 1);
        aircraft_test::set_host_var(jet::HostVar::kNav1ToFrom, 1);
        aircraft_test::set_host_var(jet::HostVar::kNav1CourseDeviation, 50);
    }
    void TearDown() override {
        plat::standin::set_mapping_mode(plat::standin::MappingMode::Works);
        host::reset();
    }

    // The aircraft module in window 3, opened first so that the HSI draws before the INS updates.
    void LoadJetpanel() {
        ASSERT_GE(host::load_module("jetpanel"), 0) << host::last_error();
        ASSERT_GE(host::place_gauge(3, "jetpanel!fs2crew_audio"), 0);
        ASSERT_GE(host::place_gauge(3, "jetpanel!systems"), 0);
        hsi_ = host::place_gauge(3, "jetpanel!hsi");
        selector_ = host::place_gauge(3, "jetpanel!gps_switch");
        ASSERT_GE(hsi_, 0) << host::last_error();
        ASSERT_GE(selector_, 0) << host::last_error();
        host::open_window(3);
    }
    void LoadInscx() {
        ASSERT_GE(host::load_module("inscx"), 0) << host::last_error();
        ASSERT_GE(host::place_gauge(1, "inscx!Config"), 0) << host::last_error();
        msu_ = host::place_gauge(2, "inscx!MSU1");
        ASSERT_GE(msu_, 0) << host::last_error();
    }

    static uint8_t* Block() { return plat::standin::mapping_memory(kBlockName); }
    template <class T>
    static void Put(uint32_t offset, T v) {
        std::memcpy(Block() + offset, &v, sizeof v);
    }
    // Unit 1's steering as its unit frame publishes it: under its lock word.
    void PublishSteering() {
        const double v[6] = {bearing_, bearing_, distance_, 3.0, 0.0, cross_track_};
        Put<uint32_t>(kSteerValid, valid_);
        std::memcpy(Block() + kSteer0, v, sizeof v);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            if (publish_) PublishSteering();
            host::frame();
        }
    }
    void Press() { ASSERT_TRUE(host::mouse(selector_, 0, gauge::kMouseLeftSingle)) << host::last_error(); }
    int CourseWindow() const {
        return static_cast<int>(host::element_value(hsi_, kCourseHundreds) * 100 +
                                host::element_value(hsi_, kCourseTens) * 10 +
                                host::element_value(hsi_, kCourseUnits));
    }
    static int Count(uint32_t id) {
        return static_cast<int>(std::count_if(host::key_log().begin(), host::key_log().end(),
                                              [id](const host::KeyEventRecord& r) { return r.id == id; }));
    }
    static int Clicks() {
        return static_cast<int>(std::count_if(
            plat::standin::audio_log().begin(), plat::standin::audio_log().end(), [](const auto& call) {
                return call.entry == "FS2_AUDIO_PLAY_SOUND" && call.text == "zk732_toggle_light";
            }));
    }

    int hsi_ = -1, selector_ = -1, msu_ = -1;
    bool publish_ = false;
    uint32_t valid_ = 1;
    double bearing_ = 100.0, distance_ = 42.5, cross_track_ = 1.5;
};

TEST_F(HsiHost, TheModuleListsBothGaugesWithTheirTables) {
    LoadJetpanel();
    const std::vector<std::string> names = host::gauge_names(host::find_module("jetpanel"));
    EXPECT_NE(std::find(names.begin(), names.end(), "hsi"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "gps_switch"), names.end());
    EXPECT_EQ(host::element_count(hsi_), 18);
    EXPECT_EQ(host::mouse_rect_count(hsi_), 4);
    EXPECT_EQ(host::mouse_rect(hsi_, 0)->event_mask, 0xA0200000u);
    EXPECT_EQ(host::element_count(selector_), 2);
    EXPECT_EQ(host::mouse_rect_count(selector_), 1);
    EXPECT_EQ(host::mouse_rect(selector_, 0)->event_mask, 0x20000000u);
}

TEST_F(HsiHost, WithoutTheInsTheHsiRunsOnTheRadiosAndSeesNoUnit) {
    LoadJetpanel();
    Frames(12);
    EXPECT_EQ(host::element_value(hsi_, kCard), 90.0);
    EXPECT_EQ(host::element_value(hsi_, kCourseArrow), 30.0);
    EXPECT_EQ(CourseWindow(), 120);
    EXPECT_EQ(host::element_value(hsi_, kDeviationBar), 50.0);
    EXPECT_FALSE(host::element_hidden(hsi_, kToPointer));
    EXPECT_TRUE(host::element_hidden(hsi_, kFromPointer));
    EXPECT_TRUE(host::element_hidden(hsi_, kPowerFlag)) << "powered, receiving, settled";

    // The client made an empty block: no unit on any panel, nothing requested.
    ASSERT_NE(Block(), nullptr);
    EXPECT_TRUE(std::all_of(Block(), Block() + kBlockSize, [](uint8_t b) { return b == 0; }));

    // The selector offers the host's GPS, clicking each time.
    plat::standin::audio_log().clear();
    EXPECT_EQ(host::element_image(selector_, kLamp), 1) << "BRIGHT, not lit";
    Press();
    Frames(1);
    EXPECT_EQ(Count(kGpsToggleEvent), 1);
    EXPECT_EQ(host::var(848), 1.0);
    EXPECT_EQ(host::element_image(selector_, kLamp), 3);
    Press();
    Frames(1);
    EXPECT_EQ(Count(kGpsToggleEvent), 2);
    EXPECT_EQ(host::var(848), 0.0);
    EXPECT_EQ(Clicks(), 2);
    EXPECT_TRUE(std::all_of(Block(), Block() + kBlockSize, [](uint8_t b) { return b == 0; }));
}

TEST_F(HsiHost, WithNoBlockAtAllTheHsiStillRunsOnTheRadios) {
    plat::standin::set_mapping_mode(plat::standin::MappingMode::CreateFails);
    LoadJetpanel();
    Frames(12);
    EXPECT_EQ(Block(), nullptr);
    EXPECT_EQ(host::element_value(hsi_, kCourseArrow), 30.0);
    EXPECT_EQ(host::element_value(hsi_, kDeviationBar), 50.0);
    Press();
    Frames(1);
    EXPECT_EQ(Count(kGpsToggleEvent), 1);
}

TEST_F(HsiHost, AUnitsSteeringDrivesCourseDeviationAndDistanceThroughTheBlock) {
    LoadInscx();
    LoadJetpanel();
    host::open_window(2);  // the MSU connects: unit 1 is present
    host::open_window(1);
    ASSERT_NE(Block(), nullptr);
    EXPECT_EQ(Block()[kPresent], 1);
    EXPECT_EQ(Block()[kHeadingDrive], 1);
    publish_ = true;
    Frames(2);

    Press();  // radio -> INS
    Frames(30);
    EXPECT_EQ(host::element_image(selector_, kLamp), 3) << "lit";
    EXPECT_EQ(host::element_value(hsi_, kCourseArrow), 10.0);
    EXPECT_EQ(CourseWindow(), 100);
    EXPECT_NEAR(host::element_value(hsi_, kDeviationBar), -38.1, 1e-9) << "1.5 NM, the bar on the other side";
    EXPECT_DOUBLE_EQ(host::element_value(hsi_, kDmeUnits), 2.5);
    EXPECT_EQ(host::element_value(hsi_, kDmeTens), 4.0);
    EXPECT_EQ(host::element_value(hsi_, kDmeHundreds), 0.0);
    EXPECT_TRUE(host::element_hidden(hsi_, kToPointer));
    EXPECT_TRUE(host::element_hidden(hsi_, kFromPointer));
    EXPECT_TRUE(host::element_hidden(hsi_, kPowerFlag));

    // The selector asked for coupling; the unit is OFF, so the request waits in the block.
    EXPECT_EQ(Block()[kHeadingDriveRequest], 0) << "the drive is on already";
    EXPECT_EQ(Block()[kCoupleRequest], 1);
    // Switched on, the unit takes it at its next update and refuses outside NAV.
    ASSERT_TRUE(host::mouse_tooltip(msu_, kKnobRight, gauge::kMouseLeftSingle)) << host::last_error();
    Frames(4);
    EXPECT_EQ(Block()[kCoupleRequest], 0);
    EXPECT_EQ(Block()[kCoupled], 0);

    // A new leg: the HSI follows.
    bearing_ = 45.0;
    cross_track_ = -0.5;
    distance_ = 38.0;
    Frames(20);
    EXPECT_EQ(host::element_value(hsi_, kCourseArrow), 315.0);
    EXPECT_EQ(CourseWindow(), 45);
    EXPECT_NEAR(host::element_value(hsi_, kDeviationBar), 12.7, 1e-9);
    EXPECT_NEAR(host::element_value(hsi_, kDmeUnits), 8.0, 1e-9);
    EXPECT_EQ(host::element_value(hsi_, kDmeTens), 3.0);

    // Invalid steering flags the HSI.
    valid_ = 0;
    Frames(2);
    EXPECT_FALSE(host::element_hidden(hsi_, kPowerFlag));

    // Back to the radio: the heading drive is switched off at the unit's next update.
    Press();
    EXPECT_EQ(Block()[kHeadingDriveRequest], 1);
    Frames(4);
    EXPECT_EQ(Block()[kHeadingDriveRequest], 0);
    EXPECT_EQ(Block()[kHeadingDrive], 0);
    EXPECT_EQ(host::element_value(hsi_, kCourseArrow), 30.0);
    EXPECT_EQ(CourseWindow(), 120);
}

TEST_F(HsiHost, AfterAFaultStopsTheInsTheHsiSeesNoValidOrCoupledSteering) {
    LoadInscx();
    LoadJetpanel();
    host::open_window(2);
    host::open_window(1);
    ASSERT_TRUE(host::mouse_tooltip(msu_, kKnobRight, gauge::kMouseLeftSingle)) << host::last_error();
    publish_ = true;
    Frames(4);
    Press();  // radio -> INS
    Frames(30);
    Block()[kCoupled] = 1;  // as the unit's coupling left it
    ASSERT_TRUE(host::element_hidden(hsi_, kPowerFlag)) << "valid steering";
    ASSERT_EQ(host::element_value(hsi_, kCourseArrow), 10.0);

    // The next read of the simulation seconds (the unit update's) faults right after the steering
    // was published; the guard stops the units, which publish no more.
    host::fault_next_lookup(604);
    Frames(1);
    publish_ = false;
    Frames(3);
    EXPECT_EQ(Block()[kCoupled], 0);
    uint32_t valid = 1;
    std::memcpy(&valid, Block() + kSteerValid, sizeof valid);
    EXPECT_EQ(valid, 0u);
    EXPECT_FALSE(host::element_hidden(hsi_, kPowerFlag)) << "the HSI flags the frozen unit";
}

TEST_F(HsiHost, TheInsOwnPublicationWithoutALegShowsInvalidSteering) {
    LoadInscx();
    LoadJetpanel();
    host::open_window(2);
    host::open_window(1);
    Frames(3);
    Press();
    Frames(3);
    EXPECT_EQ(host::element_image(selector_, kLamp), 3);
    EXPECT_FALSE(host::element_hidden(hsi_, kPowerFlag)) << "no valid steering from a unit that is off";
    EXPECT_EQ(Block()[kCoupleRequest], 0) << "no coupling asked for invalid data";
}

TEST_F(HsiHost, ALockWordThatNeverComesFreeDoesNotHangTheGauge) {
    LoadJetpanel();
    Frames(1);
    Block()[kPresent] = 1;
    publish_ = true;
    Frames(1);
    Press();
    Frames(30);
    ASSERT_EQ(host::element_value(hsi_, kCourseArrow), 10.0);

    publish_ = false;
    bearing_ = 45.0;
    PublishSteering();
    Put<uint32_t>(kLockWord, 1);
    plat::standin::clear_fsuipc_log();
    const size_t yields_before = plat::standin::sleep_log().size();
    Frames(3);
    EXPECT_EQ(host::frame_count() > 0, true);
    const size_t yields = plat::standin::sleep_log().size() - yields_before;
    EXPECT_LE(yields, 3 * kClientSpinLimit) << "a bounded wait per draw";
    EXPECT_GE(yields, 3 * kClientSpinLimit);
    EXPECT_EQ(host::element_value(hsi_, kCourseArrow), 10.0) << "the last copy stands";

    Put<uint32_t>(kLockWord, 0);
    Frames(3);
    EXPECT_EQ(host::element_value(hsi_, kCourseArrow), 315.0);
}

}  // namespace
