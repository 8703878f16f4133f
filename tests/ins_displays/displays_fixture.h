// Set-up of the display tests: the module loaded with the fake host, a unit put straight into
// the state a row needs, and the face of a numeric display (text, letter, marks) to compare.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "ins/computer/displays.h"
#include "ins/computer/positions.h"
#include "ins/computer/unit.h"
#include "tests/ins/ins_fixture.h"

namespace displays_test {

constexpr uint32_t kTkGs = 0;
constexpr uint32_t kHdgDa = 1;
constexpr uint32_t kXtkTke = 2;
constexpr uint32_t kPos = 3;
constexpr uint32_t kWaypt = 4;
constexpr uint32_t kDisTime = 5;
constexpr uint32_t kWind = 6;
constexpr uint32_t kDsrtkSts = 7;

// What a CDU draws of a numeric display: the text, the letter and the four marks (upper 1,
// upper 2, lower 1, lower 2).
struct Face {
    std::string text;
    uint32_t letter = 0;
    uint32_t marks[4] = {};
    bool operator==(const Face& o) const {
        return text == o.text && letter == o.letter && marks[0] == o.marks[0] && marks[1] == o.marks[1] &&
               marks[2] == o.marks[2] && marks[3] == o.marks[3];
    }
};
inline std::ostream& operator<<(std::ostream& os, const Face& f) {
    return os << '"' << f.text << "\" letter " << f.letter << " marks " << f.marks[0] << f.marks[1]
              << f.marks[2] << f.marks[3];
}
inline Face FaceOf(const DisplayRecord& r) {
    return Face{r.Text, r.LetterSelector, {r.UDot1, r.UDot2, r.LDot1, r.LDot2}};
}

class DisplaysTest : public ins_test::InsCoreTest {
protected:
    void SetUp() override {
        InsCoreTest::SetUp();
        Attach();
    }

    // A unit navigating on the leg 0 to 1, status 5, NAV displays allowed.
    static InsUnit& Nav(uint32_t id = 1) {
        InsUnit& u = Unit(id);
        u = InsUnit{};  // each case starts from a unit record of its own
        u.UnitId = id;
        u.Present = 1;
        u.UnitActive = 1;
        u.ComputeActive = 1;
        u.OperatingMode = kModeNav;
        u.KnobPosition = kKnobNav;
        u.AlignComplete = 1;
        u.NavDisplayKind = 4;
        u.StatusNumber = 5;
        u.FromToDisplayA.FromSlot = 0;
        u.FromToDisplayA.ToSlot = 1;
        u.FromToDisplayB.FromSlot = -1;
        u.FromToDisplayB.ToSlot = -1;
        return u;
    }
    // The data selector and HOLD set, and the display mode re-selected as a selector step does.
    static void Show(InsUnit& u, uint32_t selector, bool hold = false) {
        u.DataSelector = selector;
        u.HoldLight = hold ? 1 : 0;
        SetDisplayMode(u, kRowOfSelector);
    }
    static std::string LeftText(const InsUnit& u) { return u.LeftDisplay.Text; }
    static std::string RightText(const InsUnit& u) { return u.RightDisplay.Text; }
    static std::string FromToText(const FromToRecord& r) { return r.Text; }
};

}  // namespace displays_test
