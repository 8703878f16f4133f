// A recording stand-in for the host's panel services, for unit tests of the aircraft module
// without the host library.
#include "tests/aircraft/fake_panel.h"

#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/audio.h"
#include "aircraft/core/module.h"
#include "platform/standin.h"

namespace fake {
namespace {

// Holds one record that stands for the host. The module reaches it through the function table,
// whose entries read or change the record and log most of what was asked; a test reaches the same
// record through panel() and the helpers at the end. Key events travel the other way, through the
// handler the module has registered. install() has to come before the module uses the table, since
// it both empties the record and hooks the table up.
Panel the_panel;

void lookup_var(gauge::ModuleVar* var) {
    the_panel.lookups.push_back(var->id);
    // The last value is saved before it is overwritten, so the caller can see a change; a token
    // nobody set reads 0.
    var->old_value = var->value;
    auto it = the_panel.vars.find(var->id);
    var->value = it == the_panel.vars.end() ? 0.0 : it->second;
}

void trigger_key_event(uint32_t id, uint32_t value) {
    the_panel.events.push_back({id, value});
    // The event is logged before the handler runs, so events the handler sends in turn come later
    // in the log.
    if (the_panel.handler != nullptr) the_panel.handler(id, value, nullptr);
}

int32_t register_key_event_handler(gauge::KeyEventHandler handler, void* user) {
    the_panel.calls.push_back({"register", handler, user});
    the_panel.handler = handler;
    return 1;
}

int32_t unregister_key_event_handler(gauge::KeyEventHandler handler, void* user) {
    // The hook runs first, while the handler is still registered and the removal not yet logged.
    if (the_panel.on_unregister != nullptr) the_panel.on_unregister();
    the_panel.calls.push_back({"unregister", handler, user});
    if (the_panel.handler == handler) the_panel.handler = nullptr;
    return 1;
}

int32_t register_named_variable(const char* name) {
    auto it = the_panel.named_ids.find(name);
    if (it != the_panel.named_ids.end()) return it->second;
    // Ids count up from 0, so the third name gets 2; they stay unique because names are not
    // removed singly.
    const int32_t id = static_cast<int32_t>(the_panel.named_ids.size());
    the_panel.named_ids[name] = id;
    the_panel.named_values[id] = 0.0;
    return id;
}

int32_t check_named_variable(const char* name) {
    the_panel.checks.push_back(name);
    auto it = the_panel.named_ids.find(name);
    return it == the_panel.named_ids.end() ? -1 : it->second;
}

double get_named_variable_value(int32_t id) {
    auto it = the_panel.named_values.find(id);
    return it == the_panel.named_values.end() ? 0.0 : it->second;
}

void set_named_variable_value(int32_t id, double value) {
    auto it = the_panel.named_values.find(id);
    // An unknown id is ignored instead of creating a value without a name.
    if (it != the_panel.named_values.end()) it->second = value;
}

void unregister_named_variable(const char*) {}

int32_t initialize_var_by_name(gauge::ModuleVar* var, const char* name) {
    auto it = the_panel.outside_vars.find(name);
    // The pointer leads into the map itself and stays good while other entries are added, but not
    // past the next install().
    var->var_ptr = it == the_panel.outside_vars.end() ? nullptr : &it->second;
    return var->var_ptr != nullptr ? 1 : 0;
}

void panel_window_toggle(uint32_t) {}

gauge::PanelServices table = {
    lookup_var,
    trigger_key_event,
    register_key_event_handler,
    unregister_key_event_handler,
    register_named_variable,
    check_named_variable,
    get_named_variable_value,
    set_named_variable_value,
    unregister_named_variable,
    initialize_var_by_name,
    panel_window_toggle,
};

}  // namespace

Panel& panel() {
    return the_panel;
}

void install() {
    the_panel = Panel{};
    ImportTable.panels = &table;
}

void install_fresh_module() {
    plat::standin::reset();
    jet::reset_aircraft_state();
    jet::audio_state = {};
    jet::volume_settings = {};
    for (uint32_t& stream : jet::audio_streams) stream = 0;
    install();
}

void set_var(int32_t token, double value) {
    the_panel.vars[token] = value;
}

void set_var(jet::HostVar var, double value) {
    set_var(static_cast<int32_t>(var), value);
}

void press_key(uint32_t id, uint32_t value) {
    // Unlike trigger_key_event, this leaves no entry in events, so count_events sees only what the
    // module sent.
    if (the_panel.handler != nullptr) the_panel.handler(id, value, nullptr);
}

void set_named(const std::string& name, double value) {
    the_panel.named_values[register_named_variable(name.c_str())] = value;
}

double named(const std::string& name) {
    auto it = the_panel.named_ids.find(name);
    return it == the_panel.named_ids.end() ? 0.0 : the_panel.named_values[it->second];
}

int count_events(uint32_t id) {
    int n = 0;
    for (const KeyEvent& e : the_panel.events) n += e.id == id ? 1 : 0;
    return n;
}

}  // namespace fake
