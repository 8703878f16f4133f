// What the fuzz targets share: a simulator folder of the process's own, files written into it, and
// a check that stops the run when a reader broke one of its promises.
#pragma once

#include <sanitizer/common_interface_defs.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/standin.h"

namespace fuzz {

// A folder below the system's temporary folder, made at first use and removed when the process
// ends (each libFuzzer worker has its own).
inline const std::string& scratch_root() {
    // The name is kept in plain storage too: the removal at exit runs after the string is gone.
    static char made[4096];
    static const std::string root = [] {
        std::string tmpl = (std::filesystem::temp_directory_path() / "deck_fuzz_XXXXXX").string();
        if (tmpl.size() >= sizeof made || mkdtemp(tmpl.data()) == nullptr) {
            std::perror("mkdtemp");
            std::abort();
        }
        std::memcpy(made, tmpl.c_str(), tmpl.size() + 1);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(made, ignored);
        });
        return tmpl;
    }();
    return root;
}

// A native path below the scratch folder.
inline std::string native(const std::string& relative) {
    return scratch_root() + "/" + relative;
}

inline void make_folder(const std::string& relative) {
    std::filesystem::create_directories(native(relative));
}

inline void write_file(const std::string& relative, const void* data, size_t size) {
    const std::string path = native(relative);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) {
        std::perror(path.c_str());
        std::abort();
    }
    if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
    std::fclose(f);
}

inline void write_file(const std::string& relative, const std::string& text) {
    write_file(relative, text.data(), text.size());
}

// The platform stand-in at its start state, with the simulator folder at `relative` below the
// scratch folder ("" for the scratch folder itself).
inline void fresh_platform(const std::string& relative = "") {
    plat::standin::reset();
    plat::standin::set_sim_root(relative.empty() ? scratch_root() : native(relative));
}

// The input up to its first NUL, as a C string reaches a reader.
inline std::string c_string(const uint8_t* data, size_t size) {
    size_t n = 0;
    while (n < size && data[n] != 0) ++n;
    return std::string(reinterpret_cast<const char*>(data), n);
}

// A broken promise is a finding like a sanitizer report: the message (on the sanitizers' report
// output, which stays open when the run closes the program's own stderr), then an abort that
// libFuzzer records as a crash with the input.
[[noreturn]] inline void check_failed(const char* file, int line, const char* condition) {
    char message[512];
    std::snprintf(message, sizeof message, "check failed: %s (%s:%d)", condition, file, line);
    __sanitizer_report_error_summary(message);
    std::abort();
}

#define FUZZ_CHECK(condition)                                                 \
    do {                                                                      \
        if (!(condition)) fuzz::check_failed(__FILE__, __LINE__, #condition); \
    } while (0)

}  // namespace fuzz
