// Files by Windows path: paths are mapped below the simulator folder, finding existing entries
// whatever their letter case, and INI files are read as the Windows profile calls read them.
#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/common/shared.h"
#include "platform/native/internal.h"
#include "platform/standin.h"

namespace plat {
namespace {

struct FilesState {
    bool root_set = false;   // false: the simulator folder is the process's current folder
    std::string sim_root{};  // as set, or the current folder as last looked up
};
FilesState files_state;

// The current folder is looked up again at each use until a root is set, so a test that changes
// folder is followed.
const std::string& root() {
    if (!files_state.root_set) {
        char cwd[4096];
        files_state.sim_root = getcwd(cwd, sizeof cwd) ? cwd : ".";
    }
    return files_state.sim_root;
}

bool is_separator(char c) {
    return c == '\\' || c == '/';
}

bool exists(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0;
}

// The entry of `dir` named `name` whatever its case: an exact match first, else the first
// case-insensitive match in name order (so the choice does not depend on the folder's order).
bool find_entry(const std::string& dir, const std::string& name, std::string* found) {
    if (exists(dir + "/" + name)) {
        *found = name;
        return true;
    }
    DIR* d = opendir(dir.c_str());
    if (d == nullptr) return false;
    bool any = false;
    while (const dirent* e = readdir(d)) {
        if (strcasecmp(e->d_name, name.c_str()) != 0) continue;
        if (!any || std::strcmp(e->d_name, found->c_str()) < 0) *found = e->d_name;
        any = true;
    }
    closedir(d);
    return any;
}

// fopen's mode from a C run-time mode: the text/binary letters mean nothing here.
std::string native_mode(const char* mode) {
    std::string out;
    for (const char* p = mode; *p; ++p) {
        if (*p == 'r' || *p == 'w' || *p == 'a' || *p == '+') out += *p;
        if (*p == ',') break;  // ",ccs=..." encodings
    }
    return out.empty() ? "r" : out;
}

std::string trim(const std::string& s) {
    const char* blanks = " \t\r\n";
    const size_t first = s.find_first_not_of(blanks);
    if (first == std::string::npos) return {};
    const size_t last = s.find_last_not_of(blanks);
    return s.substr(first, last - first + 1);
}

struct IniLine {
    bool section;
    std::string name;   // section name, or key
    std::string value;  // value with blanks and enclosing quotes removed
};

std::vector<IniLine> read_ini(const char* windows_path) {
    std::vector<IniLine> lines;
    FILE* f = file_open(windows_path, "rb");
    if (f == nullptr) return lines;
    std::string line;
    int c = 0;
    do {
        c = std::fgetc(f);
        if (c != EOF && c != '\n') {
            line += static_cast<char>(c);
            continue;
        }
        const std::string t = trim(line);
        line.clear();
        if (t.empty() || t[0] == ';') continue;
        if (t[0] == '[') {
            const size_t close = t.find(']');
            lines.push_back(
                {true, trim(t.substr(1, close == std::string::npos ? std::string::npos : close - 1)), {}});
            continue;
        }
        const size_t eq = t.find('=');
        if (eq == std::string::npos) continue;
        std::string value = trim(t.substr(eq + 1));
        if (value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0]) {
            value = value.substr(1, value.size() - 2);
        }
        lines.push_back({false, trim(t.substr(0, eq)), value});
    } while (c != EOF);
    std::fclose(f);
    return lines;
}

// Copies `text` truncated to size - 1 characters and terminated; returns the characters copied.
uint32_t copy_terminated(const std::string& text, char* buffer, uint32_t size) {
    const auto n = static_cast<uint32_t>(std::min<size_t>(text.size(), size - 1));
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return n;
}

// A list of names each terminated, ending with an extra terminator; on overflow the list is cut
// and the call returns size - 2, as the Windows call does.
uint32_t copy_list(const std::vector<std::string>& names, char* buffer, uint32_t size) {
    if (size < 2) {
        buffer[0] = '\0';
        return 0;
    }
    uint32_t at = 0;
    for (const std::string& n : names) {
        if (at + n.size() + 1 > size - 1) {
            const uint32_t room = at < size - 2 ? size - 2 - at : 0;
            std::memcpy(buffer + at, n.data(), std::min<size_t>(room, n.size()));
            buffer[size - 2] = '\0';
            buffer[size - 1] = '\0';
            return size - 2;
        }
        std::memcpy(buffer + at, n.c_str(), n.size() + 1);
        at += static_cast<uint32_t>(n.size()) + 1;
    }
    buffer[at] = '\0';
    return at == 0 ? 0 : at;
}

// `path` with every link resolved, or "" when that leaves the simulator folder. A path that does
// not exist yet is judged by its folder.
std::string real_inside(const std::string& path) {
    char buffer[PATH_MAX];
    const char* root_real = realpath(root().c_str(), buffer);
    if (root_real == nullptr) return {};
    const std::string base = root_real;
    std::string real;
    char resolved[PATH_MAX];
    if (realpath(path.c_str(), resolved) != nullptr) {
        real = resolved;
    } else {
        const size_t slash = path.rfind('/');
        if (slash == std::string::npos) return {};
        const std::string name = path.substr(slash + 1);
        struct stat st {};
        // A dangling link is not a new file.
        if (name.empty() || lstat(path.c_str(), &st) == 0) return {};
        if (realpath(path.substr(0, slash).c_str(), resolved) == nullptr) return {};
        real = std::string(resolved) + "/" + name;
    }
    const bool inside = base == "/" ? real.size() > 1
                                    : real.size() > base.size() + 1 &&
                                          real.compare(0, base.size(), base) == 0 && real[base.size()] == '/';
    return inside ? real : std::string{};
}

}  // namespace

