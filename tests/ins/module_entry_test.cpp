// Each INS module, opened as the host opens it, creates the shared block in its load entry and
// resets and closes it in its unload entry.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "host/gauge.h"
#include "host/host.h"
#include "ins/shared_block_layout.h"
#include "platform/standin.h"

namespace {

constexpr const char* kBlockName = kShmName;

class InsModuleEntry : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override { plat::standin::reset(); }
};

TEST_P(InsModuleEntry, LoadCreatesTheBlockAndUnloadClosesIt) {
    const std::string path = std::string(DECK_MODULE_DIR) + "/" + GetParam();
    void* lib = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(lib, nullptr) << dlerror();
    auto dll_main = reinterpret_cast<gauge::DllMainFn>(dlsym(lib, "DllMain"));
    ASSERT_NE(dll_main, nullptr);

    EXPECT_EQ(plat::standin::mapping_memory(kBlockName), nullptr);
    EXPECT_EQ(dll_main(lib, gauge::kProcessAttach, nullptr), 1);
    uint8_t* block = plat::standin::mapping_memory(kBlockName);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(plat::standin::mapping_references(kBlockName), 2u);
    for (uint32_t unit = 0; unit < 3; ++unit) {
        EXPECT_EQ(block[3572 * unit + 2057], 1);  // heading drive on
        EXPECT_EQ(block[3572 * unit + 2052], 0);  // no unit present yet
    }
    EXPECT_EQ(dll_main(lib, 7, nullptr), 1);  // any other reason: nothing
    EXPECT_EQ(plat::standin::mapping_references(kBlockName), 2u);

    EXPECT_EQ(dll_main(lib, gauge::kProcessDetach, nullptr), 1);
    EXPECT_EQ(plat::standin::mapping_references(kBlockName), 0u);
    dlclose(lib);
}

// The same through the stand-in host, which runs the entry around opening and closing the library.
TEST_P(InsModuleEntry, TheHostsLoadAndUnloadRunTheEntry) {
    host::reset();
    const std::string name = GetParam();
    const int module = host::load_module(name.substr(0, name.find('.')));
    ASSERT_GE(module, 0) << host::last_error();
    uint8_t* block = plat::standin::mapping_memory(kBlockName);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block[2057], 1);
    host::unload_module(module);
    EXPECT_EQ(plat::standin::mapping_references(kBlockName), 0u);
    host::reset();
}

INSTANTIATE_TEST_SUITE_P(Builds, InsModuleEntry, ::testing::Values("inscx.so", "ins.so"),
                         [](const auto& info) {
                             std::string n = info.param;
                             return n.substr(0, n.find('.'));
                         });

}  // namespace
