// The three overhead electrical panels of the built aircraft module on the stand-in host, with the
// systems gauge running the electrical model behind them: the generator switches, the drive
// disconnects, the meter selectors, the ground power cart, the light selector's TEST and the
// overhead lighting, all through placements, mouse events and the elements the host draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/host.h"
#include "platform/standin.h"
#include "tests/aircraft/host_vars.h"

namespace {

constexpr uint32_t kLeft = gauge::kMouseLeftSingle;
constexpr uint32_t kRight = gauge::kMouseRightSingle;
constexpr uint32_t kWheelDown = gauge::kMouseWheelDown;
constexpr uint32_t kWheelUp = gauge::kMouseWheelUp;

// ovhd_gen elements and mouse rows
constexpr int kApuGenOffBus = 2;
// The lamp images are 0 for dark and 2 for bright; these tests leave the light selector at BRIGHT
// or TEST, so the dim image 1 does not occur.
constexpr int kGenOffBus1 = 3;
constexpr int kGenOffBus2 = 4;
constexpr int kBusOff1 = 5;
constexpr int kBusOff2 = 6;
constexpr int kTransferBusOff1 = 7;
constexpr int kTransferBusOff2 = 8;
constexpr int kGroundPowerAvailable = 9;
constexpr int kGroundPowerSwitch = 17;
constexpr int kGenerator1Switch = 18;
// The ON rows are the lower boxes of their pairs: row 1 lies at y 74 under row 2 at y 54, and row
// 3 at y 228 under row 4 at y 208.
constexpr int kGroundPowerOnRow = 1;
constexpr int kGenerator1OnRow = 3;
// A left click on this box asks for the ground power cart.
constexpr int kGroundPowerAvailableRow = 11;

// ovhd_csd elements and mouse rows
constexpr int kLowOilPressure1 = 2;
constexpr int kLowOilPressure2 = 3;
constexpr int kHighOilTemp1 = 4;
constexpr int kHighOilTemp2 = 5;
constexpr int kStandbyPowerOff = 6;
// Guard pictures: 0 is closed, 1 is open.
constexpr int kCsd1Guard = 12;
constexpr int kCsd2Guard = 13;
// One box serves both actions: the right button moves the guard, and the left button asks for the
// disconnect, which takes effect with the guard open.
constexpr int kCsd1Row = 0;

// ovhd_elecmeter elements and mouse rows
constexpr int kDcSelector = 12;
constexpr int kAcSelector = 13;
// Each click here toggles the battery switch.
constexpr int kBatteryRow = 0;

// Runs the real module through the host. A test sets its host variables, calls load(), usually
// passes the start, and then alternates mouse events with frames; lamps and switches are read back
// as element images. The panels show what the model computes, so a result can appear some updates
// after its click.
class OverheadPanels : public ::testing::Test {
protected:
    void SetUp() override {
        // The variables go in after the reset and before a test loads the module, so the initial
        // state already finds the aircraft parked with its masters on.
        host::reset();
        aircraft_test::set_host_var(jet::HostVar::kOnGround, 1);       // on the ground
        aircraft_test::set_host_var(jet::HostVar::kParkingBrake, 1);   // parking brake set
        aircraft_test::set_host_var(jet::HostVar::kBatteryMaster, 1);  // the host's masters on
        aircraft_test::set_host_var(jet::HostVar::kAvionicsMaster, 1);
    }
    void TearDown() override { host::reset(); }

    // The module with its systems and sound gauges and the three panels in the overhead window.
    void load() {
        ASSERT_GE(host::load_module("jetpanel"), 0) << host::last_error();
        // The systems gauge runs the electrical model. Without it the overhead panels would have
        // nothing to change their lamps.
        ASSERT_GE(host::place_gauge(1, "jetpanel!systems"), 0) << host::last_error();
        ASSERT_GE(host::place_gauge(1, "jetpanel!fs2crew_audio"), 0) << host::last_error();
        dimmer_ = host::place_gauge(1, "jetpanel!dimmer", nullptr, 0, 300);
        gen_ = host::place_gauge(2, "jetpanel!ovhd_gen", nullptr, 0, 0);
        csd_ = host::place_gauge(2, "jetpanel!ovhd_csd", nullptr, 260, 0);
        meters_ = host::place_gauge(2, "jetpanel!ovhd_elecmeter", nullptr, 500, 0);
        // The ASSERT macros return from load() itself, which is why it has to be void.
        ASSERT_GE(dimmer_, 0) << host::last_error();
        ASSERT_GE(gen_, 0) << host::last_error();
        ASSERT_GE(csd_, 0) << host::last_error();
        ASSERT_GE(meters_, 0) << host::last_error();
        host::open_window(1);
        host::open_window(2);
    }
    // Past the one-time initial state (the 36th update), which sets running engines' switches.
    void past_the_start() { host::run_frames(40); }

