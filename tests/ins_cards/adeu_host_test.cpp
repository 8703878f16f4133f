// The ADEU gauges as the host runs them, in both builds: a card read at one line a wall-clock
// second with the READ light, a bad card's ERROR light and code, the name's 15-second window and
// the file steps, the 25-character name, and the folder without cards.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "host/gauge.h"
#include "host/host.h"
#include "ins/shared_block_layout.h"
#include "platform/standin.h"

namespace {

constexpr const char* kBlockName = kShmName;
constexpr uint32_t kArea = 3572;
constexpr uint32_t kCodes = 2136;
constexpr uint32_t kRowSize = 36;
constexpr uint32_t kCardCategory = 5;

constexpr char kMsuRight[] = "Rotate ModeSelector Knob one position to the RIGHT";
constexpr char kMsuLeft[] = "Rotate ModeSelector Knob one position to the LEFT";
constexpr char kPrev[] = "Select PREVIOUS File";
constexpr char kNext[] = "Select NEXT File";
constexpr char kRead[] = "Read Selected File";
constexpr char kClear[] = "Clear ERROR";

constexpr int kError = 1;
constexpr int kReadLight = 2;
constexpr int kName = 3;

class AdeuHost : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        std::string tmpl = (std::filesystem::temp_directory_path() / "adeu_host_XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        root_ = tmpl;
        host::reset();
        plat::standin::set_sim_root(root_);
        module_ = GetParam();
    }
    void TearDown() override {
        host::reset();
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }

    void WriteCard(const std::string& name, const std::string& text) const {
        std::filesystem::create_directories(root_ + "/Ruvo/Adeu");
        std::ofstream(root_ + "/Ruvo/Adeu/" + name, std::ios::binary) << text;
    }

    // Loads the module (the card lists are made then), places the panel and turns unit 1 to STBY.
    void Start() {
        ASSERT_GE(host::load_module(module_), 0) << host::last_error();
        host::set_var(267, 2);  // two engines, the first running: the units have AC power
        host::set_var(566, 1);
        host::set_var(341, 15.0);
        ASSERT_GE(host::place_gauge(1, module_ + "!Config"), 0);
        msu_ = host::place_gauge(2, module_ + "!MSU1");
        msu2_ = host::place_gauge(2, module_ + "!MSU2");
        adeu_ = host::place_gauge(2, module_ + "!Adeu1");
        adeu2_ = host::place_gauge(2, module_ + "!Adeu2");
        ASSERT_GE(adeu_, 0) << host::last_error();
        ASSERT_GE(adeu2_, 0) << host::last_error();
        host::open_window(1);
        host::open_window(2);
        host::frame();
        TurnOn();
    }
    void TurnOn() {
        ASSERT_TRUE(host::mouse_tooltip(msu_, kMsuRight, gauge::kMouseLeftSingle));
        host::frame();
    }
    void TurnOff() {
        ASSERT_TRUE(host::mouse_tooltip(msu_, kMsuLeft, gauge::kMouseLeftSingle));
        host::frame();
    }
    void Click(const char* tooltip, uint32_t event = gauge::kMouseLeftSingle) {
        ASSERT_TRUE(host::mouse_tooltip(adeu_, tooltip, event)) << host::last_error();
        host::frame();
    }
    static void Seconds(double s) { host::run_frames(static_cast<uint32_t>(s * 18.0 + 0.5)); }

    bool Lit(int element) const { return host::element_image(adeu_, element) == 0; }
    std::string Name() const { return host::element_text(adeu_, kName); }

    // Codes of the card category of a unit as the shared block shows them.
    static int32_t CardCodeCount(uint32_t unit) {
        int32_t v;
        std::memcpy(&v, Row(unit) + 32, sizeof v);
        return v;
    }
    static int32_t CardCode(uint32_t unit, int index) {
        int32_t v;
        std::memcpy(&v, Row(unit) + 8 * index, sizeof v);
        return v;
    }
    static const uint8_t* Row(uint32_t unit) {
        return plat::standin::mapping_memory(kBlockName) + kArea * (unit - 1) + kCodes +
               kRowSize * kCardCategory;
    }

    std::string root_;
    std::string module_;
    int msu_ = -1;
    int msu2_ = -1;
    int adeu_ = -1;
    int adeu2_ = -1;
};

TEST_P(AdeuHost, CardIsReadOneLineAWallSecondWithTheReadLight) {
    WriteCard("route.AWC", "1 N 45 30.5 E 007 15.2\n; comment\n2 S 10 00.0 W 020 00.0\n");
    Start();
    EXPECT_FALSE(Lit(kReadLight));
    Click(kRead);
    EXPECT_TRUE(Lit(kReadLight));
    EXPECT_EQ(Name(), "route.AWC");
    // Opened at once, then a line each second and the end of the card the second after.
    Seconds(2.0);
    EXPECT_TRUE(Lit(kReadLight));
    Seconds(1.2);
    EXPECT_FALSE(Lit(kReadLight));
    EXPECT_FALSE(Lit(kError));
    EXPECT_EQ(CardCodeCount(1), 0);
    EXPECT_FALSE(host::element_image(adeu2_, kReadLight) == 0) << "unit 2 reads nothing";
}

