// Fuzz target: a panel-window icon's parameter string from the panel file, taken as the window id
// at the icon's pre-install.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "host/gauge.h"
#include "ins/panels/small_gauges.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

// The id the string names, read independently: blanks, a sign, digits up to the first other
// character; no digit, a negative number or one above 2147483647 names no window.
uint32_t expected_id(const std::string& text) {
    size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || (text[at] >= '\t' && text[at] <= '\r'))) ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
    uint64_t value = 0;
    bool any = false;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        any = true;
        value = value * 10 + static_cast<uint64_t>(text[at] - '0');
        if (value > 0x7FFFFFFFu) return 0;
    }
    if (!any || (negative && value != 0)) return 0;
    return static_cast<uint32_t>(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text = fuzz::c_string(data, size);
    // The host's copy of the string, exactly as long as it is, so a read past it is seen.
    const auto parameters = std::make_unique<char[]>(text.size() + 1);
    std::memcpy(parameters.get(), text.c_str(), text.size() + 1);

    const uint32_t expected = expected_id(text);
    FUZZ_CHECK(PanelWindowIdFromParameters(parameters.get()) == expected);

    small_gauge_state = {};
    gauge::GaugeHeader placed = msu_panel_icon_gauge;
    placed.parameters = parameters.get();
    placed.callback(&placed, gauge::kPreInstall, 0);
    FUZZ_CHECK(small_gauge_state.PanelWindowId[0] == expected);
    // A later pre-install keeps the id taken first.
    gauge::GaugeHeader again = msu_panel_icon_gauge;
    again.parameters = "7";
    again.callback(&again, gauge::kPreInstall, 0);
    FUZZ_CHECK(small_gauge_state.PanelWindowId[0] == (expected != 0 ? expected : 7u));
    return 0;
}