    int image(int placement, int n) const { return host::element_image(placement, n); }
    // Counts the switch sound and leaves other sounds out. The log keeps growing, so a test that
    // expects absolute counts clears it first.
    static int clicks() {
        return static_cast<int>(std::count_if(
            plat::standin::audio_log().begin(), plat::standin::audio_log().end(), [](const auto& call) {
                return call.entry == "FS2_AUDIO_PLAY_SOUND" && call.text == "zk732_toggle_light";
            }));
    }

    // Placement numbers, valid after load(); -1 stands for not placed.
    int dimmer_ = -1;
    int gen_ = -1;
    int csd_ = -1;
    int meters_ = -1;
};

TEST_F(OverheadPanels, TheModuleListsThePanelsAfterTheEprGaugesWithTheirElementsAndBoxes) {
    load();
    const std::vector<std::string> names = host::gauge_names(host::find_module("jetpanel"));
    // The position of a name in the module's list. A missing name gives the list's size and not an
    // error.
    const auto at = [&](const char* name) {
        return std::find(names.begin(), names.end(), name) - names.begin();
    };
    // The engine and fuel instruments, the forward panel's lights, the lights strip, the APU panel and
    // the fuel panel come between.
    EXPECT_GT(at("lights"), at("epr_2"));
    // Needed beside the line above: a missing "lights" would come out as the size, which is also
    // greater than the position of "epr_2".
    EXPECT_LT(at("lights"), static_cast<std::ptrdiff_t>(names.size()));
    EXPECT_EQ(at("ovhd_apu"), at("lights") + 1);
    EXPECT_EQ(at("ovhd_fuel"), at("lights") + 2);
    EXPECT_EQ(at("ovhd_gen"), at("lights") + 3);
    EXPECT_EQ(at("ovhd_csd"), at("lights") + 4);
    EXPECT_EQ(at("ovhd_elecmeter"), at("lights") + 5);
    EXPECT_EQ(host::element_count(gen_), 22);
    EXPECT_EQ(host::element_count(csd_), 17);
    EXPECT_EQ(host::element_count(meters_), 18);

    // One clickable box: its row in the panel's mouse table, its rectangle and the events it
    // takes.
    struct Box {
        int placement;
        int row;
        int x, y, width, height;
        uint32_t events;
    };
    // Shared by the four selector halves, rows 3 to 6 of the meter panel. The selector test below
    // shows them taking left clicks and both wheel directions and refusing right clicks.
    const uint32_t selector = 0x20006000;
    const Box boxes[] = {
        {gen_, 0, 89, 124, 83, 35, kLeft},        {gen_, 1, 116, 74, 29, 20, kLeft},
        {gen_, 2, 116, 54, 29, 20, kLeft},        {gen_, 3, 33, 228, 29, 20, kLeft},
        {gen_, 4, 33, 208, 29, 20, kLeft},        {gen_, 5, 78, 228, 29, 20, kLeft},
        {gen_, 6, 78, 208, 29, 20, kLeft},        {gen_, 7, 152, 228, 29, 20, kLeft},
        {gen_, 8, 152, 208, 29, 20, kLeft},       {gen_, 9, 199, 228, 29, 20, kLeft},
        {gen_, 10, 199, 208, 29, 20, kLeft},      {gen_, 11, 107, 9, 42, 20, kLeft},
        {csd_, 0, 12, 71, 53, 104, 0xA0000000},   {csd_, 1, 155, 71, 53, 104, 0xA0000000},
        {csd_, 2, 78, 48, 84, 34, kLeft},         {csd_, 3, 107, 104, 24, 51, kLeft},
        {meters_, 0, 34, 254, 81, 56, kLeft},     {meters_, 1, 133, 255, 27, 52, kLeft},
        {meters_, 2, 191, 275, 29, 27, kLeft},    {meters_, 3, 24, 191, 31, 62, selector},
        {meters_, 4, 55, 191, 31, 62, selector},  {meters_, 5, 161, 191, 31, 62, selector},
        {meters_, 6, 192, 191, 31, 62, selector},
    };
    // The counts close the table: 12, 4 and 7 rows make the 23 boxes listed, so an additional row
    // in the module fails here.
    EXPECT_EQ(host::mouse_rect_count(gen_), 12);
    EXPECT_EQ(host::mouse_rect_count(csd_), 4);
    EXPECT_EQ(host::mouse_rect_count(meters_), 7);
    for (const Box& b : boxes) {
        SCOPED_TRACE(testing::Message() << host::placement_name(b.placement) << " row " << b.row);
        const gauge::MouseRect* r = host::mouse_rect(b.placement, b.row);
        // Stops the test before the pointer is used below.
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->x, b.x);
        EXPECT_EQ(r->y, b.y);
        EXPECT_EQ(r->width, b.width);
        EXPECT_EQ(r->height, b.height);
        EXPECT_EQ(r->event_mask, b.events);
        EXPECT_EQ(r->cursor, gauge::kCursorHand);
    }
}

