// The check of a data set name before it becomes part of a file path.
#include "ins/panels/data_set_name.h"

#include <initializer_list>

DataSetNameState data_set_names;

namespace {

bool StemCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ' ||
           c == '-' || c == '_' || c == '.';
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Windows opens a device, not a file, for these names whatever follows the first dot and
// whatever their letter case ("nul.txt", "Com1 .Isd").
bool DeviceName(const char* name) {
    size_t length = 0;
    while (name[length] != '\0' && name[length] != '.') ++length;
    while (length > 0 && name[length - 1] == ' ') --length;
    char stem[5] = {};
    if (length < 3 || length > 4) return false;
    for (size_t i = 0; i < length; ++i) stem[i] = Upper(name[i]);
    if (length == 3) {
        for (const char* device : {"CON", "PRN", "AUX", "NUL"}) {
            if (stem[0] == device[0] && stem[1] == device[1] && stem[2] == device[2]) return true;
        }
        return false;
    }
    const bool port = (stem[0] == 'C' && stem[1] == 'O' && stem[2] == 'M') ||
                      (stem[0] == 'L' && stem[1] == 'P' && stem[2] == 'T');
    return port && stem[3] >= '1' && stem[3] <= '9';
}

}  // namespace

bool DataSetNameAccepted(const char* name) {
    if (name == nullptr || name[0] == '\0' || name[0] == '.') return false;
    size_t length = 0;
    for (const char* p = name; *p != '\0'; ++p) {
        // The length is checked as the name is walked, so an unterminated tail is never read far.
        if (++length > kDataSetNameMaxChars) return false;
        if (!StemCharacter(*p)) return false;
        if (p[0] == '.' && p[1] == '.') return false;
    }
    return !DeviceName(name);
}
