// Builders of the element and mouse tables of the panel gauges, so that each table row reads as
// what it draws: a lamp, a switch or selector picture, a needle, a drum, a plate, the lighting
// overlay, a mouse box.
//
// Element tables are built bottom up (the last element first), each element naming the list of
// the one after it; the host walks them from the background (lamps.h, "Elements").
//
// Flags: the lit copies and the overlay take kLitFlags (bright and hidden until the lighting shows
// them); needles and switch pictures are drawn transparent.
#pragma once

#include <cstdint>

#include "host/gauge.h"

namespace jet {

constexpr uint32_t kLitFlags = gauge::kImageBright | gauge::kImageHidden;  // shown by the lighting
constexpr uint32_t kNeedleFlags = gauge::kImageTransparent;
constexpr uint32_t kSwitchFlags = gauge::kImageTransparent;

// Images of a three-image lamp: dark, lit dim, lit bright.
constexpr int32_t kLampImages = 3;

// A static picture: the panel's background at (0, 0), a plate, a needle cap.
constexpr gauge::StaticImageElement picture_element(int32_t x, int32_t y, uint32_t bitmap,
                                                    gauge::Element* const* next, uint32_t flags = 0) {
    return {{gauge::ElementKind::StaticImage, flags, x, y, next, nullptr, 0.0}, bitmap};
}

// The panel's backlit legends, a full-size picture over the background.
constexpr gauge::StaticImageElement overlay_element(uint32_t bitmap, gauge::Element* const* next,
                                                    uint32_t flags = kLitFlags) {
    return picture_element(0, 0, bitmap, next, flags);
}

// A three-image lamp; the callback returns its image (lamps.h).
constexpr gauge::IconElement lamp_element(int32_t x, int32_t y, gauge::ElementCallback callback,
                                          uint32_t bitmap, gauge::Element* const* next, uint32_t flags = 0) {
    return {{gauge::ElementKind::Icon, flags, x, y, next, callback, 0.0}, bitmap, kLampImages};
}

// A switch, guard, knob or selector picture of `images` positions; the callback returns the
// position shown.
constexpr gauge::IconElement switch_element(int32_t x, int32_t y, gauge::ElementCallback callback,
                                            uint32_t bitmap, int32_t images, gauge::Element* const* next,
                                            uint32_t flags = kSwitchFlags) {
    return {{gauge::ElementKind::Icon, flags, x, y, next, callback, 0.0}, bitmap, images};
}

// A needle turned about its pivot (x, y) by its calibration; (needle_x, needle_y) is the pivot
// inside the needle's bitmap.
constexpr gauge::NeedleElement needle_element(int32_t x, int32_t y, uint32_t flags,
                                              gauge::ElementCallback callback, uint32_t bitmap,
                                              int32_t needle_x, int32_t needle_y,
                                              const gauge::NeedlePoint* scale, uint32_t points,
                                              gauge::Element* const* next) {
    return {{gauge::ElementKind::Needle, flags, x, y, next, callback, 0.0},
            bitmap,
            needle_x,
            needle_y,
            scale,
            points};
}
template <uint32_t N>
constexpr gauge::NeedleElement needle_element(int32_t x, int32_t y, uint32_t flags,
                                              gauge::ElementCallback callback, uint32_t bitmap,
                                              int32_t needle_x, int32_t needle_y,
                                              const gauge::NeedlePoint (&scale)[N],
                                              gauge::Element* const* next) {
    return needle_element(x, y, flags, callback, bitmap, needle_x, needle_y, scale, N, next);
}

// A vertical digit drum in a window of `width` x `height` at (x, y): its strip holds 0 to 9 from
// the top, `height` pixels apart (10, the 0 again, below the 9), and the callback returns the digit.
constexpr gauge::MovingImageElement drum_element(int32_t x, int32_t y, uint32_t flags,
                                                 gauge::ElementCallback callback, uint32_t bitmap,
                                                 int32_t width, int32_t height, gauge::Element* const* next) {
    return {{gauge::ElementKind::MovingImage, flags, x, y, next, callback, 0.0},
            bitmap,
            gauge::Axis::Vertical,
            width,
            height,
            0.0,
            10.0,
            10 * height};
}

// A mouse box calling `callback` for `events` (a left click unless given).
constexpr gauge::MouseRect mouse_box(int32_t x, int32_t y, int32_t width, int32_t height,
                                     gauge::MouseCallback callback, uint32_t events = gauge::kMouseLeftSingle,
                                     uint32_t cursor = gauge::kCursorHand) {
    return {gauge::MouseRectType::ChildFunc, x, y, width, height, cursor, nullptr, events, callback, 0};
}

// Element callbacks that show a variable as it stands, `Object->*Member` (element `Index` of it when
// the member is an array), e.g. value_of<&cabin, &CabinState::no_smoking_switch>; on_first_of for
// the switch pictures that show ON first (image 0 while the switch is on, 1 while off).
template <auto* Object, auto Member, int Index = -1>
double value_of(gauge::Element*) {
    if constexpr (Index < 0)
        return static_cast<double>((*Object).*Member);
    else
        return static_cast<double>(((*Object).*Member)[Index]);
}
template <auto* Object, auto Member, int Index = -1>
double on_first_of(gauge::Element* element) {
    return value_of<Object, Member, Index>(element) != 0.0 ? 0.0 : 1.0;
}

constexpr gauge::MouseRect kMouseTableEnd = {gauge::MouseRectType::End, 0,       0, 0,       0,
                                             gauge::kCursorNone,        nullptr, 0, nullptr, 0};

}  // namespace jet
