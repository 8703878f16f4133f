// The radio pedestal through its gauge, element and mouse callbacks: the COM heads' kept standby,
// grid stepping and transfer, the NAV knobs' limits, ADF tuning words, the audio panels'
// reconciliation with the host, the settle counters and the DME hold capture read by the RMI.
#include "aircraft/flight_instruments/radio1.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/host_link.h"
#include "aircraft/engine_panels/lamps.h"
#include "aircraft/flight_instruments/rmi.h"
#include "tests/aircraft/fake_panel.h"
#include "tests/aircraft_pedestal/pedestal_fixture.h"

namespace fake {
// Lives in the namespace of KeyEvent because comparing vectors of events finds this operator by
// argument lookup; in the unnamed namespace below, the vector comparison would not find it.
bool operator==(const KeyEvent& a, const KeyEvent& b) {
    return a.id == b.id && a.value == b.value;
}
// GoogleTest finds this by the same lookup and prints a failed event as its id with the value in
// brackets instead of raw bytes.
void PrintTo(const KeyEvent& e, std::ostream* os) {
    *os << e.id << "(" << e.value << ")";
}
}  // namespace fake

namespace {

using namespace jet;
using lamps_test::played;

constexpr uint32_t L = gauge::kMouseLeftSingle;
constexpr uint32_t R = gauge::kMouseRightSingle;
constexpr uint32_t WD = gauge::kMouseWheelDown;
constexpr uint32_t WU = gauge::kMouseWheelUp;

// Each test sets host variables or FSUIPC bytes, presses a click box, then runs Update() for the
// logic alone or Draw() for the face as well. Results are read back from the sent events, the
// FSUIPC space, the shared radio state or the elements.
class Radio1 : public pedestal_test::PedestalTest {
protected:
    void SetUp() override {
        PedestalTest::SetUp();
        // The panel's state is global, so it is emptied before pre-install fills it from the host;
        // the other way round would wipe what pre-install took.
        radio1_state = {};
        Power(28);
        // Frequencies are BCD without their leading 1: 0x1095 is 110.95 MHz and 0x2150 is 121.50
        // MHz. They are set before pre-install, which reads the standby and ADF 2 values.
        fake::set_var(HostVar::kNav1FrequencyBcd, 0x1095);
        fake::set_var(HostVar::kCom1ActiveBcd, 0x2150);
        fake::set_var(HostVar::kComStandbyBcd, 0x2345);
        fake::set_var(HostVar::kAdf2FrequencyKhz, 379.5);
        radio1_gauge.callback(&radio1_gauge, gauge::kPreInstall, 0);
        // Drops whatever the installation sent, so a test sees only the events it causes itself.
        fake::panel().events.clear();
    }
    // Runs pre-update only, which is where the toggles are compared with the host and the settle
    // counters advance. No element gets a new value here.
    static void Update(int frames = 1) {
        for (int f = 0; f < frames; ++f) radio1_gauge.callback(&radio1_gauge, gauge::kPreUpdate, 0);
    }
    // The face lists every other element in index order.
    static gauge::Element* Element(int n) {
        // Element 0 is the head of the list and its `next` array starts at element 1, so
        // Element(3) is next[2]. The index is not checked and must stay below kRadio1ElementCount.
        return n == 0 ? radio1_gauge.elements : radio1_gauge.elements->next[n - 1];
    }
    // One frame: pre-update, pre-draw, then the value callback of every shown element.
    static void Draw(int frames = 1) {
        for (int f = 0; f < frames; ++f) {
            radio1_gauge.callback(&radio1_gauge, gauge::kPreUpdate, 0);
            radio1_gauge.callback(&radio1_gauge, gauge::kPreDraw, 0);
            for (int n = 0; n < kRadio1ElementCount; ++n) {
                gauge::Element* e = Element(n);
                // A hidden element is skipped and keeps the value of its last shown frame, so
                // Value() and Window() tell something current only for elements that are visible.
                if ((e->image_flags & gauge::kImageHidden) == 0 && e->callback != nullptr)
                    e->value = e->callback(e);
            }
        }
    }
    // This overload hides the base class's Click, hence the qualified call. The event defaults to
    // a single left press.
    static void Click(int box, uint32_t event = L) { PedestalTest::Click(radio1_gauge, box, event); }
    static bool Hidden(int n) { return (Element(n)->image_flags & gauge::kImageHidden) != 0; }
    static double Value(int n) { return Element(n)->value; }
    // The five drums of a window from the left: the leading 1 and four digits.
    static std::vector<double> Window(int first) {
        // A window showing 121.50 reads back as 1, 2, 1, 5, 0. `first` is the index of its
        // leftmost drum, and the five must be neighbours.
        std::vector<double> out;
        for (int k = 0; k < 5; ++k) out.push_back(Value(first + k));
        return out;
    }
    // Returns a copy, so clearing the panel's list afterwards does not change events already
    // fetched.
    static std::vector<fake::KeyEvent> Events() { return fake::panel().events; }
    static void ClearEvents() { fake::panel().events.clear(); }
    template <class T>
    static void Put(uint32_t offset, T value) {
        // T sets how many bytes are written, so calls name the type: the NAV 1 elevation takes two
        // bytes at 0x088A, the NAV 2 elevation four at 0x083C.
        std::memcpy(plat::standin::fsuipc_space() + offset, &value, sizeof value);
    }
    template <class T>
    static T At(uint32_t offset) {
        T v{};
        std::memcpy(&v, plat::standin::fsuipc_space() + offset, sizeof v);
        return v;
    }
};

TEST(RebaseDigits, ReadsTheDigitsOfOneBaseInAnother) {
    struct Case {
        int32_t value, from, to, expected;
    };
    // The digits stay and only the base changes: 0x1895 has the hex digits 1, 8, 9, 5, and read as
    // decimal they make 1895. Five digits and zero go through as well.
    const Case cases[] = {
        {0x1895, 16, 10, 1895}, {1895, 10, 16, 0x1895},   {0, 16, 10, 0},
        {0x2150, 16, 10, 2150}, {16000, 10, 16, 0x16000}, {7, 10, 16, 7},
    };
    for (const Case& c : cases) EXPECT_EQ(rebase_digits(c.value, c.from, c.to), c.expected) << c.value;
}

TEST(ComStandby, KhzStepsKeepThe25KhzGridAndWrapWithinTheMhz) {
    struct Case {
        int32_t from;
        int direction;
        int32_t expected;
    };
    // Values are the last four digits shown, so 1897 stands for 118.975 and the 25 kHz steps end
    // in 0, 2, 5 and 7. Stepping up from 1897 gives 1800, not 1900: the MHz do not carry.
    const Case cases[] = {
        {1897, +1, 1800}, {1800, -1, 1897}, {1805, -1, 1802}, {1802, -1, 1800},
        {1800, +1, 1802}, {1802, +1, 1805}, {1805, +1, 1807}, {1807, +1, 1810},
        {1810, -1, 1807}, {2397, +1, 2300}, {3697, +1, 3600},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.direction > 0 ? com_standby_khz_up(c.from) : com_standby_khz_down(c.from), c.expected)
            << c.from << " " << c.direction;
    // 40 steps up come round to the start, every one on the grid.
    int32_t v = 2300;
    // Forty steps of 25 kHz make one MHz, so the walk must visit the whole grid of 123 MHz and end
    // where it began.
    for (int i = 0; i < 40; ++i) {
        v = com_standby_khz_up(v);
        const int32_t last = v % 10;
        EXPECT_TRUE(last == 0 || last == 2 || last == 5 || last == 7) << v;
        EXPECT_EQ(v / 100, 23) << v;
    }
    EXPECT_EQ(v, 2300);
}

TEST(ComStandby, MhzStepsStopAt118And136AndHostValuesOffTheGridSnapDown) {
    // A MHz step adds or takes 100 and leaves the kHz digits alone. At 136 or 118 the value comes
    // back unchanged.
    EXPECT_EQ(com_standby_mhz_up(3545), 3645);
    EXPECT_EQ(com_standby_mhz_up(3645), 3645);
    EXPECT_EQ(com_standby_mhz_down(1945), 1845);
    EXPECT_EQ(com_standby_mhz_down(1845), 1845);
    // The last digit drops to the nearest of 0, 2, 5 or 7 at or below it, so 2344 becomes 2342 and
    // 2349 becomes 2347. Values already on the grid stay.
    const int32_t off_grid[][2] = {{2341, 2340}, {2343, 2342}, {2344, 2342}, {2346, 2345},
                                   {2348, 2347}, {2349, 2347}, {2347, 2347}, {2350, 2350}};
    for (const auto& c : off_grid) EXPECT_EQ(com_standby_on_grid(c[0]), c[1]) << c[0];
}

TEST(AdfTuning, Adf2StaysWithin200And1600Khz) {
    struct Case {
        // Tenths of a kHz in two parts: `hundreds` is a multiple of 100 and `fraction` runs from 0
        // to 95 in fives. 379.5 kHz is 3700 and 95.
        int32_t hundreds, fraction;
        bool ten;
        int direction;
        int32_t total;
    };
    // A step that would leave the band is refused whole, not clipped: 205.0 kHz less 10 stays at
    // 205.0. Within the band the parts carry and borrow, so 3700 and 95 plus a half kHz is 3800
    // and 0.
    const Case cases[] = {
        {2000, 0, false, -1, 2000},   {2000, 5, false, -1, 2000},  {15900, 95, false, +1, 16000},
        {16000, 0, false, +1, 16000}, {3700, 95, false, +1, 3800}, {3800, 0, false, -1, 3795},
        {2000, 0, true, -1, 2000},    {2000, 50, true, -1, 2050},  {15900, 50, true, +1, 15950},
        {15900, 0, true, +1, 16000},  {3700, 95, true, -1, 3695},
    };
    for (const Case& c : cases) {
        // The step functions change both parts in place, so they work on copies of the constant
        // case.
        int32_t h = c.hundreds, f = c.fraction;
        if (c.ten)
            adf2_ten_khz_step(h, f, c.direction);
        else
            adf2_half_khz_step(h, f, c.direction);
        EXPECT_EQ(h + f, c.total) << c.hundreds << "+" << c.fraction;
        EXPECT_EQ(h % 100, 0);
        EXPECT_TRUE(f >= 0 && f <= 95 && f % 5 == 0);
    }
}

TEST(AdfTuning, WordsAreTheBcdOfTheWholeKhzAndTheExtension) {
    struct Case {
        int32_t tenths;
        uint16_t bcd, extension;
    };
    // The first word holds the last three whole kHz digits in BCD. The extension holds the tenths,
    // plus 256 for a leading thousand: 1000.5 kHz gives 0x0000 and 256 + 5 = 261.
    const Case cases[] = {
        {3795, 0x0379, 5}, {2000, 0x0200, 0}, {16000, 0x0600, 256}, {10005, 0x0000, 261}, {9990, 0x0999, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(adf_bcd_word(c.tenths), c.bcd) << c.tenths;
        EXPECT_EQ(adf_extension_word(c.tenths), c.extension) << c.tenths;
    }
    // ADF 1 steps work on the frequency in kHz with the same limits: 205 less 10 would be 195,
    // below 200, so it stays, while 210 may go to exactly 200.
    EXPECT_EQ(adf1_ten_khz_step(205.0, -1), 205.0);
    EXPECT_EQ(adf1_ten_khz_step(210.0, -1), 200.0);
    EXPECT_EQ(adf1_ten_khz_step(1595.5, +1), 1595.5);
    EXPECT_EQ(adf1_ten_khz_step(1590.0, +1), 1600.0);
    EXPECT_EQ(adf1_half_khz_step(200.0, -1), 200.0);
    EXPECT_EQ(adf1_half_khz_step(1599.5, +1), 1600.0);
    EXPECT_EQ(adf1_half_khz_step(1600.0, +1), 1600.0);
}

TEST_F(Radio1, TransferHandsTheKeptStandbyToTheHostAndSwapsTheWindows) {
    // The kept standby is a plain decimal number, while the host variable and the event value are
    // BCD; the transfer has to convert in both directions.
    radio1_state.com1_standby = 2345;
    Draw();
    EXPECT_EQ(Window(kRadio1Com1Digits), (std::vector<double>{1, 2, 1, 5, 0})) << "left: the host's";
    EXPECT_EQ(Window(kRadio1Com1Digits + 5), (std::vector<double>{1, 2, 3, 4, 5})) << "right: kept";

    // One press sends the kept standby to the host, keeps the host's old active frequency as the
    // new standby and flips which window is which.
    Click(kRadio1Com1TransferBox);
    EXPECT_EQ(Events(), (std::vector<fake::KeyEvent>{{kEventCom1Transfer, 0x2345}}));
    EXPECT_EQ(radio1_state.com1_standby, 2150);
    EXPECT_EQ(radio1_state.com1_transfer, 1);
    EXPECT_EQ(played().back().cue, std::string(kCueRotaryClick));
    // The fake host does not act on events, so the test plays its part. The windows then show the
    // same digits as before, since the frequencies and the roles of the windows have both changed
    // places.
    fake::set_var(HostVar::kCom1ActiveBcd, 0x2345);  // the host takes it
    Draw();
    EXPECT_EQ(Window(kRadio1Com1Digits), (std::vector<double>{1, 2, 1, 5, 0})) << "left: kept now";
    EXPECT_EQ(Window(kRadio1Com1Digits + 5), (std::vector<double>{1, 2, 3, 4, 5})) << "right: the host's";
    EXPECT_TRUE(Hidden(kRadio1Com1LeftLamp));
    EXPECT_FALSE(Hidden(kRadio1Com1RightLamp));
}

TEST_F(Radio1, KnobsUnderTheStandbyWindowEditTheKeptStandbyAndUnderTheActiveOneSendEvents) {
    // With the transfer flag at 0 the right window is the standby. Boxes 0 and 1 are the left
    // window's MHz and kHz knobs, 2 and 3 the right window's.
    radio1_state.com2_standby = 1897;
    fake::set_var(HostVar::kCom2ActiveBcd, 0x1850);
    Update();
    Click(kRadio1Com2KnobBoxes + 3, R);  // right window kHz up
    EXPECT_EQ(radio1_state.com2_standby, 1800);
    Click(kRadio1Com2KnobBoxes + 3, WD);
    EXPECT_EQ(radio1_state.com2_standby, 1897);
    Click(kRadio1Com2KnobBoxes + 2, WU);  // MHz up
    EXPECT_EQ(radio1_state.com2_standby, 1997);
    EXPECT_TRUE(Events().empty());

    struct Case {
        int box;
        uint32_t event;
        double active;
        std::vector<fake::KeyEvent> sent;
    };
    // At the ends of the band the MHz knob sends nothing. The kHz knob still sends its event at 00
    // and 97, leaving the wrap to the host, and a repeat from a held button does nothing here.
    const std::vector<Case> cases = {
        {0, L, 0x1850, {}},                        // MHz - at 118
        {0, L, 0x1950, {{kEventCom2MhzDown, 0}}},  // MHz - at 119
        {0, R, 0x3650, {}},                        // MHz + at 136
        {0, WU, 0x3550, {{kEventCom2MhzUp, 0}}},   // MHz + at 135
        {1, L, 0x1800, {{kEventCom2KhzDown, 0}}},
        {1, R, 0x1897, {{kEventCom2KhzUp, 0}}},
        {1, gauge::kMouseRepeat, 0x1800, {}},
    };
    for (const Case& c : cases) {
        ClearEvents();
        fake::set_var(HostVar::kCom2ActiveBcd, c.active);
        // The update brings the new active frequency into the gauge before the press, since the
        // limit is judged on that value.
        Update();
        Click(kRadio1Com2KnobBoxes + c.box, c.event);
        EXPECT_EQ(Events(), c.sent) << c.box << " " << c.active;
    }
    EXPECT_EQ(radio1_state.com2_standby, 1997) << "the active window's knobs leave it";
}

TEST_F(Radio1, Com1MhzDownStopsAt118InEitherWindow) {
    for (const int transfer : {0, 1}) {
        radio1_state.com1_transfer = transfer;
        fake::set_var(HostVar::kCom1ActiveBcd, 0x1800);
        Update();
        ClearEvents();
        // The active window moves with the transfer flag: the left MHz knob is box 0, the right
        // one box 2. The limit has to follow it, or one of the two would tune below 118.
        Click(kRadio1Com1KnobBoxes + (transfer == 0 ? 0 : 2), L);
        EXPECT_TRUE(Events().empty()) << transfer;
    }
}

TEST_F(Radio1, NavKnobsKeepTheBandAndEveryPressClearsTheGlideslopeCancel) {
    struct Case {
        int box;  // 0 MHz -, 1 MHz +, 2 fraction -, 3 fraction +
        double frequency;
        std::vector<fake::KeyEvent> sent;
    };
    // Three of the limits send nothing, but MHz down at 108 sends kEventNoAction. The fraction
    // stops at 00 and 95 instead of wrapping as the COM kHz do.
    const std::vector<Case> cases = {
        {0, 0x0800, {{kEventNoAction, 0}}},
        {0, 0x0900, {{kEventNav1MhzDown, 0}}},
        {1, 0x1750, {}},
        {1, 0x1650, {{kEventNav1MhzUp, 0}}},
        {2, 0x1000, {}},
        {2, 0x1005, {{kEventNav1FractionDown, 0}}},
        {3, 0x1095, {}},
        {3, 0x1090, {{kEventNav1FractionUp, 0}}},
    };
    for (const Case& c : cases) {
        // Set again for each case, so that a press refused at a limit is also shown to clear it.
        aural_effects.glideslope_cancelled = 1;
        fake::set_var(HostVar::kNav1FrequencyBcd, c.frequency);
        Update();
        ClearEvents();
        Click(kRadio1Nav1KnobBoxes + c.box, L);
        EXPECT_EQ(Events(), c.sent) << c.box << " " << c.frequency;
        EXPECT_EQ(aural_effects.glideslope_cancelled, 0);
    }
    // NAV 2 has its own events.
    fake::set_var(HostVar::kNav2FrequencyBcd, 0x1090);
    Update();
    ClearEvents();
    // A held button's repeat steps the NAV knobs, unlike the COM knobs, where it is ignored.
    Click(kRadio1Nav2KnobBoxes + 3, gauge::kMouseRepeat);
    EXPECT_EQ(Events(), (std::vector<fake::KeyEvent>{{kEventNav2FractionUp, 0}}));
}

TEST_F(Radio1, NavDigitsShowTheHostFrequencyLitOrUnlit) {
    fake::set_var(HostVar::kNav1FrequencyBcd, 0x0895);
    // Each window has two sets of drums in the same place: unlit first, lit five elements later.
    // The gate picks the set that shows.
    display_gates.pedestal_display_gate = 0;
    Draw();
    EXPECT_EQ(Window(kRadio1Nav1Digits), (std::vector<double>{1, 0, 8, 9, 5}));
    EXPECT_FALSE(Hidden(kRadio1Nav1Digits));
    EXPECT_TRUE(Hidden(kRadio1Nav1Digits + 5));
    display_gates.pedestal_display_gate = 1;
    Draw();
    EXPECT_TRUE(Hidden(kRadio1Nav1Digits));
    EXPECT_FALSE(Hidden(kRadio1Nav1Digits + 5));
    EXPECT_FALSE(Hidden(kRadio1PedestalOverlay));
    // Without power the unlit drums come back although the gate is still 1.
    Power(0);
    Draw();
    EXPECT_FALSE(Hidden(kRadio1Nav1Digits));
    EXPECT_TRUE(Hidden(kRadio1PedestalOverlay));
}

TEST_F(Radio1, Adf2TuningWritesBothWordsInOneExchange) {
    // 379.5 kHz from the host was split at pre-install into 3700 and 95.
    EXPECT_EQ(radio1_state.adf2_hundreds + radio1_state.adf2_fraction, 3795) << "from the host at install";
    radio1_state.adf2_hundreds = 2000;
    radio1_state.adf2_fraction = 0;
    plat::standin::clear_fsuipc_log();
    // Already at 200 kHz, so the step is refused, yet the press still writes both words. That is
    // why the log below holds four writes for two presses.
    Click(kRadio1Adf2HalfKhzBox, L);
    EXPECT_EQ(radio1_state.adf2_hundreds + radio1_state.adf2_fraction, 2000);
    radio1_state.adf2_hundreds = 15900;
    radio1_state.adf2_fraction = 95;
    Click(kRadio1Adf2HalfKhzBox, R);
    EXPECT_EQ(radio1_state.adf2_hundreds + radio1_state.adf2_fraction, 16000);
    EXPECT_EQ(At<uint16_t>(0x02D4), 0x0600);
    EXPECT_EQ(At<uint16_t>(0x02D6), 256);
    std::vector<uint32_t> exchanges;
    for (const plat::standin::FsuipcRequest& r : plat::standin::fsuipc_log())
        if (r.write && (r.offset == 0x02D4 || r.offset == 0x02D6)) exchanges.push_back(r.exchange);
    ASSERT_EQ(exchanges.size(), 4u);
    // Both words of one press must travel together. Going from 1599.5 to 1600 changes 0x0599 and
    // 261 into 0x0600 and 256; one new word beside one old word would be another frequency.
    EXPECT_EQ(exchanges[0], exchanges[1]);
    EXPECT_EQ(exchanges[2], exchanges[3]);
    EXPECT_NE(exchanges[1], exchanges[2]);
    Draw();
    EXPECT_EQ(Window(kRadio1Adf2Head + kAdfHeadDigits), (std::vector<double>{1, 6, 0, 0, 0}));
}

TEST_F(Radio1, Adf1KnobsWriteTheHostFrequencyStepped) {
    fake::set_var(HostVar::kAdf1FrequencyKhz, 379.0);
    Update();
    Click(kRadio1Adf1HalfKhzBox, R);
    EXPECT_EQ(At<uint16_t>(0x034C), 0x0379);
    EXPECT_EQ(At<uint16_t>(0x0356), 5);
    // The host variable still reads 379.0, as the FSUIPC write does not move it in this test. The
    // step therefore starts from 379.0, not 379.5, and gives 369.0 with no tenths.
    Click(kRadio1Adf1TenKhzBox, L);
    EXPECT_EQ(At<uint16_t>(0x034C), 0x0369);
    EXPECT_EQ(At<uint16_t>(0x0356), 0);
}

// The ADF 1 window shows the host frequency in tenths of a kHz, a half tenth rounding up; a value
// out of the head's reach shows zeros.
TEST_F(Radio1, Adf1WindowShowsTheHostFrequencyInTenths) {
    struct Case {
        double khz;
        std::vector<double> digits;
    };
    // 379.25 is 3792.5 tenths and shows as 3793; 0.04 rounds to nothing and 0.05 to one tenth.
    // Negative, oversized, NaN and infinite values must come out as zeros rather than reach the
    // digit arithmetic.
    const Case cases[] = {
        {379.0, {0, 3, 7, 9, 0}},
        {379.25, {0, 3, 7, 9, 3}},
        {1234.5, {1, 2, 3, 4, 5}},
        {1599.75, {1, 5, 9, 9, 8}},
        {200.0, {0, 2, 0, 0, 0}},
        {0.04, {0, 0, 0, 0, 0}},
        {0.05, {0, 0, 0, 0, 1}},
        {-5.0, {0, 0, 0, 0, 0}},
        {25000.0, {0, 0, 0, 0, 0}},
        {std::numeric_limits<double>::quiet_NaN(), {0, 0, 0, 0, 0}},
        {std::numeric_limits<double>::infinity(), {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        fake::set_var(HostVar::kAdf1FrequencyKhz, c.khz);
        Update();
        Draw();
        EXPECT_EQ(Window(kRadio1Adf1Head + kAdfHeadDigits), c.digits) << c.khz;
    }
}

TEST_F(Radio1, AToggleThatDiffersFromTheHostSendsItsEventAtTheNextUpdateOnly) {
    Update();
    ASSERT_TRUE(Events().empty());
    // The press only moves the toggle. The event comes from the comparison with the host in the
    // next pre-update, so several changes made between two updates are settled together.
    Click(kRadio1LeftTogglesBox + 4);  // L5: NAV 1 ident
    EXPECT_TRUE(Events().empty()) << "not from the click";
    Update();
    EXPECT_EQ(Events(), (std::vector<fake::KeyEvent>{{kEventNav1IdentOn, 0}}));
    // Until the host variable agrees, the toggle and the host still differ; the test moves it
    // because the fake host ignores events.
    fake::set_var(HostVar::kNav1IdentOn, 1);  // the host agrees
    ClearEvents();
    Update(3);
    EXPECT_TRUE(Events().empty());
    // The left panel's switch at 0 (or no power) wants every receiver off.
    Click(kRadio1LeftAcpSwitchDownBox);
    Update();
    EXPECT_EQ(Events(), (std::vector<fake::KeyEvent>{{kEventNav1IdentOff, 0}}));

    struct Case {
        int box;
        HostVar host;
        std::vector<fake::KeyEvent> on;
    };
    // Two receivers have an event of their own for on, sent with value 0, while the 881 receiver
    // has a single set event that carries the wanted state, here 1.
    const std::vector<Case> cases = {
        {kRadio1RightTogglesBox + 0, HostVar::kNav2IdentOn, {{kEventNav2IdentOn, 0}}},
        {kRadio1RightTogglesBox + 3, HostVar::kUnnamed880, {{kEventReceiver880On, 0}}},
        {kRadio1RightTogglesBox + 2, HostVar::kUnnamed881, {{kEventReceiver881Set, 1}}},
    };
    Click(kRadio1LeftAcpSwitchUpBox);
    // The NAV 1 ident is brought back to off on both sides first; otherwise, with the panel
    // switched on again, its event would mix into the cases.
    fake::set_var(HostVar::kNav1IdentOn, 0);
    radio1_state.left_acp.toggles[4] = 0;
    for (const Case& c : cases) {
        Update();
        ClearEvents();
        Click(c.box);
        Update();
        EXPECT_EQ(Events(), c.on) << c.box;
        fake::set_var(c.host, 1);
        ClearEvents();
        Update();
        EXPECT_TRUE(Events().empty()) << c.box;
    }
}

TEST_F(Radio1, TheFsuipcReceiverIsWrittenOnlyWhileItDiffers) {
    mirrors.fsuipc_in_02fb = 0;
    Update();
    // WritesTo gathers the writes since the start of the test, so an unchanged list means no new
    // write and the last check expects both values in order.
    EXPECT_TRUE(WritesTo(0x02FB).empty());
    Click(kRadio1LeftTogglesBox + 1);  // L2
    Update();
    EXPECT_EQ(WritesTo(0x02FB), std::vector<uint8_t>{1});
    // The mirror now agrees with the toggle, which is what stops the writing.
    mirrors.fsuipc_in_02fb = 1;
    Update(2);
    EXPECT_EQ(WritesTo(0x02FB), std::vector<uint8_t>{1});
    Power(0);
    Update();
    EXPECT_EQ(WritesTo(0x02FB), (std::vector<uint8_t>{1, 0}));
}

TEST_F(Radio1, MicrophoneSelectorsDriveTheAudioSelectionsAndSplitAudio) {
    // Left selector from 2 to 3: 66463 while 874 is 0; right to 4: split audio on.
    Click(kRadio1LeftMicUpBox);
    Update();
    EXPECT_EQ(Events(), (std::vector<fake::KeyEvent>{{kEventAudioSelect874, 0}}));
    fake::set_var(HostVar::kUnnamed874, 1);
    // Two presses take the right selector from 2 to 4 while the left one stays at 3.
    Click(kRadio1RightMicUpBox);
    Click(kRadio1RightMicUpBox);
    ClearEvents();
    Update();
    EXPECT_EQ(Events(), (std::vector<fake::KeyEvent>{{kEventSplitAudioSet, 1}}));
    fake::set_var(HostVar::kUnnamed876, 1);
    ClearEvents();
    Update();
    EXPECT_TRUE(Events().empty());
    // The right selector drops to 3, the same as the left, and split audio goes off again.
    Click(kRadio1RightMicDownBox);
    Update();
    EXPECT_EQ(Events(), (std::vector<fake::KeyEvent>{{kEventSplitAudioSet, 0}}));
    // The lamps: one per selector value 2..6, none at 0 or 1 and none unpowered.
    Draw();
    // Lamp k belongs to selector value k + 2. Both selectors stand at 3, so only lamp 1 is lit on
    // each side.
    for (int k = 0; k < 5; ++k) EXPECT_EQ(Hidden(kRadio1LeftMicLamps + k), k != 1) << k;
    for (int k = 0; k < 5; ++k) EXPECT_EQ(Hidden(kRadio1RightMicLamps + k), k != 1) << k;
    Power(0);
    Draw();
    for (int k = 0; k < 5; ++k) EXPECT_TRUE(Hidden(kRadio1LeftMicLamps + k));
}

TEST_F(Radio1, SettleAreasRestartTheirCountersOnlyWhilePowered) {
    struct Case {
        int box;
        // A pointer to a member lets one loop test ten different fields; `radios.*c.counter` picks
        // the field of the current case.
        int32_t RadioState::*counter;
        int32_t cap;
    };
    const Case cases[] = {
        {kRadio1Nav1SettleBoxes + 0, &RadioState::nav1_left_swing_counter, 16},
        {kRadio1Nav1SettleBoxes + 1, &RadioState::nav1_flag_counter, 16},
        {kRadio1Nav1SettleBoxes + 2, &RadioState::nav1_dme_counter, 270},
        {kRadio1Nav1SettleBoxes + 3, &RadioState::nav1_right_swing_counter, 16},
        {kRadio1Nav2SettleBoxes + 0, &RadioState::nav2_left_swing_counter, 16},
        {kRadio1Nav2SettleBoxes + 1, &RadioState::nav2_flag_counter, 16},
        {kRadio1Nav2SettleBoxes + 2, &RadioState::nav2_dme_counter, 270},
        {kRadio1Nav2SettleBoxes + 3, &RadioState::nav2_right_swing_counter, 16},
        {kRadio1Adf1SettleBox, &RadioState::adf1_counter, 18},
        {kRadio1Adf2SettleBox, &RadioState::adf2_counter, 18},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(radios.*c.counter, c.cap) << "loads settled";
        // A press without power must leave the counter at its cap, so the needle or flag it
        // governs does not start settling again.
        Power(0);
        Click(c.box);
        EXPECT_EQ(radios.*c.counter, c.cap) << c.box;
        Power(28);
        Click(c.box);
        EXPECT_EQ(radios.*c.counter, 0) << c.box;
        // Each update adds one. After cap - 1 updates the counter is one short, and five more show
        // that it stops at the cap instead of running on.
        Update(c.cap - 1);
        EXPECT_EQ(radios.*c.counter, c.cap - 1);
        Update(5);
        EXPECT_EQ(radios.*c.counter, c.cap);
    }
}

TEST_F(Radio1, DmeHoldCapturesBothStationsAndTheLampsSitAtTheirSwitches) {
    Put<int32_t>(0x0880, 111);
    Put<int32_t>(0x0884, 222);
    Put<int16_t>(0x088A, 333);
    Put<uint8_t>(0x0C4D, 0x81);
    Put<int32_t>(0x0834, 444);
    Put<int32_t>(0x0838, 555);
    Put<int32_t>(0x083C, 666);
    Put<uint8_t>(0x0C70, 0x01);
    // The press itself reads the station words, with no update in between, so they must be in
    // place before it.
    Click(kRadio1Nav1DmeHoldBox);
    Click(kRadio1Nav2DmeHoldBox);
    EXPECT_EQ(radios.dme_hold, 1);
    EXPECT_EQ(radios.nav1_held_station_latitude, 111);
    EXPECT_EQ(radios.nav1_held_station_longitude, 222);
    EXPECT_EQ(radios.nav1_held_station_elevation, 333);
    EXPECT_EQ(radios.nav1_held_station_flags, 0x81);
    EXPECT_EQ(radios.nav2_held_station_latitude, 444);
    EXPECT_EQ(radios.nav2_held_station_longitude, 555);
    EXPECT_EQ(radios.nav2_held_station_elevation, 666);
    EXPECT_EQ(radios.nav2_held_station_flags, 0x01);
    // Each lamp at its own switch, only while powered.
    Draw();
    EXPECT_FALSE(Hidden(kRadio1Nav1DmeHoldLamp));
    EXPECT_FALSE(Hidden(kRadio1Nav2DmeHoldLamp));
    // Releasing NAV 2 hides only its own lamp. The captured station stays in memory, and the next
    // press will overwrite it.
    Click(kRadio1Nav2DmeHoldBox);
    Draw();
    EXPECT_FALSE(Hidden(kRadio1Nav1DmeHoldLamp));
    EXPECT_TRUE(Hidden(kRadio1Nav2DmeHoldLamp));
    EXPECT_EQ(radios.nav2_held_station_latitude, 444) << "off: only the flag changes";
}

TEST_F(Radio1, CabinDoorAndStabBrakeShowTheirPressedImagesForEightDraws) {
    Draw();
    EXPECT_TRUE(Hidden(kRadio1DoorLampBright));
    Click(kRadio1CabinDoorBox);
    EXPECT_EQ(radio1_state.cabin_door_switch, 1);
    Click(kRadio1StabBrakeBox);
    // Chooses the lit picture of the pressed door switch. Without the lighting the unlit one would
    // be due.
    radios.radio_lighting_switch = 1;
    // The pressed picture covers the lamp for eight draws; only on the ninth does the lamp for the
    // new switch position appear.
    for (int i = 0; i < 8; ++i) {
        Draw();
        EXPECT_FALSE(Hidden(kRadio1DoorPressedLit)) << i;
        EXPECT_TRUE(Hidden(kRadio1DoorPressedUnlit)) << i;
        EXPECT_TRUE(Hidden(kRadio1DoorLampBright)) << i;
        EXPECT_FALSE(Hidden(kRadio1StabBrakePressed)) << i;
    }
    Draw();
    EXPECT_TRUE(Hidden(kRadio1DoorPressedLit));
    EXPECT_FALSE(Hidden(kRadio1DoorLampBright)) << "lamp_mode BRIGHT";
    EXPECT_TRUE(Hidden(kRadio1DoorLampDim));
    EXPECT_TRUE(Hidden(kRadio1StabBrakePressed));
    // Only the last two sounds are compared, in the order of the presses, so earlier ones do not
    // matter.
    const std::vector<std::string> cues = {played()[played().size() - 2].cue, played().back().cue};
    EXPECT_EQ(cues, (std::vector<std::string>{"zk732_cabin_door_switch", "zk732_stab_brake_release"}));
    // The door switch still moves without power.
    Power(0);
    Click(kRadio1CabinDoorBox);
    EXPECT_EQ(radio1_state.cabin_door_switch, 0);
}

TEST_F(Radio1, PreInstallTakesTheHostsReceiversAndStandby) {
    fake::set_var(HostVar::kNav1IdentOn, 1);
    fake::set_var(HostVar::kUnnamed880, 1);
    fake::set_var(HostVar::kComStandbyBcd, 0x2343);
    // Turned off beforehand, so the 1 found afterwards can only come from pre-install.
    radios.nav1_switch = 0;
    radio1_gauge.callback(&radio1_gauge, gauge::kPreInstall, 0);
    EXPECT_EQ(radios.nav1_switch, 1);
    EXPECT_EQ(radios.nav2_switch, 1);
    EXPECT_EQ(radio1_state.left_acp.toggles[4], 1);
    EXPECT_EQ(radio1_state.left_acp.toggles[3], 1);
    EXPECT_EQ(radio1_state.left_acp.toggles[0], 0);
    EXPECT_EQ(radio1_state.com1_standby, 2342) << "onto the 25-kHz grid";
    EXPECT_EQ(radio1_state.com2_standby, 2342);
    // The toggles were taken from the host, so the first comparison finds no difference and sends
    // nothing the pilot did not ask for.
    Update();
    EXPECT_TRUE(Events().empty()) << "the panel starts as the host is";
}

TEST_F(Radio1, LightingOverlaysFollowPowerTheGlobalGateAndTheirSwitches) {
    struct Case {
        uint8_t volts;
        int32_t global_gate;
        bool radio_switch_on, pedestal_on;
        bool radio_overlay, pedestal_overlay;
    };
    // Each overlay needs enough voltage, the global gate at 0 and its own switch on. 22 volts
    // leaves both dark with both switches on, and a global gate of 1 does the same at 28.
    const Case cases[] = {
        {28, 0, true, true, true, true},   {28, 0, true, false, true, false},
        {28, 0, false, true, false, true}, {28, 1, true, true, false, false},
        {22, 0, true, true, false, false}, {23, 0, false, false, false, false},
    };
    for (const Case& c : cases) {
        Power(c.volts);
        display_gates.global_display_gate = c.global_gate;
        // The clicks below toggle, so both switches must start each case at 0 or they would carry
        // over from the last one.
        radios.radio_lighting_switch = 0;
        display_gates.pedestal_display_gate = 0;
        if (c.radio_switch_on) Click(kRadio1RadioLightingBox);
        if (c.pedestal_on) Click(kRadio1PedestalLightingBox);
        Draw();
        // The voltage is a uint8_t, which a stream would print as a character; the cast makes a
        // failure show the number.
        EXPECT_EQ(!Hidden(kRadio1RadioOverlay), c.radio_overlay) << int(c.volts) << c.global_gate;
        EXPECT_EQ(!Hidden(kRadio1PedestalOverlay), c.pedestal_overlay) << int(c.volts) << c.global_gate;
        // The COM windows put both unlit sets first, two times five drums, so the lit drums begin
        // at + 10. They follow the pedestal lighting, not the radio lighting.
        EXPECT_EQ(!Hidden(kRadio1Com1Digits + 10), c.pedestal_overlay) << "lit digits";
        EXPECT_EQ(!Hidden(kRadio1Com1Digits), !c.pedestal_overlay) << "unlit digits";
    }
}

TEST_F(Radio1, CuesOfTheAudioPanelsAndTheComTest) {
    struct Case {
        int box;
        uint8_t volts;
        const char* cue;  // null: none
    };
    // The order of the rows matters: the same toggle is pressed twice and sounds on, then off.
    // Toggles sound without power too, while push-to-talk and the COM test stay silent.
    const Case cases[] = {
        {kRadio1LeftTogglesBox + 6, 28, "zk732_acp_toggle_on"},
        {kRadio1LeftTogglesBox + 6, 28, "zk732_acp_toggle_off"},
        {kRadio1RightTogglesBox + 10, 0, "zk732_acp_toggle_on"},
        {kRadio1RightPttBox, 28, "zk732_ptt"},
        {kRadio1LeftPttBox, 0, nullptr},
        {kRadio1Com1TestBox, 28, "zk732_comm_test"},
        {kRadio1Com2TestBox, 0, nullptr},
        {kRadio1LeftMicUpBox, 28, "zk732_acp_selector"},
        {kRadio1RightAcpSwitchUpBox, 28, "zk732_acp_toggle_off"},
        {kRadio1Adf1ToneBox, 28, "zk732_rotary_click"},
    };
    for (const Case& c : cases) {
        Power(c.volts);
        played().clear();
        Click(c.box);
        if (c.cue == nullptr) {
            EXPECT_TRUE(played().empty()) << c.box;
        } else {
            ASSERT_EQ(played().size(), 1u) << c.box;
            EXPECT_EQ(played()[0].cue, std::string(c.cue)) << c.box;
        }
    }
    // A selector at its stop neither moves nor sounds.
    radio1_state.left_acp.mic_selector = 6;
    played().clear();
    Click(kRadio1LeftMicUpBox);
    EXPECT_EQ(radio1_state.left_acp.mic_selector, 6);
    EXPECT_TRUE(played().empty());
}

// FSUIPC position words, from degrees.
int64_t aircraft_longitude(double deg) {
    // A full circle is 2 to the 64th, so east is positive and west negative in a signed word. Only
    // angles from -180 up to but not including 180 fit.
    return static_cast<int64_t>(std::llround(deg / 360.0 * 18446744073709551616.0));
}
int32_t station_longitude(double deg) {
    // The station words use a 32-bit circle: one degree is about 11930465, and two degrees west
    // come out as -23860929.
    return static_cast<int32_t>(std::llround(deg / 360.0 * 4294967296.0));
}

TEST_F(Radio1, WithDmeHoldTheRmiAndHsiDistanceStaysOnTheHeldStationAfterARetune) {
    electrical.flight_instrument_volts = 28;
    electrical.instrument_bus_2_volts = 28;
    fake::set_var(HostVar::kNav1Signal, 1);
    rmi_state = {};
    rmi_gauge.callback(&rmi_gauge, gauge::kPreInstall, 0);
    // On the equator at 1 degree east; the station at 0 degrees: 60 NM.
    Put<int64_t>(0x0560, 0);
    Put<int64_t>(0x0568, aircraft_longitude(1.0));
    Put<int32_t>(0x0880, 0);
    Put<int32_t>(0x0884, station_longitude(0.0));
    Put<int16_t>(0x088A, 0);
    Put<uint8_t>(0x0C4D, 0x01);
    Put<uint32_t>(0x0C52, 256);
    // Runs the RMI alone. The pedestal gauge is not updated here, so the two gauges work together
    // only through the shared radio state.
    const auto rmi_updates = [](int n) {
        for (int i = 0; i < n; ++i) rmi_gauge.callback(&rmi_gauge, gauge::kPreUpdate, 0);
    };
    rmi_updates(3);
    ASSERT_NEAR(radios.nav1_dme_distance, 60.0, 1e-3);
    // Captures the station at 0 degrees while it is still the one tuned.
    Click(kRadio1Nav1DmeHoldBox);
    // NAV 1 is retuned: the receiver's station is now 2 degrees west, 180 NM away.
    fake::set_var(HostVar::kNav1FrequencyBcd, 0x1130);
    // From 1 degree east to 2 degrees west is 3 degrees along the equator, 180 NM. While the hold
    // is on, the distance must ignore this word.
    Put<int32_t>(0x0884, station_longitude(-2.0));
    rmi_updates(4);
    EXPECT_NEAR(radios.nav1_dme_distance, 60.0, 1e-3) << "held";
    Click(kRadio1Nav1DmeHoldBox);
    rmi_updates(4);
    EXPECT_NEAR(radios.nav1_dme_distance, 180.0, 1e-3) << "released";
}

TEST_F(Radio1, ASettlePressRestartsTheRmiNeedleSettle) {
    electrical.flight_instrument_volts = 28;
    electrical.instrument_bus_2_volts = 28;
    // Zeroes the NAV 1 DME counter. It advances in the pedestal's pre-update, so the RMI frames
    // drawn below do not bring the settling to an end.
    Click(kRadio1Nav1SettleBoxes + 2);
    EXPECT_EQ(radios.nav1_dme_counter, 0);
    rmi_state = {};
    rmi_gauge.callback(&rmi_gauge, gauge::kPreInstall, 0);
    // Only the aircraft's longitude is set; the station words are left at 0, which places the
    // station 60 NM away.
    Put<int64_t>(0x0568, aircraft_longitude(1.0));
    Put<uint8_t>(0x0C4D, 0x01);
    Put<uint32_t>(0x0C52, 256);
    fake::set_var(HostVar::kNav1Signal, 1);
    // Qualified because the fixture's own Draw handles only the radio face. Drum + 2 is the tens
    // digit, counted from the tenths, so 60 NM puts a 6 there.
    PedestalTest::Draw(rmi_gauge, kRmiElementCount, 3);
    EXPECT_EQ(PedestalTest::Element(rmi_gauge, kRmiNav1Tenths + 2)->value, 0) << "reads 0 while settling";
    // Exactly the cap of the DME counter, which ends the settling and lets the distance through.
    Update(270);
    PedestalTest::Draw(rmi_gauge, kRmiElementCount, 3);
    EXPECT_EQ(PedestalTest::Element(rmi_gauge, kRmiNav1Tenths + 2)->value, 6) << "then 60 NM";
}

}  // namespace
