// The transponder control panel `transp`.
#include "aircraft/flight_instruments/transponder.h"

#include <array>

#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/host_link.h"
#include "aircraft/engine_panels/lamps.h"
#include "aircraft/engine_panels/needles.h"
#include "aircraft/engine_panels/panel_tables.h"

namespace jet {

// The panel's own switch positions live in transponder, while the four-digit code stays in the
// host and is read back for each digit as it is drawn. Pre-install sets the starting positions and
// leaves a standby write pending, which the first pre-draw sends. After that, pre-draw chooses
// between lit and unlit elements and advances the reply light by one step per draw, so the light's
// timing follows the draw rate. The mouse handlers step the switches, send code events to the host
// or trigger an ident, which restarts the light's hold counter.
TransponderState transponder;

namespace {

// The gauge's own element chain, resolved once and kept until the index changes.
ElementChain transp_chain;

// Pattern steps at which the reply light is lit while replies are reported.
constexpr std::array<bool, kReplyPatternSteps> make_reply_pattern() {
    // Both ends are inclusive: {1, 4} lights steps 1 to 4, and {23, 23} lights a single step.
    struct Run {
        uint8_t first;
        uint8_t last;
    };
    // Step 0 is in no run and has to stay dark, because advance_reply_light parks the pattern
    // there while no replies are reported.
    constexpr Run kLitRuns[] = {{1, 4},   {11, 16}, {23, 23}, {31, 31}, {37, 44}, {51, 51},
                                {59, 60}, {71, 74}, {80, 81}, {89, 94}, {99, 99}};
    std::array<bool, kReplyPatternSteps> lit{};
    for (const Run r : kLitRuns)
        for (int step = r.first; step <= r.last; ++step) lit[static_cast<size_t>(step)] = true;
    return lit;
}
// Built at compile time, so a run reaching past kReplyPatternSteps fails to compile instead of
// writing beyond the array.
constexpr std::array<bool, kReplyPatternSteps> kReplyPattern = make_reply_pattern();

// Upper stops for step_selector. Each must be one less than the bitmap count of its icon below,
// for instance 3 for the four pictures of selector a.
constexpr uint8_t kModeHighest = kTransponderLoSens;
constexpr uint8_t kSelectorAHighest = 3;
constexpr uint8_t kSelectorBHighest = 2;
constexpr uint8_t kAltRptgInFlight = 1;

// The code window belongs to the lit list alone, so it has no unlit counterpart. Adding 1 to 3 to
// the thousands index relies on the four digits being neighbours in the element chain, in reading
// order.
constexpr int32_t kLitCodeElements[] = {kTranspCodeWindow, kTranspLitThousands, kTranspLitThousands + 1,
                                        kTranspLitThousands + 2, kTranspLitThousands + 3};
constexpr int32_t kUnlitCodeElements[] = {kTranspUnlitThousands, kTranspUnlitThousands + 1,
                                          kTranspUnlitThousands + 2, kTranspUnlitThousands + 3};

void standby_write() {
    TransponderState& t = transponder;
    // Relies on OFF and STBY being the two lowest mode values: both give 1, while ON and LO SENS
    // give 0.
    t.transponder_standby_flag = t.transponder_mode <= kTransponderStby ? 1 : 0;
    fsuipc_write(kFsuipcTransponderStandby, t.transponder_standby_flag);
}

// Zeroing the counter makes advance_reply_light hold the light on for the following draws,
// whatever the pattern says. The mode is not consulted.
void ident() {
    transponder.transponder_reply_counter = 0;
    fsuipc_write(kFsuipcTransponderIdent, mirrors.fsuipc_byte_one);
}

void transp_pre_install() {
    TransponderState& t = transponder;
    // When the flight starts in the air, the mode and the ALT RPTG selector get fixed positions.
    // On the ground both keep the values they already have.
    if (refresh_host_value(HostVar::kOnGround) == 0) {
        t.transponder_mode = kTransponderStby;
        t.transponder_selector_b = kAltRptgInFlight;
    }
    // The write is left to the first pre-draw rather than made during installation.
    t.standby_write_pending = 1;
}

void transp_pre_draw(const ElementList& chain) {
    TransponderState& t = transponder;
    if (t.standby_write_pending != 0) {
        // Cleared so that the write goes out once per installation; later changes of mode send
        // their own.
        t.standby_write_pending = 0;
        standby_write();
    }

    // The code window and digits are backlit only while lit and the mode is not OFF.
    const bool powered = panel_powered();
    // Power alone is not enough for the backlight, as the pedestal lighting has a say too. The
    // overlay follows this value directly, whereas the code digits also need a mode other than
    // OFF.
    const bool lit = lighting_lit(powered, LightingGroup::Pedestal);
    show_element_when(chain, kTranspOverlay, lit);
    apply_lighting<kLitCodeElements, kUnlitCodeElements>(chain, lit && t.transponder_mode != kTransponderOff);

    // The reply light, whatever the mode and the lighting switch.
    bool reply = false;
    // With the test switch at 1 the light is on steadily and advance_reply_light is not called.
    // The pattern and an ident hold then pause and resume where they stopped, and the same happens
    // without power.
    if (powered)
        reply = t.transponder_reply_test == 1 || advance_reply_light(t, frame.fsuipc_7b92_idle_polls);
    show_element_when(chain, kTranspReplyLight, reply);
}

// A click on one of the switch areas: the cue first, also at an end stop.
bool switch_click(uint32_t event) {
    if (event != gauge::kMouseLeftSingle) return false;
    play_click(kCueToggleLight);
    return true;
}

// The left button, single or held, turns the knob, and a single right click sends an ident. That
// second duty is why the hundreds areas need a function, while the other code knobs name their
// host event in the mouse table.
void hundreds_knob(uint32_t event, uint32_t step_event) {
    if (event == gauge::kMouseLeftSingle || event == gauge::kMouseRepeat) send_host_event(step_event);
    if (event == gauge::kMouseRightSingle) ident();
}

// Place counts from the right, 0 for units and 3 for thousands. A code of 1200 arrives as hex
// 1200, so place 3 gives 1 and place 2 gives 2.
template <int Place>
double code_digit(gauge::Element*) {
    return bcd_digit(refresh_host_value(HostVar::kTransponderCodeBcd), Place);
}

}  // namespace

// The range test comes first, so a step past the end reads as dark and is not used as an index.
bool reply_pattern_lit(uint8_t step) {
    return step < kReplyPatternSteps && kReplyPattern[step];
}

bool advance_reply_light(TransponderState& t, uint8_t idle_polls) {
    // After an ident the counter climbs from 0 and the light holds while it is below
    // kReplyHoldDraws. As the first draw already makes it 1, the hold lasts kReplyHoldDraws - 1
    // draws. Afterwards it alternates between the limit and one above, which keeps it bounded
    // without restarting the hold.
    t.transponder_reply_counter =
        t.transponder_reply_counter > kReplyHoldDraws ? kReplyHoldDraws : t.transponder_reply_counter + 1;
    // The pattern returns to 0 after its last step, or as soon as the polls without a reply reach
    // the limit, so new replies start it from the beginning.
    t.transponder_pattern =
        t.transponder_pattern >= kReplyPatternSteps - 1 || idle_polls >= kRepliesIdleAfterPolls
            ? 0
            : t.transponder_pattern + 1;
    // Either source lights the lamp. Both counters have been advanced by now, so skipping the
    // second test loses no step.
    return reply_pattern_lit(t.transponder_pattern) || t.transponder_reply_counter < kReplyHoldDraws;
}

// The null check covers pre-draw alone, since pre-install does not use the gauge pointer.
void transp_gauge_callback(gauge::GaugeHeader* gauge, int32_t service, uintptr_t) {
    switch (service) {
        case gauge::kPreInstall:
            transp_pre_install();
            break;
        case gauge::kPreDraw:
            if (gauge != nullptr) transp_pre_draw(element_chain(transp_chain, gauge->elements));
            break;
        default:
            break;
    }
}

// The two hundreds handlers differ just in the event they pass on; a right click on either side
// gives the same ident.
int32_t transp_hundreds_down(const gauge::PixPoint*, uint32_t event) {
    hundreds_knob(event, kEventTransponderHundredsDown);
    return 0;
}
int32_t transp_hundreds_up(const gauge::PixPoint*, uint32_t event) {
    hundreds_knob(event, kEventTransponderHundredsUp);
    return 0;
}

int32_t transp_mode_down(const gauge::PixPoint*, uint32_t event) {
    if (!switch_click(event)) return 0;
    // Stops at OFF without wrapping. The standby write follows on every accepted click, so one at
    // the stop sends the unchanged flag again.
    step_selector(transponder.transponder_mode, -1, uint8_t{kTransponderOff}, kModeHighest);
    standby_write();
    return 0;
}
int32_t transp_mode_up(const gauge::PixPoint*, uint32_t event) {
    if (!switch_click(event)) return 0;
    // Going from STBY to ON changes the flag from 1 to 0; the step from OFF to STBY leaves it at
    // 1.
    step_selector(transponder.transponder_mode, +1, uint8_t{kTransponderOff}, kModeHighest);
    standby_write();
    return 0;
}
// Selector a is a position on the panel: its handlers change the field behind the icon and send
// nothing to the host.
int32_t transp_selector_a_down(const gauge::PixPoint*, uint32_t event) {
    if (switch_click(event))
        step_selector(transponder.transponder_selector_a, -1, uint8_t{0}, kSelectorAHighest);
    return 0;
}
int32_t transp_selector_a_up(const gauge::PixPoint*, uint32_t event) {
    if (switch_click(event))
        step_selector(transponder.transponder_selector_a, +1, uint8_t{0}, kSelectorAHighest);
    return 0;
}
int32_t transp_atc_toggle(const gauge::PixPoint*, uint32_t event) {
    // Any nonzero value goes to 0, so the result is 0 or 1 and fits the two toggle bitmaps.
    if (switch_click(event)) transponder.transponder_switch_a = transponder.transponder_switch_a != 0 ? 0 : 1;
    return 0;
}
// The switch stays where it is put. While it is at 1, pre-draw keeps the reply light on as long as
// the panel has power.
int32_t transp_test_toggle(const gauge::PixPoint*, uint32_t event) {
    if (switch_click(event))
        transponder.transponder_reply_test = transponder.transponder_reply_test != 0 ? 0 : 1;
    return 0;
}
// Moves between 0 and 2, matching the pictures OFF, 1 and 2, and stops at either end.
int32_t transp_alt_rptg_down(const gauge::PixPoint*, uint32_t event) {
    if (switch_click(event))
        step_selector(transponder.transponder_selector_b, -1, uint8_t{0}, kSelectorBHighest);
    return 0;
}
int32_t transp_alt_rptg_up(const gauge::PixPoint*, uint32_t event) {
    if (switch_click(event))
        step_selector(transponder.transponder_selector_b, +1, uint8_t{0}, kSelectorBHighest);
    return 0;
}

// ---------------------------------------------------------------- tables
namespace {

constexpr uint32_t kBitmapFace = 5200;
constexpr uint32_t kBitmapOverlay = 5201;
constexpr uint32_t kBitmapCodeWindow = 5202;
constexpr uint32_t kBitmapDigitStrip = 5203;
// An icon shows its first bitmap plus the value of its field, so mode 2 (ON) shows 5206.
constexpr uint32_t kBitmapModeKnob = 5204;    // 5204..5207: OFF, STBY, ON, LO SENS
constexpr uint32_t kBitmapSelectorA = 5208;   // 5208..5211: A, B, C, D
constexpr uint32_t kBitmapAtcToggle = 5212;   // 5212, 5213
constexpr uint32_t kBitmapTestSwitch = 5214;  // 5214, 5215
constexpr uint32_t kBitmapAltRptg = 5216;     // 5216..5218: OFF, 1, 2
constexpr uint32_t kBitmapReplyLight = 5219;

constexpr uint32_t kT = gauge::kImageTransparent;
// Used for elements that glow by themselves: the lit digits and the reply light.
constexpr uint32_t kLit = gauge::kImageTransparent | gauge::kImageBright;

// The code window and its digit strips: 0 at the top of the window, 10 (0 again) ten digits below.
constexpr int32_t kWindowX = 72;
constexpr int32_t kWindowY = 16;
constexpr int32_t kDigitX = 80;
constexpr int32_t kDigitY = 20;
constexpr int32_t kDigitWidth = 20;
constexpr int32_t kDigitPitch = 26;
constexpr int32_t kDigitHeight = 26;

// k counts from the left, so the units digit (k = 3) sits at x = 80 + 3 * 26 = 158. The values 0
// to 10 span 260 pixels of strip, and a 4 moves it by 104.
constexpr gauge::MovingImageElement make_digit(int32_t k, uint32_t flags, gauge::Element* const* next,
                                               gauge::ElementCallback cb) {
    return {{gauge::ElementKind::MovingImage, flags, kDigitX + k * kDigitPitch, kDigitY, next, cb, 0.0},
            kBitmapDigitStrip,
            gauge::Axis::Vertical,
            kDigitWidth,
            kDigitHeight,
            0.0,
            10.0,
            10 * kDigitHeight};
}

// Last in the chain, so its next list is null. The elements above it in the chain follow in
// reverse, since each link needs an address that is already declared.
gauge::StaticImageElement reply_light = {
    {gauge::ElementKind::StaticImage, kLit, 114, 60, nullptr, nullptr, 0.0}, kBitmapReplyLight};
gauge::Element* const after_alt_rptg[] = {&reply_light.base, nullptr};
gauge::IconElement alt_rptg = {{gauge::ElementKind::Icon, kT, 203, 98, after_alt_rptg,
                                value_of<&transponder, &TransponderState::transponder_selector_b>, 0.0},
                               kBitmapAltRptg,
                               3};
gauge::Element* const after_test_switch[] = {&alt_rptg.base, nullptr};
gauge::IconElement test_switch = {{gauge::ElementKind::Icon, kT, 118, 92, after_test_switch,
                                   value_of<&transponder, &TransponderState::transponder_reply_test>, 0.0},
                                  kBitmapTestSwitch,
                                  2};
gauge::Element* const after_atc_toggle[] = {&test_switch.base, nullptr};
gauge::IconElement atc_toggle = {{gauge::ElementKind::Icon, kT, 15, 97, after_atc_toggle,
                                  value_of<&transponder, &TransponderState::transponder_switch_a>, 0.0},
                                 kBitmapAtcToggle,
                                 2};
gauge::Element* const after_selector_a[] = {&atc_toggle.base, nullptr};
gauge::IconElement selector_a = {{gauge::ElementKind::Icon, kT, 200, 10, after_selector_a,
                                  value_of<&transponder, &TransponderState::transponder_selector_a>, 0.0},
                                 kBitmapSelectorA,
                                 4};
gauge::Element* const after_mode_knob[] = {&selector_a.base, nullptr};
gauge::IconElement mode_knob = {{gauge::ElementKind::Icon, kT, 14, 10, after_mode_knob,
                                 value_of<&transponder, &TransponderState::transponder_mode>, 0.0},
                                kBitmapModeKnob,
                                4};
gauge::Element* const after_lit_units[] = {&mode_knob.base, nullptr};
// Position and place run in opposite directions: k = 3 at the right goes with place 0, and k = 0
// at the left with place 3. A change to one needs the matching change to the other.
gauge::MovingImageElement lit_units = make_digit(3, kLit, after_lit_units, code_digit<0>);
gauge::Element* const after_lit_tens[] = {&lit_units.base, nullptr};
gauge::MovingImageElement lit_tens = make_digit(2, kLit, after_lit_tens, code_digit<1>);
gauge::Element* const after_lit_hundreds[] = {&lit_tens.base, nullptr};
gauge::MovingImageElement lit_hundreds = make_digit(1, kLit, after_lit_hundreds, code_digit<2>);
gauge::Element* const after_lit_thousands[] = {&lit_hundreds.base, nullptr};
gauge::MovingImageElement lit_thousands = make_digit(0, kLit, after_lit_thousands, code_digit<3>);
// The unlit digits come before the lit ones in the chain and sit at the same coordinates, with
// transparency as their sole image flag.
gauge::Element* const after_units[] = {&lit_thousands.base, nullptr};
gauge::MovingImageElement units = make_digit(3, kT, after_units, code_digit<0>);
gauge::Element* const after_tens[] = {&units.base, nullptr};
gauge::MovingImageElement tens = make_digit(2, kT, after_tens, code_digit<1>);
gauge::Element* const after_hundreds[] = {&tens.base, nullptr};
gauge::MovingImageElement hundreds = make_digit(1, kT, after_hundreds, code_digit<2>);
gauge::Element* const after_thousands[] = {&hundreds.base, nullptr};
gauge::MovingImageElement thousands = make_digit(0, kT, after_thousands, code_digit<3>);
gauge::Element* const after_code_window[] = {&thousands.base, nullptr};
gauge::StaticImageElement code_window = {{gauge::ElementKind::StaticImage, gauge::kImageBright, kWindowX,
                                          kWindowY, after_code_window, nullptr, 0.0},
                                         kBitmapCodeWindow};
gauge::Element* const after_overlay[] = {&code_window.base, nullptr};
// The lit legends along the panel's lower edge.
gauge::StaticImageElement overlay = {
    {gauge::ElementKind::StaticImage, gauge::kImageBright, 0, 128, after_overlay, nullptr, 0.0},
    kBitmapOverlay};
gauge::Element* const after_face[] = {&overlay.base, nullptr};
gauge::StaticImageElement face = {{gauge::ElementKind::StaticImage, 0, 0, 0, after_face, nullptr, 0.0},
                                  kBitmapFace};

constexpr uint32_t kLeft = gauge::kMouseLeftSingle;
constexpr uint32_t kLeftHeld = gauge::kMouseLeftSingle | gauge::kMouseRepeat;
// The hundreds areas must let the right button through, or the ident in hundreds_knob could not be
// reached. The repeat bit keeps the knob turning while the button is held.
constexpr uint32_t kKnob = gauge::kMouseLeftSingle | gauge::kMouseRightSingle | gauge::kMouseRepeat;
constexpr auto kFunc = gauge::MouseRectType::ChildFunc;
constexpr auto kEvent = gauge::MouseRectType::ChildEvent;

// Event entries carry a host event and no function; function entries carry a handler and 0 as the
// event. Each pair of code knobs is four strips 16 wide, the outer two for one digit and the inner
// two for another: thousands outside hundreds, units outside tens.
const gauge::MouseRect kTranspMouse[] = {
    {kEvent, 47, 51, 16, 57, gauge::kCursorHand, nullptr, kLeftHeld, nullptr, kEventTransponderThousandsDown},
    {kEvent, 95, 51, 16, 57, gauge::kCursorHand, nullptr, kLeftHeld, nullptr, kEventTransponderThousandsUp},
    {kFunc, 63, 51, 16, 57, gauge::kCursorDownArrow, nullptr, kKnob, transp_hundreds_down, 0},
    {kFunc, 79, 51, 16, 57, gauge::kCursorUpArrow, nullptr, kKnob, transp_hundreds_up, 0},
    {kEvent, 164, 51, 16, 57, gauge::kCursorDownArrow, nullptr, kLeftHeld, nullptr,
     kEventTransponderTensDown},
    {kEvent, 180, 51, 16, 57, gauge::kCursorUpArrow, nullptr, kLeftHeld, nullptr, kEventTransponderTensUp},
    {kEvent, 148, 51, 16, 57, gauge::kCursorHand, nullptr, kLeftHeld, nullptr, kEventTransponderUnitsDown},
    // 47 high, so that it keeps clear of the ALT RPTG selector's down area below it.
    {kEvent, 196, 51, 16, 47, gauge::kCursorHand, nullptr, kLeftHeld, nullptr, kEventTransponderUnitsUp},
    {kFunc, 14, 10, 21, 41, gauge::kCursorDownArrow, nullptr, kLeft, transp_mode_down, 0},
    {kFunc, 35, 10, 21, 41, gauge::kCursorUpArrow, nullptr, kLeft, transp_mode_up, 0},
    {kFunc, 200, 10, 21, 41, gauge::kCursorDownArrow, nullptr, kLeft, transp_selector_a_down, 0},
    {kFunc, 221, 10, 21, 41, gauge::kCursorUpArrow, nullptr, kLeft, transp_selector_a_up, 0},
    {kFunc, 15, 97, 31, 23, gauge::kCursorHand, nullptr, kLeft, transp_atc_toggle, 0},
    {kFunc, 118, 92, 22, 33, gauge::kCursorHand, nullptr, kLeft, transp_test_toggle, 0},
    {kFunc, 203, 98, 20, 28, gauge::kCursorDownArrow, nullptr, kLeft, transp_alt_rptg_down, 0},
    {kFunc, 223, 98, 20, 28, gauge::kCursorUpArrow, nullptr, kLeft, transp_alt_rptg_up, 0},
    {gauge::MouseRectType::End, 0, 0, 0, 0, gauge::kCursorNone, nullptr, 0, nullptr, 0},
};

}  // namespace

// The face heads the chain and is drawn beneath the rest. The same callback serves both
// pre-install and pre-draw.
gauge::GaugeHeader transp_gauge = {
    gauge::kGaugeHeaderVersion,
    "transp",
    &face.base,
    kTranspMouse,
    transp_gauge_callback,
    kTranspWidth,
    kTranspHeight,
    nullptr,
    nullptr,
};

}  // namespace jet
