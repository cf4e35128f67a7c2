// errorExit writes only to standard error; everything else the program says goes to
// standard output.
#include "core/error_exit.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

// Ends at once, without running exit handlers: the audio library's handler would complain on
// standard error about the device that the still living game object holds open.
[[noreturn]] void exitProcess(int status) {
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(status);
}

ProcessEnd process_end = exitProcess;

// What the program is doing; a fixed buffer, so that reporting a failed allocation allocates
// nothing.
constexpr std::size_t activity_size = 4096;
char activity[activity_size] = "game";

// The new-handler: ends instead of letting operator new throw.
void allocationFailed() { errorExit(ErrorCode::memory, activity); }

const char* messageFormat(unsigned code) {
    switch (code) {
    case ErrorCode::audio_problem: return "Error: audio problem in %s\n";
    case ErrorCode::display_problem: return "Error: display problem in %s\n";
    case ErrorCode::texture_not_found: return "Error: %s texture file not found\n";
    case ErrorCode::player_not_found: return "Error: %s player file not found\n";
    case ErrorCode::map_not_found: return "Error: %s map file not found\n";
    case ErrorCode::room_not_found: return "Error: %s room file not found\n";
    case ErrorCode::player_invalid: return "Error: %s player file is invalid\n";
    case ErrorCode::map_invalid: return "Error: %s map file is invalid\n";
    case ErrorCode::room_invalid: return "Error: %s room file is invalid\n";
    case ErrorCode::memory: return "Error: memory allocation problem in %s\n";
    default: return nullptr;
    }
}

// The name shown when a caller has none: only the command-line parse calls code 60 without one.
const char* defaultName(unsigned code) {
    return code == ErrorCode::memory ? "command line" : "";
}

}  // namespace

void endProcess(int status) { exitProcess(status); }

void setActivity(const char* name) {
    std::size_t length = 0;
    for (; length + 1 < activity_size && name[length] != '\0'; ++length) {
        activity[length] = name[length];
    }
    activity[length] = '\0';
}

void exitOnAllocationFailure() { std::set_new_handler(allocationFailed); }

void setProcessEnd(ProcessEnd end) {
    process_end = end != nullptr ? end : exitProcess;
}

void errorExit(unsigned code, const char* name) {
    std::fflush(stdout);
    std::fputc('\n', stderr);
    if (code == ErrorCode::usage) {
        std::fprintf(stderr, "Usage: %s [-W <n>] [-H <n>] [-D <n>] ", "quillmarsh");
        std::fprintf(stderr, "[-M <file>] <file1> [<file2> <file3> <file4>]\n");
    } else if (const char* format = messageFormat(code)) {
        std::fprintf(stderr, format, name != nullptr ? name : defaultName(code));
    } else {
        std::fprintf(stderr, "Error: undefined error\n");
    }
    std::fprintf(stderr, "%s exited with error code %d\n", "quillmarsh", static_cast<int>(code));
    std::fflush(stderr);
    process_end(static_cast<int>(code));
    std::abort();  // a replaced process end must not return
}

void lowercase(char* line) {
    for (char* c = line; *c != '\0'; ++c) {
        if (*c >= 'A' && *c <= 'Z') {
            *c = static_cast<char>(*c + 32);
        }
    }
}

void printRejection(const char* file, int line, const char* detail, va_list arguments) {
    if (line < 0) {
        std::printf("Error compiling %s\n", file);
    } else {
        std::printf("Error compiling %s, line %d\n", file, line);
    }
    std::vprintf(detail, arguments);
}

void rejectLine(unsigned code, const char* file, int line, const char* detail, ...) {
    va_list arguments;
    va_start(arguments, detail);
    printRejection(file, line, detail, arguments);
    va_end(arguments);
    errorExit(code, file);
}

void rejectFile(unsigned code, const char* file, const char* detail, ...) {
    va_list arguments;
    va_start(arguments, detail);
    printRejection(file, -1, detail, arguments);
    va_end(arguments);
    errorExit(code, file);
}
