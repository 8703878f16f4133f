// The performance computer's tables and their three lookups on their own: the axes of every table,
// the rows and cells the crew's cards quote, and the bracket, direct-row and weight edge cases.
#include "aircraft/autoflight/pdcs_tables.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The expected values carry at most a few decimals, so this slack only absorbs floating-point
// rounding from interpolation; a cell wrong by one hundredth still fails.
constexpr double kExact = 1e-9;

// Row 0 of a grid holds the altitudes, and its first cell is a marker rather than an altitude,
// hence the + 1. Entry c of the result therefore belongs to table column c + 1.
template <size_t Rows, size_t Cols>
std::vector<double> column_axis(const jet::PdcsGrid<Rows, Cols>& t) {
    return {t[0].begin() + 1, t[0].end()};
}
// Column 0 holds the temperatures from row 1 down, so entry r - 1 of the result belongs to table
// row r.
template <size_t Rows, size_t Cols>
std::vector<double> row_axis(const jet::PdcsGrid<Rows, Cols>& t) {
    std::vector<double> axis;
    for (size_t r = 1; r < Rows; ++r) axis.push_back(t[r][0]);
    return axis;
}
// Pair tables have no header row: the axis starts at element 0, and its indices equal the table's
// own row numbers, unlike those of the grids.
template <size_t Rows>
std::vector<double> pair_axis(const jet::PdcsPairs<Rows>& p) {
    std::vector<double> axis;
    for (const auto& pair : p) axis.push_back(pair[0]);
    return axis;
}
// Both ends are included, and the 1e-9 keeps the last value if the sum drifts slightly. The step
// must be positive or the loop does not end. Callers pass whole numbers, which add up exactly in a
// double; a fractional step could miss the exact vector comparisons below.
std::vector<double> steps(double from, double to, double step) {
    std::vector<double> v;
    for (double x = from; x <= to + 1e-9; x += step) v.push_back(x);
    return v;
}
// The first vector is taken by value, so it can be extended and returned without touching the
// caller's copy. It supplies the irregular cold rows that come before the even 5 degree steps.
std::vector<double> join(std::vector<double> a, const std::vector<double>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// ---------------------------------------------------------------- layout

TEST(PdcsTables, EveryTableHasItsAxes) {
    // One row at -54 and sixteen from -25 to 50 make 17 rows. Later tests rely on this numbering:
    // row 2 is -25 C, row 16 is 45 C and row 17 is 50 C.
    const std::vector<double> takeoff_temperatures = join({-54}, steps(-25, 50, 5));
    // The spacing is uneven here: 36 degrees from -54 to -18, 6 from -3 to 3, otherwise 5. A row
    // number cannot be worked out from the temperature by one division, so these grids are read
    // through the bracket search.
    const std::vector<double> go_around_temperatures = join({-54, -18, -13, -8, -3}, steps(3, 58, 5));
    EXPECT_EQ(row_axis(jet::kTakeoff17), takeoff_temperatures);
    EXPECT_EQ(row_axis(jet::kTakeoff15), takeoff_temperatures);
    EXPECT_EQ(column_axis(jet::kTakeoff17), (std::vector<double>{-1000, 0, 1000, 2000, 3000, 10000}));
    EXPECT_EQ(column_axis(jet::kTakeoff15), (std::vector<double>{-1000, 0, 1000, 2000, 3000, 10000}));
    EXPECT_EQ(pair_axis(jet::kTakeoff9), steps(-40, 50, 5));

    EXPECT_EQ(row_axis(jet::kClimb17), join({-60}, steps(-35, 50, 5)));
    EXPECT_EQ(column_axis(jet::kClimb17),
              (std::vector<double>{0, 1000, 2000, 3000, 5000, 10000, 15000, 20000, 25000, 30000, 37000}));
    // This axis starts at -40 where the -17 climb table has -60, and both have 19 rows. From -35 C
    // upwards a temperature thus has the same row number in both: -25 C is row 4 and 15 C is row
    // 12. Adding or dropping a cold row in one table would break that match.
    EXPECT_EQ(row_axis(jet::kClimb15), steps(-40, 50, 5));
    EXPECT_EQ(column_axis(jet::kClimb15),
              (std::vector<double>{0, 1000, 1500, 2000, 3000, 4000, 10000, 31000}));
    EXPECT_EQ(pair_axis(jet::kClimb9), join({-60}, steps(-40, 50, 5)));

    EXPECT_EQ(row_axis(jet::kGoAround17), go_around_temperatures);
    EXPECT_EQ(row_axis(jet::kGoAround15), go_around_temperatures);
    EXPECT_EQ(column_axis(jet::kGoAround17), (std::vector<double>{-1000, 0, 1000, 2000, 3000, 12000}));
    EXPECT_EQ(column_axis(jet::kGoAround15), (std::vector<double>{-1000, 0, 1000, 2000, 3000, 3850}));
    EXPECT_EQ(pair_axis(jet::kGoAround9), steps(-50, 50, 5));

    // These four grids can share one loop because they have the same dimensions, and so the same
    // type. The climb grids differ in their column counts and are checked separately.
    for (const auto* grid : {&jet::kTakeoff17, &jet::kTakeoff15, &jet::kGoAround17, &jet::kGoAround15})
        EXPECT_DOUBLE_EQ((*grid)[0][0], -99.9);
    EXPECT_DOUBLE_EQ(jet::kClimb17[0][0], -99.9);
    EXPECT_DOUBLE_EQ(jet::kClimb15[0][0], -99.9);
}

TEST(PdcsTables, TheWeightGridsRunFromTheHeaviestWeightAndTheHighestAltitude) {
    std::vector<int32_t> weights;
    for (int32_t w = 115000; w >= 65000; w -= 5000) weights.push_back(w);
    // The lambda is generic because the cruise and hold grids differ in row count.
    const auto check = [&](const auto& grid, int32_t top_ft, int32_t bottom_ft) {
        EXPECT_EQ(grid[0][0], -9999);
        EXPECT_EQ(std::vector<int32_t>(grid[0].begin() + 1, grid[0].end()), weights);
        int32_t altitude = top_ft;
        for (size_t r = 1; r < grid.size(); ++r, altitude -= 1000) EXPECT_EQ(grid[r][0], altitude) << r;
        // The loop lowers the altitude once more after the last row, so 1000 is added back. This
        // also pins the row count: 37000 down to 10000 ft needs 28 rows, and down to 1000 ft needs
        // 37.
        EXPECT_EQ(altitude + 1000, bottom_ft);
    };
    for (const auto& band : jet::kCruise) check(band, 37000, 10000);
    check(jet::kHold, 37000, 1000);
}

// ---------------------------------------------------------------- the quoted rows

struct GridRow {
    double temperature;
    std::vector<double> eprs;  // one per column altitude
};

// Looking up each column's own altitude should give back the bare cell, so a wrong bracket or a
// swapped weight shows up as a neighbouring value.
template <size_t Rows, size_t Cols>
void expect_bracket_row(const jet::PdcsGrid<Rows, Cols>& t, const GridRow& row) {
    const std::vector<double> altitudes = column_axis(t);
    // This has to be an ASSERT: the loop indexes row.eprs by column, and a shorter list would be
    // read past its end. It leaves only this helper, so the calling test goes on to its next row.
    ASSERT_EQ(altitudes.size(), row.eprs.size());
    for (size_t c = 0; c < altitudes.size(); ++c)
        EXPECT_NEAR(jet::bracket_lookup(t, row.temperature, altitudes[c]).value, row.eprs[c], kExact)
            << row.temperature << " C at " << altitudes[c] << " ft";
}

TEST(PdcsTables, TakeoffAndGoAroundRowsOfTheCardsComeOutOfTheBracketSearch) {
    // The go-around line below uses 18 C because 15 C is not a row of that table; all three rows
    // are thus read without blending temperatures.
    expect_bracket_row(jet::kTakeoff17, {15, {2.09, 2.15, 2.18, 2.20, 2.20, 2.20}});
    expect_bracket_row(jet::kTakeoff15, {15, {2.05, 2.10, 2.13, 2.14, 2.14, 2.14}});
    expect_bracket_row(jet::kGoAround17, {18, {2.08, 2.13, 2.14, 2.17, 2.17, 2.16}});
}

TEST(PdcsTables, TheTakeoffPairsOfTheDash9ComeOutOfTheirSearch) {
    const double cases[][2] = {{-40, 2.31}, {15, 2.01}, {40, 1.91}, {45, 1.96}, {50, 1.81}};
    for (const auto& c : cases)
        EXPECT_NEAR(jet::pair_lookup(jet::kTakeoff9, c[0]).value, c[1], kExact) << c[0];
}

TEST(PdcsTables, ClimbRowsOfTheCardsComeOutOfTheDirectRow) {
    // At 15 C the direct row is the 20 C row with fraction 1, which lands on the 15 C cell. A row
    // offset wrong by one step would give another row's value.
    const double climb17[][2] = {{0, 1.97}, {5000, 2.07}, {10000, 2.07}, {37000, 2.06}};
    for (const auto& c : climb17)
        EXPECT_NEAR(jet::direct_grid_lookup(jet::kClimb17, 15.0, c[0]).value, c[1], kExact) << c[0];
    EXPECT_NEAR(jet::direct_grid_lookup(jet::kClimb15, 15.0, 0.0).value, 1.93, kExact);
    EXPECT_NEAR(jet::direct_grid_lookup(jet::kClimb15, 15.0, 31000.0).value, 1.91, kExact);
    const double climb9[][2] = {{0, 1.99}, {15, 1.86}, {50, 1.64}};
    for (const auto& c : climb9)
        EXPECT_NEAR(jet::direct_pair_lookup(jet::kClimb9, c[0], jet::kClimbRowOffset).value, c[1], kExact)
            << c[0];
    // The offset is passed in because the two pair tables start differently: 15 C uses row 13 in
    // the climb pairs but row 14 in the go-around pairs, in both cases the 20 C row.
    const double go_around9[][2] = {{15, 2.00}, {50, 1.80}};
    for (const auto& c : go_around9)
        EXPECT_NEAR(jet::direct_pair_lookup(jet::kGoAround9, c[0], jet::kGoAroundRowOffset).value, c[1],
                    kExact)
            << c[0];
}

TEST(PdcsTables, TheCruiseAndHoldCellsOfTheCards) {
    // Row r stands for 38000 - 1000 r feet and column c for 120000 - 5000 c pounds, so [28][11] is
    // 10000 ft at 65000 lb. Cells are whole hundredths: 226 means 2.26.
    const auto& mach70 = jet::kCruise[0];
    EXPECT_EQ(mach70[1][1], 226);  // 37000 ft, 115000 lb
    EXPECT_EQ(mach70[1][11], 176);
    EXPECT_EQ(mach70[28][1], 149);  // 10000 ft
    EXPECT_EQ(mach70[28][11], 137);
    EXPECT_EQ(jet::kCruise[1][1][11], 176);  // Mach 0.72 at 37000 ft and 65000 lb
    EXPECT_EQ(jet::kCruise[4][1][1], 223);   // Mach 0.78
    EXPECT_EQ(jet::kCruise[4][1][11], 179);
    // The two heaviest columns are equal here, and the hold interpolation test below depends on
    // it.
    EXPECT_EQ(jet::kHold[1][1], 244);
    EXPECT_EQ(jet::kHold[1][2], 244);
    EXPECT_EQ(jet::kHold[1][3], 226);
    EXPECT_EQ(jet::kHold[1][9], 182);  // 75000 lb
    EXPECT_EQ(jet::kHold[1][10], 178);
    EXPECT_EQ(jet::kHold[1][11], 175);
    EXPECT_EQ(jet::kHold[37][1], 135);  // 1000 ft
    EXPECT_EQ(jet::kHold[37][11], 121);
}

// ---------------------------------------------------------------- bracket search

TEST(PdcsTables, TheBracketSearchInterpolatesBetweenAltitudesAndExtrapolatesPastTheLastBracket) {
    // Halfway from 0 to 1000 ft at 15 C: halfway between 2.15 and 2.18.
    EXPECT_NEAR(jet::bracket_lookup(jet::kTakeoff17, 15.0, 500.0).value, 2.165, kExact);
    // Row 1 and column 1 are only lower brackets: -54 C reads row 1 through the -25 row's bracket.
    const jet::PdcsBracket cold = jet::bracket_lookup(jet::kTakeoff17, -54.0, -999.0);
    // The two fractions run in opposite directions. The row fraction goes from the found row back
    // to the colder one: (-25 + 54) / 29 = 1. The column weight goes from the lower altitude up to
    // the found column: (-999 + 1000) / 1000 = 0.001.
    EXPECT_EQ(cold.row, 2);
    EXPECT_EQ(cold.column, 2);
    EXPECT_NEAR(cold.row_fraction, 1.0, kExact);
    EXPECT_NEAR(cold.column_weight, 0.001, kExact);
    // Past the last row the last bracket (45, 50) goes on: 53.9 C lies 0.78 of a step beyond 50.
    const jet::PdcsBracket hot = jet::bracket_lookup(jet::kTakeoff17, 53.9, 0.0);
    // (50 - 53.9) / 5 = -0.78: a negative fraction means the temperature lies beyond the found
    // row, and the value continues the slope between the last two rows.
    EXPECT_EQ(hot.row, 17);
    EXPECT_NEAR(hot.row_fraction, -0.78, kExact);
    const double t45 = jet::kTakeoff17[16][2];
    const double t50 = jet::kTakeoff17[17][2];
    EXPECT_NEAR(hot.value, t50 + (t50 - t45) * 0.78, kExact);
    // The column search stops at the last column: 3849 ft on the -15's go-around table (last 3850).
    const jet::PdcsBracket high = jet::bracket_lookup(jet::kGoAround15, 18.0, 3849.0);
    EXPECT_EQ(high.column, 6);
    // The last bracket is only 850 ft wide, from 3000 to 3850 ft, so 3849 ft gives 849 / 850.
    EXPECT_NEAR(high.column_weight, 1.0 - 1.0 / 850.0, kExact);
}

// ---------------------------------------------------------------- direct rows

TEST(PdcsTables, TheDirectRowCutsTheDegreesTowardsZeroSoItsFractionMayPassOne) {
    struct Case {
        double temperature;
        int row;
        double fraction;
    };
    // The rows fit (whole degrees + 50) / 5 in integer division, while the fraction uses the uncut
    // temperature. For -30.5: -30 gives 20 / 5 = row 4, the -25 row, and (-25 + 30.5) / 5 = 1.1.
    // For 49.9: 99 / 5 = row 19, the 50 row, and 0.1 / 5 = 0.02.
    const Case cases[] = {
        {-30.5, 4, 1.1},  // -30 whole: the -25 row, 1.1 of the way to -30 (a little towards -35)
        {-35.0, 3, 1.0},  // the coldest the climb takes: the -35 row itself
        {15.0, 13, 1.0},  // the 20 row, all the way to 15
        {17.5, 13, 0.5}, {49.9, 19, 0.02}, {-0.5, 10, 1.1},  // 0 whole: the 5 row
    };
    for (const Case& c : cases) {
        const jet::PdcsBracket b = jet::direct_grid_lookup(jet::kClimb17, c.temperature, 0.0);
        EXPECT_EQ(b.row, c.row) << c.temperature;
        EXPECT_NEAR(b.row_fraction, c.fraction, kExact) << c.temperature;
    }
    const jet::PdcsBracket b = jet::direct_grid_lookup(jet::kClimb17, -30.5, 0.0);
    // Column 1 is 0 ft. The expected value is built from the cells themselves, so a fraction
    // clamped to 1 would fail whenever the two cells differ.
    const double t25 = jet::kClimb17[4][1];
    const double t30 = jet::kClimb17[3][1];
    EXPECT_NEAR(b.value, t25 + (t30 - t25) * 1.1, kExact);
    // The go-around pairs of the -9 take their row from whole degrees + 55.
    const jet::PdcsBracket ga = jet::direct_pair_lookup(jet::kGoAround9, -49.9, jet::kGoAroundRowOffset);
    // -49.9 is cut to -49, and (-49 + 55) / 5 = 1 is the -45 row; (-45 + 49.9) / 5 = 0.98.
    EXPECT_EQ(ga.row, 1);
    EXPECT_NEAR(ga.row_fraction, 0.98, kExact);
}

TEST(PdcsTables, TheDirectRowTakesTheStandardWeightBetweenTwoAltitudes) {
    // 15 C between 3000 ft (2.03) and 5000 ft (2.07).
    EXPECT_NEAR(jet::direct_grid_lookup(jet::kClimb17, 15.0, 3500.0).value, 2.04, kExact);
    // 4500 ft is three quarters of the way through a 2000 ft bracket: 2.03 + 0.04 * 0.75 = 2.06.
    EXPECT_NEAR(jet::direct_grid_lookup(jet::kClimb17, 15.0, 4500.0).value, 2.06, kExact);
    // Above the -15's last altitude the last two go on.
    const double at_10000 = jet::kClimb15[12][7];
    // Row 12 is 15 C, and columns 7 and 8 are 10000 and 31000 ft. 36999 ft lies 5999 ft past the
    // last column, measured against a bracket of 21000 ft.
    const double at_31000 = jet::kClimb15[12][8];
    EXPECT_NEAR(jet::direct_grid_lookup(jet::kClimb15, 15.0, 36999.0).value,
                at_31000 + (at_31000 - at_10000) * 5999.0 / 21000.0, kExact);
}

// ---------------------------------------------------------------- the -9's altitude rules

TEST(PdcsTables, TheDash9sAltitudeRulesCapBelowAndRaiseHigherUp) {
    struct Case {
        double altitude_ft;
        double epr;
        double takeoff;
        double climb;
        double go_around;
    };
    // An input of 2.50 exposes the caps and one near 1.90 the floors. At 2500 ft takeoff lifts
    // 1.91 to 2.11 but leaves 2.50 alone, while climb and go-around cut 2.50 to 2.09 and leave
    // 1.91. At 5660 ft all three pass both inputs through.
    const Case cases[] = {
        {-10, 2.50, 1.96, 1.98, 1.93},  {500, 2.50, 2.01, 1.98, 1.98},  {1500, 2.50, 2.06, 2.04, 2.04},
        {2500, 1.91, 2.11, 1.91, 1.91}, {2500, 2.50, 2.50, 2.09, 2.09}, {3500, 1.90, 2.16, 1.90, 1.90},
        {5000, 1.90, 2.22, 1.90, 1.90}, {5000, 2.50, 2.50, 2.20, 2.20}, {5660, 1.90, 1.90, 1.90, 1.90},
        {5660, 2.50, 2.50, 2.50, 2.50},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(jet::apply_altitude_rules(jet::kTakeoff9Rules, c.epr, c.altitude_ft), c.takeoff)
            << c.altitude_ft;
        EXPECT_DOUBLE_EQ(jet::apply_altitude_rules(jet::kClimb9Rules, c.epr, c.altitude_ft), c.climb)
            << c.altitude_ft;
        EXPECT_DOUBLE_EQ(jet::apply_altitude_rules(jet::kGoAround9Rules, c.epr, c.altitude_ft), c.go_around)
            << c.altitude_ft;
    }
}

TEST(PdcsTables, TheDash9sEngineOutAdditionGoesByTemperatureBetween1500And20000Feet) {
    // The addition does not change steadily with temperature: it peaks at 3 C in this list and
    // falls off on both sides. Both altitude limits are checked because both belong to the band.
    const double in_band[][2] = {{-35, 0.05}, {-30, 0.05}, {-25, 0.06}, {-10, 0.07}, {-7, 0.09},
                                 {0, 0.11},   {3, 0.16},   {10, 0.14},  {20, 0.13},  {22, 0.12},
                                 {30, 0.10},  {33, 0.08},  {40, 0.05},  {44, 0.04},  {49.9, 0.02}};
    for (const auto& c : in_band) {
        EXPECT_DOUBLE_EQ(jet::engine_out9_addition(c[0], 1500.0), c[1]) << c[0];
        EXPECT_DOUBLE_EQ(jet::engine_out9_addition(c[0], 20000.0), c[1]) << c[0];
    }
    EXPECT_DOUBLE_EQ(jet::engine_out9_addition(51.0, 10000.0), 0.0);
    EXPECT_DOUBLE_EQ(jet::engine_out9_addition(10.0, 1499.0), 0.0);
    // Above the band the correction turns negative and applies to cold air only: 0 C still gets
    // -0.02, while 0.5 C gets nothing.
    EXPECT_DOUBLE_EQ(jet::engine_out9_addition(-20.0, 25000.0), -0.01);
    EXPECT_DOUBLE_EQ(jet::engine_out9_addition(-15.0, 25000.0), -0.01);
    EXPECT_DOUBLE_EQ(jet::engine_out9_addition(-10.0, 25000.0), -0.02);
    EXPECT_DOUBLE_EQ(jet::engine_out9_addition(0.0, 25000.0), -0.02);
    EXPECT_DOUBLE_EQ(jet::engine_out9_addition(0.5, 25000.0), 0.0);
}

// ---------------------------------------------------------------- weight grids

TEST(PdcsTables, HoldInterpolatesBetweenTwoWeightsAndRoundsToWholeHundredths) {
    struct Case {
        double weight_lb;
        int32_t epr;
    };
    const Case cases[] = {
        {70000, 178},  {72500, 180},  {75000, 182}, {65000, 175}, {60000, 175},  // clamped to 65000
        {115000, 244}, {112000, 244},                                            // between two equal columns
        {107500, 235},  // halfway between 244 and 226
        {130000, 244},
    };
    for (const Case& c : cases)
        EXPECT_EQ(jet::weight_interpolation(jet::kHold, jet::hold_cell(c.weight_lb, 37000.0)), c.epr)
            << c.weight_lb;
    EXPECT_EQ(jet::hold_cell(112000.0, 37000.0).column, 2);
    // The fraction runs from the heavier column towards the found, lighter one: (115000 - 112000)
    // / 5000 = 0.6, with column 2 being 110000 lb. Reading it the other way round would swap the
    // two weights.
    EXPECT_NEAR(jet::hold_cell(112000.0, 37000.0).fraction, 0.6, kExact);
    // Altitudes go to the nearest 1000 ft within 1000 .. 37000.
    EXPECT_EQ(jet::hold_cell(70000.0, 36600.0).row, 1);
    EXPECT_EQ(jet::hold_cell(70000.0, 36400.0).row, 2);
    EXPECT_EQ(jet::hold_cell(70000.0, 45000.0).row, 1);
    EXPECT_EQ(jet::hold_cell(70000.0, 0.0).row, 37);
}

TEST(PdcsTables, CruiseBlendsTheTwoTablesOfItsSpeedBand) {
    const jet::PdcsWeightCell top_light = jet::cruise_cell(65000.0, 37000.0);
    EXPECT_EQ(top_light.row, 1);
    EXPECT_EQ(top_light.column, 11);
    // Z = 720 lies in the 0.70 / 0.72 band with fraction 1: the 0.72 table's own value.
    EXPECT_EQ(jet::cruise_band(720, true).lower, 0);
    // A speed that has its own table falls at the upper end of the band below it: (720 - 700) / 20
    // = 1. Only the lowest speed gets fraction 0. With true the speed is Mach times 1000, with
    // false it is knots.
    EXPECT_DOUBLE_EQ(jet::cruise_band(720, true).fraction, 1.0);
    EXPECT_EQ(jet::cruise_lookup(top_light, 720, true), 176);
    EXPECT_EQ(jet::cruise_lookup(top_light, 780, true), 179);
    EXPECT_EQ(jet::cruise_lookup(jet::cruise_cell(115000.0, 37000.0), 700, true), 226);
    // Between bands: Mach 0.75 is halfway from 0.74 to 0.76.
    const jet::PdcsCruiseBand b = jet::cruise_band(750, true);
    EXPECT_EQ(b.lower, 2);
    EXPECT_DOUBLE_EQ(b.fraction, 0.5);
    // These two cells are asserted first because the rounding example rests on them: (177 + 178) /
    // 2 = 177.5, which must round up.
    ASSERT_EQ(jet::kCruise[2][1][11], 177);
    ASSERT_EQ(jet::kCruise[3][1][11], 178);
    EXPECT_EQ(jet::cruise_lookup(top_light, 750, true), 178);  // 177.5 rounded
    // The knots bands: 260 .. 340 on 260, 280, 300, 320.
    const double knots[][3] = {{260, 0, 0}, {280, 0, 1}, {281, 1, 0.05},
                               {300, 1, 1}, {320, 2, 1}, {340, 3, 1}};
    // Each entry is speed, lower table and fraction, so 281 knots gives (281 - 280) / 20 = 0.05
    // above table 1. At 340 the lower table is 3 with fraction 1, so the value comes wholly from
    // the fifth table.
    for (const auto& k : knots) {
        EXPECT_EQ(jet::cruise_band(static_cast<int32_t>(k[0]), false).lower, static_cast<int>(k[1])) << k[0];
        EXPECT_DOUBLE_EQ(jet::cruise_band(static_cast<int32_t>(k[0]), false).fraction, k[2]) << k[0];
    }
    const jet::PdcsWeightCell low = jet::cruise_cell(115000.0, 10000.0);
    EXPECT_EQ(low.row, 28);
    // 260 knots reads the first table, the same one as Mach 0.70, hence the 149 and 137 already
    // seen in its 10000 ft row.
    EXPECT_EQ(jet::cruise_lookup(low, 260, false), 149);
    EXPECT_EQ(jet::cruise_lookup(jet::cruise_cell(65000.0, 10000.0), 260, false), 137);
}

TEST(PdcsTables, CruiseTakesWholePoundsAndFeetWithinItsGrid) {
    // 67500 lb: halfway between the 70000 and 65000 lb columns.
    const jet::PdcsWeightCell mid = jet::cruise_cell(67500.9, 36999.0);
    // The weight is cut to 67500 before dividing; keeping the 0.9 lb would give 0.49982 and fail
    // the exact comparison below.
    EXPECT_EQ(mid.column, 11);
    EXPECT_DOUBLE_EQ(mid.fraction, 0.5);
    EXPECT_EQ(mid.row, 1);
    EXPECT_EQ(mid.altitude_ft, 37000);
    // The heaviest cell is 114999 lb: column 2, a hair from the 115000 lb column.
    const jet::PdcsWeightCell heavy = jet::cruise_cell(200000.0, 5000.0);
    // The limit just under 115000 lb keeps the heaviest case between columns 1 and 2, so there is
    // a heavier column to blend from. The fraction is 1 / 5000 = 0.0002.
    EXPECT_EQ(heavy.column, 2);
    EXPECT_NEAR(heavy.fraction, 1.0 - 4999.0 / 5000.0, kExact);
    EXPECT_EQ(heavy.altitude_ft, 10000);
    // Altitudes go to the nearest 1000 ft with the half rounded up: 23499 ft falls to 23000, 23500
    // ft rises to 24000.
    EXPECT_EQ(jet::cruise_cell(90000.0, 23499.0).altitude_ft, 23000);
    EXPECT_EQ(jet::cruise_cell(90000.0, 23500.0).altitude_ft, 24000);
}

}  // namespace
