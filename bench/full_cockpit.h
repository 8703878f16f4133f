// The full cockpit on the stand-in host: every gauge of the aircraft module and of one INS build
// placed and open in five windows, the three INS units aligned and in NAV, the aircraft flying.
// The panel is generated from the modules' own gauge lists, so a new gauge joins it by itself.
#pragma once

#include <string>
#include <vector>

namespace bench {

// The main panel: every gauge of the aircraft module. The INS gauges share the other four windows.
constexpr int kMainWindow = 1;
constexpr int kWindows = 5;

// Makes `sim_root` a fresh simulator folder, resets the host, loads "jetpanel" and `ins_module`
// ("inscx" or "ins"), places every gauge of both, opens the five windows, brings the three units
// to NAV and sets the aircraft flying with kinematics. False with the reason in `error`.
// With `aircraft_gauges` not empty only those aircraft gauges are placed, in the module's order
// (a smaller cockpit to compare with figures taken when the module had fewer gauges).
bool fly_full_cockpit(const std::string& ins_module, const std::string& sim_root, std::string* error,
                      const std::vector<std::string>& aircraft_gauges = {});

}  // namespace bench
