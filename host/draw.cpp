// Composes a panel window from the gauges' pictures with cairo, element by element.
#include "host/draw.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "host/host.h"
#include "host/internal.h"

#if defined(DECK_DRAWS_PICTURES)
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>
#endif

#ifndef DECK_RESOURCE_DIR
#define DECK_RESOURCE_DIR "resources"
#endif

namespace host {
namespace {

std::string& dir_setting() {
    static std::string dir = DECK_RESOURCE_DIR;
    return dir;
}

double point_angle_deg(const gauge::NeedleElement& n, const gauge::NeedlePoint& p) {
    constexpr double kPi = 3.14159265358979323846;
    return std::atan2(static_cast<double>(p.x - n.base.x), static_cast<double>(n.base.y - p.y)) * 180.0 / kPi;
}

}  // namespace

void forget_pictures();

void set_picture_dir(const std::string& dir) {
    dir_setting() = dir;
    forget_pictures();
}

const std::string& picture_dir() {
    return dir_setting();
}

std::string picture_path(const std::string& module, uint32_t number) {
    return dir_setting() + "/" + module + "/" + std::to_string(number) + ".png";
}

double needle_angle_deg(const gauge::NeedleElement& n, double value) {
    if (!std::isfinite(value)) value = 0;
    if (n.table == nullptr || n.table_size == 0) return value;
    const gauge::NeedlePoint* t = n.table;
    const uint32_t last = n.table_size - 1;
    if (value <= t[0].value) return point_angle_deg(n, t[0]);
    if (value >= t[last].value) return point_angle_deg(n, t[last]);
    uint32_t i = 0;
    while (i + 1 < last && value >= t[i + 1].value) ++i;
    const double span = t[i + 1].value - t[i].value;
    const double f = span > 0 ? (value - t[i].value) / span : 0;
    const double a0 = point_angle_deg(n, t[i]);
    // The needle takes the short way round between two neighbouring points.
    double turn = point_angle_deg(n, t[i + 1]) - a0;
    if (turn > 180) turn -= 360;
    if (turn <= -180) turn += 360;
    return a0 + f * turn;
}

#if !defined(DECK_DRAWS_PICTURES)

void forget_pictures() {}
void forget_window_drawings() {}

bool draw_window(int, const std::string&) {
    internal::set_last_error("this build draws no pictures");
    return false;
}

#else

namespace {

// Font caches are the libraries' own; they go at exit, so that a leak check sees only leaks of ours.
void release_font_caches() {
    cairo_debug_reset_static_data();
    FcFini();
}

constexpr int kMaxWindowSide = 8192;  // a window larger than this is a placement fault
constexpr double kPi = 3.14159265358979323846;
// Rows of the picture compressed together: a redrawn gauge costs the compression of the strips
// it crosses, not of the whole window.
constexpr int kStripRows = 8;

struct SurfaceFree {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceFree>;

struct ContextFree {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};
using Context = std::unique_ptr<cairo_t, ContextFree>;

// When a picture file was last written: a rewritten file has another time (one look-up a file
// and drawing, so an unchanged window stays cheap to draw).
bool stamp_of(const std::filesystem::path& path, std::filesystem::file_time_type* out) {
    std::error_code ec;
    *out = std::filesystem::last_write_time(path, ec);
    return !ec;
}

// A decoded picture. Its serial is new for every decoding, so a drawing that remembers the
// serial knows whether the picture it drew is still the one in the file.
struct Picture {
    Surface surface;
    std::filesystem::path file;
    std::filesystem::file_time_type stamp{};
    uint64_t serial = 0;
    uint64_t checked = 0;  // the drawing that last compared the stamp with the file
};

// Pictures decoded for the run; each drawing checks once that a picture's file is unchanged and
// decodes it again when it is not (until the picture folder changes). A picture drawn with the
// transparent flag is kept apart with its black taken out. `missing` names the first picture a
// drawing could not find.
struct Pictures {
    std::map<std::pair<std::string, uint64_t>, Picture> loaded;
    std::string missing;
    uint64_t drawing = 0;  // counts draw_window calls
    uint64_t next_serial = 1;

