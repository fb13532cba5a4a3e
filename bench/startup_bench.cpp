// Start-up time of the program against a bare Qt hello-world built in the same run: the time
// from starting the process to its window being mapped on an X server (Xvfb), median of 10
// starts each, and the time a second start needs to hand its argument to the running program.
// Without a display it runs itself under xvfb-run -a.
#include <X11/Xlib.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
const int kRuns = 10;

double Ms(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : (v[(v.size() - 1) / 2] + v[v.size() / 2]) / 2.0;
}

pid_t Spawn(const std::vector<std::string>& argv) {
    const pid_t pid = fork();
    if (pid == 0) {
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execv(args[0], args.data());
        _exit(127);
    }
    return pid;
}

void Stop(pid_t pid) {
    kill(pid, SIGTERM);
    for (int i = 0; i < 500; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) return;
        usleep(10000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// Waits for a top-level window to be mapped; false after 30 s.
bool WaitMapped(Display* display) {
    const auto end = Clock::now() + std::chrono::seconds(30);
    const int fd = ConnectionNumber(display);
    while (Clock::now() < end) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect) return true;
        }
        fd_set set;
        FD_ZERO(&set);
        FD_SET(fd, &set);
        timeval tv{0, 20000};
        select(fd + 1, &set, nullptr, nullptr, &tv);
    }
    return false;
}

void Drain(Display* display) {
    XSync(display, False);
    while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
    }
}

// Process start to mapped window, in ms; negative when no window came.
double TimeToWindow(Display* display, const std::string& program) {
    Drain(display);
    const auto t0 = Clock::now();
    const pid_t pid = Spawn({program});
    const bool mapped = WaitMapped(display);
    const auto t1 = Clock::now();
    Stop(pid);
    return mapped ? Ms(t0, t1) : -1.0;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (getenv("DISPLAY") == nullptr) {
        execlp("xvfb-run", "xvfb-run", "-a", argv[0], static_cast<char*>(nullptr));
        perror("xvfb-run");
        return 1;
    }
    (void)argc;
    // The program gets a home of its own, so settings and the single-instance key are private.
    char home[] = "/tmp/vesk-startup-XXXXXX";  // made 0700 by mkdtemp
    if (mkdtemp(home) == nullptr) return 1;
    const std::string h = home;
    setenv("HOME", h.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (h + "/config").c_str(), 1);
    setenv("TMPDIR", h.c_str(), 1);
    setenv("XDG_RUNTIME_DIR", h.c_str(), 1);
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);

    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        fprintf(stderr, "no X display\n");
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);

    std::vector<double> program, hello;
    for (int i = 0; i < kRuns; ++i) {
        program.push_back(TimeToWindow(display, VESK_PROGRAM));
        hello.push_back(TimeToWindow(display, VESK_HELLO));
    }
    if (std::count_if(program.begin(), program.end(), [](double v) { return v < 0; }) > 0 ||
        std::count_if(hello.begin(), hello.end(), [](double v) { return v < 0; }) > 0) {
        fprintf(stderr, "a start showed no window\n");
        return 1;
    }

    // Hand-over: a second start while the program runs.
    Drain(display);
    const pid_t first = Spawn({VESK_PROGRAM});
    WaitMapped(display);
    usleep(300000);
    std::vector<double> handover;
    for (int i = 0; i < kRuns; ++i) {
        const auto t0 = Clock::now();
        const pid_t second = Spawn({VESK_PROGRAM, "vesk://bench?run=" + std::to_string(i)});
        waitpid(second, nullptr, 0);
        handover.push_back(Ms(t0, Clock::now()));
    }
    Stop(first);
    XCloseDisplay(display);
    std::string cleanup = "rm -rf '" + h + "'";
    if (system(cleanup.c_str()) != 0) fprintf(stderr, "could not remove %s\n", home);

    const double p = Median(program), q = Median(hello);
    printf("start to mapped window, median of %d (Xvfb):\n", kRuns);
    printf("  VESK Kordanel        %8.1f ms\n", p);
    printf("  Qt hello-world       %8.1f ms\n", q);
    printf("  ratio                %8.2f\n", q > 0 ? p / q : 0.0);
    printf("second start hand-over, median of %d: %.1f ms\n", kRuns, Median(handover));
    return 0;
}
