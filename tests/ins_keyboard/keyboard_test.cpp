// The PC keyboard on the INS core: the device's set-up at load, acquisition by one unit, the
// buffered read with its re-acquisition, and every key of the map on the unit that holds it.
#include "ins/computer/keyboard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "ins/computer/codes.h"
#include "ins/computer/key_dispatch.h"
#include "ins/computer/lifecycle.h"
#include "platform/standin.h"
#include "tests/ins/ins_fixture.h"
#include "tests/ins_keyboard/scan_codes.h"
#include "tests/ins_keys/keys_fixture.h"

namespace {

using namespace ins_test;
using keys_test::kPos;
using keys_test::kWaypt;
using namespace scan_codes;
using plat::standin::keyboard_push;

// The digit each digit key types: main row 1..9, 0, then the numeric pad 0..9.
struct DigitKey {
    uint8_t scan;
    uint32_t digit;
};
// Main-row digit n from 1 to 9 has scan n + 1, and 0 has 11. The pad runs by rows (71 to 73 type 7
// 8 9, 75 to 77 type 4 5 6, 79 to 81 type 1 2 3), with the minus and plus keys at 74 and 78
// between them, so a table is used instead of a formula.
constexpr DigitKey kDigitKeys[] = {
    {2, 1},  {3, 2},  {4, 3},  {5, 4},  {6, 5},  {7, 6},  {8, 7},  {9, 8},  {10, 9}, {11, 0},
    {82, 0}, {79, 1}, {80, 2}, {81, 3}, {75, 4}, {76, 5}, {77, 6}, {71, 7}, {72, 8}, {73, 9},
};

// Tells whether a scan is one of the 35 expected to act: the 20 digit keys and the 15 control keys
// listed here. A key added to the keyboard map must be added here too, or the sweep over all scan
// codes fails once that key changes a unit record.
bool Mapped(uint32_t scan) {
    for (const DigitKey& k : kDigitKeys) {
        if (k.scan == scan) return true;
    }
    for (uint8_t s : {kPadPoint, kPadEnter, kPageUp, kInsertKey, kHome, kPageDown, kPadMinus, kPadPlus,
                      kArrowUp, kArrowDown, kArrowLeft, kArrowRight, kEnd, kDelete, kPadDivide}) {
        if (s == scan) return true;
    }
    return false;
}

// The key tests' units (aligning on the ground, the data selector at POS), their displays lit.
class KeyboardTest : public keys_test::KeysTest {
protected:
    // Brightness 2 leaves room for the arrow-key checks, which step up to 3 and then down twice to
    // 1.
    void SetUp() override {
        KeysTest::SetUp();
        for (uint32_t id = 1; id <= 3; ++id) Unit(id).Brightness = 2;
    }
    // Hides the base fixture's Ready, so that a unit made ready again in mid-test also gets
    // brightness 2.
    static InsUnit& Ready(uint32_t id) {
        InsUnit& u = KeysTest::Ready(id);
        u.Brightness = 2;
        return u;
    }

    // What the CDU's keyboard button does for a unit that does not hold the keyboard.
    static int Take(uint32_t id) {
        // The owner is set first and stays set when the acquire fails. KbdOwner says which unit
        // should have the keyboard, while kbd_state.KbdUnit says for which unit the device is
        // acquired; the tests of failed acquires rely on the two differing.
        ins_state.KbdOwner = id;
        return KbdAcquire(id);
    }
    // Key strokes (press and release) as the device buffers them.
    static void Strokes(std::initializer_list<uint8_t> scans) {
        // Each stroke takes two events of the device's sixteen, so at most eight strokes fit
        // between two polls. Longer entries have to be split.
        for (uint8_t s : scans) {
            keyboard_push(s, true);
            keyboard_push(s, false);
        }
    }
    // Keys act on release, so a bare release is one action for one buffer event. That lets a test
    // fill the buffer with sixteen actions.
    static void Releases(uint8_t scan, int count) {
        for (int i = 0; i < count; ++i) keyboard_push(scan, false);
    }
    // CodeKind gives 0 while the code has not been raised and kCodeRecorded once it has.
    static uint32_t Kbd90(uint32_t id) { return CodeKind(Unit(id), kFileCategory, kKeyboardSetUpCode); }
    static uint32_t Kbd91(uint32_t id) { return CodeKind(Unit(id), kFileCategory, kKeyboardAcquireCode); }
    static std::string LeftText(uint32_t id) { return Unit(id).LeftDisplay.Text; }

