// The INS unit record, its embedded records and the module state block that holds all three units.
//
// The block is written raw into the immediate-alignment snapshot, so its layout is fixed on every
// platform: fixed-width types, every gap spelled out, and 32-bit ids in place of pointers and
// handles (native pointers live in side tables outside the block).
#pragma once

#include <cstddef>
#include <cstdint>

#ifndef INS_BUILD_CX
#error "INS_BUILD_CX must be defined (1 for inscx, 0 for ins)"
#endif

// Operating modes.
enum : uint32_t {
    kModeOff = 0,
    kModeStandby = 1,
    kModeAlign = 2,
    kModeNav = 3,
    kModeAttitude = 4,
};

// Key codes a CDU, the PC keyboard and the hold-all request send to the key front.
enum : uint32_t {
    kKeyClear = 20,
    kKeyHold = 30,
    kKeyRemote = 31,
    kKeyInsert = 32,
    kKeyWaypointChange = 33,
    kKeyHoldAll = 34,
};

constexpr int kUnitCount = 3;
constexpr int kCduSlots = 3;
constexpr int kCodeCategories = 10;
constexpr int kCodesPerCategory = 4;

// A numeric CDU display.
struct DisplayRecord {
    char Text[8];
    uint32_t LetterSelector;  // 0 none, 1 upper letter N/E, 2 lower letter S/W
    uint32_t UDot1;
    uint32_t UDot2;
    uint32_t LDot1;
    uint32_t LDot2;
    uint32_t ChangeCount[kCduSlots];
};
static_assert(sizeof(DisplayRecord) == 40);

// The two-digit FROM-TO display.
struct FromToRecord {
    uint32_t State;  // 1..7
    char Text[4];
    uint32_t BlinkEnable;
    uint32_t BlinkTime;  // wall-clock second of the last blink-phase toggle
    uint32_t RetryTime;  // wall-clock second of the last leg retry
    uint32_t BlinkPhase;
    uint32_t LegChangeBlink;
    uint32_t ThumbwheelOnLeg;
    uint32_t DmeFlag;
    uint32_t ChangeCount[kCduSlots];
    int32_t FromSlot;  // -1 = none
    int32_t ToSlot;
    uint32_t DigitToggle;  // 0: the next digit sets FROM
};
static_assert(sizeof(FromToRecord) == 60);
static_assert(offsetof(FromToRecord, FromSlot) == 48);

// A keyed entry field.
struct EntryBuffer {
    char Text[8];
    uint32_t Sign;       // left: 1 N, 2 S; right: 1 E, 2 W; 0 none
    int32_t DigitCount;  // -1 = not started
    int32_t MaxDigits;
    uint32_t Reserved;
    double Value;
};
static_assert(sizeof(EntryBuffer) == 32);

struct CodeEntry {
    char Text[3];  // two digits and a terminator
    uint8_t Code;
    uint8_t Kind;  // 1 recorded, 2 active, 3 severe
};
static_assert(sizeof(CodeEntry) == 5);

struct CodeRow {
    uint32_t Category;  // 0 until the row receives its first code
    char CategoryText[3];
    CodeEntry Entries[kCodesPerCategory];
    uint8_t Unused;
    int32_t Count;
    int32_t Shown;  // -1: the category number is shown
};
static_assert(sizeof(CodeRow) == 36);
static_assert(offsetof(CodeRow, Entries) == 7 && offsetof(CodeRow, Count) == 28 &&
              offsetof(CodeRow, Shown) == 32);

struct CodeTable {
    CodeRow Rows[kCodeCategories];
};
static_assert(sizeof(CodeTable) == 360);

// Host values read at every computing update.
struct SimState {
    double WindDirection;
    double WindSpeed;
    double Oat;  // deg C
    double MagVarCorr;
    double Latitude;
    double Longitude;
    double HostVar81;
    double TrueHeading;
    double Reserved1;
    double GroundSpeed;  // kt
    double Mach;
    double TrueAirspeed;  // kt
    int32_t OnGround;
    int32_t Reserved2[2];
    uint32_t Unused;
    double ApHeadingBug;
};
static_assert(sizeof(SimState) == 120);
static_assert(offsetof(SimState, OnGround) == 96 && offsetof(SimState, ApHeadingBug) == 112);

