// The host variable records of the aircraft module, one per token, their refresh, and key events.
#include "aircraft/core/host_link.h"

#include <array>

#include "aircraft/core/module.h"

namespace jet {

namespace host_records {

namespace {

constexpr std::array<gauge::ModuleVar, kCount> make_records() {
    std::array<gauge::ModuleVar, kCount> made{};
    for (int32_t token = 0; token < kCount; ++token) made[token] = {token, 0.0, 0.0, nullptr};
    return made;
}

}  // namespace

// Constant-initialised, so every record has its id before anything runs.
constinit std::array<gauge::ModuleVar, kCount> records = make_records();

}  // namespace host_records

void reset_host_values() {
    host_records::records = host_records::make_records();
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
