// The Config gauge: its definition, the data set hand-over and the unit rotation.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "ins/computer/host_bridge.h"
#include "ins/computer/shared_block.h"
#include "ins/computer/state_file.h"
#include "tests/ins_panels/panels_fixture.h"

extern "C" {
// Drives the Config gauge's callback on copies of its header and checks what reaches the core
// entries and the shared ins_state. The fixture puts probes into config_entries; they log to calls
// and then forward to kConfigCoreEntries, so the real work still happens. The first pre-install
// names the data set and loads the state file; a pre-update advances at most one unit, picked by
// config_state.ConfigPhase while RunFlag is set. FramedUnits and Rotation turn that stepping into
// strings such as 1-2-3-. The fault tests then check where the rotation stops and what starts it
// again.
extern gauge::ModuleLinkage Linkage;
}

namespace {

using namespace panels_test;

// What the probes in front of the core entries saw, in order ("names:data", "load", "frame 2").
std::vector<std::string> calls;
bool fault_in_frame = false;
bool control_c_in_frame = false;

// Logs a null name as (none), so an absent parameter string can be told from an empty one, which
// would be logged as "names:" with nothing after it.
void ProbeNames(const char* data_set) {
    calls.push_back(std::string("names:") + (data_set != nullptr ? data_set : "(none)"));
    kConfigCoreEntries.SetDataFileNames(data_set);
}
int ProbeLoad() {
    calls.push_back("load");
    return kConfigCoreEntries.StateFileLoad();
}
// The core frame runs before the control-C exit or the fault is raised, so the unit's wall clock
// is already stamped when the frame is cut short. After a control-C exit the raise returns and the
// frame ends normally; after the bad read nothing further in the frame runs.
void ProbeFrame(InsUnit& unit) {
    calls.push_back("frame " + std::to_string(unit.UnitId));
    kConfigCoreEntries.UnitFrame(unit);
    if (control_c_in_frame) plat::raise_exception(plat::kExceptionControlCExit);
    if (fault_in_frame) {
        volatile int read = ReadInvalidMemory();
        (void)read;
    }
}

class ConfigGauge : public InsPanelsTest {
protected:
    void SetUp() override {
        InsPanelsTest::SetUp();
        // The log and the two flags live at namespace level and outlast a single test, so they are
        // reset here. The probes go in last, replacing whatever entries were set before.
        calls.clear();
        fault_in_frame = false;
        control_c_in_frame = false;
        config_entries = {ProbeNames, ProbeLoad, ProbeFrame};
    }

    // A placed instance of the gauge: the host's copy of the header with its parameter string.
    static gauge::GaugeHeader Placed(const char* parameters) {
        // Changing the copy leaves config_gauge itself untouched, so two placed gauges can carry
        // different parameter strings while sharing one callback.
        gauge::GaugeHeader h = config_gauge;
        h.parameters = parameters;
        return h;
    }
    static void Service(gauge::GaugeHeader& h, int32_t service) { h.callback(&h, service, 0); }

