// State file (what a unit keeps across a power-down) and the immediate-alignment snapshot.
#include "ins/computer/state_file.h"

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <limits>

#include "ins/computer/cards.h"
#include "ins/computer/codes.h"
#include "ins/computer/host_bridge.h"
#include "ins/computer/positions.h"
#include "ins/computer/shared_block.h"
#include "ins/computer/sim_inputs.h"
#include "ins/computer/status.h"
#include "ins/computer/unit.h"
#include "ins/panels/data_set_name.h"
#include "platform/platform.h"

// The file is little-endian and the fields are copied as the machine holds them.
static_assert(std::endian::native == std::endian::little);
static_assert(sizeof(double) == 8);

namespace {

constexpr char kDefaultStatePath[] = ".\\ruvo\\default.isd";
constexpr char kDefaultSnapshotPath[] = ".\\ruvo\\default.iss";

constexpr uint32_t kStateWordDefault = 10;
constexpr double kNewBatteryVolts = 28.0;

// Key events sent around the snapshot write.
constexpr uint32_t kEventBeforeSnapshot1 = 65561;
constexpr uint32_t kEventBeforeSnapshot2 = 65575;

// Where each value sits in the state file and in a unit's block.
constexpr size_t kWord0At = 0;
constexpr size_t kWord1At = 4;
constexpr size_t kFirstBlockAt = 264;
constexpr size_t kBlockBytes = 336;
constexpr size_t kLatAt = 0;
constexpr size_t kLonAt = 8;
constexpr size_t kBrightnessAt = 16;
constexpr size_t kWpDmeNumberAt = 20;
constexpr size_t kDataSelectorAt = 24;
constexpr size_t kAutoManAt = 28;
constexpr size_t kDmeStationsAt = 32;
constexpr size_t kDmeElevationAt = 192;
constexpr size_t kDmeDefinedAt = 202;
constexpr size_t kOperatingTimeAt = 212;
constexpr size_t kBatteryVoltsAt = 216;
constexpr size_t kSeed1At = 224;
constexpr size_t kSeed2At = 228;
constexpr size_t kSeed3At = 232;
constexpr size_t kElapsedNavTimeAt = 236;
static_assert(kFirstBlockAt + kUnitCount * kBlockBytes + 256 == kStateFileBytes);
static_assert(kElapsedNavTimeAt + 4 + 96 == kBlockBytes);

constexpr int kDmeSlots = 10;

// Ranges of the values the panels and displays use to pick table rows.

using StateImage = uint8_t[kStateFileBytes];

void PutU32(uint8_t* at, uint32_t v) {
    std::memcpy(at, &v, sizeof v);
}
void PutI32(uint8_t* at, int32_t v) {
    std::memcpy(at, &v, sizeof v);
}
void PutF64(uint8_t* at, double v) {
    std::memcpy(at, &v, sizeof v);
}
uint32_t GetU32(const uint8_t* at) {
    uint32_t v;
    std::memcpy(&v, at, sizeof v);
    return v;
}
int32_t GetI32(const uint8_t* at) {
    int32_t v;
    std::memcpy(&v, at, sizeof v);
    return v;
}
double GetF64(const uint8_t* at) {
    double v;
    std::memcpy(&v, at, sizeof v);
    return v;
}

uint8_t* Block(StateImage& image, int unit_index) {
    return image + kFirstBlockAt + static_cast<size_t>(unit_index) * kBlockBytes;
}

void RaiseFileCode(uint32_t code) {
    RaiseCodeAllUnits(kCodeRecorded, kFileCategory, code);
}

// A state-file error: the code, and no save at unload so the file is not overwritten.
int StateFileFailed(uint32_t code) {
    RaiseFileCode(code);
    ins_state.FileErrorFlag = 1;
    return 1;
}

void DefaultStateImage(StateImage& image) {
    std::memset(image, 0, sizeof image);
    PutU32(image + kWord0At, kStateWordDefault);
    PutU32(image + kWord1At, kStateWordDefault);
    for (int i = 0; i < kUnitCount; ++i) PutF64(Block(image, i) + kBatteryVoltsAt, kNewBatteryVolts);
}

bool WriteAll(FILE* f, const void* data, size_t size) {
    const bool written = std::fwrite(data, 1, size, f) == size;
    // The close flushes: a full disk shows there.
    const bool closed = std::fclose(f) == 0;
    return written && closed;
}

// A file is written beside its place under this suffix and takes the place only once complete,
// so a write that fails half-way (a full disk, a crash) leaves the file it was to replace intact.
constexpr char kPartialSuffix[] = ".new";
struct PartialPath {
    char text[sizeof(InsStateBlock::StatePath) + sizeof kPartialSuffix];
};
PartialPath PartialPathOf(const char* path) {
    PartialPath partial{};
    std::snprintf(partial.text, sizeof partial.text, "%s%s", path, kPartialSuffix);
    return partial;
}

// Opens the file that is to take `path`'s place; null when `path` could not be written (a folder
// or a read-only file in its place) or the partial file cannot be made.
FILE* OpenPartial(const char* path, const PartialPath& partial) {
    if (plat::file_exists(path)) {
        // Opened to append, which changes nothing in it, only to learn that it can be written.
        FILE* probe = plat::file_open(path, "ab");
        if (probe == nullptr) return nullptr;
        std::fclose(probe);
    }
    return plat::file_open(partial.text, "wb");
}

// Writes the whole image and puts it in `path`'s place; on failure the partial file goes and
// `path` is as it was.
bool FinishPartial(FILE* f, const char* path, const PartialPath& partial, const void* data, size_t size) {
    if (WriteAll(f, data, size) && plat::file_replace(partial.text, path)) return true;
    plat::file_remove(partial.text);
    return false;
}

// Positions as the entries take them: latitude within the poles, longitude within the date line.
constexpr double kMaxLatitude = 90.0;
constexpr double kMaxLongitude = 180.0;
// Station elevations as the entry takes them, thousands of feet.
constexpr int8_t kMaxDmeElevation = 15;
// The test display shows at most 999999 hours; a counter beyond that could not be shown and
// would wrap within the next years of operation.
constexpr uint32_t kMaxOperatingSeconds = 999999u * 3600u;

bool InRange(double v, double limit) {
    return std::isfinite(v) && std::fabs(v) <= limit;
}

// A position the file cannot mean takes a new file's value (0/0).
void Position(const uint8_t* at, double (&pos)[2]) {
    pos[0] = GetF64(at);
    pos[1] = GetF64(at + 8);
    if (!InRange(pos[0], kMaxLatitude) || !InRange(pos[1], kMaxLongitude)) pos[0] = pos[1] = 0.0;
}

uint32_t SeedOrNew(uint32_t stored) {
    return stored != 0 ? stored : RandomThousand();
}

void ApplyBlock(InsUnit& unit, const uint8_t* b) {
    double pos[2];
    Position(b + kLatAt, pos);
    for (double* to : {unit.StoredPosition, unit.RawPosition, unit.PresentPosition, unit.Waypoints[0]}) {
        to[0] = pos[0];
        to[1] = pos[1];
    }

    // The selectors pick table rows and picture images: a value out of range takes a new file's
    // value instead.
    const int32_t brightness = GetI32(b + kBrightnessAt);
    unit.Brightness = brightness >= 0 && brightness <= kMaxBrightness ? brightness : 0;
    const uint32_t wp_dme = GetU32(b + kWpDmeNumberAt);
    unit.WpDmeNumber = wp_dme <= kLastWpDmeNumber ? wp_dme : 0;
    const uint32_t selector = GetU32(b + kDataSelectorAt);
    unit.DataSelector = selector <= kLastDataSelector ? selector : 0;
    const uint32_t auto_man = GetU32(b + kAutoManAt);
    unit.AutoMan = auto_man <= kMan ? auto_man : 0;

    for (int s = 0; s < kDmeSlots; ++s) {
        const uint8_t* at = b + kDmeStationsAt + static_cast<size_t>(s) * 16;
        const double lat = GetF64(at);
        const double lon = GetF64(at + 8);
        const auto elevation = static_cast<int8_t>(b[kDmeElevationAt + static_cast<size_t>(s)]);
        unit.DmeElevation[s] = elevation >= 0 && elevation <= kMaxDmeElevation ? elevation : 0;
        unit.DmeDefined[s] = b[kDmeDefinedAt + static_cast<size_t>(s)] != 0 ? 1 : 0;
        if (InRange(lat, kMaxLatitude) && InRange(lon, kMaxLongitude)) {
            unit.DmeStations[s][0] = lat;
            unit.DmeStations[s][1] = lon;
        } else {
            // A station without a usable position is not a station.
            unit.DmeStations[s][0] = 0.0;
            unit.DmeStations[s][1] = 0.0;
            unit.DmeDefined[s] = 0;
        }
    }

    const uint32_t operating = GetU32(b + kOperatingTimeAt);
    unit.OperatingTime = operating <= kMaxOperatingSeconds ? operating : 0;
    const double volts = GetF64(b + kBatteryVoltsAt);
    // The charge model holds the battery between flat and full.
    unit.BatteryVolts = !std::isfinite(volts) ? kNewBatteryVolts
                        : volts < 0.0         ? 0.0
                                              : std::fmin(volts, kNewBatteryVolts);
    unit.RandomSeed1 = SeedOrNew(GetU32(b + kSeed1At));
    unit.RandomSeed2 = SeedOrNew(GetU32(b + kSeed2At));
    unit.RandomSeed3 = SeedOrNew(GetU32(b + kSeed3At));
    // A NAV period lies within the unit's time in operation; a longer one would widen the stored
    // position check without bound.
    const uint32_t nav_time = GetU32(b + kElapsedNavTimeAt);
    unit.ElapsedNavTime = nav_time <= unit.OperatingTime ? nav_time : 0;
}

void BuildBlock(uint8_t* b, const InsUnit& unit) {
    PutF64(b + kLatAt, unit.RawPosition[0]);
    PutF64(b + kLonAt, unit.RawPosition[1]);
    PutI32(b + kBrightnessAt, unit.Brightness);
    PutU32(b + kWpDmeNumberAt, unit.WpDmeNumber);
    PutU32(b + kDataSelectorAt, unit.DataSelector);
    PutU32(b + kAutoManAt, unit.AutoMan);
    for (int s = 0; s < kDmeSlots; ++s) {
        uint8_t* at = b + kDmeStationsAt + static_cast<size_t>(s) * 16;
        PutF64(at, unit.DmeStations[s][0]);
        PutF64(at + 8, unit.DmeStations[s][1]);
        b[kDmeElevationAt + static_cast<size_t>(s)] = static_cast<uint8_t>(unit.DmeElevation[s]);
        b[kDmeDefinedAt + static_cast<size_t>(s)] = unit.DmeDefined[s];
    }
    PutU32(b + kOperatingTimeAt, unit.OperatingTime);
    PutF64(b + kBatteryVoltsAt, unit.BatteryVolts);
    PutU32(b + kSeed1At, unit.RandomSeed1);
    PutU32(b + kSeed2At, unit.RandomSeed2);
    PutU32(b + kSeed3At, unit.RandomSeed3);
}

// ---------------------------------------------------------------- snapshot

// The snapshot's read buffer: one byte more than the block, so a longer file shows.
struct SnapshotBuffers {
    uint8_t bytes[sizeof(InsStateBlock) + 1];
    InsStateBlock candidate;
};
SnapshotBuffers snapshot_buffers;

template <size_t N>
bool Terminated(const char (&text)[N]) {
    return std::memchr(text, '\0', N) != nullptr;
}

bool SlotOrNone(int32_t slot) {
    return slot >= -1 && slot <= 9;
}

bool FromToValid(const FromToRecord& r) {
    return Terminated(r.Text) && SlotOrNone(r.FromSlot) && SlotOrNone(r.ToSlot);
}

bool DisplayValid(const DisplayRecord& d) {
    return Terminated(d.Text) && d.LetterSelector <= 2;
}

bool CodesValid(const CodeTable& codes) {
    for (const CodeRow& row : codes.Rows) {
        if (!Terminated(row.CategoryText) || row.Count < 0 || row.Count > kCodesPerCategory) return false;
        if (row.Shown < -1 || row.Shown >= kCodesPerCategory) return false;
        for (const CodeEntry& e : row.Entries) {
            if (!Terminated(e.Text)) return false;
        }
    }
    return true;
}

// The doubles of a unit record, each as a run of values within +-limit (every one finite).
struct DoubleRun {
    size_t at;
    size_t count;
    double limit;
    double pair_limit;  // every second value's limit (longitudes after latitudes); 0 = as `limit`
};
constexpr double kAnyFinite = std::numeric_limits<double>::max();

#define INS_DOUBLES(field, limit, pair_limit)                                                \
    DoubleRun {                                                                              \
        offsetof(InsUnit, field), sizeof(InsUnit::field) / sizeof(double), limit, pair_limit \
    }
#define INS_FINITE(field) INS_DOUBLES(field, kAnyFinite, 0.0)
#define INS_POSITIONS(field) INS_DOUBLES(field, kMaxLatitude, kMaxLongitude)

constexpr DoubleRun kUnitDoubles[] = {
    INS_FINITE(ShownValues),
    INS_FINITE(LastCorrCheckDist),
    INS_FINITE(EnteredPosition),
    INS_POSITIONS(StoredPosition),
    INS_FINITE(RawPosition),
    INS_FINITE(PresentPosition),
    INS_FINITE(PositionError),
    INS_FINITE(PositionCorrection),
    INS_FINITE(DriftDistance),
    INS_FINITE(DriftRate),
    INS_POSITIONS(Waypoints),
    INS_POSITIONS(DmeStations),
    INS_FINITE(UpdateBuffer),
    INS_FINITE(PendingUpdate),
    INS_FINITE(TripleMixPosition),
    INS_FINITE(RefSimPosition),
    INS_FINITE(SimDme),
    INS_FINITE(AlongTrackAccel),
    INS_FINITE(Track),
    INS_FINITE(GroundSpeed),
    INS_FINITE(DriftAngle),
    INS_FINITE(HeadwindComponent),
    INS_FINITE(LegStart),
    INS_FINITE(LegCourse),
    INS_FINITE(LegDsrtk),
    INS_FINITE(SteerValues),
    INS_FINITE(LegTrackAngle),
    INS_FINITE(AlongTrackAngle),
    INS_FINITE(LegDistance),
    INS_FINITE(CapturePoint),
    INS_FINITE(LegChangeMemory),
    INS_FINITE(SteerReserved),
    INS_FINITE(DesiredTrack),
    INS_FINITE(SteerHeadingOffset),
    INS_FINITE(LeftEntry.Value),
    INS_FINITE(RightEntry.Value),
    INS_FINITE(DisplayMemory),
    INS_FINITE(WindShiftLastDir),
    INS_FINITE(WindShiftSum),
    INS_FINITE(HoursFigure),
    INS_DOUBLES(BatteryVolts, kNewBatteryVolts, 0.0),
    INS_FINITE(StatusCounter),
    INS_FINITE(CorrectionTarget),
    INS_FINITE(GroundSpeedOffset),
    INS_FINITE(FaultOffset),
};

#undef INS_POSITIONS
#undef INS_FINITE
#undef INS_DOUBLES

// Every double of the record finite and within its run's limits; the battery is never below flat.
bool DoublesValid(const InsUnit& u) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(&u);
    for (const DoubleRun& run : kUnitDoubles) {
        for (size_t i = 0; i < run.count; ++i) {
            const double v = GetF64(bytes + run.at + i * sizeof(double));
            const double limit = i % 2 == 1 && run.pair_limit > 0.0 ? run.pair_limit : run.limit;
            if (!InRange(v, limit)) return false;
        }
    }
    return u.BatteryVolts >= 0.0;
}

