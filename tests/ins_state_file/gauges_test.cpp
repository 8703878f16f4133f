// The files as the panels reach them: the Config gauge's first pre-install loads the data set's
// state file, and the MSU's immediate-alignment button saves and loads the snapshot.
#include "ins/computer/controls.h"
#include "ins/computer/displays.h"
#include "ins/computer/modes.h"
#include "ins/computer/positions.h"
#include "ins/panels/config_gauge.h"
#include "ins/panels/msu_gauge.h"
#include "tests/ins_state_file/files_fixture.h"

namespace files_test {
namespace {

class FilesThroughGauges : public FilesTest {
protected:
    void SetUp() override {
        FilesTest::SetUp();
        config_entries = kConfigCoreEntries;
        msu_entries = kMsuCoreEntries;
        MakeDataFolder();
    }
    static void PreInstallConfig(const char* parameters) {
        gauge::GaugeHeader h = config_gauge;
        h.parameters = parameters;
        h.callback(&h, gauge::kPreInstall, 0);
    }
};

TEST_F(FilesThroughGauges, ConfigPreInstallCreatesTheDataSetsFileAndUnloadWritesIt) {
    PreInstallConfig("B737-Ruvo");
    ASSERT_TRUE(fs::exists(Native("B737-Ruvo.Isd")));
    EXPECT_EQ(Unit(0).BatteryVolts, 28.0);
    PreInstallConfig("other");  // only the first pre-install loads
    EXPECT_FALSE(fs::exists(Native("other.Isd")));

    Unit(2).RawPosition[1] = 151.2;
    Detach();
    EXPECT_EQ(Get<double>(ReadFile("B737-Ruvo.Isd"), At(2, 8)), 151.2);
}

TEST_F(FilesThroughGauges, ImmediateAlignmentButtonSavesInNavAndLoadsWithEveryUnitOff) {
    PreInstallConfig(nullptr);
    for (int i = 0; i < 2; ++i) {
        InsUnit& u = Unit(i);
        u.Present = 1;
        u.PowerState = 1;
        u.OperatingMode = kModeNav;
        u.Waypoints[2][0] = 12.5;
    }
    MsuImmediateAlignment(Unit(0));
    ASSERT_EQ(ReadFile("default.iss").size(), sizeof(InsStateBlock));
    EXPECT_EQ(fake_host::state().key_events.size(), 3u);

    for (int i = 0; i < 2; ++i) {
        Unit(i).PowerState = 0;
        Unit(i).OperatingMode = kModeOff;
        Unit(i).Waypoints[2][0] = 0.0;
    }
    MsuImmediateAlignment(Unit(1));
    EXPECT_TRUE(NoFileCodes());
    EXPECT_EQ(Unit(1).OperatingMode, kModeNav);
    EXPECT_EQ(Unit(1).Waypoints[2][0], 12.5);
}

// The crew sees a file code that was raised while every unit was still off: the unit comes up in
// STANDBY with WARN lit and the DSRTK/STS display showing category 8, TEST steps to the code and
// then acknowledges it.
TEST_F(FilesThroughGauges, UnreadableStateFileShowsCode82OnTheCduAfterStandbyUntilAcknowledged) {
    WriteFile("default.isd", Bytes(100, 0x11));
    PreInstallConfig(nullptr);
    ASSERT_EQ(ins_state.FileErrorFlag, 1u);

    InsUnit& u = Unit(0);
    u.KnobPosition = 1;
    u.DataSelector = kSelectorDsrtkSts;
    ASSERT_EQ(ModeStep(u, +1), 1);
    ASSERT_EQ(u.OperatingMode, kModeStandby);
    const auto shown_code = [&u] {
        SetDisplayMode(u, -1);
        RefreshDisplays(u);
        return std::string(u.RightDisplay.Text).substr(1, 2);
    };
    EXPECT_EQ(u.WarnLight, 1u);
    EXPECT_EQ(shown_code(), "08");
    // The row may also hold the keyboard's code: step through every entry, then acknowledge.
    bool seen = false;
    const int32_t entries = u.Codes.Rows[kFileCategory].Count;
    for (int32_t j = 0; j < entries; ++j) {
        TestPress(u, 1);
        seen = seen || shown_code() == "82";
    }
    EXPECT_TRUE(seen);
    TestPress(u, 1);
    EXPECT_EQ(u.WarnLight, 0u);
    EXPECT_EQ(shown_code(), "  ");
    EXPECT_EQ(CodeKind(u, kFileCategory, 82), 0u);
}

}  // namespace
}  // namespace files_test
