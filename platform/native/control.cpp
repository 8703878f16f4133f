// What the native stand-in can steer (everything: it is the whole system the modules see), and
// the fault on request.
#include <sys/mman.h>

#include <cstdint>

#include "platform/standin.h"

namespace plat::standin {

bool can_control(Control) {
    return true;
}

// One page that nobody may read, set aside the first time a fault is asked for.
void access_violation() {
    static void* const page = mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (page == MAP_FAILED) {
        raise_exception(kExceptionAccessViolation);  // the same code through the guard
        return;
    }
    (void)*static_cast<const volatile uint8_t*>(page);
}

}  // namespace plat::standin