TEST_F(OverheadPanels, Generator1ComesOnLineFromTheLowerBoxClickedTwice) {
    // Engine 1 has to stand still during the start, which puts the generators of running engines
    // on line by itself; then there would be nothing left to switch.
    aircraft_test::set_host_var(jet::HostVar::kEngine1N2Percent, 0.0);
    load();
    past_the_start();
    // Engine 1 running: its generator gives power but has no bus, which lost it at the start.
    aircraft_test::set_host_var(jet::HostVar::kEngine1N2Percent, 60.0);
    // GEN OFF BUS 1 needs a turning engine and a bus without its generator. At 60 % the first now
    // holds, and the bus is still dead.
    host::run_frames(2);
    ASSERT_EQ(image(gen_, kGenOffBus1), 2);
    ASSERT_EQ(image(gen_, kBusOff1), 2);

    // Update by update: click, 1, click, 2, 3, 4, 5. The generator comes on line at 3, the second
    // update after the second click, and the switch centres at 5, the fourth after it.
    ASSERT_TRUE(host::mouse(gen_, kGenerator1OnRow, kLeft));
    host::frame();
    ASSERT_TRUE(host::mouse(gen_, kGenerator1OnRow, kLeft));  // the hold count starts again
    host::frame();
    EXPECT_EQ(image(gen_, kGenerator1Switch), 1) << "ON";
    // Two updates have passed since the first click but one since the second, so the second click
    // has replaced the first and the lamp is still lit.
    EXPECT_EQ(image(gen_, kGenOffBus1), 2) << "the model acts at the second update after the click";
    host::frame();
    EXPECT_EQ(image(gen_, kGenOffBus1), 0) << "on line";
    EXPECT_EQ(image(gen_, kBusOff1), 0);
    host::frame();
    // Four updates after the first click. Without the restart the switch would be back at the
    // centre by now.
    EXPECT_EQ(image(gen_, kGenerator1Switch), 1) << "still held: the count restarted at the second click";
    host::frame();
    EXPECT_EQ(image(gen_, kGenerator1Switch), 0) << "back to the centre";
    // The generator has to stay on line long after its switch has sprung back.
    host::run_frames(50);
    EXPECT_EQ(image(gen_, kGenOffBus1), 0);
    EXPECT_EQ(image(gen_, kBusOff1), 0);
    // Dark although generator 2 has no bus: this lamp wants a turning engine. The dead bus shows
    // on BUS OFF 2 instead.
    EXPECT_EQ(image(gen_, kGenOffBus2), 0) << "engine 2 stopped";
    EXPECT_EQ(image(gen_, kBusOff2), 2);
    EXPECT_EQ(image(gen_, kTransferBusOff1), 0) << "both transfer buses on the live bus";
    EXPECT_EQ(image(gen_, kTransferBusOff2), 0);
}

