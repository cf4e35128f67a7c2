// The label index, the duplicate-label search and the goto places against the plain scans they
// stand for: random lists of labels and gotos, random team files as compiled, every list of the
// sample teams and enemies before and after a reset, and a link's jump to a label that stands
// on another link's line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "scripts/command.h"
#include "scripts/label_index.h"
#include "scripts/vocabulary.h"
#include "support/command_file_fixture.h"
#include "support/match_runner.h"
#include "support/temp_dir.h"

namespace {

// The duplicate search as the compilers made it before the index, kept as the reference: every
// labelled command against every other, the later command of the first pair found.
int plainDuplicateLabel(const std::vector<Command>& commands) {
    for (std::size_t i = 0; i < commands.size(); ++i) {
        if (!commands[i].has_label) continue;
        for (std::size_t j = 0; j < commands.size(); ++j) {
            if (j == i || !commands[j].has_label) continue;
            if (sameLabel(commands[i].label, commands[j].label)) return static_cast<int>(j);
        }
    }
    return -1;
}

int plainFind(const std::vector<Command>& commands, const char* label) {
    return findLabel(commands.data(), commands.size(), label);
}

// ---------------------------------------------------------------------------------------
// Random lists: few names, so that labels repeat often; names that are one in their first 16
// characters and names that part only at the 16th; characters left behind the NUL.

// Names as a script spells them, before they are cut to 16 characters.
const std::vector<std::string> spellings = {
    "a",
    "b",
    "ab",
    "ba",
    "loop",
    "abcdefghijklmnop",     // 16 characters
    "abcdefghijklmnopq",    // the same once cut
    "abcdefghijklmnopxyz",  // the same once cut
    "abcdefghijklmnoq",     // parts at the 16th
    "abcdefghijklmno",      // a prefix of them
};

class RandomLists {
public:
    explicit RandomLists(unsigned seed) : random_(seed) {}

    // A list of up to max_length commands, labelled and gotos at random, from a few names.
    std::vector<Command> list(int max_length) {
        names_.clear();
        const int name_count = 1 + pick(static_cast<int>(spellings.size()));
        for (int n = 0; n < name_count; ++n) {
            names_.push_back(spellings[pick(static_cast<int>(spellings.size()))]);
        }
        std::vector<Command> commands(pick(max_length + 1));
        for (Command& command : commands) fill(command);
        return commands;
    }

    // A name of the last list, or one it never uses.
    const std::string& name(int n) const {
        return n < static_cast<int>(names_.size()) ? names_[n] : absent_;
    }
    int nameCount() const { return static_cast<int>(names_.size()) + 1; }

    // The stored form of a name: its first 16 characters, and at random stray characters after
    // the NUL that ends it and in the record's last byte, which no comparison reads.
    void store(char (&to)[label_length + 1], const std::string& spelling) {
        std::memset(to, 0, sizeof to);
        std::strncpy(to, spelling.c_str(), label_length);
        if (pick(4) != 0) return;
        for (std::size_t i = std::min<std::size_t>(spelling.size() + 1, label_length);
             i <= label_length; ++i) {
            to[i] = static_cast<char>('p' + pick(8));
        }
    }

private:
    void fill(Command& command) {
        command.cmd = static_cast<uint8_t>(pick(3) == 0 ? cmd_goto : cmd_wait);
        const bool labelled = pick(2) == 0;
        // An unlabelled command may still hold characters in its label: they never count.
        if (labelled || pick(8) == 0) store(command.label, name(pick(nameCount() - 1)));
        command.has_label = labelled ? 1 : 0;
        if (command.cmd == cmd_goto) {
            store(command.target, name(pick(nameCount())));
            command.opts[0] = static_cast<uint16_t>(pick(4));
        }
    }

    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

    std::mt19937 random_;
    std::vector<std::string> names_;
    std::string absent_ = "nowhere";
};

void expectSameAsThePlainScans(std::vector<Command> commands, const RandomLists& lists) {
    EXPECT_EQ(findDuplicateLabel(commands), plainDuplicateLabel(commands));
    const LabelIndex labels = indexFirstLabels(commands);
    for (int n = 0; n < lists.nameCount(); ++n) {
        char name[label_length + 1] = {};
        std::strncpy(name, lists.name(n).c_str(), label_length);
        EXPECT_EQ(findIndexedLabel(labels, name), plainFind(commands, name)) << name;
    }
    const std::vector<uint16_t> places = gotoPlaces(commands);
    ASSERT_EQ(places.size(), commands.size()) << "one place per command";
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const Command& jump = commands[i];
        if (jump.cmd != cmd_goto) {
            EXPECT_EQ(places[i], 0) << "only gotos get a place";
            continue;
        }
        const int first = plainFind(commands, jump.target);
        EXPECT_EQ(gotoPlace(commands.data(), commands.size(), jump, places[i]), first) << i;
        EXPECT_EQ(places[i], first >= 0 ? first : 0) << i;
    }
}

