// The key dispatcher and entry modes: opening an entry from the first key, the typed fields, their
// checks and the stores of INSERT.
#include "ins/computer/key_dispatch.h"

#include <cstring>

#include "ins/computer/codes.h"
#include "ins/computer/controls.h"
#include "ins/computer/displays.h"
#include "ins/computer/navigation.h"
#include "ins/computer/navmath.h"
#include "ins/computer/position_update.h"
#include "ins/computer/status.h"

namespace {

// Digits are typed without separators: 45 degrees 30.5 minutes is 45305, five digits, and a
// longitude needs a sixth for its third degree digit.
constexpr int32_t kLatitudeDigits = 5;
constexpr int32_t kLongitudeDigits = 6;
constexpr int32_t kElevationDigits = 2;
// Two digits could type up to 99, so this limit is enforced at INSERT by ParseElevationEntry and
// not by the field width.
constexpr int32_t kMaxElevation = 15;

// Slots of the waypoint and DME tables.
constexpr uint32_t kSlots = 10;

// A late present position: the alignment went on without it.

enum : uint32_t { kSignNone = 0, kSignNorthEast = 1, kSignSouthWest = 2 };

// Decides what INSERT does at the end of a field. kSingle checks and stores the one coordinate at
// once; kPosition and kUpdate go on from latitude to longitude and check both together, the first
// storing a present position, the second leaving a pending update.
enum class FieldKind { kPosition, kSingle, kUpdate };

bool IsDigit(uint32_t key) {
    return key <= 9;
}

// N and S sit on the latitude keys the other way round on the PC keyboard's numeric pad.
uint32_t SignOf(uint32_t key, int from_keyboard) {
    // Key 2 means north from the CDU but south from the PC keyboard, and key 8 the reverse; 4 is
    // west and 6 is east from both. The result also serves as the display's LetterSelector, so the
    // two must keep the same numbering.
    switch (key) {
        case 2:
            return from_keyboard ? kSignSouthWest : kSignNorthEast;
        case 8:
            return from_keyboard ? kSignNorthEast : kSignSouthWest;
        case 4:
            return kSignSouthWest;
        case 6:
            return kSignNorthEast;
        default:
            return kSignNone;
    }
}

// Copies at most the buffer's size less one, so the display text must be at least as large as the
// entry text. The counters are bumped after the copy because they are how each CDU notices new
// text.
void ShowEntryText(const EntryBuffer& buffer, DisplayRecord& display) {
    const size_t n = strnlen(buffer.Text, sizeof buffer.Text - 1);
    std::memcpy(display.Text, buffer.Text, n);
    display.Text[n] = '\0';
    BumpChangeCounters(display.ChangeCount);
}

// The whole text is cleared first, so a short field such as "00" keeps no digits of a longer one
// before it. A count of -1 makes the field wait for its sign key, and EntryAppendDigit refuses
// digits until then; 0 lets it take digits at once.
void ResetBuffer(EntryBuffer& buffer, const char* text, int32_t max_digits, int32_t count) {
    std::memset(buffer.Text, 0, sizeof buffer.Text);
    std::memcpy(buffer.Text, text, strnlen(text, sizeof buffer.Text - 1));
    buffer.Sign = kSignNone;
    buffer.DigitCount = count;
    buffer.MaxDigits = max_digits;
    buffer.Value = 0.0;
}

// Touches the buffer alone. The old digits stay on the display until EndEntry, which the callers
// run next, refreshes it.
void ResetLeftBuffer(InsUnit& unit) {
    ResetBuffer(unit.LeftEntry, "00000", kLatitudeDigits, -1);
}
void ResetRightBuffer(InsUnit& unit) {
    ResetBuffer(unit.RightEntry, "000000", kLongitudeDigits, -1);
}

void SetDots(DisplayRecord& display, uint32_t udot1, uint32_t udot2, uint32_t ldot1, uint32_t ldot2) {
    display.UDot1 = udot1;
    display.UDot2 = udot2;
    display.LDot1 = ldot1;
    display.LDot2 = ldot2;
}

// A latitude or longitude field: the degree mark after the degrees and the decimal point before
// the tenths of a minute.
void SetUpCoordinateField(EntryBuffer& buffer, DisplayRecord& display, const char* text, int32_t max_digits) {
    SetDots(display, 0, 1, 1, 0);
    display.LetterSelector = 0;
    ResetBuffer(buffer, text, max_digits, -1);
    ShowEntryText(buffer, display);
}

// A store goes to this unit alone, or with REMOTE lit to every unit whose REMOTE is lit.
template <class Store>
void ForEachStoreUnit(InsUnit& unit, Store store) {
    // With REMOTE lit, this unit gets the value through the loop like the others, because its own
    // light is lit too. With REMOTE dark the lights of the other units do not matter.
    if (!unit.RemoteLight) {
        store(unit);
        return;
    }
    for (InsUnit& u : ins_state.Units) {
        if (u.RemoteLight) store(u);
    }
}

// The DME station a WAYPT entry edits: thumbwheel 0 shows station 1, so it also stores there.
uint32_t DmeStationSlot(const InsUnit& unit) {
    return unit.WpDmeNumber == 0 ? 1 : unit.WpDmeNumber;
}

// Axis 0 is latitude and 1 is longitude. The target follows from the data selector at the time of
// INSERT, not from the entry mode. A present position goes to this unit alone even with REMOTE
// lit, and its three copies are written together so that they agree.
void StoreCoordinate(InsUnit& unit, int axis, double value) {
    switch (unit.DataSelector) {
        case kSelectorPos:
            unit.EnteredPosition[axis] = value;
            unit.RawPosition[axis] = value;
            unit.PresentPosition[axis] = value;
            break;
        case kSelectorWaypt: {
            const uint32_t slot = unit.WpDmeNumber;
            // The thumbwheel number indexes tables of ten slots, so anything above 9 is dropped
            // before it reaches an array.
            if (slot >= kSlots) return;
            if (unit.DmeStationEntryArmed) {
                const uint32_t station = DmeStationSlot(unit);
                ForEachStoreUnit(unit, [&](InsUnit& u) {
                    u.DmeStations[station][axis] = value;
                    u.DmeDefined[station] = 1;
                });
            } else {
                ForEachStoreUnit(unit, [&](InsUnit& u) {
                    u.Waypoints[slot][axis] = value;
                    u.WaypointDefined[slot] = 1;
                    // Run for each unit after its own write, since units sharing a store by REMOTE
                    // may be flying different legs. Latitude and longitude are separate entries,
                    // so this runs once for each of them.
                    RefreshLegIfActive(u, slot);
                });
            }
            break;
        }
        default:
            break;
    }
}

// The present position keyed in at alignment.
void StorePresentPosition(InsUnit& unit) {
    // Both values must have passed their checks before this is called. A status number below 6
    // means the position came late, so the fault is raised and latched; at exactly 6 the unit is
    // put into kStatusAlign6; above 6 the status is left alone.
    StoreLatitude(unit);
    StoreLongitude(unit);
    unit.AlignPosCheckDone = 0;
    unit.PositionEntered = 1;
    unit.PositionEntryTick = unit.Tick;
    if (unit.StatusNumber < 6) {
        RaiseCode(unit, kCodeActive, kFaultCategory, kPositionFaultCode);
        FaultLatch(unit, kFaultCategory, kPositionFaultCode);
    } else if (unit.StatusNumber == 6) {
        SetStatusState(unit, kStatusAlign6);
    }
}

// Which entry the first key opens, only while no entry is open.
void SelectEntryMode(InsUnit& unit, uint32_t key) {
    // A key that opens an entry is not used up here: CduKeyHandler passes the same key on to the
    // new entry's handler, where it becomes the sign or the first digit. A present position or an
    // update opens with a latitude key only, as its longitude follows by itself, while a waypoint
    // or DME station can start with either axis.
    const bool latitude_key = key == 2 || key == 8;
    const bool longitude_key = key == 4 || key == 6;
    const int32_t knob = unit.KnobPosition;
    const bool knob_on = knob == kKnobStby || knob == kKnobAlign || knob == kKnobNav;
    uint32_t mode = kEntryNone;

    // Change of leg or station is tested before the data selector, so it opens at any selector
    // setting. It returns early because the Begin functions set EntryMode themselves and the entry
    // is shown on the FROM-TO display, not on the INPUT row.
    if (key == kKeyWaypointChange) {
        if (unit.DmeStationEntryArmed) {
            BeginDmeSelectEntry(unit);
        } else {
            BeginFromToEntry(unit);
        }
        unit.InsertLight = 1;
        return;
    }
    switch (unit.DataSelector) {
        // HOLD separates the two uses of this selector. With it dark a latitude key starts a
        // present position, on the ground only; with it lit in NAV the same key starts a position
        // update.
        case kSelectorPos:
            if (!unit.HoldLight && knob_on && latitude_key && unit.Sim.OnGround) {
                mode = kEntryPositionLat;
            } else if (unit.HoldLight && unit.OperatingMode == kModeNav && latitude_key) {
                mode = kEntryUpdateLat;
            }
            break;
        case kSelectorWaypt:
            if (unit.DmeStationEntryArmed) {
                if (knob == kKnobAlign || knob == kKnobNav) {
                    // While the elevation is armed, key 2 opens the elevation but key 8 still
                    // opens the station's latitude.
                    if (unit.DmeElevationEntryArmed && key == 2) {
                        mode = kEntryDmeElevation;
                    } else if (latitude_key) {
                        mode = kEntryDmeLat;
                    } else if (longitude_key) {
                        mode = kEntryDmeLon;
                    }
                }
            } else if (knob_on && !unit.HoldLight && unit.WpDmeNumber != 0) {
                // Waypoint 0 cannot be typed over: with the thumbwheel at 0 no entry opens.
                if (latitude_key) {
                    mode = kEntryWaypointLat;
                } else if (longitude_key) {
                    mode = kEntryWaypointLon;
                }
            }
            break;
        case kSelectorDsrtkSts:
            if (unit.OperatingMode == kModeNav && IsDigit(key)) mode = kEntryStatusCode;
            break;
        default:
            break;
    }
    // Nothing has been changed yet, so the key goes on to IdleKey as an ordinary key.
    if (mode == kEntryNone) return;
    // Must be set before the INPUT row is entered, because EntrySetUp picks the field to prepare
    // from EntryMode; with kEntryNone still in place it would only blank the dots and letters.
    unit.EntryMode = mode;
    unit.InsertLight = 1;
    // The INPUT row's enter routine sets the entry up.
    SelectDisplayRow(unit, kRowInput);
}

void IdleKey(InsUnit& unit, uint32_t key) {
    switch (key) {
        case kKeyHold:
            // With an update waiting, HOLD accepts it instead of toggling. The light stays lit on
            // that press, and the next press puts it out.
            if (unit.HoldLight && unit.PendingUpdateFlag) {
                unit.PendingUpdateFlag = 0;
                unit.PositionUpdateRequest = 1;
                return;
            }
            unit.HoldLight = unit.HoldLight ? 0 : 1;
            // Releasing HOLD, or setting it outside NAV, takes effect at once. The light is
            // toggled first because the row depends on it: at POS, row 6 becomes row 7 while HOLD
            // is lit.
            if (!unit.HoldLight || unit.OperatingMode != kModeNav) {
                HoldBufferRefresh(unit);
                SetDisplayMode(unit, kRowOfSelector);
            } else {
                // In NAV the next update takes the position it has just integrated.
                unit.UpdateRefreshRequest = 1;
            }
            break;
        case kKeyRemote:
            unit.RemoteLight = unit.RemoteLight ? 0 : 1;
            break;
        case kKeyHoldAll:
            // Sets the light and does not toggle it, so a repeated press keeps the unit held.
            unit.HoldLight = 1;
            unit.UpdateRefreshRequest = 1;
            break;
        default:
            break;
    }
}

void LeftFieldEntryKey(InsUnit& unit, uint32_t key, FieldKind kind, int from_keyboard) {
    EntryBuffer& left = unit.LeftEntry;
    // Keys 2 and 8 are a sign only while the count is negative. Afterwards they are plain digits:
    // on the CDU 2, 2, 8 gives north and then the digits 2 and 8.
    if ((key == 2 || key == 8) && left.DigitCount < 0) {
        left.Sign = SignOf(key, from_keyboard);
        left.DigitCount = 0;
        unit.LeftDisplay.LetterSelector = left.Sign;
        return;
    }
    if (IsDigit(key)) {
        // Digits typed before the sign are not taken.
        if (left.DigitCount >= 0) EntryAppendDigit(left, key, unit.LeftDisplay);
        return;
    }
    if (key == kKeyClear) {
        ResetLeftBuffer(unit);
        EndEntry(unit);
        return;
    }
    if (key != kKeyInsert || !unit.InsertLight) return;
    if (kind == FieldKind::kSingle) {
        // A latitude that fails its check leaves the entry open and the INSERT light lit, with
        // nothing stored.
        if (ParseLatitudeEntry(unit)) {
            StoreLatitude(unit);
            unit.InsertLight = 0;
            EndEntry(unit);
        }
        return;
    }
    // The latitude is checked later, together with the longitude.
    unit.EntryMode = unit.EntryMode == kEntryUpdateLat ? kEntryUpdateLon : kEntryPositionLon;
    // The right field now waits for its E or W key. The INPUT row is not entered again, so the
    // field is set up by RightFieldEntryKey when that key comes. The INSERT light stays lit, as
    // the longitude's INSERT requires it.
    unit.RightEntry.DigitCount = -1;
}

void RightFieldEntryKey(InsUnit& unit, uint32_t key, FieldKind kind, int from_keyboard) {
    EntryBuffer& right = unit.RightEntry;
    if ((key == 4 || key == 6) && right.DigitCount < 0) {
        // Covers the case where the latitude led here and EntrySetUp never prepared this field. It
        // resets sign, letter and count, so it has to come before they are set below.
        SetUpCoordinateField(right, unit.RightDisplay, "000000", kLongitudeDigits);
        right.Sign = SignOf(key, from_keyboard);
        unit.RightDisplay.LetterSelector = right.Sign;
        right.DigitCount = 0;
        return;
    }
    if (IsDigit(key)) {
        if (right.DigitCount >= 0) EntryAppendDigit(right, key, unit.RightDisplay);
        return;
    }
    if (key == kKeyClear) {
        if (kind != FieldKind::kSingle) ResetLeftBuffer(unit);
        ResetRightBuffer(unit);
        EndEntry(unit);
        return;
    }
    if (key != kKeyInsert || !unit.InsertLight) return;
    // Without its E or W key the field still holds an earlier entry's text: nothing to take yet.
    if (right.DigitCount < 0) return;
    if (kind == FieldKind::kSingle) {
        if (ParseLongitudeEntry(unit)) {
            StoreLongitude(unit);
            EndEntry(unit);
        }
        return;
    }
    // A bad latitude is found only here, and it also keeps the longitude from being taken. The
    // entry stays open at the longitude, and no key leads back to the latitude except by way of
    // CLEAR.
    if (!ParseLatitudeEntry(unit) || !ParseLongitudeEntry(unit)) return;
    if (kind == FieldKind::kUpdate) {
        // The update is only parked here. It is applied for when HOLD is pressed with no entry
        // open, which is why the entry must end first.
        unit.PendingUpdate[0] = unit.LeftEntry.Value;
        unit.PendingUpdate[1] = right.Value;
        unit.PendingUpdateFlag = 1;
    } else {
        StorePresentPosition(unit);
    }
    EndEntry(unit);
}

void DmeElevationEntryKey(InsUnit& unit, uint32_t key) {
    EntryBuffer& left = unit.LeftEntry;
    // The key 2 that opened the entry arrives here first and is swallowed; it only lets digits in.
    // So 2, 1, 2, INSERT stores 12, while 2, 1, 6, INSERT is refused and leaves the entry open.
    if (left.DigitCount < 0) {
        left.DigitCount = 0;
        return;
    }
    if (IsDigit(key)) {
        EntryAppendDigit(left, key, unit.LeftDisplay);
    } else if (key == kKeyClear) {
        ResetBuffer(left, "00", kElevationDigits, -1);
        EndEntry(unit);
    } else if (key == kKeyInsert) {
        if (ParseElevationEntry(unit)) {
            StoreDmeElevation(unit);
            // Disarmed after a good store, so that key 2 opens the station's latitude again.
            unit.DmeElevationEntryArmed = 0;
            EndEntry(unit);
        }
    }
}

void FromToEntryKey(InsUnit& unit, uint32_t key) {
    FromToRecord& b = unit.FromToDisplayB;
    if (IsDigit(key)) {
        // Digits go to FROM and TO in turn: 3 then 7 gives leg 3 to 7, and a third digit replaces
        // FROM again. Edits touch record B alone, so CLEAR leaves the active leg as it was.
        if (b.DigitToggle == 0) {
            b.FromSlot = static_cast<int32_t>(key);
        } else {
            b.ToSlot = static_cast<int32_t>(key);
        }
        b.DigitToggle = b.DigitToggle ? 0 : 1;
    } else if (key == kKeyClear) {
        EndEntry(unit);
    } else if (key == kKeyInsert) {
        EndEntry(unit);
        // The edited leg replaces the active one; A keeps its own counters so that every CDU
        // sees the change.
        uint32_t counts[kCduSlots];
        std::memcpy(counts, unit.FromToDisplayA.ChangeCount, sizeof counts);
        // Copies the whole record, counters included, which is why A's counters are saved before
        // it and put back after it.
        unit.FromToDisplayA = b;
        std::memcpy(unit.FromToDisplayA.ChangeCount, counts, sizeof counts);
        BumpChangeCounters(unit.FromToDisplayA.ChangeCount);
        SetActiveLeg(unit, kLegNormal);
    }
}

void DmeSelectEntryKey(InsUnit& unit, uint32_t key) {
    if (IsDigit(key)) {
        // Zero is ignored because it names no station. Each further digit replaces the one before,
        // so the last one counts.
        if (key != 0) unit.FromToDisplayB.ToSlot = static_cast<int32_t>(key);
    } else if (key == kKeyClear) {
        EndEntry(unit);
    } else if (key == kKeyInsert) {
        EndEntry(unit);
        // The old selection is dropped only once the check has passed; a refused station leaves it
        // in force, though the entry is closed either way. Clearing comes before the new number is
        // written, or it could wipe that number.
        if (DmeStationCheck(unit, 0) == 1) {
            ClearDmeSelection(unit, 0);
            unit.DmeSelections[0] = static_cast<uint32_t>(unit.FromToDisplayB.ToSlot);
            StartDmeSelectDelay(unit);
        }
    }
}

void StatusCodeEntryKey(InsUnit& unit, uint32_t key) {
    EntryBuffer& right = unit.RightEntry;
    if (IsDigit(key)) {
        if (right.DigitCount >= 0) EntryAppendDigit(right, key, unit.RightDisplay);
        return;
    }
    if (key == kKeyClear) {
        ResetRightBuffer(unit);
        EndEntry(unit);
        return;
    }
    if (key != kKeyInsert) return;
    uint64_t code = 0;
    // Unreadable text counts as code 0, which does nothing. Digits enter from the right, so a
    // single 4 makes the text 000004 and selects code 4.
    if (!ReadDecimal(right.Text, strnlen(right.Text, sizeof right.Text), &code)) code = 0;
    switch (code) {
        case 1:
            // Back to the inertial position alone: the correction is dropped together with its
            // target, so it does not creep back.
            ClearDmeSelection(unit, 0);
            unit.PositionCorrection[0] = unit.PositionCorrection[1] = 0.0;
            unit.CorrectionTarget[0] = unit.CorrectionTarget[1] = 0.0;
            unit.NavDisplayKind = 5;
            SetStatusState(unit, kStatusMi5);
            break;
        case 4:
            SelectMixState(unit);
            break;
        case 5:
            // In kStatusMi5 already, code 5 changes nothing and the DME selection stays. Unlike
            // code 1 it does not zero the correction or its target here.
            if (unit.StatusState != kStatusMi5) {
                ClearDmeSelection(unit, 0);
                SetStatusState(unit, kStatusMi5);
            }
            break;
        default:
            break;
    }
    unit.InsertLight = 0;
    EndEntry(unit);
}

bool ParseCoordinateEntry(EntryBuffer& buffer, int32_t limit) {
    // One character longer than the buffer and zero-filled, so the parser gets a terminated text
    // even if the buffer is full.
    char text[sizeof buffer.Text + 1] = {};
    std::memcpy(text, buffer.Text, sizeof buffer.Text);
    double v = 0.0;
    if (!ParseDegMin(text, limit, &v)) return false;
    // The limit is checked on the unsigned figure and the sign applied afterwards, so south and
    // west come out negative. On failure Value keeps what it had.
    buffer.Value = buffer.Sign == kSignSouthWest ? -v : v;
    return true;
}

}  // namespace