    const Picture* get(const std::string& module, uint32_t number, bool transparent) {
        const std::pair<std::string, uint64_t> key{module, (uint64_t{number} << 1) | (transparent ? 1 : 0)};
        auto it = loaded.find(key);
        if (it != loaded.end() && it->second.checked == drawing) return &it->second;
        std::filesystem::file_time_type stamp{};
        if (it != loaded.end()) {
            if (stamp_of(it->second.file, &stamp) && stamp == it->second.stamp) {
                it->second.checked = drawing;
                return &it->second;
            }
            loaded.erase(it);
        }
        const std::string path = picture_path(module, number);
        const bool present = stamp_of(path, &stamp);
        Surface s(present ? cairo_image_surface_create_from_png(path.c_str()) : nullptr);
        if (!s || cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) {
            if (missing.empty()) missing = "no picture " + path;
            return nullptr;
        }
        if (transparent) s = without_black(s.get());
        if (!s) return nullptr;
        Picture& p = loaded[key];
        p.surface = std::move(s);
        p.file = path;
        p.stamp = stamp;
        p.serial = next_serial++;
        p.checked = drawing;
        return &p;
    }

    // A copy in which every black pixel is transparent. Only pixels inside the picture are read.
    static Surface without_black(cairo_surface_t* src) {
        const int w = cairo_image_surface_get_width(src);
        const int h = cairo_image_surface_get_height(src);
        Surface out(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
        if (cairo_surface_status(out.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
        {
            Context cr(cairo_create(out.get()));
            cairo_set_source_surface(cr.get(), src, 0, 0);
            cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
            cairo_paint(cr.get());
        }
        cairo_surface_flush(out.get());
        unsigned char* data = cairo_image_surface_get_data(out.get());
        const int stride = cairo_image_surface_get_stride(out.get());
        for (int y = 0; y < h; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
            for (int x = 0; x < w; ++x)
                if ((row[x] & 0x00FFFFFFu) == 0) row[x] = 0;
        }
        cairo_surface_mark_dirty(out.get());
        return out;
    }
};

Pictures& run_pictures() {
    static Pictures pictures;
    return pictures;
}

// The fields of a string record its drawing reads.
bool operator==(const gauge::StringElement& a, const gauge::StringElement& b) {
    return a.base.image_flags == b.base.image_flags && a.base.x == b.base.x && a.base.y == b.base.y &&
           a.width == b.width && a.height == b.height && a.font_weight == b.font_weight &&
           a.alignment == b.alignment && a.text_color == b.text_color && a.back_color == b.back_color;
}

// What one element puts on the canvas, with every number its drawing uses: two equal ops draw
// the same pixels, so a gauge whose ops are those of the last drawing need not be drawn again.
struct Op {
    gauge::ElementKind kind{};
    cairo_surface_t* picture = nullptr;  // compared by its serial: an earlier drawing's may be gone
    uint64_t serial = 0;                 // the picture's decoding
    double clip[4] = {};                 // moving image and sprite: the window (x, y, width, height)
    double at[2] = {};                   // where the picture's corner goes (needle, sprite: after turning)
    double pivot[2] = {};                // needle and sprite: the point turned about
    double turn = 0;                     // radians clockwise
    double shift[2] = {};                // sprite: the offsets along its own axes
    gauge::StringElement text_box{};     // string: the record's fields as drawn (pointers cleared)
    std::string font;
    std::string text;  // code page 1252

    // Every field but the picture's surface.
    bool operator==(const Op& o) const {
        return kind == o.kind && serial == o.serial && std::ranges::equal(clip, o.clip) &&
               std::ranges::equal(at, o.at) && std::ranges::equal(pivot, o.pivot) && turn == o.turn &&
               std::ranges::equal(shift, o.shift) && text_box == o.text_box && font == o.font &&
               text == o.text;
    }
};

// A gauge at its place in the window and what its elements draw.
struct GaugeDrawing {
    int placement = 0;
    int x = 0, y = 0, width = 0, height = 0;
    std::vector<Op> ops;
};

// The ops of one gauge in drawing order; false when a picture it names is missing.
bool gauge_ops(Pictures& pics, int placement, GaugeDrawing* out) {
    const std::string name = placement_name(placement);
    const std::string module = name.substr(0, name.find('!'));
    const gauge::GaugeHeader* g = placement_header(placement);
    out->placement = placement;
    internal::placement_origin(placement, &out->x, &out->y);
    out->width = g->width;
    out->height = g->height;
    out->ops.clear();
    const int count = element_count(placement);
    for (int n = 0; n < count; ++n) {
        // Hidden elements, elements not drawn at the last frame and icons showing no image.
        const int image = element_image(placement, n);
        if (image < 0) continue;
        const gauge::Element* e = element(placement, n);
        const bool transparent = (e->image_flags & gauge::kImageTransparent) != 0;
        const double value = element_value(placement, n);
        Op op;
        op.kind = e->kind;
        uint32_t bitmap = 0;
        switch (e->kind) {
            case gauge::ElementKind::StaticImage:
                bitmap = reinterpret_cast<const gauge::StaticImageElement*>(e)->bitmap;
                op.at[0] = e->x;
                op.at[1] = e->y;
                break;
            case gauge::ElementKind::Icon:
                bitmap = reinterpret_cast<const gauge::IconElement*>(e)->first_bitmap +
                         static_cast<uint32_t>(image);
                op.at[0] = e->x;
                op.at[1] = e->y;
                break;
            case gauge::ElementKind::Needle: {
                const auto* nd = reinterpret_cast<const gauge::NeedleElement*>(e);
                bitmap = nd->bitmap;
                // Turned about the centre of the pivot pixel, which lands on the element's pixel.
                op.pivot[0] = e->x + 0.5;
                op.pivot[1] = e->y + 0.5;
                op.turn = needle_angle_deg(*nd, value) * kPi / 180.0;
                op.at[0] = -nd->needle_pivot_x - 0.5;
                op.at[1] = -nd->needle_pivot_y - 0.5;
                break;
            }
            case gauge::ElementKind::MovingImage: {
                const auto* m = reinterpret_cast<const gauge::MovingImageElement*>(e);
                bitmap = m->bitmap;
                double offset = 0;
                if (m->max_value != m->min_value && std::isfinite(value)) {
                    const double lo = std::min(m->min_value, m->max_value),
                                 hi = std::max(m->min_value, m->max_value);
                    offset = (std::clamp(value, lo, hi) - m->min_value) / (m->max_value - m->min_value) *
                             m->travel;
                }
                op.clip[0] = e->x;
                op.clip[1] = e->y;
                op.clip[2] = m->window_width;
                op.clip[3] = m->window_height;
                op.at[0] = m->axis == gauge::Axis::Vertical ? e->x : e->x - offset;
                op.at[1] = m->axis == gauge::Axis::Vertical ? e->y - offset : e->y;
                break;
            }
            case gauge::ElementKind::Sprite: {
                const auto* s = reinterpret_cast<const gauge::SpriteElement*>(e);
                bitmap = s->bitmap;
                op.clip[0] = e->x - s->window_width / 2.0;
                op.clip[1] = e->y - s->window_height / 2.0;
                op.clip[2] = s->window_width;
                op.clip[3] = s->window_height;
                op.pivot[0] = e->x + 0.5;
                op.pivot[1] = e->y + 0.5;
                op.turn = -(std::isfinite(value) ? value : 0.0) * kPi / 180.0;
                op.shift[0] = element_offset(placement, n, false);
                op.shift[1] = element_offset(placement, n, true);
                op.at[0] = -s->pivot_x - 0.5;
                op.at[1] = -s->pivot_y - 0.5;
                break;
            }
            case gauge::ElementKind::Slider: {
                const auto* sl = reinterpret_cast<const gauge::SliderElement*>(e);
                bitmap = sl->bitmap;
                const double shift = std::isfinite(value) ? value * sl->scale : 0.0;
                op.at[0] = sl->axis == gauge::Axis::Vertical ? e->x : e->x + shift;
                op.at[1] = sl->axis == gauge::Axis::Vertical ? e->y + shift : e->y;
                break;
            }
            case gauge::ElementKind::String: {
                const auto* s = reinterpret_cast<const gauge::StringElement*>(e);
                if (s->width <= 0 || s->height <= 0) continue;
                op.text_box = *s;
                op.text_box.base.next = nullptr;
                op.text_box.base.callback = nullptr;
                op.text_box.font = nullptr;
                op.text_box.text = nullptr;
                op.text_box.save_text = nullptr;
                op.font = s->font != nullptr ? s->font : "DejaVu Sans";
                op.text = element_text(placement, n);
                out->ops.push_back(std::move(op));
                continue;
            }
            default:
                continue;
        }
        const Picture* pic = pics.get(module, bitmap, transparent);
        if (pic == nullptr) continue;
        op.picture = pic->surface.get();
        op.serial = pic->serial;
        out->ops.push_back(std::move(op));
    }
    return pics.missing.empty();
}

// Colours in the element records are 0x00BBGGRR.
void set_bgr(cairo_t* cr, uint32_t c) {
    cairo_set_source_rgb(cr, (c & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, ((c >> 16) & 0xFF) / 255.0);
}

// Gauge texts are in the Windows code page 1252 (the CDU's dots are its bullet, 0x95); cairo takes
// UTF-8, and a byte sequence that is not UTF-8 would put the whole drawing into an error state.
std::string utf8_of_cp1252(const std::string& text) {
    // 0x80..0x9F; 0 where the code page has no character.
    static const uint16_t kHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                       0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                       0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                       0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    std::string out;
    for (const char ch : text) {
        const auto b = static_cast<unsigned char>(ch);
        uint32_t c = b;
        if (b >= 0x80 && b < 0xA0) c = kHigh[b - 0x80] != 0 ? kHigh[b - 0x80] : 0xFFFD;
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

void draw_string(cairo_t* cr, const gauge::StringElement& s, const std::string& font,
                 const std::string& code_page_text) {
    const std::string text = utf8_of_cp1252(code_page_text);
    const double x = s.base.x, y = s.base.y, w = s.width, h = s.height;
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    if ((s.base.image_flags & gauge::kImageTransparent) == 0) {
        set_bgr(cr, s.back_color);
        cairo_paint(cr);
    }
    if (!text.empty()) {
        cairo_select_font_face(cr, font.c_str(), CAIRO_FONT_SLANT_NORMAL,
                               s.font_weight >= 600 ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, h * 0.85);
        cairo_font_extents_t fe;
        cairo_font_extents(cr, &fe);
        cairo_text_extents_t te;
        cairo_text_extents(cr, text.c_str(), &te);
        double tx = x;
        if ((s.alignment & gauge::kAlignCenterH) != 0)
            tx = x + (w - te.x_advance) / 2;
        else if ((s.alignment & gauge::kAlignRight) != 0)
            tx = x + w - te.x_advance;
        double ty = y + fe.ascent;
        if ((s.alignment & gauge::kAlignCenterV) != 0)
            ty = y + (h - (fe.ascent + fe.descent)) / 2 + fe.ascent;
        else if ((s.alignment & gauge::kAlignBottom) != 0)
            ty = y + h - fe.descent;
        set_bgr(cr, s.text_color);
        cairo_move_to(cr, tx, ty);
        cairo_show_text(cr, text.c_str());
    }
    cairo_restore(cr);
}

// One gauge at its place, from its ops.
void draw_gauge(cairo_t* cr, const GaugeDrawing& g) {
    cairo_save(cr);
    cairo_translate(cr, g.x, g.y);
    cairo_rectangle(cr, 0, 0, g.width, g.height);
    cairo_clip(cr);
    for (const Op& op : g.ops) {
        switch (op.kind) {
            case gauge::ElementKind::StaticImage:
            case gauge::ElementKind::Icon:
            case gauge::ElementKind::Slider:
                cairo_set_source_surface(cr, op.picture, op.at[0], op.at[1]);
                cairo_paint(cr);
                break;
            case gauge::ElementKind::Needle:
                cairo_save(cr);
                cairo_translate(cr, op.pivot[0], op.pivot[1]);
                cairo_rotate(cr, op.turn);
                cairo_set_source_surface(cr, op.picture, op.at[0], op.at[1]);
                cairo_paint(cr);
                cairo_restore(cr);
                break;
            case gauge::ElementKind::MovingImage:
                cairo_save(cr);
                cairo_rectangle(cr, op.clip[0], op.clip[1], op.clip[2], op.clip[3]);
                cairo_clip(cr);
                cairo_set_source_surface(cr, op.picture, op.at[0], op.at[1]);
                cairo_paint(cr);
                cairo_restore(cr);
                break;
            case gauge::ElementKind::Sprite:
                cairo_save(cr);
                cairo_rectangle(cr, op.clip[0], op.clip[1], op.clip[2], op.clip[3]);
                cairo_clip(cr);
                cairo_translate(cr, op.pivot[0], op.pivot[1]);
                cairo_rotate(cr, op.turn);
                cairo_translate(cr, op.shift[0], op.shift[1]);
                cairo_set_source_surface(cr, op.picture, op.at[0], op.at[1]);
                cairo_paint(cr);
                cairo_restore(cr);
                break;
            case gauge::ElementKind::String:
                draw_string(cr, op.text_box, op.font, op.text);
                break;
            default:
                break;
        }
    }
    cairo_restore(cr);
}

bool same_place(const GaugeDrawing& a, const GaugeDrawing& b) {
    return a.placement == b.placement && a.x == b.x && a.y == b.y && a.width == b.width &&
           a.height == b.height;
}

// The PNG stream of a window, kept between drawings in strips of rows: each strip is one IDAT
// chunk holding its own deflate blocks (flushed to a byte boundary, no references into other
// strips), so an unchanged strip is written again as it stands and the stream's checksum is
// combined from the strips' own.
struct Strip {
    std::vector<unsigned char> chunk;  // the whole IDAT chunk: length, type, data, CRC
    uint32_t adler = 1;                // of the strip's filtered rows
    size_t raw_size = 0;
    size_t channels = 0;  // 0: not compressed yet
    bool opaque = false;
    bool changed = true;
};

struct WindowDrawing {
    int width = 0, height = 0;
    Surface canvas;
    std::vector<GaugeDrawing> gauges;
    std::vector<Strip> strips;
};

std::map<int, WindowDrawing>& run_windows() {
    static std::map<int, WindowDrawing> windows;
    return windows;
}

void put_u32(unsigned char* out, uint32_t v) {
    out[0] = static_cast<unsigned char>(v >> 24);
    out[1] = static_cast<unsigned char>(v >> 16);
    out[2] = static_cast<unsigned char>(v >> 8);
    out[3] = static_cast<unsigned char>(v);
}

// A PNG chunk of `type` around `size` bytes of data already at `chunk[8...]`.
void close_chunk(std::vector<unsigned char>* chunk, const char* type, size_t size) {
    chunk->resize(8 + size + 4);
    unsigned char* c = chunk->data();
    put_u32(c, static_cast<uint32_t>(size));
    std::memcpy(c + 4, type, 4);
    put_u32(c + 8 + size, static_cast<uint32_t>(crc32(0, c + 4, static_cast<uInt>(size + 4))));
}

std::vector<unsigned char> chunk_of(const char* type, const unsigned char* data, size_t size) {
    std::vector<unsigned char> chunk(8 + size);
    if (size > 0) std::memcpy(chunk.data() + 8, data, size);
    close_chunk(&chunk, type, size);
    return chunk;
}

// One deflate stream set up for the run and reset for each strip: the fastest level, which
// flat-coloured gauges compress well at.
struct Deflater {
    z_stream z{};
    bool ready = false;
    ~Deflater() {
        if (ready) deflateEnd(&z);
    }
    bool start() {
        if (!ready) ready = deflateInit2(&z, 1, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) == Z_OK;
        return ready && deflateReset(&z) == Z_OK;
    }
};

bool rows_opaque(const unsigned char* data, int stride, int width, int y0, int y1) {
    for (int y = y0; y < y1; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        uint32_t all = 0xFF000000u;
        for (int x = 0; x < width; ++x) all &= row[x];
        if (all < 0xFF000000u) return false;
    }
    return true;
}

// Filters (none) and compresses rows y0..y1 of the canvas into the strip's chunk.
bool compress_strip(Strip* strip, const unsigned char* data, int stride, int width, int y0, int y1,
                    size_t channels) {
    static Deflater deflater;
    static std::vector<unsigned char> raw;
    const size_t row_size = 1 + static_cast<size_t>(width) * channels;
    raw.resize(row_size * static_cast<size_t>(y1 - y0));
    unsigned char* out = raw.data();
    for (int y = y0; y < y1; ++y) {
        const auto* src = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        *out++ = 0;
        if (channels == 3) {
            // Every pixel opaque: premultiplied and straight colours are the same.
            for (int x = 0; x < width; ++x) {
                const uint32_t p = src[x];
                out[0] = static_cast<unsigned char>(p >> 16);
                out[1] = static_cast<unsigned char>(p >> 8);
                out[2] = static_cast<unsigned char>(p);
                out += 3;
            }
            continue;
        }
        for (int x = 0; x < width; ++x) {
            // Premultiplied native-endian ARGB to straight RGBA.
            const uint32_t p = src[x];
            const uint32_t a = p >> 24;
            const uint32_t c[3] = {(p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF};
            for (int i = 0; i < 3; ++i) {
                if (a == 0xFF)
                    out[i] = static_cast<unsigned char>(c[i]);
                else
                    out[i] = a == 0 ? 0 : static_cast<unsigned char>((c[i] * 255 + a / 2) / a);
            }
            out[3] = static_cast<unsigned char>(a);
            out += 4;
        }
    }
    strip->raw_size = raw.size();
    strip->adler = static_cast<uint32_t>(adler32(1, raw.data(), static_cast<uInt>(raw.size())));
    if (!deflater.start()) return false;
    z_stream& z = deflater.z;
    z.next_in = raw.data();
    z.avail_in = static_cast<uInt>(raw.size());
    // Room for the stored worst case and the flush marker; grown if ever short.
    size_t room = deflateBound(&z, static_cast<uLong>(raw.size())) + 16;
    strip->chunk.resize(8 + room);
    size_t size = 0;
    for (;;) {
        z.next_out = strip->chunk.data() + 8 + size;
        z.avail_out = static_cast<uInt>(room - size);
        if (deflate(&z, Z_SYNC_FLUSH) == Z_STREAM_ERROR) return false;
        size = room - z.avail_out;
        if (z.avail_in == 0 && z.avail_out > 0) break;
        room *= 2;
        strip->chunk.resize(8 + room);
    }
    close_chunk(&strip->chunk, "IDAT", size);
    strip->channels = channels;
    strip->changed = false;
    return true;
}

// Brings the strips up to date with the canvas and writes the PNG: 8-bit RGB when every pixel is
// opaque (the window's black ground), RGBA otherwise.
bool write_png(WindowDrawing& wd, const std::string& path) {
    cairo_surface_t* canvas = wd.canvas.get();
    const int w = wd.width, h = wd.height;
    const int stride = cairo_image_surface_get_stride(canvas);
    const unsigned char* data = cairo_image_surface_get_data(canvas);
    bool opaque = true;
    for (size_t s = 0; s < wd.strips.size(); ++s) {
        Strip& st = wd.strips[s];
        const int y0 = static_cast<int>(s) * kStripRows, y1 = std::min(h, y0 + kStripRows);
        if (st.changed) st.opaque = rows_opaque(data, stride, w, y0, y1);
        opaque = opaque && st.opaque;
    }
    const size_t channels = opaque ? 3 : 4;
    uint32_t adler = 1;
    for (size_t s = 0; s < wd.strips.size(); ++s) {
        Strip& st = wd.strips[s];
        const int y0 = static_cast<int>(s) * kStripRows, y1 = std::min(h, y0 + kStripRows);
        if ((st.changed || st.channels != channels) &&
            !compress_strip(&st, data, stride, w, y0, y1, channels))
            return false;
        adler = static_cast<uint32_t>(adler32_combine(adler, st.adler, static_cast<z_off_t>(st.raw_size)));
    }
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    unsigned char header[13] = {};
    put_u32(header, static_cast<uint32_t>(w));
    put_u32(header + 4, static_cast<uint32_t>(h));
    header[8] = 8;               // bits per sample
    header[9] = opaque ? 2 : 6;  // RGB or RGBA; compression, filter and interlace 0
    static const unsigned char kZlibHeader[2] = {0x78, 0x01};  // deflate, 32K window, fastest
    // A final empty block of fixed codes ends the deflate stream; the checksum follows.
    unsigned char tail[6] = {0x03, 0x00};
    put_u32(tail + 2, adler);
    const std::vector<unsigned char> ihdr = chunk_of("IHDR", header, sizeof header);
    const std::vector<unsigned char> first = chunk_of("IDAT", kZlibHeader, sizeof kZlibHeader);
    const std::vector<unsigned char> last = chunk_of("IDAT", tail, sizeof tail);
    const std::vector<unsigned char> end = chunk_of("IEND", nullptr, 0);
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    // The chunks go out in large writes rather than one or more for each strip.
    std::setvbuf(file, nullptr, _IOFBF, size_t{1} << 20);
    auto put = [&](const std::vector<unsigned char>& v) {
        return std::fwrite(v.data(), 1, v.size(), file) == v.size();
    };
    bool ok =
        std::fwrite(kSignature, 1, sizeof kSignature, file) == sizeof kSignature && put(ihdr) && put(first);
    for (const Strip& st : wd.strips) ok = ok && put(st.chunk);
    ok = ok && put(last) && put(end);
    return std::fclose(file) == 0 && ok;
}

}  // namespace

void forget_pictures() {
    run_pictures().loaded.clear();
    run_windows().clear();
}

void forget_window_drawings() {
    run_windows().clear();
}

// The window's canvas and PNG strips are kept from its last drawing: only gauges whose ops
// changed are drawn again (on the ground, with every gauge that reaches into their place, in
// placement order), and only the strips they cross are compressed again.
bool draw_window(int window, const std::string& png_path) {
    static const bool caches_released_at_exit = std::atexit(release_font_caches) == 0;
    (void)caches_released_at_exit;
    std::vector<int> placements;
    int width = 1, height = 1;
    for (int p = 0; p < placement_count(); ++p) {
        const gauge::GaugeHeader* g = placement_header(p);
        if (g == nullptr || placement_window(p) != window) continue;
        placements.push_back(p);
        int x = 0, y = 0;
        internal::placement_origin(p, &x, &y);
        width = std::max<int64_t>(width, std::clamp<int64_t>(int64_t{x} + g->width, 1, kMaxWindowSide));
        height = std::max<int64_t>(height, std::clamp<int64_t>(int64_t{y} + g->height, 1, kMaxWindowSide));
    }
    const std::vector<int> ids = window_ids();
    if (std::find(ids.begin(), ids.end(), window) == ids.end()) {
        internal::set_last_error("no window " + std::to_string(window));
        return false;
    }
    Pictures& pics = run_pictures();
    ++pics.drawing;
    pics.missing.clear();
    std::vector<GaugeDrawing> gauges(placements.size());
    for (size_t i = 0; i < placements.size(); ++i) {
        if (!gauge_ops(pics, placements[i], &gauges[i])) {
            internal::set_last_error("window " + std::to_string(window) + ", gauge " +
                                     placement_name(placements[i]) + ": " + pics.missing);
            return false;
        }
    }

    WindowDrawing& wd = run_windows()[window];
    bool whole = !wd.canvas || wd.width != width || wd.height != height || wd.gauges.size() != gauges.size();
    for (size_t i = 0; i < gauges.size() && !whole; ++i) whole = !same_place(wd.gauges[i], gauges[i]);
    if (!wd.canvas || wd.width != width || wd.height != height) {
        wd.canvas.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
        wd.width = width;
        wd.height = height;
        wd.strips.assign(static_cast<size_t>((height + kStripRows - 1) / kStripRows), Strip{});
        if (cairo_surface_status(wd.canvas.get()) != CAIRO_STATUS_SUCCESS) {
            run_windows().erase(window);
            internal::set_last_error("window " + std::to_string(window) + ": no room to draw it");
            return false;
        }
    }
    struct Area {
        int x, y, width, height;
    };
    std::vector<Area> areas;
    if (whole) {
        areas.push_back({0, 0, width, height});
    } else {
        for (size_t i = 0; i < gauges.size(); ++i)
            if (wd.gauges[i].ops != gauges[i].ops)
                areas.push_back({gauges[i].x, gauges[i].y, gauges[i].width, gauges[i].height});
    }
    {
        Context cr(cairo_create(wd.canvas.get()));
        unsigned char* data = cairo_image_surface_get_data(wd.canvas.get());
        const int stride = cairo_image_surface_get_stride(wd.canvas.get());
        std::vector<uint32_t> before;
        for (const Area& a : areas) {
            const int64_t y0 = std::clamp<int64_t>(a.y, 0, height),
                          y1 = std::clamp<int64_t>(int64_t{a.y} + a.height, 0, height);
            const int64_t x0 = std::clamp<int64_t>(a.x, 0, width),
                          x1 = std::clamp<int64_t>(int64_t{a.x} + a.width, 0, width);
            if (x0 >= x1 || y0 >= y1) continue;
            const size_t row_bytes = static_cast<size_t>(x1 - x0) * 4;
            auto row = [&](int64_t y) { return data + y * stride + x0 * 4; };
            // The area as it was, so that only strips whose pixels the new drawing changed are
            // compressed again (a gauge whose moved needle is short recompresses few rows).
            cairo_surface_flush(wd.canvas.get());
            if (!whole) {
                before.resize(row_bytes / 4 * static_cast<size_t>(y1 - y0));
                for (int64_t y = y0; y < y1; ++y)
                    std::memcpy(before.data() + row_bytes / 4 * static_cast<size_t>(y - y0), row(y),
                                row_bytes);
            }
            cairo_save(cr.get());
            cairo_rectangle(cr.get(), static_cast<double>(x0), static_cast<double>(y0),
                            static_cast<double>(x1 - x0), static_cast<double>(y1 - y0));
            cairo_clip(cr.get());
            cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
            cairo_set_source_rgb(cr.get(), 0, 0, 0);
            cairo_paint(cr.get());
            cairo_set_operator(cr.get(), CAIRO_OPERATOR_OVER);
            for (const GaugeDrawing& g : gauges) {
                if (int64_t{g.x} + g.width <= x0 || g.x >= x1 || int64_t{g.y} + g.height <= y0 || g.y >= y1)
                    continue;
                draw_gauge(cr.get(), g);
            }
            cairo_restore(cr.get());
            cairo_surface_flush(wd.canvas.get());
            for (int64_t y = y0; y < y1; ++y) {
                Strip& st = wd.strips[static_cast<size_t>(y / kStripRows)];
                if (!whole && !st.changed &&
                    std::memcmp(before.data() + row_bytes / 4 * static_cast<size_t>(y - y0), row(y),
                                row_bytes) == 0)
                    continue;
                st.changed = true;
            }
        }
    }
    cairo_surface_flush(wd.canvas.get());
    wd.gauges = std::move(gauges);
    if (!write_png(wd, png_path)) {
        internal::set_last_error("cannot write " + png_path);
        return false;
    }
    return true;
}

#endif

}  // namespace host
