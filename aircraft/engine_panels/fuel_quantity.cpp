// The three fuel quantity indicators, one set of routines over a row per tank, and the
// press-to-test button.
#include "aircraft/engine_panels/fuel_quantity.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "aircraft/core/aircraft_state.h"
#include "aircraft/engine_panels/lamps.h"
#include "aircraft/engine_panels/needles.h"

namespace jet {

// Draws three tank quantity dials and runs their needles down on a test press. At each pre-update
// a tank's gallons become a capped target, and the shown quantity slews toward that target or,
// during a test, runs down; the small pointer is derived from the shown quantity. The element
// callbacks only hand these stored numbers to the needles, so the pre-update must run before they
// are current. All four gauges meet in `fuel_quantity`: the button's click zeroes the test
// counter, its pre-update advances it, and the quantity gauges only read it.
FuelQuantityState fuel_quantity;

// Indexed by FuelTankGauge, so the rows must stay in left, centre, right order. One limit serves
// both dials because it is in needle units: the left needle stops at 11000 with about 1642 gallons
// on the pound dial and about 1810 on the metric one.
const FuelQuantitySide kFuelQuantitySides[kFuelGauges] = {
    {HostVar::kLeftTankGallons, 11000.0},
    {HostVar::kCentreTankGallons, 16000.0},
    {HostVar::kRightTankGallons, 11000.0},
};

namespace {

constexpr double kPoundsPerGallon = 6.6992;
// 1000 gallons put the needle at 6077.41, which is about 3039 kilograms.
constexpr double kMetricPerGallon = 6.07741;  // the metric dial's units, two to the kilogram
constexpr double kSlewPerUpdate = 10.0;
constexpr double kMetricReadoutScale = 0.5;
constexpr uint32_t kReadoutTurn = 1000;

// Read afresh at each call, so a change of the option takes effect at the next update.
bool metric_dial() {
    return options.fuel_metric != 0;
}

}  // namespace

double fuel_quantity_target(double gallons, bool metric, double limit) {
    const double quantity = gallons * (metric ? kMetricPerGallon : kPoundsPerGallon);
    // Not a number reads as an empty tank.
    return quantity > 0.0 ? std::min(quantity, limit) : 0.0;
}

// Drops the fraction and the thousands: 6840.7 on the pound dial gives 840, while on the metric
// dial it is first halved to 3420.35 and gives 420.
uint32_t fuel_readout(double shown, bool metric) {
    const double value = metric ? shown * kMetricReadoutScale : shown;
    // Written as a negated test so that a value that is not a number also returns here; `value <=
    // 0.0` would let it through to the integer conversion, which is undefined for it.
    if (!(value > 0.0)) return 0;
    // Below 2^53 the whole part converts to an exact integer, and its remainder is the one fmod
    // gives (exactly) on the whole double, without the library call.
    if (value < 0x1p53) return static_cast<uint32_t>(static_cast<uint64_t>(value) % kReadoutTurn);
    return static_cast<uint32_t>(std::fmod(std::trunc(value), static_cast<double>(kReadoutTurn)));
}

// Puts the needle straight on the tank's contents. Starting from zero, it would need some 670
// updates at 10 each to reach 6699.
void fuel_quantity_pre_initialize(int tank) {
    const FuelQuantitySide& side = kFuelQuantitySides[tank];
    fuel_quantity.shown_quantity[tank] =
        fuel_quantity_target(refresh_host_value(side.gallons), metric_dial(), side.limit);
}

void fuel_quantity_pre_update(int tank, gauge::Element* first) {
    const FuelQuantitySide& side = kFuelQuantitySides[tank];
    FuelQuantityState& s = fuel_quantity;
    const bool metric = metric_dial();
    // Both faces sit in the chain at once, so each update must show one and hide the other.
    show_element_when(first, kFuelPoundFace, !metric);
    show_element_when(first, kFuelMetricFace, metric);
    const double target = fuel_quantity_target(refresh_host_value(side.gallons), metric, side.limit);
    double& shown = s.shown_quantity[tank];
    // A counter below 16 means a test is running. The target is ignored for that time and the
    // needle stops at zero: 7000 falls to 6840 over sixteen updates, while 50 reaches zero after
    // five and waits there.
    if (s.fuel_test_counter >= kFuelTestUpdates)
        shown = slew_toward(shown, target, kSlewPerUpdate);
    else
        shown = std::max(shown - kSlewPerUpdate, 0.0);
    // Taken from the shown quantity and not from the target, so the small pointer turns along with
    // the needle during a test and on the way back. It must follow the slew to match this update's
    // needle.
    s.readout[tank] = fuel_readout(shown, metric);
}

// Stopping at the limit marks the test as over and also keeps the 8-bit counter from wrapping
// round to 0, which would start another test unasked.
void fuel_ptt_pre_update() {
    if (fuel_quantity.fuel_test_counter < kFuelTestUpdates) ++fuel_quantity.fuel_test_counter;
}

int32_t fuel_ptt_click(const gauge::PixPoint*, uint32_t event) {
    // Zeroing the counter in mid-test starts the full count again. Repeat events reach this
    // function too, through kPttEvents, but the comparison ignores them.
    if (event == gauge::kMouseLeftSingle && panel_powered()) fuel_quantity.fuel_test_counter = 0;
    return 0;
}

namespace {

// The element callbacks receive no tank number, so the tank is fixed as a template argument and
// each gauge gets plain functions of its own.
template <int Tank>
struct FuelQuantityCallbacks {
    static double readout(gauge::Element*) { return fuel_quantity.readout[Tank]; }
    static double needle(gauge::Element*) { return fuel_quantity.shown_quantity[Tank]; }
    static void gauge_callback(gauge::GaugeHeader* header, int32_t service, uintptr_t) {
        switch (service) {
            case gauge::kPreInitialize:
                fuel_quantity_pre_initialize(Tank);
                break;
            case gauge::kPreUpdate:
                fuel_quantity_pre_update(Tank, header->elements);
                break;
            default:
                break;
        }
    }
};

// The single place where the test counter advances. Without this gauge's pre-updates a test, once
// started, would not end.
void fuel_ptt_gauge_callback(gauge::GaugeHeader*, int32_t service, uintptr_t) {
    if (service == gauge::kPreUpdate) fuel_ptt_pre_update();
}

// Where the main needle points on each dial picture.
constexpr gauge::NeedlePoint kLeftScale[] = {
    {0, 39, 212},   {1000, 8, 166},  {2000, 2, 111},  {3000, 20, 58},   {4000, 59, 20},    {5000, 109, 3},
    {6000, 163, 8}, {7000, 209, 34}, {8000, 238, 81}, {9000, 245, 136}, {10000, 228, 189}, {11000, 198, 220},
};
// Each row is a quantity followed by a pixel position in the dial picture. The last quantity
// equals the tank's limit in kFuelQuantitySides; raise one and the other has to follow.
constexpr gauge::NeedlePoint kRightScale[] = {
    {0, 43, 218},   {1000, 11, 170}, {2000, 0, 118},  {3000, 15, 66},   {4000, 53, 24},    {5000, 102, 3},
    {6000, 158, 4}, {7000, 206, 31}, {8000, 240, 78}, {9000, 251, 129}, {10000, 235, 183}, {11000, 209, 217},
};
constexpr gauge::NeedlePoint kCentreScale[] = {
    {0, 43, 216},      {1000, 20, 190},   {2000, 8, 159},   {3000, 6, 124},   {4000, 9, 90},
    {5000, 23, 60},    {6000, 47, 33},    {7000, 75, 16},   {8000, 107, 7},   {9000, 141, 6},
    {10000, 174, 12},  {11000, 203, 29},  {12000, 225, 56}, {13000, 240, 86}, {14000, 247, 122},
    {15000, 246, 157}, {16000, 232, 188},
};

// The small pointer, a short hand on the main needle's pivot, turns once from 0 to 1000 against
// the inner ring: a point each 100 round a circle of 80 pixels.
constexpr int32_t kReadoutOffsets[11][2] = {
    {0, -80},  {47, -65}, {76, -25},  {76, 25},   {47, 65}, {0, 80},
    {-47, 65}, {-76, 25}, {-76, -25}, {-47, -65}, {0, -80},
};
// Shifts the ring of offsets onto a dial's pivot. For the centre dial at (126, 127), entry 3
// becomes the quantity 300 at (202, 152). The first and last entries share the top position, so
// the step from 999 to 0 is a small one.
constexpr std::array<gauge::NeedlePoint, 11> readout_scale(int32_t x, int32_t y) {
    std::array<gauge::NeedlePoint, 11> out = {};
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = {100.0 * static_cast<double>(i), x + kReadoutOffsets[i][0], y + kReadoutOffsets[i][1]};
    return out;
}

struct FuelDial {
    int32_t size;  // square
    int32_t pivot_x;
    int32_t pivot_y;
};
// The dials and readout scales are template arguments by reference, so they need static storage
// and constant values.
constexpr FuelDial kLeftDial = {250, 124, 124};
constexpr FuelDial kCentreDial = {252, 126, 127};
constexpr FuelDial kRightDial = {254, 125, 125};

constexpr std::array<gauge::NeedlePoint, 11> kLeftReadout =
    readout_scale(kLeftDial.pivot_x, kLeftDial.pivot_y);
constexpr std::array<gauge::NeedlePoint, 11> kCentreReadout =
    readout_scale(kCentreDial.pivot_x, kCentreDial.pivot_y);
constexpr std::array<gauge::NeedlePoint, 11> kRightReadout =
    readout_scale(kRightDial.pivot_x, kRightDial.pivot_y);

constexpr int32_t kNeedleHalfWidth = 3;
constexpr int32_t kNeedleLength = 104;
// Shorter than the 80-pixel ring it points at, and than the main needle on the same pivot.
constexpr int32_t kReadoutLength = 60;
constexpr uint32_t kNeedleFlags = gauge::kImageTransparent;

template <int Tank, const FuelDial& Dial, uint32_t PoundFace, uint32_t MetricFace,
          const gauge::NeedlePoint* Scale, uint32_t ScalePoints,
          const std::array<gauge::NeedlePoint, 11>& Readout>
struct FuelQuantityTables {
    using C = FuelQuantityCallbacks<Tank>;
    // The members are declared from the end of the chain to its head, because each child list
    // takes the address of the element after it. Followed from `pounds`, the chain runs pound
    // face, metric face, small pointer, needle, which is the numbering of FuelQuantityElement that
    // the pre-update relies on.
    static inline gauge::NeedleElement needle = {
        {gauge::ElementKind::Needle, kNeedleFlags, Dial.pivot_x, Dial.pivot_y, nullptr, C::needle, 0.0},
        kFuelQuantityNeedleBitmap,
        kNeedleHalfWidth,
        kNeedleLength,
        Scale,
        ScalePoints};
    // Child lists end with a null pointer.
    static inline gauge::Element* const after_readout[] = {&needle.base, nullptr};
    static inline gauge::NeedleElement readout = {{gauge::ElementKind::Needle, kNeedleFlags, Dial.pivot_x,
                                                   Dial.pivot_y, after_readout, C::readout, 0.0},
                                                  kFuelReadoutPointerBitmap,
                                                  kNeedleHalfWidth,
                                                  kReadoutLength,
                                                  Readout.data(),
                                                  static_cast<uint32_t>(Readout.size())};
    static inline gauge::Element* const after_metric[] = {&readout.base, nullptr};
    static inline gauge::StaticImageElement metric = {
        {gauge::ElementKind::StaticImage, 0, 0, 0, after_metric, nullptr, 0.0}, MetricFace};
    static inline gauge::Element* const after_pounds[] = {&metric.base, nullptr};
    static inline gauge::StaticImageElement pounds = {
        {gauge::ElementKind::StaticImage, 0, 0, 0, after_pounds, nullptr, 0.0}, PoundFace};
};

// Takes the count from the array type, so a point added to a scale is counted without further
// edits.
template <size_t N>
constexpr uint32_t points(const gauge::NeedlePoint (&)[N]) {
    return static_cast<uint32_t>(N);
}

using LeftTables =
    FuelQuantityTables<kFuelGaugeLeft, kLeftDial, kFuelLeftPoundFaceBitmap, kFuelLeftMetricFaceBitmap,
                       kLeftScale, points(kLeftScale), kLeftReadout>;
using CentreTables =
    FuelQuantityTables<kFuelGaugeCentre, kCentreDial, kFuelCentrePoundFaceBitmap, kFuelCentreMetricFaceBitmap,
                       kCentreScale, points(kCentreScale), kCentreReadout>;
using RightTables =
    FuelQuantityTables<kFuelGaugeRight, kRightDial, kFuelRightPoundFaceBitmap, kFuelRightMetricFaceBitmap,
                       kRightScale, points(kRightScale), kRightReadout>;

gauge::StaticImageElement ptt_button = {{gauge::ElementKind::StaticImage, 0, 0, 0, nullptr, nullptr, 0.0},
                                        kFuelPttBitmap};

constexpr uint32_t kPttEvents = gauge::kMouseLeftSingle | gauge::kMouseRepeat;
// Stops the build if either event flag changes the combined mask.
static_assert(kPttEvents == 0x20200000);

const gauge::MouseRect kPttMouse[] = {
    {gauge::MouseRectType::ChildFunc, 0, 0, kFuelPttWidth, kFuelPttHeight, gauge::kCursorHand, nullptr,
     kPttEvents, fuel_ptt_click, 0},
    {gauge::MouseRectType::End, 0, 0, 0, 0, gauge::kCursorNone, nullptr, 0, nullptr, 0},
};

}  // namespace

// The chain's head and the callback must name the same tank, or one tank's faces would be switched
// by another's update. The dial is square, so one size serves as both width and height.
gauge::GaugeHeader fuel_qty_left_gauge = {
    gauge::kGaugeHeaderVersion,
    "fuel_qty_left",
    &LeftTables::pounds.base,
    nullptr,
    FuelQuantityCallbacks<kFuelGaugeLeft>::gauge_callback,
    kLeftDial.size,
    kLeftDial.size,
    nullptr,
    nullptr,
};

gauge::GaugeHeader fuel_qty_center_gauge = {
    gauge::kGaugeHeaderVersion,
    "fuel_qty_center",
    &CentreTables::pounds.base,
    nullptr,
    FuelQuantityCallbacks<kFuelGaugeCentre>::gauge_callback,
    kCentreDial.size,
    kCentreDial.size,
    nullptr,
    nullptr,
};

gauge::GaugeHeader fuel_qty_right_gauge = {
    gauge::kGaugeHeaderVersion,
    "fuel_qty_right",
    &RightTables::pounds.base,
    nullptr,
    FuelQuantityCallbacks<kFuelGaugeRight>::gauge_callback,
    kRightDial.size,
    kRightDial.size,
    nullptr,
    nullptr,
};

// Unlike the three dials this gauge has a mouse table, and its callback is what times the test for
// all of them.
gauge::GaugeHeader fuel_ptt_gauge = {
    gauge::kGaugeHeaderVersion,
    "fuel_ptt",
    &ptt_button.base,
    kPttMouse,
    fuel_ptt_gauge_callback,
    kFuelPttWidth,
    kFuelPttHeight,
    nullptr,
    nullptr,
};

}  // namespace jet