void CduKeyHandler(InsUnit& unit, uint32_t key, int from_keyboard) {
    // Done before the active test, so a key is released on an inactive unit as well.
    ClearKeyHeld(unit);
    if (!unit.UnitActive) return;
    // SelectEntryMode may change EntryMode, and the switch below reads it afresh, so the opening
    // key is handled in the same call. If no entry opened, the key falls to IdleKey.
    if (unit.EntryMode == kEntryNone) SelectEntryMode(unit, key);
    switch (unit.EntryMode) {
        case kEntryNone:
            IdleKey(unit, key);
            break;
        case kEntryPositionLat:
            LeftFieldEntryKey(unit, key, FieldKind::kPosition, from_keyboard);
            break;
        case kEntryWaypointLat:
        case kEntryDmeLat:
            LeftFieldEntryKey(unit, key, FieldKind::kSingle, from_keyboard);
            break;
        case kEntryUpdateLat:
            LeftFieldEntryKey(unit, key, FieldKind::kUpdate, from_keyboard);
            break;
        case kEntryPositionLon:
            RightFieldEntryKey(unit, key, FieldKind::kPosition, from_keyboard);
            break;
        case kEntryWaypointLon:
        case kEntryDmeLon:
            RightFieldEntryKey(unit, key, FieldKind::kSingle, from_keyboard);
            break;
        case kEntryUpdateLon:
            RightFieldEntryKey(unit, key, FieldKind::kUpdate, from_keyboard);
            break;
        case kEntryDmeElevation:
            DmeElevationEntryKey(unit, key);
            break;
        case kEntryFromTo:
            FromToEntryKey(unit, key);
            break;
        case kEntryStatusCode:
            StatusCodeEntryKey(unit, key);
            break;
        case kEntryDmeSelect:
            DmeSelectEntryKey(unit, key);
            break;
        default:
            // An entry mode no key can open (a damaged saved state) takes no keys; turning the
            // data selector closes it.
            break;
    }
}

