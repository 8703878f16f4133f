// The stand-in host drives the test gauge module: call order, elements, mouse, variables, events.
#include "host/host.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/standin.h"
#include "tests/host/probe.h"

namespace {

using probe::What;

// Factors that turn the host's raw position variables into degrees. position() multiplies by them
// and set_position() divides by them, so a change to either factor changes what both helpers mean.
constexpr double kLatDegPerRaw = 8.998425275459816e-6;
constexpr double kLonDegPerRaw = 1.278976924368144e-12;

// The part of a log entry that call-order tests compare. Text, header, coordinates and the other
// fields of an entry are dropped, so a whole expected sequence can be written as a vector and
// compared with one ==.
struct Call {
    What what;
    uint32_t gauge;
    int32_t code;
    bool operator==(const Call&) const = default;
};

// GoogleTest finds this by argument lookup and uses it to print both vectors when a sequence
// differs. The kind comes out as its number in probe::What, not as a name.
std::ostream& operator<<(std::ostream& os, const Call& c) {
    return os << "{" << static_cast<int>(c.what) << ", " << c.gauge << ", " << c.code << "}";
}

// Each test starts with a freshly reset host, the probe module loaded and an empty-handed log of
// its own, and drives three sides: the host API, the probe's behaviour through control, and the
// module's calls into the host through services.
class HostTest : public ::testing::Test {
protected:
    // The host keeps its state between tests, so the reset has to come first. It also drops a
    // module left loaded, without which the load would be refused as a second one.
    void SetUp() override {
        host::reset();
        module = host::load_module("hostprobe");
        // A fatal failure here makes GoogleTest skip the test body, so no symbol is looked up with
        // a negative module index.
        ASSERT_GE(module, 0) << host::last_error();
        // The symbol is a function that returns the probe's control block. The block belongs to
        // the module, so tests write to it only while the module is loaded.
        control = reinterpret_cast<ProbeControlFn>(host::module_symbol(module, "probe_control"))();
        sink = std::make_unique<probe::Log>();
        // The log is attached after loading, yet tests expect the DllMain and module_init entries
        // at its start, so attaching must also hand over what the probe recorded earlier.
        reinterpret_cast<ProbeAttachFn>(host::module_symbol(module, "probe_attach_log"))(sink.get());
        // The panel services come out of the module's own import table, so a test calling through
        // them takes the same route as a gauge would.
        services = static_cast<gauge::ImportTable*>(host::module_symbol(module, "ImportTable"))->panels;
    }
    // TearDown runs before the fixture's members are destroyed, so anything the module records
    // while the host lets it go still lands in a live log.
    void TearDown() override { host::reset(); }

    // A position in the log. Taking it before an action and passing it to calls() or
    // element_calls() leaves out everything recorded during loading and set-up.
    size_t mark() const { return sink->count; }

    // Calls recorded since `from`, optionally only of one kind.
    std::vector<Call> calls(size_t from, bool (*keep)(const probe::Entry&) = nullptr) const {
        std::vector<Call> out;
        for (size_t i = from; i < sink->count; ++i) {
            const probe::Entry& e = sink->entries[i];
            if (keep == nullptr || keep(e)) out.push_back({e.what, e.gauge, e.code});
        }
        return out;
    }

    // Numbers of the elements whose callbacks ran since `from`, in call order, for the Probe gauge
    // alone. Elements of other gauges are left out, since their numbers would overlap.
    std::vector<int32_t> element_calls(size_t from) const {
        std::vector<int32_t> out;
        for (size_t i = from; i < sink->count; ++i) {
            if (sink->entries[i].what == What::Element && sink->entries[i].gauge == probe::kProbe) {
                out.push_back(sink->entries[i].code);
            }
        }
        return out;
    }

    // Scans backwards for the newest entry of a kind, or gives null if there is none. Testing i
    // before decrementing it lets the unsigned index stop at 0, and an empty log skips the loop.
    // The entry may be older than the action under test, so callers that care check mark() as
    // well.
    const probe::Entry* last(What what) const {
        for (size_t i = sink->count; i-- > 0;) {
            if (sink->entries[i].what == what) return &sink->entries[i];
        }
        return nullptr;
    }

    // Places the Probe gauge and returns its placement index. EXPECT is used because ASSERT needs
    // a void function, so after a failure the test goes on with the negative index.
    int place_probe(int window = 1, const char* params = nullptr) {
        const int p = host::place_gauge(window, "hostprobe!Probe", params, 0, 0);
        EXPECT_GE(p, 0) << host::last_error();
        return p;
    }

    // True if the key log holds an event with both this id and this value. The log also records
    // events the module's own callbacks send, and it goes back to the last clear, so repeated
    // checks of one event need clear_key_log() between them.
    bool key_sent(uint32_t id, uint32_t value) const {
        for (const host::KeyEventRecord& k : host::key_log()) {
            if (k.id == id && k.value == value) return true;
        }
        return false;
    }

