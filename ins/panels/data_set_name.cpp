// The check of a data set name before it becomes part of a file path.
#include "ins/panels/data_set_name.h"

DataSetNameState data_set_names;

namespace {

bool StemCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ' ||
           c == '-' || c == '_' || c == '.';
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
    return true;
}
