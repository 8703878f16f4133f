// The small INS gauges as the host runs them: every gauge is listed, the coupling levers and the
// battery-parallel switch answer their mouse areas with the published bytes, and the panel-window
// icons toggle the window their parameter string names; two navigating units coupled in turn.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "host/gauge.h"
#include "host/host.h"
#include "platform/standin.h"
#include "tests/support/ins_host.h"
#include "tests/support/ins_nav_host.h"

namespace {

// Works on the loaded module from outside: tests place gauges in a panel window, open it, send
// mouse events, and read back element images, the window toggle log or bytes of the shared block.
// Images are read after a frame has run, since that is when the gauges show a click.
// SmallGaugesHost loads a fresh module for each test, while CouplingHost builds on the navigation
// fixture because levers couple only navigating units. Each suite runs once per module name.
constexpr uint32_t kBatParallelState = 9199;

class SmallGaugesHost : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        host::reset();
        module_ = std::string(GetParam());
        // A fatal assertion inside a helper only leaves the helper, so the wrapper is needed to
        // stop SetUp as well.
        ASSERT_NO_FATAL_FAILURE(ins_host::LoadWithAcPower(module_));
        ASSERT_GE(host::place_gauge(1, module_ + "!Config"), 0) << host::last_error();
        host::open_window(1);
    }
    void TearDown() override { host::reset(); }

    // Returns the handle that the image and mouse calls take. A failed placement is recorded but
    // does not end the test, so the caller goes on with a negative handle.
    int Place(int window, const std::string& gauge, const char* parameters = nullptr) {
        const int p = host::place_gauge(window, module_ + "!" + gauge, parameters);
        EXPECT_GE(p, 0) << gauge << ": " << host::last_error();
        return p;
    }
    // Window numbers in the order they were toggled since the log was last cleared.
    static std::vector<uint32_t> Toggled() {
        std::vector<uint32_t> ids;
        for (const host::WindowToggleRecord& r : host::window_toggle_log()) ids.push_back(r.window_id);
        return ids;
    }

    std::string module_;
};

TEST_P(SmallGaugesHost, ModuleListsEverySmallGauge) {
    const std::vector<std::string> names = host::gauge_names(host::find_module(module_));
    for (const char* name :
         {"NavModeSingle", "NavModeDual", "NavModeTriple", "UpdateFlags", "BatParallel", "MsuPanelIcon",
          "MsuPanelIconB", "MsuPanelIconL", "CduPanelIcon", "CduPanelIconB", "CduPanelIconL", "AdeuPanelIcon",
          "AdeuPanelIconB", "AdeuPanelIconL"}) {
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    }
    // Counts the whole module, not just the fourteen names above, so adding or removing any gauge
    // changes this figure.
    EXPECT_EQ(names.size(), 29u);
}

TEST_P(SmallGaugesHost, LeversOfUnitsNotNavigatingStayOff) {
    host::place_gauge(2, module_ + "!MSU1");
    const int p = Place(2, "NavModeTriple");
    host::open_window(2);
    host::frame();
    // Lever n is image element n but mouse area n - 1, so area 0 clicked below belongs to element
    // 1.
    for (int lever = 1; lever <= 3; ++lever) EXPECT_EQ(host::element_image(p, lever), 0) << lever;
    // A present unit in OFF does not couple.
    ASSERT_TRUE(host::mouse(p, 0, gauge::kMouseLeftSingle)) << host::last_error();
    host::frame();
    EXPECT_EQ(host::element_image(p, 1), 0);
    EXPECT_EQ(ins_host::Byte(1, 2058), 0);
    // Only a left click reaches a lever.
    EXPECT_FALSE(host::mouse(p, 0, gauge::kMouseRightSingle));
}

TEST_P(SmallGaugesHost, UpdateLightsAreDarkWithNoUpdate) {
    const int p = Place(2, "UpdateFlags");
    host::open_window(2);
    host::frame();
    EXPECT_EQ(host::element_image(p, 1), 0);
    EXPECT_EQ(host::element_image(p, 2), 0);
    // The lights only display; they offer nothing to click.
    EXPECT_EQ(host::mouse_rect_count(p), 0);
}

