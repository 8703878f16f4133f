// Files by Windows path below the simulator folder, the folder search and INI reads.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/standin.h"

namespace {

using namespace plat;
namespace fs = std::filesystem;

// Runs the file calls against a real temporary folder that stands for the simulator folder, with
// mixed-case names on disk. Windows-style paths go in, and the tests check which native file is
// reached, or that the path is refused. Opening, replacing, removing, searching and INI reading
// are each tried with names in another case than on disk. The root is shared standin state, so
// SetUp builds the tree before setting it, and TearDown resets it before deleting the tree.
class Files : public ::testing::Test {
protected:
    void SetUp() override {
        standin::reset();
        // mkdtemp writes the chosen name over the X characters, so this must be a writable array
        // and not a literal pointer.
        char tmpl[] = "/tmp/plat_files_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        root = tmpl;
        fs::create_directories(root + "/Ruvo/Adeu");
        fs::create_directories(root + "/Gauges");
        write(root + "/fw.ini", "Key 1\n");
        write(root + "/Ruvo/Adeu/card.AWC", "1 N 45 30.5 E 007 15.2\n");
        // The trailing slash is on purpose: resolved paths are still expected with a single slash
        // after the root.
        standin::set_sim_root(root + "/");
    }
    void TearDown() override {
        standin::reset();
        fs::remove_all(root);
    }
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // the next call reads it.
    static void write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

