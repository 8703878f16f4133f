// The air conditioning steps, which run inside the pressurisation pass.
#pragma once

namespace jet {

// The PASS and CONT zones' temperature targets and mix valves, from the temperature selectors
// while `packs_running`; without it both targets are the outside air temperature and the mix
// valves stay. The pressurisation pass calls it as soon as it has set `packs_running`.
void air_conditioning_zones();

// The cabin temperature towards the PASS zone's target, and the panel's temperature needle. The
// pressurisation pass calls it at its end; nothing moves while the host is paused or slewing.
void cabin_temperature_steps();

}  // namespace jet
