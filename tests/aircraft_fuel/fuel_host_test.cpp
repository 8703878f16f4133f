// The fuel system in the aircraft module loaded by the stand-in host: the host's readiness word
// starts the start-up panel sequence and then the sound, and the tank levels the host sees follow
// the model's burn once both main tanks have shown levels.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "host/host.h"
#include "platform/standin.h"

namespace {

constexpr uint32_t kReadyWord = 0x04D6;
constexpr uint32_t kCentreLevel = 0x0B74;
constexpr uint32_t kLeftLevel = 0x0B7C;
constexpr uint32_t kRightLevel = 0x0B94;
constexpr uint32_t kMenuOpen = 0x3365;
constexpr uint32_t kPause = 0x0264;
constexpr uint32_t kFirstPanelWindow = 65907;
constexpr int32_t kFull = 8388608;
constexpr double kLbPerGal = 6.6992;
constexpr double kMainGal = 1499.0;
constexpr double kCentreGal = 2300.0;

template <class T>
void poke(uint32_t offset, T value) {
    std::memcpy(plat::standin::fsuipc_space() + offset, &value, sizeof(T));
}
int32_t level(uint32_t offset) {
    int32_t value = 0;
    std::memcpy(&value, plat::standin::fsuipc_space() + offset, sizeof(value));
    return value;
}

// Host level units for `pounds` in a tank of `gallons`.
double units(double pounds, double gallons) {
    return pounds / kLbPerGal / gallons * kFull;
}

class FuelHost : public ::testing::Test {
protected:
    void SetUp() override {
        host::reset();
        host::set_var(60, 1);  // on the ground
        host::set_var(341, 15.0);
        for (int32_t master : {364, 363, 740}) host::set_var(master, 1);
        poke<int32_t>(kLeftLevel, 4194304);  // half
        poke<int32_t>(kRightLevel, 4194304);
        poke<int32_t>(kCentreLevel, 2097152);  // a quarter
    }
    void TearDown() override { host::reset(); }

    static void tanks() {
        host::set_var(292, kMainGal);
        host::set_var(298, kMainGal);
        host::set_var(290, kCentreGal);
        host::set_var(305, kCentreGal / 4.0);
    }
    static void host_ready() { poke<uint16_t>(kReadyWord, 0xFADE); }

    // The sound engine's gauge first, so that the engine is bound before the systems gauge runs.
    static void load() {
        ASSERT_GE(host::load_module("jetpanel"), 0) << host::last_error();
        ASSERT_GE(host::place_gauge(1, "jetpanel!fs2crew_audio"), 0) << host::last_error();
        ASSERT_GE(host::place_gauge(1, "jetpanel!systems"), 0) << host::last_error();
        host::open_window(1);
    }

    static std::vector<uint64_t> frames_of(uint32_t id) {
        std::vector<uint64_t> frames;
        for (const auto& record : host::key_log())
            if (record.id == id) frames.push_back(record.frame);
        return frames;
    }
    static int streams_created() {
        int n = 0;
        for (const auto& call : plat::standin::audio_log())
            n += call.entry == "FS2_AUDIO_CREATE_STREAM" ? 1 : 0;
        return n;
    }
    static int level_writes() {
        int n = 0;
        for (const auto& request : plat::standin::fsuipc_log())
            n += request.write && (request.offset == kLeftLevel || request.offset == kRightLevel ||
                                   request.offset == kCentreLevel)
                     ? 1
                     : 0;
        return n;
    }

