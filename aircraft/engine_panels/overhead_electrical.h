// The overhead electrical panels that front the electrical model: `ovhd_gen` (ground power,
// generator and APU generator switches, bus transfer switch, the bus and generator lights and the
// two AC ammeters), `ovhd_csd` (the constant-speed drives' disconnect switches under their guards,
// oil lights and temperature needles, the temperature selector and the standby power switch and
// light) and `ovhd_elecmeter` (the DC and AC meters with their source selectors, the battery,
// galley power and residual volts switches).
//
// Reads: electrical (buses, sources, drives, ammeters and meters), engines.apu_rpm_percent,
// display_gates, host variables 625 and 644 (N2), 60 (on ground), 323 (parking brake) and 753.
// Writes (clicks): the switches of electrical with the source switches' hold counters
// (source_breaker_state), ground_power_connect_request with its delay counter, the meter
// selectors, cabin.cabin_power_switch and the guards of electrical_panels; (lamps) the GEN OFF BUS
// and CSD LOW OIL PRESSURE flags of electrical_panels.
//
// Every lamp follows the standard three-image lamp rule (lamps.h); the needles have a lit and an
// unlit copy that the overhead lighting shows and hides with the panel's overlay at pre-draw. Every
// click plays "zk732_toggle_light" while sounds are enabled; a meter selector at its stop neither
// moves nor sounds.
//
// Bitmaps: ovhd_gen 4600..4645, ovhd_csd 4650..4677, ovhd_elecmeter 4700..4725.
#pragma once

#include <cstdint>

#include "aircraft/core/aircraft_state.h"
#include "host/gauge.h"

namespace jet {

// ---------------------------------------------------------------- ovhd_gen
enum OvhdGenElement : int32_t {
    kGenPanel = 0,
    kGenOverlay = 1,
    kGenApuGenOffBusLamp = 2,
    kGenOffBus1Lamp = 3,
    kGenOffBus2Lamp = 4,
    kGenBusOff1Lamp = 5,
    kGenBusOff2Lamp = 6,
    kGenTransferBusOff1Lamp = 7,
    kGenTransferBusOff2Lamp = 8,
    kGenGroundPowerAvailableLamp = 9,
    kGenLeftAmmeterLit = 10,
    kGenLeftAmmeterUnlit = 11,
    kGenRightAmmeterLit = 12,
    kGenRightAmmeterUnlit = 13,
    kGenLeftAmmeterCap = 14,
    kGenRightAmmeterCap = 15,
    kGenBusTransferSwitch = 16,
    kGenGroundPowerSwitch = 17,
    kGenGenerator1Switch = 18,
    kGenGenerator2Switch = 19,
    kGenApuGenerator1Switch = 20,
    kGenApuGenerator2Switch = 21,
};

// Rows of its mouse table; the lower box of a spring-loaded switch sets ON (1), the upper OFF (2).
enum OvhdGenMouseRow : int32_t {
    kGenBusTransferRow = 0,
    kGenGroundPowerOnRow = 1,
    kGenGroundPowerOffRow = 2,
    kGenGenerator1OnRow = 3,
    kGenGenerator1OffRow = 4,
    kGenApuGenerator1OnRow = 5,
    kGenApuGenerator1OffRow = 6,
    kGenApuGenerator2OnRow = 7,
    kGenApuGenerator2OffRow = 8,
    kGenGenerator2OnRow = 9,
    kGenGenerator2OffRow = 10,
    kGenGroundPowerAvailableRow = 11,
    kGenMouseRows = 12,
};

constexpr int32_t kOvhdGenWidth = 256;
constexpr int32_t kOvhdGenHeight = 256;

// ---------------------------------------------------------------- ovhd_csd
enum OvhdCsdElement : int32_t {
    kCsdPanel = 0,
    kCsdOverlay = 1,
    kCsdLowOilPressure1Lamp = 2,
    kCsdLowOilPressure2Lamp = 3,
    kCsdHighOilTemp1Lamp = 4,
    kCsdHighOilTemp2Lamp = 5,
    kCsdStandbyPowerOffLamp = 6,
    kCsd1TemperatureUnlit = 7,
    kCsd1TemperatureLit = 8,
    kCsd2TemperatureUnlit = 9,
    kCsd2TemperatureLit = 10,
    kCsdStandbyPowerSwitch = 11,
    kCsd1Guard = 12,
    kCsd2Guard = 13,
    kCsdTemperatureSelector = 14,
    kCsd1TemperatureCap = 15,
    kCsd2TemperatureCap = 16,
};

enum OvhdCsdMouseRow : int32_t {
    kCsd1DisconnectRow = 0,
    kCsd2DisconnectRow = 1,
    kCsdStandbyPowerRow = 2,
    kCsdTemperatureSelectorRow = 3,
    kCsdMouseRows = 4,
};

constexpr int32_t kOvhdCsdWidth = 232;
constexpr int32_t kOvhdCsdHeight = 280;

// ---------------------------------------------------------------- ovhd_elecmeter
enum OvhdElecmeterElement : int32_t {
    kMeterPanel = 0,
    kMeterOverlay = 1,
    kMeterDcAmmeterLit = 2,
    kMeterDcAmmeterUnlit = 3,
    kMeterDcVoltmeterLit = 4,
    kMeterDcVoltmeterUnlit = 5,
    kMeterFrequencyLit = 6,
    kMeterFrequencyUnlit = 7,
    kMeterAcVoltmeterLit = 8,
    kMeterAcVoltmeterUnlit = 9,
    kMeterBatterySwitch = 10,
    kMeterGalleyPowerSwitch = 11,
    kMeterDcSelector = 12,
    kMeterAcSelector = 13,
    kMeterDcAmmeterPlate = 14,
    kMeterDcVoltmeterPlate = 15,
    kMeterFrequencyPlate = 16,
    kMeterAcVoltmeterPlate = 17,
};

enum OvhdElecmeterMouseRow : int32_t {
    kMeterBatteryRow = 0,
    kMeterGalleyPowerRow = 1,
    kMeterResidualVoltsRow = 2,  // the switch has a box and no picture
    kMeterDcSelectorLeftRow = 3,
    kMeterDcSelectorRightRow = 4,
    kMeterAcSelectorLeftRow = 5,
    kMeterAcSelectorRightRow = 6,
    kMeterMouseRows = 7,
};

constexpr uint8_t kMeterSelectorLast = 6;  // positions 0..6

constexpr int32_t kOvhdElecmeterWidth = 232;
constexpr int32_t kOvhdElecmeterHeight = 314;

extern gauge::GaugeHeader ovhd_gen_gauge;
extern gauge::GaugeHeader ovhd_csd_gauge;
extern gauge::GaugeHeader ovhd_elecmeter_gauge;

}  // namespace jet
