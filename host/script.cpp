// The deck script interpreter: one static table of commands, each a routine over the line's words.
#include "host/script.h"

#include <strings.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "host/draw.h"
#include "host/host.h"
#include "host/text.h"
#include "ins/shared_block_layout.h"
#include "platform/fs2audio_api.h"
#include "platform/platform.h"
#include "platform/standin.h"

namespace host {
namespace {

constexpr const char* kSharedBlockName = kShmName;
constexpr uint32_t kSharedBlockSize = kShmBlockSize;
constexpr double kFramesPerSecond = 18.0;
constexpr size_t kMaxListed = 8;  // values of one key shown in a failure

// Thrown inside the interpreter only: stops the script.
struct ScriptError {
    std::string message;
};
// Thrown when a check does not hold, as opposed to a line that cannot be carried out. run_script
// catches the two apart: this one prints the got and want texts and ends with ExpectFailed, a
// ScriptError ends with Error.
struct ExpectFailure {
    std::string got;
    std::string want;
};

// Being noreturn, it may stand at the end of a function that returns a value. It may only be
// called from below run_script's try block, the one place that catches ScriptError.
[[noreturn]] void fail(std::string message) {
    throw ScriptError{std::move(message)};
}

// Everything one script run carries. The line and its words are replaced for each line, while the
// cursors and redraw counts last until `clear` or `reset` changes them. The options and the stream
// are borrowed from the caller of run_script.
struct Run {
    const ScriptOptions* options = nullptr;
    std::ostream* out = nullptr;
    // A view into the script text; commands that take the raw rest of a line cut it from here.
    std::string_view line;
    std::vector<text::Token> t;
    // Frames spent by `run` in the whole script, held against options->max_frames. `reset` does
    // not set it back.
    uint64_t frames_run = 0;
    size_t cue_cursor = 0;    // audio log entries before it were cleared by `clear cues`
    size_t audio_cursor = 0;  // and by `clear audio`
    // Redraw counts of (placement, element) at the last `clear redraws` (none: 0).
    std::map<std::pair<int, int>, uint64_t> redraw_base;
};

// ---------------------------------------------------------------- words and numbers

const text::Token& word(const Run& r, size_t i, const char* usage) {
    // The reference points into r.t, so it holds only until the words of the line change. Asking
    // for a word past the end is how a missing argument is reported, with the usage text of the
    // command.
    if (i >= r.t.size()) fail(std::string("expected: ") + usage);
    return r.t[i];
}

void no_more(const Run& r, size_t n, const char* usage) {
    // n counts the command itself: with n = 2, words 0 and 1 are allowed and word 2 is reported.
    // Commands such as load and set ask this before they act, so a line with a word too many
    // changes nothing there.
    if (r.t.size() > n) fail("unexpected \"" + r.t[n].text + "\" (expected: " + usage + ")");
}

bool keyword(const Run& r, size_t i, const char* k) {
    // False past the end of the line, so optional words can be looked for without checking the
    // length first. A quoted word never matches, which lets a script pass a text such as "at"
    // without it being read as syntax.
    return i < r.t.size() && !r.t[i].quoted && r.t[i].text == k;
}

int32_t int32_word(const Run& r, size_t i, const char* usage) {
    const text::Token& w = word(r, i, usage);
    int32_t v = 0;
    if (!text::parse_int32(w.text, &v)) fail("bad number \"" + w.text + "\"");
    return v;
}

uint32_t uint32_word(const Run& r, size_t i, const char* usage) {
    const text::Token& w = word(r, i, usage);
    uint32_t v = 0;
    if (!text::parse_uint32(w.text, &v)) fail("bad number \"" + w.text + "\"");
    return v;
}

double double_word(const Run& r, size_t i, const char* usage) {
    const text::Token& w = word(r, i, usage);
    double v = 0;
    if (!text::parse_double(w.text, &v)) fail("bad number \"" + w.text + "\"");
    return v;
}

std::string number_text(double v, bool exact = false) {
    char buf[64];
    // Whole numbers below 1e15 print without a decimal point or exponent, so 3.0 shows as 3.
    // Others get 10 significant digits, or 17 when exact, enough for two different doubles never
    // to print alike: 0.1 is then 0.10000000000000001. NaN and infinity fail the first comparison
    // and take the second way.
    if (std::fabs(v) < 1e15 && v == std::trunc(v)) {
        std::snprintf(buf, sizeof buf, "%.0f", v);
    } else {
        std::snprintf(buf, sizeof buf, exact ? "%.17g" : "%.10g", v);
    }
    return buf;
}

std::string quoted(const std::string& s) {
    // A quote or backslash inside the text gets a backslash in front, so the closing quote cannot
    // be mistaken for one that belongs to the text.
    std::string q = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') q += '\\';
        q += c;
    }
    return q + "\"";
}

std::string resolve(const Run& r, const std::string& path) {
    if (path.empty()) fail("empty path");
    // With confine_paths set, the path is judged by its parts alone, without looking at the disk.
    // A part that is exactly .. is refused, so a/../b fails although it would end up inside, while
    // a..b is an ordinary name and passes.
    if (r.options->confine_paths) {
        const std::filesystem::path p(path);
        bool climbs = p.is_absolute();
        for (const auto& part : p) climbs = climbs || part == "..";
        if (climbs) fail("path " + path + " leaves the script's folder");
    }
    // A path with a leading slash, or any path when no base folder is given, is used as written.
    if (path[0] == '/' || r.options->base_dir.empty()) return path;
    return r.options->base_dir + "/" + path;
}

int placement_word(const Run& r, size_t i, const char* usage) {
    const text::Token& w = word(r, i, usage);
    const int p = find_placement(w.text);
    if (p < 0) fail("no gauge " + w.text + " is placed");
    return p;
}

int element_word(const Run& r, size_t i, int placement, const char* usage) {
    const int32_t n = int32_word(r, i, usage);
    const int count = element_count(placement);
    // The placement has to come from placement_word, since the range depends on the gauge: with 5
    // elements the numbers 0 to 4 are accepted. Checking here lets later calls on the element go
    // ahead without a check of their own.
    if (n < 0 || n >= count) {
        fail(placement_name(placement) + " has no element " + std::to_string(n) + " (it has " +
             std::to_string(count) + ")");
    }
    return n;
}

// ---------------------------------------------------------------- typed memory

enum class Num { Unsigned, Signed, Float };
// How a typed value lies in memory: its width in bytes and how the assembled bits are to be read.
struct MemoryType {
    const char* name;
    uint32_t size;
    Num num;
};
// There is no unsigned 8-byte type. The range check in write_typed counts on that, because its
// values are parsed as signed 64-bit numbers.
constexpr MemoryType kMemoryTypes[] = {
    {"u8", 1, Num::Unsigned}, {"i8", 1, Num::Signed},    {"u16", 2, Num::Unsigned},
    {"i16", 2, Num::Signed},  {"u32", 4, Num::Unsigned}, {"i32", 4, Num::Signed},
    {"i64", 8, Num::Signed},  {"f32", 4, Num::Float},    {"f64", 8, Num::Float},
};

// The reference is to an entry of the static table, so a Target may keep its address.
const MemoryType& type_word(const Run& r, size_t i, const char* usage) {
    const text::Token& w = word(r, i, usage);
    for (const MemoryType& m : kMemoryTypes) {
        if (w.text == m.name) return m;
    }
    fail("unknown type \"" + w.text + "\" (u8, i8, u16, i16, u32, i32, i64, f32, f64)");
}

uint32_t offset_word(const Run& r, size_t i, const MemoryType& type, uint32_t limit, const char* usage) {
    const uint32_t offset = uint32_word(r, i, usage);
    // Compares the room left instead of adding offset and size, which could wrap around for an
    // offset near the 32-bit limit. In a space of 65536 bytes a u32 at 65532 has 4 bytes left and
    // passes; at 65533 it has 3 and fails.
    if (offset > limit || limit - offset < type.size) {
        fail("offset " + r.t[i].text + " with " + type.name + " is outside the " + std::to_string(limit) +
             "-byte space");
    }
    return offset;
}

// Little-endian on every platform.
double read_typed(const uint8_t* base, uint32_t offset, const MemoryType& type) {
    // The bytes are put together lowest first, whatever the byte order or alignment rules of the
    // machine: 34 12 read as u16 gives 0x1234.
    uint64_t bits = 0;
    for (uint32_t b = 0; b < type.size; ++b) bits |= uint64_t{base[offset + b]} << (8 * b);
    if (type.num == Num::Float) {
        if (type.size == 4) {
            float f = 0;
            const uint32_t b32 = static_cast<uint32_t>(bits);
            // The bits are copied, not converted: a cast from the integer would give its number,
            // not the float these bits encode.
            std::memcpy(&f, &b32, 4);
            return f;
        }
        double d = 0;
        std::memcpy(&d, &bits, 8);
        return d;
    }
    if (type.num == Num::Signed && type.size < 8) {
        // Fills the bits above a negative narrow number with ones. For an i8 holding 0xFF the sign
        // bit is 0x80, ~((0x80 << 1) - 1) sets the 56 bits above the byte, and the result reads as
        // -1. An 8-byte value has no bits above it to fill.
        const uint64_t sign = uint64_t{1} << (8 * type.size - 1);
        if ((bits & sign) != 0) bits |= ~((sign << 1) - 1);
    }
    // A double holds every integer exactly only up to 2^53, so a larger i64 may come back rounded.
    return type.num == Num::Signed ? static_cast<double>(static_cast<int64_t>(bits))
                                   : static_cast<double>(bits);
}

void write_typed(uint8_t* base, uint32_t offset, const MemoryType& type, const Run& r, size_t value_index,
                 const char* usage) {
    // The value is parsed and checked before the first byte is stored, so a line that fails leaves
    // the memory as it was. The offset must already have gone through offset_word with the same
    // type.
    uint64_t bits = 0;
    if (type.num == Num::Float) {
        const double v = double_word(r, value_index, usage);
        if (type.size == 4) {
            const float f = static_cast<float>(v);
            uint32_t b32 = 0;
            std::memcpy(&b32, &f, 4);
            bits = b32;
        } else {
            std::memcpy(&bits, &v, 8);
        }
    } else {
        const text::Token& w = word(r, value_index, usage);
        int64_t v = 0;
        if (!text::parse_int(w.text, &v)) fail("bad number \"" + w.text + "\"");
        const int shift = static_cast<int>(8 * type.size);
        // For one byte this allows -128 to 127 when signed and 0 to 255 when unsigned. The 8-byte
        // case is decided apart: the parsed number is already a signed 64-bit one, and shifting by
        // 64 would be undefined.
        const bool fits = type.size == 8 ? (type.num == Num::Signed)
                          : type.num == Num::Signed
                              ? v >= -(int64_t{1} << (shift - 1)) && v < (int64_t{1} << (shift - 1))
                              : v >= 0 && v < (int64_t{1} << shift);
        if (!fits) fail(w.text + " does not fit " + type.name);
        bits = static_cast<uint64_t>(v);
    }
    // Lowest byte first, the order read_typed expects.
    for (uint32_t b = 0; b < type.size; ++b) base[offset + b] = static_cast<uint8_t>(bits >> (8 * b));
}

// Looks the block up again on each call rather than keeping the pointer, and stops the script when
// it is not mapped. Code that may run before the mapping exists, such as target_holds, has to ask
// for the mapping itself first.
uint8_t* shared_block() {
    uint8_t* block = plat::standin::mapping_memory(kSharedBlockName);
    if (block == nullptr) fail(std::string("the shared block ") + kSharedBlockName + " is not mapped");
    return block;
}

// ---------------------------------------------------------------- names of events and keys

struct MouseEventName {
    const char* name;
    uint32_t event;
};
// mouse_event_word reads names from this table and mask_text writes them, in this order.
constexpr MouseEventName kMouseEvents[] = {
    {"left", gauge::kMouseLeftSingle},     {"right", gauge::kMouseRightSingle},
    {"wheelup", gauge::kMouseWheelUp},     {"wheeldown", gauge::kMouseWheelDown},
    {"release", gauge::kMouseLeftRelease}, {"drag", gauge::kMouseLeftDrag},
};

// A word that is no name may be a plain number, which lets a script send an event bit, or several
// together, that has no name here.
uint32_t mouse_event_word(const Run& r, size_t i, const char* usage) {
    const text::Token& w = word(r, i, usage);
    for (const MouseEventName& m : kMouseEvents) {
        if (w.text == m.name) return m.event;
    }
    uint32_t v = 0;
    if (!text::parse_uint32(w.text, &v)) {
        fail("unknown mouse event \"" + w.text + "\" (left, right, wheelup, wheeldown, release, drag)");
    }
    return v;
}

// Lists the named bits, so a mask of left and wheelup gives `left,wheelup`. Repeat is added by
// hand because it is not in the table. Bits without a name are not shown, and a mask with no named
// bit gives `none`.
std::string mask_text(uint32_t mask) {
    std::string s;
    auto add = [&s](const char* name) {
        if (!s.empty()) s.push_back(',');
        s.append(name);
    };
    for (const MouseEventName& m : kMouseEvents) {
        if ((mask & m.event) != 0) add(m.name);
    }
    if ((mask & gauge::kMouseRepeat) != 0) add("repeat");
    return s.empty() ? "none" : s;
}

// A key name as pckey takes it, compared without regard to case, and the code pushed for it.
struct KeyName {
    const char* name;
    uint8_t scan_code;
};
// PC keyboard scan codes (set 1, with the extended keys above 0x80).
constexpr KeyName kKeyNames[] = {
    {"ESCAPE", 1},     {"MAIN1", 2},     {"MAIN2", 3},
    {"MAIN3", 4},      {"MAIN4", 5},     {"MAIN5", 6},
    {"MAIN6", 7},      {"MAIN7", 8},     {"MAIN8", 9},
    {"MAIN9", 10},     {"MAIN0", 11},    {"MINUS", 12},
    {"BACKSPACE", 14}, {"TAB", 15},      {"Q", 16},
    {"W", 17},         {"E", 18},        {"R", 19},
    {"T", 20},         {"Y", 21},        {"U", 22},
    {"I", 23},         {"O", 24},        {"P", 25},
    {"ENTER", 28},     {"A", 30},        {"S", 31},
    {"D", 32},         {"F", 33},        {"G", 34},
    {"H", 35},         {"J", 36},        {"K", 37},
    {"L", 38},         {"Z", 44},        {"X", 45},
    {"C", 46},         {"V", 47},        {"B", 48},
    {"N", 49},         {"M", 50},        {"PERIOD", 52},
    {"SPACE", 57},     {"NUMPAD7", 71},  {"NUMPAD8", 72},
    {"NUMPAD9", 73},   {"SUBTRACT", 74}, {"NUMPAD4", 75},
    {"NUMPAD5", 76},   {"NUMPAD6", 77},  {"ADD", 78},
    {"NUMPAD1", 79},   {"NUMPAD2", 80},  {"NUMPAD3", 81},
    {"NUMPAD0", 82},   {"DECIMAL", 83},  {"NUMPADENTER", 156},
    {"DIVIDE", 181},   {"HOME", 199},    {"UP", 200},
    {"PGUP", 201},     {"LEFT", 203},    {"RIGHT", 205},
    {"END", 207},      {"DOWN", 208},    {"PGDN", 209},
    {"INSERT", 210},   {"DELETE", 211},
};

uint8_t scan_code_word(const Run& r, size_t i, const char* usage) {
    const text::Token& w = word(r, i, usage);
    // Names go before numbers. The digit keys are named MAIN0 to MAIN9, so a bare 1 is not the
    // digit key but scan code 1, which the table lists as ESCAPE.
    for (const KeyName& k : kKeyNames) {
        if (strcasecmp(w.text.c_str(), k.name) == 0) return k.scan_code;
    }
    uint32_t v = 0;
    if (!text::parse_uint32(w.text, &v) || v > 255)
        fail("unknown key \"" + w.text + "\" (a scan code or a key name)");
    return static_cast<uint8_t>(v);
}

const char* kind_text(gauge::ElementKind kind) {
    switch (kind) {
        case gauge::ElementKind::StaticImage:
            return "static";
        case gauge::ElementKind::Icon:
            return "icon";
        case gauge::ElementKind::Needle:
            return "needle";
        case gauge::ElementKind::MovingImage:
            return "moving";
        case gauge::ElementKind::String:
            return "string";
        case gauge::ElementKind::Sprite:
            return "sprite";
        case gauge::ElementKind::Slider:
            return "slider";
    }
    // With no default in the switch, a compiler can warn about an enumerator added later and not
    // handled; a value outside the enumeration ends up here.
    return "unknown";
}

// ---------------------------------------------------------------- platform pieces

void need_control(plat::standin::Control piece, const char* what) {
    // Called before a setting is changed or a log is read, so that a script stops with a message
    // naming the piece on a platform that cannot control it.
    if (!plat::standin::can_control(piece))
        fail(std::string("this platform's stand-in cannot steer ") + what);
}

// An audio library entry by its name, with or without the FS2_AUDIO_ in front.
const char* audio_entry_word(const Run& r, size_t i, const char* usage) {
    const text::Token& w = word(r, i, usage);
    constexpr std::string_view kPrefix = "FS2_AUDIO_";
    for (const char* name : fs2audio::kEntryNames) {
        const std::string_view n(name);
        // The lengths are compared before the prefix is cut off, so substr is never asked to start
        // past the end of a name. CREATE_STREAM and FS2_AUDIO_CREATE_STREAM find the same entry,
        // and the full name is returned, the form in which presence looks for it in the log.
        if (w.text == n || (w.text.size() + kPrefix.size() == n.size() && n.substr(kPrefix.size()) == w.text))
            return name;
    }
    fail("unknown audio call \"" + w.text + "\" (an entry of the audio library, such as CREATE_STREAM)");
}

std::string short_entry(const std::string& entry) {
    constexpr std::string_view kPrefix = "FS2_AUDIO_";
    // rfind with position 0 tests only the start of the text; a name without the prefix is
    // returned unchanged.
    return entry.rfind(kPrefix, 0) == 0 ? entry.substr(kPrefix.size()) : entry;
}

// Values the audio library takes as floats are compared as floats.
bool same_float(double got, double want) {
    // A float 0.1 widened to double is not equal to the double 0.1 that a script line parses to;
    // narrowing both sides makes them equal.
    return static_cast<float>(got) == static_cast<float>(want);
}

std::string offset_text(uint32_t offset) {
    char buf[16];
    // At least four digits: 16 gives 0x0010.
    std::snprintf(buf, sizeof buf, "0x%04X", offset);
    return buf;
}

std::string hex_text(const uint8_t* bytes, size_t n) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string s;
    for (size_t i = 0; i < n; ++i) {
        s += kDigits[bytes[i] >> 4];
        s += kDigits[bytes[i] & 15];
    }
    return s;
}

