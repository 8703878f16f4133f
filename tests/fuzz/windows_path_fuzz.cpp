// Fuzz target: Windows paths as the modules hand them to the platform (open, exists, folder
// search), resolved below the simulator folder; a second line of the input is the search pattern.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/platform.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

// A resolved path stays below the simulator folder: it starts with the folder and holds no
// component that climbs.
void check_below_root(const std::string& resolved) {
    if (resolved.empty()) return;
    const std::string& root = fuzz::scratch_root();
    FUZZ_CHECK(resolved.rfind(root, 0) == 0);
    FUZZ_CHECK(resolved.size() == root.size() || resolved[root.size()] == '/');
    const std::string tail = resolved.substr(root.size()) + "/";
    FUZZ_CHECK(tail.find("/../") == std::string::npos && tail.find("/./") == std::string::npos);
    FUZZ_CHECK(tail.find("\\") == std::string::npos);
}

bool visit(const char* name, void* user) {
    FUZZ_CHECK(name != nullptr && name[0] != '\0');
    return ++*static_cast<int*>(user) < 64;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Folders and files in several letter cases, as an install folder has them.
    fuzz::write_file("FW.ini", "MainPanelVolume 2\n");
    fuzz::write_file("fsx.exe", "");
    fuzz::write_file("Gauges/syserrors.ini", "[Errors]\n1=A*B\n");
    fuzz::write_file("gauges/SysErrors.INI", "[Errors]\n2=C*D\n");
    fuzz::write_file("Ruvo/Adeu/card.AWC", "1 N 45 30.5 E 007 15.2\n");
    fuzz::write_file("ruvo/default.isd", "");
    fuzz::make_folder("Sound");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::fresh_platform();
    const std::string text = fuzz::c_string(data, size);
    const size_t newline = text.find('\n');
    const std::string path = text.substr(0, newline);
    const std::string pattern = newline == std::string::npos ? "*.*" : text.substr(newline + 1);

    check_below_root(plat::standin::resolve_path(path));
    plat::file_exists(path.c_str());
    if (FILE* f = plat::file_open(path.c_str(), "r")) std::fclose(f);
    int visited = 0;
    plat::find_files(path.c_str(), pattern.c_str(), visit, &visited);
    return 0;
}
