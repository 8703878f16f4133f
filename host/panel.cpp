// Panel files: which gauges go into which window, with their positions and parameter strings.
#include <string>
#include <vector>

#include "host/host.h"
#include "host/internal.h"
#include "host/script.h"
#include "host/text.h"

namespace host {
namespace {

// State that lasts from one line to the next while a panel file is read. A flag, and not the
// number, says whether a window line has come, because 0 is a window number too.
struct PanelLine {
    int window = 0;
    bool in_window = false;
    std::vector<int> to_open;
};

// Returns false with *error set to stop the reading; a line with no words counts as done. Gauge
// lines take effect at once, while the windows to open are only noted for load_panel_file.
bool panel_line(PanelLine& panel, std::string_view line, std::string* error) {
    std::vector<text::Token> t;
    if (!text::split(line, &t, error)) return false;
    if (t.empty()) return true;
    const std::string& word = t[0].text;
    if (word == "window") {
        int32_t id = 0;
        if (t.size() < 2 || t.size() > 3 || !text::parse_int32(t[1].text, &id)) {
            *error = "expected: window NUMBER [open]";
            return false;
        }
        if (t.size() == 3 && t[2].text != "open") {
            *error = "expected: window NUMBER [open]";
            return false;
        }
        panel.window = id;
        panel.in_window = true;
        if (t.size() == 3) panel.to_open.push_back(id);
        return true;
    }
    if (word == "gauge") {
        if (!panel.in_window) {
            *error = "gauge line before any window line";
            return false;
        }
        if (t.size() < 2) {
            *error = "expected: gauge MODULE!GAUGE [at X Y] [params TEXT]";
            return false;
        }
        size_t next = 2;
        int32_t x = 0, y = 0;
        // Only an unquoted at counts as the keyword, and both coordinates must be there: in `gauge
        // M!G at 10 20` words 3 and 4 are read and next moves to 5.
        if (next < t.size() && t[next].text == "at" && !t[next].quoted) {
            if (next + 2 >= t.size() || !text::parse_int32(t[next + 1].text, &x) ||
                !text::parse_int32(t[next + 2].text, &y)) {
                *error = "expected: at X Y";
                return false;
            }
            next += 3;
        }
        std::string params;
        bool has_params = false;
        if (next < t.size()) {
            if (t[next].text != "params" || t[next].quoted) {
                *error = "unexpected \"" + t[next].text + "\" (expected at or params)";
                return false;
            }
            // Taken from the line itself rather than joined from the words; everything after
            // params belongs to it.
            params = std::string(text::rest_after(line, t[next]));
            has_params = true;
        }
        // Without the word params the gauge gets a null pointer, which differs from params with an
        // empty text.
        if (place_gauge(panel.window, t[1].text, has_params ? params.c_str() : nullptr, x, y) < 0) {
            *error = last_error();
            return false;
        }
        return true;
    }
    *error = "unknown panel line \"" + word + "\"";
    return false;
}

}  // namespace

bool load_panel_file(const std::string& path) {
    std::string content;
    std::string error;
    if (!read_text_file(path, &content, &error)) {
        internal::set_last_error(error);
        return false;
    }
    PanelLine panel;
    int line_number = 0;
    const bool ok = text::for_each_line(
        content, [&](int, std::string_view line) { return panel_line(panel, line, &error); }, &error,
        &line_number);
    if (!ok) {
        internal::set_last_error(path + ":" + std::to_string(line_number) + ": " + error);
        return false;
    }
    // Windows open only after every line was accepted, so a gauge line further down the file is
    // placed before its window opens here. When a line fails no window is opened, but the gauges
    // placed before it stay.
    for (int id : panel.to_open) open_window(id);
    return true;
}

}  // namespace host
