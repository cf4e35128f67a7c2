// The regular-file test before every open and every load of a script, sprite or sound file.
#include "core/regular_file.h"

#include <sys/stat.h>

bool isRegularFile(const char* path) {
    struct stat info {};
    return stat(path, &info) == 0 && S_ISREG(info.st_mode);
}

std::FILE* openRegularFile(const char* path) {
    return isRegularFile(path) ? std::fopen(path, "r") : nullptr;
}
