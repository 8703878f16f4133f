// The performance computer's control display unit `pdcs_cdu`: six lines of 13 characters, the mode
// selector (STBY, T/O, CLB, CRZ, DES, HOLD, CON, GA), the page keys, ENGAGE, SEL, CLR, ENT, RCL,
// TURB and a digit pad whose 1 and 7 keys also call up the LOAD and TEMP pages. It chooses the page
// shown, takes the crew's entries into their fields, checks them and engages the page shown.
//
// Reads: pdcs.pdcs_state (51, 63, 64, 66..69, 72..74, 76, 79), pdcs_results, options.engine_variant,
// electrical panel power, display_gates (global and pedestal gates), flight_director.go_around_flag,
// mirrors.fsuipc_in_35a0, air.indicated_airspeed_raw, sound_enabled.
// Writes: pdcs.pdcs_state 62, 63, 64, 66..69, 72..75, 77, 78 and the entry fields of pdcs (their
// texts and values after the first pre-draw of `pdcs`); its own PdcsCduState; the outside
// variables ILH_TCAS!Transponder.power and ILH_TCAS!Transponder.lit.
//
// Bitmaps: 4400 (face), 4403 (lit face), 4406 (ENGAGE light), 4409..4416 and 4419..4426 (knob, lit
// knob).
#pragma once

#include <array>
#include <cstdint>

#include "host/gauge.h"

namespace jet {

// ---------------------------------------------------------------- the display
constexpr int kPdcsCduLines = 6;
constexpr int kPdcsCduLineChars = 13;
using PdcsCduLine = std::array<char, kPdcsCduLineChars + 1>;

// The degree sign of the display's code page.
constexpr char kPdcsDegree = '\xB0';

// Pages (pdcs_state word 75) besides those the computation knows (pdcs.h).
enum PdcsCduPage : int32_t {
    kPdcsStandbyPage = 0,
    kPdcsConfigPage = 1,
    kPdcsFullOatCErrorPage = 4,
    kPdcsFullOatFErrorPage = 5,
    kPdcsReducedOatCErrorPage = 7,
    kPdcsReducedOatFErrorPage = 8,
    kPdcsEprLimitClimbPage = 12,
    kPdcsEconDescentPage = 16,
    kPdcsManualDescentPage = 17,
    kPdcsEngineOutMaxPage = 19,
    kPdcsEngineOutLrcPage = 20,
    kPdcsContinuousThrustPage = 21,
    kPdcsLoadPage = 24,
    kPdcsLoadOatCErrorPage = 25,
    kPdcsLoadOatFErrorPage = 26,
    kPdcsDElevErrorPage = 27,
    kPdcsResAltErrorPage = 28,
    kPdcsZfwErrorPage = 29,
    kPdcsLoad2Page = 30,
    kPdcsIndexErrorPage = 31,
    kPdcsBelowFlErrorPage = 32,
    kPdcsMaxIasErrorPage = 33,
};

// The crew's entry fields (their texts and values live in pdcs, aircraft_state.h).
enum class PdcsField : uint8_t {
    None,
    TakeoffOatC,
    TakeoffOatF,
    ReducedOatC,
    ReducedOatF,
    DElev,
    ResAlt,
    Zfw,
    Index,
    BelowFl,
    MaxIas,
    ClimbIas,
    ClimbMach,
    CruiseIas,
    CruiseMach,
    Wind,
};

// The field that `page` holds on `line` (an error page holds its one field on line 3); None where
// the line holds none.
PdcsField pdcs_field_at(int32_t page, int32_t line);
bool pdcs_error_page(int32_t page);

// The typing state: CLR saves the field's text and blanks it, the keys fill it from the right.
constexpr int kPdcsLongestField = 4;
struct PdcsKeyEntry {
    char saved_text[kPdcsLongestField + 1] = {};  // the field's text before CLR
    int32_t remaining = 0;                        // characters still to type
    int32_t length = 0;                           // the field's length
    uint8_t minus = 0;                            // the first key was a minus
    char last_key = 0;                            // the last key's character
    PdcsField field = PdcsField::None;            // the field being typed
};

struct PdcsCduState {
    PdcsKeyEntry pdcs_key_entry;
    int32_t rejected_value = 0;  // the value of the last entry refused, judged on its error page
    gauge::ModuleVar transponder_power_var = {0, 0.0, 0.0, nullptr};
    gauge::ModuleVar transponder_lit_var = {0, 0.0, 0.0, nullptr};
};
extern PdcsCduState pdcs_cdu;

// Line 1..6 of the page shown; false where the page has no text for the line (the line then keeps
// what it showed).
bool pdcs_cdu_compose_line(int line, PdcsCduLine& out);

// "%3d"-style text of `value` in exactly `width` characters, the value held at what fits; with
// `blank_sign` a value from 0 gets the leading blank of "% 3d" while it leaves room for one. `out`
// holds width + 1 bytes.
void pdcs_format_number(char* out, int width, int32_t value, bool blank_sign);

// ---------------------------------------------------------------- the keys
void pdcs_mode_step(int32_t delta);
void pdcs_page_forward();
void pdcs_page_back();
void pdcs_recall();
void pdcs_engage();
void pdcs_select();
void pdcs_clear();
void pdcs_enter();
// A digit or '-': the LOAD and TEMP jumps of the 1 and 7 keys, then the field being typed.
void pdcs_key(char key);
// The field being typed takes one key.
void pdcs_edit_scratch_digits(char key);

// The ENGAGE light: the page shown has something to engage that is not engaged.
bool pdcs_engage_light_lit();

// ---------------------------------------------------------------- gauge `pdcs_cdu`
constexpr int32_t kPdcsCduWidth = 250;
constexpr int32_t kPdcsCduHeight = 220;

enum PdcsCduElementIndex : int32_t {
    kPdcsCduFace = 0,
    kPdcsCduLitFace = 1,
    kPdcsCduFirstLine = 2,  // 2..7: lines 1..6
    kPdcsCduEngageLight = 8,
    kPdcsCduKnob = 9,
    kPdcsCduLitKnob = 10,
    kPdcsCduElementCount = 11,
};

// Mouse areas in table order.
enum PdcsCduMouseIndex : int32_t {
    kPdcsCduBrt = 0,
    kPdcsCduTurb = 1,
    kPdcsCduEngage = 2,
    kPdcsCduSel = 3,
    kPdcsCduClr = 4,
    kPdcsCduEnt = 5,
    kPdcsCduKey1 = 6,  // 1 LOAD, then 2 .. 6
    kPdcsCduRcl = 12,
    kPdcsCduKey7 = 13,  // 7 TEMP, then 8, 9
    kPdcsCduPageBack = 16,
    kPdcsCduPageForward = 17,
    kPdcsCduKey0 = 18,
    kPdcsCduMinus = 19,
    kPdcsCduKnobLeft = 20,
    kPdcsCduKnobRight = 21,
    kPdcsCduMouseCount = 22,
};

void pdcs_cdu_gauge_callback(gauge::GaugeHeader* gauge, int32_t service, uintptr_t extra);
extern gauge::GaugeHeader pdcs_cdu_gauge;

}  // namespace jet
