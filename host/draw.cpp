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
#include <png.h>

#include <cstdio>
#include <cstdlib>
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

struct SurfaceFree {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceFree>;

struct ContextFree {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};
using Context = std::unique_ptr<cairo_t, ContextFree>;

// Pictures decoded once for the run (until the picture folder changes); a picture drawn with the
// transparent flag is kept apart with its black taken out. `missing` names the first picture a
// drawing could not find.
struct Pictures {
    std::map<std::pair<std::string, uint64_t>, Surface> loaded;
    std::string missing;

    cairo_surface_t* get(const std::string& module, uint32_t number, bool transparent) {
        const uint64_t key = (uint64_t{number} << 1) | (transparent ? 1 : 0);
        auto it = loaded.find({module, key});
        if (it != loaded.end()) return it->second.get();
        const std::string path = picture_path(module, number);
        Surface s(cairo_image_surface_create_from_png(path.c_str()));
        if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) {
            if (missing.empty()) missing = "no picture " + path;
            return nullptr;
        }
        if (transparent) s = without_black(s.get());
        if (!s) return nullptr;
        return loaded.emplace(std::make_pair(module, key), std::move(s)).first->second.get();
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

// Writes the canvas as an 8-bit PNG, quickly: no row filters and the fastest compression
// (a window is a few flat-coloured gauges, which compress well at any level).
bool write_png(cairo_surface_t* canvas, const std::string& path) {
    const int w = cairo_image_surface_get_width(canvas);
    const int h = cairo_image_surface_get_height(canvas);
    const int stride = cairo_image_surface_get_stride(canvas);
    const unsigned char* data = cairo_image_surface_get_data(canvas);
    auto pixels = [&](int y) {
        return reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
    };
    // An opaque canvas (the window's black ground) goes out as RGB, anything else as RGBA.
    bool opaque = true;
    for (int y = 0; y < h && opaque; ++y) {
        for (int x = 0; x < w && opaque; ++x) opaque = (pixels(y)[x] >> 24) == 0xFF;
    }
    const size_t channels = opaque ? 3 : 4;
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    std::vector<png_byte> row(static_cast<size_t>(w) * channels);
    bool ok = png != nullptr && info != nullptr;
    if (ok && setjmp(png_jmpbuf(png)) != 0) ok = false;
    if (ok) {
        png_init_io(png, file);
        png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8,
                     opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
        png_set_compression_level(png, 1);
        png_write_info(png, info);
        for (int y = 0; y < h; ++y) {
            const uint32_t* src = pixels(y);
            for (int x = 0; x < w; ++x) {
                // Premultiplied native-endian ARGB to straight RGB(A).
                const uint32_t p = src[x];
                const uint32_t a = p >> 24;
                png_byte* out = &row[static_cast<size_t>(x) * channels];
                const uint32_t c[3] = {(p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF};
                for (int i = 0; i < 3; ++i) {
                    if (a == 0xFF)
                        out[i] = static_cast<png_byte>(c[i]);
                    else
                        out[i] = a == 0 ? 0 : static_cast<png_byte>((c[i] * 255 + a / 2) / a);
                }
                if (!opaque) out[3] = static_cast<png_byte>(a);
            }
            png_write_row(png, row.data());
        }
        png_write_end(png, nullptr);
    }
    png_destroy_write_struct(&png, &info);
    return std::fclose(file) == 0 && ok;
}

// Colours in the element records are 0x00BBGGRR.
void set_bgr(cairo_t* cr, uint32_t c) {
    cairo_set_source_rgb(cr, (c & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, ((c >> 16) & 0xFF) / 255.0);
}

void paint_at(cairo_t* cr, cairo_surface_t* s, double x, double y) {
    cairo_set_source_surface(cr, s, x, y);
    cairo_paint(cr);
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

void draw_string(cairo_t* cr, const gauge::StringElement& s, const std::string& code_page_text) {
    const std::string text = utf8_of_cp1252(code_page_text);
    const double x = s.base.x, y = s.base.y, w = s.width, h = s.height;
    if (w <= 0 || h <= 0) return;
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    if ((s.base.image_flags & gauge::kImageTransparent) == 0) {
        set_bgr(cr, s.back_color);
        cairo_paint(cr);
    }
    if (!text.empty()) {
        cairo_select_font_face(cr, s.font != nullptr ? s.font : "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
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

// One gauge at its place; false when a picture it names is missing.
bool draw_gauge(cairo_t* cr, Pictures& pics, int placement) {
    const std::string name = placement_name(placement);
    const std::string module = name.substr(0, name.find('!'));
    int ox = 0, oy = 0;
    internal::placement_origin(placement, &ox, &oy);
    const gauge::GaugeHeader* g = placement_header(placement);
    if (g == nullptr) return true;
    cairo_save(cr);
    cairo_translate(cr, ox, oy);
    cairo_rectangle(cr, 0, 0, g->width, g->height);
    cairo_clip(cr);
    const int count = element_count(placement);
    for (int n = 0; n < count; ++n) {
        // Hidden elements, elements not drawn at the last frame and icons showing no image.
        const int image = element_image(placement, n);
        if (image < 0) continue;
        const gauge::Element* e = element(placement, n);
        const bool transparent = (e->image_flags & gauge::kImageTransparent) != 0;
        const double value = element_value(placement, n);
        switch (e->kind) {
            case gauge::ElementKind::StaticImage: {
                const auto* s = reinterpret_cast<const gauge::StaticImageElement*>(e);
                cairo_surface_t* pic = pics.get(module, s->bitmap, transparent);
                if (pic == nullptr) break;
                paint_at(cr, pic, e->x, e->y);
                break;
            }
            case gauge::ElementKind::Icon: {
                const auto* ic = reinterpret_cast<const gauge::IconElement*>(e);
                cairo_surface_t* pic =
                    pics.get(module, ic->first_bitmap + static_cast<uint32_t>(image), transparent);
                if (pic == nullptr) break;
                paint_at(cr, pic, e->x, e->y);
                break;
            }
            case gauge::ElementKind::Needle: {
                const auto* nd = reinterpret_cast<const gauge::NeedleElement*>(e);
                cairo_surface_t* pic = pics.get(module, nd->bitmap, transparent);
                if (pic == nullptr) break;
                cairo_save(cr);
                // Turned about the centre of the pivot pixel, which lands on the element's pixel.
                cairo_translate(cr, e->x + 0.5, e->y + 0.5);
                cairo_rotate(cr, needle_angle_deg(*nd, value) * kPi / 180.0);
                cairo_set_source_surface(cr, pic, -nd->needle_pivot_x - 0.5, -nd->needle_pivot_y - 0.5);
                cairo_paint(cr);
                cairo_restore(cr);
                break;
            }
            case gauge::ElementKind::MovingImage: {
                const auto* m = reinterpret_cast<const gauge::MovingImageElement*>(e);
                cairo_surface_t* pic = pics.get(module, m->bitmap, transparent);
                if (pic == nullptr) break;
                double offset = 0;
                if (m->max_value != m->min_value && std::isfinite(value)) {
                    const double lo = std::min(m->min_value, m->max_value),
                                 hi = std::max(m->min_value, m->max_value);
                    offset = (std::clamp(value, lo, hi) - m->min_value) / (m->max_value - m->min_value) *
                             m->travel;
                }
                cairo_save(cr);
                cairo_rectangle(cr, e->x, e->y, m->window_width, m->window_height);
                cairo_clip(cr);
                if (m->axis == gauge::Axis::Vertical)
                    paint_at(cr, pic, e->x, e->y - offset);
                else
                    paint_at(cr, pic, e->x - offset, e->y);
                cairo_restore(cr);
                break;
            }
            case gauge::ElementKind::Sprite: {
                const auto* s = reinterpret_cast<const gauge::SpriteElement*>(e);
                cairo_surface_t* pic = pics.get(module, s->bitmap, transparent);
                if (pic == nullptr) break;
                cairo_save(cr);
                cairo_rectangle(cr, e->x - s->window_width / 2.0, e->y - s->window_height / 2.0,
                                s->window_width, s->window_height);
                cairo_clip(cr);
                cairo_translate(cr, e->x + 0.5, e->y + 0.5);
                cairo_rotate(cr, -(std::isfinite(value) ? value : 0.0) * kPi / 180.0);
                cairo_translate(cr, element_offset(placement, n, false), element_offset(placement, n, true));
                cairo_set_source_surface(cr, pic, -s->pivot_x - 0.5, -s->pivot_y - 0.5);
                cairo_paint(cr);
                cairo_restore(cr);
                break;
            }
            case gauge::ElementKind::Slider: {
                const auto* sl = reinterpret_cast<const gauge::SliderElement*>(e);
                cairo_surface_t* pic = pics.get(module, sl->bitmap, transparent);
                if (pic == nullptr) break;
                const double shift = std::isfinite(value) ? value * sl->scale : 0.0;
                if (sl->axis == gauge::Axis::Vertical)
                    paint_at(cr, pic, e->x, e->y + shift);
                else
                    paint_at(cr, pic, e->x + shift, e->y);
                break;
            }
            case gauge::ElementKind::String:
                draw_string(cr, *reinterpret_cast<const gauge::StringElement*>(e),
                            element_text(placement, n));
                break;
            default:
                break;
        }
    }
    cairo_restore(cr);
    return pics.missing.empty();
}

}  // namespace

void forget_pictures() {
    run_pictures().loaded.clear();
}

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
    Surface canvas(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    Context cr(cairo_create(canvas.get()));
    cairo_set_source_rgb(cr.get(), 0, 0, 0);
    cairo_paint(cr.get());
    Pictures& pics = run_pictures();
    pics.missing.clear();
    for (int p : placements) {
        if (!draw_gauge(cr.get(), pics, p)) {
            internal::set_last_error("window " + std::to_string(window) + ", gauge " + placement_name(p) +
                                     ": " + pics.missing);
            return false;
        }
    }
    cr.reset();
    cairo_surface_flush(canvas.get());
    if (!write_png(canvas.get(), png_path)) {
        internal::set_last_error("cannot write " + png_path);
        return false;
    }
    return true;
}

#endif

}  // namespace host
