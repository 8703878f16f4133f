// ADEU data cards: the file lists of units 1 and 2, the selection, and the one-line-a-second reader.
//
// The unit record holds only ids (CardList, CardCurrent, CardFile); the listed names and the open
// file live in side tables here, allocated at load and freed at unload, never on the frame path.
#include "ins/computer/cards.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

#include "ins/computer/codes.h"
#include "ins/computer/navigation.h"
#include "ins/computer/navmath.h"
#include "platform/platform.h"

namespace {

struct AdeuCard {
    char FileName[kCardNameSize];
    uint32_t Kind;
};

struct CardUnitTables {
    std::vector<AdeuCard> Cards;
    FILE* File = nullptr;
};

struct CardReaderState {
    CardUnitTables Units[kUnitCount];
    // Wall-clock second of the last reader call of either unit: the reader takes at most one step
    // a second for both together, so with both ADEUs reading the second waits for the first's card.
    uint32_t LastStepTime = 0;
};
CardReaderState card_reader;

constexpr int32_t kLatitudeLimit = 90;
constexpr int32_t kLongitudeLimit = 180;

CardUnitTables* TablesOf(const InsUnit& unit) {
    const InsUnit* first = &ins_state.Units[0];
    if (&unit < first || &unit >= first + kUnitCount) return nullptr;
    return &card_reader.Units[&unit - first];
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

void CloseCard(InsUnit& unit, CardUnitTables& t) {
    if (t.File != nullptr) std::fclose(t.File);
    t.File = nullptr;
    unit.CardFile = 0;
}

void AdeuError(InsUnit& unit, uint32_t code) {
    unit.CardError = 1;
    unit.CardReading = 0;
    if (CardUnitTables* t = TablesOf(unit)) CloseCard(unit, *t);
    RaiseCode(unit, kCodeRecorded, kCardCodeCategory, code);
}

void SelectCard(InsUnit& unit, const CardUnitTables& t, size_t index) {
    const AdeuCard& card = t.Cards[index];
    std::snprintf(unit.CardFileName, sizeof unit.CardFileName, "%.*s",
                  static_cast<int>(strnlen(card.FileName, sizeof card.FileName)), card.FileName);
    unit.CardSelected = 1;
    unit.CardKind = card.Kind;
    unit.CardCurrent = static_cast<uint32_t>(index + 1);
}

void ClearSelection(InsUnit& unit) {
    std::memset(unit.CardFileName, 0, sizeof unit.CardFileName);
    unit.CardSelected = 0;
    unit.CardKind = 0;
    unit.CardCurrent = 0;
}

// The selected card's index, or -1 when none (or an id the list does not have).
long SelectedIndex(const InsUnit& unit, const CardUnitTables& t) {
    if (unit.CardCurrent == 0 || unit.CardCurrent > t.Cards.size()) return -1;
    return static_cast<long>(unit.CardCurrent) - 1;
}

// ---------------------------------------------------------------- listing

struct ScanContext {
    InsUnit* Unit;
    CardUnitTables* Tables;
    const char* Extension;
    uint32_t Kind;
    uint32_t Visited;
};

bool AdeuAppendCard(ScanContext& scan, const char* name) {
    try {
        AdeuCard card{};
        std::snprintf(card.FileName, sizeof card.FileName, "%s", name);
        card.Kind = scan.Kind;
        scan.Tables->Cards.push_back(card);
    } catch (const std::bad_alloc&) {
        RaiseCode(*scan.Unit, kCodeRecorded, kCardCodeCategory, kCardCodeMemory);
        return false;
    }
    scan.Unit->CardList = 1;
    return true;
}

bool AdeuAcceptFile(const char* name, void* user) {
    ScanContext& scan = *static_cast<ScanContext*>(user);
    ++scan.Visited;
    // The search hands over files only; folders, "." and ".." never arrive here.
    const size_t length = std::strlen(name);
    if (length < 5 || std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) return true;
    for (size_t i = 0; i < 3; ++i) {
        if (Upper(name[length - 3 + i]) != scan.Extension[i]) return true;
    }
    return AdeuAppendCard(scan, name);
}

void AdeuScanFolder(InsUnit& unit, CardUnitTables& t, const char* pattern, const char* extension,
                    uint32_t kind) {
    ScanContext scan{&unit, &t, extension, kind, 0};
    plat::set_last_error(0);
    plat::find_files(kCardFolder, pattern, AdeuAcceptFile, &scan);
    if (scan.Visited != 0) return;
    const uint32_t error = plat::get_last_error();
    // No matching file is an ordinary empty list; anything else means the folder is unusable.
    if (error != 0 && error != plat::kErrorFileNotFound) {
        RaiseCode(unit, kCodeRecorded, kCardCodeCategory, kCardCodeFolder);
    }
}

// ---------------------------------------------------------------- reading

enum class LineResult { Line, End, Failed };

// The next line that is not empty once its comment and blanks are gone, trimmed into CardLine.
// A line longer than the buffer keeps its first 127 characters; the rest of it is passed over, so
// it never comes back as a line of its own.
LineResult AdeuNextLine(InsUnit& unit, FILE* file, size_t* line_length) {
    char* line = unit.CardLine;
    for (;;) {
        size_t length = 0;
        bool any = false;
        int c = EOF;
        while ((c = std::getc(file)) != EOF) {
            any = true;
            if (c == '\n') break;
            if (length < kCardLineSize - 1) line[length++] = static_cast<char>(c);
        }
        if (c == EOF && std::ferror(file)) {
            line[0] = '\0';
            return LineResult::Failed;
        }
        length = AdeuTrimLine(line, length);
        line[length] = '\0';
        *line_length = length;
        if (length > 0) return LineResult::Line;
        if (c == EOF || !any) return LineResult::End;
    }
}

void StoreCardWaypoint(InsUnit& unit, uint32_t n, double latitude, double longitude) {
    auto store = [&](InsUnit& u) {
        u.Waypoints[n][0] = latitude;
        u.Waypoints[n][1] = longitude;
        u.WaypointDefined[n] = 1;
        RefreshLegIfActive(u, n);
    };
    if (!unit.RemoteLight) {
        store(unit);
        return;
    }
    for (InsUnit& u : ins_state.Units) {
        if (u.RemoteLight) store(u);
    }
}

void StoreCardStation(InsUnit& unit, uint32_t n, double latitude, double longitude, int32_t elevation) {
    unit.DmeStations[n][0] = latitude;
    unit.DmeStations[n][1] = longitude;
    unit.DmeElevation[n] = static_cast<int8_t>(elevation);
    unit.DmeDefined[n] = 1;
}

void AdeuReadLine(InsUnit& unit, CardUnitTables& t) {
    size_t length = 0;
    switch (AdeuNextLine(unit, t.File, &length)) {
        case LineResult::Failed:
            AdeuError(unit, kCardCodeFile);
            return;
        case LineResult::End:
            CardClearError(unit);
            return;
        case LineResult::Line:
            break;
    }
    CardEntry entry{};
    const uint32_t code = AdeuParseLine(unit.CardLine, length, unit.CardKind, &entry);
    if (code != 0) {
        AdeuError(unit, code);
        return;
    }
    if (unit.CardKind == kCardStations) {
        StoreCardStation(unit, entry.Number, entry.Latitude, entry.Longitude, entry.Elevation);
    } else {
        StoreCardWaypoint(unit, entry.Number, entry.Latitude, entry.Longitude);
    }
}

void AdeuOpenCard(InsUnit& unit, CardUnitTables& t) {
    const size_t length = strnlen(unit.CardFileName, sizeof unit.CardFileName);
    // Only a bare file name of the card folder is opened: a name with a folder part (which the
    // listing never gives) would lead out of it.
    const bool bare = length > 0 && std::memchr(unit.CardFileName, '/', length) == nullptr &&
                      std::memchr(unit.CardFileName, '\\', length) == nullptr &&
                      std::memchr(unit.CardFileName, ':', length) == nullptr;
    char path[sizeof kCardFolder + kCardNameSize];
    std::snprintf(path, sizeof path, "%s%.*s", kCardFolder, static_cast<int>(length), unit.CardFileName);
    t.File = bare ? plat::file_open(path, "rt") : nullptr;
    if (t.File == nullptr) {
        AdeuError(unit, kCardCodeFile);
        return;
    }
    unit.CardFile = 1;
}

bool ReadCoordinate(const char* line, const size_t (&columns)[6], size_t count, int32_t limit,
                    double* value) {
    char text[7] = {};
    for (size_t i = 0; i < count; ++i) {
        const char c = line[columns[i]];
        if (!IsDigit(c)) return false;
        text[i] = c;
    }
    return ParseDegMin(text, limit, value);
}

}  // namespace

size_t AdeuTrimLine(char* line, size_t length) {
    if (const void* semi = std::memchr(line, ';', length)) {
        length = static_cast<size_t>(static_cast<const char*>(semi) - line);
    }
    while (length > 0 && IsBlank(line[length - 1])) --length;
    size_t first = 0;
    while (first < length && IsBlank(line[first])) ++first;
    if (first > 0) std::memmove(line, line + first, length - first);
    return length - first;
}

uint32_t AdeuParseLine(const char* line, size_t length, uint32_t kind, CardEntry* entry) {
    const bool station = kind == kCardStations;
    if (length < (station ? kStationLineMin : kWaypointLineMin)) return kCardCodeShortLine;
    if (line[0] < '1' || line[0] > '9') return kCardCodeBadNumber;
    const uint32_t n = static_cast<uint32_t>(line[0] - '0');

    static constexpr size_t kLatitudeColumns[6] = {4, 5, 7, 8, 10, 0};
    static constexpr size_t kLongitudeColumns[6] = {14, 15, 16, 18, 19, 21};
    double latitude = 0.0;
    if ((line[2] != 'N' && line[2] != 'S') ||
        !ReadCoordinate(line, kLatitudeColumns, 5, kLatitudeLimit, &latitude)) {
        return 10 * n + kCardCodeLatitude;
    }
    if (line[2] == 'S') latitude = -latitude;
    double longitude = 0.0;
    if ((line[12] != 'E' && line[12] != 'W') ||
        !ReadCoordinate(line, kLongitudeColumns, 6, kLongitudeLimit, &longitude)) {
        return 10 * n + kCardCodeLongitude;
    }
    if (line[12] == 'W') longitude = -longitude;

    int32_t elevation = 0;
    if (station) {
        // Columns 23 and 24 (only 23 on a 24-character line), blanks around the figure allowed.
        size_t first = 23;
        size_t end = length < 25 ? length : 25;
        while (first < end && IsBlank(line[first])) ++first;
        while (end > first && IsBlank(line[end - 1])) --end;
        if (first == end) return 10 * n + kCardCodeElevation;
        for (size_t i = first; i < end; ++i) {
            if (!IsDigit(line[i])) return 10 * n + kCardCodeElevation;
            elevation = elevation * 10 + (line[i] - '0');
        }
        if (elevation > kStationElevationMax) return 10 * n + kCardCodeElevation;
    }
    entry->Number = n;
    entry->Latitude = latitude;
    entry->Longitude = longitude;
    entry->Elevation = elevation;
    return 0;
}

void CardListBuild(InsUnit& unit) {
    CardUnitTables* t = TablesOf(unit);
    if (t == nullptr || !t->Cards.empty()) return;
    // Ids left in the record by a restored image name nothing here: no card is open.
    if (t->File == nullptr) {
        unit.CardFile = 0;
        unit.CardReading = 0;
    }
    unit.CardList = 0;
    unit.CardCurrent = 0;
    AdeuScanFolder(unit, *t, "*.AWC", "AWC", kCardWaypoints);
    AdeuScanFolder(unit, *t, "*.ADC", "ADC", kCardStations);
    CardSelectNext(unit);
}

void AdeuFreeCardList(InsUnit& unit) {
    CardUnitTables* t = TablesOf(unit);
    if (t == nullptr) return;
    CloseCard(unit, *t);
    unit.CardReading = 0;
    std::vector<AdeuCard>().swap(t->Cards);
    card_reader.LastStepTime = 0;
    unit.CardList = 0;
    ClearSelection(unit);
}

void CardSelectNext(InsUnit& unit) {
    CardUnitTables* t = TablesOf(unit);
    if (t == nullptr || t->Cards.empty()) {
        ClearSelection(unit);
        return;
    }
    const long current = SelectedIndex(unit, *t);
    const size_t next = current < 0 ? 0 : (static_cast<size_t>(current) + 1) % t->Cards.size();
    SelectCard(unit, *t, next);
}

void CardSelectPrev(InsUnit& unit) {
    CardUnitTables* t = TablesOf(unit);
    if (t == nullptr || t->Cards.empty()) {
        ClearSelection(unit);
        return;
    }
    // No selection counts as the first card, so the step goes to the last.
    const long current = SelectedIndex(unit, *t);
    const size_t prev = current <= 0 ? t->Cards.size() - 1 : static_cast<size_t>(current) - 1;
    SelectCard(unit, *t, prev);
}

namespace {

// The reading step itself, out of line: a reader that reads nothing returns before it.
__attribute__((noinline)) void CardReaderRead(InsUnit& unit) {
    CardUnitTables* t = TablesOf(unit);
    if (t == nullptr) return;
    const uint32_t now = plat::wall_time();
    const int64_t since = static_cast<int64_t>(now) - static_cast<int64_t>(card_reader.LastStepTime);
    card_reader.LastStepTime = now;
    if (since < 1) return;

    if (t->File == nullptr) {
        AdeuOpenCard(unit, *t);
    } else if (unit.CardKind == kCardWaypoints || unit.CardKind == kCardStations) {
        AdeuReadLine(unit, *t);
    } else {
        AdeuError(unit, kCardCodeFile);
    }
    unit.CardActivityTime = now;
}

}  // namespace

void CardReaderStep(InsUnit& unit) {
    if (unit.CardReading) CardReaderRead(unit);
}

void CardClearError(InsUnit& unit) {
    unit.CardReading = 0;
    unit.CardError = 0;
    if (CardUnitTables* t = TablesOf(unit)) CloseCard(unit, *t);
    ClearCategory(unit, kCardCodeCategory);
}

size_t CardCount(const InsUnit& unit) {
    const CardUnitTables* t = TablesOf(unit);
    return t == nullptr ? 0 : t->Cards.size();
}

const char* CardNameAt(const InsUnit& unit, size_t index) {
    const CardUnitTables* t = TablesOf(unit);
    return t == nullptr || index >= t->Cards.size() ? nullptr : t->Cards[index].FileName;
}

uint32_t CardKindAt(const InsUnit& unit, size_t index) {
    const CardUnitTables* t = TablesOf(unit);
    return t == nullptr || index >= t->Cards.size() ? 0 : t->Cards[index].Kind;
}
