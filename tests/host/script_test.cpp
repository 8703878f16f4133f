// The deck script language: every command against the test gauge module, failures and errors
// that name their line, and robustness against arbitrary input.
#include "host/script.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "host/host.h"
#include "ins/shared_block_layout.h"
#include "platform/platform.h"
#include "platform/standin.h"

namespace {

// What one script run left behind. The streams are copied to strings, so an outcome can be read
// after later runs.
struct Outcome {
    host::ScriptResult result;
    std::string out;
    std::string err;
};

// Runs a script in the host as it stands. There is no reset here, so modules, variables and logs
// from one call are still there for the next in the same test, and several tests count on that.
Outcome run(const std::string& text, uint64_t max_frames = 100'000) {
    std::ostringstream out, err;
    host::ScriptOptions options;
    // The name starts every report, as in "t.deck:3: expect failed", and the tests search for it.
    options.name = "t.deck";
    // Relative panel paths start from here, so a test can write a panel file into the temporary
    // folder and name it without a path.
    options.base_dir = ::testing::TempDir();
    options.out = &out;
    options.err = &err;
    // Bounds the frames a script may run, so a mistaken or random run command cannot hold up the
    // test.
    options.max_frames = max_frames;
    const host::ScriptResult r = host::run_script(text, options);
    return {r, out.str(), err.str()};
}

// Gives each test a fresh host and an empty simulator folder of its own. The folder must exist
// before it is set as the root, and reset() comes first so that no state from outside the test is
// left in the host.
class ScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        host::reset();
        // ctest runs each test in its own process at the same time: each gets its own folder.
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test name makes the path readable; the process id keeps two runs of the same test
        // apart.
        root = std::filesystem::path(::testing::TempDir()) /
               (std::string("deck_root_") + info->name() + "_" + std::to_string(::getpid()));
        // Process ids come round again, so a folder left by a run that was stopped could have the
        // same name.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        // What a script writes below the simulator folder stays in the test's own folder.
        plat::standin::set_sim_root(root.string());
    }
    void TearDown() override {
        host::reset();
        // With an error code, remove_all reports a failure instead of throwing, so a file that
        // cannot be deleted does not fail a test that passed.
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    // Tests put files here to have scripts find them, and SharedBlockCuesFilesAndKeyboard also
    // passes it to the root command.
    std::filesystem::path root;
};

TEST_F(ScriptTest, FailedExpectStopsAndNamesTheLineAndBothValues) {
    const Outcome o = run("# heading\nkey 66042 90\nexpect var 107 91\nset var 9 1\n");
    EXPECT_EQ(o.result, host::ScriptResult::ExpectFailed);
    // The report repeats the command after its position, so a reader needs no look at the script.
    EXPECT_NE(o.err.find("t.deck:3: expect failed: expect var 107 91"), std::string::npos) << o.err;
    EXPECT_NE(o.err.find("got: 90"), std::string::npos) << o.err;
    EXPECT_NE(o.err.find("want: 91"), std::string::npos) << o.err;
    EXPECT_EQ(host::var(9), 0) << "the script went on after the failure";
}