TEST_F(OverheadPanels, TheCsd1GuardSequenceDisconnectsDrive1AndLeavesDrive2Alone) {
    // Both engines turn before the load, so the start itself brings both generators on line.
    aircraft_test::set_host_var(jet::HostVar::kEngine1N2Percent, 60.0);
    aircraft_test::set_host_var(jet::HostVar::kEngine2N2Percent, 60.0);
    load();
    past_the_start();
    // Longer than the 18 updates between two steps of the drives, so the lamps show a computed
    // state.
    host::run_frames(20);
    ASSERT_EQ(image(csd_, kLowOilPressure1), 0);
    ASSERT_EQ(image(csd_, kLowOilPressure2), 0);
    ASSERT_EQ(image(gen_, kBusOff1), 0) << "the start put both generators on line";
    // From here on the clicks are counted from zero.
    plat::standin::audio_log().clear();

    ASSERT_TRUE(host::mouse(csd_, kCsd1Row, kLeft));  // guard closed: only the sound
    EXPECT_EQ(clicks(), 1);
    // Covers at least one step of the drives, so a disconnect wrongly accepted through the closed
    // guard would show.
    host::run_frames(20);
    EXPECT_EQ(image(csd_, kLowOilPressure1), 0);
    EXPECT_EQ(image(csd_, kCsd1Guard), 0);

    ASSERT_TRUE(host::mouse(csd_, kCsd1Row, kRight));  // opens the guard
    host::frame();
    EXPECT_EQ(image(csd_, kCsd1Guard), 1);
    ASSERT_TRUE(host::mouse(csd_, kCsd1Row, kLeft));  // asks for the disconnect
    // Whatever its phase, the step falls once within these 18 updates, so the request has been
    // handled by the end of them.
    host::run_frames(18);                             // the drives' step runs once in 18 updates
    EXPECT_EQ(image(csd_, kLowOilPressure1), 2) << "drive 1 off";
    // GEN OFF BUS stays dark with the drive disconnected, although the generator has left its bus;
    // BUS OFF reports the loss.
    EXPECT_EQ(image(gen_, kGenOffBus1), 0) << "a disconnected drive's generator is not off bus";
    EXPECT_EQ(image(gen_, kBusOff1), 2) << "generator 1 lost with its drive";

    ASSERT_TRUE(host::mouse(csd_, kCsd1Row, kRight));  // closes the guard and clears the request
    // Two steps of the drives with the request cleared: releasing the switch does not reconnect a
    // drive whose engine turns.
    host::run_frames(36);
    EXPECT_EQ(image(csd_, kCsd1Guard), 0);
    EXPECT_EQ(image(csd_, kLowOilPressure1), 2) << "the drive stays off while its engine turns";
    // Left on the closed guard, right to open, left to disconnect, right to close: each made the
    // sound once.
    EXPECT_EQ(clicks(), 4);

    EXPECT_EQ(image(csd_, kCsd2Guard), 0);
    EXPECT_EQ(image(csd_, kLowOilPressure2), 0);
    EXPECT_EQ(image(gen_, kBusOff2), 0);

    // Engine 1 stopped on the ground: the drive reconnects, its switch being released, and stays
    // connected when the engine runs again.
    aircraft_test::set_host_var(jet::HostVar::kEngine1N2Percent, 0.0);
    // One step of the drives has to see the engine stopped, as that is when the drive reconnects.
    host::run_frames(18);
    // Below 30 % the lamp is lit whether or not the drive is connected, so the engine has to run
    // again before the dark lamp proves the reconnection.
    aircraft_test::set_host_var(jet::HostVar::kEngine1N2Percent, 60.0);
    host::run_frames(36);
    EXPECT_EQ(image(csd_, kLowOilPressure1), 0);
}

