// The one routine in which every failure of the program ends, its exit codes, the report with
// which every script compiler rejects its input, and the line-lowering helper they all apply.
#pragma once

#include <cstdarg>
#include <cstdint>

namespace ErrorCode {
// The codes passed to errorExit; each is also the process's exit status.
enum Value : unsigned {
    usage = 1,
    audio_problem = 10,
    display_problem = 11,
    texture_not_found = 20,
    player_not_found = 21,
    map_not_found = 22,
    room_not_found = 23,
    player_invalid = 31,
    map_invalid = 32,
    room_invalid = 33,
    memory = 60,
};
}  // namespace ErrorCode

// Prints the code's message (with name for its %s) and the exit line to standard error, then
// ends the process with the code as exit status. Never returns.
[[noreturn]] void errorExit(unsigned code, const char* name = nullptr);

// Names what the program is doing, for the memory error in which every failed allocation ends:
// the file being compiled, "command line" while it is parsed, "game" for everything else. The
// name is copied (its first 4095 characters), so it may come from a temporary.
void setActivity(const char* name);

// From now on an allocation that operator new cannot satisfy ends, at the point of failure,
// through errorExit with code 60 and the activity's name. Installed once by main.
void exitOnAllocationFailure();

// What errorExit calls last to end the process. The program's own routine flushes both
// streams and ends through std::_Exit, without exit handlers; a test or fuzz harness may
// install a routine that returns control to it instead (by throwing), so that a rejected input
// is a normal outcome there. The routine must not return.
using ProcessEnd = void (*)(int status);
void setProcessEnd(ProcessEnd end);

// Ends the process with status at once (after flushing both streams), without exit handlers.
[[noreturn]] void endProcess(int status);

// Turns the ASCII capitals of a terminated line into small letters, in place.
void lowercase(char* line);

// Every script file (team, enemy, map and room files) is read a line at a time into a buffer
// of this size: 255 characters and the terminator. What becomes of a longer line is the
// reader's rule (scripts/script_line.h splits it, world/script_file.h cuts it).
constexpr int line_buffer_size = 256;

// A compiler's rejection of a line: prints "Error compiling <file>, line <n>" and the detail (a
// printf format with its arguments) on standard output, then ends through errorExit with code
// and the file name.
[[noreturn]] void rejectLine(unsigned code, const char* file, int line, const char* detail, ...)
    __attribute__((format(printf, 4, 5)));
// The same for a fault no single line is to blame for: "Error compiling <file>" and the detail.
[[noreturn]] void rejectFile(unsigned code, const char* file, const char* detail, ...)
    __attribute__((format(printf, 3, 4)));
// The report of both, for a reporter of its own that then ends through errorExit: the heading
// (without ", line <n>" when line is negative) and the detail with its gathered arguments.
void printRejection(const char* file, int line, const char* detail, va_list arguments);