    int module = -1;
    probe::Control* control = nullptr;
    // Owned by the fixture. The module only holds the raw pointer it was given in SetUp.
    std::unique_ptr<probe::Log> sink;
    gauge::PanelServices* services = nullptr;
};

// Shorthand for the expected entries: svc is a service callback with its service code, elem an
// element callback with the element's number.
Call svc(uint32_t g, int32_t code) {
    return {What::Service, g, code};
}
Call elem(uint32_t g, int32_t n) {
    return {What::Element, g, n};
}

// ---------------------------------------------------------------- modules

TEST_F(HostTest, LoadCallsDllMainThenModuleInitWithTheImportTableFilled) {
    // Asserted first because the next checks index the first two entries.
    ASSERT_GE(sink->count, 2u);
    EXPECT_EQ(sink->entries[0].what, What::DllMain);
    EXPECT_EQ(sink->entries[0].code, static_cast<int32_t>(gauge::kProcessAttach));
    EXPECT_EQ(sink->entries[1].what, What::ModuleInit);
    EXPECT_EQ(sink->entries[1].code, 1) << "import table not filled before module_init";
    EXPECT_EQ(host::key_handler_count(), 1);
    EXPECT_EQ(host::gauge_names(module),
              (std::vector<std::string>{"Probe", "Second", "Bare", "Old", "Kinds", "Twin"}));
    EXPECT_EQ(host::find_module("hostprobe"), module);
    // A second load of the same name has to fail and not return the existing index.
    EXPECT_LT(host::load_module("hostprobe"), 0) << "loaded twice";
}

// Both gauges get their pre-kill before the module is deinitialised, because their callbacks may
// still need what module_deinit tears down. Window 1 is open, yet no disconnect is expected ahead
// of the pre-kill.
TEST_F(HostTest, UnloadSendsPreKillThenDeinitThenDllMainDetach) {
    place_probe(1);
    ASSERT_GE(host::place_gauge(2, "Second"), 0) << host::last_error();
    host::open_window(1);
    const size_t from = mark();
    host::unload_module(module);
    // The comparison is unfiltered, so an extra call of another kind would fail it too.
    // Module-level entries carry kModule in place of a gauge id.
    EXPECT_EQ(calls(from), (std::vector<Call>{svc(probe::kProbe, gauge::kPreKill),
                                              svc(probe::kSecond, gauge::kPreKill),
                                              {What::ModuleDeinit, probe::kModule, 0},
                                              {What::DllMain, probe::kModule, 0}}));
    EXPECT_EQ(host::key_handler_count(), 0);
    EXPECT_EQ(host::find_placement("Probe"), -1);
    EXPECT_EQ(host::find_module("hostprobe"), -1);
    // A placement or callback pointer left behind would be used here, after the library is closed.
    host::frame();  // nothing of the module is called any more
}

TEST_F(HostTest, HandlerLeftRegisteredByTheModuleIsDroppedAtUnload) {
    // Makes the probe leave its key handler registered, so the count of 0 below can only come from
    // the host's own clean-up.
    control->keep_handler = true;
    host::unload_module(module);
    EXPECT_EQ(host::key_handler_count(), 0);
    host::send_key_event(66241, 0);  // would call into the closed library
    // Event 66241 toggles variable 364, which starts at 0. The 1 shows that the host still applies
    // events itself when no handler is left.
    EXPECT_EQ(host::var(364), 1);
}

TEST_F(HostTest, ModuleWhoseDllMainRefusesTheAttachIsNotLoaded) {
    // SetUp has already loaded the module, and a second load would fail for that reason instead of
    // the refusal.
    host::reset();
    // The environment is used because the control block can only be reached once a load has
    // succeeded, and this choice has to be made during the load.
    setenv(probe::kRefuseAttachVariable, "1", 1);
    EXPECT_LT(host::load_module("hostprobe"), 0);
    // Removed straight after the attempt, since the later load in this test, and those of tests
    // that follow in the process, must succeed.
    unsetenv(probe::kRefuseAttachVariable);
    EXPECT_NE(host::last_error().find("refused"), std::string::npos) << host::last_error();
    // module_init registers one handler when it runs, so a count of 0 shows that the load stopped
    // before it.
    EXPECT_EQ(host::key_handler_count(), 0) << "module_init ran";
    EXPECT_EQ(host::find_module("hostprobe"), -1);
    EXPECT_GE(host::load_module("hostprobe"), 0) << host::last_error();
}

TEST_F(HostTest, MissingModuleFailsWithAMessage) {
    EXPECT_LT(host::load_module("no_such_module"), 0);
    EXPECT_NE(host::last_error().find("no_such_module"), std::string::npos);
}

// ---------------------------------------------------------------- panels and call order

TEST_F(HostTest, PlacementGetsInstallServicesWithItsOwnHeaderAndParameters) {
    const size_t from = mark();
    const int p = place_probe(1, "abc def");
    // Filtered to service calls because placing the probe also records its attempt to bind a named
    // variable.
    EXPECT_EQ(
        calls(from, [](const probe::Entry& e) { return e.what == What::Service; }),
        (std::vector<Call>{svc(probe::kProbe, gauge::kPreInstall), svc(probe::kProbe, gauge::kPostInstall),
                           svc(probe::kProbe, gauge::kPreInitialize)}));
    // The first entry after the mark is the pre-install call, the earliest point at which the
    // gauge can see its header and parameters.
    const probe::Entry* install = &sink->entries[from];
    EXPECT_STREQ(install->text, "abc def");
    EXPECT_EQ(install->header, host::placement_header(p));
    EXPECT_NE(install->header, host::linkage(module)->gauges[0]) << "the module's own header was passed";
    EXPECT_NE(install->host_data, nullptr);
    EXPECT_EQ(host::placement_name(p), "hostprobe!Probe");
    // A placement can be found by its bare gauge name or with the module's name in front.
    EXPECT_EQ(host::find_placement("Probe"), p);
    EXPECT_EQ(host::find_placement("hostprobe!Probe"), p);
}

TEST_F(HostTest, PlacementWithoutParametersPassesNull) {
    place_probe(1, nullptr);
    // The probe writes "(null)" for a null pointer, which tells a gauge without parameters apart
    // from one given an empty string.
    EXPECT_STREQ(last(What::Service)->text, "(null)");
}

TEST_F(HostTest, WindowOpenConnectsCloseDisconnectsReopenConnectsAgain) {
    place_probe(1);
    const size_t from = mark();
    host::open_window(1);
    host::open_window(1);  // already open: nothing
    host::close_window(1);
    host::open_window(1);
    EXPECT_EQ(calls(from), (std::vector<Call>{svc(probe::kProbe, gauge::kConnectToWindow),
                                              svc(probe::kProbe, gauge::kDisconnect),
                                              svc(probe::kProbe, gauge::kConnectToWindow)}));
}

// The connect, service 14, usually comes from open_window. Here the window is open already, so
// placement itself has to send it after the three installation services 2, 3 and 4.
TEST_F(HostTest, GaugePlacedIntoAnOpenWindowIsConnectedAtOnce) {
    host::open_window(3);
    const size_t from = mark();
    place_probe(3);
    EXPECT_EQ(calls(from, [](const probe::Entry& e) { return e.what == What::Service; }),
              (std::vector<Call>{svc(probe::kProbe, 2), svc(probe::kProbe, 3), svc(probe::kProbe, 4),
                                 svc(probe::kProbe, 14)}));
}

// Window 2 is opened first, so Second runs before Probe although Probe was placed first. Within a
// gauge, service 6 comes before service 10, and the element callbacks follow in number order. Bare
// adds no entries but must not stop the frame.
TEST_F(HostTest, FrameRunsWindowsInOpeningOrderAndEachGaugeUpdateDrawElements) {
    place_probe(1);
    ASSERT_GE(host::place_gauge(2, "hostprobe!Second"), 0);
    ASSERT_GE(host::place_gauge(2, "hostprobe!Bare"), 0);  // no callback at all
    host::open_window(2);
    host::open_window(1);
    const size_t from = mark();
    host::frame();
    EXPECT_EQ(
        calls(from, [](const probe::Entry& e) { return e.what == What::Service || e.what == What::Element; }),
        (std::vector<Call>{svc(probe::kSecond, 6), svc(probe::kSecond, 10), elem(probe::kSecond, 1),
                           svc(probe::kProbe, 6), svc(probe::kProbe, 10), elem(probe::kProbe, 1),
                           elem(probe::kProbe, 2), elem(probe::kProbe, 3), elem(probe::kProbe, 4)}));
}

TEST_F(HostTest, ClosedWindowGetsNoFrames) {
    place_probe(1);
    const size_t from = mark();
    // Frames are counted even when no window is open. Only the gauge calls are withheld.
    host::run_frames(3);
    EXPECT_TRUE(calls(from).empty());
    EXPECT_EQ(host::frame_count(), 3u);
}

// The limit holds across windows: Probe sits in window 1, and placing it in window 2 is refused as
// well. Old is listed among the module's gauge names, so only its header version can turn it away.
TEST_F(HostTest, OneInstancePerGaugeAndOnlyKnownGauges) {
    place_probe(1);
    EXPECT_LT(host::place_gauge(2, "hostprobe!Probe"), 0);
    EXPECT_NE(host::last_error().find("already placed"), std::string::npos);
    EXPECT_LT(host::place_gauge(1, "hostprobe!Nope"), 0);
    EXPECT_LT(host::place_gauge(1, "nomodule!Probe"), 0);
    EXPECT_LT(host::place_gauge(1, "hostprobe!Old"), 0) << "unknown header version accepted";
}

// Depth first means that a child is numbered before its parent's next sibling: the needle, 2, is a
// child of the icon, 1. Other tests rely on these numbers: 1 icon, 2 needle, 3 moving image, 4
// string.
TEST_F(HostTest, ElementsAreNumberedDepthFirstFromTheBackground) {
    const int p = place_probe(1);
    ASSERT_EQ(host::element_count(p), 5);
    const gauge::ElementKind kinds[] = {gauge::ElementKind::StaticImage, gauge::ElementKind::Icon,
                                        gauge::ElementKind::Needle, gauge::ElementKind::MovingImage,
                                        gauge::ElementKind::String};
    for (int n = 0; n < 5; ++n) EXPECT_EQ(host::element(p, n)->kind, kinds[n]) << n;
    // One past the last element gives null, not an out-of-range read.
    EXPECT_EQ(host::element(p, 5), nullptr);
}

// ---------------------------------------------------------------- elements

TEST_F(HostTest, SpritesKeepTheirValueAndOffsetsSlidersTheirValue) {
    const int p = host::place_gauge(1, "hostprobe!Kinds");
    ASSERT_GE(p, 0) << host::last_error();
    host::open_window(1);
    host::frame();
    ASSERT_EQ(host::element_count(p), 3);
    EXPECT_EQ(host::element(p, 1)->kind, gauge::ElementKind::Sprite);
    EXPECT_EQ(host::element_value(p, 1), 30.0);
    // The last argument picks one of the sprite's two offsets. They have different values here so
    // that a mix-up would show.
    EXPECT_EQ(host::element_offset(p, 1, false), 4.0);
    EXPECT_EQ(host::element_offset(p, 1, true), -2.5);
    EXPECT_EQ(host::element_image(p, 1), 0);
    EXPECT_EQ(host::element(p, 2)->kind, gauge::ElementKind::Slider);
    EXPECT_EQ(host::element_value(p, 2), 0.5);
    EXPECT_EQ(host::element_offset(p, 2, true), 0.0) << "no offsets but a sprite's";
    // The flag is set on the element itself, as a gauge would do it, and shows in the host's
    // results only after the next frame.
    host::element(p, 1)->image_flags |= gauge::kImageHidden;
    host::frame();
    EXPECT_EQ(host::element_image(p, 1), -1);
}

TEST_F(HostTest, HiddenElementIsNotCalledButItsChildrenAreDrawn) {
    const int p = place_probe(1);
    host::open_window(1);
    // A value of 1 is drawn first so that the -1 seen after hiding is a real change and not a
    // starting value.
    control->icon_value = 1;
    host::frame();
    EXPECT_EQ(host::element_image(p, 1), 1);
    host::element(p, 1)->image_flags |= gauge::kImageHidden;
    const size_t from = mark();
    host::frame();
    // Element 1 is missing because it is hidden, while its child 2 is still called. Skipping the
    // whole branch would give 3 and 4 only.
    EXPECT_EQ(element_calls(from), (std::vector<int32_t>{2, 3, 4}));
    EXPECT_TRUE(host::element_hidden(p, 1));
    EXPECT_EQ(host::element_value(p, 1), -1);
    EXPECT_EQ(host::element_image(p, 1), -1);
    EXPECT_EQ(host::element_image(p, 2), 0) << "the child of a hidden element is drawn";
}

TEST_F(HostTest, IconShowsTheImageOfItsValueOrNone) {
    const int p = place_probe(1);
    host::open_window(1);
    struct Case {
        double value;
        int image;
    };
    // The value is rounded first and checked against the icon's images 0 to 2 afterwards: 1.6
    // shows image 2 and -0.2 shows image 0, but 3 and -1 show none. NaN has to be caught before it
    // becomes an integer, as that conversion is undefined in C++.
    const Case cases[] = {{-1, -1}, {0, 0}, {1, 1}, {2, 2}, {1.6, 2}, {3, -1}, {-0.2, 0}, {NAN, -1}};
    for (const Case& c : cases) {
        control->icon_value = c.value;
        host::frame();
        EXPECT_EQ(host::element_image(p, 1), c.image) << c.value;
    }
}

TEST_F(HostTest, NeedleAndMovingImageKeepTheirValues) {
    const int p = place_probe(1);
    host::open_window(1);
    control->needle_value = 123.5;
    // Negative on purpose: the callback's value is kept as it is, not clamped to 0.
    control->moving_value = -4;
    host::frame();
    EXPECT_EQ(host::element_value(p, 2), 123.5);
    EXPECT_EQ(host::element(p, 2)->value, 123.5);
    EXPECT_EQ(host::element_value(p, 3), -4);
    EXPECT_EQ(host::element_image(p, 0), 0);
}

// Probe's needle (its element 2) is Twin's element 1 as well: each placement reports the value its
// own last frame drew the needle with, whichever placed first or drew last.
TEST_F(HostTest, AnElementTwoGaugesShareKeepsTheValueEachOfThemDrewWith) {
    const int probe = place_probe(1);
    host::open_window(1);
    control->needle_value = 1;
    host::frame();
    const int twin = host::place_gauge(2, "hostprobe!Twin");
    ASSERT_GE(twin, 0) << host::last_error();
    // The shared element already holds 1 from Probe's frame, so the 0 has to come from a record
    // kept for each placement.
    EXPECT_EQ(host::element_value(twin, 1), 0) << "not drawn yet";
    // With window 1 closed only Twin draws in the next frame, so the needle value 2 must not reach
    // Probe's record.
    host::close_window(1);
    host::open_window(2);
    control->needle_value = 2;
    host::frame();
    EXPECT_EQ(host::element_value(probe, 2), 1);
    EXPECT_EQ(host::element_value(twin, 1), 2);
    EXPECT_EQ(host::element(probe, 2)->value, 2) << "the element holds the value it was last drawn with";
    host::close_window(2);
    host::open_window(1);
    control->needle_value = 3;
    host::frame();
    // The same check the other way round: Probe draws 3 while Twin keeps its 2.
    EXPECT_EQ(host::element_value(probe, 2), 3);
    EXPECT_EQ(host::element_value(twin, 1), 2);
}

// The steps share one placement and the redraw count adds up, so each row depends on those before
// it: 1, 1, 2, 2, 3, 3, 4, 4, and then 5 after the window is reopened. Adding a row shifts the
// counts that follow.
TEST_F(HostTest, StringIsRedrawnWhenItsValueOrTextChanges) {
    const int p = place_probe(1);
    host::open_window(1);
    struct Step {
        const char* text;
        double value;
        bool hidden;
        uint64_t redraws;  // after the frame
    };
    const Step steps[] = {
        {"", 0, false, 1},                         // first draw
        {"", 0, false, 1},                         // nothing changed
        {"AB", 0, false, 2},                       // text changed
        {"AB", 0, false, 2}, {"AB", 5, false, 3},  // value changed
        {"AB", 5, true, 3},                        // hidden: not drawn
        {"AB", 5, false, 4},                       // shown again: drawn afresh
        {"AB", 5, false, 4},
    };
    for (const Step& s : steps) {
        std::strcpy(control->text, s.text);
        control->string_value = s.value;
        if (s.hidden) {
            host::element(p, 4)->image_flags |= gauge::kImageHidden;
        } else {
            // Clears only the hidden bit and leaves the element's other image flags alone.
            host::element(p, 4)->image_flags &= ~gauge::kImageHidden;
        }
        host::frame();
        EXPECT_EQ(host::element_redraws(p, 4), s.redraws) << s.text << " " << s.value;
    }
    EXPECT_EQ(host::element_text(p, 4), "AB");
    // The cast is valid because element 4 is the string element. save_text holds the text last
    // drawn.
    const auto* s = reinterpret_cast<const gauge::StringElement*>(host::element(p, 4));
    EXPECT_STREQ(s->save_text, "AB");
    host::close_window(1);
    host::open_window(1);
    host::frame();
    EXPECT_EQ(host::element_redraws(p, 4), 5u) << "a reopened window draws its strings afresh";
}

TEST_F(HostTest, StringBuffersAreZeroedAtPlacementAndStayTerminated) {
    const int p = place_probe(1);
    const auto* s = reinterpret_cast<const gauge::StringElement*>(host::element(p, 4));
    ASSERT_NE(s->text, nullptr);
    ASSERT_NE(s->save_text, nullptr);
    // The bound is inclusive: each buffer has kProbeStringChars characters plus one byte for the
    // terminator.
    for (uint32_t i = 0; i <= probe::kProbeStringChars; ++i) {
        EXPECT_EQ(s->text[i], 0);
        EXPECT_EQ(s->save_text[i], 0);
    }
    host::open_window(1);
    control->fill_text = true;  // the callback writes every byte, terminator included
    host::frame();
    // The callback has overwritten the terminator, so the text ends after kProbeStringChars
    // characters only if the host puts the last byte back to 0.
    EXPECT_EQ(host::element_text(p, 4), std::string(probe::kProbeStringChars, 'X'));
}

// ---------------------------------------------------------------- host variables and clock

TEST_F(HostTest, LookupCopiesTheValueAndKeepsTheOldOneAndIsLogged) {
    place_probe(1);
    host::open_window(1);
    host::set_var(107, 5);
    host::frame();
    // Drops the first frame's look-up, so the log compared below holds the single one made in the
    // second frame.
    host::clear_lookup_log();
    host::set_var(107, 7);
    host::frame();
    EXPECT_EQ(control->looked_up, 7);
    // Each look-up moves the record's value to the old value before storing the new one, so 5 from
    // the first frame ends up here.
    EXPECT_EQ(control->looked_up_old, 5);
    EXPECT_EQ(host::lookup_log(), (std::vector<int32_t>{107}));
    control->lookup_token = -3;  // no such variable: the record keeps its value
    host::frame();
    EXPECT_EQ(control->looked_up, 7);
    host::set_var(70000, 2.5);  // outside the direct table
    control->lookup_token = 70000;
    host::frame();
    EXPECT_EQ(control->looked_up, 2.5);
}

// An armed fault leaves every other look-up as it was: served, logged, in order, across a clear.
TEST_F(HostTest, LookupsWhileAFaultIsArmedForAnotherTokenAreServedAndLogged) {
    host::set_var(107, 5);
    host::set_var(70000, 2.5);  // outside the direct table
    // Token 9 appears in none of the cases, so the fault stays armed through the whole test.
    host::fault_next_lookup(9);
    const struct {
        int32_t token;
        double value;  // the record's value after the look-up (it starts at 1)
    } cases[] = {{107, 5}, {70000, 2.5}, {-3, 1}, {4095, 0}, {4096, 0}};
    std::vector<int32_t> logged;
    for (const auto& c : cases) {
        gauge::ModuleVar record{c.token, 1, 0, nullptr};
        services->lookup_var(&record);
        EXPECT_EQ(record.value, c.value) << c.token;
        // A served look-up moves the starting value 1 into old_value. The negative token has no
        // variable, so the record keeps value 1 and old value 0, yet the look-up is logged like
        // the others.
        EXPECT_EQ(record.old_value, c.token < 0 ? 0 : 1) << c.token;
        logged.push_back(c.token);
        EXPECT_EQ(host::lookup_log(), logged);
    }
    host::clear_lookup_log();
    gauge::ModuleVar record{107, 0, 0, nullptr};
    services->lookup_var(&record);
    // A null record leaves no trace in the log either: only the 107 before it is expected.
    services->lookup_var(nullptr);  // ignored
    EXPECT_EQ(record.value, 5);
    EXPECT_EQ(host::lookup_log(), std::vector<int32_t>{107});
}

// Past its capacity the log keeps the newest look-ups, oldest first, and a clear starts it afresh.
TEST_F(HostTest, ALongRunsLookupLogKeepsTheNewestLookupsInOrder) {
    const size_t extra = 5;
    // Five look-ups more than the log keeps, so the five oldest, tokens 0 to 4, have to go. The
    // modulo keeps the tokens in a small valid range however large the capacity is.
    for (size_t i = 0; i < host::kLookupLogKept + extra; ++i) {
        gauge::ModuleVar record{static_cast<int32_t>(i % 4000), 0, 0, nullptr};
        services->lookup_var(&record);
    }
    const std::vector<int32_t>& log = host::lookup_log();
    ASSERT_EQ(log.size(), host::kLookupLogKept);
    for (size_t k : {size_t{0}, size_t{1}, host::kLookupLogKept / 2, host::kLookupLogKept - 1}) {
        // Entry k was look-up number k + 5: the first one kept has token 5, and the last one kept
        // is the last one made.
        EXPECT_EQ(log[k], static_cast<int32_t>((k + extra) % 4000)) << k;
    }
    host::clear_lookup_log();
    gauge::ModuleVar record{107, 0, 0, nullptr};
    services->lookup_var(&record);
    // After the log has wrapped, a clear must also reset where it starts, or the single new entry
    // would be misplaced.
    EXPECT_EQ(host::lookup_log(), std::vector<int32_t>{107});
}

// A frame lasts 1000/18 = 55.56 ms, which is not a whole number, so frames of 55 and 56 ms have to
// be mixed. Always rounding up to 56 would make the hour of 64,800 frames 28.8 seconds too long.
TEST_F(HostTest, TickCountsFramesAndTheClockAdvancesExactlyEighteenFramesASecond) {
    EXPECT_EQ(host::var(1), 0);
    EXPECT_EQ(host::var(604), 1);
    host::run_frames(18);
    EXPECT_EQ(host::var(1), 18);
    EXPECT_EQ(host::var(604), 2);
    EXPECT_EQ(plat::standin::clock().ms, 1000u);
    // Together with the 18 frames already run this makes exactly one hour.
    host::run_frames(18 * 3600 - 18);
    EXPECT_EQ(plat::standin::clock().ms, 3'600'000u) << "the frame clock drifted";
    EXPECT_EQ(host::var(604), 3601);
    EXPECT_EQ(host::var(3), 1);  // local time starts at midnight
    EXPECT_EQ(host::var(4), 0);
    EXPECT_EQ(host::var(5), 0);
    // 1,107 frames are 61.5 seconds, which takes the local time from 01:00:00 to 01:01:01.500.
    host::run_frames(18 * 61 + 9);
    EXPECT_EQ(host::var(4), 1);
    EXPECT_EQ(host::var(5), 1);
    EXPECT_EQ(plat::local_time().millisecond, 500);
    host::set_var(1, 1000);  // the tick counts on from a set value
    host::frame();
    EXPECT_EQ(host::var(1), 1001);
}

// The clock tokens follow the platform clock however a test moves it: its start time changed
// within a second, its milliseconds set back or forward. Each row is one frame (55 or 56 ms) after
// the row's setting; the rows run in order, each from the state the last one left.
TEST_F(HostTest, ClockVariablesFollowThePlatformClockWhenItIsMoved) {
    // The clock's start time, its milliseconds before the frame, and the hour, minute and second
    // expected after it. For example, 7,322,000 ms after midnight is 02:02:02, and one frame more
    // does not reach the next second.
    struct Row {
        plat::LocalTime zero;
        int64_t ms;  // -1: left as it is
        double hour, minute, second;
    } rows[] = {
        {{2026, 1, 4, 1, 0, 0, 0, 0}, 0, 0, 0, 0},
        {{2026, 1, 4, 1, 13, 59, 59, 900}, -1, 14, 0, 0},   // 13:59:59.900 + 111 ms
        {{2026, 1, 4, 1, 13, 59, 59, 900}, 0, 13, 59, 59},  // back to 13:59:59.955
        {{2026, 1, 4, 1, 0, 0, 0, 0}, 7'322'000, 2, 2, 2},
        {{2026, 1, 4, 1, 0, 0, 0, 0}, 7'321'000, 2, 2, 1},  // one second back
        {{2026, 1, 5, 2, 0, 0, 0, 0}, 86'399'000, 23, 59, 59},
    };
    for (const Row& r : rows) {
        plat::standin::clock().local_at_zero = r.zero;
        // A row with -1 runs on from the previous row's milliseconds, so only the start time
        // changes. That is where the second row's 111 ms, two frames, come from.
        if (r.ms >= 0) plat::standin::clock().ms = static_cast<uint64_t>(r.ms);
        host::frame();
        EXPECT_EQ(host::var(3), r.hour) << r.zero.hour << " " << r.ms;
        EXPECT_EQ(host::var(4), r.minute) << r.zero.hour << " " << r.ms;
        EXPECT_EQ(host::var(5), r.second) << r.zero.hour << " " << r.ms;
    }
}

// Setting a clock variable detaches it from the clock. 40 frames are 2.2 seconds, so without the
// hold variable 5 would read 2 and 604 would read 3, the values that appear on release without
// another frame.
TEST_F(HostTest, SetClockVariablesHoldUntilReleased) {
    host::set_var(5, 42);
    host::set_var(604, 7);
    host::run_frames(40);
    EXPECT_EQ(host::var(5), 42);
    EXPECT_EQ(host::var(604), 7);
    host::release_clock_vars();
    EXPECT_EQ(host::var(5), 2);
    EXPECT_EQ(host::var(604), 3);
}

// ---------------------------------------------------------------- named variables

TEST_F(HostTest, NamedVariablesThroughThePanelServices) {
    place_probe(1);
    host::open_window(1);
    host::run_frames(3);
    EXPECT_TRUE(host::named_exists("probe_updates"));
    // The probe adds one in each frame, so the value equals the frames run with its window open.
    EXPECT_EQ(host::named("probe_updates"), 3);
    const int32_t id = services->register_named_variable("probe_updates");
    EXPECT_EQ(services->check_named_variable("probe_updates"), id) << "registering again gives the same id";
    EXPECT_EQ(services->check_named_variable("nothing_here"), -1);
    // Ids that belong to no variable read as 0, and writing through one does nothing.
    EXPECT_EQ(services->get_named_variable_value(-1), 0);
    EXPECT_EQ(services->get_named_variable_value(9999), 0);
    services->set_named_variable_value(-1, 5);  // ignored
    EXPECT_EQ(services->check_named_variable(nullptr), -1);
    const std::string long_name(300, 'n');
    // Names of this length are refused with the same -1 that stands for an unknown name.
    EXPECT_EQ(services->register_named_variable(long_name.c_str()), -1);
    host::set_named("KORABELTS", 2);
    EXPECT_EQ(services->get_named_variable_value(services->check_named_variable("KORABELTS")), 2);
    EXPECT_EQ(host::named("unknown"), 0);
    // Unloading is what triggers the pre-kill, and the host then reports the name as gone.
    host::unload_module(module);  // the probe unregisters its variable at pre-kill
    EXPECT_FALSE(host::named_exists("probe_updates"));
}

// A module may look a name up from a buffer it rewrites: the answer follows the text in the
// buffer, whether the name was found, missing, added later or unregistered since.
TEST_F(HostTest, NamedLookupsFollowTheTextOfTheCallersBuffer) {
    const int32_t beta = services->register_named_variable("beta");
    char buffer[16] = "alpha";
    struct Step {
        const char* text;    // written into the buffer, "" to keep it
        const char* add;     // registered before the look-up, or null
        const char* drop;    // unregistered before the look-up, or null
        const char* expect;  // the name whose id the look-up gives, null for -1
    };
    const Step steps[] = {
        {"", nullptr, nullptr, nullptr},       // alpha unknown
        {"", nullptr, nullptr, nullptr},       // asked again: still unknown
        {"", "alpha", nullptr, "alpha"},       // added since
        {"beta", nullptr, nullptr, "beta"},    // same buffer, another known name
        {"gamma", nullptr, nullptr, nullptr},  // same buffer, an unknown name
        {"beta", nullptr, "beta", nullptr},    // known but unregistered
        {"beta", "beta", nullptr, "beta"},     // registered again: the same id
        {"alpha", nullptr, nullptr, "alpha"},
    };
    std::map<std::string, int32_t> ids{{"beta", beta}};
    for (const Step& s : steps) {
        // Text is written into the same array each time, so the address passed in stays the same
        // while the name changes. An answer remembered by address alone would be wrong here.
        if (*s.text != '\0') std::snprintf(buffer, sizeof buffer, "%s", s.text);
        // Steps run in a fixed order: rewrite the buffer, register, unregister, then look up. The
        // map keeps beta's id after it is unregistered, so the later row and the final check can
        // tell whether registering again gave the same one.
        if (s.add != nullptr) ids[s.add] = services->register_named_variable(s.add);
        if (s.drop != nullptr) services->unregister_named_variable(s.drop);
        const int32_t want = s.expect != nullptr ? ids.at(s.expect) : -1;
        EXPECT_EQ(services->check_named_variable(buffer), want) << buffer;
        gauge::ModuleVar record{0, 0, 0, nullptr};
        // Binding by name has to agree with the look-up: 1 if the name is registered, 0 if not.
        EXPECT_EQ(services->initialize_var_by_name(&record, buffer), want >= 0 ? 1 : 0) << buffer;
    }
    EXPECT_EQ(ids.at("beta"), beta);
}

// More callers than the host remembers, many sharing where it remembers them: every look-up,
// first or again, still gives the id of its own name or -1.
TEST_F(HostTest, NamedLookupsFromManyBuffersEachGiveTheirOwnName) {
    constexpr int kBuffers = 1000;
    // Sized once and not grown, so every buffer keeps its own address through all the rounds.
    // Eight bytes hold the longest name, "n999", with its terminator.
    std::vector<std::array<char, 8>> buffers(kBuffers);
    std::map<int, int32_t> ids;  // every third name is registered
    for (int i = 0; i < kBuffers; ++i) {
        std::snprintf(buffers[i].data(), buffers[i].size(), "n%d", i);
        if (i % 3 == 0) ids[i] = services->register_named_variable(buffers[i].data());
    }
    // The first round asks about each buffer for the first time after registration. The later
    // rounds repeat it when other buffers may have taken its place.
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < kBuffers; ++i) {
            const int32_t want = i % 3 == 0 ? ids.at(i) : -1;
            EXPECT_EQ(services->check_named_variable(buffers[i].data()), want) << buffers[i].data();
        }
    }
}

