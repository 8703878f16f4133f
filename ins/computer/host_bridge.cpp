// Host variable records by token and key events through the host's panel services.
#include "ins/computer/host_bridge.h"

namespace {

// More than the INS ever reads; a token beyond the table is still read, just not remembered.
constexpr int kVarRecords = 48;

struct HostBridgeState {
    gauge::ModuleVar Vars[kVarRecords] = {};
    int VarCount = 0;
};
HostBridgeState host_bridge;

gauge::ModuleVar* RecordFor(int32_t token) {
    for (int i = 0; i < host_bridge.VarCount; ++i) {
        if (host_bridge.Vars[i].id == token) return &host_bridge.Vars[i];
    }
    if (host_bridge.VarCount == kVarRecords) return nullptr;
    gauge::ModuleVar* var = &host_bridge.Vars[host_bridge.VarCount++];
    *var = {};
    var->id = token;
    return var;
}

}  // namespace

gauge::PanelServices* HostPanels() {
    return ImportTable.panels;
}

double LookupHostVar(int32_t token) {
    gauge::PanelServices* panels = HostPanels();
    gauge::ModuleVar* var = RecordFor(token);
    gauge::ModuleVar scratch{token, 0.0, 0.0, nullptr};
    if (var == nullptr) var = &scratch;
    if (panels != nullptr && panels->lookup_var != nullptr) panels->lookup_var(var);
    return var->value;
}

void SendHostKeyEvent(uint32_t event_id, uint32_t value) {
    gauge::PanelServices* panels = HostPanels();
    if (panels != nullptr && panels->trigger_key_event != nullptr) panels->trigger_key_event(event_id, value);
}

void HostBridgeReset() {
    host_bridge = {};
}
