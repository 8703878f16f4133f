// The radio magnetic indicator in the built aircraft module on the stand-in host: beside the HSI,
// on ground power, its NAV 1 distance reaches the HSI's DME drums.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "host/host.h"
#include "platform/standin.h"

namespace {

constexpr int kNav1Tenths = 10;
constexpr int kCard = 1;

template <class T>
void put(uint32_t offset, T value) {
    std::memcpy(plat::standin::fsuipc_space() + offset, &value, sizeof value);
}

TEST(RmiHost, OneDegreeFromTheStationReads060) {
    host::reset();
    host::set_var(60, 0);  // in the air: the NAV switches are on from the systems gauge's start
    ASSERT_GE(host::load_module("jetpanel"), 0) << host::last_error();
    ASSERT_GE(host::place_gauge(1, "jetpanel!fs2crew_audio"), 0);
    ASSERT_GE(host::place_gauge(1, "jetpanel!systems"), 0);
    const int rmi = host::place_gauge(1, "jetpanel!rmi");
    const int hsi = host::place_gauge(1, "jetpanel!hsi", nullptr, 260, 0);
    ASSERT_GE(rmi, 0) << host::last_error();
    ASSERT_GE(hsi, 0) << host::last_error();
    host::open_window(1);
    host::set_var(49, 1);                     // NAV 1 signal
    host::set_var(81, 47);                    // heading
    put<int64_t>(0x0568, 51240955760304312);  // one degree east on the equator
    put<uint8_t>(0x0C4D, 1);
    put<uint32_t>(0x0C52, 256);
    host::run_frames(18 * 30);
    EXPECT_EQ(host::element_value(rmi, kNav1Tenths + 2), 6.0);
    EXPECT_EQ(host::element_value(rmi, kNav1Tenths + 1), 0.0);
    EXPECT_EQ(host::element_value(rmi, kNav1Tenths), 0.0);
    EXPECT_EQ(host::element_value(rmi, kCard), 47.0);
    host::reset();
}

}  // namespace
