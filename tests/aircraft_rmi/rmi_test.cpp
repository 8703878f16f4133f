// The radio magnetic indicator through its gauge, element and mouse callbacks on the stand-in
// FSUIPC space: the slant distance and its digits, the receivers on alternate updates each in
// its own exchange, held stations and their range, the flags, the needles' settle and power
// rules, the selectors and the card on the HSI's heading reference.
#include "aircraft/flight_instruments/rmi.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <set>
#include <vector>

#include "aircraft/core/aircraft_state.h"
#include "tests/aircraft/fake_panel.h"
#include "tests/aircraft_pedestal/pedestal_fixture.h"

namespace {

using namespace jet;
using lamps_test::played;

constexpr double kPi = 3.14159265358979323846;
constexpr double kNmPerDegree = 60.0;  // 3437.74677 NM to the radian

// FSUIPC position words of the aircraft (64-bit) and of a station (32-bit), from degrees.
int64_t aircraft_longitude(double deg) {
    // A full turn is 2^64, so one degree is about 5.124e16. The angle has to stay below 180: at
    // exactly 180 the product is 2^63, one more than int64_t holds.
    return static_cast<int64_t>(std::llround(deg / 360.0 * 18446744073709551616.0));
}
int64_t aircraft_latitude(double deg) {
    // The scale is 10001750 units from equator to pole with 32 fraction bits below them, so 90
    // degrees gives about 4.3e16 and fits easily.
    return static_cast<int64_t>(std::llround(deg / 90.0 * 10001750.0 * 4294967296.0));
}
int32_t station_longitude(double deg) {
    // The same turn in 32 bits: one degree is 11930465. Here too 180 itself does not fit, since it
    // would need 2^31.
    return static_cast<int32_t>(std::llround(deg / 360.0 * 4294967296.0));
}
int32_t station_latitude(double deg) {
    // The aircraft's latitude scale without the fraction bits: one degree is 111131 units.
    return static_cast<int32_t>(std::llround(deg / 90.0 * 10001750.0));
}

// Fixture with the gauge powered, both NAV switches at 2 and a NAV 1 signal present, so a test
// only changes the condition it is about. One Draw() is one gauge update.
class Rmi : public pedestal_test::PedestalTest {
protected:
    void SetUp() override {
        PedestalTest::SetUp();
        // The gauge state is shared by all tests here, so it is cleared before the pre-install
        // callback runs on it.
        rmi_state = {};
        Power(28);
        electrical.flight_instrument_volts = 28;
        electrical.instrument_bus_2_volts = 28;
        radios.nav1_switch = radios.nav2_switch = 2;
        fake::set_var(HostVar::kNav1Signal, 1);
        rmi_gauge.callback(&rmi_gauge, gauge::kPreInstall, 0);
    }
    // Writes exactly sizeof(T) bytes, so the type picks the field's width. Flag bytes name uint8_t
    // explicitly, because a plain 1 would be an int and overwrite the three bytes after it.
    template <class T>
    static void Put(uint32_t offset, T value) {
        std::memcpy(plat::standin::fsuipc_space() + offset, &value, sizeof value);
    }
    static void Aircraft(double lat_deg, double lon_deg) {
        Put(0x0560, aircraft_latitude(lat_deg));
        Put(0x0568, aircraft_longitude(lon_deg));
    }
    // A live NAV 1 DME station with valid flags.
    static void Nav1Station(double lat_deg, double lon_deg, int16_t elevation_m = 0) {
        Put(0x0880, station_latitude(lat_deg));
        Put(0x0884, station_longitude(lon_deg));
        Put(0x088A, elevation_m);
        Put<uint8_t>(0x0C4D, 0x01);
        Put<uint32_t>(0x0C52, 256);
    }
    static void Nav2Station(double lat_deg, double lon_deg) {
        Put(0x0834, station_latitude(lat_deg));
        Put(0x0838, station_longitude(lon_deg));
        Put<int32_t>(0x083C, 0);
        Put<uint8_t>(0x0C70, 0x01);
        Put<uint32_t>(0x0C62, 256);
    }
    // This Draw hides the base class's one, so the call has to be qualified.
    static void Draw(int frames = 1) { PedestalTest::Draw(rmi_gauge, kRmiElementCount, frames); }
    static double Value(int n) { return Element(rmi_gauge, n)->value; }
    // The drums are numbered upwards from the tenths, so they are read backwards to list the
    // digits as they appear on the dial.
    static std::vector<double> Nav1Readout() {  // hundreds, tens, units, tenths
        return {Value(kRmiNav1Tenths + 3), Value(kRmiNav1Tenths + 2), Value(kRmiNav1Tenths + 1),
                Value(kRmiNav1Tenths)};
    }
};

TEST(DmeDistance, DigitsAreTheWholeTenthsWithTheHundredsDrumKeptToOneDigit) {
    struct Case {
        double distance;
        DmeDigits expected;
    };
    // Tenths are cut off, not rounded: 5.06 gives 50 tenths and reads 005.0, and 0.05 reads zero.
    // Thousands are dropped, so 1234.5 reads 234.5.
    const Case cases[] = {
        {123.4, {1, 2, 3, 4}}, {5.06, {0, 0, 5, 0}},  {60.0, {0, 6, 0, 0}},   {0.3, {0, 0, 0, 3}},
        {99.99, {0, 9, 9, 9}}, {999.9, {9, 9, 9, 9}}, {1234.5, {2, 3, 4, 5}}, {0.05, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const DmeDigits d = dme_digits(c.distance);
        EXPECT_EQ(d.hundreds, c.expected.hundreds) << c.distance;
        EXPECT_EQ(d.tens, c.expected.tens) << c.distance;
        EXPECT_EQ(d.units, c.expected.units) << c.distance;
        EXPECT_EQ(d.tenths, c.expected.tenths) << c.distance;
    }
}

TEST(DmeDistance, AStationOverheadIsZeroNeverNan) {
    // With both points equal, sin² + cos² can round to just above 1, where an arc cosine is NaN.
    // That depends on the latitude, hence the sweep in small odd steps over nearly 500 of them.
    for (double lat = -89.5; lat <= 89.5; lat += 0.37) {
        const double rad = lat * kPi / 180.0;
        const double d = dme_slant_distance(rad, 0.3, 0.0, rad, 0.3, 0.0);
        ASSERT_TRUE(std::isfinite(d)) << lat;
        EXPECT_LT(d, 0.01) << lat;
    }
    // Along the equator one degree is 60 NM; 10 km up over a sea-level station adds the height
    // in the same nautical miles.
    EXPECT_NEAR(dme_slant_distance(0, kPi / 180.0, 0, 0, 0, 0), 60.0, 1e-3);
    // Angles go in as radians and heights as nautical miles: 10000 m is 5.4 NM, so the slant
    // distance is about 60.24 NM.
    EXPECT_NEAR(dme_slant_distance(0, kPi / 180.0, 10000.0 / 1852.0, 0, 0, 0),
                std::hypot(60.0, 10000.0 / 1852.0), 1e-3);
}

TEST_F(Rmi, OneDegreeOfLongitudeOnTheEquatorReads060And0ForTheHsi) {
    Aircraft(0, 1);
    Nav1Station(0, 0);
    Draw(3);  // NAV 2, NAV 1, then NAV 2 again, which publishes the NAV 1 distance
    EXPECT_NEAR(radios.nav1_dme_distance, kNmPerDegree, 1e-3);
    EXPECT_EQ(Nav1Readout(), (std::vector<double>{0, 6, 0, 0}));
    // The flag takes longer than the digits: moving by twos, its travel of ten units needs five
    // updates.
    Draw(6);
    EXPECT_EQ(radios.nav1_dme_flag_position, 0) << "the flag slid out of view";
}

TEST_F(Rmi, ReceiversAlternateEachInItsOwnExchangeAfterTheAdf2One) {
    Aircraft(0, 1);
    Nav1Station(0, 0);
    Nav2Station(0, 3);
    Draw(3);
    ASSERT_NEAR(radios.nav1_dme_distance, 60.0, 1e-3);
    ASSERT_NEAR(rmi_state.nav2_dme_distance, 120.0, 1e-3);

    Nav1Station(0, -1);          // the NAV 1 station moves to 120 NM
    std::vector<int> receivers;  // 1 or 2: the receiver of each update's second exchange
    std::vector<double> published;
    for (int update = 0; update < 4; ++update) {
        // Cleared before each update, so the exchanges counted below belong to that update alone.
        plat::standin::clear_fsuipc_log();
        Draw();
        std::set<uint32_t> exchanges;
        // If neither field were read, both would stay 0 and the check that one directly follows
        // the other would fail.
        uint32_t adf2_exchange = 0, nav_exchange = 0;
        int receiver = 0;
        for (const plat::standin::FsuipcRequest& r : plat::standin::fsuipc_log()) {
            exchanges.insert(r.exchange);
            // The exchanges are recognised by the offsets they read: 0x02D8 marks the ADF 2 one,
            // and the two flag bytes tell the receivers apart.
            if (r.offset == 0x02D8) adf2_exchange = r.exchange;
            if (r.offset == 0x0C4D || r.offset == 0x0C70) {
                nav_exchange = r.exchange;
                receiver = r.offset == 0x0C4D ? 1 : 2;
            }
        }
        EXPECT_EQ(exchanges.size(), 2u) << "update " << update;
        EXPECT_EQ(nav_exchange, adf2_exchange + 1) << "update " << update;
        receivers.push_back(receiver);
        published.push_back(radios.nav1_dme_distance);
    }
    // The pattern must be A B A B, whichever receiver happens to come first.
    EXPECT_NE(receivers[0], receivers[1]);
    EXPECT_EQ(receivers[0], receivers[2]);
    EXPECT_EQ(receivers[1], receivers[3]);
    // The new NAV 1 distance is published on the NAV 2 update after the NAV 1 one.
    const size_t first_nav1 = receivers[0] == 1 ? 0 : 1;
    // first_nav1 is 0 or 1, so the index after it stays inside the four updates. If NAV 1 comes
    // first, the published values start 60, 120.
    EXPECT_NEAR(published[first_nav1], 60.0, 1e-3) << "computed, not yet published";
    EXPECT_NEAR(published[first_nav1 + 1], 120.0, 1e-3);
}

TEST_F(Rmi, AHeldStationBeyondItsRangeGivesNoDistanceBlankDigitsAndTheFlag) {
    // 40 NM lies between the two held ranges, 31.1 and 143.9 NM, so bit 7 alone decides whether
    // the station reads.
    Aircraft(0, 40.0 / 60.0);
    Nav1Station(0, 0);
    // Long enough for the flag to come to rest at 0, so the slide recorded later starts from a
    // known position.
    Draw(12);
    ASSERT_EQ(radios.nav1_dme_flag_position, 0);
    ASSERT_NEAR(radios.nav1_dme_distance, 40.0, 1e-3);

    // Held with bit 7 of the captured flags: 31.1 NM at most.
    radios.dme_hold = 1;
    radios.nav1_held_station_latitude = station_latitude(0);
    radios.nav1_held_station_longitude = station_longitude(0);
    radios.nav1_held_station_elevation = 0;
    radios.nav1_held_station_flags = 0x81;
    // With the live flags gone, a distance can only come from the held station.
    Put<uint8_t>(0x0C4D, 0);  // the receiver no longer says anything
    // Three updates in a row contain a NAV 1 one followed by a NAV 2 one wherever the alternation
    // stands, so the result is both computed and published.
    Draw(3);
    EXPECT_EQ(radios.nav1_dme_distance, 0.0);
    // -1 is the blank drum position, distinct from a drum showing 0.
    EXPECT_EQ(Nav1Readout(), (std::vector<double>{-1, -1, -1, -1}));
    std::vector<int> slide;
    for (int i = 0; i < 6; ++i) {
        Draw();
        slide.push_back(radios.nav1_dme_flag_position);
    }
    EXPECT_EQ(slide.back(), 10) << "slid into view by twos";
    for (size_t i = 1; i < slide.size(); ++i) EXPECT_LE(slide[i] - slide[i - 1], 2);

    // Without bit 7 the range is 143.9 NM: the held station reads again.
    radios.nav1_held_station_flags = 0x01;
    Draw(3);
    EXPECT_NEAR(radios.nav1_dme_distance, 40.0, 1e-3);
    EXPECT_EQ(Nav1Readout(), (std::vector<double>{0, 4, 0, 0}));
}

TEST_F(Rmi, DigitsReadZeroWhileTheDmeCounterRunsAndBlankWithoutPowerOrSwitch) {
    Aircraft(0, 1);
    Nav1Station(0, 0);
    Draw(3);
    // 269 is the last count that still shows zeros. The drums held 060.0 before, so the zeros come
    // from the counter.
    radios.nav1_dme_counter = 269;
    Draw();
    EXPECT_EQ(Nav1Readout(), (std::vector<double>{0, 0, 0, 0}));
    radios.nav1_dme_counter = 270;
    radios.nav1_switch = 0;
    Draw();
    EXPECT_EQ(Nav1Readout(), (std::vector<double>{-1, -1, -1, -1}));
    // Each condition is restored before the next is removed, so every blank readout has a single
    // cause.
    radios.nav1_switch = 2;
    electrical.flight_instrument_volts = 0;
    Draw();
    EXPECT_EQ(Nav1Readout(), (std::vector<double>{-1, -1, -1, -1}));
    fake::set_var(HostVar::kNav1Signal, 0);
    electrical.flight_instrument_volts = 28;
    Draw();
    EXPECT_EQ(Nav1Readout(), (std::vector<double>{-1, -1, -1, -1})) << "no signal and no hold";
}

TEST_F(Rmi, Needle1ParksWhileItsCounterRunsAndStaysPutWithoutPanelPower) {
    fake::set_var(HostVar::kNav1RelativeBearing, 30);
    fake::set_var(HostVar::kNav2RelativeBearing, 200);
    fake::set_var(HostVar::kNav2Signal, 1);
    Draw();
    // A needle's value is its bearing less 90: 30 gives -60 and 200 gives 110.
    EXPECT_EQ(Value(kRmiNeedle1), 30.0 - 90.0);
    EXPECT_EQ(Value(kRmiNeedle2), 200.0 - 90.0);
    radios.nav1_flag_counter = 3;  // retuned: the settle counter runs
    Draw();
    EXPECT_EQ(Value(kRmiNeedle1), 90.0);
    radios.nav1_flag_counter = 16;
    clocks.nav_flag = 1;  // a localizer: the needle points to the side
    Draw();
    EXPECT_EQ(Value(kRmiNeedle1), 0.0);
    clocks.nav_flag = 0;

    electrical.panel_power_1_volts = 0;
    electrical.panel_power_2_volts = 0;
    // Both bearings move while the power is off. A needle 1 that still followed would show -20
    // instead of its last 0.
    fake::set_var(HostVar::kNav1RelativeBearing, 70);
    fake::set_var(HostVar::kNav2RelativeBearing, 250);
    Draw();
    EXPECT_EQ(Value(kRmiNeedle1), 0.0) << "needle 1 stops where it was";
    EXPECT_EQ(Value(kRmiNeedle2), 250.0 - 90.0) << "needle 2 in VOR keeps following";
}

TEST_F(Rmi, AdfNeedlesFollowTheirBearingsOnceSettled) {
    sound_enabled = 0;
    // One click on each selector takes its needle from VOR to ADF.
    Click(rmi_gauge, kRmiNeedle1Button, gauge::kMouseLeftSingle);
    Click(rmi_gauge, kRmiNeedle2Button, gauge::kMouseLeftSingle);
    expect_clicks("zk732_double_click", 2);
    ASSERT_EQ(rmi_state.rmi_needle1_vor, 0);
    ASSERT_EQ(rmi_state.rmi_needle2_vor, 0);
    fake::set_var(HostVar::kAdf1Signal, 1);
    fake::set_var(HostVar::kAdf1RelativeBearing, 45);
    // The 16-bit bearing has 65536 to the turn, so 16384 is 90 degrees and needle 2 shows 90 - 90
    // = 0.
    Put<uint16_t>(0x02D8, 16384);  // 90 degrees
    // This bit stands for the ADF 2 signal; clearing it further down makes needle 2 hold.
    mirrors.fsuipc_in_3300 = 0x800;
    Draw();
    EXPECT_EQ(Value(kRmiNeedle1), 45.0 - 90.0);
    EXPECT_EQ(Value(kRmiNeedle2), 0.0);
    EXPECT_TRUE(Hidden(rmi_gauge, kRmiNeedle1VorLabel));
    EXPECT_TRUE(Hidden(rmi_gauge, kRmiNeedle2VorLabel));
    EXPECT_TRUE(Hidden(rmi_gauge, kRmiNeedle1AltLabel));
    // 5 and 17 both still count as settling, and an ADF needle parks at 225, not at the 90 used
    // for VOR.
    radios.adf1_counter = 5;
    radios.adf2_counter = 17;
    Draw();
    EXPECT_EQ(Value(kRmiNeedle1), 225.0);
    EXPECT_EQ(Value(kRmiNeedle2), 225.0);
    radios.adf1_counter = radios.adf2_counter = 18;
    mirrors.fsuipc_in_3300 = 0;
    Draw();
    EXPECT_EQ(Value(kRmiNeedle2), 225.0) << "no ADF 2 signal: the needle stays";
}

TEST_F(Rmi, TheWarningFlagsFollowTheirReceivers) {
    struct Case {
        const char* what;
        uint8_t nav2_flags;
        uint8_t nav1_flags;
        double nav1_signal;
        uint8_t bus2;
        bool needle2_flag;
        bool needle1_flag;
    };
    const Case cases[] = {
        {"both receiving", 0x01, 0x01, 1, 28, false, false},
        {"NAV 2 reports no signal", 0x09, 0x01, 1, 28, true, false},
        {"no NAV 1 signal", 0x01, 0x01, 0, 28, false, true},
        {"NAV 1 bit 3", 0x01, 0x09, 1, 28, false, true},
        {"no instrument bus 2", 0x01, 0x01, 1, 0, true, false},
    };
    Aircraft(0, 1);
    for (const Case& c : cases) {
        Nav1Station(0, 0);
        Nav2Station(0, 2);
        // These must follow the station helpers, which write 0x01 to the same flag bytes. 0x09
        // adds bit 3 to that.
        Put<uint8_t>(0x0C70, c.nav2_flags);
        Put<uint8_t>(0x0C4D, c.nav1_flags);
        fake::set_var(HostVar::kNav1Signal, c.nav1_signal);
        electrical.instrument_bus_2_volts = c.bus2;
        // Two updates serve both receivers once, whichever is due first.
        Draw(2);
        EXPECT_EQ(!Hidden(rmi_gauge, kRmiNeedle2Flag), c.needle2_flag) << c.what;
        EXPECT_EQ(!Hidden(rmi_gauge, kRmiNeedle1Flag), c.needle1_flag) << c.what;
    }
}

TEST_F(Rmi, TheCardTurnsByTheVariationAtTrueAndHoldsWithoutItsBus) {
    fake::set_var(HostVar::kHeadingDegrees, 100.7);
    Draw();
    EXPECT_EQ(Value(kRmiCard), 100.0) << "whole degrees";
    radios.gyro_true_switch = 1;
    // 100.7 - 10.5 is 90.2, shown as 90. Cutting the heading to 100 first would leave 89.5.
    air.magnetic_variation = -10.5;
    Draw();
    EXPECT_EQ(Value(kRmiCard), 90.0);
    EXPECT_TRUE(Hidden(rmi_gauge, kRmiCompassFlag));
    electrical.flight_instrument_volts = 0;
    // The heading changes along with the power loss, so a card still at 90 shows it is held, not
    // merely fed the same value.
    fake::set_var(HostVar::kHeadingDegrees, 200);
    Draw();
    EXPECT_EQ(Value(kRmiCard), 90.0) << "the card stays";
    EXPECT_FALSE(Hidden(rmi_gauge, kRmiCompassFlag));
}

}  // namespace
