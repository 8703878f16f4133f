// A fixture for the PDCS display unit on the static aircraft module: the recording panel services,
// cues recorded, the computer's first pass run for its defaults, text buffers given to the six
// lines as the host gives them, and the keys pressed by name through the gauge's mouse table.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>

#include "aircraft/autoflight/pdcs.h"
#include "aircraft/autoflight/pdcs_cdu.h"
#include "aircraft/core/aircraft_state.h"
#include "tests/aircraft/fake_panel.h"
#include "tests/aircraft_pedestal/pedestal_fixture.h"

namespace cdu_test {

// The degree sign of the display, for expected lines: "OAT" DEG "C".
#define DEG "\xB0"

class CduTest : public pedestal_test::PedestalTest {
protected:
    void SetUp() override {
        PedestalTest::SetUp();
        Fresh();
    }
    void TearDown() override {
        for (int n = 0; n < jet::kPdcsCduLines; ++n) String(n + 1)->text = String(n + 1)->save_text = nullptr;
        jet::pdcs_cdu = {};
        PedestalTest::TearDown();
    }
    // The module as loaded, powered, the pedestal lighting on, the computer's first pass run and the
    // display unit's pre-initialise: each case of a table starts here.
    void Fresh() {
        jet::reset_aircraft_state();
        jet::pdcs_cdu = {};
        jet::pdcs_results = {};
        jet::pdcs_pass = {};
        jet::options.engine_variant = 17;
        Power(28);
        jet::display_gates.pedestal_display_gate = 1;
        for (int n = 0; n < jet::kPdcsCduLines; ++n) {
            gauge::StringElement* s = String(n + 1);
            std::memset(text_[n], 0, sizeof text_[n]);
            std::memset(save_[n], 0, sizeof save_[n]);
            s->text = text_[n];
            s->save_text = save_[n];
        }
        Computer();
        jet::pdcs_cdu_gauge.callback(&jet::pdcs_cdu_gauge, gauge::kPreInitialize, 0);
    }

    static auto& w() { return jet::pdcs.pdcs_state; }
    static int32_t Page() { return w()[jet::kPdcsShownPage]; }
    static int32_t Cursor() { return w()[jet::kPdcsCursorLine]; }

    // One pre-draw of the computer (defaults at the first, the blink counter, the limits).
    static void Computer(int n = 1) {
        for (int i = 0; i < n; ++i) jet::pdcs_gauge.callback(&jet::pdcs_gauge, gauge::kPreDraw, 0);
    }
    // One frame of the display unit as the host draws it.
    static void Draw(int frames = 1) {
        PedestalTest::Draw(jet::pdcs_cdu_gauge, jet::kPdcsCduElementCount, frames);
    }
    static bool Hidden(int n) { return PedestalTest::Hidden(jet::pdcs_cdu_gauge, n); }

    static gauge::StringElement* String(int line) {
        return reinterpret_cast<gauge::StringElement*>(
            Element(jet::pdcs_cdu_gauge, jet::kPdcsCduFirstLine + line - 1));
    }
    // Line 1..6 as its element callback writes it.
    static std::string Line(int line) {
        gauge::StringElement* s = String(line);
        s->base.callback(&s->base);
        return s->text;
    }

    static int Box(const std::string& key) {
        if (key == "ENGAGE") return jet::kPdcsCduEngage;
        if (key == "SEL") return jet::kPdcsCduSel;
        if (key == "CLR") return jet::kPdcsCduClr;
        if (key == "ENT") return jet::kPdcsCduEnt;
        if (key == "RCL") return jet::kPdcsCduRcl;
        if (key == "TURB") return jet::kPdcsCduTurb;
        if (key == "<PAGE") return jet::kPdcsCduPageBack;
        if (key == "PAGE>") return jet::kPdcsCduPageForward;
        if (key == "KNOB<") return jet::kPdcsCduKnobLeft;
        if (key == "KNOB>") return jet::kPdcsCduKnobRight;
        if (key == "-") return jet::kPdcsCduMinus;
        if (key == "0") return jet::kPdcsCduKey0;
        if (key.size() == 1 && key[0] >= '1' && key[0] <= '6') return jet::kPdcsCduKey1 + (key[0] - '1');
        if (key.size() == 1 && key[0] >= '7' && key[0] <= '9') return jet::kPdcsCduKey7 + (key[0] - '7');
        ADD_FAILURE() << "no key " << key;
        return jet::kPdcsCduTurb;
    }
    // Keys by name, separated by blanks: "CLR 1 5 ENT".
    static void Keys(const std::string& keys) {
        std::istringstream in(keys);
        std::string key;
        while (in >> key) Click(jet::pdcs_cdu_gauge, Box(key), gauge::kMouseLeftSingle);
    }
    // From STBY page 0 to T/O page 3.
    static void Takeoff() { Keys("KNOB>"); }
    // The self test engaged on STBY page 2 with power, so that LOAD and TEMP answer; back on page 0.
    static void SelfTest() {
        Keys("PAGE> PAGE>");
        Computer();
        Keys("ENGAGE <PAGE <PAGE");
    }

private:
    char text_[jet::kPdcsCduLines][jet::kPdcsCduLineChars + 1] = {};
    char save_[jet::kPdcsCduLines][jet::kPdcsCduLineChars + 1] = {};
};

}  // namespace cdu_test
