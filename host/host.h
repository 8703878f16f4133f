// The stand-in simulator host: loads gauge modules, places their gauges in panel windows,
// runs frames in the host's call order, and keeps the host's own state (variables by token,
// named variables, key events, panel-window toggles, the FSUIPC offset space through the
// platform stand-in). Deterministic: time advances only with frames.
//
// Call order (see docs/ARCHITECTURE.md):
//   load_module:   module DllMain(attach) if exported, ImportTable filled, module_init.
//   place_gauge:   the gauge's callback gets pre-install (2), post-install (3), pre-initialise (4).
//   open_window:   connect-to-window (14) to each gauge of the window; close_window: disconnect (15).
//   frame():       host clock +1/18 s, tick (token 1) +1; then for each open window in opening
//                  order and each gauge in placement order: pre-update (6), pre-draw (10), then
//                  the value callback of every element that is not hidden, in list order.
//   unload_module: pre-kill (12) to each of its placed gauges, module_deinit, DllMain(detach),
//                  library closed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/gauge.h"

namespace host {

// Start state: no modules (all loaded ones unloaded in order), no windows, all variables 0,
// clocks at their start, platform stand-in reset. The module folder and the platform's
// simulator folder are settings and stay. Call it once before anything else.
void reset();

// ---------------------------------------------------------------- modules
// `path` is a shared library path, or a module name ("jetpanel") looked up in the module
// folder (set_module_dir; default: the folder the modules are built into). Returns the module
// index, or -1 with last_error() set.
int load_module(const std::string& path);
void unload_module(int module);
void unload_all();
const gauge::ModuleLinkage* linkage(int module);
std::vector<std::string> gauge_names(int module);
int find_module(const std::string& name);  // by name, -1 when not loaded
void set_module_dir(const std::string& dir);
const std::string& last_error();
// Number of module slots (loaded or unloaded) and the name a module was loaded as ("" when
// the slot is unloaded); a symbol the module exports (test-only accessors), or null.
int module_count();
std::string module_name(int module);
void* module_symbol(int module, const char* symbol);
const std::string& module_dir();

// ---------------------------------------------------------------- panels
// Places "module!gauge" in window `window`; returns the placement id or -1 (unknown gauge).
int place_gauge(int window, const std::string& module_gauge, const char* parameters = nullptr, int x = 0,
                int y = 0);
void open_window(int window);
void close_window(int window);
bool window_open(int window);
// Reads a panel file (see docs/ARCHITECTURE.md for its format); returns false with last_error().
bool load_panel_file(const std::string& path);
// Placement of a gauge by its name ("CDU1" or "inscx!CDU1"), -1 when not placed.
int find_placement(const std::string& gauge_name);
gauge::GaugeHeader* placement_header(int placement);
// Placement slots in placement order; "module!gauge" of a placement ("" when gone); its window.
int placement_count();
std::string placement_name(int placement);
int placement_window(int placement);
// Windows that hold gauges or were opened, ascending ids.
std::vector<int> window_ids();

// ---------------------------------------------------------------- frames
void frame();
void run_frames(uint32_t count);
uint64_t frame_count();

// ---------------------------------------------------------------- host variables (by token)
void set_var(int32_t token, double value);
double var(int32_t token);
// Tokens looked up by modules, in order, since the last clear (for tests of refresh orders), as
// they stand at the call: later look-ups show in the next call's list. Only the newest
// kLookupLogKept are kept, so a long run's log stays bounded.
constexpr size_t kLookupLogKept = size_t{1} << 18;
const std::vector<int32_t>& lookup_log();
void clear_lookup_log();
// Tokens 3, 4, 5 (hour, minute, second of the simulated local time) and 604 (whole simulation
// seconds, starting at 1) follow the clock every frame until set_var sets one of them; from then
// on that token holds its set value until release_clock_vars or reset. Token 1, the tick
// counter, always counts on from its current value, one per frame.
void release_clock_vars();
// The next look-up of `token` by a module faults for real (an access violation) inside the
// module's calling callback, after it is logged; the arming is used up by that one look-up.
void fault_next_lookup(int32_t token);

// ---------------------------------------------------------------- named variables
void set_named(const std::string& name, double value);  // registers the name when new
double named(const std::string& name);                  // 0 when unknown
bool named_exists(const std::string& name);
void unregister_named(const std::string& name);

// ---------------------------------------------------------------- key events
struct KeyEventRecord {
    uint64_t frame;
    uint32_t id;
    uint32_t value;
};
// Key events sent by modules or by the host, in order. Every one is also passed to every
// registered key-event handler and to the host's reaction table.
const std::vector<KeyEventRecord>& key_log();
void clear_key_log();
void send_key_event(uint32_t id, uint32_t value);
struct WindowToggleRecord {
    uint64_t frame;
    uint32_t window_id;
};
const std::vector<WindowToggleRecord>& window_toggle_log();
void clear_window_toggle_log();
// Registered key-event handlers.
int key_handler_count();

// ---------------------------------------------------------------- mouse
// Delivers `event` to mouse rectangle `rect` (index into the gauge's mouse table) of a
// placement, or to the first rectangle whose tooltip equals `tooltip`. A child rectangle takes
// the event when its mask holds it; a parent hands it to the first of its own children that does.
// When none takes it, or the placement's window is closed, nothing happens and false is
// returned (with last_error). The click point, in gauge pixels, is the rectangle's centre
// unless given. A ChildEvent rectangle sends its key event with value 0.
bool mouse(int placement, int rect, uint32_t event);
bool mouse_at(int placement, int rect, uint32_t event, gauge::PixPoint point);
bool mouse_tooltip(int placement, const std::string& tooltip, uint32_t event);
// The button pressed on the rectangle and held: `event` is delivered as by mouse(); when the
// rectangle's mask holds gauge::kMouseRepeat, the host then delivers kMouseRepeat to it 6 frames
// (a third of a second) after the press and every 2 frames after that, until mouse_release(),
// another hold, or its window closing. One button is held at a time.
bool mouse_hold(int placement, int rect, uint32_t event);
void mouse_release();
// Hit test by point (gauge pixels): the innermost (then last) child rectangle that contains the
// point and whose mask holds the event.
bool mouse_point(int placement, gauge::PixPoint point, uint32_t event);
// The rectangle that would take the event (what the calls above deliver to), -1 when none does:
// the refusals, checked without delivering anything and whether the window is open or not.
int mouse_target(int placement, int rect, uint32_t event);
int mouse_point_target(int placement, gauge::PixPoint point, uint32_t event);
// Number of rectangles in a placement's mouse table (End not counted).
int mouse_rect_count(int placement);
const gauge::MouseRect* mouse_rect(int placement, int rect);

// ---------------------------------------------------------------- elements
// Elements are numbered in drawing order: depth-first from the background (0), each element
// before its children. For a gauge whose elements form one chain this is the chain index that
// the modules' hide and show helpers count.
gauge::Element* element(int placement, int n);
int element_count(int placement);
// Value the host drew the element with at the last frame (-1 for a hidden icon).
double element_value(int placement, int n);
std::string element_text(int placement, int n);
// A sprite's x (or y) offset at the last frame, pixels; 0 for other kinds.
double element_offset(int placement, int n, bool y);
bool element_hidden(int placement, int n);
// Times a string element was redrawn (see the redraw rule in gauge.h).
uint64_t element_redraws(int placement, int n);
// Image the host drew at the last frame: an icon's image index (-1: none, also for a value
// outside 0..count-1), 0 for any other kind that was drawn, -1 when hidden or not drawn.
int element_image(int placement, int n);

// ---------------------------------------------------------------- kinematics
// When on, every frame moves latitude and longitude (tokens 71, 72 in host units) from ground
// speed (token 551, m/s) along the true track (token 86, degrees).
void set_kinematics(bool on);
bool kinematics();

}  // namespace host