TEST_F(HostTest, InitializeVarByNameBindsOnlyAnExistingVariable) {
    place_probe(1);
    // Placement makes the probe try to bind an outside variable. Nobody has created it, and the
    // attempt must report 0 without creating it.
    EXPECT_EQ(last(What::Bind)->code, 0);
    EXPECT_FALSE(control->bound);
}

TEST_F(HostTest, InitializeVarByNameBindsAnOutsideGaugeVariableTheScriptCreated) {
    // Has to come before the placement, since the bind happens while the gauge is installed.
    host::set_named("ILH_TCAS!IVSI.power", 0);
    place_probe(1);
    EXPECT_EQ(last(What::Bind)->code, 1);
    EXPECT_TRUE(control->bound);
    host::open_window(1);
    control->bound_write = 1;
    host::frame();
    EXPECT_EQ(host::named("ILH_TCAS!IVSI.power"), 1);
    host::set_named("more", 1);  // more names do not move the bound storage
    // Enough new names to make a growing container move its contents. The probe holds a direct
    // link to the variable's storage, so a move would send its next write somewhere else.
    for (int i = 0; i < 200; ++i) host::set_named("filler" + std::to_string(i), i);
    control->bound_write = 0;
    host::frame();
    // Going from 1 back to 0 shows that a write still arrives after all those names were added.
    EXPECT_EQ(host::named("ILH_TCAS!IVSI.power"), 0);
}

