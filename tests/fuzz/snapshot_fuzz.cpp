// Fuzz target: the INS immediate-alignment snapshot (".\ruvo\default.iss"), loaded over a running
// module as the MSU's immediate-alignment button loads it; an accepted one is flown for a few
// frames of every unit.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "host/gauge.h"
#include "ins/computer/codes.h"
#include "ins/computer/state_file.h"
#include "ins/computer/unit.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/fuzz/ins_frames.h"

extern "C" int32_t GAUGE_STDCALL DllMain(void* module, uint32_t reason, void* reserved);

namespace {

InsStateBlock running;

bool OnlyFileCode(uint32_t code) {
    for (const InsUnit& u : ins_state.Units) {
        for (uint32_t c = 80; c <= 87; ++c) {
            if ((CodeKind(u, 8, c) != 0) != (c == code)) return false;
        }
    }
    return true;
}

template <size_t N>
bool Terminated(const char (&text)[N]) {
    return std::memchr(text, '\0', N) != nullptr;
}

// What an accepted snapshot promises: the units can run on it, and what this session and its
// panels own is as it was.
void CheckAccepted() {
    for (int i = 0; i < kUnitCount; ++i) {
        const InsUnit& u = ins_state.Units[i];
        const InsUnit& live = running.Units[i];
        FUZZ_CHECK(u.UnitId == static_cast<uint32_t>(i + 1));
        FUZZ_CHECK(u.Present == live.Present && u.CduSlotCounter == live.CduSlotCounter);
        FUZZ_CHECK(u.OperatingMode <= kModeAttitude && u.KnobPosition >= 0 && u.KnobPosition <= 4);
        FUZZ_CHECK(u.Brightness >= 0 && u.Brightness <= 4 && u.DataSelector <= 7 && u.WpDmeNumber <= 9);
        FUZZ_CHECK(u.ShownCategory < static_cast<uint32_t>(kCodeCategories));
        for (const CodeRow& row : u.Codes.Rows) FUZZ_CHECK(row.Count >= 0 && row.Count <= kCodesPerCategory);
        FUZZ_CHECK(u.LegFrom >= -1 && u.LegFrom <= 9 && u.LegTo >= -1 && u.LegTo <= 9);
        FUZZ_CHECK(Terminated(u.LeftDisplay.Text) && Terminated(u.RightDisplay.Text));
        FUZZ_CHECK(Terminated(u.CardFileName) && Terminated(u.CardLine));
        FUZZ_CHECK(u.CardReading == 0 && u.CardFile == 0);
    }
    FUZZ_CHECK(ins_state.MsuCount == running.MsuCount && ins_state.KbdOwner == running.KbdOwner);
    FUZZ_CHECK(ins_state.ConfigInstalled == running.ConfigInstalled);
    FUZZ_CHECK(std::memcmp(ins_state.StatePath, running.StatePath, sizeof running.StatePath) == 0);
    FUZZ_CHECK(std::memcmp(ins_state.SnapshotPath, running.SnapshotPath, sizeof running.SnapshotPath) == 0);
}

// A refused snapshot leaves the state as it was but for the code it raised and the card lists
// made again.
void CheckRefused() {
    static InsStateBlock after;
    after = ins_state;
    for (int i = 0; i < kUnitCount; ++i) {
        InsUnit& a = after.Units[i];
        const InsUnit& r = running.Units[i];
        a.Codes = r.Codes;
        a.ShownCategory = r.ShownCategory;
        a.CodeLevel = r.CodeLevel;
        a.WarnLight = r.WarnLight;
        a.StatusHoldOffTick = r.StatusHoldOffTick;
        a.CardError = r.CardError;
        a.CardList = r.CardList;
        a.CardCurrent = r.CardCurrent;
        a.CardSelected = r.CardSelected;
        a.CardKind = r.CardKind;
        std::memcpy(a.CardFileName, r.CardFileName, sizeof a.CardFileName);
    }
    FUZZ_CHECK(std::memcmp(&after, &running, sizeof after) == 0);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::fresh_platform();
    fuzz::make_folder("ruvo/Adeu");
    fuzz::install_ins_host();
    DllMain(nullptr, gauge::kProcessAttach, nullptr);
    ins_state.ConfigInstalled = 1;
    SetDataFileNames(nullptr);
    StateFileLoad();
    // Two MSUs on the panel and unit 2 holding the keyboard.
    ins_state.Units[0].Present = 1;
    ins_state.Units[1].Present = 1;
    ins_state.Units[1].CduSlotCounter = 2;
    ins_state.MsuCount = 2;
    ins_state.KbdOwner = 2;
    running = ins_state;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ins_state = running;
    fuzz::write_file("ruvo/default.iss", data, size);
    SnapshotLoad();
    // An accepted image brings its own code table (file codes included); a refused one adds 86 to
    // the running table.
    static InsStateBlock image;
    bool accepted = size == sizeof image;
    if (accepted) {
        std::memcpy(&image, data, sizeof image);
        for (int i = 0; i < kUnitCount; ++i) {
            accepted = accepted && std::memcmp(&image.Units[i].Codes, &ins_state.Units[i].Codes,
                                               sizeof image.Units[i].Codes) == 0;
        }
    }
    if (accepted) {
        CheckAccepted();
        for (int i = 0; i < kUnitCount; ++i) {
            FUZZ_CHECK(std::memcmp(image.Units[i].Waypoints, ins_state.Units[i].Waypoints,
                                   sizeof image.Units[i].Waypoints) == 0);
        }
        // The units run on what was loaded.
        fuzz::run_ins_frames(8);
    } else {
        FUZZ_CHECK(OnlyFileCode(86));
        CheckRefused();
    }
    return 0;
}
