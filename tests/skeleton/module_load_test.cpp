// Each module opens with the platform's loader and shows the host its two records.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

#include "host/gauge.h"

namespace {

// Opens each built module as the host would and inspects the two records it exports, before any
// host has run its init function. Each ModuleCase names a module file and says whether it must
// export DllMain, and gtest runs the one test body once per case.
struct ModuleCase {
    const char* file;
    bool has_dll_main;
};

class ModuleLoad : public ::testing::TestWithParam<ModuleCase> {};

TEST_P(ModuleLoad, ExportsLinkageAndImportTableAndWalksGaugeList) {
    const std::string path = std::string(DECK_MODULE_DIR) + "/" + GetParam().file;
    // RTLD_NOW resolves all functions at load, so a missing one fails here and not at its first
    // call. RTLD_LOCAL keeps the equally named exports of the modules apart.
    void* lib = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(lib, nullptr) << dlerror();

    auto* linkage = static_cast<gauge::ModuleLinkage*>(dlsym(lib, "Linkage"));
    auto* imports = static_cast<gauge::ImportTable*>(dlsym(lib, "ImportTable"));
    ASSERT_NE(linkage, nullptr);
    ASSERT_NE(imports, nullptr);
    EXPECT_EQ(imports->panels_id, gauge::kPanelsEntryId);
    EXPECT_EQ(imports->panels, nullptr);  // the host has not filled it yet
    ASSERT_NE(linkage->gauges, nullptr);
    EXPECT_NE(linkage->module_init, nullptr);
    EXPECT_NE(linkage->module_deinit, nullptr);

    int count = 0;
    for (gauge::GaugeHeader* const* g = linkage->gauges; *g != nullptr; ++g) {
        EXPECT_EQ((*g)->version, gauge::kGaugeHeaderVersion);
        EXPECT_NE((*g)->name, nullptr);
        ++count;
        // Bounds the walk if the closing null is missing; a module may list at most 999 gauges.
        ASSERT_LT(count, 1000) << "gauge list is not terminated";
    }
    EXPECT_GE(count, 0);

    EXPECT_EQ(dlsym(lib, "DllMain") != nullptr, GetParam().has_dll_main);
    // Has to come last: linkage and imports point into the module.
    dlclose(lib);
}

INSTANTIATE_TEST_SUITE_P(Modules, ModuleLoad,
                         ::testing::Values(ModuleCase{"jetpanel.so", false}, ModuleCase{"inscx.so", true},
                                           ModuleCase{"ins.so", true}),
                         [](const auto& info) {
                             // Test names may not contain a dot, so "inscx.so" becomes "inscx".
                             std::string n = info.param.file;
                             return n.substr(0, n.find('.'));
                         });

}  // namespace
