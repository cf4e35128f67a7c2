// The line reader and scans shared by the map-file and room-file compilers.
#include "world/script_file.h"

#include <cstring>

#include "core/error_exit.h"
#include "core/regular_file.h"

// Closes the file only when one is open, so a reader that was never opened, or whose open failed,
// is destroyed without a call on a null stream.
MapRoomLines::~MapRoomLines() {
    if (file_ != nullptr) {
        std::fclose(file_);
    }
}

// Closing first lets one reader be reused for file after file without keeping the earlier stream;
// number_ restarts so the new file's lines count from 1 again. After a failed open file_ is null,
// so next() returns false at once.
bool MapRoomLines::open(const std::string& path) {
    if (file_ != nullptr) {
        std::fclose(file_);
    }
    file_ = openRegularFile(path.c_str());
    number_ = 0;
    return file_ != nullptr;
}

// Reads one physical line up to its line feed: the first 255 characters are kept, the rest is
// dropped. A carriage return directly before the line feed belongs to the line end.
bool MapRoomLines::readPhysicalLine() {
    // End of file before any character means no further line; a last line without a line feed
    // still counts, since its first character is not EOF.
    int c = std::getc(file_);
    if (c == EOF) {
        return false;
    }
    // Counted before the line is read, so every physical line, skipped or cut, moves the number
    // on.
    ++number_;
    int length = 0;
    bool last_stored_cr = false;  // the character just read was a carriage return that was kept
    for (; c != EOF && c != '\n'; c = std::getc(file_)) {
        // At most line_buffer_size − 1 characters are stored, leaving room for the terminator; the
        // rest of the line is read and dropped.
        const bool fits = length < line_buffer_size - 1;
        if (fits) {
            line_[length++] = static_cast<char>(c);
        }
        // True only for a carriage return that was stored. For "ab\r\n", a, b and \r are kept
        // (length 3), then the line feed takes the \r off, leaving "ab".
        last_stored_cr = fits && c == '\r';
    }
    // Only a line ended by a line feed loses its carriage return; a "\r" just before end of file
    // stays in the line.
    if (c == '\n' && last_stored_cr) {
        --length;
    }
    line_[length] = '\0';
    return true;
}

bool MapRoomLines::next() {
    // Lines are lowered before the skip test, and skipped lines are read through here, so one call
    // may consume many physical lines.
    while (file_ != nullptr && readPhysicalLine()) {
        lowercase(line_);
        if (!isSkippedMapRoomLine(line_)) {
            return true;
        }
    }
    return false;
}

// The line end has already been stripped, so a line holding only "\r\n" arrives here empty and is
// skipped.
bool isSkippedMapRoomLine(const char* line) {
    return line[0] == '\0' || line[0] == '#' || line[0] == '\r' || line[0] == '\n';
}

namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

const char* skipSpace(const char* p) {
    while (isSpace(*p)) {
        ++p;
    }
    return p;
}

// The clamp is applied after every digit. The value therefore never exceeds digit_scan_cap × 10 +
// 9, which fits in 64 bits, however long the run is. p still moves past every digit, so
// "99999999999999999999" ends at the cap with p after the last 9.
bool scanDigits(const char*& p, uint64_t& value) {
    if (!isDigit(*p)) {
        return false;
    }
    value = 0;
    for (; isDigit(*p); ++p) {
        value = value * 10 + static_cast<uint64_t>(*p - '0');
        if (value > digit_scan_cap) {
            value = digit_scan_cap;
        }
    }
    return true;
}

// A prefix test only: for the word ".size", ".sizes 3" also matches, with the rest "s 3";
// firstWordIs adds the word-end check.
const char* afterWord(const char* line, const char* word) {
    const char* p = skipSpace(line);
    const size_t length = std::strlen(word);
    return std::strncmp(p, word, length) == 0 ? p + length : nullptr;
}

// For ".size", " .size 3" and ".size" are true; ".sizes 3" is false.
bool firstWordIs(const char* line, const char* word) {
    const char* rest = afterWord(line, word);
    return rest != nullptr && (*rest == '\0' || isSpace(*rest));
}

// The comma is looked for only right after the first number. "3, 4" and "3 4" give 3 and 4, but "3
// ,4" is false, because the comma is not a digit.
bool scanSizeNumbers(const char* p, uint64_t& first, uint64_t& second) {
    p = skipSpace(p);
    if (!scanDigits(p, first)) {
        return false;
    }
    if (*p == ',') {
        ++p;
    }
    p = skipSpace(p);
    return scanDigits(p, second);
}

// Runs of separators are skipped before each token, so no token is ever empty. With "," as the
// separator, ",a,,b," gives {"a", "b"}. Tokens beyond max_tokens are not returned.
std::vector<std::string> splitTokens(const char* line, const char* separators, size_t max_tokens) {
    std::vector<std::string> tokens;
    const char* p = line;
    while (tokens.size() < max_tokens) {
        p += std::strspn(p, separators);
        if (*p == '\0') {
            break;
        }
        const size_t length = std::strcspn(p, separators);
        tokens.emplace_back(p, length);
        p += length;
    }
    return tokens;
}
