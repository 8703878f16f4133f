// The immediate-alignment snapshot: the raw image at the build's size, the key events around its
// write, refused files, the re-based times and the fields the panels keep.
#include <limits>

#include "ins/computer/modes.h"
#include "ins/computer/shared_block.h"
#include "tests/ins_state_file/files_fixture.h"

namespace files_test {
namespace {

#if INS_BUILD_CX
// Saves ins_state to the snapshot file, changes the live state and loads the file again, to show
// what a load takes over, what it recomputes and what it leaves alone. A missing file, a wrong
// size or a value the units cannot run on raises one code on every unit and leaves the live state
// as it was. NavigatingState supplies the state to save and OtherState a different one to load
// over, so loaded values can be told from kept ones. SetUp calls LoadNamed first because it sets
// the file names that saving and loading use.
constexpr size_t kImageBytes = 9456;
constexpr size_t kOtherBuildBytes = 9336;
#else
constexpr size_t kImageBytes = 9336;
constexpr size_t kOtherBuildBytes = 9456;
#endif
// The file is the struct's raw bytes, so a change in the size of InsStateBlock changes the file
// format; this stops the build until the sizes above agree again.
static_assert(sizeof(InsStateBlock) == kImageBytes);

class Snapshot : public FilesTest {
protected:
    void SetUp() override {
        FilesTest::SetUp();
        MakeDataFolder();
        ASSERT_EQ(LoadNamed(), 0);
    }

    // Units 1 and 2 in NAV, with a host clock at 5000 s and NAV entered at 2000 s.
    static void NavigatingState() {
        ins_state.RunFlag = 1;
        ins_state.BatParallelOn = 1;
        ins_state.FrameCount = 77;
        for (int i = 0; i < 2; ++i) {
            InsUnit& u = Unit(i);
            u.OperatingMode = kModeNav;
            u.KnobPosition = 3;
            u.PowerState = 1;
            u.UnitActive = 1;
            u.ComputeActive = 1;
            u.StatusNumber = 5;
            u.Tick = 5000;
            // NAV has run for 3000 s at this point (5000 - 2000), the span that a load has to
            // keep.
            u.NavEntryTick = 2000;
            u.NavTimePending = 1;
            u.PowerOnTick = 1500;
            u.LastBatteryTick = 4999;
            u.NavFailTick = 7000;
            u.ShutdownTick = 7100;
            u.StatusHoldOffTick = 4000;
            u.DriftLastTick = 4990;
            u.Waypoints[3][0] = 48.0 + i;
            u.Waypoints[3][1] = 11.5;
            u.WaypointDefined[3] = 1;
            u.LeftDisplay.ChangeCount[0] = 40;
        }
    }
    // The refused-load tests look for these values afterwards: mode off, tick 20 and frame 3 still
    // in place show that nothing was copied from the file.
    static void OtherState() {
        ins_state.RunFlag = 0;
        ins_state.BatParallelOn = 0;
        ins_state.FrameCount = 3;
        for (InsUnit& u : ins_state.Units) {
            u.OperatingMode = kModeOff;
            u.Waypoints[3][0] = 0.0;
            u.NavEntryTick = 0;
            u.Tick = 20;
        }
    }

