// Message boxes: recorded for the tests and echoed on stderr, never waiting for anyone.
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "platform/native/internal.h"
#include "platform/standin.h"

namespace plat {
namespace {

struct MessageBoxState {
    std::vector<standin::MessageBoxCall> calls{};
};
MessageBoxState message_box_state;
std::mutex message_box_lock;

// One line on stderr however many lines the text has.
std::string one_line(const char* text) {
    std::string line;
    for (const char* p = text; *p; ++p) {
        if (*p == '\r') continue;
        line += *p == '\n' ? ' ' : *p;
    }
    return line;
}

}  // namespace

void message_box(const char* title, const char* text) {
    const char* t = title ? title : "";
    const char* x = text ? text : "";
    std::lock_guard<std::mutex> hold(message_box_lock);
    message_box_state.calls.push_back({t, x});
    std::fprintf(stderr, "[message box] %s: %s\n", one_line(t).c_str(), one_line(x).c_str());
}

namespace standin {

std::vector<MessageBoxCall>& message_boxes() {
    return message_box_state.calls;
}

}  // namespace standin

void native::reset_message_boxes() {
    std::lock_guard<std::mutex> hold(message_box_lock);
    message_box_state = {};
}

}  // namespace plat
