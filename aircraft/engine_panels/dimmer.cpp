// The annunciator light selector `dimmer`: a three-position toggle DIM, BRIGHT, TEST that sets how
// every annunciator lamp of the flight deck is lit.
#include "aircraft/core/audio.h"
#include "aircraft/engine_panels/lamps.h"

namespace jet {

// Turns clicks on a toggle into the lamp mode and, at each pre-update, derives the lamp test flag
// from that mode. Both click handlers go through dimmer_click, which steps
// display_gates.lamp_mode, and the icon callback reads the same field to draw the toggle. The flag
// needs lamp power as well as TEST, so a power loss clears it at the next pre-update while the
// toggle stays where it was.
void update_lamp_test() {
    display_gates.lamp_test = display_gates.lamp_mode == kLampModeTest && lamp_power() ? 1 : 0;
}

void dimmer_gauge_callback(gauge::GaugeHeader*, int32_t service, uintptr_t) {
    switch (service) {
        case gauge::kPreInstall:
        case gauge::kPreKill:
            play_click_ungated(kCueToggleLight);
            break;
        case gauge::kPreUpdate:
            update_lamp_test();
            break;
        default:
            break;
    }
}

namespace {

void dimmer_click(uint32_t event, int32_t delta) {
    if (event != gauge::kMouseLeftSingle) return;
    if (step_selector<uint8_t>(display_gates.lamp_mode, delta, kLampModeDim, kLampModeTest))
        play_click_ungated(kCueToggleLight);
}

}  // namespace

int32_t dimmer_click_up(const gauge::PixPoint*, uint32_t event) {
    dimmer_click(event, +1);
    return 0;
}

int32_t dimmer_click_down(const gauge::PixPoint*, uint32_t event) {
    dimmer_click(event, -1);
    return 0;
}

// The mode value itself picks one of the three bitmaps from kDimmerToggleFirstBitmap on, so mode
// numbering and picture order must agree.
double dimmer_toggle_icon(gauge::Element*) {
    return display_gates.lamp_mode;
}

namespace {

constexpr uint32_t kToggleFlags = gauge::kImageTransparent;
constexpr int32_t kToggleX = 20;
constexpr int32_t kToggleY = 10;

gauge::IconElement dimmer_toggle = {
    {gauge::ElementKind::Icon, kToggleFlags, kToggleX, kToggleY, nullptr, dimmer_toggle_icon, 0.0},
    kDimmerToggleFirstBitmap,
    3,
};
gauge::Element* const dimmer_children[] = {&dimmer_toggle.base, nullptr};
gauge::StaticImageElement dimmer_background = {
    {gauge::ElementKind::StaticImage, 0, 0, 0, dimmer_children, nullptr, 0.0},
    kDimmerBitmap,
};

// The upper area covers rows 0 to 31 and the lower starts at 33, so row 32 belongs to neither. The
// End row closes the list.
const gauge::MouseRect kDimmerMouse[] = {
    {gauge::MouseRectType::ChildFunc, 0, 0, 62, 32, gauge::kCursorUpArrow, nullptr, gauge::kMouseLeftSingle,
     dimmer_click_up, 0},
    {gauge::MouseRectType::ChildFunc, 0, 33, 62, 32, gauge::kCursorDownArrow, nullptr,
     gauge::kMouseLeftSingle, dimmer_click_down, 0},
    {gauge::MouseRectType::End, 0, 0, 0, 0, gauge::kCursorNone, nullptr, 0, nullptr, 0},
};

}  // namespace

gauge::GaugeHeader dimmer_gauge = {
    gauge::kGaugeHeaderVersion,
    "dimmer",
    &dimmer_background.base,
    kDimmerMouse,
    dimmer_gauge_callback,
    kDimmerWidth,
    kDimmerHeight,
    nullptr,
    nullptr,
};

}  // namespace jet