struct InsUnit {
    // Identity and mode selector unit.
    uint32_t UnitId;
    uint32_t Present;
    int32_t KnobPosition;
    uint32_t KnobPulled;
    uint32_t KnobPullTime;
    uint32_t NavReadyLight;
    uint32_t NavReadyTime;
    uint32_t NavReadyReserved;
    uint32_t BatLowLight;
    uint32_t MsuReserved;

    // CDU lights and selectors.
    uint8_t HoldLight;
    uint8_t RemoteLight;
    uint8_t InsertLight;
    uint8_t WpChgLight;
    uint32_t AlertLight;
    uint32_t AlertBlink;
    uint32_t AlertBlinkTime;
    uint32_t OnBatteryLight;
    uint32_t BatTestLight;
    uint32_t BatTestTick;
    uint32_t WarnLight;
    int32_t Brightness;
    uint32_t DataSelector;
    uint32_t AutoMan;
    uint32_t WpDmeNumber;

    // Displays.
    DisplayRecord LeftDisplay;
    DisplayRecord RightDisplay;
    FromToRecord FromToDisplayA;  // FROM and TO slots: FromWp, ToWp
    FromToRecord FromToDisplayB;  // FROM and TO slots: EntryFromWp, EntryToWp
    uint32_t DisplayReserved[3];
    uint8_t KeyHeld[10];
    uint8_t KeyHeldPad[2];
    double ShownValues[17];
    uint8_t DisplayUnused[16];
    uint32_t DisplayWritten[2];

    // Modes, alignment and positions.
    uint32_t OperatingMode;
    uint32_t ModeReserved;
    uint32_t StateFileWord0;
    int32_t HeaterEndTick;
    uint32_t HeaterDone;
    uint32_t StateFileWord1;
    uint32_t PositionEntered;
    uint32_t AlignComplete;
    uint32_t NavEntryTick;
    uint32_t NavTimePending;
    double LastCorrCheckDist;
    double EnteredPosition[2];
    double StoredPosition[2];
    double RawPosition[2];
    double PresentPosition[2];
    double PositionError[2];
    double PositionCorrection[2];
    int32_t DriftLastTick;
    int32_t DriftDirection;
    double DriftDistance;
    double DriftRate;
    double Waypoints[10][2];
    uint8_t WaypointDefined[10];
    uint8_t WaypointUnused[6];
    double DmeStations[10][2];
    int8_t DmeElevation[10];
    uint8_t DmeDefined[10];
    uint8_t DmeUnused[4];
    double UpdateBuffer[4];
    double PendingUpdate[2];
    uint32_t PendingUpdateFlag;
    uint32_t PendingUpdatePad;
    uint32_t PositionUpdateRequest;
    uint32_t UpdateRefreshRequest;
    double TripleMixPosition[2];
    uint32_t LampTest;
    CodeTable Codes;
    uint32_t ShownCategory;
    int32_t StatusNumber;
    uint32_t NavDisplayKind;
    double RefSimPosition[2];
    uint32_t DmeStationEntryArmed;
    uint32_t DmeElevationEntryArmed;
    uint32_t UpdateFlag;
    uint32_t DmeSelections[3];  // pending station, second selection, due tick
    uint32_t UnitActive;
    uint32_t ComputeActive;
    uint32_t Coupled;
    uint32_t CoupledPad;

    // Host values and derived air data.
    SimState Sim;
    uint32_t AcPower;
    uint32_t AcPowerPad;
    double SimDme;  // NM, -1 = none
    uint32_t SimReserved;
    uint32_t SimPad;
    double AlongTrackAccel;
    double Track;
    double GroundSpeed;
    double DriftAngle;
    double HeadwindComponent;
    uint32_t GroundWatch[4];  // last state, first-change tick, takeoff tick, landing tick