    static Bytes Image() {
        Bytes b(sizeof ins_state);
        std::memcpy(b.data(), &ins_state, sizeof ins_state);
        return b;
    }
    // Each event becomes two bytes, its id less 65500 and its value, so only ids from 65500 to
    // 65755 are told apart.
    static Bytes EventLog() {
        Bytes ids;
        for (const fake_host::KeyEvent& e : fake_host::state().key_events) {
            ids.push_back(static_cast<uint8_t>(e.id - 65500));
            ids.push_back(static_cast<uint8_t>(e.value));
        }
        return ids;
    }
};

// Ids 65561, 65575 and 65561, each with value 1. The failure tests expect the same list, so a save
// sends all three whether or not the file gets written.
const Bytes kEventsAroundTheWrite = {61, 1, 75, 1, 61, 1};

TEST_F(Snapshot, RoundTripsAsTheRawBlockAtTheBuildsSize) {
    NavigatingState();
    // Taken before the save, so the comparison also shows that saving leaves no mark of its own in
    // the file.
    const Bytes saved = Image();
    SnapshotSave();
    const Bytes file = ReadFile("default.iss");
    ASSERT_EQ(file.size(), kImageBytes);
    EXPECT_EQ(file, saved);
    EXPECT_TRUE(NoFileCodes());

    OtherState();
    SetTick(9000);
    SnapshotLoad();
    EXPECT_TRUE(NoFileCodes());
    EXPECT_EQ(ins_state.RunFlag, 1u);
    EXPECT_EQ(ins_state.BatParallelOn, 1u);
    EXPECT_EQ(ins_state.FrameCount, 77u);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        InsUnit& u = Unit(i);
        EXPECT_EQ(u.OperatingMode, kModeNav);
        EXPECT_EQ(u.Waypoints[3][0], 48.0 + i);
        EXPECT_EQ(u.WaypointDefined[3], 1);
        // The times on the new clock: the NAV time that had elapsed is kept.
        EXPECT_EQ(u.Tick, 9000u);
        // The clock goes from 5000 to 9000, so times shift by 4000: 2000 becomes 6000, and below
        // 1500 becomes 5500 and 4999 becomes 8999. StatusHoldOffTick and DriftLastTick are set to
        // the new clock instead, where a shift would give 8000 and 8990. NavFailTick and
        // ShutdownTick, which lay ahead of the saved clock, are cleared.
        EXPECT_EQ(u.NavEntryTick, 6000u);
        EXPECT_EQ(u.StatusHoldOffTick, 9000u);
        EXPECT_EQ(u.DriftLastTick, 9000);
        EXPECT_EQ(u.PowerOnTick, 5500u);
        EXPECT_EQ(u.LastBatteryTick, 8999u);
        EXPECT_EQ(u.NavFailTick, 0u);
        EXPECT_EQ(u.ShutdownTick, 0u);
        // Every CDU redraws the loaded displays.
        EXPECT_EQ(u.LeftDisplay.ChangeCount[0], 41u);
        u.Tick = 9300;
        CloseNavTime(u);
        // 3000 s before the save plus 300 s after the load, counted as 9300 - 6000.
        EXPECT_EQ(u.ElapsedNavTime, 3300u);
    }
}

TEST_F(Snapshot, KeyEventsGoOutAroundTheWrite) {
    SnapshotSave();
    EXPECT_EQ(EventLog(), kEventsAroundTheWrite);
    EXPECT_TRUE(fs::exists(Native("default.iss")));
}

TEST_F(Snapshot, UnopenableFileGives84AndTheEventsStillGoOut) {
    // A directory under the snapshot's name cannot be opened for writing, and unlike a file
    // without write permission it fails for the root user too.
    fs::create_directory(Native("default.iss"));
    SnapshotSave();
    EXPECT_EQ(EventLog(), kEventsAroundTheWrite);
    EXPECT_TRUE(EveryUnitHasOnly(84));
}

TEST_F(Snapshot, FailedWriteGives87AndKeepsTheEarlierSnapshot) {
    SnapshotSave();
    const Bytes earlier = ReadFile("default.iss");
    ASSERT_EQ(earlier.size(), sizeof(InsStateBlock));
    // The first save sent its own three events; without this the log would hold six.
    fake_host::state().key_events.clear();
    {
        // The limit is far below the image's size, so the write fails partway. The braces lift it
        // right after the save, since it applies to any file this process writes.
        const FileSizeLimit full(100);  // the disk fills after 100 bytes
        SnapshotSave();
    }
    EXPECT_EQ(EventLog(), kEventsAroundTheWrite);
    EXPECT_TRUE(EveryUnitHasOnly(87));
    EXPECT_EQ(ReadFile("default.iss"), earlier);
    EXPECT_FALSE(fs::exists(Native("default.iss.new")));
}

TEST_F(Snapshot, MissingFileGives85AndChangesNothing) {
    NavigatingState();
    // Nothing was saved in this test, so there is no file to find. Unlike a save, a load sends no
    // key events.
    SnapshotLoad();
    EXPECT_TRUE(EveryUnitHasOnly(85));
    EXPECT_EQ(Unit(0).OperatingMode, kModeNav);
    EXPECT_EQ(Unit(0).Tick, 5000u);
    EXPECT_TRUE(fake_host::state().key_events.empty());
}

TEST_F(Snapshot, FileOfAnotherSizeGives86AndTheStateStays) {
    NavigatingState();
    SnapshotSave();
    const Bytes image = ReadFile("default.iss");
    // The contents come from a valid image, cut short or padded with zeros, so only the size can
    // cause the refusal. One byte either way demands an exact match, and the double size catches a
    // load that reads one block and ignores the rest.
    for (size_t size : {size_t{0}, kImageBytes - 1, kImageBytes + 1, kOtherBuildBytes, 2 * kImageBytes}) {
        SCOPED_TRACE(size);
        Bytes file = image;
        file.resize(size, 0);
        WriteFile("default.iss", file);
        OtherState();
        SnapshotLoad();
        EXPECT_TRUE(EveryUnitHasOnly(86));
        EXPECT_EQ(Unit(0).OperatingMode, kModeOff);
        EXPECT_EQ(Unit(0).Waypoints[3][0], 0.0);
        EXPECT_EQ(Unit(0).Tick, 20u);
        EXPECT_EQ(ins_state.FrameCount, 3u);
        // A code stays until it is cleared; without this, a later pass could succeed on the 86
        // raised by an earlier one.
        for (InsUnit& u : ins_state.Units) ClearCategory(u, kFileCategory);
    }
}

struct DamagedImage {
    const char* name;
    void (*damage)(InsStateBlock& s);
};

TEST_F(Snapshot, ImageThatTheUnitsCannotRunOnGives86) {
    NavigatingState();
    SnapshotSave();
    const Bytes image = ReadFile("default.iss");
    // Each row breaks one thing in an image of the right size, and the third unit is checked
    // although it is not navigating. The NaN rows matter because every ordered comparison with NaN
    // is false, so a test such as v < low || v > high would let it through. -1e300 is finite, so
    // ruling out infinities alone is not enough.
    const DamagedImage cases[] = {
        {"unit id", [](InsStateBlock& s) { s.Units[1].UnitId = 7; }},
        {"mode", [](InsStateBlock& s) { s.Units[0].OperatingMode = 5; }},
        {"knob", [](InsStateBlock& s) { s.Units[2].KnobPosition = -1; }},
        {"brightness", [](InsStateBlock& s) { s.Units[0].Brightness = 5; }},
        {"data selector", [](InsStateBlock& s) { s.Units[0].DataSelector = 8; }},
        {"thumbwheel", [](InsStateBlock& s) { s.Units[0].WpDmeNumber = 10; }},
        {"status state", [](InsStateBlock& s) { s.Units[0].StatusState = 16; }},
        {"shown category", [](InsStateBlock& s) { s.Units[0].ShownCategory = 10; }},
        {"code count", [](InsStateBlock& s) { s.Units[0].Codes.Rows[3].Count = 5; }},
        {"leg", [](InsStateBlock& s) { s.Units[0].LegTo = 10; }},
        {"FROM-TO slot", [](InsStateBlock& s) { s.Units[0].FromToDisplayB.FromSlot = -2; }},
        {"display text", [](InsStateBlock& s) { std::memset(s.Units[0].RightDisplay.Text, '8', 8); }},
        {"card line", [](InsStateBlock& s) { std::memset(s.Units[1].CardLine, 'x', 128); }},
        {"battery volts NaN",
         [](InsStateBlock& s) { s.Units[0].BatteryVolts = std::numeric_limits<double>::quiet_NaN(); }},
        {"battery above full", [](InsStateBlock& s) { s.Units[1].BatteryVolts = 28.5; }},
        {"battery below flat", [](InsStateBlock& s) { s.Units[2].BatteryVolts = -0.5; }},
        {"position infinite",
         [](InsStateBlock& s) { s.Units[1].PresentPosition[1] = std::numeric_limits<double>::infinity(); }},
        {"waypoint beyond the pole", [](InsStateBlock& s) { s.Units[0].Waypoints[3][0] = 91.0; }},
        {"station beyond the date line", [](InsStateBlock& s) { s.Units[2].DmeStations[9][1] = -1e300; }},
        {"entry value NaN",
         [](InsStateBlock& s) { s.Units[2].RightEntry.Value = std::numeric_limits<double>::quiet_NaN(); }},
        {"drift rate infinite",
         [](InsStateBlock& s) { s.DriftRates[2] = -std::numeric_limits<double>::infinity(); }},
    };
    for (const DamagedImage& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes file = image;
        // A view onto the file's bytes, so the damage goes into what is written and not into
        // ins_state.
        InsStateBlock& s = *reinterpret_cast<InsStateBlock*>(file.data());
        c.damage(s);
        WriteFile("default.iss", file);
        OtherState();
        SnapshotLoad();
        EXPECT_TRUE(EveryUnitHasOnly(86));
        EXPECT_EQ(Unit(0).OperatingMode, kModeOff);
        EXPECT_EQ(ins_state.FrameCount, 3u);
        for (InsUnit& u : ins_state.Units) ClearCategory(u, kFileCategory);
    }
}

// A client reads the loaded units from the shared block right after the load, before any frame.
TEST_F(Snapshot, SharedBlockShowsTheLoadedUnitsAtOnce) {
    NavigatingState();
    Unit(0).Coupled = 1;
    Unit(1).StatusNumber = 3;
    Unit(1).WarnLight = 1;
    SnapshotSave();
    OtherState();
    for (InsUnit& u : ins_state.Units) u.Coupled = 0;
    // The published copies are reset along with the unit fields; otherwise the checks below could
    // pass on values left from before the load.
    for (uint32_t id = 1; id <= 3; ++id) {
        ShmSetCoupled(id, 0);
        ShmSetMode(id, 0);
        ShmSetOn(id, 0);
        ShmSetWarn(id, 0);
    }
    ShmSetBatParallel(0);
    SnapshotLoad();
    ASSERT_TRUE(NoFileCodes());
    const SharedUnitArea* a1 = ShmArea(1);
    const SharedUnitArea* a2 = ShmArea(2);
    const SharedUnitArea* a3 = ShmArea(3);
    ASSERT_NE(a1, nullptr);
    EXPECT_EQ(a1->ShmCoupled, 1);
    EXPECT_EQ(a1->ShmMode, static_cast<int32_t>(kModeNav));
    EXPECT_EQ(a1->ShmOn, 1);
    EXPECT_EQ(a2->ShmCoupled, 0);
    EXPECT_EQ(a2->ShmStatusNumber, 3);
    EXPECT_EQ(a2->ShmWarn, 1);
    EXPECT_EQ(a3->ShmOn, 0);
    // Comes from BatParallelOn, which NavigatingState set for the whole block, and not from unit
    // 3, which was left off.
    EXPECT_EQ(a3->ShmBatParallelState, 1);
}

TEST_F(Snapshot, HostReadingsThatAreNoNumberLoadAsZero) {
    NavigatingState();
    // Finite, so it loads as it stands. Only NaN and infinities among these readings become 0, and
    // they do not refuse the file as a NaN in BatteryVolts does.
    Unit(1).Sim.Oat = -300.0;
    Unit(1).Sim.TrueAirspeed = std::numeric_limits<double>::quiet_NaN();
    Unit(1).Sim.ApHeadingBug = -std::numeric_limits<double>::infinity();
    SnapshotSave();
    OtherState();
    SnapshotLoad();
    EXPECT_TRUE(NoFileCodes());
    EXPECT_EQ(Unit(1).OperatingMode, kModeNav);
    EXPECT_EQ(Unit(1).Sim.TrueAirspeed, 0.0);
    EXPECT_EQ(Unit(1).Sim.ApHeadingBug, 0.0);
    EXPECT_EQ(Unit(1).Sim.Oat, -300.0);
}

TEST_F(Snapshot, LiveFieldsOfThePanelsAndTheSessionSurviveALoad) {
    NavigatingState();
    // These differ from what the second session sets below, for example MsuCount 3 against 1, so a
    // live field overwritten by the load would show.
    ins_state.MsuCount = 3;
    ins_state.KbdOwner = 1;
    for (InsUnit& u : ins_state.Units) {
        u.Present = 1;
        u.CduSlotCounter = 3;
    }
    SnapshotSave();

    // A session with another panel layout and its own data set.
    Reload();
    ASSERT_EQ(LoadNamed("other"), 0);
    // The data set "other" looks for its snapshot under other.Ird, so the saved file is copied
    // there for the load to find.
    fs::copy_file(Native("default.iss"), Native("other.Ird"));
    ins_state.MsuCount = 1;
    ins_state.KbdOwner = 2;
    ins_state.ConfigInstalled = 1;
    ins_state.FileErrorFlag = 1;
    Unit(0).Present = 0;
    Unit(1).Present = 1;
    Unit(1).CduSlotCounter = 1;
    SetTick(6000);
    SnapshotLoad();

    EXPECT_TRUE(NoFileCodes());
    EXPECT_EQ(Unit(0).OperatingMode, kModeNav);  // the navigation state is the snapshot's
    EXPECT_EQ(ins_state.RunFlag, 1u);
    EXPECT_EQ(Unit(0).Present, 0u);
    EXPECT_EQ(Unit(1).Present, 1u);
    EXPECT_EQ(Unit(2).Present, 0u);
    // The snapshot holds 3 here, and this session never set the counter, so 0 is the live value.
    EXPECT_EQ(Unit(0).CduSlotCounter, 0u);
    EXPECT_EQ(Unit(1).CduSlotCounter, 1u);
    EXPECT_EQ(ins_state.MsuCount, 1u);
    EXPECT_EQ(ins_state.KbdOwner, 2u);
    EXPECT_EQ(ins_state.ConfigInstalled, 1u);
    EXPECT_EQ(ins_state.FileErrorFlag, 1u);
    // The image also carries the paths of the session that saved it. Taking them over would point
    // this session at the default set's files.
    EXPECT_STREQ(ins_state.StatePath, ".\\ruvo\\other.Isd");
    EXPECT_STREQ(ins_state.SnapshotPath, ".\\ruvo\\other.Ird");
}

TEST_F(Snapshot, ImageCarriesNoCardListIds) {
    Unit(0).CardList = 0;
    NavigatingState();
    SnapshotSave();
    const Bytes file = ReadFile("default.iss");
    // The checks read the bytes on disk through the struct, and not ins_state, so they show what
    // was really written.
    const InsStateBlock& s = *reinterpret_cast<const InsStateBlock*>(file.data());
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(s.Units[i].CardList, 0u);
        EXPECT_EQ(s.Units[i].CardCurrent, 0u);
    }
}

}  // namespace
}  // namespace files_test
