// The small pedestal and side panels: weather radar control, memory unit, the two instrument
// transfer panels and the diagnostic readout.
#include "aircraft/flight_instruments/pedestal_panels.h"

#include <cmath>

#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/host_link.h"
#include "aircraft/engine_panels/lamps.h"
#include "aircraft/engine_panels/panel_tables.h"

namespace jet {

// Runs five small cockpit gauges: each has a fixed chain of picture, pointer or text elements, a
// mouse table and a callback, tied together by a gauge header at the end. Mouse handlers change
// the shared state in `pedestal_panels`, `radios` and `panel_switches`; nothing is redrawn from
// the handlers themselves. On the next pre-draw the callback shows or hides elements by their
// index in the chain, while value callbacks on the elements read the same state for pointers,
// wheels, levers and text. The element indices used by the callbacks must therefore stay in step
// with the order in which the chains are linked.
PedestalPanelState pedestal_panels;

namespace {

// Each gauge's own element chain, resolved once and kept until the index changes.
ElementChain radar_chain;
// Each chain belongs to one gauge, since the callbacks hand it their own element list; sharing one
// between two gauges would mix up their indices.
ElementChain memory_chain;
ElementChain fo_gyro_chain;
ElementChain gyro_capt_chain;
ElementChain test_chain;

inline constexpr const char* kCuePdcsButton = "zk732_pdcs_button";
// This is also the stride between buttons, both in the element chain and in the bitmap numbers, so
// a fourth picture would mean renumbering both.
constexpr int32_t kButtonPictures = 3;  // released, pressed, pressed and lit
constexpr int32_t kRadarButtons = 5;

// ---------------------------------------------------------------- radar
void radar_pre_draw(const ElementList& chain) {
    // One lighting result decides both the overlay and which of the two pressed pictures is used,
    // so a selected button cannot look lit while the overlay is dark.
    const bool lit = lighting_lit(panel_powered(), LightingGroup::Pedestal);
    show_element_when(chain, kOverlayElement, lit);
    // Exactly one of a button's three pictures is shown. With radar_mode 2, the third button hides
    // its released picture at kRadarFirstButton + 6 and shows +7 when unlit or +8 when lit, while
    // the other four show their released ones. A mode outside 0..4 leaves all five released.
    for (int32_t k = 0; k < kRadarButtons; ++k) {
        const int32_t released = kRadarFirstButton + kButtonPictures * k;
        const bool selected = pedestal_panels.radar_mode == k;
        show_element_when(chain, released, !selected);
        show_element_when(chain, released + 1, selected && !lit);
        show_element_when(chain, released + 2, selected && lit);
    }
}

// The knobs take every event that reaches them: a held button keeps stepping.
template <int16_t PedestalPanelState::*Knob, int16_t (*Step)(int16_t, int32_t), int Direction>
int32_t radar_knob(const gauge::PixPoint*, uint32_t) {
    // The step function carries the whole range rule of the knob (stop at the ends or wrap), so
    // this handler writes back whatever it returns without a check of its own.
    pedestal_panels.*Knob = Step(pedestal_panels.*Knob, Direction);
    return 0;
}

// The range selector moves between 0 and kRadarRangeHighest. Its mouse areas do not repeat, unlike
// those of the knobs, so one click asks for one stop.
template <int Direction>
int32_t radar_range(const gauge::PixPoint*, uint32_t) {
    step_selector(pedestal_panels.radar_range_selector, Direction, uint8_t{0}, kRadarRangeHighest);
    return 0;
}

// A mode button selects its mode, and clicks even when the mode was selected already.
template <uint8_t Mode>
int32_t radar_mode_button(const gauge::PixPoint*, uint32_t) {
    // The stored mode is compared with the button's position in radar_pre_draw, so the mode
    // constants have to number the buttons in chain order: OFF, STBY, WX, CYC, MAP.
    pedestal_panels.radar_mode = Mode;
    play_click(kCuePdcsButton);
    return 0;
}

// ---------------------------------------------------------------- memory
constexpr int32_t kMemoryLitElements[] = {2, 4, 6, 8};
// Index 0 is the face, and each wheel then adds its unlit picture followed by its lit one, which
// gives the odd numbers here and the even ones above. Relinking the wheels means changing both
// lists.
constexpr int32_t kMemoryUnlitElements[] = {1, 3, 5, 7};

// Wheel is 0..3 from left to right. The digit lives in `radios`, not in `pedestal_panels`, and the
// reference makes the step land directly in the array that the wheel pictures read.
template <int Wheel, int Direction>
int32_t memory_wheel(const gauge::PixPoint*, uint32_t) {
    uint8_t& digit = radios.memory_digits[Wheel];
    digit = step_memory_digit(digit, Direction);
    return 0;
}

// ---------------------------------------------------------------- transfer panels
// The first officer's pair: each lever is two pictures, one of them shown.
void fo_gyro_pre_draw(const ElementList& chain) {
    show_element_when(chain, kOverlayElement, lighting_lit(panel_powered(), LightingGroup::Pedestal));
    // Only the value 1 counts as AUX. Any other value shows the lever at 2, so one picture of each
    // pair is visible whatever the switch holds.
    const bool vertical_aux = panel_switches.fo_gyro_switch_1 == 1;
    const bool vhf_nav_aux = panel_switches.fo_gyro_switch_2 == 1;
    show_element_when(chain, kFoGyroVerticalOnAux, vertical_aux);
    show_element_when(chain, kFoGyroVerticalOn2, !vertical_aux);
    show_element_when(chain, kFoGyroVhfNavOnAux, vhf_nav_aux);
    show_element_when(chain, kFoGyroVhfNavOn2, !vhf_nav_aux);
}

// The transfer switches sound whatever sound_enabled says.
template <int32_t PanelSwitchState::*Switch>
int32_t fo_gyro_toggle(const gauge::PixPoint*, uint32_t) {
    // The lever itself does not move here; fo_gyro_pre_draw swaps its two pictures on the next
    // pre-draw.
    toggle_switch(panel_switches.*Switch);
    play_click_ungated(kCueToggleLight);
    return 0;
}

// The captain's counterpart of fo_gyro_toggle works on the byte-sized switches in
// `pedestal_panels`. Their levers are icons that read the switch as a picture index, so no
// pre-draw code has to follow the change.
template <uint8_t PedestalPanelState::*Switch>
int32_t capt_toggle(const gauge::PixPoint*, uint32_t) {
    toggle_switch(pedestal_panels.*Switch);
    play_click_ungated(kCueToggleLight);
    return 0;
}

// The compass lever answers to the right button, unlike the other two levers on this panel, and
// ignores every other event. It changes the switch in `radios` that capt_compass_lever displays.
int32_t capt_compass(const gauge::PixPoint*, uint32_t event) {
    if (event != gauge::kMouseRightSingle) return 0;
    toggle_switch(radios.gyro_true_switch);
    play_click_ungated(kCueToggleLight);
    return 0;
}

// ---------------------------------------------------------------- test readout
// Writes `text` and a terminator into `out`, never more than `size` bytes.
void put_text(char* out, size_t size, const char* text) {
    if (out == nullptr || size == 0) return;
    size_t i = 0;
    // Testing i + 1 < size keeps one byte back for the terminator: a size of 9 takes an
    // eight-character line whole, and a size of 1 gives just the terminator. Longer text is cut,
    // not refused.
    for (; i + 1 < size && text[i] != '\0'; ++i) out[i] = text[i];
    out[i] = '\0';
}

// The work is done as a side effect: the callback rewrites the element's text buffer, and the
// returned 0 carries no reading. The cast is valid only on an element that is the base of a
// StringElement, so this must not be attached to any other kind.
double cg_text_value(gauge::Element* element) {
    auto* text = reinterpret_cast<gauge::StringElement*>(element);
    // The size passed is max_chars + 1, so a buffer behind this pointer must have room for the
    // terminator beyond max_chars.
    if (text->text != nullptr)
        format_cg_line(text->text, text->max_chars + 1, host_value(HostVar::kCentreOfGravityFraction));
    return 0;
}
// Works like cg_text_value, but takes the temperature from the aircraft's own `air` state, so it
// needs no host refresh before drawing.
double tat_text_value(gauge::Element* element) {
    auto* text = reinterpret_cast<gauge::StringElement*>(element);
    if (text->text != nullptr) format_tat_line(text->text, text->max_chars + 1, air.total_air_temperature);
    return 0;
}

// The readout's visibility is not consulted, so the same click both hides it and brings it back.
// No sound is played.
int32_t test_toggle(const gauge::PixPoint*, uint32_t) {
    toggle_switch(pedestal_panels.test_readout_visible);
    return 0;
}

}  // namespace

// ---------------------------------------------------------------- rules

int16_t step_radar_knob(int16_t value, int32_t direction) {
    // Only the sign of the direction matters, and 0 counts as up. Both ends are tested before the
    // arithmetic, so a value less than one step from an end lands exactly on it instead of passing
    // it.
    if (direction < 0)
        return value <= kRadarKnobStep ? int16_t{0} : static_cast<int16_t>(value - kRadarKnobStep);
    return value >= kRadarKnobHighest - kRadarKnobStep ? kRadarKnobHighest
                                                       : static_cast<int16_t>(value + kRadarKnobStep);
}

// This knob goes round instead of stopping: down from 0 gives kRadarStabTurn, and up from
// kRadarStabTurn gives 0. Both ends are therefore values of their own, each one click from the
// other.
int16_t step_radar_stab(int16_t value, int32_t direction) {
    // Testing against a whole step, not against 0, keeps a value smaller than one step from going
    // negative; it wraps to the top instead.
    if (direction < 0)
        return value < kRadarKnobStep ? kRadarStabTurn : static_cast<int16_t>(value - kRadarKnobStep);
    return value >= kRadarStabTurn ? int16_t{0} : static_cast<int16_t>(value + kRadarKnobStep);
}

// TILT is signed and runs to the same limit on both sides of 0; at the limit a further step
// returns the value unchanged. The test looks at the value before the step, so the limit is met
// exactly when the value lies whole steps away from it.
int16_t step_radar_tilt(int16_t value, int32_t direction) {
    if (direction < 0) return value > -kRadarTiltLimit ? static_cast<int16_t>(value - kRadarTiltStep) : value;
    return value < kRadarTiltLimit ? static_cast<int16_t>(value + kRadarTiltStep) : value;
}

uint8_t step_memory_digit(uint8_t digit, int32_t direction) {
    // Zero has to be caught before subtracting, because the unsigned digit would otherwise turn
    // into 255. Down from 0 gives 9.
    if (direction < 0) return digit == 0 ? uint8_t{9} : static_cast<uint8_t>(digit - 1);
    // Anything from 9 upward goes to 0, so an up step also brings an out-of-range digit back onto
    // the wheel.
    return digit >= 9 ? uint8_t{0} : static_cast<uint8_t>(digit + 1);
}

// "TAT  " then the whole degrees as a space or minus and two digits.
void format_tat_line(char* out, size_t size, double total_air_temperature) {
    // This test must come before the clamp: fmin and fmax return their other argument when one is
    // NaN, so a NaN would otherwise be shown as 99.
    if (!std::isfinite(total_air_temperature)) return put_text(out, size, "TAT  ---");
    // The clamp bounds the value before it is cast to int and keeps the magnitude to two digits.
    // Truncation goes towards zero, so -7.9 becomes -7 and prints as "TAT  -07".
    const double t = std::trunc(std::fmax(-99.0, std::fmin(99.0, total_air_temperature)));
    const int whole = static_cast<int>(t);
    // The sign is split off because the digits are built from a magnitude. A reading such as -0.7
    // has already become 0 here and so prints without a minus.
    const int magnitude = whole < 0 ? -whole : whole;
    const char line[] = {'T',
                         'A',
                         'T',
                         ' ',
                         ' ',
                         whole < 0 ? '-' : ' ',
                         static_cast<char>('0' + magnitude / 10),
                         static_cast<char>('0' + magnitude % 10),
                         '\0'};
    put_text(out, size, line);
}

// "CG  " then the per cent of the mean aerodynamic chord in four places with one decimal.
void format_cg_line(char* out, size_t size, double centre_of_gravity_fraction) {
    // The finite test is made on the product, so it catches a NaN or infinite fraction as well as
    // a multiplication that overflows.
    const double percent = centre_of_gravity_fraction * 100.0;
    if (!std::isfinite(percent)) return put_text(out, size, "CG   ---");
    // The value is held in whole tenths of a per cent, rounded to nearest, so the digits come from
    // integer arithmetic. A fraction of 0.253 gives 253 and prints "25.3". The clamp allows -99 to
    // 999, that is -9.9 to 99.9, which is all that four places can hold.
    const long tenths = std::lround(std::fmax(-99.0, std::fmin(999.0, percent * 10.0)));
    const long magnitude = tenths < 0 ? -tenths : tenths;
    // The first place starts as a space and the decimal point is fixed; the steps below fill in
    // the rest.
    char field[5] = {' ', ' ', '.', '0', '\0'};
    field[3] = static_cast<char>('0' + magnitude % 10);
    field[1] = static_cast<char>('0' + (magnitude / 10) % 10);
    // The tens place is written only from 10.0 upward, so 53 tenths prints as " 5.3" with a
    // leading space, not a zero.
    if (magnitude >= 100) field[0] = static_cast<char>('0' + magnitude / 100);
    // The sign is taken from the rounded tenths, so a tiny negative value that rounds to 0 prints
    // as " 0.0". For -12 tenths the result is "-1.2".
    if (tenths < 0) field[0] = '-';  // at most -9.9, so the tens place is free for the sign
    // The eight characters and terminator must fit in kTestLineChars + 1, the same size that the
    // text callbacks pass on.
    char line[kTestLineChars + 1] = {'C', 'G', ' ', ' ', field[0], field[1], field[2], field[3], '\0'};
    put_text(out, size, line);
}

// ---------------------------------------------------------------- callbacks

void radar_gauge_callback(gauge::GaugeHeader* gauge, int32_t service, uintptr_t) {
    // Services other than pre-draw are ignored, and so is a null gauge, because the chain is
    // resolved from the gauge's own element list.
    if (service == gauge::kPreDraw && gauge != nullptr)
        radar_pre_draw(element_chain(radar_chain, gauge->elements));
}

void memory_gauge_callback(gauge::GaugeHeader* gauge, int32_t service, uintptr_t) {
    if (service != gauge::kPreDraw || gauge == nullptr) return;
    // One lighting result chooses between the two picture sets for all four wheels at once, so lit
    // and unlit wheels are not mixed.
    apply_lighting<kMemoryLitElements, kMemoryUnlitElements>(
        element_chain(memory_chain, gauge->elements), lighting_lit(panel_powered(), LightingGroup::Pedestal));
}

// Besides drawing, this plays the toggle sound at both pre-install and pre-kill. Those services do
// not touch the gauge pointer, so only the drawing case checks it for null.
void fo_gyro_gauge_callback(gauge::GaugeHeader* gauge, int32_t service, uintptr_t) {
    switch (service) {
        case gauge::kPreInstall:
        case gauge::kPreKill:
            play_click_ungated(kCueToggleLight);
            break;
        case gauge::kPreDraw:
            if (gauge != nullptr) fo_gyro_pre_draw(element_chain(fo_gyro_chain, gauge->elements));
            break;
        default:
            break;
    }
}

// The sound is played at pre-install but not at pre-kill, unlike the first officer's panel. The
// lighting also depends on panel_any_power instead of panel_powered. Only the overlay is switched
// here, since the three levers pick their own pictures.
void gyro_capt_gauge_callback(gauge::GaugeHeader* gauge, int32_t service, uintptr_t) {
    switch (service) {
        case gauge::kPreInstall:
            play_click_ungated(kCueToggleLight);
            break;
        case gauge::kPreDraw:
            if (gauge != nullptr)
                show_element_when(element_chain(gyro_capt_chain, gauge->elements), kOverlayElement,
                                  lighting_lit(panel_any_power(), LightingGroup::Pedestal));
            break;
        default:
            break;
    }
}

void test_gauge_callback(gauge::GaugeHeader* gauge, int32_t service, uintptr_t) {
    if (service != gauge::kPreDraw || gauge == nullptr) return;
    // The refresh belongs in pre-draw so that cg_text_value reads a current host value when the
    // line is drawn. It runs even while the readout is hidden.
    refresh_host_value(HostVar::kCentreOfGravityFraction);
    const bool shown = pedestal_panels.test_readout_visible == 1;
    const ElementList& chain = element_chain(test_chain, gauge->elements);
    // The background and both text lines are switched together; hiding only the background would
    // leave the text standing alone.
    for (int32_t n = kTestBackground; n < kTestElementCount; ++n) show_element_when(chain, n, shown);
}

// ---------------------------------------------------------------- tables
namespace {

constexpr uint32_t kT = gauge::kImageTransparent;
// Used for the overlays and for every picture that stands for a lit state; the unlit counterparts
// use kT.
constexpr uint32_t kLit = gauge::kImageTransparent | gauge::kImageBright;
constexpr uint32_t kLeft = gauge::kMouseLeftSingle;
// The repeat flag is what makes a held button keep stepping; it is given to the TILT, GAIN, STAB
// and INT knobs, where one click moves only a small step.
constexpr uint32_t kLeftHeld = gauge::kMouseLeftSingle | gauge::kMouseRepeat;
constexpr uint32_t kRight = gauge::kMouseRightSingle;
constexpr auto kFunc = gauge::MouseRectType::ChildFunc;
// Each mouse table below ends with this entry. The tables are handed over without a count, so the
// end mark is what closes them.
constexpr gauge::MouseRect kEnd = {gauge::MouseRectType::End, 0,       0, 0,       0,
                                   gauge::kCursorNone,        nullptr, 0, nullptr, 0};

constexpr gauge::MouseRect area(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t cursor, uint32_t mask,
                                gauge::MouseCallback cb) {
    return {kFunc, x, y, w, h, cursor, nullptr, mask, cb, 0};
}
constexpr uint32_t kDown = gauge::kCursorDownArrow;
constexpr uint32_t kUp = gauge::kCursorUpArrow;
constexpr uint32_t kHand = gauge::kCursorHand;

// Gives a picture without a value callback; it is either permanently shown or switched by index
// from a pre-draw callback.
constexpr gauge::StaticImageElement picture(int32_t x, int32_t y, uint32_t flags, gauge::Element* const* next,
                                            uint32_t bitmap) {
    return {{gauge::ElementKind::StaticImage, flags, x, y, next, nullptr, 0.0}, bitmap};
}

// ---------------------------------------------------------------- radar tables
constexpr uint32_t kRadarBitmapFace = 5600;
constexpr uint32_t kRadarBitmapOverlay = 5601;
constexpr uint32_t kRadarBitmapRange =
    5602;  // 5602..5609: 10, 25, 50, 100, 200, 300, TEST, the stop past TEST
constexpr uint32_t kRadarBitmapTilt = 5610;     // the knob pointers
constexpr uint32_t kRadarBitmapButtons = 5611;  // 5611..5625: per button released, pressed, pressed and lit
constexpr uint32_t kRadarBitmapGain = 5626;
constexpr uint32_t kRadarBitmapInt = 5627;
constexpr uint32_t kRadarBitmapStab = 5628;

// GAIN and INT turn through 270 degrees over 0..27; the points lie 24 pixels from their pivots.
constexpr int32_t kGainPivotX = 103;
constexpr int32_t kIntPivotX = 222;
constexpr int32_t kKnobPivotY = 62;
// Value 0 points to the lower left, 13.5 straight up and 27 to the lower right, which makes 10
// degrees a unit. The diagonal offset of 17 is 24 times the cosine of 45 degrees, rounded, so all
// three points are equally far from the pivot.
constexpr gauge::NeedlePoint kGainPoints[] = {{0.0, kGainPivotX - 17, kKnobPivotY + 17},
                                              {13.5, kGainPivotX, kKnobPivotY - 24},
                                              {27.0, kGainPivotX + 17, kKnobPivotY + 17}};
constexpr gauge::NeedlePoint kIntPoints[] = {{0.0, kIntPivotX - 17, kKnobPivotY + 17},
                                             {13.5, kIntPivotX, kKnobPivotY - 24},
                                             {27.0, kIntPivotX + 17, kKnobPivotY + 17}};

// GAIN and INT pass a table of three points, while STAB and TILT pass null with size 0. The size
// is given by hand and must match the length of the table.
constexpr gauge::NeedleElement knob_pointer(int32_t x, int32_t y, gauge::Element* const* next,
                                            gauge::ElementCallback cb, uint32_t bitmap,
                                            const gauge::NeedlePoint* table, uint32_t size) {
    return {{gauge::ElementKind::Needle, kT, x, y, next, cb, 0.0}, bitmap, 3, 16, table, size};
}

// The end of the radar chain is written first, because each link array takes the address of an
// element that must already be declared. To read the chain in order, start at radar_face and go
// upward.
gauge::NeedleElement radar_stab =
    knob_pointer(162, kKnobPivotY, nullptr, value_of<&pedestal_panels, &PedestalPanelState::radar_stab_knob>,
                 kRadarBitmapStab, nullptr, 0);
gauge::Element* const after_radar_int[] = {&radar_stab.base, nullptr};
gauge::NeedleElement radar_int = knob_pointer(kIntPivotX, kKnobPivotY, after_radar_int,
                                              value_of<&pedestal_panels, &PedestalPanelState::radar_int_knob>,
                                              kRadarBitmapInt, kIntPoints, 3);
gauge::Element* const after_radar_gain[] = {&radar_int.base, nullptr};
gauge::NeedleElement radar_gain = knob_pointer(
    kGainPivotX, kKnobPivotY, after_radar_gain,
    value_of<&pedestal_panels, &PedestalPanelState::radar_gain_knob>, kRadarBitmapGain, kGainPoints, 3);

// The five buttons, three pictures each at the button's place, built back to front.
constexpr int32_t kButtonX[kRadarButtons] = {85, 116, 148, 181, 214};
constexpr int32_t kButtonY = 12;
gauge::Element* const after_map_lit[] = {&radar_gain.base, nullptr};
// Bitmap offsets follow 3 times the button number plus the picture number: MAP is button 4 and its
// lit picture is 2, so the offset is 14 and the bitmap 5625.
gauge::StaticImageElement map_lit =
    picture(kButtonX[4], kButtonY, kLit, after_map_lit, kRadarBitmapButtons + 14);
gauge::Element* const after_map_pressed[] = {&map_lit.base, nullptr};
gauge::StaticImageElement map_pressed =
    picture(kButtonX[4], kButtonY, kT, after_map_pressed, kRadarBitmapButtons + 13);
gauge::Element* const after_map[] = {&map_pressed.base, nullptr};
gauge::StaticImageElement map_released =
    picture(kButtonX[4], kButtonY, kT, after_map, kRadarBitmapButtons + 12);
gauge::Element* const after_cyc_lit[] = {&map_released.base, nullptr};
gauge::StaticImageElement cyc_lit =
    picture(kButtonX[3], kButtonY, kLit, after_cyc_lit, kRadarBitmapButtons + 11);
gauge::Element* const after_cyc_pressed[] = {&cyc_lit.base, nullptr};
gauge::StaticImageElement cyc_pressed =
    picture(kButtonX[3], kButtonY, kT, after_cyc_pressed, kRadarBitmapButtons + 10);
gauge::Element* const after_cyc[] = {&cyc_pressed.base, nullptr};
gauge::StaticImageElement cyc_released =
    picture(kButtonX[3], kButtonY, kT, after_cyc, kRadarBitmapButtons + 9);
gauge::Element* const after_wx_lit[] = {&cyc_released.base, nullptr};
gauge::StaticImageElement wx_lit =
    picture(kButtonX[2], kButtonY, kLit, after_wx_lit, kRadarBitmapButtons + 8);
gauge::Element* const after_wx_pressed[] = {&wx_lit.base, nullptr};
gauge::StaticImageElement wx_pressed =
    picture(kButtonX[2], kButtonY, kT, after_wx_pressed, kRadarBitmapButtons + 7);
gauge::Element* const after_wx[] = {&wx_pressed.base, nullptr};
gauge::StaticImageElement wx_released = picture(kButtonX[2], kButtonY, kT, after_wx, kRadarBitmapButtons + 6);
gauge::Element* const after_stby_lit[] = {&wx_released.base, nullptr};
gauge::StaticImageElement stby_lit =
    picture(kButtonX[1], kButtonY, kLit, after_stby_lit, kRadarBitmapButtons + 5);
gauge::Element* const after_stby_pressed[] = {&stby_lit.base, nullptr};
gauge::StaticImageElement stby_pressed =
    picture(kButtonX[1], kButtonY, kT, after_stby_pressed, kRadarBitmapButtons + 4);
gauge::Element* const after_stby[] = {&stby_pressed.base, nullptr};
gauge::StaticImageElement stby_released =
    picture(kButtonX[1], kButtonY, kT, after_stby, kRadarBitmapButtons + 3);
gauge::Element* const after_off_lit[] = {&stby_released.base, nullptr};
gauge::StaticImageElement off_lit =
    picture(kButtonX[0], kButtonY, kLit, after_off_lit, kRadarBitmapButtons + 2);
gauge::Element* const after_off_pressed[] = {&off_lit.base, nullptr};
gauge::StaticImageElement off_pressed =
    picture(kButtonX[0], kButtonY, kT, after_off_pressed, kRadarBitmapButtons + 1);
gauge::Element* const after_off[] = {&off_pressed.base, nullptr};
// The first of the fifteen button pictures in the chain, and so the one that kRadarFirstButton has
// to name. The fifteen must follow one another without a gap, in the order released, pressed, lit.
gauge::StaticImageElement off_released = picture(kButtonX[0], kButtonY, kT, after_off, kRadarBitmapButtons);

gauge::Element* const after_radar_tilt[] = {&off_released.base, nullptr};
gauge::NeedleElement radar_tilt =
    knob_pointer(289, 48, after_radar_tilt, value_of<&pedestal_panels, &PedestalPanelState::radar_tilt_knob>,
                 kRadarBitmapTilt, nullptr, 0);
gauge::Element* const after_radar_range[] = {&radar_tilt.base, nullptr};
// The selector value chooses one of eight pictures: 0 gives 5602, marked 10, 6 gives TEST and 7
// the stop past it. The picture count and kRadarRangeHighest have to agree.
gauge::IconElement radar_range_knob = {
    {gauge::ElementKind::Icon, kT, 9, 23, after_radar_range,
     value_of<&pedestal_panels, &PedestalPanelState::radar_range_selector>, 0.0},
    kRadarBitmapRange,
    8};
gauge::Element* const after_radar_overlay[] = {&radar_range_knob.base, nullptr};
// The overlay comes straight after the face here and in both transfer panels. All three callbacks
// address it with the same kOverlayElement, so it must keep that place in each chain.
gauge::StaticImageElement radar_overlay = picture(0, 0, kLit, after_radar_overlay, kRadarBitmapOverlay);
gauge::Element* const after_radar_face[] = {&radar_overlay.base, nullptr};
gauge::StaticImageElement radar_face = picture(0, 0, 0, after_radar_face, kRadarBitmapFace);

// Each knob has two areas that meet at its centre, the left one stepping down and the right one
// up: GAIN has 82..103 and 103..124 around its pivot at 103. The button areas repeat the positions
// in kButtonX and kButtonY as plain numbers, so moving a button means changing both places.
const gauge::MouseRect kRadarMouse[] = {
    area(0, 19, 34, 58, kDown, kLeft, radar_range<-1>),
    area(34, 19, 34, 58, kUp, kLeft, radar_range<+1>),
    area(255, 19, 34, 58, kDown, kLeftHeld,
         radar_knob<&PedestalPanelState::radar_tilt_knob, step_radar_tilt, -1>),
    area(289, 19, 34, 58, kUp, kLeftHeld,
         radar_knob<&PedestalPanelState::radar_tilt_knob, step_radar_tilt, +1>),
    area(85, 12, 27, 27, kHand, kLeft, radar_mode_button<kRadarOff>),
    area(116, 12, 27, 27, kHand, kLeft, radar_mode_button<kRadarStby>),
    area(148, 12, 27, 27, kHand, kLeft, radar_mode_button<kRadarWx>),
    area(181, 12, 27, 27, kHand, kLeft, radar_mode_button<kRadarCyc>),
    area(214, 12, 27, 27, kHand, kLeft, radar_mode_button<kRadarMap>),
    area(82, 47, 21, 38, kDown, kLeftHeld,
         radar_knob<&PedestalPanelState::radar_gain_knob, step_radar_knob, -1>),
    area(103, 47, 21, 38, kUp, kLeftHeld,
         radar_knob<&PedestalPanelState::radar_gain_knob, step_radar_knob, +1>),
    area(141, 47, 21, 38, kDown, kLeftHeld,
         radar_knob<&PedestalPanelState::radar_stab_knob, step_radar_stab, -1>),
    area(162, 47, 21, 38, kUp, kLeftHeld,
         radar_knob<&PedestalPanelState::radar_stab_knob, step_radar_stab, +1>),
    area(201, 47, 21, 38, kDown, kLeftHeld,
         radar_knob<&PedestalPanelState::radar_int_knob, step_radar_knob, -1>),
    area(222, 47, 21, 38, kUp, kLeftHeld,
         radar_knob<&PedestalPanelState::radar_int_knob, step_radar_knob, +1>),
    kEnd,
};

// ---------------------------------------------------------------- memory tables
constexpr uint32_t kMemoryBitmapFace = 5640;
constexpr uint32_t kMemoryBitmapWheel = 5641;
constexpr uint32_t kMemoryBitmapLitWheel = 5642;
constexpr int32_t kWheelY = 26;
constexpr int32_t kWheelWidth = 20;
constexpr int32_t kWheelHeight = 28;

// Values from 0 to 10 span a strip of ten digits, 280 pixels, so each digit is 28 pixels, the
// height of the window: digit 7 lies 196 pixels along.
constexpr gauge::MovingImageElement wheel(int32_t x, uint32_t flags, uint32_t bitmap,
                                          gauge::Element* const* next, gauge::ElementCallback cb) {
    return {{gauge::ElementKind::MovingImage, flags, x, kWheelY, next, cb, 0.0},
            bitmap,
            gauge::Axis::Vertical,
            kWheelWidth,
            kWheelHeight,
            0.0,
            10.0,
            10 * kWheelHeight};
}

// The lit and unlit pictures of a wheel share their position and the digit they read, so changing
// the lighting does not alter the number shown.
gauge::MovingImageElement wheel_4_lit =
    wheel(211, kLit, kMemoryBitmapLitWheel, nullptr, value_of<&radios, &RadioState::memory_digits, 3>);
gauge::Element* const after_wheel_4[] = {&wheel_4_lit.base, nullptr};
gauge::MovingImageElement wheel_4 =
    wheel(211, kT, kMemoryBitmapWheel, after_wheel_4, value_of<&radios, &RadioState::memory_digits, 3>);
gauge::Element* const after_wheel_3_lit[] = {&wheel_4.base, nullptr};
gauge::MovingImageElement wheel_3_lit = wheel(151, kLit, kMemoryBitmapLitWheel, after_wheel_3_lit,
                                              value_of<&radios, &RadioState::memory_digits, 2>);
gauge::Element* const after_wheel_3[] = {&wheel_3_lit.base, nullptr};
gauge::MovingImageElement wheel_3 =
    wheel(151, kT, kMemoryBitmapWheel, after_wheel_3, value_of<&radios, &RadioState::memory_digits, 2>);
gauge::Element* const after_wheel_2_lit[] = {&wheel_3.base, nullptr};
gauge::MovingImageElement wheel_2_lit = wheel(89, kLit, kMemoryBitmapLitWheel, after_wheel_2_lit,
                                              value_of<&radios, &RadioState::memory_digits, 1>);
gauge::Element* const after_wheel_2[] = {&wheel_2_lit.base, nullptr};
gauge::MovingImageElement wheel_2 =
    wheel(89, kT, kMemoryBitmapWheel, after_wheel_2, value_of<&radios, &RadioState::memory_digits, 1>);
gauge::Element* const after_wheel_1_lit[] = {&wheel_2.base, nullptr};
gauge::MovingImageElement wheel_1_lit = wheel(29, kLit, kMemoryBitmapLitWheel, after_wheel_1_lit,
                                              value_of<&radios, &RadioState::memory_digits, 0>);
gauge::Element* const after_wheel_1[] = {&wheel_1_lit.base, nullptr};
// The first element after the face, hence index 1 in kMemoryUnlitElements, with wheel_1_lit after
// it at index 2.
gauge::MovingImageElement wheel_1 =
    wheel(29, kT, kMemoryBitmapWheel, after_wheel_1, value_of<&radios, &RadioState::memory_digits, 0>);
gauge::Element* const after_memory_face[] = {&wheel_1.base, nullptr};
gauge::StaticImageElement memory_face = picture(0, 0, 0, after_memory_face, kMemoryBitmapFace);

// An area is 28 pixels wide, and two of them side by side cover a wheel with a margin. There is no
// repeat flag, so one click turns the wheel by one digit.
constexpr gauge::MouseRect wheel_area(int32_t x, uint32_t cursor, gauge::MouseCallback cb) {
    return area(x, 24, 28, 30, cursor, kLeft, cb);
}
// The two areas of a wheel meet 7 pixels in from its left edge: the first wheel starts at 29, and
// its areas are 8..36 for down and 36..64 for up.
const gauge::MouseRect kMemoryMouse[] = {
    wheel_area(8, kDown, memory_wheel<0, -1>),
    wheel_area(36, kUp, memory_wheel<0, +1>),
    wheel_area(68, kDown, memory_wheel<1, -1>),
    wheel_area(96, kUp, memory_wheel<1, +1>),
    wheel_area(130, kDown, memory_wheel<2, -1>),
    wheel_area(158, kUp, memory_wheel<2, +1>),
    wheel_area(190, kDown, memory_wheel<3, -1>),
    wheel_area(218, kUp, memory_wheel<3, +1>),
    kEnd,
};

// ---------------------------------------------------------------- first officer's transfer panel
constexpr uint32_t kFoGyroBitmapFace = 5650;
constexpr uint32_t kFoGyroBitmapOverlay = 5651;
constexpr uint32_t kFoGyroBitmapLevers =
    5652;  // 5652..5655: VERTICAL GYRO to 2, to AUX; VHF/NAV to 2, to AUX

// The last of the four lever pictures. Both positions of a lever are drawn at the same spot, so
// showing the pair together would overlay them.
gauge::StaticImageElement fo_vhf_aux = picture(139, 15, kT, nullptr, kFoGyroBitmapLevers + 3);
gauge::Element* const after_fo_vhf_2[] = {&fo_vhf_aux.base, nullptr};
gauge::StaticImageElement fo_vhf_2 = picture(139, 15, kT, after_fo_vhf_2, kFoGyroBitmapLevers + 2);
gauge::Element* const after_fo_vertical_aux[] = {&fo_vhf_2.base, nullptr};
gauge::StaticImageElement fo_vertical_aux =
    picture(23, 15, kT, after_fo_vertical_aux, kFoGyroBitmapLevers + 1);
gauge::Element* const after_fo_vertical_2[] = {&fo_vertical_aux.base, nullptr};
// From here the chain runs vertical 2, vertical AUX, VHF/NAV 2, VHF/NAV AUX. The kFoGyro element
// constants used in fo_gyro_pre_draw must follow that order.
gauge::StaticImageElement fo_vertical_2 = picture(23, 15, kT, after_fo_vertical_2, kFoGyroBitmapLevers);
gauge::Element* const after_fo_overlay[] = {&fo_vertical_2.base, nullptr};
gauge::StaticImageElement fo_overlay = picture(0, 0, kLit, after_fo_overlay, kFoGyroBitmapOverlay);
gauge::Element* const after_fo_face[] = {&fo_overlay.base, nullptr};
gauge::StaticImageElement fo_face = picture(0, 0, 0, after_fo_face, kFoGyroBitmapFace);

const gauge::MouseRect kFoGyroMouse[] = {
    area(23, 15, 54, 40, kHand, kLeft, fo_gyro_toggle<&PanelSwitchState::fo_gyro_switch_1>),
    area(139, 15, 54, 40, kHand, kLeft, fo_gyro_toggle<&PanelSwitchState::fo_gyro_switch_2>),
    kEnd,
};

// ---------------------------------------------------------------- captain's transfer panel
constexpr uint32_t kGyroCaptBitmapFace = 5660;
constexpr uint32_t kGyroCaptBitmapOverlay = 5661;
constexpr uint32_t kGyroCaptBitmapCompass = 5662;   // 5662, 5663: MAG, TRUE
constexpr uint32_t kGyroCaptBitmapVertical = 5664;  // 5664, 5665: CAPT ON 1, CAPT ON AUX
constexpr uint32_t kGyroCaptBitmapVhfNav = 5666;    // 5666, 5667

// The switch value is used directly as the picture number: 0 shows 5666 and 1 shows 5667. The
// other two levers of this panel work the same way, so their switches must stay within 0 and 1.
gauge::IconElement capt_vhf_nav = {
    {gauge::ElementKind::Icon, kT, 200, 44, nullptr,
     value_of<&pedestal_panels, &PedestalPanelState::capt_vhf_nav_switch>, 0.0},
    kGyroCaptBitmapVhfNav,
    2};
gauge::Element* const after_capt_vertical[] = {&capt_vhf_nav.base, nullptr};
gauge::IconElement capt_vertical = {
    {gauge::ElementKind::Icon, kT, 76, 40, after_capt_vertical,
     value_of<&pedestal_panels, &PedestalPanelState::capt_vertical_gyro_switch>, 0.0},
    kGyroCaptBitmapVertical,
    2};
gauge::Element* const after_capt_compass[] = {&capt_vertical.base, nullptr};
// The lever reads `radios`, so it also follows changes to gyro_true_switch made elsewhere, not
// just clicks on this panel.
gauge::IconElement capt_compass_lever = {{gauge::ElementKind::Icon, kT, 182, 114, after_capt_compass,
                                          value_of<&radios, &RadioState::gyro_true_switch>, 0.0},
                                         kGyroCaptBitmapCompass,
                                         2};
gauge::Element* const after_capt_overlay[] = {&capt_compass_lever.base, nullptr};
gauge::StaticImageElement capt_overlay = picture(0, 0, kLit, after_capt_overlay, kGyroCaptBitmapOverlay);
gauge::Element* const after_capt_face[] = {&capt_overlay.base, nullptr};
gauge::StaticImageElement capt_face = picture(0, 0, 0, after_capt_face, kGyroCaptBitmapFace);

// The positions match those of the lever icons above and have to be moved along with them. The
// compass area asks for the right button because capt_compass accepts no other event.
const gauge::MouseRect kGyroCaptMouse[] = {
    area(76, 40, 42, 17, kHand, kLeft, capt_toggle<&PedestalPanelState::capt_vertical_gyro_switch>),
    area(200, 44, 42, 17, kHand, kLeft, capt_toggle<&PedestalPanelState::capt_vhf_nav_switch>),
    area(182, 114, 84, 30, kHand, kRight, capt_compass),
    kEnd,
};

// ---------------------------------------------------------------- test readout
constexpr uint32_t kTestBitmapBackground = 5670;
constexpr uint32_t kReadoutGreen = 0x0000FF00;

// kTestLineChars becomes the element's max_chars, from which the text callbacks work out the
// buffer size. Both lines share everything but their height on the panel, their link and their
// callback.
constexpr gauge::StringElement readout_line(int32_t y, gauge::Element* const* next,
                                            gauge::ElementCallback cb) {
    return {{gauge::ElementKind::String, 0, 12, y, next, cb, 0.0},
            175,
            36,
            kTestLineChars,
            "Glass Gauge",
            400,
            gauge::kAlignLeft | gauge::kAlignCenterV | gauge::kAlignSingleLine,
            kReadoutGreen,
            0x00000000,
            nullptr,
            nullptr};
}

gauge::StringElement tat_line = readout_line(56, nullptr, tat_text_value);
gauge::Element* const after_cg_line[] = {&tat_line.base, nullptr};
// The CG line stands above the TAT line, at 16 against 56, and comes before it in the chain. The
// loop in test_gauge_callback covers both, provided that kTestElementCount counts them.
gauge::StringElement cg_line = readout_line(16, after_cg_line, cg_text_value);
gauge::Element* const after_test_background[] = {&cg_line.base, nullptr};
gauge::StaticImageElement test_background = picture(0, 0, 0, after_test_background, kTestBitmapBackground);

// One area covers the whole readout and is not tied to whether its elements are shown.
const gauge::MouseRect kTestMouse[] = {
    area(0, 0, 199, 97, kHand, kLeft, test_toggle),
    kEnd,
};

}  // namespace

// The header names only the face, and the rest of the chain is reached through its links. That
// makes the face the root from which radar_gauge_callback resolves its indices.
gauge::GaugeHeader radar_gauge = {gauge::kGaugeHeaderVersion,
                                  "radar",
                                  &radar_face.base,
                                  kRadarMouse,
                                  radar_gauge_callback,
                                  kRadarWidth,
                                  kRadarHeight,
                                  nullptr,
                                  nullptr};
gauge::GaugeHeader memory_gauge = {gauge::kGaugeHeaderVersion,
                                   "memory",
                                   &memory_face.base,
                                   kMemoryMouse,
                                   memory_gauge_callback,
                                   kMemoryWidth,
                                   kMemoryHeight,
                                   nullptr,
                                   nullptr};
gauge::GaugeHeader fo_gyro_gauge = {gauge::kGaugeHeaderVersion,
                                    "fo_gyro",
                                    &fo_face.base,
                                    kFoGyroMouse,
                                    fo_gyro_gauge_callback,
                                    kFoGyroWidth,
                                    kFoGyroHeight,
                                    nullptr,
                                    nullptr};
gauge::GaugeHeader gyro_capt_gauge = {gauge::kGaugeHeaderVersion,
                                      "gyro_capt",
                                      &capt_face.base,
                                      kGyroCaptMouse,
                                      gyro_capt_gauge_callback,
                                      kGyroCaptWidth,
                                      kGyroCaptHeight,
                                      nullptr,
                                      nullptr};
gauge::GaugeHeader test_gauge = {gauge::kGaugeHeaderVersion,
                                 "test",
                                 &test_background.base,
                                 kTestMouse,
                                 test_gauge_callback,
                                 kTestWidth,
                                 kTestHeight,
                                 nullptr,
                                 nullptr};

}  // namespace jet
