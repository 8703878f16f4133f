// The gear warning lights `gear_lights` and the gear position lines `ldg_gear` (flap_gear.h).
#include <cstdio>

#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/fsuipc_link.h"
#include "aircraft/core/host_link.h"
#include "aircraft/engine_panels/flap_gear.h"
#include "aircraft/engine_panels/lamps.h"

namespace jet {

// Drives two separate gear displays. The warning lights work wholly at pre-draw: host variables
// are refreshed, a red and a green condition are worked out, and the matching lamp copies are
// shown. The position lines work in two steps: the pre-update reads the handle and three gear
// words over FSUIPC and stores the counter and disagreement flag in `gear_indicator`, and the
// pre-draw turns that state into visible elements. Clicks only change state, which the next draw
// or update picks up. Both displays address their elements by number, so the chains built here
// must keep their order.
GearIndicatorState gear_indicator;

namespace {

// ---------------------------------------------------------------- gear_lights
constexpr double kThrustLeverRetarded = 2000.0;

// Refreshed in one call at the start of gear_lamps, since host_value is then used to read the gear
// and lever figures. A variable newly read there belongs in this list too.
constexpr HostVar kGearLightsRefresh[] = {HostVar::kGearPosition, HostVar::kTrailingEdgeFlaps,
                                          HostVar::kThrottle1Lever, HostVar::kThrottle2Lever};

// Either source is enough: a dead lamp bus still leaves the lamps lit while the panel is powered.
bool any_lamp_power() {
    const ElectricalState& e = electrical;
    return e.lamp_bus_volts > kBusPoweredAbove || panel_powered();
}

// Red while the gear is in transit, or up with thrust lever 1 retarded; green down and locked. In
// TEST both bright copies show on any lamp power, the dim ones never.
// The two gauges' own element chains, resolved once for their pre-draws.
ElementChain gear_lights_chain;
// Kept apart from the other chain because element numbers mean different things in the two gauges:
// 0 is the lights' background in one and the lines' panel in the other.
ElementChain ldg_gear_chain;

// Shows at most one colour outside TEST, as the transit range ends just where green begins, at
// kGearDown. A gear at exactly 0 with lever 1 at 1500 is red; with the lever at 2000 it is dark,
// the comparison being strict. A position above 0 and up to 1 lights neither lamp.
void gear_lamps(ElementList first) {
    refresh_host_values<kGearLightsRefresh>();
    const double gear = host_value(HostVar::kGearPosition);
    const bool red = (gear > 1.0 && gear < kGearDown) ||
                     (gear == 0.0 && host_value(HostVar::kThrottle1Lever) < kThrustLeverRetarded);
    const bool green = gear >= kGearDown;
    // This branch settles all four copies and returns, so the gear position has no say in TEST.
    // With lamp_test at zero everything is hidden, even with the gear down.
    if (display_gates.lamp_mode == kLampModeTest) {
        const bool lit = display_gates.lamp_test != 0 && any_lamp_power();
        for (int32_t n : {kGearGreenDim, kGearRedDim}) hide_element(first, n);
        for (int32_t n : {kGearGreenBright, kGearRedBright}) show_element_when(first, n, lit);
        return;
    }
    // Both pairs are set at each draw, lit or not, so copies left showing by TEST are dealt with
    // as soon as the mode changes.
    apply_lamp_pair(first, kGearRedDim, kGearRedBright, red, any_lamp_power());
    apply_lamp_pair(first, kGearGreenDim, kGearGreenBright, green, any_lamp_power());
}

// Clears the shared throttle sound state and nothing else; the red lamp stays lit for as long as
// its condition holds.
int32_t horn_silence_box(const gauge::PixPoint*, uint32_t event) {
    if (event == gauge::kMouseLeftSingle) aural_effects.throttle_sound_state = 0;
    return 0;
}

constexpr uint32_t kGearLightsBitmap = 4310;
constexpr uint32_t kGreenDimBitmap = 4311;
constexpr uint32_t kRedDimBitmap = 4312;
constexpr uint32_t kGreenBrightBitmap = 4313;
constexpr uint32_t kRedBrightBitmap = 4314;
// The lamps start hidden, so none shows before the first pre-draw has decided.
constexpr uint32_t kLampFlags = gauge::kImageHidden;

// The elements are defined from the last to the first because each child list needs the address of
// its successor. Read from the background the order is green dim, red dim, green bright, red
// bright, and the kGear... element numbers count along it.
gauge::StaticImageElement red_bright = {
    {gauge::ElementKind::StaticImage, kLampFlags | gauge::kImageBright, 0, 0, nullptr, nullptr, 0.0},
    kRedBrightBitmap};
gauge::Element* const after_green_bright[] = {&red_bright.base, nullptr};
// Placed at y 23 like its dim copy, so that changing brightness does not move the lamp.
gauge::StaticImageElement green_bright = {{gauge::ElementKind::StaticImage, kLampFlags | gauge::kImageBright,
                                           0, 23, after_green_bright, nullptr, 0.0},
                                          kGreenBrightBitmap};
gauge::Element* const after_red_dim[] = {&green_bright.base, nullptr};
gauge::StaticImageElement red_dim = {
    {gauge::ElementKind::StaticImage, kLampFlags, 0, 0, after_red_dim, nullptr, 0.0}, kRedDimBitmap};
gauge::Element* const after_green_dim[] = {&red_dim.base, nullptr};
gauge::StaticImageElement green_dim = {
    {gauge::ElementKind::StaticImage, kLampFlags, 0, 23, after_green_dim, nullptr, 0.0}, kGreenDimBitmap};
gauge::Element* const after_gear_lights_background[] = {&green_dim.base, nullptr};
gauge::StaticImageElement gear_lights_background = {
    {gauge::ElementKind::StaticImage, 0, 0, 0, after_gear_lights_background, nullptr, 0.0},
    kGearLightsBitmap};

// The box covers the top 23 rows, where the red lamp sits; the green lamp starts at row 23, below
// it.
const gauge::MouseRect kGearLightsMouse[] = {
    {gauge::MouseRectType::ChildFunc, 0, 0, 30, 23, gauge::kCursorHand, nullptr, gauge::kMouseLeftSingle,
     horn_silence_box, 0},
    {gauge::MouseRectType::End, 0, 0, 0, 0, gauge::kCursorNone, nullptr, 0, nullptr, 0},
};

// ---------------------------------------------------------------- ldg_gear
constexpr uint32_t kGearWordOffsets[4] = {0x0BE8, 0x0BEC, 0x0BF0, 0x0BF4};

// Runs once per pre-update and leaves everything gear_lines needs in `gear_indicator`; the draw
// itself does no FSUIPC traffic.
void read_gear_words() {
    GearIndicatorState& g = gear_indicator;
    // The loop index is also the GearWord index, so the offsets must stand in that enum's order.
    // The reads are requests that the exchange below carries out together, so the words must not
    // be used before it.
    for (int word = 0; word < 4; ++word) fsuipc_read(kGearWordOffsets[word], g.gear_words[word]);
    fsuipc_exchange();
    const int32_t handle = g.gear_words[kGearHandleWord];
    // A move is noticed by comparison with the handle seen at the previous update. The copy must
    // be renewed here, or the counter would be reset at each update and the lines would never time
    // out.
    if (handle != g.gear_handle_copy) {
        g.gear_light_counter = 0;
        g.gear_handle_copy = handle;
    }
    // Comes after the reset, so the update that notices a move leaves the counter at 1. Once at
    // the limit it stays there, which gear_lines reads as time expired.
    if (g.gear_light_counter < kGearLinesShownUpdates) ++g.gear_light_counter;
    // The comparison is exact, so a gear in travel counts as disagreeing until its word equals the
    // handle's.
    g.gear_disagree = handle != g.gear_words[kNoseGearWord] || handle != g.gear_words[kLeftGearWord] ||
                      handle != g.gear_words[kRightGearWord];
}

// Maps the drawing order nose, left, right to the words read from FSUIPC. kLineStyle and the names
// in gear_name use the same order.
constexpr GearWord kWordOfGear[3] = {kNoseGearWord, kLeftGearWord, kRightGearWord};
// Element 0 is the panel and each gear owns four elements after it: the nose has 1 to 4, the left
// gear 5 to 8, the right gear 9 to 12.
constexpr int32_t first_line(int gear) {
    return 1 + 4 * gear;
}

// One line of a gear: its lit or its unlit copy.
void show_line(ElementList first, int32_t lit_element, int32_t unlit_element, bool lit) {
    show_element_when(first, lit_element, lit);
    show_element_when(first, unlit_element, !lit);
}

// Shown for 540 updates after the handle moved, while a gear disagrees, or always on request:
// down and locked lights the lower (green) line, a gear away from the handle the upper (red) one.
void gear_lines(ElementList first) {
    const GearIndicatorState& g = gear_indicator;
    // Any one reason is enough. A gear that stops short of the handle's position therefore keeps
    // the display up after the counter has run out.
    const bool shown = g.gear_lights_always_on != 0 || g.gear_light_counter != kGearLinesShownUpdates ||
                       g.gear_disagree != 0;
    if (!shown) {
        // Hides the panel picture as well as the twelve lines, so nothing of the gauge remains.
        for (int32_t n = 0; n < kLdgGearElements; ++n) hide_element(first, n);
        return;
    }
    show_element(first, 0);
    // Without lamp bus voltage both conditions below are false and each line shows its unlit copy,
    // while the panel stays visible.
    const bool powered = electrical.lamp_bus_volts != 0;
    const int32_t handle = g.gear_words[kGearHandleWord];
    for (int gear = 0; gear < 3; ++gear) {
        const int32_t position = g.gear_words[kWordOfGear[gear]];
        const int32_t line = first_line(gear);
        // Locked is decided first and rules out `away`. With the handle just raised and a gear
        // still at kGearDown, the lower line stays lit; once the gear leaves that position the
        // upper one takes over, until the word equals the handle's. A gear up with the handle up
        // lights neither.
        const bool locked = powered && position == kGearDown;
        const bool away = powered && !locked && position != handle;
        show_line(first, line + kUpperLit, line + kUpperUnlit, away);
        show_line(first, line + kLowerLit, line + kLowerUnlit, locked);
    }
}

// The choice is stored in the shared state and survives later handle moves; a second click returns
// the display to its timed behaviour.
int32_t always_on_box(const gauge::PixPoint*, uint32_t event) {
    if (event == gauge::kMouseLeftSingle) toggle_switch(gear_indicator.gear_lights_always_on);
    return 0;
}

// Each line element draws its gear's name.
template <int Gear>
double gear_name(gauge::Element* element) {
    static constexpr const char* kNames[3] = {"NOSE GEAR", "LEFT GEAR", "RIGHT GEAR"};
    // Valid only for string elements, whose `base` is what the chain points at. Use this callback
    // on no other kind.
    auto* text = reinterpret_cast<gauge::StringElement*>(element);
    // line() builds the elements without a text buffer, hence the null test. The size passed
    // allows for the terminating zero, so the buffer must hold max_chars + 1 characters.
    if (text->text != nullptr) std::snprintf(text->text, text->max_chars + 1, "%s", kNames[Gear]);
    return 0.0;
}

constexpr uint32_t kLdgGearBitmap = 4320;
constexpr uint32_t kLineChars = 16;
constexpr const char* kLineFont = "Glass Gauge";
constexpr uint32_t kLineAlign = gauge::kAlignLeft | gauge::kAlignCenterV | gauge::kAlignSingleLine;
// The left gear's lines end where the right gear's begin: small lettering keeps both whole.
constexpr int32_t kLineHeight = 9;

// One row per gear. The left row starts at x 14 and is 45 wide, so it ends at 59, the x of the
// right row; widening it would make the two overlap.
struct LineStyle {
    int32_t x;
    int32_t upper_y;
    int32_t lower_y;
    int32_t width;
    uint32_t red;  // 0x00BBGGRR
    uint32_t green;
};
constexpr LineStyle kLineStyle[3] = {
    {37, 1, 21, 126, 0x000000F0, 0x0000D800},   // nose
    {14, 40, 61, 45, 0x000000F0, 0x0000D300},   // left
    {59, 41, 61, 140, 0x000000F5, 0x0000E000},  // right
};
constexpr uint32_t kUnlitUpper = 0x00202024;  // near-black greys
constexpr uint32_t kUnlitLower = 0x00202420;
constexpr uint32_t kLineBack = 0x00000000;

// Builds one of a gear's four copies. The upper pair shares one position and the lower pair
// another, so a lit copy replaces its unlit one in place. For the left gear kLowerLit gives y 61
// in 0x0000D300, and kUpperUnlit gives y 40 in the grey 0x00202024.
constexpr gauge::StringElement line(int gear, int32_t kind, gauge::ElementCallback callback,
                                    gauge::Element* const* next) {
    const LineStyle& s = kLineStyle[gear];
    const bool upper = kind == kUpperLit || kind == kUpperUnlit;
    const bool lit = kind == kUpperLit || kind == kLowerLit;
    const uint32_t colour = lit ? (upper ? s.red : s.green) : (upper ? kUnlitUpper : kUnlitLower);
    return {{gauge::ElementKind::String, 0, s.x, upper ? s.upper_y : s.lower_y, next, callback, 0.0},
            s.width,
            kLineHeight,
            kLineChars,
            kLineFont,
            700,
            kLineAlign,
            colour,
            kLineBack,
            nullptr,
            nullptr};
}

// Defined from the tail upwards, each list pointing at an element that already exists. From the
// panel down, each gear contributes upper lit, upper unlit, lower lit, lower unlit. The left lower
// lit line is thus element 7, and this one is element 12, the last; moving an element would make
// show_line switch the wrong one.
gauge::StringElement right_lower_unlit = line(kRightGear, kLowerUnlit, gear_name<kRightGear>, nullptr);
gauge::Element* const after_right_lower_lit[] = {&right_lower_unlit.base, nullptr};
gauge::StringElement right_lower_lit =
    line(kRightGear, kLowerLit, gear_name<kRightGear>, after_right_lower_lit);
gauge::Element* const after_right_upper_unlit[] = {&right_lower_lit.base, nullptr};
gauge::StringElement right_upper_unlit =
    line(kRightGear, kUpperUnlit, gear_name<kRightGear>, after_right_upper_unlit);
gauge::Element* const after_right_upper_lit[] = {&right_upper_unlit.base, nullptr};
gauge::StringElement right_upper_lit =
    line(kRightGear, kUpperLit, gear_name<kRightGear>, after_right_upper_lit);
gauge::Element* const after_left_lower_unlit[] = {&right_upper_lit.base, nullptr};
gauge::StringElement left_lower_unlit =
    line(kLeftGear, kLowerUnlit, gear_name<kLeftGear>, after_left_lower_unlit);
gauge::Element* const after_left_lower_lit[] = {&left_lower_unlit.base, nullptr};
gauge::StringElement left_lower_lit = line(kLeftGear, kLowerLit, gear_name<kLeftGear>, after_left_lower_lit);
gauge::Element* const after_left_upper_unlit[] = {&left_lower_lit.base, nullptr};
gauge::StringElement left_upper_unlit =
    line(kLeftGear, kUpperUnlit, gear_name<kLeftGear>, after_left_upper_unlit);
gauge::Element* const after_left_upper_lit[] = {&left_upper_unlit.base, nullptr};
gauge::StringElement left_upper_lit = line(kLeftGear, kUpperLit, gear_name<kLeftGear>, after_left_upper_lit);
gauge::Element* const after_nose_lower_unlit[] = {&left_upper_lit.base, nullptr};
gauge::StringElement nose_lower_unlit =
    line(kNoseGear, kLowerUnlit, gear_name<kNoseGear>, after_nose_lower_unlit);
gauge::Element* const after_nose_lower_lit[] = {&nose_lower_unlit.base, nullptr};
gauge::StringElement nose_lower_lit = line(kNoseGear, kLowerLit, gear_name<kNoseGear>, after_nose_lower_lit);
gauge::Element* const after_nose_upper_unlit[] = {&nose_lower_lit.base, nullptr};
gauge::StringElement nose_upper_unlit =
    line(kNoseGear, kUpperUnlit, gear_name<kNoseGear>, after_nose_upper_unlit);
gauge::Element* const after_nose_upper_lit[] = {&nose_upper_unlit.base, nullptr};
gauge::StringElement nose_upper_lit = line(kNoseGear, kUpperLit, gear_name<kNoseGear>, after_nose_upper_lit);
gauge::Element* const after_ldg_gear_panel[] = {&nose_upper_lit.base, nullptr};
gauge::StaticImageElement ldg_gear_panel = {
    {gauge::ElementKind::StaticImage, 0, 0, 0, after_ldg_gear_panel, nullptr, 0.0}, kLdgGearBitmap};

// Covers the area from the top left corner, so a click on any line toggles the same switch.
const gauge::MouseRect kLdgGearMouse[] = {
    {gauge::MouseRectType::ChildFunc, 0, 0, 199, 97, gauge::kCursorHand, nullptr, gauge::kMouseLeftSingle,
     always_on_box, 0},
    {gauge::MouseRectType::End, 0, 0, 0, 0, gauge::kCursorNone, nullptr, 0, nullptr, 0},
};

}  // namespace

void gear_lights_gauge_callback(gauge::GaugeHeader* header, int32_t service, uintptr_t) {
    if (service == gauge::kPreDraw && header != nullptr)
        gear_lamps(element_chain(gear_lights_chain, header->elements));
}

// The reading is tied to updates and the showing to draws, so the counter measures updates however
// often the gauge is drawn. Only the draw branch uses the header, so only it tests for null.
void ldg_gear_gauge_callback(gauge::GaugeHeader* header, int32_t service, uintptr_t) {
    if (service == gauge::kPreUpdate) {
        read_gear_words();
    } else if (service == gauge::kPreDraw && header != nullptr) {
        gear_lines(element_chain(ldg_gear_chain, header->elements));
    }
}

gauge::GaugeHeader gear_lights_gauge = {
    gauge::kGaugeHeaderVersion,
    "gear_lights",
    &gear_lights_background.base,
    kGearLightsMouse,
    gear_lights_gauge_callback,
    kGearLightsWidth,
    kGearLightsHeight,
    nullptr,
    nullptr,
};

// The root must be the panel picture, since gear_lines treats element 0 as the panel.
gauge::GaugeHeader ldg_gear_gauge = {
    gauge::kGaugeHeaderVersion,
    "ldg_gear",
    &ldg_gear_panel.base,
    kLdgGearMouse,
    ldg_gear_gauge_callback,
    kLdgGearWidth,
    kLdgGearHeight,
    nullptr,
    nullptr,
};

}  // namespace jet
