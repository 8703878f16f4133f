// Which entry the first key opens in each unit state, and tables of digit sequences for each entry
// mode with what INSERT makes of them.
#include <cstdio>
#include <vector>

#include "tests/ins_keys/keys_fixture.h"

namespace {

using namespace keys_test;

// A row is a unit state plus the one key pressed in it. The test copies the fields into unit 1,
// turning the bools into the 0 or 1 the unit stores, and kEntryNone is expected where the key must
// open nothing.
struct Opening {
    const char* what;
    uint32_t selector;
    int32_t knob;
    uint32_t mode;
    bool hold;
    bool on_ground;
    // Goes to WpDmeNumber. The rows require 0 to block a waypoint entry but not a DME coordinate
    // entry.
    uint32_t thumbwheel;
    bool dme_armed;
    // Changes what the N key does: with both flags set, 2 opens the elevation entry, while 8 and 6
    // still open the station's latitude and longitude.
    bool elevation_armed;
    // A digit or one of the fixture's key names. The digits 2, 8, 6 and 4 double as N, S, E and W.
    uint32_t key;
    uint32_t entry;  // the EntryMode after the key
};

// clang-format off
const Opening kOpenings[] = {
    {"POS N on the ground in ALIGN",      kPos,      kKnobAlign, kModeAlign,   false, true,  1, false, false, 2, kEntryPositionLat},
    {"POS S at STBY",                     kPos,      kKnobStby,  kModeStandby, false, true,  1, false, false, 8, kEntryPositionLat},
    {"POS in NAV on the ground",          kPos,      kKnobNav,   kModeNav,     false, true,  1, false, false, 2, kEntryPositionLat},
    {"POS airborne",                      kPos,      kKnobAlign, kModeAlign,   false, false, 1, false, false, 2, kEntryNone},
    {"POS knob OFF",                      kPos,      kKnobOff,   kModeAlign,   false, true,  1, false, false, 2, kEntryNone},
    {"POS knob ATT",                      kPos,      kKnobAtt,   kModeAlign,   false, true,  1, false, false, 2, kEntryNone},
    {"POS E key",                         kPos,      kKnobAlign, kModeAlign,   false, true,  1, false, false, 6, kEntryNone},
    {"POS digit",                         kPos,      kKnobAlign, kModeAlign,   false, true,  1, false, false, 5, kEntryNone},
    {"POS HOLD in NAV: update",           kPos,      kKnobNav,   kModeNav,     true,  false, 1, false, false, 8, kEntryUpdateLat},
    {"POS HOLD outside NAV",              kPos,      kKnobAlign, kModeAlign,   true,  true,  1, false, false, 2, kEntryNone},
    {"POS HOLD in NAV, W key",            kPos,      kKnobNav,   kModeNav,     true,  false, 1, false, false, 4, kEntryNone},
    {"WAYPT N",                           kWaypt,    kKnobNav,   kModeNav,     false, false, 3, false, false, 2, kEntryWaypointLat},
    {"WAYPT W at STBY",                   kWaypt,    kKnobStby,  kModeStandby, false, true,  9, false, false, 4, kEntryWaypointLon},
    {"WAYPT E in ALIGN",                  kWaypt,    kKnobAlign, kModeAlign,   false, true,  1, false, false, 6, kEntryWaypointLon},
    {"WAYPT thumbwheel 0",                kWaypt,    kKnobNav,   kModeNav,     false, false, 0, false, false, 2, kEntryNone},
    {"WAYPT HOLD",                        kWaypt,    kKnobNav,   kModeNav,     true,  false, 3, false, false, 2, kEntryNone},
    {"WAYPT knob ATT",                    kWaypt,    kKnobAtt,   kModeNav,     false, false, 3, false, false, 2, kEntryNone},
    {"WAYPT digit",                       kWaypt,    kKnobNav,   kModeNav,     false, false, 3, false, false, 1, kEntryNone},
    {"DME N",                             kWaypt,    kKnobNav,   kModeNav,     false, false, 3, true,  false, 2, kEntryDmeLat},
    {"DME E at thumbwheel 0",             kWaypt,    kKnobAlign, kModeAlign,   false, true,  0, true,  false, 6, kEntryDmeLon},
    {"DME with HOLD",                     kWaypt,    kKnobNav,   kModeNav,     true,  false, 3, true,  false, 4, kEntryDmeLon},
    {"DME knob STBY",                     kWaypt,    kKnobStby,  kModeStandby, false, true,  3, true,  false, 2, kEntryNone},
    {"DME elevation",                     kWaypt,    kKnobNav,   kModeNav,     false, false, 3, true,  true,  2, kEntryDmeElevation},
    {"DME elevation armed, S key",        kWaypt,    kKnobNav,   kModeNav,     false, false, 3, true,  true,  8, kEntryDmeLat},
    {"DME elevation armed, E key",        kWaypt,    kKnobNav,   kModeNav,     false, false, 3, true,  true,  6, kEntryDmeLon},
    {"status code",                       kDsrtkSts, kKnobNav,   kModeNav,     false, false, 3, false, false, 0, kEntryStatusCode},
    {"status code with HOLD",             kDsrtkSts, kKnobNav,   kModeNav,     true,  false, 3, false, false, 9, kEntryStatusCode},
    {"status code outside NAV",           kDsrtkSts, kKnobAlign, kModeAlign,   false, true,  3, false, false, 1, kEntryNone},
    {"status selector, INSERT",           kDsrtkSts, kKnobNav,   kModeNav,     false, false, 3, false, false, I, kEntryNone},
    {"WAYPOINT CHANGE",                   kTkGs,     kKnobNav,   kModeNav,     false, false, 3, false, false, W, kEntryFromTo},
    {"WAYPOINT CHANGE at STBY",           kPos,      kKnobStby,  kModeStandby, false, true,  3, false, false, W, kEntryFromTo},
    {"WAYPOINT CHANGE, DME armed",        kDisTime,  kKnobNav,   kModeNav,     false, false, 3, true,  false, W, kEntryDmeSelect},
    {"TK/GS digit",                       kTkGs,     kKnobNav,   kModeNav,     false, false, 3, false, false, 2, kEntryNone},
    {"DIS/TIME digit",                    kDisTime,  kKnobNav,   kModeNav,     false, false, 3, false, false, 2, kEntryNone},
};
// clang-format on

TEST_F(KeysTest, TheFirstKeyOpensTheEntryOfTheUnitsState) {
    for (const Opening& c : kOpenings) {
        SCOPED_TRACE(c.what);
        // Ready has to come first, because it overwrites the selector, knob, mode and ground flag
        // that the row sets below.
        InsUnit& u = Ready(1);
        // Ready does not touch the entry mode or the lights, so they are reset here. Otherwise the
        // key could land in the entry the previous row opened instead of opening its own.
        u.EntryMode = kEntryNone;
        u.InsertLight = 0;
        u.WpChgLight = 0;
        u.DataSelector = c.selector;
        u.KnobPosition = c.knob;
        u.OperatingMode = c.mode;
        u.HoldLight = c.hold ? 1 : 0;
        u.Sim.OnGround = c.on_ground ? 1 : 0;
        u.WpDmeNumber = c.thumbwheel;
        u.DmeStationEntryArmed = c.dme_armed ? 1 : 0;
        u.DmeElevationEntryArmed = c.elevation_armed ? 1 : 0;
        KeyPress(u, c.key);
        EXPECT_EQ(u.EntryMode, c.entry);
        // The INSERT light must follow the entry both ways: lit when one opened, dark when the key
        // opened nothing.
        EXPECT_EQ(u.InsertLight, c.entry != kEntryNone ? 1 : 0);
        // These are the two entries the WAYPOINT CHANGE key opens; coordinate and elevation
        // entries must leave its light dark.
        const bool leg = c.entry == kEntryFromTo || c.entry == kEntryDmeSelect;
        EXPECT_EQ(u.WpChgLight, leg ? 1 : 0);
        // A key that opens nothing must not disturb HOLD either. The light is not compared when an
        // entry opens, and the HOLD and REMOTE keys are exempt.
        if (c.entry == kEntryNone && c.key != H && c.key != R) {
            EXPECT_EQ(u.HoldLight, c.hold ? 1 : 0);
        }
    }
}

// A key sequence typed into one entry field and what INSERT makes of it.
struct Sequence {
    std::vector<uint32_t> keys;  // opening key first, INSERT last
    bool accepted;
    // In degrees, south and west negative. Refused rows carry a 0 that is not read.
    double value;       // the stored value when accepted
    const char* shown;  // the text the display writer makes of it ("" to skip)
};

// Runs the rows on unit 1 with slot 5 of either the waypoints or the DME stations. The arguments
// must agree: dme has to be true for the two DME entries, since it arms the station entry and
// picks the array to read, while entry picks latitude or longitude. The same direction key then
// opens a different entry depending on that arming.
void RunCoordinateTable(uint32_t entry, bool dme, const std::vector<Sequence>& table) {
    for (const Sequence& s : table) {
        // For a row with no digits, such as {2, I}, the "first digit" in the trace is the INSERT
        // key code.
        SCOPED_TRACE(testing::Message() << "entry " << entry << ", " << s.keys.size() << " keys, first digit "
                                        << (s.keys.size() > 1 ? s.keys[1] : 99));
        InsUnit& u = *UnitById(1);
        u.EntryMode = kEntryNone;
        u.OperatingMode = kModeNav;
        u.KnobPosition = 3;
        u.DataSelector = 4;
        u.DmeStationEntryArmed = dme ? 1 : 0;
        u.WpDmeNumber = 5;
        // Slot 5 is emptied for each row, so a defined flag of 1 afterwards proves that this
        // sequence stored something, and a 0 proves that a refused one did not.
        u.WaypointDefined[5] = 0;
        u.DmeDefined[5] = 0;
        u.Waypoints[5][0] = u.Waypoints[5][1] = u.DmeStations[5][0] = u.DmeStations[5][1] = 0.0;
        for (uint32_t k : s.keys) KeyPress(u, k);
        const bool lat = entry == kEntryWaypointLat || entry == kEntryDmeLat;
        // Index 0 of a pair is the latitude and index 1 the longitude, for waypoints and stations
        // alike.
        const double stored = dme ? u.DmeStations[5][lat ? 0 : 1] : u.Waypoints[5][lat ? 0 : 1];
        const uint8_t defined = dme ? u.DmeDefined[5] : u.WaypointDefined[5];
        if (s.accepted) {
            EXPECT_EQ(u.EntryMode, kEntryNone);
            EXPECT_EQ(defined, 1);
            // Stored values may lie slightly above the exact figure. The tolerance is still far
            // below a tenth of a minute (about 0.00167 degrees), so a last digit wrong by one
            // fails.
            EXPECT_NEAR(stored, s.value, 0.0002);
            // The text carries no N/S or E/W letter, so a wrong sign is caught by the value check
            // above and not here.
            if (*s.shown) {
                DisplayRecord r{};
                if (lat) {
                    FmtLatitude(r, stored, false);
                } else {
                    FmtLongitude(r, stored, false);
                }
                EXPECT_STREQ(r.Text, s.shown);
            }
        } else {
            // A refused INSERT keeps the same entry open, and CLEAR must then be able to close it.
            EXPECT_EQ(u.EntryMode, entry);  // open, to be cleared
            EXPECT_EQ(defined, 0);
            KeyPress(u, C);
            EXPECT_EQ(u.EntryMode, kEntryNone);
        }
    }
}

// clang-format off
const std::vector<Sequence> kLatitudes = {
    {{2, 4, 5, 3, 0, 5, I},    true,  Deg(45, 30, 5),  "45305"},
    {{8, 4, 5, 3, 0, 5, I},    true,  -Deg(45, 30, 5), "45305"},
    {{2, 0, 1, 1, 2, 5, I},    true,  Deg(1, 12, 5),   "01125"},   // never 12.4'
    {{2, 4, 5, 6, 0, 5, I},    true,  Deg(46, 0, 5),   "46005"},   // 60.5' carries
    {{2, 8, 9, 6, 0, 0, I},    true,  90.0,            "90000"},   // 89 60.0 is 90 00.0
    {{2, 8, 9, 6, 0, 1, I},    false, 0, ""},                      // 89 60.1 is over 90
    {{2, 9, 0, 0, 0, 0, I},    true,  90.0,            "90000"},
    {{2, 9, 0, 0, 0, 1, I},    false, 0, ""},
    {{2, 9, 0, 0, 1, 0, I},    false, 0, ""},
    {{2, 9, 1, 0, 0, 0, I},    false, 0, ""},
    {{2, 9, 9, 9, 9, 9, I},    false, 0, ""},                      // 99 99.9 carries to 100
    {{2, 1, 2, 3, 4, 5, 6, I}, true,  Deg(12, 34, 5),  "12345"},   // a sixth digit is not taken
    {{2, 7, I},                true,  Deg(0, 0, 7),    "00007"},
    {{2, I},                   true,  0.0,             "00000"},
    {{8, I},                   true,  0.0,             "00000"},
    {{2, 0, 0, 5, 9, 9, I},    true,  Deg(0, 59, 9),   "00599"},
    {{2, 0, 0, 9, 9, 9, I},    true,  Deg(1, 39, 9),   "01399"},   // 99.9' carries once
};
// The field takes six digits, and fewer fill it from the right. Exactly 180 00.0 is the last
// accepted value, whether typed directly or reached by carry: 179 60.0 becomes 180 00.0, while 180
// 00.1 is refused. 999 99.9 carries to 1000 39.9 and is refused too.
const std::vector<Sequence> kLongitudes = {
    {{6, 0, 0, 7, 1, 5, 2, I},    true,  Deg(7, 15, 2),    "007152"},
    {{4, 0, 0, 7, 1, 5, 2, I},    true,  -Deg(7, 15, 2),   "007152"},
    {{6, 1, 8, 0, 0, 0, 0, I},    true,  180.0,            "180000"},
    {{4, 1, 8, 0, 0, 0, 0, I},    true,  -180.0,           "180000"},
    {{6, 1, 8, 0, 0, 0, 1, I},    false, 0, ""},
    {{6, 1, 8, 0, 5, 9, 9, I},    false, 0, ""},
    {{6, 1, 8, 1, 0, 0, 0, I},    false, 0, ""},
    {{6, 1, 7, 9, 6, 0, 0, I},    true,  180.0,            "180000"},  // 179 60.0 carries to 180
    {{6, 1, 7, 9, 5, 9, 9, I},    true,  Deg(179, 59, 9),  "179599"},
    {{6, 9, 9, 9, 9, 9, 9, I},    false, 0, ""},
    {{6, 1, 2, 3, 4, 5, 6, 7, I}, true,  Deg(123, 45, 6),  "123456"},  // no seventh digit
    {{6, 0, 0, 0, 1, 2, 5, I},    true,  Deg(0, 12, 5),    "000125"},
    {{6, I},                      true,  0.0,              "000000"},
};
// clang-format on

TEST_F(KeysTest, WaypointLatitudeSequences) {
    RunCoordinateTable(kEntryWaypointLat, false, kLatitudes);
}
TEST_F(KeysTest, WaypointLongitudeSequences) {
    RunCoordinateTable(kEntryWaypointLon, false, kLongitudes);
}
// Uses the waypoint table unchanged, so both kinds of entry are held to the same digit, carry and
// limit rules.
TEST_F(KeysTest, DmeStationLatitudeSequences) {
    RunCoordinateTable(kEntryDmeLat, true, kLatitudes);
}
TEST_F(KeysTest, DmeStationLongitudeSequences) {
    RunCoordinateTable(kEntryDmeLon, true, kLongitudes);
}

// Position entry has two halves: the first INSERT moves on from latitude to longitude, and the
// second stores the pair. Both targets, the present position and the pending update, run through
// the same rows. A latitude of 90 00.1 is still expected to end in the longitude entry, so the
// refusal shows at the last INSERT and neither flag is set.
TEST_F(KeysTest, PresentPositionAndUpdateSequences) {
    struct Case {
        std::vector<uint32_t> keys;
        bool accepted;
        double lat, lon;
    };
    // clang-format off
    const Case cases[] = {
        {{2, 4, 5, 3, 0, 0, I, 6, 0, 0, 7, 1, 5, 2, I}, true,  45.5,            Deg(7, 15, 2)},
        {{8, 3, 3, 5, 2, 1, I, 4, 0, 7, 0, 4, 3, 5, I}, true,  -Deg(33, 52, 1), -Deg(70, 43, 5)},
        {{2, 9, 0, 0, 0, 1, I, 6, 0, 0, 0, 0, 0, 0, I}, false, 0, 0},
        {{2, 4, 5, 0, 0, 0, I, 6, 1, 8, 0, 0, 0, 1, I}, false, 0, 0},
        {{2, 4, 5, 0, 0, 0, I, 1, 2, 3, I},             false, 0, 0},  // no E/W yet
        {{2, 4, 5, 0, 0, 0, I, 2, 8, 6, 0, 0, 1, I},     true,  45.0, Deg(0, 0, 1)},  // N/S keys before E/W are not taken
        {{2, 4, 5, 0, 0, 0, I, 6, I},                   true,  45.0,            0.0},
    };
    // clang-format on
    for (bool update : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << (update ? "update " : "position ") << c.keys.size() << " keys");
            // Puts the unit back to aligning on the ground, which is the state the position pass
            // needs. Flags and stored pairs are cleared separately below, because Ready leaves
            // them.
            InsUnit& u = Ready(1);
            u.EntryMode = kEntryNone;
            u.PositionEntered = 0;
            u.PendingUpdateFlag = 0;
            u.PresentPosition[0] = u.PresentPosition[1] = 0.0;
            u.PendingUpdate[0] = u.PendingUpdate[1] = 0.0;
            // An update opens from NAV with HOLD lit; here it is also airborne, where a plain
            // position entry would not open.
            if (update) {
                u.OperatingMode = kModeNav;
                u.KnobPosition = kKnobNav;
                // Nothing in this loop turns HOLD off again, so the position pass has to run
                // before the update pass: with HOLD lit outside NAV the N key opens no entry.
                u.HoldLight = 1;
                u.Sim.OnGround = 0;
            }
            for (uint32_t k : c.keys) KeyPress(u, k);
            // A refused row must stop in the longitude half, whichever half held the bad figure.
            const uint32_t lon_mode = update ? kEntryUpdateLon : kEntryPositionLon;
            if (c.accepted) {
                EXPECT_EQ(u.EntryMode, kEntryNone);
                const double* p = update ? u.PendingUpdate : u.PresentPosition;
                EXPECT_NEAR(p[0], c.lat, 0.0002);
                EXPECT_NEAR(p[1], c.lon, 0.0002);
                EXPECT_EQ(update ? u.PendingUpdateFlag : u.PositionEntered, 1u);
                // The other target must stay untouched: an update does not count as an entered
                // position, nor a position as a pending update.
                EXPECT_EQ(update ? u.PositionEntered : u.PendingUpdateFlag, 0u);
            } else {
                EXPECT_EQ(u.EntryMode, lon_mode);
                EXPECT_EQ(u.PositionEntered, 0u);
                EXPECT_EQ(u.PendingUpdateFlag, 0u);
                // One CLEAR abandons the whole two-part entry; it does not step back to the
                // latitude.
                KeyPress(u, C);
                EXPECT_EQ(u.EntryMode, kEntryNone);
            }
        }
    }
}