    // Legs and steering.
    double LegStart[2];
    int32_t LegFrom;
    int32_t LegTo;
    uint32_t SteerValid;
    uint32_t SteerStateWord;
    double LegCourse;
    double LegDsrtk;
    double SteerValues[5];   // bearing to TO, distance to TO, time to go, track-angle error, cross-track
    double LegTrackAngle;    // leg-relative angle
    double AlongTrackAngle;  // radians
    int32_t LegProgress;
    uint32_t LegProgressPad;
    double LegDistance;
    double CapturePoint[2];
    uint32_t ReanchorDone;
    uint32_t SteerWords[3];
    double LegChangeMemory;
    double SteerReserved[6];
    double DesiredTrack;
    uint32_t LegFinished;
    uint32_t LegFinishedPad;
    double SteerHeadingOffset;
    uint32_t SteerTail[2];

    // Entry and display modes.
    uint32_t EntryMode;
    uint32_t EntryModePad;
    EntryBuffer LeftEntry;
    EntryBuffer RightEntry;
    uint32_t DisplayModeRow;
    uint32_t RowRefreshCounts[22][2];
    uint8_t EntryUnused[24];

    // Codes, time and power.
    uint32_t CodeLevel;
    double DisplayMemory[4];
    uint32_t WallClock;
    uint32_t Tick;
    uint32_t OperatingTime;
    uint32_t PowerOnTick;
    uint32_t WindShift;
    uint32_t WindShiftTick;
    double WindShiftLastDir;
    double WindShiftSum;
    double HoursFigure;
    uint8_t PowerReserved[8];
    double BatteryVolts;
    uint32_t LastBatteryTick;
    uint32_t GroundPower;
    int32_t PowerState;  // 1 on, 0 off, -1 failed
    uint32_t StatusState;
    double StatusCounter;
    uint32_t CorrectionMoving;
    uint32_t StatusLimitReached;
    uint32_t StatusHoldOffTick;
    uint32_t StatusPad;
    double CorrectionTarget[2];
    uint32_t RandomSeed1;
    uint32_t NavFailTick;
    uint32_t ShutdownTick;
    uint32_t RandomSeed2;
    uint32_t SteerOffsetTick;
    int32_t SteerOffset;
    uint32_t RandomSeed3;
    uint32_t PositionFaultTick;
    uint32_t FaultLatched;
    uint32_t FaultyUnitTick;
    uint32_t MoveCheckTime;
    uint32_t FaultSpare;
    double GroundSpeedOffset;
    double FaultOffset[2];  // latitude, longitude
    uint32_t DelayedKnobTime;
    uint32_t CduSlotCounter;
    uint32_t ElapsedNavTime;
    uint32_t PositionEntryTick;
    uint32_t AlignPosCheckDone;

    // Data-card reader. The file, list and current-card words are ids into the reader's own
    // tables, never addresses.
    uint32_t CardError;
    uint32_t CardReading;
    char CardFileName[260];
    uint32_t CardSelected;
    uint32_t CardKind;
    uint32_t CardFile;
    uint32_t CardList;
    uint32_t CardCurrent;
    char CardLine[128];
    uint32_t CardActivityTime;

#if INS_BUILD_CX
    uint8_t LegChangeReserved[40];  // written at each leg change, never read
#endif
};

