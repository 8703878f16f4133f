// The host variable records of the aircraft module, one per token, their refresh, and key events.
#include "aircraft/core/host_link.h"

#include <array>

#include "aircraft/core/module.h"

namespace jet {
namespace {

// Tokens 0 .. kHostVarCount - 1 have a record whose id is the token.
constexpr int32_t kHostVarCount = 1024;

using Records = std::array<gauge::ModuleVar, kHostVarCount>;

constexpr Records make_records() {
    Records records{};
    for (int32_t token = 0; token < kHostVarCount; ++token) records[token] = {token, 0.0, 0.0, nullptr};
    return records;
}

Records host_variables = make_records();

// The record of `var`, or null outside the table.
gauge::ModuleVar* record_of(HostVar var) {
    const auto token = static_cast<int32_t>(var);
    if (token < 0 || token >= kHostVarCount) return nullptr;
    return &host_variables[token];
}

}  // namespace

double refresh_host_value(HostVar var) {
    gauge::ModuleVar* record = record_of(var);
    if (record == nullptr) return 0.0;
    panel_services()->lookup_var(record);
    return record->value;
}

double host_value(HostVar var) {
    const gauge::ModuleVar* record = record_of(var);
    return record == nullptr ? 0.0 : record->value;
}

void reset_host_values() {
    host_variables = make_records();
}

void send_host_event(uint32_t event_id, uint32_t value) {
    gauge::PanelServices* services = panel_services();
    if (services != nullptr) services->trigger_key_event(event_id, value);
}

int32_t publish_named_variable(const char* name, double value) {
    gauge::PanelServices* services = panel_services();
    if (services == nullptr) return -1;
    const int32_t id = services->check_named_variable(name);
    services->set_named_variable_value(id, value);
    return id;
}

}  // namespace jet