TEST(LabelIndex, AnswersAsThePlainScansOnRandomLists) {
    RandomLists lists(20);
    for (int round = 0; round < 3000; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::vector<Command> commands = lists.list(round % 10 == 0 ? 400 : 12);
        expectSameAsThePlainScans(commands, lists);
        if (HasFailure()) return;
    }
}

// ---------------------------------------------------------------------------------------
// Every goto of every list the links and enemies run holds the place of the first command of
// its label, as compiled and after a reset.

// Whether every goto of the list jumps, from the places kept for the list, where the plain scan
// goes, and to a command there.
void expectEveryGotoFindsItsFirstLabel(const std::vector<Command>& commands,
                                       const std::vector<uint16_t>& places,
                                       const std::string& where, int& gotos) {
    ASSERT_EQ(places.size(), commands.size()) << where << ": one place per command";
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const Command& jump = commands[i];
        if (jump.cmd != cmd_goto) continue;
        const int first = plainFind(commands, jump.target);
        EXPECT_GE(first, 0) << where << " command " << i << ": every label reaches every list";
        EXPECT_EQ(gotoPlace(commands.data(), commands.size(), jump, places[i]), first)
            << where << " command " << i;
        ++gotos;
    }
}

// A link's list as the interpreter jumps in it: by the places kept beside it, while the gotos
// themselves hold 0.
void expectEveryGotoOfTheLinkFindsItsFirstLabel(const Link& link, const std::string& where,
                                                int& gotos) {
    expectEveryGotoFindsItsFirstLabel(link.commands, link.goto_places, where, gotos);
    for (std::size_t i = 0; i < link.commands.size(); ++i) {
        if (link.commands[i].cmd != cmd_goto) continue;
        EXPECT_EQ(link.commands[i].opts[0], 0) << where << " command " << i;
    }
}

// An enemy script as the interpreter jumps in it: by the target index in each goto.
void expectEveryGotoOfTheScriptFindsItsFirstLabel(const std::vector<Command>& script,
                                                  const std::string& where, int& gotos) {
    std::vector<uint16_t> places;
    for (const Command& command : script) places.push_back(command.opts[0]);
    expectEveryGotoFindsItsFirstLabel(script, places, where, gotos);
}

// Checks the lists of every link and enemy kind of the game; returns the gotos checked.
int expectEveryListFindsItsLabels(const Game& g) {
    int gotos = 0;
    for (int t = 0; t < team_count; ++t) {
        for (const Link& link : g.teams[t].links) {
            expectEveryGotoOfTheLinkFindsItsFirstLabel(
                link, "team " + std::to_string(t) + " link " + std::to_string(link.id), gotos);
        }
    }
    for (std::size_t e = 0; e < g.enemy_scripts.size(); ++e) {
        expectEveryGotoOfTheScriptFindsItsFirstLabel(g.enemy_scripts[e],
                                                     "enemy kind " + std::to_string(e), gotos);
    }
    return gotos;
}

TEST(GotoPlaces, EveryListOfTheSampleTeamsAndEnemiesHoldsThemAlsoAfterAReset) {
    TempDir dir;
    dir.copyGameDir();
    MatchRunner match(dir.path(),
                      {"default.quf", "gatherers.quf", "archers.quf", "demolition.quf"});
    EXPECT_GT(expectEveryListFindsItsLabels(match.game()), 0);
    match.play(600);
    match.game().reset();
    EXPECT_GT(expectEveryListFindsItsLabels(match.game()), 0);
}

