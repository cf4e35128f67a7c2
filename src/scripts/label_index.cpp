// The label index of a command list, the duplicate-label search and the goto places, each in
// one pass over the list.
#include "scripts/label_index.h"

#include <cstdint>
#include <cstring>

#include "scripts/vocabulary.h"

std::string_view labelKey(const char* label) {
    const void* end = std::memchr(label, '\0', label_length);
    const std::size_t length =
        end == nullptr ? label_length
                       : static_cast<std::size_t>(static_cast<const char*>(end) - label);
    return std::string_view(label, length);
}

LabelIndex indexFirstLabels(const std::vector<Command>& commands) {
    LabelIndex labels;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        if (commands[i].has_label) labels.try_emplace(labelKey(commands[i].label), i);
    }
    return labels;
}

int findIndexedLabel(const LabelIndex& labels, const char* label) {
    const auto found = labels.find(labelKey(label));
    return found == labels.end() ? -1 : static_cast<int>(found->second);
}

int findDuplicateLabel(const std::vector<Command>& commands) {
    LabelIndex first;
    std::size_t earliest_first = commands.size();  // first occurrence of the best label so far
    int second = -1;                               // that label's second occurrence
    for (std::size_t i = 0; i < commands.size(); ++i) {
        if (!commands[i].has_label) continue;
        const auto [entry, is_first] = first.try_emplace(labelKey(commands[i].label), i);
        // The first repeat met of a label is its second occurrence; a later label wins only
        // when its first occurrence is earlier.
        if (!is_first && entry->second < earliest_first) {
            earliest_first = entry->second;
            second = static_cast<int>(i);
        }
    }
    return second;
}

std::vector<uint16_t> gotoPlaces(const std::vector<Command>& commands) {
    const LabelIndex labels = indexFirstLabels(commands);
    std::vector<uint16_t> places(commands.size(), 0);
    for (std::size_t i = 0; i < commands.size(); ++i) {
        if (commands[i].cmd != cmd_goto) continue;
        const int place = findIndexedLabel(labels, commands[i].target);
        if (place >= 0) places[i] = static_cast<uint16_t>(place);
    }
    return places;
}
