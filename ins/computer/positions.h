// The positions of an INS unit's switches as the unit record holds them, and the data-entry modes
// the CDU shows: the one home of these numbers for the core and the panel gauges.
#pragma once

#include <cstdint>

// MSU mode selector knob (KnobPosition).
inline constexpr int32_t kKnobOff = 0;
inline constexpr int32_t kKnobStby = 1;
inline constexpr int32_t kKnobAlign = 2;
inline constexpr int32_t kKnobNav = 3;
inline constexpr int32_t kKnobAtt = 4;

// CDU data selector (DataSelector), 0 to 7 without wrap.
inline constexpr uint32_t kSelectorTkGs = 0;
inline constexpr uint32_t kSelectorHdgDa = 1;
inline constexpr uint32_t kSelectorXtkTke = 2;
inline constexpr uint32_t kSelectorPos = 3;
inline constexpr uint32_t kSelectorWaypt = 4;
inline constexpr uint32_t kSelectorDisTime = 5;
inline constexpr uint32_t kSelectorWind = 6;
inline constexpr uint32_t kSelectorDsrtkSts = 7;
inline constexpr uint32_t kLastDataSelector = kSelectorDsrtkSts;
inline constexpr uint32_t kSelectorCount = kLastDataSelector + 1;

// CDU waypoint/DME thumbwheel (WpDmeNumber), 0 to 9 with wrap.
inline constexpr uint32_t kLastWpDmeNumber = 9;
// CDU brightness knob (Brightness), 0 to 4.
inline constexpr int32_t kMaxBrightness = 4;

// CDU AUTO/MAN leg switching (AutoMan).
inline constexpr uint32_t kAuto = 0;
inline constexpr uint32_t kMan = 1;

// The open entry (EntryMode).
enum : uint32_t {
    kEntryNone = 0,
    kEntryPositionLat = 1,  // present position at alignment
    kEntryPositionLon = 2,
    kEntryWaypointLat = 3,
    kEntryWaypointLon = 4,
    kEntryDmeLat = 5,
    kEntryDmeLon = 6,
    kEntryDmeElevation = 7,
    kEntryFromTo = 8,
    kEntryUpdateLat = 9,  // position update, HOLD on in NAV
    kEntryUpdateLon = 10,
    kEntryStatusCode = 11,
    kEntryDmeSelect = 12,
};