// A random valid team file: up to four links, commands for one link or for all, labels that are
// unique in their first 16 characters though written longer, and gotos to any of them, for
// every link or under one link's condition.
std::string randomTeamFile(std::mt19937& random) {
    auto pick = [&random](int count) {
        return std::uniform_int_distribution<int>(0, count - 1)(random);
    };
    static const char* const kinds[] = {"regular", "archer", "heavy", "bomb", "navi"};
    static const char* const actions[] = {"wait", "left", "right", "attack", "move"};
    const int link_count = 1 + pick(4);
    std::string text;
    for (int id = 1; id <= link_count; ++id) {
        text += "select l" + std::to_string(id) + " " + kinds[pick(5)] + "\n";
    }
    const int command_count = 1 + pick(40);
    std::vector<std::string> labels;
    std::vector<std::string> lines;
    for (int c = 0; c < command_count; ++c) {
        std::string line;
        if (pick(2) == 0) {
            labels.push_back("k" + std::to_string(c) +
                             (pick(2) == 0 ? "_padded_past_sixteen" : ""));
            line = labels.back() + ": ";
        }
        const std::string link = " l" + std::to_string(1 + pick(link_count));
        if (pick(4) == 0) {
            if (pick(2) == 0) line += "if" + link + ".hit, ";
            line += "goto @";  // its target is drawn once every label is known
        } else {
            const std::string action = actions[pick(5)];
            line +=
                (pick(3) == 0 ? "if l" + std::to_string(1 + pick(link_count)) + ".blocked, " : "") +
                action + link + (action == "move" ? " 1" : "");
        }
        lines.push_back(line);
    }
    if (labels.empty()) {
        labels.push_back("k_end");
        lines.push_back("k_end: wait l1");
    }
    for (std::string& line : lines) {
        const std::size_t at = line.find('@');
        if (at != std::string::npos)
            line.replace(at, 1, labels[pick(static_cast<int>(labels.size()))]);
        text += line + "\n";
    }
    return text;
}

using CompiledRandomTeam = CompiledTeamFile;

TEST_F(CompiledRandomTeam, EachLinksGotosAndTheTeamsFindTheFirstCommandOfTheirLabel) {
    std::mt19937 random(7);
    int gotos = 0;
    for (int round = 0; round < 60; ++round) {
        const std::string file = randomTeamFile(random);
        SCOPED_TRACE(file);
        const Team& team = compile(file);
        for (const Link& link : team.links) {
            expectEveryGotoOfTheLinkFindsItsFirstLabel(link, "link " + std::to_string(link.id),
                                                       gotos);
        }
        for (const Command& jump : team.commands) {
            if (jump.cmd == cmd_goto) {
                EXPECT_EQ(jump.opts[0], plainFind(team.commands, jump.target));
            }
        }
        if (HasFailure()) return;
    }
    EXPECT_GT(gotos, 100);
}

// ---------------------------------------------------------------------------------------
// A link that jumps to a label standing on another link's line jumps to the placeholder of its
// own list, and again so after a reset.

// Link 1's list: wait, the placeholder of "top", the goto (to 1). Link 2's: wait, wait, the
// left of "top", the goto (to 2). The team's list has "top" at 3.
const char* const placeholder_jump =
    "select l1 regular\nselect l2 archer\n"
    "wait l2\nwait l2\nwait l1\ntop: left l2\ngoto top\n";

// The pc of each of team 0's two links after each of the first ticks.
std::vector<std::vector<int>> pcsOverTicks(MatchRunner& match, int ticks) {
    std::vector<std::vector<int>> pcs;
    for (int i = 0; i < ticks; ++i) {
        match.tick();
        const Team& team = match.game().teams[0];
        pcs.push_back({team.links[0].pc, team.links[1].pc});
    }
    return pcs;
}

TEST(GotoPlaces, ALinkJumpsToThePlaceholderOfALabelOnAnotherLinksLineAlsoAfterAReset) {
    CommandFileDir dir;
    dir.write("t.quf", placeholder_jump);
    MatchRunner match(dir.path(), {"t.quf"});
    const Team& team = match.game().teams[0];
    ASSERT_EQ(team.links.size(), 2u);
    EXPECT_EQ(team.commands[4].opts[0], 3);
    EXPECT_EQ(team.links[0].goto_places.back(), 1);
    EXPECT_EQ(team.links[1].goto_places.back(), 2);
    EXPECT_EQ(team.links[0].commands.back().opts[0], 0);
    EXPECT_EQ(team.links[1].commands.back().opts[0], 0);
    const std::vector<std::vector<int>> pcs = pcsOverTicks(match, 200);
    // Link 1: its wait ends after 61 ticks, the placeholder passes in one, the goto jumps back
    // to the placeholder, and so on. Link 2: two waits, the left, the goto back to its left.
    EXPECT_EQ(pcs[60], (std::vector<int>{1, 1}));
    EXPECT_EQ(pcs[61], (std::vector<int>{2, 1}));
    EXPECT_EQ(pcs[62], (std::vector<int>{1, 1}));
    EXPECT_EQ(pcs[63], (std::vector<int>{2, 1}));
    EXPECT_EQ(pcs[121], (std::vector<int>{2, 2}));
    EXPECT_EQ(pcs[182], (std::vector<int>{1, 3}));
    EXPECT_EQ(pcs[183], (std::vector<int>{2, 2}));
    match.game().reset();
    EXPECT_EQ(pcsOverTicks(match, 200), pcs);
}

}  // namespace
