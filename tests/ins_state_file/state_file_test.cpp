// The state file: a new file with the defaults, a saved state loaded back, short and damaged
// files, the data set's own file and the save at unload.
#include <sys/stat.h>

#include <cmath>
#include <limits>

#include "ins/computer/status.h"
#include "tests/ins_state_file/files_fixture.h"

namespace files_test {
namespace {

// Exercises loading and saving of the state file: a test prepares a file or leaves it out, loads
// it, and checks the units, the file codes and FileErrorFlag; the save tests then change units,
// save or unload, and read the bytes back. The constants are byte offsets within one unit's
// record, which At turns into file offsets. Records start at 264 and lie 336 bytes apart, so the
// file measures 8 + 256 + 3 * 336 + 256 = 1528 bytes. Once FileErrorFlag is set, later saves are
// held back, also at unload. Unit and At count units from 0.
constexpr size_t kFileBytes = 1528;
constexpr size_t kLat = 0, kLon = 8, kBrightness = 16, kWpDme = 20, kSelector = 24, kAutoMan = 28;
// Ten stations of 16 bytes, latitude then longitude, fill 32 to 191; ten elevation bytes follow up
// to 201 and ten defined flags up to 211, right before the operating time.
constexpr size_t kStations = 32, kDefined = 202, kOpTime = 212, kVolts = 216;
constexpr size_t kSeed2 = 228, kElevation = 192, kNavTime = 236;

using StateFile = FilesTest;

// The missing file is written and loaded within one call, so the bytes on disk and the values in
// the units must show the same defaults.
TEST_F(StateFile, MissingFileIsCreatedWithTheDefaultsAndLoaded) {
    MakeDataFolder();
    EXPECT_EQ(LoadNamed(), 0);

    const Bytes file = ReadFile("default.isd");
    ASSERT_EQ(file.size(), kFileBytes);
    // Comparing the whole file against a zeroed buffer pins the unused bytes as well: apart from
    // the two words of 10 and the three battery values, each byte must be 0, the random seeds
    // included.
    Bytes expected(kFileBytes, 0);
    Put<uint32_t>(expected, 0, 10);
    Put<uint32_t>(expected, 4, 10);
    for (int i = 0; i < 3; ++i) Put<double>(expected, At(i, kVolts), 28.0);
    EXPECT_EQ(file, expected);
    EXPECT_EQ(Get<uint64_t>(file, 480), 0x403C000000000000u);  // 28.0 where unit 1's battery lies

    for (int i = 0; i < 3; ++i) {
        const InsUnit& u = Unit(i);
        EXPECT_EQ(u.BatteryVolts, 28.0);
        EXPECT_EQ(u.PresentPosition[0], 0.0);
        EXPECT_EQ(u.PresentPosition[1], 0.0);
        // The two words stand once at the head of the file, yet each unit receives its own copy.
        EXPECT_EQ(u.StateFileWord0, 10u);
        EXPECT_EQ(u.StateFileWord1, 10u);
    }
    EXPECT_EQ(ins_state.FileErrorFlag, 0u);
    EXPECT_TRUE(NoFileCodes());
}

// A file that cannot be created is reported as code 81 in each unit, and the error flag outlasts
// the cause: creating the folder afterwards does not bring the save back.
TEST_F(StateFile, WithoutTheDataFolderTheFileCannotBeCreatedAndNothingIsSaved) {
    EXPECT_EQ(LoadNamed(), 1);
    EXPECT_TRUE(EveryUnitHasOnly(81));
    EXPECT_EQ(CodeKind(Unit(2), kFileCategory, 81), kCodeRecorded);
    EXPECT_EQ(ins_state.FileErrorFlag, 1u);
    // This failure leaves the battery at 0.0, whereas a file that is too short sets it to 28.0.
    EXPECT_EQ(Unit(0).BatteryVolts, 0.0);

    MakeDataFolder();  // the folder appears before unload: the error still holds the save back
    Detach();
    EXPECT_FALSE(fs::exists(Native("default.isd")));
}

// Values differ from unit to unit and from field to field, so a record written to the wrong unit
// or a swapped offset shows up as a mismatch.
TEST_F(StateFile, SavedStateLoadsBackFieldByField) {
    MakeDataFolder();
    ASSERT_EQ(LoadNamed(), 0);
    for (int i = 0; i < 3; ++i) {
        InsUnit& u = Unit(i);
        u.RawPosition[0] = 51.5 + i;
        u.RawPosition[1] = -0.25 - i;
        u.PresentPosition[0] = 10.0;  // only the raw position is kept
        // The selectors start at the highest values a load accepts, 4, 9 and 7, and count down by
        // unit; anything above would come back as 0.
        u.Brightness = 4 - i;
        u.WpDmeNumber = 9 - static_cast<uint32_t>(i);
        u.DataSelector = 7 - static_cast<uint32_t>(i);
        u.AutoMan = i == 1 ? 1 : 0;
        for (int s = 0; s < 10; ++s) {
            u.DmeStations[s][0] = 40.0 + s + i * 0.5;
            u.DmeStations[s][1] = -70.0 - s;
            u.DmeElevation[s] = static_cast<int8_t>(s + 3);
            u.DmeDefined[s] = s % 2 == 0 ? 1 : 0;
        }
        // PowerOnTick is not set here, and the operating time is expected back unchanged although
        // Tick moves on below.
        u.OperatingTime = 123456u + static_cast<uint32_t>(i);
        u.BatteryVolts = 21.5 + i;
        // The seeds must not be 0 here, because a stored 0 is replaced by a fresh draw on loading
        // and could not be compared.
        u.RandomSeed1 = 111u + static_cast<uint32_t>(i);
        u.RandomSeed2 = 222u;
        u.RandomSeed3 = 333u;
        // A NAV period still open at unload is closed into the file.
        u.NavTimePending = 1;
        u.NavEntryTick = 1000;
        // The open NAV period is Tick less NavEntryTick, so the three units close with 600, 1200
        // and 1800. These stay below the stored operating time, as a load requires.
        u.Tick = 1000 + 600 * static_cast<uint32_t>(i + 1);
    }
    // Units 2 and 3 still hold 10, so finding 7 in the file shows that the word is taken from unit
    // 1.
    Unit(0).StateFileWord1 = 7;
    // Reload goes through the save at unload, so the bytes read next are what that save wrote.
    Reload();

    const Bytes file = ReadFile("default.isd");
    ASSERT_EQ(file.size(), kFileBytes);
    EXPECT_EQ(Get<uint32_t>(file, 0), 10u);
    EXPECT_EQ(Get<uint32_t>(file, 4), 7u);
    EXPECT_EQ(Get<double>(file, 600), 52.5);    // unit 2's latitude
    EXPECT_EQ(Get<uint32_t>(file, 500), 600u);  // unit 1's NAV time
    // These offsets belong to no field: the first byte after the two words, the first after the
    // last record (264 + 3 * 336 = 1272), the one behind unit 1's NAV time and the last of unit
    // 3's record. A save must write them as 0.
    for (size_t at : {size_t{8}, size_t{1272}, At(0, 240), At(2, 335)}) EXPECT_EQ(file[at], 0) << at;

    ASSERT_EQ(LoadNamed(), 0);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const InsUnit& u = Unit(i);
        // One stored position feeds four places on loading. The 10.0 put into PresentPosition
        // before the save must be gone from all of them.
        for (const double* p : {u.StoredPosition, u.RawPosition, u.PresentPosition, u.Waypoints[0]}) {
            EXPECT_EQ(p[0], 51.5 + i);
            EXPECT_EQ(p[1], -0.25 - i);
        }
        EXPECT_EQ(u.Brightness, 4 - i);
        EXPECT_EQ(u.WpDmeNumber, 9u - static_cast<uint32_t>(i));
        EXPECT_EQ(u.DataSelector, 7u - static_cast<uint32_t>(i));
        EXPECT_EQ(u.AutoMan, i == 1 ? 1u : 0u);
        for (int s = 0; s < 10; ++s) {
            EXPECT_EQ(u.DmeStations[s][0], 40.0 + s + i * 0.5);
            EXPECT_EQ(u.DmeStations[s][1], -70.0 - s);
            EXPECT_EQ(u.DmeElevation[s], s + 3);
            EXPECT_EQ(u.DmeDefined[s], s % 2 == 0 ? 1 : 0);
        }
        EXPECT_EQ(u.OperatingTime, 123456u + static_cast<uint32_t>(i));
        EXPECT_EQ(u.BatteryVolts, 21.5 + i);
        EXPECT_EQ(u.RandomSeed1, 111u + static_cast<uint32_t>(i));
        EXPECT_EQ(u.RandomSeed2, 222u);
        EXPECT_EQ(u.RandomSeed3, 333u);
        EXPECT_EQ(u.ElapsedNavTime, 600u * static_cast<uint32_t>(i + 1));
        EXPECT_EQ(u.StateFileWord0, 10u);
        EXPECT_EQ(u.StateFileWord1, 7u);  // unit 1's copy reaches every unit
    }
}

// A nonzero seed is kept as stored while a zero seed is drawn again, and bytes beyond the expected
// length do not make the load fail.
TEST_F(StateFile, ZeroSeedsAreDrawnAfreshAndALongerFileIsRead) {
    MakeDataFolder();
    Bytes file(kFileBytes + 100, 0xEE);
    // Zeros cover exactly the 1528 bytes that count, leaving 0xEE in the 100 extra ones. The two
    // leading words are 0 as well instead of 10, and the load still succeeds.
    std::fill(file.begin(), file.begin() + kFileBytes, 0);
    Put<double>(file, At(1, kVolts), 12.0);
    Put<uint32_t>(file, At(1, kSeed2), 5);
    WriteFile("default.isd", file);

    ASSERT_EQ(LoadNamed(), 0);
    EXPECT_EQ(Unit(1).BatteryVolts, 12.0);
    EXPECT_EQ(Unit(1).RandomSeed2, 5u);
    // 0 asks for a draw (0..999), which does not wait.
    EXPECT_TRUE(plat::standin::sleep_log().empty());
    // A draw may itself give 0, so the upper limit is all that can be checked.
    for (int i = 0; i < 3; ++i) EXPECT_LT(Unit(i).RandomSeed1, 1000u);
    EXPECT_TRUE(NoFileCodes());
}

TEST_F(StateFile, ShortFileGives82DefaultBatteriesAndKeepsTheFile) {
    MakeDataFolder();
    // An empty file, one that ends just where unit 1's record would start, and one a single byte
    // too short are all refused alike.
    for (size_t size : {size_t{0}, size_t{264}, kFileBytes - 1}) {
        SCOPED_TRACE(size);
        // With 0x11 throughout, a latitude taken from the file would be a tiny nonzero number and
        // fail the check for 0.0 below.
        Bytes file(size, 0x11);
        WriteFile("default.isd", file);
        // Presetting 3.0 makes sure that the 28.0 found afterwards was set by this load and is not
        // left from the round before.
        for (InsUnit& u : ins_state.Units) u.BatteryVolts = 3.0;
        EXPECT_EQ(LoadNamed(), 1);
        EXPECT_TRUE(EveryUnitHasOnly(82));
        EXPECT_EQ(ins_state.FileErrorFlag, 1u);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Unit(i).BatteryVolts, 28.0);
            EXPECT_EQ(Unit(i).PresentPosition[0], 0.0);  // nothing else is taken from the file
            EXPECT_LT(Unit(i).RandomSeed3, 1000u);
        }
        Reload();
        EXPECT_EQ(ReadFile("default.isd"), file);  // not overwritten at unload
    }
}