// A unit record the rest of the INS can run on: its id in its place, the selectors and the
// table rows in range, every text terminated in its field, every double a number.
bool UnitValid(const InsUnit& u, uint32_t id) {
    if (!DoublesValid(u)) return false;
    if (u.UnitId != id) return false;
    if (u.KnobPosition < 0 || u.KnobPosition > kKnobAtt) return false;
    if (u.OperatingMode > kModeAttitude) return false;
    if (u.Brightness < 0 || u.Brightness > kMaxBrightness) return false;
    if (u.DataSelector > kLastDataSelector || u.WpDmeNumber > kLastWpDmeNumber || u.AutoMan > kMan)
        return false;
    if (u.StatusState >= static_cast<uint32_t>(kStatusStateCount)) return false;
    if (u.ShownCategory >= static_cast<uint32_t>(kCodeCategories)) return false;
    if (u.CodeLevel > 2) return false;
    if (!SlotOrNone(u.LegFrom) || !SlotOrNone(u.LegTo)) return false;
    if (!DisplayValid(u.LeftDisplay) || !DisplayValid(u.RightDisplay)) return false;
    if (!FromToValid(u.FromToDisplayA) || !FromToValid(u.FromToDisplayB)) return false;
    if (!Terminated(u.LeftEntry.Text) || !Terminated(u.RightEntry.Text)) return false;
    if (!CodesValid(u.Codes)) return false;
    if (!Terminated(u.CardFileName) || !Terminated(u.CardLine)) return false;
    return true;
}

