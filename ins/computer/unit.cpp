// The module state block and the unit lookup.
#include "ins/computer/unit.h"

InsStateBlock ins_state;
InsNativeState ins_native;

InsUnit* UnitById(uint32_t id) {
    if (id < 1 || id > static_cast<uint32_t>(kUnitCount)) return nullptr;
    return &ins_state.Units[id - 1];
}