// One damaged field and its outcome: at is the offset within the unit's record, stored the raw 32
// bits written there, and the last four members are the values expected after loading.
struct DamagedCase {
    const char* name;
    size_t at;
    uint32_t stored;
    int32_t brightness, wp_dme, selector, auto_man;
};

// Each selector is judged by itself: a bad one becomes 0 and its neighbours keep their stored
// values. The accepted ranges are 0 to 4, 0 to 9, 0 to 7 and 0 to 1.
TEST_F(StateFile, SelectorsOutOfRangeLoadAsANewFilesValues) {
    MakeDataFolder();
    const DamagedCase cases[] = {
        {"brightness high", kBrightness, 5, 0, 3, 3, 1},
        {"brightness negative", kBrightness, 0xFFFFFFFFu, 0, 3, 3, 1},
        {"brightness top", kBrightness, 4, 4, 3, 3, 1},
        {"thumbwheel high", kWpDme, 10, 2, 0, 3, 1},
        {"thumbwheel top", kWpDme, 9, 2, 9, 3, 1},
        {"selector high", kSelector, 8, 2, 3, 0, 1},
        {"selector huge", kSelector, 0x80000000u, 2, 3, 0, 1},
        {"selector top", kSelector, 7, 2, 3, 7, 1},
        {"auto/man high", kAutoMan, 2, 2, 3, 3, 0},
    };
    for (const DamagedCase& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes file(kFileBytes, 0);
        for (int i = 0; i < 3; ++i) {
            // The sound values 2, 3, 3 and 1 are all nonzero, so a selector replaced by 0 can be
            // told from one that was kept.
            Put<int32_t>(file, At(i, kBrightness), 2);
            Put<uint32_t>(file, At(i, kWpDme), 3);
            Put<uint32_t>(file, At(i, kSelector), 3);
            Put<uint32_t>(file, At(i, kAutoMan), 1);
            Put<double>(file, At(i, kVolts), 20.0);
        }
        // Written after the sound values so that it overrides one of them, and in unit 3 alone.
        Put<uint32_t>(file, At(2, c.at), c.stored);
        WriteFile("default.isd", file);
        // A damaged value is not a file error: the load returns 0 and, as checked below, raises no
        // code.
        ASSERT_EQ(LoadNamed(), 0);
        const InsUnit& u = Unit(2);
        EXPECT_EQ(u.Brightness, c.brightness);
        EXPECT_EQ(static_cast<int32_t>(u.WpDmeNumber), c.wp_dme);
        EXPECT_EQ(static_cast<int32_t>(u.DataSelector), c.selector);
        EXPECT_EQ(static_cast<int32_t>(u.AutoMan), c.auto_man);
        EXPECT_EQ(Unit(1).Brightness, 2);  // the other units are as stored
        EXPECT_TRUE(NoFileCodes());
    }
}

