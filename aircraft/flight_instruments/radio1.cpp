// The radio pedestal `radio1`.
#include "aircraft/flight_instruments/radio1.h"

#include <cmath>
#include <utility>

#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/host_link.h"
#include "aircraft/engine_panels/lamps.h"
#include "aircraft/engine_panels/needles.h"

namespace jet {

// Drives the radio pedestal's two NAV, COM and ADF heads and its two audio panels by joining three
// pieces: switch and standby state kept in radio1_state and radios, frequencies kept by the host,
// and a compile-time table of pictures. Mouse callbacks change the kept state or send host events
// and FSUIPC writes. On each pre-update the host values are refreshed first, then hidden flags are
// set from power, lighting and switches, then receiver states that differ from the toggles are
// corrected by events. Element callbacks then supply image numbers, digits and needle angles from
// the same state. The element tree has to be linked at load, before a service shows or hides
// anything by index.
Radio1State radio1_state;

namespace {

inline constexpr const char* kCueCabinDoor = "zk732_cabin_door_switch";
inline constexpr const char* kCueStabBrake = "zk732_stab_brake_release";
inline constexpr const char* kCueAcpToggleOn = "zk732_acp_toggle_on";
inline constexpr const char* kCueAcpToggleOff = "zk732_acp_toggle_off";
inline constexpr const char* kCueAcpSelector = "zk732_acp_selector";
inline constexpr const char* kCuePtt = "zk732_ptt";
inline constexpr const char* kCueCommTest = "zk732_comm_test";

// Number of pre-updates a pressed picture stays up after a click. The click sets its counter to 0,
// the counts 0 to 7 show the picture, and 8 ends it.
constexpr uint8_t kBlinkDraws = 8;
// Top position of the three-position selectors: the NAV receiver switches, the audio panel
// switches and the ADF function knobs share it, so their icons need three images each.
constexpr uint8_t kSwitchHighest = 2;
// The microphone selector runs from 0 to 6, which matches the seven images of its icon.
constexpr uint8_t kMicHighest = 6;
// Selector positions 0 and 1 have no lamp. Positions 2 to 6 use lamps 0 to 4, which is why each
// panel has five lamp elements.
constexpr uint8_t kMicFirstLamp = 2;

// These four limits are where the settle counters stop. A click on a settle area puts a counter at
// 0 and radio1_pre_update adds one per update until the limit, so the DME counter takes 270
// updates and a swing counter 16.
constexpr int32_t kNavSwingSettled = 16;
constexpr int32_t kNavFlagSettled = 16;
constexpr int32_t kNavDmeSettled = 270;
constexpr int32_t kAdfSettled = 18;

// ADF 2 is kept in whole tenths of a kHz, so half-kHz steps are exact integers: 350.5 kHz is 3505.
constexpr int32_t kAdf2Lowest = 2000;  // tenths of a kHz
constexpr int32_t kAdf2Highest = 16000;
// The same limits as for ADF 2, but in kHz, because ADF 1 is stepped from the host's own
// floating-point frequency and not from a kept integer.
constexpr double kAdf1LowestKhz = 200.0;
constexpr double kAdf1HighestKhz = 1600.0;

// Each ADF frequency is split over two FSUIPC words: three BCD digits of whole kHz in one, and the
// thousands digit and half kHz in the other. write_adf fills both.
constexpr uint32_t kFsuipcAdf1Bcd = 0x034C;
constexpr uint32_t kFsuipcAdf1Extension = 0x0356;
constexpr uint32_t kFsuipcAdf2Bcd = 0x02D4;
constexpr uint32_t kFsuipcAdf2Extension = 0x02D6;
constexpr uint32_t kFsuipcReceiver02fb = 0x02FB;

// The toggles by their place in each panel's row of boxes (1-based names, 0-based places).
constexpr int32_t kToggle1 = 0;
constexpr int32_t kToggle2 = 1;
constexpr int32_t kToggle3 = 2;
constexpr int32_t kToggle4 = 3;
constexpr int32_t kToggle5 = 4;
constexpr int32_t kToggle9 = 8;
constexpr int32_t kToggle10 = 9;

// ---------------------------------------------------------------- the twin heads as data
struct NavSide {
    // A BCD word without the leading 1: 110.30 MHz is 0x1030, with the MHz digits in the high byte
    // and the fraction in the low byte.
    HostVar frequency;
    // nav_knob adds the box number 0 to 3 to this id, so the four events must stay consecutive and
    // in this order.
    uint32_t mhz_down;  // then MHz +, fraction -, fraction +
    // Members are named by pointer so that one function or template can serve both heads, which
    // differ only in the fields of `radios` they use.
    uint8_t RadioState::*receiver_switch;
    int32_t RadioState::*counters[4];  // settle areas 1..4
};
constexpr NavSide kNav[2] = {
    {HostVar::kNav1FrequencyBcd,
     kEventNav1MhzDown,
     &RadioState::nav1_switch,
     {&RadioState::nav1_left_swing_counter, &RadioState::nav1_flag_counter, &RadioState::nav1_dme_counter,
      &RadioState::nav1_right_swing_counter}},
    {HostVar::kNav2FrequencyBcd,
     kEventNav2MhzDown,
     &RadioState::nav2_switch,
     {&RadioState::nav2_left_swing_counter, &RadioState::nav2_flag_counter, &RadioState::nav2_dme_counter,
      &RadioState::nav2_right_swing_counter}},
};

// What differs between the two COM heads. The active frequency belongs to the host, while the
// standby and the transfer flag are kept in Radio1State.
struct ComSide {
    HostVar active;
    // Decimal digits without the leading 1, so 127.85 MHz is the integer 2785. It is turned into
    // BCD only for display and for the transfer event.
    int32_t Radio1State::*standby;
    // 0 puts the active frequency in the left window, 1 puts it in the right one. com_knob and
    // com_digit must read the flag the same way, or a knob would turn the other window's number.
    int32_t Radio1State::*transfer;
    uint32_t transfer_event;
    uint32_t mhz_down, mhz_up, khz_down, khz_up;
};
constexpr ComSide kCom[2] = {
    {HostVar::kCom1ActiveBcd, &Radio1State::com1_standby, &Radio1State::com1_transfer, kEventCom1Transfer,
     kEventCom1MhzDown, kEventCom1MhzUp, kEventCom1KhzDown, kEventCom1KhzUp},
    {HostVar::kCom2ActiveBcd, &Radio1State::com2_standby, &Radio1State::com2_transfer, kEventCom2Transfer,
     kEventCom2MhzDown, kEventCom2MhzUp, kEventCom2KhzDown, kEventCom2KhzUp},
};

// The active window's MHz digits (18..36 without the leading 1) step down only above 118 and up
// only below 136.
constexpr int32_t kComMhzLowest = 18;
constexpr int32_t kComMhzHighest = 36;

// Converting a double outside the range of int32_t is undefined, so a value that is not finite, is
// negative or is too large becomes 0. Callers then see the digits 0000.
int32_t host_int(HostVar v) {
    const double value = host_value(v);
    return std::isfinite(value) && value >= 0.0 && value < 2147483647.0 ? static_cast<int32_t>(value) : 0;
}

// Decimal 2785 becomes 0x2785, the form in which the host's active frequency also arrives.
int32_t com_standby_bcd(int side) {
    return rebase_digits(radio1_state.*kCom[side].standby, 10, 16);
}

// Knob boxes with the wheel: a left click or the wheel down turns it down, a right click or the
// wheel up turns it up; 0 for anything else.
int32_t knob_direction(uint32_t event) {
    // Returning 0 for other events lets the callers leave before they read a frequency, write one
    // or play a click.
    if (event == gauge::kMouseLeftSingle || event == gauge::kMouseWheelDown) return -1;
    if (event == gauge::kMouseRightSingle || event == gauge::kMouseWheelUp) return +1;
    return 0;
}
// Boxes that step one way: a left click, a held repeat or the wheel.
bool step_event(uint32_t event) {
    // Both wheel directions count as one step here, because the box that was hit already fixes the
    // direction.
    return event == gauge::kMouseLeftSingle || event == gauge::kMouseRepeat ||
           event == gauge::kMouseWheelDown || event == gauge::kMouseWheelUp;
}

// ---------------------------------------------------------------- NAV heads
// box: 0 MHz -, 1 MHz +, 2 fraction -, 3 fraction +.
void nav_knob(int side, int box, uint32_t event) {
    // The limits are checked against the host's present frequency and the step itself is left to
    // the host. With 0x1030 the MHz digits give 10 and the fraction 30, so all four boxes would
    // step; at 0x1795 the two up boxes send nothing.
    if (!step_event(event)) return;
    // This happens before the limit checks, so an accepted click clears the cancellation even when
    // the frequency is already at its end stop.
    aural_effects.glideslope_cancelled = 0;
    const int32_t frequency = host_int(kNav[side].frequency);
    const int32_t mhz = rebase_digits((frequency >> 8) & 0xFF, 16, 10);
    const int32_t fraction = rebase_digits(frequency & 0xFF, 16, 10);
    const uint32_t step = kNav[side].mhz_down + static_cast<uint32_t>(box);
    switch (box) {
        case 0:
            // At 108 MHz a step down sends the no-action event in place of the step, and no click
            // is heard.
            if (mhz < 9) {
                send_host_event(kEventNoAction, 0);
                return;
            }
            break;
        case 1:
            // 17 is the last MHz value, so 117 does not step up.
            if (mhz > 16) return;
            break;
        case 2:
            // The fraction stops at 00 and, in the case below, at 95. It neither wraps nor carries
            // into the MHz digits.
            if (fraction == 0) return;
            break;
        default:
            if (fraction >= 95) return;
            break;
    }
    send_host_event(step);
    play_click(kCueRotaryClick);
}

// ---------------------------------------------------------------- COM heads
void com_transfer(int side, uint32_t event) {
    // Swaps active and standby. The flag flips together with the two frequencies, so each window
    // keeps its number and only the lit transfer lamp moves. With 0x1850 active and 2785 standby,
    // the event carries 0x2785 and the kept standby becomes 1850.
    if (event != gauge::kMouseLeftSingle) return;
    const ComSide& c = kCom[side];
    Radio1State& r = radio1_state;
    toggle_switch(r.*c.transfer);
    play_click(kCueRotaryClick);
    // The old standby must be taken before the next line overwrites it, otherwise the event would
    // send the active frequency back to the host.
    const int32_t old_standby = com_standby_bcd(side);
    // The mask keeps four BCD digits. The result goes onto the 25 kHz grid because the kHz steps
    // expect a last digit of 0, 2, 5 or 7.
    r.*c.standby = com_standby_on_grid(rebase_digits(host_int(c.active) & 0xFFFF, 16, 10));
    send_host_event(c.transfer_event, static_cast<uint32_t>(old_standby));
}

// window: 0 left, 1 right; knob: 0 MHz, 1 kHz.
void com_knob(int side, int window, int knob, uint32_t event) {
    // The knob under the active window sends events to the host, while the knob under the standby
    // window changes only the kept number. Which window is active depends on the transfer flag.
    const int32_t direction = knob_direction(event);
    if (direction == 0) return;
    const ComSide& c = kCom[side];
    Radio1State& r = radio1_state;
    // True for the left window with the flag at 0 and for the right window with the flag at 1.
    const bool active_window = (window == 0) == (r.*c.transfer == 0);
    if (active_window) {
        // The high byte holds the MHz digits: 0x2785 gives 0x27, which becomes 27 for the
        // comparison with the limits.
        const int32_t mhz = rebase_digits((host_int(c.active) >> 8) & 0xFF, 16, 10);
        if (knob == 0 && direction < 0) {
            // At 18 the event is held back, so the active frequency does not go below 118 MHz by
            // this knob. The matching test above 18 stops at 136.
            if (mhz > kComMhzLowest) send_host_event(c.mhz_down);
        } else if (knob == 0) {
            if (mhz < kComMhzHighest) send_host_event(c.mhz_up);
        } else {
            send_host_event(direction < 0 ? c.khz_down : c.khz_up);
        }
        return;
    }
    // A reference, so the assignments below store straight into this head's standby. The host is
    // not told until the next transfer.
    int32_t& standby = r.*c.standby;
    if (knob == 0)
        standby = direction < 0 ? com_standby_mhz_down(standby) : com_standby_mhz_up(standby);
    else
        standby = direction < 0 ? com_standby_khz_down(standby) : com_standby_khz_up(standby);
    play_click(kCueRotaryClick);
}

// ---------------------------------------------------------------- ADF heads
void write_adf(uint32_t bcd_offset, uint32_t extension_offset, int32_t tenths) {
    // For 350.5 kHz, tenths is 3505 and the words are 0x0350 and 0x0005. For 1234.5 kHz they are
    // 0x0234 and 0x0105.
    const uint16_t bcd = adf_bcd_word(tenths);
    const uint16_t extension = adf_extension_word(tenths);
    fsuipc_write(bcd_offset, bcd);
    fsuipc_write(extension_offset, extension);
    // One exchange after both writes keeps the two parts of a frequency together; an exchange
    // between them would put a new BCD word beside an old extension.
    fsuipc_exchange();
    play_click(kCueRotaryClick);
}

// ADF 1 keeps no frequency here: each step starts from the host's value and the result is written
// back through FSUIPC.
void adf1_knob(bool ten_khz, uint32_t event) {
    const int32_t direction = knob_direction(event);
    if (direction == 0) return;
    const double c = host_value(HostVar::kAdf1FrequencyKhz);
    const double tuned = ten_khz ? adf1_ten_khz_step(c, direction) : adf1_half_khz_step(c, direction);
    // Rounding, and not truncation, keeps a product such as 3504.9999 from losing a tenth.
    write_adf(kFsuipcAdf1Bcd, kFsuipcAdf1Extension, static_cast<int32_t>(std::lround(tuned * 10.0)));
}

// ADF 2 steps the kept pair of hundreds and fraction, and the host receives their sum. The display
// reads the same pair, so the digits follow the knob without waiting for the host.
void adf2_knob(bool ten_khz, uint32_t event) {
    const int32_t direction = knob_direction(event);
    if (direction == 0) return;
    Radio1State& r = radio1_state;
    if (ten_khz)
        adf2_ten_khz_step(r.adf2_hundreds, r.adf2_fraction, direction);
    else
        adf2_half_khz_step(r.adf2_hundreds, r.adf2_fraction, direction);
    write_adf(kFsuipcAdf2Bcd, kFsuipcAdf2Extension, r.adf2_hundreds + r.adf2_fraction);
}

// ---------------------------------------------------------------- audio panels
// One receiver row: the wanted state against the host's, a toggle only where they differ.
void reconcile_host(bool wanted, HostVar host, uint32_t on_event, uint32_t off_event, bool off_only_at_one) {
    // Compares and corrects on each update, so an event is repeated until the refreshed host value
    // agrees. With off_only_at_one set, the off event is sent only when the host reports exactly
    // 1, and other non-zero values are left alone.
    const double have = host_value(host);
    if (wanted && have == 0) send_host_event(on_event);
    if (!wanted && (off_only_at_one ? have == 1 : have != 0)) send_host_event(off_event);
}

// Brings the host's receivers into line with both audio panels. A receiver is wanted when the
// toggle is on in either panel.
void reconcile_receivers(bool powered) {
    const AcpPanel& left = radio1_state.left_acp;
    const AcpPanel& right = radio1_state.right_acp;
    // The four receivers below that use this gate need power and the left panel's switch away from
    // 0. Receiver 881 further down needs power only.
    const bool gate = powered && left.switch_position != 0;
    const auto either = [&](int32_t place) { return left.toggles[place] != 0 || right.toggles[place] != 0; };

    reconcile_host(gate && either(kToggle5), HostVar::kNav1IdentOn, kEventNav1IdentOn, kEventNav1IdentOff,
                   false);
    reconcile_host(gate && either(kToggle1), HostVar::kNav2IdentOn, kEventNav2IdentOn, kEventNav2IdentOff,
                   false);
    reconcile_host(gate && either(kToggle4), HostVar::kUnnamed880, kEventReceiver880On, kEventReceiver880Off,
                   true);

    // This receiver has no host variable or event pair here. Its state is compared with the
    // mirrored FSUIPC byte, and a write goes out only when the two differ.
    const bool wanted_02fb = gate && either(kToggle2);
    if (wanted_02fb != (mirrors.fsuipc_in_02fb != 0)) {
        const uint8_t byte = wanted_02fb ? 1 : 0;
        fsuipc_write(kFsuipcReceiver02fb, byte);
        fsuipc_exchange();
    }

    // One event serves both ways: its parameter, 1 or 0, is the wanted state.
    const bool wanted_881 = powered && either(kToggle3);
    const double have_881 = host_value(HostVar::kUnnamed881);
    if (wanted_881 && have_881 == 0) send_host_event(kEventReceiver881Set, 1);
    if (!wanted_881 && have_881 != 0) send_host_event(kEventReceiver881Set, 0);

    // The left microphone selector picks the transmitter: position 3 sends the 874 event and
    // position 4 the 875 event, each only while the host reports that side as 0.
    if (left.mic_selector == 3 && host_value(HostVar::kUnnamed874) == 0)
        send_host_event(kEventAudioSelect874);
    if (left.mic_selector == 4 && host_value(HostVar::kUnnamed875) == 0)
        send_host_event(kEventAudioSelect875);

    // Split is wanted when the panels use different sides. Selector 3 or toggle 10 stands for one
    // side, selector 4 or toggle 9 for the other. Left on 3 with right on 4 is split; both on 3
    // with toggles 9 and 10 off is not.
    const bool split = ((left.mic_selector == 3 || left.toggles[kToggle10] != 0) &&
                        (right.mic_selector == 4 || right.toggles[kToggle9] != 0)) ||
                       ((left.mic_selector == 4 || left.toggles[kToggle9] != 0) &&
                        (right.mic_selector == 3 || right.toggles[kToggle10] != 0));
    const double have_876 = host_value(HostVar::kUnnamed876);
    if (split && have_876 == 0) send_host_event(kEventSplitAudioSet, 1);
    if (!split && have_876 != 0) send_host_event(kEventSplitAudioSet, 0);
}

void acp_toggle(AcpPanel& panel, int place, uint32_t event) {
    if (event != gauge::kMouseLeftSingle) return;
    toggle_switch(panel.toggles[place]);
    // The sound is chosen after the flip, so it matches the position the toggle has just taken.
    play_click(panel.toggles[place] != 0 ? kCueAcpToggleOn : kCueAcpToggleOff);
}

// ---------------------------------------------------------------- DME hold and settle
void dme_hold(int side, uint32_t event) {
    // Switching the hold on takes a snapshot of the tuned station, which the held fields of
    // `radios` then keep.
    if (event != gauge::kMouseLeftSingle) return;
    RadioState& r = radios;
    int32_t& hold = side == 0 ? r.dme_hold : r.nav2_dme_hold;
    toggle_switch(hold);
    // Releasing the hold reads nothing, and the held station fields stay as they were.
    if (hold == 0) return;
    if (side == 0) {
        fsuipc_read(0x0880, r.nav1_held_station_latitude);
        fsuipc_read(0x0884, r.nav1_held_station_longitude);
        fsuipc_read(0x088A, r.nav1_held_station_elevation);
        fsuipc_read(0x0C4D, r.nav1_held_station_flags);
    } else {
        fsuipc_read(0x0834, r.nav2_held_station_latitude);
        fsuipc_read(0x0838, r.nav2_held_station_longitude);
        fsuipc_read(0x083C, r.nav2_held_station_elevation);
        fsuipc_read(0x0C70, r.nav2_held_station_flags);
    }
    // A single exchange follows the four reads, so latitude, longitude, elevation and flags belong
    // to the same moment.
    fsuipc_exchange();
}

void settle(int32_t& counter, uint32_t event) {
    // Restarts a counter, but only with the panel powered; count_to brings it back to its limit
    // over the following updates.
    if (event == gauge::kMouseLeftSingle && panel_powered()) counter = 0;
}

void count_to(int32_t& counter, int32_t cap) {
    // Stopping at the limit keeps a counter that runs on each update from overflowing, and makes
    // the limit a steady end value.
    if (counter < cap) ++counter;
}

// The gauge's elements hang as one list under the face (a chain of 153 would nest deeper than the
// host walks), so they are shown and hidden here by index into that list.
gauge::Element& element_at(int32_t n);
void show_when(int32_t n, bool shown) {
    // Only the hidden bit changes; the transparent and bright bits set from the table stay.
    uint32_t& flags = element_at(n).image_flags;
    flags = shown ? flags & ~gauge::kImageHidden : flags | gauge::kImageHidden;
}

// ---------------------------------------------------------------- gauge services
void radio1_pre_install() {
    // Runs at install and takes the starting state from the host, so the head does not begin with
    // numbers of its own.
    RadioState& r = radios;
    Radio1State& s = radio1_state;
    r.nav1_switch = 1;
    r.nav2_switch = 1;
    // refresh_host_value returns the fresh reading, which is kept in locals for the comparisons
    // below.
    const double nav1_ident = refresh_host_value(HostVar::kNav1IdentOn);
    const double nav2_ident = refresh_host_value(HostVar::kNav2IdentOn);
    const double receiver_880 = refresh_host_value(HostVar::kUnnamed880);
    refresh_host_value(HostVar::kComStandbyBcd);
    refresh_host_value(HostVar::kAdf2FrequencyKhz);
    refresh_host_value(HostVar::kAdf1FrequencyKhz);
    refresh_host_value(HostVar::kOnGround);
    // The toggles start from what the host already has on. Otherwise the first reconcile_receivers
    // would switch those receivers off.
    if (nav1_ident == 1) s.left_acp.toggles[kToggle5] = 1;
    if (nav2_ident == 1) s.left_acp.toggles[kToggle1] = 1;
    if (receiver_880 == 1) s.left_acp.toggles[kToggle4] = 1;
    // Both COM heads start from the same standby variable. A reading of 0x2783 becomes 2783 and
    // then 2782 on the grid.
    const int32_t standby =
        com_standby_on_grid(rebase_digits(host_int(HostVar::kComStandbyBcd) & 0xFFFF, 16, 10));
    s.com1_standby = standby;
    s.com2_standby = standby;
    // ADF 2 on the half-kHz grid of the head, within its range.
    const double adf2 = host_value(HostVar::kAdf2FrequencyKhz);
    // Doubling, rounding and multiplying by 5 gives tenths on the half-kHz grid: 350.3 kHz gives
    // 701 and so 3505. A reading that is not finite starts at the lowest frequency.
    long tenths = std::isfinite(adf2) ? std::lround(adf2 * 2.0) * 5 : kAdf2Lowest;
    if (tenths < kAdf2Lowest) tenths = kAdf2Lowest;
    if (tenths > kAdf2Highest) tenths = kAdf2Highest;
    // Splits 3505 into 3500 and 5. The hundreds part is what the 10 kHz knob steps and the
    // fraction, 0 to 95, what the half-kHz knob steps.
    s.adf2_hundreds = static_cast<int32_t>(tenths / 100 * 100);
    s.adf2_fraction = static_cast<int32_t>(tenths % 100);
}

// Shows (Shown) or hides the elements From .. From + Count - 1; with the indices and the way fixed
// at compile time each element's flag is one update of memory in place.
template <int32_t From, int32_t Count, bool Shown>
void apply_list() {
    []<int32_t... K>(std::integer_sequence<int32_t, K...>) {
        if constexpr (Shown)
            ((element_at(From + K).image_flags &= ~gauge::kImageHidden), ...);
        else
            ((element_at(From + K).image_flags |= gauge::kImageHidden), ...);
    }
    (std::make_integer_sequence<int32_t, Count>{});
}

// An unlit copy and its lit copy of Count elements each: one shown, the other hidden.
template <int32_t Unlit, int32_t Lit, int32_t Count, bool IsLit>
void apply_pair() {
    // Both calls use the same condition with opposite signs, so exactly one copy is visible. The
    // two ranges must have equal length and must not overlap.
    apply_list<Unlit, Count, !IsLit>();
    apply_list<Lit, Count, IsLit>();
}

// The copies that follow the pedestal lighting alone: the pedestal overlay, the NAV and COM digits
// and knobs, the ADF digits and knobs, the microphone selectors and the ACP switches. Each lighting
// state is its own fixed pattern, so every element's flag is one update of memory in place.
template <bool Lit>
[[gnu::noinline]] void apply_pedestal_copies() {
    // The overlay has no unlit partner; with the lighting off the bare face shows. The lit knob
    // legends at the end work the same way.
    apply_list<kRadio1PedestalOverlay, 1, Lit>();
    apply_pair<kRadio1LeftAcpSwitch, kRadio1LeftAcpLamp, 1, Lit>();
    apply_pair<kRadio1RightAcpSwitch, kRadio1RightAcpLamp, 1, Lit>();
    apply_pair<kRadio1LeftMic, kRadio1LeftMicLit, 1, Lit>();
    apply_pair<kRadio1RightMic, kRadio1RightMicLit, 1, Lit>();
    // Five unlit digits are followed directly by five lit ones, which is the order nav_digits
    // writes them in.
    apply_pair<kRadio1Nav1Digits, kRadio1Nav1Digits + 5, 5, Lit>();
    apply_pair<kRadio1Nav2Digits, kRadio1Nav2Digits + 5, 5, Lit>();
    // A COM head has ten digits, five for each window, so its lit copies begin ten places on, as
    // com_digits lays them out.
    apply_pair<kRadio1Com1Digits, kRadio1Com1Digits + 10, 10, Lit>();
    apply_pair<kRadio1Com2Digits, kRadio1Com2Digits + 10, 10, Lit>();
    apply_pair<kRadio1Adf1Head + kAdfHeadDigits, kRadio1Adf1Head + kAdfHeadLitDigits, 5, Lit>();
    apply_pair<kRadio1Adf2Head + kAdfHeadDigits, kRadio1Adf2Head + kAdfHeadLitDigits, 5, Lit>();
    apply_list<kRadio1Nav1KnobsLit, 1, Lit>();
    apply_list<kRadio1Nav2KnobsLit, 1, Lit>();
    apply_list<kRadio1Com1KnobsLit, 1, Lit>();
    apply_list<kRadio1Com2KnobsLit, 1, Lit>();
    apply_list<kRadio1Adf1Head + kAdfHeadKnobsLit, 1, Lit>();
    apply_list<kRadio1Adf2Head + kAdfHeadKnobsLit, 1, Lit>();
}

// Lit pictures need power and a global display gate of 0. The pedestal copies need the pedestal
// gate as well, while the radio overlay follows its own lighting switch.
void apply_radio_lighting(bool powered) {
    const DisplayGates& g = display_gates;
    const bool live = powered && g.global_display_gate == 0;
    const bool lit = live && g.pedestal_display_gate != 0;
    show_when(kRadio1RadioOverlay, live && radios.radio_lighting_switch != 0);
    if (lit)
        apply_pedestal_copies<true>();
    else
        apply_pedestal_copies<false>();
}

void apply_door_and_stab(bool powered) {
    Radio1State& s = radio1_state;
    const DisplayGates& g = display_gates;
    // For eight updates after a click the pressed picture replaces the lamp. Both lamps are hidden
    // first, so no lamp lies over the pressed button.
    if (s.cabin_door_counter < kBlinkDraws) {
        ++s.cabin_door_counter;
        show_when(kRadio1DoorLampDim, false);
        show_when(kRadio1DoorLampBright, false);
        const bool unlit = g.global_display_gate != 0 || radios.radio_lighting_switch == 0;
        show_when(kRadio1DoorPressedUnlit, unlit);
        show_when(kRadio1DoorPressedLit, !unlit);
    } else {
        // Outside the press both pressed pictures are hidden, and at most one of the two lamps
        // shows. The lamp lights for a set door switch or during the lamp test, and is dim only in
        // dim mode.
        show_when(kRadio1DoorPressedUnlit, false);
        show_when(kRadio1DoorPressedLit, false);
        const bool lamp = powered && (s.cabin_door_switch != 0 || g.lamp_mode == kLampModeTest);
        show_when(kRadio1DoorLampDim, lamp && g.lamp_mode == kLampModeDim);
        show_when(kRadio1DoorLampBright, lamp && g.lamp_mode != kLampModeDim);
    }
    // Taken before the increment, so the update that brings the counter to 8 still shows the
    // picture and the full eight updates are seen.
    const bool stab_pressed = s.stab_brake_counter < kBlinkDraws;
    if (stab_pressed) ++s.stab_brake_counter;
    show_when(kRadio1StabBrakePressed, stab_pressed);
}

// Host values refreshed together at the start of an update. A variable that the receivers or the
// digits read belongs in this list, unless its reader refreshes it itself, as adf1_meter does.
constexpr HostVar kPreUpdateRefresh[] = {
    HostVar::kNav1IdentOn,      HostVar::kNav2IdentOn,      HostVar::kUnnamed880,
    HostVar::kNav1FrequencyBcd, HostVar::kUnnamed872,       HostVar::kNav2FrequencyBcd,
    HostVar::kUnnamed873,       HostVar::kCom1ActiveBcd,    HostVar::kUnnamed617,
    HostVar::kCom2ActiveBcd,    HostVar::kComStandbyBcd,    HostVar::kUnnamed618,
    HostVar::kAdf2FrequencyKhz, HostVar::kAdf1FrequencyKhz, HostVar::kUnnamed881,
    HostVar::kUnnamed876,       HostVar::kUnnamed874,       HostVar::kUnnamed875,
};

void radio1_pre_update() {
    // Must come first: reconcile_receivers compares toggles with these values, and an old reading
    // would send an event for a change that has already happened.
    refresh_host_values<kPreUpdateRefresh>();

    // Read once, so that lamps, lighting and receivers work from the same power state during the
    // update.
    const bool powered = panel_powered();
    {
        apply_radio_lighting(powered);
        apply_door_and_stab(powered);
        // The microphone selector lamps.
        const AcpPanel* panels[2] = {&radio1_state.left_acp, &radio1_state.right_acp};
        // First lamp element of each panel. Lamp k belongs to selector position 2 + k, so position
        // 5 lights lamp 3 and positions 0 and 1 light none.
        constexpr int32_t kLamps[2] = {kRadio1LeftMicLamps, kRadio1RightMicLamps};
        for (int p = 0; p < 2; ++p)
            for (int32_t k = 0; k <= kMicHighest - kMicFirstLamp; ++k)
                show_when(kLamps[p] + k, powered && panels[p]->mic_selector == kMicFirstLamp + k);
        // Each DME HOLD lamp sits at its own switch; the element order keeps the NAV 2 lamp with
        // the NAV 1 head's elements and the NAV 1 lamp with the NAV 2 head's.
        show_when(kRadio1Nav2DmeHoldLamp, powered && radios.nav2_dme_hold != 0);
        show_when(kRadio1Nav1DmeHoldLamp, powered && radios.dme_hold != 0);
        // Each pair of COM lamps marks the window holding the active frequency: left while the
        // transfer flag is 0, right otherwise. Without power both are dark.
        show_when(kRadio1Com1LeftLamp, powered && radio1_state.com1_transfer == 0);
        show_when(kRadio1Com1RightLamp, powered && radio1_state.com1_transfer != 0);
        show_when(kRadio1Com2LeftLamp, powered && radio1_state.com2_transfer == 0);
        show_when(kRadio1Com2RightLamp, powered && radio1_state.com2_transfer != 0);
    }

    // Runs without power too. `powered` is then false, so no receiver is wanted and those still on
    // are sent their off command.
    reconcile_receivers(powered);

    RadioState& r = radios;
    // The order of counters in kNav fixes which limit applies: left swing, flag, DME, right swing.
    // The counters advance whether or not the panel has power.
    for (const NavSide& side : kNav) {
        count_to(r.*side.counters[0], kNavSwingSettled);
        count_to(r.*side.counters[1], kNavFlagSettled);
        count_to(r.*side.counters[2], kNavDmeSettled);
        count_to(r.*side.counters[3], kNavSwingSettled);
    }
    count_to(r.adf1_counter, kAdfSettled);
    count_to(r.adf2_counter, kAdfSettled);
}

}  // namespace

// ---------------------------------------------------------------- pure rules
int32_t rebase_digits(int32_t value, int32_t from, int32_t to) {
    // Reads the digits of value in one base and writes the same digits in the other, lowest digit
    // first. 0x2785 is 10117: the remainders by 16 are 5, 8, 7 and 2, which gives 2785. Zero or a
    // negative value ends the recursion with 0; a base below 2 would divide by zero or never get
    // smaller.
    if (value <= 0 || from < 2) return 0;
    return value % from + to * rebase_digits(value / from, from, to);
}

int32_t com_standby_on_grid(int32_t standby) {
    // A negative number has a negative remainder in C++, so it is taken as 0 before it indexes the
    // table.
    const int32_t last = standby % 10;
    constexpr int32_t kDown[10] = {0, 1, 0, 1, 2, 0, 1, 0, 1, 2};  // to x0, x2, x5 or x7 below
    return standby - kDown[last < 0 ? 0 : last];
}

int32_t com_standby_khz_up(int32_t standby) {
    // Steps 00, 02, 05, 07, 10 and so on, the 25 kHz channels with the last digit dropped. The
    // additions of 2 and 3 alternate to stay on that grid.
    const int32_t khz = standby % 100;
    const int32_t last = standby % 10;
    // 97 is the last channel, so 2797 goes to 2700: the kHz wrap and the MHz digits stay.
    if (khz > 96) return standby - 97;
    if (last == 0 || last == 5) return standby + 2;
    if (last == 2 || last == 7) return standby + 3;
    // Reached only off the grid, where the step falls back to the ten below: 2733 gives 2730.
    return standby - last;
}

int32_t com_standby_khz_down(int32_t standby) {
    const int32_t khz = standby % 100;
    const int32_t last = standby % 10;
    // The reverse wrap: 2700 becomes 2797, with the MHz digits unchanged.
    if (khz < 2) return standby + 97;
    // Mirrors the upward step: 2710 goes to 2707 and 2705 to 2702, while the next line takes 2707
    // to 2705 and 2702 to 2700.
    if (last == 0 || last == 5) return standby - 3;
    if (last == 2 || last == 7) return standby - 2;
    return standby;
}

int32_t com_standby_mhz_up(int32_t standby) {
    // The limit looks at the whole number, so 3597 still goes to 3697 while 3600 and above stay.
    return standby < 3600 ? standby + 100 : standby;
}

int32_t com_standby_mhz_down(int32_t standby) {
    // 1900 goes to 1800, and anything below 1900 stays, which keeps the MHz digits at 18 or more.
    return standby >= 1900 ? standby - 100 : standby;
}

void adf2_half_khz_step(int32_t& hundreds, int32_t& fraction, int32_t direction) {
    // The fraction carries into the hundreds part: 3500 and 95 go up to 3600 and 0, and 3500 and 0
    // go down to 3400 and 95. A result past either limit is set to the limit itself, with fraction
    // 0.
    if (direction < 0) {
        fraction -= 5;
        if (fraction < 0) {
            fraction = 95;
            hundreds -= 100;
        }
        if (hundreds + fraction < kAdf2Lowest) {
            hundreds = kAdf2Lowest;
            fraction = 0;
        }
    } else if (direction > 0) {
        fraction += 5;
        if (fraction > 95) {
            fraction = 0;
            hundreds += 100;
        }
        if (hundreds + fraction > kAdf2Highest) {
            hundreds = kAdf2Highest;
            fraction = 0;
        }
    }
}

void adf2_ten_khz_step(int32_t& hundreds, int32_t& fraction, int32_t direction) {
    // The step is refused as a whole when the sum would leave the range, so the fraction survives.
    // From 15900 and 50 a step up would be 16050 tenths, so the pair stays.
    const int32_t next = hundreds + (direction < 0 ? -100 : direction > 0 ? 100 : 0);
    if (next + fraction >= kAdf2Lowest && next + fraction <= kAdf2Highest) hundreds = next;
}

double adf1_ten_khz_step(double khz, int32_t direction) {
    // The threshold lies one step inside the limit, so the result is never below 200 kHz. Between
    // 200 and 210 kHz a step down returns the frequency unchanged.
    if (direction < 0 && khz >= 210.0) return khz - 10.0;
    if (direction > 0 && khz <= 1590.0) return std::fmin(khz + 10.0, kAdf1HighestKhz);
    return khz;
}

double adf1_half_khz_step(double khz, int32_t direction) {
    // A step out of range gives back the old frequency, so at 1600 kHz a step up stays at 1600.
    const double next = khz + (direction < 0 ? -0.5 : direction > 0 ? 0.5 : 0.0);
    return next < kAdf1LowestKhz || next > kAdf1HighestKhz ? khz : next;
}

uint16_t adf_bcd_word(int32_t tenths) {
    // Drops the tenth and the thousands digit: 16000 tenths is 1600 kHz, which leaves 600 and so
    // 0x0600. The thousands digit goes into the extension word.
    return static_cast<uint16_t>(rebase_digits(tenths / 10 % 1000, 10, 16));
}

uint16_t adf_extension_word(int32_t tenths) {
    // The low byte is 5 for a half kHz, and 256 puts a 1 in the high byte from 1000 kHz up. For
    // 16000 tenths the word is 0x0100.
    return static_cast<uint16_t>((tenths % 10 != 0 ? 5 : 0) + (tenths / 10 > 999 ? 256 : 0));
}

void radio1_gauge_callback(gauge::GaugeHeader*, int32_t service, uintptr_t) {
    // Only installation and the update before drawing need work here. Mouse and drawing callbacks
    // are reached through the tables, so other services are ignored.
    switch (service) {
        case gauge::kPreInstall:
            radio1_pre_install();
            break;
        case gauge::kPreUpdate:
            radio1_pre_update();
            break;
        default:
            break;
    }
}

// ---------------------------------------------------------------- mouse callbacks
namespace {

template <int Side, int Box>
int32_t nav_knob_box(const gauge::PixPoint*, uint32_t event) {
    // A mouse callback receives only a point and an event. Head and box are therefore template
    // arguments, which gives each box in the mouse table its own plain function.
    nav_knob(Side, Box, event);
    return 0;
}
template <int Side, int Step>
int32_t nav_switch_box(const gauge::PixPoint*, uint32_t event) {
    if (event == gauge::kMouseLeftSingle)
        step_selector(radios.*kNav[Side].receiver_switch, Step, uint8_t{0}, kSwitchHighest);
    return 0;
}
template <int Side>
int32_t dme_hold_box(const gauge::PixPoint*, uint32_t event) {
    dme_hold(Side, event);
    return 0;
}
template <int Side, int Area>
int32_t nav_settle_box(const gauge::PixPoint*, uint32_t event) {
    // Area indexes the head's four counters in kNav, so it must stay within 0 to 3.
    settle(radios.*kNav[Side].counters[Area], event);
    return 0;
}
template <int Side>
int32_t com_transfer_box(const gauge::PixPoint*, uint32_t event) {
    com_transfer(Side, event);
    return 0;
}
template <int Side, int Window, int Knob>
int32_t com_knob_box(const gauge::PixPoint*, uint32_t event) {
    com_knob(Side, Window, Knob, event);
    return 0;
}
int32_t com_test_box(const gauge::PixPoint*, uint32_t event) {
    // The test box only makes a sound, and only with power; no state changes.
    if (event == gauge::kMouseLeftSingle && panel_powered()) play_click(kCueCommTest);
    return 0;
}
template <bool Right, int Place>
int32_t acp_toggle_box(const gauge::PixPoint*, uint32_t event) {
    acp_toggle(Right ? radio1_state.right_acp : radio1_state.left_acp, Place, event);
    return 0;
}
int32_t ptt_box(const gauge::PixPoint*, uint32_t event) {
    if (event == gauge::kMouseLeftSingle && panel_powered()) play_click(kCuePtt);
    return 0;
}
template <bool Right, int Step>
int32_t acp_switch_box(const gauge::PixPoint*, uint32_t event) {
    AcpPanel& panel = Right ? radio1_state.right_acp : radio1_state.left_acp;
    // The sound depends on the result of step_selector, while the position itself is limited to 0
    // to 2.
    if (event == gauge::kMouseLeftSingle &&
        step_selector(panel.switch_position, Step, uint8_t{0}, kSwitchHighest))
        play_click(kCueAcpToggleOff);
    return 0;
}
template <bool Right, int Step>
int32_t mic_selector_box(const gauge::PixPoint*, uint32_t event) {
    AcpPanel& panel = Right ? radio1_state.right_acp : radio1_state.left_acp;
    if (event == gauge::kMouseLeftSingle && step_selector(panel.mic_selector, Step, uint8_t{0}, kMicHighest))
        play_click(kCueAcpSelector);
    return 0;
}
template <int Side>
int32_t adf_tone_box(const gauge::PixPoint*, uint32_t event) {
    if (event != gauge::kMouseLeftSingle) return 0;
    toggle_switch(Side == 0 ? radio1_state.adf1_tone : radio1_state.adf2_tone);
    play_click(kCueRotaryClick);
    return 0;
}
template <int Side, int Step>
int32_t adf_function_box(const gauge::PixPoint*, uint32_t event) {
    if (event == gauge::kMouseLeftSingle)
        step_selector(Side == 0 ? radios.adf1_mode : radios.adf2_mode, Step, uint8_t{0}, kSwitchHighest);
    return 0;
}
template <int Side, bool TenKhz>
int32_t adf_knob_box(const gauge::PixPoint*, uint32_t event) {
    if (Side == 0)
        adf1_knob(TenKhz, event);
    else
        adf2_knob(TenKhz, event);
    return 0;
}
template <int Side>
int32_t adf_settle_box(const gauge::PixPoint*, uint32_t event) {
    settle(Side == 0 ? radios.adf1_counter : radios.adf2_counter, event);
    return 0;
}
int32_t radio_lighting_box(const gauge::PixPoint*, uint32_t event) {
    // No sound and no redraw here: the next apply_radio_lighting picks up the new switch value.
    if (event == gauge::kMouseLeftSingle) toggle_switch(radios.radio_lighting_switch);
    return 0;
}
int32_t pedestal_lighting_box(const gauge::PixPoint*, uint32_t event) {
    // This gate lives in the shared display_gates, not in radio1_state, so other panels that read
    // the pedestal gate follow it as well.
    if (event == gauge::kMouseLeftSingle) toggle_switch(display_gates.pedestal_display_gate);
    return 0;
}
int32_t cabin_door_box(const gauge::PixPoint*, uint32_t event) {
    if (event != gauge::kMouseLeftSingle) return 0;
    Radio1State& s = radio1_state;
    play_click(kCueCabinDoor);
    // With power the click flips the switch. Without power it ends at 0 whatever it was, so the
    // door lamp does not come back on by itself with the power.
    s.cabin_door_switch = panel_powered() && s.cabin_door_switch == 0 ? 1 : 0;
    // Starts the eight updates of pressed picture in apply_door_and_stab, with or without power.
    s.cabin_door_counter = 0;
    return 0;
}
int32_t stab_brake_box(const gauge::PixPoint*, uint32_t event) {
    if (event != gauge::kMouseLeftSingle) return 0;
    play_click(kCueStabBrake);
    radio1_state.stab_brake_counter = 0;
    return 0;
}

}  // namespace

// ---------------------------------------------------------------- element callbacks
namespace {

double acp_switch_icon_left(gauge::Element*) {
    // The position is used directly as the image number. The unlit and lit icons share this
    // callback, so both always stand at the same position.
    return radio1_state.left_acp.switch_position;
}
double acp_switch_icon_right(gauge::Element*) {
    return radio1_state.right_acp.switch_position;
}
// The tuning meters turn by 450 degrees to the unit of their input: the ADF 1 signal, the ADF 2
// valid bit.
double adf1_meter(gauge::Element*) {
    // Refreshed here because this variable is not in kPreUpdateRefresh. A signal of 0.5 turns the
    // needle to 225 degrees.
    return refresh_host_value(HostVar::kAdf1Signal) * 450.0;
}
double adf2_meter(gauge::Element*) {
    // The input is a single bit, so this needle has two places only, 0 and 450 degrees.
    return ((mirrors.fsuipc_in_3300 & 0x800) != 0 ? 1.0 : 0.0) * 450.0;
}
template <bool Right, int Place>
double acp_toggle_icon(gauge::Element*) {
    return (Right ? radio1_state.right_acp : radio1_state.left_acp).toggles[Place] != 0 ? 1.0 : 0.0;
}
template <bool Right>
double mic_selector_icon(gauge::Element*) {
    return (Right ? radio1_state.right_acp : radio1_state.left_acp).mic_selector;
}
template <int Side>
double nav_switch_icon(gauge::Element*) {
    return radios.*kNav[Side].receiver_switch;
}
// Digit 0 is the leading 1, digits 1..4 the frequency's nibbles from the most significant.
template <int Side, int Digit>
double nav_digit(gauge::Element*) {
    if (Digit == 0) return 1.0;
    // Place 0 is the lowest nibble, so digit 1 reads place 3. For 0x1030 the five digits are 1, 1,
    // 0, 3, 0.
    return bcd_digit(host_value(kNav[Side].frequency), 4 - Digit);
}
template <int Side>
double dme_hold_icon(gauge::Element*) {
    return Side == 0 ? radios.dme_hold : radios.nav2_dme_hold;
}
template <int Side>
double com_transfer_icon(gauge::Element*) {
    return radio1_state.*kCom[Side].transfer;
}
// Window 0 is the left one: the host's active frequency while the transfer flag is 0, the kept
// standby while it is 1; the right window shows the other.
template <int Side, int Window, int Digit>
double com_digit(gauge::Element*) {
    if (Digit == 0) return 1.0;
    // The opposite of the test in com_knob: left window with the flag at 1, or right window with
    // the flag at 0.
    const bool shows_standby = (radio1_state.*kCom[Side].transfer != 0) == (Window == 0);
    // Both sources are BCD at this point, so one digit lookup serves either window.
    const double code = shows_standby ? com_standby_bcd(Side) : host_value(kCom[Side].active);
    return bcd_digit(code, 4 - Digit);
}
template <int Side>
double adf_function_icon(gauge::Element*) {
    return Side == 0 ? radios.adf1_mode : radios.adf2_mode;
}
template <int Side>
double adf_tone_icon(gauge::Element*) {
    return Side == 0 ? radio1_state.adf1_tone : radio1_state.adf2_tone;
}
// Nibble `place` of rebase_digits(value, 10, 16): below 10^7 each nibble is simply the decimal digit
// in that place, taken by one division; larger values take the whole conversion.
int32_t bcd_nibble(int32_t value, int place) {
    // place runs from 0 for the lowest digit to 4, and is not checked against the size of this
    // table.
    static constexpr int32_t kPowerOfTen[5] = {1, 10, 100, 1000, 10000};
    // Matches rebase_digits, which also gives 0 for zero and negative values.
    if (value <= 0) return 0;
    if (value < 10000000) return value / kPowerOfTen[place] % 10;
    return (rebase_digits(value, 10, 16) >> (4 * place)) & 0xF;
}

// x rounded half away from zero as std::lround does, for an x in [0, 2^31): x less its truncation is
// exact, so the half is compared exactly.
long round_non_negative(double x) {
    // Adding 0.5 and truncating could push a value just below the half up to the next integer,
    // because the sum itself is rounded. Comparing the remainder avoids this.
    const auto whole = static_cast<long>(x);
    return x - static_cast<double>(whole) >= 0.5 ? whole + 1 : whole;
}

// Digits 0..4: thousands, hundreds, tens, units and tenths of a kHz.
struct AdfDigits {
    double digit[5] = {};
};
// Digit k is decimal place 4 - k, so 3505 tenths gives 0, 3, 5, 0, 5, read as 0350.5 kHz.
AdfDigits adf_digits(int32_t tenths) {
    AdfDigits d;
    for (int k = 0; k < 5; ++k) d.digit[k] = static_cast<double>(bcd_nibble(tenths, 4 - k));
    return d;
}
// Each head's digits depend on its frequency alone: an unchanged frequency keeps them.
KeptReadout<AdfDigits> kept_adf_digits[2];

template <int Side, int Digit>
double adf_digit(gauge::Element*) {
    if (Side == 0) {
        // Five unlit and five lit digits ask for the same frequency, so the conversion runs when
        // the value changes and not for each digit. A reading that is not finite, is negative or
        // is 20000 kHz or more shows zeros.
        const AdfDigits& d = kept_adf_digits[0].of(host_value(HostVar::kAdf1FrequencyKhz), [](double khz) {
            return adf_digits(std::isfinite(khz) && khz >= 0.0 && khz < 20000.0
                                  ? static_cast<int32_t>(round_non_negative(khz * 10.0))
                                  : 0);
        });
        return d.digit[Digit];
    }
    // ADF 2 shows the kept pair and not the host's frequency. The sum goes through a double only
    // because the kept readout is keyed by one, which is exact for integers this small.
    const int32_t tenths = radio1_state.adf2_hundreds + radio1_state.adf2_fraction;
    const AdfDigits& d = kept_adf_digits[1].of(static_cast<double>(tenths),
                                               [](double t) { return adf_digits(static_cast<int32_t>(t)); });
    return d.digit[Digit];
}

// ---------------------------------------------------------------- element tables
constexpr uint32_t kBitmapFace = 5800;
constexpr uint32_t kBitmapRadioOverlay = 5801;
constexpr uint32_t kBitmapPedestalOverlay = 5802;
// An icon adds its value to the first bitmap number, so the images of a range must be consecutive
// and in the order of the switch positions.
constexpr uint32_t kBitmapAcpSwitch = 5803;    // 5803..5805 unlit, 5806..5808 lit
constexpr uint32_t kBitmapDoorPressed = 5809;  // 5809 unlit, 5810 lit
constexpr uint32_t kBitmapDoorLamp = 5811;     // 5811 dim, 5812 bright
constexpr uint32_t kBitmapAdfMeterNeedle = 5813;
constexpr uint32_t kBitmapComTest = 5814;
constexpr uint32_t kBitmapStabBrakePressed = 5815;
constexpr uint32_t kBitmapAcpToggle = 5816;    // 5816 off, 5817 on
constexpr uint32_t kBitmapMicSelector = 5818;  // 5818..5824 unlit, 5825..5831 lit
constexpr uint32_t kBitmapMicLamp = 5832;
constexpr uint32_t kBitmapNavSwitch = 5833;   // 5833..5835
// One tall bitmap with the ten digits below each other, of which a window one digit high is shown.
constexpr uint32_t kBitmapDigitStrip = 5836;  // 5836 unlit, 5837 lit
constexpr uint32_t kBitmapDmeHold = 5838;     // 5838, 5839
constexpr uint32_t kBitmapDmeHoldLamp = 5840;
constexpr uint32_t kBitmapNavLegend = 5841;
constexpr uint32_t kBitmapComTransfer = 5842;  // 5842, 5843
constexpr uint32_t kBitmapComTransferLamp = 5844;
constexpr uint32_t kBitmapComLegend = 5845;
constexpr uint32_t kBitmapAdfFunction = 5846;  // 5846..5848
constexpr uint32_t kBitmapAdfTone = 5849;      // 5849, 5850
constexpr uint32_t kBitmapAdfLegend = 5851;

constexpr uint32_t kT = gauge::kImageTransparent;
// strip() compares against exactly this combination to choose the lit digit bitmap, so lit strips
// must be passed this value and no other mix of flags.
constexpr uint32_t kLit = gauge::kImageTransparent | gauge::kImageBright;

constexpr int32_t kDigitWidth = 16;
constexpr int32_t kDigitHeight = 24;

// Each head's place: the right-hand heads sit 321 pixels to the right of the left-hand ones.
constexpr int32_t kSideOffset = 321;

// Selects which member of AnyElement link_radio1_elements fills in for a row.
enum class Kind : uint8_t { Still, Icon, Needle, Strip, Sprite };
// A flat description of one element that can be built at compile time. images counts only for
// icons, and callback stays null for pictures that do not move.
struct ElementRow {
    Kind kind = Kind::Still;
    uint32_t flags = kT;
    int32_t x = 0;
    int32_t y = 0;
    uint32_t bitmap = 0;
    int32_t images = 0;
    gauge::ElementCallback callback = nullptr;
};

constexpr ElementRow still(int32_t x, int32_t y, uint32_t bitmap, uint32_t flags = kT) {
    return {Kind::Still, flags, x, y, bitmap, 0, nullptr};
}
constexpr ElementRow icon(int32_t x, int32_t y, uint32_t bitmap, int32_t images, gauge::ElementCallback cb,
                          uint32_t flags = kT) {
    return {Kind::Icon, flags, x, y, bitmap, images, cb};
}
constexpr ElementRow strip(int32_t x, int32_t y, uint32_t flags, gauge::ElementCallback cb) {
    // The bitmap follows from the flags, so a lit strip cannot be given the unlit digits by
    // mistake.
    return {Kind::Strip, flags, x, y, flags == kLit ? kBitmapDigitStrip + 1 : kBitmapDigitStrip, 0, cb};
}

// Fills ten rows: 0 to 4 unlit and 5 to 9 lit, each pair at the same place and with the same
// callback. Hiding one copy and showing the other therefore changes only the brightness.
template <int Side, int... Digit>
constexpr void nav_digits(ElementRow* out, int32_t x, int32_t y, std::integer_sequence<int, Digit...>) {
    ((out[Digit] = strip(x + Digit * kDigitWidth, y, kT, nav_digit<Side, Digit>)), ...);
    ((out[5 + Digit] = strip(x + Digit * kDigitWidth, y, kLit, nav_digit<Side, Digit>)), ...);
}
// Fills twenty rows: left window, right window, then the same two lit. Since the unlit ten come
// first, the lighting code can treat both windows as one block.
template <int Side, int... Digit>
constexpr void com_digits(ElementRow* out, int32_t left_x, int32_t right_x, int32_t y,
                          std::integer_sequence<int, Digit...>) {
    ((out[Digit] = strip(left_x + Digit * kDigitWidth, y, kT, com_digit<Side, 0, Digit>)), ...);
    ((out[5 + Digit] = strip(right_x + Digit * kDigitWidth, y, kT, com_digit<Side, 1, Digit>)), ...);
    ((out[10 + Digit] = strip(left_x + Digit * kDigitWidth, y, kLit, com_digit<Side, 0, Digit>)), ...);
    ((out[15 + Digit] = strip(right_x + Digit * kDigitWidth, y, kLit, com_digit<Side, 1, Digit>)), ...);
}
// Writes one ADF head at offsets from its first row. The kAdfHead constants used here are the ones
// apply_pedestal_copies uses, so the layout is set in one place.
template <int Side, int... Digit>
constexpr void adf_head(ElementRow* out, int32_t dx, std::integer_sequence<int, Digit...>) {
    out[kAdfHeadFunction] = icon(53 + dx, 73, kBitmapAdfFunction, 3, adf_function_icon<Side>);
    out[kAdfHeadTone] = icon(237 + dx, 87, kBitmapAdfTone, 2, adf_tone_icon<Side>);
    ((out[kAdfHeadDigits + Digit] = strip(24 + dx + Digit * kDigitWidth, 30, kT, adf_digit<Side, Digit>)),
     ...);
    ((out[kAdfHeadLitDigits + Digit] =
          strip(24 + dx + Digit * kDigitWidth, 30, kLit, adf_digit<Side, Digit>)),
     ...);
    out[kAdfHeadKnobsLit] = still(128 + dx, 4, kBitmapAdfLegend, kLit);
}
// Fills 18 rows for one panel: eleven toggles, the unlit and lit microphone selector, then five
// lamps.
template <bool Right, int... Place>
constexpr void acp_panel(ElementRow* out, const int32_t (&x)[kAcpToggles], const int32_t (&y)[kAcpToggles],
                         int32_t mic_x, int32_t lamp_x, std::integer_sequence<int, Place...>) {
    ((out[Place] = icon(x[Place], y[Place], kBitmapAcpToggle, 2, acp_toggle_icon<Right, Place>)), ...);
    out[kAcpToggles] = icon(mic_x, 489, kBitmapMicSelector, 7, mic_selector_icon<Right>);
    out[kAcpToggles + 1] = icon(mic_x, 489, kBitmapMicSelector + 7, 7, mic_selector_icon<Right>, kLit);
    // The lamps run downward 16 pixels apart, from 489 to 553, in the order of selector positions
    // 2 to 6.
    for (int32_t k = 0; k < 5; ++k)
        out[kAcpToggles + 2 + k] = still(lamp_x, 489 + 16 * k, kBitmapMicLamp, kLit);
}

// The toggle boxes of each panel, in their order (R1..R11, L1..L11).
constexpr int32_t kRightToggleX[kAcpToggles] = {579, 526, 472, 414, 359, 353, 578, 525, 470, 414, 360};
// Each x is the right panel's less 321, the same distance as between the radio heads.
constexpr int32_t kLeftToggleX[kAcpToggles] = {258, 205, 151, 93, 38, 32, 257, 204, 149, 93, 39};
// Shared by both panels: five toggles in the lower row, the sixth alone at 501, and five in the
// upper row.
constexpr int32_t kToggleY[kAcpToggles] = {572, 572, 572, 572, 572, 501, 428, 428, 428, 428, 428};

// An array cannot be returned from a function, so it is wrapped in a struct for make_specs.
struct SpecTable {
    ElementRow rows[kRadio1ElementCount];
};

// Rows are stored by element index, so the order of the statements does not matter, but an index
// left out would keep the default row with bitmap 0.
constexpr SpecTable make_specs() {
    SpecTable t{};
    ElementRow* s = t.rows;
    // The face has no transparency flag, as it is the background on which the others are drawn.
    s[kRadio1Face] = still(0, 0, kBitmapFace, 0);
    s[kRadio1RadioOverlay] = still(0, 0, kBitmapRadioOverlay, kLit);
    s[kRadio1PedestalOverlay] = still(0, 0, kBitmapPedestalOverlay, kLit);
    s[kRadio1LeftAcpSwitch] = icon(241, 504, kBitmapAcpSwitch, 3, acp_switch_icon_left);
    s[kRadio1RightAcpSwitch] = icon(562, 504, kBitmapAcpSwitch, 3, acp_switch_icon_right);
    s[kRadio1LeftAcpLamp] = icon(241, 504, kBitmapAcpSwitch + 3, 3, acp_switch_icon_left, kLit);
    s[kRadio1RightAcpLamp] = icon(562, 504, kBitmapAcpSwitch + 3, 3, acp_switch_icon_right, kLit);
    s[kRadio1DoorPressedUnlit] = still(88, 721, kBitmapDoorPressed);
    s[kRadio1DoorPressedLit] = still(88, 721, kBitmapDoorPressed + 1, kLit);
    s[kRadio1DoorLampDim] = still(88, 721, kBitmapDoorLamp, kLit);
    s[kRadio1DoorLampBright] = still(88, 721, kBitmapDoorLamp + 1, kLit);
    s[kRadio1Adf1Meter] = {Kind::Needle, kT, 290, 72, kBitmapAdfMeterNeedle, 0, adf1_meter};
    // The ADF 2 head sits 323 pixels to the right and not 321; adf_head gets the same two extra
    // pixels below.
    s[kRadio1Adf2Meter] = {Kind::Needle, kT, 290 + kSideOffset + 2, 72, kBitmapAdfMeterNeedle, 0, adf2_meter};
    s[kRadio1ComTest] = {Kind::Sprite, kT, 239, 241, kBitmapComTest, 0, nullptr};
    s[kRadio1StabBrakePressed] = still(526, 883, kBitmapStabBrakePressed);
    acp_panel<false>(s + kRadio1LeftToggles, kLeftToggleX, kToggleY, 131, 213,
                     std::make_integer_sequence<int, 11>{});
    acp_panel<true>(s + kRadio1RightToggles, kRightToggleX, kToggleY, 452, 534,
                    std::make_integer_sequence<int, 11>{});
    s[kRadio1Nav1Switch] = icon(266, 352, kBitmapNavSwitch, 3, nav_switch_icon<0>);
    nav_digits<0>(s + kRadio1Nav1Digits, 130, 330, std::make_integer_sequence<int, 5>{});
    s[kRadio1Nav1DmeHold] = icon(45, 365, kBitmapDmeHold, 2, dme_hold_icon<0>);
    s[kRadio1Nav2DmeHoldLamp] = still(45 + kSideOffset, 351, kBitmapDmeHoldLamp, kLit);
    s[kRadio1Nav1KnobsLit] = still(150, 304, kBitmapNavLegend, kLit);
    s[kRadio1Com1Transfer] = icon(151, 247, kBitmapComTransfer, 2, com_transfer_icon<0>);
    s[kRadio1Com1LeftLamp] = still(146, 134, kBitmapComTransferLamp, kLit);
    s[kRadio1Com1RightLamp] = still(182, 134, kBitmapComTransferLamp, kLit);
    com_digits<0>(s + kRadio1Com1Digits, 62, 196, 128, std::make_integer_sequence<int, 5>{});
    s[kRadio1Com1KnobsLit] = still(150, 100, kBitmapComLegend, kLit);
    s[kRadio1Nav2Switch] = icon(266 + kSideOffset, 352, kBitmapNavSwitch, 3, nav_switch_icon<1>);
    nav_digits<1>(s + kRadio1Nav2Digits, 130 + kSideOffset, 330, std::make_integer_sequence<int, 5>{});
    s[kRadio1Nav2DmeHold] = icon(45 + kSideOffset, 365, kBitmapDmeHold, 2, dme_hold_icon<1>);
    s[kRadio1Nav1DmeHoldLamp] = still(45, 351, kBitmapDmeHoldLamp, kLit);
    s[kRadio1Nav2KnobsLit] = still(150 + kSideOffset, 304, kBitmapNavLegend, kLit);
    s[kRadio1Com2Transfer] = icon(151 + kSideOffset, 247, kBitmapComTransfer, 2, com_transfer_icon<1>);
    s[kRadio1Com2LeftLamp] = still(146 + kSideOffset, 134, kBitmapComTransferLamp, kLit);
    s[kRadio1Com2RightLamp] = still(182 + kSideOffset, 134, kBitmapComTransferLamp, kLit);
    com_digits<1>(s + kRadio1Com2Digits, 62 + kSideOffset, 196 + kSideOffset, 128,
                  std::make_integer_sequence<int, 5>{});
    s[kRadio1Com2KnobsLit] = still(150 + kSideOffset, 100, kBitmapComLegend, kLit);
    adf_head<0>(s + kRadio1Adf1Head, 0, std::make_integer_sequence<int, 5>{});
    adf_head<1>(s + kRadio1Adf2Head, kSideOffset + 2, std::make_integer_sequence<int, 5>{});
    return t;
}
constexpr SpecTable kElementRows = make_specs();

// Gives the different element kinds slots of one size, so they can be indexed in one array. Their
// common part, the Element header, comes first in each and can be reached through base.
union AnyElement {
    gauge::Element base;
    gauge::StaticImageElement still;
    gauge::IconElement icon;
    gauge::NeedleElement needle;
    gauge::MovingImageElement strip;
    gauge::SpriteElement sprite;
};

struct Radio1Elements {
    AnyElement element[kRadio1ElementCount];
    // Held beside the elements because the face keeps a pointer to this array for as long as the
    // gauge exists.
    gauge::Element* children[kRadio1ElementCount];  // the face's list: elements 1..152, then null
};
Radio1Elements radio1_elements;

// Builds the elements from the table at load: the face lists every other element in index order.
bool link_radio1_elements() {
    Radio1Elements& r = radio1_elements;
    for (int32_t n = 0; n < kRadio1ElementCount; ++n) {
        const ElementRow& sp = kElementRows.rows[n];
        AnyElement& e = r.element[n];
        // Slot n points to element n + 1: slot 0 holds element 1, slot 151 holds element 152, and
        // slot 152 is the null that ends the list.
        r.children[n] = n + 1 < kRadio1ElementCount ? &r.element[n + 1].base : nullptr;
        // Only the face has children. The others get null, which keeps the tree two levels deep.
        gauge::Element* const* const next = n == 0 ? r.children : nullptr;
        switch (sp.kind) {
            case Kind::Still:
                e.still = {{gauge::ElementKind::StaticImage, sp.flags, sp.x, sp.y, next, sp.callback, 0.0},
                           sp.bitmap};
                break;
            case Kind::Icon:
                e.icon = {{gauge::ElementKind::Icon, sp.flags, sp.x, sp.y, next, sp.callback, 0.0},
                          sp.bitmap,
                          sp.images};
                break;
            case Kind::Needle:
                // Turned by its value in degrees from straight up.
                e.needle = {{gauge::ElementKind::Needle, sp.flags, sp.x, sp.y, next, sp.callback, 0.0},
                            sp.bitmap,
                            2,
                            22,
                            nullptr,
                            0};
                break;
            case Kind::Strip:
                // The values 0 to 10 span 240 pixels of the strip, so each digit takes 24 and the
                // value 3 lies 72 pixels down.
                e.strip = {{gauge::ElementKind::MovingImage, sp.flags, sp.x, sp.y, next, sp.callback, 0.0},
                           sp.bitmap,
                           gauge::Axis::Vertical,
                           kDigitWidth,
                           kDigitHeight,
                           0.0,
                           10.0,
                           10 * kDigitHeight};
                break;
            case Kind::Sprite:
                e.sprite = {{gauge::ElementKind::Sprite, sp.flags, sp.x, sp.y, next, sp.callback, 0.0},
                            sp.bitmap,
                            9,
                            16,
                            18,
                            32,
                            nullptr,
                            nullptr};
                break;
        }
    }
    return true;
}
// The initializer is what runs the linking; the value itself is not used. It stands after
// radio1_elements so that it runs once that object is initialized.
[[maybe_unused]] const bool radio1_linked = link_radio1_elements();

gauge::Element& element_at(int32_t n) {
    // n is not checked. It must be an element index from 0 to 152, and the elements must already
    // be linked.
    return radio1_elements.element[n].base;
}

// ---------------------------------------------------------------- mouse table
constexpr uint32_t kLeft = gauge::kMouseLeftSingle;
// The masks decide which events reach a callback. The callback then tests the event again, since
// one box can receive several kinds.
constexpr uint32_t kKnob = 0xA0206000;  // left, right and the wheel
constexpr uint32_t kLeftAndWheel = 0x20200000;
// A ChildFunc area calls its callback, while a ChildEvent area has a null callback and sends its
// event id directly.
constexpr auto kFunc = gauge::MouseRectType::ChildFunc;
constexpr auto kEvent = gauge::MouseRectType::ChildEvent;
constexpr uint32_t kHand = gauge::kCursorHand;

// Builds a callback area with the hand cursor and no event id of its own.
constexpr gauge::MouseRect box(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t mask,
                               gauge::MouseCallback cb) {
    return {kFunc, x, y, w, h, kHand, nullptr, mask, cb, 0};
}

// Uses the same coordinate tables as the toggle pictures, so a moved toggle takes its click area
// along.
template <bool Right, int... Place>
constexpr void toggle_boxes(gauge::MouseRect* out, const int32_t (&x)[kAcpToggles],
                            std::integer_sequence<int, Place...>) {
    ((out[Place] = box(x[Place], kToggleY[Place], 42, 54, kLeft, acp_toggle_box<Right, Place>)), ...);
}

// One entry more than there are boxes, for the end marker.
struct MouseTable {
    gauge::MouseRect rect[kRadio1MouseBoxCount + 1];
};

constexpr MouseTable make_mouse() {
    MouseTable t{};
    gauge::MouseRect* m = t.rect;
    m[kRadio1RadioLightingBox] = box(66, 802, 68, 72, kLeft, radio_lighting_box);
    m[kRadio1PedestalLightingBox] = box(79, 929, 68, 72, kLeft, pedestal_lighting_box);
    m[kRadio1CabinDoorBox] = box(88, 721, 61, 47, kLeft, cabin_door_box);
    m[kRadio1StabBrakeBox] = box(526, 883, 91, 91, kLeft, stab_brake_box);
    // The two throttle areas lie side by side, 151 to 285 and 286 to 420, and let the host act
    // without code here.
    m[kRadio1ThrottleLinkLeftBox] = {kEvent,  151,
                                     710,     135,
                                     302,     gauge::kCursorDownArrow,
                                     nullptr, kLeft,
                                     nullptr, kEventThrottleQuadrantLeft};
    m[kRadio1ThrottleLinkRightBox] = {kEvent,  286,
                                      710,     135,
                                      302,     gauge::kCursorUpArrow,
                                      nullptr, kLeft,
                                      nullptr, kEventThrottleQuadrantRight};
    toggle_boxes<true>(m + kRadio1RightTogglesBox, kRightToggleX, std::make_integer_sequence<int, 11>{});
    toggle_boxes<false>(m + kRadio1LeftTogglesBox, kLeftToggleX, std::make_integer_sequence<int, 11>{});
    m[kRadio1RightPttBox] = box(401, 513, 26, 36, kLeft, ptt_box);
    m[kRadio1LeftPttBox] = box(80, 513, 26, 36, kLeft, ptt_box);
    // One switch picture is split down the middle: the left 28 pixels step down, and the right 28,
    // from 590, step up. The microphone selectors below are split the same way at 39 pixels.
    m[kRadio1RightAcpSwitchDownBox] = box(562, 504, 28, 58, kLeft, acp_switch_box<true, -1>);
    m[kRadio1RightAcpSwitchUpBox] = box(590, 504, 28, 58, kLeft, acp_switch_box<true, +1>);
    m[kRadio1LeftAcpSwitchDownBox] = box(241, 504, 28, 58, kLeft, acp_switch_box<false, -1>);
    m[kRadio1LeftAcpSwitchUpBox] = box(269, 504, 28, 58, kLeft, acp_switch_box<false, +1>);
    m[kRadio1RightMicDownBox] = box(452, 489, 39, 78, kLeft, mic_selector_box<true, -1>);
    m[kRadio1RightMicUpBox] = box(491, 489, 39, 78, kLeft, mic_selector_box<true, +1>);
    m[kRadio1LeftMicDownBox] = box(131, 489, 39, 78, kLeft, mic_selector_box<false, -1>);
    m[kRadio1LeftMicUpBox] = box(170, 489, 39, 78, kLeft, mic_selector_box<false, +1>);
    // The NAV switches are split across instead: the upper 23 pixels step up and the lower 23,
    // from 375, step down.
    m[kRadio1Nav2SwitchDownBox] = box(587, 375, 28, 23, kLeft, nav_switch_box<1, -1>);
    m[kRadio1Nav2SwitchUpBox] = box(587, 352, 28, 23, kLeft, nav_switch_box<1, +1>);
    m[kRadio1Nav1SwitchDownBox] = box(266, 375, 28, 23, kLeft, nav_switch_box<0, -1>);
    m[kRadio1Nav1SwitchUpBox] = box(266, 352, 28, 23, kLeft, nav_switch_box<0, +1>);
    // In the order nav_knob expects: MHz down, MHz up, fraction down, fraction up. The callback
    // arrays below must keep the same order.
    constexpr int32_t kNavKnobX[4] = {76, 102, 212, 238};
    const gauge::MouseCallback nav2[4] = {nav_knob_box<1, 0>, nav_knob_box<1, 1>, nav_knob_box<1, 2>,
                                          nav_knob_box<1, 3>};
    const gauge::MouseCallback nav1[4] = {nav_knob_box<0, 0>, nav_knob_box<0, 1>, nav_knob_box<0, 2>,
                                          nav_knob_box<0, 3>};
    for (int k = 0; k < 4; ++k) {
        m[kRadio1Nav2KnobBoxes + k] = box(kNavKnobX[k] + kSideOffset, 316, 26, 56, kLeftAndWheel, nav2[k]);
        m[kRadio1Nav1KnobBoxes + k] = box(kNavKnobX[k], 316, 26, 56, kLeftAndWheel, nav1[k]);
    }
    m[kRadio1Nav2DmeHoldBox] = box(366, 365, 26, 30, kLeft, dme_hold_box<1>);
    m[kRadio1Nav1DmeHoldBox] = box(45, 365, 26, 30, kLeft, dme_hold_box<0>);
    m[kRadio1Com2TransferBox] = box(472, 247, 40, 43, kLeft, com_transfer_box<1>);
    m[kRadio1Com1TransferBox] = box(151, 247, 40, 43, kLeft, com_transfer_box<0>);
    m[kRadio1Com2TestBox] = box(551, 225, 18, 32, kLeft, com_test_box);
    m[kRadio1Com1TestBox] = box(230, 225, 18, 32, kLeft, com_test_box);
    // For each head the boxes run left MHz, left kHz, right MHz, right kHz. The last two template
    // arguments are the window and the knob.
    m[kRadio1Com2KnobBoxes + 0] = box(386, 163, 38, 118, kKnob, com_knob_box<1, 0, 0>);
    m[kRadio1Com2KnobBoxes + 1] = box(426, 163, 38, 118, kKnob, com_knob_box<1, 0, 1>);
    m[kRadio1Com2KnobBoxes + 2] = box(520, 163, 38, 118, kKnob, com_knob_box<1, 1, 0>);
    m[kRadio1Com2KnobBoxes + 3] = box(559, 163, 38, 118, kKnob, com_knob_box<1, 1, 1>);
    m[kRadio1Com1KnobBoxes + 0] = box(64, 160, 38, 118, kKnob, com_knob_box<0, 0, 0>);
    m[kRadio1Com1KnobBoxes + 1] = box(103, 160, 38, 118, kKnob, com_knob_box<0, 0, 1>);
    m[kRadio1Com1KnobBoxes + 2] = box(199, 160, 38, 118, kKnob, com_knob_box<0, 1, 0>);
    m[kRadio1Com1KnobBoxes + 3] = box(238, 160, 38, 118, kKnob, com_knob_box<0, 1, 1>);
    m[kRadio1Nav2SettleBoxes + 0] = box(365, 305, 23, 21, kLeft, nav_settle_box<1, 0>);
    m[kRadio1Nav2SettleBoxes + 1] = box(454, 370, 23, 21, kLeft, nav_settle_box<1, 1>);
    m[kRadio1Nav2SettleBoxes + 2] = box(507, 370, 23, 21, kLeft, nav_settle_box<1, 2>);
    m[kRadio1Nav2SettleBoxes + 3] = box(594, 307, 23, 21, kLeft, nav_settle_box<1, 3>);
    m[kRadio1Nav1SettleBoxes + 0] = box(43, 305, 23, 21, kLeft, nav_settle_box<0, 0>);
    m[kRadio1Nav1SettleBoxes + 1] = box(130, 370, 23, 21, kLeft, nav_settle_box<0, 1>);
    m[kRadio1Nav1SettleBoxes + 2] = box(183, 370, 23, 21, kLeft, nav_settle_box<0, 2>);
    m[kRadio1Nav1SettleBoxes + 3] = box(269, 307, 23, 21, kLeft, nav_settle_box<0, 3>);
    m[kRadio1Adf2ToneBox] = box(562, 87, 22, 28, kLeft, adf_tone_box<1>);
    m[kRadio1Adf2FunctionDownBox] = box(377, 73, 29, 40, kLeft, adf_function_box<1, -1>);
    m[kRadio1Adf2FunctionUpBox] = box(406, 73, 29, 40, kLeft, adf_function_box<1, +1>);
    m[kRadio1Adf2TenKhzBox] = box(451, 24, 41, 48, kKnob, adf_knob_box<1, true>);
    m[kRadio1Adf2HalfKhzBox] = box(492, 24, 41, 48, kKnob, adf_knob_box<1, false>);
    m[kRadio1Adf2SettleBox] = box(561, 28, 23, 21, kLeft, adf_settle_box<1>);
    m[kRadio1Adf1ToneBox] = box(237, 87, 22, 28, kLeft, adf_tone_box<0>);
    m[kRadio1Adf1FunctionDownBox] = box(53, 73, 29, 40, kLeft, adf_function_box<0, -1>);
    m[kRadio1Adf1FunctionUpBox] = box(82, 73, 29, 40, kLeft, adf_function_box<0, +1>);
    m[kRadio1Adf1TenKhzBox] = box(128, 22, 41, 48, kKnob, adf_knob_box<0, true>);
    m[kRadio1Adf1HalfKhzBox] = box(169, 22, 41, 48, kKnob, adf_knob_box<0, false>);
    m[kRadio1Adf1SettleBox] = box(237, 28, 23, 21, kLeft, adf_settle_box<0>);
    // The corner area only sends its event, so it needs no callback.
    m[kRadio1CornerBox] = {kEvent, 615, 0, 45, 45, kHand, nullptr, kLeft, nullptr, kEventFirstPanelWindow};
    // The host reads the table until this entry, so it must be the last one.
    m[kRadio1MouseBoxCount] = {gauge::MouseRectType::End, 0,       0, 0,       0,
                               gauge::kCursorNone,        nullptr, 0, nullptr, 0};
    return t;
}
constexpr MouseTable kRadio1Mouse = make_mouse();

}  // namespace

// Ties the gauge together for the host. Only the face is named, since the other elements are
// reached through its child list, and the fields are positional, so their order must match
// GaugeHeader.
gauge::GaugeHeader radio1_gauge = {
    gauge::kGaugeHeaderVersion,
    "radio1",
    &radio1_elements.element[0].base,
    kRadio1Mouse.rect,
    radio1_gauge_callback,
    kRadio1Width,
    kRadio1Height,
    nullptr,
    nullptr,
};

}  // namespace jet