TEST_F(OverheadPanels, TheMeterSelectorsStepByClickAndWheelAndStopSilentlyAtTheirEnds) {
    load();
    host::frame();
    struct Selector {
        // Each selector is split into two boxes. A left click steps down on the left box and up on
        // the right one; the wheel steps by its own direction on both.
        int left_row;
        int right_row;
        int picture;
    };
    for (const Selector& s : {Selector{3, 4, kDcSelector}, Selector{5, 6, kAcSelector}}) {
        SCOPED_TRACE(testing::Message() << "rows " << s.left_row << ", " << s.right_row);
        // The expected counts below begin at zero for each selector.
        plat::standin::audio_log().clear();
        struct Step {
            int row;
            uint32_t event;
            // The picture after the step, and below it the sounds counted since the log was
            // cleared, not those of this step alone.
            int position;
            int clicks;
        };
        // Positions run from 0 to 6. The first three steps push against 0 and leave position and
        // count at 0. Near the end, three more pushes at 6 stay at 6 with 10 sounds, and the
        // closing wheel down gives 5 and the eleventh.
        const Step steps[] = {
            {s.left_row, kLeft, 0, 0},       {s.left_row, kWheelDown, 0, 0},  {s.right_row, kWheelDown, 0, 0},
            {s.left_row, kWheelUp, 1, 1},    {s.right_row, kLeft, 2, 2},      {s.right_row, kWheelUp, 3, 3},
            {s.right_row, kWheelDown, 2, 4}, {s.left_row, kLeft, 1, 5},       {s.right_row, kLeft, 2, 6},
            {s.right_row, kLeft, 3, 7},      {s.right_row, kLeft, 4, 8},      {s.right_row, kLeft, 5, 9},
            {s.right_row, kLeft, 6, 10},     {s.right_row, kLeft, 6, 10},     {s.left_row, kWheelUp, 6, 10},
            {s.right_row, kWheelUp, 6, 10},  {s.left_row, kWheelDown, 5, 11},
        };
        int n = 0;
        for (const Step& step : steps) {
            // True even at an end stop: it tells that the box takes this event, not that the
            // selector moved.
            ASSERT_TRUE(host::mouse(meters_, step.row, step.event)) << host::last_error();
            host::frame();
            ++n;
            EXPECT_EQ(image(meters_, s.picture), step.position) << "step " << n;
            EXPECT_EQ(clicks(), step.clicks) << "step " << n;
        }
        EXPECT_FALSE(host::mouse(meters_, s.left_row, kRight)) << "no right clicks";
    }
}

TEST_F(OverheadPanels, TheResidualVoltsSwitchHasNoPictureAndShowsAGeneratorsOffLoadVolts) {
    aircraft_test::set_host_var(jet::HostVar::kEngine1N2Percent, 60.0);
    aircraft_test::set_host_var(jet::HostVar::kEngine2N2Percent, 60.0);
    load();
    past_the_start();
    // The unlit copy is enough, since both copies of a needle report the same value whichever is
    // visible.
    constexpr int kAcVoltsUnlit = 9;
    constexpr int kResidualVoltsRow = 2;
    constexpr int kAcSelectorRightRow = 6;
    // From position 0, two clicks on the right half reach position 2.
    ASSERT_TRUE(host::mouse(meters_, kAcSelectorRightRow, kLeft));
    ASSERT_TRUE(host::mouse(meters_, kAcSelectorRightRow, kLeft));  // GEN 1
    host::run_frames(36);
    EXPECT_DOUBLE_EQ(host::element_value(meters_, kAcVoltsUnlit), 28.0);
    // The residual volts switch toggles: this click takes the reading from 28 to 26, and the next
    // one brings it back to 28.
    ASSERT_TRUE(host::mouse(meters_, kResidualVoltsRow, kLeft));
    host::run_frames(36);
    EXPECT_DOUBLE_EQ(host::element_value(meters_, kAcVoltsUnlit), 26.0);
    ASSERT_TRUE(host::mouse(meters_, kResidualVoltsRow, kLeft));
    host::run_frames(36);
    EXPECT_DOUBLE_EQ(host::element_value(meters_, kAcVoltsUnlit), 28.0);
    // With no picture to read, the switch is checked by its absence: 191, 275 is the corner of its
    // box, row 2 of the panel, and no element may start there.
    for (int n = 0; n < host::element_count(meters_); ++n) {
        const gauge::Element* e = host::element(meters_, n);
        EXPECT_FALSE(e->x == 191 && e->y == 275) << "no picture at the residual volts box";
    }
}