// Values that are not finite or not possible are replaced one by one without failing the load.
// Position and station count as pairs, so one bad half discards the other half too.
TEST_F(StateFile, NumbersTheFileCannotMeanAreRefused) {
    MakeDataFolder();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    Bytes file(kFileBytes, 0);
    Put<double>(file, At(0, kLat), nan);
    Put<double>(file, At(0, kLon), 12.0);
    Put<double>(file, At(0, kVolts), nan);
    Put<double>(file, At(1, kLon), -inf);
    Put<double>(file, At(1, kVolts), 40.0);
    Put<double>(file, At(2, kVolts), -3.0);
    // Station 4 pairs a good latitude with an infinite longitude, while station 5 is sound; the
    // first must vanish and the second must stay.
    Put<double>(file, At(2, kStations + 16 * 4), 45.0);
    Put<double>(file, At(2, kStations + 16 * 4 + 8), inf);
    file[At(2, kDefined + 4)] = 1;
    Put<double>(file, At(2, kStations + 16 * 5), 46.0);
    file[At(2, kDefined + 5)] = 1;
    WriteFile("default.isd", file);

    ASSERT_EQ(LoadNamed(), 0);
    EXPECT_EQ(Unit(0).PresentPosition[0], 0.0);
    EXPECT_EQ(Unit(0).PresentPosition[1], 0.0);  // a position is kept or refused whole
    EXPECT_EQ(Unit(0).BatteryVolts, 28.0);
    EXPECT_EQ(Unit(1).RawPosition[1], 0.0);
    EXPECT_EQ(Unit(1).BatteryVolts, 28.0);
    // A negative voltage becomes 0.0, while NaN and 40.0 become the 28.0 of a new file.
    EXPECT_EQ(Unit(2).BatteryVolts, 0.0);
    EXPECT_EQ(Unit(2).DmeDefined[4], 0);
    EXPECT_EQ(Unit(2).DmeStations[4][0], 0.0);
    EXPECT_EQ(Unit(2).DmeDefined[5], 1);
    EXPECT_EQ(Unit(2).DmeStations[5][0], 46.0);
}