    // Units whose frame ran in one pre-update, as digits ("" for none). A unit frame stamps the
    // unit's wall clock, which is cleared before the call.
    static std::string FramedUnits(gauge::GaugeHeader& h) {
        // Clearing the clocks first makes a nonzero value afterwards proof that this very
        // pre-update ran the unit's frame. Without it, a stamp from an earlier call would be
        // counted again.
        for (InsUnit& u : ins_state.Units) u.WallClock = 0;
        Service(h, gauge::kPreUpdate);
        std::string s;
        for (const InsUnit& u : ins_state.Units) {
            if (u.WallClock != 0) s += static_cast<char>('0' + u.UnitId);
        }
        return s;
    }
    // One character per pre-update: the unit that advanced, or '-'.
    static std::string Rotation(gauge::GaugeHeader& h, int calls_count) {
        std::string s;
        for (int i = 0; i < calls_count; ++i) {
            const std::string framed = FramedUnits(h);
            // A pre-update that advances no unit still takes one character, so a position in the
            // string equals the number of calls made before it.
            s += framed.empty() ? "-" : framed;
        }
        return s;
    }
};

TEST_F(ConfigGauge, IsListedAndDefinedAsAnInvisibleGaugeWithoutMouseAreas) {
    bool listed = false;
    for (gauge::GaugeHeader* const* g = Linkage.gauges; *g != nullptr; ++g) {
        // Compares addresses, not just names: the linkage list must point at config_gauge itself.
        // The list ends at a null pointer, which is what stops the loop.
        if (std::strcmp((*g)->name, "Config") == 0) listed = *g == &config_gauge;
    }
    EXPECT_TRUE(listed);
    EXPECT_EQ(config_gauge.version, gauge::kGaugeHeaderVersion);
    EXPECT_EQ(config_gauge.mouse, nullptr);
    EXPECT_EQ(config_gauge.callback, &ConfigGcb);
    EXPECT_EQ(config_gauge.width, 1);
    EXPECT_EQ(config_gauge.height, 1);
    ASSERT_NE(config_gauge.elements, nullptr);
    const gauge::Element& e = *config_gauge.elements;
    EXPECT_EQ(e.kind, gauge::ElementKind::StaticImage);
    EXPECT_EQ(e.image_flags, gauge::kImageTransparent);
    EXPECT_EQ(e.next, nullptr);
    EXPECT_EQ(e.callback, nullptr);
    // The cast rests on the element kind compared above; only a StaticImage element is laid out
    // with a bitmap member.
    EXPECT_EQ(reinterpret_cast<const gauge::StaticImageElement&>(e).bitmap, kConfigBitmap);
}

TEST_F(ConfigGauge, FirstPreInstallNamesTheDataSetThenLoadsTheStateFile) {
    gauge::GaugeHeader h = Placed("B737-Ruvo");
    Service(h, gauge::kPreInstall);
    // Both probes write to one log, so this comparison checks the order as well as the calls: the
    // name is handed over before the load starts.
    EXPECT_EQ(calls, (std::vector<std::string>{"names:B737-Ruvo", "load"}));
    EXPECT_EQ(ins_state.ConfigInstalled, 1u);
    EXPECT_STREQ(ins_state.StatePath, ".\\ruvo\\B737-Ruvo.Isd");
    EXPECT_STREQ(ins_state.SnapshotPath, ".\\ruvo\\B737-Ruvo.Ird");
}

// A null string travels through the callback unchanged, and the naming step answers it with the
// default paths. Their extensions differ from those of a named set: .isd and .iss against .Isd and
// .Ird.
TEST_F(ConfigGauge, AbsentParameterStringIsPassedOnAsAbsent) {
    gauge::GaugeHeader h = Placed(nullptr);
    Service(h, gauge::kPreInstall);
    EXPECT_EQ(calls, (std::vector<std::string>{"names:(none)", "load"}));
    EXPECT_STREQ(ins_state.StatePath, ".\\ruvo\\default.isd");
    EXPECT_STREQ(ins_state.SnapshotPath, ".\\ruvo\\default.iss");
}

TEST_F(ConfigGauge, LaterPreInstallChangesNothing) {
    gauge::GaugeHeader h = Placed("first");
    Service(h, gauge::kPreInstall);
    // The log is emptied after the first install, so an empty log at the end means the second one
    // called neither entry.
    calls.clear();
    Service(h, gauge::kPreInstall);  // a panel reload
    EXPECT_TRUE(calls.empty());
    EXPECT_STREQ(ins_state.StatePath, ".\\ruvo\\first.Isd");
}

TEST_F(ConfigGauge, FaultInTheStateFileLoadIsRecordedAndTheDataSetStaysNamed) {
    // The lambda captures nothing, as it must to convert to the plain function pointer in
    // config_entries; it can still log because calls is at namespace level.
    config_entries.StateFileLoad = [] {
        calls.push_back("load");
        return ReadInvalidMemory();
    };
    // Set to 1 beforehand so that the 0 expected below can only come from the recorded fault.
    ins_state.RunFlag = 1;
    gauge::GaugeHeader h = Placed("alpha");
    Service(h, gauge::kPreInstall);
    EXPECT_EQ(calls, (std::vector<std::string>{"names:alpha", "load"}));
    // The installed flag is 1 although the load never returned. The second pre-install below
    // therefore counts as a later one and calls nothing.
    EXPECT_EQ(ins_state.ConfigInstalled, 1u);
    EXPECT_EQ(ins_state.RunFlag, 0u);
    for (uint32_t id = 1; id <= 3; ++id) EXPECT_EQ(CodeKind(Unit(id), 9, 0), kCodeSevere);
    calls.clear();
    Service(h, gauge::kPreInstall);
    EXPECT_TRUE(calls.empty()) << "the load is not tried again";
}

TEST_F(ConfigGauge, OtherServicesDoNothing) {
    gauge::GaugeHeader h = Placed("x");
    // With the system running, the stop condition cannot be what keeps the gauge idle. FrameCount
    // is the telling value: a pre-update raises it even when no unit is present, so 0 shows that
    // none of these services was taken for one.
    ins_state.RunFlag = 1;
    for (int32_t service :
         std::vector<int32_t>{gauge::kPostInstall, gauge::kPreInitialize, gauge::kPreDraw, gauge::kPreKill,
                              gauge::kConnectToWindow, gauge::kDisconnect, 0, 99}) {
        Service(h, service);
    }
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(ins_state.ConfigInstalled, 0u);
    EXPECT_EQ(ins_state.FrameCount, 0u);
    EXPECT_EQ(config_state.ConfigPhase, 0);
}

TEST_F(ConfigGauge, NoUnitAdvancesWhileTheSystemIsStopped) {
    gauge::GaugeHeader h = Placed(nullptr);
    // With the three units present and the phase at 0, unit 1 would advance on the first call, so
    // RunFlag alone holds the rotation back. Neither the frame counter nor the phase moves while
    // stopped.
    for (InsUnit& u : ins_state.Units) u.Present = 1;
    ins_state.RunFlag = 0;
    EXPECT_EQ(Rotation(h, 12), "------------");
    EXPECT_EQ(ins_state.FrameCount, 0u);
    EXPECT_EQ(config_state.ConfigPhase, 0);
}

// One combination of present units with the twelve-character string expected from Rotation. In
// "--2---2---2-" unit 2 advances at calls 3, 7 and 11, because the phase for the absent unit 1 is
// still spent.
struct RotationCase {
    const char* present;   // units whose MSU is on a panel
    const char* rotation;  // the unit that advances at each of twelve pre-updates
};

void PrintTo(const RotationCase& c, std::ostream* os) {
    *os << "units " << c.present;
}

class ConfigRotation : public ConfigGauge, public ::testing::WithParamInterface<RotationCase> {};

TEST_P(ConfigRotation, AdvancesThePresentUnitsAtTheirPhases) {
    const RotationCase& c = GetParam();
    // Turns each digit into a unit number: "13" marks units 1 and 3 present.
    for (const char* p = c.present; *p != '\0'; ++p) Unit(static_cast<uint32_t>(*p - '0')).Present = 1;
    ins_state.RunFlag = 1;
    gauge::GaugeHeader h = Placed(nullptr);
    EXPECT_EQ(Rotation(h, 12), c.rotation);
    // Idle steps count too, so the total is 12 even for the combinations in which no unit
    // advances.
    EXPECT_EQ(ins_state.FrameCount, 12u);
}

// The rotation's length depends on who is present. Unit 1 alone repeats after two calls, units 1
// and 2 after four, and all three after six. Without unit 2 the rotation turns back before it
// reaches unit 3's phase, so "3" advances nothing and "13" behaves like "1".
INSTANTIATE_TEST_SUITE_P(EveryCombination, ConfigRotation,
                         ::testing::Values(RotationCase{"1", "1-1-1-1-1-1-"},    //
                                           RotationCase{"12", "1-2-1-2-1-2-"},   //
                                           RotationCase{"123", "1-2-3-1-2-3-"},  //
                                           RotationCase{"2", "--2---2---2-"},    //
                                           RotationCase{"23", "--2-3---2-3-"},   //
                                           RotationCase{"3", "------------"},    //
                                           RotationCase{"13", "1-1-1-1-1-1-"},   //
                                           RotationCase{"", "------------"}),
                         [](const ::testing::TestParamInfo<RotationCase>& info) {
                             // An empty combination is named UnitsNone.
                             return std::string("Units") +
                                    (info.param.present[0] ? info.param.present : "None");
                         });

TEST_F(ConfigGauge, PhaseFollowsTheRotation) {
    for (InsUnit& u : ins_state.Units) u.Present = 1;
    ins_state.RunFlag = 1;
    gauge::GaugeHeader h = Placed(nullptr);
    std::vector<int32_t> phases;
    for (int i = 0; i < 7; ++i) {
        Service(h, gauge::kPreUpdate);
        phases.push_back(config_state.ConfigPhase);
    }
    // The phase is read after each call, so it already names the next step. With three units it
    // runs up to 5 and returns to 0 on the sixth call; units advance at phases 0, 2 and 4.
    EXPECT_EQ(phases, (std::vector<int32_t>{1, 2, 3, 4, 5, 0, 1}));
}

TEST_F(ConfigGauge, UnitBecomingPresentJoinsAtTheNextPassThroughItsPhase) {
    Unit(1).Present = 1;
    ins_state.RunFlag = 1;
    gauge::GaugeHeader h = Placed(nullptr);
    // Three calls with unit 1 alone leave the phase at 1. Because presence is looked at again
    // during the rotation, the next call moves on to phase 2 instead of back to 0, and unit 2
    // advances on the call after that.
    EXPECT_EQ(Rotation(h, 3), "1-1");
    Unit(2).Present = 1;  // its MSU gauge connected while the rotation runs
    EXPECT_EQ(Rotation(h, 5), "-2-1-");
    Unit(3).Present = 1;
    EXPECT_EQ(Rotation(h, 6), "2-3-1-");
}

TEST_F(ConfigGauge, TwoGaugesShareOneDataSetAndStepOneRotationTwicePerFrame) {
    gauge::GaugeHeader first = Placed("alpha");
    gauge::GaugeHeader second = Placed("beta");
    Service(first, gauge::kPreInstall);
    Service(second, gauge::kPreInstall);
    // The installed state is shared by the placed gauges, so the second one's parameter string is
    // never used and alpha stays in force.
    EXPECT_EQ(calls, (std::vector<std::string>{"names:alpha", "load"}));
    EXPECT_STREQ(ins_state.StatePath, ".\\ruvo\\alpha.Isd");

    for (InsUnit& u : ins_state.Units) u.Present = 1;
    ins_state.RunFlag = 1;
    std::string frames;
    for (int frame = 0; frame < 6; ++frame) {
        // A host frame: each placed gauge gets its pre-update.
        std::string framed = FramedUnits(first);
        framed += FramedUnits(second);
        frames += framed.empty() ? "-" : framed;
        EXPECT_EQ(ins_state.FrameCount, 2u * static_cast<uint32_t>(frame + 1));
    }
    // The first gauge always meets an even phase and the second an odd, idle one: host frame 1
    // takes phases 0 and 1, frame 2 takes 2 and 3. Six host frames make twelve steps, which is two
    // full rotations.
    EXPECT_EQ(frames, "123123") << "each unit advances every third frame";
}

TEST_F(ConfigGauge, FaultInAUnitFrameStopsTheRotationWhereItWas) {
    for (InsUnit& u : ins_state.Units) u.Present = 1;
    ins_state.RunFlag = 1;
    gauge::GaugeHeader h = Placed(nullptr);
    EXPECT_EQ(Rotation(h, 2), "1-");
    const auto before = RightCounters();

    fault_in_frame = true;
    Service(h, gauge::kPreUpdate);  // unit 2's frame faults
    fault_in_frame = false;
    EXPECT_EQ(ins_state.RunFlag, 0u);
    // The phase moves on only after the unit's frame has returned, whereas FrameCount is raised
    // before it. That is why the faulting third call is counted but the phase still points at unit
    // 2.
    EXPECT_EQ(config_state.ConfigPhase, 2) << "the phase keeps the value it had at the fault";
    EXPECT_EQ(ins_state.FrameCount, 3u);
    for (uint32_t id = 1; id <= 3; ++id) {
        EXPECT_EQ(CodeKind(Unit(id), 9, 0), kCodeSevere);
        EXPECT_EQ(Unit(id).WarnLight, 1u);
    }
    std::vector<uint32_t> bumped = before;
    for (uint32_t& c : bumped) ++c;
    EXPECT_EQ(RightCounters(), bumped);

    calls.clear();
    EXPECT_EQ(Rotation(h, 8), "--------");
    EXPECT_TRUE(calls.empty()) << "no unit frame is called while stopped";
    EXPECT_EQ(ins_state.FrameCount, 3u);
    EXPECT_EQ(config_state.ConfigPhase, 2);
}

TEST_F(ConfigGauge, UnitTurnedFromOffToStandbyAfterAFaultRestartsTheUpdates) {
    for (InsUnit& u : ins_state.Units) u.Present = 1;
    ins_state.RunFlag = 1;
    gauge::GaugeHeader h = Placed(nullptr);
    fault_in_frame = true;
    Service(h, gauge::kPreUpdate);
    fault_in_frame = false;
    ASSERT_EQ(ins_state.RunFlag, 0u);
    EXPECT_EQ(Rotation(h, 4), "----");

    // Unit 3 is not the one whose frame faulted, yet switching it sets RunFlag again for the whole
    // system. The fault came at phase 0, so the rotation resumes with unit 1.
    TurnOffToStandby(Unit(3));
    EXPECT_EQ(ins_state.RunFlag, 1u);
    EXPECT_EQ(Rotation(h, 12), "1-2-3-1-2-3-") << "every present unit advances again";
    EXPECT_EQ(CodeKind(Unit(1), 9, 0), kCodeSevere) << "the recorded code stays until cleared";
}

// Host services whose variable lookup reads through a bad pointer while armed.
bool lookup_faults = false;
int lookups = 0;
// Counts before reading, so a lookup that faults is included in the total.
void FaultingLookup(gauge::ModuleVar* var) {
    ++lookups;
    if (lookup_faults) var->value = ReadInvalidMemory();
}
gauge::PanelServices faulting_services = {FaultingLookup, nullptr, nullptr, nullptr, nullptr, nullptr,
                                          nullptr,        nullptr, nullptr, nullptr, nullptr};

TEST_F(ConfigGauge, FaultDeepInTheCoreUnderTheRealConfigGaugeIsCaught) {
    // Takes the fixture's probes out again, so the fault arises inside the core's own unit frame
    // and not in a wrapper around it.
    config_entries = kConfigCoreEntries;
    ImportTable.panels = &faulting_services;
    lookup_faults = false;
    lookups = 0;
    for (InsUnit& u : ins_state.Units) u.Present = 1;
    ins_state.RunFlag = 1;
    gauge::GaugeHeader h = config_gauge;
    Service(h, gauge::kPreUpdate);  // unit 1 reads its host values
    ASSERT_GT(lookups, 0);
    // Uses up the idle phase 1, so that the next call lands on unit 2. Arming the fault before
    // this step would have no effect here, as no unit reads host values in it.
    Service(h, gauge::kPreUpdate);
    const auto before = RightCounters();

    lookup_faults = true;
    Service(h, gauge::kPreUpdate);  // unit 2's first host read faults
    lookup_faults = false;
    EXPECT_EQ(ins_state.RunFlag, 0u);
    EXPECT_EQ(config_state.ConfigPhase, 2);
    for (uint32_t id = 1; id <= 3; ++id) {
        EXPECT_EQ(CodeKind(Unit(id), 9, 0), kCodeSevere);
        EXPECT_EQ(Unit(id).ShownCategory, 9u);
    }
    std::vector<uint32_t> bumped = before;
    for (uint32_t& c : bumped) ++c;
    EXPECT_EQ(RightCounters(), bumped);
    for (uint32_t id = 1; id <= 3; ++id) {
        EXPECT_EQ(shm_writer.ShmBase->Areas[id - 1].ShmLockWord, kShmLockFree);
    }
    lookups = 0;
    Service(h, gauge::kPreUpdate);
    EXPECT_EQ(lookups, 0) << "no unit update after the fault";
}

TEST_F(ConfigGauge, FaultInsideTheLockedPublicationLeavesTheLockFree) {
    Unit(1).Present = 1;
    ins_state.RunFlag = 1;
    ASSERT_NE(shm_writer.ShmBase, nullptr);
    // Replaces the frame with one that faults between lock and unlock. ShmUnlock is never reached,
    // so the free lock word and the empty HeldLocks checked below must come from the fault
    // handling.
    config_entries.UnitFrame = [](InsUnit& unit) {
        ASSERT_TRUE(ShmLock(unit.UnitId));
        volatile int read = ReadInvalidMemory();
        (void)read;
        ShmUnlock(unit.UnitId);
    };
    gauge::GaugeHeader h = Placed(nullptr);
    Service(h, gauge::kPreUpdate);
    EXPECT_EQ(ins_state.RunFlag, 0u);
    EXPECT_EQ(shm_writer.ShmBase->Areas[0].ShmLockWord, kShmLockFree);
    EXPECT_EQ(shm_writer.HeldLocks, 0u);
}

TEST_F(ConfigGauge, ControlCExitInAUnitFrameChangesNothing) {
    for (InsUnit& u : ins_state.Units) u.Present = 1;
    ins_state.RunFlag = 1;
    const auto before = RightCounters();
    gauge::GaugeHeader h = Placed(nullptr);
    control_c_in_frame = true;
    // Unlike a fault, the exit lets each frame finish and the rotation go on: six calls step
    // through the phases once and end at 0 again, with no code, light or counter changed.
    EXPECT_EQ(Rotation(h, 6), "1-2-3-");
    EXPECT_EQ(ins_state.RunFlag, 1u);
    EXPECT_EQ(config_state.ConfigPhase, 0);
    EXPECT_EQ(ins_state.FrameCount, 6u);
    EXPECT_EQ(RightCounters(), before);
    for (uint32_t id = 1; id <= 3; ++id) {
        EXPECT_EQ(CodeKind(Unit(id), 9, 0), 0u);
        EXPECT_EQ(Unit(id).WarnLight, 0u);
    }
}

}  // namespace
