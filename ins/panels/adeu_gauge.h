// The auxiliary data entry unit gauges Adeu1 and Adeu2: the selected card's name, the file steps,
// the READ start and the READ and ERROR lights of INS units 1 and 2.
#pragma once

#include <cstdint>

#include "host/gauge.h"

constexpr uint32_t kAdeuBackgroundBitmap = 6310;
constexpr uint32_t kAdeuReadBitmap = 6311;
constexpr uint32_t kAdeuErrorBitmap = 6312;
constexpr int32_t kAdeuWidth = 379;
constexpr int32_t kAdeuHeight = 153;

// The name stays on view this many wall-clock seconds after the last activity.
constexpr uint32_t kAdeuActivitySeconds = 15;
constexpr uint32_t kAdeuNameMaxChars = 25;

// Elements in drawing order.
enum : int {
    kAdeuElementBackground = 0,
    kAdeuElementError = 1,
    kAdeuElementRead = 2,
    kAdeuElementName = 3,
};

extern gauge::GaugeHeader adeu1_gauge;
extern gauge::GaugeHeader adeu2_gauge;