TEST_F(OverheadPanels, TheCartComesAfterTheDelayOnTheGroundWithTheBrakeSetAndNotInTheAir) {
    load();
    past_the_start();
    ASSERT_EQ(image(gen_, kGroundPowerAvailable), 0);
    ASSERT_TRUE(host::mouse(gen_, kGroundPowerAvailableRow, kLeft));
    // With the next frame this makes 540 updates, which is 30 seconds at 18 updates a second. The
    // two checks around that frame pin the delay to a single update.
    host::run_frames(539);
    EXPECT_EQ(image(gen_, kGroundPowerAvailable), 0);
    host::frame();
    EXPECT_EQ(image(gen_, kGroundPowerAvailable), 2) << "30 seconds after the click";
    EXPECT_EQ(image(gen_, kBusOff1), 2) << "available, not yet on the buses";

    ASSERT_TRUE(host::mouse(gen_, kGroundPowerOnRow, kLeft));
    // The model acts on the switch at the second update after the click.
    host::run_frames(2);
    EXPECT_EQ(image(gen_, kGroundPowerSwitch), 1);
    // The light goes out with the cart still connected, because it now feeds both buses.
    EXPECT_EQ(image(gen_, kGroundPowerAvailable), 0) << "on both buses";
    EXPECT_EQ(image(gen_, kBusOff1), 0);
    EXPECT_EQ(image(gen_, kBusOff2), 0);
    EXPECT_EQ(image(gen_, kTransferBusOff1), 2) << "the transfer buses follow at the next update";
    // The third update after the click. The transfer buses take their supply from the main buses
    // one update late.
    host::frame();
    EXPECT_EQ(image(gen_, kTransferBusOff1), 0);
    EXPECT_EQ(image(gen_, kTransferBusOff2), 0);
    EXPECT_EQ(image(csd_, kStandbyPowerOff), 0);
    // The fourth update, at which the switch returns to the centre, as the generator switch does.
    host::frame();
    EXPECT_EQ(image(gen_, kGroundPowerSwitch), 0) << "the switch springs back";

    // Released brake: the cart goes at once.
    aircraft_test::set_host_var(jet::HostVar::kParkingBrake, 0);
    // Here the dark AVAILABLE light means that the cart is gone: the main bus is dead at the same
    // update.
    host::frame();
    EXPECT_EQ(image(gen_, kBusOff1), 2);
    EXPECT_EQ(image(gen_, kGroundPowerAvailable), 0);
}

TEST_F(OverheadPanels, InTheAirOrWithoutTheBrakeTheGroundPowerLightAsksForNothing) {
    // Each pair breaks one of the two requirements and meets the other, so either one alone has to
    // block the cart.
    for (const auto& [on_ground, brake] : {std::pair{0.0, 1.0}, std::pair{1.0, 0.0}}) {
        SCOPED_TRACE(testing::Message() << "on ground " << on_ground << ", brake " << brake);
        // SetUp ran once for both pairs, so the second needs its own fresh host and module, and
        // its variables set again.
        host::reset();
        aircraft_test::set_host_var(jet::HostVar::kOnGround, on_ground);
        aircraft_test::set_host_var(jet::HostVar::kBatteryMaster, 1);
        aircraft_test::set_host_var(jet::HostVar::kAvionicsMaster, 1);
        load();
        past_the_start();
        // Set after the start and given one frame, so the model knows the brake's state when the
        // click arrives.
        aircraft_test::set_host_var(jet::HostVar::kParkingBrake, brake);
        host::frame();
        ASSERT_TRUE(host::mouse(gen_, kGroundPowerAvailableRow, kLeft));
        aircraft_test::set_host_var(jet::HostVar::kParkingBrake,
                                    1);  // a brake set after the click brings no cart either
        // More than the 540 updates a cart takes, so a request accepted at the click or by the
        // later brake would have delivered by now.
        host::run_frames(600);
        EXPECT_EQ(image(gen_, kGroundPowerAvailable), 0);
        ASSERT_TRUE(host::mouse(gen_, kGroundPowerOnRow, kLeft));
        // Twice the two updates the model needs to act on the switch, so a bus still dead means
        // that there was no cart to connect.
        host::run_frames(4);
        EXPECT_EQ(image(gen_, kBusOff1), 2);
    }
}

