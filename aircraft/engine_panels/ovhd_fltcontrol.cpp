// The overhead flight control panel `ovhd_fltcontrol` (overhead_hydraulic.h).
#include "aircraft/core/host_link.h"
#include "aircraft/engine_panels/lamps.h"
#include "aircraft/engine_panels/overhead_hydraulic.h"
#include "aircraft/engine_panels/panel_tables.h"

namespace jet {
namespace {

// The hydraulic model's pressures and quantities: system A, system B, standby.
constexpr int kSystemA = 0;
constexpr int kSystemB = 1;
// Standby has no switch on this panel; its index serves just the two standby lamps.
constexpr int kStandby = 2;

// The comparison is strict: 1499 lights the lamp, 1500 does not.
constexpr int32_t kLowPressurePsi = 1500;
constexpr double kLowQuantityPercent = 10.0;
constexpr uint8_t kMachTrimTestLastLit = 3;  // MACH TRIM FAIL shows while the test count is at most this

// FLT CONTROL A and B: 0 ON (guard closed), 1 OFF, 2 STBY RUD; alternate flaps position: 0 OFF,
// 1 DOWN, 2 UP.
constexpr uint8_t kFltControlOn = 0;
constexpr uint8_t kFltControlOff = 1;
// The position doubles as the image number, and the low pressure lamps test for a value other than
// 0, so ON has to remain 0.
constexpr uint8_t kFltControlStandbyRudder = 2;
// OFF is 0 although it sits between UP and DOWN on the panel. The click boxes therefore spell out
// the order of positions and do not simply add or subtract 1.
constexpr uint8_t kAlternateFlapsOff = 0;
constexpr uint8_t kAlternateFlapsDown = 1;
constexpr uint8_t kAlternateFlapsUp = 2;

// Passed as a template argument to overhead_pre_draw, so it needs static storage. The flaps value
// is not read by any lamp or picture function in this file.
constexpr HostVar kPreDrawRefresh[] = {HostVar::kPanelLightsOn, HostVar::kTrailingEdgeFlaps,
                                       HostVar::kAnnunciatorSupply};

using H = HydraulicState;

// ---------------------------------------------------------------- lamps and pictures
double standby_low_pressure_lamp(gauge::Element*) {
    // The standby limit is a field of the hydraulic state, so it can vary at run time, unlike the
    // fixed limit used for systems A and B.
    return lamp_image(hydraulics.hydraulic_pressure[kStandby] < hydraulics.standby_low_pressure_threshold);
}

double standby_low_quantity_lamp(gauge::Element*) {
    // A quantity of 9.9 lights the lamp and exactly 10 leaves the condition false.
    return lamp_image(hydraulics.hydraulic_quantity[kStandby] < kLowQuantityPercent);
}

// A system's flight control LOW PRESSURE also lights with its switch off its ON position.
template <int System, uint8_t H::*Switch>
double flt_control_low_pressure_lamp(gauge::Element*) {
    // Either cause is enough. With 3000 psi and the switch at OFF (1) the condition is true; with
    // 1500 psi and ON (0) it is false.
    return lamp_image(hydraulics.hydraulic_pressure[System] < kLowPressurePsi || hydraulics.*Switch != 0);
}

double feel_diff_press_lamp(gauge::Element*) {
    // No state drives this lamp. Its condition is a constant false, so anything but a dark image
    // comes from lamp_image itself.
    return lamp_image(false);
}

double yaw_damper_lamp(gauge::Element*) {
    // The lamp follows the damper's availability, not its switch, so it can be lit while the
    // switch is on.
    return lamp_image(hydraulics.yaw_damper_available == 0);
}

double mach_trim_fail_lamp(gauge::Element*) {
    // Counts 0 to 3 light the lamp and 4 puts it out. Nothing in this file raises the count; a
    // click on the test button sets it back to 0.
    return lamp_image(hydraulics.flight_control_test_counter <= kMachTrimTestLastLit);
}

// Image 0 while the yaw damper switch is on. An outside program's toggle request waits for this
// picture's next draw, which carries it out and clears it.
double yaw_damper_switch_picture(gauge::Element*) {
    if (hydraulics.yaw_damper_toggle_request != 0) {
        // The toggle comes before the image is chosen, so the same draw already shows the new
        // position. Any nonzero request means one toggle, whatever its value.
        toggle_switch(hydraulics.yaw_damper_switch);
        // Without this the switch would flip again on every draw.
        hydraulics.yaw_damper_toggle_request = 0;
    }
    // The images are stored ON first, so the field is inverted: a switch value of 1 gives image 0.
    return hydraulics.yaw_damper_switch != 0 ? 0.0 : 1.0;
}

// ---------------------------------------------------------------- clicks
int32_t mach_trim_test_box(const gauge::PixPoint*, uint32_t event) {
    if (event != gauge::kMouseLeftSingle) return 0;
    // Setting the count to 0 starts the lamp's lit period again, even when a test is still
    // running. The check merely skips a needless write; the count ends at 0 either way.
    if (hydraulics.flight_control_test_counter != 0) hydraulics.flight_control_test_counter = 0;
    play_click(kCueToggleLight);
    return 0;
}

// The panel's own element chain, resolved once for its pre-draws.
ElementChain ovhd_fltcontrol_chain;

void ovhd_fltcontrol_callback(gauge::GaugeHeader* header, int32_t service, uintptr_t) {
    // This panel has no needles, so the overlay is the one element to switch and the unlit list is
    // empty. The lamps choose their dim or bright picture through their own image number.
    static constexpr int32_t kLit[] = {kOverlayElement};
    if (service == gauge::kPreDraw)
        overhead_pre_draw<kPreDrawRefresh, kLit, kNoElements>(header, ovhd_fltcontrol_chain);
}

// ---------------------------------------------------------------- tables
constexpr uint32_t kPanelBitmap = 7740;
constexpr uint32_t kOverlayBitmap = 7741;
// Seven lamps of three images each fill 7742 to 7762, and the yaw damper switch starts at 7763.
// Image numbers are added to these bases, so the sets must not overlap.
constexpr uint32_t kStandbyLowPressureBitmap = 7742;  // three images each: dark, lit dim, lit bright
constexpr uint32_t kFltControlBLowPressureBitmap = 7745;
constexpr uint32_t kFltControlALowPressureBitmap = 7748;
constexpr uint32_t kStandbyLowQuantityBitmap = 7751;
constexpr uint32_t kFeelDiffPressBitmap = 7754;
constexpr uint32_t kYawDamperLampBitmap = 7757;
constexpr uint32_t kMachTrimFailBitmap = 7760;
constexpr uint32_t kYawDamperSwitchBitmap = 7763;    // two images: ON, OFF
constexpr uint32_t kFltControlASwitchBitmap = 7765;  // three images each: ON, OFF, STBY RUD
constexpr uint32_t kFltControlBSwitchBitmap = 7768;
constexpr uint32_t kSpoilerBSwitchBitmap = 7771;  // two images each: ON, OFF
constexpr uint32_t kSpoilerASwitchBitmap = 7773;
// The two arm images are 7775 and 7776; the three position images follow from 7777.
constexpr uint32_t kAlternateFlapsArmBitmap = 7775;       // two images: OFF, ARM
constexpr uint32_t kAlternateFlapsPositionBitmap = 7777;  // three images: OFF, DOWN, UP

// Declared first but last in the chain, hence the nullptr. Each later element points back to one
// already defined, so a new element needs both its own follower list and a change to the list that
// should lead to it.
gauge::IconElement alternate_flaps_position =
    switch_element(196, 125, value_of<&hydraulics, &H::alternate_flaps_position_switch>,
                   kAlternateFlapsPositionBitmap, 3, nullptr);
gauge::Element* const after_alternate_flaps_arm[] = {&alternate_flaps_position.base, nullptr};
gauge::IconElement alternate_flaps_arm =
    switch_element(131, 109, value_of<&hydraulics, &H::alternate_flaps_switch>, kAlternateFlapsArmBitmap, 2,
                   after_alternate_flaps_arm);
gauge::Element* const after_spoiler_a[] = {&alternate_flaps_arm.base, nullptr};
// Spoiler index 0 is A and 1 is B; the mouse boxes below use the same numbers.
gauge::IconElement spoiler_a = switch_element(40, 175, value_of<&hydraulics, &H::spoiler_switch, 0>,
                                              kSpoilerASwitchBitmap, 2, after_spoiler_a);
gauge::Element* const after_spoiler_b[] = {&spoiler_a.base, nullptr};
gauge::IconElement spoiler_b = switch_element(76, 175, value_of<&hydraulics, &H::spoiler_switch, 1>,
                                              kSpoilerBSwitchBitmap, 2, after_spoiler_b);
gauge::Element* const after_flt_control_b[] = {&spoiler_b.base, nullptr};
gauge::IconElement flt_control_b = switch_element(90, 32, value_of<&hydraulics, &H::flt_control_b_switch>,
                                                  kFltControlBSwitchBitmap, 3, after_flt_control_b);
gauge::Element* const after_flt_control_a[] = {&flt_control_b.base, nullptr};
gauge::IconElement flt_control_a = switch_element(31, 32, value_of<&hydraulics, &H::flt_control_a_switch>,
                                                  kFltControlASwitchBitmap, 3, after_flt_control_a);
gauge::Element* const after_yaw_damper_switch[] = {&flt_control_a.base, nullptr};
// This picture has its own function in place of value_of, because the images are inverted and the
// draw also carries out a pending toggle. Using that function for a second element would change
// nothing but which draw takes the request.
gauge::IconElement yaw_damper_switch =
    switch_element(96, 301, yaw_damper_switch_picture, kYawDamperSwitchBitmap, 2, after_yaw_damper_switch);
gauge::Element* const after_mach_trim_fail[] = {&yaw_damper_switch.base, nullptr};
gauge::IconElement mach_trim_fail =
    lamp_element(180, 288, mach_trim_fail_lamp, kMachTrimFailBitmap, after_mach_trim_fail);
gauge::Element* const after_yaw_damper_lamp[] = {&mach_trim_fail.base, nullptr};
// The suffix keeps the element's name apart from the lamp function, which already uses
// yaw_damper_lamp in this namespace.
gauge::IconElement yaw_damper_lamp_element =
    lamp_element(54, 279, yaw_damper_lamp, kYawDamperLampBitmap, after_yaw_damper_lamp);
gauge::Element* const after_feel_diff_press[] = {&yaw_damper_lamp_element.base, nullptr};
gauge::IconElement feel_diff_press =
    lamp_element(150, 207, feel_diff_press_lamp, kFeelDiffPressBitmap, after_feel_diff_press);
gauge::Element* const after_standby_low_quantity[] = {&feel_diff_press.base, nullptr};
gauge::IconElement standby_low_quantity =
    lamp_element(161, 32, standby_low_quantity_lamp, kStandbyLowQuantityBitmap, after_standby_low_quantity);
gauge::Element* const after_flt_control_a_low[] = {&standby_low_quantity.base, nullptr};
// The system index and the switch must belong together, since nothing in the template checks that
// the pair matches.
gauge::IconElement flt_control_a_low =
    lamp_element(36, 125, flt_control_low_pressure_lamp<kSystemA, &H::flt_control_a_switch>,
                 kFltControlALowPressureBitmap, after_flt_control_a_low);
gauge::Element* const after_flt_control_b_low[] = {&flt_control_a_low.base, nullptr};
gauge::IconElement flt_control_b_low =
    lamp_element(78, 125, flt_control_low_pressure_lamp<kSystemB, &H::flt_control_b_switch>,
                 kFltControlBLowPressureBitmap, after_flt_control_b_low);
gauge::Element* const after_standby_low_pressure[] = {&flt_control_b_low.base, nullptr};
gauge::IconElement standby_low_pressure =
    lamp_element(161, 52, standby_low_pressure_lamp, kStandbyLowPressureBitmap, after_standby_low_pressure);
gauge::Element* const after_overlay[] = {&standby_low_pressure.base, nullptr};
gauge::StaticImageElement overlay = overlay_element(kOverlayBitmap, after_overlay);
gauge::Element* const after_panel[] = {&overlay.base, nullptr};
gauge::StaticImageElement panel = picture_element(0, 0, kPanelBitmap, after_panel);

// FLT CONTROL: the upper box steps towards STBY RUD, the lower one back towards ON. The alternate
// flaps position switch passes through OFF between UP and DOWN. Every click sounds, at a stop too.
template <uint8_t H::*Switch>
constexpr auto kTowardsStandbyRudder =
    three_position_box<&hydraulics, Switch, kFltControlOn, kFltControlOff, kFltControlStandbyRudder>;
// The same three positions in reverse order make the box step the other way. From STBY RUD (2) one
// click gives OFF (1) and the next gives ON (0), where further clicks leave it.
template <uint8_t H::*Switch>
constexpr auto kBackTowardsOn =
    three_position_box<&hydraulics, Switch, kFltControlStandbyRudder, kFltControlOff, kFltControlOn>;

// Each FLT CONTROL pair splits its switch at row 73, as 32 plus 41 rows ends there. The upper
// alternate flaps box runs DOWN, OFF, UP (1, 0, 2) and the lower one the reverse. The yaw damper
// box flips the field at once, whereas an outside request waits for the draw.
const gauge::MouseRect kMouse[] = {
    mouse_box(31, 32, 40, 41, kTowardsStandbyRudder<&H::flt_control_a_switch>),
    mouse_box(31, 73, 40, 41, kBackTowardsOn<&H::flt_control_a_switch>),
    mouse_box(90, 32, 40, 41, kTowardsStandbyRudder<&H::flt_control_b_switch>),
    mouse_box(90, 73, 40, 41, kBackTowardsOn<&H::flt_control_b_switch>),
    mouse_box(131, 109, 39, 77, toggle_box<&hydraulics, &H::alternate_flaps_switch>),
    mouse_box(191, 122, 24, 25,
              three_position_box<&hydraulics, &H::alternate_flaps_position_switch, kAlternateFlapsDown,
                                 kAlternateFlapsOff, kAlternateFlapsUp>),
    mouse_box(191, 148, 24, 25,
              three_position_box<&hydraulics, &H::alternate_flaps_position_switch, kAlternateFlapsUp,
                                 kAlternateFlapsOff, kAlternateFlapsDown>),
    mouse_box(40, 175, 40, 83, toggle_box<&hydraulics, &H::spoiler_switch, 0>),
    mouse_box(76, 175, 40, 83, toggle_box<&hydraulics, &H::spoiler_switch, 1>),
    mouse_box(91, 297, 24, 51, toggle_box<&hydraulics, &H::yaw_damper_switch>),
    mouse_box(135, 289, 28, 29, mach_trim_test_box),
    kMouseTableEnd,
};
// Eleven boxes and the end row make 12; kFltMouseRows has to change with the table.
static_assert(sizeof kMouse / sizeof kMouse[0] == kFltMouseRows + 1);

}  // namespace

// The gauge's entry point for the rest of the program: chain head, mouse table, callback and size.
// The name string and the object stay outside the unnamed namespace's private parts.
gauge::GaugeHeader ovhd_fltcontrol_gauge = {
    gauge::kGaugeHeaderVersion, "ovhd_fltcontrol",     &panel.base, kMouse,  ovhd_fltcontrol_callback,
    kOvhdFltControlWidth,       kOvhdFltControlHeight, nullptr,     nullptr,
};

}  // namespace jet
