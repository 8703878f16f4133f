// The host's own reactions to key events: the small set of loops the gauges rely on the host to
// close (a toggle flips its variable, a setting event stores its value). One static table.
#include <cmath>
#include <cstdint>

#include "host/host.h"
#include "host/internal.h"

namespace host::internal {
namespace {

enum class Action : uint8_t {
    Toggle,  // token := token != 0 ? 0 : 1
    Set,     // token := amount
    Store,   // token := value (as a signed 32-bit number) x amount
    Digit,   // one octal digit of a 4-digit BCD code at bit `shift` steps by amount, wrapping 0..7
    // a radio frequency in four BCD digits without the leading 1 steps by amount: the MHz of a NAV
    // (108..117) or COM (118..136) frequency, a NAV fraction (.00 .. .95 by .05), a COM fraction on
    // the 25-kHz grid (.00, .025, .05 .. .975); each wraps within its range
    NavMhz,
    NavFraction,
    ComMhz,
    ComKhz,
};

struct Reaction {
    uint32_t event;
    Action action;
    int32_t token;
    double amount;
    uint32_t shift;
};

constexpr double kInHgPerSixteenthMb = 29.92 / 1013.25 / 16.0;

// Several rows may share an event; they apply in table order.
constexpr Reaction kReactions[] = {
    // autopilot
    {65580, Action::Toggle, 103, 0, 0},  // autopilot master
    {65791, Action::Set, 103, 0, 0},     // autopilot off
    {65792, Action::Set, 103, 1, 0},     // autopilot on
    {65811, Action::Set, 105, 1, 0},     // NAV 1 hold on
    {65819, Action::Set, 105, 0, 0},     // NAV 1 hold off
    {65807, Action::Set, 106, 1, 0},     // heading hold on
    {65815, Action::Set, 106, 0, 0},     // heading hold off
    {65808, Action::Set, 108, 1, 0},     // altitude hold on
    {65816, Action::Set, 108, 0, 0},     // altitude hold off
    {66093, Action::Set, 115, 1, 0},     // airspeed hold on
    {66094, Action::Set, 115, 0, 0},     // airspeed hold off
    {66097, Action::Set, 117, 0, 0},     // Mach hold off
    {66042, Action::Store, 107, 1, 0},   // heading bug, degrees as sent
    {65716, Action::Store, 45, 1, 0},    // NAV 1 course, degrees as sent
    {66375, Action::Toggle, 848, 0, 0},  // GPS drives NAV 1
    {66069, Action::Set, 114, 1, 0},     // yaw damper on
    {66070, Action::Set, 114, 0, 0},     // yaw damper off
    // electrical masters
    {66241, Action::Toggle, 364, 0, 0},  // battery master
    {66242, Action::Toggle, 363, 0, 0},  // alternator master
    {66293, Action::Toggle, 740, 0, 0},  // avionics master
    // lights
    {65751, Action::Toggle, 14, 0, 0},   // landing lights
    {66391, Action::Toggle, 869, 0, 0},  // landing lights extended
    {66240, Action::Toggle, 369, 0, 0},  // taxi lights
    {66239, Action::Toggle, 368, 0, 0},  // anti-collision light
    {65560, Action::Toggle, 11, 0, 0},   // strobe lights
    {66379, Action::Toggle, 619, 0, 0},  // navigation lights
    {66376, Action::Toggle, 620, 0, 0},  // logo lights
    {66378, Action::Toggle, 621, 0, 0},  // wing lights
    {66049, Action::Set, 15, 1, 0},      // smoke on
    {66050, Action::Set, 15, 0, 0},      // smoke off
    // engines and flight controls
    {65987, Action::Set, 560, 0, 0},    // start lever 1 to cutoff
    {65983, Action::Set, 560, 1, 0},    // start lever 1 to idle
    {65992, Action::Set, 570, 0, 0},    // start lever 2 to cutoff
    {65988, Action::Set, 570, 1, 0},    // start lever 2 to idle
    {65820, Action::Store, 128, 1, 0},  // thrust lever 1, 0..16384
    {65821, Action::Store, 163, 1, 0},  // thrust lever 2
    {65698, Action::Store, 329, 1, 0},  // flaps, 0..16383
    {65786, Action::Store, 326, 1, 0},  // spoilers, 0..16383
    // altimeter setting in sixteenths of a millibar
    {66040, Action::Store, 342, 1, 0},
    {66040, Action::Store, 75, 1.0 / 16.0, 0},
    {66040, Action::Store, 76, kInHgPerSixteenthMb, 0},
    // radios and audio panel
    {65707, Action::Store, 23, 1, 0},    // COM 1 transfer: the standby code becomes active
    {66442, Action::Store, 870, 1, 0},   // COM 2 transfer
    {65837, Action::Set, 26, 1, 0},      // NAV 1 ident on
    {65832, Action::Set, 26, 0, 0},      // NAV 1 ident off
    {65838, Action::Set, 29, 1, 0},      // NAV 2 ident on
    {65833, Action::Set, 29, 0, 0},      // NAV 2 ident off
    {65841, Action::Set, 880, 1, 0},     // receiver on
    {65836, Action::Set, 880, 0, 0},     // receiver off
    {66478, Action::Store, 881, 1, 0},   // receiver on (1) / off (0)
    {66463, Action::Toggle, 874, 0, 0},  // audio selection
    {66464, Action::Toggle, 875, 0, 0},  // audio selection
    {66466, Action::Store, 876, 1, 0},   // split audio on (1) / off (0)
    {65640, Action::NavMhz, 24, -1, 0},  // NAV 1 and NAV 2 tuning
    {65641, Action::NavMhz, 24, 1, 0},
    {65642, Action::NavFraction, 24, -1, 0},
    {65643, Action::NavFraction, 24, 1, 0},
    {65644, Action::NavMhz, 27, -1, 0},
    {65645, Action::NavMhz, 27, 1, 0},
    {65646, Action::NavFraction, 27, -1, 0},
    {65647, Action::NavFraction, 27, 1, 0},
    {65636, Action::ComMhz, 23, -1, 0},  // COM 1 and COM 2 tuning
    {65637, Action::ComMhz, 23, 1, 0},
    {65638, Action::ComKhz, 23, -1, 0},
    {65639, Action::ComKhz, 23, 1, 0},
    {66436, Action::ComMhz, 870, -1, 0},
    {66437, Action::ComMhz, 870, 1, 0},
    {66438, Action::ComKhz, 870, -1, 0},
    {66440, Action::ComKhz, 870, 1, 0},
    // transponder code, four octal digits in BCD
    {66455, Action::Digit, 38, -1, 12},
    {65651, Action::Digit, 38, 1, 12},
    {66456, Action::Digit, 38, -1, 8},
    {65652, Action::Digit, 38, 1, 8},
    {66457, Action::Digit, 38, -1, 4},
    {65653, Action::Digit, 38, 1, 4},
    {66458, Action::Digit, 38, -1, 0},
    {65654, Action::Digit, 38, 1, 0},
};

// The 16-bit BCD word a code variable holds; a value that is no finite number holds none.
uint32_t bcd_word(double code) {
    if (!std::isfinite(code)) return 0;
    return static_cast<uint32_t>(std::fmod(std::fabs(std::trunc(code)), 65536.0));
}

double step_digit(double code, uint32_t shift, double amount) {
    const uint32_t bcd = bcd_word(code);
    const int32_t digit = static_cast<int32_t>((bcd >> shift) & 0xF) % 8;
    const int32_t stepped = ((digit + static_cast<int32_t>(amount)) % 8 + 8) % 8;
    const uint32_t result = (bcd & ~(0xFu << shift)) | (static_cast<uint32_t>(stepped) << shift);
    return static_cast<double>(result);
}

int32_t from_bcd(uint32_t b) {
    return static_cast<int32_t>((b >> 4) * 10 + (b & 0xF));
}
uint32_t to_bcd(int32_t d) {
    return static_cast<uint32_t>(d / 10 * 16 + d % 10);
}
int32_t wrap(int32_t v, int32_t lowest, int32_t count) {
    return ((v - lowest) % count + count) % count + lowest;
}

double step_frequency(double code, Action action, double amount) {
    const uint32_t bcd = bcd_word(code);
    int32_t mhz = from_bcd(bcd >> 8);
    int32_t fraction = from_bcd(bcd & 0xFF);
    const int32_t step = static_cast<int32_t>(amount);
    constexpr int32_t kGridPlace[10] = {0, 0, 1, 1, 1, 2, 2, 3, 3, 3};  // x0, x2, x5, x7
    constexpr int32_t kGridEnding[4] = {0, 2, 5, 7};
    switch (action) {
        case Action::NavMhz:
            mhz = wrap(mhz + step, 8, 10);
            break;
        case Action::NavFraction:
            fraction = wrap(fraction / 5 + step, 0, 20) * 5;
            break;
        case Action::ComMhz:
            mhz = wrap(mhz + step, 18, 19);
            break;
        default: {
            const int32_t place = wrap(fraction / 10 * 4 + kGridPlace[fraction % 10] + step, 0, 40);
            fraction = place / 4 * 10 + kGridEnding[place % 4];
            break;
        }
    }
    return static_cast<double>(to_bcd(mhz) << 8 | to_bcd(fraction));
}

}  // namespace

void react_to_key_event(uint32_t id, uint32_t value) {
    for (const Reaction& row : kReactions) {
        if (row.event != id) continue;
        switch (row.action) {
            case Action::Toggle:
                set_var(row.token, var(row.token) != 0 ? 0.0 : 1.0);
                break;
            case Action::Set:
                set_var(row.token, row.amount);
                break;
            case Action::Store:
                set_var(row.token, static_cast<double>(static_cast<int32_t>(value)) * row.amount);
                break;
            case Action::Digit:
                set_var(row.token, step_digit(var(row.token), row.shift, row.amount));
                break;
            case Action::NavMhz:
            case Action::NavFraction:
            case Action::ComMhz:
            case Action::ComKhz:
                set_var(row.token, step_frequency(var(row.token), row.action, row.amount));
                break;
        }
    }
}

bool has_reaction(uint32_t id) {
    for (const Reaction& row : kReactions) {
        if (row.event == id) return true;
    }
    return false;
}

}  // namespace host::internal
