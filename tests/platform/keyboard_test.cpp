// The DirectInput keyboard stand-in: set-up results, acquisition and the 16-event buffer.
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "platform/standin.h"

namespace {

using namespace plat;

// Walks the keyboard device through create, acquire, read, unacquire and destroy, and checks the
// result code of steps taken out of order. Failures are injected by writing result codes into
// standin::keyboard_setup(), and key strokes come from keyboard_push(). Both act on global state,
// so the fixture resets it around each test. Events are buffered only while the device is
// acquired, and a read takes them out oldest first.
class Keyboard : public ::testing::Test {
protected:
    void SetUp() override { standin::reset(); }
    void TearDown() override { standin::reset(); }
};

TEST_F(Keyboard, CreateNeedsAWindowAndGivesTheSetUpResult) {
    EXPECT_EQ(kbd_create(0, 16), kKbdErrCooperative);
    EXPECT_FALSE(standin::keyboard_created());
    // An injected failure must leave no device behind; the same call succeeds once the result is
    // set back.
    standin::keyboard_setup().create_result = kKbdErrBuffer;
    EXPECT_EQ(kbd_create(0x1234, 16), kKbdErrBuffer);
    EXPECT_FALSE(standin::keyboard_created());
    standin::keyboard_setup().create_result = kKbdOk;
    EXPECT_EQ(kbd_create(0x1234, 16), kKbdOk);
    EXPECT_TRUE(standin::keyboard_created());
    EXPECT_FALSE(standin::keyboard_acquired());
    kbd_destroy();
    EXPECT_FALSE(standin::keyboard_created());
    EXPECT_EQ(kbd_acquire(), kKbdErrDevice);
}

TEST_F(Keyboard, AcquireResultAndNotAcquiredRead) {
    ASSERT_EQ(kbd_create(0x1234, 16), kKbdOk);
    KeyEvent events[16];
    // Starts nonzero to show that a refused read sets the count to 0, so a caller looping over
    // count handles no stale events.
    uint32_t count = 5;
    EXPECT_EQ(kbd_read(events, 16, &count), kKbdErrNotAcquired);
    EXPECT_EQ(count, 0u);
    standin::keyboard_setup().acquire_result = kKbdErrAcquire;
    EXPECT_EQ(kbd_acquire(), kKbdErrAcquire);
    EXPECT_FALSE(standin::keyboard_acquired());
    standin::keyboard_setup().acquire_result = kKbdOk;
    EXPECT_EQ(kbd_acquire(), kKbdOk);
    EXPECT_TRUE(standin::keyboard_acquired());
    EXPECT_EQ(kbd_read(events, 16, &count), kKbdOk);
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(kbd_unacquire(), kKbdOk);
    EXPECT_FALSE(standin::keyboard_acquired());
    EXPECT_EQ(kbd_read(events, 16, &count), kKbdErrNotAcquired);
}

TEST_F(Keyboard, EventsComeInOrderAndTheBufferKeepsSixteen) {
    ASSERT_EQ(kbd_create(0x1234, 16), kKbdOk);
    ASSERT_EQ(kbd_acquire(), kKbdOk);
    // Pushes scan codes 2 to 21, with even i as presses. The buffer holds 16, so codes 18 to 21
    // are dropped: when full it loses the newest events, not the oldest.
    for (uint8_t i = 0; i < 20; ++i) standin::keyboard_push(static_cast<uint8_t>(2 + i), i % 2 == 0);
    KeyEvent events[32];
    uint32_t count = 0;
    ASSERT_EQ(kbd_read(events, 10, &count), kKbdOk);
    ASSERT_EQ(count, 10u);
    // Has room for 22 events but gets the 6 left over, since the first read removed only the 10 it
    // returned.
    ASSERT_EQ(kbd_read(events + 10, 22, &count), kKbdOk);
    ASSERT_EQ(count, 6u) << "the four pushes beyond the buffer were lost";
    for (uint32_t i = 0; i < 16; ++i) {
        EXPECT_EQ(events[i].scan_code, 2 + i);
        // The high bit, 0x80, marks a press, and 0 marks a release.
        EXPECT_EQ(events[i].data, i % 2 == 0 ? 0x80 : 0x00);
    }
    // Room again after the read, and the ring wraps.
    for (uint8_t i = 0; i < 16; ++i) standin::keyboard_push(static_cast<uint8_t>(100 + i), false);
    ASSERT_EQ(kbd_read(events, 32, &count), kKbdOk);
    ASSERT_EQ(count, 16u);
    EXPECT_EQ(events[0].scan_code, 100);
    EXPECT_EQ(events[15].scan_code, 115);
}

TEST_F(Keyboard, KeysWhileNotAcquiredAreNotBuffered) {
    ASSERT_EQ(kbd_create(0x1234, 16), kKbdOk);
    // Pushed between create and acquire, so it is lost; only code 3 arrives.
    standin::keyboard_push(2, true);
    ASSERT_EQ(kbd_acquire(), kKbdOk);
    standin::keyboard_push(3, true);
    KeyEvent events[16];
    uint32_t count = 0;
    ASSERT_EQ(kbd_read(events, 16, &count), kKbdOk);
    ASSERT_EQ(count, 1u);
    EXPECT_EQ(events[0].scan_code, 3);
}

TEST_F(Keyboard, LostDeviceIsRegainedByAcquire) {
    ASSERT_EQ(kbd_create(0x1234, 16), kKbdOk);
    ASSERT_EQ(kbd_acquire(), kKbdOk);
    standin::keyboard_push(201, false);
    // Makes the next read report a lost device, which also ends the acquisition. The code doesn't
    // have to be set back: after the new acquire the read succeeds.
    standin::keyboard_setup().read_result = kKbdErrInputLost;
    KeyEvent events[16];
    uint32_t count = 0;
    EXPECT_EQ(kbd_read(events, 16, &count), kKbdErrInputLost);
    EXPECT_FALSE(standin::keyboard_acquired());
    ASSERT_EQ(kbd_acquire(), kKbdOk);
    ASSERT_EQ(kbd_read(events, 16, &count), kKbdOk);
    ASSERT_EQ(count, 1u);
    // The event pushed before the loss is still in the buffer after the device is regained.
    EXPECT_EQ(events[0].scan_code, 201);

    standin::keyboard_setup().read_result = kKbdErrInputLost;
    standin::keyboard_setup().acquire_result = kKbdErrAcquire;
    EXPECT_EQ(kbd_read(events, 16, &count), kKbdErrInputLost);
    EXPECT_EQ(kbd_acquire(), kKbdErrAcquire);
    // When regaining fails, later reads report not-acquired instead of input-lost, so a caller has
    // to treat both codes as a reason to acquire again.
    EXPECT_EQ(kbd_read(events, 16, &count), kKbdErrNotAcquired);
}

TEST_F(Keyboard, ResetBringsBackTheStartState) {
    ASSERT_EQ(kbd_create(0x1234, 16), kKbdOk);
    ASSERT_EQ(kbd_acquire(), kKbdOk);
    // Left set on purpose, to show that reset also clears injected results and not just the
    // device.
    standin::keyboard_setup().acquire_result = kKbdErrAcquire;
    standin::reset();
    EXPECT_FALSE(standin::keyboard_created());
    EXPECT_FALSE(standin::keyboard_acquired());
    EXPECT_EQ(standin::keyboard_setup().acquire_result, kKbdOk);
}

}  // namespace
