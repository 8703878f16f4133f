// Drawing a panel window as the simulator shows it: every visible element of every gauge in the
// window, from the module's pictures (<picture dir>/<module>/<bitmap>.png), into a PNG file.
#pragma once

#include <cstdint>
#include <string>

#include "host/gauge.h"

namespace host {

// Folder holding one subfolder of pictures per module (default: where the build draws them).
void set_picture_dir(const std::string& dir);
const std::string& picture_dir();
// The picture of bitmap `number` of module `module` ("jetpanel"), whether or not it exists.
std::string picture_path(const std::string& module, uint32_t number);

// Angle of a needle at `value`, degrees clockwise from straight up: interpolated between the two
// calibration points around the value, the end point's angle outside the table, the value itself
// in degrees when the needle has no table.
double needle_angle_deg(const gauge::NeedleElement& needle, double value);

// Writes the picture of window `window` as it stood at the last frame: gauges at their places in
// placement order, each gauge's elements in drawing order, as PNG to `png_path`. The window is as
// large as its gauges reach. False with last_error() set (no such window, a picture missing or
// unreadable, the file not written).
bool draw_window(int window, const std::string& png_path);
// Lets go of every window's kept canvas and PNG strips (at reset: the windows are gone); decoded
// pictures stay, checked against their files at each drawing.
void forget_window_drawings();

}  // namespace host