// The host readings are read again at the next update; one the host gave as no number (an air
// temperature below absolute zero makes the airspeed one) loads as 0 rather than refusing the image.
void ClearUnreadableHostValues(InsUnit& u) {
    SimState& sim = u.Sim;
    for (double* v : {&sim.WindDirection, &sim.WindSpeed, &sim.Oat, &sim.MagVarCorr, &sim.Latitude,
                      &sim.Longitude, &sim.HostVar81, &sim.TrueHeading, &sim.Reserved1, &sim.GroundSpeed,
                      &sim.Mach, &sim.TrueAirspeed, &sim.ApHeadingBug}) {
        if (!std::isfinite(*v)) *v = 0.0;
    }
}

bool SnapshotValid(const InsStateBlock& s) {
    for (int i = 0; i < kUnitCount; ++i) {
        if (!UnitValid(s.Units[i], static_cast<uint32_t>(i + 1))) return false;
    }
    for (double rate : s.DriftRates) {
        if (!std::isfinite(rate)) return false;
    }
    return true;
}

// What the panels and this session own stays as it is: which MSUs and CDUs are on this panel,
// who holds the keyboard, whether the Config gauge ran, and the files this data set uses.
void KeepLiveFields(InsStateBlock& loaded) {
    for (int i = 0; i < kUnitCount; ++i) {
        loaded.Units[i].Present = ins_state.Units[i].Present;
        loaded.Units[i].CduSlotCounter = ins_state.Units[i].CduSlotCounter;
    }
    loaded.MsuCount = ins_state.MsuCount;
    loaded.KbdOwner = ins_state.KbdOwner;
    loaded.ConfigInstalled = ins_state.ConfigInstalled;
    loaded.ModuleHandle = ins_state.ModuleHandle;
    loaded.FileErrorFlag = ins_state.FileErrorFlag;
    std::memcpy(loaded.StatePath, ins_state.StatePath, sizeof loaded.StatePath);
    std::memcpy(loaded.SnapshotPath, ins_state.SnapshotPath, sizeof loaded.SnapshotPath);
}