// A case writes its damage into an otherwise sound file through one function pointer and judges
// the loaded unit through the other; the lambdas capture nothing, which is what lets them convert
// to plain pointers.
struct OutOfRangeCase {
    const char* name;
    void (*damage)(Bytes& file);
    bool (*kept)(const InsUnit& u);
};

// Each value of unit 2 outside what the entries, cards and counters can make loads as a new
// file's value, and so is never saved again.
TEST_F(StateFile, ValuesOutsideTheirRangesLoadAsANewFilesValues) {
    MakeDataFolder();
    // Most limits are tried from both sides. The highest operating time, 999999 * 3600 =
    // 3599996400, still fits in 32 bits and is kept, whereas 0xFFFFFF00 = 4294967040 lies above it
    // and loads as 0.
    const OutOfRangeCase cases[] = {
        {"NAV time beyond the operating time",
         [](Bytes& f) {
             // The NAV time is measured against the operating time of the same unit, so the case
             // has to store both; the bad NAV time must not take the operating time with it.
             Put<uint32_t>(f, At(1, kOpTime), 7200);
             Put<uint32_t>(f, At(1, kNavTime), 0xFFFFFFFFu);
         },
         [](const InsUnit& u) { return u.ElapsedNavTime == 0 && u.OperatingTime == 7200; }},
        {"NAV time within the operating time",
         [](Bytes& f) {
             Put<uint32_t>(f, At(1, kOpTime), 7200);
             Put<uint32_t>(f, At(1, kNavTime), 3600);
         },
         [](const InsUnit& u) { return u.ElapsedNavTime == 3600; }},
        {"operating time beyond the display", [](Bytes& f) { Put<uint32_t>(f, At(1, kOpTime), 0xFFFFFF00u); },
         [](const InsUnit& u) { return u.OperatingTime == 0; }},
        {"operating time at the display's top",
         [](Bytes& f) { Put<uint32_t>(f, At(1, kOpTime), 999999u * 3600u); },
         [](const InsUnit& u) { return u.OperatingTime == 999999u * 3600u; }},
        {"station far beyond the pole",
         [](Bytes& f) {
             // 1e300 is finite, so a test for NaN and infinity alone would let it through; the
             // range has to be checked too.
             Put<double>(f, At(1, kStations + 16 * 2), 1e300);
             f[At(1, kDefined + 2)] = 1;
         },
         [](const InsUnit& u) { return u.DmeDefined[2] == 0 && u.DmeStations[2][0] == 0.0; }},
        {"station beyond the date line",
         [](Bytes& f) {
             Put<double>(f, At(1, kStations + 16 * 2 + 8), -1e300);
             f[At(1, kDefined + 2)] = 1;
         },
         [](const InsUnit& u) { return u.DmeDefined[2] == 0 && u.DmeStations[2][1] == 0.0; }},
        {"station at the pole and the date line",
         [](Bytes& f) {
             // The limits themselves are valid: exactly -90 and 180 must be kept.
             Put<double>(f, At(1, kStations + 16 * 2), -90.0);
             Put<double>(f, At(1, kStations + 16 * 2 + 8), 180.0);
             f[At(1, kDefined + 2)] = 1;
         },
         [](const InsUnit& u) { return u.DmeDefined[2] == 1 && u.DmeStations[2][0] == -90.0; }},
        {"elevation negative", [](Bytes& f) { f[At(1, kElevation + 3)] = 0x80; },
         [](const InsUnit& u) { return u.DmeElevation[3] == 0; }},
        {"elevation above 15", [](Bytes& f) { f[At(1, kElevation + 3)] = 16; },
         [](const InsUnit& u) { return u.DmeElevation[3] == 0; }},
        {"elevation 15", [](Bytes& f) { f[At(1, kElevation + 3)] = 15; },
         [](const InsUnit& u) { return u.DmeElevation[3] == 15; }},
        {"defined flag not 0 or 1", [](Bytes& f) { f[At(1, kDefined + 4)] = 0xFF; },
         [](const InsUnit& u) { return u.DmeDefined[4] == 1; }},
        {"latitude beyond the pole", [](Bytes& f) { Put<double>(f, At(1, kLat), 90.5); },
         [](const InsUnit& u) { return u.RawPosition[0] == 0.0 && u.RawPosition[1] == 0.0; }},
        {"longitude beyond the date line", [](Bytes& f) { Put<double>(f, At(1, kLon), 1e300); },
         [](const InsUnit& u) { return u.StoredPosition[0] == 0.0 && u.StoredPosition[1] == 0.0; }},
    };
    for (const OutOfRangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes file(kFileBytes, 0);
        for (int i = 0; i < 3; ++i) {
            // The sound position is nonzero, so a refused one, which loads as 0.0 in both halves,
            // can be seen.
            Put<double>(file, At(i, kLat), 10.0);
            Put<double>(file, At(i, kLon), 20.0);
            Put<double>(file, At(i, kVolts), 20.0);
        }
        // Runs after the sound values are in place, since some cases overwrite the latitude or
        // longitude just stored.
        c.damage(file);
        WriteFile("default.isd", file);
        ASSERT_EQ(LoadNamed(), 0);
        EXPECT_TRUE(c.kept(Unit(1)));
        EXPECT_EQ(Unit(0).RawPosition[0], 10.0);  // the other units are as stored
        EXPECT_TRUE(NoFileCodes());
    }
}

