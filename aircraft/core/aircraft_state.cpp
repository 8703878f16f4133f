// The aircraft state that crosses gauges: the one instance of each area's group.
#include "aircraft/core/aircraft_state.h"

#include "aircraft/core/host_link.h"

namespace jet {

// Gives each group of cross-gauge state its single storage, which the gauges share as plain
// globals and read or write directly, with no locking or change notice. The reset function
// overwrites the groups in place, so references to them stay valid while their contents change. A
// new group needs its extern in the header, its definition here and its own line in the reset.
KeyHookState key_hooks;
FrameState frame;
AirData air;
FsuipcMirrors mirrors;
IvsiLink ivsi;
CabinVariables cabin_vars;
SimulatorInfo simulator;
OptionState options;
ConfigurationState configuration;
StartupState startup;
ElectricalState electrical;
ElectricalInputs electrical_inputs;
ElectricalPanelState electrical_panels;
HydraulicState hydraulics;
FuelState fuel;
PneumaticState pneumatics;
IceProtectionState ice_protection;
PressurisationState pressurisation;
EngineState engines;
SpeedBrakeState speed_brake;
FlapState flaps;
ClockState clocks;
RadioState radios;
DisplayGates display_gates;
CabinState cabin;
ExternalBrakeState external_brakes;
Sp177State sp177;
PdcsState pdcs;
ThrottleNudgeState throttle_nudge;
FireHandleState fire_handles;
AttitudeIndicatorState attitude_indicator;
PanelSwitchState panel_switches;
OverheadPanelState overhead_panels;
FlightDirectorState flight_director;
NavSourceState nav_source;
AltitudeAlertState altitude_alert;
AuralEffectsState aural_effects;
AirspeedIndicatorState airspeed_indicator;
RadioAltimeterState radio_altimeter;
AutopilotEngageState autopilot_engage;
ModeAnnunciatorState mode_annunciators;
ThrottleQuadrantState throttle_quadrant;
WiperState wipers;

// Load-time values are often not zero, so clearing the memory would not do the same job.
void reset_aircraft_state() {
    key_hooks = {};
    // The last clock second returns to 60, which no real second equals, so the next update counts
    // as a change.
    frame = {};
    air = {};
    mirrors = {};
    ivsi = {};
    cabin_vars = {};
    simulator = {};
    options = {};
    configuration = {};
    startup = {};
    electrical = {};
    electrical_inputs = {};
    electrical_panels = {};
    hydraulics = {};
    fuel = {};
    pneumatics = {};
    ice_protection = {};
    pressurisation = {};
    engines = {};
    speed_brake = {};
    flaps = {};
    clocks = {};
    radios = {};
    display_gates = {};
    cabin = {};
    external_brakes = {};
    sp177 = {};
    // Runs pdcs_load_values() again: word 53 becomes 440 and words 57 and 60 become 100, the rest
    // mostly 0.
    pdcs = {};
    throttle_nudge = {};
    fire_handles = {};
    attitude_indicator = {};
    panel_switches = {};
    overhead_panels = {};
    flight_director = {};
    nav_source = {};
    altitude_alert = {};
    aural_effects = {};
    airspeed_indicator = {};
    radio_altimeter = {};
    autopilot_engage = {};
    mode_annunciators = {};
    // The three drag strip pointers become null until their strips are drawn again.
    throttle_quadrant = {};
    wipers = {};
    reset_host_values();
}

}  // namespace jet
