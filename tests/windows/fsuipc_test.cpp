// The FSUIPC client kit against a small IPC window of class "UIPCMAIN" that serves a 64 KiB
// offset space from the queue in the client's named block.
#include <windows.h>

#include <cstring>

#include "platform/platform.h"
#include "tests/windows/check.h"

namespace {

// Plays the simulator's side of the link in the test's own process, so the client can be tested
// with no simulator running. A test starts the server in one of these modes, queues reads and
// writes through plat, and calls process; the registered message then brings server_proc to
// serve(), which works on the shared block in place. Refuse answers 0 without looking at the
// block, NoMarker leaves the word at 0x3308 zero, and SpoilHeaders carries out the queue but
// damages the read headers. All state sits in one global, which start_server resets and
// stop_server releases.
enum class ServerMode { Serve, Refuse, NoMarker, SpoilHeaders };

struct Server {
    HWND window = nullptr;
    UINT message = 0;
    ServerMode mode = ServerMode::Serve;
    uint8_t space[0x10000] = {};
    int exchanges = 0;
};
// A window procedure gets no pointer of ours, so the server is a global, which also keeps its 64
// KiB off the stack.
Server server;

// Copies bytes because records follow each other without padding: after a read of 1 byte the next
// header starts at an odd offset.
uint32_t get32(const uint8_t* p) {
    uint32_t v = 0;
    std::memcpy(&v, p, 4);
    return v;
}

// Carries out the queue in the block the atom names; answers 1 when done.
LRESULT serve(ATOM atom) {
    // Counted before anything can fail, so refused exchanges count too.
    ++server.exchanges;
    if (server.mode == ServerMode::Refuse) return 0;
    // The message carries only a global atom; its text is the name of the client's file mapping.
    char name[256] = {};
    if (GlobalGetAtomNameA(atom, name, sizeof name) == 0) return 0;
    HANDLE mapping = OpenFileMappingA(FILE_MAP_WRITE, FALSE, name);
    if (mapping == nullptr) return 0;
    auto* block = static_cast<uint8_t*>(MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, 0));
    if (block == nullptr) {
        CloseHandle(mapping);
        return 0;
    }
    // The mapping's size is not passed along, so the size of the mapped region, in whole pages,
    // bounds the walk.
    MEMORY_BASIC_INFORMATION info{};
    VirtualQuery(block, &info, sizeof info);
    const size_t limit = info.RegionSize;
    size_t at = 0;
    LRESULT answer = 1;
    while (at + 4 <= limit) {
        const uint32_t id = get32(block + at);
        // A zero id ends the queue. Reaching the limit without one also ends the loop, with the
        // answer still 1.
        if (id == 0) break;
        if (at + 12 > limit) {
            answer = 0;
            break;
        }
        const uint32_t offset = get32(block + at + 4);
        const uint32_t size = get32(block + at + 8);
        // Id 1 is a read with a 16-byte header and id 2 a write with a 12-byte one; the data
        // follows the header in both.
        const size_t header = id == 1 ? 16 : 12;
        // The sum is taken in 64 bits so a large offset cannot wrap round. Offset 0xFFFF with size
        // 2 gives 0x10001, more than 0x10000, and is refused. Records before a bad one have
        // already been carried out.
        if ((id != 1 && id != 2) || offset + uint64_t{size} > sizeof server.space ||
            at + header + size > limit) {
            answer = 0;
            break;
        }
        if (id == 1) {
            std::memcpy(block + at + header, server.space + offset, size);
            // Spoils the offset word after it has been used and still answers 1, so the client can
            // notice only by looking at the headers that come back.
            if (server.mode == ServerMode::SpoilHeaders) std::memset(block + at + 4, 0xEE, 4);
        } else {
            std::memcpy(server.space + offset, block + at + header, size);
        }
        // A read of 1 byte takes 17 bytes and a write of 1 byte takes 13, so a record after those
        // two starts at 30.
        at += header + size;
    }
    UnmapViewOfFile(block);
    CloseHandle(mapping);
    return answer;
}

LRESULT CALLBACK server_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    // The message number is 0 until start_server registers it, and WM_NULL is 0 as well, so the
    // first test keeps that message out of serve().
    if (message != 0 && message == server.message) return serve(static_cast<ATOM>(wparam));
    return DefWindowProcA(window, message, wparam, lparam);
}

