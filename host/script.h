// The deck script language: a line-based scenario language that drives the stand-in host (load
// modules, place gauges, set variables and offsets, send events, run frames, print and expect).
// The language is described in docs/deck.md.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace host {

struct ScriptOptions {
    std::string name = "script";        // shown in front of every message ("name:line: ...")
    std::string base_dir = ".";         // folder that relative paths in the script are taken from
    std::ostream* out = nullptr;        // print and echo output (null: std::cout)
    std::ostream* err = nullptr;        // errors and failed expects (null: std::cerr)
    uint64_t max_frames = 100'000'000;  // frames one script may run in all, a guard for outside input
    // For scripts from outside (a fuzzer): modules load by name from the module folder only, and
    // panel and root paths stay below the script's folder (relative, no "..").
    bool confine_paths = false;
};

enum class ScriptResult {
    Ok = 0,
    ExpectFailed = 1,  // an expect did not hold; the script stopped there
    Error = 2,         // a line could not be carried out; the script stopped there
};

// Runs a whole script on the host as it stands (no reset before or after). Stops at the first
// failed expect or error, after printing it with the script name, line number and line.
ScriptResult run_script(std::string_view text, const ScriptOptions& options);

// Reads a script or panel file of at most `max_bytes`; false with `error` set otherwise.
bool read_text_file(const std::string& path, std::string* text, std::string* error,
                    size_t max_bytes = size_t{16} << 20);

}  // namespace host