// Each case is one bad line between a comment and a set command. That fixes the reported line at 2
// and leaves a trace in variable 9 if the script went on.
TEST_F(ScriptTest, ErrorsStopAndNameTheLine) {
    struct Case {
        const char* line;
        const char* message;
    };
    // Built at run time from the block's name. Some cases hold pointers into this string, so it
    // has to outlive the table.
    const std::string unmapped = std::string("the shared block ") + kShmName + " is not mapped";
    // Messages are the part that must appear, not the whole report. Several cases sit just past a
    // limit: a u16 at 0xFFFF needs a byte beyond 65536, a u32 at 65533 would end at 65537, 256 is
    // one more than a u8 holds and -32769 one less than an i16 does. For the shared block, a bad
    // type or offset must be named even though no block is mapped, so those checks come before the
    // mapping is looked for.
    const Case cases[] = {
        {"lod jetpanel", "unknown command \"lod\""},
        {"set var 107 abc", "bad number \"abc\""},
        {"set var 1e999 1", "bad number"},
        {"set var 107 nan", "bad number"},
        {"set var 107 0x", "bad number"},
        {"set var 107", "expected: set var TOKEN VALUE"},
        {"set var 107 1 2", "unexpected \"2\""},
        {"set thing 1 2", "unknown \"set thing\""},
        {"set offset u8 0x10000 1", "outside the 65536-byte space"},
        {"set offset u16 0xFFFF 1", "outside"},
        {"set offset u8 0 256", "256 does not fit u8"},
        {"set offset i16 0 -32769", "does not fit i16"},
        {"set offset q8 0 1", "unknown type \"q8\""},
        {"print element Nope 0", "no gauge Nope is placed"},
        {"mouse Nope 0 left", "no gauge Nope is placed"},
        {"print thing", "unknown target \"thing\""},
        {"expect frame", "expected: expect TARGET VALUE"},
        {"expect frame 0 ~", "expected: ~ TOLERANCE"},
        {"expect frame 0 ~ -1", "a tolerance is not negative"},
        {"expect frame 0 near 1", "unexpected \"near\""},
        {"expect gauges 1", "cannot expect gauges"},
        {"expect no frame 0", "\"expect no\" goes with key"},
        {"run -1", "bad number of frames"},
        {"run 2 fortnights", "unexpected \"fortnights\""},
        {"run 1000001", "more frames than a script may run"},
        {"load", "expected: load MODULE"},
        {"load no_such_module", "cannot open"},
        {"unload jetpanel", "module jetpanel is not loaded"},
        {"list nothing", "module nothing is not loaded"},
        {"open", "expected: open WINDOW"},
        {"place 1 Nope", "no gauge Nope"},
        {"panel missing.panel", "cannot read"},
        {"root no/such/folder", "no folder"},
        {"kinematics maybe", "expected: kinematics on|off"},
        {"clear everything", "expected: clear keys|cues|toggles|lookups"},
        {"pckey NOTAKEY", "unknown key \"NOTAKEY\""},
        {"pckey 300", "unknown key"},
        {"clock stop", "expected: clock auto"},
        {"key -5", "bad number"},
        {"echo \"open", "unterminated quote"},
        {"\"quoted\" start", "a line starts with a command"},
        {"print shm u8 0", unmapped.c_str()},
        {"print offset u32 65533", "outside"},
        {"print var", "expected: var TOKEN"},
        {"audio loud", "expected: audio absent|missing CALL|nodevice|normal"},
        {"audio missing NOPE", "unknown audio call \"NOPE\""},
        {"audio absent 1", "unexpected \"1\""},
        {"expect audio NOPE", "unknown audio call \"NOPE\""},
        {"expect audio PLAY_SOUND handle x", "bad number \"x\""},
        {"expect audio PLAY_SOUND value", "expected: audio CALL"},
        {"expect audio PLAY_SOUND text a b", "unexpected \"b\""},
        {"expect cue c volume x", "bad number \"x\""},
        {"expect cue c stream -1", "bad number \"-1\""},
        {"expect cue c stream 1 stream 2", "unexpected \"stream\""},
        {"expect box", "expected: box TITLE"},
        {"expect box a b c", "unexpected \"c\""},
        {"set registry k v", "expected: set var"},
        {"set registry \"\" v \"d\"", "a registry key has 1 to 255 characters"},
        {"set registry k v d e", "unexpected \"e\""},
        {"remove registry k v", "no registry value \"v\" under k"},
        {"remove thing", "expected: remove registry KEY VALUE"},
        {"write x", "expected: write file PATH"},
        {"write file x", "expected: write file PATH"},
        {"write file ..\\x \"a\"", "path \"..\\x\" is not below the simulator folder"},
        {"write file a/../../x \"a\"", "is not below the simulator folder"},
        {"write file C:\\x \"a\"", "is not below the simulator folder"},
        {"write file \\x \"a\"", "is not below the simulator folder"},
        {"write file x hex", "expected: write file PATH"},
        {"write file x hex 0", "bad hex \"0\""},
        {"write file x hex zz", "bad hex \"zz\""},
        {"write file x \"a\" b", "unexpected \"b\""},
        {"expect file x size -1", "bad number \"-1\""},
        {"expect file x size 1 2", "unexpected \"2\""},
        {"expect file x bytes 0 1", "bad hex \"1\""},
        {"expect file x bytes y 00", "bad number \"y\""},
        {"expect file ../x size 0", "is not below the simulator folder"},
        {"expect no file x size 1", "\"expect no file\" takes no size or bytes"},
        {"fsuipc broken", "expected: fsuipc absent|failing|normal"},
        {"fsuipc absent now", "unexpected \"now\""},
        {"expect fsuipc read 0", "expected: fsuipc write OFFSET"},
        {"expect fsuipc write 0x10000", "outside the 65536-byte space"},
        {"expect fsuipc write x", "bad number \"x\""},
        {"expect fsuipc write 0 q8 1", "unknown type \"q8\""},
        {"expect fsuipc write 0 u8 x", "bad number \"x\""},
        {"expect fsuipc write 0 1 2", "unexpected \"2\""},
        {"set shm u8 0 1", unmapped.c_str()},
        {"set shm u8 10716 1", "outside the 10716-byte space"},
        {"set shm q8 0 1", "unknown type \"q8\""},
        {"expect lookups x", "bad number \"x\""},
        {"expect keys 1=x", "bad number \"1=x\""},
        {"expect keys x", "bad number \"x\""},
        {"expect keys 1=-2147483649", "bad number"},
        {"expect no lookups", "\"expect no\" goes with"},
        {"mouse Nope 0 left refused", "no gauge Nope is placed"},
        {"fault", "expected: fault lookup TOKEN"},
        {"fault lookup x", "bad number \"x\""},
        {"fault lookup 1 2", "unexpected \"2\""},
        {"keyboard fail", "expected: keyboard fail create|acquire|normal"},
        {"keyboard create", "expected: keyboard fail create|acquire|normal"},
        {"keyboard fail create now", "unexpected \"now\""},
        {"mapping fail x", "expected: mapping fail create|view|normal"},
        {"mapping fail view 1", "unexpected \"1\""},
        {"seed", "expected: seed N"},
        {"seed -1", "bad number \"-1\""},
        {"seed 1 2", "unexpected \"2\""},
        {"run until frame", "expected: run N"},
        {"run until frame x", "bad number \"x\""},
        {"run until frame 1 within 1", "expected: run N"},
        {"run until frame 1 within -1 s", "bad number of seconds \"-1\""},
        {"run until frame 1 ~ -1", "a tolerance is not negative"},
        {"run until frame 1 soon", "unexpected \"soon\""},
        {"run until gauges 1", "cannot run until gauges"},
        {"run until cue c 1", "cannot run until cue c"},
    };
    for (const Case& c : cases) {
        // Without this a case could pass or fail on what an earlier one left, such as a loaded
        // module or a variable.
        host::reset();
        // The limit of 1,000,000 frames matches the case that asks for 1000001, one more than
        // allowed.
        const Outcome o = run(std::string("# a comment\n") + c.line + "\nset var 9 1\n", 1'000'000);
        EXPECT_EQ(o.result, host::ScriptResult::Error) << c.line;
        EXPECT_NE(o.err.find("t.deck:2: error: "), std::string::npos) << c.line << "\n" << o.err;
        EXPECT_NE(o.err.find(c.message), std::string::npos) << c.line << "\n" << o.err;
        // The report must quote the faulty line as it was written.
        EXPECT_NE(o.err.find(c.line), std::string::npos) << "the line itself is shown: " << o.err;
        EXPECT_EQ(host::var(9), 0) << c.line;
    }
}