#if INS_BUILD_CX
static_assert(sizeof(InsUnit) == 2936);
#else
static_assert(sizeof(InsUnit) == 2896);
#endif
static_assert(alignof(InsUnit) == 8);
static_assert(offsetof(InsUnit, HoldLight) == 40);
static_assert(offsetof(InsUnit, AlertLight) == 44);
static_assert(offsetof(InsUnit, LeftDisplay) == 88);
static_assert(offsetof(InsUnit, RightDisplay) == 128);
static_assert(offsetof(InsUnit, FromToDisplayA) == 168);
static_assert(offsetof(InsUnit, FromToDisplayB) == 228);
static_assert(offsetof(InsUnit, KeyHeld) == 300);
static_assert(offsetof(InsUnit, ShownValues) == 312);
static_assert(offsetof(InsUnit, OperatingMode) == 472);
static_assert(offsetof(InsUnit, StateFileWord0) == 480);
static_assert(offsetof(InsUnit, StateFileWord1) == 492);
static_assert(offsetof(InsUnit, LastCorrCheckDist) == 512);
static_assert(offsetof(InsUnit, StoredPosition) == 536);
static_assert(offsetof(InsUnit, RawPosition) == 552);
static_assert(offsetof(InsUnit, PresentPosition) == 568);
static_assert(offsetof(InsUnit, DriftLastTick) == 616);
static_assert(offsetof(InsUnit, Waypoints) == 640);
static_assert(offsetof(InsUnit, WaypointDefined) == 800);
static_assert(offsetof(InsUnit, DmeStations) == 816);
static_assert(offsetof(InsUnit, DmeElevation) == 976);
static_assert(offsetof(InsUnit, DmeDefined) == 986);
static_assert(offsetof(InsUnit, UpdateBuffer) == 1000);
static_assert(offsetof(InsUnit, PendingUpdate) == 1032);
static_assert(offsetof(InsUnit, PositionUpdateRequest) == 1056);
static_assert(offsetof(InsUnit, TripleMixPosition) == 1064);
static_assert(offsetof(InsUnit, LampTest) == 1080);
static_assert(offsetof(InsUnit, Codes) == 1084);
static_assert(offsetof(InsUnit, ShownCategory) == 1444);
static_assert(offsetof(InsUnit, RefSimPosition) == 1456);
static_assert(offsetof(InsUnit, UpdateFlag) == 1480);
static_assert(offsetof(InsUnit, DmeSelections) == 1484);
static_assert(offsetof(InsUnit, UnitActive) == 1496);
static_assert(offsetof(InsUnit, Coupled) == 1504);
static_assert(offsetof(InsUnit, Sim) == 1512);
static_assert(offsetof(InsUnit, AcPower) == 1632);
static_assert(offsetof(InsUnit, SimDme) == 1640);
static_assert(offsetof(InsUnit, AlongTrackAccel) == 1656);
static_assert(offsetof(InsUnit, Track) == 1664);
static_assert(offsetof(InsUnit, HeadwindComponent) == 1688);
static_assert(offsetof(InsUnit, GroundWatch) == 1696);
static_assert(offsetof(InsUnit, LegStart) == 1712);
static_assert(offsetof(InsUnit, SteerValues) == 1760);
static_assert(offsetof(InsUnit, EntryMode) == 1952);
static_assert(offsetof(InsUnit, LeftEntry) == 1960);
static_assert(offsetof(InsUnit, RightEntry) == 1992);
static_assert(offsetof(InsUnit, DisplayModeRow) == 2024);
static_assert(offsetof(InsUnit, RowRefreshCounts) == 2028);
static_assert(offsetof(InsUnit, CodeLevel) == 2228);
static_assert(offsetof(InsUnit, DisplayMemory) == 2232);
static_assert(offsetof(InsUnit, WallClock) == 2264);
static_assert(offsetof(InsUnit, Tick) == 2268);
static_assert(offsetof(InsUnit, OperatingTime) == 2272);
static_assert(offsetof(InsUnit, WindShiftLastDir) == 2288);
static_assert(offsetof(InsUnit, HoursFigure) == 2304);
static_assert(offsetof(InsUnit, BatteryVolts) == 2320);
static_assert(offsetof(InsUnit, LastBatteryTick) == 2328);
static_assert(offsetof(InsUnit, PowerState) == 2336);
static_assert(offsetof(InsUnit, StatusState) == 2340);
static_assert(offsetof(InsUnit, StatusCounter) == 2344);
static_assert(offsetof(InsUnit, CorrectionTarget) == 2368);
static_assert(offsetof(InsUnit, RandomSeed1) == 2384);
static_assert(offsetof(InsUnit, RandomSeed2) == 2396);
static_assert(offsetof(InsUnit, SteerOffset) == 2404);
static_assert(offsetof(InsUnit, RandomSeed3) == 2408);
static_assert(offsetof(InsUnit, GroundSpeedOffset) == 2432);
static_assert(offsetof(InsUnit, FaultOffset) == 2440);
static_assert(offsetof(InsUnit, DelayedKnobTime) == 2456);
static_assert(offsetof(InsUnit, CduSlotCounter) == 2460);
static_assert(offsetof(InsUnit, ElapsedNavTime) == 2464);
static_assert(offsetof(InsUnit, AlignPosCheckDone) == 2472);
static_assert(offsetof(InsUnit, CardError) == 2476);
static_assert(offsetof(InsUnit, CardFileName) == 2484);
static_assert(offsetof(InsUnit, CardSelected) == 2744);
static_assert(offsetof(InsUnit, CardFile) == 2752);
static_assert(offsetof(InsUnit, CardLine) == 2764);
static_assert(offsetof(InsUnit, CardActivityTime) == 2892);

