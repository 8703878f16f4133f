// Common set-up of the state file and snapshot tests: the module loaded through its library entry
// with a simulator folder of the test's own, and raw access to the files it writes.
#pragma once

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ins/computer/codes.h"
#include "ins/computer/host_vars.h"
#include "ins/computer/state_file.h"
#include "ins/computer/unit.h"
#include "platform/standin.h"
#include "tests/ins/fake_host.h"

namespace files_test {

namespace fs = std::filesystem;

constexpr uint32_t kFileCategory = 8;

using Bytes = std::vector<uint8_t>;

// While it lives, files of this process cannot grow beyond `bytes`: a write past it fails as on
// a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, old_handler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
    void (*old_handler_)(int) = nullptr;
};

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::standin::reset();
        fake_host::install();
        std::string tmpl = (fs::temp_directory_path() / "ins_files_XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        root_ = tmpl;
        plat::standin::set_sim_root(root_.string());
        Attach();
    }
    void TearDown() override {
        if (attached_) Detach();
        fake_host::remove();
        plat::standin::reset();
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

    void Attach() {
        DllMain(nullptr, gauge::kProcessAttach, nullptr);
        attached_ = true;
    }
    void Detach() {
        DllMain(nullptr, gauge::kProcessDetach, nullptr);
        attached_ = false;
    }
    // The module unloaded and loaded again, as by a new session.
    void Reload() {
        Detach();
        Attach();
    }

    // The data folder as a Windows user would make it (another letter case than the paths use).
    void MakeDataFolder() { fs::create_directories(root_ / "Ruvo"); }
    fs::path Native(const std::string& name) const { return root_ / "Ruvo" / name; }

    Bytes ReadFile(const std::string& name) const {
        std::ifstream in(Native(name), std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    void WriteFile(const std::string& name, const Bytes& bytes) const {
        std::ofstream out(Native(name), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    template <class T>
    static T Get(const Bytes& b, size_t at) {
        T v;
        std::memcpy(&v, b.data() + at, sizeof v);
        return v;
    }
    template <class T>
    static void Put(Bytes& b, size_t at, T v) {
        std::memcpy(b.data() + at, &v, sizeof v);
    }

    // Offset of a value of unit `index` (0..2) in the state file.
    static size_t At(int index, size_t in_block) { return 264 + 336 * static_cast<size_t>(index) + in_block; }

    // The load the Config gauge makes at its first pre-install.
    static int LoadNamed(const char* data_set = nullptr) {
        SetDataFileNames(data_set);
        return StateFileLoad();
    }

    static InsUnit& Unit(int index) { return ins_state.Units[index]; }
    static void SetTick(uint32_t tick) { fake_host::state().vars[kVarTickSeconds] = tick; }

    // Whether every unit holds the file code (and no unit holds the other file codes).
    static bool EveryUnitHasOnly(uint32_t code) {
        for (const InsUnit& u : ins_state.Units) {
            for (uint32_t c = 80; c <= 87; ++c) {
                if ((CodeKind(u, kFileCategory, c) != 0) != (c == code)) return false;
            }
        }
        return true;
    }
    static bool NoFileCodes() {
        for (const InsUnit& u : ins_state.Units) {
            for (uint32_t c = 80; c <= 87; ++c) {
                if (CodeKind(u, kFileCategory, c) != 0) return false;
            }
        }
        return true;
    }

    fs::path root_;
    bool attached_ = false;
};

}  // namespace files_test
