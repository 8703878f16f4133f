// The stand-in host's control side on Windows (deck.exe only): the modules there use the real
// system calls, so each piece the host sets up or looks at is put on the real mechanism: real
// windows of the host's classes, an IPC window serving the FSUIPC offset space, views of the
// named mappings, the system's input queue for PC keys, and the current folder for the
// simulator folder; message boxes are recorded and dismissed at once. The audio stand-in
// library reaches the audio set-up and log through the functions this program exports.
//
// What the host cannot steer here: the modules read the real clocks and sleep for real, so the
// host's simulated clock is its own; and LoadLibrary/GetProcAddress for the audio library are the
// system's, so the audio modes that hide the library or some of its entries have no effect.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/common/fsuipc_log.h"
#include "platform/standin.h"

namespace plat::standin {
namespace {

constexpr uint32_t kReadId = 1;
constexpr uint32_t kWriteId = 2;
constexpr uint32_t kReadHeaderBytes = 16;
constexpr uint32_t kWriteHeaderBytes = 12;

struct HostWindow {
    std::string class_name;
    HWND window;
};

struct HostSide {
    Clock clock{};
    std::vector<uint32_t> sleep_log{};
    std::string sim_root{};
    std::string audio_path{};
    AudioConfig audio_config{};
    std::vector<AudioCall> audio_log{};
    uint32_t last_audio_handle = 0;
    uint8_t fsuipc_space[kFsuipcSpaceSize] = {};
    uint32_t fsuipc_exchanges = 0;
    common::FsuipcLog fsuipc_log{};
    KeyboardSetup keyboard_setup{};  // kept for the script, which cannot steer the real device
    std::vector<HostWindow> windows{};
    UINT ipc_message = 0;
    void* block_view = nullptr;
    // The view of the client's queue block, kept for its link: mapped at the link's first exchange,
    // given up for another link's block or at reset. While the view is held the block keeps its
    // name, so a client that opens the same name again gets the same block.
    char link_name[256] = {};
    uint8_t* link_block = nullptr;
    size_t link_bytes = 0;
    std::vector<MessageBoxCall> message_boxes{};
    HHOOK box_hook = nullptr;
};
HostSide host_side;

uint32_t get32(const uint8_t* p) {
    uint32_t v = 0;
    std::memcpy(&v, p, 4);
    return v;
}

void drop_link_view() {
    if (host_side.link_block != nullptr) UnmapViewOfFile(host_side.link_block);
    host_side.link_block = nullptr;
    host_side.link_bytes = 0;
    host_side.link_name[0] = 0;
}

// The client's queue block of that name, mapped once for its link.
uint8_t* link_view(const char* name) {
    if (host_side.link_block != nullptr && std::strcmp(host_side.link_name, name) == 0)
        return host_side.link_block;
    drop_link_view();
    HANDLE mapping = OpenFileMappingA(FILE_MAP_WRITE, FALSE, name);
    if (mapping == nullptr) return nullptr;
    auto* block = static_cast<uint8_t*>(MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, 0));
    CloseHandle(mapping);
    if (block == nullptr) return nullptr;
    MEMORY_BASIC_INFORMATION info{};
    VirtualQuery(block, &info, sizeof info);
    host_side.link_block = block;
    host_side.link_bytes = info.RegionSize;
    const size_t length = strnlen(name, sizeof host_side.link_name - 1);
    std::memcpy(host_side.link_name, name, length);
    host_side.link_name[length] = '\0';
    return block;
}

// Carries out the queue of the client's block that `atom` names, in queue order.
LRESULT serve_fsuipc(ATOM atom) {
    ++host_side.fsuipc_exchanges;
    char name[sizeof host_side.link_name] = {};
    if (GlobalGetAtomNameA(atom, name, sizeof name) == 0) return 0;
    uint8_t* block = link_view(name);
    if (block == nullptr) return 0;
    const size_t limit = host_side.link_bytes;
    LRESULT answer = 1;
    for (size_t at = 0; at + 4 <= limit;) {
        const uint32_t id = get32(block + at);
        if (id == 0) break;
        const size_t header = id == kReadId ? kReadHeaderBytes : kWriteHeaderBytes;
        if ((id != kReadId && id != kWriteId) || at + header > limit) {
            answer = 0;
            break;
        }
        const uint32_t offset = get32(block + at + 4);
        const uint32_t size = get32(block + at + 8);
        if (uint64_t{offset} + size > kFsuipcSpaceSize || at + header + size > limit) {
            answer = 0;
            break;
        }
        if (id == kReadId) {
            std::memcpy(block + at + header, host_side.fsuipc_space + offset, size);
        } else {
            std::memcpy(host_side.fsuipc_space + offset, block + at + header, size);
        }
        const uint8_t* bytes = host_side.fsuipc_space + offset;
        host_side.fsuipc_log.append(host_side.fsuipc_exchanges, id == kWriteId, offset, bytes, size);
        at += header + size;
    }
    return answer;
}

LRESULT CALLBACK host_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message != 0 && message == host_side.ipc_message) return serve_fsuipc(static_cast<ATOM>(wparam));
    return DefWindowProcA(window, message, wparam, lparam);
}

