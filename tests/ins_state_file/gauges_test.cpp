// The files as the panels reach them: the Config gauge's first pre-install loads the data set's
// state file, and the MSU's immediate-alignment button saves and loads the snapshot.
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

}  // namespace
}  // namespace files_test
