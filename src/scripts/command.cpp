// The label search that the goto checks of the compilers and both interpreters share.
#include "scripts/command.h"

int findLabel(const Command* commands, std::size_t count, const char* label) {
    for (std::size_t i = 0; i < count; ++i) {
        if (commands[i].has_label && sameLabel(commands[i].label, label)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}