void PcKeyPress(InsUnit& unit, uint32_t key) {
    CduKeyHandler(unit, key, 1);
}

void EndEntry(InsUnit& unit) {
    // Kept because the mode is cleared before the display is refreshed, and the light below
    // depends on which entry it was. The entry buffers and FROM-TO record B are not cleared here,
    // so the INSERT handlers can still read them after this call.
    const uint32_t ended = unit.EntryMode;
    unit.EntryMode = kEntryNone;
    unit.InsertLight = 0;
    if (ended == kEntryFromTo || ended == kEntryDmeSelect) unit.WpChgLight = 0;
    SetDisplayMode(unit, kRowOfSelector);
}

void EntrySetUp(InsUnit& unit) {
    // Prepares the field for the open entry. FROM-TO and DME selection need nothing here, since
    // their Begin functions fill record B.
    switch (unit.EntryMode) {
        case kEntryPositionLat:
        case kEntryWaypointLat:
        case kEntryDmeLat:
        case kEntryUpdateLat:
            SetUpCoordinateField(unit.LeftEntry, unit.LeftDisplay, "00000", kLatitudeDigits);
            break;
        case kEntryPositionLon:
        case kEntryWaypointLon:
        case kEntryDmeLon:
        case kEntryUpdateLon:
            SetUpCoordinateField(unit.RightEntry, unit.RightDisplay, "000000", kLongitudeDigits);
            break;
        case kEntryStatusCode:
            SetDots(unit.RightDisplay, 0, 0, 0, 0);
            unit.RightDisplay.LetterSelector = 0;
            // Starts at 0 and not at -1: a status code has no sign key, and the digit that opened
            // the entry is already its first digit.
            ResetBuffer(unit.RightEntry, "000000", kLongitudeDigits, 0);
            ShowEntryText(unit.RightEntry, unit.RightDisplay);
            break;
        case kEntryDmeElevation:
            SetDots(unit.LeftDisplay, 0, 1, 1, 0);
            unit.LeftDisplay.LetterSelector = kSignNorthEast;
            ResetBuffer(unit.LeftEntry, "00", kElevationDigits, -1);
            ShowEntryText(unit.LeftEntry, unit.LeftDisplay);
            break;
        case kEntryNone:
            SetDots(unit.LeftDisplay, 0, 0, 0, 0);
            SetDots(unit.RightDisplay, 0, 0, 0, 0);
            unit.LeftDisplay.LetterSelector = 0;
            unit.RightDisplay.LetterSelector = 0;
            break;
        default:
            break;
    }
}

