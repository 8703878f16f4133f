// Files by Windows path: opening and testing paths as written, the folder search with its last
// error, and profile strings.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "tests/windows/check.h"

namespace {

// Exercises the platform's file calls against real files in a temporary folder named after the
// process id. Each test asks for the folder again, and creating it when it already exists does no
// harm, so the tests share it and what earlier ones leave there. Files are laid down with plain C
// calls and then reached through the plat functions under other spellings of the path. The search
// tests pass a vector through the callback's user pointer to gather names.
std::string test_folder() {
    char temp[MAX_PATH];
    // GetTempPathA ends the path with a backslash, so the format below adds none.
    GetTempPathA(sizeof temp, temp);
    char folder[MAX_PATH];
    std::snprintf(folder, sizeof folder, "%sdeck_files_%lu", temp, GetCurrentProcessId());
    CreateDirectoryA(folder, nullptr);
    return folder;
}

// Binary mode keeps line ends exactly as given, which the \r\n text of the profile test needs. If
// the file cannot be opened nothing is written, and the caller's later checks show it.
void write_file(const std::string& path, const char* text) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f) {
        std::fputs(text, f);
        std::fclose(f);
    }
}

// Returning true asks the search for the next name.
bool collect(const char* name, void* user) {
    static_cast<std::vector<std::string>*>(user)->push_back(name);
    return true;
}

// Returning false ends the search after the first name, even when more files match.
bool first_only(const char* name, void* user) {
    static_cast<std::vector<std::string>*>(user)->push_back(name);
    return false;
}

}  // namespace

TEST(files_open_by_windows_path) {
    const std::string folder = test_folder();
    write_file(folder + "\\state.dat", "abc");
    FILE* f = plat::file_open((folder + "\\STATE.DAT").c_str(), "rb");  // any letter case
    CHECK(f != nullptr);
    if (f) {
        char text[4] = {};
        // Three bytes go into a zeroed array of four, so the text is terminated for the string
        // comparison.
        CHECK_EQ(std::fread(text, 1, 3, f), 3u);
        CHECK_STR(text, "abc");
        std::fclose(f);
    }
    CHECK(plat::file_exists((folder + "/state.dat").c_str()));
    CHECK(!plat::file_exists((folder + "\\missing.dat").c_str()));
    CHECK(plat::file_open((folder + "\\missing.dat").c_str(), "rb") == nullptr);

    // Relative paths resolve against the current folder, as for any program.
    char previous[MAX_PATH];
    // The current folder belongs to the whole process, so it is saved here and put back before the
    // test ends; later tests would otherwise run from the temporary folder.
    GetCurrentDirectoryA(sizeof previous, previous);
    SetCurrentDirectoryA(folder.c_str());
    CreateDirectoryA("ruvo", nullptr);
    write_file(folder + "\\ruvo\\unit.isd", "x");
    CHECK(plat::file_exists(".\\ruvo\\unit.isd"));
    CHECK(plat::file_exists("ruvo/UNIT.ISD"));
    SetCurrentDirectoryA(previous);
}

TEST(replace_puts_a_whole_file_in_the_others_place) {
    const std::string folder = test_folder();
    write_file(folder + "\\unit.isd", "old");
    write_file(folder + "\\unit.isd.new", "new contents");
    // The target already exists and is spelled in another letter case, so this covers both
    // overwriting and name matching.
    CHECK(plat::file_replace((folder + "\\unit.isd.new").c_str(), (folder + "\\UNIT.ISD").c_str()));
    CHECK(!plat::file_exists((folder + "\\unit.isd.new").c_str()));
    FILE* f = plat::file_open((folder + "\\unit.isd").c_str(), "rb");
    CHECK(f != nullptr);
    if (f) {
        char text[16] = {};
        // The new text is 12 characters against 3 in the old file, so the count shows that the
        // whole new file took its place.
        CHECK_EQ(std::fread(text, 1, sizeof text - 1, f), 12u);
        CHECK_STR(text, "new contents");
        std::fclose(f);
    }
    // A missing source and a folder on either side change nothing.
    CHECK(!plat::file_replace((folder + "\\unit.isd.new").c_str(), (folder + "\\unit.isd").c_str()));
    CreateDirectoryA((folder + "\\cards").c_str(), nullptr);
    CHECK(!plat::file_replace((folder + "\\unit.isd").c_str(), (folder + "\\cards").c_str()));
    CHECK(!plat::file_replace((folder + "\\cards").c_str(), (folder + "\\other.isd").c_str()));
    CHECK(plat::file_exists((folder + "\\unit.isd").c_str()));

    CHECK(plat::file_remove((folder + "\\unit.isd").c_str()));
    CHECK(!plat::file_exists((folder + "\\unit.isd").c_str()));
    CHECK(!plat::file_remove((folder + "\\unit.isd").c_str()));
    // A folder is refused here just as a missing file is above. The folder stays behind, and the
    // search test uses the same one.
    CHECK(!plat::file_remove((folder + "\\cards").c_str()));
}

