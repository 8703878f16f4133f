// A gauge module for the picture tests: one gauge with a calibrated needle, a three-image lamp, a
// counter strip and a text line, each steered by the tests.
#include "tests/pictures/picture_module.h"

#include <cstring>

#include "host/gauge.h"

extern "C" {
GAUGE_EXPORT_DATA gauge::ImportTable ImportTable = {gauge::kPanelsEntryId, nullptr, 0, nullptr};
}

namespace {

// Shared state of the module: the tests write it through pictest_control and the callbacks below
// read it whenever the host calls them.
pictest::Control control;

double needle_cb(gauge::Element*) {
    return control.needle;
}

double lamp_cb(gauge::Element*) {
    return control.lamp;
}

double strip_cb(gauge::Element*) {
    return control.strip;
}

double text_cb(gauge::Element* e) {
    // The cast relies on the element header being the first member of StringElement.
    auto* s = reinterpret_cast<gauge::StringElement*>(e);
    std::strncpy(s->text, control.text, s->max_chars);
    // strncpy leaves no terminator when the source fills the limit, so one is written here; text
    // must hold max_chars + 1 characters.
    s->text[s->max_chars] = '\0';
    return 0;
}

// Value, then a point whose direction from the pivot gives the angle. The first 90 degrees span 10
// units and the next 90 span 20, so 5 is at 45 degrees and 20 at 135.
const gauge::NeedlePoint kDial[] = {
    {0, pictest::kPivotX, pictest::kPivotY - 80},
    {10, pictest::kPivotX + 80, pictest::kPivotY},
    {30, pictest::kPivotX, pictest::kPivotY + 80},
};

gauge::NeedleElement needle{{gauge::ElementKind::Needle, gauge::kImageTransparent, pictest::kPivotX,
                             pictest::kPivotY, nullptr, needle_cb, 0},
                            pictest::kNeedleBitmap,
                            3,
                            70,
                            kDial,
                            3};
// Values 0, 1 and 2 select bitmaps 10, 11 and 12.
gauge::IconElement lamp{{gauge::ElementKind::Icon, 0, pictest::kLampX, pictest::kLampY, nullptr, lamp_cb, 0},
                        pictest::kLampBitmap,
                        3};
// The value range 0 to 9 maps to 9 * 20 = 180 pixels of travel, so 4.5 shifts the strip by 90.
gauge::MovingImageElement strip{
    {gauge::ElementKind::MovingImage, 0, pictest::kStripX, pictest::kStripY, nullptr, strip_cb, 0},
    pictest::kStripBitmap,
    gauge::Axis::Vertical,
    pictest::kStripW,
    pictest::kStripH,
    0,
    9,
    9 * pictest::kStripH};
gauge::StringElement text{
    {gauge::ElementKind::String, 0, pictest::kTextX, pictest::kTextY, nullptr, text_cb, 0},
    pictest::kTextW,
    pictest::kTextH,
    8,
    "DejaVu Sans Mono",
    700,
    gauge::kAlignLeft | gauge::kAlignCenterV | gauge::kAlignSingleLine,
    pictest::kTextColor,
    pictest::kTextBack,
    nullptr,
    nullptr};
// The tests find elements by number: background 0, needle 1, lamp 2, strip 3, text 4. Reordering
// this list breaks those lookups; the null pointer ends it.
gauge::Element* const children[] = {&needle.base, &lamp.base, &strip.base, &text.base, nullptr};
gauge::StaticImageElement background{{gauge::ElementKind::StaticImage, 0, 0, 0, children, nullptr, 0},
                                     pictest::kBackgroundBitmap};

// The lamp's rectangle is nested in the dial's, so two ParentEnd entries close them before End
// closes the table.
const gauge::MouseRect mouse[] = {
    {gauge::MouseRectType::Parent, 0, 0, pictest::kDialSize, pictest::kDialSize, gauge::kCursorNone, "Dial",
     0, nullptr, 0},
    {gauge::MouseRectType::Parent, pictest::kLampX, pictest::kLampY, pictest::kLampW, pictest::kLampH,
     gauge::kCursorNone, "FIRE Light", 0, nullptr, 0},
    {gauge::MouseRectType::ParentEnd, 0, 0, 0, 0, 0, nullptr, 0, nullptr, 0},
    {gauge::MouseRectType::ParentEnd, 0, 0, 0, 0, 0, nullptr, 0, nullptr, 0},
    {gauge::MouseRectType::End, 0, 0, 0, 0, 0, nullptr, 0, nullptr, 0},
};

gauge::GaugeHeader dial{
    gauge::kGaugeHeaderVersion, "Dial",  &background.base, mouse, nullptr, pictest::kDialSize,
    pictest::kDialSize,         nullptr, nullptr};

gauge::GaugeHeader* const kGauges[] = {&dial, nullptr};

}  // namespace

extern "C" {
GAUGE_EXPORT_DATA gauge::ModuleLinkage Linkage = {0, nullptr, nullptr, 0, 0x0900, kGauges};

// Test-only accessor.
GAUGE_EXPORT_FN pictest::Control* pictest_control() {
    return &control;
}
}