FILE* file_open(const char* windows_path, const char* mode) {
    if (windows_path == nullptr || mode == nullptr) return nullptr;
    const std::string path = standin::resolve_path(windows_path);
    if (path.empty()) return nullptr;
    // Links are followed before the confinement check: the file opened is the one inside.
    const std::string real = real_inside(path);
    if (real.empty()) return nullptr;

    const std::string m = native_mode(mode);
    const bool plus = m.find('+') != std::string::npos;
    // The path is resolved already: a link that appears at its end since is not followed.
    int flags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW;
    if (m[0] == 'r') {
        flags |= plus ? O_RDWR : O_RDONLY;
    } else {
        flags |= (plus ? O_RDWR : O_WRONLY) | O_CREAT | (m[0] == 'a' ? O_APPEND : 0);
    }
    // Opened without waiting (a FIFO's open would block) and kept only when it is a regular file;
    // a file being created is truncated only once it is known to be one.
    const int fd = open(real.c_str(), flags, 0644);
    if (fd < 0) return nullptr;
    struct stat st {};
    const bool regular = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    const bool truncated = !regular || m[0] != 'w' || ftruncate(fd, 0) == 0;
    const int status = fcntl(fd, F_GETFL);
    if (!regular || !truncated || status < 0 || fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0) {
        close(fd);
        return nullptr;
    }
    FILE* f = fdopen(fd, m.c_str());
    if (f == nullptr) close(fd);
    return f;
}

bool file_exists(const char* windows_path) {
    if (windows_path == nullptr) return false;
    const std::string path = standin::resolve_path(windows_path);
    return !path.empty() && exists(path);
}

