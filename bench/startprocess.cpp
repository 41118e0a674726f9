// What a child waits for, whole process: from starting the executable to its main
// window mapped on the X display, and the process's peak memory, against the floor (a
// bare Qt MDI window with the same menu and one maximised child, floorwindow.cpp). The
// two are started alternately, so a change in the machine's load falls on both alike;
// the figures are medians and their ratios. Needs an X display (make bench runs it on a
// virtual one). Several program folders (two builds, say) are measured in one run.
//   tallybird_bench_startprocess FLOOR-EXECUTABLE ROUNDS PROGRAM-FOLDER [PROGRAM-FOLDER...]
#include <xcb/xcb.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// How long the peak memory is followed after the window is mapped: the first paint,
// and whatever a program defers until after it.
constexpr std::chrono::milliseconds kSettle{1000};
constexpr int kMapTimeoutMs = 30000;

struct Start {
    double msToMap = 0;
    double peakMbAtMap = 0;
    double peakMb = 0;
};

// The peak resident memory so far (VmHWM) of a running process, in MB.
double peakMegabytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
    }
    return 0;
}

class Display {
public:
    Display()
    {
        m_connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_connection))
            return;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        // Every top-level window mapped on the display is reported to us.
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        m_pidAtom = atom("_NET_WM_PID");
        xcb_flush(m_connection);
        m_ok = true;
    }
    ~Display() { xcb_disconnect(m_connection); }
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    [[nodiscard]] bool ok() const { return m_ok; }

    // Waits until a top-level window of process pid is mapped; false on a timeout or
    // when the process ends first.
    bool waitForMappedWindow(pid_t pid)
    {
        const auto deadline = Clock::now() + std::chrono::milliseconds(kMapTimeoutMs);
        while (Clock::now() < deadline) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
                const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
                const xcb_window_t window = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
                std::free(event);
                if (mapped && windowPid(window) == pid)
                    return true;
            }
            if (waitpid(pid, nullptr, WNOHANG) == pid)
                return false;
            pollfd descriptor{xcb_get_file_descriptor(m_connection), POLLIN, 0};
            poll(&descriptor, 1, 100);
        }
        return false;
    }

    void drainEvents()
    {
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection))
            std::free(event);
    }

private:
    xcb_atom_t atom(const char* name)
    {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return found;
    }

    pid_t windowPid(xcb_window_t window)
    {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, window, m_pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        pid_t pid = -1;
        if (reply && xcb_get_property_value_length(reply) == 4)
            pid = pid_t(*static_cast<uint32_t*>(xcb_get_property_value(reply)));
        std::free(reply);
        return pid;
    }

    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = 0;
    xcb_atom_t m_pidAtom = XCB_ATOM_NONE;
    bool m_ok = false;
};

std::optional<Start> startOnce(Display& display, const fs::path& executable, const fs::path& folder)
{
    display.drainEvents();
    const auto started = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        // What the programs say is no part of the figures.
        const int quiet = open("/dev/null", O_WRONLY);
        if (chdir(folder.c_str()) != 0 || quiet < 0 || dup2(quiet, 1) < 0 || dup2(quiet, 2) < 0)
            _exit(127);
        const std::string path = executable.string();
        execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    if (pid < 0)
        return std::nullopt;
    const bool mapped = display.waitForMappedWindow(pid);
    const auto at = Clock::now();
    Start start;
    start.msToMap = std::chrono::duration<double, std::milli>(at - started).count();
    start.peakMbAtMap = mapped ? peakMegabytes(pid) : 0;
    if (mapped) {
        while (Clock::now() < at + kSettle) {
            display.drainEvents();
            usleep(20000);
        }
        start.peakMb = peakMegabytes(pid);
    }
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!mapped)
        return std::nullopt;
    return start;
}

struct Contestant {
    std::string name;
    fs::path executable;
    fs::path folder;  // empty: the floor, started in the first program folder
    std::vector<Start> starts;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void copyFolder(const fs::path& from, const fs::path& to)
{
    fs::create_directories(to);
    for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
        if (entry.is_regular_file())
            fs::copy_file(entry.path(), to / entry.path().filename(), fs::copy_options::overwrite_existing);
    }
}
}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s FLOOR-EXECUTABLE ROUNDS PROGRAM-FOLDER [PROGRAM-FOLDER...]\n", argv[0]);
        return 2;
    }
    const fs::path floor = fs::absolute(argv[1]);
    const int rounds = std::max(1, std::atoi(argv[2]));
    Display display;
    if (!display.ok()) {
        std::fprintf(stderr, "no X display to start the programs on (run it under xvfb-run -a)\n");
        return 1;
    }

    // Each program folder as a portable copy with the agreement accepted: the start goes
    // straight to the main window, and writes nothing into the build. The floor is the
    // first of the contestants.
    std::vector<Contestant> contestants{{"bare MDI window (floor)", floor, {}, {}}};
    for (int i = 3; i < argc; ++i) {
        char pattern[] = "/tmp/tallybird-startprocess-XXXXXX";
        if (!mkdtemp(pattern)) {
            std::perror("mkdtemp");
            return 1;
        }
        const fs::path scratch(pattern);
        copyFolder(fs::absolute(argv[i]), scratch);
        std::ofstream(scratch / "agree.dat", std::ios::binary | std::ios::trunc) << "yes\r\n";
        contestants.push_back({argv[i], scratch / "tallybird", scratch, {}});
    }
    const fs::path floorFolder = contestants[1].folder;
    auto cleanUp = [&] {
        for (const Contestant& contestant : contestants) {
            if (!contestant.folder.empty())
                fs::remove_all(contestant.folder);
        }
    };

    // One start of each, unmeasured: the libraries and fonts into the page cache. Then
    // each round starts every one, each round in an order turned by one, so that none
    // always follows another.
    const size_t count = contestants.size();
    for (int round = -1; round < rounds; ++round) {
        for (size_t turn = 0; turn < count; ++turn) {
            Contestant& contestant = contestants[(turn + size_t(std::max(round, 0))) % count];
            const fs::path& folder = contestant.folder.empty() ? floorFolder : contestant.folder;
            const std::optional<Start> start = startOnce(display, contestant.executable, folder);
            if (!start) {
                std::fprintf(stderr, "%s showed no window\n", contestant.name.c_str());
                cleanUp();
                return 1;
            }
            if (round >= 0)
                contestant.starts.push_back(*start);
        }
    }
    cleanUp();

    auto column = [](const std::vector<Start>& starts, double Start::*field) {
        std::vector<double> values;
        for (const Start& start : starts)
            values.push_back(start.*field);
        return median(values);
    };
    const Contestant& base = contestants[0];
    std::printf("Whole process, start to the mapped main window: median of %d starts each, in turns\n", rounds);
    std::printf("%-40s %9s %7s %9s %7s %11s %7s\n", "", "ms to map", "ratio", "MB at map", "ratio", "MB 1 s later",
                "ratio");
    for (const Contestant& contestant : contestants) {
        const double ms = column(contestant.starts, &Start::msToMap);
        const double atMap = column(contestant.starts, &Start::peakMbAtMap);
        const double later = column(contestant.starts, &Start::peakMb);
        std::printf("%-40s %9.1f %7.2f %9.1f %7.2f %11.1f %7.2f\n", contestant.name.c_str(), ms,
                    ms / column(base.starts, &Start::msToMap), atMap, atMap / column(base.starts, &Start::peakMbAtMap),
                    later, later / column(base.starts, &Start::peakMb));
    }
    std::printf("(target: time ratio <= 1.0, memory ratio <= 1.12; memory is the peak resident size, VmHWM)\n");
    return 0;
}
