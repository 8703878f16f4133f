// Window lookup by class name: the host registers the windows it stands in for.
#include <strings.h>

#include <string>
#include <vector>

#include "platform/native/internal.h"
#include "platform/standin.h"

namespace plat {
namespace {

struct RegisteredWindow {
    std::string class_name;
    WindowHandle handle;
};

struct WindowState {
    std::vector<RegisteredWindow> windows{};
};
WindowState window_state;

}  // namespace

// Window class names are matched without regard to case, as on Windows.
WindowHandle find_window(const char* class_name) {
    if (class_name == nullptr) return 0;
    for (const RegisteredWindow& w : window_state.windows) {
        if (strcasecmp(w.class_name.c_str(), class_name) == 0) return w.handle;
    }
    return 0;
}

namespace standin {

// Registering a class again replaces its handle; handle 0 removes the window.
void register_window(const std::string& class_name, WindowHandle handle) {
    auto& list = window_state.windows;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (strcasecmp(it->class_name.c_str(), class_name.c_str()) == 0) {
            if (handle == 0) {
                list.erase(it);
            } else {
                it->handle = handle;
            }
            return;
        }
    }
    if (handle != 0) list.push_back({class_name, handle});
}

}  // namespace standin

void native::reset_windows() {
    window_state = {};
}

}  // namespace plat
