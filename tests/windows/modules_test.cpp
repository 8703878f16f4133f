// Each gauge module loads with LoadLibrary as the host loads it, shows its exported records,
// walks its gauge list, and unloads without leaving anything of itself behind in the process.
#include <windows.h>

#include <string>

#include "host/gauge.h"
#include "ins/shared_block_layout.h"
#include "platform/platform.h"
#include "tests/windows/check.h"

namespace {

// The module folder, relative to the folder of this program.
std::string module_path(const char* file) {
    char self[MAX_PATH];
    const DWORD n = GetModuleFileNameA(nullptr, self, sizeof self);
    std::string path(self, n);
    path.erase(path.find_last_of("\\/") + 1);
    return path + DECK_MODULES_FROM_TESTS + "\\" + file;
}

struct ModuleCase {
    const char* file;
    bool has_dll_main;
};
const ModuleCase kModules[] = {{"jetpanel.dll", false}, {"inscx.dll", true}, {"ins.dll", true}};

__attribute__((noinline)) int divide(int a, int b) {
    asm volatile("" : "+r"(a), "+r"(b));
    return a / b;
}

}  // namespace

TEST(modules_load_and_show_their_records) {
    for (const ModuleCase& m : kModules) {
        std::printf("  %s\n", m.file);
        HMODULE lib = LoadLibraryA(module_path(m.file).c_str());
        CHECK(lib != nullptr);
        if (lib == nullptr) continue;
        auto* linkage = reinterpret_cast<gauge::ModuleLinkage*>(GetProcAddress(lib, "Linkage"));
        auto* imports = reinterpret_cast<gauge::ImportTable*>(GetProcAddress(lib, "ImportTable"));
        CHECK(linkage != nullptr);
        CHECK(imports != nullptr);
        CHECK_EQ(GetProcAddress(lib, "DllMain") != nullptr, m.has_dll_main);
        if (linkage && imports) {
            CHECK_EQ(imports->panels_id, gauge::kPanelsEntryId);
            CHECK(imports->panels == nullptr);
            CHECK(linkage->module_init != nullptr);
            CHECK(linkage->module_deinit != nullptr);
            CHECK(linkage->gauges != nullptr);
            int count = 0;
            for (gauge::GaugeHeader* const* g = linkage->gauges; g && *g && count < 1000; ++g, ++count) {
                CHECK_EQ((*g)->version, gauge::kGaugeHeaderVersion);
                CHECK((*g)->name != nullptr);
                CHECK((*g)->callback != nullptr || (*g)->elements != nullptr);
            }
            CHECK(count < 1000);
            std::printf("    %d gauges\n", count);
        }
        CHECK(FreeLibrary(lib));
    }
}

// The INS module makes the shared block at load; another opener in the process gets the same
// block, and the block goes with the module.
TEST(ins_module_makes_the_shared_block_at_load) {
    const char* files[] = {"inscx.dll", "ins.dll"};
    for (const char* file : files) {
        HMODULE lib = LoadLibraryA(module_path(file).c_str());
        CHECK(lib != nullptr);
        const plat::MappingHandle h = plat::create_file_mapping(kShmName, 10716);
        CHECK(h != 0);
        CHECK_EQ(plat::get_last_error(), plat::kErrorAlreadyExists);
        plat::close_handle(h);
        if (lib) FreeLibrary(lib);
        const plat::MappingHandle after = plat::create_file_mapping(kShmName, 10716);
        CHECK_EQ(plat::get_last_error(), 0u);
        plat::close_handle(after);
    }
}

// With the host's main window there, the INS sets up its keyboard while the loader holds its
// lock; loading and unloading must not stall on it.
TEST(ins_module_loads_with_the_host_main_window_present) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "FS98MAIN";
    RegisterClassA(&wc);
    HWND main = CreateWindowExA(0, "FS98MAIN", "Deck", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr,
                                wc.hInstance, nullptr);
    CHECK(main != nullptr);
    ShowWindow(main, SW_SHOW);
    SetForegroundWindow(main);
    const char* files[] = {"inscx.dll", "ins.dll"};
    for (const char* file : files) {
        HMODULE lib = LoadLibraryA(module_path(file).c_str());
        CHECK(lib != nullptr);
        if (lib) CHECK(FreeLibrary(lib));
    }
    DestroyWindow(main);
}

// Each module's fault guard removes its exception handler at unload. A handler left behind would
// be called first for the next fault and itself fault where its code was, so the filter here
// would see an access violation instead of the division fault.
TEST(unloaded_modules_leave_no_exception_handler_behind) {
    for (const ModuleCase& m : kModules) {
        HMODULE lib = LoadLibraryA(module_path(m.file).c_str());
        CHECK(lib != nullptr);
        if (lib) FreeLibrary(lib);
    }
    // A library that certainly holds the guard, whatever the modules use so far.
    HMODULE probe = LoadLibraryA(DECK_GUARD_PROBE);
    CHECK(probe != nullptr);
    if (probe) {
        auto run =
            reinterpret_cast<int (*)()>(reinterpret_cast<void*>(GetProcAddress(probe, "guard_probe_run")));
        CHECK(run != nullptr && run() == 1);
        FreeLibrary(probe);
    }
    static uint32_t codes[4];
    static int count;
    count = 0;
    static volatile int result;
    result = 0;
    const bool ended = plat::guarded([] { result = divide(1, 0); },
                                     [](uint32_t c) {
                                         if (count < 4) codes[count] = c;
                                         ++count;
                                         return plat::FaultDecision::ExecuteHandler;
                                     });
    CHECK(!ended);
    CHECK_EQ(result, 0);
    CHECK_EQ(count, 1);
    CHECK_EQ(codes[0], plat::kExceptionIntDivideByZero);
}

int main(int argc, char** argv) {
    return check::run_all(argc > 1 ? argv[1] : nullptr);
}
