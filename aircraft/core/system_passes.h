// The systems models' passes that the systems gauge runs at every pre-update, in frame order.
//
// Passes 4 to 6 and 23, 24 (host bridge) live in systems.cpp; each pass here sits in the file of
// its topic. The frame runs the exchange that ends pass 11 (it also carries the frame's read
// batch) and the one that ends pass 24 itself.
#pragma once

namespace jet {

// pre-install (until the systems are ready) and pre-initialise steps
void pre_install_initial_values();  // initial_state.cpp
void load_configuration_once();     // configuration.cpp

void sound_streams_pass();     // 1  sound streams, created once
void initial_state_pass();     // 7  one-time initial state (initial_state.cpp)
void startup_sequence_pass();  // 8  start-up panel sequence (initial_state.cpp)
void title_options_pass();     // 9  aircraft title options (configuration.cpp)
void external_command_pass();  // 10 external command byte (external_commands.cpp)
void external_brake_pass();    // 11 external brake commands (external_commands.cpp)
void fuel_pass();              // 12 boost pumps, quantities and burn, temperature (fuel.cpp)
void clocks_pass();            // 13 clocks and ILS-tuned detection (clocks.cpp)
void electrical_pass();        // 14 battery, buses and meters (electrical.cpp)
void hydraulics_pass();        // 15 hydraulics and yaw damper (hydraulics.cpp)
void speed_brake_pass();       // 16 speed brake (speed_brake.cpp)
void pneumatics_pass();        // 17 pneumatics and air conditioning (pneumatics.cpp)
void pressurisation_pass();    // 18 pressurisation (pressurisation.cpp)
void manual_reversion_pass();  // 19 manual reversion and external controls (manual_reversion.cpp)
void engines_pass();           // 20 engine start, EPR, APU (engines.cpp)
void flaps_pass();             // 21 flap handle and flaps (flaps.cpp)
void fire_and_ice_pass();      // 22 fire tests, ice protection and their writes (fire_and_ice.cpp)
// the first step of pass 22: fire handles and power-loss effects (fire_handles.cpp)
void fire_handle_pass();
// The quadrant's click on a handle (0 engine 1, 1 engine 2, 2 APU): restarts its counter unless
// the handle has already acted.
void fire_handle_pushed_in(int handle);

}  // namespace jet
