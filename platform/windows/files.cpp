// Files by Windows path: the paths are handed to the system as written, so the current folder
// and drive resolve them as for any Windows program.
#include <io.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/common/shared.h"
#include "platform/platform.h"
#include "platform/windows/internal.h"

namespace plat {
namespace {

bool is_separator(char c) {
    return c == '\\' || c == '/';
}

}  // namespace

FILE* file_open(const char* windows_path, const char* mode) {
    if (windows_path == nullptr || mode == nullptr) return nullptr;
    FILE* f = std::fopen(windows_path, mode);
    if (f == nullptr) return nullptr;
    // Only a file on a disk: a device name (NUL, CON) or a pipe opens as something else.
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(f)));
    if (handle == INVALID_HANDLE_VALUE || GetFileType(handle) != FILE_TYPE_DISK) {
        std::fclose(f);
        return nullptr;
    }
    return f;
}

bool file_exists(const char* windows_path) {
    if (windows_path == nullptr) return false;
    return GetFileAttributesA(windows_path) != INVALID_FILE_ATTRIBUTES;
}

bool file_replace(const char* from_windows_path, const char* to_windows_path) {
    if (from_windows_path == nullptr || to_windows_path == nullptr) return false;
    const DWORD from = GetFileAttributesA(from_windows_path);
    if (from == INVALID_FILE_ATTRIBUTES || (from & FILE_ATTRIBUTE_DIRECTORY) != 0) return false;
    // The write-through flag returns only once the move is on the disk.
    return MoveFileExA(from_windows_path, to_windows_path,
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

bool file_remove(const char* windows_path) {
    if (windows_path == nullptr) return false;
    const DWORD attributes = GetFileAttributesA(windows_path);
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return false;
    return DeleteFileA(windows_path) != 0;
}

// Files only (no folders, no system files), in name order without regard to case, so both builds
// visit cards in the same order whatever order the file system keeps.
void find_files(const char* windows_dir, const char* pattern, bool (*visit)(const char* name, void* user),
                void* user) {
    if (windows_dir == nullptr || pattern == nullptr || visit == nullptr) {
        SetLastError(kErrorInvalidParameter);
        return;
    }
    std::string query = windows_dir;
    if (!query.empty() && !is_separator(query.back())) query += '\\';
    query += pattern;
    WIN32_FIND_DATAA entry{};
    HANDLE search = FindFirstFileA(query.c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        SetLastError(error == ERROR_FILE_NOT_FOUND || error == ERROR_NO_MORE_FILES ? kErrorFileNotFound
                                                                                   : kErrorPathNotFound);
        return;
    }
    std::vector<std::string> names;
    do {
        if ((entry.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_SYSTEM)) != 0) continue;
        // The system's own search also matches generated short names ("LONGNA~1.AWC" for
        // "longname.awcx"), so each long name is checked again against the pattern.
        if (!common::wildcard_match(pattern, entry.cFileName)) continue;
        names.emplace_back(entry.cFileName);
    } while (FindNextFileA(search, &entry));
    FindClose(search);
    common::sort_names(names);
    SetLastError(names.empty() ? kErrorFileNotFound : 0);
    for (const std::string& n : names) {
        if (!visit(n.c_str(), user)) return;
    }
}

uint32_t profile_string(const char* windows_path, const char* section, const char* key, const char* fallback,
                        char* buffer, uint32_t size) {
    if (buffer == nullptr || size == 0 || windows_path == nullptr) return 0;
    return GetPrivateProfileStringA(section, key, fallback, buffer, size, windows_path);
}

}  // namespace plat