// Moves a tick stamp by `delta`; 0 (none) stays 0 and a stamp never goes below 1.
void Rebase(uint32_t& stamp, int64_t delta) {
    if (stamp == 0) return;
    int64_t v = static_cast<int64_t>(stamp) + delta;
    if (v < 1) v = 1;
    if (v > static_cast<int64_t>(UINT32_MAX)) v = UINT32_MAX;
    stamp = static_cast<uint32_t>(v);
}

void RebaseSigned(int32_t& stamp, int64_t delta) {
    uint32_t s = stamp > 0 ? static_cast<uint32_t>(stamp) : 0;
    Rebase(s, delta);
    stamp = s > static_cast<uint32_t>(INT32_MAX) ? INT32_MAX : static_cast<int32_t>(s);
}

// The loaded times on this session's host clock.
void RebaseTimes(InsUnit& unit) {
    const int64_t loaded_tick = unit.Tick;
    const int64_t nav_elapsed = loaded_tick - static_cast<int64_t>(unit.NavEntryTick);
    ReadTick(unit);
    const int64_t now = unit.Tick;
    const int64_t nav_entry = now - nav_elapsed;
    unit.NavEntryTick = nav_entry < 0                                  ? 0
                        : nav_entry > static_cast<int64_t>(UINT32_MAX) ? UINT32_MAX
                                                                       : static_cast<uint32_t>(nav_entry);
    unit.StatusHoldOffTick = unit.Tick;
    unit.DriftLastTick = static_cast<int32_t>(unit.Tick);
    unit.NavFailTick = 0;
    unit.ShutdownTick = 0;

    // The other stamps move with the clock, so no difference against them spans two sessions
    // (a battery emptied at once, an operating period of a hundred years).
    const int64_t delta = now - loaded_tick;
    for (uint32_t* stamp :
         {&unit.PowerOnTick, &unit.LastBatteryTick, &unit.BatTestTick, &unit.WindShiftTick,
          &unit.PositionEntryTick, &unit.GroundWatch[1], &unit.GroundWatch[2], &unit.GroundWatch[3],
          &unit.DmeSelections[2], &unit.SteerOffsetTick, &unit.PositionFaultTick, &unit.FaultyUnitTick})
        Rebase(*stamp, delta);
    RebaseSigned(unit.HeaterEndTick, delta);

    unit.CardReading = 0;
    unit.CardFile = 0;

    // Every CDU draws the loaded displays, whatever it drew last.
    for (DisplayRecord* d : {&unit.LeftDisplay, &unit.RightDisplay}) BumpChangeCounters(d->ChangeCount);
    for (FromToRecord* r : {&unit.FromToDisplayA, &unit.FromToDisplayB}) BumpChangeCounters(r->ChangeCount);
}

