/*
 * Runs the built game as a child process through posix_spawn, with standard input from /dev/null,
 * both output streams written to files in the given directory, and that directory as its working
 * directory. The constructor merges the environments and starts the child. waitForOutput polls the
 * output file without reaping the child, so wait can still reap it, clear pid_ and report the
 * status. The destructor kills and reaps any child still running.
 */
#include "support/background_game.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "support/run_program.h"

extern char** environ;

namespace {

// Whether the environment entry names a variable that entries already sets.
bool setHere(const std::vector<std::string>& entries, const std::string& entry) {
    // The name keeps its '=' so that "A=1" does not match a variable named "AB".
    const std::string name = entry.substr(0, entry.find('=') + 1);
    for (const std::string& own : entries) {
        if (own.compare(0, name.size(), name) == 0) return true;
    }
    return false;
}

}  // namespace

BackgroundGame::BackgroundGame(const std::vector<std::string>& args, const TempDir& dir,
                               const std::string& display_entry)
    : dir_(dir) {
    std::vector<std::string> env = gameEnvironment({display_entry, "ALSOFT_DRIVERS=null"});
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        // The test's own variables are added only when not already set, so gameEnvironment and
        // display_entry win over variables of the same name.
        if (!setHere(env, text)) env.push_back(text);
    }
    std::vector<std::string> argv_text = {gameBinary()};
    argv_text.insert(argv_text.end(), args.begin(), args.end());
    std::vector<char*> argv_list;
    // The pointers lead into argv_text's and env's strings, so those vectors must stay unchanged
    // until posix_spawn returns.
    for (std::string& arg : argv_text) argv_list.push_back(arg.data());
    argv_list.push_back(nullptr);
    std::vector<char*> env_list;
    for (std::string& entry : env) env_list.push_back(entry.data());
    env_list.push_back(nullptr);
    const std::string out = dir.path() + "/stdout.txt";
    const std::string err = dir.path() + "/stderr.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addchdir_np(&actions, dir.path().c_str());
    if (posix_spawn(&pid_, argv_text[0].c_str(), &actions, nullptr, argv_list.data(),
                    env_list.data()) != 0) {
        // With pid_ at -1, started() is false and the waits and the destructor do nothing.
        pid_ = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
}

BackgroundGame::~BackgroundGame() {
    if (pid_ > 0) {
        // SIGKILL cannot be caught, and waitpid reaps the child so no zombie is left.
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

bool BackgroundGame::waitForOutput(const std::string& text, std::chrono::seconds longest) const {
    const auto deadline = std::chrono::steady_clock::now() + longest;
    while (pid_ > 0) {
        if (out().find(text) != std::string::npos) return true;
        siginfo_t ended = {};
        // WNOWAIT leaves an ended program to wait; si_pid stays 0 while it runs.
        if (waitid(P_PID, static_cast<id_t>(pid_), &ended, WEXITED | WNOHANG | WNOWAIT) != 0 ||
            ended.si_pid != 0) {
            // The output is read once more, since the program may have written the text just
            // before it ended.
            return out().find(text) != std::string::npos;
        }
        if (std::chrono::steady_clock::now() > deadline) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

int BackgroundGame::wait(std::chrono::seconds longest) {
    const auto deadline = std::chrono::steady_clock::now() + longest;
    while (pid_ > 0) {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            // A program ended by SIGKILL (signal 9) gives 128 + 9 = 137.
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        if (std::chrono::steady_clock::now() > deadline) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // pid_ stays set here, so the destructor kills the program.
    return -1;
}