// ---------------------------------------------------------------- key events

TEST_F(HostTest, KeyEventIsLoggedAppliedThenHandedToHandlers) {
    host::set_var(103, 0);
    host::run_frames(2);
    host::send_key_event(65580, 0);  // autopilot master toggles variable 103
    const probe::Entry* handled = last(What::KeyHandler);
    ASSERT_NE(handled, nullptr);
    EXPECT_EQ(handled->code, 65580);
    // Variable 103 was set to 0, so the 1 means that the toggle was applied before the handler
    // ran.
    EXPECT_EQ(handled->number, 1) << "the handler sees the host's state after the event";
    ASSERT_EQ(host::key_log().size(), 1u);
    EXPECT_EQ(host::key_log()[0].frame, 2u);
    EXPECT_EQ(host::key_log()[0].id, 65580u);
    host::clear_key_log();
    EXPECT_TRUE(host::key_log().empty());
}

TEST_F(HostTest, KeyEventsSentFromHandlersAreBoundedInDepth) {
    control->resend_id = 5000;  // the handler sends 5000 again whenever it sees it
    host::send_key_event(5000, 0);
    int n = 0;
    for (const host::KeyEventRecord& k : host::key_log()) n += k.id == 5000 ? 1 : 0;
    // The event sent by the test plus eight nested ones. Without a limit on the depth, the handler
    // would call itself until the stack ran out.
    EXPECT_EQ(n, 9);
}

