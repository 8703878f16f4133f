// The gauge interface between the simulator host and a gauge module.
//
// A module is a shared library that exports two records:
//   - `ImportTable`: the host writes its panel services table into it right after loading;
//   - `Linkage`: the module's init and deinit routines and its null-terminated gauge list.
// The INS modules also export `DllMain` (load and unload entry); natively the host calls it right
// after opening and right before closing the library, on Windows the loader does.
//
// Every record here is plain data so that static tables in a module can describe gauges:
//
//   GaugeHeader ── elements ──> Element (background, the root)
//        │                        └─ next ──> { Element*, Element*, ..., nullptr }   (children, drawn after)
//        └─ mouse ──> MouseRect[] (flat table, ends with MouseRectType::End)
//
// Element and mouse callbacks receive no gauge pointer. A gauge that exists in several instances
// (nine CDUs, three MSUs) therefore binds its callbacks at compile time, one copy per gauge:
//
//     template <int Cdu> double HoldIconCb(Element*) { return cdu_state[Cdu].hold_lit ? 1 : 0; }
//     Element hold_icon = make_icon(..., &HoldIconCb<3>);   // in the table of gauge CDU21
//
// Each instantiation has its own address and reads only the state of its own gauge index.
#pragma once

#include <cstddef>
#include <cstdint>

// Marks the exported records and functions of a module, inside an extern "C" block.
#if defined(_WIN32)
#define GAUGE_EXPORT_DATA __declspec(dllexport)
#define GAUGE_EXPORT_FN __declspec(dllexport)
#define GAUGE_STDCALL __stdcall
#else
#define GAUGE_EXPORT_DATA __attribute__((visibility("default")))
#define GAUGE_EXPORT_FN __attribute__((visibility("default")))
#define GAUGE_STDCALL
#endif

