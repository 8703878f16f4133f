// The code table: raising, re-kinding, showing, clearing and acknowledging codes, the WARN light
// and the code level, with the WARN mirror and the client notification through the shared block.
#include "ins/computer/codes.h"

#include "ins/computer/figures.h"
#include "ins/computer/shared_block.h"

namespace {

constexpr uint32_t kMaxCode = 99;

// Two digits and a terminator; codes and categories are 0..99 by the time they get here.
void TwoDigits(char (&text)[3], uint32_t value) {
    FigureText t{text, sizeof text};
    PutFigureDecimal(t, value % 100, 2);
    EndFigureText(t);
}

bool SevereOrActive(uint32_t kind) {
    return kind == kCodeActive || kind == kCodeSevere;
}

void WarnOff(InsUnit& unit) {
    unit.WarnLight = 0;
    ShmSetWarn(unit.UnitId, 0);
}

// No category shown, no code level and the WARN light off.
void ShowNothing(InsUnit& unit) {
    unit.ShownCategory = 0;
    unit.CodeLevel = 0;
    WarnOff(unit);
}

int RowCount(const CodeRow& row) {
    return row.Count < 0 ? 0 : (row.Count > kCodesPerCategory ? kCodesPerCategory : row.Count);
}

// Entry index of the code in the row, -1 when the row does not hold it.
int FindCode(const CodeRow& row, uint32_t code) {
    const int count = RowCount(row);
    for (int j = 0; j < count; ++j) {
        if (row.Entries[j].Code == code) return j;
    }
    return -1;
}

void EmptyRow(CodeRow& row) {
    for (CodeEntry& e : row.Entries) e = {};
    row.Count = 0;
    row.Shown = -1;
}

// An alignment in progress ends at the stored position.
void FreezePosition(InsUnit& unit) {
    for (int i = 0; i < 2; ++i) {
        unit.RawPosition[i] = unit.StoredPosition[i];
        unit.PresentPosition[i] = unit.StoredPosition[i];
        unit.PositionCorrection[i] = 0.0;
    }
    unit.PositionError[0] = unit.StoredPosition[0] - unit.Sim.Latitude;
    unit.PositionError[1] = unit.StoredPosition[1] - unit.Sim.Longitude;
    unit.AlignComplete = 1;
}

// The lowest category from 1 to 9 that holds a code becomes the shown one.
void ShowNextCategory(InsUnit& unit) {
    for (uint32_t c = 1; c < static_cast<uint32_t>(kCodeCategories); ++c) {
        if (RowCount(unit.Codes.Rows[c]) > 0) {
            unit.ShownCategory = c;
            ShowCategory(unit);
            return;
        }
    }
}

CodeRow* ShownRow(InsUnit& unit) {
    if (unit.ShownCategory >= static_cast<uint32_t>(kCodeCategories)) return nullptr;
    return &unit.Codes.Rows[unit.ShownCategory];
}

}  // namespace

void RaiseCode(InsUnit& unit, uint32_t kind, uint32_t category, uint32_t code) {
    // The table has ten rows and two-digit texts; anything else has no place in it.
    if (category >= static_cast<uint32_t>(kCodeCategories) || code > kMaxCode) return;
    if (SevereOrActive(kind)) unit.NavReadyLight = 0;

    CodeRow& row = unit.Codes.Rows[category];
    if (RowCount(row) > 0) {
        const int found = FindCode(row, code);
        if (found >= 0) {
            if (row.Entries[found].Kind != kind) row.Entries[found].Kind = static_cast<uint8_t>(kind);
        } else if (row.Count < kCodesPerCategory) {
            CodeEntry& e = row.Entries[row.Count];
            TwoDigits(e.Text, code);
            e.Code = static_cast<uint8_t>(code);
            e.Kind = static_cast<uint8_t>(kind);
            ++row.Count;
            if (SevereOrActive(kind) && category != kBatterySteerCategory && category != kPositionCategory &&
                !unit.AlignComplete) {
                FreezePosition(unit);
            }
        }
        // A fifth distinct code of a category is lost.
    } else {
        row.Category = category;
        TwoDigits(row.CategoryText, category);
        CodeEntry& e = row.Entries[0];
        TwoDigits(e.Text, code);
        e.Code = static_cast<uint8_t>(code);
        e.Kind = static_cast<uint8_t>(kind);
        row.Count = 1;
        row.Shown = -1;
    }

    unit.ShownCategory = category;
    if (category != kBatterySteerCategory) {
        unit.WarnLight = 1;
        ShmSetWarn(unit.UnitId, 1);
        ClientNotify(unit.UnitId, static_cast<int32_t>(category), static_cast<int32_t>(code),
                     static_cast<int32_t>(kind));
    }
    unit.CodeLevel = kind == kCodeSevere ? 2 : 1;
}