TEST_F(ScriptTest, OverlongLineAndControlCharactersAreErrors) {
    Outcome o = run("run 1\n" + std::string(5000, 'x') + "\n");
    EXPECT_EQ(o.result, host::ScriptResult::Error);
    EXPECT_NE(o.err.find("t.deck:2: error: line longer than"), std::string::npos) << o.err;
    // The length is given because the text holds a zero byte, at which a plain string would end.
    // It counts 13: six for the first line, then "run", the zero, a space, "1" and the line end.
    o = run(std::string("run 1\nrun\0 1\n", 13));
    EXPECT_EQ(o.result, host::ScriptResult::Error);
    EXPECT_NE(o.err.find("t.deck:2: error: control character"), std::string::npos) << o.err;
}

// A second is 18 frames, so the four runs give 10 + 2 + 18 + 9 = 39.
TEST_F(ScriptTest, RunsFramesAndSecondsAndPrintsTheClock) {
    const Outcome o =
        run("run 10\nrun 2 frames\nrun 1 s\nrun 0.5 s\nexpect frame 39\nexpect var 1 39\n"
            "expect var 604 3\nprint clock\nprint frame\n");
    ASSERT_EQ(o.result, host::ScriptResult::Ok) << o.err;
    // 39 frames at 18 a second are 2.1667 s. The local time cuts this to milliseconds and the wall
    // clock to whole seconds, while the simulation time, variable 604, reads 3.
    EXPECT_NE(o.out.find("frame 39, simulation 3 s, local 2026-01-01 00:00:02.166, wall 1767225602"),
              std::string::npos)
        << o.out;
    EXPECT_NE(o.out.find("frame = 39\n"), std::string::npos);
}