// The shared block shows the loaded unit at once: a client that sees a coupled unit as uncoupled
// would toggle the coupling off with its next request.
void Republish(const InsUnit& unit) {
    const uint32_t id = unit.UnitId;
    ShmSetOn(id, unit.OperatingMode != kModeOff ? 1 : 0);
    ShmSetMode(id, static_cast<int32_t>(unit.OperatingMode));
    ShmSetStatusNumber(id, static_cast<int32_t>(unit.StatusNumber));
    ShmSetCoupled(id, unit.Coupled ? 1 : 0);
    ShmSetWarn(id, unit.WarnLight ? 1 : 0);
    ShmSetAlert(id, unit.AlertLight ? 1 : 0);
    ShmPublishCodes(id, unit);
    ShmPublishWindTrack(id, unit);
    ShmPublishSteering(unit);
}

void ResetCardFields(InsUnit& unit) {
    unit.CardList = 0;
    unit.CardCurrent = 0;
    unit.CardSelected = 0;
    std::memset(unit.CardFileName, 0, sizeof unit.CardFileName);
    unit.CardKind = 0;
}

}  // namespace

void SetDataFileNames(const char* data_set) {
    std::snprintf(ins_state.StatePath, sizeof ins_state.StatePath, "%s", kDefaultStatePath);
    std::snprintf(ins_state.SnapshotPath, sizeof ins_state.SnapshotPath, "%s", kDefaultSnapshotPath);
    if (data_set == nullptr || data_set[0] == '\0') return;
    // The name comes from a panel file: one that could leave the data folder or overflow a path
    // keeps the default files.
    if (!DataSetNameAccepted(data_set)) {
        ++data_set_names.Refused;
        return;
    }
    std::snprintf(ins_state.StatePath, sizeof ins_state.StatePath, "%s%s.Isd", kDataFolder, data_set);
    std::snprintf(ins_state.SnapshotPath, sizeof ins_state.SnapshotPath, "%s%s.Ird", kDataFolder, data_set);
}

