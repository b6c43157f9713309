// Starts a program on an X display and measures it from outside, the same way for the program and for the bare
// window it is compared with: the time from the start to its window's first painted pixels (the X server's own
// damage report, so a window that is mapped but not yet drawn does not count), its resident memory once it has
// settled, and then, over a hold, the processor time it used and how often its threads woke up.
//
//   window_figures [--title TITLE] [--settle-ms MS] [--hold-s S] [--then CMD] [--trace FILE] -- PROGRAM [ARG...]
//
// Prints one line of key=value figures: start_ms, mapped_ms, cpu_to_paint_ms (processor time until the painting),
// rss_kb, and with a hold cpu_ms, wakeups (voluntary context switches of all threads) and threads. --then runs CMD
// through sh once the window is painted, with WINDOW and PID set (to press a button); --trace attaches strace to every
// thread for the hold and writes its summary of the waiting system calls to FILE. The program is ended with SIGTERM
// afterwards. Exit status 3: the window was mapped before it could be watched (a busy machine), so the run tells
// nothing and is to be repeated.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <map>
#include <optional>
#include <poll.h>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>
#include <xcb/damage.h>
#include <xcb/xcb.h>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

[[noreturn]] void die(const std::string& message) {
    std::fprintf(stderr, "window_figures: %s\n", message.c_str());
    std::exit(2);
}

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return a;
}

std::string property(xcb_connection_t* c, xcb_window_t w, xcb_atom_t name, xcb_atom_t type) {
    xcb_get_property_reply_t* reply = xcb_get_property_reply(c, xcb_get_property(c, 0, w, name, type, 0, 256), nullptr);
    std::string value;
    if (reply && reply->type != XCB_ATOM_NONE)
        value.assign(static_cast<const char*>(xcb_get_property_value(reply)),
                     static_cast<size_t>(xcb_get_property_value_length(reply)));
    std::free(reply);
    return value;
}

std::string windowName(xcb_connection_t* c, xcb_window_t w, xcb_atom_t netWmName, xcb_atom_t utf8) {
    const std::string name = property(c, w, netWmName, utf8);
    return name.empty() ? property(c, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING) : name;
}

// The processor time (ms) and voluntary context switches of each thread of a process, by thread ID.
struct ThreadUsage {
    double cpuMs = 0;
    long long wakeups = 0;
};

std::map<std::string, ThreadUsage> usage(pid_t pid) {
    std::map<std::string, ThreadUsage> threads;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* dir = opendir(tasks.c_str());
    if (!dir)
        return threads;
    while (dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        ThreadUsage& u = threads[entry->d_name];
        const std::string base = tasks + "/" + entry->d_name;
        // Nanoseconds on a processor, as the scheduler counts them (finer than the clock ticks of /stat).
        std::ifstream schedstat(base + "/schedstat");
        double ns = 0;
        if (schedstat >> ns)
            u.cpuMs = ns / 1e6;
        std::ifstream status(base + "/status");
        for (std::string line; std::getline(status, line);) {
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0)
                u.wakeups = std::stoll(line.substr(line.find(':') + 1));
        }
    }
    closedir(dir);
    return threads;
}

// What the threads used between two looks: a thread that ended meanwhile is not counted, one that began is whole.
ThreadUsage usedBetween(const std::map<std::string, ThreadUsage>& before,
                        const std::map<std::string, ThreadUsage>& after) {
    ThreadUsage used;
    for (const auto& [tid, now] : after) {
        const auto was = before.find(tid);
        used.cpuMs += now.cpuMs - (was == before.end() ? 0 : was->second.cpuMs);
        used.wakeups += now.wakeups - (was == before.end() ? 0 : was->second.wakeups);
    }
    return used;
}

long rssKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return -1;
}