TEST_F(HostTest, UnregisteredHandlerIsNoLongerCalled) {
    // The registered handler has to survive the removal of one that was not registered.
    services->unregister_key_event_handler(nullptr, nullptr);  // unknown: nothing happens
    EXPECT_EQ(host::key_handler_count(), 1);
    host::unload_module(module);
    host::send_key_event(1, 1);
    EXPECT_EQ(host::key_handler_count(), 0);
}

// ---------------------------------------------------------------- mouse

TEST_F(HostTest, MouseEventsOutsideTheMaskAreNotDelivered) {
    const int p = place_probe(1);
    host::open_window(1);
    EXPECT_FALSE(host::mouse(p, 3, gauge::kMouseRightSingle));
    EXPECT_FALSE(host::mouse(p, 6, gauge::kMouseRightSingle));
    // A rectangle number that does not exist is refused like an event outside the mask.
    EXPECT_FALSE(host::mouse(p, 99, gauge::kMouseLeftSingle));
    // No mouse entry at all, so the three refused events reached no callback.
    EXPECT_EQ(last(What::Mouse), nullptr);
    EXPECT_TRUE(host::mouse(p, 1, gauge::kMouseRightSingle));
    const probe::Entry* m = last(What::Mouse);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->code, 1);
    EXPECT_EQ(m->value, gauge::kMouseRightSingle);
    // mouse() is given no position and uses the middle of the rectangle. mouse_at() passes the
    // caller's point on.
    EXPECT_EQ(m->x, 50);  // the centre of the rectangle
    EXPECT_EQ(m->y, 50);
    EXPECT_TRUE(key_sent(66042, 123)) << "the callback's key event";
}

