// The small INS gauges. None of their callbacks runs under the guard. Callbacks get no gauge
// pointer, so each switch, light and icon is bound to its unit or icon index at compile time.
#include "ins/panels/small_gauges.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "ins/computer/controls.h"
#include "ins/computer/host_bridge.h"
#include "ins/computer/shared_block.h"
#include "ins/computer/unit.h"

// Defines the gauge headers through which the host draws the panels and sends them mouse clicks. A
// header leads to a background image and, where the gauge is clickable, to a mouse table; moving
// parts hang off the background as child icons. Icon callbacks turn flags into a picture number,
// and mouse callbacks change those same flags, so a click shows when the icon is next evaluated.
// Panel icons need two steps in order: the install callback stores a window id, and later clicks
// toggle that window. The cover flag and window ids live in this object, the unit and
// battery-parallel flags in ins_state.
SmallGaugeState small_gauge_state;

// The result 0 does double duty for the icon code: PanelIconGcb reads it as "no id taken yet" and
// PanelIconMcb as "nothing to toggle". For example " 42abc" gives 42, while "abc", "0" and "-5"
// all give 0.
uint32_t PanelWindowIdFromParameters(const char* parameters) {
    if (parameters == nullptr) return 0;
    // strtol sets errno on overflow but never clears it, so an ERANGE left by earlier code would
    // reject a good number.
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(parameters, &end, 10);
    // end still at the start means no digit was converted. The ERANGE test matters where long has
    // 32 bits: there "99999999999" is clamped to 2147483647, which the range check below would
    // accept.
    if (end == parameters || errno == ERANGE) return 0;
    // Where long has 64 bits this stops 2147483648 and above, so the cast below never loses bits.
    if (value < 1 || value > INT_MAX) return 0;
    return static_cast<uint32_t>(value);
}