void endChild(pid_t pid) {
    kill(pid, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

} // namespace

int main(int argc, char** argv) {
    std::string title = "Kestrelvane";
    int settleMs = 2000;
    int holdS = 0;
    std::string then;
    std::string trace;
    int i = 1;
    for (; i < argc; ++i) {
        const std::string arg = argv[i];
        auto next = [&]() -> std::string {
            if (i + 1 >= argc)
                die("missing value after " + arg);
            return argv[++i];
        };
        if (arg == "--title")
            title = next();
        else if (arg == "--settle-ms")
            settleMs = std::stoi(next());
        else if (arg == "--hold-s")
            holdS = std::stoi(next());
        else if (arg == "--then")
            then = next();
        else if (arg == "--trace")
            trace = next();
        else if (arg == "--") {
            ++i;
            break;
        } else
            die("unknown option " + arg);
    }
    if (i >= argc)
        die("no program given");

    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c))
        die("cannot reach the X display");
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(c, &xcb_damage_id);
    if (!damage || !damage->present)
        die("the X server has no DAMAGE extension");
    std::free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr));
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const uint32_t rootEvents = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, screen->root, XCB_CW_EVENT_MASK, &rootEvents);
    xcb_flush(c);
    const xcb_atom_t netWmName = atom(c, "_NET_WM_NAME");
    const xcb_atom_t utf8 = atom(c, "UTF8_STRING");

    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[i], argv + i);
        std::perror("window_figures: exec");
        _exit(127);
    }

    // Every new top-level window is watched for its mapping and its drawing; the one with the title is the one.
    std::set<xcb_window_t> watched;
    std::optional<xcb_window_t> target;
    double mappedMs = -1;
    double paintedMs = -1;
    double cpuToPaintMs = 0; // the processor time of all its threads until then: unlike the wall time, barely moved
                             // by other work on a busy machine
    pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
    while (paintedMs < 0) {
        if (msSince(start) > 30'000) {
            endChild(pid);
            die("no window titled '" + title + "' was painted within 30 s");
        }
        xcb_generic_event_t* event = xcb_poll_for_event(c);
        if (!event) {
            if (xcb_connection_has_error(c))
                die("lost the X display");
            if (waitpid(pid, nullptr, WNOHANG) == pid)
                die("the program ended before its window was painted");
            poll(&fd, 1, 100);
            continue;
        }
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
            if (created->parent == screen->root && watched.insert(created->window).second) {
                const uint32_t events = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
                xcb_change_window_attributes(c, created->window, XCB_CW_EVENT_MASK, &events);
                xcb_damage_create(c, xcb_generate_id(c), created->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                // Mapped before the watch began (a busy machine): its map and maybe its first drawing went unseen.
                xcb_get_window_attributes_reply_t* attributes =
                    xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, created->window), nullptr);
                const bool missed = attributes && attributes->map_state != XCB_MAP_STATE_UNMAPPED;
                std::free(attributes);
                if (missed && title == windowName(c, created->window, netWmName, utf8)) {
                    endChild(pid);
                    std::fprintf(stderr, "window_figures: the window was mapped before it could be watched\n");
                    return 3;
                }
            }
        } else if (type == XCB_MAP_NOTIFY && !target) {
            const auto* mapped = reinterpret_cast<xcb_map_notify_event_t*>(event);
            if (watched.count(mapped->window)) {
                if (windowName(c, mapped->window, netWmName, utf8) == title) {
                    target = mapped->window;
                    mappedMs = msSince(start);
                }
            }
        } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY) {
            const auto* damaged = reinterpret_cast<xcb_damage_notify_event_t*>(event);
            if (target && damaged->drawable == *target) {
                paintedMs = msSince(start);
                for (const auto& [tid, used] : usage(pid))
                    cpuToPaintMs += used.cpuMs;
            }
            xcb_damage_subtract(c, damaged->damage, XCB_NONE, XCB_NONE);
            xcb_flush(c);
        }
        std::free(event);
    }

    if (!then.empty()) {
        setenv("WINDOW", std::to_string(*target).c_str(), 1);
        setenv("PID", std::to_string(pid).c_str(), 1);
        if (std::system(then.c_str()) != 0)
            std::fprintf(stderr, "window_figures: --then command failed\n");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
    std::printf("start_ms=%.1f mapped_ms=%.1f cpu_to_paint_ms=%.1f rss_kb=%ld", paintedMs, mappedMs, cpuToPaintMs,
                rssKb(pid));

    if (holdS > 0) {
        pid_t tracer = 0;
        if (!trace.empty()) {
            tracer = fork();
            if (tracer == 0) {
                const std::string p = std::to_string(pid);
                execlp("strace", "strace", "-f", "-qq", "-c", "-o", trace.c_str(), "-e",
                       "trace=poll,ppoll,select,pselect6,epoll_wait,epoll_pwait,futex,nanosleep,clock_nanosleep", "-p",
                       p.c_str(), static_cast<char*>(nullptr));
                _exit(127);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(500)); // attached to every thread
        }
        const auto before = usage(pid);
        std::this_thread::sleep_for(std::chrono::seconds(holdS));
        const auto after = usage(pid);
        const ThreadUsage used = usedBetween(before, after);
        if (tracer > 0) {
            kill(tracer, SIGINT);
            waitpid(tracer, nullptr, 0);
        }
        std::printf(" cpu_ms=%.1f cpu_percent=%.4f wakeups=%lld threads=%zu", used.cpuMs, used.cpuMs / (holdS * 10.0),
                    used.wakeups, after.size());
    }
    std::printf("\n");
    std::fflush(stdout);
    endChild(pid);
    xcb_disconnect(c);
    return 0;
}