void start_server(ServerMode mode) {
    // A window class can be registered only once under its name in a process, while the tests
    // start the server many times.
    static bool registered = false;
    if (!registered) {
        WNDCLASSA wc{};
        wc.lpfnWndProc = server_proc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "UIPCMAIN";
        RegisterClassA(&wc);
        registered = true;
    }
    std::memset(server.space, 0, sizeof server.space);
    server.mode = mode;
    server.exchanges = 0;
    // RegisterWindowMessageA gives the same number for the same string throughout the session, so
    // both sides agree without passing it on.
    server.message = RegisterWindowMessageA("UIPC_Access");
    const uint32_t version = 0x39990000;
    const uint32_t simulator = 0xFADE0008;
    std::memcpy(server.space + 0x3304, &version, 4);
    std::memcpy(server.space + 0x3308, &simulator, 4);
    // Only the second of the two words is cleared, so a refused open in this mode is due to that
    // word alone.
    if (mode == ServerMode::NoMarker) std::memset(server.space + 0x3308, 0, 4);
    server.window = CreateWindowExA(0, "UIPCMAIN", "", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                                    GetModuleHandleA(nullptr), nullptr);
}

// The link is closed while the window still exists. Clearing the handle allows a second call, and
// the class stays registered for the next start.
void stop_server() {
    plat::fsuipc_close();
    if (server.window) DestroyWindow(server.window);
    server.window = nullptr;
}

}  // namespace

// Relies on every other test having stopped its server. The failed open must also leave the link
// closed, which the process and read calls then show.
TEST(fsuipc_open_without_the_host_window_fails) {
    uint32_t result = 0;
    CHECK(!plat::fsuipc_open(8192, &result));
    CHECK_EQ(result, plat::kFsuipcErrNoFs);
    CHECK(!plat::fsuipc_process(&result));
    CHECK_EQ(result, plat::kFsuipcErrNotOpen);
    uint8_t b = 0;
    CHECK(!plat::fsuipc_read(0x3304, 1, &b, &result));
    CHECK_EQ(result, plat::kFsuipcErrNotOpen);
}

TEST(fsuipc_exchanges_reads_and_writes_in_queue_order) {
    start_server(ServerMode::Serve);
    uint32_t result = 99;
    CHECK(plat::fsuipc_open(8192, &result));
    CHECK_EQ(result, plat::kFsuipcOk);
    // Opening twice is refused, but the first link must survive it: the exchanges below still use
    // it.
    CHECK(!plat::fsuipc_open(8192, &result));
    CHECK_EQ(result, plat::kFsuipcErrOpen);

    const uint32_t ias = 250 * 128;
    std::memcpy(server.space + 0x02BC, &ias, 4);
    uint8_t byte = 0x42;
    uint32_t before = 0, after = 0, read_ias = 0;
    // The same byte is read before and after a queued write, so 0 in one and 0x42 in the other
    // shows that the requests ran in order.
    CHECK(plat::fsuipc_read(0x6D11, 1, &before, &result));
    CHECK(plat::fsuipc_write(0x6D11, 1, &byte, &result));
    byte = 0x77;  // the write took its bytes when queued
    CHECK(plat::fsuipc_read(0x6D11, 1, &after, &result));
    CHECK(plat::fsuipc_read(0x02BC, 4, &read_ias, &result));
    CHECK_EQ(before, 0u);
    CHECK_EQ(read_ias, 0u);  // nothing lands before the exchange
    // Counting starts here so that exchanges made while opening do not matter; the three reads and
    // one write must then cost a single one.
    const int exchanges = server.exchanges;
    CHECK(plat::fsuipc_process(&result));
    CHECK_EQ(result, plat::kFsuipcOk);
    CHECK_EQ(server.exchanges, exchanges + 1);
    CHECK_EQ(before, 0u);
    CHECK_EQ(after, 0x42u);
    CHECK_EQ(read_ias, ias);
    CHECK_EQ(server.space[0x6D11], 0x42);

    // The queue was emptied: a second exchange carries nothing old.
    CHECK(plat::fsuipc_process(&result));
    CHECK_EQ(server.space[0x6D11], 0x42);
    stop_server();
}

