// The host variable records of the aircraft module, one per token, and their refresh.
#include "aircraft/core/host_vars.h"

#include <array>

#include "aircraft/core/host_link.h"
#include "aircraft/core/module.h"

namespace jet {
namespace {

using Records = std::array<gauge::ModuleVar, kHostVarCount>;

constexpr Records make_records() {
    Records records{};
    // Index and id must stay equal, because host_var_record picks a record by index alone.
    for (int32_t token = 0; token < kHostVarCount; ++token) records[token] = {token, 0.0, 0.0, nullptr};
    return records;
}

Records host_variables = make_records();

}  // namespace

gauge::ModuleVar* host_var_record(int32_t token) {
    // Token 1023 is the last with a record; 1024 already gives null, so callers test the pointer
    // first.
    if (token < 0 || token >= kHostVarCount) return nullptr;
    return &host_variables[token];
}

double refresh_host_var(int32_t token) {
    gauge::ModuleVar* record = host_var_record(token);
    if (record == nullptr) return 0.0;
    // The look-up fills the record in place, so the value is read after it; panel_services() must
    // be non-null by now.
    panel_services()->lookup_var(record);
    return record->value;
}

double host_var(int32_t token) {
    const gauge::ModuleVar* record = host_var_record(token);
    // No host call is made here, so 0.0 can also mean a token not yet refreshed.
    return record == nullptr ? 0.0 : record->value;
}

double host_value(HostVar var) {
    return host_var(static_cast<int32_t>(var));
}

double refresh_host_value(HostVar var) {
    return refresh_host_var(static_cast<int32_t>(var));
}

void send_host_event(uint32_t event_id, uint32_t value) {
    gauge::PanelServices* services = panel_services();
    if (services != nullptr) services->trigger_key_event(event_id, value);
}

void reset_host_variables() {
    // Overwrites the elements in place, so pointers from host_var_record stay valid.
    host_variables = make_records();
}

}  // namespace jet
