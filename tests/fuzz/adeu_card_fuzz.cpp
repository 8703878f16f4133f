// Fuzz target: a data card as the ADEU reads it. The first byte picks a waypoint or a DME station
// card, the rest is the card file; the reader takes it a line a wall-clock second to its end or
// its first error, and each line is also handed to the line reader on its own.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "host/gauge.h"
#include "ins/computer/cards.h"
#include "ins/computer/codes.h"
#include "ins/computer/unit.h"
#include "platform/standin.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int32_t GAUGE_STDCALL DllMain(void* module, uint32_t reason, void* reserved);

namespace {

bool ValidCode(uint32_t code) {
    if (code >= kCardCodeBadNumber && code <= kCardCodeFile) return true;
    const uint32_t n = code / 10;
    const uint32_t kind = code % 10;
    return n >= 1 && n <= 9 && kind >= kCardCodeLatitude && kind <= kCardCodeElevation;
}

// The line reader on its own, on a copy exactly as long as the line so a read past it is seen.
void CheckLine(const uint8_t* data, size_t size, uint32_t kind) {
    const auto copy = std::make_unique<char[]>(size == 0 ? 1 : size);
    std::memcpy(copy.get(), data, size);
    const size_t length = AdeuTrimLine(copy.get(), size);
    FUZZ_CHECK(length <= size);
    CardEntry entry{};
    const uint32_t code = AdeuParseLine(copy.get(), length, kind, &entry);
    if (code != 0) {
        FUZZ_CHECK(ValidCode(code));
        return;
    }
    FUZZ_CHECK(entry.Number >= 1 && entry.Number <= 9);
    FUZZ_CHECK(std::fabs(entry.Latitude) <= 90.0 + 1e-9 && std::fabs(entry.Longitude) <= 180.0 + 1e-9);
    FUZZ_CHECK(entry.Elevation >= 0 && entry.Elevation <= kStationElevationMax);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::fresh_platform();
    fuzz::make_folder("Ruvo/Adeu");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const uint32_t kind = (data[0] & 1) ? kCardStations : kCardWaypoints;
    ++data;
    --size;

    // Each line by itself.
    for (size_t start = 0; start <= size;) {
        const void* nl = std::memchr(data + start, '\n', size - start);
        const size_t end = nl != nullptr ? static_cast<size_t>(static_cast<const uint8_t*>(nl) - data) : size;
        CheckLine(data + start, end - start, kind);
        start = end + 1;
    }

    // The whole card through the reader, in a module loaded afresh with just this card listed.
    const char* name = kind == kCardStations ? "card.ADC" : "card.AWC";
    std::remove(fuzz::native(kind == kCardStations ? "Ruvo/Adeu/card.AWC" : "Ruvo/Adeu/card.ADC").c_str());
    fuzz::write_file(std::string("Ruvo/Adeu/") + name, data, size);
    DllMain(nullptr, gauge::kProcessAttach, nullptr);
    InsUnit& unit = ins_state.Units[0];
    FUZZ_CHECK(CardCount(unit) == 1 && unit.CardSelected == 1 && unit.CardKind == kind);
    unit.CardReading = 1;
    // One step opens the card, one takes each line, one finds the end.
    const size_t steps = size + 3;
    for (size_t i = 0; i < steps && unit.CardReading; ++i) {
        plat::standin::advance_ms(1000);
        CardReaderStep(unit);
        FUZZ_CHECK(std::memchr(unit.CardLine, '\0', sizeof unit.CardLine) != nullptr);
    }
    FUZZ_CHECK(unit.CardReading == 0 && unit.CardFile == 0);
    const CodeRow& row = unit.Codes.Rows[kCardCodeCategory];
    if (unit.CardError) {
        FUZZ_CHECK(row.Count == 1 && ValidCode(row.Entries[0].Code));
    } else {
        FUZZ_CHECK(row.Count == 0);
    }
    for (int n = 0; n < 10; ++n) {
        FUZZ_CHECK(std::fabs(unit.Waypoints[n][0]) <= 90.0 + 1e-9 &&
                   std::fabs(unit.Waypoints[n][1]) <= 180.0 + 1e-9);
        FUZZ_CHECK(std::fabs(unit.DmeStations[n][0]) <= 90.0 + 1e-9);
        FUZZ_CHECK(unit.DmeElevation[n] >= 0 && unit.DmeElevation[n] <= kStationElevationMax);
    }
    FUZZ_CHECK(unit.WaypointDefined[0] == 0 && unit.DmeDefined[0] == 0);
    DllMain(nullptr, gauge::kProcessDetach, nullptr);
    return 0;
}