namespace {

// Turns the one-based unit number into the zero-based slot, so unit 1 is Units[0]. It returns a
// reference, so the callbacks work on the live state and not on a copy.
template <int Unit>
InsUnit& SmallUnit() {
    // A wrong unit number fails to compile, which is why the index needs no check at run time.
    static_assert(Unit >= 1 && Unit <= kUnitCount);
    return ins_state.Units[Unit - 1];
}

// ---------------------------------------------------------------- navigation-mode switches

template <int Unit>
double NavModeIconCb(gauge::Element*) {
    return SmallUnit<Unit>().Coupled ? 1.0 : 0.0;
}

// The click only asks CoupleToggle to act on the unit. The lever is not moved here; its picture
// follows from Coupled the next time NavModeIconCb is called.
template <int Unit>
int32_t NavModeMcb(const gauge::PixPoint*, uint32_t) {
    CoupleToggle(SmallUnit<Unit>());
    return 0;
}

constexpr uint32_t kLeverFlags = gauge::kImageTransparent | gauge::kImageErase | gauge::kImageBilinearColor;
constexpr uint32_t kPanelFlags = gauge::kImageTransparent | gauge::kImageErase;
constexpr int32_t kNavModeHeight = 90;
constexpr int32_t kLeverY = 33;
// Indexed by Unit - 1. The levers are 30 wide and 48 apart, which leaves 18 between neighbours;
// moving one also moves its click area, since both read this table.
constexpr int32_t kLeverX[kUnitCount] = {12, 60, 108};

// One unit's lever picture and its click area. The single, dual and triple panels share these
// objects, so unit 1's lever is the same element in all three and a change to it shows on each.
template <int Unit>
struct NavModeLever {
    // The count of 2 matches the two values NavModeIconCb can return, which select bitmap 6214 or
    // 6215.
    static inline gauge::IconElement lever = {
        {gauge::ElementKind::Icon, kLeverFlags, kLeverX[Unit - 1], kLeverY, nullptr, &NavModeIconCb<Unit>,
         0.0},
        kNavModeLeverBitmap,
        2,
    };
    static constexpr gauge::MouseRect rect = {gauge::MouseRectType::ChildFunc,
                                              kLeverX[Unit - 1],
                                              kLeverY,
                                              kNavModeLeverWidth,
                                              kNavModeLeverHeight,
                                              gauge::kCursorHand,
                                              nullptr,
                                              gauge::kMouseLeftSingle,
                                              &NavModeMcb<Unit>,
                                              0};
};

// Closes every mouse table here. A gauge header carries only a pointer to its table and no length,
// so a table without this entry would have no marked end.
constexpr gauge::MouseRect kMouseEnd = {gauge::MouseRectType::End, 0,       0, 0,       0,
                                        gauge::kCursorNone,        nullptr, 0, nullptr, 0};

// The child list ends in nullptr for the same reason as the mouse table: the background stores a
// bare pointer to it. A lever must be entered in both lists, or it would be drawn but dead to
// clicks, or clickable but invisible.
struct NavModeSingleTables {
    static inline gauge::Element* const children[] = {&NavModeLever<1>::lever.base, nullptr};
    static inline gauge::StaticImageElement background = {
        {gauge::ElementKind::StaticImage, kPanelFlags, 0, 0, children, nullptr, 0.0}, kNavModeSingleBitmap};
    static inline const gauge::MouseRect mouse[] = {NavModeLever<1>::rect, kMouseEnd};
};

struct NavModeDualTables {
    static inline gauge::Element* const children[] = {&NavModeLever<1>::lever.base,
                                                      &NavModeLever<2>::lever.base, nullptr};
    static inline gauge::StaticImageElement background = {
        {gauge::ElementKind::StaticImage, kPanelFlags, 0, 0, children, nullptr, 0.0}, kNavModeDualBitmap};
    static inline const gauge::MouseRect mouse[] = {NavModeLever<1>::rect, NavModeLever<2>::rect, kMouseEnd};
};

// The click areas span x 12 to 41, 60 to 89 and 108 to 137, so they never overlap and one click
// reaches at most one unit.
struct NavModeTripleTables {
    static inline gauge::Element* const children[] = {
        &NavModeLever<1>::lever.base, &NavModeLever<2>::lever.base, &NavModeLever<3>::lever.base, nullptr};
    static inline gauge::StaticImageElement background = {
        {gauge::ElementKind::StaticImage, kPanelFlags, 0, 0, children, nullptr, 0.0}, kNavModeTripleBitmap};
    static inline const gauge::MouseRect mouse[] = {NavModeLever<1>::rect, NavModeLever<2>::rect,
                                                    NavModeLever<3>::rect, kMouseEnd};
};

// ---------------------------------------------------------------- update lights

template <int Unit>
double UpdateFlagIconCb(gauge::Element*) {
    const InsUnit& unit = SmallUnit<Unit>();
    // The lamp test lights the lamp whatever the flag says, without changing the flag, so the true
    // state shows again once LampTest clears.
    return (unit.UpdateFlag || unit.LampTest) ? 1.0 : 0.0;
}

constexpr uint32_t kLightFlags = gauge::kImageTransparent | gauge::kImageErase | gauge::kImageBilinearColor;

// Lights exist for units 1 and 2 only. Each has its own pair of bitmaps, dark first, so the
// callback's 0 or 1 picks within that pair.
struct UpdateFlagsTables {
    static inline gauge::IconElement unit1 = {
        {gauge::ElementKind::Icon, kLightFlags, 56, 56, nullptr, &UpdateFlagIconCb<1>, 0.0},
        kUpdateFlagUnit1Bitmap,
        2,
    };
    static inline gauge::IconElement unit2 = {
        {gauge::ElementKind::Icon, kLightFlags, 139, 56, nullptr, &UpdateFlagIconCb<2>, 0.0},
        kUpdateFlagUnit2Bitmap,
        2,
    };
    static inline gauge::Element* const children[] = {&unit1.base, &unit2.base, nullptr};
    static inline gauge::StaticImageElement background = {
        {gauge::ElementKind::StaticImage, gauge::kImageErase, 0, 0, children, nullptr, 0.0},
        kUpdateFlagsBitmap};
};

// ---------------------------------------------------------------- battery-parallel switch

double BatParallelIconCb(gauge::Element*) {
    // A closed cover hides the switch, so its position is not consulted and picture 0 (bitmap
    // 6300) is shown.
    if (!small_gauge_state.BatParallelCover) return 0.0;
    // With the cover open, off gives 1 (bitmap 6301) and on gives 2 (bitmap 6302).
    return 1.0 + (ins_state.BatParallelOn ? 1.0 : 0.0);
}

// Flips the cover. The switch must be handled before the flip, because the test needs the cover
// state from before the click; opening the cover leaves the switch alone.
int32_t BatParallelCoverMcb(const gauge::PixPoint*, uint32_t) {
    // Closing the cover pushes the switch off; the published copy keeps its value until the
    // switch itself is next operated.
    if (small_gauge_state.BatParallelCover) ins_state.BatParallelOn = 0;
    small_gauge_state.BatParallelCover = small_gauge_state.BatParallelCover ? 0 : 1;
    return 0;
}

// Switching off is allowed whatever the cover state, but switching on needs the cover open. With
// the switch off and the cover closed, a click changes nothing and publishes nothing.
int32_t BatParallelSwitchMcb(const gauge::PixPoint*, uint32_t) {
    if (ins_state.BatParallelOn) {
        ins_state.BatParallelOn = 0;
        // The local flag drives the picture and this call updates the published copy, so both
        // change together on each switch operation.
        ShmSetBatParallel(0);
    } else if (small_gauge_state.BatParallelCover) {
        ins_state.BatParallelOn = 1;
        ShmSetBatParallel(1);
    }
    return 0;
}

// The icon has three pictures, matching the 0 to 2 that BatParallelIconCb returns. The cover area
// takes rows 60 to 100 and the switch area rows 103 to 167, so a click can never hit both.
struct BatParallelTables {
    static inline gauge::IconElement switch_icon = {
        {gauge::ElementKind::Icon, gauge::kImageTransparent | gauge::kImageErase, 0, 0, nullptr,
         &BatParallelIconCb, 0.0},
        kBatParallelBitmap,
        3,
    };
    static inline gauge::Element* const children[] = {&switch_icon.base, nullptr};
    static inline gauge::StaticImageElement background = {
        {gauge::ElementKind::StaticImage, gauge::kImageTransparent, 0, 0, children, nullptr, 0.0},
        kBatParallelBitmap};
    static inline const gauge::MouseRect mouse[] = {
        {gauge::MouseRectType::ChildFunc, 19, 60, 43, 41, gauge::kCursorHand, nullptr,
         gauge::kMouseLeftSingle, &BatParallelCoverMcb, 0},
        {gauge::MouseRectType::ChildFunc, 19, 103, 43, 65, gauge::kCursorHand, nullptr,
         gauge::kMouseLeftSingle, &BatParallelSwitchMcb, 0},
        kMouseEnd,
    };
};

// ---------------------------------------------------------------- panel-window icons

template <int Icon>
uint32_t& WindowId() {
    static_assert(Icon >= 0 && Icon < kPanelIconCount);
    return small_gauge_state.PanelWindowId[Icon];
}

// Runs its work only for the pre-install service. A string that yields no usable id leaves the
// slot at 0, so a later install gets another try.
template <int Icon>
void PanelIconGcb(gauge::GaugeHeader* gauge, int32_t service, uintptr_t) {
    if (service != gauge::kPreInstall) return;
    // The id is taken once; a later install of the same gauge keeps it.
    if (WindowId<Icon>() == 0 && gauge != nullptr && gauge->parameters != nullptr)
        WindowId<Icon>() = PanelWindowIdFromParameters(gauge->parameters);
}

template <int Icon>
int32_t PanelIconMcb(const gauge::PixPoint*, uint32_t) {
    const uint32_t id = WindowId<Icon>();
    // Still 0 when no install supplied a usable id; the click is then ignored.
    if (id == 0) return 0;
    gauge::PanelServices* panels = HostPanels();
    // The service table and its toggle entry are checked separately, since either may be null;
    // without them the click does nothing.
    if (panels != nullptr && panels->panel_window_toggle != nullptr) panels->panel_window_toggle(id);
    return 0;
}

// The click area covers the whole 19 by 19 gauge, and the left and right buttons do the same
// thing.
template <int Icon, uint32_t Bitmap, uint32_t Flags>
struct PanelIconTables {
    static inline gauge::StaticImageElement image = {
        {gauge::ElementKind::StaticImage, Flags, 0, 0, nullptr, nullptr, 0.0}, Bitmap};
    static inline const gauge::MouseRect mouse[] = {
        {gauge::MouseRectType::ChildFunc, 0, 0, kPanelIconSide, kPanelIconSide, gauge::kCursorHand, nullptr,
         gauge::kMouseLeftSingle | gauge::kMouseRightSingle, &PanelIconMcb<Icon>, 0},
        kMouseEnd,
    };
};

// Builds a header from addresses of static members, which outlive the call, so the returned
// pointers stay valid.
template <int Icon, uint32_t Bitmap, uint32_t Flags>
constexpr gauge::GaugeHeader PanelIconHeader(const char* name) {
    using T = PanelIconTables<Icon, Bitmap, Flags>;
    return {gauge::kGaugeHeaderVersion,
            name,
            &T::image.base,
            T::mouse,
            &PanelIconGcb<Icon>,
            kPanelIconSide,
            kPanelIconSide,
            nullptr,
            nullptr};
}

constexpr uint32_t kPlain = 0;
constexpr uint32_t kBright = gauge::kImageBright;
constexpr uint32_t kLuminous = gauge::kImageLuminous;

}  // namespace

