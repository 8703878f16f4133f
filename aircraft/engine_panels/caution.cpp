// The caution panel `caution`: MASTER CAUTION, the six annunciators and RECALL (caution.h).
#include "aircraft/engine_panels/caution.h"

#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/host_link.h"
#include "aircraft/engine_panels/lamps.h"
#include "aircraft/engine_panels/overhead_cabin.h"
#include "aircraft/engine_panels/panel_tables.h"

namespace jet {

// Turns the condition of the aircraft's systems into one small state per annunciator, and those
// states into lamp pictures. The pre-update rebuilds the condition words and moves the states in
// caution_lights; the pre-draw turns the states into lamp actions and steps the RECALL sequence.
// The mouse clicks change the same states between those calls, so the next update may move a
// clicked state again before it is drawn. The element chain and mouse table at the end are tied to
// the callback through caution_gauge.
CautionState caution_lights;

namespace {

// n must stay below 32, as a wider shift is undefined; the highest bit used is 30. bit(6, true)
// gives 64 and bit(6, false) gives 0, so terms can be joined with |.
constexpr uint32_t bit(uint32_t n, bool set) {
    return set ? 1u << n : 0u;
}

constexpr uint8_t kBusOffAtMost = 21;             // volts: a bus at or below this is off
constexpr int32_t kLowPressureAtMost = 1499;      // psi
constexpr double kLowStandbyQuantity = 10.0;      // percent
constexpr double kHighCsdOilTemperature = 120.0;  // degrees C
constexpr int32_t kPumpOverheatFrom = 401;        // degrees C
constexpr uint8_t kMachTrimTestAtMost = 3;
constexpr uint8_t kBleedTripTestShown = 1;
constexpr double kRecallCentreTankGallons = 50.0;

// Hydraulic pressure slots (HydraulicState).
constexpr int kSystemA = 0;
constexpr int kSystemB = 1;
constexpr int kStandby = 2;
constexpr int kFirstPump = 3;  // engine 1, engine 2, electric 1, electric 2

// The fuel model's pumps: left tank 0 and 1, right tank 2 and 3, centre 4 and 5.
bool pump_low(int pump) {
    return pressure_low(fuel.boost_pump_pressure[pump]);
}
// first is the lower index of a tank's pair: 0, 2 or 4. One working pump makes this false; a
// single low pump lights FUEL only through RECALL.
bool both_low(int first) {
    return pump_low(first) && pump_low(first + 1);
}
bool any_filter_icing() {
    return fuel.filter_icing[0] != 0 || fuel.filter_icing[1] != 0;
}
// Both switches have to be on before low centre pressure can light FUEL at an update.
bool centre_pumps_on() {
    return fuel.boost_pump_switch[4] != 0 && fuel.boost_pump_switch[5] != 0;
}

void update_fuel_caution() {
    int32_t& state = caution_lights.fuel_caution;
    const bool icing = any_filter_icing();
    // Goes by the condition, not by a change: while it lasts, each update sets the state to new,
    // even after an acknowledgement. Pumps 0 and 1 both low light it; pump 0 alone does not.
    if (icing || both_low(0) || both_low(2) || (centre_pumps_on() && both_low(4))) state = kCautionNew;

    // Every tank with a pump at full pressure (the centre may simply be switched off).
    const bool fed = !both_low(0) && !both_low(2) && (!both_low(4) || !centre_pumps_on());
    // fed is the exact opposite of the pump part of the lighting test, so one update cannot both
    // light FUEL and put it out. The recalled state is left alone here, because a tank with one
    // low pump still counts as fed.
    if ((state == kCautionAcknowledged || state == kCautionNew) && !icing && fed) state = kCautionOff;
    bool all_full = true;
    for (int pump = 0; pump < 6; ++pump) all_full = all_full && !pump_low(pump);
    // A recalled light waits for all six pumps, the centre ones included whatever their switches
    // say.
    if (state == kCautionRecalledFuel && all_full) state = kCautionOff;
}

// A fault lights APU only from off, so an acknowledged fault stays acknowledged while the flag is
// set. A cleared flag resets the state, and the next fault is new again.
void update_apu_caution() {
    int32_t& state = caution_lights.apu_caution;
    if (engines.apu_fault != 0 && state == kCautionOff) {
        state = kCautionNew;
    } else if (engines.apu_fault == 0 && state != kCautionOff) {
        state = kCautionOff;
    }
}

constexpr HostVar kPreUpdateRefresh[] = {HostVar::kUnnamed13, HostVar::kCentreTankGallons,
                                         HostVar::kAnnunciatorSupply, HostVar::kTrailingEdgeFlaps};

void caution_pre_update() {
    refresh_host_values<kPreUpdateRefresh>();
    CautionState& c = caution_lights;
    if (hydraulics.hydraulic_pressure[kStandby] < hydraulics.standby_low_pressure_threshold) {
        // Held at 54, so the byte cannot wrap. One update at or above the threshold returns it to
        // 0, so the standby pressure bit needs 54 low updates in a row.
        if (c.standby_pressure_counter < kStandbyPressureLowUpdates) ++c.standby_pressure_counter;
    } else {
        c.standby_pressure_counter = 0;
    }
    // Comes after the standby count, which flt_cont_word() reads. System A pressure low gives 64;
    // system B joining it gives 192, which is greater and lights FLT CONT as new. Going from 192
    // back to 128 leaves the state as it is.
    apply_group_rule(flt_cont_word(), c.flt_cont_conditions, c.flt_cont_caution);
    apply_group_rule(elec_word(), c.elec_conditions, c.elec_caution);
    apply_group_rule(overhead_word(), c.overhead_conditions, c.overhead_caution);
    apply_group_rule(ovht_det_word(), c.ovht_det_conditions, c.ovht_det_caution);
    update_apu_caution();
    update_fuel_caution();
}

constexpr bool in_window(uint32_t r, uint32_t first, uint32_t last) {
    return r >= first && r <= last;
}

// The panel's own element chain, resolved once for its pre-draws.
ElementChain caution_chain;

void caution_pre_draw(ElementList first) {
    // Everything read before the first element is touched, so that nothing is read twice.
    const CautionState& c = caution_lights;
    const bool supply = host_value(HostVar::kAnnunciatorSupply) > 0.0;
    // Taken before the decrement at the end, so the first draw after a RECALL click sees 9, where
    // no window is open. ELEC opens at 8, APU and the overhead group at 7, the other three at 6.
    // All six windows are open at 6 and 5, and all are closed again at 2.
    const uint32_t r = c.caution_recall_counter;
    // A single low pump found by RECALL also lights MASTER CAUTION through this flag; the sequence
    // windows do not.
    const bool fuel_lit = c.fuel_caution == kCautionNew || c.fuel_caution == kCautionRecalledFuel;
    const bool flt_cont = supply && (c.flt_cont_caution == kCautionNew || in_window(r, 3, 6));
    const bool fuel = supply && (fuel_lit || in_window(r, 3, 6));
    const bool apu = supply && (c.apu_caution == kCautionNew || in_window(r, 3, 7));
    const bool overhead = supply && (c.overhead_caution == kCautionNew || in_window(r, 4, 7));
    const bool elec = supply && (c.elec_caution == kCautionNew || in_window(r, 5, 8));
    const bool ovht_det = supply && (c.ovht_det_caution == kCautionNew || in_window(r, 4, 6));
    // ELEC and OVHT/DET have lamps of their own elsewhere and do not call for MASTER CAUTION.
    const bool master = supply && (c.flt_cont_caution == kCautionNew || fuel_lit ||
                                   c.apu_caution == kCautionNew || c.overhead_caution == kCautionNew);
    const uint8_t mode = display_gates.lamp_mode;
    const int32_t lamp_test = display_gates.lamp_test;
    const LampPairAction lit_action = lit_keeps_in_test_action(mode, lamp_test, true);
    const LampPairAction dark_action = lit_keeps_in_test_action(mode, lamp_test, false);
    struct Annunciator {
        int32_t dim;  // the bright copy follows it
        bool lit;
    };
    const Annunciator annunciators[] = {
        {kCautionFltContDim, flt_cont},  {kCautionFuelDim, fuel}, {kCautionApuDim, apu},
        {kCautionOverheadDim, overhead}, {kCautionElecDim, elec}, {kCautionOvhtDetDim, ovht_det},
        {kCautionMasterDim, master},
    };

    hide_element(first, kCautionFireWarnDim);
    hide_element(first, kCautionFireWarnBright);
    // Relies on CautionElement placing each bright copy right after its dim one: FUEL is 9 and 10.
    for (const Annunciator& a : annunciators)
        apply_lamp_pair_action(first, a.dim, a.dim + 1, a.lit ? lit_action : dark_action);
    // Stops at 0, because the counter is unsigned and would wrap. It also steps with the supply
    // off, so the sequence then runs out unseen.
    if (caution_lights.caution_recall_counter > 0) --caution_lights.caution_recall_counter;
}

// An off state stays off, so a click on a dark panel leaves nothing for a later RECALL to light.
void acknowledge(int32_t& state) {
    if (state == kCautionNew) state = kCautionAcknowledged;
}

void recall(int32_t& state) {
    if (state == kCautionAcknowledged) state = kCautionNew;
}

}  // namespace

uint32_t flt_cont_word() {
    const HydraulicState& h = hydraulics;
    // One counter sets bits 2 and 3 together, adding 12 to the word.
    const bool mach_trim = h.flight_control_test_counter <= kMachTrimTestAtMost;
    return bit(kFltContYawDamper, h.yaw_damper_available == 0) | bit(kFltContMachTrimA, mach_trim) |
           bit(kFltContMachTrimB, mach_trim) |
           bit(kFltContStandbyQuantity, h.hydraulic_quantity[kStandby] < kLowStandbyQuantity) |
           bit(kFltContSystemAPressure, h.hydraulic_pressure[kSystemA] <= kLowPressureAtMost) |
           bit(kFltContSystemBPressure, h.hydraulic_pressure[kSystemB] <= kLowPressureAtMost) |
           bit(kFltContSwitchA, h.flt_control_a_switch != 0) |
           bit(kFltContSwitchB, h.flt_control_b_switch != 0) |
           bit(kFltContStandbyPressure,
               caution_lights.standby_pressure_counter >= kStandbyPressureLowUpdates);
}

uint32_t elec_word() {
    const ElectricalState& e = electrical;
    const ElectricalPanelState& p = electrical_panels;
    // 21 volts still sets a bus bit and 22 does not, while a CSD temperature must be above 120.0,
    // not equal to it.
    return bit(kElecStandbyPower, e.bus_4_volts <= kBusOffAtMost) |
           bit(kElecCsd1Temperature, e.csd_oil_temperature[0] > kHighCsdOilTemperature) |
           bit(kElecCsd2Temperature, e.csd_oil_temperature[1] > kHighCsdOilTemperature) |
           bit(kElecCsd1OilPressure, p.csd_1_low_oil_pressure_flag != 0) |
           bit(kElecCsd2OilPressure, p.csd_2_low_oil_pressure_flag != 0) |
           bit(kElecTransferBus1, e.instrument_bus_1_volts <= kBusOffAtMost) |
           bit(kElecTransferBus2, e.instrument_bus_2_volts <= kBusOffAtMost) |
           bit(kElecBus1, e.dc_bus_1_volts <= kBusOffAtMost) |
           bit(kElecBus2, e.dc_bus_2_volts <= kBusOffAtMost) |
           bit(kElecGen1OffBus, p.gen_1_off_bus_flag != 0) | bit(kElecGen2OffBus, p.gen_2_off_bus_flag != 0);
}

uint32_t overhead_word() {
    const PneumaticState& a = pneumatics;
    const ElectricalState& e = electrical;
    const HydraulicState& h = hydraulics;
    // The buses count here only at exactly 0 volts, unlike in elec_word(): instrument bus 1 at 15
    // volts sets a bit there and none here.
    uint32_t word =
        bit(kOverheadEmergencyExitLights, cabin.emergency_exit_lights_armed == 0) |
        bit(kOverheadEquipmentCooling, fire_handles.equipment_cooling_off_flag != 0) |
        bit(kOverheadAutoFail, pressurisation.auto_fail_flag != 0) |
        bit(kOverheadOffScheduleDescent, pressurisation.off_schedule_descent_flag != 0) |
        bit(kOverheadBleedTrip2, a.engine_bleed_trip[1] != 0) |
        bit(kOverheadBleedTrip1, a.engine_bleed_trip[0] != 0) |
        bit(kOverheadDuctOverheat2, a.duct_overheat[1] != 0) |
        bit(kOverheadDuctOverheat1, a.duct_overheat[0] != 0) |
        bit(kOverheadBleedTripTest, a.bleed_trip_test_counter == kBleedTripTestShown) |
        bit(kOverheadPackTripLeft, a.pack_trip[0] != 0) | bit(kOverheadPackTripRight, a.pack_trip[1] != 0) |
        bit(kOverheadDualBleed, a.dual_bleed_flag != 0) |
        bit(kOverheadWindowHeatTest, ice_protection.window_heat_test_switch == kWindowHeatOverheatTest) |
        bit(kOverheadInstrumentBus2, e.instrument_bus_2_volts == 0) |
        bit(kOverheadProbeHeatB, ice_protection.probe_heat_b_switch == 0) |
        bit(kOverheadBus3, e.bus_3_volts == 0) | bit(kOverheadPanelPower2, e.panel_power_2_volts == 0) |
        bit(kOverheadProbeHeatA, ice_protection.probe_heat_a_switch == 0) |
        bit(kOverheadInstrumentBus1, e.instrument_bus_1_volts == 0) |
        bit(kOverheadElectricPump1Hot, h.electric_pump_temperature[0] >= kPumpOverheatFrom) |
        bit(kOverheadElectricPump2Hot, h.electric_pump_temperature[1] >= kPumpOverheatFrom);
    // Pressure slots 3 to 6 become bits 27 to 30, so slots and enumerators must keep the same
    // order. Index 2 reads slot 5, electric pump 1, and sets bit 29.
    for (uint32_t pump = 0; pump < 4; ++pump)
        word |= bit(kOverheadEnginePump1Pressure + pump,
                    h.hydraulic_pressure[kFirstPump + static_cast<int>(pump)] <= kLowPressureAtMost);
    return word;
}

uint32_t ovht_det_word() {
    const ThrottleQuadrantState& q = throttle_quadrant;
    return bit(kOvhtDetEngine1, q.engine_1_overheat_lamp != 0) |
           bit(kOvhtDetEngine2, q.engine_2_overheat_lamp != 0) |
           bit(kOvhtDetApuDetector, q.apu_detector_inop_lamp != 0);
}

void caution_gauge_callback(gauge::GaugeHeader* gauge, int32_t service, uintptr_t) {
    if (service == gauge::kPreUpdate) caution_pre_update();
    // The pre-update needs no gauge, but the pre-draw needs its elements; a null gauge skips the
    // draw and with it the RECALL step.
    if (service == gauge::kPreDraw && gauge != nullptr)
        caution_pre_draw(element_chain(caution_chain, gauge->elements));
}

// OVHT/DET stays until its word returns to 0.
int32_t master_caution_click(const gauge::PixPoint*, uint32_t event) {
    if (event != gauge::kMouseLeftSingle) return 0;
    CautionState& c = caution_lights;
    acknowledge(c.flt_cont_caution);
    acknowledge(c.apu_caution);
    acknowledge(c.elec_caution);
    acknowledge(c.overhead_caution);
    // acknowledge() would leave the recalled state standing, so FUEL is handled apart. With one
    // low pump per tank at most and no icing, the state goes from 3 to 1 and the next update puts
    // it out.
    if (c.fuel_caution == kCautionNew || c.fuel_caution == kCautionRecalledFuel)
        c.fuel_caution = kCautionAcknowledged;
    return 0;
}

int32_t caution_recall_click(const gauge::PixPoint*, uint32_t event) {
    if (event != gauge::kMouseLeftSingle) return 0;
    CautionState& c = caution_lights;
    recall(c.flt_cont_caution);
    recall(c.fuel_caution);
    recall(c.apu_caution);
    recall(c.elec_caution);
    recall(c.overhead_caution);
    bool single_pump_low = false;
    for (int pump = 0; pump < 4; ++pump) single_pump_low = single_pump_low || pump_low(pump);
    // The centre pumps count only above 50 gallons; at exactly 50 their low pressure is ignored.
    if (host_value(HostVar::kCentreTankGallons) > kRecallCentreTankGallons)
        single_pump_low = single_pump_low || pump_low(4) || pump_low(5);
    // Must follow recall(), whose new state it replaces. With the tank's other pump working, state
    // 2 would be put out as fed at the next update; state 3 outlasts that test.
    if (single_pump_low) c.fuel_caution = kCautionRecalledFuel;
    // A click during a running sequence starts it again from 9.
    c.caution_recall_counter = kRecallSequenceStart;
    return 0;
}

// ---------------------------------------------------------------- tables
namespace {

int32_t fire_warn_click(const gauge::PixPoint*, uint32_t) {
    return 0;
}

constexpr uint32_t kBackgroundBitmap = 4800;
constexpr uint32_t kFirstLampBitmap = 4801;  // dim and bright copies, in element order

// Element n takes bitmap 4801 + n - 1, so MASTER CAUTION dim, element 3, is 4803. Each copy starts
// hidden until a pre-draw shows it.
constexpr gauge::StaticImageElement lamp_copy(int32_t n, int32_t x, int32_t y, gauge::Element* const* next) {
    return picture_element(x, y, kFirstLampBitmap + static_cast<uint32_t>(n - 1), next, gauge::kImageHidden);
}

// The chain is written from its last element back to its first, since each next list takes the
// address of an element already declared. Followed from the background it runs in CautionElement
// order, so a new lamp needs the same place in both.
gauge::StaticImageElement ovht_det_bright = lamp_copy(kCautionOvhtDetBright, 151, 31, nullptr);
gauge::Element* const after_ovht_det_dim[] = {&ovht_det_bright.base, nullptr};
gauge::StaticImageElement ovht_det_dim = lamp_copy(kCautionOvhtDetDim, 151, 31, after_ovht_det_dim);
gauge::Element* const after_apu_bright[] = {&ovht_det_dim.base, nullptr};
gauge::StaticImageElement apu_bright = lamp_copy(kCautionApuBright, 151, 15, after_apu_bright);
gauge::Element* const after_apu_dim[] = {&apu_bright.base, nullptr};
gauge::StaticImageElement apu_dim = lamp_copy(kCautionApuDim, 151, 15, after_apu_dim);
gauge::Element* const after_elec_bright[] = {&apu_dim.base, nullptr};
gauge::StaticImageElement elec_bright = lamp_copy(kCautionElecBright, 151, 0, after_elec_bright);
gauge::Element* const after_elec_dim[] = {&elec_bright.base, nullptr};
gauge::StaticImageElement elec_dim = lamp_copy(kCautionElecDim, 151, 0, after_elec_dim);
gauge::Element* const after_fuel_bright[] = {&elec_dim.base, nullptr};
gauge::StaticImageElement fuel_bright = lamp_copy(kCautionFuelBright, 105, 31, after_fuel_bright);
gauge::Element* const after_fuel_dim[] = {&fuel_bright.base, nullptr};
gauge::StaticImageElement fuel_dim = lamp_copy(kCautionFuelDim, 105, 31, after_fuel_dim);
gauge::Element* const after_overhead_bright[] = {&fuel_dim.base, nullptr};
gauge::StaticImageElement overhead_bright = lamp_copy(kCautionOverheadBright, 105, 15, after_overhead_bright);
gauge::Element* const after_overhead_dim[] = {&overhead_bright.base, nullptr};
gauge::StaticImageElement overhead_dim = lamp_copy(kCautionOverheadDim, 105, 15, after_overhead_dim);
gauge::Element* const after_flt_cont_bright[] = {&overhead_dim.base, nullptr};
gauge::StaticImageElement flt_cont_bright = lamp_copy(kCautionFltContBright, 105, 0, after_flt_cont_bright);
gauge::Element* const after_flt_cont_dim[] = {&flt_cont_bright.base, nullptr};
gauge::StaticImageElement flt_cont_dim = lamp_copy(kCautionFltContDim, 105, 0, after_flt_cont_dim);
gauge::Element* const after_master_bright[] = {&flt_cont_dim.base, nullptr};
gauge::StaticImageElement master_bright = lamp_copy(kCautionMasterBright, 53, 2, after_master_bright);
gauge::Element* const after_master_dim[] = {&master_bright.base, nullptr};
gauge::StaticImageElement master_dim = lamp_copy(kCautionMasterDim, 53, 2, after_master_dim);
gauge::Element* const after_fire_bright[] = {&master_dim.base, nullptr};
gauge::StaticImageElement fire_bright = lamp_copy(kCautionFireWarnBright, 1, 1, after_fire_bright);
gauge::Element* const after_fire_dim[] = {&fire_bright.base, nullptr};
gauge::StaticImageElement fire_dim = lamp_copy(kCautionFireWarnDim, 1, 1, after_fire_dim);
gauge::Element* const after_background[] = {&fire_dim.base, nullptr};
gauge::StaticImageElement background = picture_element(0, 0, kBackgroundBitmap, after_background);

// The boxes follow CautionArea and close with kMouseTableEnd. The RECALL box covers the whole
// field of the six annunciators, whose lamps start at x 105 and 151.
const gauge::MouseRect kMouse[] = {
    mouse_box(1, 1, 38, 38, fire_warn_click),
    mouse_box(53, 2, 40, 40, master_caution_click),
    mouse_box(103, 0, 91, 43, caution_recall_click),
    kMouseTableEnd,
};
static_assert(sizeof kMouse / sizeof kMouse[0] == kCautionAreaCount + 1);

}  // namespace

gauge::GaugeHeader caution_gauge = {
    gauge::kGaugeHeaderVersion,
    "caution",
    &background.base,
    kMouse,
    caution_gauge_callback,
    kCautionWidth,
    kCautionHeight,
    nullptr,
    nullptr,
};

}  // namespace jet
