// The shared line language of team files and enemy command files.
#include "scripts/script_line.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>

#include "core/error_exit.h"
#include "core/regular_file.h"
#include "scripts/vocabulary.h"

namespace {

// Fills the condition fields from the first of the four condition forms that the statement
// satisfies; false when none does. Each form is its own scan so that the runtime checks the
// format against its arguments.
bool scanCondition(const char* statement, LineParts& parts) {
    // The linked forms come first: on "if l1.hp, attack", the plain " if %255[^,]" would also
    // succeed, with "l1.hp" as the condition word. Within each pair, "if not" comes first because
    // the plain form would read "not hp" as the condition word.
    uint16_t link = 0;
    if (std::sscanf(statement, " if not l%hu.%255[^,], %255[^\t\n]", &link, parts.condition,
                    parts.text) == 3) {
        parts.negate = 1;
        parts.pred_has_link = 1;
        parts.pred_link = link;
        return true;
    }
    if (std::sscanf(statement, " if l%hu.%255[^,], %255[^\t\n]", &link, parts.condition,
                    parts.text) == 3) {
        parts.pred_has_link = 1;
        parts.pred_link = link;
        return true;
    }
    if (std::sscanf(statement, " if not %255[^,], %255[^\t\n]", parts.condition, parts.text) == 2) {
        parts.negate = 1;
        return true;
    }
    return std::sscanf(statement, " if %255[^,], %255[^\t\n]", parts.condition, parts.text) == 2;
}

}  // namespace

CommandFile openCommandFile(const char* path) { return CommandFile(openRegularFile(path)); }

bool readCommandFileLine(std::FILE* file, char (&line)[line_buffer_size]) {
    if (std::fgets(line, line_buffer_size, file) == nullptr) {
        return false;
    }
    // Lowering here means every later scan and lookup sees only lower case, so labels, condition
    // and command words and the letter l of a link match however the file spells them.
    lowercase(line);
    return true;
}

bool isSkippedCommandLine(const char* line) {
    // Only the first character is looked at: a line that begins with a blank is not skipped, even
    // when it holds nothing else.
    return line[0] == '#' || line[0] == '\r' || line[0] == '\n';
}

bool scanGotoOperands(const char* text, Command& command) {
    char word[line_buffer_size] = {};
    char target[line_buffer_size] = {};
    // The first word is the command word itself, read and dropped: "goto loop" stores "loop".
    if (std::sscanf(text, "%255s %255s", word, target) != 2) return false;
    copyLabel(command.target, target);
    return true;
}

void copyLabel(char (&to)[label_length + 1], const char* from) {
    // A 20-character target keeps 16 characters and its last byte becomes NUL; a 5-character one
    // keeps 5 and zeroes the other 12, so the whole array is defined.
    const std::size_t kept = std::min<std::size_t>(std::strlen(from), label_length);
    std::memcpy(to, from, kept);
    std::memset(to + kept, 0, sizeof to - kept);
}

LineParts splitCommandLine(const char* line) {
    LineParts parts;
    char statement[line_buffer_size] = {};
    // A line without a colon, or one that starts with a colon, makes this scan read fewer than two
    // items. The line is then read whole, from its first non-blank character up to a tab or line
    // end.
    if (std::sscanf(line, "%255[^:]: %255[^\t\n]", parts.label, statement) == 2) {
        parts.has_label = 1;
    } else {
        // A failed scan may have filled the label partway, so it is cleared along with the
        // statement.
        parts.label[0] = '\0';
        statement[0] = '\0';
        std::sscanf(line, " %255[^\t\n]", statement);
    }
    if (scanCondition(statement, parts)) {
        parts.has_pred = 1;
        return parts;
    }
    // No condition form fits: whatever the failed scans left behind is cleared.
    parts.negate = 0;
    parts.pred_has_link = 0;
    parts.pred_link = 0;
    parts.condition[0] = '\0';
    parts.text[0] = '\0';
    std::sscanf(statement, " %255[^\t\n]", parts.text);
    return parts;
}

CommandLine readCommandLine(const char* path, uint32_t line_number, const char* line) {
    const LineParts parts = splitCommandLine(line);
    CommandLine result;
    Command& command = result.command;
    command.line = line_number;
    if (parts.has_label) {
        command.has_label = 1;
        copyLabel(command.label, parts.label);
    }
    if (parts.has_pred) {
        // A negative lookup means the word is unknown; commandFileError does not return, so the
        // cast below only sees a valid condition.
        const int pred = lookupCondition(parts.condition);
        if (pred < 0) {
            commandFileError(path, line_number, "  invalid condition of %s\n", parts.condition);
        }
        command.has_pred = 1;
        command.negate = parts.negate;
        command.pred_has_link = parts.pred_has_link;
        command.pred_link = parts.pred_link;
        command.pred = static_cast<uint8_t>(pred);
    }
    const int cmd = lookupCommand(parts.text);
    if (cmd < 0) {
        commandFileError(path, line_number, "  invalid command of %s\n", parts.text);
    }
    command.cmd = static_cast<uint8_t>(cmd);
    // Both buffers are line_buffer_size long, so the whole text, NUL included, is copied.
    std::memcpy(result.text, parts.text, sizeof result.text);
    return result;
}

void commandFileError(const char* path, uint32_t line_number, const char* detail, ...) {
    va_list arguments;
    va_start(arguments, detail);
    printRejection(path, static_cast<int>(line_number), detail, arguments);
    va_end(arguments);
    errorExit(ErrorCode::player_invalid, path);
}