// Writes each number type and reads it back in the same script, then checks bytes and names from
// outside it. Variable 5 stays at 30 through 40 frames because it was set by hand; after "clock
// auto" it follows the clock again and reads 2, the whole seconds in 40 / 18.
TEST_F(ScriptTest, VariablesOffsetsAndToleranceExpectations) {
    const Outcome o = run(
        "set var 107 90.25\nexpect var 107 90.25\nexpect var 107 90 ~ 0.3\nprint var 107\n"
        "set var 5 30\nrun 40\nexpect var 5 30\nclock auto\nexpect var 5 2\n"
        "set named KORABELTS 2\nexpect named KORABELTS 2\nprint named KORABELTS\nprint named NOPE\n"
        "set named ILH_TCAS!IVSI.power 0\nexpect named ILH_TCAS!IVSI.power 0\n"
        "set offset u8 0x3365 255\nset offset i16 0x3328 -2\nset offset u32 0x0800 4000000000\n"
        "set offset i32 0x057C -5\nset offset u16 0x0BC8 65535\nset offset f64 0x35A0 0.785\n"
        "set offset i64 0x0560 -123456789012\nset offset f32 0x2AAC 1.5\nset offset i8 0x0C49 -3\n"
        "expect offset u8 0x3365 255\nexpect offset i16 0x3328 -2\nexpect offset u16 0x3328 65534\n"
        "expect offset u32 0x0800 4000000000\nexpect offset i32 0x057C -5\nexpect offset u16 0x0BC8 65535\n"
        "expect offset f64 0x35A0 0.785\nexpect offset i64 0x0560 -123456789012\nexpect offset f32 0x2AAC "
        "1.5\n"
        "expect offset i8 0x0C49 -3\nprint offset u8 0x3365\n");
    // Asserted, because the output checks below mean nothing if the script stopped early.
    ASSERT_EQ(o.result, host::ScriptResult::Ok) << o.err;
    EXPECT_NE(o.out.find("var 107 = 90.25\n"), std::string::npos) << o.out;
    EXPECT_NE(o.out.find("named KORABELTS = 2\n"), std::string::npos) << o.out;
    // Printing an unknown name is no error: the script goes on and says so in the output.
    EXPECT_NE(o.out.find("named NOPE (not registered)\n"), std::string::npos) << o.out;
    EXPECT_NE(o.out.find("offset u8 0x3365 = 255\n"), std::string::npos) << o.out;
    const uint8_t* space = plat::standin::fsuipc_space();
    // -2 as an i16 is 0xFFFE. The low byte comes first, and the same two bytes read as u16 give
    // the 65534 expected in the script.
    EXPECT_EQ(space[0x3328], 0xFE);  // little-endian
    EXPECT_EQ(space[0x3329], 0xFF);
    EXPECT_EQ(host::named("ILH_TCAS!IVSI.power"), 0);
    // A value of zero alone would not tell a registered variable from a missing one.
    EXPECT_TRUE(host::named_exists("ILH_TCAS!IVSI.power"));
    // Expecting a value of an unknown name is a failed expectation, not a script error. The print
    // above must not have registered the name, or this would find it.
    const Outcome miss = run("expect named NOPE 0\n");
    EXPECT_EQ(miss.result, host::ScriptResult::ExpectFailed);
    EXPECT_NE(miss.err.find("NOPE not registered"), std::string::npos) << miss.err;
}

// An expect without a value matches the event with whatever value it had; "expect no key 66042 5"
// rules out only the value 5. The second "print keys" comes after the clear and has to report an
// empty log.
TEST_F(ScriptTest, KeyEventsAndTheirLog) {
    const Outcome o =
        run("key 66042 123\nexpect key 66042 123\nexpect key 66042\nexpect no key 66042 5\n"
            "expect no key 65580\nprint key 66042\nprint keys\nclear keys\nexpect no key 66042\n"
            "print keys\nkey 66241\nexpect var 364 1\nkey 1 -1\nexpect key 1 -1\n");
    ASSERT_EQ(o.result, host::ScriptResult::Ok) << o.err;
    EXPECT_NE(o.out.find("key 66042 value 123 at frame 0\n"), std::string::npos) << o.out;
    EXPECT_NE(o.out.find("no key events\n"), std::string::npos) << o.out;
    // The 123 sent by the first script must not show up here: its "clear keys" has to last beyond
    // that script, so that only 1 and 2 are listed.
    const Outcome f = run("key 66042 1\nkey 66042 2\nexpect key 66042 3\n");
    EXPECT_EQ(f.result, host::ScriptResult::ExpectFailed);
    EXPECT_NE(f.err.find("got: key 66042 sent with 1 2"), std::string::npos) << f.err;
    // Sends nothing itself. It fails on the two events the previous script left in the log.
    const Outcome n = run("expect no key 66042\n");
    EXPECT_EQ(n.result, host::ScriptResult::ExpectFailed);
    EXPECT_NE(n.err.find("want: no key 66042"), std::string::npos) << n.err;
}

