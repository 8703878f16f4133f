// Nothing on the host's frame path allocates: frames, key events, lookups and mouse events with
// gauges placed run without one call to operator new once the gauges are in place.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "host/host.h"
#include "tests/host/probe.h"

namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
}  // namespace

// The replacement pair below is malloc/free on purpose; GCC's inliner misreads it as a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

TEST(HostFramePath, FramesEventsAndMouseDoNotAllocate) {
    host::reset();
    const int m = host::load_module("hostprobe");
    ASSERT_GE(m, 0) << host::last_error();
    const int p = host::place_gauge(1, "hostprobe!Probe");
    ASSERT_GE(host::place_gauge(2, "hostprobe!Second"), 0);
    host::open_window(1);
    host::open_window(2);
    host::set_kinematics(true);
    host::set_var(551, 100);
    host::run_frames(20);
    host::send_key_event(66241, 0);
    host::mouse(p, 3, gauge::kMouseWheelUp);
    allocations = 0;
    counting = true;
    for (int i = 0; i < 2000; ++i) {
        host::frame();
        host::send_key_event(66042, static_cast<uint32_t>(i));  // handler, reaction, log
        host::mouse(p, 1, gauge::kMouseRightSingle);
        host::mouse(p, 3, gauge::kMouseWheelUp);  // panel window toggle
        host::mouse_point(p, {55, 55}, gauge::kMouseLeftSingle);
    }
    counting = false;
    EXPECT_EQ(allocations.load(), 0);
    EXPECT_EQ(host::frame_count(), 2020u);
    host::reset();
}

}  // namespace
