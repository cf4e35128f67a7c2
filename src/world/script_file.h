// Reading the map and room files: lines of at most 255 characters, lowered and numbered, with
// empty and comment lines skipped; the number and word scans that their header lines share;
// and the error report that every rejection prints before the error exit.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// A line buffer holds up to 255 characters and the terminator; the rest of a longer physical
// line is dropped.
constexpr int script_line_size = 256;

// The lines of one map or room file, in order, with their numbers.
class ScriptLines {
public:
    ScriptLines() = default;
    ~ScriptLines();
    ScriptLines(const ScriptLines&) = delete;
    ScriptLines& operator=(const ScriptLines&) = delete;

    // Opens path for reading (closing a file opened before); false when it is no regular file
    // or cannot be opened.
    bool open(const std::string& path);
    // Reads the next line that is not skipped, lowered; false at the end of the file.
    bool next();
    char* text() { return line_; }
    // Number of the line in text(), counting every physical line from 1.
    int number() const { return number_; }

private:
    bool readPhysicalLine();

    std::FILE* file_ = nullptr;
    char line_[script_line_size] = {};
    int number_ = 0;
};

// A line is skipped when it is empty or begins with "#", a carriage return or a line feed.
bool isSkippedLine(const char* line);

// Past any white space (space, tab, line feed, vertical tab, form feed, carriage return).
const char* skipSpace(const char* p);

// Reads a run of decimal digits at p and moves p past it; false (p unchanged) when p holds no
// digit. Values beyond any field stop growing at digit_scan_cap, so a range check sees them.
constexpr uint64_t digit_scan_cap = 1ull << 40;
bool scanDigits(const char*& p, uint64_t& value);

// The text after the word when the line begins with it (white space before it allowed);
// nullptr otherwise.
const char* afterWord(const char* line, const char* word);

// Whether the first white-space-delimited word of the line is exactly word.
bool firstWordIs(const char* line, const char* word);

// The two numbers of a ".size" line, after the word: white space between them, or a comma
// directly after the first with optional white space after it; text after the second number
// is ignored. Values are as scanDigits leaves them.
bool scanSizeNumbers(const char* p, uint64_t& first, uint64_t& second);

// The tokens of a line split at any of the separator characters (a run of them is one
// separator), at most max_tokens of them; the line is left as it is.
std::vector<std::string> splitTokens(const char* line, const char* separators, size_t max_tokens);

// Prints "Error compiling <file>, line <n>" and the detail (printf format) on standard output,
// then ends through errorExit with code and the file name.
[[noreturn]] void rejectLine(unsigned code, const char* file, int line, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
// The same for a fault no single line is to blame for: "Error compiling <file>" and the detail.
[[noreturn]] void rejectFile(unsigned code, const char* file, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