// Takes the module through its whole life in one script: load, place, draw, mouse, close and
// unload. Probe is placed by a command and Second through a panel file, so both ways are covered.
TEST_F(ScriptTest, DrivesTheTestModuleThroughPanelElementsAndMouse) {
    {
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // before the script reads it.
        std::ofstream(std::filesystem::path(::testing::TempDir()) / "probe2.panel")
            << "window 2 open\ngauge Second\n";
    }
    // Opening before "run 2" gives Probe two updates, hence probe_updates 2. After "close 1"
    // another frame passes and the count must still be 2, since a gauge in a closed window is not
    // updated. Second's text is the same in both frames, so it is drawn once.
    const Outcome o = run(
        "load hostprobe\nlist hostprobe\nplace 1 hostprobe!Probe at 5 6 params left, right\nopen 1\n"
        "panel probe2.panel\nrun 2\nprint gauges\nprint gauge Probe\nprint rects Probe\n"
        "expect text Second 1 2ND\nexpect text Second 1 \"2ND\"\nexpect redraws Second 1 1\n"
        "expect element Probe 1 0\nexpect image Probe 1 0\nexpect hidden Probe 1 0\nexpect color Probe 4 "
        "0xDC00\n"
        "expect named probe_updates 2\n"
        "mouse Probe \"Inner\" wheelup\nexpect toggle 7\nexpect no toggle 8\nprint toggles\nclear toggles\n"
        "expect no toggle 7\nmouse Probe 1 right\nexpect key 66042 123\nmouse Probe 6 left\nexpect key "
        "65907\n"
        "mouse Probe at 55 55 left\nmouse Probe 3 drag at 11 12\nmouse Probe 3 release\nmouse Probe 3 "
        "wheeldown\n"
        "mouse Probe 3 left\nclose 1\nrun 1\nexpect named probe_updates 2\nunload hostprobe\n"
        "expect no named probe_updates 0\n",
        1000);
    // The last line is an error: "no" does not go with named variables.
    EXPECT_EQ(o.result, host::ScriptResult::Error) << o.err;
    EXPECT_NE(o.err.find("t.deck:37: error: \"expect no\" goes with key"), std::string::npos) << o.err;
    // The names come in the order of the module's gauge list, with Old shown although the host
    // does not know its version.
    EXPECT_NE(o.out.find("Probe\nSecond\nBare\nOld\n"), std::string::npos) << o.out;
    EXPECT_NE(o.out.find("hostprobe!Probe in window 1 (open)\nhostprobe!Second in window 2 (open)\n"),
              std::string::npos)
        << o.out;
    // Five elements are the background, icon, needle, moving image and string; the needle counts
    // although it is the icon's child. The nine rectangles include the parent and parent-end rows.
    EXPECT_NE(o.out.find("hostprobe!Probe in window 1 (open): 5 elements, 9 mouse rectangles\n"),
              std::string::npos)
        << o.out;
    EXPECT_NE(o.out.find("  1 icon value 0 image 0\n"), std::string::npos) << o.out;
    // The text knob is empty and never changes, so two frames need only one redraw of the string.
    EXPECT_NE(o.out.find("  4 string \"\" value 0 color 00DC00 redraws 1\n"), std::string::npos) << o.out;
    // This rectangle has no callback: the host itself sends the key event, which the script then
    // expects.
    EXPECT_NE(o.out.find("  6 event 50 50 20x20 takes left sends 65907\n"), std::string::npos) << o.out;
    // The names follow the rectangle's event mask, in a fixed order that is not the one used in
    // the module's source.
    EXPECT_NE(o.out.find("  3 child 10 10 20x20 takes left,wheelup,wheeldown,release,drag\n"),
              std::string::npos)
        << o.out;
    // The mouse command comes after "run 2", so the toggle carries frame 2. It was printed before
    // "clear toggles" emptied the log.
    EXPECT_NE(o.out.find("toggle 7 at frame 2\n"), std::string::npos) << o.out;
    // The unload took effect although the script ended with an error on the line after it.
    EXPECT_EQ(host::find_module("hostprobe"), -1);
}

// Rectangle 3 takes left, wheel, release and drag, so a right click is turned down and reported as
// an error rather than ignored.
TEST_F(ScriptTest, MouseThatIsNotTakenIsAnError) {
    const Outcome o = run("load hostprobe\nplace 1 Probe\nopen 1\nmouse Probe 3 right\n");
    EXPECT_EQ(o.result, host::ScriptResult::Error);
    EXPECT_NE(o.err.find("t.deck:4: error: mouse rectangle 3 of hostprobe!Probe does not take that event"),
              std::string::npos)
        << o.err;
    // From here on the scripts load nothing: they use the module and gauge that the first run left
    // in place.
    const Outcome r = run("mouse Probe 40 left\n");
    // Rectangles count from 0, so with nine of them the last is 8.
    EXPECT_NE(r.err.find("has no mouse rectangle 40 (it has 9)"), std::string::npos) << r.err;
    const Outcome e = run("mouse Probe 1 poke\n");
    EXPECT_NE(e.err.find("unknown mouse event \"poke\""), std::string::npos) << e.err;
    // A tooltip already picks the rectangle, so a point beside it is refused.
    const Outcome t = run("mouse Probe \"Inner\" left at 1 1\n");
    EXPECT_NE(t.err.find("a point goes with a rectangle number"), std::string::npos) << t.err;
    const Outcome n = run("print text Probe 9\n");
    EXPECT_NE(n.err.find("hostprobe!Probe has no element 9 (it has 5)"), std::string::npos) << n.err;
}

