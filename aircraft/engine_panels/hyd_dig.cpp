// The digital hydraulic readout `hyd_dig` (overhead_hydraulic.h).
#include <cstdio>

#include "aircraft/engine_panels/lamps.h"
#include "aircraft/engine_panels/overhead_hydraulic.h"
#include "aircraft/engine_panels/panel_tables.h"

namespace jet {
namespace {

// The pressure lines: green within 2400..3100 psi, amber just outside it (2000..2399 and
// 3101..3500), red beyond. The quantity line: green from 75 percent, amber from 60, red below.
constexpr int32_t kPressureGreenLowest = 2400;
constexpr int32_t kPressureGreenHighest = 3100;
constexpr int32_t kPressureAmberLowest = 2000;
constexpr int32_t kPressureAmberHighest = 3500;
// Lower bounds only: a quantity has no upper limit, so a reading above 100 is still green.
constexpr int32_t kQuantityGreenLowest = 75;
constexpr int32_t kQuantityAmberLowest = 60;

// The values do double duty: they index kColour and are added to the number of a line's green
// copy. Reordering them means reordering the colours and the element chain as well.
enum Band : int32_t { kGreen = 0, kAmber = 1, kRed = 2 };

// Green has to be tested first because the amber range encloses it. 2400 and 3100 are green, 2399
// and 3101 amber, 1999 and 3501 red.
constexpr Band pressure_band(int32_t psi) {
    if (psi >= kPressureGreenLowest && psi <= kPressureGreenHighest) return kGreen;
    if (psi >= kPressureAmberLowest && psi <= kPressureAmberHighest) return kAmber;
    return kRed;
}

// Tests from the top down, so amber is reached only below 75: 74 is amber and 59 red.
constexpr Band quantity_band(int32_t percent) {
    if (percent >= kQuantityGreenLowest) return kGreen;
    if (percent >= kQuantityAmberLowest) return kAmber;
    return kRed;
}

// The system A quantity as the whole percent the line shows (the fraction dropped).
int32_t quantity_a_percent() {
    // The text and the colour both use this whole number, so they agree at the edges: 74.9 is
    // written as 074 and coloured amber, not green.
    return static_cast<int32_t>(hydraulics.hydraulic_quantity[0]);
}

// ---------------------------------------------------------------- lines
// Each copy of a line writes its text; the pre-draw shows the copy of the line's colour.
void write_line(gauge::Element* element, const char* format, int32_t value) {
    // The callback is handed the base of a string element; the cast holds only for elements made
    // by line().
    auto* line = reinterpret_cast<gauge::StringElement*>(element);
    // An element without a buffer is skipped. The limit counts the terminating zero, so longer
    // text is cut short rather than written past max_chars + 1 characters.
    if (line->text != nullptr) std::snprintf(line->text, line->max_chars + 1, format, value);
}

// The system is a template argument because an element callback has no other way to learn it. 850
// psi in system A is written as "HYD A  0850".
template <int System>
double pressure_line(gauge::Element* element) {
    const int32_t psi = hydraulics.hydraulic_pressure[System];
    write_line(element, System == 0 ? "HYD A  %04d" : "HYD B  %04d", psi);
    return static_cast<double>(psi);
}

double quantity_line(gauge::Element* element) {
    const int32_t percent = quantity_a_percent();
    // The doubled percent sign prints one, so 75 appears as "QTY A  075%".
    write_line(element, "QTY A  %03d%%", percent);
    return static_cast<double>(percent);
}

template <int Brake>
double brake_line(gauge::Element* element) {
    auto* line = reinterpret_cast<gauge::StringElement*>(element);
    if (line->text != nullptr)
        std::snprintf(line->text, line->max_chars + 1, "%s", Brake == 0 ? "BRK A  3000" : "BRK B  3000");
    return 0.0;
}

// The readout's own element chain, resolved once for its pre-draws.
ElementChain hyd_dig_chain;

// Shows the copy of `band` among the three copies from `first_copy` and hides the other two.
void show_band(ElementList first, int32_t first_copy, Band band) {
    // Exactly one copy matches, and the other two are hidden in the same pass, so a colour change
    // never leaves two copies on top of each other. For amber the copy shown is first_copy + 1.
    for (int32_t copy = kGreen; copy <= kRed; ++copy)
        show_element_when(first, first_copy + copy, copy == band);
}

// Works only at pre-draw. The numbers come from `hydraulics` and are judged anew at each draw, so
// no band is remembered between draws.
void hyd_dig_callback(gauge::GaugeHeader* header, int32_t service, uintptr_t) {
    if (service != gauge::kPreDraw || header == nullptr) return;
    const ElementList first = element_chain(hyd_dig_chain, header->elements);
    // The background follows the switch alone: switched on without instrument voltage, the readout
    // shows its picture with no lines.
    show_element_when(first, kHydDigBackground, hydraulics.hyd_dig_on != 0);
    if (hydraulics.hyd_dig_on == 0 || electrical.flight_instrument_volts == 0) {
        // Relies on the line elements being numbered without gaps from system A green to brake B.
        // A line added outside that range would stay visible when the readout is switched off.
        for (int32_t n = kHydDigSystemAGreen; n <= kHydDigBrakeB; ++n) hide_element(first, n);
        return;
    }
    // Each call passes the green copy's number, the first of its group of three.
    show_band(first, kHydDigSystemAGreen, pressure_band(hydraulics.hydraulic_pressure[0]));
    show_band(first, kHydDigSystemBGreen, pressure_band(hydraulics.hydraulic_pressure[1]));
    show_band(first, kHydDigQuantityAGreen, quantity_band(quantity_a_percent()));
    // The brake lines have a single copy each, so they need no band. They must be shown again here
    // because the branch above hides them.
    show_element(first, kHydDigBrakeA);
    show_element(first, kHydDigBrakeB);
}

// Flips the switch that the callback reads at its next draw; a click brings the readout back as
// well as removing it.
int32_t hyd_dig_box(const gauge::PixPoint*, uint32_t event) {
    if (event == gauge::kMouseLeftSingle) toggle_switch(hydraulics.hyd_dig_on);
    return 0;
}

// ---------------------------------------------------------------- tables
constexpr uint32_t kBackgroundBitmap = 7790;
constexpr uint32_t kLineChars = 36;
constexpr const char* kLineFont = "Glass Gauge";
constexpr uint32_t kLineAlign = gauge::kAlignLeft | gauge::kAlignCenterV | gauge::kAlignSingleLine;
constexpr int32_t kLineX = 10;
constexpr int32_t kLineWidth = 180;
constexpr int32_t kLineHeight = 13;  // the lines are 13 pixels apart
constexpr uint32_t kLineBack = 0x00000000;
// 0x00BBGGRR
constexpr uint32_t kColour[3] = {0x00007800, 0x0005B9C8, 0x0000008C};  // green, amber, red

// Each line starts hidden, so the three coloured copies of a line, which share one position, do
// not all appear before the first pre-draw has chosen.
constexpr gauge::StringElement line(int32_t y, Band band, gauge::ElementCallback callback,
                                    gauge::Element* const* next) {
    return {{gauge::ElementKind::String, gauge::kImageHidden, kLineX, y, next, callback, 0.0},
            kLineWidth,
            kLineHeight,
            kLineChars,
            kLineFont,
            700,
            kLineAlign,
            kColour[band],
            kLineBack,
            nullptr,
            nullptr};
}

// The five heights rise in steps of 13, equal to kLineHeight, so neighbouring lines touch without
// overlapping.
constexpr int32_t kSystemAY = 9;
constexpr int32_t kSystemBY = 22;
constexpr int32_t kQuantityY = 35;
constexpr int32_t kBrakeAY = 48;
constexpr int32_t kBrakeBY = 61;

// Defined from the end of the chain to its start, as each list holds the address of the next
// element. From the background the order is system A, system B and quantity, each as green, amber,
// red, then brake A and brake B; show_band depends on the colours following in that order.
gauge::StringElement brake_b = line(kBrakeBY, kGreen, brake_line<1>, nullptr);
gauge::Element* const after_brake_a[] = {&brake_b.base, nullptr};
gauge::StringElement brake_a = line(kBrakeAY, kGreen, brake_line<0>, after_brake_a);
gauge::Element* const after_quantity_red[] = {&brake_a.base, nullptr};
gauge::StringElement quantity_red = line(kQuantityY, kRed, quantity_line, after_quantity_red);
gauge::Element* const after_quantity_amber[] = {&quantity_red.base, nullptr};
gauge::StringElement quantity_amber = line(kQuantityY, kAmber, quantity_line, after_quantity_amber);
gauge::Element* const after_quantity_green[] = {&quantity_amber.base, nullptr};
gauge::StringElement quantity_green = line(kQuantityY, kGreen, quantity_line, after_quantity_green);
gauge::Element* const after_system_b_red[] = {&quantity_green.base, nullptr};
gauge::StringElement system_b_red = line(kSystemBY, kRed, pressure_line<1>, after_system_b_red);
gauge::Element* const after_system_b_amber[] = {&system_b_red.base, nullptr};
gauge::StringElement system_b_amber = line(kSystemBY, kAmber, pressure_line<1>, after_system_b_amber);
gauge::Element* const after_system_b_green[] = {&system_b_amber.base, nullptr};
gauge::StringElement system_b_green = line(kSystemBY, kGreen, pressure_line<1>, after_system_b_green);
gauge::Element* const after_system_a_red[] = {&system_b_green.base, nullptr};
gauge::StringElement system_a_red = line(kSystemAY, kRed, pressure_line<0>, after_system_a_red);
gauge::Element* const after_system_a_amber[] = {&system_a_red.base, nullptr};
gauge::StringElement system_a_amber = line(kSystemAY, kAmber, pressure_line<0>, after_system_a_amber);
gauge::Element* const after_system_a_green[] = {&system_a_amber.base, nullptr};
gauge::StringElement system_a_green = line(kSystemAY, kGreen, pressure_line<0>, after_system_a_green);
gauge::Element* const after_background[] = {&system_a_green.base, nullptr};
// Element 0 of the chain, hidden at first like the lines, so the readout stays invisible until a
// draw finds it switched on.
gauge::StaticImageElement background =
    picture_element(0, 0, kBackgroundBitmap, after_background, gauge::kImageHidden);

const gauge::MouseRect kMouse[] = {
    mouse_box(0, 0, 199, 97, hyd_dig_box),
    kMouseTableEnd,
};

}  // namespace

// The background must be the root, because the element numbers used by the callback count from it.
gauge::GaugeHeader hyd_dig_gauge = {
    gauge::kGaugeHeaderVersion,
    "hyd_dig",
    &background.base,
    kMouse,
    hyd_dig_callback,
    kHydDigWidth,
    kHydDigHeight,
    nullptr,
    nullptr,
};

}  // namespace jet
