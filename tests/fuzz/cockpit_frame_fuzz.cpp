// Fuzz target: what the modules read every frame. The full cockpit (every gauge of the aircraft
// module and of the INS) is placed and its windows opened; each input then sets host variables,
// FSUIPC offsets, bytes of the INS shared block (the request bytes among them) and files of the
// data-card folder, clicks the gauges' mouse areas and flies frames.
//
// Input: records of one operation byte and its operands.
//   0 var     token index (1), value (f64, 8): a host variable the modules look up
//   1 offset  offset index (1), count (1), bytes: at an FSUIPC offset the modules read
//   2 shm     offset (u16, 2), byte (1): into the shared block
//   3 card    name length (1), name, content length (1), content: a file in the card folder
//   4 frames  count (1): flies 1..16 frames
//   5 mouse   placement (1), area (1), event (1)
// The token and offset tables are what the cockpit looks up in its first frames, so every index
// names a value a module really reads.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "host/gauge.h"
#include "host/host.h"
#include "ins/shared_block_layout.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

constexpr uint32_t kMaxFrames = 96;
constexpr int kMaxCards = 8;
constexpr char kCardFolder[] = "Ruvo/Adeu";

// Offsets worth steering whether or not the first frames read them: the message mailbox and the
// brakes.
constexpr uint32_t kExtraOffsets[] = {0x6D11, 0x0BC4, 0x0BC6, 0x0BC8};

constexpr uint32_t kMouseEvents[] = {
    gauge::kMouseLeftSingle, gauge::kMouseLeftRelease, gauge::kMouseRightSingle, gauge::kMouseWheelUp,
    gauge::kMouseWheelDown,  gauge::kMouseLeftDrag,    gauge::kMouseRepeat};

struct Tables {
    std::vector<int32_t> tokens;
    std::vector<uint32_t> offsets;
};
Tables tables;

// The cockpit: both modules, every gauge placed (the INS Config first, as a panel places it),
// every window open.
void BuildCockpit() {
    host::reset();
    plat::standin::set_sim_root(fuzz::scratch_root());
    FUZZ_CHECK(host::load_module("jetpanel") >= 0);
    FUZZ_CHECK(host::load_module("inscx") >= 0);
    FUZZ_CHECK(host::place_gauge(1, "inscx!Config") >= 0);
    int window = 1;
    for (const char* module : {"jetpanel", "inscx"}) {
        for (const std::string& g : host::gauge_names(host::find_module(module))) {
            if (g == "Config") continue;
            host::place_gauge(window, std::string(module) + "!" + g);
            window = window % 6 + 1;
        }
    }
    for (int w : host::window_ids()) host::open_window(w);
}

void ClearCards() {
    std::error_code ignored;
    std::filesystem::remove_all(fuzz::native(kCardFolder), ignored);
    fuzz::make_folder(kCardFolder);
}

struct Reader {
    const uint8_t* data;
    size_t size;
    size_t at = 0;
    bool more() const { return at < size; }
    uint8_t byte() { return at < size ? data[at++] : 0; }
    template <class T>
    T value() {
        T v{};
        const size_t n = std::min(sizeof v, size - std::min(at, size));
        std::memcpy(&v, data + at, n);
        at += n;
        return v;
    }
};

// A card file name as a folder listing can hold it: no separators, no NUL, not "." or "..".
std::string CardName(Reader& in) {
    const size_t length = in.byte() % 16 + 1;
    std::string name;
    for (size_t i = 0; i < length && in.more(); ++i) {
        const char c = static_cast<char>(in.byte());
        name += (c == '/' || c == '\\' || c == '\0') ? '_' : c;
    }
    if (name.empty() || name == "." || name == "..") name = "card";
    return name;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    host::set_module_dir(DECK_FUZZ_MODULE_DIR);
    fuzz::make_folder("ruvo");
    ClearCards();

    // What the cockpit reads in its first seconds, parked on the ground with every INS unit's knob
    // turned to NAV.
    BuildCockpit();
    host::set_var(60, 1);
    host::clear_lookup_log();
    plat::standin::clear_fsuipc_log();
    for (const char* msu : {"MSU1", "MSU2", "MSU3"}) {
        const int p = host::find_placement(msu);
        for (int i = 0; p >= 0 && i < 3; ++i)
            host::mouse_tooltip(p, "Rotate ModeSelector Knob one position to the RIGHT",
                                gauge::kMouseLeftSingle);
    }
    host::run_frames(40);
    std::set<int32_t> tokens(host::lookup_log().begin(), host::lookup_log().end());
    std::set<uint32_t> offsets(std::begin(kExtraOffsets), std::end(kExtraOffsets));
    for (const plat::standin::FsuipcRequest& r : plat::standin::fsuipc_log()) {
        if (!r.write) offsets.insert(r.offset);
    }
    tables.tokens.assign(tokens.begin(), tokens.end());
    tables.offsets.assign(offsets.begin(), offsets.end());
    FUZZ_CHECK(!tables.tokens.empty() && !tables.offsets.empty());
    host::reset();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ClearCards();
    BuildCockpit();
    plat::standin::set_fsuipc_logging(false);
    Reader in{data, size};
    uint32_t frames = 0;
    int cards = 0;
    while (in.more() && frames < kMaxFrames) {
        switch (in.byte() % 6) {
            case 0: {
                const int32_t token = tables.tokens[in.byte() % tables.tokens.size()];
                host::set_var(token, in.value<double>());
                break;
            }
            case 1: {
                const uint32_t offset = tables.offsets[in.byte() % tables.offsets.size()];
                const uint32_t count = in.byte() % 8 + 1;
                uint8_t* space = plat::standin::fsuipc_space();
                for (uint32_t i = 0; i < count && offset + i < plat::standin::kFsuipcSpaceSize; ++i)
                    space[offset + i] = in.byte();
                break;
            }
            case 2: {
                const uint32_t offset = in.value<uint16_t>() % kShmBlockSize;
                const uint8_t value = in.byte();
                if (uint8_t* block = plat::standin::mapping_memory(kShmName)) block[offset] = value;
                break;
            }
            case 3: {
                const std::string name = CardName(in);
                const size_t length = in.byte() % 64;
                std::string content;
                for (size_t i = 0; i < length && in.more(); ++i) content += static_cast<char>(in.byte());
                if (cards++ < kMaxCards) fuzz::write_file(std::string(kCardFolder) + "/" + name, content);
                break;
            }
            case 4: {
                const uint32_t count = std::min<uint32_t>(in.byte() % 16 + 1, kMaxFrames - frames);
                host::run_frames(count);
                frames += count;
                break;
            }
            default: {
                const int placements = host::placement_count();
                const int placement = placements > 0 ? in.byte() % placements : 0;
                const int areas = host::mouse_rect_count(placement);
                const int area = areas > 0 ? in.byte() % areas : 0;
                const uint32_t event = kMouseEvents[in.byte() % std::size(kMouseEvents)];
                if (areas > 0) host::mouse(placement, area, event);
                break;
            }
        }
        host::clear_lookup_log();
    }
    host::run_frames(4);
    // Unloading runs every module's shutdown with whatever the frames left.
    host::reset();
    return 0;
}