void EntryAppendDigit(EntryBuffer& buffer, uint32_t digit, DisplayRecord& display) {
    // Digits beyond the field's maximum are ignored, not shifted in, so a full field keeps what
    // was typed. From 00000, the keys 4, 5, 3, 0, 5 give 00004, 00045, 00453, 04530 and 45305; a
    // sixth changes nothing.
    if (digit > 9 || buffer.DigitCount < 0 || buffer.DigitCount >= buffer.MaxDigits) return;
    // The text keeps its width: digits enter from the right.
    const size_t width = strnlen(buffer.Text, sizeof buffer.Text - 1);
    // With an empty text, width - 1 would wrap round to a huge size in the move below.
    if (width == 0) return;
    std::memmove(buffer.Text, buffer.Text + 1, width - 1);
    buffer.Text[width - 1] = static_cast<char>('0' + digit);
    buffer.Text[width] = '\0';
    ++buffer.DigitCount;
    ShowEntryText(buffer, display);
}

bool ParseLatitudeEntry(InsUnit& unit) {
    return ParseCoordinateEntry(unit.LeftEntry, 90);
}

bool ParseLongitudeEntry(InsUnit& unit) {
    return ParseCoordinateEntry(unit.RightEntry, 180);
}

bool ParseElevationEntry(InsUnit& unit) {
    EntryBuffer& left = unit.LeftEntry;
    uint64_t n = 0;
    if (!ReadDecimal(left.Text, strnlen(left.Text, sizeof left.Text), &n)) return false;
    // Compared before the conversion, so a refused figure never reaches Value, and an accepted one
    // fits the int8_t that StoreDmeElevation writes.
    if (n > static_cast<uint64_t>(kMaxElevation)) return false;
    left.Value = static_cast<double>(n);
    return true;
}

