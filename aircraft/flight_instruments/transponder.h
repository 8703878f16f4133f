// The transponder control panel `transp`: the code window with its four digits from the host's
// code, the two code knobs (host events, with IDENT on the hundreds knobs), the mode knob with the
// standby byte it writes to FSUIPC, the picture-only selectors and the reply (MONITOR) light.
//
// Reads: host variables 38 (the code) and 60 (on the ground), electrical panel power,
// display_gates (global and pedestal gates), frame.fsuipc_7b92_idle_polls (replies reported by an
// outside program), mirrors.fsuipc_byte_one.
// Writes: its own TransponderState; FSUIPC 0x7B91 (standby) and 0x7B93 (ident), queued for the
// systems gauge's next exchange.
//
// Bitmaps: 5200..5219.
#pragma once

#include <cstdint>

#include "host/gauge.h"

namespace jet {

enum TransponderMode : uint8_t {
    kTransponderOff = 0,
    kTransponderStby = 1,
    kTransponderOn = 2,
    kTransponderLoSens = 3,
};

struct TransponderState {
    uint8_t transponder_mode = kTransponderOff;
    uint8_t transponder_selector_a = 0;     // A/B/C/D, 0..3, picture only
    uint8_t transponder_selector_b = 0;     // ALT RPTG, 0..2, picture only
    int32_t transponder_switch_a = 0;       // ATC TR, 0/1, picture only
    int32_t transponder_reply_test = 0;     // TEST switch: the reply light burns while 1 and powered
    uint8_t transponder_standby_flag = 0;   // the byte last queued for 0x7B91: 1 at OFF and STBY
    uint8_t transponder_reply_counter = 0;  // powered draws since the last IDENT, held at 90/91
    uint8_t transponder_pattern = 0;        // reply pattern step, 0..100
    // The standby byte is written at the first draw after each pre-install, so the host's flag
    // follows the knob from the start (the FSUIPC link may open after this gauge's pre-install).
    uint8_t standby_write_pending = 0;
};
extern TransponderState transponder;

constexpr uint32_t kFsuipcTransponderStandby = 0x7B91;
constexpr uint32_t kFsuipcTransponderIdent = 0x7B93;

// The reply light burns steadily until this many powered draws after IDENT (and after load).
constexpr uint8_t kReplyHoldDraws = 90;
constexpr uint8_t kReplyPatternSteps = 101;  // pattern steps 0..100
constexpr uint8_t kRepliesIdleAfterPolls = 6;

// The reply light's fixed flicker: lit at these pattern steps while replies are reported.
bool reply_pattern_lit(uint8_t step);
// One powered draw of the reply light without TEST: the counter and pattern step on; returns
// whether the light shows.
bool advance_reply_light(TransponderState& t, uint8_t idle_polls);

// ---------------------------------------------------------------- gauge `transp`
constexpr int32_t kTranspWidth = 256;
constexpr int32_t kTranspHeight = 150;

enum TranspElementIndex : int32_t {
    kTranspFace = 0,
    kTranspOverlay = 1,
    kTranspCodeWindow = 2,
    kTranspUnlitThousands = 3,  // 3..6 unlit digits, thousands to units
    kTranspLitThousands = 7,    // 7..10 lit digits
    kTranspModeKnob = 11,
    kTranspSelectorA = 12,
    kTranspAtcToggle = 13,
    kTranspTestSwitch = 14,
    kTranspAltRptg = 15,
    kTranspReplyLight = 16,
    kTranspElementCount = 17,
};

// Mouse areas in table order.
enum TranspMouseIndex : int32_t {
    kTranspThousandsDown = 0,
    kTranspThousandsUp = 1,
    kTranspHundredsDown = 2,
    kTranspHundredsUp = 3,
    kTranspTensDown = 4,
    kTranspTensUp = 5,
    kTranspUnitsDown = 6,
    kTranspUnitsUp = 7,
    kTranspModeDown = 8,
    kTranspModeUp = 9,
    kTranspSelectorADown = 10,
    kTranspSelectorAUp = 11,
    kTranspAtcArea = 12,
    kTranspTestArea = 13,
    kTranspAltRptgDown = 14,
    kTranspAltRptgUp = 15,
    kTranspMouseCount = 16,
};

extern gauge::GaugeHeader transp_gauge;
// Pre-install: the in-flight defaults (STBY, ALT RPTG 1) when host variable 60 reads 0; pre-draw:
// the lighting and the reply light.
void transp_gauge_callback(gauge::GaugeHeader* gauge, int32_t service, uintptr_t extra);
// Left click (and a held repeat): hundreds down or up; right click: IDENT.
int32_t transp_hundreds_down(const gauge::PixPoint* point, uint32_t event);
int32_t transp_hundreds_up(const gauge::PixPoint* point, uint32_t event);
// The switch areas: each clicks first (also at an end stop), then steps its switch.
int32_t transp_mode_down(const gauge::PixPoint* point, uint32_t event);
int32_t transp_mode_up(const gauge::PixPoint* point, uint32_t event);
int32_t transp_selector_a_down(const gauge::PixPoint* point, uint32_t event);
int32_t transp_selector_a_up(const gauge::PixPoint* point, uint32_t event);
int32_t transp_atc_toggle(const gauge::PixPoint* point, uint32_t event);
int32_t transp_test_toggle(const gauge::PixPoint* point, uint32_t event);
int32_t transp_alt_rptg_down(const gauge::PixPoint* point, uint32_t event);
int32_t transp_alt_rptg_up(const gauge::PixPoint* point, uint32_t event);

}  // namespace jet
