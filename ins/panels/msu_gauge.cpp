// The MSU gauges: one design bound to units 1, 2 and 3 at compile time. Every callback runs under
// the guard. The unit takes part in the INS from its MSU's first connection to a panel window.
#include "ins/panels/msu_gauge.h"

#include "ins/computer/controls.h"
#include "ins/computer/modes.h"
#include "ins/computer/shared_block.h"
#include "ins/computer/state_file.h"
#include "ins/computer/status.h"
#include "ins/panels/guarded_callbacks.h"
#include "platform/platform.h"

// The initializers must follow the field order of MsuEntries: load, save, align. Load and save
// share one signature, so swapping them would still compile and the button would overwrite a
// snapshot where it should read one.
const MsuEntries kMsuCoreEntries = {::SnapshotLoad, ::SnapshotSave, ::ImmediateAlign};
// The button calls through this writable copy, so a replaced entry takes effect for all three
// units at once.
MsuEntries msu_entries = kMsuCoreEntries;

namespace {

// The limit is inclusive: at exactly 6.0 V without AC power the light can still come on, at 5.9 V
// it stays dark even in a lamp test.
constexpr double kBatteryLightMinVolts = 6.0;
// The NAV READY light and the immediate-alignment count compare PowerState with this one value, so
// a unit in another power state counts as not on.
constexpr int32_t kPowerOn = 1;

template <int Unit>
InsUnit& MsuUnit() {
    static_assert(Unit >= 1 && Unit <= kUnitCount);
    // Unit numbers start at 1 and the array at 0, so MSU3 reads Units[2]; the assertion above
    // rejects a wrong number at compile time.
    return ins_state.Units[Unit - 1];
}

// ---------------------------------------------------------------- element callbacks

template <int Unit>
double MsuKnobIcon(gauge::Element*) {
    return GuardedIcon([](double& image) {
        const InsUnit& unit = MsuUnit<Unit>();
        // The pushed-in images come first and the pulled ones five later, so position 3 gives
        // image 3 pushed in and 8 pulled. With ten images this holds only while KnobPosition stays
        // within 0..4.
        image = 5.0 * (unit.KnobPulled ? 1 : 0) + unit.KnobPosition;
    });
}

template <int Unit>
double MsuBatIcon(gauge::Element*) {
    return GuardedIcon([](double& image) {
        const InsUnit& unit = MsuUnit<Unit>();
        const bool powered = unit.AcPower || unit.BatteryVolts >= kBatteryLightMinVolts;
        // Unit 3's battery is looked after by unit 1's while the two are paralleled.
        const bool paralleled = unit.UnitId == 3 && ins_state.BatParallelOn;
        // The light has a single image, the lit one, so a failed condition leaves the slot at -1
        // and nothing is drawn. The parallel test overrides the lamp test as well: unit 3 stays
        // dark while paralleled.
        if (unit.UnitActive && powered && (unit.BatLowLight || unit.LampTest) && !paralleled) image = 0;
    });
}

template <int Unit>
double MsuNavIcon(gauge::Element*) {
    return GuardedIcon([](double& image) {
        const InsUnit& unit = MsuUnit<Unit>();
        // The lamp test replaces only the ready signal, not the power condition.
        if ((unit.NavReadyLight || unit.LampTest) && unit.PowerState == kPowerOn) image = 0;
    });
}

// ---------------------------------------------------------------- mouse callbacks

template <int Unit>
int32_t MsuKnobDecrMcb(const gauge::PixPoint*, uint32_t) {
    // The event goes unchecked here and in the other mouse callbacks because the mouse table
    // registers them for the left click alone.
    return GuardedMouse([] { ModeKnobTurn(MsuUnit<Unit>(), kStepLeft); });
}

template <int Unit>
int32_t MsuKnobIncrMcb(const gauge::PixPoint*, uint32_t) {
    return GuardedMouse([] { ModeKnobTurn(MsuUnit<Unit>(), kStepRight); });
}

template <int Unit>
int32_t MsuKnobPullMcb(const gauge::PixPoint*, uint32_t) {
    return GuardedMouse([] {
        InsUnit& unit = MsuUnit<Unit>();
        // The click toggles, so a pulled knob can be pushed back before its timed release.
        ModeKnobPull(unit, unit.KnobPulled ? 0 : 1);
    });
}

template <int Unit>
int32_t MsuImmAlignmentMcb(const gauge::PixPoint*, uint32_t) {
    return GuardedMouse([] { MsuImmediateAlignment(MsuUnit<Unit>()); });
}

// ---------------------------------------------------------------- gauge callback

// The first connection of the unit's MSU makes the unit exist; a later one changes nothing.
void MsuConnect(InsUnit& unit) {
    // Without this test a repeated connection would count the same unit again in MsuCount.
    if (unit.Present) return;
    ++ins_state.MsuCount;
    // The Config gauge's rotation looks at this flag before it goes on to units 2 and 3, and the
    // immediate-alignment button counts only units that have it set.
    unit.Present = 1;
    ModeStep(unit, 0);
    ShmSetPresent(unit.UnitId, 1);
}

void MsuPreUpdate(InsUnit& unit) {
    if (!unit.KnobPulled) return;
    // Both times are widened to signed 64 bits before the subtraction, so a clock set back gives a
    // negative value instead of wrapping to a huge one. A knob pulled at second 100 is still out
    // at 104 and is released at 105.
    const int64_t held = static_cast<int64_t>(plat::wall_time()) - static_cast<int64_t>(unit.KnobPullTime);
    // A pull time ahead of the clock (a clock set back) springs back too rather than stick.
    if (held >= static_cast<int64_t>(kMsuPullReleaseSeconds) || held < 0) ModeKnobPull(unit, 0);
}

// The unit is fixed by the template argument, so the header and the extra value are not needed.
template <int Unit>
void MsuGcb(gauge::GaugeHeader*, int32_t service, uintptr_t) {
    // Codes other than these do nothing: no body to guard.
    if (service != gauge::kConnectToWindow && service != gauge::kPreUpdate) return;
    GuardedGauge([service] {
        InsUnit& unit = MsuUnit<Unit>();
        switch (service) {
            case gauge::kConnectToWindow:
                MsuConnect(unit);
                break;
            case gauge::kPreUpdate:
                MsuPreUpdate(unit);
                break;
            default:
                break;
        }
    });
}

// ---------------------------------------------------------------- tables

constexpr uint32_t kKnobFlags = gauge::kImageTransparent | gauge::kImageErase | gauge::kImageBilinearColor;
constexpr uint32_t kLightFlags = gauge::kImageTransparent | gauge::kImageErase | gauge::kImageBright;
constexpr uint32_t kBackgroundFlags = gauge::kImageTransparent | gauge::kImageErase;
constexpr uint32_t kLeftClick = gauge::kMouseLeftSingle;

// Each instantiation owns its static elements and mouse areas, which the unit's gauge header
// points to for as long as the module is loaded.
template <int Unit>
struct MsuTables {
    static inline gauge::IconElement knob = {
        {gauge::ElementKind::Icon, kKnobFlags, 22, 1, nullptr, &MsuKnobIcon<Unit>, 0.0},
        kMsuKnobFirstBitmap,
        kMsuKnobImages,
    };
    static inline gauge::IconElement battery = {
        {gauge::ElementKind::Icon, kLightFlags, 230, 30, nullptr, &MsuBatIcon<Unit>, 0.0},
        kMsuBatteryBitmap,
        1,
    };
    static inline gauge::IconElement nav_ready = {
        {gauge::ElementKind::Icon, kLightFlags, 154, 30, nullptr, &MsuNavIcon<Unit>, 0.0},
        kMsuNavReadyBitmap,
        1,
    };
    // This order gives the elements their numbers 1, 2 and 3 in the header's enum, so a change
    // here must be made there too. The null entry ends the list.
    static inline gauge::Element* const children[] = {&knob.base, &battery.base, &nav_ready.base, nullptr};
    static inline gauge::StaticImageElement background = {
        {gauge::ElementKind::StaticImage, kBackgroundFlags, 0, 0, children, nullptr, 0.0},
        kMsuBackgroundBitmap,
    };
    // Display-only areas are parents without children: a tooltip and no action.
    static inline const gauge::MouseRect mouse[] = {
        {gauge::MouseRectType::Parent, 0, 0, kMsuWidth, kMsuHeight, gauge::kCursorNone,
         "MSU - Mode Select Unit", 0, nullptr, 0},
        {gauge::MouseRectType::ChildFunc, 34, 21, 30, 65, gauge::kCursorDownArrow,
         "Rotate ModeSelector Knob one position to the LEFT", kLeftClick, &MsuKnobDecrMcb<Unit>, 0},
        {gauge::MouseRectType::ChildFunc, 65, 21, 30, 65, gauge::kCursorHand, "Pull ModeSelector Knob",
         kLeftClick, &MsuKnobPullMcb<Unit>, 0},
        {gauge::MouseRectType::ChildFunc, 96, 21, 30, 65, gauge::kCursorUpArrow,
         "Rotate ModeSelector Knob one position to the RIGHT", kLeftClick, &MsuKnobIncrMcb<Unit>, 0},
        {gauge::MouseRectType::Parent, 154, 30, 40, 39, gauge::kCursorNone, "NAV READY Light", 0, nullptr, 0},
        {gauge::MouseRectType::ParentEnd, 0, 0, 0, 0, gauge::kCursorNone, nullptr, 0, nullptr, 0},
        {gauge::MouseRectType::Parent, 230, 30, 40, 39, gauge::kCursorNone, "BATTERY Light", 0, nullptr, 0},
        {gauge::MouseRectType::ParentEnd, 0, 0, 0, 0, gauge::kCursorNone, nullptr, 0, nullptr, 0},
        {gauge::MouseRectType::ChildFunc, 296, 12, 20, 20, gauge::kCursorHand, "Immediate Alignment",
         kLeftClick, &MsuImmAlignmentMcb<Unit>, 0},
        {gauge::MouseRectType::ParentEnd, 0, 0, 0, 0, gauge::kCursorNone, nullptr, 0, nullptr, 0},
        {gauge::MouseRectType::End, 0, 0, 0, 0, gauge::kCursorNone, nullptr, 0, nullptr, 0},
    };
};

template <int Unit>
constexpr gauge::GaugeHeader MsuHeader(const char* name) {
    return {gauge::kGaugeHeaderVersion,
            name,
            &MsuTables<Unit>::background.base,
            MsuTables<Unit>::mouse,
            &MsuGcb<Unit>,
            kMsuWidth,
            kMsuHeight,
            nullptr,
            nullptr};
}

}  // namespace