void StoreLatitude(InsUnit& unit) {
    StoreCoordinate(unit, 0, unit.LeftEntry.Value);
}

void StoreLongitude(InsUnit& unit) {
    StoreCoordinate(unit, 1, unit.RightEntry.Value);
}

void StoreDmeElevation(InsUnit& unit) {
    const uint32_t slot = unit.WpDmeNumber;
    if (slot >= kSlots) return;
    const int8_t value = static_cast<int8_t>(unit.LeftEntry.Value);
    ForEachStoreUnit(unit, [&](InsUnit& u) { u.DmeElevation[slot] = value; });
}

void BeginFromToEntry(InsUnit& unit) {
    // Cleared before the copy, so record B starts with FROM as the first digit to be typed.
    unit.FromToDisplayA.DigitToggle = 0;
    unit.FromToDisplayB = unit.FromToDisplayA;
    unit.EntryMode = kEntryFromTo;
    unit.WpChgLight = 1;
}

void BeginDmeSelectEntry(InsUnit& unit) {
    BeginFromToEntry(unit);
    // Overrides the copied TO with UpdateFlag, so INSERT without a digit works on that number.
    // This and the mode must come after BeginFromToEntry, which fills record B and sets the mode
    // to kEntryFromTo.
    unit.FromToDisplayB.ToSlot = static_cast<int32_t>(unit.UpdateFlag);
    unit.EntryMode = kEntryDmeSelect;
    unit.WpChgLight = 1;
}
