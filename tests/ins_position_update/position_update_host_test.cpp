// A position update as the crew makes it on CDU1 with the unit navigating: HOLD, the keyed
// position, HOLD again, the displays and the status figure, the correction limit's code, and the
// DME station check seen on the shared block's update flag.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>

#include "host/gauge.h"
#include "host/host.h"
#include "platform/standin.h"
#include "tests/support/ins_nav_host.h"

namespace {

using namespace ins_host;

class PositionUpdateHost : public NavPanelHost {
protected:
    void ToPos() {
        for (int i = 0; i < 4; ++i) Click(cdu1_, "Decrement DataSelector Knob");  // DSRTK/STS to POS
        host::frame();
    }
    // The POS display within a tenth of a minute (and its rounding) of the position given.
    void ExpectPosNear(int lat_deg, double lat_min, int lon_deg, double lon_min) const {
        const std::string left = Text(cdu1_, kLeft);
        const std::string right = Text(cdu1_, kRight);
        ASSERT_EQ(Text(cdu1_, kLeftN), "N");
        ASSERT_EQ(Text(cdu1_, kRightE), "E");
        ASSERT_EQ(left.size(), 5u);
        ASSERT_EQ(right.size(), 6u);
        const double lat = std::stoi(left.substr(0, 2)) * 60.0 + std::stoi(left.substr(2)) / 10.0;
        const double lon = std::stoi(right.substr(0, 3)) * 60.0 + std::stoi(right.substr(3)) / 10.0;
        EXPECT_NEAR(lat, lat_deg * 60.0 + lat_min, 0.15) << Pos();
        EXPECT_NEAR(lon, lon_deg * 60.0 + lon_min, 0.15) << Pos();
    }
    std::string Pos() const {
        return Text(cdu1_, kLeftN) + Text(cdu1_, kLeftS) + Text(cdu1_, kLeft) + " " + Text(cdu1_, kRightE) +
               Text(cdu1_, kRightW) + Text(cdu1_, kRight);
    }
    // The kind of code 56 in unit 1's position category as the block shows it; 0 when absent.
    static int32_t Code56Kind() {
        constexpr uint32_t kPositionRow = 2136 + 36 * 6;
        for (int32_t i = 0; i < Int(kPositionRow + 32) && i < 4; ++i) {
            if (Int(kPositionRow + 8 * static_cast<uint32_t>(i)) == 56)
                return Int(kPositionRow + 8 * static_cast<uint32_t>(i) + 4);
        }
        return 0;
    }
    // A position update: HOLD, the keyed position shown while pending, HOLD again.
    void Update(const char* lat_keys, const char* lon_keys, const std::string& shown) {
        Hold();
        ASSERT_EQ(Image(cdu1_, kHold), kLit);
        Key(lat_keys);
        Insert();
        Key(lon_keys);
        Insert();
        Seconds(2.0);
        EXPECT_EQ(Pos(), shown) << "the keyed update shows while it is pending";
        Hold();
    }