    std::string root;
};

TEST_F(Files, SimRootDefaultsToTheCurrentFolder) {
    // Drops the root set by SetUp so that the default applies.
    standin::reset();
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    EXPECT_EQ(standin::sim_root(), cwd);
    ASSERT_EQ(chdir(root.c_str()), 0);
    EXPECT_EQ(standin::sim_root(), root) << "the current folder is followed";
    EXPECT_TRUE(file_exists("fw.ini"));
    // The current folder belongs to the whole process, and TearDown is about to delete the one
    // entered above.
    ASSERT_EQ(chdir(cwd), 0);
}

TEST_F(Files, WindowsPathsMapBelowTheSimRoot) {
    struct Case {
        const char* windows;
        std::string native;  // "" = refused
    };
    // A single leading backslash means the simulator folder, not the root of the disk. Parts that
    // exist take their spelling from disk, while parts not found stay as written, as in
    // nofolder/Deep. A parent step is fine while it stays inside: ruvo\..\fw.ini resolves, but a
    // second parent step climbs above the root and is refused, as are drive letters and server
    // shares.
    const Case cases[] = {
        {"\\FW.ini", root + "/fw.ini"},
        {"FW.INI", root + "/fw.ini"},
        {".\\ruvo\\adeu\\CARD.awc", root + "/Ruvo/Adeu/card.AWC"},
        {"./Ruvo/Adeu/card.AWC", root + "/Ruvo/Adeu/card.AWC"},
        {"\\gauges\\syserrors.ini", root + "/Gauges/syserrors.ini"},
        {".\\ruvo\\default.isd", root + "/Ruvo/default.isd"},
        {".\\ruvo\\..\\fw.ini", root + "/fw.ini"},
        {".\\nofolder\\Deep\\x.isd", root + "/nofolder/Deep/x.isd"},
        {"ruvo//adeu\\.\\card.awc", root + "/Ruvo/Adeu/card.AWC"},
        {"C:\\Sim\\FW.ini", ""},
        {"c:fw.ini", ""},
        {"\\\\server\\share\\fw.ini", ""},
        {"..\\fw.ini", ""},
        {".\\ruvo\\..\\..\\etc\\passwd", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(standin::resolve_path(c.windows), c.native) << c.windows;
    }
    EXPECT_TRUE(file_exists("\\FW.ini"));
    EXPECT_TRUE(file_exists(".\\RUVO\\ADEU\\CARD.AWC"));
    EXPECT_FALSE(file_exists("C:\\fw.ini"));
    EXPECT_FALSE(file_exists("..\\fw.ini"));
    // This path resolves, but resolving does not require the file to exist.
    EXPECT_FALSE(file_exists(".\\ruvo\\default.isd"));
}

TEST_F(Files, WriteCreatesTheFileInTheFolderFoundWhateverItsCase) {
    FILE* f = file_open(".\\ruvo\\default.isd", "wb");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(std::fwrite("abc", 1, 3, f), 3u);
    std::fclose(f);
    EXPECT_TRUE(fs::exists(root + "/Ruvo/default.isd"));
    // On a case-sensitive disk a lower-case twin folder would show that the existing Ruvo had been
    // missed.
    EXPECT_FALSE(fs::exists(root + "/ruvo"));

    f = file_open(".\\Ruvo\\DEFAULT.ISD", "rb");
    ASSERT_NE(f, nullptr);
    // Zero-filled with one byte to spare, so the three bytes read end up terminated for the string
    // comparison.
    char back[4] = {};
    EXPECT_EQ(std::fread(back, 1, 3, f), 3u);
    std::fclose(f);
    EXPECT_STREQ(back, "abc");

    f = file_open("./Ruvo/Adeu/card.AWC", "rt");
    ASSERT_NE(f, nullptr) << "text mode is accepted";
    std::fclose(f);
    // Opening for write creates a file but no folders, even though resolve_path gives a native
    // path here.
    EXPECT_EQ(file_open(".\\nofolder\\x.isd", "wb"), nullptr);
    EXPECT_EQ(file_open(".\\Ruvo", "rb"), nullptr) << "a folder is not a file";
    EXPECT_EQ(file_open("C:\\x.isd", "wb"), nullptr);
    EXPECT_EQ(file_open("..\\x.isd", "wb"), nullptr);
}

TEST_F(Files, ReplacePutsAWholeFileInTheOthersPlace) {
    write(root + "/Ruvo/default.isd", "old");
    write(root + "/Ruvo/default.isd.new", "new contents");
    ASSERT_TRUE(file_replace(".\\ruvo\\default.isd.new", ".\\RUVO\\DEFAULT.ISD"));
    EXPECT_FALSE(fs::exists(root + "/Ruvo/default.isd.new"));
    std::ifstream in(root + "/Ruvo/default.isd");
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "new contents");

    // A new name is made; a missing source, a folder on either side or a path outside changes nothing.
    write(root + "/Ruvo/a.tmp", "a");
    EXPECT_TRUE(file_replace(".\\ruvo\\a.tmp", ".\\ruvo\\b.isd"));
    EXPECT_TRUE(fs::exists(root + "/Ruvo/b.isd"));
    // The same call as before now fails, because the first one moved the source away.
    EXPECT_FALSE(file_replace(".\\ruvo\\a.tmp", ".\\ruvo\\b.isd"));
    EXPECT_FALSE(file_replace(".\\ruvo\\b.isd", ".\\ruvo\\adeu"));
    EXPECT_TRUE(fs::is_directory(root + "/Ruvo/Adeu"));
    EXPECT_FALSE(file_replace(".\\ruvo\\adeu", ".\\ruvo\\c.isd"));
    EXPECT_FALSE(file_replace(".\\ruvo\\b.isd", "..\\b.isd"));
    EXPECT_TRUE(fs::exists(root + "/Ruvo/b.isd"));
}

TEST_F(Files, RemoveTakesFilesOnly) {
    write(root + "/Ruvo/x.new", "x");
    EXPECT_TRUE(file_remove(".\\ruvo\\X.NEW"));
    EXPECT_FALSE(fs::exists(root + "/Ruvo/x.new"));
    EXPECT_FALSE(file_remove(".\\ruvo\\x.new"));
    EXPECT_FALSE(file_remove(".\\ruvo\\adeu"));
    EXPECT_TRUE(fs::is_directory(root + "/Ruvo/Adeu"));
}

struct Found {
    std::vector<std::string> names;
    // Higher than the number of files in these tests, so a search runs to its end unless a test
    // lowers it.
    size_t stop_after = 100;
};

bool collect(const char* name, void* user) {
    auto* found = static_cast<Found*>(user);
    found->names.emplace_back(name);
    // Returning false ends the search. The name is stored before the check, so a limit of 1 still
    // collects one name.
    return found->names.size() < found->stop_after;
}

TEST_F(Files, FolderSearchMatchesTheExtensionWhateverItsCaseInNameOrder) {
    // Created out of name order, so the sorted result cannot come from creation order. The longer
    // extension AWCX and the folder named like a match must both be left out.
    write(root + "/Ruvo/Adeu/b.AWC", "");
    write(root + "/Ruvo/Adeu/A.awc", "");
    write(root + "/Ruvo/Adeu/c.ADC", "");
    write(root + "/Ruvo/Adeu/x.AWCX", "");
    fs::create_directories(root + "/Ruvo/Adeu/folder.AWC");

    Found found;
    find_files("./Ruvo/Adeu/", "*.AWC", collect, &found);
    EXPECT_EQ(get_last_error(), 0u);
    EXPECT_EQ(found.names, (std::vector<std::string>{"A.awc", "b.AWC", "card.AWC"}));

    Found first;
    first.stop_after = 1;
    find_files(".\\ruvo\\adeu", "*.awc", collect, &first);
    EXPECT_EQ(first.names, std::vector<std::string>{"A.awc"});

    Found stations;
    find_files("./Ruvo/Adeu/", "*.ADC", collect, &stations);
    EXPECT_EQ(stations.names, std::vector<std::string>{"c.ADC"});
}

TEST_F(Files, FolderSearchTellsNoMatchFromNoFolder) {
    Found found;
    find_files("./Ruvo/Adeu/", "*.ADC", collect, &found);
    EXPECT_TRUE(found.names.empty());
    EXPECT_EQ(get_last_error(), kErrorFileNotFound);
    find_files("./Ruvo/Missing/", "*.ADC", collect, &found);
    EXPECT_TRUE(found.names.empty());
    EXPECT_EQ(get_last_error(), kErrorPathNotFound);
    // A refused path reports the same error as a missing folder.
    find_files("C:\\Ruvo\\Adeu\\", "*.ADC", collect, &found);
    EXPECT_EQ(get_last_error(), kErrorPathNotFound);
}

TEST_F(Files, ProfileStringReadsAsTheWindowsCall) {
    write(root + "/Gauges/syserrors.ini",
          "; error table\r\n"
          "[Other]\r\n"
          "5=wrong section\r\n"
          "[errors]\r\n"
          "  5 =  NoDevice*No sound device was found  \r\n"
          "7=\"quoted value\"\r\n"
          "Empty=\r\n"
          "[Errors]\r\n"
          "9=second section of the same name\r\n");
    char buffer[64];
    struct Case {
        const char* section;
        const char* key;
        const char* fallback;
        uint32_t size;
        const char* text;
    };
    // Only the first section of a matching name is searched, so key 9 falls back to "0". A key
    // that is present but empty gives "" and not the fallback. The size includes the terminator: 9
    // leaves room for the 8 characters of NoDevice, and 1 leaves room for none. Blanks around
    // values and after the fallback are trimmed, and enclosing quotes are removed.
    const Case cases[] = {
        {"Errors", "5", "0", 64, "NoDevice*No sound device was found"},
        {"ERRORS", "5", "0", 9, "NoDevice"},
        {"Errors", "7", "0", 64, "quoted value"},
        {"Errors", "Empty", "0", 64, ""},
        {"Errors", "6", "0", 64, "0"},
        {"Errors", "6", "fallback  ", 64, "fallback"},
        {"Errors", "6", nullptr, 64, ""},
        {"Errors", "6", "fallback", 4, "fal"},
        {"Errors", "9", "0", 64, "0"},
        {"Missing", "5", "0", 64, "0"},
        {"Errors", "5", "0", 1, ""},
    };
    for (const Case& c : cases) {
        // The filler makes a missing terminator or an untouched buffer show up in the comparison.
        std::memset(buffer, '#', sizeof buffer);
        const uint32_t n =
            profile_string("\\gauges\\syserrors.ini", c.section, c.key, c.fallback, buffer, c.size);
        EXPECT_STREQ(buffer, c.text) << c.section << "/" << c.key << " size " << c.size;
        EXPECT_EQ(n, std::strlen(c.text)) << c.section << "/" << c.key << " size " << c.size;
    }
    std::memset(buffer, '#', sizeof buffer);
    EXPECT_EQ(profile_string("\\gauges\\missing.ini", "Errors", "5", "0", buffer, sizeof buffer), 1u);
    EXPECT_STREQ(buffer, "0");
}

TEST_F(Files, ProfileStringListsKeysAndSections) {
    write(root + "/list.ini", "[A]\nx=1\ny=2\n[B]\nz=3\n");
    char buffer[32];
    // Without a key the call lists key names, each ended by a zero, with one more zero closing the
    // list. The count leaves out that last zero: x, 0, y, 0 make 4.
    EXPECT_EQ(profile_string("list.ini", "A", nullptr, "", buffer, sizeof buffer), 4u);
    EXPECT_EQ(std::string(buffer, 5), std::string("x\0y\0\0", 5));
    EXPECT_EQ(profile_string("list.ini", nullptr, nullptr, "", buffer, sizeof buffer), 4u);
    EXPECT_EQ(std::string(buffer, 5), std::string("A\0B\0\0", 5));
    // With 3 bytes only x and the two closing zeros fit, and the count is the size less 2.
    EXPECT_EQ(profile_string("list.ini", "A", nullptr, "", buffer, 3), 1u);
    EXPECT_EQ(std::string(buffer, 3), std::string("x\0\0", 3));
}

}  // namespace
