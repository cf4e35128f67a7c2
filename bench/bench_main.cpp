// The benchmark program: the game's own console output (the map compiler echoes every room
// reference at every level) goes to /dev/null, the benchmark report to the real standard output.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <ext/stdio_filebuf.h>
#include <iostream>

#include "bench_frame.h"

int main(int argc, char** argv) {
    const int report_fd = dup(STDOUT_FILENO);
    if (report_fd < 0 || std::freopen("/dev/null", "w", stdout) == nullptr) {
        return 1;
    }
    __gnu_cxx::stdio_filebuf<char> report(report_fd, std::ios::out);
    std::streambuf* const console = std::cout.rdbuf(&report);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        std::cout.rdbuf(console);
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::cout.flush();
    endFrameScene();  // does not return when a window was opened
    std::cout.rdbuf(console);  // the report's buffer ends with main; the stream outlives it
    return 0;
}