TEST_F(HostTest, EveryInnerEventReachesItsCallback) {
    const int p = place_probe(1);
    host::open_window(1);
    for (uint32_t event : {gauge::kMouseLeftSingle, gauge::kMouseWheelUp, gauge::kMouseWheelDown,
                           gauge::kMouseLeftRelease, gauge::kMouseLeftDrag}) {
        // Asserted because last() may give null, or the previous event's entry, if nothing was
        // delivered.
        ASSERT_TRUE(host::mouse_at(p, 3, event, {12, 17}));
        EXPECT_EQ(last(What::Mouse)->value, event);
        EXPECT_EQ(last(What::Mouse)->x, 12);
        EXPECT_EQ(last(What::Mouse)->y, 17);
    }
}

TEST_F(HostTest, EventRectangleSendsItsKeyEvent) {
    const int p = place_probe(1);
    host::open_window(1);
    EXPECT_TRUE(host::mouse(p, 6, gauge::kMouseLeftSingle));
    EXPECT_TRUE(key_sent(65907, 0));
    // An event sent from a rectangle goes through the module's key handler like one sent by the
    // test.
    EXPECT_EQ(last(What::KeyHandler)->code, 65907);
}

// The tooltip only picks where to start: the rectangle itself or a direct child takes the event. A
// wheel event on "Inner" reaches child 3, but on "Probe" it fails, because the only taker lies two
// levels down.
TEST_F(HostTest, TooltipFindsTheParentAndItsChildTakesTheEvent) {
    const int p = place_probe(1);
    host::open_window(1);
    EXPECT_TRUE(host::mouse_tooltip(p, "Inner", gauge::kMouseWheelUp));
    EXPECT_EQ(last(What::Mouse)->code, 3);
    // The wheel callback asked the host to toggle window 7. The size is asserted before the entry
    // is read.
    ASSERT_EQ(host::window_toggle_log().size(), 1u);
    EXPECT_EQ(host::window_toggle_log()[0].window_id, 7u);
    EXPECT_TRUE(host::mouse_tooltip(p, "Probe", gauge::kMouseLeftSingle));
    EXPECT_EQ(last(What::Mouse)->code, 1);
    EXPECT_TRUE(host::mouse_tooltip(p, "Toggle key", gauge::kMouseLeftSingle));
    EXPECT_TRUE(key_sent(65907, 0));
    EXPECT_FALSE(host::mouse_tooltip(p, "Probe", gauge::kMouseWheelUp)) << "went to a grandchild";
    EXPECT_FALSE(host::mouse_tooltip(p, "Nobody", gauge::kMouseLeftSingle));
    EXPECT_FALSE(host::mouse_tooltip(p, "Toggle key", gauge::kMouseWheelUp));
}