// The period to add is 100000 - 100 = 99900, but only 255 counts are left below the top. Plain
// 32-bit addition would wrap round to 99644; the sum must stop at 0xFFFFFFFF instead.
TEST_F(StateFile, OperatingTimeHoldsAtItsTopRatherThanWrap) {
    MakeDataFolder();
    ASSERT_EQ(LoadNamed(), 0);
    InsUnit& u = Unit(0);
    u.OperatingTime = 0xFFFFFF00u;
    u.PowerOnTick = 100;
    u.Tick = 100000;
    CloseOperatingPeriod(u);
    EXPECT_EQ(u.OperatingTime, 0xFFFFFFFFu);
}

TEST_F(StateFile, AFifoInPlaceOfTheFileIsRefusedWithoutWaiting) {
    MakeDataFolder();
    ASSERT_EQ(::mkfifo(Native("default.isd").c_str(), 0600), 0);
    EXPECT_EQ(LoadNamed(), 1);  // an open that waited for a writer would hang here
    EXPECT_TRUE(EveryUnitHasOnly(81));
    EXPECT_EQ(StateFileSave(), 1);
}

TEST_F(StateFile, ALinkLeavingTheSimulatorFolderIsRefused) {
    MakeDataFolder();
    // The name begins with the full text of root_ but lies beside that folder, so comparing paths
    // as bare strings would wrongly take it for an inside one.
    const fs::path outside = root_.string() + "-outside.isd";
    Bytes file(kFileBytes, 0);
    // The target is a complete, valid file, so its place is the sole reason to refuse it, and a
    // latitude of 33.0 would reveal that it had been read.
    Put<double>(file, At(0, kLat), 33.0);
    {
        // The inner block closes the stream, which flushes the bytes before the load looks at
        // them.
        std::ofstream out(outside, std::ios::binary);
        out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    }
    fs::create_symlink(outside, Native("default.isd"));
    EXPECT_EQ(LoadNamed(), 1);
    EXPECT_TRUE(EveryUnitHasOnly(81));
    EXPECT_EQ(Unit(0).RawPosition[0], 0.0);
    // The target lies outside root_, so the test removes it itself.
    fs::remove(outside);

    // A link that stays inside the folder is followed.
    ins_state.FileErrorFlag = 0;
    // Flag and codes of the refused load are cleared so that the second load starts without them.
    for (InsUnit& u : ins_state.Units) ClearCategory(u, kFileCategory);
    fs::remove(Native("default.isd"));
    // This folder is inside root_ but outside the data folder, so the limit being tested is the
    // simulator folder as a whole.
    fs::create_directories(root_ / "sets");
    {
        std::ofstream out(root_ / "sets" / "mine.isd", std::ios::binary);
        out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    }
    // A relative target is resolved from the folder that holds the link, hence the step up before
    // sets.
    fs::create_symlink("../sets/mine.isd", Native("default.isd"));
    EXPECT_EQ(LoadNamed(), 0);
    EXPECT_EQ(Unit(0).RawPosition[0], 33.0);
}

