// Allocation failures: wherever operator new cannot allocate, the program ends through the
// error exit with code 60 and a name for what it was doing (the file being compiled, else
// "game"), and what it printed before stays on standard output.
//
// AddressSanitizer has its own allocator, which reports a failed allocation itself and aborts
// instead of calling the new-handler, and it reserves far more address space than any limit
// these tests set; so they run in the plain build only.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <new>
#include <string>

#include "core/error_exit.h"
#include "support/case_name.h"
#include "support/run_program.h"
#include "support/start_up_output.h"
#include "support/temp_dir.h"

#if defined(__SANITIZE_ADDRESS__)
#define QM_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QM_ADDRESS_SANITIZER 1
#endif
#endif

namespace {

#ifdef QM_ADDRESS_SANITIZER
constexpr bool sanitized = true;
#else
constexpr bool sanitized = false;
#endif

#define SKIP_WHEN_SANITIZED()                                                                    \
    if (sanitized) GTEST_SKIP() << "the sanitizer's allocator aborts on a failed allocation "    \
                                   "instead of calling the new-handler"

std::string memoryError(const std::string& name) {
    return "\nError: memory allocation problem in " + name +
           "\nquillmarsh exited with error code 60\n";
}

// 200 links and 100000 labelled waits of link 1: every link gets a copy or a placeholder of
// each, far more than the memory limit below allows.
std::string hugeTeamFile() {
    std::string text;
    for (int link = 1; link <= 200; ++link) text += "select l" + std::to_string(link) + " regular\n";
    for (int line = 0; line < 100000; ++line) text += "w" + std::to_string(line) + ": wait l1\n";
    return text;
}

constexpr unsigned long memory_limit = 700000ul * 1024;  // bytes of address space

TEST(AllocationFailure, WhileCompilingATeamFileEndsWith60NamingTheFile) {
    SKIP_WHEN_SANITIZED();
    TempDir dir;
    dir.copyGameDir();
    dir.write("huge.quf", hugeTeamFile());
    const RunResult run = runGame({"-D", "2", "huge.quf"}, dir.path(), {}, 300, memory_limit);
    EXPECT_EQ(run.status, 60);
    EXPECT_EQ(run.err, memoryError("huge.quf"));
    EXPECT_PRED2(endsWith, run.out, "Map file compilation complete\n\n\nCompiling team file huge.quf\n");
}

struct ActivityCase {
    const char* name;
    const char* activity;  // as set before the failing allocation
    std::string shown;     // as the message shows it
};

class FailedAllocation : public testing::TestWithParam<ActivityCase> {};

[[noreturn]] void allocateTooMuch(const char* activity) {
    exitOnAllocationFailure();
    setActivity(activity);
    // More than any machine has; volatile, so that the compiler cannot see the size.
    volatile std::size_t too_much = std::numeric_limits<std::size_t>::max() / 4;
    char* volatile never = new char[too_much];
    (void)never;
    std::_Exit(0);
}

TEST_P(FailedAllocation, EndsWith60NamingTheActivity) {
    SKIP_WHEN_SANITIZED();
    const ActivityCase& c = GetParam();
    EXPECT_EXIT(allocateTooMuch(c.activity), testing::ExitedWithCode(60),
                testing::Eq(memoryError(c.shown)));
}

const std::string long_name(5000, 'x');

INSTANTIATE_TEST_SUITE_P(
    Activity, FailedAllocation,
    testing::Values(ActivityCase{"game", "game", "game"},
                    ActivityCase{"room_file", "room007.qrf", "room007.qrf"},
                    ActivityCase{"name_longer_than_the_buffer_is_cut", long_name.c_str(),
                                 long_name.substr(0, 4095)}),
    CaseName());

}  // namespace
