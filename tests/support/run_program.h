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
// the test's own environment; ALSOFT_DRIVERS=null is always set. A run that takes longer than
// timeout_seconds is killed and reported with the status of the kill.
RunResult runProgram(const std::string& program, const std::vector<std::string>& args,
                     const std::string& dir, const std::vector<std::string>& env = {},
                     int timeout_seconds = 60);

// The same with the built game binary.
RunResult runGame(const std::vector<std::string>& args, const std::string& dir,
                  const std::vector<std::string>& env = {}, int timeout_seconds = 60);

// The path of the built game binary and of the working directory the build prepared
// (data folder plus generated sprites and sounds).
std::string gameBinary();
std::string gameDir();
std::string fixturesDir();