gauge::GaugeHeader nav_mode_single_gauge = {gauge::kGaugeHeaderVersion,
                                            "NavModeSingle",
                                            &NavModeSingleTables::background.base,
                                            NavModeSingleTables::mouse,
                                            nullptr,
                                            59,
                                            kNavModeHeight,
                                            nullptr,
                                            nullptr};
gauge::GaugeHeader nav_mode_dual_gauge = {gauge::kGaugeHeaderVersion,
                                          "NavModeDual",
                                          &NavModeDualTables::background.base,
                                          NavModeDualTables::mouse,
                                          nullptr,
                                          100,
                                          kNavModeHeight,
                                          nullptr,
                                          nullptr};
gauge::GaugeHeader nav_mode_triple_gauge = {gauge::kGaugeHeaderVersion,
                                            "NavModeTriple",
                                            &NavModeTripleTables::background.base,
                                            NavModeTripleTables::mouse,
                                            nullptr,
                                            150,
                                            kNavModeHeight,
                                            nullptr,
                                            nullptr};
// The null mouse table makes this gauge display-only.
gauge::GaugeHeader update_flags_gauge = {gauge::kGaugeHeaderVersion,
                                         "UpdateFlags",
                                         &UpdateFlagsTables::background.base,
                                         nullptr,
                                         nullptr,
                                         231,
                                         126,
                                         nullptr,
                                         nullptr};