TEST(fsuipc_queue_is_bounded_by_module_memory) {
    start_server(ServerMode::Serve);
    uint32_t result = 0;
    CHECK(plat::fsuipc_open(256, &result));
    static uint8_t title[256];
    // The 256 bytes must hold headers as well as data, so 256 bytes of data cannot fit. The read
    // of 200 does, and then 60 more would need at least 260.
    CHECK(!plat::fsuipc_read(0x3D00, 256, title, &result));
    CHECK_EQ(result, plat::kFsuipcErrSize);
    CHECK(plat::fsuipc_read(0x3D00, 200, title, &result));
    CHECK(!plat::fsuipc_write(0x0BC8, 60, title, &result));
    CHECK_EQ(result, plat::kFsuipcErrSize);
    CHECK(!plat::fsuipc_read(0xFFFF, 2, title, &result));  // past the offset space
    CHECK_EQ(result, plat::kFsuipcErrData);
    // The refused requests leave the queue usable, and the one accepted read still goes through.
    CHECK(plat::fsuipc_process(&result));
    stop_server();
}

TEST(fsuipc_read_table_queues_as_the_reads_one_by_one) {
    start_server(ServerMode::Serve);
    uint32_t result = 0;
    CHECK(plat::fsuipc_open(8192, &result));
    server.space[0x0264] = 0x21;
    server.space[0x0BC8] = 0x34;
    uint8_t pause = 0;
    uint8_t brake = 0;
    // The refused entry and the last one share a destination, so 0x34 in it shows that the reads
    // after a refusal are still queued.
    const plat::FsuipcRead reads[] = {{0x0264, 1, &pause}, {0xFFFF, 2, &brake}, {0x0BC8, 1, &brake}};
    CHECK(plat::fsuipc_read_all(reads, 3, &result));  // the refused middle read is left out
    CHECK_EQ(result, plat::kFsuipcOk);
    CHECK(plat::fsuipc_process(&result));
    CHECK_EQ(pause, 0x21);
    CHECK_EQ(brake, 0x34);
    const plat::FsuipcRead ending_refused[] = {{0x0264, 1, &pause}, {0xFFFF, 2, &brake}};
    // The result follows the last entry: a refusal in the middle was passed over above, while one
    // at the end is reported.
    CHECK(!plat::fsuipc_read_all(ending_refused, 2, &result));
    CHECK_EQ(result, plat::kFsuipcErrData);
    stop_server();
}

TEST(fsuipc_failed_exchange_leaves_destinations_alone) {
    static const ServerMode kModes[] = {ServerMode::Refuse, ServerMode::SpoilHeaders};
    for (const ServerMode mode : kModes) {
        start_server(ServerMode::Serve);
        uint32_t result = 0;
        CHECK(plat::fsuipc_open(8192, &result));
        // The mode changes only after opening, which needs a server that answers properly.
        server.mode = mode;
        server.space[0x0264] = 1;
        // The two bytes on the server would read as 1, so 0xBEEF remaining shows that nothing was
        // copied. With spoiled headers the right data is in the block, so the client must check it
        // before copying.
        uint16_t pause = 0xBEEF;
        CHECK(plat::fsuipc_read(0x0264, 2, &pause, &result));
        CHECK(!plat::fsuipc_process(&result));
        CHECK_EQ(result, plat::kFsuipcErrData);
        CHECK_EQ(pause, 0xBEEF);
        stop_server();
    }
}

TEST(fsuipc_open_refuses_a_server_without_the_marker) {
    start_server(ServerMode::NoMarker);
    uint32_t result = 0;
    CHECK(!plat::fsuipc_open(8192, &result));
    CHECK_EQ(result, plat::kFsuipcErrVersion);
    uint8_t b = 0;
    CHECK(!plat::fsuipc_read(0, 1, &b, &result));
    // The window was found but its contents were refused, so the link must not count as open.
    CHECK_EQ(result, plat::kFsuipcErrNotOpen);
    stop_server();
}

TEST(fsuipc_close_then_open_again) {
    start_server(ServerMode::Serve);
    uint32_t result = 0;
    for (int i = 0; i < 3; ++i) {
        CHECK(plat::fsuipc_open(8192, &result));
        // The server's memory is not cleared between rounds. If the write were lost in round 2,
        // the read would bring back the 1 from the round before.
        uint32_t value = 0;
        plat::fsuipc_write(0x7000, 4, &i, &result);
        plat::fsuipc_read(0x7000, 4, &value, &result);
        CHECK(plat::fsuipc_process(&result));
        CHECK_EQ(value, static_cast<uint32_t>(i));
        plat::fsuipc_close();
    }
    plat::fsuipc_close();  // closing a closed link is harmless
    stop_server();
}
