// Host variable records by token and key events through the host's panel services.
#include "ins/computer/host_bridge.h"

namespace {

// More than the INS ever reads; a token beyond the table is still read, just not remembered.
constexpr int kVarRecords = 48;
// Tokens below this find their record through an index instead of a search of the records.
constexpr int32_t kIndexedTokens = 1024;

struct HostBridgeState {
    gauge::ModuleVar Vars[kVarRecords] = {};
    int VarCount = 0;
    gauge::ModuleVar* RecordOfToken[kIndexedTokens] = {};  // null: no record yet
};
HostBridgeState host_bridge;

// The token's record by a search of the records; a new token gets the next record. Out of line:
// after a token's first lookup its record is found through the index.
__attribute__((noinline)) gauge::ModuleVar* SearchRecord(int32_t token, bool indexed) {
    for (int i = 0; i < host_bridge.VarCount; ++i) {
        if (host_bridge.Vars[i].id == token) return &host_bridge.Vars[i];
    }
    if (host_bridge.VarCount == kVarRecords) return nullptr;
    const int record = host_bridge.VarCount++;
    gauge::ModuleVar* var = &host_bridge.Vars[record];
    *var = {};
    var->id = token;
    if (indexed) host_bridge.RecordOfToken[token] = var;
    return var;
}

// A token beyond the records is read into a record of its own that is then forgotten.
__attribute__((noinline)) double LookupUnremembered(gauge::PanelServices* panels, int32_t token) {
    gauge::ModuleVar scratch{token, 0.0, 0.0, nullptr};
    if (panels != nullptr && panels->lookup_var != nullptr) panels->lookup_var(&scratch);
    return scratch.value;
}

}  // namespace

gauge::PanelServices* HostPanels() {
    return ImportTable.panels;
}

namespace {

// Reads the host variable into its record.
inline double LookupInto(gauge::ModuleVar* var) {
    gauge::PanelServices* panels = HostPanels();
    if (panels != nullptr && panels->lookup_var != nullptr) panels->lookup_var(var);
    return var->value;
}

// A token not found through the index: its record by a search (a new one for a new token), else
// a record of its own that is then forgotten. Out of line, so that the indexed path stays short.
__attribute__((noinline)) double LookupSearched(int32_t token) {
    const bool indexed = token >= 0 && token < kIndexedTokens;
    gauge::ModuleVar* var = SearchRecord(token, indexed);
    if (var == nullptr) return LookupUnremembered(HostPanels(), token);
    return LookupInto(var);
}

}  // namespace

double LookupHostVar(int32_t token) {
    // The token's record through the index while the record still holds the token.
    if (token >= 0 && token < kIndexedTokens) {
        gauge::ModuleVar* known = host_bridge.RecordOfToken[token];
        if (known != nullptr && known->id == token) return LookupInto(known);
    }
    return LookupSearched(token);
}

void SendHostKeyEvent(uint32_t event_id, uint32_t value) {
    gauge::PanelServices* panels = HostPanels();
    if (panels != nullptr && panels->trigger_key_event != nullptr) panels->trigger_key_event(event_id, value);
}

void HostBridgeReset() {
    host_bridge = {};
}