// The module state, in snapshot order. Default values are the load-time values.
struct InsStateBlock {
    uint32_t BatParallelOn = 0;
    uint32_t Reserved0 = 0;
    InsUnit Units[kUnitCount] = {};
    uint32_t RunFlag = 0;
    uint32_t Reserved1 = 0;
    uint32_t DisplayColours[5] = {};  // 0x00BBGGRR by Brightness
    char StatePath[256] = {};
    char SnapshotPath[256] = {};
    uint32_t Reserved2 = 0;
    uint32_t FileErrorFlag = 0;
    uint32_t MsuCount = 0;
    uint32_t ConfigInstalled = 0;
    uint32_t KbdOwner = 0;      // unit id 1..3, 0 = none
    uint32_t ModuleHandle = 0;  // 1 once the library's handle is stored (the handle itself lives outside)
    uint32_t HoldAllRequest = 0;
    uint32_t DriftSeeds[6] = {};
    double DriftRates[3] = {};
    uint32_t DriftRateTaken[3] = {};
    uint32_t Reserved3 = 0;
    uint32_t FrameCount = 0;
    uint32_t Reserved4 = 0;
};

#if INS_BUILD_CX
static_assert(sizeof(InsStateBlock) == 9456);
static_assert(offsetof(InsStateBlock, RunFlag) == 8816);
static_assert(offsetof(InsStateBlock, StatePath) == 8844);
static_assert(offsetof(InsStateBlock, ModuleHandle) == 9376);
static_assert(offsetof(InsStateBlock, DriftRates) == 9408);
static_assert(offsetof(InsStateBlock, FrameCount) == 9448);
#else
static_assert(sizeof(InsStateBlock) == 9336);
static_assert(offsetof(InsStateBlock, RunFlag) == 8696);
static_assert(offsetof(InsStateBlock, StatePath) == 8724);
static_assert(offsetof(InsStateBlock, ModuleHandle) == 9256);
static_assert(offsetof(InsStateBlock, DriftRates) == 9288);
static_assert(offsetof(InsStateBlock, FrameCount) == 9328);
#endif
static_assert(offsetof(InsStateBlock, Units) == 8);
static_assert(sizeof(InsStateBlock) - offsetof(InsStateBlock, RunFlag) == 640);

extern InsStateBlock ins_state;

// Native values that must not sit in the state block (the block is 32-bit clean).
struct InsNativeState {
    void* module_handle = nullptr;
};
extern InsNativeState ins_native;

// The record of unit 1, 2 or 3; null for any other id.
InsUnit* UnitById(uint32_t id);

// The operating-time clock: an operating period opens at STANDBY entry and closes at OFF and unload.
void StartOperatingPeriod(InsUnit& unit);
void CloseOperatingPeriod(InsUnit& unit);
// Closes the NAV time bookkeeping: ElapsedNavTime from NavEntryTick when pending.
void CloseNavTime(InsUnit& unit);

// Bumps the change counter of every CDU slot of a display record, so each CDU showing it redraws.
inline void BumpChangeCounters(uint32_t (&counts)[kCduSlots]) {
    for (uint32_t& c : counts) ++c;
}
