// Draws the pictures of a gauge module from its own gauge tables: every bitmap number an element
// names gets a PNG, <out>/<number>.png, and the same as a Windows bitmap, <out>/<number>.bmp;
// <out>/index.txt lists them and <out>/pictures.rc makes them the DLL's bitmap resources.
//
//   gaugepics MODULE_LIBRARY DESCRIPTION_DIR OUT_DIR
//
// The module library is opened but never initialised: only its static tables are read. Where the
// tables lack a size or a legend, DESCRIPTION_DIR/<gauge>.txt supplies it, one bitmap a line:
//
//   NUMBER [WxH] [STYLE] [K/N | xS] [LEGEND...]   # STYLE: plate lamp flag switch knob overlay face
//                                                 #        sphere pointer clear
//
// K/N: a knob or switch image shows position K of N (default: its image index of the icon's); a
// static image described as a lamp is one lit copy of it, K/N its glass (1/3 dim, 2/3 bright).
// A moving strip described as a flag is a flag that slides into its window at the strip's maximum.
// An overlay is a panel's night lighting: the gauge's face again with its lettering and scales lit.
// A digit strip's legend words label its cells from the top (left), "_" a blank cell; a sprite is
// drawn as a compass card about its pivot; one described as a sphere is an attitude sphere (sky over
// ground, a pitch line every 10 degrees at S pixels a degree, xS, default x1) and one described with
// another style a plate. A strip described as a pointer is a triangle at its middle on black.
// A face is a second dial face of the gauge in other units (a metric face over the pound one): the
// gauge's face again with the legend, each numeral of its main (widest) dial its value times S (xS,
// default x1). A clear background is all black, keyed out: a gauge that only takes the mouse over
// another one (a drag strip).
// A legend's " / " breaks its line. Twin gauges (MSU1, MSU2, ...) share the description of the
// name without its digits and an underscore before them (MSU.txt, epr.txt for epr_1) unless they
// have their own.
//
// A gauge that names a bitmap the tables and descriptions cannot give a picture for fails the
// run, naming the gauge and the number.
#include <cairo.h>
#include <dlfcn.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "host/gauge.h"

namespace {

constexpr int kMaxSide = 4096;  // a picture side larger than this is a table fault
constexpr int kMaxDepth = 64;   // element lists nest no deeper than this
constexpr int kMaxElements = 100000;

enum class Style { Default, Plate, Lamp, Flag, Switch, Knob, Overlay, Face, Sphere, Pointer, Clear };

struct Description {
    int width = 0;
    int height = 0;
    Style style = Style::Default;
    int position = -1;  // a knob or switch image: its position among `positions`
    int positions = 0;
    double scale = 1.0;  // a face: its numerals against the calibration values
    std::string legend;
};

struct Job {
    enum Kind { Background, Plate, Icon, Needle, Strip, Card } kind = Plate;
    uint32_t number = 0;
    std::string gauge;
    int width = 0;
    int height = 0;
    Style style = Style::Default;
    std::string legend;
    int image = 0;        // icons: this image's index
    int image_count = 1;  // icons
    int x = 0;            // where the element sits in the gauge
    int y = 0;
    int position = -1;  // knobs and switches: the position shown, of `positions`
    int positions = 0;
    double scale = 1.0;  // a face's numerals against the calibration values
    const gauge::GaugeHeader* header = nullptr;
    const gauge::NeedleElement* needle = nullptr;
    const gauge::MovingImageElement* strip = nullptr;
    const gauge::SpriteElement* sprite = nullptr;
};

std::string first_error;

void fault(const std::string& text) {
    if (first_error.empty()) first_error = text;
    std::fprintf(stderr, "gaugepics: %s\n", text.c_str());
}

Style style_of(const std::string& w, bool* ok) {
    *ok = true;
    if (w == "plate") return Style::Plate;
    if (w == "lamp") return Style::Lamp;
    if (w == "flag") return Style::Flag;
    if (w == "switch") return Style::Switch;
    if (w == "knob") return Style::Knob;
    if (w == "overlay") return Style::Overlay;
    if (w == "face") return Style::Face;
    if (w == "sphere") return Style::Sphere;
    if (w == "pointer") return Style::Pointer;
    if (w == "clear") return Style::Clear;
    *ok = false;
    return Style::Default;
}

std::map<uint32_t, Description> read_descriptions(const std::filesystem::path& file) {
    std::map<uint32_t, Description> out;
    std::ifstream in(file);
    std::string line;
    int line_no = 0;
    while (std::getline(in, line)) {
        ++line_no;
        if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string w;
        if (!(words >> w)) continue;
        char* end = nullptr;
        const unsigned long number = std::strtoul(w.c_str(), &end, 10);
        if (*end != '\0' || number > 0xFFFFFFFFul) {
            fault(file.string() + ":" + std::to_string(line_no) + ": a line starts with a bitmap number");
            continue;
        }
        Description d;
        std::vector<std::string> rest;
        while (words >> w) rest.push_back(w);
        size_t i = 0;
        int width = 0, height = 0;
        char x = 0;
        if (i < rest.size()) {
            std::istringstream size(rest[i]);
            if (size >> width >> x >> height && x == 'x' && size.peek() == EOF && width > 0 && height > 0 &&
                width <= kMaxSide && height <= kMaxSide) {
                d.width = width;
                d.height = height;
                ++i;
            }
        }
        bool ok = false;
        if (i < rest.size()) {
            const Style s = style_of(rest[i], &ok);
            if (ok) {
                d.style = s;
                ++i;
            }
        }
        if (i < rest.size()) {
            int k = 0, n = 0;
            char slash = 0;
            std::istringstream pos(rest[i]);
            if (pos >> k >> slash >> n && slash == '/' && pos.peek() == EOF && n > 1 && k >= 0 && k < n) {
                d.position = k;
                d.positions = n;
                ++i;
            }
        }
        if ((d.style == Style::Face || d.style == Style::Sphere) && i < rest.size() && rest[i].size() > 1 &&
            rest[i][0] == 'x') {
            char* stop = nullptr;
            const double scale = std::strtod(rest[i].c_str() + 1, &stop);
            if (*stop == '\0' && std::isfinite(scale) && scale > 0) {
                d.scale = scale;
                ++i;
            }
        }
        for (; i < rest.size(); ++i) d.legend += (d.legend.empty() ? "" : " ") + rest[i];
        out[static_cast<uint32_t>(number)] = d;
    }
    return out;
}

// ---------------------------------------------------------------- drawing helpers

void rgb(cairo_t* cr, uint32_t c) {
    cairo_set_source_rgb(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0);
}

// Legend text centred on (cx, cy), shrunk until it fits `max_w`.
void legend(cairo_t* cr, const std::string& text, double cx, double cy, double max_w, double size,
            bool bold) {
    if (text.empty() || size < 1) return;
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_text_extents_t ext;
    for (;;) {
        cairo_set_font_size(cr, size);
        cairo_text_extents(cr, text.c_str(), &ext);
        if (ext.width <= max_w || size <= 4) break;
        size *= 0.9;
    }
    cairo_move_to(cr, cx - ext.width / 2 - ext.x_bearing, cy - ext.height / 2 - ext.y_bearing);
    cairo_show_text(cr, text.c_str());
}

// Text lines split at " / " share the height.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(" / ", start);
        out.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 3;
    }
    return out;
}