TEST_P(SmallGaugesHost, LampTestOfUnit1LightsOnlyUnit1sUpdateLight) {
    // A simulator folder with its data folder: the state file loads, so no file code holds WARN
    // lit and takes the TEST button.
    std::string tmpl = (std::filesystem::temp_directory_path() / "small_gauges_XXXXXX").string();
    // mkdtemp writes the final name over the X characters in place, so tmpl holds the real folder
    // afterwards.
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    const std::filesystem::path root = tmpl;
    std::filesystem::create_directories(root / "ruvo");
    // SetUp loaded the module without this folder, so it is reset and loaded again with the folder
    // set first.
    host::reset();
    plat::standin::set_sim_root(root.string());
    ASSERT_NO_FATAL_FAILURE(ins_host::LoadWithAcPower(module_));
    ASSERT_GE(host::place_gauge(1, module_ + "!Config"), 0) << host::last_error();
    const int msu1 = Place(2, "MSU1");
    Place(2, "MSU2");
    const int cdu1 = Place(2, "CDU1");
    const int lights = Place(2, "UpdateFlags");
    host::open_window(1);
    host::open_window(2);
    host::frame();
    ins_host::Standby(msu1);

    constexpr char kTestButton[] = "Test & Action/Malfunction Codes Visualization/Clearing";
    ins_host::Click(cdu1, kTestButton);
    host::frame();
    EXPECT_EQ(host::element_image(lights, 1), 1) << "unit 1's light";
    EXPECT_EQ(host::element_image(lights, 2), 0) << "unit 2's light";
    // The lamp test follows the held button: the click above was the press, and the light is read
    // before this release.
    ins_host::Click(cdu1, kTestButton, gauge::kMouseLeftRelease);
    host::run_frames(2);
    EXPECT_EQ(host::element_image(lights, 1), 0);

    // The host is reset before the folder is deleted, so the module no longer runs on it. TearDown
    // resets once more.
    host::reset();
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}

TEST_P(SmallGaugesHost, BatParallelSwitchWithItsCoverAndTheBlockBytes) {
    const int p = Place(2, "BatParallel");
    host::open_window(2);
    host::frame();
    // Image 0 is the closed cover, 1 the open cover with the switch off, and 2 the open cover with
    // the switch on.
    EXPECT_EQ(host::element_image(p, 1), 0);
    // Clicks by pixel position, then runs a frame so that the next image read shows the result.
    auto click = [p](gauge::PixPoint at) {
        EXPECT_TRUE(host::mouse_point(p, at, gauge::kMouseLeftSingle)) << host::last_error();
        host::frame();
    };
    const gauge::PixPoint cover{40, 80};
    const gauge::PixPoint lever{40, 130};

    click(lever);  // cover closed: nothing
    EXPECT_EQ(host::element_image(p, 1), 0);
    // This offset counts from the start of the block, whereas Byte takes a unit number as well.
    EXPECT_EQ(ins_host::Block()[kBatParallelState], 0);
    click(cover);
    EXPECT_EQ(host::element_image(p, 1), 1);
    click(lever);
    EXPECT_EQ(host::element_image(p, 1), 2);
    EXPECT_EQ(ins_host::Block()[kBatParallelState], 1);
    click(cover);  // closing pushes the switch off; the published copy stays
    EXPECT_EQ(host::element_image(p, 1), 0);
    EXPECT_EQ(ins_host::Block()[kBatParallelState], 1);
    click(cover);
    EXPECT_EQ(host::element_image(p, 1), 1) << "the switch is off under the reopened cover";
    // The first click puts the switch on and the second puts it off again. Only the lever changes
    // the published byte, so this is where the 1 left over from closing the cover becomes 0.
    click(lever);
    click(lever);
    EXPECT_EQ(host::element_image(p, 1), 1);
    EXPECT_EQ(ins_host::Block()[kBatParallelState], 0);
}

struct IconCase {
    const char* gauge;
    const char* parameters;
    uint32_t window;  // 0: the icon does nothing
};

// Adds nothing to its base; the separate type makes a suite of its own, which needs its own
// instantiation below.
class PanelIcons : public SmallGaugesHost {};

TEST_P(PanelIcons, EveryIconTogglesTheWindowItsStringNames) {
    // The number is read with leading space, a plus sign and trailing text tolerated, so "+3x"
    // names window 3. No string, no digits, zero, a negative number or one above 2147483647
    // toggles nothing; "2147483648" is the first value too large.
    const IconCase cases[] = {
        {"MsuPanelIcon", "12", 12},    {"MsuPanelIconB", " 7", 7},
        {"MsuPanelIconL", "+3x", 3},   {"CduPanelIcon", "abc", 0},
        {"CduPanelIconB", nullptr, 0}, {"CduPanelIconL", "99999999999999999999", 0},
        {"AdeuPanelIcon", "-4", 0},    {"AdeuPanelIconB", "2147483648", 0},
        {"AdeuPanelIconL", "0", 0},
    };
    std::vector<int> placed;
    // Handles are stored in case order, because the loop below pairs placed[i] with cases[i].
    for (const IconCase& c : cases) placed.push_back(Place(2, c.gauge, c.parameters));
    host::open_window(2);
    host::frame();
    for (size_t i = 0; i < placed.size(); ++i) {
        const IconCase& c = cases[i];
        EXPECT_EQ(host::element_image(placed[i], 0), 0) << c.gauge;
        for (uint32_t event : {gauge::kMouseLeftSingle, gauge::kMouseRightSingle}) {
            // Without clearing, the second button's check would also see the first button's
            // toggle.
            host::clear_window_toggle_log();
            // The icon accepts the click even when its string names no window; only the log tells
            // the two apart.
            ASSERT_TRUE(host::mouse(placed[i], 0, event)) << c.gauge << ": " << host::last_error();
            const std::vector<uint32_t> expected =
                c.window != 0 ? std::vector<uint32_t>{c.window} : std::vector<uint32_t>{};
            EXPECT_EQ(Toggled(), expected) << c.gauge << " " << (c.parameters ? c.parameters : "(none)");
        }
    }
}

