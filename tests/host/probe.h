// The record the test gauge module keeps of every call the host makes into it, and the knobs the
// tests turn to steer what its callbacks do. Shared by the module and the tests.
#pragma once

#include <cstdint>

namespace probe {

enum class What : uint32_t {
    DllMain,     // code = reason
    ModuleInit,  // code = 1 when the import table was filled before
    ModuleDeinit,
    Service,     // code = service code; text = parameters; header = gauge header passed
    Element,     // code = element index in drawing order
    Mouse,       // code = rectangle index, value = event, x, y = point
    KeyHandler,  // code = event id, value = event value, number = host variable 103 seen
    Bind,        // code = result of initialize_var_by_name
};

enum Gauge : uint32_t { kProbe = 0, kSecond = 1, kBare = 2, kModule = 9 };

struct Entry {
    What what;
    uint32_t gauge;
    int32_t code;
    uint32_t value;
    int32_t x;
    int32_t y;
    double number;
    const void* header;
    void* host_data;
    char text[32];
};

constexpr uint32_t kLogCapacity = 8192;
struct Log {
    uint32_t count = 0;
    Entry entries[kLogCapacity];
};

struct Control {
    double icon_value = 0;
    double needle_value = 0;
    double moving_value = 0;
    double string_value = 0;
    char text[64] = "";
    bool fill_text = false;      // the string callback writes all max_chars + 1 bytes, no terminator
    int32_t lookup_token = 107;  // looked up at every pre-update of Probe
    double looked_up = 0;        // the record after the lookup
    double looked_up_old = 0;
    uint32_t resend_id = 0;     // the key handler sends this event again when it sees it
    bool bound = false;         // ILH_TCAS!IVSI.power is bound
    double bound_write = 1;     // written through the binding at every pre-update
    bool keep_handler = false;  // module deinit leaves its key-event handler registered
};

// Key events that make the probe act on the platform around it, for the deck scenarios; the
// event's value is the action's argument, and the outcome is the value of Probe's moving element
// (element 3) from then on.
enum WorldAction : uint32_t {
    // Loads the audio library, counts the devices (none: a box "Probe" "No audio device") and
    // plays "probe_cue" at volume value/10 on a new stream (on stream 0 when value is 0).
    // Outcome: the stream, -1 when the library does not load, -2 when an entry is missing.
    kActPlayCue = 0x11000,
    kActBox = 0x11001,          // a box "Probe" "value N"; outcome 0
    kActRandom = 0x11002,       // outcome: a draw of the run-time generator
    kActFsuipcWrite = 0x11003,  // writes the value as a u32 at offset 0x66C0; outcome: the result code
    kActKeyboard =
        0x11004,  // creates and acquires the keyboard; outcome: create result * 10 + acquire result
    kActMapping =
        0x11005,  // makes and views the mapping "ProbeBlock"; outcome 0, 1 create failed, 2 view failed
};

// Set in the environment, it makes DllMain refuse the attach.
constexpr const char* kRefuseAttachVariable = "HOSTPROBE_REFUSE_ATTACH";

// Characters of Probe's string element (buffer max + 1).
constexpr uint32_t kProbeStringChars = 8;

}  // namespace probe

extern "C" {
using ProbeLogFn = probe::Log* (*)();
using ProbeControlFn = probe::Control* (*)();
using ProbeAttachFn = void (*)(probe::Log* sink);
}
