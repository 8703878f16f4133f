// Named shared memory: create-or-open by name, one block per name for every opener in the
// process, alive while any handle or view of it is.
#include <strings.h>

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "platform/native/internal.h"
#include "platform/standin.h"

namespace plat {
namespace {

// Keeps a process-wide table of memory blocks that callers reach by handle or by view address.
// Creating finds or allocates a block and issues a handle; mapping turns a handle into the block's
// address and records a view; unmapping and closing drop those records, and the last one to go
// frees the block. A view therefore outlives its closed handle. The functions outside the unnamed
// namespace take mapping_lock before touching the table, and the helpers inside it rely on that.
constexpr uint32_t kErrorInvalidHandle = 6;
constexpr uint32_t kErrorNotEnoughMemory = 8;
constexpr uint32_t kErrorAccessDenied = 5;
constexpr size_t kBlockAlignment = 4096;

struct Mapping {
    std::string name;  // empty: unnamed, never found by name
    uint32_t size = 0;
    uint8_t* memory = nullptr;
    uint32_t handles = 0;
    uint32_t views = 0;
};

struct HandleEntry {
    MappingHandle handle;
    Mapping* mapping;
};

// The mappings list owns the blocks; handles and views only point at them, and their entries must
// match the counts in each Mapping.
struct MappingState {
    standin::MappingMode mode = standin::MappingMode::Works;
    std::vector<Mapping*> mappings{};
    std::vector<HandleEntry> handles{};
    std::vector<Mapping*> views{};  // one entry per live view, in mapping order
    MappingHandle next_handle = 0x100;
};
MappingState mapping_state;
std::mutex mapping_lock;

Mapping* find_by_name(const std::string& name) {
    if (name.empty()) return nullptr;
    for (Mapping* m : mapping_state.mappings) {
        if (m->name == name) return m;
    }
    return nullptr;
}

Mapping* find_by_handle(MappingHandle handle) {
    for (const HandleEntry& e : mapping_state.handles) {
        if (e.handle == handle) return e.mapping;
    }
    return nullptr;
}

void free_mapping(Mapping* m) {
    std::free(m->memory);
    delete m;
}

// Call this only after the handle or view entry is erased and its count lowered; m may be gone on
// return.
void release_if_unused(Mapping* m) {
    if (m->handles > 0 || m->views > 0) return;
    auto& list = mapping_state.mappings;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (*it == m) {
            list.erase(it);
            break;
        }
    }
    free_mapping(m);
}

MappingHandle new_handle(Mapping* m) {
    // Handles are small multiples of four as on Windows, never 0 and never one still in use.
    MappingHandle h = 0;
    do {
        h = mapping_state.next_handle;
        mapping_state.next_handle += 4;
        // After 0xFFFFFFFC the addition wraps to 0, so numbering starts over at 0x100 and the loop
        // skips handles still open.
        if (mapping_state.next_handle < 0x100) mapping_state.next_handle = 0x100;
    } while (h == 0 || find_by_handle(h) != nullptr);
    mapping_state.handles.push_back({h, m});
    ++m->handles;
    return h;
}

}  // namespace

// Object names are case-sensitive on Windows, so they are compared exactly here too.
MappingHandle create_file_mapping(const char* name, uint32_t size) {
    std::lock_guard<std::mutex> hold(mapping_lock);
    if (mapping_state.mode == standin::MappingMode::CreateFails) {
        set_last_error(kErrorAccessDenied);
        return 0;
    }
    const std::string key = name ? name : "";
    // An existing name wins before size is checked: the caller gets a new handle to the block at
    // its first size, even when asking for 0 bytes or for more than it has.
    if (Mapping* existing = find_by_name(key)) {
        const MappingHandle h = new_handle(existing);
        set_last_error(kErrorAlreadyExists);
        return h;
    }
    if (size == 0) {
        set_last_error(kErrorInvalidParameter);
        return 0;
    }
    // aligned_alloc is given a whole number of alignment units: 5000 bytes become (5000 + 4095) /
    // 4096 * 4096 = 8192.
    const size_t rounded = (size_t{size} + kBlockAlignment - 1) / kBlockAlignment * kBlockAlignment;
    auto* memory = static_cast<uint8_t*>(std::aligned_alloc(kBlockAlignment, rounded));
    if (memory == nullptr) {
        set_last_error(kErrorNotEnoughMemory);
        return 0;
    }
    std::memset(memory, 0, rounded);
    auto* m = new Mapping{key, size, memory, 0, 0};
    mapping_state.mappings.push_back(m);
    const MappingHandle h = new_handle(m);
    set_last_error(0);
    return h;
}

// `access` is accepted as given: every view of the stand-in can be read and written.
void* map_view(MappingHandle mapping, uint32_t access, uint32_t size) {
    (void)access;
    std::lock_guard<std::mutex> hold(mapping_lock);
    Mapping* m = find_by_handle(mapping);
    if (m == nullptr) {
        set_last_error(kErrorInvalidHandle);
        return nullptr;
    }
    if (mapping_state.mode == standin::MappingMode::MapFails) {
        set_last_error(kErrorNotEnoughMemory);
        return nullptr;
    }
    // The limit is the size asked for at creation, not the rounded one: a 5000-byte mapping
    // refuses 5001 although 8192 were allocated. A size of 0 passes.
    if (size > m->size) {
        set_last_error(kErrorAccessDenied);
        return nullptr;
    }
    mapping_state.views.push_back(m);
    ++m->views;
    set_last_error(0);
    return m->memory;
}

void unmap_view(void* view) {
    if (view == nullptr) return;
    std::lock_guard<std::mutex> hold(mapping_lock);
    auto& views = mapping_state.views;
    for (auto it = views.begin(); it != views.end(); ++it) {
        Mapping* m = *it;
        // Views of one block share its address, so with two open either entry may go and one
        // remains. An unknown address changes nothing.
        if (m->memory == view) {
            views.erase(it);
            --m->views;
            release_if_unused(m);
            return;
        }
    }
}

void close_handle(MappingHandle handle) {
    std::lock_guard<std::mutex> hold(mapping_lock);
    auto& handles = mapping_state.handles;
    for (auto it = handles.begin(); it != handles.end(); ++it) {
        if (it->handle == handle) {
            Mapping* m = it->mapping;
            handles.erase(it);
            --m->handles;
            release_if_unused(m);
            return;
        }
    }
    set_last_error(kErrorInvalidHandle);
}

namespace standin {

void set_mapping_mode(MappingMode mode) {
    std::lock_guard<std::mutex> hold(mapping_lock);
    mapping_state.mode = mode;
}

uint32_t mapping_references(const std::string& name) {
    std::lock_guard<std::mutex> hold(mapping_lock);
    const Mapping* m = find_by_name(name);
    return m ? m->handles + m->views : 0;
}

// The pointer adds no reference, so it holds only until the last handle or view goes.
uint8_t* mapping_memory(const std::string& name) {
    std::lock_guard<std::mutex> hold(mapping_lock);
    const Mapping* m = find_by_name(name);
    return m ? m->memory : nullptr;
}

}  // namespace standin

// Frees the blocks whatever their counts, so earlier view pointers must not be used afterwards.
// Numbering restarts at 0x100, so an old handle value can come to name a new mapping.
void native::reset_mapping() {
    std::lock_guard<std::mutex> hold(mapping_lock);
    for (Mapping* m : mapping_state.mappings) free_mapping(m);
    mapping_state = {};
}

}  // namespace plat