// Bytes written as hex digit pairs over the words from `first` to the end of the line.
std::vector<uint8_t> hex_words(const Run& r, size_t first, const char* usage) {
    // Called only to fail when there is not even one word, so the result is never empty.
    word(r, first, usage);
    std::vector<uint8_t> bytes;
    for (size_t i = first; i < r.t.size(); ++i) {
        const std::string& w = r.t[i].text;
        auto digit = [](char c) {
            return c >= '0' && c <= '9'   ? c - '0'
                   : c >= 'a' && c <= 'f' ? c - 'a' + 10
                   : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                          : -1;
        };
        // Each word stands for whole bytes: `0A1b FF` gives three bytes, while `0A1` is refused
        // for its odd length.
        if (w.empty() || w.size() % 2 != 0) fail("bad hex \"" + w + "\" (pairs of hex digits)");
        for (size_t k = 0; k < w.size(); k += 2) {
            const int hi = digit(w[k]), lo = digit(w[k + 1]);
            if (hi < 0 || lo < 0) fail("bad hex \"" + w + "\" (pairs of hex digits)");
            bytes.push_back(static_cast<uint8_t>(hi * 16 + lo));
        }
    }
    return bytes;
}

// A file the script writes or reads: a relative Windows path that stays below the simulator folder.
const std::string& sim_path_word(const Run& r, size_t i, const char* usage) {
    const text::Token& w = word(r, i, usage);
    const std::string& p = w.text;
    // Refuses an empty path, a leading slash of either kind and a drive such as C: before looking
    // at the parts.
    bool climbs = p.empty() || p[0] == '\\' || p[0] == '/' || (p.size() > 1 && p[1] == ':');
    size_t start = 0;
    // Goes through the parts between slashes of either kind and stops at one that is exactly two
    // dots: `a\..\b` is refused, `a..b` is one ordinary part. After the last part start is one
    // past the size, which ends the loop.
    while (!climbs && start <= p.size()) {
        size_t end = p.find_first_of("\\/", start);
        if (end == std::string::npos) end = p.size();
        climbs = p.compare(start, end - start, "..") == 0;
        start = end + 1;
    }
    if (climbs) fail("path \"" + p + "\" is not below the simulator folder");
    return p;
}

// The whole file, or false when it cannot be read.
bool read_sim_file(const std::string& windows_path, std::vector<uint8_t>* bytes) {
    FILE* f = plat::file_open(windows_path.c_str(), "rb");
    if (f == nullptr) return false;
    // Cleared only once the file is open, so a false return leaves the caller's bytes untouched.
    bytes->clear();
    uint8_t chunk[4096];
    size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, f)) > 0) bytes->insert(bytes->end(), chunk, chunk + got);
    std::fclose(f);
    return true;
}

