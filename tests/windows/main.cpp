// Runs the Windows checks; `--child-mapping NAME VALUE` is the second process of the mapping test.
#include <windows.h>

#include <cstdlib>
#include <cstring>

#include "platform/platform.h"
#include "tests/windows/check.h"

namespace {

// Opens the named block the parent made, checks the parent's word and answers in the next one.
int child_mapping(const char* name, uint32_t value) {
    const plat::MappingHandle h = plat::create_file_mapping(name, 4096);
    if (h == 0 || plat::get_last_error() != plat::kErrorAlreadyExists) return 2;
    auto* words = static_cast<volatile uint32_t*>(plat::map_view(h, FILE_MAP_ALL_ACCESS, 4096));
    if (words == nullptr) return 3;
    const int rc = words[0] == value ? 0 : 4;
    words[1] = value + 1;
    plat::unmap_view(const_cast<uint32_t*>(words));
    plat::close_handle(h);
    return rc;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--child-mapping") == 0) {
        return child_mapping(argv[2], static_cast<uint32_t>(std::strtoul(argv[3], nullptr, 10)));
    }
    return check::run_all(argc > 1 ? argv[1] : nullptr);
}