// Elevation takes at most two digits and accepts 0 to 15. 1 5 9 stores 15 because the third digit
// is dropped, 1 6 is refused, and INSERT alone stores 0.
TEST_F(KeysTest, DmeElevationSequences) {
    struct Case {
        std::vector<uint32_t> keys;
        bool accepted;
        int8_t value;
    };
    const Case cases[] = {
        {{2, 1, 5, I}, true, 15}, {{2, 1, 5, 9, I}, true, 15}, {{2, 5, I}, true, 5},
        {{2, 0, 7, I}, true, 7},  {{2, I}, true, 0},           {{2, 1, 6, I}, false, 0},
        {{2, 9, 9, I}, false, 0}, {{2, 2, 0, I}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.keys.size() << " keys");
        InsUnit& u = Navigating(1);
        u.EntryMode = kEntryNone;
        // Navigating leaves the selector at POS, where the N key would not open this entry.
        u.DataSelector = kWaypt;
        u.WpDmeNumber = 8;
        // -1 lies outside the accepted range, so a stored 0 can be told from a slot that was not
        // written.
        u.DmeElevation[8] = -1;
        u.DmeStationEntryArmed = 1;
        u.DmeElevationEntryArmed = 1;
        for (uint32_t k : c.keys) KeyPress(u, k);
        if (c.accepted) {
            EXPECT_EQ(u.EntryMode, kEntryNone);
            EXPECT_EQ(u.DmeElevation[8], c.value);
            // Storing the elevation also disarms its entry, so it has to be armed again for each
            // row.
            EXPECT_EQ(u.DmeElevationEntryArmed, 0u);
        } else {
            EXPECT_EQ(u.EntryMode, kEntryDmeElevation);
            EXPECT_EQ(u.DmeElevation[8], -1);
            KeyPress(u, C);
        }
    }
}