gauge::GaugeHeader bat_parallel_gauge = {
    gauge::kGaugeHeaderVersion, "BatParallel", &BatParallelTables::background.base,
    BatParallelTables::mouse,   nullptr,       kBatParallelWidth,
    kBatParallelHeight,         nullptr,       nullptr};

// Each icon gauge needs its own index from 0 to 8. Two gauges with one index would share a window
// id, and the first to install would decide it for both. The plain, bright and luminous forms of a
// panel icon are separate gauges, so each takes the id from its own parameter string.
gauge::GaugeHeader msu_panel_icon_gauge = PanelIconHeader<0, kMsuPanelIconBitmap, kPlain>("MsuPanelIcon");
gauge::GaugeHeader msu_panel_icon_b_gauge = PanelIconHeader<1, kMsuPanelIconBitmap, kBright>("MsuPanelIconB");
gauge::GaugeHeader msu_panel_icon_l_gauge =
    PanelIconHeader<2, kMsuPanelIconBitmap, kLuminous>("MsuPanelIconL");
gauge::GaugeHeader cdu_panel_icon_gauge = PanelIconHeader<3, kCduPanelIconBitmap, kPlain>("CduPanelIcon");
gauge::GaugeHeader cdu_panel_icon_b_gauge = PanelIconHeader<4, kCduPanelIconBitmap, kBright>("CduPanelIconB");
gauge::GaugeHeader cdu_panel_icon_l_gauge =
    PanelIconHeader<5, kCduPanelIconBitmap, kLuminous>("CduPanelIconL");
gauge::GaugeHeader adeu_panel_icon_gauge = PanelIconHeader<6, kAdeuPanelIconBitmap, kPlain>("AdeuPanelIcon");
gauge::GaugeHeader adeu_panel_icon_b_gauge =
    PanelIconHeader<7, kAdeuPanelIconBitmap, kBright>("AdeuPanelIconB");
gauge::GaugeHeader adeu_panel_icon_l_gauge =
    PanelIconHeader<8, kAdeuPanelIconBitmap, kLuminous>("AdeuPanelIconL");
