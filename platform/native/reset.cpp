// Brings every area of the native stand-in back to its start state.
#include "platform/common/shared.h"
#include "platform/native/internal.h"
#include "platform/standin.h"

namespace plat::standin {

void reset() {
    native::reset_clock();
    native::reset_fsuipc();
    native::reset_library();
    native::reset_registry();
    native::reset_message_boxes();
    native::reset_windows();
    native::reset_mapping();
    common::reset_rand();
    native::reset_files();
    native::reset_keyboard();
}

}  // namespace plat::standin
