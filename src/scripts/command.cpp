// The plain label search, and the goto place that both interpreters jump to.
#include "scripts/command.h"

#include <cassert>

// The first labelled command whose label matches wins, so a later duplicate label is never
// reached; -1 is returned only after every command has been checked.
int findLabel(const Command* commands, std::size_t count, const char* label) {
    for (std::size_t i = 0; i < count; ++i) {
        if (commands[i].has_label && sameLabel(commands[i].label, label)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int gotoPlace(const Command* commands, std::size_t count, const Command& jump, std::size_t place) {
    const bool holds =
        place < count && commands[place].has_label && sameLabel(commands[place].label, jump.target);
    const int found = holds ? static_cast<int>(place) : -1;
    // In builds without NDEBUG, this checks the kept place against the plain search, so a stale
    // goto_places or opts[0] stops the run here. With NDEBUG the search is skipped and the answer
    // rests on the kept place alone.
    assert(found == findLabel(commands, count, jump.target) &&
           "a goto's kept place must be the first command of its label: keep the places in step "
           "with the list");
    return found;
}
