// The aircraft state that crosses gauges: the one instance of each area's group.
#include "aircraft/core/aircraft_state.h"

#include "aircraft/core/host_vars.h"

namespace jet {

KeyHookState key_hooks;
FrameState frame;
AirData air;
FsuipcMirrors mirrors;
IvsiLink ivsi;
CabinVariables cabin_vars;
SimulatorInfo simulator;
ElectricalState electrical;
DisplayGates display_gates;
CabinState cabin;
FuelState fuel;
ExternalBrakeState external_brakes;
Sp177State sp177;
StartupState startup;

void reset_aircraft_state() {
    key_hooks = {};
    frame = {};
    air = {};
    mirrors = {};
    ivsi = {};
    cabin_vars = {};
    simulator = {};
    electrical = {};
    display_gates = {};
    cabin = {};
    fuel = {};
    external_brakes = {};
    sp177 = {};
    startup = {};
    reset_host_variables();
}

}  // namespace jet
