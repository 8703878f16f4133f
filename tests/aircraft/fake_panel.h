// A recording stand-in for the host's panel services, for unit tests of the aircraft module
// without the host library.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "aircraft/core/host_link.h"
#include "host/gauge.h"

namespace fake {

struct ServiceCall {
    std::string service;  // "register", "unregister"
    gauge::KeyEventHandler handler;
    void* user;
};
struct KeyEvent {
    uint32_t id;
    uint32_t value;
};

struct Panel {
    std::map<int32_t, double> vars;            // host variables by token
    std::vector<int32_t> lookups;              // tokens looked up, in order
    std::vector<ServiceCall> calls;            // handler registration and removal
    std::vector<KeyEvent> events;              // key events sent by the module
    gauge::KeyEventHandler handler = nullptr;  // the registered handler
    std::map<std::string, int32_t> named_ids;
    std::map<int32_t, double> named_values;
    std::map<std::string, double> outside_vars;  // "gauge!var" an outside gauge offers
    std::vector<std::string> checks;             // named variables checked, in order
    void (*on_unregister)() = nullptr;           // runs inside the removal call
};

// The one fake; install() resets it and puts its table into the module's ImportTable.
Panel& panel();
void install();
// The module as freshly loaded with the fake installed: the platform stand-in reset and the
// aircraft state, the sound engine's state and its streams back at their load-time values.
void install_fresh_module();

// Host-side actions.
void set_var(int32_t token, double value);
void set_var(jet::HostVar var, double value);
void press_key(uint32_t id, uint32_t value = 0);
void set_named(const std::string& name, double value);  // registers when new
double named(const std::string& name);
int count_events(uint32_t id);

}  // namespace fake
