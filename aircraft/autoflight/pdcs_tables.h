// The performance computer's tables for the three engine variants, and the three ways of reading them.
//
// - Bracket tables (takeoff and go-around of the -17 and -15, takeoff of the -9 as pairs): the search
//   brackets the temperature (and the altitude) and extrapolates past the last bracket.
// - Direct rows (climb and engine-out of every variant, go-around of the -9): the row comes straight
//   from the temperature's whole degrees, and its fraction may run past 1.
// - Weight grids (cruise, hold): EPR x 100 by altitude and gross weight, interpolated between two
//   weights and rounded to a whole number.
//
// Layout: a grid's row 0 holds a corner value and the column axis (pressure altitudes in feet, or
// gross weights in pounds, heaviest first), its column 0 the row axis (temperatures in degrees C, or
// altitudes in feet, highest first). Pairs are (temperature, EPR) rows without a header.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "aircraft/core/convert.h"

namespace jet {

template <size_t Rows, size_t Cols>
using PdcsGrid = std::array<std::array<double, Cols>, Rows>;
template <size_t Rows>
using PdcsPairs = std::array<std::array<double, 2>, Rows>;
constexpr size_t kPdcsWeightColumns = 12;  // the altitude, then eleven weights
template <size_t Rows>
using PdcsWeightGrid = std::array<std::array<int32_t, kPdcsWeightColumns>, Rows>;

extern const PdcsGrid<18, 7> kTakeoff17;
extern const PdcsGrid<18, 7> kTakeoff15;
extern const PdcsPairs<19> kTakeoff9;
extern const PdcsGrid<20, 12> kClimb17;
extern const PdcsGrid<20, 9> kClimb15;
extern const PdcsPairs<20> kClimb9;
extern const PdcsGrid<18, 7> kGoAround17;
extern const PdcsGrid<18, 7> kGoAround15;
extern const PdcsPairs<21> kGoAround9;
constexpr int kCruiseBands = 5;  // Mach 0.70 .. 0.78 above 23000 ft, 260 .. 340 knots at or below
extern const PdcsWeightGrid<29> kCruise[kCruiseBands];
extern const PdcsWeightGrid<38> kHold;

// ---------------------------------------------------------------- bracket search
// Where a bracket search landed: the upper row and column of the bracket, how far the temperature
// lies from the upper row towards the one before (r), the weight of the upper column (q), and the
// value found.
struct PdcsBracket {
    int row = 0;
    int column = 0;
    double row_fraction = 0.0;
    double column_weight = 0.0;
    double value = 0.0;
};

template <size_t Rows, size_t Cols>
PdcsBracket bracket_lookup(const PdcsGrid<Rows, Cols>& t, double temperature, double altitude_ft) {
    PdcsBracket b;
    b.row = 2;
    while (b.row < static_cast<int>(Rows) - 1 && temperature > t[b.row][0]) ++b.row;
    b.column = 2;
    while (b.column < static_cast<int>(Cols) - 1 && altitude_ft > t[0][b.column]) ++b.column;
    const auto& upper = t[b.row];
    const auto& lower = t[b.row - 1];
    const int c = b.column;
    b.row_fraction = (upper[0] - temperature) / (upper[0] - lower[0]);
    b.column_weight = 1.0 - (t[0][c] - altitude_ft) / (t[0][c] - t[0][c - 1]);
    const double a = upper[c - 1] + (lower[c - 1] - upper[c - 1]) * b.row_fraction;
    const double d = upper[c] + (lower[c] - upper[c]) * b.row_fraction;
    b.value = a + (d - a) * b.column_weight;
    return b;
}

template <size_t Rows>
PdcsBracket pair_lookup(const PdcsPairs<Rows>& p, double temperature) {
    PdcsBracket b;
    b.row = 2;
    while (b.row < static_cast<int>(Rows) - 1 && temperature > p[b.row][0]) ++b.row;
    b.row_fraction = (p[b.row][0] - temperature) / (p[b.row][0] - p[b.row - 1][0]);
    b.value = p[b.row][1] + (p[b.row - 1][1] - p[b.row][1]) * b.row_fraction;
    return b;
}

// ---------------------------------------------------------------- direct rows
// The row of a 5-degree table straight from the temperature: (whole degrees + offset) / 5, and the
// fraction towards the colder row before it, (row temperature - temperature) / 5. The whole degrees
// are cut towards zero, so just below a row temperature on the cold side of 0 the fraction passes 1.
constexpr int kClimbRowOffset = 50;
constexpr int kGoAroundRowOffset = 55;
int direct_row_index(double temperature, int offset, int rows);

template <size_t Rows, size_t Cols>
PdcsBracket direct_grid_lookup(const PdcsGrid<Rows, Cols>& t, double temperature, double altitude_ft) {
    PdcsBracket b;
    b.row = direct_row_index(temperature, kClimbRowOffset, static_cast<int>(Rows));
    b.row_fraction = (t[b.row][0] - temperature) / 5.0;
    b.column = 2;
    while (b.column < static_cast<int>(Cols) - 1 && altitude_ft > t[0][b.column]) ++b.column;
    const int c = b.column;
    b.column_weight = (altitude_ft - t[0][c - 1]) / (t[0][c] - t[0][c - 1]);
    const auto& warmer = t[b.row];
    const auto& colder = t[b.row - 1];
    const double a = warmer[c - 1] + (colder[c - 1] - warmer[c - 1]) * b.row_fraction;
    const double d = warmer[c] + (colder[c] - warmer[c]) * b.row_fraction;
    b.value = a + (d - a) * b.column_weight;
    return b;
}

template <size_t Rows>
PdcsBracket direct_pair_lookup(const PdcsPairs<Rows>& p, double temperature, int offset) {
    PdcsBracket b;
    b.row = direct_row_index(temperature, offset, static_cast<int>(Rows));
    b.row_fraction = (p[b.row][0] - temperature) / 5.0;
    b.value = p[b.row][1] + (p[b.row - 1][1] - p[b.row][1]) * b.row_fraction;
    return b;
}

// ---------------------------------------------------------------- altitude rules of the -9
// A row applies below its altitude: it caps the EPR (at most) or raises it (at least). The first
// row whose altitude lies above the aircraft's applies; above the last none does.
struct PdcsAltitudeRule {
    double below_ft;
    double epr;
    bool at_least;
};
extern const PdcsAltitudeRule kTakeoff9Rules[6];
extern const PdcsAltitudeRule kClimb9Rules[5];
extern const PdcsAltitudeRule kGoAround9Rules[6];
double apply_altitude_rules(std::span<const PdcsAltitudeRule> rules, double epr, double altitude_ft);
// The -9's engine-out addition at temperature t and altitude (after the clamps).
double engine_out9_addition(double temperature, double altitude_ft);

// ---------------------------------------------------------------- weight grids
// A cell of a weight grid: its row, the column c of the lighter weight (c - 1 is the heavier), and
// the weight fraction f (1 on the lighter weight, 0 on the heavier).
struct PdcsWeightCell {
    int row = 1;
    int column = 2;
    double fraction = 1.0;
    int32_t altitude_ft = 0;  // the altitude of the row
};
// The cruise cell of a gross weight (pounds) and the host's altitude (feet).
PdcsWeightCell cruise_cell(double gross_weight_lb, double altitude_ft);
// The hold cell of a gross weight (pounds) and the pressure altitude (feet).
PdcsWeightCell hold_cell(double gross_weight_lb, double pressure_altitude_ft);

template <size_t Rows>
int32_t weight_interpolation(const PdcsWeightGrid<Rows>& t, const PdcsWeightCell& cell) {
    const auto& row = t[cell.row];
    const int32_t heavier = row[cell.column - 1];
    const int32_t lighter = row[cell.column];
    return heavier - trunc_i32((heavier - lighter) * cell.fraction + 0.5);
}

// Cruise: the speed value Z (Mach x 1000 above 23000 ft, knots at or below) picks two neighbouring
// tables and the fraction between them; the result is EPR x 100.
struct PdcsCruiseBand {
    int lower = 0;  // table index; the upper is lower + 1
    double fraction = 0.0;
};
PdcsCruiseBand cruise_band(int32_t speed_value, bool mach);
int32_t cruise_lookup(const PdcsWeightCell& cell, int32_t speed_value, bool mach);

}  // namespace jet