    // Both engines running as the host reports them: N2, combustion and the host's fuel flows.
    static void engines_running(double flow_1_pph, double flow_2_pph) {
        host::set_var(625, 60.0);
        host::set_var(644, 60.0);
        poke<uint16_t>(0x0894, 1);
        poke<uint16_t>(0x092C, 1);
        poke(0x0918, flow_1_pph);
        poke(0x09B0, flow_2_pph);
    }
};

// The first update polls (a first update always sees a new second) and finds the host ready; the
// sequence counter then runs 2 an update, each window is toggled at 12 and at 72, and each step
// lasts 36 updates.
TEST_F(FuelHost, TheReadinessWordStartsTheStartUpSequenceAndTheSoundAfterIt) {
    tanks();
    host_ready();
    load();
    host::run_frames(253);
    for (uint32_t step = 0; step < 7; ++step) {
        const uint64_t opened = 7 + 36 * step;
        EXPECT_EQ(frames_of(kFirstPanelWindow + step), (std::vector<uint64_t>{opened, opened + 30})) << step;
    }
    EXPECT_TRUE(frames_of(kFirstPanelWindow + 7).empty());
    EXPECT_EQ(streams_created(), 0) << "the sequence has only just ended";
    host::run_frames(1);
    EXPECT_EQ(streams_created(), 4);
    host::run_frames(100);
    EXPECT_EQ(streams_created(), 4);
    EXPECT_EQ(frames_of(kFirstPanelWindow).size(), 2u) << "the sequence runs once";
}

TEST_F(FuelHost, WithoutTheReadinessWordNothingStarts) {
    tanks();
    load();
    plat::standin::clear_fsuipc_log();
    host::run_frames(120 * 18);
    for (uint32_t window = 0; window < 7; ++window)
        EXPECT_TRUE(frames_of(kFirstPanelWindow + window).empty());
    EXPECT_EQ(streams_created(), 0);
    EXPECT_EQ(level_writes(), 0);
    EXPECT_EQ(level(kLeftLevel), 4194304);
}

TEST_F(FuelHost, ReadinessNeedsALeftTankCapacityWhichMayComeAfterTheGaugesAreInstalled) {
    host_ready();
    load();
    host::run_frames(18 * 10);
    EXPECT_TRUE(frames_of(kFirstPanelWindow).empty()) << "no left tank capacity yet";
    tanks();
    host::run_frames(18 * 2);
    EXPECT_FALSE(frames_of(kFirstPanelWindow).empty());
}

TEST_F(FuelHost, NoLevelIsWrittenBeforeTheHostIsReadyAndBothMainTanksHaveShownLevels) {
    tanks();
    poke<int32_t>(kRightLevel, 100);  // the host has not filled its tanks yet
    load();
    plat::standin::clear_fsuipc_log();
    host::run_frames(18 * 5);
    EXPECT_EQ(level_writes(), 0) << "not ready";
    host_ready();
    host::run_frames(18 * 5);
    EXPECT_EQ(level_writes(), 0) << "ready, the right tank not shown";
    poke<int32_t>(kRightLevel, 4194304);
    host::run_frames(18 * 2);
    EXPECT_GT(level_writes(), 0);
    EXPECT_NEAR(level(kRightLevel), 4194304, 1);
    EXPECT_NEAR(level(kCentreLevel), 2097152, 1);
}

// Every pump on from pre-install and the crossfeed closed: both engines feed from the centre
// tank, 1 lb and 2 lb a second, from the first pass on. The APU stops once the engines were found
// running and burns from the left tank only until it is below half speed (about 30 s).
TEST_F(FuelHost, RunningEnginesBurnTheirFuelFromTheCentreTank) {
    tanks();
    host_ready();
    engines_running(3600.0, 7200.0);
    load();
    host::run_frames(18 * 40);
    const int32_t left = level(kLeftLevel);
    const int32_t right = level(kRightLevel);
    const int32_t centre = level(kCentreLevel);
    EXPECT_NEAR(right, 4194304, 1) << "the right tank has fed nothing";
    host::run_frames(18 * 60);
    EXPECT_EQ(level(kLeftLevel), left);
    EXPECT_EQ(level(kRightLevel), right);
    EXPECT_NEAR(centre - level(kCentreLevel), units(180.0, kCentreGal), 2.0);
}

TEST_F(FuelHost, PausedNothingIsDrawnTheApuIncluded) {
    tanks();
    host_ready();
    load();
    host::run_frames(18 * 5);
    const int32_t left = level(kLeftLevel);
    EXPECT_LT(left, 4194304) << "the APU burns from the left tank";
    poke<uint16_t>(kPause, 1);
    host::run_frames(18 * 60);
    EXPECT_EQ(level(kLeftLevel), left);
    poke<uint16_t>(kPause, 0);
    host::run_frames(18 * 60);
    EXPECT_NEAR(left - level(kLeftLevel), units(60 * 0.01515, kMainGal), 2.0);
}

TEST_F(FuelHost, FuelChangedInTheHostsDialogIsTakenOver) {
    tanks();
    host_ready();
    load();
    host::run_frames(18 * 5);
    // The dialog opens, the crew changes two tanks in it, the dialog closes.
    poke<uint8_t>(kMenuOpen, 1);
    host::run_frames(18 * 2);
    poke<int32_t>(kLeftLevel, 6000000);
    poke<int32_t>(kCentreLevel, 1000000);
    host::run_frames(18 * 2);
    poke<uint8_t>(kMenuOpen, 0);
    host::run_frames(18 * 3);
    EXPECT_NEAR(level(kLeftLevel), 6000000, units(5 * 0.01515, kMainGal) + 2.0) << "only the APU burnt since";
    EXPECT_NEAR(level(kCentreLevel), 1000000, 1);
}

}  // namespace
