// Reading the map and room files: lines cut at 255 characters, lowered and numbered, with
// empty and comment lines skipped; and the number and word scans that their header lines
// share. Their compilers reject a line through rejectLine of core/error_exit.h.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "core/error_exit.h"

// The lines of one map or room file, in order, with their numbers. Unlike the reader of team
// and enemy files (scripts/script_line.h), it cuts a line longer than 255 characters, dropping
// the rest, and strips the line end, so that an empty line is skipped.
class MapRoomLines {
public:
    MapRoomLines() = default;
    ~MapRoomLines();
    MapRoomLines(const MapRoomLines&) = delete;
    MapRoomLines& operator=(const MapRoomLines&) = delete;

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
    char line_[line_buffer_size] = {};
    int number_ = 0;
};

// A line is skipped when it is empty or begins with "#", a carriage return or a line feed.
bool isSkippedMapRoomLine(const char* line);

constexpr uint64_t max_u16 = 0xFFFF;  // the largest value of a 16-bit field, for range checks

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