// Prepares from C++ what a script can only look at: a mapped block, a played cue, a file and an
// acquired keyboard. One script then reads them all back.
TEST_F(ScriptTest, SharedBlockCuesFilesAndKeyboard) {
    // Maps the block under the name and size the script commands use. Without it, each shm line
    // would stop with "is not mapped".
    const plat::MappingHandle h = plat::create_file_mapping(kShmName, 10716);
    ASSERT_NE(h, 0u);
    auto* block = static_cast<uint8_t*>(plat::map_view(h, 0xF001F, 10716));
    ASSERT_NE(block, nullptr);
    block[2052] = 1;
    const double steer = 12.5;
    // Copies the bytes of the double into the block, so the script's f64 read at 2088 must find
    // exactly 12.5.
    std::memcpy(block + 2088, &steer, 8);
    // Four different bytes, so a wrong byte order or a shifted offset cannot give the same number.
    const uint32_t word = 0x01020304;
    std::memcpy(block + 2076, &word, 4);
    // Puts the cue straight into the log, so the test needs no module or audio library to have one
    // played.
    plat::standin::audio_log().push_back({"FS2_AUDIO_PLAY_SOUND", 3, "zk732_rotary_click", 0.5, 7});
    // The script also asks for this file as .\STATE.DAT, so letter case and a leading dot with a
    // backslash must make no difference.
    std::ofstream(root / "state.dat") << "x";
    // The keyboard has to be created and acquired before the script runs, so that the presses it
    // makes can be read back below.
    plat::kbd_create(1, 16);
    plat::kbd_acquire();
    const Outcome o = run(
        "root " + root.string() +
        "\nexpect shm u8 2052 1\nexpect shm f64 2088 12.5\nexpect shm u32 2076 0x01020304\nprint shm u8 "
        "2052\n"
        "expect cue zk732_rotary_click\nprint cues\nclear cues\nexpect no cue zk732_rotary_click\nprint "
        "cues\n"
        "expect file state.dat\nexpect file .\\STATE.DAT\nexpect no file other.dat\nprint file other.dat\n"
        "pckey NUMPAD8\npckey 0x9C down\npckey INSERT up\n"
        "print shm u8 10716\n");
    EXPECT_EQ(o.result, host::ScriptResult::Error) << o.err;
    EXPECT_NE(o.err.find("t.deck:18: error: offset 10716 with u8 is outside the 10716-byte space"),
              std::string::npos)
        << o.err;
    EXPECT_NE(o.out.find("shm u8 2052 = 1\n"), std::string::npos) << o.out;
    EXPECT_NE(o.out.find("cue zk732_rotary_click stream 3 volume 0.5\n"), std::string::npos) << o.out;
    // Printed by the second "print cues", after the clear.
    EXPECT_NE(o.out.find("no cues played\n"), std::string::npos) << o.out;
    // A missing file is a plain answer for print; only expect would fail on it.
    EXPECT_NE(o.out.find("file other.dat missing\n"), std::string::npos) << o.out;
    plat::KeyEvent events[8];
    uint32_t count = 0;
    ASSERT_EQ(plat::kbd_read(events, 8, &count), plat::kKbdOk);
    // NUMPAD8 without a direction is a press and a release, while "down" and "up" give one event
    // each: 2 + 1 + 1. The count is asserted because the checks below read all four entries.
    ASSERT_EQ(count, 4u);
    EXPECT_EQ(events[0].scan_code, 72);
    // Bit 0x80 of data is set for a press and clear for a release.
    EXPECT_EQ(events[0].data & 0x80, 0x80);
    EXPECT_EQ(events[1].scan_code, 72);
    EXPECT_EQ(events[1].data & 0x80, 0);
    EXPECT_EQ(events[2].scan_code, 0x9C);
    EXPECT_EQ(events[2].data & 0x80, 0x80);
    // INSERT reports the extended scan code 210, which is 0xD2, and not the numeric pad's.
    EXPECT_EQ(events[3].scan_code, 210);
    // The report still lists the click as played, so "clear cues" hides cues only from the script
    // that ran it and leaves the audio log itself alone.
    const Outcome c = run("expect cue zk732_chime\n");
    EXPECT_EQ(c.result, host::ScriptResult::ExpectFailed);
    EXPECT_NE(c.err.find("got: cue zk732_chime not played (played: zk732_rotary_click)"), std::string::npos)
        << c.err;
    // The scripts are done with the block by now. The view goes before the handle it was made
    // from.
    plat::unmap_view(block);
    plat::close_handle(h);
}

// 1852 m/s due east from the equator for one second is 1852 m, one nautical mile, and so one
// arcminute of longitude. The second after "kinematics off" must add nothing, or the result would
// be twice that.
TEST_F(ScriptTest, KinematicsFromAScript) {
    const Outcome o =
        run("set var 71 0\nset var 72 0\nset var 86 90\nset var 551 1852\nkinematics on\n"
            "run 1 s\nkinematics off\nrun 1 s\nprint var 72\n");
    ASSERT_EQ(o.result, host::ScriptResult::Ok) << o.err;
    // The factor turns the variable's units into degrees, in which one arcminute is 1/60.
    EXPECT_NEAR(host::var(72) * 1.278976924368144e-12, 1.0 / 60, 1e-9);  // one arcminute east
}

