// The knobs of the picture test module, shared by the module and the tests.
#pragma once

#include <cstdint>

namespace pictest {

// Dial: 200 x 200, needle pivot at (100, 100) calibrated 0 -> up, 10 -> right, 30 -> down.
constexpr int kDialSize = 200;
constexpr int kPivotX = 100;
constexpr int kPivotY = 100;
// FIRE lamp, three images (dark, dim, bright) from bitmap 10, at (10, 10), 40 x 20.
constexpr int kLampX = 10;
constexpr int kLampY = 10;
constexpr int kLampW = 40;
constexpr int kLampH = 20;
constexpr uint32_t kLampBitmap = 10;
// Counter strip 0..9 in a 16 x 20 window at (170, 10), 20 pixels a digit.
constexpr int kStripX = 170;
constexpr int kStripY = 10;
constexpr int kStripW = 16;
constexpr int kStripH = 20;
constexpr uint32_t kStripBitmap = 20;
// Text line at (10, 170), 80 x 16, green on dark blue.
constexpr int kTextX = 10;
constexpr int kTextY = 170;
constexpr int kTextW = 80;
constexpr int kTextH = 16;
constexpr uint32_t kTextColor = 0x0000FF00;  // 0x00BBGGRR
constexpr uint32_t kTextBack = 0x00602010;
constexpr uint32_t kBackgroundBitmap = 1;
constexpr uint32_t kNeedleBitmap = 2;

struct Control {
    double needle = 0;
    double lamp = 0;
    double strip = 0;
    char text[16] = "";
};

}  // namespace pictest

extern "C" {
using PictestControlFn = pictest::Control* (*)();
}