void legend_lines(cairo_t* cr, const std::string& text, double w, double h, double size, bool bold) {
    const std::vector<std::string> lines = lines_of(text);
    const double line_h = std::min(size, h / static_cast<double>(lines.size()));
    const double top = h / 2 - line_h * static_cast<double>(lines.size()) / 2;
    for (size_t i = 0; i < lines.size(); ++i)
        legend(cr, lines[i], w / 2, top + line_h * (static_cast<double>(i) + 0.5), w - 2, line_h * 0.8, bold);
}

// Angle of a calibration point seen from the pivot, degrees clockwise from up.
double point_angle(const gauge::NeedleElement& n, const gauge::NeedlePoint& p) {
    return std::atan2(static_cast<double>(p.x - n.base.x), static_cast<double>(n.base.y - p.y)) * 180.0 /
           M_PI;
}

std::string number_text(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

// Elements below `root`, depth first, each before its children.
void collect(const gauge::Element* e, int depth, std::vector<const gauge::Element*>* out) {
    if (e == nullptr || depth > kMaxDepth || out->size() >= static_cast<size_t>(kMaxElements)) return;
    out->push_back(e);
    if (e->next == nullptr) return;
    for (const gauge::Element* const* c = e->next; *c != nullptr; ++c) collect(*c, depth + 1, out);
}

// A text's box on a picture.
struct Box {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

bool overlaps(const Box& a, const Box& b) {
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

// Every dial numeral drawn: "BITMAP TEXT X0 Y0 X1 Y1" a line (the run writes it to numerals.txt).
std::ostringstream numeral_report;

struct Placed {
    Box box;
    int x = -100000, y = -100000;  // the calibration point it labels
};

// The box `text` takes at `size`, centred on (cx, cy).
Box text_box(cairo_t* cr, const std::string& text, double cx, double cy, double size, bool bold) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    return {cx - ext.width / 2, cy - ext.height / 2, cx + ext.width / 2, cy + ext.height / 2};
}

// The dial of a calibrated needle: a disc, a tick at each calibration point and its numeral. The
// dial stays inside the gauge: where the ring outside the scale has no room, the disc ends at the
// gauge's border and ticks and numerals go inside the scale. A numeral that would overlap one
// already drawn (or the gauge's name) is drawn smaller, and left out when even that overlaps.
// With `disc_only` only the disc is drawn: every disc of a gauge goes below every dial's marks.
// A dial nested in a larger one keeps within `room_cap` of its pivot, inside the larger one's numerals.
void draw_dial(cairo_t* cr, const Job& j, const gauge::Element* e, double text_size, bool disc_only,
               std::vector<Placed>* placed, uint32_t lettering, double room_cap, double scale) {
    const auto* n = reinterpret_cast<const gauge::NeedleElement*>(e);
    const uint32_t count = std::min<uint32_t>(n->table_size, 1000);
    const double border = 2.0;  // the face's frame
    const double room =
        std::min({static_cast<double>(e->x), static_cast<double>(e->y), static_cast<double>(j.width - e->x),
                  static_cast<double>(j.height - e->y), room_cap + border}) -
        border;
    if (room <= 1) return;
    double radius = 0;
    for (uint32_t i = 0; i < count; ++i)
        radius = std::max(radius, std::hypot(n->table[i].x - e->x, n->table[i].y - e->y));
    const double tick = text_size * 0.8;
    // Ticks outside the scale where the gauge has room for them, else inside it.
    const bool ticks_out = radius + tick + 1.5 <= room;
    const double disc = ticks_out ? std::min(room, radius + text_size * 2.2) : std::min(room, radius + 2);
    if (disc_only) {
        rgb(cr, 0x101010);
        cairo_arc(cr, e->x, e->y, disc, 0, 2 * M_PI);
        cairo_fill(cr);
        return;
    }
    for (uint32_t i = 0; i < count; ++i) {
        const double a = point_angle(*n, n->table[i]) * M_PI / 180.0;
        const double r = std::min(std::hypot(n->table[i].x - e->x, n->table[i].y - e->y), disc - 1.5);
        const double sx = std::sin(a), sy = -std::cos(a);
        const double t0 = ticks_out ? r : r - tick, t1 = ticks_out ? r + tick : r;
        rgb(cr, lettering);
        cairo_set_line_width(cr, 2);
        cairo_move_to(cr, e->x + sx * t0, e->y + sy * t0);
        cairo_line_to(cr, e->x + sx * t1, e->y + sy * t1);
        cairo_stroke(cr);
        // Values that share a mark (a scale that starts above its first value) show the upper
        // one's numeral.
        if (i + 1 < count && n->table[i + 1].x == n->table[i].x && n->table[i + 1].y == n->table[i].y)
            continue;
        // A scale that goes on round the dial below 0 (a pointer's negative side) shows the
        // numerals of its values from 0 up.
        bool shared_above = false;
        for (uint32_t k = i + 1; k < count && n->table[i].value < 0; ++k)
            shared_above = shared_above || (n->table[k].x == n->table[i].x &&
                                            n->table[k].y == n->table[i].y && n->table[k].value >= 0);
        if (shared_above) continue;
        const std::string text = number_text(n->table[i].value * scale);
        // A point labelled already (by another needle of the dial, or a value at the same place
        // such as 0 and 360) keeps its one numeral.
        bool labelled = false;
        for (const Placed& p : *placed)
            labelled = labelled || (std::abs(p.x - n->table[i].x) <= 1 && std::abs(p.y - n->table[i].y) <= 1);
        if (labelled) continue;
        auto place = [&](double size, double tr) {
            const double cx = e->x + sx * tr, cy = e->y + sy * tr;
            const Box box = text_box(cr, text, cx, cy, size, false);
            bool fits = box.x0 >= border && box.y0 >= border && box.x1 <= j.width - border &&
                        box.y1 <= j.height - border;
            for (const Placed& p : *placed) fits = fits && !overlaps(p.box, box);
            if (!fits) return false;
            rgb(cr, lettering);
            cairo_text_extents_t ext;
            cairo_text_extents(cr, text.c_str(), &ext);
            cairo_move_to(cr, cx - ext.width / 2 - ext.x_bearing, cy - ext.height / 2 - ext.y_bearing);
            cairo_show_text(cr, text.c_str());
            placed->push_back({box, n->table[i].x, n->table[i].y});
            numeral_report << j.number << ' ' << text << ' ' << box.x0 << ' ' << box.y0 << ' ' << box.x1
                           << ' ' << box.y1 << '\n';
            return true;
        };
        // Outside the scale beyond its tick, else inside it; smaller when neither has room.
        for (const double size : {text_size, text_size * 0.85, text_size * 0.7}) {
            if (ticks_out && place(size, r + tick + size)) break;
            if (place(size, ticks_out ? r - 1.4 * size : r - tick - 0.9 * size)) break;
        }
    }
}

// The background: the gauge's face with its name, and the dial of each calibrated needle on it;
// `lit`, the same with its lettering and scales in the warm light of the panel lighting.
void draw_background(cairo_t* cr, const Job& j, bool lit = false) {
    const uint32_t lettering = lit ? 0xFFE8CC : 0xF0F0F0;
    rgb(cr, 0x3A3F44);
    cairo_paint(cr);
    rgb(cr, 0x1C1F22);
    cairo_set_line_width(cr, 2);
    cairo_rectangle(cr, 1, 1, j.width - 2, j.height - 2);
    cairo_stroke(cr);
    std::vector<const gauge::Element*> all;
    collect(j.header->elements, 0, &all);
    const double text_size = std::clamp(j.height / 14.0, 9.0, 14.0);
    // The name goes on top of everything; the numerals keep clear of it.
    const std::string name = j.legend.empty() ? j.gauge : j.legend;
    double name_size = text_size;
    Box name_box = text_box(cr, name, j.width / 2.0, text_size, name_size, true);
    while (name_box.x1 - name_box.x0 > j.width - 4 && name_size > 4) {
        name_size *= 0.9;
        name_box = text_box(cr, name, j.width / 2.0, text_size, name_size, true);
    }
    std::vector<Placed> placed = {{name_box}};
    // The widest dial first: a small dial inside a larger one gives way to the larger one's numerals.
    std::vector<std::pair<double, const gauge::Element*>> dials;
    for (const gauge::Element* e : all) {
        if (e->kind != gauge::ElementKind::Needle) continue;
        const auto* n = reinterpret_cast<const gauge::NeedleElement*>(e);
        if (n->table == nullptr || n->table_size == 0) continue;
        double reach = 0;
        for (uint32_t i = 0; i < std::min<uint32_t>(n->table_size, 1000); ++i)
            reach = std::max(reach, std::hypot(n->table[i].x - e->x, n->table[i].y - e->y));
        dials.emplace_back(reach, e);
    }
    std::stable_sort(dials.begin(), dials.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    // A dial whose pivot lies well inside a larger dial's scale stays inside that scale's numerals.
    std::vector<double> caps(dials.size(), 1e9);
    for (size_t k = 0; k < dials.size(); ++k) {
        for (size_t l = 0; l < k; ++l) {
            const double apart =
                std::hypot(dials[k].second->x - dials[l].second->x, dials[k].second->y - dials[l].second->y);
            if (dials[l].first - dials[k].first > text_size && apart < dials[l].first)
                caps[k] = std::min(caps[k], dials[l].first - 2.6 * text_size - apart);
        }
    }
    for (const bool disc_only : {true, false})
        for (size_t k = 0; k < dials.size(); ++k)
            draw_dial(cr, j, dials[k].second, text_size, disc_only, &placed, lettering, caps[k],
                      k == 0 ? j.scale : 1.0);
    rgb(cr, lit ? lettering : 0xE8E8E8);
    legend(cr, name, j.width / 2.0, text_size, j.width - 4, text_size, true);
}

void draw_plate(cairo_t* cr, const Job& j) {
    rgb(cr, 0x2A2E32);
    cairo_paint(cr);
    rgb(cr, 0x8A9096);
    cairo_set_line_width(cr, 1);
    cairo_rectangle(cr, 0.5, 0.5, j.width - 1, j.height - 1);
    cairo_stroke(cr);
    rgb(cr, 0xFFFFFF);
    legend_lines(cr, j.legend, j.width, j.height, j.height * 0.6, false);
}

// A lamp's images run dark, (dim,) bright; a flag's hidden then shown; a switch or knob shows its
// position among the images.
void draw_icon(cairo_t* cr, const Job& j) {
    const double w = j.width, h = j.height;
    const int last = std::max(1, j.image_count - 1);
    switch (j.style) {
        case Style::Switch:
        case Style::Knob: {
            // On black, the colour the host keys out for a transparent element.
            rgb(cr, 0x000000);
            cairo_paint(cr);
            const double cx = w / 2, cy = h / 2, r = std::min(w, h) * 0.4;
            rgb(cr, 0x6A6F74);
            cairo_arc(cr, cx, cy, r * 0.55, 0, 2 * M_PI);
            cairo_fill(cr);
            // Positions sweep from left to right over 120 degrees.
            const int at = j.positions > 1 ? j.position : j.image;
            const int span = j.positions > 1 ? j.positions - 1 : last;
            const double a = (-60.0 + 120.0 * at / span) * M_PI / 180.0;
            rgb(cr, 0xF0F0F0);
            cairo_set_line_width(cr, std::max(2.0, r * 0.25));
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_move_to(cr, cx, cy);
            cairo_line_to(cr, cx + std::sin(a) * r, cy - std::cos(a) * r);
            cairo_stroke(cr);
            if (j.image_count > 2 || !j.legend.empty()) {
                const std::string t = j.legend.empty() ? std::to_string(j.image) : j.legend;
                legend(cr, t, cx, h - std::max(4.0, h * 0.08), w - 2, std::max(6.0, h * 0.16), false);
            }
            return;
        }
        case Style::Flag: {
            if (j.image == 0) {
                rgb(cr, 0x000000);
                cairo_paint(cr);
                return;
            }
            rgb(cr, 0xD02020);
            cairo_paint(cr);
            for (double x = -h; x < w; x += 8) {
                rgb(cr, 0xF0F0F0);
                cairo_move_to(cr, x, h);
                cairo_line_to(cr, x + h, 0);
                cairo_line_to(cr, x + h + 3, 0);
                cairo_line_to(cr, x + 3, h);
                cairo_fill(cr);
            }
            rgb(cr, 0x000000);
            legend_lines(cr, j.legend, w, h, h * 0.6, true);
            return;
        }
        default:
            break;
    }
    // Lamp: dark glass, dim, bright. A two-image lamp is dark then bright.
    static const uint32_t kGlass[] = {0x2B2418, 0x7A5E1E, 0xFFC040};
    static const uint32_t kText[] = {0x5A5040, 0x2A1E08, 0x1A1000};
    // A one-image lamp shows only when lit.
    const int level = j.image_count == 1   ? 2
                      : j.image_count >= 3 ? std::min(j.image, 2)
                                           : (j.image == 0 ? 0 : 2);
    rgb(cr, kGlass[level]);
    cairo_paint(cr);
    rgb(cr, 0x101010);
    cairo_set_line_width(cr, 1);
    cairo_rectangle(cr, 0.5, 0.5, w - 1, h - 1);
    cairo_stroke(cr);
    rgb(cr, kText[level]);
    legend_lines(cr, j.legend, w, h, h * 0.45, true);
}

// The needle points up from its pivot; the bitmap's black is its transparent colour.
void draw_needle(cairo_t* cr, const Job& j) {
    rgb(cr, 0x000000);
    cairo_paint(cr);
    // Whole pixel columns either side of the pivot's, so that the needle drawn upright is crisp.
    const int px = j.needle->needle_pivot_x, py = std::max(1, j.needle->needle_pivot_y);
    const int half = std::clamp(px - 1, 0, 2);
    rgb(cr, 0xF4F4F4);
    cairo_move_to(cr, px + 0.5, 0);
    cairo_line_to(cr, px + half + 1, py * 0.15);
    cairo_line_to(cr, px + half + 1, j.height);
    cairo_line_to(cr, px - half, j.height);
    cairo_line_to(cr, px - half, py * 0.15);
    cairo_close_path(cr);
    cairo_fill(cr);
}

// The strip: min_value at the top (left) of the window, max_value `travel` pixels along, a
// numeral for each window's worth of travel; a description's legend words label the cells in
// their place instead, "_" leaving a cell empty (black: see-through for a transparent element).
void draw_pointer(cairo_t* cr, const Job& j);

void draw_strip(cairo_t* cr, const Job& j) {
    if (j.style == Style::Pointer) {
        draw_pointer(cr, j);
        return;
    }
    const gauge::MovingImageElement& m = *j.strip;
    const bool vertical = m.axis == gauge::Axis::Vertical;
    if (j.style == Style::Flag) {
        // A sliding flag: clear (black, keyed out) where the window sits at the strip's minimum,
        // the flag where it sits at the maximum.
        rgb(cr, 0x000000);
        cairo_paint(cr);
        Job flag = j;
        flag.image = 1;
        flag.width = m.window_width;
        flag.height = m.window_height;
        cairo_save(cr);
        cairo_translate(cr, vertical ? 0 : j.width - m.window_width,
                        vertical ? j.height - m.window_height : 0);
        cairo_rectangle(cr, 0, 0, m.window_width, m.window_height);
        cairo_clip(cr);
        draw_icon(cr, flag);
        cairo_restore(cr);
        return;
    }
    rgb(cr, 0x101010);
    cairo_paint(cr);
    const double extent = vertical ? m.window_height : m.window_width;
    const double across = vertical ? m.window_width : m.window_height;
    const int steps =
        std::clamp(static_cast<int>(std::lround(std::abs(m.travel) / std::max(1.0, extent))), 1, 1000);
    rgb(cr, 0xF0F0F0);
    std::vector<std::string> words;
    std::istringstream legend_words(j.legend);
    for (std::string w; legend_words >> w;) words.push_back(w);
    for (int i = 0; i <= steps; ++i) {
        const double v = m.min_value + (m.max_value - m.min_value) * i / steps;
        std::string text = number_text(v);
        if (!words.empty()) text = static_cast<size_t>(i) < words.size() && words[i] != "_" ? words[i] : "";
        const double at = std::abs(m.travel) * static_cast<double>(i) / steps + extent / 2;
        if (!words.empty() && text.empty()) {
            rgb(cr, 0x000000);
            if (vertical)
                cairo_rectangle(cr, 0, at - extent / 2, across, extent);
            else
                cairo_rectangle(cr, at - extent / 2, 0, extent, across);
            cairo_fill(cr);
            rgb(cr, 0xF0F0F0);
            continue;
        }
        const double size = std::min(extent, across) * 0.8;
        if (vertical)
            legend(cr, text, across / 2, at, across - 2, size, true);
        else
            legend(cr, text, at, across / 2, extent - 2, size, true);
    }
}

// A sprite's card: a compass rose about its pivot, a tick every 5 degrees (longer every 10) and
// the headings every 30 (N, 3, 6, E, ...), drawn with north up; the host turns it.
void draw_card(cairo_t* cr, const Job& j) {
    rgb(cr, 0x000000);
    cairo_paint(cr);
    const double cx = j.sprite->pivot_x + 0.5, cy = j.sprite->pivot_y + 0.5;
    const double r = std::max(4.0, std::min({cx, cy, j.width - cx, j.height - cy}) - 1.0);
    rgb(cr, 0x181818);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_fill(cr);
    rgb(cr, 0xF0F0F0);
    cairo_set_line_width(cr, std::max(1.0, r / 80.0));
    for (int deg = 0; deg < 360; deg += 5) {
        const double a = deg * M_PI / 180.0, sx = std::sin(a), sy = -std::cos(a);
        const double inner = r * (deg % 10 == 0 ? 0.86 : 0.92);
        cairo_move_to(cr, cx + sx * inner, cy + sy * inner);
        cairo_line_to(cr, cx + sx * (r - 1), cy + sy * (r - 1));
        cairo_stroke(cr);
    }
    static const char* const kHeadings[] = {"N", "3", "6", "E", "12", "15", "S", "21", "24", "W", "30", "33"};
    const double size = std::max(6.0, r * 0.16);
    for (int k = 0; k < 12; ++k) {
        const double a = k * 30 * M_PI / 180.0;
        legend(cr, kHeadings[k], cx + std::sin(a) * r * 0.70, cy - std::cos(a) * r * 0.70, size * 2, size,
               true);
    }
}

// An attitude sphere about its pivot: sky above the horizon, ground below, a pitch line every 10
// degrees (longer every 30) with its degrees, `scale` pixels a degree.
void draw_sphere(cairo_t* cr, const Job& j) {
    const double cx = j.sprite->pivot_x + 0.5, cy = j.sprite->pivot_y + 0.5;
    rgb(cr, 0x2E6FB0);
    cairo_rectangle(cr, 0, 0, j.width, cy);
    cairo_fill(cr);
    rgb(cr, 0x7A4A22);
    cairo_rectangle(cr, 0, cy, j.width, j.height - cy);
    cairo_fill(cr);
    rgb(cr, 0xF0F0F0);
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, 0, cy);
    cairo_line_to(cr, j.width, cy);
    cairo_stroke(cr);
    const double step = 10.0 * j.scale;
    const double size = std::clamp(step * 0.6, 6.0, 14.0);
    cairo_set_line_width(cr, 1.5);
    for (int deg = 10; deg <= 90 && step >= 4.0; deg += 10) {
        const double half = (deg % 30 == 0 ? 0.25 : 0.15) * j.width;
        for (int side : {-1, 1}) {
            const double y = cy + side * deg * j.scale;
            if (y < 0 || y > j.height) continue;
            cairo_move_to(cr, cx - half, y);
            cairo_line_to(cr, cx + half, y);
            cairo_stroke(cr);
            const std::string text = std::to_string(deg);
            legend(cr, text, cx - half - size * 1.2, y, size * 2, size, false);
            legend(cr, text, cx + half + size * 1.2, y, size * 2, size, false);
        }
    }
}

// A pointer strip: black, keyed out, with a white triangle pointing left at its middle.
void draw_pointer(cairo_t* cr, const Job& j) {
    rgb(cr, 0x000000);
    cairo_paint(cr);
    const gauge::MovingImageElement& m = *j.strip;
    const bool vertical = m.axis == gauge::Axis::Vertical;
    const double mx = j.width / 2.0, my = j.height / 2.0;
    const double r = std::max(3.0, (vertical ? m.window_width : m.window_height) / 2.0 - 1.0);
    rgb(cr, 0xF0F0F0);
    if (vertical) {
        cairo_move_to(cr, mx - r, my);
        cairo_line_to(cr, mx + r, my - r);
        cairo_line_to(cr, mx + r, my + r);
    } else {
        cairo_move_to(cr, mx, my - r);
        cairo_line_to(cr, mx - r, my + r);
        cairo_line_to(cr, mx + r, my + r);
    }
    cairo_close_path(cr);
    cairo_fill(cr);
}

// ---------------------------------------------------------------- gathering

struct Module {
    std::string name;
    std::filesystem::path descriptions;
    std::map<uint32_t, Job> jobs;
};

// The size of the mouse rectangle at an element's place, if the table has one.
bool rect_at(const gauge::GaugeHeader& g, int x, int y, int* w, int* h, std::string* tip) {
    if (g.mouse == nullptr) return false;
    for (int i = 0; i < 10000 && g.mouse[i].type != gauge::MouseRectType::End; ++i) {
        const gauge::MouseRect& r = g.mouse[i];
        if (r.type == gauge::MouseRectType::ParentEnd || r.x != x || r.y != y || r.width <= 0 ||
            r.height <= 0)
            continue;
        *w = r.width;
        *h = r.height;
        for (int k = i; k >= 0 && tip->empty(); --k)
            if (g.mouse[k].type == gauge::MouseRectType::Parent && g.mouse[k].tooltip != nullptr) {
                const gauge::MouseRect& p = g.mouse[k];
                if (p.x <= x && p.y <= y && p.x + p.width >= x + r.width && p.y + p.height >= y + r.height)
                    *tip = p.tooltip;
            }
        return true;
    }
    return false;
}

void add(Module& m, Job j) {
    if (j.width <= 0 || j.height <= 0 || j.width > kMaxSide || j.height > kMaxSide) {
        fault("gauge " + j.gauge + " names bitmap " + std::to_string(j.number) +
              " with no picture (its size is not known: give it in " +
              (m.descriptions / (j.gauge + ".txt")).string() + ")");
        return;
    }
    auto it = m.jobs.find(j.number);
    if (it != m.jobs.end()) {
        // A gauge may show its background again as an icon's first image of the same size.
        const bool background_as_icon =
            it->second.gauge == j.gauge && ((it->second.kind == Job::Background && j.kind == Job::Icon) ||
                                            (it->second.kind == Job::Icon && j.kind == Job::Background));
        if ((it->second.kind != j.kind && !background_as_icon) || it->second.width != j.width ||
            it->second.height != j.height)
            fault("gauge " + j.gauge + " names bitmap " + std::to_string(j.number) + " that gauge " +
                  it->second.gauge + " uses for another picture");
        return;
    }
    m.jobs[j.number] = j;
}

void gather_gauge(Module& m, const gauge::GaugeHeader& g) {
    const std::string name = g.name != nullptr ? g.name : "?";
    std::filesystem::path own = m.descriptions / (name + ".txt");
    std::string family = name;
    while (!family.empty() && family.back() >= '0' && family.back() <= '9') family.pop_back();
    // "epr_1" and "epr_2" share epr.txt.
    if (family.size() != name.size())
        while (!family.empty() && family.back() == '_') family.pop_back();
    std::error_code ec;
    if (!std::filesystem::exists(own, ec) && !family.empty()) own = m.descriptions / (family + ".txt");
    const std::map<uint32_t, Description> desc = read_descriptions(own);
    auto described = [&](uint32_t n) -> const Description* {
        auto it = desc.find(n);
        return it == desc.end() ? nullptr : &it->second;
    };
    std::vector<const gauge::Element*> all;
    collect(g.elements, 0, &all);
    for (size_t i = 0; i < all.size(); ++i) {
        const gauge::Element* e = all[i];
        Job j;
        j.gauge = name;
        j.header = &g;
        j.x = e->x;
        j.y = e->y;
        switch (e->kind) {
            case gauge::ElementKind::StaticImage: {
                j.number = reinterpret_cast<const gauge::StaticImageElement*>(e)->bitmap;
                const Description* d = described(j.number);
                if (i == 0) {
                    j.kind = Job::Background;
                    j.width = g.width;
                    j.height = g.height;
                } else {
                    j.kind = Job::Plate;
                    std::string tip;
                    rect_at(g, e->x, e->y, &j.width, &j.height, &tip);
                    j.legend = tip;
                }
                if (d != nullptr) {
                    if (d->width > 0 && i != 0) j.width = d->width, j.height = d->height;
                    if (!d->legend.empty()) j.legend = d->legend;
                    if (i != 0 && (d->style == Style::Overlay || d->style == Style::Face)) j.style = d->style;
                    if (i == 0 && d->style == Style::Clear) j.style = Style::Clear;
                    j.scale = d->scale;
                    // One copy of a lamp drawn as static copies: "lamp 1/3" its dim glass, "lamp 2/3"
                    // its bright glass.
                    if (i != 0 && d->style == Style::Lamp) {
                        j.kind = Job::Icon;
                        j.style = Style::Lamp;
                        j.image_count = d->positions > 1 ? d->positions : 3;
                        j.image = d->position >= 0 ? d->position : j.image_count - 1;
                    }
                }
                add(m, j);
                break;
            }
            case gauge::ElementKind::Icon: {
                const auto* ic = reinterpret_cast<const gauge::IconElement*>(e);
                if (ic->image_count <= 0 || ic->image_count > 1000) {
                    fault("gauge " + name + " names bitmap " + std::to_string(ic->first_bitmap) +
                          " with no picture (an icon of " + std::to_string(ic->image_count) + " images)");
                    break;
                }
                int w = 0, h = 0;
                std::string tip;
                rect_at(g, e->x, e->y, &w, &h, &tip);
                const Description* first = described(ic->first_bitmap);
                for (int k = 0; k < ic->image_count; ++k) {
                    Job im = j;
                    im.kind = Job::Icon;
                    im.number = ic->first_bitmap + static_cast<uint32_t>(k);
                    im.image = k;
                    im.image_count = ic->image_count;
                    im.width = w;
                    im.height = h;
                    im.legend = tip;
                    im.style = ic->image_count <= 3 ? Style::Lamp : Style::Switch;
                    for (const Description* d : {first, described(im.number)}) {
                        if (d == nullptr) continue;
                        if (d->width > 0) im.width = d->width, im.height = d->height;
                        if (d->style != Style::Default) im.style = d->style;
                        if (!d->legend.empty()) im.legend = d->legend;
                        if (d == described(im.number) && d->positions > 1)
                            im.position = d->position, im.positions = d->positions;
                    }
                    add(m, im);
                }
                break;
            }
            case gauge::ElementKind::Needle: {
                const auto* n = reinterpret_cast<const gauge::NeedleElement*>(e);
                j.kind = Job::Needle;
                j.number = n->bitmap;
                j.needle = n;
                j.width = 2 * std::max(0, n->needle_pivot_x) + 1;
                j.height = std::max(0, n->needle_pivot_y) + std::max(4, n->needle_pivot_y / 6);
                if (const Description* d = described(j.number); d != nullptr && d->width > 0)
                    j.width = d->width, j.height = d->height;
                add(m, j);
                break;
            }
            case gauge::ElementKind::Slider: {
                // A plate of the size its description gives, else of the mouse box at its place.
                const auto* sl = reinterpret_cast<const gauge::SliderElement*>(e);
                j.kind = Job::Plate;
                j.number = sl->bitmap;
                std::string tip;
                rect_at(g, e->x, e->y, &j.width, &j.height, &tip);
                j.legend = tip;
                if (const Description* d = described(j.number); d != nullptr) {
                    if (d->width > 0) j.width = d->width, j.height = d->height;
                    if (!d->legend.empty()) j.legend = d->legend;
                    j.style = d->style;
                }
                add(m, j);
                break;
            }
            case gauge::ElementKind::Sprite: {
                const auto* sp = reinterpret_cast<const gauge::SpriteElement*>(e);
                j.kind = Job::Card;
                j.number = sp->bitmap;
                j.sprite = sp;
                j.width = 2 * std::max(1, sp->pivot_x) + 1;
                j.height = 2 * std::max(1, sp->pivot_y) + 1;
                if (const Description* d = described(j.number); d != nullptr) {
                    if (d->width > 0) j.width = d->width, j.height = d->height;
                    j.legend = d->legend;
                    j.scale = d->scale;
                    if (d->style == Style::Sphere)
                        j.style = Style::Sphere;
                    else if (d->style != Style::Default)
                        j.kind = Job::Plate;
                }
                add(m, j);
                break;
            }
            case gauge::ElementKind::MovingImage: {
                const auto* mi = reinterpret_cast<const gauge::MovingImageElement*>(e);
                j.kind = Job::Strip;
                j.number = mi->bitmap;
                j.strip = mi;
                const int travel = std::abs(mi->travel);
                j.width = mi->window_width + (mi->axis == gauge::Axis::Horizontal ? travel : 0);
                j.height = mi->window_height + (mi->axis == gauge::Axis::Vertical ? travel : 0);
                // A strip described as a flag slides a flag in and out of its window.
                if (const Description* d = described(j.number); d != nullptr) {
                    j.legend = d->legend;
                    if (d->style == Style::Flag || d->style == Style::Pointer) j.style = d->style;
                }
                add(m, j);
                break;
            }
            case gauge::ElementKind::String:
                break;  // drawn from the font, no bitmap
            default:
                fault("gauge " + name + " has an element of unknown kind " +
                      std::to_string(static_cast<uint32_t>(e->kind)) + ": its bitmap has no picture");
                break;
        }
    }
}

// A lamp of one image shows nothing when out: the background carries its dark housing.
void draw_housings(cairo_t* cr, const Module& m, const Job& background) {
    for (const auto& [number, j] : m.jobs) {
        if (j.kind != Job::Icon || j.gauge != background.gauge || j.image_count != 1 ||
            j.style != Style::Lamp)
            continue;
        Job dark = j;
        dark.image_count = 2;  // image 0 of a two-image lamp: dark
        cairo_save(cr);
        cairo_translate(cr, j.x, j.y);
        cairo_rectangle(cr, 0, 0, j.width, j.height);
        cairo_clip(cr);
        draw_icon(cr, dark);
        cairo_restore(cr);
    }
}

void put_le(std::vector<unsigned char>* out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out->push_back(static_cast<unsigned char>(v >> (8 * i)));
}

// The same picture as a 24-bit Windows bitmap for the DLL's resources: rows bottom up, each padded
// to four bytes; what is transparent becomes black, the colour the host keys out.
bool write_bitmap(cairo_surface_t* s, const std::filesystem::path& file) {
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const uint32_t row_bytes = (static_cast<uint32_t>(w) * 3 + 3) & ~3u;
    const uint32_t pixel_bytes = row_bytes * static_cast<uint32_t>(h);
    std::vector<unsigned char> out;
    out.reserve(54 + pixel_bytes);
    out.push_back('B');
    out.push_back('M');
    put_le(&out, 54 + pixel_bytes, 4);
    put_le(&out, 0, 4);
    put_le(&out, 54, 4);
    put_le(&out, 40, 4);
    put_le(&out, static_cast<uint32_t>(w), 4);
    put_le(&out, static_cast<uint32_t>(h), 4);
    put_le(&out, 1, 2);
    put_le(&out, 24, 2);
    put_le(&out, 0, 4);
    put_le(&out, pixel_bytes, 4);
    put_le(&out, 2835, 4);
    put_le(&out, 2835, 4);
    put_le(&out, 0, 4);
    put_le(&out, 0, 4);
    for (int y = h - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        // Premultiplied colour is the colour over black.
        for (int x = 0; x < w; ++x) put_le(&out, row[x] & 0x00FFFFFFu, 3);
        for (uint32_t pad = static_cast<uint32_t>(w) * 3; pad < row_bytes; ++pad) out.push_back(0);
    }
    std::ofstream f(file, std::ios::binary);
    f.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(f);
}

bool write_picture(const Module& m, const Job& j, const std::filesystem::path& file) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, j.width, j.height);
    cairo_t* cr = cairo_create(s);
    // A gauge of one pixel is invisible: its picture is a single transparent pixel.
    const bool invisible = j.kind == Job::Background && j.width == 1 && j.height == 1;
    const bool clear = j.kind == Job::Background && j.style == Style::Clear;
    if (!invisible && !clear) {
        switch (j.kind) {
            case Job::Background:
                draw_background(cr, j);
                draw_housings(cr, m, j);
                break;
            case Job::Plate:
                if (j.style == Style::Overlay || j.style == Style::Face)
                    draw_background(cr, j, j.style == Style::Overlay);
                else
                    draw_plate(cr, j);
                break;
            case Job::Icon:
                draw_icon(cr, j);
                break;
            case Job::Needle:
                draw_needle(cr, j);
                break;
            case Job::Strip:
                draw_strip(cr, j);
                break;
            case Job::Card:
                if (j.style == Style::Sphere)
                    draw_sphere(cr, j);
                else
                    draw_card(cr, j);
                break;
        }
    }
    cairo_destroy(cr);
    cairo_surface_flush(s);
    std::filesystem::path bmp = file;
    bmp.replace_extension(".bmp");
    const bool ok =
        cairo_surface_write_to_png(s, file.c_str()) == CAIRO_STATUS_SUCCESS && write_bitmap(s, bmp);
    cairo_surface_destroy(s);
    return ok;
}