// A rectangle that does not take the event lets it fall through to the one around it: at (15, 15)
// a left click goes to 3 but a right click to 1. The far edge is outside, so (100, 100) hits
// nothing.
TEST_F(HostTest, PointHitsTheInnermostRectangleThatTakesTheEvent) {
    const int p = place_probe(1);
    host::open_window(1);
    struct Case {
        int x, y;
        uint32_t event;
        int rect;  // -1: not delivered; 6: the key event rectangle
    };
    const Case cases[] = {
        {15, 15, gauge::kMouseLeftSingle, 3},  {5, 5, gauge::kMouseLeftSingle, 1},
        {15, 15, gauge::kMouseRightSingle, 1}, {55, 55, gauge::kMouseLeftSingle, 6},
        {55, 55, gauge::kMouseRightSingle, 1}, {5, 5, gauge::kMouseWheelUp, -1},
        {200, 5, gauge::kMouseLeftSingle, -1}, {100, 100, gauge::kMouseLeftSingle, -1},
    };
    for (const Case& c : cases) {
        const size_t from = mark();
        // Cleared for each case so that key_sent() cannot be satisfied by an event from an earlier
        // row.
        host::clear_key_log();
        const bool delivered = host::mouse_point(p, {c.x, c.y}, c.event);
        EXPECT_EQ(delivered, c.rect >= 0) << c.x << "," << c.y;
        if (c.rect == 6) {
            EXPECT_TRUE(key_sent(65907, 0));
        } else if (c.rect >= 0) {
            // Makes sure that this click recorded something, since last() would otherwise return
            // the entry of an earlier case.
            ASSERT_GT(sink->count, from);
            const probe::Entry* m = last(What::Mouse);
            EXPECT_EQ(m->code, c.rect) << c.x << "," << c.y;
            EXPECT_EQ(m->x, c.x);
        }
    }
}

TEST_F(HostTest, ClosedWindowTakesNoMouse) {
    const int p = place_probe(1);
    EXPECT_FALSE(host::mouse(p, 1, gauge::kMouseLeftSingle));
    EXPECT_NE(host::last_error().find("not open"), std::string::npos);
}

// ---------------------------------------------------------------- panel file

TEST_F(HostTest, PanelFilePlacesGaugesAndOpensWindows) {
    const std::string path = ::testing::TempDir() + "/probe.panel";
    {
        // The inner scope closes the stream, so the text is on disk before the host reads it.
        std::ofstream f(path);
        // Comment and blank lines are skipped, everything after "params" is one string with its
        // commas and spaces, and a gauge goes into the window line above it. A window without
        // "open" stays closed.
        f << "# test panel\n\nwindow 4 open\ngauge hostprobe!Probe at 10 20 params a, b c\nwindow 5\n"
             "gauge Second\n";
    }
    ASSERT_TRUE(host::load_panel_file(path)) << host::last_error();
    const int p = host::find_placement("Probe");
    ASSERT_GE(p, 0);
    EXPECT_STREQ(host::placement_header(p)->parameters, "a, b c");
    EXPECT_EQ(host::placement_window(p), 4);
    EXPECT_TRUE(host::window_open(4));
    EXPECT_FALSE(host::window_open(5));
    EXPECT_EQ(host::placement_window(host::find_placement("Second")), 5);
    EXPECT_EQ(host::window_ids(), (std::vector<int>{4, 5}));
}

TEST_F(HostTest, PanelFileErrorsNameTheLine) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"gauge Probe\n", ":1: gauge line before any window line"},
        {"window 1\n\ngauge Nope\n", ":3: no gauge Nope"},
        {"window x\n", ":1: expected: window NUMBER [open]"},
        {"window 1\ngauge Probe at 1\n", ":2: expected: at X Y"},
        {"frobnicate\n", ":1: unknown panel line"},
    };
    const std::string path = ::testing::TempDir() + "/bad.panel";
    for (const Case& c : cases) {
        // The temporary stream truncates the file and closes it at the end of the statement,
        // before the load.
        std::ofstream(path) << c.text;
        EXPECT_FALSE(host::load_panel_file(path));
        EXPECT_NE(host::last_error().find(c.message), std::string::npos) << host::last_error();
    }
    EXPECT_FALSE(host::load_panel_file(path + ".missing"));
}

// ---------------------------------------------------------------- reactions and kinematics