// The text of a message box as deck shows and compares it: each line break a blank, blanks at
// the end dropped.
std::string box_text(const std::string& text) {
    // The pair \r\n gives one blank, since \r is skipped: `a\r\nb\n` becomes `a b ` and then `a
    // b`. This lets a script compare a box of several lines with a text written on one line.
    std::string s;
    for (char c : text) {
        if (c == '\r') continue;
        s += c == '\n' ? ' ' : c;
    }
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

constexpr const char* kAudioUsage = "audio CALL [handle H] [value V] [text TEXT] [result R]";

// ---------------------------------------------------------------- targets of print and expect

enum class Kind {
    // A new kind has to be entered by hand in parse_target and in is_numeric, is_presence or the
    // switch of print_target; the order of the enumerators decides nothing.
    Var,
    Named,
    Offset,
    Shm,
    Element,
    Text,
    Hidden,
    Image,
    Redraws,
    Color,
    Frame,  // values
    Key,
    Toggle,
    Cue,
    File,
    Audio,
    Box,
    FsuipcWrite,  // presence
    Gauge,
    Gauges,
    Rects,
    Keys,
    Toggles,
    Cues,
    Lookups,
    AudioLog,
    Boxes,
    FsuipcLog,
    Clock,  // print only
};

// A parsed target, filled by parse_target and then only read. Which fields count depends on the
// kind; the has_ flags tell an option that was not given from one given as zero or empty.
struct Target {
    Kind kind = Kind::Var;
    // The target much as the script wrote it, for messages and printed lines.
    std::string label;
    int32_t token = 0;
    std::string name;
    // Points into kMemoryTypes. Null for an fsuipc write given without a type, which is then
    // compared over the width of each logged write.
    const MemoryType* type = nullptr;
    uint32_t offset = 0;
    int placement = -1;
    int element = 0;
    uint32_t id = 0;
    bool has_value = false;
    uint32_t value = 0;
    // cue: volume and stream; audio: handle, value, text and result; box: text; fsuipc write: value
    bool has_volume = false, has_stream = false, has_handle = false, has_number = false, has_text = false,
         has_result = false;
    // Shared by the volume of a cue, the value of an audio call and the value of a floating-point
    // fsuipc write; a target is only ever one of these.
    double number = 0;
    // For a cue, handle holds the stream number.
    uint32_t handle = 0, result = 0;
    std::string text;
    int64_t write_value = 0;
};

constexpr const char* kTargetUsage =
    "var TOKEN | named NAME | offset TYPE OFFSET | shm TYPE OFFSET | element|text|hidden|image|redraws|color "
    "GAUGE N | frame | key ID [VALUE] | toggle ID | cue NAME [volume V] [stream S] | file PATH | audio CALL "
    "[handle H] [value V] [text TEXT] [result R] | box TITLE [TEXT] | fsuipc write OFFSET [[TYPE] VALUE] | "
    "gauge GAUGE | gauges | rects GAUGE | keys | toggles | cues | lookups | audio | boxes | fsuipc | clock";

// Reads option pairs in any order and returns the index of the first word it does not take. With
// `expect audio CREATE_STREAM handle 3` i is 1, the options start at word 3 and 5 is returned.
size_t parse_audio_target(const Run& r, size_t i, Target* t) {
    t->kind = Kind::Audio;
    // The full entry name goes into name for comparing with the log; the label keeps the spelling
    // of the script.
    t->name = audio_entry_word(r, i + 1, kAudioUsage);
    t->label = "audio " + r.t[i + 1].text;
    size_t next = i + 2;
    while (next < r.t.size()) {
        // An option already seen does not match again, so its second appearance ends the loop and
        // is left for the caller to report as a word too many.
        const bool handle = keyword(r, next, "handle") && !t->has_handle;
        const bool value = keyword(r, next, "value") && !t->has_number;
        const bool text = keyword(r, next, "text") && !t->has_text;
        const bool result = keyword(r, next, "result") && !t->has_result;
        if (handle) {
            t->has_handle = true;
            t->handle = uint32_word(r, next + 1, kAudioUsage);
        } else if (value) {
            t->has_number = true;
            t->number = double_word(r, next + 1, kAudioUsage);
        } else if (text) {
            t->has_text = true;
            t->text = word(r, next + 1, kAudioUsage).text;
        } else if (result) {
            t->has_result = true;
            t->result = uint32_word(r, next + 1, kAudioUsage);
        } else {
            break;
        }
        t->label += " " + r.t[next].text + " " + (text ? host::quoted(t->text) : r.t[next + 1].text);
        next += 2;
    }
    return next;
}

// Parses the target starting at word i; returns the index after it.
size_t parse_target(const Run& r, size_t i, Target* t) {
    // Words are checked here and not when the target is used, so a bad one is reported before
    // anything is printed, compared or run. What follows the returned index, such as a wanted
    // value, is up to the caller.
    const text::Token& w = word(r, i, kTargetUsage);
    const std::string& k = w.text;
    t->label = k;
    // The gauge has to be found first, because the range of element numbers depends on it.
    auto gauge_element = [&](Kind kind) {
        t->kind = kind;
        t->placement = placement_word(r, i + 1, "GAUGE N");
        t->element = element_word(r, i + 2, t->placement, "GAUGE N");
        t->label = k + " " + r.t[i + 1].text + " " + r.t[i + 2].text;
        return i + 3;
    };
    if (k == "var") {
        t->kind = Kind::Var;
        t->token = int32_word(r, i + 1, "var TOKEN");
        t->label = "var " + r.t[i + 1].text;
        return i + 2;
    }
    if (k == "named") {
        t->kind = Kind::Named;
        t->name = word(r, i + 1, "named NAME").text;
        t->label = "named " + t->name;
        return i + 2;
    }
    if (k == "offset" || k == "shm") {
        t->kind = k == "offset" ? Kind::Offset : Kind::Shm;
        // The type comes first because its size decides the last offset that still fits.
        t->type = &type_word(r, i + 1, "offset|shm TYPE OFFSET");
        const uint32_t limit = k == "offset" ? plat::standin::kFsuipcSpaceSize : kSharedBlockSize;
        t->offset = offset_word(r, i + 2, *t->type, limit, "offset|shm TYPE OFFSET");
        t->label = k + " " + t->type->name + " " + r.t[i + 2].text;
        return i + 3;
    }
    if (k == "element") return gauge_element(Kind::Element);
    if (k == "text") return gauge_element(Kind::Text);
    if (k == "hidden") return gauge_element(Kind::Hidden);
    if (k == "image") return gauge_element(Kind::Image);
    if (k == "redraws") return gauge_element(Kind::Redraws);
    if (k == "color") return gauge_element(Kind::Color);
    // audio and fsuipc as the last word of the line mean the whole log; with another word after
    // them they fall through to the forms that look for one call or one write.
    if (k == "frame" || k == "gauges" || k == "keys" || k == "toggles" || k == "cues" || k == "lookups" ||
        k == "boxes" || k == "clock" || ((k == "audio" || k == "fsuipc") && i + 1 == r.t.size())) {
        t->kind = k == "frame"     ? Kind::Frame
                  : k == "gauges"  ? Kind::Gauges
                  : k == "keys"    ? Kind::Keys
                  : k == "toggles" ? Kind::Toggles
                  : k == "cues"    ? Kind::Cues
                  : k == "lookups" ? Kind::Lookups
                  : k == "boxes"   ? Kind::Boxes
                  : k == "audio"   ? Kind::AudioLog
                  : k == "fsuipc"  ? Kind::FsuipcLog
                                   : Kind::Clock;
        if (t->kind == Kind::FsuipcLog) need_control(plat::standin::Control::FsuipcLog, "the FSUIPC log");
        return i + 1;
    }
    if (k == "audio") return parse_audio_target(r, i, t);
    if (k == "box") {
        t->kind = Kind::Box;
        t->name = word(r, i + 1, "box TITLE [TEXT]").text;
        t->label = "box " + host::quoted(t->name);
        // The text is optional and has no keyword, so whatever word follows the title is taken as
        // it. Without it the title alone decides.
        if (i + 2 < r.t.size()) {
            t->has_text = true;
            t->text = r.t[i + 2].text;
            t->label += " " + host::quoted(t->text);
            return i + 3;
        }
        return i + 2;
    }
    if (k == "fsuipc") {
        constexpr const char* kUsage = "fsuipc write OFFSET [[TYPE] VALUE]";
        need_control(plat::standin::Control::FsuipcLog, "the FSUIPC log");
        if (!keyword(r, i + 1, "write")) fail(std::string("expected: ") + kUsage);
        t->kind = Kind::FsuipcWrite;
        t->offset = uint32_word(r, i + 2, kUsage);
        if (t->offset >= plat::standin::kFsuipcSpaceSize)
            fail("offset " + r.t[i + 2].text + " is outside the 65536-byte space");
        t->label = "fsuipc write " + r.t[i + 2].text;
        size_t next = i + 3;
        if (next < r.t.size()) {
            // An unquoted word that is not an integer must be a type name. In `fsuipc write 100
            // u16 5` the word u16 sets the type and 5 is the value; in `fsuipc write 100 5` the
            // type stays null. A fraction needs its type first: a bare 1.5 is looked up as a type
            // and refused.
            if (!r.t[next].quoted && !text::parse_int(r.t[next].text, &t->write_value)) {
                t->type = &type_word(r, next, kUsage);
                t->label += std::string(" ") + t->type->name;
                ++next;
            }
            t->has_value = true;
            const text::Token& v = word(r, next, kUsage);
            if (t->type != nullptr && t->type->num == Num::Float) {
                t->number = double_word(r, next, kUsage);
            } else if (!text::parse_int(v.text, &t->write_value)) {
                fail("bad number \"" + v.text + "\"");
            }
            t->label += " " + v.text;
            ++next;
        }
        return next;
    }
    if (k == "key") {
        t->kind = Kind::Key;
        t->id = uint32_word(r, i + 1, "key ID [VALUE]");
        t->label = "key " + r.t[i + 1].text;
        if (i + 2 < r.t.size()) {
            t->has_value = true;
            const text::Token& v = r.t[i + 2];
            int64_t n = 0;
            // Accepts both the signed and the unsigned way to write 32 bits: -1 and 4294967295 are
            // stored as the same value.
            if (!text::parse_int(v.text, &n) || n < INT32_MIN || n > UINT32_MAX)
                fail("bad number \"" + v.text + "\"");
            t->value = static_cast<uint32_t>(n);
            t->label += " " + v.text;
            return i + 3;
        }
        return i + 2;
    }
    if (k == "toggle") {
        t->kind = Kind::Toggle;
        t->id = uint32_word(r, i + 1, "toggle ID");
        t->label = "toggle " + r.t[i + 1].text;
        return i + 2;
    }
    if (k == "cue") {
        constexpr const char* kUsage = "cue NAME [volume V] [stream S]";
        t->kind = Kind::Cue;
        t->name = word(r, i + 1, kUsage).text;
        t->label = k + " " + t->name;
        size_t next = i + 2;
        // The same scheme as for audio calls: options in either order, each at most once, and the
        // first other word ends the target. The volume goes into number and the stream into
        // handle.
        while (next < r.t.size()) {
            if (keyword(r, next, "volume") && !t->has_volume) {
                t->has_volume = true;
                t->number = double_word(r, next + 1, kUsage);
            } else if (keyword(r, next, "stream") && !t->has_stream) {
                t->has_stream = true;
                t->handle = uint32_word(r, next + 1, kUsage);
            } else {
                break;
            }
            // Word next + 1 is known to exist here, because reading the option's number would have
            // failed without it.
            t->label += " " + r.t[next].text + " " + r.t[next + 1].text;
            next += 2;
        }
        return next;
    }
    if (k == "file") {
        t->kind = Kind::File;
        t->name = word(r, i + 1, "file PATH").text;
        t->label = k + " " + t->name;
        return i + 2;
    }
    if (k == "gauge" || k == "rects") {
        t->kind = k == "gauge" ? Kind::Gauge : Kind::Rects;
        t->placement = placement_word(r, i + 1, "gauge|rects GAUGE");
        t->label = k + " " + r.t[i + 1].text;
        return i + 2;
    }
    fail("unknown target \"" + k + "\" (" + kTargetUsage + ")");
}

// Reads the live value at the moment of the call, so one parsed target can be asked again after
// each frame, as `run until` does. The kind must be one that is_numeric accepts; others end in the
// failure at the bottom.
double numeric_value(const Target& t) {
    switch (t.kind) {
        case Kind::Var:
            return var(t.token);
        case Kind::Named:
            return named(t.name);
        case Kind::Offset:
            // parse_target has already checked that the offset and the width fit the space.
            return read_typed(plat::standin::fsuipc_space(), t.offset, *t.type);
        case Kind::Shm:
            return read_typed(shared_block(), t.offset, *t.type);
        case Kind::Element:
            return element_value(t.placement, t.element);
        case Kind::Hidden:
            return element_hidden(t.placement, t.element) ? 1 : 0;
        case Kind::Image:
            return element_image(t.placement, t.element);
        case Kind::Redraws:
            return static_cast<double>(element_redraws(t.placement, t.element));
        case Kind::Color: {
            const gauge::Element* e = element(t.placement, t.element);
            // The kind is checked before the cast, since the text_color field belongs to the
            // string element's own structure.
            if (e->kind != gauge::ElementKind::String) fail(t.label + " is not a string element");
            return reinterpret_cast<const gauge::StringElement*>(e)->text_color;
        }
        case Kind::Frame:
            return static_cast<double>(frame_count());
        default:
            break;
    }
    fail("internal: not a number target");
}

// print, expect and `run until` choose their way by this list, which has to agree with the cases
// of numeric_value.
bool is_numeric(Kind k) {
    return k == Kind::Var || k == Kind::Named || k == Kind::Offset || k == Kind::Shm || k == Kind::Element ||
           k == Kind::Hidden || k == Kind::Image || k == Kind::Redraws || k == Kind::Color ||
           k == Kind::Frame;
}

// These are the kinds presence has a case for, and the ones `expect no` can be used with.
bool is_presence(Kind k) {
    return k == Kind::Key || k == Kind::Toggle || k == Kind::Cue || k == Kind::File || k == Kind::Audio ||
           k == Kind::Box || k == Kind::FsuipcWrite;
}

// Cues are the play calls in the audio log; the interpreter keeps no separate record of them.
bool is_play(const plat::standin::AudioCall& c) {
    return c.entry == "FS2_AUDIO_PLAY_SOUND";
}

size_t cue_start(Run& r) {
    // Cues and audio calls come out of one log, so `clear cues` only moves this cursor and leaves
    // the entries for the audio targets. A cursor beyond the end means that the log has been
    // emptied since, and reading starts at its beginning again.
    const size_t size = plat::standin::audio_log().size();
    if (r.cue_cursor > size) r.cue_cursor = 0;  // the log was reset under us
    return r.cue_cursor;
}

size_t audio_start(Run& r) {
    // Works as cue_start does but with a cursor of its own, so clearing the one list leaves the
    // other as it was.
    const size_t size = plat::standin::audio_log().size();
    if (r.audio_cursor > size) r.audio_cursor = 0;
    return r.audio_cursor;
}

std::string audio_call_text(const plat::standin::AudioCall& c) {
    // Gives for example `PLAY_SOUND handle 2 text "gear" value 0.5 result 0`; a call without text
    // leaves that part out.
    std::string s = short_entry(c.entry) + " handle " + std::to_string(c.handle);
    if (!c.text.empty()) s += " text " + quoted(c.text);
    return s + " value " + number_text(c.value) + " result " + std::to_string(c.result);
}

// A write carries the value when its bytes, read as the type asked for (or as a little-endian
// integer of the write's size, signed or not), equal it.
bool fsuipc_write_matches(const plat::standin::FsuipcRequest& q, const Target& t) {
    if (t.type != nullptr) {
        // A write shorter than the type cannot hold the value. Of a longer one only the first
        // bytes, as many as the type has, are compared.
        if (q.data.size() < t.type->size) return false;
        const double got = read_typed(q.data.data(), 0, *t.type);
        // For f32 the wanted number is rounded to float before comparing, because the written
        // bytes hold a float; the double 0.1 would otherwise never match.
        return t.type->num == Num::Float
                   ? got == (t.type->size == 4 ? static_cast<float>(t.number) : t.number)
                   : got == static_cast<double>(t.write_value);
    }
    // Without a type the bytes are read as one integer, and more than 8 would not fit into the 64
    // bits used for it.
    if (q.data.empty() || q.data.size() > 8) return false;
    uint64_t bits = 0;
    for (size_t b = 0; b < q.data.size(); ++b) bits |= uint64_t{q.data[b]} << (8 * b);
    // Ones over the width of the write, 0xFF for one byte. Eight bytes are a case apart because a
    // shift by 64 is undefined.
    const uint64_t mask = q.data.size() == 8 ? ~uint64_t{0} : (uint64_t{1} << (8 * q.data.size())) - 1;
    // The low bits must be equal and the number must fit the width, read as unsigned or signed.
    // One byte 0xFF matches 255 and -1; 511 has the same low byte but exceeds the mask 255, and
    // -257 lies below -128, so neither matches.
    return (static_cast<uint64_t>(t.write_value) & mask) == bits &&
           (t.write_value >= 0 ? static_cast<uint64_t>(t.write_value) <= mask
                               : t.write_value >= -static_cast<int64_t>(mask / 2) - 1);
}

// Whether the target is there, and a description of what there is.
bool presence(Run& r, const Target& t, std::string* seen) {
    // Each case fills *seen whichever way it answers, because `expect` reports it when the target
    // is not there and `expect no` when it is.
    switch (t.kind) {
        case Kind::Key: {
            std::vector<uint32_t> values;
            bool found = false;
            for (const KeyEventRecord& k : key_log()) {
                if (k.id != t.id) continue;
                // Values sent under this id are listed even when they are not the one asked for,
                // so that a failure shows what came instead. The list stops at eight, while the
                // search goes on to the end of the log.
                if (values.size() < kMaxListed) values.push_back(k.value);
                found = found || !t.has_value || k.value == t.value;
            }
            if (values.empty()) {
                *seen = "key " + std::to_string(t.id) + " not sent";
            } else {
                *seen = "key " + std::to_string(t.id) + " sent with";
                for (uint32_t v : values) {
                    seen->push_back(' ');
                    // Shown as signed, so 4294967295 appears as -1.
                    seen->append(std::to_string(static_cast<int32_t>(v)));
                }
            }
            return found;
        }
        case Kind::Toggle: {
            for (const WindowToggleRecord& w : window_toggle_log()) {
                if (w.window_id == t.id) {
                    *seen = "window " + std::to_string(t.id) + " toggled";
                    return true;
                }
            }
            *seen = "window " + std::to_string(t.id) + " not toggled";
            return false;
        }
        case Kind::Cue: {
            const auto& log = plat::standin::audio_log();
            std::string played;
            size_t listed = 0;
            std::string as_asked;  // the cue played, but not with the volume or stream asked for
            // Starts behind the entries that `clear cues` put aside.
            for (size_t i = cue_start(r); i < log.size(); ++i) {
                if (!is_play(log[i])) continue;
                if (log[i].text == t.name) {
                    // An option that was not given matches anything. One play that fits is enough,
                    // whatever else was played around it.
                    const bool volume = !t.has_volume || same_float(log[i].value, t.number);
                    const bool stream = !t.has_stream || log[i].handle == t.handle;
                    if (volume && stream) {
                        *seen = "cue " + t.name + " played" +
                                (t.has_volume ? " volume " + number_text(log[i].value) : "") +
                                (t.has_stream ? " stream " + std::to_string(log[i].handle) : "");
                        return true;
                    }
                    if (listed++ < kMaxListed) {
                        as_asked += " volume " + number_text(log[i].value) + " stream " +
                                    std::to_string(log[i].handle) + ";";
                    }
                    continue;
                }
                if (listed++ < kMaxListed) played += " " + log[i].text;
            }
            if (!as_asked.empty()) {
                // The entries each end in a semicolon; the last one is dropped.
                as_asked.pop_back();
                *seen = "cue " + t.name + " played with" + as_asked;
                return false;
            }
            *seen = "cue " + t.name + " not played" + (played.empty() ? "" : " (played:" + played + ")");
            return false;
        }
        case Kind::Audio: {
            const auto& log = plat::standin::audio_log();
            std::string calls;
            size_t listed = 0;
            for (size_t i = audio_start(r); i < log.size(); ++i) {
                const plat::standin::AudioCall& c = log[i];
                if (c.entry != t.name) continue;
                // All the options given have to match within one call; two calls that each fit a
                // part do not count.
                const bool match = (!t.has_handle || c.handle == t.handle) &&
                                   (!t.has_number || same_float(c.value, t.number)) &&
                                   (!t.has_text || c.text == t.text) &&
                                   (!t.has_result || c.result == t.result);
                if (match) {
                    *seen = "audio " + audio_call_text(c);
                    return true;
                }
                // Each entry goes in behind a semicolon and a blank, and the first semicolon is
                // cut off again below, which leaves `audio calls A; B`.
                if (listed++ < kMaxListed) calls += "; " + audio_call_text(c);
            }
            *seen = calls.empty() ? "audio " + short_entry(t.name) + " not called"
                                  : "audio calls" + calls.substr(1);
            return false;
        }
        case Kind::Box: {
            std::string titles;
            size_t listed = 0;
            for (const plat::standin::MessageBoxCall& b : plat::standin::message_boxes()) {
                // box_text has joined the lines of the message, so the script's text is compared
                // with that form and not with the raw one.
                if (b.title == t.name && (!t.has_text || box_text(b.text) == t.text)) {
                    *seen = "box " + quoted(b.title) + " " + quoted(box_text(b.text));
                    return true;
                }
                if (listed++ < kMaxListed) titles += "; " + quoted(b.title) + " " + quoted(box_text(b.text));
            }
            *seen = titles.empty() ? "no message boxes" : "boxes" + titles.substr(1);
            return false;
        }
        case Kind::FsuipcWrite: {
            std::string values;
            size_t listed = 0;
            for (const plat::standin::FsuipcRequest& q : plat::standin::fsuipc_log()) {
                // A write is found only by the offset it starts at; one that starts lower and runs
                // over this offset does not count.
                if (!q.write || q.offset != t.offset) continue;
                const bool match = !t.has_value || fsuipc_write_matches(q, t);
                if (match) {
                    *seen = "fsuipc write " + offset_text(q.offset) + " " +
                            hex_text(q.data.data(), q.data.size());
                    return true;
                }
                if (listed++ < kMaxListed) values += " " + hex_text(q.data.data(), q.data.size());
            }
            *seen = values.empty() ? "no fsuipc write at " + offset_text(t.offset)
                                   : "fsuipc writes at " + offset_text(t.offset) + ":" + values;
            return false;
        }
        case Kind::File: {
            const bool exists = plat::file_exists(t.name.c_str());
            *seen = "file " + t.name + (exists ? " exists" : " missing");
            return exists;
        }
        default:
            break;
    }
    fail("internal: not a presence target");
}

// Prints one line for the gauge and one for each element, headed by the number that the element,
// text, hidden, image, redraws and color targets take.
void print_gauge(const Run& r, int p) {
    std::ostream& out = *r.out;
    out << placement_name(p) << " in window " << placement_window(p)
        << (window_open(placement_window(p)) ? " (open)" : " (closed)") << ": " << element_count(p)
        << " elements, " << mouse_rect_count(p) << " mouse rectangles\n";
    for (int n = 0; n < element_count(p); ++n) {
        const gauge::Element* e = element(p, n);
        out << "  " << n << " " << kind_text(e->kind);
        if (e->kind == gauge::ElementKind::String) {
            char color[16];
            // Only the low 24 bits are shown, as six hex digits; anything above them is masked
            // off.
            std::snprintf(color, sizeof color, "%06X",
                          reinterpret_cast<const gauge::StringElement*>(e)->text_color & 0xFFFFFFu);
            out << " " << quoted(element_text(p, n)) << " value " << number_text(element_value(p, n))
                << " color " << color << " redraws " << element_redraws(p, n);
        } else {
            out << " value " << number_text(element_value(p, n)) << " image " << element_image(p, n);
        }
        if (e->kind == gauge::ElementKind::Sprite)
            out << " offset " << number_text(element_offset(p, n, false)) << " "
                << number_text(element_offset(p, n, true));
        if (element_hidden(p, n)) out << " hidden";
        out << "\n";
    }
}

// The numbers printed are the ones `mouse GAUGE RECT` takes. Parent and end entries are numbered
// along with the others.
void print_rects(const Run& r, int p) {
    std::ostream& out = *r.out;
    out << placement_name(p) << ": " << mouse_rect_count(p) << " mouse rectangles\n";
    for (int i = 0; i < mouse_rect_count(p); ++i) {
        const gauge::MouseRect* m = mouse_rect(p, i);
        // Whatever is none of the three types tested here is shown as an event rectangle.
        const char* type = m->type == gauge::MouseRectType::Parent      ? "parent"
                           : m->type == gauge::MouseRectType::ParentEnd ? "end"
                           : m->type == gauge::MouseRectType::ChildFunc ? "child"
                                                                        : "event";
        out << "  " << i << " " << type;
        if (m->type != gauge::MouseRectType::ParentEnd) {
            out << " " << m->x << " " << m->y << " " << m->width << "x" << m->height;
            if (m->tooltip != nullptr) out << " " << quoted(m->tooltip);
        }
        if (m->type == gauge::MouseRectType::ChildFunc || m->type == gauge::MouseRectType::ChildEvent) {
            out << " takes " << mask_text(m->event_mask);
        }
        if (m->type == gauge::MouseRectType::ChildEvent) out << " sends " << m->key_event;
        out << "\n";
    }
}

void print_target(Run& r, const Target& t) {
    std::ostream& out = *r.out;
    // Number and presence targets are dealt with first, so the switch below needs only the kinds
    // that are left over.
    if (is_numeric(t.kind)) {
        // An unregistered variable is printed as such and does not stop the script, whereas
        // cmd_expect counts it as a failure.
        if (t.kind == Kind::Named && !named_exists(t.name)) {
            out << t.label << " (not registered)\n";
            return;
        }
        out << t.label << " = " << number_text(numeric_value(t)) << "\n";
        return;
    }
    if (is_presence(t.kind)) {
        // For a key each matching event is listed with its frame. The other presence targets print
        // the one-line answer of presence, whether it found something or not.
        if (t.kind == Kind::Key) {
            bool any = false;
            for (const KeyEventRecord& k : key_log()) {
                if (k.id != t.id || (t.has_value && k.value != t.value)) continue;
                out << "key " << k.id << " value " << static_cast<int32_t>(k.value) << " at frame " << k.frame
                    << "\n";
                any = true;
            }
            if (!any) out << t.label << ": not sent\n";
            return;
        }
        std::string seen;
        presence(r, t, &seen);
        out << seen << "\n";
        return;
    }
    switch (t.kind) {
        case Kind::Text:
            out << t.label << " = " << quoted(element_text(t.placement, t.element)) << "\n";
            return;
        case Kind::Gauge:
            print_gauge(r, t.placement);
            return;
        case Kind::Rects:
            print_rects(r, t.placement);
            return;
        case Kind::Gauges: {
            int n = 0;
            for (int p = 0; p < placement_count(); ++p) {
                // Placements without a name are left out and not counted, so `no gauges placed`
                // can appear although placement_count is above zero.
                if (placement_name(p).empty()) continue;
                out << placement_name(p) << " in window " << placement_window(p)
                    << (window_open(placement_window(p)) ? " (open)" : " (closed)") << "\n";
                ++n;
            }
            if (n == 0) out << "no gauges placed\n";
            return;
        }
        case Kind::Keys:
            for (const KeyEventRecord& k : key_log()) {
                out << "key " << k.id << " value " << static_cast<int32_t>(k.value) << " at frame " << k.frame
                    << "\n";
            }
            if (key_log().empty()) out << "no key events\n";
            return;
        case Kind::Toggles:
            for (const WindowToggleRecord& w : window_toggle_log()) {
                out << "toggle " << w.window_id << " at frame " << w.frame << "\n";
            }
            if (window_toggle_log().empty()) out << "no window toggles\n";
            return;
        case Kind::Cues: {
            const auto& log = plat::standin::audio_log();
            bool any = false;
            for (size_t i = cue_start(r); i < log.size(); ++i) {
                if (!is_play(log[i])) continue;
                out << "cue " << log[i].text << " stream " << log[i].handle << " volume "
                    << number_text(log[i].value) << "\n";
                any = true;
            }
            if (!any) out << "no cues played\n";
            return;
        }
        case Kind::AudioLog: {
            const auto& log = plat::standin::audio_log();
            for (size_t i = audio_start(r); i < log.size(); ++i)
                out << "audio " << audio_call_text(log[i]) << "\n";
            // Tests for an empty range, not an empty log: after `clear audio` the older entries
            // are still there but are no longer shown.
            if (audio_start(r) == log.size()) out << "no audio calls\n";
            return;
        }
        case Kind::Boxes:
            for (const plat::standin::MessageBoxCall& b : plat::standin::message_boxes())
                out << "box " << quoted(b.title) << " " << quoted(box_text(b.text)) << "\n";
            if (plat::standin::message_boxes().empty()) out << "no message boxes\n";
            return;
        case Kind::FsuipcLog:
            for (const plat::standin::FsuipcRequest& q : plat::standin::fsuipc_log()) {
                out << "exchange " << q.exchange << (q.write ? " write " : " read ") << offset_text(q.offset)
                    << " size " << q.size << " " << hex_text(q.data.data(), q.data.size()) << "\n";
            }
            if (plat::standin::fsuipc_log().empty()) out << "no fsuipc exchanges\n";
            return;
        case Kind::Lookups: {
            out << "lookups:";
            for (int32_t token : lookup_log()) out << " " << token;
            out << "\n";
            return;
        }
        case Kind::Clock: {
            const plat::LocalTime lt = plat::local_time();
            char buf[160];
            std::snprintf(buf, sizeof buf,
                          "frame %llu, simulation %s s, local %04u-%02u-%02u %02u:%02u:%02u.%03u, wall %u",
                          static_cast<unsigned long long>(frame_count()), number_text(var(604)).c_str(),
                          lt.year, lt.month, lt.day, lt.hour, lt.minute, lt.second, lt.millisecond,
                          plat::wall_time());
            out << buf << "\n";
            return;
        }
        default:
            break;
    }
    fail("internal: unknown target");
}

// ---------------------------------------------------------------- commands

void cmd_echo(Run& r) {
    *r.out << text::rest_after(r.line, r.t[0]) << "\n";
}

void cmd_load(Run& r) {
    const text::Token& w = word(r, 1, "load MODULE");
    no_more(r, 2, "load MODULE");
    // A word with a slash is a file path and is resolved like the script's other paths; without
    // one it goes to load_module as it stands. Scripts with confined paths may use only the second
    // form.
    const bool by_path = w.text.find('/') != std::string::npos;
    if (by_path && r.options->confine_paths) fail("modules load by name only here");
    const std::string path = by_path ? resolve(r, w.text) : w.text;
    if (load_module(path) < 0) fail(last_error());
}

int module_word(const Run& r, size_t i, const char* usage) {
    const text::Token& w = word(r, i, usage);
    const int m = find_module(w.text);
    if (m < 0) fail("module " + w.text + " is not loaded");
    return m;
}

void cmd_unload(Run& r) {
    const int m = module_word(r, 1, "unload MODULE");
    no_more(r, 2, "unload MODULE");
    unload_module(m);
}

void cmd_reset(Run& r) {
    no_more(r, 1, "reset");
    reset();
    // Log positions and redraw counts from before the reset would not fit what comes after it.
    // frames_run stays, so a script does not gain more frames by resetting.
    r.cue_cursor = 0;
    r.audio_cursor = 0;
    r.redraw_base.clear();
}

void cmd_list(Run& r) {
    const int m = module_word(r, 1, "list MODULE");
    no_more(r, 2, "list MODULE");
    const std::vector<std::string> names = gauge_names(m);
    for (const std::string& n : names) *r.out << n << "\n";
    if (names.empty()) *r.out << "(" << r.t[1].text << " has no gauges)\n";
}

void cmd_open(Run& r) {
    const int32_t w = int32_word(r, 1, "open WINDOW");
    no_more(r, 2, "open WINDOW");
    open_window(w);
}

void cmd_close(Run& r) {
    const int32_t w = int32_word(r, 1, "close WINDOW");
    no_more(r, 2, "close WINDOW");
    close_window(w);
}

// Pictures are output: a relative path is taken from the folder deck runs in, not the script's.
void cmd_draw(Run& r) {
    const int32_t w = int32_word(r, 1, "draw WINDOW FILE");
    const text::Token& file = word(r, 2, "draw WINDOW FILE");
    no_more(r, 3, "draw WINDOW FILE");
    // Called only for its checks; the path it returns, based on the script's folder, is not the
    // one drawn to.
    resolve(r, file.text);  // the same rules for a path as everywhere else
#if !defined(DECK_DRAWS_PICTURES)
    // A build without the drawing library says so and goes on, so a scenario's checks still run.
    *r.out << "draw " << w << " " << file.text << ": skipped, this build draws no pictures\n";
    return;
#endif
    const std::filesystem::path path(file.text);
    std::error_code ec;
    // The form with an error code does not throw. run_script catches only its own two exception
    // types, so a filesystem exception would leave the interpreter.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    if (!draw_window(w, file.text)) fail(last_error());
}

constexpr const char* kPlaceUsage = "place WINDOW GAUGE [at X Y] [params TEXT]";

// The words are those of a gauge line in a panel file with the window in front, and place_gauge
// gets them in the same way: a null pointer when the word params is missing, and a text, possibly
// empty, when it is there.
void cmd_place(Run& r) {
    const int32_t window = int32_word(r, 1, kPlaceUsage);
    const std::string& gauge_name = word(r, 2, kPlaceUsage).text;
    size_t next = 3;
    int32_t x = 0, y = 0;
    // `place 1 M!G at 10 20` has at in word 3, so x and y are words 4 and 5 and next becomes 6.
    if (keyword(r, next, "at")) {
        x = int32_word(r, next + 1, kPlaceUsage);
        y = int32_word(r, next + 2, kPlaceUsage);
        next += 3;
    }
    std::string params;
    bool has_params = false;
    if (next < r.t.size()) {
        if (!keyword(r, next, "params"))
            fail("unexpected \"" + r.t[next].text + "\" (expected: " + kPlaceUsage + ")");
        params = std::string(text::rest_after(r.line, r.t[next]));
        has_params = true;
    }
    if (place_gauge(window, gauge_name, has_params ? params.c_str() : nullptr, x, y) < 0) fail(last_error());
}

void cmd_panel(Run& r) {
    const text::Token& w = word(r, 1, "panel FILE");
    no_more(r, 2, "panel FILE");
    if (!load_panel_file(resolve(r, w.text))) fail(last_error());
}

void cmd_root(Run& r) {
    const text::Token& w = word(r, 1, "root FOLDER");
    no_more(r, 2, "root FOLDER");
    const std::string path = resolve(r, w.text);
    std::error_code ec;
    // Checked first, so that the simulator folder is not switched to a path that is missing or is
    // a file.
    if (!std::filesystem::is_directory(path, ec)) fail("no folder " + path);
    plat::standin::set_sim_root(path);
}

constexpr const char* kSetUsage =
    "set var TOKEN VALUE | set named NAME VALUE | set offset|shm TYPE OFFSET VALUE | set registry KEY VALUE "
    "DATA";

// A registry key path (1 to 255 characters) or value name (0 to 255: "" is the key's default value).
const std::string& registry_word(const Run& r, size_t i, bool key, const char* usage) {
    const std::string& w = word(r, i, usage).text;
    if ((key && w.empty()) || w.size() > 255)
        fail(std::string("a registry ") + (key ? "key has 1" : "value name has 0") + " to 255 characters");
    return w;
}

// Each branch reads its words and rules out extra ones before it changes anything; for the two
// memory forms write_typed still parses the value before it stores it.
void cmd_set(Run& r) {
    const text::Token& what = word(r, 1, kSetUsage);
    if (what.text == "var") {
        const int32_t token = int32_word(r, 2, kSetUsage);
        const double value = double_word(r, 3, kSetUsage);
        no_more(r, 4, kSetUsage);
        set_var(token, value);
    } else if (what.text == "named") {
        const std::string& name = word(r, 2, kSetUsage).text;
        const double value = double_word(r, 3, kSetUsage);
        no_more(r, 4, kSetUsage);
        if (name.empty() || name.size() > 256) fail("a variable name has 1 to 256 characters");
        set_named(name, value);
    } else if (what.text == "offset") {
        const MemoryType& type = type_word(r, 2, kSetUsage);
        const uint32_t offset = offset_word(r, 3, type, plat::standin::kFsuipcSpaceSize, kSetUsage);
        no_more(r, 5, kSetUsage);
        write_typed(plat::standin::fsuipc_space(), offset, type, r, 4, kSetUsage);
    } else if (what.text == "shm") {
        const MemoryType& type = type_word(r, 2, kSetUsage);
        const uint32_t offset = offset_word(r, 3, type, kSharedBlockSize, kSetUsage);
        no_more(r, 5, kSetUsage);
        write_typed(shared_block(), offset, type, r, 4, kSetUsage);
    } else if (what.text == "registry") {
        const std::string& key = registry_word(r, 2, true, kSetUsage);
        const std::string& name = registry_word(r, 3, false, kSetUsage);
        const std::string& data = word(r, 4, kSetUsage).text;
        no_more(r, 5, kSetUsage);
        need_control(plat::standin::Control::Registry, "the registry");
        // Stored as an installer writes a string value: with its terminating zero.
        plat::standin::set_registry_value(key, name, data + std::string(1, '\0'));
    } else {
        fail("unknown \"set " + what.text + "\" (expected: " + kSetUsage + ")");
    }
}

void cmd_remove(Run& r) {
    constexpr const char* kUsage = "remove registry KEY VALUE";
    if (!keyword(r, 1, "registry")) fail(std::string("expected: ") + kUsage);
    const std::string& key = registry_word(r, 2, true, kUsage);
    const std::string& name = registry_word(r, 3, false, kUsage);
    no_more(r, 4, kUsage);
    need_control(plat::standin::Control::Registry, "the registry");
    // Removing a value that is not there stops the script, so a misspelled key or name does not go
    // unnoticed.
    if (!plat::standin::remove_registry_value(key, name))
        fail("no registry value " + quoted(name) + " under " + key);
}

void cmd_write(Run& r) {
    constexpr const char* kUsage = "write file PATH TEXT | write file PATH hex BYTES";
    if (!keyword(r, 1, "file")) fail(std::string("expected: ") + kUsage);
    const std::string& path = sim_path_word(r, 2, kUsage);
    std::string bytes;
    // Only an unquoted hex starts the byte form; `write file a.txt "hex"` writes the three
    // letters. Text is written as it is, with no line end or zero added.
    if (keyword(r, 3, "hex")) {
        const std::vector<uint8_t> hex = hex_words(r, 4, kUsage);
        bytes.assign(hex.begin(), hex.end());
    } else {
        bytes = word(r, 3, kUsage).text;
        no_more(r, 4, kUsage);
    }
    // The folders on the way are made, as an installer or an earlier run would have left them.
    const std::filesystem::path native(plat::standin::resolve_path(path));
    std::error_code ec;
    if (native.has_parent_path()) std::filesystem::create_directories(native.parent_path(), ec);
    FILE* f = plat::file_open(path.c_str(), "wb");
    if (f == nullptr) fail("cannot write " + path);
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose can fail when the last buffered bytes cannot be written out, so both results count.
    // It stands first in the test so that the file is closed even after a short write.
    if (std::fclose(f) != 0 || !written) fail("cannot write " + path);
}

void cmd_audio(Run& r) {
    constexpr const char* kUsage = "audio absent|missing CALL|nodevice|normal";
    // absent and nodevice set the same mode, so the later line wins. Each missing line adds one
    // entry to the list and leaves the mode alone; normal replaces the whole configuration and so
    // undoes all of them.
    plat::standin::AudioConfig& config = plat::standin::audio_config();
    if (keyword(r, 1, "absent")) {
        no_more(r, 2, kUsage);
        need_control(plat::standin::Control::AudioLibrary, "the audio library");
        config.mode = plat::standin::AudioMode::Absent;
    } else if (keyword(r, 1, "missing")) {
        const char* entry = audio_entry_word(r, 2, kUsage);
        no_more(r, 3, kUsage);
        need_control(plat::standin::Control::AudioLibrary, "the audio library");
        config.missing_entries.push_back(entry);
    } else if (keyword(r, 1, "nodevice")) {
        no_more(r, 2, kUsage);
        need_control(plat::standin::Control::AudioDevice, "the audio devices");
        config.mode = plat::standin::AudioMode::NoDevice;
    } else if (keyword(r, 1, "normal")) {
        no_more(r, 2, kUsage);
        config = {};
    } else {
        fail(std::string("expected: ") + kUsage);
    }
}

void cmd_fsuipc(Run& r) {
    constexpr const char* kUsage = "fsuipc absent|failing|normal";
    const bool absent = keyword(r, 1, "absent"), failing = keyword(r, 1, "failing");
    if (!absent && !failing && !keyword(r, 1, "normal")) fail(std::string("expected: ") + kUsage);
    no_more(r, 2, kUsage);
    need_control(plat::standin::Control::FsuipcMode, "FSUIPC");
    plat::standin::set_fsuipc_mode(absent    ? plat::standin::FsuipcMode::Absent
                                   : failing ? plat::standin::FsuipcMode::Failing
                                             : plat::standin::FsuipcMode::Present);
}

void cmd_keyboard(Run& r) {
    constexpr const char* kUsage = "keyboard fail create|acquire|normal";
    const bool create = keyword(r, 2, "create"), acquire = keyword(r, 2, "acquire");
    // The way back is `keyboard fail normal`: the word fail is needed in all three forms.
    if (!keyword(r, 1, "fail") || (!create && !acquire && !keyword(r, 2, "normal")))
        fail(std::string("expected: ") + kUsage);
    no_more(r, 3, kUsage);
    need_control(plat::standin::Control::KeyboardMode, "the keyboard");
    plat::standin::KeyboardSetup& setup = plat::standin::keyboard_setup();
    // Both results are set each time, so `keyboard fail acquire` also ends an earlier `keyboard
    // fail create`.
    setup.create_result = create ? plat::kKbdErrCreate : plat::kKbdOk;
    setup.acquire_result = acquire ? plat::kKbdErrAcquire : plat::kKbdOk;
}

void cmd_mapping(Run& r) {
    constexpr const char* kUsage = "mapping fail create|view|normal";
    const bool create = keyword(r, 2, "create"), view = keyword(r, 2, "view");
    if (!keyword(r, 1, "fail") || (!create && !view && !keyword(r, 2, "normal")))
        fail(std::string("expected: ") + kUsage);
    no_more(r, 3, kUsage);
    need_control(plat::standin::Control::MappingMode, "the named mappings");
    // One mode covers both steps, so a new line replaces the earlier one and `mapping fail normal`
    // ends either failure.
    plat::standin::set_mapping_mode(create ? plat::standin::MappingMode::CreateFails
                                    : view ? plat::standin::MappingMode::MapFails
                                           : plat::standin::MappingMode::Works);
}

void cmd_seed(Run& r) {
    const uint32_t seed = uint32_word(r, 1, "seed N");
    no_more(r, 2, "seed N");
    need_control(plat::standin::Control::RandomSeed, "the modules' random generator");
    plat::c_srand(seed);
}

void cmd_fault(Run& r) {
    constexpr const char* kUsage = "fault lookup TOKEN";
    if (!keyword(r, 1, "lookup")) fail(std::string("expected: ") + kUsage);
    const int32_t token = int32_word(r, 2, kUsage);
    no_more(r, 3, kUsage);
    // A fault outside a guard ends the process, which a script from outside must not be able to ask for.
    if (r.options->confine_paths) fail("fault is not for scripts from outside");
    fault_next_lookup(token);
}

void cmd_clock(Run& r) {
    if (!keyword(r, 1, "auto")) fail("expected: clock auto");
    no_more(r, 2, "clock auto");
    release_clock_vars();
}

void cmd_key(Run& r) {
    const uint32_t id = uint32_word(r, 1, "key ID [VALUE]");
    uint32_t value = 0;
    // Without a value the event carries 0. A negative one is sent as its 32-bit pattern, so -5
    // becomes 4294967291.
    if (r.t.size() > 2) {
        int64_t v = 0;
        if (!text::parse_int(r.t[2].text, &v) || v < INT32_MIN || v > UINT32_MAX) {
            fail("bad number \"" + r.t[2].text + "\"");
        }
        value = static_cast<uint32_t>(v);
    }
    no_more(r, 3, "key ID [VALUE]");
    send_key_event(id, value);
}

constexpr const char* kMouseUsage =
    "mouse GAUGE RECT|\"TOOLTIP\" EVENT [at X Y] [refused] | mouse GAUGE at X Y EVENT [refused] | "
    "mouse GAUGE RECT EVENT hold | mouse up";

// `mouse ... refused`: the event must find no rectangle to take it; nothing is delivered.
void expect_refused(int p, int taker, uint32_t event) {
    // A closed window is an error in the script and not a refusal, so the check cannot pass merely
    // because the window was never opened.
    if (!window_open(placement_window(p))) {
        fail("window " + std::to_string(placement_window(p)) + " of " + placement_name(p) + " is not open");
    }
    // The taker is the number of the rectangle that would receive the event, or negative for none,
    // and only none is what `refused` asks for.
    if (taker >= 0) {
        throw ExpectFailure{"rectangle " + std::to_string(taker) + " takes " + mask_text(event), "refused"};
    }
}

void cmd_mouse(Run& r) {
    // The length is tested too, so a longer line whose gauge happens to be called up is still read
    // as an ordinary mouse line.
    if (r.t.size() == 2 && keyword(r, 1, "up")) return mouse_release();
    // Hold is read only in the five-word form and only with a rectangle number; neither a tooltip
    // nor a point goes with it.
    const bool held = r.t.size() == 5 && keyword(r, 4, "hold");
    if (held) {
        const int p = placement_word(r, 1, kMouseUsage);
        int32_t index = -1;
        const text::Token& rect = word(r, 2, kMouseUsage);
        if (rect.quoted || !text::parse_int32(rect.text, &index) || index < 0 || index >= mouse_rect_count(p))
            fail(placement_name(p) + " has no mouse rectangle " + rect.text);
        if (!mouse_hold(p, index, mouse_event_word(r, 3, kMouseUsage))) fail(last_error());
        return;
    }
    const bool refused = r.t.size() > 2 && keyword(r, r.t.size() - 1, "refused");
    // With refused taken off, the rest has the same form as an ordinary mouse line, so one parser
    // serves both. The next line is split into r.t anew.
    if (refused) r.t.pop_back();
    const int p = placement_word(r, 1, kMouseUsage);
    bool ok = false;
    if (keyword(r, 2, "at")) {
        const gauge::PixPoint point{int32_word(r, 3, kMouseUsage), int32_word(r, 4, kMouseUsage)};
        const uint32_t event = mouse_event_word(r, 5, kMouseUsage);
        no_more(r, 6, kMouseUsage);
        // Asks which rectangle would take the event instead of sending it.
        if (refused) return expect_refused(p, mouse_point_target(p, point, event), event);
        ok = mouse_point(p, point, event);
    } else {
        const text::Token& rect = word(r, 2, kMouseUsage);
        const uint32_t event = mouse_event_word(r, 3, kMouseUsage);
        int32_t index = -1;
        // A quoted word is always a tooltip, so "3" looks for that text while 3 is a rectangle
        // number. An unquoted word that is no number is a tooltip too.
        const bool by_index = !rect.quoted && text::parse_int32(rect.text, &index);
        bool has_point = false;
        gauge::PixPoint point{};
        if (keyword(r, 4, "at")) {
            point = {int32_word(r, 5, kMouseUsage), int32_word(r, 6, kMouseUsage)};
            has_point = true;
            no_more(r, 7, kMouseUsage);
        } else {
            no_more(r, 4, kMouseUsage);
        }
        if (by_index) {
            if (index < 0 || index >= mouse_rect_count(p)) {
                fail(placement_name(p) + " has no mouse rectangle " + rect.text + " (it has " +
                     std::to_string(mouse_rect_count(p)) + ")");
            }
            if (refused) return expect_refused(p, mouse_target(p, index, event), event);
            ok = has_point ? mouse_at(p, index, event, point) : mouse(p, index, event);
        } else {
            if (has_point) fail("a point goes with a rectangle number, not a tooltip");
            if (refused) {
                // Finds the first rectangle whose tooltip is exactly the text, passing over those
                // without one. A tooltip that is not found is an error, since a refusal has to be
                // about a rectangle that exists.
                int found = -1;
                for (int k = 0; k < mouse_rect_count(p) && found < 0; ++k) {
                    const char* tip = mouse_rect(p, k)->tooltip;
                    if (tip != nullptr && rect.text == tip) found = k;
                }
                if (found < 0)
                    fail("no mouse rectangle of " + placement_name(p) + " has the tooltip " +
                         quoted(rect.text));
                return expect_refused(p, mouse_target(p, found, event), event);
            }
            ok = mouse_tooltip(p, rect.text, event);
        }
    }
    if (!ok) fail(last_error());
}

void cmd_pckey(Run& r) {
    const uint8_t code = scan_code_word(r, 1, "pckey KEY [down|up]");
    if (keyword(r, 2, "down")) {
        plat::standin::keyboard_push(code, true);
    } else if (keyword(r, 2, "up")) {
        plat::standin::keyboard_push(code, false);
    } else if (r.t.size() == 2) {
        // The key alone means a full stroke, pressed and then released.
        plat::standin::keyboard_push(code, true);
        plat::standin::keyboard_push(code, false);
    } else {
        fail("expected: pckey KEY [down|up]");
    }
    no_more(r, 3, "pckey KEY [down|up]");
}

constexpr const char* kRunUsage =
    "run N [frames] | run N s | run until TARGET VALUE [~ TOLERANCE] [within N s]";
constexpr double kRunUntilSeconds = 3600;  // how long `run until` waits when not told

// Whether a number target holds its value now; a shared block not mapped yet or a named variable
// not registered yet does not.
bool target_holds(const Target& t, double want, double tolerance, double* got) {
    // These two cases are tested before numeric_value, which would stop the script for an unmapped
    // block; during a wait that only means not yet. *got is left alone in both.
    if (t.kind == Kind::Shm && plat::standin::mapping_memory(kSharedBlockName) == nullptr) return false;
    if (t.kind == Kind::Named && !named_exists(t.name)) return false;
    *got = numeric_value(t);
    // NaN never holds, since a comparison with it is false.
    return std::fabs(*got - want) <= tolerance;
}

void cmd_run_until(Run& r) {
    Target t;
    // Words 0 and 1 are run and until. In `run until var 5 1 ~ 0.1 within 10 s` the target ends
    // before word 4, the value is word 4, the tolerance word 6 and the seconds word 8.
    size_t next = parse_target(r, 2, &t);
    if (!is_numeric(t.kind)) fail("cannot run until " + t.label + " (a number target)");
    const double want = double_word(r, next, kRunUsage);
    double tolerance = 0;
    ++next;
    if (keyword(r, next, "~")) {
        tolerance = double_word(r, next + 1, kRunUsage);
        if (tolerance < 0) fail("a tolerance is not negative");
        next += 2;
    }
    double seconds = kRunUntilSeconds;
    if (keyword(r, next, "within")) {
        seconds = double_word(r, next + 1, kRunUsage);
        if (!keyword(r, next + 2, "s")) fail(std::string("expected: ") + kRunUsage);
        // The bound of 1e15 frames keeps the product within what llround can return.
        if (seconds < 0 || seconds * kFramesPerSecond > 1e15)
            fail("bad number of seconds \"" + r.t[next + 1].text + "\"");
        next += 3;
    }
    no_more(r, next, kRunUsage);
    const uint64_t limit = static_cast<uint64_t>(std::llround(seconds * kFramesPerSecond));
    double got = 0;
    // The target is tested before the first frame and again after each one. With a limit of 36
    // that is up to 37 tests and 36 frames; `within 0 s` tests once and runs none. Frames go one
    // by one so that the script goes on at the very frame where the value first holds.
    for (uint64_t n = 0;; ++n) {
        if (target_holds(t, want, tolerance, &got)) return;
        if (n == limit) break;
        // Draws on the same allowance as a plain `run`, but frame by frame, since how many are
        // needed is not known beforehand.
        if (r.frames_run >= r.options->max_frames)
            fail("more frames than a script may run (" + std::to_string(r.options->max_frames) + ")");
        ++r.frames_run;
        run_frames(1);
    }
    // got is only filled when there was a value to read, so the two cases of target_holds are
    // asked again here. The message then says `no value` instead of a number left from an earlier
    // frame.
    const bool has_value =
        !(t.kind == Kind::Shm && plat::standin::mapping_memory(kSharedBlockName) == nullptr) &&
        !(t.kind == Kind::Named && !named_exists(t.name));
    throw ExpectFailure{(has_value ? number_text(got, true) : std::string("no value")) + " at frame " +
                            std::to_string(frame_count()) + ", " + number_text(seconds) + " s on",
                        number_text(want, true) +
                            (tolerance > 0 ? " ~ " + number_text(tolerance, true) : "") + " within " +
                            number_text(seconds) + " s"};
}

void cmd_run(Run& r) {
    if (keyword(r, 1, "until")) {
        cmd_run_until(r);
        return;
    }
    uint64_t frames = 0;
    // Any of four spellings marks the first word as seconds. Fractions are allowed there, whereas
    // a count of frames must be whole: 0.5 s gives 9 frames.
    if (keyword(r, 2, "s") || keyword(r, 2, "sec") || keyword(r, 2, "seconds") || keyword(r, 2, "second")) {
        const double seconds = double_word(r, 1, kRunUsage);
        if (seconds < 0 || seconds * kFramesPerSecond > 1e15)
            fail("bad number of seconds \"" + r.t[1].text + "\"");
        frames = static_cast<uint64_t>(std::llround(seconds * kFramesPerSecond));
    } else {
        int64_t n = 0;
        const text::Token& w = word(r, 1, kRunUsage);
        if (!text::parse_int(w.text, &n) || n < 0) fail("bad number of frames \"" + w.text + "\"");
        if (r.t.size() > 2 && !keyword(r, 2, "frames") && !keyword(r, 2, "frame")) {
            fail("unexpected \"" + r.t[2].text + "\" (expected: " + kRunUsage + ")");
        }
        frames = static_cast<uint64_t>(n);
    }
    no_more(r, 3, kRunUsage);
    // frames_run is cut to the maximum before it is subtracted, so the difference cannot go below
    // zero and wrap. With a maximum of 100 and 90 used, 10 more are accepted and 11 are refused
    // before a single frame runs.
    if (frames > r.options->max_frames - std::min(r.frames_run, r.options->max_frames)) {
        fail("more frames than a script may run (" + std::to_string(r.options->max_frames) + ")");
    }
    r.frames_run += frames;
    while (frames > 0) {
        // run_frames gets a 32-bit count, so a larger number is handed over in pieces.
        const uint32_t chunk = static_cast<uint32_t>(std::min<uint64_t>(frames, UINT32_MAX));
        run_frames(chunk);
        frames -= chunk;
    }
}

void cmd_kinematics(Run& r) {
    if (keyword(r, 1, "on")) {
        set_kinematics(true);
    } else if (keyword(r, 1, "off")) {
        set_kinematics(false);
    } else {
        fail("expected: kinematics on|off");
    }
    no_more(r, 2, "kinematics on|off");
}

constexpr const char* kClearUsage = "clear keys|cues|toggles|lookups|audio|boxes|fsuipc|redraws";

void cmd_clear(Run& r) {
    const text::Token& w = word(r, 1, kClearUsage);
    no_more(r, 2, kClearUsage);
    if (w.text == "keys") {
        clear_key_log();
    } else if (w.text == "cues") {
        // The log is shared with the audio targets, so clearing cues only remembers how far it has
        // grown; cue_start begins there.
        r.cue_cursor = plat::standin::audio_log().size();
    } else if (w.text == "toggles") {
        clear_window_toggle_log();
    } else if (w.text == "lookups") {
        clear_lookup_log();
    } else if (w.text == "audio") {
        r.audio_cursor = plat::standin::audio_log().size();
    } else if (w.text == "boxes") {
        plat::standin::message_boxes().clear();
    } else if (w.text == "fsuipc") {
        need_control(plat::standin::Control::FsuipcLog, "the FSUIPC log");
        plat::standin::clear_fsuipc_log();
    } else if (w.text == "redraws") {
        r.redraw_base.clear();
        // Takes down the present count of each element, so `expect redraws GAUGE N +K` can work
        // out the difference. A gauge placed later has no entry and counts from 0.
        for (int p = 0; p < placement_count(); ++p) {
            for (int n = 0; n < element_count(p); ++n) r.redraw_base[{p, n}] = element_redraws(p, n);
        }
    } else {
        fail(std::string("expected: ") + kClearUsage);
    }
}

void cmd_print(Run& r) {
    Target t;
    const size_t next = parse_target(r, 1, &t);
    no_more(r, next, kTargetUsage);
    print_target(r, t);
}

constexpr size_t kListShown = 32;  // entries of a list shown in a failure

// Builds one line such as `keys: 65580=0 65580=1`, or `keys: none` for an empty list. A list of 40
// shows 32 entries and then `... (40 in all)`. The show function turns an item into text, which
// lets one routine serve both the log and the wanted list.
template <class List, class Show>
std::string list_text(const char* what, const List& list, Show&& show) {
    std::string s = what;
    s += ":";
    size_t n = 0;
    for (const auto& item : list) {
        if (n++ == kListShown) {
            s += " ... (" + std::to_string(list.size()) + " in all)";
            break;
        }
        s += " " + show(item);
    }
    return list.size() == 0 ? s + " none" : s;
}

// `expect lookups TOKEN ...` and `expect keys ID[=VALUE] ...`: the whole log, in order.
void expect_list(Run& r, size_t i) {
    if (r.t[i].text == "lookups") {
        // With no tokens behind it, `expect lookups` asks for an empty log. Order and repeats
        // count, as the two lists are compared entry by entry.
        std::vector<int32_t> want;
        for (size_t k = i + 1; k < r.t.size(); ++k)
            want.push_back(int32_word(r, k, "expect lookups TOKEN ..."));
        const std::vector<int32_t>& got = lookup_log();
        if (got != want) {
            auto show = [](int32_t v) { return std::to_string(v); };
            throw ExpectFailure{list_text("lookups", got, show), list_text("lookups", want, show)};
        }
        return;
    }
    struct Want {
        uint32_t id;
        bool has_value;
        uint32_t value;
        std::string text;
    };
    std::vector<Want> want;
    for (size_t k = i + 1; k < r.t.size(); ++k) {
        const std::string& w = r.t[k].text;
        const size_t eq = w.find('=');
        // Without an equals sign find gives npos, has_value is false and the substr below takes
        // the whole word as the id. `65580=1` splits into id 65580 and value 1, while `65580`
        // accepts any value.
        Want x{0, eq != std::string::npos, 0, w};
        if (!text::parse_uint32(std::string_view(w).substr(0, eq), &x.id)) fail("bad number \"" + w + "\"");
        if (x.has_value) {
            int64_t v = 0;
            if (!text::parse_int(std::string_view(w).substr(eq + 1), &v) || v < INT32_MIN || v > UINT32_MAX)
                fail("bad number \"" + w + "\"");
            x.value = static_cast<uint32_t>(v);
        }
        want.push_back(x);
    }
    const std::vector<KeyEventRecord>& got = key_log();
    // Equal lengths are settled first, so the loop can index both lists by the same k.
    bool same = got.size() == want.size();
    for (size_t k = 0; same && k < got.size(); ++k) {
        same = got[k].id == want[k].id && (!want[k].has_value || got[k].value == want[k].value);
    }
    if (!same) {
        throw ExpectFailure{list_text("keys", got,
                                      [](const KeyEventRecord& k) {
                                          return std::to_string(k.id) + "=" +
                                                 std::to_string(static_cast<int32_t>(k.value));
                                      }),
                            list_text("keys", want, [](const Want& w) { return w.text; })};
    }
}

// `expect file PATH size N` and `expect file PATH bytes OFFSET HEX`.
void expect_file_content(Run& r, const Target& t, size_t next) {
    constexpr const char* kUsage = "expect file PATH size N | expect file PATH bytes OFFSET HEX";
    // Checks the path word, which stands just before next, and stops the script if it leaves the
    // simulator folder. This has to come before the file is read; the result is not needed because
    // t.name holds the same path.
    sim_path_word(r, next - 1, kUsage);
    std::vector<uint8_t> bytes;
    // A missing file is reported only after the other words are parsed, so a malformed line is an
    // error even when the file is not there.
    const bool exists = read_sim_file(t.name, &bytes);
    if (keyword(r, next, "size")) {
        const uint32_t want = uint32_word(r, next + 1, kUsage);
        no_more(r, next + 2, kUsage);
        if (!exists) throw ExpectFailure{"file " + t.name + " missing", "size " + std::to_string(want)};
        if (bytes.size() != want)
            throw ExpectFailure{"size " + std::to_string(bytes.size()), "size " + std::to_string(want)};
        return;
    }
    const uint32_t offset = uint32_word(r, next + 1, kUsage);
    const std::vector<uint8_t> want = hex_words(r, next + 2, kUsage);
    const std::string want_text =
        "bytes at " + std::to_string(offset) + ": " + hex_text(want.data(), want.size());
    if (!exists) throw ExpectFailure{"file " + t.name + " missing", want_text};
    // How many of the wanted bytes the file has from offset on. A 10-byte file asked for 4 bytes
    // at 8 has 2; an offset at or past the end has 0.
    const size_t have = offset < bytes.size() ? std::min(bytes.size() - offset, want.size()) : 0;
    // memcmp runs only when all the wanted bytes are there. As want is never empty, the offset is
    // then inside the file.
    if (have != want.size() || std::memcmp(bytes.data() + offset, want.data(), have) != 0) {
        // The start is cut to the file's size, so an offset beyond the end yields no bytes and no
        // pointer outside the buffer.
        std::string got = "bytes at " + std::to_string(offset) + ": " +
                          hex_text(bytes.data() + std::min<size_t>(offset, bytes.size()), have);
        if (have < want.size()) got += " (the file ends at " + std::to_string(bytes.size()) + ")";
        throw ExpectFailure{got, want_text};
    }
}

void cmd_expect(Run& r) {
    size_t i = 1;
    // An optional `no` moves the target one word to the right. Forms that cannot be negated are
    // refused below before their check is made.
    const bool negate = keyword(r, 1, "no");
    if (negate) i = 2;
    if (keyword(r, i, "lookups") || keyword(r, i, "keys")) {
        if (negate) fail("\"expect no\" goes with key, toggle, cue, audio, box, fsuipc and file");
        expect_list(r, i);
        return;
    }
    Target t;
    const size_t next = parse_target(r, i, &t);
    if (t.kind == Kind::File && (keyword(r, next, "size") || keyword(r, next, "bytes"))) {
        if (negate) fail("\"expect no file\" takes no size or bytes");
        expect_file_content(r, t, next);
        return;
    }
    // A plus sign asks for the redraws since the last `clear redraws`, a plain number for the
    // total.
    if (t.kind == Kind::Redraws && next < r.t.size() && !r.t[next].quoted &&
        r.t[next].text.rfind('+', 0) == 0) {
        uint32_t k = 0;
        if (!text::parse_uint32(std::string_view(r.t[next].text).substr(1), &k))
            fail("bad number \"" + r.t[next].text + "\"");
        no_more(r, next + 1, "expect redraws GAUGE N +K");
        if (negate) fail("\"expect no\" goes with key, toggle, cue, audio, box, fsuipc and file");
        const uint64_t total = element_redraws(t.placement, t.element);
        const auto base = r.redraw_base.find({t.placement, t.element});
        // An element with no stored count starts from 0. The stored count is cut to the total, so
        // a counter that has started again lower gives 0 and not a huge wrapped number. With 12 in
        // all and 9 stored the result is 3.
        const uint64_t since = total - std::min(total, base != r.redraw_base.end() ? base->second : 0);
        if (since != k)
            throw ExpectFailure{"+" + std::to_string(since) + " (" + std::to_string(total) + " in all)",
                                "+" + std::to_string(k)};
        return;
    }
    if (is_presence(t.kind)) {
        no_more(r, next, "expect [no] key|toggle|cue|audio|box|fsuipc|file ...");
        std::string seen;
        // Fails in both crossed cases: found although `no` was asked for, or not found although it
        // was expected.
        if (presence(r, t, &seen) == negate) {
            throw ExpectFailure{seen, (negate ? "no " : "") + t.label};
        }
        return;
    }
    if (negate) fail("\"expect no\" goes with key, toggle, cue, audio, box, fsuipc and file");
    if (t.kind == Kind::Text) {
        const std::string& want = word(r, next, "expect text GAUGE N TEXT").text;
        no_more(r, next + 1, "expect text GAUGE N TEXT");
        const std::string got = element_text(t.placement, t.element);
        // The texts must be equal to the last character, blanks included, unlike those of message
        // boxes.
        if (got != want) throw ExpectFailure{quoted(got), quoted(want)};
        return;
    }
    if (!is_numeric(t.kind)) fail("cannot expect " + t.label + " (print it instead)");
    const double want = double_word(r, next, "expect TARGET VALUE [~ TOLERANCE]");
    double tolerance = 0;
    if (next + 1 < r.t.size()) {
        if (!keyword(r, next + 1, "~"))
            fail("unexpected \"" + r.t[next + 1].text + "\" (expected: ~ TOLERANCE)");
        tolerance = double_word(r, next + 2, "~ TOLERANCE");
        if (tolerance < 0) fail("a tolerance is not negative");
        no_more(r, next + 3, "expect TARGET VALUE [~ TOLERANCE]");
    }
    // An unregistered variable fails even when 0 is expected, so the number read for it cannot
    // hide that it is missing.
    if (t.kind == Kind::Named && !named_exists(t.name)) {
        throw ExpectFailure{t.name + " not registered", number_text(want, true)};
    }
    const double got = numeric_value(t);
    // The test is negated as a whole so that NaN fails: a comparison with it is false, so asking
    // for `> tolerance` instead would let it pass.
    if (!(std::fabs(got - want) <= tolerance)) {
        // Numbers that are not whole are printed with up to 17 digits here, so a difference in the
        // last places can be seen.
        throw ExpectFailure{
            number_text(got, true),
            number_text(want, true) + (tolerance > 0 ? " ~ " + number_text(tolerance, true) : "")};
    }
}

// A command gets the whole line through Run, with its own name as word 0. It returns nothing and
// reports trouble only by throwing.
struct Command {
    const char* name;
    void (*run)(Run&);
};

// Searched from top to bottom for an exact name; a command can be reached only through its entry
// here.
constexpr Command kCommands[] = {
    {"echo", cmd_echo},     {"load", cmd_load},         {"unload", cmd_unload},
    {"reset", cmd_reset},   {"list", cmd_list},         {"open", cmd_open},
    {"close", cmd_close},   {"draw", cmd_draw},         {"place", cmd_place},
    {"panel", cmd_panel},   {"root", cmd_root},         {"set", cmd_set},
    {"clock", cmd_clock},   {"key", cmd_key},           {"mouse", cmd_mouse},
    {"pckey", cmd_pckey},   {"run", cmd_run},           {"kinematics", cmd_kinematics},
    {"clear", cmd_clear},   {"print", cmd_print},       {"expect", cmd_expect},
    {"remove", cmd_remove}, {"write", cmd_write},       {"audio", cmd_audio},
    {"fsuipc", cmd_fsuipc}, {"keyboard", cmd_keyboard}, {"mapping", cmd_mapping},
    {"seed", cmd_seed},     {"fault", cmd_fault},
};

}  // namespace

