// The INS guarded-callback convention on the Windows fault guard: a real access violation and a
// division fault inside guarded INS callbacks are recorded in every unit and stop the unit
// update; a raised control-C exit goes on untouched.
#include <windows.h>

#include <cstdint>

#include "host/gauge.h"
#include "ins/computer/unit.h"
#include "ins/panels/guarded_callbacks.h"
#include "tests/windows/check.h"

extern "C" int32_t GAUGE_STDCALL DllMain(void* module, uint32_t reason, void* reserved);

namespace {

__attribute__((noinline)) int read_through(const int* pointer) {
    asm volatile("" : "+r"(pointer));
    return *pointer;
}

__attribute__((noinline)) int divide(int a, int b) {
    asm volatile("" : "+r"(a), "+r"(b));
    return a / b;
}

uint32_t counter_sum() {
    uint32_t sum = 0;
    for (const InsUnit& u : ins_state.Units) {
        for (uint32_t c : u.RightDisplay.ChangeCount) sum += c;
    }
    return sum;
}

// The module as the loader starts it, running, with no fault recorded yet.
void start_module() {
    DllMain(nullptr, gauge::kProcessAttach, nullptr);
    ins_state.RunFlag = 1;
}

void check_fault_recorded(uint32_t counters_before) {
    CHECK_EQ(ins_state.RunFlag, 0u);
    for (uint32_t id = 1; id <= 3; ++id) {
        CHECK_EQ(UnitById(id)->ShownCategory, 9u);
        CHECK_EQ(UnitById(id)->WarnLight, 1u);
    }
    CHECK_EQ(counter_sum(), counters_before + 9);  // three slots of three units, one each
}

}  // namespace

TEST(access_violation_in_a_guarded_mouse_callback_is_recorded) {
    start_module();
    const uint32_t before = counter_sum();
    volatile int clicks = 0;
    const int32_t result = GuardedMouse([&] {
        clicks = 1;
        clicks = read_through(nullptr);
    });
    CHECK_EQ(result, 0);
    CHECK_EQ(clicks, 1);  // what the body did before the fault stays done
    check_fault_recorded(before);
    DllMain(nullptr, gauge::kProcessDetach, nullptr);
}

TEST(division_fault_in_a_guarded_icon_callback_returns_no_image) {
    start_module();
    const uint32_t before = counter_sum();
    const double image = GuardedIcon([](double& slot) { slot = divide(1, 0); });
    CHECK(image == kNoImage);
    check_fault_recorded(before);
    DllMain(nullptr, gauge::kProcessDetach, nullptr);
}

TEST(raised_control_c_exit_in_a_guarded_callback_changes_nothing) {
    start_module();
    const uint32_t before = counter_sum();
    volatile int reached = 0;
    GuardedMouse([&] {
        plat::raise_exception(plat::kExceptionControlCExit);
        reached = 1;
    });
    CHECK_EQ(reached, 1);
    CHECK_EQ(ins_state.RunFlag, 1u);
    CHECK_EQ(counter_sum(), before);
    for (uint32_t id = 1; id <= 3; ++id) CHECK(UnitById(id)->ShownCategory != 9u);
    DllMain(nullptr, gauge::kProcessDetach, nullptr);
}

int main(int argc, char** argv) {
    return check::run_all(argc > 1 ? argv[1] : nullptr);
}
