#include "support/xvfb.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/run_program.h"

XvfbDisplay::XvfbDisplay(int width, int height, const std::vector<std::string>& left_out_extensions,
                         ServerReset reset) {
    int fds[2];
    // Close-on-exec, so that no other program the tests start keeps the pipe open; Xvfb itself
    // gets the write end without the flag.
    if (pipe2(fds, O_CLOEXEC) != 0) {
        return;
    }
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    const std::string fd_text = std::to_string(fds[1]);
    std::vector<std::string> args = {"Xvfb", "-displayfd", fd_text,     "-screen",
                                     "0",    screen,       "-nolisten", "tcp"};
    // -noreset: by default the server resets when its last client leaves and refuses
    // connections meanwhile, so a program that closes its first connection and opens the
    // next (the window library does, listing the video modes before opening the window)
    // could be refused.
    if (reset == ServerReset::never) args.push_back("-noreset");
    for (const std::string& extension : left_out_extensions) {
        args.push_back("-extension");
        args.push_back(extension);
    }
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid < 0) {
        return;
    }
    if (pid == 0) {
        close(fds[0]);
        fcntl(fds[1], F_SETFD, 0);
        const int null_fd = open("/dev/null", O_RDWR);
        dup2(null_fd, STDIN_FILENO);
        dup2(null_fd, STDOUT_FILENO);
        dup2(null_fd, STDERR_FILENO);
        execvp("Xvfb", argv.data());
        _exit(127);
    }
    close(fds[1]);
    pid_ = pid;
    std::string number;
    for (int waited = 0; waited < 100; ++waited) {  // up to 10 s
        pollfd pfd = {fds[0], POLLIN, 0};
        if (poll(&pfd, 1, 100) > 0) {
            char c = 0;
            const ssize_t n = read(fds[0], &c, 1);
            if (n <= 0) break;
            if (c == '\n') break;
            number += c;
        }
    }
    close(fds[0]);
    if (!number.empty()) {
        display_ = ":" + number;
    }
}

XvfbDisplay::~XvfbDisplay() { stop(); }

void XvfbDisplay::stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
}

namespace {

constexpr int xdotool_timeout_seconds = 30;

int xdotool(const XvfbDisplay& display, const std::vector<std::string>& args) {
    return runProgram("/usr/bin/xdotool", args, ".", {display.envEntry()}, xdotool_timeout_seconds)
        .status;
}

}  // namespace

bool XvfbDisplay::waitForMappedWindow(const std::string& title_pattern) const {
    // --onlyvisible matches mapped windows only, and --sync searches until one is found.
    return xdotool(*this, {"search", "--sync", "--onlyvisible", "--name", title_pattern}) == 0;
}

bool XvfbDisplay::destroyWindow(const std::string& title_pattern) const {
    // windowclose destroys the window (XDestroyWindow); windowkill would cut its program's
    // connection instead.
    return xdotool(*this, {"search", "--onlyvisible", "--name", title_pattern, "windowclose"}) == 0;
}

bool XvfbDisplay::pressKeys(const std::vector<std::string>& keys) const {
    std::vector<std::string> args = {"key"};
    args.insert(args.end(), keys.begin(), keys.end());
    return xdotool(*this, args) == 0;
}