TEST(HostReactions, KeyEventsCloseTheHostLoops) {
    host::reset();
    struct Case {
        uint32_t event;
        uint32_t value;
        int32_t token;
        double before;
        double after;
    };
    // Each row gives the event and its value, then the variable with its contents before and
    // after. Where contents are written in hex, each digit is a decimal digit, and digits wrap
    // without carrying: 0x1795 steps to 0x0895, and 0x1095 to 0x1000. One event may set several
    // variables: 16212 is stored as it is in 342 and divided by 16 in 75, giving 1013.25.
    const Case cases[] = {
        {66241, 0, 364, 0, 1},
        {66241, 0, 364, 1, 0},
        {66293, 0, 740, 0, 1},
        {65751, 0, 14, 1, 0},
        {66240, 0, 369, 0, 1},
        {66239, 0, 368, 0, 1},
        {66042, 90, 107, 0, 90},
        {65716, 360, 45, 0, 360},
        {66069, 0, 114, 0, 1},
        {66070, 0, 114, 1, 0},
        {66375, 0, 848, 1, 0},
        {65791, 0, 103, 1, 0},
        {65792, 0, 103, 0, 1},
        {65580, 0, 103, 1, 0},
        {65987, 0, 560, 1, 0},
        {65983, 0, 560, 0, 1},
        {65820, 16384, 128, 0, 16384},
        {65698, 4096, 329, 0, 4096},
        {66040, 16212, 342, 0, 16212},
        {66040, 16212, 75, 0, 1013.25},
        {65651, 0, 38, 0x1200, 0x2200},
        {66455, 0, 38, 0x0200, 0x7200},
        {65654, 0, 38, 0x1277, 0x1270},
        {66456, 0, 38, 0x7000, 0x7700},
        {65707, 0x2290, 23, 0x1800, 0x2290},
        // NAV and COM tuning, wrapping within the band and the MHz
        {65641, 0, 24, 0x1095, 0x1195},
        {65641, 0, 24, 0x1795, 0x0895},
        {65640, 0, 24, 0x0850, 0x1750},
        {65643, 0, 24, 0x1095, 0x1000},
        {65642, 0, 24, 0x1000, 0x1095},
        {65647, 0, 27, 0x1045, 0x1050},
        {65637, 0, 23, 0x3650, 0x1850},
        {66436, 0, 870, 0x1850, 0x3650},
        {65639, 0, 23, 0x2147, 0x2150},
        {65639, 0, 23, 0x2197, 0x2100},
        {66438, 0, 870, 0x2100, 0x2197},
        {66440, 0, 870, 0x2102, 0x2105},
    };
    for (const Case& c : cases) {
        // Setting the starting value makes each row independent of the one before, so the same
        // toggle can be tested in both directions.
        host::set_var(c.token, c.before);
        host::send_key_event(c.event, c.value);
        EXPECT_EQ(host::var(c.token), c.after) << c.event;
    }
    host::send_key_event(66040, 16212);
    // The same setting in inches of mercury: 1013.25 hPa is 29.92 inHg.
    EXPECT_NEAR(host::var(76), 29.92, 0.001);
    host::set_var(500, 3);
    host::send_key_event(12345, 1);  // no reaction
    EXPECT_EQ(host::var(500), 3);
    host::reset();
}

// Degrees, north and east positive, with longitude in the signed form and not the host's 0 to 360.
struct Position {
    double lat_deg;
    double lon_deg;
};

// Reads the position back from the host. Raw longitudes run from 0 to 360 degrees, so values above
// 180 are moved to the west: 200 becomes -160.
Position position() {
    double lon = host::var(72) * kLonDegPerRaw;
    if (lon > 180) lon -= 360;
    return {host::var(71) * kLatDegPerRaw, lon};
}

// The reverse of position(): a western longitude gets 360 added before scaling, so -160 is stored
// as 200.
void set_position(double lat_deg, double lon_deg) {
    host::set_var(71, lat_deg / kLatDegPerRaw);
    host::set_var(72, (lon_deg < 0 ? lon_deg + 360 : lon_deg) / kLonDegPerRaw);
}

// Ground speed is in metres a second: 1852/60 for 60 seconds is 1852 m, one minute of latitude.
// The first run, with kinematics off, shows that speed alone moves nothing.
TEST(HostKinematics, MovesAlongTheHeadingAtGroundSpeed) {
    host::reset();
    set_position(45, 10);
    host::set_var(86, 0);
    host::set_var(551, 1852.0 / 60);  // one nautical mile a minute
    host::run_frames(18 * 60);
    EXPECT_DOUBLE_EQ(position().lat_deg, 45) << "moved while off";
    host::set_kinematics(true);
    host::run_frames(18 * 60);
    EXPECT_NEAR(position().lat_deg, 45 + 1.0 / 60, 1e-9);  // one minute of arc north
    EXPECT_NEAR(position().lon_deg, 10, 1e-9);
    host::set_var(86, 90);
    // On the equator a nautical mile east is also one minute of longitude. At 45 degrees it would
    // be about 1.41 minutes.
    set_position(0, 10);
    host::run_frames(18 * 60);
    EXPECT_NEAR(position().lon_deg, 10 + 1.0 / 60, 1e-9);
    EXPECT_NEAR(position().lat_deg, 0, 1e-9);
    host::reset();
    // A reset has to switch the movement off too, or later tests would drift.
    EXPECT_FALSE(host::kinematics());
}

TEST(HostKinematics, WrapsAcrossTheDateLine) {
    host::reset();
    host::set_kinematics(true);
    set_position(0, 179.99);
    host::set_var(86, 90);
    host::set_var(551, 1852.0);  // a nautical mile a second
    host::run_frames(18 * 60);
    // 60 nautical miles on the equator are one degree: 179.99 + 1 = 180.99, which reads as
    // -179.01.
    EXPECT_NEAR(position().lon_deg, -179.99 + 1.0 - 0.02, 1e-6);
    EXPECT_GT(host::var(72) * kLonDegPerRaw, 180);  // west longitudes are the upper half of the raw range
    EXPECT_LT(host::var(72) * kLonDegPerRaw, 360);
    host::set_var(86, 270);
    host::run_frames(18 * 60);
    // Flying back for the same time crosses the line westwards and ends at the starting longitude.
    EXPECT_NEAR(position().lon_deg, 179.99, 1e-6);
    host::reset();
}

TEST(HostKinematics, CrossesAPoleAndTurnsRound) {
    host::reset();
    host::set_kinematics(true);
    set_position(89.99, 20);
    host::set_var(86, 0);
    host::set_var(551, 1852.0);
    host::run_frames(18 * 60);  // 60 NM north of 89.99 is 89.99 - 59.4' on the other side
    EXPECT_NEAR(position().lat_deg, 90 - (60.0 / 60 - 0.01), 1e-6);
    // Past the pole the track continues on the opposite meridian, 20 - 180 = -160, and due north
    // becomes due south. With the heading left at 0, the next frame would turn back towards the
    // pole.
    EXPECT_NEAR(position().lon_deg, -160, 1e-6);
    EXPECT_EQ(host::var(86), 180);
    host::reset();
}

}  // namespace