// Runs the script line by line up to the first one that fails. What earlier lines did stays done.
// Null streams in the options stand for the standard ones, and the options must live as long as
// the call, since Run keeps a pointer to them.
ScriptResult run_script(std::string_view script, const ScriptOptions& options) {
    Run r;
    r.options = &options;
    r.out = options.out != nullptr ? options.out : &std::cout;
    std::ostream& err = options.err != nullptr ? *options.err : std::cerr;
    ScriptResult result = ScriptResult::Ok;
    std::string line_error;
    int line_number = 0;
    auto where = [&](int n) { return options.name + ":" + std::to_string(n) + ": "; };
    const bool complete = text::for_each_line(
        script,
        [&](int n, std::string_view line) {
            r.line = line;
            try {
                std::string split_error;
                if (!text::split(line, &r.t, &split_error)) fail(split_error);
                // True lets for_each_line go on to the next line; the false at the end of this
                // function stops it. A line without words is passed over.
                if (r.t.empty()) return true;
                if (r.t[0].quoted) fail("a line starts with a command, not a quoted word");
                for (const Command& c : kCommands) {
                    if (r.t[0].text == c.name) {
                        c.run(r);
                        r.out->flush();
                        return true;
                    }
                }
                fail("unknown command \"" + r.t[0].text + "\"");
            } catch (const ScriptError& e) {
                // What the script printed goes out before the message, so the two appear in order
                // when both streams end up in one place.
                r.out->flush();
                err << where(n) << "error: " << e.message << "\n    " << line << "\n";
                result = ScriptResult::Error;
            } catch (const ExpectFailure& e) {
                r.out->flush();
                err << where(n) << "expect failed: " << line << "\n     got: " << e.got
                    << "\n    want: " << e.want << "\n";
                result = ScriptResult::ExpectFailed;
            }
            return false;
        },
        &line_error, &line_number);
    // When a command failed, its message is already out and result is set. Stopping with result
    // still Ok means that for_each_line gave up by itself, and only then are line_error and
    // line_number reported.
    if (!complete && result == ScriptResult::Ok) {
        err << where(line_number) << "error: " << line_error << "\n";
        result = ScriptResult::Error;
    }
    err.flush();
    return result;
}