int StateFileLoad() {
    if (ins_state.StatePath[0] == '\0')
        std::snprintf(ins_state.StatePath, sizeof ins_state.StatePath, "%s", kDefaultStatePath);

    static StateImage image;
    // Only a file that is really absent is created: one that exists but cannot be read keeps its
    // contents.
    if (!plat::file_exists(ins_state.StatePath)) {
        const PartialPath partial = PartialPathOf(ins_state.StatePath);
        FILE* f = OpenPartial(ins_state.StatePath, partial);
        if (f == nullptr) return StateFileFailed(kCodeStateOpen);
        DefaultStateImage(image);
        if (!FinishPartial(f, ins_state.StatePath, partial, image, sizeof image))
            return StateFileFailed(kCodeNewFileWrite);
    }

    FILE* f = plat::file_open(ins_state.StatePath, "rb");
    if (f == nullptr) return StateFileFailed(kCodeStateOpen);
    const size_t got = std::fread(image, 1, sizeof image, f);
    std::fclose(f);
    if (got != sizeof image) {
        for (InsUnit& unit : ins_state.Units) {
            unit.BatteryVolts = kNewBatteryVolts;
            unit.RandomSeed1 = RandomThousand();
            unit.RandomSeed2 = RandomThousand();
            unit.RandomSeed3 = RandomThousand();
        }
        return StateFileFailed(kCodeStateShort);
    }

    const uint32_t word1 = GetU32(image + kWord1At);
    for (int i = 0; i < kUnitCount; ++i) {
        InsUnit& unit = ins_state.Units[i];
        unit.StateFileWord0 = kStateWordDefault;
        unit.StateFileWord1 = word1;
        ApplyBlock(unit, Block(image, i));
    }
    return 0;
}