    // A copy of the three unit records, to show that a key changed nothing.
    static std::vector<uint8_t> Records() {
        // The comparison is byte for byte over the whole Units array, so a change in any field
        // shows. KbdOwner and kbd_state lie outside the array and need their own checks.
        std::vector<uint8_t> bytes(sizeof ins_state.Units);
        std::memcpy(bytes.data(), ins_state.Units, bytes.size());
        return bytes;
    }
};

// Loading creates the device but does not acquire it; acquisition waits until a unit takes the
// keyboard.
TEST_F(KeyboardTest, SetUpAtLoadOnTheMainWindowRaisesNoCode) {
    EXPECT_EQ(kbd_state.KbdReady, 1u);
    EXPECT_EQ(kbd_state.KbdUnit, 0u);
    EXPECT_TRUE(plat::standin::keyboard_created());
    EXPECT_FALSE(plat::standin::keyboard_acquired()) << "no unit holds it yet";
    for (uint32_t id = 1; id <= 3; ++id) EXPECT_EQ(Kbd90(id), 0u) << id;
}

// Each step of the set-up that can fail, and the host's main window missing.
struct SetUpFailure {
    const char* name;
    // The result forced on the device's creation; kKbdOk lets that step succeed.
    plat::KbdResult result;
    // Whether the host's main window is registered before the load.
    bool window;
};
class KeyboardSetUpFailure : public KeyboardTest, public ::testing::WithParamInterface<SetUpFailure> {};

TEST_P(KeyboardSetUpFailure, RaisesCode90InEveryUnitAndLeavesTheKeyboardUnusable) {
    // The set-up runs inside Attach, so the fixture's own load is undone first. The simulated
    // platform is then reset and given this case's window and result before loading again.
    Detach();
    plat::standin::reset();
    if (GetParam().window) plat::standin::register_window("FS98MAIN", 0x10010);
    plat::standin::keyboard_setup().create_result = GetParam().result;
    Attach();

    EXPECT_EQ(kbd_state.KbdReady, 0u);
    // The device belongs to no unit while loading, so a failure is reported in all three.
    for (uint32_t id = 1; id <= 3; ++id) {
        EXPECT_EQ(Kbd90(id), kCodeRecorded) << "unit " << id;
        EXPECT_EQ(Unit(id).WarnLight, 1u);
    }
    // A later acquire or release does nothing and reports nothing more.
    for (uint32_t id = 1; id <= 3; ++id) Ready(id);
    // Ownership is set, but with KbdReady 0 the acquire returns before trying the device. That is
    // why code 91, which stands for a failed acquisition, stays absent.
    EXPECT_EQ(Take(1), 0);
    EXPECT_EQ(Kbd91(1), 0u);
    EXPECT_EQ(kbd_state.KbdUnit, 0u);
    EXPECT_EQ(KbdRelease(), 0);
    // Unit 1 is now the owner, which would normally make the poll acquire for it; without a usable
    // device it must not.
    KeyboardPoll();
    EXPECT_FALSE(plat::standin::keyboard_acquired());
    EXPECT_EQ(ins_state.KbdOwner, 1u) << "the owner is the button's to keep";
}

// The first case leaves the creation result at kKbdOk, so only the missing window can make it
// fail. The other five keep the window and fail one step each.
INSTANTIATE_TEST_SUITE_P(Steps, KeyboardSetUpFailure,
                         ::testing::Values(SetUpFailure{"NoMainWindow", plat::kKbdOk, false},
                                           SetUpFailure{"DirectInput", plat::kKbdErrCreate, true},
                                           SetUpFailure{"Device", plat::kKbdErrDevice, true},
                                           SetUpFailure{"DataFormat", plat::kKbdErrFormat, true},
                                           SetUpFailure{"CooperativeLevel", plat::kKbdErrCooperative, true},
                                           SetUpFailure{"BufferSize", plat::kKbdErrBuffer, true}),
                         [](const ::testing::TestParamInfo<SetUpFailure>& info) {
                             return std::string(info.param.name);
                         });

// KbdAcquire is called directly here and KbdOwner is not set, which shows that acquiring and
// releasing the device work without an owner.
TEST_F(KeyboardTest, OneUnitAcquiresAndReleases) {
    EXPECT_EQ(KbdAcquire(2), 1);
    EXPECT_TRUE(plat::standin::keyboard_acquired());
    EXPECT_EQ(kbd_state.KbdUnit, 2u);
    EXPECT_EQ(Kbd91(2), 0u);
    EXPECT_EQ(KbdRelease(), 1);
    EXPECT_FALSE(plat::standin::keyboard_acquired());
    EXPECT_EQ(kbd_state.KbdUnit, 0u);

    // Moving it: released for one unit, acquired for the next.
    EXPECT_EQ(KbdAcquire(1), 1);
    EXPECT_EQ(KbdRelease(), 1);
    EXPECT_EQ(KbdAcquire(3), 1);
    EXPECT_EQ(kbd_state.KbdUnit, 3u);
}

TEST_F(KeyboardTest, AFailedAcquireRaisesCode91InThatUnitOnly) {
    // The forced result stays in force until a test sets another one.
    plat::standin::keyboard_setup().acquire_result = plat::kKbdErrAcquire;
    EXPECT_EQ(Take(2), 0);
    EXPECT_EQ(Kbd91(2), kCodeRecorded);
    EXPECT_EQ(Unit(2).ShownCategory, kFileCategory);
    EXPECT_EQ(Kbd91(1), 0u);
    EXPECT_EQ(Kbd91(3), 0u);
    // KbdUnit stays 0 although KbdOwner is already 2, because it is set only for an acquisition
    // that succeeded.
    EXPECT_EQ(kbd_state.KbdUnit, 0u);
    EXPECT_FALSE(plat::standin::keyboard_acquired());
}

TEST_F(KeyboardTest, AnIdOutsideTheUnitsAcquiresNothing) {
    // 0 and 4 are the values next to the valid range 1 to 3. 0 also means "no unit" in KbdOwner
    // and KbdUnit, so it must not be taken as an id.
    EXPECT_EQ(KbdAcquire(0), 0);
    EXPECT_EQ(KbdAcquire(4), 0);
    EXPECT_FALSE(plat::standin::keyboard_acquired());
    EXPECT_EQ(kbd_state.KbdUnit, 0u);
}

// North or south from the first latitude key, from either the numeric pad or the main row.
struct LatitudeKey {
    const char* name;
    uint8_t scan;
    uint32_t sign;  // 1 N, 2 S
};
// The PC keyboard has N on 8 and S on 2, the reverse of the CDU keys, and both the pad and the
// main row must follow that.
class KeyboardLatitudeSign : public KeyboardTest, public ::testing::WithParamInterface<LatitudeKey> {};

TEST_P(KeyboardLatitudeSign, APositionKeyedOnThePcReachesTheHoldersEntryOnly) {
    ASSERT_EQ(Take(1), 1);
    // 45°30.5' then the longitude E or W 010°00.0', entered with pad Enter and Page Up.
    Strokes({GetParam().scan, 5, 6, 4, 11, 6});  // sign, 4 5 3 0 5
    KeyboardPoll();
    EXPECT_EQ(Unit(1).EntryMode, kEntryPositionLat);
    EXPECT_EQ(Unit(1).LeftEntry.Sign, GetParam().sign);
    EXPECT_EQ(Unit(1).LeftDisplay.LetterSelector, GetParam().sign);
    EXPECT_EQ(LeftText(1), "45305");
    EXPECT_EQ(Unit(2).EntryMode, kEntryNone) << "another unit's entry is untouched";
    EXPECT_EQ(Unit(3).EntryMode, kEntryNone);

    // Pad Enter inserts the latitude and opens the longitude, where pad 6 selects E and adds no
    // digit. The entry ends with Page Up, so both INSERT keys are tried.
    Strokes({kPadEnter, kPad6, 11, 2});  // E 0 1
    KeyboardPoll();
    Strokes({11, 11, 11, 11, kPageUp});  // 0 0 0 0
    KeyboardPoll();
    const double latitude = 45.0 + 30.5 / 60.0;
    EXPECT_EQ(Unit(1).PositionEntered, 1u);
    // The tolerance of 2e-4 degrees is 0.012 minutes, far below the 0.1 minute (0.00167 degrees)
    // of the last digit typed, so a single wrong digit fails.
    EXPECT_NEAR(Unit(1).EnteredPosition[0], GetParam().sign == 1 ? latitude : -latitude, 2e-4);
    EXPECT_NEAR(Unit(1).EnteredPosition[1], 10.0, 2e-4);
    EXPECT_EQ(Unit(1).EntryMode, kEntryNone);
    for (uint32_t id : {2u, 3u}) {
        EXPECT_EQ(Unit(id).PositionEntered, 0u);
        EXPECT_EQ(Unit(id).EnteredPosition[0], 0.0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyboardLatitudeSign,
    ::testing::Values(LatitudeKey{"Pad8North", kPad8, 1}, LatitudeKey{"Main8North", kMain8, 1},
                      LatitudeKey{"Pad2South", kPad2, 2}, LatitudeKey{"Main2South", kMain2, 2}),
    [](const ::testing::TestParamInfo<LatitudeKey>& info) { return std::string(info.param.name); });

// Only N and S are swapped between the PC keyboard and the CDU; E stays on 6 and W on 4. One typed
// latitude digit is enough for INSERT to move on to the longitude.
TEST_F(KeyboardTest, TheLongitudeKeysAreAsOnTheCdu) {
    ASSERT_EQ(Take(1), 1);
    Strokes({kPad8, 5, kPadEnter, kPad4});
    KeyboardPoll();
    EXPECT_EQ(Unit(1).EntryMode, kEntryPositionLon);
    EXPECT_EQ(Unit(1).RightEntry.Sign, 2u) << "4 is W";
}

TEST_F(KeyboardTest, EveryDigitKeyTypesItsDigit) {
    ASSERT_EQ(Take(1), 1);
    for (const DigitKey& k : kDigitKeys) {
        InsUnit& u = Ready(1);
        Strokes({kPadPoint});  // CLEAR whatever is open
        // The first pad 8 opens the latitude as N, so the key under test arrives as a digit even
        // when it is pad 8 itself.
        Strokes({kPad8, k.scan});
        KeyboardPoll();
        ASSERT_EQ(u.EntryMode, kEntryPositionLat) << int(k.scan);
        // Digits enter from the right of five zeros, so one key leaves four zeros before its
        // digit, as 00008 for an 8.
        EXPECT_EQ(LeftText(1), "0000" + std::to_string(k.digit)) << "scan " << int(k.scan);
    }
}

TEST_F(KeyboardTest, TheKeyAndControlKeysActOnTheHolder) {
    ASSERT_EQ(Take(2), 1);
    InsUnit& u = Unit(2);

    Strokes({kPad8, 5});
    KeyboardPoll();
    ASSERT_EQ(u.EntryMode, kEntryPositionLat);
    Strokes({kPadPoint});
    KeyboardPoll();
    EXPECT_EQ(u.EntryMode, kEntryNone) << "pad decimal point is CLEAR";

    Strokes({kPad8, 5, kPageUp});
    KeyboardPoll();
    EXPECT_EQ(u.EntryMode, kEntryPositionLon) << "Page Up is INSERT";
    // The open longitude is cleared so that HOLD is tried with no entry open.
    Strokes({kPadPoint});
    KeyboardPoll();

    Strokes({kInsertKey});
    KeyboardPoll();
    EXPECT_EQ(u.HoldLight, 1u) << "Insert is HOLD";
    Strokes({kInsertKey});
    KeyboardPoll();
    EXPECT_EQ(u.HoldLight, 0u);

    Strokes({kHome});
    KeyboardPoll();
    EXPECT_EQ(u.RemoteLight, 1u) << "Home is REMOTE";

    // With the data selector at POS, WAYPOINT CHANGE opens the FROM-TO entry.
    Strokes({kPageDown});
    KeyboardPoll();
    EXPECT_EQ(u.EntryMode, kEntryFromTo) << "Page Down is WAYPOINT CHANGE";
    EXPECT_EQ(u.WpChgLight, 1u);
    Strokes({kPadPoint});
    KeyboardPoll();
    EXPECT_EQ(u.EntryMode, kEntryNone);

    // Starting from 0 makes the 1 set by pad plus a real change.
    u.AutoMan = 0;
    Strokes({kPadPlus});
    KeyboardPoll();
    EXPECT_EQ(u.AutoMan, 1u) << "pad plus is MAN";
    Strokes({kPadMinus});
    KeyboardPoll();
    EXPECT_EQ(u.AutoMan, 0u) << "pad minus is AUTO";

    Strokes({kArrowUp});
    KeyboardPoll();
    EXPECT_EQ(u.Brightness, 3);
    Strokes({kArrowDown, kArrowDown});
    KeyboardPoll();
    EXPECT_EQ(u.Brightness, 1);

    Strokes({kArrowRight});
    KeyboardPoll();
    EXPECT_EQ(u.DataSelector, kWaypt);
    // One step right of kPos was kWaypt, so two steps left pass kPos and end on the position
    // before it, 2.
    Strokes({kArrowLeft, kArrowLeft});
    KeyboardPoll();
    EXPECT_EQ(u.DataSelector, 2u);

    // End turns the thumbwheel up and Delete turns it down: three steps from 0 give 3, and one
    // back gives 2.
    Strokes({kEnd, kEnd, kEnd});
    KeyboardPoll();
    EXPECT_EQ(u.WpDmeNumber, 3u);
    Strokes({kDelete});
    KeyboardPoll();
    EXPECT_EQ(u.WpDmeNumber, 2u);

    // None of it reached the other units.
    for (uint32_t id : {1u, 3u}) {
        EXPECT_EQ(Unit(id).HoldLight, 0u);
        EXPECT_EQ(Unit(id).RemoteLight, 0u);
        EXPECT_EQ(Unit(id).Brightness, 2);
        EXPECT_EQ(Unit(id).DataSelector, kPos);
        EXPECT_EQ(Unit(id).WpDmeNumber, 0u);
    }
}

// The press alone must leave the thumbwheel where it is. A press and release read in the same poll
// count once, not twice.
TEST_F(KeyboardTest, AHeldKeyActsOnlyWhenReleased) {
    ASSERT_EQ(Take(1), 1);
    keyboard_push(kEnd, true);
    KeyboardPoll();
    EXPECT_EQ(Unit(1).WpDmeNumber, 0u) << "held down: nothing yet";
    keyboard_push(kEnd, false);
    KeyboardPoll();
    EXPECT_EQ(Unit(1).WpDmeNumber, 1u);
    // Press and release between two polls: one action.
    Strokes({kEnd});
    KeyboardPoll();
    EXPECT_EQ(Unit(1).WpDmeNumber, 2u);
}

TEST_F(KeyboardTest, TheBufferKeepsSixteenEventsBetweenPolls) {
    ASSERT_EQ(Take(1), 1);
    // The thumbwheel wraps from 9 to 0, so 16 steps from 0 end on 6.
    Releases(kEnd, 16);
    KeyboardPoll();
    EXPECT_EQ(Unit(1).WpDmeNumber, 6u) << "all sixteen read in one poll (16 steps from 0 wrap to 6)";

    Ready(1).WpDmeNumber = 0;
    // If all 20 events counted, now or in the next poll, the wheel would end on 0; 6 shows that
    // only sixteen did.
    Releases(kEnd, 20);  // four more than the device keeps
    KeyboardPoll();
    EXPECT_EQ(Unit(1).WpDmeNumber, 6u);
    KeyboardPoll();
    EXPECT_EQ(Unit(1).WpDmeNumber, 6u) << "the overflow is lost, not read later";

    // Presses take buffer room too.
    Ready(1).WpDmeNumber = 0;
    // Ten strokes are 20 events, and the sixteen that fit hold eight presses and eight releases,
    // hence 8.
    Strokes({kEnd, kEnd, kEnd, kEnd, kEnd, kEnd, kEnd, kEnd, kEnd, kEnd});
    KeyboardPoll();
    EXPECT_EQ(Unit(1).WpDmeNumber, 8u);
}

TEST_F(KeyboardTest, ALostDeviceIsAcquiredAgainInThePoll) {
    ASSERT_EQ(Take(1), 1);
    Releases(kEnd, 2);
    // The poll has to see the loss, acquire the device again and repeat the read in the same call.
    // The re-acquisition ends the forced loss, so the test does not reset read_result.
    plat::standin::keyboard_setup().read_result = plat::kKbdErrInputLost;
    KeyboardPoll();
    EXPECT_TRUE(plat::standin::keyboard_acquired());
    EXPECT_EQ(Unit(1).WpDmeNumber, 2u) << "read again after the re-acquisition";
    EXPECT_EQ(Kbd91(1), 0u);

    // Lost while another program keeps the input: nothing this poll, no code; the next poll gets it back.
    Releases(kEnd, 1);
    plat::standin::keyboard_setup().read_result = plat::kKbdErrInputLost;
    plat::standin::keyboard_setup().acquire_result = plat::kKbdErrAcquire;
    // The first poll meets the loss and fails to acquire; the second tries again and fails as
    // well.
    KeyboardPoll();
    KeyboardPoll();
    EXPECT_FALSE(plat::standin::keyboard_acquired());
    EXPECT_EQ(Unit(1).WpDmeNumber, 2u);
    EXPECT_EQ(Kbd91(1), 0u) << "the poll's own re-acquisition reports nothing";
    plat::standin::keyboard_setup().acquire_result = plat::kKbdOk;
    KeyboardPoll();
    EXPECT_TRUE(plat::standin::keyboard_acquired());
    EXPECT_EQ(Unit(1).WpDmeNumber, 3u) << "the key typed before the loss was kept by the device";
    Releases(kEnd, 1);
    KeyboardPoll();
    EXPECT_EQ(Unit(1).WpDmeNumber, 4u);
}

TEST_F(KeyboardTest, AReadThatStillFailsAfterTheReacquisitionDoesNothing) {
    ASSERT_EQ(Take(1), 1);
    Releases(kEnd, 2);
    // Unlike the lost-input result, this one outlasts the re-acquisition until the test resets it.
    // The second read therefore fails too, and the poll must give up without acting or looping.
    plat::standin::keyboard_setup().read_result = plat::kKbdErrNotAcquired;
    KeyboardPoll();
    EXPECT_EQ(Unit(1).WpDmeNumber, 0u);
    plat::standin::keyboard_setup().read_result = plat::kKbdOk;
    KeyboardPoll();
    EXPECT_EQ(Unit(1).WpDmeNumber, 2u) << "the events stayed in the device";
}

TEST_F(KeyboardTest, AfterAFailedAcquireThePollsReacquisitionServesTheHolder) {
    plat::standin::keyboard_setup().acquire_result = plat::kKbdErrAcquire;
    EXPECT_EQ(Take(2), 0);
    EXPECT_EQ(Kbd91(2), kCodeRecorded);
    plat::standin::keyboard_setup().acquire_result = plat::kKbdOk;
    // Take left KbdOwner at 2, so the poll acquires for that unit and sets KbdUnit to match. The
    // failed attempt needs no second button press.
    KeyboardPoll();
    EXPECT_TRUE(plat::standin::keyboard_acquired());
    EXPECT_EQ(kbd_state.KbdUnit, 2u);
    Releases(kEnd, 1);
    KeyboardPoll();
    EXPECT_EQ(Unit(2).WpDmeNumber, 1u);
    EXPECT_EQ(Unit(1).WpDmeNumber, 0u);
}

TEST_F(KeyboardTest, PadDivideReleasesTheKeyboardAndDropsTheRestOfTheRead) {
    ASSERT_EQ(Take(1), 1);
    keyboard_push(kEnd, false);
    keyboard_push(kPadDivide, true);
    keyboard_push(kPadDivide, false);
    keyboard_push(kEnd, false);
    // All four events come in one read. The first End acts, the divide release clears the owner
    // and KbdUnit, and the last End must then be dropped instead of going to the former holder.
    KeyboardPoll();
    EXPECT_EQ(Unit(1).WpDmeNumber, 1u) << "the key after the release goes nowhere";
    EXPECT_EQ(ins_state.KbdOwner, 0u);
    EXPECT_EQ(kbd_state.KbdUnit, 0u);
    EXPECT_FALSE(plat::standin::keyboard_acquired());
    for (uint32_t id = 1; id <= 3; ++id) EXPECT_EQ(Unit(id).WpDmeNumber, id == 1 ? 1u : 0u);
}

TEST_F(KeyboardTest, EveryScanCodeIsHandledAndOnlyTheMapActs) {
    ASSERT_EQ(Take(1), 1);
    // Covers every value a uint8_t scan can take, with press and release polled separately so that
    // each is judged alone.
    for (uint32_t scan = 0; scan < 256; ++scan) {
        // Taken afresh for each scan because mapped keys change the record and those changes pile
        // up.
        const std::vector<uint8_t> before = Records();
        keyboard_push(static_cast<uint8_t>(scan), true);
        KeyboardPoll();
        EXPECT_EQ(Records(), before) << "a press of " << scan << " changed a unit";
        keyboard_push(static_cast<uint8_t>(scan), false);
        KeyboardPoll();
        // Mapped keys are not required to change the record, since some have nothing to change,
        // such as AUTO when it is already set.
        if (!Mapped(scan)) {
            EXPECT_EQ(Records(), before) << "unmapped " << scan << " changed a unit";
        }
        // Pad divide gives the keyboard up, so unit 1 must take it again, or the 74 scans after it
        // would reach no unit.
        if (scan == kPadDivide) {
            EXPECT_EQ(ins_state.KbdOwner, 0u);
            ASSERT_EQ(Take(1), 1);
        }
        EXPECT_EQ(ins_state.KbdOwner, 1u) << scan;
    }
}

TEST_F(KeyboardTest, TheUnitFramePollsOnlyWhileAUnitHoldsTheKeyboard) {
    ComputingUnit(1);
    ASSERT_EQ(KbdAcquire(1), 1);  // acquired, but no holder
    // The event waits in the device, since the frame does not poll while KbdOwner is 0. The next
    // frame, with an owner set, reads it and the wheel goes to 1.
    Releases(kEnd, 1);
    UnitFrame(Unit(1));
    EXPECT_EQ(Unit(1).WpDmeNumber, 0u);
    ins_state.KbdOwner = 1;
    UnitFrame(Unit(1));
    EXPECT_EQ(Unit(1).WpDmeNumber, 1u);
    // Any present unit's frame reads it for the holder.
    ComputingUnit(2);
    Releases(kEnd, 1);
    // The keys go to the unit in KbdOwner, not to the one whose frame does the polling.
    UnitFrame(Unit(2));
    EXPECT_EQ(Unit(1).WpDmeNumber, 2u);
    EXPECT_EQ(Unit(2).WpDmeNumber, 0u);
}

TEST_F(KeyboardTest, UnloadShutsTheDeviceDown) {
    // Unloading while a unit holds the keyboard checks that Detach also gives up an acquired
    // device.
    ASSERT_EQ(Take(3), 1);
    Detach();
    EXPECT_FALSE(plat::standin::keyboard_created());
    EXPECT_FALSE(plat::standin::keyboard_acquired());
    EXPECT_EQ(kbd_state.KbdReady, 0u);
    EXPECT_EQ(kbd_state.KbdUnit, 0u);
    EXPECT_EQ(KbdAcquire(1), 0);
}

}  // namespace
