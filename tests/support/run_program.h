// Runs the built program as a separate process and captures what it did, so that tests can
// compare exit status, standard output and standard error byte for byte.
#pragma once

#include <string>
#include <vector>

struct RunResult {
    int status = -1;   // exit status; 128 + signal number when a signal ended it
    std::string out;   // everything written to standard output
    std::string err;   // everything written to standard error
};

// Runs program with args in working directory dir. env entries ("NAME=value") are added to
// the test's own environment, and an entry without "=" ("NAME") removes that variable;
// ALSOFT_DRIVERS=null is always set. A run that takes longer than
// timeout_seconds is killed and reported with the status of the kill. A non-zero
// address_space_bytes limits the program's address space (RLIMIT_AS), so that its
// allocations fail beyond it.
RunResult runProgram(const std::string& program, const std::vector<std::string>& args,
                     const std::string& dir, const std::vector<std::string>& env = {},
                     int timeout_seconds = 60, unsigned long address_space_bytes = 0);

// The environment entries every run of the built game binary gets before the test's own
// (which may override them). In the sanitized build the system's OpenGL driver leaks a few
// bytes from a module it has unloaded by the time the leak check runs, which no suppression
// can name, and the failed check would end the game with status 1 before its piped output is
// flushed; so the leak check is off for the game binary. The in-process tests keep it on and
// check the game's own memory.
std::vector<std::string> gameEnvironment(const std::vector<std::string>& env = {});

// runProgram with the built game binary and gameEnvironment(env).
RunResult runGame(const std::vector<std::string>& args, const std::string& dir,
                  const std::vector<std::string>& env = {}, int timeout_seconds = 60,
                  unsigned long address_space_bytes = 0);

// runGame with the program's standard output a pipe that nobody reads (its read end is closed
// before the program starts), as a program piped into one that has already ended: every write
// to standard output fails, and raises SIGPIPE, which ends the program unless it ignores the
// signal. The result's out stays empty.
RunResult runGameWithUnreadOutput(const std::vector<std::string>& args, const std::string& dir,
                                  const std::vector<std::string>& env = {},
                                  int timeout_seconds = 60);

// The path of the built game binary and of the working directory the build prepared
// (data folder plus generated sprites and sounds).
std::string gameBinary();
std::string gameDir();
std::string fixturesDir();
