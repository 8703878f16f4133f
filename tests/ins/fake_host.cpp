// The fake panel services of the INS core tests.
#include "tests/ins/fake_host.h"

#include "ins/computer/host_bridge.h"

namespace fake_host {
namespace {

State fake_state;

void LookupVar(gauge::ModuleVar* var) {
    fake_state.lookups.push_back(var->id);
    auto it = fake_state.vars.find(var->id);
    if (it == fake_state.vars.end()) return;  // an unknown token leaves the record as it was
    var->old_value = var->value;
    var->value = it->second;
}

void TriggerKeyEvent(uint32_t id, uint32_t value) {
    fake_state.key_events.push_back({id, value});
}

gauge::PanelServices services = {
    LookupVar, TriggerKeyEvent, nullptr, nullptr, nullptr, nullptr,
    nullptr,   nullptr,         nullptr, nullptr, nullptr,
};

}  // namespace

State& state() {
    return fake_state;
}

void install() {
    fake_state = {};
    ImportTable.panels = &services;
}

void remove() {
    ImportTable.panels = nullptr;
}

}  // namespace fake_host
