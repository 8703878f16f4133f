// Writes the sample configuration file of the aircraft module: every key of the configuration
// reader's own table at its default, with its range and meaning as comments.
//
//   fw_ini_sample OUT_FILE
#include <cstdio>

#include "aircraft/core/configuration.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fw_ini_sample OUT_FILE\n");
        return 2;
    }
    std::FILE* out = std::fopen(argv[1], "wb");
    if (out == nullptr) {
        std::fprintf(stderr, "fw_ini_sample: cannot write %s\n", argv[1]);
        return 1;
    }
    jet::write_configuration_sample(out);
    const bool written = std::ferror(out) == 0;
    if (std::fclose(out) != 0 || !written) {
        std::fprintf(stderr, "fw_ini_sample: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
