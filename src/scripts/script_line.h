// The line language that team files and enemy command files share: reading and skipping
// lines, splitting a command line into label, condition and command text, looking up the
// condition and command words, and the rejection of a team or enemy file's line.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>

#include "core/error_exit.h"
#include "scripts/command.h"

// A script file open for reading, closed when it goes out of scope.
struct CommandFileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using CommandFile = std::unique_ptr<std::FILE, CommandFileCloser>;

// Opens a script file as text; empty when it is no regular file or cannot be opened.
CommandFile openCommandFile(const char* path);

// Reads the next line of a team or enemy file into a buffer of line_buffer_size and lowers it
// in place: at most 255 characters, with its line end when that fits. Unlike the reader of map
// and room files (world/script_file.h), a longer physical line is read as several lines, and
// a line keeps its line end. Every scan of such a line is bounded by the width 255. False at
// the end of the file or on a read error.
bool readCommandFileLine(std::FILE* file, char (&line)[line_buffer_size]);

// A line whose first character is '#', a carriage return or a line feed holds nothing.
bool isSkippedCommandLine(const char* line);

// Copies a label or goto target into a command, keeping its first 16 characters.
void copyLabel(char (&to)[label_length + 1], const char* from);

// The operands of a goto, "word target", the same in team and enemy files: stores the target
// (its first 16 characters); false when the text has no target.
bool scanGotoOperands(const char* text, Command& command);

// A command line taken apart, nothing looked up yet.
struct LineParts {
    uint8_t has_label = 0;
    char label[line_buffer_size] = {};      // everything before the first colon, blanks kept
    uint8_t has_pred = 0;
    uint8_t negate = 0;                     // written "if not"
    uint8_t pred_has_link = 0;              // written 'if lN.word'
    uint16_t pred_link = 0;                 // N of 'if lN.word'
    char condition[line_buffer_size] = {};  // the condition word, blanks before the comma kept
    char text[line_buffer_size] = {};       // the command text: the operands are read from it
};

// Splits a lower-cased command line: the label, then the first of the four condition forms
// that fits, else no condition and the whole statement as the command text.
LineParts splitCommandLine(const char* line);

// A command line with its condition and command word looked up.
struct CommandLine {
    Command command;                   // label, condition fields, cmd and line set
    char text[line_buffer_size] = {};  // the command text, for the operand form
};

// Splits the line and looks up its condition and command words. Ends the process with the
// invalid-condition or invalid-command error of the file at that line.
CommandLine readCommandLine(const char* path, uint32_t line_number, const char* line);

// Rejects a line of a team or enemy file: the report of rejectLine, ending through errorExit as
// an invalid player file.
[[noreturn]] void commandFileError(const char* path, uint32_t line_number, const char* detail,
                                   ...) __attribute__((format(printf, 3, 4)));
