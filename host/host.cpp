// The stand-in simulator host: modules, panel windows and placements, the frame loop, host
// variables, named variables, key events, mouse delivery and the kinematic mode.
#include "host/host.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "host/draw.h"
#include "host/internal.h"
#include "host/loader.h"
#include "platform/platform.h"
#include "platform/standin.h"

#ifndef DECK_MODULE_DIR
#define DECK_MODULE_DIR "modules"
#endif

namespace host {
namespace {

constexpr int32_t kDirectTokens = 4096;
constexpr size_t kKeyLogCapacity = size_t{1} << 16;
constexpr size_t kLookupLogCapacity = kLookupLogKept;
constexpr size_t kToggleLogCapacity = size_t{1} << 12;
constexpr int kMaxGaugesPerModule = 4096;
constexpr int kMaxElements = 4096;
constexpr int kMaxElementDepth = 64;
constexpr int kMaxMouseRects = 4096;
constexpr uint32_t kMaxStringChars = 65536;
constexpr int kMaxKeyEventDepth = 8;
// A held mouse button repeats a third of a second after the press, then nine times a second.
constexpr uint32_t kRepeatDelayFrames = 6;
constexpr uint32_t kRepeatPeriodFrames = 2;
constexpr size_t kMaxNameLength = 256;
constexpr uint64_t kFramesPerSecond = 18;

constexpr int32_t kTokenTick = 1;
constexpr int32_t kTokenHour = 3;
constexpr int32_t kTokenMinute = 4;
constexpr int32_t kTokenSecond = 5;
constexpr int32_t kTokenLatitude = 71;
constexpr int32_t kTokenLongitude = 72;
constexpr int32_t kTokenTrueHeading = 86;
constexpr int32_t kTokenGroundSpeed = 551;
constexpr int32_t kTokenSimSeconds = 604;
static_assert(kTokenLatitude < kDirectTokens && kTokenLongitude < kDirectTokens &&
              kTokenTrueHeading < kDirectTokens && kTokenGroundSpeed < kDirectTokens);

constexpr double kLatDegPerRaw = 8.998425275459816e-6;
constexpr double kLonDegPerRaw = 1.278976924368144e-12;
constexpr double kEarthRadiusM = 3437.7467707849396 * 1852.0;
constexpr double kPi = 3.14159265358979323846;
constexpr double kRadPerDeg = kPi / 180.0;

// Host windows the platform's Windows stand-ins look up by class.
constexpr plat::WindowHandle kMainWindow = 0x1001;
constexpr plat::WindowHandle kFsuipcWindow = 0x1002;

struct Module {
    std::string name;
    std::string path;
    void* handle = nullptr;
    gauge::ModuleLinkage* linkage = nullptr;
    gauge::ImportTable* imports = nullptr;
    gauge::DllMainFn dll_main = nullptr;
};

// What the frame walk keeps for an element besides the element itself: strings and sprites take
// a side record, and so does an element that another placement draws as well (a module may share
// an element record between its gauges): the element holds only the value of the last walk, so
// such an element keeps the value of its own placement's walk beside it. Every other element needs
// nothing more.
enum class ElementPath : uint8_t { Plain, String, Sprite, Shared };

// One element in the frame walk's flat array. A shown element's drawn value stays in the element,
// where the host writes it, so drawing it costs the walk no store of its own; only a hidden one is
// marked, with the placement's walk it was found hidden at and a count of such walks (as many as
// the placement's walks: never drawn yet).
struct ElementState {
    gauge::Element* element = nullptr;
    uint64_t hidden_at = 0;  // 0: not hidden at any walk
    uint64_t hidden_walks = 0;
};

// Where a string, sprite or shared element keeps its side record: by element index.
struct SideRecord {
    ElementPath path = ElementPath::Plain;
    uint32_t side = 0;  // index into the placement's texts, sprites or shared values
};

// A string's text and the copy it was last drawn with (the placement's text buffers own both), and
// the value it was last drawn with, which a string compares its next value with.
struct TextState {
    char* text = nullptr;
    char* save_text = nullptr;
    uint32_t max_chars = 0;
    bool fresh = true;  // drawn at its next visible walk whatever its value and text
    double value = 0;
    uint64_t redraws = 0;
};

struct SpriteState {
    double value = 0;  // the value and offsets it was last drawn with
    double offset_x = 0;
    double offset_y = 0;
};

// One stop of a placement's walk: a string, a sprite or a shared element, with its side record, or
// the end of the walk (path Plain). The walk draws the other elements up to each stop, then the stop
// itself, so the runs between them go by without a look at their kind. Planned again whenever the
// placement's side records change (plan_walk); the arrays the stops point into change size only
// then.
struct WalkStop {
    ElementState* at = nullptr;
    ElementPath path = ElementPath::Plain;
    TextState* text = nullptr;
    SpriteState* sprite = nullptr;
    double* shared = nullptr;
};

struct Placement {
    int module = -1;
    int window = 0;
    std::string name;  // "module!gauge"
    const gauge::GaugeHeader* original = nullptr;
    gauge::GaugeHeader header{};
    std::string parameters;
    int x = 0;
    int y = 0;
    std::vector<ElementState> elements;
    std::vector<TextState> texts;
    // Every string's text and saved text, each in a block of its own, so that a module writing past
    // one meets the address sanitizer rather than the next.
    std::vector<std::unique_ptr<char[]>> text_buffers;
    std::vector<SpriteState> sprites;
    std::vector<double> shared;       // the values shared elements were last drawn with
    std::vector<SideRecord> side_of;  // by element index
    std::vector<WalkStop> walk;       // the stops in list order, then the end
    uint64_t walks = 0;               // frames at which its elements were walked
    int mouse_count = 0;
};

struct Window {
    int id = 0;
    bool open = false;
    std::vector<int> placements;
};

struct NamedVariable {
    std::string name;
    double value = 0;
    bool registered = false;
};

// Where a name was last looked for, keyed by the address of the caller's text: the modules pass
// the same literal every frame. An entry holds a copy of the text and is used only while the
// caller's text still equals it; a miss also only while no name has been added since (names are
// never removed but by reset), so an entry gives what the search would.
struct NamedMemo {
    const char* name = nullptr;
    int index = -1;  // -1: no such name
    size_t named_count = 0;
    std::array<char, kMaxNameLength + 1> text{};
};
constexpr size_t kNamedMemoSlots = 256;
constexpr int kNamedMemoShift = 56;  // the top 8 bits of the mixed address pick the slot

struct KeyHandler {
    gauge::KeyEventHandler handler = nullptr;
    void* user = nullptr;
};

// Settings that outlive reset.
struct HostConfig {
    std::string module_dir = DECK_MODULE_DIR;
    std::string last_error;
};
HostConfig config;

// A held mouse button on a rectangle whose mask holds kMouseRepeat: the host repeats it.
struct HeldButton {
    int placement = -1;  // -1: no button held
    int rect = -1;
    gauge::PixPoint point{};
    uint32_t frames = 0;  // frames since the press
};

// The hour, minute and second of the local time at the platform clock's from_ms; they hold until
// the clock reaches the next whole second (until_ms) or its start time is moved, so the calendar
// is worked out once a simulated second instead of every frame.
struct ClockMemo {
    plat::LocalTime zero{};  // the platform clock's local time at 0 the entry was made with
    uint64_t from_ms = 0;
    uint64_t span_ms = 0;  // 0: no entry
    double hour = 0;
    double minute = 0;
    double second = 0;
};

// Sine and cosine of the last step angle and of the last track the kinematics moved along, keyed
// by the angles' bits: the speed and the track mostly hold from frame to frame.
struct KinematicsMemo {
    bool known = false;
    uint64_t delta_bits = 0;
    uint64_t track_bits = 0;
    double sin_delta = 0;
    double cos_delta = 0;
    double sin_track = 0;
    double cos_track = 0;
};

struct HostState {
    std::vector<Module> modules;
    std::vector<std::unique_ptr<Placement>> placements;
    std::vector<Window> windows;
    std::vector<size_t> open_order;  // the open windows by their place in `windows`, in opening order
    HeldButton held;
    std::vector<std::pair<int32_t, double>> other_vars;  // tokens outside the direct table
    std::array<bool, 4> clock_pinned{};                  // hour, minute, second, sim seconds
    uint64_t lookup_count = 0;                           // look-ups logged since the log was cleared
    uint64_t lookup_careful_at = UINT64_MAX;             // 0 while a fault is armed
    std::vector<int32_t> lookup_view;                    // what lookup_log() last handed out
    // Each in a block of its own, so bound records keep pointing at their value as names are added.
    std::vector<std::unique_ptr<NamedVariable>> named;
    size_t named_count = 0;  // named.size(), kept beside it for the memo's check
    std::vector<KeyHandler> handlers;
    int key_depth = 0;
    std::vector<KeyEventRecord> key_log;
    std::vector<WindowToggleRecord> toggle_log;
    uint64_t frames = 0;
    bool kinematics = false;
    ClockMemo clock;
    KinematicsMemo moving;
    bool fault_armed = false;  // the next look-up of fault_token faults
    int32_t fault_token = 0;
};
HostState state;

// The host variables of the direct table and the ring of the tokens looked up since the last
// clear (the newest kLookupLogCapacity of them), side by side so that a look-up reaches both from
// one address.
// Outside HostState so that reset does not copy the log; a look-up appends with one store.
struct LookupSpace {
    std::array<double, kDirectTokens> vars{};
    std::array<int32_t, kLookupLogCapacity> tokens{};
};
LookupSpace space;

// Emptied by reset together with the names it points into.
std::array<NamedMemo, kNamedMemoSlots> named_memo;

// ---------------------------------------------------------------- small helpers

void set_error(std::string text) {
    config.last_error = std::move(text);
}

template <class Record>
void append_bounded(std::vector<Record>& log, const Record& record) {
    // Full: the older half goes, so the log never grows past what reset set aside.
    if (log.size() == log.capacity() && !log.empty()) log.erase(log.begin(), log.begin() + log.size() / 2);
    log.push_back(record);
}

Placement* placement_at(int p) {
    if (p < 0 || static_cast<size_t>(p) >= state.placements.size()) return nullptr;
    return state.placements[p].get();
}

Window* window_at(int id) {
    for (Window& w : state.windows) {
        if (w.id == id) return &w;
    }
    return nullptr;
}

Window& window_make(int id) {
    if (Window* w = window_at(id)) return *w;
    state.windows.push_back(Window{id, false, {}});
    return state.windows.back();
}

bool window_is_open(int id) {
    const Window* w = window_at(id);
    return w != nullptr && w->open;
}

const char* bounded_name(const char* name) {
    if (name == nullptr || strnlen(name, kMaxNameLength + 1) > kMaxNameLength) return nullptr;
    return name;
}

size_t named_memo_slot(const char* name) {
    constexpr uint64_t kMix = 0x9E3779B97F4A7C15;  // spreads neighbouring addresses over the slots
    return static_cast<size_t>((reinterpret_cast<uintptr_t>(name) * kMix) >> kNamedMemoShift) &
           (kNamedMemoSlots - 1);
}

// The search behind named_index. It leaves its answer in the name's slot pair: in the free or
// own entry, else in the first one, whose entry moves to the second (two names whose addresses
// share a slot both stay).
[[gnu::noinline]] int named_search(const char* name, size_t slot) {
    if (bounded_name(name) == nullptr) return -1;
    int found = -1;
    for (size_t i = 0; i < state.named.size() && found < 0; ++i) {
        if (std::strcmp(state.named[i]->name.c_str(), name) == 0) found = static_cast<int>(i);
    }
    NamedMemo* memo = &named_memo[slot];
    if (memo->name != nullptr && memo->name != name) {
        NamedMemo& other = named_memo[slot ^ 1];
        if (other.name == nullptr || other.name == name)
            memo = &other;
        else
            other = *memo;
    }
    memo->name = name;
    memo->index = found;
    memo->named_count = state.named_count;
    std::memcpy(memo->text.data(), name, std::strlen(name) + 1);
    return found;
}

int named_index(const char* name) {
    if (name == nullptr) return -1;
    const size_t slot = named_memo_slot(name);
    for (const size_t k : {slot, slot ^ 1}) {
        const NamedMemo& memo = named_memo[k];
        if (memo.name == name && std::strcmp(memo.text.data(), name) == 0 &&
            (memo.index >= 0 || memo.named_count == state.named_count))
            return memo.index;
    }
    return named_search(name, slot);
}

int named_make(const char* name) {
    int i = named_index(name);
    if (i < 0) {
        state.named.push_back(std::make_unique<NamedVariable>(NamedVariable{name, 0, false}));
        state.named_count = state.named.size();
        i = static_cast<int>(state.named.size() - 1);
    }
    state.named[i]->registered = true;
    return i;
}

void call_gauge(Placement& p, int32_t service) {
    if (p.header.callback != nullptr) p.header.callback(&p.header, service, 0);
}

// Whole simulation seconds start at 1: the modules treat a 0 as "no time yet".
double sim_seconds() {
    return static_cast<double>(1 + state.frames / kFramesPerSecond);
}

uint64_t frame_ms(uint64_t frame) {
    return frame * 1000 / kFramesPerSecond;
}

// The platform's local time is a pure function of its clock's milliseconds and start time: within
// one second of it the hour, minute and second stay, so they are worked out again only when the
// clock has left the second of the memo (or gone back) or its start time differs.
void update_clock_vars() {
    ClockMemo& m = state.clock;
    const plat::standin::Clock& c = plat::standin::clock();
    if (c.ms - m.from_ms >= m.span_ms || std::memcmp(&c.local_at_zero, &m.zero, sizeof m.zero) != 0) {
        const plat::LocalTime t = plat::local_time();
        m.zero = c.local_at_zero;
        m.from_ms = c.ms;
        m.span_ms = uint64_t{1000} - t.millisecond;
        m.hour = double(t.hour);
        m.minute = double(t.minute);
        m.second = double(t.second);
    }
    const int32_t tokens[4] = {kTokenHour, kTokenMinute, kTokenSecond, kTokenSimSeconds};
    const double values[4] = {m.hour, m.minute, m.second, sim_seconds()};
    for (int i = 0; i < 4; ++i) {
        if (!state.clock_pinned[i]) space.vars[tokens[i]] = values[i];
    }
}

// fmod(x, y) for y > 0: exact, and x itself when |x| < y, so the library call is needed only
// past one turn.
double wrap_turn(double x, double y) {
    return std::fabs(x) < y ? x : std::fmod(x, y);
}

// Bounds of a step whose final bearing cannot be a quarter turn off the track: see turns_round.
constexpr double kShortStepMin = 1e-9;  // radians of arc
constexpr double kShortStepMax = 1e-4;
constexpr double kShortStepMinCosLat = 0.1;  // below about 84 degrees of latitude
constexpr double kShortStepMaxTrack = 100;   // radians

// Whether a step from the latitude with sine sin_lat and cosine cos_lat and longitude lon along
// `track` (radians) to (lat2, lon2) went over a pole, so that the track turns round: the final
// bearing then differs from the initial by more than a quarter turn.
//
// Along a great circle the bearing turns by at most |tan(latitude)| per radian of arc, so a step of
// at most kShortStepMax from below kShortStepMinCosLat turns it by about a thousandth of a radian at
// most; from kShortStepMin on, the rounding of the end point and of the formula below moves the
// computed final bearing by less than a hundred thousandth of a radian, and a track of at most
// kShortStepMaxTrack keeps the wrap far more exact than that. Such a step gives false whatever the
// rounding, so the final bearing's library calls are made only outside those bounds: near a pole,
// at a crawl or a huge speed, backwards, or for a far-out or undefined heading.
bool turns_round(double sin_lat, double cos_lat, double lon, double lat2, double lon2, double track,
                 double delta) {
    if (delta >= kShortStepMin && delta <= kShortStepMax && cos_lat >= kShortStepMinCosLat &&
        std::fabs(track) <= kShortStepMaxTrack)
        return false;
    const double final_bearing =
        std::atan2(std::sin(lon - lon2) * cos_lat,
                   std::cos(lat2) * sin_lat - std::sin(lat2) * cos_lat * std::cos(lon - lon2)) +
        kPi;
    double turn = wrap_turn(std::fabs(final_bearing - track), 2 * kPi);
    if (turn > kPi) turn = 2 * kPi - turn;
    return turn > kPi / 2;
}

// The kinematic tokens all lie in the direct table.
void move_aircraft() {
    const double ground_speed_ms = space.vars[kTokenGroundSpeed];
    if (ground_speed_ms == 0 || !std::isfinite(ground_speed_ms)) return;
    const double heading_deg = space.vars[kTokenTrueHeading];
    double lon_deg = space.vars[kTokenLongitude] * kLonDegPerRaw;
    if (lon_deg > 180) lon_deg -= 360;
    const double lat = std::clamp(space.vars[kTokenLatitude] * kLatDegPerRaw, -90.0, 90.0) * kRadPerDeg;
    const double lon = lon_deg * kRadPerDeg;
    const double track = heading_deg * kRadPerDeg;
    const double delta = ground_speed_ms / static_cast<double>(kFramesPerSecond) / kEarthRadiusM;

    KinematicsMemo& m = state.moving;
    const auto delta_bits = std::bit_cast<uint64_t>(delta);
    const auto track_bits = std::bit_cast<uint64_t>(track);
    if (!m.known || m.delta_bits != delta_bits) {
        m.sin_delta = std::sin(delta);
        m.cos_delta = std::cos(delta);
        m.delta_bits = delta_bits;
    }
    if (!m.known || m.track_bits != track_bits) {
        m.sin_track = std::sin(track);
        m.cos_track = std::cos(track);
        m.track_bits = track_bits;
    }
    m.known = true;

    const double sin_lat = std::sin(lat);
    const double cos_lat = std::cos(lat);
    const double sin_lat2 =
        std::clamp(sin_lat * m.cos_delta + cos_lat * m.sin_delta * m.cos_track, -1.0, 1.0);
    const double lat2 = std::asin(sin_lat2);
    const double lon2 =
        lon + std::atan2(m.sin_track * m.sin_delta * cos_lat, m.cos_delta - sin_lat * sin_lat2);
    if (turns_round(sin_lat, cos_lat, lon, lat2, lon2, track, delta))
        set_var(kTokenTrueHeading, std::fmod(heading_deg + 180.0, 360.0));

    double lon2_deg = wrap_turn(lon2 / kRadPerDeg, 360.0);
    if (lon2_deg < 0) lon2_deg += 360.0;
    space.vars[kTokenLatitude] = lat2 / kRadPerDeg / kLatDegPerRaw;
    space.vars[kTokenLongitude] = lon2_deg / kLonDegPerRaw;
}

// The value rounded half away from zero when that is 0 to count - 1, else -1 (NaN included).
int icon_image(double value, int32_t count) {
    if (!(value > -0.5 && value < static_cast<double>(count) - 0.5)) return -1;
    const auto whole = static_cast<int>(value);  // towards zero: 0 for -0.5 < value < 1
    return value - static_cast<double>(whole) >= 0.5 ? whole + 1 : whole;
}

// Whether two strings in buffers of max_chars + 1 bytes are the same text, and the copy of one into
// the other up to its end: byte loops the compiler keeps inline, as the texts are a few characters.
bool same_text(const char* a, const char* b) {
    for (;; ++a, ++b) {
        if (*a != *b) return false;
        if (*a == '\0') return true;
    }
}

void copy_text(char* to, const char* from) {
    while ((*to++ = *from++) != '\0') {
    }
}

// A visible string: redrawn when its value or text changed since it was last drawn, or when it
// has to be drawn afresh.
void draw_string(gauge::Element* e, TextState& ts) {
    const double v = e->callback != nullptr ? e->callback(e) : e->value;
    char* text = ts.text;
    text[ts.max_chars] = '\0';  // a callback that filled the whole buffer stays terminated
    if (ts.fresh || v != ts.value || !same_text(text, ts.save_text)) {
        ++ts.redraws;
        copy_text(ts.save_text, text);
        ts.value = v;
        e->value = v;
        ts.fresh = false;
    }
}

// A sprite also has its offset callbacks called, after its value callback.
void draw_sprite(gauge::Element* e, SpriteState& sp) {
    const double v = e->callback != nullptr ? e->callback(e) : e->value;
    const auto* s = reinterpret_cast<gauge::SpriteElement*>(e);
    sp.offset_x = s->offset_x != nullptr ? s->offset_x(e) : 0.0;
    sp.offset_y = s->offset_y != nullptr ? s->offset_y(e) : 0.0;
    sp.value = v;
    e->value = v;
}

void mark_hidden(ElementState& st, uint64_t walk) {
    st.hidden_at = walk;
    ++st.hidden_walks;
}

// A run of elements between two stops: a hidden one is only marked, a visible one has
// its value callback called and the value written into it (one without a callback already holds
// its value). Two elements a turn save a loop test on every other one; the runs between strings are
// short, so a longer unroll costs more at their ends than it saves.
void draw_run(ElementState* st, const ElementState* const stop, uint64_t walk) {
#pragma GCC unroll 2
    for (; st != stop; ++st) {
        gauge::Element* const e = st->element;
        if ((e->image_flags & gauge::kImageHidden) != 0) {
            mark_hidden(*st, walk);
            continue;
        }
        if (e->callback != nullptr) e->value = e->callback(e);
    }
}

// Every element of a placement in list order: the run of elements up to each stop, then the stop
// itself, until the end of the walk. Strings, the most common stops, are told first. A hidden
// string is drawn afresh when it shows again.
void draw_elements(Placement& p) {
    const uint64_t walk = ++p.walks;
    ElementState* st = p.elements.data();
    for (const WalkStop* stop = p.walk.data();; ++stop) {
        draw_run(st, stop->at, walk);
        st = stop->at;
        if (stop->path == ElementPath::String) {
            if ((st->element->image_flags & gauge::kImageHidden) != 0) {
                mark_hidden(*st, walk);
                stop->text->fresh = true;
            } else {
                draw_string(st->element, *stop->text);
            }
            ++st;
            continue;
        }
        if (stop->path == ElementPath::Plain) return;
        gauge::Element* const e = st->element;
        if ((e->image_flags & gauge::kImageHidden) != 0) {
            mark_hidden(*st, walk);
        } else if (stop->path == ElementPath::Sprite) {
            draw_sprite(e, *stop->sprite);
        } else {
            if (e->callback != nullptr) e->value = e->callback(e);
            *stop->shared = e->value;
        }
        ++st;
    }
}

// The stops of a placement's walk from its side records.
void plan_walk(Placement& p) {
    p.walk.clear();
    for (size_t n = 0; n < p.elements.size(); ++n) {
        const SideRecord& side = p.side_of[n];
        WalkStop stop{&p.elements[n], side.path};
        if (side.path == ElementPath::String) stop.text = &p.texts[side.side];
        if (side.path == ElementPath::Sprite) stop.sprite = &p.sprites[side.side];
        if (side.path == ElementPath::Shared) stop.shared = &p.shared[side.side];
        if (side.path != ElementPath::Plain) p.walk.push_back(stop);
    }
    p.walk.push_back(WalkStop{p.elements.data() + p.elements.size()});
}

// The value element n was last drawn with: 0 before it ever was.
double drawn_value(const Placement& p, size_t n) {
    const SideRecord& side = p.side_of[n];
    if (side.path == ElementPath::Shared) return p.shared[side.side];
    if (side.path == ElementPath::Sprite) return p.sprites[side.side].value;
    if (side.path == ElementPath::String) return p.texts[side.side].value;
    const ElementState& st = p.elements[n];
    return st.hidden_walks == p.walks ? 0 : st.element->value;
}

// Plain elements of the new placement p that a placed one draws too become shared in both; the
// placed one keeps the value it last drew with, and walks by its new stops from its next frame.
void share_elements(Placement& p) {
    std::unordered_map<const gauge::Element*, size_t> index;
    for (size_t n = 0; n < p.elements.size(); ++n) index.emplace(p.elements[n].element, n);
    const auto make_shared = [](Placement& q, size_t n) {
        if (q.side_of[n].path != ElementPath::Plain) return false;
        const double value = drawn_value(q, n);
        q.side_of[n] = SideRecord{ElementPath::Shared, static_cast<uint32_t>(q.shared.size())};
        q.shared.push_back(value);
        return true;
    };
    for (const auto& slot : state.placements) {
        if (!slot) continue;
        bool changed = false;
        for (size_t m = 0; m < slot->elements.size(); ++m) {
            const auto found = index.find(slot->elements[m].element);
            if (found == index.end()) continue;
            changed = make_shared(*slot, m) || changed;
            make_shared(p, found->second);
        }
        if (changed) plan_walk(*slot);
    }
}

// Elements in drawing order: depth-first from the root, each before its children.
bool collect_elements(gauge::Element* e, int depth, std::unordered_set<gauge::Element*>& seen,
                      std::vector<ElementState>& out) {
    if (depth > kMaxElementDepth) return false;
    if (static_cast<int>(out.size()) >= kMaxElements || !seen.insert(e).second) return false;
    ElementState st;
    st.element = e;
    out.push_back(st);
    if (e->next == nullptr) return true;
    for (int i = 0; e->next[i] != nullptr; ++i) {
        if (i >= kMaxElements || !collect_elements(e->next[i], depth + 1, seen, out)) return false;
    }
    return true;
}

gauge::GaugeHeader* find_gauge(const Module& m, const std::string& gauge_name) {
    if (m.linkage == nullptr || m.linkage->gauges == nullptr) return nullptr;
    for (int i = 0; i < kMaxGaugesPerModule && m.linkage->gauges[i] != nullptr; ++i) {
        gauge::GaugeHeader* g = m.linkage->gauges[i];
        if (g->name != nullptr && gauge_name == g->name) return g;
    }
    return nullptr;
}

const void* module_base(const void* address) {
    return loader::base_of(address);
}

// ---------------------------------------------------------------- panel services

double other_var(int32_t token) {
    for (const auto& [t, v] : state.other_vars) {
        if (t == token) return v;
    }
    return 0;
}

double read_var(int32_t token) {
    return token >= 0 && token < kDirectTokens ? space.vars[token] : other_var(token);
}

// The look-up log is a ring: the newest kLookupLogCapacity tokens, the oldest overwritten.
constexpr uint64_t kLookupLogMask = kLookupLogCapacity - 1;
static_assert((kLookupLogCapacity & kLookupLogMask) == 0, "the ring's capacity is a power of two");

// The careful look-up: a fault armed, or a token outside the direct table.
[[gnu::noinline]] void lookup_slowly(gauge::ModuleVar* v) {
    const int32_t id = v->id;
    space.tokens[state.lookup_count++ & kLookupLogMask] = id;
    if (state.fault_armed && id == state.fault_token) {
        state.fault_armed = false;
        state.lookup_careful_at = UINT64_MAX;
        plat::standin::access_violation();  // inside the module's callback, as a bad record would
        return;
    }
    if (id < 0) return;  // no such variable: the record keeps its value
    v->old_value = v->value;
    v->value = read_var(id);
}

// Every host variable refresh of the modules comes here: the common case is one compare for an
// armed fault, one for the token, the log store and the copy.
void svc_lookup_var(gauge::ModuleVar* v) {
    if (v == nullptr) return;
    const int32_t id = v->id;
    if (state.lookup_count >= state.lookup_careful_at ||
        static_cast<uint32_t>(id) >= static_cast<uint32_t>(kDirectTokens)) [[unlikely]] {
        lookup_slowly(v);
        return;
    }
    space.tokens[state.lookup_count++ & kLookupLogMask] = id;
    v->old_value = v->value;
    v->value = space.vars[id];
}

void svc_trigger_key_event(uint32_t id, uint32_t value) {
    send_key_event(id, value);
}

int32_t svc_register_handler(gauge::KeyEventHandler handler, void* user) {
    if (handler == nullptr) return 0;
    for (const KeyHandler& h : state.handlers) {
        if (h.handler == handler && h.user == user) return 1;
    }
    state.handlers.push_back(KeyHandler{handler, user});
    return 1;
}

int32_t svc_unregister_handler(gauge::KeyEventHandler handler, void* user) {
    for (KeyHandler& h : state.handlers) {
        if (h.handler == handler && h.user == user) {
            h.handler = nullptr;  // the slot is dropped when no event is being dispatched
            return 1;
        }
    }
    return 0;
}

int32_t svc_register_named(const char* name) {
    if (bounded_name(name) == nullptr) return -1;
    return named_make(name);
}

int32_t svc_check_named(const char* name) {
    const int i = named_index(name);
    return i >= 0 && state.named[i]->registered ? i : -1;
}

bool named_id_valid(int32_t id) {
    return id >= 0 && static_cast<size_t>(id) < state.named.size() && state.named[id]->registered;
}

double svc_get_named(int32_t id) {
    return named_id_valid(id) ? state.named[id]->value : 0.0;
}

void svc_set_named(int32_t id, double value) {
    if (named_id_valid(id)) state.named[id]->value = value;
}

void svc_unregister_named(const char* name) {
    const int i = named_index(name);
    if (i >= 0) state.named[i]->registered = false;
}

int32_t svc_initialize_var_by_name(gauge::ModuleVar* v, const char* name) {
    if (v == nullptr) return 0;
    const int i = svc_check_named(name);
    if (i < 0) {
        v->var_ptr = nullptr;
        return 0;
    }
    v->var_ptr = &state.named[i]->value;
    v->value = state.named[i]->value;
    return 1;
}

void svc_panel_window_toggle(uint32_t window_id) {
    append_bounded(state.toggle_log, WindowToggleRecord{state.frames, window_id});
}

gauge::PanelServices services = {
    svc_lookup_var,          svc_trigger_key_event,
    svc_register_handler,    svc_unregister_handler,
    svc_register_named,      svc_check_named,
    svc_get_named,           svc_set_named,
    svc_unregister_named,    svc_initialize_var_by_name,
    svc_panel_window_toggle,
};

// ---------------------------------------------------------------- mouse

bool rect_takes(const gauge::MouseRect& r, uint32_t event) {
    return (r.type == gauge::MouseRectType::ChildFunc || r.type == gauge::MouseRectType::ChildEvent) &&
           event != 0 && (r.event_mask & event) == event;
}

bool deliver(const gauge::MouseRect& r, uint32_t event, gauge::PixPoint point) {
    if (r.type == gauge::MouseRectType::ChildEvent) {
        send_key_event(r.key_event, 0);
    } else if (r.callback != nullptr) {
        r.callback(&point, event);
    }
    return true;
}

// A child takes the event itself; a parent hands it to the first of its own children (not those
// of a parent nested in it) that takes it.
int resolve_rect(const Placement& p, int rect, uint32_t event) {
    const gauge::MouseRect* table = p.header.mouse;
    if (table == nullptr || rect < 0 || rect >= p.mouse_count) return -1;
    if (table[rect].type != gauge::MouseRectType::Parent) return rect_takes(table[rect], event) ? rect : -1;
    int depth = 0;
    for (int i = rect; i < p.mouse_count; ++i) {
        if (table[i].type == gauge::MouseRectType::Parent) ++depth;
        if (table[i].type == gauge::MouseRectType::ParentEnd && --depth == 0) break;
        if (depth == 1 && rect_takes(table[i], event)) return i;
    }
    return -1;
}

Placement* mouse_placement(int placement) {
    Placement* p = placement_at(placement);
    if (p == nullptr) {
        set_error("no such placement");
        return nullptr;
    }
    if (!window_is_open(p->window)) {
        set_error("window " + std::to_string(p->window) + " of " + p->name + " is not open");
        return nullptr;
    }
    return p;
}

bool mouse_to(int placement, int rect, uint32_t event, const gauge::PixPoint* point) {
    Placement* p = mouse_placement(placement);
    if (p == nullptr) return false;
    const int target = resolve_rect(*p, rect, event);
    if (target < 0) {
        set_error("mouse rectangle " + std::to_string(rect) + " of " + p->name + " does not take that event");
        return false;
    }
    const gauge::MouseRect& r = p->header.mouse[target];
    const gauge::PixPoint centre{r.x + r.width / 2, r.y + r.height / 2};
    return deliver(r, event, point != nullptr ? *point : centre);
}

// A held button repeats kRepeatDelayFrames after the press, then every kRepeatPeriodFrames, as
// long as its gauge's window stays open.
void repeat_held_button() {
    HeldButton& h = state.held;
    if (h.placement < 0) return;
    const Placement* p = placement_at(h.placement);
    if (p == nullptr || !window_is_open(p->window) || h.rect >= p->mouse_count) {
        h = HeldButton{};
        return;
    }
    ++h.frames;
    if (h.frames < kRepeatDelayFrames || (h.frames - kRepeatDelayFrames) % kRepeatPeriodFrames != 0) return;
    const gauge::MouseRect& r = p->header.mouse[h.rect];
    if (rect_takes(r, gauge::kMouseRepeat)) deliver(r, gauge::kMouseRepeat, h.point);
}

}  // namespace

// ---------------------------------------------------------------- start state

void reset() {
    unload_all();
    forget_window_drawings();
    state = {};
    space.vars.fill(0);
    named_memo.fill(NamedMemo{});
    state.key_log.reserve(kKeyLogCapacity);
    state.toggle_log.reserve(kToggleLogCapacity);
    const std::string sim_root = plat::standin::sim_root();  // a setting, like the module folder
    plat::standin::reset();
    plat::standin::set_sim_root(sim_root);
    plat::standin::register_window("FS98MAIN", kMainWindow);
    plat::standin::register_window("UIPCMAIN", kFsuipcWindow);
    plat::standin::set_audio_library_path(config.module_dir + "/fs2audio" + loader::kModuleSuffix);
    update_clock_vars();
}

// ---------------------------------------------------------------- modules

int load_module(const std::string& path) {
    if (path.empty()) {
        set_error("no module named");
        return -1;
    }
    std::string file = path;
    std::string name = path;
    const size_t slash = path.rfind('/');
    const std::string suffix = loader::kModuleSuffix;
    const auto has_suffix = [&](const std::string& s) {
        return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
    };
    if (slash == std::string::npos) {
        if (!has_suffix(file)) file += suffix;
        file = config.module_dir + "/" + file;
    } else {
        name = path.substr(slash + 1);
    }
    if (name.size() > suffix.size() && has_suffix(name)) name.resize(name.size() - suffix.size());
    if (find_module(name) >= 0) {
        set_error("module " + name + " is already loaded");
        return -1;
    }
    std::string why;
    void* handle = loader::open(file, &why);
    if (handle == nullptr) {
        set_error("cannot open " + file + ": " + why);
        return -1;
    }
    Module m;
    m.name = name;
    m.path = file;
    m.handle = handle;
    m.linkage = static_cast<gauge::ModuleLinkage*>(loader::symbol(handle, "Linkage"));
    m.imports = static_cast<gauge::ImportTable*>(loader::symbol(handle, "ImportTable"));
    // Where the system loader runs DllMain itself, the host leaves it alone.
    if (!loader::kSystemCallsDllMain)
        m.dll_main = reinterpret_cast<gauge::DllMainFn>(loader::symbol(handle, "DllMain"));
    if (m.linkage == nullptr || m.imports == nullptr) {
        loader::close(handle);
        set_error(file + " exports no Linkage or no ImportTable");
        return -1;
    }
    if (m.imports->panels_id != gauge::kPanelsEntryId) {
        loader::close(handle);
        set_error(file + ": its ImportTable has no panel services entry");
        return -1;
    }
    // As a Windows loader does: a library whose entry refuses the attach is detached and closed.
    if (m.dll_main != nullptr && m.dll_main(handle, gauge::kProcessAttach, nullptr) == 0) {
        m.dll_main(handle, gauge::kProcessDetach, nullptr);
        loader::close(handle);
        set_error(file + ": DllMain refused the attach");
        return -1;
    }
    m.imports->panels = &services;
    if (m.linkage->module_init != nullptr) m.linkage->module_init();
    state.modules.push_back(std::move(m));
    return static_cast<int>(state.modules.size() - 1);
}

void unload_module(int module) {
    if (module < 0 || static_cast<size_t>(module) >= state.modules.size()) return;
    if (state.modules[module].handle == nullptr) return;
    for (auto& slot : state.placements) {
        if (slot && slot->module == module) call_gauge(*slot, gauge::kPreKill);
    }
    for (size_t i = 0; i < state.placements.size(); ++i) {
        if (!state.placements[i] || state.placements[i]->module != module) continue;
        for (Window& w : state.windows) std::erase(w.placements, static_cast<int>(i));
        state.placements[i].reset();
    }
    Module& m = state.modules[module];
    if (m.linkage->module_deinit != nullptr) m.linkage->module_deinit();
    // A handler the module left registered would point into the closed library.
    const void* base = module_base(m.linkage);
    for (KeyHandler& h : state.handlers) {
        if (h.handler != nullptr && module_base(reinterpret_cast<const void*>(h.handler)) == base)
            h.handler = nullptr;
    }
    if (state.key_depth == 0)
        std::erase_if(state.handlers, [](const KeyHandler& h) { return h.handler == nullptr; });
    if (m.dll_main != nullptr) m.dll_main(m.handle, gauge::kProcessDetach, nullptr);
    m.imports->panels = nullptr;
    loader::close(m.handle);
    m = Module{};
}

void unload_all() {
    for (int i = static_cast<int>(state.modules.size()) - 1; i >= 0; --i) unload_module(i);
}

const gauge::ModuleLinkage* linkage(int module) {
    if (module < 0 || static_cast<size_t>(module) >= state.modules.size()) return nullptr;
    return state.modules[module].linkage;
}

std::vector<std::string> gauge_names(int module) {
    std::vector<std::string> names;
    const gauge::ModuleLinkage* l = linkage(module);
    if (l == nullptr || l->gauges == nullptr) return names;
    for (int i = 0; i < kMaxGaugesPerModule && l->gauges[i] != nullptr; ++i) {
        names.emplace_back(l->gauges[i]->name != nullptr ? l->gauges[i]->name : "");
    }
    return names;
}

int find_module(const std::string& name) {
    for (size_t i = 0; i < state.modules.size(); ++i) {
        if (state.modules[i].handle != nullptr && state.modules[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

void set_module_dir(const std::string& dir) {
    config.module_dir = dir;
    plat::standin::set_audio_library_path(config.module_dir + "/fs2audio" + loader::kModuleSuffix);
}

const std::string& module_dir() {
    return config.module_dir;
}
const std::string& last_error() {
    return config.last_error;
}
int module_count() {
    return static_cast<int>(state.modules.size());
}

std::string module_name(int module) {
    if (module < 0 || static_cast<size_t>(module) >= state.modules.size()) return "";
    return state.modules[module].name;
}

void* module_symbol(int module, const char* symbol) {
    if (module < 0 || static_cast<size_t>(module) >= state.modules.size() || symbol == nullptr)
        return nullptr;
    if (state.modules[module].handle == nullptr) return nullptr;
    return loader::symbol(state.modules[module].handle, symbol);
}

// ---------------------------------------------------------------- panels

int place_gauge(int window, const std::string& module_gauge, const char* parameters, int x, int y) {
    const size_t bang = module_gauge.find('!');
    const std::string gauge_name = bang == std::string::npos ? module_gauge : module_gauge.substr(bang + 1);
    int module = -1;
    gauge::GaugeHeader* original = nullptr;
    if (bang != std::string::npos) {
        module = find_module(module_gauge.substr(0, bang));
        if (module < 0) {
            set_error("module " + module_gauge.substr(0, bang) + " is not loaded");
            return -1;
        }
        original = find_gauge(state.modules[module], gauge_name);
    } else {
        for (size_t i = 0; i < state.modules.size() && original == nullptr; ++i) {
            original = find_gauge(state.modules[i], gauge_name);
            module = static_cast<int>(i);
        }
    }
    if (original == nullptr) {
        set_error("no gauge " + module_gauge);
        return -1;
    }
    if (original->version != gauge::kGaugeHeaderVersion) {
        set_error("gauge " + module_gauge + " has an unknown header version");
        return -1;
    }
    // Element and string buffers live in the module's static tables: one instance per gauge.
    for (const auto& slot : state.placements) {
        if (slot && slot->original == original) {
            set_error("gauge " + slot->name + " is already placed (one instance per gauge)");
            return -1;
        }
    }
    auto p = std::make_unique<Placement>();
    p->module = module;
    p->window = window;
    p->name = state.modules[module].name + "!" + gauge_name;
    p->original = original;
    p->header = *original;
    p->x = x;
    p->y = y;
    if (parameters != nullptr) p->parameters = parameters;
    p->header.parameters = parameters != nullptr ? p->parameters.c_str() : nullptr;
    p->header.host_data = p.get();
    if (original->elements != nullptr) {
        std::unordered_set<gauge::Element*> seen;
        if (!collect_elements(original->elements, 0, seen, p->elements)) {
            set_error("gauge " + p->name + ": element list too deep, too long or looping");
            return -1;
        }
    }
    for (const ElementState& st : p->elements) {
        if (st.element->kind == gauge::ElementKind::String &&
            reinterpret_cast<gauge::StringElement*>(st.element)->max_chars > kMaxStringChars) {
            set_error("gauge " + p->name + ": string element longer than the host allows");
            return -1;
        }
    }
    p->side_of.resize(p->elements.size());
    for (size_t n = 0; n < p->elements.size(); ++n) {
        gauge::Element* e = p->elements[n].element;
        SideRecord& side = p->side_of[n];
        if (e->kind == gauge::ElementKind::Sprite) {
            side = SideRecord{ElementPath::Sprite, static_cast<uint32_t>(p->sprites.size())};
            p->sprites.emplace_back();
        }
        if (e->kind != gauge::ElementKind::String) continue;
        auto* s = reinterpret_cast<gauge::StringElement*>(e);
        side = SideRecord{ElementPath::String, static_cast<uint32_t>(p->texts.size())};
        TextState& ts = p->texts.emplace_back();
        ts.max_chars = s->max_chars;
        ts.text = p->text_buffers.emplace_back(std::make_unique<char[]>(s->max_chars + 1)).get();  // zeroed
        ts.save_text = p->text_buffers.emplace_back(std::make_unique<char[]>(s->max_chars + 1)).get();
        s->text = ts.text;
        s->save_text = ts.save_text;
    }
    share_elements(*p);
    plan_walk(*p);
    if (original->mouse != nullptr) {
        while (p->mouse_count < kMaxMouseRects &&
               original->mouse[p->mouse_count].type != gauge::MouseRectType::End) {
            ++p->mouse_count;
        }
    }
    const int id = static_cast<int>(state.placements.size());
    state.placements.push_back(std::move(p));
    window_make(window).placements.push_back(id);
    Placement& placed = *state.placements[id];
    call_gauge(placed, gauge::kPreInstall);
    call_gauge(placed, gauge::kPostInstall);
    call_gauge(placed, gauge::kPreInitialize);
    if (window_is_open(window)) call_gauge(placed, gauge::kConnectToWindow);
    return id;
}

void open_window(int window) {
    Window& w = window_make(window);
    if (w.open) return;
    w.open = true;
    state.open_order.push_back(static_cast<size_t>(&w - state.windows.data()));
    for (int id : w.placements) {
        Placement& p = *state.placements[id];
        for (TextState& ts : p.texts) ts.fresh = true;
        call_gauge(p, gauge::kConnectToWindow);
    }
}

void close_window(int window) {
    Window* w = window_at(window);
    if (w == nullptr || !w->open) return;
    w->open = false;
    std::erase(state.open_order, static_cast<size_t>(w - state.windows.data()));
    for (int id : w->placements) call_gauge(*state.placements[id], gauge::kDisconnect);
}

bool window_open(int window) {
    return window_is_open(window);
}

int find_placement(const std::string& gauge_name) {
    const bool qualified = gauge_name.find('!') != std::string::npos;
    for (size_t i = 0; i < state.placements.size(); ++i) {
        const Placement* p = state.placements[i].get();
        if (p == nullptr) continue;
        if (qualified ? p->name == gauge_name : p->name.substr(p->name.find('!') + 1) == gauge_name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

gauge::GaugeHeader* placement_header(int placement) {
    Placement* p = placement_at(placement);
    return p != nullptr ? &p->header : nullptr;
}

int placement_count() {
    return static_cast<int>(state.placements.size());
}

std::string placement_name(int placement) {
    const Placement* p = placement_at(placement);
    return p != nullptr ? p->name : "";
}

int placement_window(int placement) {
    const Placement* p = placement_at(placement);
    return p != nullptr ? p->window : -1;
}

std::vector<int> window_ids() {
    std::vector<int> ids;
    for (const Window& w : state.windows) ids.push_back(w.id);
    std::sort(ids.begin(), ids.end());
    return ids;
}

// ---------------------------------------------------------------- frames

void frame() {
    plat::standin::advance_ms(frame_ms(state.frames + 1) - frame_ms(state.frames));
    ++state.frames;
    space.vars[kTokenTick] += 1;
    update_clock_vars();
    if (state.kinematics) move_aircraft();
    repeat_held_button();
    for (const size_t slot : state.open_order) {
        for (int id : state.windows[slot].placements) {
            Placement& p = *state.placements[id];
            call_gauge(p, gauge::kPreUpdate);
            call_gauge(p, gauge::kPreDraw);
            draw_elements(p);
        }
    }
}

void run_frames(uint32_t count) {
    for (uint32_t i = 0; i < count; ++i) frame();
}

uint64_t frame_count() {
    return state.frames;
}

// ---------------------------------------------------------------- host variables

void set_var(int32_t token, double value) {
    switch (token) {
        case kTokenHour:
            state.clock_pinned[0] = true;
            break;
        case kTokenMinute:
            state.clock_pinned[1] = true;
            break;
        case kTokenSecond:
            state.clock_pinned[2] = true;
            break;
        case kTokenSimSeconds:
            state.clock_pinned[3] = true;
            break;
        default:
            break;
    }
    if (token >= 0 && token < kDirectTokens) {
        space.vars[token] = value;
        return;
    }
    for (auto& [t, v] : state.other_vars) {
        if (t == token) {
            v = value;
            return;
        }
    }
    state.other_vars.emplace_back(token, value);
}

double var(int32_t token) {
    return read_var(token);
}

void fault_next_lookup(int32_t token) {
    state.fault_armed = true;
    state.fault_token = token;
    state.lookup_careful_at = 0;
}

void release_clock_vars() {
    state.clock_pinned = {};
    update_clock_vars();
}

const std::vector<int32_t>& lookup_log() {
    // Oldest first: from where the ring's oldest kept token stands to its end, then from its start.
    const uint64_t kept = std::min<uint64_t>(state.lookup_count, kLookupLogCapacity);
    const size_t oldest = static_cast<size_t>((state.lookup_count - kept) & kLookupLogMask);
    const size_t first_part = std::min<size_t>(static_cast<size_t>(kept), kLookupLogCapacity - oldest);
    state.lookup_view.assign(space.tokens.begin() + oldest, space.tokens.begin() + oldest + first_part);
    state.lookup_view.insert(state.lookup_view.end(), space.tokens.begin(),
                             space.tokens.begin() + (static_cast<size_t>(kept) - first_part));
    return state.lookup_view;
}
void clear_lookup_log() {
    state.lookup_count = 0;
}

// ---------------------------------------------------------------- named variables

void set_named(const std::string& name, double value) {
    if (bounded_name(name.c_str()) == nullptr || name.size() != std::strlen(name.c_str())) return;
    state.named[named_make(name.c_str())]->value = value;
}

double named(const std::string& name) {
    const int i = svc_check_named(name.c_str());
    return i >= 0 ? state.named[i]->value : 0.0;
}

bool named_exists(const std::string& name) {
    return svc_check_named(name.c_str()) >= 0;
}

void unregister_named(const std::string& name) {
    svc_unregister_named(name.c_str());
}

// ---------------------------------------------------------------- key events

const std::vector<KeyEventRecord>& key_log() {
    return state.key_log;
}
void clear_key_log() {
    state.key_log.clear();
}

// Log, then the host's own reaction, then every registered handler (which so sees the host's
// state after the event). An event sent from inside a handler is handled at once; past
// kMaxKeyEventDepth nested sends the handlers are no longer called (a handler loop).
void send_key_event(uint32_t id, uint32_t value) {
    append_bounded(state.key_log, KeyEventRecord{state.frames, id, value});
    internal::react_to_key_event(id, value);
    if (state.key_depth >= kMaxKeyEventDepth) return;
    ++state.key_depth;
    const size_t count = state.handlers.size();
    for (size_t i = 0; i < count && i < state.handlers.size(); ++i) {
        const KeyHandler h = state.handlers[i];
        if (h.handler != nullptr) h.handler(id, value, h.user);
    }
    --state.key_depth;
    if (state.key_depth == 0)
        std::erase_if(state.handlers, [](const KeyHandler& h) { return h.handler == nullptr; });
}

const std::vector<WindowToggleRecord>& window_toggle_log() {
    return state.toggle_log;
}
void clear_window_toggle_log() {
    state.toggle_log.clear();
}

int key_handler_count() {
    int n = 0;
    for (const KeyHandler& h : state.handlers) n += h.handler != nullptr ? 1 : 0;
    return n;
}

// ---------------------------------------------------------------- mouse

bool mouse(int placement, int rect, uint32_t event) {
    return mouse_to(placement, rect, event, nullptr);
}

bool mouse_at(int placement, int rect, uint32_t event, gauge::PixPoint point) {
    return mouse_to(placement, rect, event, &point);
}

bool mouse_hold(int placement, int rect, uint32_t event) {
    if (!mouse_to(placement, rect, event, nullptr)) return false;
    const Placement& p = *placement_at(placement);
    const int target = resolve_rect(p, rect, event);
    const gauge::MouseRect& r = p.header.mouse[target];
    state.held = HeldButton{};
    if ((r.event_mask & gauge::kMouseRepeat) != 0)
        state.held = HeldButton{placement, target, {r.x + r.width / 2, r.y + r.height / 2}, 0};
    return true;
}

void mouse_release() {
    state.held = HeldButton{};
}

bool mouse_tooltip(int placement, const std::string& tooltip, uint32_t event) {
    Placement* p = mouse_placement(placement);
    if (p == nullptr) return false;
    for (int i = 0; i < p->mouse_count; ++i) {
        const char* t = p->header.mouse[i].tooltip;
        if (t != nullptr && tooltip == t) return mouse_to(placement, i, event, nullptr);
    }
    set_error("no mouse rectangle of " + p->name + " has the tooltip \"" + tooltip + "\"");
    return false;
}

int mouse_target(int placement, int rect, uint32_t event) {
    const Placement* p = placement_at(placement);
    return p != nullptr ? resolve_rect(*p, rect, event) : -1;
}

int mouse_point_target(int placement, gauge::PixPoint point, uint32_t event) {
    const Placement* p = placement_at(placement);
    if (p == nullptr) return -1;
    int best = -1;
    int best_depth = -1;
    int depth = 0;
    for (int i = 0; i < p->mouse_count; ++i) {
        const gauge::MouseRect& r = p->header.mouse[i];
        if (r.type == gauge::MouseRectType::Parent) ++depth;
        if (r.type == gauge::MouseRectType::ParentEnd && depth > 0) --depth;
        const bool inside =
            point.x >= r.x && point.x < r.x + r.width && point.y >= r.y && point.y < r.y + r.height;
        if (inside && rect_takes(r, event) && depth >= best_depth) {
            best = i;
            best_depth = depth;
        }
    }
    return best;
}

bool mouse_point(int placement, gauge::PixPoint point, uint32_t event) {
    Placement* p = mouse_placement(placement);
    if (p == nullptr) return false;
    const int best = mouse_point_target(placement, point, event);
    if (best < 0) {
        set_error("no mouse rectangle of " + p->name + " at that point takes that event");
        return false;
    }
    return deliver(p->header.mouse[best], event, point);
}

int mouse_rect_count(int placement) {
    const Placement* p = placement_at(placement);
    return p != nullptr ? p->mouse_count : 0;
}

const gauge::MouseRect* mouse_rect(int placement, int rect) {
    const Placement* p = placement_at(placement);
    if (p == nullptr || rect < 0 || rect >= p->mouse_count) return nullptr;
    return &p->header.mouse[rect];
}

// ---------------------------------------------------------------- elements

namespace {
const ElementState* element_state(int placement, int n) {
    const Placement* p = placement_at(placement);
    if (p == nullptr || n < 0 || static_cast<size_t>(n) >= p->elements.size()) return nullptr;
    return &p->elements[n];
}

// The side record of element n when it is a string or sprite (`path`), or null.
const SideRecord* side_at(int placement, int n, ElementPath path) {
    const Placement* p = placement_at(placement);
    if (p == nullptr || n < 0 || static_cast<size_t>(n) >= p->side_of.size()) return nullptr;
    const SideRecord& s = p->side_of[n];
    return s.path == path ? &s : nullptr;
}

// Whether the placement's last walk drew the element (false before its first walk and when the
// element was hidden at it).
bool drawn_at_last_walk(int placement, const ElementState& st) {
    const uint64_t walks = placement_at(placement)->walks;
    return walks != 0 && st.hidden_at != walks;
}
}  // namespace

gauge::Element* element(int placement, int n) {
    const ElementState* st = element_state(placement, n);
    return st != nullptr ? st->element : nullptr;
}

int element_count(int placement) {
    const Placement* p = placement_at(placement);
    return p != nullptr ? static_cast<int>(p->elements.size()) : 0;
}

// The value the element was last drawn with (0 before it ever was), -1 for an icon hidden at the
// last walk.
double element_value(int placement, int n) {
    const ElementState* st = element_state(placement, n);
    if (st == nullptr) return 0;
    const Placement& p = *placement_at(placement);
    if (st->element->kind == gauge::ElementKind::Icon && p.walks != 0 && st->hidden_at == p.walks) return -1;
    return drawn_value(p, static_cast<size_t>(n));
}

double element_offset(int placement, int n, bool y) {
    const SideRecord* s = side_at(placement, n, ElementPath::Sprite);
    if (s == nullptr) return 0;
    const SpriteState& sp = placement_at(placement)->sprites[s->side];
    return y ? sp.offset_y : sp.offset_x;
}

std::string element_text(int placement, int n) {
    const SideRecord* s = side_at(placement, n, ElementPath::String);
    if (s == nullptr) return "";
    const TextState& ts = placement_at(placement)->texts[s->side];
    return std::string(ts.text, strnlen(ts.text, ts.max_chars));
}

bool element_hidden(int placement, int n) {
    const ElementState* st = element_state(placement, n);
    return st != nullptr && (st->element->image_flags & gauge::kImageHidden) != 0;
}

uint64_t element_redraws(int placement, int n) {
    const SideRecord* s = side_at(placement, n, ElementPath::String);
    return s != nullptr ? placement_at(placement)->texts[s->side].redraws : 0;
}

int element_image(int placement, int n) {
    const ElementState* st = element_state(placement, n);
    if (st == nullptr || !drawn_at_last_walk(placement, *st)) return -1;
    if (st->element->kind != gauge::ElementKind::Icon) return 0;
    return icon_image(drawn_value(*placement_at(placement), static_cast<size_t>(n)),
                      reinterpret_cast<const gauge::IconElement*>(st->element)->image_count);
}

// ---------------------------------------------------------------- kinematics

void set_kinematics(bool on) {
    state.kinematics = on;
}
bool kinematics() {
    return state.kinematics;
}

namespace internal {

bool placement_origin(int placement, int* x, int* y) {
    const Placement* p = placement_at(placement);
    if (p == nullptr) return false;
    *x = p->x;
    *y = p->y;
    return true;
}

void set_last_error(std::string text) {
    set_error(std::move(text));
}
}  // namespace internal

}  // namespace host
