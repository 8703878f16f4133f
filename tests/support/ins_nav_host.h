// A panel for host tests of a navigating INS unit: the Config gauge, both MSUs and CDU1 in a
// simulator folder of the test's own whose state file puts every unit last where the aircraft is
// parked (N 45 00.0 E 010 00.0) with two DME stations due north of it, and the steps that take
// unit 1 through its alignment into NAV.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>

#include "host/gauge.h"
#include "host/host.h"
#include "platform/standin.h"
#include "tests/support/ins_host.h"

namespace ins_host {

constexpr double kLatRawPerDeg = 1.0 / 8.998425275459816e-6;
constexpr double kLonRawPerDeg = 1.0 / 1.278976924368144e-12;
constexpr uint32_t kStatusNumber = 2132;  // unit 1's status figure in the block

struct Station {
    size_t slot;
    double lat, lon;
};

class NavPanelHost : public PanelHost {
protected:
    void SetUp() override {
        std::string tmpl = (std::filesystem::temp_directory_path() / "ins_nav_XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        root_ = tmpl;
        std::filesystem::create_directories(root_ + "/Ruvo/Adeu");
        plat::standin::set_sim_root(root_);
        // Two DME stations due north of it: 20 NM and 210 NM (a minute of latitude is a mile).
        WriteStateFile(45.0, 10.0, {{1, 45.0 + 20.0 / 60.0, 10.0}, {2, 48.5, 10.0}});
        ASSERT_NO_FATAL_FAILURE(PanelHost::SetUp());
        cdu1_ = Place(3, "CDU1");
        // Parked at N 45 00.0 E 010 00.0.
        host::set_var(kVarLatitudeRaw, 45.0 * kLatRawPerDeg);
        host::set_var(kVarLongitudeRaw, 10.0 * kLonRawPerDeg);
        OpenWindows(3);
    }
    // A state file whose units were last switched off at the given position, batteries full.
    void WriteStateFile(double lat, double lon, std::initializer_list<Station> stations = {}) const {
        uint8_t file[1528] = {};
        const uint32_t word = 10;
        std::memcpy(file, &word, 4);
        std::memcpy(file + 4, &word, 4);
        const double volts = 28.0;
        for (size_t unit = 0; unit < 3; ++unit) {
            uint8_t* block = file + 264 + 336 * unit;
            std::memcpy(block, &lat, 8);
            std::memcpy(block + 8, &lon, 8);
            std::memcpy(block + 216, &volts, 8);
            for (const Station& st : stations) {
                std::memcpy(block + 32 + 16 * st.slot, &st.lat, 8);
                std::memcpy(block + 40 + 16 * st.slot, &st.lon, 8);
                block[202 + st.slot] = 1;  // defined, at sea level
            }
        }
        std::ofstream(root_ + "/Ruvo/default.isd", std::ios::binary)
            .write(reinterpret_cast<const char*>(file), sizeof file);
    }
    void TearDown() override {
        PanelHost::TearDown();
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    void Key(const char* keys) {
        for (const char* k = keys; *k; ++k) {
            char tooltip[32];
            std::snprintf(tooltip, sizeof tooltip, "Numeric Keypad: Digit %c", *k);
            Click(cdu1_, tooltip);
        }
        host::frame();
    }
    void Insert() {
        Click(cdu1_, "INSERT Switch/Light");
        host::frame();
    }
    void Hold() {
        Click(cdu1_, "HOLD Switch/Light");
        host::run_frames(6);  // the unit takes it at its next update
    }
    // Unit 1 aligned at the host's position with the knob at NAV, navigating with the alignment
    // complete; the CDU at DSRTK/STS.
    void Navigate() {
        AlignUnit1();
        Key("245000");
        Insert();
        Key("60100000");
        Insert();
        Click(msu1_, kMsuRight);                                 // knob to NAV
        for (int i = 0; i < 4; ++i) Click(cdu1_, kDataSelIncr);  // POS to DSRTK/STS
        host::frame();
        // NAV from NAV READY at figure 5, the alignment complete at 0.
        for (int i = 0; i < 3600 && Status() != "1   04"; ++i) Seconds(1.0);
        ASSERT_EQ(Status(), "1   04");
        ASSERT_EQ(Mode(1), 3);
    }
    std::string Status() const { return Text(cdu1_, kRight); }
    static int32_t Int(uint32_t offset) {
        int32_t v;
        std::memcpy(&v, Block() + offset, sizeof v);
        return v;
    }

    std::string root_;
};

}  // namespace ins_host
