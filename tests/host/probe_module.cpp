// A gauge module for the host's own tests: gauges with every element kind, every service code,
// every kind of mouse rectangle and every panel service, recording each call in a log.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "host/gauge.h"
#include "platform/fs2audio_api.h"
#include "platform/platform.h"
#include "tests/host/probe.h"

extern "C" {
// All pointers here start null, and the table is exported so that the host can fill in panels.
// Every service the module uses is reached through that pointer, so it has to be set before the
// first gauge, mouse or key callback runs.
GAUGE_EXPORT_DATA gauge::ImportTable ImportTable = {gauge::kPanelsEntryId, nullptr, 0, nullptr};
}

namespace {

// Used from the attach until a test hands over its own log, so the entries written while the
// module is loading have somewhere to go.
probe::Log own_log;
// The log that record() appends to. It points at own_log after each attach and at the test's
// memory after probe_attach_log.
probe::Log* log_sink = &own_log;
// Tests hold a pointer to this object, so a knob they turn counts from the next callback on. World
// actions write moving_value as well, which replaces what a test put there.
probe::Control control;
// Its id is overwritten from control.lookup_token before each lookup, so the zero here never
// reaches the host.
gauge::ModuleVar lookup_record{0, 0, 0, nullptr};
// Looked up again at every key event, so that the log shows the value of variable 103 as it was
// when the handler ran.
gauge::ModuleVar ap_record{103, 0, 0, nullptr};
// The var_ptr member stays null until initialize_var_by_name binds it. The pre-update writes only
// through a pointer that is set.
gauge::ModuleVar ivsi_power{0, 0, 0, nullptr};

// Reads the table at each call rather than keeping a copy, because the pointer is still null while
// static objects are set up.
gauge::PanelServices* host() {
    return ImportTable.panels;
}

// Appends a cleared entry to the current log and returns it for the caller to complete. With 8192
// entries stored, count stays where it is and later calls share the one overflow entry, so callers
// need no check of their own and the earliest calls are the ones kept.
probe::Entry& record(probe::What what, uint32_t gauge_index, int32_t code) {
    probe::Log& l = *log_sink;
    static probe::Entry overflow;
    probe::Entry& e = l.count < probe::kLogCapacity ? l.entries[l.count++] : overflow;
    // Slots are used again after the count went back to zero, so old values must go. The zeroed
    // text also gives record_service its terminator.
    e = probe::Entry{};
    e.what = what;
    e.gauge = gauge_index;
    e.code = code;
    return e;
}

// ---------------------------------------------------------------- Probe

template <int Index>
double element_cb(gauge::Element* e) {
    // Logged before the value is chosen, so each call leaves one entry whatever it returns. Index
    // must match the element's place in drawing order, since the tests read it as the code.
    record(probe::What::Element, probe::kProbe, Index);
    switch (Index) {
        case 1:
            return control.icon_value;
        case 2:
            return control.needle_value;
        case 3:
            return control.moving_value;
        default:
            break;
    }
    // Only index 4, the string element, gets past the switch. The cast relies on the base element
    // being the first member of StringElement.
    auto* s = reinterpret_cast<gauge::StringElement*>(e);
    if (control.fill_text) {
        // Fills the terminator's place too: with max_chars 8, nine X and no zero byte. Whoever
        // reads the buffer has to stop at its size.
        std::memset(s->text, 'X', s->max_chars + 1);
    } else {
        // strncpy adds no terminator when the source has max_chars or more characters, hence the
        // next line. "ABCDEFGHIJ" becomes "ABCDEFGH" with the zero at index 8.
        std::strncpy(s->text, control.text, s->max_chars);
        s->text[s->max_chars] = '\0';
    }
    return control.string_value;
}

// Shared by two trees, as a child of Probe's icon and of Twin's background. Its callback is fixed
// to Probe and index 2, so calls made while Twin is drawn are logged under Probe as well.
gauge::NeedleElement needle{
    {gauge::ElementKind::Needle, 0, 50, 50, nullptr, &element_cb<2>, 0}, 7, 2, 40, nullptr, 0};
// Child lists carry no length; the null pointer ends them.
gauge::Element* const icon_children[] = {&needle.base, nullptr};
gauge::IconElement icon{{gauge::ElementKind::Icon, 0, 10, 10, icon_children, &element_cb<1>, 0}, 100, 3};
gauge::MovingImageElement moving{{gauge::ElementKind::MovingImage, 0, 0, 80, nullptr, &element_cb<3>, 0},
                                 8,
                                 gauge::Axis::Vertical,
                                 20,
                                 10,
                                 0,
                                 100,
                                 50};
// The pointers at the end start null. The callback writes through text, so a buffer of
// kProbeStringChars + 1 bytes has to be in place before it is called.
gauge::StringElement text{{gauge::ElementKind::String, 0, 0, 0, nullptr, &element_cb<4>, 0},
                          80,
                          12,
                          probe::kProbeStringChars,
                          "Probe Font",
                          400,
                          gauge::kAlignCenterH | gauge::kAlignCenterV | gauge::kAlignSingleLine,
                          0x0000DC00,
                          0,
                          nullptr,
                          nullptr};
// Drawing order goes into an element's children before its next sibling: background 0, icon 1,
// needle 2, moving image 3, string 4. Moving an entry means changing the element_cb arguments with
// it.
gauge::Element* const root_children[] = {&icon.base, &moving.base, &text.base, nullptr};
gauge::StaticImageElement background{{gauge::ElementKind::StaticImage, 0, 0, 0, root_children, nullptr, 0},
                                     1};

// The entry is complete before the key event goes out, because that event can reach key_handler,
// which appends an entry of its own.
int32_t whole_mcb(const gauge::PixPoint* point, uint32_t event) {
    probe::Entry& e = record(probe::What::Mouse, probe::kProbe, 1);
    e.value = event;
    e.x = point->x;
    e.y = point->y;
    if (event == gauge::kMouseRightSingle) host()->trigger_key_event(66042, 123);
    return 0;
}

// Both wheel directions toggle window 7, which gives a test a visible effect for a delivered wheel
// event. The other events are only logged.
int32_t inner_mcb(const gauge::PixPoint* point, uint32_t event) {
    probe::Entry& e = record(probe::What::Mouse, probe::kProbe, 3);
    e.value = event;
    e.x = point->x;
    e.y = point->y;
    if (event == gauge::kMouseWheelUp || event == gauge::kMouseWheelDown) host()->panel_window_toggle(7);
    return 0;
}

// Leaves out the right button, so a right click aimed at rectangle 3 has no taker there.
constexpr uint32_t kInnerMask = gauge::kMouseLeftSingle | gauge::kMouseWheelUp | gauge::kMouseWheelDown |
                                gauge::kMouseLeftRelease | gauge::kMouseLeftDrag;

// Rectangles are numbered by their row, with Parent and ParentEnd rows counted and End left out:
// nine in all, 0 to 8. The callbacks log 1 and 3 as their own rows, so a row put in above them
// shifts both numbers. Each Parent needs its ParentEnd; the "Probe" parent closes last, after the
// two nested ones.
const gauge::MouseRect probe_mouse[] = {
    {gauge::MouseRectType::Parent, 0, 0, 100, 100, gauge::kCursorNone, "Probe", 0, nullptr, 0},
    {gauge::MouseRectType::ChildFunc, 0, 0, 100, 100, gauge::kCursorHand, nullptr,
     gauge::kMouseLeftSingle | gauge::kMouseRightSingle, whole_mcb, 0},
    {gauge::MouseRectType::Parent, 10, 10, 20, 20, gauge::kCursorNone, "Inner", 0, nullptr, 0},
    {gauge::MouseRectType::ChildFunc, 10, 10, 20, 20, gauge::kCursorUpArrow, nullptr, kInnerMask, inner_mcb,
     0},
    {gauge::MouseRectType::ParentEnd, 0, 0, 0, 0, 0, nullptr, 0, nullptr, 0},
    {gauge::MouseRectType::Parent, 50, 50, 20, 20, gauge::kCursorNone, "Toggle key", 0, nullptr, 0},
    {gauge::MouseRectType::ChildEvent, 50, 50, 20, 20, gauge::kCursorHand, nullptr, gauge::kMouseLeftSingle,
     nullptr, 65907},
    {gauge::MouseRectType::ParentEnd, 0, 0, 0, 0, 0, nullptr, 0, nullptr, 0},
    {gauge::MouseRectType::ParentEnd, 0, 0, 0, 0, 0, nullptr, 0, nullptr, 0},
    {gauge::MouseRectType::End, 0, 0, 0, 0, 0, nullptr, 0, nullptr, 0},
};

void record_service(uint32_t gauge_index, gauge::GaugeHeader* g, int32_t service) {
    probe::Entry& e = record(probe::What::Service, gauge_index, service);
    e.header = g;
    e.host_data = g->host_data;
    if (g->parameters != nullptr) {
        // Copies at most 31 characters; the last byte is still zero from record().
        std::strncpy(e.text, g->parameters, sizeof e.text - 1);
    } else {
        // Lets a test tell a null parameter string from an empty one.
        std::strcpy(e.text, "(null)");
    }
}

// The service is logged before it is acted on, so its entry comes ahead of those its effects
// cause. The named variable lives from pre-install to pre-kill, and the updates between count
// themselves in it.
void probe_gcb(gauge::GaugeHeader* g, int32_t service, uintptr_t) {
    record_service(probe::kProbe, g, service);
    switch (service) {
        case gauge::kPreInstall:
            host()->register_named_variable("probe_updates");
            break;
        case gauge::kPreInitialize: {
            const int32_t result = host()->initialize_var_by_name(&ivsi_power, "ILH_TCAS!IVSI.power");
            // Taken from the pointer and not from the result code. The code is logged on its own
            // as a Bind entry, so a test can compare the two.
            control.bound = ivsi_power.var_ptr != nullptr;
            record(probe::What::Bind, probe::kProbe, result);
            break;
        }
        case gauge::kPreUpdate: {
            // Set at every update, so a test can change the token between two frames without
            // placing the gauge again.
            lookup_record.id = control.lookup_token;
            host()->lookup_var(&lookup_record);
            control.looked_up = lookup_record.value;
            control.looked_up_old = lookup_record.old_value;
            const int32_t id = host()->check_named_variable("probe_updates");
            // Adds one per pre-update, so after two updates probe_updates reads 2. A gauge that is
            // not updated leaves the count standing.
            host()->set_named_variable_value(id, host()->get_named_variable_value(id) + 1);
            // Writes at every update, so a value that something else stores in the variable lasts
            // until the next one.
            if (ivsi_power.var_ptr != nullptr) *ivsi_power.var_ptr = control.bound_write;
            break;
        }
        case gauge::kPreKill:
            host()->unregister_named_variable("probe_updates");
            break;
        default:
            break;
    }
}

gauge::GaugeHeader probe_gauge{gauge::kGaugeHeaderVersion,
                               "Probe",
                               &background.base,
                               probe_mouse,
                               probe_gcb,
                               100,
                               100,
                               nullptr,
                               nullptr};

// ---------------------------------------------------------------- Second: a string, no mouse

double second_text_cb(gauge::Element* e) {
    record(probe::What::Element, probe::kSecond, 1);
    // Three characters and the terminator take four bytes, within the element's limit of four
    // characters.
    std::strcpy(reinterpret_cast<gauge::StringElement*>(e)->text, "2ND");
    return 0;
}

gauge::StringElement second_text{{gauge::ElementKind::String, 0, 0, 0, nullptr, second_text_cb, 0},
                                 40,
                                 10,
                                 4,
                                 "Probe Font",
                                 400,
                                 0,
                                 0xFFFFFF,
                                 0,
                                 nullptr,
                                 nullptr};
gauge::Element* const second_children[] = {&second_text.base, nullptr};
gauge::StaticImageElement second_background{
    {gauge::ElementKind::StaticImage, 0, 0, 0, second_children, nullptr, 0}, 2};

// Logs and does nothing else, so Second's entries show what the host calls without any effect from
// the gauge.
void second_gcb(gauge::GaugeHeader* g, int32_t service, uintptr_t) {
    record_service(probe::kSecond, g, service);
}

gauge::GaugeHeader second_gauge{gauge::kGaugeHeaderVersion,
                                "Second",
                                &second_background.base,
                                nullptr,
                                second_gcb,
                                40,
                                10,
                                nullptr,
                                nullptr};

// ---------------------------------------------------------------- Bare: no callback, no mouse

gauge::StaticImageElement bare_background{{gauge::ElementKind::StaticImage, 0, 0, 0, nullptr, nullptr, 0}, 3};
// Has neither callback nor mouse table, so it leaves no entries in the log; the host must get by
// without both.
gauge::GaugeHeader bare_gauge{
    gauge::kGaugeHeaderVersion, "Bare", &bare_background.base, nullptr, nullptr, 1, 1, nullptr, nullptr};

// A header of a version the host does not know.
gauge::GaugeHeader old_gauge{0x100, "Old", &bare_background.base, nullptr, nullptr, 1, 1, nullptr, nullptr};

// ---------------------------------------------------------------- Kinds: a sprite and a slider
double sprite_value(gauge::Element*) {
    // The callbacks of Kinds return constants and log nothing, so its drawing depends on no knob.
    return 30.0;
}
double sprite_dx(gauge::Element*) {
    return 4.0;
}
double sprite_dy(gauge::Element*) {
    return -2.5;
}
double slider_value(gauge::Element*) {
    return 0.5;
}
gauge::SliderElement slider{
    {gauge::ElementKind::Slider, 0, 10, 20, nullptr, slider_value, 0}, 21, gauge::Axis::Vertical, 40.0};
gauge::SpriteElement sprite{{gauge::ElementKind::Sprite, 0, 50, 50, nullptr, sprite_value, 0},
                            20,
                            25,
                            25,
                            60,
                            60,
                            sprite_dx,
                            sprite_dy};
// The sprite is element 1 and the slider element 2, after the background.
gauge::Element* const kinds_children[] = {&sprite.base, &slider.base, nullptr};
gauge::StaticImageElement kinds_background{
    {gauge::ElementKind::StaticImage, 0, 0, 0, kinds_children, nullptr, 0}, 1};
gauge::GaugeHeader kinds_gauge{gauge::kGaugeHeaderVersion,
                               "Kinds",
                               &kinds_background.base,
                               nullptr,
                               nullptr,
                               100,
                               100,
                               nullptr,
                               nullptr};

// ---------------------------------------------------------------- Twin: draws Probe's needle too

gauge::Element* const twin_children[] = {&needle.base, nullptr};
gauge::StaticImageElement twin_background{
    {gauge::ElementKind::StaticImage, 0, 0, 0, twin_children, nullptr, 0}, 22};
gauge::GaugeHeader twin_gauge{
    gauge::kGaugeHeaderVersion, "Twin", &twin_background.base, nullptr, nullptr, 100, 100, nullptr, nullptr};

// Ends at the null pointer. Listing the module shows the gauges in this order, the one with the
// unknown version included.
gauge::GaugeHeader* const kGauges[] = {&probe_gauge, &second_gauge, &bare_gauge, &old_gauge,
                                       &kinds_gauge, &twin_gauge,   nullptr};

// ---------------------------------------------------------------- module

template <class Fn>
Fn audio_entry(void* library, fs2audio::Entry entry) {
    // The cast is unchecked, so Fn has to be the signature that belongs to entry. A missing entry
    // comes back null for the caller to test.
    return reinterpret_cast<Fn>(plat::get_proc_address(library, fs2audio::kEntryNames[entry]));
}

// Value 5 creates a stream and plays at volume 0.5; value 0 creates none and plays on stream 0 at
// volume 0.
double play_cue(uint32_t value) {
    void* library = plat::load_library(fs2audio::kLibraryName);
    if (library == nullptr) return -1;
    const auto count = audio_entry<fs2audio::GetDeviceCountFn>(library, fs2audio::kGetDeviceCount);
    const auto create = audio_entry<fs2audio::CreateStreamFn>(library, fs2audio::kCreateStream);
    const auto play = audio_entry<fs2audio::PlaySoundFn>(library, fs2audio::kPlaySound);
    // All three entries are resolved before one is called, so a library that lacks one makes no
    // sound and shows no box.
    if (count == nullptr || create == nullptr || play == nullptr) return -2;
    // The box does not end the action: the stream and the cue are still asked for.
    if (count() == 0) plat::message_box("Probe", "No audio device");
    const fs2audio::Handle stream = value != 0 ? create(0) : 0;
    play(stream, "probe_cue", 0, 0, 0, static_cast<float>(value) / 10.0f);
    return stream;
}

double write_offset(uint32_t value) {
    uint32_t result = 0;
    // Goes on as well when the open reports that the link is already open. On other failures
    // nothing is written and the open's own code is returned.
    if (plat::fsuipc_open(1024, &result) || result == plat::kFsuipcErrOpen) {
        plat::fsuipc_write(0x66C0, 4, &value, &result);
        plat::fsuipc_process(&result);
    }
    return result;
}

double use_keyboard() {
    const plat::KbdResult created = plat::kbd_create(1, 16);
    // Acquires only a keyboard that was created. The sum below keeps the results apart as long as
    // the acquire result is under ten.
    const plat::KbdResult acquired = created == plat::kKbdOk ? plat::kbd_acquire() : plat::kKbdOk;
    plat::kbd_destroy();
    return created * 10 + acquired;
}

double use_mapping() {
    const plat::MappingHandle mapping = plat::create_file_mapping("ProbeBlock", 64);
    if (mapping == 0) return 1;
    void* view = plat::map_view(mapping, 0xF001F, 64);
    plat::unmap_view(view);
    plat::close_handle(mapping);
    // The pointer is only compared with null here; the view itself is gone by now.
    return view != nullptr ? 0 : 2;
}

// Ids outside the list change nothing, so ordinary key events leave moving_value as it was.
void world_action(uint32_t id, uint32_t value) {
    switch (id) {
        case probe::kActPlayCue:
            control.moving_value = play_cue(value);
            break;
        case probe::kActBox: {
            // The longest text, "value 4294967295", takes 17 bytes with its terminator.
            char text[32];
            std::snprintf(text, sizeof text, "value %u", value);
            plat::message_box("Probe", text);
            control.moving_value = 0;
            break;
        }
        case probe::kActRandom:
            control.moving_value = plat::c_rand();
            break;
        case probe::kActFsuipcWrite:
            control.moving_value = write_offset(value);
            break;
        case probe::kActKeyboard:
            control.moving_value = use_keyboard();
            break;
        case probe::kActMapping:
            control.moving_value = use_mapping();
            break;
        default:
            break;
    }
}

// The action runs first, so entries it causes come before this one and the lookup sees the state
// it left.
void key_handler(uint32_t id, uint32_t value, void*) {
    world_action(id, value);
    host()->lookup_var(&ap_record);
    probe::Entry& e = record(probe::What::KeyHandler, probe::kModule, static_cast<int32_t>(id));
    e.value = value;
    e.number = ap_record.value;
    // The event sent again has the same id and so matches again, with the value one higher each
    // time: 5, 6, 7. Nothing here ends the chain.
    if (control.resend_id != 0 && id == control.resend_id) host()->trigger_key_event(id, value + 1);
}

void module_init() {
    record(probe::What::ModuleInit, probe::kModule, host() != nullptr ? 1 : 0);
    // The handler is known by function and context together, so module_deinit passes the same pair
    // to take it out.
    host()->register_key_event_handler(key_handler, nullptr);
}

void module_deinit() {
    record(probe::What::ModuleDeinit, probe::kModule, 0);
    // With keep_handler set the registration outlives the module's deinit, which lets a test see
    // how the host copes with it.
    if (!control.keep_handler) host()->unregister_key_event_handler(key_handler, nullptr);
}

}  // namespace

