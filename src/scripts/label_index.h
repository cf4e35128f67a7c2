// The labels of a command list found without a scan: the first labelled command of each label,
// the first label that a later command repeats, and the place that each goto of a list jumps
// to. The compilers' goto and duplicate checks and the links' goto places rest on them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "scripts/command.h"

// A label as labels compare (sameLabel): its characters before the first NUL, at most
// label_length of them. The view points into the label's own characters.
std::string_view labelKey(const char* label);

// For each label of a list, the index of the first labelled command that carries it. The keys
// point into the commands' labels: the list must outlive the index and keep its storage.
using LabelIndex = std::unordered_map<std::string_view, std::size_t>;

// The index of the list's labels, made in one pass.
LabelIndex indexFirstLabels(const std::vector<Command>& commands);

// Index of the first labelled command whose label is label, or -1 when none is: what
// findLabel answers over the indexed list.
int findIndexedLabel(const LabelIndex& labels, const char* label);

// Index of the later command of the first pair that shares a label, or -1. Taking the labelled
// commands in list order, the first one that has a twin is the earliest occurrence of its
// label; the answer is that label's second occurrence (with labels a, b, b, a: the second a).
int findDuplicateLabel(const std::vector<Command>& commands);

// The places of a list's jumps, one per command: for a goto, the index of the first labelled
// command of that same list that carries its target, cut to 16 bits as a pc is; 0 for every
// other command, and for a goto whose target the list lacks. A link keeps them beside its own
// list (Link::goto_places), so that gotoPlace finds a goto's command without a search.
std::vector<uint16_t> gotoPlaces(const std::vector<Command>& commands);
