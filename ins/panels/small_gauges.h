// The small INS gauges: the navigation-mode switch panels, the update lights, the battery-parallel
// switch under its cover and the icons that open and close the MSU, CDU and ADEU panel windows.
#pragma once

#include <cstdint>

#include "host/gauge.h"

constexpr uint32_t kNavModeSingleBitmap = 6211;
constexpr uint32_t kNavModeDualBitmap = 6212;
constexpr uint32_t kNavModeTripleBitmap = 6213;
constexpr uint32_t kNavModeLeverBitmap = 6214;  // 6214 lever at OFF, 6215 at ON
constexpr int32_t kNavModeLeverWidth = 30;
constexpr int32_t kNavModeLeverHeight = 55;

constexpr uint32_t kUpdateFlagsBitmap = 6220;
constexpr uint32_t kUpdateFlagUnit1Bitmap = 6221;  // 6221 dark, 6222 lit
constexpr uint32_t kUpdateFlagUnit2Bitmap = 6223;  // 6223 dark, 6224 lit

constexpr uint32_t kBatParallelBitmap = 6300;  // 6300 cover closed, 6301 open and off, 6302 open and on
constexpr int32_t kBatParallelWidth = 152;
constexpr int32_t kBatParallelHeight = 190;

constexpr uint32_t kCduPanelIconBitmap = 6305;
constexpr uint32_t kMsuPanelIconBitmap = 6306;
constexpr uint32_t kAdeuPanelIconBitmap = 6307;
constexpr int32_t kPanelIconSide = 19;
constexpr int kPanelIconCount = 9;

// Module globals of these gauges at their load-time values (BatParallelOn lives in the state
// block, since the snapshot carries it).
struct SmallGaugeState {
    uint32_t BatParallelCover = 0;  // 0 closed
    uint32_t PanelWindowId[kPanelIconCount] = {};
};
extern SmallGaugeState small_gauge_state;

// The window id an icon's parameter string names: a decimal number after optional blanks and a
// sign, read up to the first non-digit; no number, or one outside 1..2147483647, gives 0.
uint32_t PanelWindowIdFromParameters(const char* parameters);

extern gauge::GaugeHeader nav_mode_single_gauge;
extern gauge::GaugeHeader nav_mode_dual_gauge;
extern gauge::GaugeHeader nav_mode_triple_gauge;
extern gauge::GaugeHeader update_flags_gauge;
extern gauge::GaugeHeader bat_parallel_gauge;
extern gauge::GaugeHeader msu_panel_icon_gauge;
extern gauge::GaugeHeader msu_panel_icon_b_gauge;
extern gauge::GaugeHeader msu_panel_icon_l_gauge;
extern gauge::GaugeHeader cdu_panel_icon_gauge;
extern gauge::GaugeHeader cdu_panel_icon_b_gauge;
extern gauge::GaugeHeader cdu_panel_icon_l_gauge;
extern gauge::GaugeHeader adeu_panel_icon_gauge;
extern gauge::GaugeHeader adeu_panel_icon_b_gauge;
extern gauge::GaugeHeader adeu_panel_icon_l_gauge;