TEST_P(AdeuHost, TwoCardsReadAtOnceTakeOneLineASecondBetweenThem) {
    WriteCard("route.AWC", "1 N 45 30.5 E 007 15.2\n2 S 10 00.0 W 020 00.0\n");
    Start();
    ASSERT_TRUE(host::mouse_tooltip(msu2_, kMsuRight, gauge::kMouseLeftSingle));
    host::run_frames(6);  // unit 2 lights at its next update, within the Config gauge's rotation
    ASSERT_TRUE(host::mouse_tooltip(adeu2_, kRead, gauge::kMouseLeftSingle)) << host::last_error();
    Click(kRead);
    auto lit2 = [this] { return host::element_image(adeu2_, kReadLight) == 0; };
    EXPECT_TRUE(Lit(kReadLight));
    EXPECT_TRUE(lit2());
    // Unit 1's card takes its four steps (open, two lines, end) within 3.2 s; unit 2 waits for it
    // and then takes its own four.
    Seconds(3.5);
    EXPECT_FALSE(Lit(kReadLight));
    EXPECT_TRUE(lit2()) << "unit 2 waits while unit 1 reads";
    Seconds(2.4);
    EXPECT_TRUE(lit2());
    Seconds(1.6);
    EXPECT_FALSE(lit2()) << "and reads its card after";
    EXPECT_FALSE(Lit(kError));
    EXPECT_NE(host::element_image(adeu2_, kError), 0);
    EXPECT_EQ(CardCodeCount(1), 0);
    EXPECT_EQ(CardCodeCount(2), 0);
}

TEST_P(AdeuHost, BadLineLightsErrorUntilClearedEvenWithTheUnitOff) {
    WriteCard("a.ADC", "1 N 45 30.5 E 007 15.2 3\n3 N 45 30.5 E 007 15.2 16\n");
    WriteCard("b.ADC", "");
    Start();
    Click(kRead);
    Seconds(3.5);
    EXPECT_TRUE(Lit(kError));
    EXPECT_FALSE(Lit(kReadLight));
    ASSERT_EQ(CardCodeCount(1), 1);
    EXPECT_EQ(CardCode(1, 0), 38);
    EXPECT_EQ(Name(), "a.ADC");

    // Steps and READ are ignored while ERROR is lit; the name stays on.
    Click(kNext);
    Click(kNext);
    Click(kRead);
    EXPECT_FALSE(Lit(kReadLight));
    Seconds(20.0);
    EXPECT_EQ(Name(), "a.ADC");

    TurnOff();
    EXPECT_FALSE(Lit(kError)) << "dark with the unit off";
    EXPECT_EQ(Name(), "");
    Click(kClear);
    TurnOn();
    Seconds(1.0);
    EXPECT_FALSE(Lit(kError)) << "cleared while the unit was off";
}

TEST_P(AdeuHost, NameWindowAndFileSteps) {
    WriteCard("a.AWC", "");
    WriteCard("b.AWC", "");
    WriteCard("c.ADC", "");
    Start();
    EXPECT_EQ(Name(), "") << "the first lit draw opens the window";
    host::frame();
    EXPECT_EQ(Name(), "a.AWC") << "shown at power-up";
    // The window counts whole wall-clock seconds: 14 to 15 s after the activity.
    Seconds(13.9);
    EXPECT_EQ(Name(), "a.AWC");
    Seconds(1.2);
    EXPECT_EQ(Name(), "") << "blank 15 s after the last activity";

    Click(kNext);
    EXPECT_EQ(Name(), "a.AWC") << "the first click only wakes the name";
    Click(kNext);
    EXPECT_EQ(Name(), "b.AWC");
    Click(kNext, gauge::kMouseWheelUp);
    EXPECT_EQ(Name(), "a.AWC") << "wheel up over NEXT selects the previous file";
    Click(kPrev);
    EXPECT_EQ(Name(), "c.ADC");
    Click(kPrev, gauge::kMouseWheelDown);
    EXPECT_EQ(Name(), "a.AWC") << "wheel down over PREVIOUS selects the next file";
    Seconds(10.0);
    Click(kNext);
    EXPECT_EQ(Name(), "b.AWC") << "each step opens the window again";

    TurnOff();
    EXPECT_EQ(Name(), "");
    Click(kNext);
    TurnOn();
    Seconds(1.0);
    EXPECT_EQ(Name(), "b.AWC") << "no step with the unit off";
}

TEST_P(AdeuHost, LongNameCutTo25Characters) {
    WriteCard("north_atlantic_track_whiskey.AWC", "");
    Start();
    host::frame();  // the first lit draw opens the window, the next shows the name
    EXPECT_EQ(Name(), std::string("north_atlantic_track_whiskey.AWC").substr(0, 25));
}

TEST_P(AdeuHost, WithoutCardsReadDoesNothing) {
    // No card folder: nothing is selected and READ stays dark. (The search's code is raised at
    // load and cleared with every other code when the unit's MSU first connects.)
    Start();
    host::frame();
    EXPECT_EQ(Name(), "");
    Click(kRead);
    Seconds(2.0);
    EXPECT_FALSE(Lit(kReadLight));
    EXPECT_FALSE(Lit(kError));
}

TEST_P(AdeuHost, EmptyCardFolderRaisesNothing) {
    std::filesystem::create_directories(root_ + "/Ruvo/Adeu");
    Start();
    Click(kRead);
    Seconds(2.0);
    EXPECT_FALSE(Lit(kReadLight));
    EXPECT_EQ(CardCodeCount(1), 0);
    EXPECT_EQ(Name(), "");
}

INSTANTIATE_TEST_SUITE_P(Builds, AdeuHost, ::testing::Values("inscx", "ins"));

}  // namespace