TEST(find_files_lists_matching_files_in_name_order) {
    const std::string folder = test_folder() + "\\cards";
    CreateDirectoryA(folder.c_str(), nullptr);
    // The b file is written before the A file, so the expected order cannot come from the order of
    // creation.
    write_file(folder + "\\b_route.awc", "1");
    write_file(folder + "\\A_ROUTE.AWC", "2");
    // The longer extension must not match *.AWC, although Windows wildcards can also match a
    // file's short 8.3 name, where the extension is cut to three letters.
    write_file(folder + "\\c_route.awcx", "3");
    write_file(folder + "\\notes.txt", "4");
    // The name fits the pattern but belongs to a folder, so it must not be listed.
    CreateDirectoryA((folder + "\\folder.awc").c_str(), nullptr);
    // A system file is not one of the folder's files for the search.
    write_file(folder + "\\d_route.awc", "5");
    SetFileAttributesA((folder + "\\d_route.awc").c_str(), FILE_ATTRIBUTE_SYSTEM);

    std::vector<std::string> names;
    // Starting from 99 makes the zero checked below prove that a successful search sets the last
    // error itself.
    plat::set_last_error(99);
    plat::find_files(folder.c_str(), "*.AWC", collect, &names);
    CHECK_EQ(names.size(), 2u);
    if (names.size() == 2) {
        CHECK_STR(names[0].c_str(), "A_ROUTE.AWC");
        CHECK_STR(names[1].c_str(), "b_route.awc");
    }
    CHECK_EQ(plat::get_last_error(), 0u);

    names.clear();
    // The trailing backslash and the lower-case pattern must find the same files; the count is 1
    // only because the callback stops the search.
    plat::find_files((folder + "\\").c_str(), "*.awc", first_only, &names);
    CHECK_EQ(names.size(), 1u);

    names.clear();
    plat::find_files(folder.c_str(), "*.XYZ", collect, &names);
    CHECK(names.empty());
    // An existing folder with no match and a folder that does not exist give different errors,
    // which the next search shows.
    CHECK_EQ(plat::get_last_error(), plat::kErrorFileNotFound);

    plat::find_files((folder + "\\nowhere").c_str(), "*.AWC", collect, &names);
    CHECK(names.empty());
    CHECK_EQ(plat::get_last_error(), plat::kErrorPathNotFound);
}

TEST(profile_strings_come_from_the_ini_file) {
    const std::string path = test_folder() + "\\syserrors.ini";
    // The spaces around the second key's value are there to be trimmed: the lookup below expects
    // just "yes".
    write_file(path, "[Errors]\r\n0x10000=Invalid settings path\r\nShort = yes \r\n[Other]\r\nKey=1\r\n");
    char buffer[64];
    // The return value is the text's length without the terminator: 7 + 1 + 8 + 1 + 4 = 21.
    CHECK_EQ(plat::profile_string(path.c_str(), "Errors", "0x10000", "0", buffer, sizeof buffer), 21u);
    CHECK_STR(buffer, "Invalid settings path");
    plat::profile_string(path.c_str(), "errors", "SHORT", "0", buffer, sizeof buffer);
    CHECK_STR(buffer, "yes");
    // The section exists but the key does not, so the default is copied to the buffer. A missing
    // file, tested last, ends the same way.
    plat::profile_string(path.c_str(), "Errors", "0x20000", "0", buffer, sizeof buffer);
    CHECK_STR(buffer, "0");
    // A buffer of 8 holds 7 characters and the terminator, so the text is cut to "Invalid" and the
    // return value is the 7 copied.
    CHECK_EQ(plat::profile_string(path.c_str(), "Errors", "0x10000", "0", buffer, 8), 7u);
    CHECK_STR(buffer, "Invalid");
    const std::string missing = test_folder() + "\\missing.ini";
    plat::profile_string(missing.c_str(), "Errors", "0x10000", "0", buffer, sizeof buffer);
    CHECK_STR(buffer, "0");
}
