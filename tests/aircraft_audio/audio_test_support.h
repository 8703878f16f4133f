// Shared set-up of the sound tests: a fresh platform stand-in, a simulator folder of the test's
// own, the stand-in engine on the loader's path and the module's sound state at its load values.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/gauge.h"
#include "platform/standin.h"

namespace audio_test {

inline constexpr const char* kFsxKey = "Software\\Microsoft\\Microsoft Games\\Flight Simulator\\10.0";
inline constexpr const char* kFs2004Key = "Software\\Microsoft\\Microsoft Games\\Flight Simulator\\9.0";

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The module's fs2crew_audio gauge, found in its exported gauge list.
    static gauge::GaugeHeader* audio_gauge();
    static void send(int32_t service);
    static void pre_initialise() { send(gauge::kPreInitialize); }

    // A file below the simulator folder (a relative native path).
    void write_file(const std::string& relative, const std::string& content) const;
    // The simulator runs as FSX with the install-folder value stored as these exact bytes.
    void install_fsx(const std::string& setup_path_bytes) const;

    static std::vector<plat::standin::AudioCall> calls(const std::string& entry);
    static std::vector<std::string> entries();
    static const std::vector<plat::standin::MessageBoxCall>& boxes() {
        return plat::standin::message_boxes();
    }

    std::string root_;
};

// A terminated registry string.
inline std::string sz(const std::string& text) {
    return text + std::string(1, '\0');
}

}  // namespace audio_test