void pump_messages() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
}

// Plays the user at a message box the modules show on the host's thread: the box is recorded,
// reported and dismissed with OK as soon as it appears, so a run never waits for a click.
LRESULT CALLBACK box_hook_proc(int code, WPARAM wparam, LPARAM lparam) {
    if (code == HCBT_ACTIVATE) {
        const HWND box = reinterpret_cast<HWND>(wparam);
        char class_name[16] = {};
        GetClassNameA(box, class_name, sizeof class_name);
        if (std::strcmp(class_name, "#32770") == 0) {
            char title[256] = {};
            char text[1024] = {};
            GetWindowTextA(box, title, sizeof title);
            GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
            host_side.message_boxes.push_back({title, text});
            std::fprintf(stderr, "deck: message box \"%s\": %s\n", title, text);
            PostMessageA(box, WM_COMMAND, IDOK, 0);
        }
    }
    return CallNextHookEx(nullptr, code, wparam, lparam);
}

}  // namespace

std::vector<MessageBoxCall>& message_boxes() {
    return host_side.message_boxes;
}

void reset() {
    if (host_side.box_hook == nullptr) {
        host_side.box_hook = SetWindowsHookExA(WH_CBT, box_hook_proc, nullptr, GetCurrentThreadId());
    }
    host_side.message_boxes.clear();
    std::memset(host_side.fsuipc_space, 0, sizeof host_side.fsuipc_space);
    host_side.fsuipc_exchanges = 0;
    host_side.fsuipc_log.clear();
    drop_link_view();
    host_side.keyboard_setup = {};
    host_side.clock = {};
    host_side.sleep_log.clear();
    host_side.audio_config = {};
    host_side.audio_log.clear();
    host_side.last_audio_handle = 0;
    if (host_side.block_view != nullptr) UnmapViewOfFile(host_side.block_view);
    host_side.block_view = nullptr;
    // The server answers the way the client kit checks at open: a version and the 0xFADE marker.
    const uint32_t version = 0x39990000;
    const uint32_t simulator = 0xFADE0008;
    std::memcpy(host_side.fsuipc_space + 0x3304, &version, 4);
    std::memcpy(host_side.fsuipc_space + 0x3308, &simulator, 4);
}

Clock& clock() {
    return host_side.clock;
}
void advance_ms(uint64_t ms) {
    host_side.clock.ms += ms;
    pump_messages();
}
const std::vector<uint32_t>& sleep_log() {
    return host_side.sleep_log;
}

uint8_t* fsuipc_space() {
    return host_side.fsuipc_space;
}
uint32_t fsuipc_exchanges() {
    return host_side.fsuipc_exchanges;
}
const std::vector<FsuipcRequest>& fsuipc_log() {
    return host_side.fsuipc_log.records();
}
void clear_fsuipc_log() {
    host_side.fsuipc_log.clear();
}

// The audio device count reaches the audio stand-in; the rest is the real system's.
bool can_control(Control piece) {
    return piece == Control::AudioDevice || piece == Control::FsuipcLog;
}
// What cannot be steered here does nothing (deck refuses the commands first).
void set_fsuipc_mode(FsuipcMode) {}
void set_mapping_mode(MappingMode) {}
void set_registry_value(const std::string&, const std::string&, const std::string&) {}
bool remove_registry_value(const std::string&, const std::string&) {
    return false;
}
KeyboardSetup& keyboard_setup() {
    return host_side.keyboard_setup;
}

