// The DirectInput keyboard: one version-7 interface and one buffered system-keyboard device for
// the module, created on the host's main window.
//
// DirectInputCreateEx with IID_IDirectInput7A is the version-7 entry; both the cross
// compiler's import library and Wine's dinput.dll provide it.
//
// Creating and releasing the device is safe inside DllMain; acquiring it is not: Wine's
// DirectInput starts its input thread at the first acquire and waits for it, which the loader
// lock holds up for good. The module acquires only from gauge callbacks.
#ifndef DIRECTINPUT_VERSION
#define DIRECTINPUT_VERSION 0x0700
#endif
#include <dinput.h>

#include "platform/platform.h"
#include "platform/windows/internal.h"

namespace plat {
namespace {

constexpr DWORD kDirectInputVersion = 0x0700;
constexpr uint32_t kReadChunk = 32;

struct KeyboardState {
    IDirectInput7A* input = nullptr;
    IDirectInputDevice7A* device = nullptr;
};
KeyboardState keyboard_state;

}  // namespace

KbdResult kbd_create(WindowHandle window, uint32_t buffer_size) {
    kbd_destroy();
    // No window, no cooperative level: nothing is created.
    if (window == 0) return kKbdErrCooperative;
    void* input = nullptr;
    if (FAILED(DirectInputCreateEx(windows::own_instance(), kDirectInputVersion, IID_IDirectInput7A, &input,
                                   nullptr)) ||
        input == nullptr) {
        return kKbdErrCreate;
    }
    keyboard_state.input = static_cast<IDirectInput7A*>(input);
    void* device = nullptr;
    if (FAILED(keyboard_state.input->CreateDeviceEx(GUID_SysKeyboard, IID_IDirectInputDevice7A, &device,
                                                    nullptr)) ||
        device == nullptr) {
        kbd_destroy();
        return kKbdErrDevice;
    }
    keyboard_state.device = static_cast<IDirectInputDevice7A*>(device);
    if (FAILED(keyboard_state.device->SetDataFormat(&c_dfDIKeyboard))) {
        kbd_destroy();
        return kKbdErrFormat;
    }
    const HWND hwnd = reinterpret_cast<HWND>(static_cast<uintptr_t>(window));
    if (FAILED(keyboard_state.device->SetCooperativeLevel(hwnd, DISCL_EXCLUSIVE | DISCL_FOREGROUND))) {
        kbd_destroy();
        return kKbdErrCooperative;
    }
    DIPROPDWORD size{};
    size.diph.dwSize = sizeof size;
    size.diph.dwHeaderSize = sizeof size.diph;
    size.diph.dwObj = 0;
    size.diph.dwHow = DIPH_DEVICE;
    size.dwData = buffer_size;
    if (FAILED(keyboard_state.device->SetProperty(DIPROP_BUFFERSIZE, &size.diph))) {
        kbd_destroy();
        return kKbdErrBuffer;
    }
    return kKbdOk;
}

KbdResult kbd_acquire() {
    if (keyboard_state.device == nullptr) return kKbdErrDevice;
    return FAILED(keyboard_state.device->Acquire()) ? kKbdErrAcquire : kKbdOk;
}

KbdResult kbd_unacquire() {
    if (keyboard_state.device == nullptr) return kKbdErrDevice;
    return FAILED(keyboard_state.device->Unacquire()) ? kKbdErrNotAcquired : kKbdOk;
}

KbdResult kbd_read(KeyEvent* events, uint32_t capacity, uint32_t* count) {
    if (count) *count = 0;
    if (keyboard_state.device == nullptr) return kKbdErrDevice;
    if (events == nullptr || count == nullptr) return kKbdOk;
    DIDEVICEOBJECTDATA data[kReadChunk];
    while (*count < capacity) {
        const DWORD wanted = capacity - *count < kReadChunk ? capacity - *count : kReadChunk;
        DWORD got = wanted;
        const HRESULT hr = keyboard_state.device->GetDeviceData(sizeof data[0], data, &got, 0);
        if (hr == DIERR_INPUTLOST) return kKbdErrInputLost;
        // An overflowed buffer (DI_BUFFEROVERFLOW) still hands over the events it kept.
        if (FAILED(hr)) return kKbdErrNotAcquired;
        for (DWORD i = 0; i < got; ++i) {
            events[*count + i] = {static_cast<uint8_t>(data[i].dwOfs), static_cast<uint8_t>(data[i].dwData)};
        }
        *count += got;
        if (got < wanted) break;
    }
    return kKbdOk;
}

void kbd_destroy() {
    if (keyboard_state.device != nullptr) {
        keyboard_state.device->Unacquire();
        keyboard_state.device->Release();
    }
    if (keyboard_state.input != nullptr) keyboard_state.input->Release();
    keyboard_state = {};
}

}  // namespace plat