namespace gauge {

constexpr uint32_t kGaugeHeaderVersion = 0x320;

// Panel service codes passed to a gauge callback.
enum ServiceCode : int32_t {
    kPreInstall = 2,
    kPostInstall = 3,
    kPreInitialize = 4,
    kPreUpdate = 6,
    kPreDraw = 10,
    kPreKill = 12,
    kConnectToWindow = 14,
    kDisconnect = 15,
};

// Image flags of an element. Only the hidden flag has a value the modules rely on.
enum ImageFlag : uint32_t {
    kImageTransparent = 0x00000001,
    kImageErase = 0x00000002,
    kImageBilinearColor = 0x00000004,
    kImageBright = 0x00000008,
    kImageLuminous = 0x00000010,
    kImageHidden = 0x40000000,
};

// Mouse event values. The host passes exactly one of the click/wheel values to a callback;
// a rectangle's mask may also hold kMouseRepeat (a held click repeats while the button is down).
enum MouseEvent : uint32_t {
    kMouseWheelDown = 0x00002000,
    kMouseWheelUp = 0x00004000,
    kMouseLeftRelease = 0x00020000,
    kMouseRepeat = 0x00200000,
    kMouseLeftDrag = 0x00800000,
    kMouseLeftSingle = 0x20000000,
    kMouseRightSingle = 0x80000000,
};

// Cursor shown over a mouse rectangle.
enum Cursor : uint32_t {
    kCursorNone = 0,
    kCursorUpArrow = 1,
    kCursorDownArrow = 2,
    kCursorLeftArrow = 3,
    kCursorRightArrow = 4,
    kCursorHand = 5,
};

struct Element;
struct GaugeHeader;

using ElementCallback = double (*)(Element* element);
struct PixPoint {
    int32_t x;
    int32_t y;
};
// Returns a boolean; the host ignores it.
using MouseCallback = int32_t (*)(const PixPoint* point, uint32_t event);
using GaugeCallback = void (*)(GaugeHeader* gauge, int32_t service, uintptr_t extra);
using KeyEventHandler = void (*)(uint32_t event_id, uint32_t value, void* user);

enum class ElementKind : uint32_t {
    StaticImage = 1,
    Icon = 2,         // one of n consecutive bitmaps, value = image index, -1 = none
    Needle = 3,       // a bitmap turned about a pivot to the angle of its value
    MovingImage = 4,  // a strip shifted inside a window by its value
    String = 5,       // text drawn in a font
    Sprite = 6,       // a bitmap turned by its value and shifted by its offsets (a card, a sphere)
    Slider = 7,       // a bitmap moved along an axis by its value (a lever, a trim pointer, a ball)
};

// Common header of every element. Every element record starts with one.
struct Element {
    ElementKind kind;
    uint32_t image_flags;
    int32_t x;  // position within the gauge, in gauge pixels (for a needle: the pivot)
    int32_t y;
    Element* const* next;      // null-terminated list of child elements, or null
    ElementCallback callback;  // optional value callback
    double value;              // the host keeps the value it drew with here
};

struct StaticImageElement {
    Element base;
    uint32_t bitmap;  // resource number
};

struct IconElement {
    Element base;
    uint32_t first_bitmap;  // bitmaps first_bitmap .. first_bitmap + image_count - 1
    int32_t image_count;
};

// A calibration point: the needle points from the pivot towards (x, y) at `value`.
struct NeedlePoint {
    double value;
    int32_t x;
    int32_t y;
};

struct NeedleElement {
    Element base;
    uint32_t bitmap;
    int32_t needle_pivot_x;  // pivot within the needle bitmap (the needle points up in the bitmap)
    int32_t needle_pivot_y;
    const NeedlePoint* table;  // calibration, ascending values; null: angle = value in degrees
    uint32_t table_size;
};

enum class Axis : uint32_t { Horizontal = 0, Vertical = 1 };

// The strip moves so that `min_value` shows at the window's origin and `max_value` `travel`
// pixels further along its axis; values in between are interpolated, outside clamped.
struct MovingImageElement {
    Element base;
    uint32_t bitmap;  // the strip
    Axis axis;
    int32_t window_width;  // visible window of the strip
    int32_t window_height;
    double min_value;
    double max_value;
    int32_t travel;  // pixels between min_value and max_value
};

// The bitmap's pivot lands on the element's (x, y); the bitmap is turned anticlockwise by the
// value in degrees (a compass card turned by the heading shows the heading at its top) after being
// shifted by the two offsets (pixels along the bitmap's own axes; a null callback: 0). Only the
// window of `window_width` x `window_height` centred on (x, y) shows.
struct SpriteElement {
    Element base;
    uint32_t bitmap;
    int32_t pivot_x;  // within the bitmap
    int32_t pivot_y;
    int32_t window_width;
    int32_t window_height;
    ElementCallback offset_x;
    ElementCallback offset_y;
};

// The bitmap's top left sits at (x, y) moved by value × scale pixels along the axis (down or right
// for a positive product).
struct SliderElement {
    Element base;
    uint32_t bitmap;
    Axis axis;
    double scale;  // pixels per unit of the value
};

enum StringAlign : uint32_t {
    kAlignLeft = 0x0,
    kAlignCenterH = 0x1,
    kAlignRight = 0x2,
    kAlignTop = 0x0,
    kAlignCenterV = 0x4,
    kAlignBottom = 0x8,
    kAlignSingleLine = 0x10,
};

// The host owns `text` and `save_text` (max_chars + 1 bytes each, zeroed at install). The
// callback writes `text` and may change `text_color`; the host redraws a string when the
// returned value differs from the value it drew with, or when text differs from save_text,
// and copies text into save_text after drawing.
struct StringElement {
    Element base;
    int32_t width;
    int32_t height;
    uint32_t max_chars;
    const char* font;
    int32_t font_weight;
    uint32_t alignment;
    uint32_t text_color;  // 0x00BBGGRR
    uint32_t back_color;
    char* text;
    char* save_text;
};

enum class MouseRectType : uint32_t {
    End = 0,
    Parent = 1,  // a box with its tooltip; children follow until ParentEnd
    ParentEnd = 2,
    ChildFunc = 3,   // calls `callback` for the events in `event_mask`
    ChildEvent = 4,  // sends the host key event `key_event` for the events in `event_mask`
};

struct MouseRect {
    MouseRectType type;
    int32_t x, y, width, height;
    uint32_t cursor;
    const char* tooltip;
    uint32_t event_mask;
    MouseCallback callback;
    uint32_t key_event;
};

struct GaugeHeader {
    uint32_t version;  // kGaugeHeaderVersion
    const char* name;
    Element* elements;  // the background element, root of the element list
    const MouseRect* mouse;
    GaugeCallback callback;
    int32_t width;  // gauge size in pixels
    int32_t height;
    // Filled by the host for each placed instance: the placement's parameter string (may be
    // null) and the host's own datum.
    const char* parameters;
    void* host_data;
};

// A host variable record. `id` is the host's variable token; `lookup_var` copies the current
// value into `value` (and keeps the previous one in `old_value`). A record bound to another
// gauge's variable by name gets `var_ptr` set to that variable's storage.
struct ModuleVar {
    int32_t id;
    double value;
    double old_value;
    double* var_ptr;
};

// The host's panel services, in the order the host fills them.
struct PanelServices {
    void (*lookup_var)(ModuleVar* var);
    void (*trigger_key_event)(uint32_t event_id, uint32_t value);
    int32_t (*register_key_event_handler)(KeyEventHandler handler, void* user);
    int32_t (*unregister_key_event_handler)(KeyEventHandler handler, void* user);
    // Named variables: register returns an id; check returns the id of a registered name or -1.
    int32_t (*register_named_variable)(const char* name);
    int32_t (*check_named_variable)(const char* name);
    double (*get_named_variable_value)(int32_t id);
    void (*set_named_variable_value)(int32_t id, double value);
    void (*unregister_named_variable)(const char* name);
    // Binds var->var_ptr to the variable "gauge!name" of another gauge; leaves it null and
    // returns 0 when no such variable exists.
    int32_t (*initialize_var_by_name)(ModuleVar* var, const char* name);
    void (*panel_window_toggle)(uint32_t window_id);
};

struct ImportTable {
    uint32_t panels_id;  // kPanelsEntryId
    PanelServices* panels;
    uint32_t end_id;  // 0
    void* end;
};
constexpr uint32_t kPanelsEntryId = 0x0000000F;

struct ModuleLinkage {
    uint32_t module_id;
    void (*module_init)();
    void (*module_deinit)();
    uint32_t flags;
    uint32_t module_version;
    GaugeHeader* const* gauges;  // null-terminated
};

// Reasons passed to DllMain.
constexpr uint32_t kProcessDetach = 0;
constexpr uint32_t kProcessAttach = 1;
using DllMainFn = int32_t (*)(void* module, uint32_t reason, void* reserved);

}  // namespace gauge