int StateFileSave() {
    if (ins_state.FileErrorFlag) return 1;
    // Without a load (no Config gauge on any panel) nothing was read that could be kept, and a
    // save would only put zero positions and flat batteries over the data set's file.
    if (ins_state.StatePath[0] == '\0') return 1;

    const PartialPath partial = PartialPathOf(ins_state.StatePath);
    FILE* f = OpenPartial(ins_state.StatePath, partial);
    if (f == nullptr) return StateFileFailed(kCodeStateOpen);

    static StateImage image;
    std::memset(image, 0, sizeof image);
    PutU32(image + kWord0At, ins_state.Units[0].StateFileWord0);
    PutU32(image + kWord1At, ins_state.Units[0].StateFileWord1);
    for (int i = 0; i < kUnitCount; ++i) BuildBlock(Block(image, i), ins_state.Units[i]);
    for (int i = 0; i < kUnitCount; ++i) {
        InsUnit& unit = ins_state.Units[i];
        CloseNavTime(unit);
        PutU32(Block(image, i) + kElapsedNavTimeAt, unit.ElapsedNavTime);
    }

    if (!FinishPartial(f, ins_state.StatePath, partial, image, sizeof image))
        return StateFileFailed(kCodeStateWrite);
    return 0;
}

void SnapshotSave() {
    SendHostKeyEvent(kEventBeforeSnapshot1, 1);
    SendHostKeyEvent(kEventBeforeSnapshot2, 1);
    const PartialPath partial = PartialPathOf(ins_state.SnapshotPath);
    if (FILE* f = OpenPartial(ins_state.SnapshotPath, partial); f == nullptr) {
        RaiseFileCode(kCodeSnapshotWriteOpen);
    } else {
        // The image holds no list ids: the lists are made again after the write.
        AdeuFreeCardList(ins_state.Units[0]);
        AdeuFreeCardList(ins_state.Units[1]);
        std::memcpy(snapshot_buffers.bytes, &ins_state, sizeof ins_state);
        if (!FinishPartial(f, ins_state.SnapshotPath, partial, snapshot_buffers.bytes, sizeof ins_state))
            RaiseFileCode(kCodeSnapshotWrite);
        CardListBuild(ins_state.Units[0]);
        CardListBuild(ins_state.Units[1]);
    }
    SendHostKeyEvent(kEventBeforeSnapshot1, 1);
}

void SnapshotLoad() {
    FILE* f = plat::file_open(ins_state.SnapshotPath, "rb");
    if (f == nullptr) {
        RaiseFileCode(kCodeSnapshotReadOpen);
        return;
    }
    AdeuFreeCardList(ins_state.Units[0]);
    AdeuFreeCardList(ins_state.Units[1]);

    const size_t got = std::fread(snapshot_buffers.bytes, 1, sizeof snapshot_buffers.bytes, f);
    std::fclose(f);
    InsStateBlock& loaded = snapshot_buffers.candidate;
    bool accepted = got == sizeof(InsStateBlock);
    if (accepted) {
        std::memcpy(&loaded, snapshot_buffers.bytes, sizeof loaded);
        // A damaged or foreign image of the right size is refused like one of the wrong size.
        accepted = SnapshotValid(loaded);
    }
    if (!accepted) {
        RaiseFileCode(kCodeSnapshotSize);
    } else {
        KeepLiveFields(loaded);
        for (InsUnit& unit : loaded.Units) ClearUnreadableHostValues(unit);
        ins_state = loaded;
        for (InsUnit& unit : ins_state.Units) RebaseTimes(unit);
        ShmSetBatParallel(ins_state.BatParallelOn ? 1 : 0);
        for (const InsUnit& unit : ins_state.Units) Republish(unit);
    }

    for (InsUnit* unit : {&ins_state.Units[0], &ins_state.Units[1]}) {
        ResetCardFields(*unit);
        CardListBuild(*unit);
    }
}
