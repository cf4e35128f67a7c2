// The default match played without a window, as the fast state plays it: it must come to the
// same end every time (a digest of scores, links and rooms compared with a recorded value),
// it must be a real match (every team scores, links and enemies fight and some die), and a
// reset in the middle must start the very same match again.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "support/match_runner.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

constexpr int match_ticks = 18000;  // five minutes at one tick a frame

// Recorded from a run of the default files; a change of the game's rules or of the default
// files changes it, and then it is recorded anew after checking that the match still plays.
constexpr uint64_t default_match_digest = 0xe8296397b431a91bull;

struct MatchSummary {
    int scores[team_count] = {};
    int links[team_count] = {};
    int enemies_alive = 0;
    int enemies_listed = 0;
    int rupees_alive = 0;
    int chests_open = 0;
};

MatchSummary summarise(const Game& g) {
    MatchSummary summary;
    for (int t = 0; t < team_count; ++t) {
        summary.scores[t] = g.teams[t].score;
        summary.links[t] = g.teams[t].link_count;
    }
    for (const auto& row : g.map.rooms) {
        for (const Room& room : row) {
            for (const Enemy& enemy : room.enemies) {
                summary.enemies_listed += 1;
                summary.enemies_alive += enemy.alive;
            }
            for (const RoomObject& object : room.objects) {
                if (object.alive && object.code >= ObjectCode::rupee_first &&
                    object.code <= ObjectCode::rupee_last) {
                    summary.rupees_alive += 1;
                }
                if (object.code == ObjectCode::chest_open) summary.chests_open += 1;
            }
        }
    }
    return summary;
}

std::string describe(const MatchSummary& s) {
    char text[256];
    std::snprintf(text, sizeof text,
                  "scores %d %d %d %d, links %d %d %d %d, enemies %d alive of %d listed, "
                  "rupees %d, open chests %d",
                  s.scores[0], s.scores[1], s.scores[2], s.scores[3], s.links[0], s.links[1],
                  s.links[2], s.links[3], s.enemies_alive, s.enemies_listed, s.rupees_alive,
                  s.chests_open);
    return text;
}

class GoldenMatch : public testing::Test {
protected:
    void SetUp() override { dir_.copyGameDir(); }
    TempDir dir_;
};

TEST_F(GoldenMatch, TheDefaultMatchEndsAtTimeOverWithTheRecordedDigest) {
    MatchRunner match(dir_.path(), {"default.quf"});
    EXPECT_EQ(match.play(match_ticks + 1), match_ticks);
    EXPECT_EQ(match.game().status.state, GameState::time_over);
    EXPECT_EQ(match.game().status.time_left, 0.0f);
    const uint64_t digest = matchDigest(match.game());
    EXPECT_EQ(digest, default_match_digest)
        << "digest " << std::hex << digest << ": " << describe(summarise(match.game()));
}

TEST_F(GoldenMatch, TheDefaultMatchIsARealMatch) {
    MatchRunner match(dir_.path(), {"default.quf"});
    const MatchSummary start = summarise(match.game());
    match.play(match_ticks);
    const MatchSummary end = summarise(match.game());
    SCOPED_TRACE("start: " + describe(start) + "; end: " + describe(end));
    for (int t = 0; t < team_count; ++t) {
        EXPECT_GT(end.scores[t], 0) << "team " << t << " scored nothing";
    }
    int links_lost = 0;
    for (int t = 0; t < team_count; ++t) links_lost += start.links[t] - end.links[t];
    EXPECT_GT(links_lost, 0) << "no link died";
    EXPECT_LT(end.enemies_listed, start.enemies_listed) << "no enemy was killed";
    EXPECT_LT(end.rupees_alive, start.rupees_alive) << "no gem was collected";
    EXPECT_GT(end.chests_open, start.chests_open) << "no chest was opened";
}

// A label or goto target as far as it is stored.
std::string storedLabel(const char* label) {
    return std::string(label, strnlen(label, label_length));
}

// Field by field: the record's padding bytes are not part of the command.
void expectSameCommand(const Command& now, const Command& before, const std::string& where) {
    SCOPED_TRACE(where);
    EXPECT_EQ(storedLabel(now.label), storedLabel(before.label));
    EXPECT_EQ(storedLabel(now.target), storedLabel(before.target));
    EXPECT_EQ(now.has_label, before.has_label);
    EXPECT_EQ(now.negate, before.negate);
    EXPECT_EQ(now.has_pred, before.has_pred);
    EXPECT_EQ(now.pred_has_link, before.pred_has_link);
    EXPECT_EQ(now.has_link, before.has_link);
    EXPECT_EQ(now.pred, before.pred);
    EXPECT_EQ(now.pred_link, before.pred_link);
    EXPECT_EQ(now.link, before.link);
    EXPECT_EQ(now.cmd, before.cmd);
    EXPECT_EQ(now.line, before.line);
    EXPECT_EQ(now.opts[0], before.opts[0]);
    EXPECT_EQ(now.opts[1], before.opts[1]);
}

TEST_F(GoldenMatch, AResetInTheMiddleStartsTheSameMatchAgain) {
    MatchRunner match(dir_.path(), {"default.quf"});
    const std::vector<std::vector<Command>> scripts_at_start = match.game().enemy_scripts;
    match.play(500);
    const uint64_t digest_at_500 = matchDigest(match.game());
    match.play(2500);
    match.game().status.state = GameState::reset;
    match.game().reset();
    EXPECT_EQ(match.game().status.state, GameState::ready);
    ASSERT_EQ(match.game().enemy_scripts.size(), scripts_at_start.size());
    for (size_t e = 0; e < scripts_at_start.size(); ++e) {
        ASSERT_EQ(match.game().enemy_scripts[e].size(), scripts_at_start[e].size());
        for (size_t i = 0; i < scripts_at_start[e].size(); ++i) {
            const Command& now = match.game().enemy_scripts[e][i];
            const Command& before = scripts_at_start[e][i];
            expectSameCommand(now, before,
                              "script " + std::to_string(e) + " line " + std::to_string(i));
        }
    }
    match.play(500);
    EXPECT_EQ(matchDigest(match.game()), digest_at_500);
}

// The sample team files, four different programs, play a whole match against each other.
TEST_F(GoldenMatch, TheFourSampleTeamsPlayAWholeMatchAndAllScore) {
    MatchRunner match(dir_.path(),
                      {"default.quf", "gatherers.quf", "archers.quf", "demolition.quf"});
    EXPECT_EQ(match.play(match_ticks + 1), match_ticks);
    for (int t = 0; t < team_count; ++t) {
        EXPECT_GT(match.game().teams[t].score, 0) << "team " << t;
    }
    EXPECT_EQ(match.game().teams[1].name, "gatherers");
    EXPECT_EQ(match.game().teams[3].name, "demolition");
}

}  // namespace
