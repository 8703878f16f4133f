// The registry stand-in: HKEY_LOCAL_MACHINE values kept as the exact bytes they were stored with.
#include <strings.h>

#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "platform/native/internal.h"
#include "platform/standin.h"

namespace plat {
namespace {

struct RegistryValue {
    std::string key_path;
    std::string name;
    std::string bytes;
};

struct RegistryState {
    std::vector<RegistryValue> values{};
};
RegistryState registry_state;
std::mutex registry_lock;

// Key paths and value names are matched without regard to letter case, as on Windows.
bool same_name(const std::string& a, const char* b) {
    return strcasecmp(a.c_str(), b) == 0;
}

RegistryValue* find_value(const char* key_path, const char* name) {
    for (RegistryValue& v : registry_state.values) {
        if (same_name(v.key_path, key_path) && same_name(v.name, name)) return &v;
    }
    return nullptr;
}

}  // namespace

RegResult registry_read_string(const char* key_path, const char* value_name, char* buffer, uint32_t* size) {
    if (key_path == nullptr || size == nullptr) return kRegNotFound;
    // A null value name reads the value stored under the empty name.
    const char* name = value_name ? value_name : "";
    std::lock_guard<std::mutex> hold(registry_lock);
    const RegistryValue* v = find_value(key_path, name);
    if (v == nullptr) return kRegNotFound;
    const auto stored = static_cast<uint32_t>(v->bytes.size());
    // A null buffer only asks for the length and succeeds. With 6 bytes stored and a capacity of
    // 4, the size becomes 6, the buffer stays untouched and the result is kRegMoreData; a capacity
    // of exactly 6 is enough.
    if (buffer == nullptr || stored > *size) {
        *size = stored;
        return buffer == nullptr ? kRegOk : kRegMoreData;
    }
    std::memcpy(buffer, v->bytes.data(), stored);
    *size = stored;
    return kRegOk;
}

namespace standin {

void set_registry_value(const std::string& key_path, const std::string& name, const std::string& bytes) {
    std::lock_guard<std::mutex> hold(registry_lock);
    if (RegistryValue* v = find_value(key_path.c_str(), name.c_str())) {
        // Only the bytes change; the key path and name keep the spelling of the first store.
        v->bytes = bytes;
    } else {
        registry_state.values.push_back({key_path, name, bytes});
    }
}

bool remove_registry_value(const std::string& key_path, const std::string& name) {
    std::lock_guard<std::mutex> hold(registry_lock);
    auto& values = registry_state.values;
    for (auto it = values.begin(); it != values.end(); ++it) {
        if (same_name(it->key_path, key_path.c_str()) && same_name(it->name, name.c_str())) {
            values.erase(it);
            return true;
        }
    }
    return false;
}

void clear_registry() {
    std::lock_guard<std::mutex> hold(registry_lock);
    registry_state = {};
}

}  // namespace standin

void native::reset_registry() {
    // clear_registry takes registry_lock itself, and std::mutex is not recursive, so the lock must
    // not be held here.
    standin::clear_registry();
}

}  // namespace plat
