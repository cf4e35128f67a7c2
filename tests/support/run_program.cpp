/*
 * Starts a program with fork and execv. Its standard output and error go into two pipes and its
 * input comes from /dev/null, after the child has changed directory, adjusted its environment and
 * set any address-space limit. The parent polls both pipes until each reaches end of file or the
 * deadline passes. It then reaps the child and turns its wait status into RunResult::status.
 * runGame and runGameWithUnreadOutput send the built binary through the same path with the game's
 * environment.
 */
#include "support/run_program.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace {

// One read per call, of at most 64 KiB; a return of 0 means every write end is closed, which marks
// the stream as finished.
void appendAvailable(int fd, std::string& into, bool& open) {
    char buffer[65536];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n > 0) {
        into.append(buffer, static_cast<size_t>(n));
    } else {
        open = false;
    }
}

// What becomes of the program's standard output.
enum class Output {
    captured,  // read into RunResult::out
    unread,    // a pipe whose read end is closed before the program starts
};

RunResult run(const std::string& program, const std::vector<std::string>& args,
              const std::string& dir, const std::vector<std::string>& env, int timeout_seconds,
              unsigned long address_space_bytes, Output output) {
    int out_pipe[2];
    int err_pipe[2];
    // Close-on-exec, so that a program started at the same time from another thread does not
    // inherit these pipes and keep them open past this program's end.
    if (pipe2(out_pipe, O_CLOEXEC) != 0 || pipe2(err_pipe, O_CLOEXEC) != 0) {
        throw std::runtime_error("pipe failed");
    }
    // Closed before fork, so neither process holds a read end and the child's writes find no
    // reader.
    if (output == Output::unread) {
        close(out_pipe[0]);
        out_pipe[0] = -1;
    }
    const pid_t pid = fork();
    if (pid < 0) {
        throw std::runtime_error("fork failed");
    }
    if (pid == 0) {
        dup2(out_pipe[1], STDOUT_FILENO);
        dup2(err_pipe[1], STDERR_FILENO);
        if (out_pipe[0] >= 0) close(out_pipe[0]);
        close(err_pipe[0]);
        close(out_pipe[1]);
        close(err_pipe[1]);
        const int null_in = open("/dev/null", O_RDONLY);
        dup2(null_in, STDIN_FILENO);
        // A failed chdir and a failed execv both end the child with 127, so either shows up as
        // status 127 with no output from the program.
        if (chdir(dir.c_str()) != 0) {
            _exit(127);
        }
        // A write to the unread pipe raises SIGPIPE, which ends the program unless it ignores
        // the signal itself; it must not inherit the signal ignored from whatever runs the test.
        if (output == Output::unread) signal(SIGPIPE, SIG_DFL);
        // Set before the test's entries, so an entry can replace it or, given as a bare name,
        // remove it.
        setenv("ALSOFT_DRIVERS", "null", 1);
        for (const std::string& entry : env) {
            if (entry.find('=') == std::string::npos) {
                unsetenv(entry.c_str());
            } else {
                // putenv keeps the pointer it is given, so the entry is copied; the copy lives
                // until execv replaces the process image.
                putenv(strdup(entry.c_str()));
            }
        }
        if (address_space_bytes != 0) {
            const rlimit limit{address_space_bytes, address_space_bytes};
            if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(127);
        }
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const std::string& arg : args) {
            argv.push_back(const_cast<char*>(arg.c_str()));
        }
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    // The parent's write ends must be closed, or the pipes never report end of file while the
    // parent holds them.
    close(out_pipe[1]);
    close(err_pipe[1]);

    RunResult result;
    // With unread output, only standard error is awaited, and poll skips the -1 descriptor.
    bool out_open = output == Output::captured;
    bool err_open = true;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeout_seconds);
    while (out_open || err_open) {
        pollfd fds[2] = {{out_pipe[0], POLLIN, 0}, {err_pipe[0], POLLIN, 0}};
        // The 200 ms wait lets the deadline be checked even while the program writes nothing.
        const int ready = poll(fds, 2, 200);
        if (ready > 0) {
            if (out_open && (fds[0].revents & (POLLIN | POLLHUP))) appendAvailable(out_pipe[0], result.out, out_open);
            if (err_open && (fds[1].revents & (POLLIN | POLLHUP))) appendAvailable(err_pipe[0], result.err, err_open);
        }
        if (std::chrono::steady_clock::now() > deadline) {
            // Output read so far is kept, and a killed run reports 128 + 9 = 137.
            kill(pid, SIGKILL);
            break;
        }
    }
    if (out_pipe[0] >= 0) close(out_pipe[0]);
    close(err_pipe[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFEXITED(status)) {
        result.status = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        result.status = 128 + WTERMSIG(status);
    }
    return result;
}

}  // namespace

RunResult runProgram(const std::string& program, const std::vector<std::string>& args,
                     const std::string& dir, const std::vector<std::string>& env,
                     int timeout_seconds, unsigned long address_space_bytes) {
    return run(program, args, dir, env, timeout_seconds, address_space_bytes, Output::captured);
}

std::vector<std::string> gameEnvironment(const std::vector<std::string>& env) {
    std::vector<std::string> entries = {"ASAN_OPTIONS=detect_leaks=0"};
    entries.insert(entries.end(), env.begin(), env.end());
    return entries;
}

RunResult runGame(const std::vector<std::string>& args, const std::string& dir,
                  const std::vector<std::string>& env, int timeout_seconds,
                  unsigned long address_space_bytes) {
    return runProgram(gameBinary(), args, dir, gameEnvironment(env), timeout_seconds,
                      address_space_bytes);
}

RunResult runGameWithUnreadOutput(const std::vector<std::string>& args, const std::string& dir,
                                  const std::vector<std::string>& env, int timeout_seconds) {
    return run(gameBinary(), args, dir, gameEnvironment(env), timeout_seconds, 0, Output::unread);
}

std::string gameBinary() { return QM_BINARY; }
std::string gameDir() { return QM_GAME_DIR; }
std::string fixturesDir() { return QM_FIXTURES; }
