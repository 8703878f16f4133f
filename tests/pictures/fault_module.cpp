// A gauge module whose only gauge names a lamp no table or description gives a size for: its
// pictures cannot be drawn, and drawing them must fail naming the gauge and the bitmap.
#include "host/gauge.h"

extern "C" {
GAUGE_EXPORT_DATA gauge::ImportTable ImportTable = {gauge::kPanelsEntryId, nullptr, 0, nullptr};
}

namespace {

gauge::IconElement lamp{{gauge::ElementKind::Icon, 0, 5, 5, nullptr, nullptr, 0}, 77, 2};
gauge::Element* const children[] = {&lamp.base, nullptr};
gauge::StaticImageElement background{{gauge::ElementKind::StaticImage, 0, 0, 0, children, nullptr, 0}, 76};
gauge::GaugeHeader faulty{
    gauge::kGaugeHeaderVersion, "Faulty", &background.base, nullptr, nullptr, 50, 50, nullptr, nullptr};
gauge::GaugeHeader* const kGauges[] = {&faulty, nullptr};

}  // namespace

extern "C" {
GAUGE_EXPORT_DATA gauge::ModuleLinkage Linkage = {0, nullptr, nullptr, 0, 0x0900, kGauges};
}