TEST_F(OverheadPanels, AtTestEveryLampIsBrightWithALiveLampBusAndDarkWithADeadOne) {
    load();
    past_the_start();
    // Built after load(), because the placement numbers are assigned there. It lists the eight
    // lamps of the generator panel and the five of the drive panel.
    const std::vector<std::pair<int, int>> lamps = {
        {gen_, kApuGenOffBus},    {gen_, kGenOffBus1},
        {gen_, kGenOffBus2},      {gen_, kBusOff1},
        {gen_, kBusOff2},         {gen_, kTransferBusOff1},
        {gen_, kTransferBusOff2}, {gen_, kGroundPowerAvailable},
        {csd_, kLowOilPressure1}, {csd_, kLowOilPressure2},
        {csd_, kHighOilTemp1},    {csd_, kHighOilTemp2},
        {csd_, kStandbyPowerOff},
    };
    // Cold and dark on the battery: BUS OFF and the drives' LOW OIL PRESSURE lit, others dark.
    EXPECT_EQ(image(gen_, kBusOff1), 2);
    // The generator has no bus either, but its engine stands still, so this lamp is dark before
    // TEST and has to light through it.
    EXPECT_EQ(image(gen_, kGenOffBus1), 0);
    EXPECT_EQ(image(csd_, kHighOilTemp1), 0);

    // Row 0 of the dimmer steps the light selector towards TEST, and row 1 steps it back.
    ASSERT_TRUE(host::mouse(dimmer_, 0, kLeft));  // BRIGHT to TEST
    host::frame();
    for (const auto& [placement, lamp] : lamps)
        EXPECT_EQ(image(placement, lamp), 2) << host::placement_name(placement) << " " << lamp;

    // The selector stays at TEST, so the dark lamps come from the dead lamp bus alone.
    ASSERT_TRUE(host::mouse(meters_, kBatteryRow, kLeft));  // battery off: the lamp bus dies
    host::frame();
    for (const auto& [placement, lamp] : lamps)
        EXPECT_EQ(image(placement, lamp), 0) << host::placement_name(placement) << " " << lamp;

    ASSERT_TRUE(host::mouse(meters_, kBatteryRow, kLeft));  // and on again
    host::frame();
    // TEST was still selected while the power was away, so the lamps return bright without another
    // click on the selector.
    for (const auto& [placement, lamp] : lamps)
        EXPECT_EQ(image(placement, lamp), 2) << host::placement_name(placement) << " " << lamp;
    ASSERT_TRUE(host::mouse(dimmer_, 1, kLeft));  // back to BRIGHT
    host::frame();
    // Back at BRIGHT the lamps follow their conditions again: the dead transfer bus lights its
    // lamp, and HIGH OIL TEMP below goes dark.
    EXPECT_EQ(image(gen_, kTransferBusOff1), 2);
    EXPECT_EQ(image(gen_, kApuGenOffBus), 2) << "the APU runs, off the buses";
    EXPECT_EQ(image(csd_, kHighOilTemp2), 0);
}

TEST_F(OverheadPanels, WithPanelLightsOnAndPowerThePanelsShowTheirLitOverlayAndNeedles) {
    // Has to be set before the load: the start takes the overhead switch from it.
    aircraft_test::set_host_var(jet::HostVar::kPanelLightsOn,
                                1);  // the host's panel lights: the overhead lighting switch on at the start
    aircraft_test::set_host_var(jet::HostVar::kEngine1N2Percent, 60.0);
    aircraft_test::set_host_var(jet::HostVar::kEngine2N2Percent, 60.0);
    load();
    past_the_start();
    // The elements shown with the lighting on and those shown with it off. The lit sets begin with
    // the overlay, element 1, which has no unlit counterpart.
    struct Copies {
        int placement;
        std::vector<int> lit;
        std::vector<int> unlit;
    };
    const Copies panels[] = {
        {gen_, {1, 10, 12}, {11, 13}}, {csd_, {1, 8, 10}, {7, 9}}, {meters_, {1, 2, 4, 6, 8}, {3, 5, 7, 9}}};
    for (const Copies& p : panels) {
        for (int n : p.lit) EXPECT_FALSE(host::element_hidden(p.placement, n)) << n;
        for (int n : p.unlit) EXPECT_TRUE(host::element_hidden(p.placement, n)) << n;
    }
    // The generators on line carry the load: the ammeters read it on the lit copies.
    host::run_frames(60);
    // The limit of 10 separates a loaded generator from an idle one; the exact load is not the
    // point here.
    EXPECT_GT(host::element_value(gen_, 10), 10.0);
    EXPECT_GT(host::element_value(gen_, 12), 10.0);

    // Both engines stopped: the panels lose power and go back to their unlit copies.
    aircraft_test::set_host_var(jet::HostVar::kEngine1N2Percent, 0.0);
    aircraft_test::set_host_var(jet::HostVar::kEngine2N2Percent, 0.0);
    // The lighting switch has not been touched, so what turns the copies round is the loss of
    // panel power.
    host::run_frames(2);
    for (const Copies& p : panels) {
        for (int n : p.lit) EXPECT_TRUE(host::element_hidden(p.placement, n)) << n;
        for (int n : p.unlit) EXPECT_FALSE(host::element_hidden(p.placement, n)) << n;
    }
}

}  // namespace
