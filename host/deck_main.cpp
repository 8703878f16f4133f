// The deck command: lists a module's gauges or flies a scenario script on the stand-in host.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "host/host.h"
#include "host/script.h"
#include "platform/standin.h"

#ifndef DECK_SIM_ROOT
// Relative, so without a build-time value or --root the folder is created under the directory deck
// is started from.
#define DECK_SIM_ROOT "sim"
#endif

namespace {

// Hands back 2 so that main can return it directly; list and run use the same status when a module
// won't load or a script can't be read.
int usage() {
    std::cerr << "usage: deck list MODULE [--modules FOLDER]\n"
                 "       deck run SCRIPT [--modules FOLDER] [--root FOLDER]\n";
    return 2;
}

// The simulator folder that files by Windows path land in, unless the script names its own.
bool use_sim_root(const std::string& root) {
    std::error_code ec;
    std::filesystem::create_directories(root, ec);
    // This check decides, not the error code from creating the folder: an existing folder passes,
    // while a plain file of that name or a failed creation ends here.
    if (!std::filesystem::is_directory(root, ec)) {
        std::cerr << "deck: cannot use " << root << " as the simulator folder\n";
        return false;
    }
    plat::standin::set_sim_root(root);
    return true;
}

int list(const std::string& module) {
    host::reset();
    const int m = host::load_module(module);
    if (m < 0) {
        std::cerr << "deck: " << host::last_error() << "\n";
        return 2;
    }
    const std::vector<std::string> names = host::gauge_names(m);
    for (const std::string& n : names) std::cout << n << "\n";
    // A module without gauges still counts as success, and the note tells it apart from a load
    // failure.
    if (names.empty()) std::cout << "(" << module << " has no gauges)\n";
    host::reset();
    return 0;
}

int run(const std::string& script_path) {
    std::string text;
    std::string error;
    if (!host::read_text_file(script_path, &text, &error)) {
        std::cerr << "deck: " << error << "\n";
        return 2;
    }
    host::ScriptOptions options;
    options.name = script_path;
    const std::filesystem::path parent = std::filesystem::path(script_path).parent_path();
    // A bare "climb.txt" has an empty parent, so the base becomes "."; "flights/climb.txt" gives
    // "flights".
    options.base_dir = parent.empty() ? "." : parent.string();
    const host::ScriptResult result = host::run_script(text, options);
    host::reset();  // the host closes down: every module is unloaded in order
    return static_cast<int>(result);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string root = DECK_SIM_ROOT;
    std::vector<std::string> words;
    for (size_t i = 0; i < args.size(); ++i) {
        // Options may stand before, between or after the words. One that comes last has no value
        // and is kept as a word: "list jetpanel --root" makes three words and ends in the usage
        // text.
        if ((args[i] == "--modules" || args[i] == "--root") && i + 1 < args.size()) {
            if (args[i] == "--modules") {
                host::set_module_dir(args[i + 1]);
            } else {
                root = args[i + 1];
            }
            ++i;
        } else {
            words.push_back(args[i]);
        }
    }
    if (words.size() != 2) return usage();
    host::reset();
    // Runs ahead of both commands, so list creates the folder too.
    if (!use_sim_root(root)) return 2;
    if (words[0] == "list") return list(words[1]);
    if (words[0] == "run") return run(words[1]);
    return usage();
}