void RaiseCodeAllUnits(uint32_t kind, uint32_t category, uint32_t code) {
    for (InsUnit& unit : ins_state.Units) RaiseCode(unit, kind, category, code);
}

void ShowCategory(InsUnit& unit) {
    CodeRow* row = ShownRow(unit);
    if (row == nullptr) return;
    unit.WarnLight = 1;
    ShmSetWarn(unit.UnitId, 1);
    unit.CodeLevel = 1;
    for (int j = 0; j < RowCount(*row); ++j) {
        if (row->Entries[j].Kind == kCodeSevere) {
            unit.NavReadyLight = 0;
            unit.CodeLevel = 2;
        }
    }
    row->Shown = -1;
}

void ClearCodes(InsUnit& unit) {
    // File and keyboard codes are raised while the units are still off: they stay until the crew
    // acknowledges them, or a damaged state file would silently stop every later save.
    for (uint32_t c = 2; c < static_cast<uint32_t>(kCodeCategories); ++c) {
        if (c != kFileCategory) EmptyRow(unit.Codes.Rows[c]);
    }
    const bool shown_kept = unit.ShownCategory == 1 || unit.ShownCategory == kFileCategory;
    if (RowCount(unit.Codes.Rows[1]) == 0 && RowCount(unit.Codes.Rows[kFileCategory]) == 0) {
        ShowNothing(unit);
    } else if (!shown_kept || RowCount(unit.Codes.Rows[unit.ShownCategory]) == 0) {
        // The shown row was just emptied while another still holds codes: show those.
        ShowNothing(unit);
        ShowNextCategory(unit);
    } else {
        ShowCategory(unit);
    }
}

void ClearCodesExceptFiles(InsUnit& unit) {
    ShowNothing(unit);
    for (uint32_t c = 1; c < static_cast<uint32_t>(kCodeCategories); ++c) {
        if (c != kFileCategory) EmptyRow(unit.Codes.Rows[c]);
    }
    if (RowCount(unit.Codes.Rows[kFileCategory]) > 0) {
        unit.ShownCategory = kFileCategory;
        ShowCategory(unit);
    }
}

void AcknowledgeCodes(InsUnit& unit) {
    CodeRow* row = ShownRow(unit);
    if (row == nullptr) return;
    if (row->Category != 0) {
        CodeEntry kept[kCodesPerCategory] = {};
        int n = 0;
        for (int j = 0; j < RowCount(*row); ++j) {
            if (SevereOrActive(row->Entries[j].Kind)) kept[n++] = row->Entries[j];
        }
        for (int j = 0; j < kCodesPerCategory; ++j) row->Entries[j] = kept[j];
        row->Count = n;
        row->Shown = -1;
        if (unit.StatusState >= 1 && unit.StatusState <= 5 && !unit.AlignComplete) {
            unit.StatusHoldOffTick = unit.Tick;  // the status progress waits
        }
    }
    if (RowCount(*row) == 0) {
        ShowNothing(unit);
        ShowNextCategory(unit);
    }
}

void ClearCategory(InsUnit& unit, uint32_t category) {
    if (category >= static_cast<uint32_t>(kCodeCategories)) return;
    CodeRow& row = unit.Codes.Rows[category];
    for (CodeEntry& e : row.Entries) e.Code = 0;
    row.Count = 0;
    ShowNothing(unit);
    ShowNextCategory(unit);
}

void SetCodeKind(InsUnit& unit, uint32_t category, uint32_t code, uint32_t kind) {
    if (category >= static_cast<uint32_t>(kCodeCategories)) return;
    CodeRow& row = unit.Codes.Rows[category];
    const int found = FindCode(row, code);
    if (found >= 0) row.Entries[found].Kind = static_cast<uint8_t>(kind);
}

uint32_t CodeKind(const InsUnit& unit, uint32_t category, uint32_t code) {
    if (category >= static_cast<uint32_t>(kCodeCategories)) return 0;
    const CodeRow& row = unit.Codes.Rows[category];
    const int found = FindCode(row, code);
    return found >= 0 ? row.Entries[found].Kind : 0;
}

int ShownCodeIs(const InsUnit& unit, uint32_t category, uint32_t code) {
    if (unit.ShownCategory >= static_cast<uint32_t>(kCodeCategories)) return 0;
    const CodeRow& row = unit.Codes.Rows[unit.ShownCategory];
    return row.Category == category && FindCode(row, code) >= 0 ? 1 : 0;
}

const char* CodeText(const CodeRow& row) {
    if (row.Shown < 0 || row.Shown >= kCodesPerCategory) return row.CategoryText;
    return row.Entries[row.Shown].Text;
}