// One page nobody may read, set aside the first time a fault is asked for.
void access_violation() {
    static void* const page = VirtualAlloc(nullptr, 4096, MEM_RESERVE | MEM_COMMIT, PAGE_NOACCESS);
    if (page == nullptr) {
        raise_exception(kExceptionAccessViolation);
        return;
    }
    (void)*static_cast<const volatile uint8_t*>(page);
}

// The modules' relative paths resolve against the current folder, which is the simulator folder.
std::string resolve_path(const std::string& windows_path) {
    std::string path = windows_path;
    for (char& c : path) {
        if (c == '/') c = '\\';
    }
    return path;
}

AudioConfig& audio_config() {
    return host_side.audio_config;
}
void set_audio_library_path(const std::string& path) {
    host_side.audio_path = path;
}
std::vector<AudioCall>& audio_log() {
    return host_side.audio_log;
}
uint32_t next_audio_handle() {
    ++host_side.last_audio_handle;
    if (host_side.last_audio_handle == 0) ++host_side.last_audio_handle;
    return host_side.last_audio_handle;
}

// The handle the host asks for is its own name for the window; the modules find the real one.
void register_window(const std::string& class_name, WindowHandle handle) {
    auto& list = host_side.windows;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (lstrcmpiA(it->class_name.c_str(), class_name.c_str()) != 0) continue;
        if (handle == 0) {
            DestroyWindow(it->window);
            list.erase(it);
        }
        return;
    }
    if (handle == 0) return;
    if (host_side.ipc_message == 0) host_side.ipc_message = RegisterWindowMessageA("UIPC_Access");
    WNDCLASSA wc{};
    wc.lpfnWndProc = host_window_proc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = class_name.c_str();
    RegisterClassA(&wc);
    HWND window = CreateWindowExA(0, class_name.c_str(), "Deck", WS_OVERLAPPEDWINDOW, 0, 0, 320, 200, nullptr,
                                  nullptr, wc.hInstance, nullptr);
    if (window == nullptr) return;
    // The keyboard works only for the foreground window it was set up on.
    if (lstrcmpiA(class_name.c_str(), "FS98MAIN") == 0) {
        ShowWindow(window, SW_SHOW);
        SetForegroundWindow(window);
    }
    list.push_back({class_name, window});
}

// A fresh view each time: the host holds none between calls, so the block lives only as long
// as the modules keep it.
uint8_t* mapping_memory(const std::string& name) {
    if (host_side.block_view != nullptr) UnmapViewOfFile(host_side.block_view);
    host_side.block_view = nullptr;
    HANDLE mapping = OpenFileMappingA(FILE_MAP_ALL_ACCESS, FALSE, name.c_str());
    if (mapping == nullptr) return nullptr;
    host_side.block_view = MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, 0);
    CloseHandle(mapping);
    return static_cast<uint8_t*>(host_side.block_view);
}

// The simulator folder becomes the current folder, against which the modules' relative paths
// resolve.
void set_sim_root(const std::string& path) {
    host_side.sim_root = path;
    SetCurrentDirectoryA(path.c_str());
}

const std::string& sim_root() {
    if (host_side.sim_root.empty()) {
        char folder[MAX_PATH] = {};
        GetCurrentDirectoryA(sizeof folder, folder);
        host_side.sim_root = folder;
    }
    return host_side.sim_root;
}

// Through the system's input queue, as a key on the keyboard; codes from 0x80 up are the
// extended keys. The key is given a moment to reach the device's buffer.
void keyboard_push(uint8_t scan_code, bool pressed) {
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wScan = scan_code & 0x7F;
    in.ki.dwFlags =
        KEYEVENTF_SCANCODE | (scan_code & 0x80 ? KEYEVENTF_EXTENDEDKEY : 0) | (pressed ? 0 : KEYEVENTF_KEYUP);
    SendInput(1, &in, sizeof in);
    for (int i = 0; i < 3; ++i) {
        pump_messages();
        Sleep(5);
    }
}

}  // namespace plat::standin

// For the audio stand-in library, which runs in this process.
extern "C" {
__declspec(dllexport) plat::standin::AudioConfig* deck_audio_config() {
    return &plat::standin::audio_config();
}
__declspec(dllexport) std::vector<plat::standin::AudioCall>* deck_audio_log() {
    return &plat::standin::audio_log();
}
__declspec(dllexport) uint32_t deck_next_audio_handle() {
    return plat::standin::next_audio_handle();
}
}
