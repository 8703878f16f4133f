// Set-up of the key entry tests: the module loaded with the fake host and units put straight into
// the state an entry needs (mode, knob, data selector, lights), with helpers that press keys as a
// CDU or as the PC keyboard does.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "ins/computer/key_dispatch.h"
#include "ins/computer/key_front.h"
#include "ins/computer/positions.h"
#include "ins/computer/status.h"
#include "tests/ins/ins_fixture.h"

namespace keys_test {

using namespace ins_test;

// Key names for the key tables.
constexpr uint32_t C = kKeyClear;
constexpr uint32_t H = kKeyHold;
constexpr uint32_t R = kKeyRemote;
constexpr uint32_t I = kKeyInsert;
constexpr uint32_t W = kKeyWaypointChange;

// Data selector and knob positions.
constexpr uint32_t kTkGs = 0;
constexpr uint32_t kPos = 3;
constexpr uint32_t kWaypt = 4;
constexpr uint32_t kDisTime = 5;
constexpr uint32_t kDsrtkSts = 7;

constexpr uint32_t kTick = 4321;

// The value the display shows for degrees, minutes and tenths of a minute.
inline double Deg(int d, int m, int t) {
    return d + (m + t / 10.0) / 60.0;
}

class KeysTest : public InsCoreTest {
protected:
    void SetUp() override {
        InsCoreTest::SetUp();
        Attach();
        for (uint32_t id = 1; id <= 3; ++id) Ready(id);
    }

    // A unit that takes keys: aligning on the ground, its status still 9.
    static InsUnit& Ready(uint32_t id) {
        InsUnit& u = Unit(id);
        u.Present = 1;
        u.UnitActive = 1;
        u.ComputeActive = 1;
        u.OperatingMode = kModeAlign;
        u.KnobPosition = kKnobAlign;
        u.DataSelector = kPos;
        u.Sim.OnGround = 1;
        u.StatusNumber = 9;
        u.Tick = kTick;
        return u;
    }
    // A unit navigating, its FROM-TO display on the leg 0 to 1.
    static InsUnit& Navigating(uint32_t id) {
        InsUnit& u = Ready(id);
        u.OperatingMode = kModeNav;
        u.KnobPosition = kKnobNav;
        u.AlignComplete = 1;
        u.NavDisplayKind = 4;
        u.StatusState = kStatusMi5;
        u.StatusNumber = 5;
        u.FromToDisplayA.FromSlot = 0;
        u.FromToDisplayA.ToSlot = 1;
        return u;
    }

    static void Keys(InsUnit& u, std::initializer_list<uint32_t> keys) {
        for (uint32_t k : keys) KeyPress(u, k);
    }
    static void PcKeys(InsUnit& u, std::initializer_list<uint32_t> keys) {
        for (uint32_t k : keys) PcKeyPress(u, k);
    }

    static std::string Text(const DisplayRecord& r) { return std::string(r.Text); }
    static std::string Text(const EntryBuffer& b) {
        return std::string(b.Text, strnlen(b.Text, sizeof b.Text));
    }

    // What the POS row would show for a stored latitude or longitude.
    static std::string LatitudeShown(double v, uint32_t* letter = nullptr) {
        DisplayRecord r{};
        FmtLatitude(r, v, false);
        if (letter) *letter = r.LetterSelector;
        return Text(r);
    }
    static std::string LongitudeShown(double v, uint32_t* letter = nullptr) {
        DisplayRecord r{};
        FmtLongitude(r, v, false);
        if (letter) *letter = r.LetterSelector;
        return Text(r);
    }
};

}  // namespace keys_test