// With confine_paths set, a script may load modules by bare name only and may not leave its
// folder. Each refused line is run on its own, and at the end a plain load shows that ordinary
// scripts still work.
TEST_F(ScriptTest, ConfinedScriptsLoadByNameAndStayInTheirFolder) {
    struct Case {
        const char* line;
        const char* message;
    };
    const Case cases[] = {
        {"load ./hostprobe.so", "modules load by name only here"},
        {"load /usr/lib/libc.so", "modules load by name only here"},
        {"panel ../x.panel", "leaves the script's folder"},
        {"panel /etc/passwd", "leaves the script's folder"},
        {"root a/../../b", "leaves the script's folder"},
        {"fault lookup 604", "fault is not for scripts from outside"},
        {"write file ../x \"a\"", "is not below the simulator folder"},
    };
    for (const Case& c : cases) {
        // Does not use run(), because that leaves confine_paths at its default.
        std::ostringstream out, err;
        host::ScriptOptions options;
        options.name = "t.deck";
        options.base_dir = ::testing::TempDir();
        options.out = &out;
        options.err = &err;
        options.confine_paths = true;
        // The lines have no line end, so a last line without one must be carried out like any
        // other.
        EXPECT_EQ(host::run_script(c.line, options), host::ScriptResult::Error) << c.line;
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
    }
    std::ostringstream out, err;
    host::ScriptOptions options;
    options.out = &out;
    options.err = &err;
    options.confine_paths = true;
    // Name and base folder are left at their defaults: a module given by name needs neither.
    EXPECT_EQ(host::run_script("load hostprobe\nlist hostprobe\n", options), host::ScriptResult::Ok)
        << err.str();
}

// "refused" turns a mouse command into an expectation that the rectangle does not take the event.
// It must not cover up a wrong command, so a closed window, a missing rectangle or an unknown
// event is still an error.
TEST_F(ScriptTest, RefusalsAndRelativeRedrawsAskForWhatExists) {
    struct Case {
        const char* line;
        const char* message;
    };
    const Case cases[] = {
        {"mouse Probe 1 wheelup refused", "window 1 of hostprobe!Probe is not open"},
        {"mouse Probe 9 left refused", "has no mouse rectangle 9"},
        {"mouse Probe \"Nope\" left refused",
         "no mouse rectangle of hostprobe!Probe has the tooltip \"Nope\""},
        {"mouse Probe at 1 1 poke refused", "unknown mouse event \"poke\""},
        {"expect redraws Probe 4 +x", "bad number \"+x\""},
        {"expect redraws Probe 4 +1 2", "unexpected \"2\""},
        {"expect no redraws Probe 4 +1", "\"expect no\" goes with"},
    };
    for (const Case& c : cases) {
        // Each case loads and places Probe afresh but never opens window 1. The first case relies
        // on that; the others fail on their own wording whatever the window does.
        host::reset();
        const Outcome o = run(std::string("load hostprobe\nplace 1 Probe\n") + c.line + "\n");
        EXPECT_EQ(o.result, host::ScriptResult::Error) << c.line << "\n" << o.err;
        EXPECT_NE(o.err.find("t.deck:3: error: "), std::string::npos) << c.line << "\n" << o.err;
        EXPECT_NE(o.err.find(c.message), std::string::npos) << c.line << "\n" << o.err;
    }
    // A refusal delivers nothing, and an event that is taken fails the expectation, not the script.
    host::reset();
    // Rectangle 1 takes only left and right clicks, so the wheel is refused and the script goes on
    // to its end.
    Outcome o =
        run("load hostprobe\nplace 1 Probe\nopen 1\nmouse Probe 1 wheelup refused\nexpect no toggle 7\n");
    EXPECT_EQ(o.result, host::ScriptResult::Ok) << o.err;
    host::reset();
    // The point 12 12 lies in rectangle 1 and in the nested rectangle 3, which takes the wheel.
    // The search must find the inner one, so the result is a failed expectation that names it.
    o = run("load hostprobe\nplace 1 Probe\nopen 1\nmouse Probe at 12 12 wheelup refused\n");
    EXPECT_EQ(o.result, host::ScriptResult::ExpectFailed) << o.err;
    EXPECT_NE(o.err.find("got: rectangle 3 takes wheelup"), std::string::npos) << o.err;
    EXPECT_NE(o.err.find("want: refused"), std::string::npos) << o.err;
    // If rectangle 3 had received the event, its callback would have toggled window 7.
    EXPECT_TRUE(host::window_toggle_log().empty()) << "nothing was delivered";
}