// Counts the present units first and then picks one action. With two units present: none on loads
// the snapshot, both on with one in NAV aligns the clicked unit, both in NAV saves the snapshot,
// and one on with one off does nothing.
void MsuImmediateAlignment(InsUnit& unit) {
    // Units whose MSU is not on a panel take no part: only present units are counted as on or in NAV.
    int present = 0;
    int on = 0;
    int navigating = 0;
    for (const InsUnit& u : ins_state.Units) {
        if (!u.Present) continue;
        ++present;
        if (u.PowerState == kPowerOn) ++on;
        if (u.OperatingMode == kModeNav) ++navigating;
    }
    // Tested before the comparison with `present`, so if no unit is present, where both counts are
    // 0, the load is chosen.
    if (on == 0) {
        if (msu_entries.SnapshotLoad != nullptr) msu_entries.SnapshotLoad();
    } else if (on == present) {
        if (navigating != present) {
            // Only the unit whose button was clicked is passed on, even if others are not in NAV
            // either.
            if (msu_entries.ImmediateAlign != nullptr) msu_entries.ImmediateAlign(unit);
        } else if (msu_entries.SnapshotSave != nullptr) {
            msu_entries.SnapshotSave();
        }
    }
    // Otherwise some present unit is off while another is on: nothing.
}

gauge::GaugeHeader msu1_gauge = MsuHeader<1>("MSU1");
gauge::GaugeHeader msu2_gauge = MsuHeader<2>("MSU2");
gauge::GaugeHeader msu3_gauge = MsuHeader<3>("MSU3");