bool file_replace(const char* from_windows_path, const char* to_windows_path) {
    if (from_windows_path == nullptr || to_windows_path == nullptr) return false;
    const std::string from = real_inside(standin::resolve_path(from_windows_path));
    const std::string to = real_inside(standin::resolve_path(to_windows_path));
    if (from.empty() || to.empty()) return false;
    struct stat st {};
    if (lstat(from.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    // Only a file is ever replaced: a folder or device in the target's place stays.
    if (lstat(to.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return false;
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool file_remove(const char* windows_path) {
    if (windows_path == nullptr) return false;
    const std::string path = real_inside(standin::resolve_path(windows_path));
    struct stat st {};
    if (path.empty() || lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    return unlink(path.c_str()) == 0;
}

void find_files(const char* windows_dir, const char* pattern, bool (*visit)(const char* name, void* user),
                void* user) {
    if (windows_dir == nullptr || pattern == nullptr || visit == nullptr) {
        set_last_error(kErrorInvalidParameter);
        return;
    }
    const std::string dir = standin::resolve_path(windows_dir);
    DIR* d = dir.empty() ? nullptr : opendir(dir.c_str());
    if (d == nullptr) {
        set_last_error(kErrorPathNotFound);
        return;
    }
    std::vector<std::string> names;
    {
        while (const dirent* e = readdir(d)) {
            if (!common::wildcard_match(pattern, e->d_name)) continue;
            struct stat st {};
            if (stat((dir + "/" + e->d_name).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
            names.emplace_back(e->d_name);
        }
        closedir(d);
    }
    common::sort_names(names);
    set_last_error(names.empty() ? kErrorFileNotFound : 0);
    for (const std::string& n : names) {
        if (!visit(n.c_str(), user)) return;
    }
}

uint32_t profile_string(const char* windows_path, const char* section, const char* key, const char* fallback,
                        char* buffer, uint32_t size) {
    if (buffer == nullptr || size == 0) return 0;
    const std::vector<IniLine> lines = read_ini(windows_path);
    if (section == nullptr) {
        std::vector<std::string> sections;
        for (const IniLine& l : lines) {
            if (l.section) sections.push_back(l.name);
        }
        return copy_list(sections, buffer, size);
    }
    bool in_section = false;
    bool seen_section = false;
    std::vector<std::string> keys;
    for (const IniLine& l : lines) {
        if (l.section) {
            // Only the first section of a name counts.
            if (in_section) break;
            in_section = !seen_section && strcasecmp(l.name.c_str(), section) == 0;
            seen_section = seen_section || in_section;
            continue;
        }
        if (!in_section) continue;
        if (key == nullptr) {
            keys.push_back(l.name);
        } else if (strcasecmp(l.name.c_str(), key) == 0) {
            return copy_terminated(l.value, buffer, size);
        }
    }
    if (key == nullptr) return copy_list(keys, buffer, size);
    // Trailing blanks of the fallback are dropped, as the Windows call does.
    std::string text = fallback ? fallback : "";
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
    return copy_terminated(text, buffer, size);
}

namespace standin {

void set_sim_root(const std::string& path) {
    std::string p = path;
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    files_state.sim_root = p;
    files_state.root_set = !p.empty();
}

const std::string& sim_root() {
    return root();
}

// Maps a Windows path below the simulator folder. Returns "" (which opens nothing) for paths
// that name a drive or a share, or that climb out of the simulator folder with "..".
std::string resolve_path(const std::string& windows_path) {
    const std::string& w = windows_path;
    if (w.size() >= 2 && w[1] == ':') return {};
    if (w.size() >= 2 && is_separator(w[0]) && is_separator(w[1])) return {};
    std::vector<std::string> parts;
    size_t at = 0;
    while (at <= w.size()) {
        size_t end = at;
        while (end < w.size() && !is_separator(w[end])) ++end;
        const std::string part = w.substr(at, end - at);
        if (part == "..") {
            if (parts.empty()) return {};
            parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        at = end + 1;
    }
    std::string path = root();
    bool found_so_far = true;
    for (const std::string& part : parts) {
        std::string actual;
        if (found_so_far && find_entry(path, part, &actual)) {
            path += "/" + actual;
        } else {
            found_so_far = false;
            path += "/" + part;
        }
    }
    return path;
}

}  // namespace standin

void native::reset_files() {
    files_state = {};
}

}  // namespace plat
