// The one test of every file the game reads: it must be a regular file. A directory would read
// as an empty file, a FIFO would block the open for ever and a device such as /dev/zero would
// never end; each of these counts as a file that cannot be opened.
#pragma once

#include <cstdio>

// Whether path names a regular file, following symbolic links (a link to a regular file is one).
bool isRegularFile(const char* path);

// Opens a regular file for reading as text; nullptr when path names no regular file or the open
// fails. The test comes before the open, which a FIFO would block.
std::FILE* openRegularFile(const char* path);