// Returns the whole file or false with *error set. After a false return *text may hold the part
// read so far, so it is not to be used.
bool read_text_file(const std::string& path, std::string* text, std::string* error, size_t max_bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *error = "cannot read " + path;
        return false;
    }
    std::error_code ec;
    // Asked after the open because on Linux a folder can be opened like a file and fails only when
    // it is read; this message says more than that failure would.
    if (std::filesystem::is_directory(path, ec)) {
        *error = path + " is a folder";
        return false;
    }
    text->clear();
    char chunk[4096];
    while (in) {
        in.read(chunk, sizeof chunk);
        // The last read of a file usually comes up short and puts the stream into its fail state,
        // yet gcount still tells how many bytes arrived, and these are kept.
        const std::streamsize got = in.gcount();
        if (got <= 0) break;
        // Tested before the append, so the text never grows beyond the limit; a file of exactly
        // max_bytes is accepted.
        if (text->size() + static_cast<size_t>(got) > max_bytes) {
            *error = path + " is larger than " + std::to_string(max_bytes) + " bytes";
            return false;
        }
        text->append(chunk, static_cast<size_t>(got));
    }
    // Reaching the end sets eof and fail but not bad, so only a real read error is caught here.
    if (in.bad()) {
        *error = "cannot read " + path;
        return false;
    }
    return true;
}

}  // namespace host