// The data set's name with the ending .Isd replaces the default file for both loading and saving;
// default.isd must not appear at either moment.
TEST_F(StateFile, DataSetNameSelectsItsOwnFile) {
    MakeDataFolder();
    ASSERT_EQ(LoadNamed("B737-Ruvo"), 0);
    EXPECT_TRUE(fs::exists(Native("B737-Ruvo.Isd")));
    EXPECT_FALSE(fs::exists(Native("default.isd")));
    Unit(1).RawPosition[0] = 33.0;
    Reload();
    EXPECT_EQ(Get<double>(ReadFile("B737-Ruvo.Isd"), At(1, kLat)), 33.0);
    EXPECT_FALSE(fs::exists(Native("default.isd")));
}

TEST_F(StateFile, ExistingFileFoundWhateverItsLetterCase) {
    MakeDataFolder();
    Bytes file(kFileBytes, 0);
    Put<double>(file, At(0, kVolts), 17.0);
    WriteFile("DEFAULT.ISD", file);
    ASSERT_EQ(LoadNamed(), 0);
    // 17.0 shows that the existing file was read; a newly created one would have given 28.0.
    EXPECT_EQ(Unit(0).BatteryVolts, 17.0);
}

TEST_F(StateFile, EmptyPathLoadsTheDefaultFile) {
    MakeDataFolder();
    ASSERT_EQ(StateFileLoad(), 0);
    // With no path set, the load fills in the default one. It is written with backslashes and a
    // lower-case folder name, yet must lead to the same file on disk.
    EXPECT_STREQ(ins_state.StatePath, ".\\ruvo\\default.isd");
    EXPECT_TRUE(fs::exists(Native("default.isd")));
}

