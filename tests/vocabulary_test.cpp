// The script vocabulary: kinds and conditions compared whole, commands by prefix.
#include <gtest/gtest.h>

#include "scripts/assets.h"
#include "scripts/vocabulary.h"

namespace {

// A text and the code its lookup should return; −1 is the result for text that matches no word.
struct Lookup {
    const char* text;
    int code;
};

class CommandWords : public testing::TestWithParam<Lookup> {};

// Several words give one command, e.g. "walking", "runner" and "movement" all give cmd_move.
// Matching is case-sensitive and starts at the first character: "Move l1 3" and " move l1 3" give
// −1, as do the empty text, "# text" and the label "top:", while "loop:" gives cmd_goto.
TEST_P(CommandWords, MatchTheFirstKeywordTheTextBeginsWith) {
    EXPECT_EQ(lookupCommand(GetParam().text), GetParam().code) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Vocabulary, CommandWords,
    testing::Values(Lookup{"swing l1", cmd_attack}, Lookup{"heavy l1", cmd_warhammer},
                    Lookup{"warhammer l1", cmd_warhammer}, Lookup{"bomb l1", cmd_throw},
                    Lookup{"walking l2 5", cmd_move}, Lookup{"runner l2 4", cmd_move},
                    Lookup{"movement l1 3", cmd_move}, Lookup{"waiting l2", cmd_wait},
                    Lookup{"pause l1", cmd_wait}, Lookup{"pass l1", cmd_skip},
                    Lookup{"select l1 regular", cmd_select}, Lookup{"loop:", cmd_goto},
                    Lookup{"clockwise l1", cmd_right}, Lookup{"kill l1", cmd_death},
                    Lookup{"cast l1", cmd_shoot}, Lookup{"push l1", cmd_activate},
                    Lookup{"toss l1", cmd_throw}, Lookup{"ccw l1", cmd_left},
                    Lookup{"", -1}, Lookup{"# text", -1}, Lookup{"top:", -1},
                    Lookup{"Move l1 3", -1}, Lookup{" move l1 3", -1}));

class LinkTypeWords : public testing::TestWithParam<Lookup> {};

// A link type must equal a listed word exactly: "archers", with extra letters, and "arch", a
// shortened word, both give −1, while each type accepts more than one word, such as "arrow" and
// "ranged" for archer.
TEST_P(LinkTypeWords, AreComparedWhole) {
    EXPECT_EQ(lookupLinkType(GetParam().text), GetParam().code) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Vocabulary, LinkTypeWords,
    testing::Values(Lookup{"regular", LinkType::regular}, Lookup{"default", LinkType::regular},
                    Lookup{"arrow", LinkType::archer}, Lookup{"ranged", LinkType::archer},
                    Lookup{"warhammer", LinkType::heavy}, Lookup{"big", LinkType::heavy},
                    Lookup{"bomb", LinkType::bomb}, Lookup{"demo", LinkType::bomb},
                    Lookup{"light", LinkType::navi}, Lookup{"scout", LinkType::navi},
                    Lookup{"archers", -1}, Lookup{"arch", -1}, Lookup{"", -1}));

class ConditionWords : public testing::TestWithParam<Lookup> {};

// Conditions are compared whole as well: "blocked" with a leading or trailing space and the
// shortened "block" give −1, while "obstructed" gives Condition::blocked.
TEST_P(ConditionWords, AreComparedWhole) {
    EXPECT_EQ(lookupCondition(GetParam().text), GetParam().code) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Vocabulary, ConditionWords,
    testing::Values(Lookup{"always", Condition::always}, Lookup{"false", Condition::never},
                    Lookup{"free", Condition::ready}, Lookup{"active", Condition::alive},
                    Lookup{"inactive", Condition::dead}, Lookup{"damaged", Condition::damage},
                    Lookup{"contact", Condition::hit}, Lookup{"scored", Condition::score},
                    Lookup{"leading", Condition::winning}, Lookup{"trailing", Condition::losing},
                    Lookup{"obstructed", Condition::blocked},
                    Lookup{"gatherable", Condition::collectible},
                    Lookup{"activatable", Condition::interactive},
                    Lookup{"movable", Condition::pushable}, Lookup{"blocked ", -1},
                    Lookup{" blocked", -1}, Lookup{"block", -1}));

// The name tables are indexed by code, and entry 0 of a row is the name shown, e.g. "navi" for
// LinkType::navi, whose lookup words tested above are "light" and "scout".
TEST(Vocabulary, DisplayNamesAreTheFirstWordOfEachRow) {
    EXPECT_STREQ(command_names[cmd_death][0], "death");
    EXPECT_STREQ(condition_names[Condition::always][0], "always");
    EXPECT_STREQ(link_type_names[LinkType::navi][0], "navi");
}

// The sound and sprite tables are indexed by their enum codes and hold relative paths;
// snd_shoot_fire and snd_shoot_fire_2 both name audio/shootFire.wav.
TEST(AssetLists, SlotsFifteenAndEighteenShareOneFile) {
    EXPECT_STREQ(sound_files[snd_shoot_fire], "audio/shootFire.wav");
    EXPECT_STREQ(sound_files[snd_shoot_fire_2], "audio/shootFire.wav");
    EXPECT_STREQ(sound_files[snd_hammer_hit], "audio/hammerHit.wav");
    EXPECT_STREQ(sprite_files[TextureId::navi], "sprites/navi.png");
    EXPECT_STREQ(sprite_files[TextureId::basic_room], "sprites/basic_room.png");
}

}  // namespace
