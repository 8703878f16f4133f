// The PC keyboard's scan codes the INS tests type, as the keyboard device reports them.
#pragma once

#include <cstdint>

namespace scan_codes {

// A raw main-row number in a test is one more than its digit: 5 types 4.
constexpr uint8_t kMain0 = 11;
constexpr uint8_t kMain1 = 2;
constexpr uint8_t kMain2 = 3;
constexpr uint8_t kMain4 = 5;
constexpr uint8_t kMain5 = 6;
constexpr uint8_t kMain8 = 9;
constexpr uint8_t kPad2 = 80;
constexpr uint8_t kPad4 = 75;
constexpr uint8_t kPad6 = 77;
constexpr uint8_t kPad8 = 72;
constexpr uint8_t kPadPoint = 83;
constexpr uint8_t kPadEnter = 156;
constexpr uint8_t kPadMinus = 74;
constexpr uint8_t kPadPlus = 78;
constexpr uint8_t kPadDivide = 181;
// From here on each code is a numeric-pad key's plus 128, which keeps the two apart: kEnd 207 is
// pad 1's 79 + 128, and kDelete 211 is kPadPoint's 83 + 128.
constexpr uint8_t kPageUp = 201;
constexpr uint8_t kPageDown = 209;
constexpr uint8_t kHome = 199;
constexpr uint8_t kEnd = 207;
constexpr uint8_t kInsertKey = 210;
constexpr uint8_t kDelete = 211;
constexpr uint8_t kArrowUp = 200;
constexpr uint8_t kArrowDown = 208;
constexpr uint8_t kArrowLeft = 203;
constexpr uint8_t kArrowRight = 205;

}  // namespace scan_codes
