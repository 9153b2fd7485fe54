// Starts a program on the X display, reports the milliseconds until it maps its first window, its
// resident memory in kB and the processor time in ms it has used by a given time after the start
// (which, unlike the time to the window, a busy machine hardly changes), then ends it with SIGTERM
// and reports the processor time it used in all, its ending included.
// Usage: time_to_map SECONDS PROGRAM [ARGUMENT...]
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

long ResidentKilobytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

// Processor time of all the process's threads so far, from the scheduler's nanosecond counts.
double ProcessorMilliseconds(pid_t pid) {
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    std::error_code error;
    double nanoseconds = 0;
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        double onProcessor = 0;
        if (schedstat >> onProcessor) nanoseconds += onProcessor;
    }
    return nanoseconds / 1e6;
}

bool Running(pid_t pid) { return waitpid(pid, nullptr, WNOHANG) == 0; }

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: time_to_map SECONDS PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    const auto memoryAfter = std::chrono::duration<double>(std::strtod(argv[1], nullptr));
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "time_to_map: cannot connect to the X display\n");
        return 2;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    // A round trip, so that the server watches the root before the program starts.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));

    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }

    double mapMilliseconds = -1;
    pollfd events{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (mapMilliseconds < 0 && Running(pid) && Clock::now() - start < std::chrono::seconds(60)) {
        xcb_generic_event_t* event = xcb_poll_for_event(connection);
        if (!event) {
            poll(&events, 1, 5);
            continue;
        }
        if ((event->response_type & 0x7F) == XCB_MAP_NOTIFY) {
            mapMilliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        }
        std::free(event);
    }
    std::this_thread::sleep_until(start + std::chrono::duration_cast<Clock::duration>(memoryAfter));
    const long resident = Running(pid) ? ResidentKilobytes(pid) : -1;
    const double startProcessor = ProcessorMilliseconds(pid);
    kill(pid, SIGTERM);
    rusage usage{};
    wait4(pid, nullptr, 0, &usage);
    xcb_disconnect(connection);
    if (mapMilliseconds < 0 || resident < 0) {
        std::fprintf(stderr, "time_to_map: %s showed no window or ended early\n", argv[2]);
        return 1;
    }
    const auto milliseconds = [](const timeval& time) { return time.tv_sec * 1000.0 + time.tv_usec / 1000.0; };
    std::printf("%.1f %ld %.1f %.1f\n", mapMilliseconds, resident, startProcessor,
                milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime));
    return 0;
}