    // Selects DME station n for updating on the WAYPT page: the 7 and 9 chord arms the station
    // entry, WAYPOINT CHANGE opens the selection, the digit and INSERT ask for the station check.
    void SelectStation(char n) {
        Click(cdu1_, "Numeric Keypad: Digit 7", gauge::kMouseRightSingle);
        Click(cdu1_, "Numeric Keypad: Digit 9", gauge::kMouseRightSingle);
        host::frame();
        Click(cdu1_, "Waypoint Change Key: Officializes a new Leg");
        host::frame();
        const char keys[2] = {n, '\0'};
        Key(keys);
        Insert();
        Seconds(6.0);  // the selection takes effect four seconds later
    }
    static uint8_t UpdateFlag() { return Byte(1, 2054); }
};

TEST_P(PositionUpdateHost, HoldAndAKeyedPositionUpdateTheNavigatingUnit) {
    ASSERT_NO_FATAL_FAILURE(Navigate());
    EXPECT_EQ(Int(kStatusNumber), 0);
    ToPos();
    EXPECT_EQ(Pos(), "N45000 E010000");

    // HOLD freezes the display while the aircraft moves on a tenth of a minute north.
    Hold();
    EXPECT_EQ(Image(cdu1_, kHold), kLit);
    host::set_var(kVarLatitudeRaw, (45.0 + 0.1 / 60.0) * kLatRawPerDeg);
    Seconds(3.0);
    EXPECT_EQ(Pos(), "N45000 E010000") << "held";
    Hold();
    Seconds(2.0);
    EXPECT_EQ(Image(cdu1_, kHold), kNone);
    ExpectPosNear(45, 0.1, 10, 0.0);

    // Within the 3 NM limit of NAV entry: applied at the next update, HOLD off, the figure 1.
    ASSERT_NO_FATAL_FAILURE(Update("245010", "60100020", "N45010 E010002"));
    Seconds(2.0);
    EXPECT_EQ(Image(cdu1_, kHold), kNone) << "the update puts HOLD off";
    ExpectPosNear(45, 1.0, 10, 0.2);
    EXPECT_EQ(Int(kStatusNumber), 1);
    EXPECT_EQ(Code56Kind(), 0);

    // The aircraft has moved, so the figure rises again in NAV.
    Seconds(900.0);
    const int32_t figure = Int(kStatusNumber);
    EXPECT_GE(figure, 2);

    // 6 NM north is beyond the limit (3 NM and 3 an hour since NAV entry): still applied, but the
    // figure is kept and code 56 raised.
    ASSERT_NO_FATAL_FAILURE(Update("245060", "60100000", "N45060 E010000"));
    Seconds(2.0);
    ExpectPosNear(45, 6.0, 10, 0.0);
    EXPECT_EQ(Int(kStatusNumber), figure);
    EXPECT_EQ(Code56Kind(), 2);

    // Back within: applied with the figure at 1, and code 56 turns to kind 1.
    ASSERT_NO_FATAL_FAILURE(Update("245005", "60100000", "N45005 E010000"));
    Seconds(2.0);
    ExpectPosNear(45, 0.5, 10, 0.0);
    EXPECT_EQ(Int(kStatusNumber), 1);
    EXPECT_EQ(Code56Kind(), 1);
}

TEST_P(PositionUpdateHost, DmeStationsAreCheckedAgainstTheReceiversDistance) {
    ASSERT_NO_FATAL_FAILURE(Navigate());
    for (int i = 0; i < 3; ++i) Click(cdu1_, "Decrement DataSelector Knob");  // DSRTK/STS to WAYPT
    ASSERT_EQ(UpdateFlag(), 0);

    // Parked at sea level the slant correction is nil: station 1 is 20 NM away.
    host::set_var(kVarDme1Nm, 25.1);
    SelectStation('1');
    EXPECT_EQ(UpdateFlag(), 0) << "5.1 NM off the station's distance: refused";
    host::set_var(kVarDme1Nm, 24.9);
    SelectStation('1');
    EXPECT_EQ(UpdateFlag(), 1) << "4.9 NM off: accepted";

    // Reception lost within 200 NM: the station is kept as the second selection and taken
    // back once the receiver agrees again.
    host::set_var(kVarDme1Nm, -1.0);
    Seconds(3.0);
    EXPECT_EQ(UpdateFlag(), 0);
    host::set_var(kVarDme1Nm, 20.0);
    Seconds(3.0);
    EXPECT_EQ(UpdateFlag(), 1);

    // Beyond 200 NM a lost station is dropped.
    host::set_var(kVarDme1Nm, 210.0);
    SelectStation('2');
    ASSERT_EQ(UpdateFlag(), 1);
    host::set_var(kVarDme1Nm, -1.0);
    Seconds(3.0);
    EXPECT_EQ(UpdateFlag(), 0);
    host::set_var(kVarDme1Nm, 210.0);
    Seconds(3.0);
    EXPECT_EQ(UpdateFlag(), 0) << "dropped, not kept";
}

INSTANTIATE_TEST_SUITE_P(Builds, PositionUpdateHost, ::testing::Values("inscx", "ins"));

}  // namespace
