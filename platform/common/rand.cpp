// The Windows C run-time's random generator, kept here so that every build draws the same numbers
// from a seed whatever C run-time it links.
#include "platform/common/shared.h"
#include "platform/platform.h"

namespace plat {
namespace {

struct RandState {
    uint32_t seed = 1;
};
RandState rand_state;

}  // namespace

void c_srand(uint32_t seed) {
    rand_state.seed = seed;
}

int32_t c_rand() {
    rand_state.seed = rand_state.seed * 214013u + 2531011u;
    return static_cast<int32_t>((rand_state.seed >> 16) & 0x7fff);
}

void common::reset_rand() {
    rand_state = {};
}

}  // namespace plat