class CouplingHost : public ins_host::NavPanelHost {};

TEST_P(CouplingHost, CouplingUnit2LeavesOnlyUnit2CoupledOnEveryPanel) {
    using namespace ins_host;
    const int cdu2 = Place(4, "CDU2");
    const int triple = Place(4, "NavModeTriple");
    const int dual = Place(4, "NavModeDual");
    const int single = Place(4, "NavModeSingle");
    host::open_window(4);
    host::frame();
    // Both units aligned at the parked position and navigating.
    Standby(msu2_);
    Click(msu2_, kMsuPull);
    Click(msu2_, kMsuRight);
    AlignUnit1();
    for (int i = 0; i < 3; ++i) Click(cdu2, kDataSelIncr);
    host::frame();
    for (int cdu : {cdu1_, cdu2}) {
        for (const char* keys : {"245000", "I", "60100000", "I"}) {
            for (const char* k = keys; *k; ++k) {
                Click(cdu, *k == 'I' ? "INSERT Switch/Light"
                                     : (std::string("Numeric Keypad: Digit ") + *k).c_str());
            }
            host::frame();
        }
    }
    Click(msu1_, kMsuRight);
    Click(msu2_, kMsuRight);
    // Waits up to 1200 simulated seconds but stops as soon as both units are in mode 3,
    // navigating. The assertions after it catch a timeout.
    for (int i = 0; i < 1200 && (Mode(1) != 3 || Mode(2) != 3); ++i) Seconds(1.0);
    ASSERT_EQ(Mode(1), 3);
    ASSERT_EQ(Mode(2), 3);

    // Reads all six levers in a fixed order: units 1 to 3 on the triple panel, units 1 and 2 on
    // the dual, unit 1 on the single.
    auto levers = [&] {
        return std::vector<int>{host::element_image(triple, 1), host::element_image(triple, 2),
                                host::element_image(triple, 3), host::element_image(dual, 1),
                                host::element_image(dual, 2),   host::element_image(single, 1)};
    };
    // Unit 1's lever on the single panel couples unit 1: every panel's first lever shows it.
    ASSERT_TRUE(host::mouse(single, 0, gauge::kMouseLeftSingle)) << host::last_error();
    host::frame();
    EXPECT_EQ(levers(), (std::vector<int>{1, 0, 0, 1, 0, 1}));
    EXPECT_EQ(Byte(1, 2058), 1);
    // Unit 2's lever on the dual panel: unit 2 coupled, unit 1 let go.
    ASSERT_TRUE(host::mouse(dual, 1, gauge::kMouseLeftSingle)) << host::last_error();
    host::frame();
    // Unit 2 shows in the second place of the triple and dual panels. The single panel has only
    // unit 1's lever, so it reads 0.
    EXPECT_EQ(levers(), (std::vector<int>{0, 1, 0, 0, 1, 0}));
    EXPECT_EQ(Byte(1, 2058), 0);
    EXPECT_EQ(Byte(2, 2058), 1);
    // Unit 2's lever again, on the triple panel: nobody coupled.
    ASSERT_TRUE(host::mouse(triple, 1, gauge::kMouseLeftSingle)) << host::last_error();
    host::frame();
    EXPECT_EQ(levers(), (std::vector<int>{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Byte(2, 2058), 0);
}

// The parameter is the module's name, from which the fixture loads it and builds gauge names such
// as inscx!MSU1.
INSTANTIATE_TEST_SUITE_P(Modules, CouplingHost, ::testing::Values("inscx", "ins"));
INSTANTIATE_TEST_SUITE_P(Modules, SmallGaugesHost, ::testing::Values("inscx", "ins"));
INSTANTIATE_TEST_SUITE_P(Modules, PanelIcons, ::testing::Values("inscx", "ins"));

}  // namespace