// Digits go to FROM and TO in turn, and a third starts again at FROM: 2 5 7 gives 7 to 5, and 1 2
// 3 4 gives 3 to 4. A side that was not typed keeps its old value, so 2 alone turns leg 0 to 1
// into 2 to 1.
TEST_F(KeysTest, FromToSequences) {
    struct Case {
        std::vector<uint32_t> keys;
        int32_t from, to;
    };
    const Case cases[] = {
        {{W, 2, 5, I}, 2, 5}, {{W, 2, I}, 2, 1},    {{W, 2, 5, 7, I}, 7, 5}, {{W, I}, 0, 1},
        {{W, 3, 4, C}, 0, 1}, {{W, 9, 9, I}, 9, 9}, {{W, 0, 4, I}, 0, 4},    {{W, 1, 2, 3, 4, I}, 3, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.keys.size() << " keys");
        // Also restores the leg 0 to 1, which the rows with missing digits or CLEAR expect to see
        // again.
        InsUnit& u = Navigating(1);
        u.EntryMode = kEntryNone;
        for (uint32_t k : c.keys) KeyPress(u, k);
        // No row is refused, not even 9 to 9, so INSERT and CLEAR both end with the entry closed.
        EXPECT_EQ(u.EntryMode, kEntryNone);
        EXPECT_EQ(u.FromToDisplayA.FromSlot, c.from);
        EXPECT_EQ(u.FromToDisplayA.ToSlot, c.to);
    }
}

}  // namespace

