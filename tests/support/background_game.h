// The built game started in the background, for tests that act on it while it runs (press its
// keys, take screenshots, take its display away) and then see how it ended.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

#include "support/temp_dir.h"

class BackgroundGame {
public:
    // Starts the built program with args in dir, with the test's environment, gameEnvironment()
    // and display_entry ("DISPLAY=:N"); its output streams go to stdout.txt and stderr.txt of
    // dir. The directory must outlive the game.
    BackgroundGame(const std::vector<std::string>& args, const TempDir& dir,
                   const std::string& display_entry);
    // Kills the program when it is still running.
    ~BackgroundGame();
    BackgroundGame(const BackgroundGame&) = delete;
    BackgroundGame& operator=(const BackgroundGame&) = delete;

    bool started() const { return pid_ > 0; }

    // Waits for the program to end; the exit status (128 + the signal's number when a signal
    // ended it), or -1 when it is still running at the deadline (it is then killed).
    int wait(std::chrono::seconds longest);

    // Waits until the program's standard output holds text, for up to longest; false when the
    // program ended or the time ran out first. The program is not reaped: wait still reports
    // how it ended.
    bool waitForOutput(const std::string& text, std::chrono::seconds longest) const;

    std::string out() const { return dir_.read("stdout.txt"); }
    std::string err() const { return dir_.read("stderr.txt"); }

private:
    const TempDir& dir_;
    pid_t pid_ = -1;
};
