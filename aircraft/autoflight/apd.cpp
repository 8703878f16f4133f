// The mode annunciators `apd` and the autopilot disconnect light `ap_disc`.
#include <cstdint>

#include "aircraft/autoflight/autopilot_panel.h"
#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/host_link.h"
#include "aircraft/engine_panels/lamps.h"

namespace jet {

namespace {

// Lights the mode lamps and the flashing disconnect light by showing or hiding a dim and a bright
// picture of each. With the controller installed, controller_modes first derives the capture and
// armed states from host data and stores them in the shared state; without it, the lamps read the
// captures as they find them there. The two test areas load a counter, which apd_update counts
// down and compares with a limit for each lamp. The disconnect light follows
// key_hooks.ap_disconnect_flag, which its click clears. The picture chains at the end fix the
// element numbers the updates use, so their order must agree with ApdElement.
constexpr uint16_t kAutopilotBit2 = 0x0002;   // of the host's autopilot state word 0x3300
constexpr uint16_t kGlideslopeBits = 0x0042;  // both set: the glideslope is being flown
constexpr uint16_t kGlideslopeCaptured = 0x0200;
constexpr float kApLateralWindow = 64.0f;  // 0x2AAC either side
constexpr float kFdLateralLow = -62.0f;
constexpr int32_t kFdCourseDeviationHigh = 62;
constexpr int8_t kGlideslopeWindow = 32;  // 0x0C49 either side

// Stops at zero; the counters are unsigned, and one step further would wrap to a huge count and
// light the test lamps.
void count_down(uint32_t& counter) {
    if (counter != 0) --counter;
}

// The captures and armed states while the panel carries the autopilot controller.
void controller_modes() {
    AutopilotEngageState& ap = autopilot_engage;
    ModeAnnunciatorState& m = mode_annunciators;
    FlightDirectorState& fd = flight_director;
    const uint16_t word = mirrors.fsuipc_in_3300;
    const bool r = sp177.sp177_host_nav1_hold != 0 || sp177.sp177_approach_hold != 0;
    const bool b2 = (word & kAutopilotBit2) != 0;
    // True when the deviation really is that of the NAV 1 receiver: neither the GPS nor one of the
    // other two sources feeds it.
    const bool s = host_value(HostVar::kGpsDrivesNav1) == 0.0 && nav_source.nav_source_ins == 0 &&
                   nav_source.nav_source_isg == 0;
    const bool engaged = air.ap_engaged != 0;
    const float lateral = mirrors.fsuipc_in_2aac;

    // Captured and armed exclude each other and are worked out anew at every update. A deviation
    // of 63 captures, while 64 falls back to armed, since both limits are exclusive.
    if (-kApLateralWindow < lateral && lateral < kApLateralWindow && r && b2 && engaged && s) {
        ap.ap_lateral_capture = 1;
        ap.ap_lateral_armed = 0;
    } else {
        ap.ap_lateral_capture = 0;
        ap.ap_lateral_armed = engaged && b2 && r && s ? 1 : 0;
    }
    // The host's own capture bit decides here, not a deviation, but it counts for nothing while
    // the autopilot is off.
    if ((word & kGlideslopeCaptured) != 0 && engaged) {
        ap.ap_glideslope_capture = 1;
        ap.ap_glideslope_armed = 0;
    } else {
        ap.ap_glideslope_capture = 0;
        // Reads the lateral capture set a few lines above, so the lateral block has to stay first.
        ap.ap_glideslope_armed =
            ap.ap_lateral_capture != 0 && sp177.sp177_approach_hold != 0 && engaged ? 1 : 0;
    }
    // The flight director can capture without the autopilot, so engagement is not part of this
    // test.
    if (lateral > kFdLateralLow && attitude_indicator.fd_course_deviation < kFdCourseDeviationHigh && r &&
        b2 && s) {
        fd.fd_nav_capture = 1;
        m.fd_nav_armed = 0;
    } else {
        fd.fd_nav_capture = 0;
        const bool lateral_hold = mirrors.fsuipc_in_07c4 != 0 || mirrors.fsuipc_in_0800 != 0;
        // Arming needs the flight director switch and one of two host hold words; the capture
        // above asks for neither.
        m.fd_nav_armed = mirrors.fd_switch != 0 && b2 && lateral_hold && s ? 1 : 0;
    }
    const int8_t gs = mirrors.fsuipc_in_0c49;
    // Both bits of 0x0042 must be set: a word of 0x0040 alone fails. The deviation must lie in
    // -31..31, and the lateral capture must already have been made in this pass.
    if (fd.fd_nav_capture != 0 && -kGlideslopeWindow < gs && gs < kGlideslopeWindow &&
        (word & kGlideslopeBits) == kGlideslopeBits && s) {
        fd.fd_vertical_capture = 1;
        m.fd_vertical_armed = 0;
    } else {
        fd.fd_vertical_capture = 0;
        m.fd_vertical_armed = fd.fd_nav_capture != 0 && sp177.sp177_approach_hold != 0 ? 1 : 0;
    }
}

// These lamps take their power from the supply the host reports, not from the lamp bus, and
// show their bright copy in TEST as in BRIGHT.
uint8_t annunciator_mode() {
    return display_gates.lamp_mode == kLampModeDim ? kLampModeDim : kLampModeBright;
}

// Inline: the update sets a dozen lamps in a row, each two element flags along the gauge's kept
// chain.
[[gnu::always_inline]] inline void lamp(const ElementList& chain, uint8_t mode, int32_t first_copy,
                                        bool lit) {
    apply_lamp_pair_action(chain, first_copy, first_copy + 1, lamp_pair_action(mode, true, 0, lit));
}

// Each gauge's own chain, resolved again only when its first element or the index changes.
ElementChain apd_chain;
ElementChain ap_disc_chain;

}  // namespace

void apd_update(gauge::Element* first) {
    const ElementList& chain = element_chain(apd_chain, first);
    ModeAnnunciatorState& m = mode_annunciators;
    const FlightDirectorState& fd = flight_director;
    const AutopilotEngageState& ap = autopilot_engage;
    // Refreshed here because the lamps depend on the supply of this very update.
    const bool p = refresh_host_value(HostVar::kAnnunciatorSupply) > 0.0;
    const uint16_t mode = flight_director.fd_mode_selector;
    const uint8_t sel = ap.ap_nav_selector;
    // Showing and hiding element copies leaves the lamp mode as it is.
    const uint8_t lamp_mode = annunciator_mode();
    refresh_host_value(HostVar::kNav1Hold);

    // Counted before use, so a click that loads 18 shows as 17 in the next update. The limits
    // differ per lamp, which makes the test go out in steps: a lamp with > 3 stays lit for 14
    // updates, > 2 for 15 and > 1 for 16.
    count_down(m.apd_amber_test_counter);
    count_down(m.apd_green_test_counter);
    const uint32_t amber = m.apd_amber_test_counter;
    const uint32_t green = m.apd_green_test_counter;

    // This lamp depends on bus 3 and not on p, unlike the other green lamps.
    lamp(chain, lamp_mode, kApdFdGoAroundGreen,
         (fd.go_around_flag != 0 || green > 2) && electrical.bus_3_volts != 0);

    const bool controller = sp177.sp177_installed != 0;
    if (controller) {
        refresh_host_value(HostVar::kGpsDrivesNav1);
        // Must run before any capture is read below. fd, ap and m are references, so they show the
        // new states at once.
        controller_modes();
    }
    const bool go_around = fd.go_around_flag != 0;

    bool fd_vor_amber = amber > 2;
    bool fd_gs_amber = amber > 3;
    bool ap_gs_amber = false;
    bool ap_vor_amber = false;
    if (controller) {
        fd_vor_amber = fd_vor_amber || m.fd_nav_armed != 0;
        fd_gs_amber = fd_gs_amber || m.fd_vertical_armed != 0;
        ap_gs_amber = ap.ap_glideslope_armed != 0;
        ap_vor_amber = ap.ap_lateral_armed != 0;
    } else {
        // p is part of this condition because the lamp call for the F/D ambers does not test it.
        // The selector must be at 3 or above, and a go-around puts the armed lamp out.
        fd_vor_amber = fd_vor_amber || (mode >= 3 && fd.fd_nav_capture == 0 && !go_around && p);
        // The glideslope shows as armed once the lateral path is captured, so the two F/D ambers
        // follow one another rather than light together outside the test.
        fd_gs_amber = fd_gs_amber || ((mode == 4 || mode == 5) && fd.fd_vertical_capture == 0 &&
                                      fd.fd_nav_capture != 0 && !go_around && p);
        ap_gs_amber = (sel == 2 || sel == 3) && ap.ap_glideslope_capture == 0;
        // Each navigation position except 0 arms the lateral mode until its capture is made.
        ap_vor_amber = sel >= 1 && ap.ap_lateral_capture == 0;
    }
    lamp(chain, lamp_mode, kApdFdVorLocAmber, fd_vor_amber);
    lamp(chain, lamp_mode, kApdFdVorLocGreen, p && (green > 1 || (fd.fd_nav_capture != 0 && !go_around)));
    lamp(chain, lamp_mode, kApdFdGlideslopeAmber, fd_gs_amber);
    lamp(chain, lamp_mode, kApdFdGlideslopeGreen,
         p && (green > 3 || (fd.fd_vertical_capture != 0 && !go_around)));
    lamp(chain, lamp_mode, kApdApGlideslopeAmber, p && (amber >= 2 || ap_gs_amber));
    lamp(chain, lamp_mode, kApdApGlideslopeGreen,
         p && (green > 2 || (ap.ap_glideslope_capture != 0 && !go_around)));
    lamp(chain, lamp_mode, kApdApVorLocAmber, p && (amber > 2 || ap_vor_amber));
    lamp(chain, lamp_mode, kApdApVorLocGreen, p && (green > 1 || ap.ap_lateral_capture != 0));
    if (!p) return;  // the four below keep what they show

    lamp(chain, lamp_mode, kApdApLnavAmber, amber > 2 || sp177.sp177_nav_armed != 0);
    // No mode drives the two A/P go-around lamps; they light in the amber and green tests.
    lamp(chain, lamp_mode, kApdApGoAroundAmber, amber >= 2);
    lamp(chain, lamp_mode, kApdApLnavGreen, green > 1 || sp177.sp177_nav_captured != 0);
    lamp(chain, lamp_mode, kApdApGoAroundGreen, green >= 3);
}

void ap_disc_update(gauge::Element* first) {
    const ElementList& chain = element_chain(ap_disc_chain, first);
    int32_t& counter = autopilot_panel.ap_disc_counter;
    // With the flag set the count climbs to 20 and then returns to 0, a cycle of 21 updates: lit
    // at 1..9, dark for the other 12. Clearing the flag sends it to 0 at the next update, so the
    // light goes out without finishing its flash.
    counter = next_ap_disc_count(counter, key_hooks.ap_disconnect_flag != 0);
    const bool lit = ap_disc_lit(counter);
    const bool dim = display_gates.lamp_mode == kLampModeDim;
    // Elements 1 and 2 are the dim and the bright picture. Both are set every time, so a change of
    // lamp mode never leaves the two showing together.
    show_element_when(chain, 1, lit && dim);
    show_element_when(chain, 2, lit && !dim);
}

namespace {

void apd_callback(gauge::GaugeHeader* header, int32_t service, uintptr_t) {
    // The gauge header supplies the first element on each call, and the chain helpers start from
    // it.
    if (service == gauge::kPreUpdate && header != nullptr) apd_update(header->elements);
}
void ap_disc_callback(gauge::GaugeHeader* header, int32_t service, uintptr_t) {
    if (service == gauge::kPreUpdate && header != nullptr) ap_disc_update(header->elements);
}

int32_t amber_test(const gauge::PixPoint*, uint32_t event) {
    if (event == gauge::kMouseLeftSingle) mode_annunciators.apd_amber_test_counter = kApdTestCount;
    return 0;
}
int32_t green_test(const gauge::PixPoint*, uint32_t event) {
    if (event == gauge::kMouseLeftSingle) mode_annunciators.apd_green_test_counter = kApdTestCount;
    return 0;
}
int32_t ap_disc_click(const gauge::PixPoint*, uint32_t event) {
    // Stops the warning light and nothing else: the autopilot and the paddles are not touched.
    if (event == gauge::kMouseLeftSingle) key_hooks.ap_disconnect_flag = 0;
    return 0;
}

// ---------------------------------------------------------------- tables
constexpr uint32_t kHiddenCopy = gauge::kImageHidden;
constexpr uint32_t kApdBackground = 1440;
constexpr auto kFunc = gauge::MouseRectType::ChildFunc;
constexpr gauge::MouseRect kEnd = {gauge::MouseRectType::End, 0,       0, 0,       0,
                                   gauge::kCursorNone,        nullptr, 0, nullptr, 0};

// Each lamp's dim copy, then its bright copy, at one place: F/D VOR/LOC (1..4), GLIDE SLOPE (5..8),
// GO AROUND (9, 10); A/P VOR/LOC (11..14), GLIDE SLOPE (15..18), LNAV (19..22), GO AROUND (23..26).
struct CopyPlace {
    int32_t x;
    int32_t y;
};
// Four numbers share a place where a lamp has an amber and a green pair: 11 and 12 are amber dim
// and bright, 13 and 14 green dim and bright, all at (50, 0). Being constexpr, it can fill the
// static elements below.
constexpr CopyPlace place_of(int32_t n) {
    constexpr int32_t kApColumn = 50;
    if (n <= 4) return {0, 0};
    if (n <= 8) return {0, 22};
    if (n <= 10) return {0, 68};
    if (n <= 14) return {kApColumn, 0};
    if (n <= 18) return {kApColumn, 22};
    if (n <= 22) return {kApColumn, 68};
    return {kApColumn, 90};
}

// Builds the chain at compile time: the child list of copy N is the list that holds copy N + 1.
// Copy 12, for example, shows bitmap 1452 and leads to copy 13. The pictures start hidden, and the
// element itself is not const because the updates change its flags.
template <int32_t N>
struct ApdCopy {
    static inline gauge::StaticImageElement element = {
        {gauge::ElementKind::StaticImage, kHiddenCopy, place_of(N).x, place_of(N).y, ApdCopy<N + 1>::next,
         nullptr, 0.0},
        kApdBackground + static_cast<uint32_t>(N)};
    static inline gauge::Element* const next[] = {&element.base, nullptr};
};
// Ends the recursion: copy 26 takes its child list from here and gets null, so there are copies 1
// to 26.
template <>
struct ApdCopy<kApdElementCount> {
    static inline gauge::Element* const* const next = nullptr;
};

// The background is element 0 of the chain, which makes element n the same as ApdCopy<n>.
gauge::StaticImageElement apd_background = {
    {gauge::ElementKind::StaticImage, 0, 0, 0, ApdCopy<1>::next, nullptr, 0.0}, kApdBackground};

// The left column starts the amber test and the right one the green test, whichever lamp is
// clicked.
const gauge::MouseRect kApdMouse[] = {
    {kFunc, 0, 0, 48, 108, gauge::kCursorHand, nullptr, gauge::kMouseLeftSingle | gauge::kMouseRepeat,
     amber_test, 0},
    {kFunc, 49, 0, 48, 108, gauge::kCursorHand, nullptr, gauge::kMouseLeftSingle | gauge::kMouseRepeat,
     green_test, 0},
    kEnd,
};

// Defined first but last in the chain: the background leads to the dim picture and that one to the
// bright, giving the indices 1 and 2 used by ap_disc_update.
gauge::StaticImageElement disc_bright = {
    {gauge::ElementKind::StaticImage, kHiddenCopy, 0, 0, nullptr, nullptr, 0.0}, 1472};
gauge::Element* const after_disc_dim[] = {&disc_bright.base, nullptr};
gauge::StaticImageElement disc_dim = {
    {gauge::ElementKind::StaticImage, kHiddenCopy, 0, 0, after_disc_dim, nullptr, 0.0}, 1471};
gauge::Element* const after_disc_background[] = {&disc_dim.base, nullptr};
gauge::StaticImageElement disc_background = {
    {gauge::ElementKind::StaticImage, 0, 0, 0, after_disc_background, nullptr, 0.0}, 1470};

const gauge::MouseRect kApDiscMouse[] = {
    {kFunc, 0, 0, 38, 35, gauge::kCursorHand, nullptr, gauge::kMouseLeftSingle, ap_disc_click, 0},
    kEnd,
};

}  // namespace

gauge::GaugeHeader apd_gauge = {gauge::kGaugeHeaderVersion,
                                "apd",
                                &apd_background.base,
                                kApdMouse,
                                apd_callback,
                                kApdWidth,
                                kApdHeight,
                                nullptr,
                                nullptr};
gauge::GaugeHeader ap_disc_gauge = {gauge::kGaugeHeaderVersion,
                                    "ap_disc",
                                    &disc_background.base,
                                    kApDiscMouse,
                                    ap_disc_callback,
                                    kApDiscWidth,
                                    kApDiscHeight,
                                    nullptr,
                                    nullptr};

}  // namespace jet