// A save at unload needs a load before it; otherwise empty units could overwrite a good file.
TEST_F(StateFile, WithoutALoadUnloadWritesNothing) {
    MakeDataFolder();
    Unit(0).RawPosition[0] = 5.0;
    Detach();
    EXPECT_TRUE(fs::is_empty(root_ / "Ruvo"));
}

TEST_F(StateFile, SaveThatCannotOpenGives81) {
    MakeDataFolder();
    ASSERT_EQ(LoadNamed(), 0);
    // The file is replaced by a folder of the same name: it cannot be opened for writing.
    fs::remove(Native("default.isd"));
    fs::create_directory(Native("default.isd"));
    EXPECT_EQ(StateFileSave(), 1);
    EXPECT_TRUE(EveryUnitHasOnly(81));
    EXPECT_EQ(ins_state.FileErrorFlag, 1u);
}

TEST_F(StateFile, FailedWriteAtUnloadGives83AndLeavesTheOldFileIntact) {
    MakeDataFolder();
    Bytes file(kFileBytes, 0);
    Put<uint32_t>(file, 0, 10);
    Put<uint32_t>(file, 4, 10);
    Put<double>(file, At(0, kLat), 47.25);
    Put<double>(file, At(2, kVolts), 24.5);
    WriteFile("default.isd", file);
    ASSERT_EQ(LoadNamed(), 0);
    // A changed latitude makes a file that was overwritten, even in part, differ from the original
    // bytes.
    Unit(0).RawPosition[0] = -12.0;
    {
        const FileSizeLimit full(100);  // the disk fills after 100 bytes
        // The limit lasts as long as full is in scope, so the checks after the block run without
        // it.
        EXPECT_EQ(StateFileSave(), 1);
    }
    EXPECT_TRUE(EveryUnitHasOnly(83));
    EXPECT_EQ(ins_state.FileErrorFlag, 1u);
    // The old bytes must survive a write that stops halfway, so the new contents may not be
    // written straight over them.
    EXPECT_EQ(ReadFile("default.isd"), file);
    // Nothing is left behind beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(root_ / "Ruvo"), fs::directory_iterator{}), 1);
}

// Failing to write a new file whole gives 80, not the 81 of a failed open or the 83 of a failed
// save. A short remnant would be refused with 82 at the next load, so the folder must be empty.
TEST_F(StateFile, NewFileThatCannotBeWrittenWholeIsNotLeftShort) {
    MakeDataFolder();
    {
        const FileSizeLimit full(100);
        EXPECT_EQ(LoadNamed(), 1);
    }
    EXPECT_TRUE(EveryUnitHasOnly(80));
    EXPECT_TRUE(fs::is_empty(root_ / "Ruvo"));
}

// The flag is set by hand here: both the direct save, which returns 1, and the one at unload must
// leave the file as it was.
TEST_F(StateFile, AFileErrorSkipsEverySaveUntilUnload) {
    MakeDataFolder();
    ASSERT_EQ(LoadNamed(), 0);
    const Bytes before = ReadFile("default.isd");
    ins_state.FileErrorFlag = 1;
    Unit(0).RawPosition[0] = 8.0;
    EXPECT_EQ(StateFileSave(), 1);
    Detach();
    EXPECT_EQ(ReadFile("default.isd"), before);
}

TEST_F(StateFile, UnloadClosesTheOpenPeriodsIntoTheFile) {
    MakeDataFolder();
    ASSERT_EQ(LoadNamed(), 0);
    InsUnit& u = Unit(0);
    u.OperatingTime = 100;
    u.PowerOnTick = 50;
    u.Tick = 80;
    Detach();
    // The period still open adds 80 - 50 = 30 to the stored 100.
    EXPECT_EQ(Get<uint32_t>(ReadFile("default.isd"), At(0, kOpTime)), 130u);
}

}  // namespace
}  // namespace files_test