const char* kind_name(Job::Kind k) {
    switch (k) {
        case Job::Background:
            return "background";
        case Job::Plate:
            return "plate";
        case Job::Icon:
            return "icon";
        case Job::Needle:
            return "needle";
        case Job::Strip:
            return "strip";
        case Job::Card:
            return "card";
    }
    return "?";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: gaugepics MODULE_LIBRARY DESCRIPTION_DIR OUT_DIR\n");
        return 2;
    }
    void* lib = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (lib == nullptr) {
        std::fprintf(stderr, "gaugepics: %s\n", dlerror());
        return 1;
    }
    const auto* linkage = static_cast<const gauge::ModuleLinkage*>(dlsym(lib, "Linkage"));
    if (linkage == nullptr || linkage->gauges == nullptr) {
        std::fprintf(stderr, "gaugepics: %s exports no gauge list\n", argv[1]);
        return 1;
    }
    Module m;
    m.name = std::filesystem::path(argv[1]).stem().string();
    m.descriptions = argv[2];
    for (int i = 0; i < 10000 && linkage->gauges[i] != nullptr; ++i) gather_gauge(m, *linkage->gauges[i]);
    if (!first_error.empty()) return 1;

    const std::filesystem::path out = argv[3];
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    // Pictures of an earlier run that the tables no longer name go.
    for (const auto& f : std::filesystem::directory_iterator(out, ec))
        if (f.path().extension() == ".png" || f.path().extension() == ".bmp")
            std::filesystem::remove(f.path(), ec);
    // The Windows DLL carries the same pictures as bitmap resources under the same numbers.
    std::ofstream rc(out / "pictures.rc");
    rc << "// The gauge pictures of " << m.name << " as bitmap resources, drawn by gaugepics.\n";
    for (const auto& entry : m.jobs) {
        std::string path = std::filesystem::absolute(out / (std::to_string(entry.first) + ".bmp")).string();
        std::string quoted;
        for (char c : path) quoted += c == '\\' ? std::string("\\\\") : std::string(1, c);
        rc << entry.first << " BITMAP \"" << quoted << "\"\n";
    }
    rc.close();
    if (!rc) {
        std::fprintf(stderr, "gaugepics: cannot write %s\n", (out / "pictures.rc").c_str());
        return 1;
    }
    std::ofstream index(out / "index.txt");
    std::ofstream numerals(out / "numerals.txt");
    numerals << "# bitmap numeral x0 y0 x1 y1: the box of each dial numeral drawn\n";
    index << "# number width height kind gauge legend\n";
    for (const auto& [number, j] : m.jobs) {
        if (!write_picture(m, j, out / (std::to_string(number) + ".png"))) {
            std::fprintf(stderr, "gaugepics: cannot write %s\n",
                         (out / (std::to_string(number) + ".png")).c_str());
            return 1;
        }
        index << number << ' ' << j.width << ' ' << j.height << ' ' << kind_name(j.kind) << ' ' << j.gauge
              << ' ' << j.legend << '\n';
    }
    numerals << numeral_report.str();
    numerals.close();
    index.close();
    // Font caches go before exit, so that a leak check sees only leaks of ours.
    cairo_debug_reset_static_data();
    FcFini();
    return index && numerals ? 0 : 1;
}