namespace {

// What the keys must make of five or six typed digits: minutes over 59 carry once into the
// degrees, then anything beyond the limit is refused.
bool Expected(uint32_t n, int32_t limit, char* shown, size_t size, bool longitude) {
    // The last digit is tenths, the two before it minutes, the rest degrees: 45605 splits into 45,
    // 60 and 5, and the carry makes it 46 00.5.
    uint32_t t = n % 10, m = (n / 10) % 100, d = n / 1000;
    // One carry is enough, since two digits give at most 99 minutes, which leaves 39.
    if (m > 59) {
        d += 1;
        m -= 60;
    }
    // At the limit itself, minutes and tenths must both be zero. The buffer is not written on
    // refusal.
    if (d > static_cast<uint32_t>(limit) || (d == static_cast<uint32_t>(limit) && (m || t))) return false;
    std::snprintf(shown, size, longitude ? "%03u%02u%u" : "%02u%02u%u", d, m, t);
    return true;
}

// Types n with leading zeros into waypoint 5 and compares the outcome with Expected. The caller
// must already have selected WAYPT and slot 5. For example, 705 as a latitude is typed 0 0 7 0 5,
// read as 0 70.5, and must show "01105". South and west are used so that the sign is tested along
// with the figures.
void TypeAndCheck(InsUnit& u, uint32_t n, int digits, bool longitude) {
    u.EntryMode = kEntryNone;
    u.WaypointDefined[5] = 0;
    KeyPress(u, longitude ? 4 : 8);  // W or S
    uint32_t div = longitude ? 100000 : 10000;
    for (int i = 0; i < digits; ++i, div /= 10) KeyPress(u, (n / div) % 10);
    KeyPress(u, kKeyInsert);
    char shown[16] = {};
    const bool ok = Expected(n, longitude ? 180 : 90, shown, sizeof shown, longitude);
    ASSERT_EQ(u.EntryMode == kEntryNone, ok) << n;
    ASSERT_EQ(u.WaypointDefined[5], ok ? 1 : 0) << n;
    if (!ok) {
        // Closes the refused entry through the keys, as a crew would, before the next number.
        KeyPress(u, kKeyClear);
        return;
    }
    const double v = u.Waypoints[5][longitude ? 1 : 0];
    // Zero is allowed here, because 0 00.0 typed as south or west has no negative value to store.
    ASSERT_LE(v, 0.0) << n;
    DisplayRecord r{};
    if (longitude) {
        FmtLongitude(r, v, false);
    } else {
        FmtLatitude(r, v, false);
    }
    ASSERT_STREQ(r.Text, shown) << n;
    // Letter 2 stands for south or west. A zero shows letter 1 even though S or W was typed.
    ASSERT_EQ(r.LetterSelector, v < 0.0 ? 2u : 1u) << n;
}

}  // namespace

TEST_F(KeysTest, EveryFiveDigitLatitudeIsTakenOrRefusedByItsFigures) {
    InsUnit& u = Navigating(1);
    // Needed because Navigating selects POS; the slot set next is the one TypeAndCheck reads back.
    u.DataSelector = kWaypt;
    u.WpDmeNumber = 5;
    for (uint32_t n = 0; n < 100000; ++n) {
        TypeAndCheck(u, n, 5, false);
        // A failed ASSERT leaves only the helper, not this test, so without this check the loop
        // would go on through the remaining numbers.
        if (HasFatalFailure()) return;
    }
}

TEST_F(KeysTest, EverySixDigitLongitudeIsTakenOrRefusedByItsFigures) {
    InsUnit& u = Navigating(1);
    u.DataSelector = kWaypt;
    u.WpDmeNumber = 5;
    // Covers all six-digit strings, including the many above 180 degrees, so refusals are tested
    // as thoroughly as accepted values.
    for (uint32_t n = 0; n < 1000000; ++n) {
        TypeAndCheck(u, n, 6, true);
        if (HasFatalFailure()) return;
    }
}
