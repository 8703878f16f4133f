// The panel-window toggle gauges' tables: the host itself sends each rectangle's key event.
#include "aircraft/engine_panels/window_toggles.h"

namespace jet {

namespace {

// Turns each row of kWindowToggles that is instantiated below into a complete gauge description.
// The row index is a template argument, so each instantiation owns a static picture and mouse
// table, and header() returns a record pointing at both. Those pointers stay valid because the
// tables have static storage. The header carries no callback, so a click runs no code from here.
template <uint32_t Row>
struct WindowToggleTables {
    static constexpr const WindowToggleRow& row = kWindowToggles[Row];
    static inline gauge::StaticImageElement picture = {
        {gauge::ElementKind::StaticImage, row.image_flags, 0, 0, nullptr, nullptr, 0.0},
        row.bitmap,
    };
    static inline const gauge::MouseRect mouse[] = {
        {gauge::MouseRectType::ChildEvent, 0, 0, kWindowToggleSize, kWindowToggleSize, gauge::kCursorHand,
         nullptr, gauge::kMouseLeftSingle, nullptr, row.key_event},
        {gauge::MouseRectType::End, 0, 0, 0, 0, gauge::kCursorNone, nullptr, 0, nullptr, 0},
    };
    static constexpr gauge::GaugeHeader header() {
        return {gauge::kGaugeHeaderVersion, row.gauge,         &picture.base, mouse,  nullptr,
                kWindowToggleSize,          kWindowToggleSize, nullptr,       nullptr};
    }
};

}  // namespace

// The number is the row's position in kWindowToggles, so reordering the rows changes what these
// variables describe. <5> and <6> share key event 65912.
gauge::GaugeHeader toggle_radio_gauge = WindowToggleTables<0>::header();
gauge::GaugeHeader toggle_gps_gauge = WindowToggleTables<1>::header();
gauge::GaugeHeader toggle_throttles_gauge = WindowToggleTables<2>::header();
gauge::GaugeHeader toggle_lights_gauge = WindowToggleTables<3>::header();
gauge::GaugeHeader toggle_clock_gauge = WindowToggleTables<4>::header();
gauge::GaugeHeader toggle_overhead1_gauge = WindowToggleTables<5>::header();
gauge::GaugeHeader toggle_overhead1_close_gauge = WindowToggleTables<6>::header();
gauge::GaugeHeader toggle_radio2_gauge = WindowToggleTables<7>::header();
gauge::GaugeHeader toggle_map_gauge = WindowToggleTables<8>::header();
gauge::GaugeHeader toggle_atc_gauge = WindowToggleTables<9>::header();

}  // namespace jet