// Feeds the parser 300 random scripts and checks what must hold for any input: no crash, no more
// frames than allowed, and either a clean end or exactly one well-formed report.
TEST_F(ScriptTest, ArbitraryInputNeverCrashes) {
    // Real command words make up most of the table, so that many lines get past the first word and
    // reach the deeper checks. Among them are a lone quote, a lone backslash, an integer too long
    // for 64 bits and 0x11000, the event that makes a loaded test module play a cue.
    const char* words[] = {"load",     "unload",
                           "place",    "open",
                           "close",    "set",
                           "var",      "named",
                           "offset",   "shm",
                           "key",      "mouse",
                           "pckey",    "run",
                           "expect",   "print",
                           "no",       "clear",
                           "echo",     "panel",
                           "root",     "kinematics",
                           "on",       "u8",
                           "f64",      "i64",
                           "0",        "1",
                           "-1",       "0x10000",
                           "1e308",    "\"",
                           "\"a b\"",  "#",
                           "at",       "params",
                           "~",        "s",
                           "Probe",    "hostprobe",
                           "gauge",    "element",
                           "text",     "keys",
                           "cues",     "clock",
                           "frame",    "99999999999999999999",
                           "left",     "\\",
                           "reset",    "list",
                           "file",     "cue",
                           "toggle",   "rects",
                           "lookups",  "hostprobe!Probe",
                           "audio",    "absent",
                           "missing",  "nodevice",
                           "normal",   "PLAY_SOUND",
                           "box",      "boxes",
                           "registry", "remove",
                           "fsuipc",   "failing",
                           "write",    "keyboard",
                           "mapping",  "fail",
                           "create",   "view",
                           "acquire",  "seed",
                           "refused",  "until",
                           "within",   "redraws",
                           "+1",       "size",
                           "bytes",    "hex",
                           "handle",   "volume",
                           "stream",   "0x11000"};
    // The seed is fixed and the generator's sequence is set by the C++ standard. With plain
    // remainders instead of library distributions, a failing script comes back the same on every
    // run.
    std::mt19937 rng(1234);
    for (int script = 0; script < 300; ++script) {
        std::string text;
        const int lines = 1 + static_cast<int>(rng() % 12);
        for (int l = 0; l < lines; ++l) {
            // Zero words is possible, so empty lines are part of the input.
            const int n = static_cast<int>(rng() % 7);
            for (int w = 0; w < n; ++w) {
                if (rng() % 10 == 0) {
                    // One token in ten is a raw byte, which can be a zero, a control character or
                    // a line end. The script may therefore have more lines than the loop counts.
                    text += static_cast<char>(rng() % 256);
                } else {
                    text += words[rng() % (sizeof words / sizeof words[0])];
                }
                text += ' ';
            }
            text += '\n';
        }
        // Drops what the last script loaded and sets the frame count back, which the bound below
        // is measured against.
        host::reset();
        // A low limit of 50 frames keeps the 300 scripts quick and is often within reach of a
        // random run command.
        const Outcome o = run(text, 50);
        EXPECT_LE(host::frame_count(), 50u) << "the frame bound holds for any script\n" << text;
        if (o.result == host::ScriptResult::Ok) {
            // A script that ended well must not have written a report, and has nothing more to
            // check.
            EXPECT_EQ(o.err, "") << text;
            continue;
        }
        // A script that stops reports once, naming a line it has and what stopped it.
        ASSERT_TRUE(o.result == host::ScriptResult::Error || o.result == host::ScriptResult::ExpectFailed)
            << text;
        // Searching backwards from position 0 can only match at the very start, so this asks
        // whether the report begins with the name.
        ASSERT_EQ(o.err.rfind("t.deck:", 0), 0u) << o.err;
        size_t end = 0;
        // "t.deck:" is seven characters long, so the number starts at index 7, and end receives
        // how many characters it took. For "t.deck:12: error: " that is 2, and the kind must
        // follow at index 9.
        const int line = std::stoi(o.err.substr(7), &end);
        // Counted from the text itself because random bytes add line ends. The extra one is for
        // text after the last line end.
        const auto script_lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
        EXPECT_GE(line, 1) << o.err;
        EXPECT_LE(line, script_lines) << o.err;
        const std::string kind = o.result == host::ScriptResult::Error ? ": error: " : ": expect failed: ";
        // Checks that the wording agrees with the result: an error must not be reported as a
        // failed expect, nor the other way round.
        EXPECT_EQ(o.err.compare(7 + end, kind.size(), kind), 0) << o.err;
        // Looks for a second report from index 1 on. No word in the table contains the script's
        // name, so the quoted line does not bring it in.
        EXPECT_EQ(o.err.find("t.deck:", 1), std::string::npos) << "one report only: " << o.err;
    }
}

}  // namespace