extern "C" {
GAUGE_EXPORT_DATA gauge::ModuleLinkage Linkage = {0, module_init, module_deinit, 0, 0x0900, kGauges};

GAUGE_EXPORT_FN int32_t GAUGE_STDCALL DllMain(void*, uint32_t reason, void*) {
    // A library the loader kept mapped from an earlier load starts afresh all the same.
    if (reason == gauge::kProcessAttach) {
        // Only the count goes back, since record() clears each slot on use. The reset comes before
        // the attach is recorded, so that entry is the first in the log.
        own_log.count = 0;
        // A log attached during an earlier load belongs to that test and may be gone.
        log_sink = &own_log;
        control = probe::Control{};
    }
    record(probe::What::DllMain, probe::kModule, static_cast<int32_t>(reason));
    // Only the variable's presence counts, so an empty value refuses too. The attach is logged
    // even when it is refused, and other reasons always return 1.
    return reason == gauge::kProcessAttach && std::getenv(probe::kRefuseAttachVariable) != nullptr ? 0 : 1;
}

// Test-only accessors.
GAUGE_EXPORT_FN probe::Log* probe_log() {
    // Returns the log in use now. A pointer fetched before probe_attach_log still shows the old
    // one, which gets no more entries.
    return log_sink;
}
GAUGE_EXPORT_FN probe::Control* probe_control() {
    return &control;
}
// From now on the record goes to `sink` (memory of the test, which outlives the module);
// what was recorded so far is copied there.
GAUGE_EXPORT_FN void probe_attach_log(probe::Log* sink) {
    // Copies the count with the entries, so recording goes on at the next index. The test can then
    // read what deinit and detach logged after the module is unloaded.
    std::memcpy(sink, log_sink, sizeof *sink);
    log_sink = sink;
}
}
