// Room objects: the flags each code fixes, the value rule, the random phase of rupees, the
// flight of arrows and fireballs to the room edges, and the bomb's timetable.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "actors/direction.h"
#include "support/actor_game.h"
#include "support/case_name.h"
#include "world/room_object.h"

namespace {

// ---- construction ----

struct FlagRange {
    // An inclusive range of object codes and the solid and moving flags that each code in it must
    // set.
    int first;
    int last;
    int solid;
    int moving;
};

class ObjectFlags : public testing::TestWithParam<FlagRange> {};

TEST_P(ObjectFlags, EachCodeFixesSolidAndMoving) {
    const FlagRange& range = GetParam();
    // Each code is built at (10, 20), so the flags depend on the code alone.
    for (int code = range.first; code <= range.last; ++code) {
        const RoomObject object(static_cast<uint8_t>(code), 10, 20);
        EXPECT_EQ(object.solid, range.solid) << "code " << code;
        EXPECT_EQ(object.moving, range.moving) << "code " << code;
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryCodeOfARoomFile, ObjectFlags,
    testing::Values(FlagRange{13, 14, 1, 0},   // chests, closed and open
                    FlagRange{15, 16, 1, 0},   // a block; a pressed floor switch
                    FlagRange{17, 17, 0, 0},   // floor switch
                    FlagRange{18, 20, 1, 0},   // blocks
                    FlagRange{21, 21, 0, 0},   // hazard
                    FlagRange{22, 36, 0, 0},   // rupees
                    FlagRange{37, 37, 0, 0},   // key
                    FlagRange{38, 45, 1, 1},   // arrows and fireballs
                    FlagRange{46, 46, 0, 0},   // a thrown bomb never travels
                    FlagRange{47, 49, 1, 1},   // lit bomb, blast
                    FlagRange{51, 54, 1, 1},   // blast
                    FlagRange{55, 55, 1, 0},   // block
                    FlagRange{56, 57, 0, 0},   // levers
                    FlagRange{58, 99, 1, 0})); // blocks

TEST(ObjectConstruction, SetsTheCommonFields) {
    // Fractional coordinates show the position is stored as given; the frame starts equal to the
    // code, and the facing starts up.
    const RoomObject object(ObjectCode::chest, -100.5f, 42.25f);
    EXPECT_EQ(object.alive, 1);
    EXPECT_EQ(object.code, ObjectCode::chest);
    EXPECT_EQ(object.dir, Direction::up);
    EXPECT_EQ(object.frame, ObjectCode::chest);
    EXPECT_EQ(object.depth, 60003u);
    EXPECT_EQ(object.texture, TextureId::basic_room);
    EXPECT_EQ(object.width, 59.0f);
    EXPECT_EQ(object.height, 59.0f);
    EXPECT_EQ(object.x, -100.5f);
    EXPECT_EQ(object.y, 42.25f);
    EXPECT_EQ(object.anim_count, 0);
    EXPECT_EQ(object.trigger, 0);
}

TEST(ObjectConstruction, ABlockBeyondTheFrameTableKeepsItsCodeAsFrame) {
    const RoomObject object(77, 0, 0);
    EXPECT_EQ(object.frame, 77);
}

struct ValueCase {
    int16_t value;
    int alive;
    uint16_t trigger;
};

class ValueRule : public testing::TestWithParam<ValueCase> {};

TEST_P(ValueRule, ANegativeValueMakesASwitchedOffObjectOfThatGroup) {
    const ValueCase& c = GetParam();
    // A negative value gives alive 0 and trigger equal to its magnitude, so -32768 needs the full
    // unsigned 16-bit range. Zero and positive values keep the object alive.
    const RoomObject object(ObjectCode::chest, 0, 0, c.value);
    EXPECT_EQ(object.alive, c.alive);
    EXPECT_EQ(object.trigger, c.trigger);
}

INSTANTIATE_TEST_SUITE_P(Values, ValueRule,
                         testing::Values(ValueCase{0, 1, 0}, ValueCase{5, 1, 5},
                                         ValueCase{32767, 1, 32767}, ValueCase{-1, 0, 1},
                                         ValueCase{-3, 0, 3}, ValueCase{-32768, 0, 32768}));

TEST(RupeePhase, AnInactiveRupeeOfAGroupStartsOnOneOfItsThreeFrames) {
    // An inactive rupee still draws a phase: code 25 may show frame 25, 26 or 27.
    const RoomObject rupee(25, 0, 0, -3);
    EXPECT_EQ(rupee.alive, 0);
    EXPECT_EQ(rupee.trigger, 3);
    EXPECT_GE(rupee.frame, 25);
    EXPECT_LE(rupee.frame, 27);
}

TEST(RupeePhase, SuccessiveRupeesTakeSuccessiveValuesOfTheGenerator) {
    // The first six values of rand() % 3 after seed 0 are recorded, then the same seed is set
    // again before building the rupees.
    std::srand(0);
    std::vector<int> phases;
    for (int i = 0; i < 6; ++i) phases.push_back(std::rand() % 3);

    std::srand(0);
    for (int i = 0; i < 6; ++i) {
        // Codes step by 3 from rupee_first and wrap after five. Alive (value 0) and switched-off
        // (value -2) rupees alternate, and each must use exactly one draw, in the order they are
        // built.
        const uint8_t code = static_cast<uint8_t>(ObjectCode::rupee_first + 3 * (i % 5));
        const RoomObject rupee(code, 0, 0, static_cast<int16_t>(i % 2 == 0 ? 0 : -2));
        EXPECT_EQ(rupee.frame, code + phases[i]) << "rupee " << i;
    }
}

TEST(RupeePhase, NoOtherObjectDrawsFromTheGenerator) {
    std::srand(0);
    const int first = std::rand() % 3;
    std::srand(0);
    // Every non-rupee code from 13 to 99 is built after reseeding. If any of them drew a value,
    // the rupee that follows would not get the first one.
    for (int code = 13; code <= 99; ++code) {
        if (code < ObjectCode::rupee_first || code > ObjectCode::rupee_last) {
            // Built only for the constructor's effect on the generator.
            const RoomObject other(static_cast<uint8_t>(code), 0, 0);
        }
    }
    const RoomObject rupee(ObjectCode::rupee_first, 0, 0);
    EXPECT_EQ(rupee.frame, ObjectCode::rupee_first + first);
}

// ---- flight ----

using ObjectUpdate = ActorGameTest;

// Builds an object and then sets its facing, since construction alone leaves it facing up.
RoomObject madeDuringPlay(uint8_t code, float x, float y, uint8_t dir) {
    RoomObject object(code, x, y);
    object.setDirection(dir);
    return object;
}

TEST_F(ObjectUpdate, AnArrowShotUpAtTheTopEdgeDiesAtOnceButStillMoves) {
    // Starting at 266 is enough for the arrow to die in its first update, yet it still moves 3 to
    // 269 and plays its sound once.
    RoomObject arrow = madeDuringPlay(ObjectCode::arrow + Direction::up, 5, 266, Direction::up);
    arrow.update();
    EXPECT_EQ(arrow.alive, 0);
    EXPECT_EQ(arrow.y, 269.0f);
    EXPECT_EQ(arrow.x, 5.0f);
    EXPECT_EQ(soundsPlayed(), std::vector<int>{snd_link_arrow});
}

TEST_F(ObjectUpdate, AnArrowShotUpFromY200DiesInItsTwentyThirdUpdateAtY266) {
    RoomObject arrow = madeDuringPlay(ObjectCode::arrow + Direction::up, 0, 200, Direction::up);
    // Twenty-two steps of 3 take the arrow from 200 to 266 while it stays alive and silent; the
    // twenty-third step takes it to 269, where it dies.
    for (int update = 1; update <= 22; ++update) {
        arrow.update();
        ASSERT_EQ(arrow.alive, 1) << "update " << update;
        EXPECT_EQ(arrow.y, 200.0f + 3.0f * update);
    }
    EXPECT_EQ(arrow.y, 266.0f);
    EXPECT_TRUE(soundsPlayed().empty());
    arrow.update();
    EXPECT_EQ(arrow.alive, 0);
    EXPECT_EQ(arrow.y, 269.0f);
    EXPECT_EQ(soundsPlayed(), std::vector<int>{snd_link_arrow});
}

struct EdgeCase {
    const char* name;
    uint8_t code;
    float x;
    float y;
    uint8_t dir;
    int alive_after;
    float x_after;
    float y_after;
    // A dead arrow plays snd_link_arrow once, and a fireball dies at an edge without any sound.
    int sounds;  // snd_link_arrow plays once when an arrow dies at an edge; nothing else sounds
};

class RoomEdges : public ObjectUpdate, public testing::WithParamInterface<EdgeCase> {};

TEST_P(RoomEdges, AProjectileDiesOnlyAtAnEdgeItMovesTowards) {
    const EdgeCase& c = GetParam();
    RoomObject object = madeDuringPlay(c.code, c.x, c.y, c.dir);
    object.update();
    EXPECT_EQ(object.alive, c.alive_after);
    EXPECT_EQ(object.x, c.x_after);
    EXPECT_EQ(object.y, c.y_after);
    EXPECT_EQ(soundsPlayed(), std::vector<int>(c.sounds, snd_link_arrow));
}

INSTANTIATE_TEST_SUITE_P(
    Projectiles, RoomEdges,
    testing::Values(
        EdgeCase{"ArrowAtTheBottom", ObjectCode::arrow + 2, 0, -328, Direction::down, 0, 0, -331,
                 1},
        EdgeCase{"ArrowAtTheRight", ObjectCode::arrow + 1, 270, 0, Direction::right, 0, 273, 0, 1},
        EdgeCase{"ArrowAtTheLeft", ObjectCode::arrow + 3, -321, 0, Direction::left, 0, -324, 0, 1},
        EdgeCase{"FireballAtTheTop", ObjectCode::fireball, 0, 300, Direction::up, 0, 0, 303, 0},
        EdgeCase{"FireballAtTheLeft", ObjectCode::fireball + 3, -400, 0, Direction::left, 0,
                 -403, 0, 0},
        EdgeCase{"ArrowBeyondTheTopFlyingDown", ObjectCode::arrow + 2, 0, 300, Direction::down,
                 1, 0, 297, 0},
        EdgeCase{"ArrowBeyondTheBottomFlyingUp", ObjectCode::arrow, 0, -400, Direction::up, 1,
                 0, -397, 0},
        EdgeCase{"FireballBeyondTheRightFlyingLeft", ObjectCode::fireball + 3, 300, 0,
                 Direction::left, 1, 297, 0, 0},
        EdgeCase{"FireballBeyondTheLeftFlyingRight", ObjectCode::fireball + 1, -400, 0,
                 Direction::right, 1, -397, 0, 0},
        EdgeCase{"ArrowJustInsideTheTop", ObjectCode::arrow, 0, 265.5f, Direction::up, 1, 0,
                 268.5f, 0}),
    CaseName());

TEST_F(ObjectUpdate, AnInactiveArrowStaysWhereItIs) {
    // A negative value builds the arrow inactive, and update must not move it.
    RoomObject arrow(ObjectCode::arrow, 0, 0, -2);
    arrow.update();
    EXPECT_EQ(arrow.y, 0.0f);
    EXPECT_EQ(arrow.alive, 0);
}

TEST_F(ObjectUpdate, ObjectsThatNeitherFlyNorBurnAreLeftAlone) {
    // Chest, block, hazard, rupee, key, lever and a high block, all placed at (300, 300) beyond
    // the top and right edges, must stay alive and unchanged.
    for (const uint8_t code : {13, 15, 21, 22, 37, 56, 60}) {
        RoomObject object(code, 300, 300);
        const uint16_t frame = object.frame;
        object.update();
        EXPECT_EQ(object.alive, 1) << int(code);
        EXPECT_EQ(object.frame, frame) << int(code);
        EXPECT_EQ(object.anim_count, 0) << int(code);
    }
}

// ---- the bomb ----

struct BombStage {
    // Counted from 1; the other fields are the frame, the side length and alive right after that
    // update.
    int update;  // the bomb's state right after this update
    int frame;
    float size;
    int alive;
};

class BombTimetable : public ObjectUpdate, public testing::WithParamInterface<BombStage> {};

TEST_P(BombTimetable, AThrownBombBurnsOnItsTimetable) {
    const BombStage& stage = GetParam();
    RoomObject bomb = madeDuringPlay(ObjectCode::bomb, 100, -50, Direction::up);
    for (int update = 1; update <= stage.update; ++update) bomb.update();
    EXPECT_EQ(bomb.frame, stage.frame);
    EXPECT_EQ(bomb.width, stage.size);
    EXPECT_EQ(bomb.height, stage.size);
    EXPECT_EQ(bomb.alive, stage.alive);
    // The blast grows about the bomb's centre, and the bomb itself never travels.
    const float shift = (stage.size - 59.0f) / 2.0f;
    EXPECT_EQ(bomb.x, 100.0f - shift);
    EXPECT_EQ(bomb.y, -50.0f - shift);
    // The one sound of a bomb: its lit frame turning into the blast, at update 160.
    EXPECT_EQ(soundsPlayed(), std::vector<int>(stage.update >= 160 ? 1 : 0, snd_splosion));
}

INSTANTIATE_TEST_SUITE_P(
    Updates, BombTimetable,
    testing::Values(BombStage{1, 46, 59, 1}, BombStage{119, 46, 59, 1}, BombStage{120, 47, 59, 1},
                    BombStage{159, 47, 59, 1}, BombStage{160, 48, 59, 1},
                    BombStage{169, 48, 59, 1}, BombStage{170, 49, 74, 1},
                    BombStage{180, 50, 89, 1}, BombStage{190, 51, 104, 1},
                    BombStage{200, 52, 119, 1}, BombStage{210, 53, 134, 1},
                    BombStage{220, 54, 149, 1}, BombStage{221, 54, 149, 0}));

struct HopCase {
    int update;
    // Expected height above the start after that many updates, compared to within 1e-4.
    double rise;  // above the starting height
};

class SidewaysHop : public ObjectUpdate, public testing::WithParamInterface<HopCase> {};

TEST_P(SidewaysHop, ABombThrownRightOrLeftHopsButDoesNotTravel) {
    for (const uint8_t dir : {Direction::right, Direction::left}) {
        RoomObject bomb = madeDuringPlay(ObjectCode::bomb, 30, 10, dir);
        for (int update = 1; update <= GetParam().update; ++update) bomb.update();
        EXPECT_NEAR(bomb.y, 10.0 + GetParam().rise, 1e-4) << "dir " << int(dir);
        EXPECT_EQ(bomb.x, 30.0f);
    }
}

// The hop rises to 40.8, holds there from update 59 to update 69, then settles 9.6 above the
// start, where it still sits at update 160.
INSTANTIATE_TEST_SUITE_P(Updates, SidewaysHop,
                         testing::Values(HopCase{1, 1.2}, HopCase{9, 10.8}, HopCase{59, 40.8},
                                         HopCase{69, 40.8}, HopCase{120, 9.6},
                                         HopCase{160, 9.6}));

TEST_F(ObjectUpdate, TheHopHoldsItsHeightFromUpdate59To69) {
    RoomObject bomb = madeDuringPlay(ObjectCode::bomb, 0, 0, Direction::right);
    for (int update = 1; update <= 59; ++update) bomb.update();
    const float top = bomb.y;
    for (int update = 60; update <= 69; ++update) {
        bomb.update();
        EXPECT_EQ(bomb.y, top) << "update " << update;
    }
}

TEST_F(ObjectUpdate, ABombThrownUpOrDownNeitherMovesNorHops) {
    for (const uint8_t dir : {Direction::up, Direction::down}) {
        RoomObject bomb = madeDuringPlay(ObjectCode::bomb, 30, 10, dir);
        // A bomb thrown up or down holds its place through all 159 updates before the blast.
        for (int update = 1; update <= 159; ++update) {
            bomb.update();
            ASSERT_EQ(bomb.y, 10.0f) << "update " << update;
            ASSERT_EQ(bomb.x, 30.0f) << "update " << update;
        }
    }
}

TEST_F(ObjectUpdate, ABombBeyondAnEdgeKeepsBurning) {
    // A thrown bomb at y 300, beyond the top edge, is not killed there the way an arrow would be;
    // it lives through update 220 and dies at update 221, as on the timetable.
    RoomObject bomb = madeDuringPlay(ObjectCode::bomb, 0, 300, Direction::up);
    for (int update = 1; update <= 220; ++update) {
        bomb.update();
        ASSERT_EQ(bomb.alive, 1) << "update " << update;
    }
    EXPECT_EQ(bomb.frame, 54);
    EXPECT_EQ(soundsPlayed(), std::vector<int>{snd_splosion});
    bomb.update();
    EXPECT_EQ(bomb.alive, 0);
}

TEST_F(ObjectUpdate, ALitBombFromARoomFileTravelsUpAtOneAndAHalfUntilItsBlast) {
    // A lit bomb from a room file rises 1.5 per update and turns into the blast at update 40.
    // Those are the same 40 updates a thrown bomb spends on frame 47 (updates 120 to 159).
    RoomObject bomb(ObjectCode::bomb_lit, 0, 0);
    for (int update = 1; update <= 39; ++update) bomb.update();
    EXPECT_EQ(bomb.y, 1.5f * 39);
    EXPECT_EQ(bomb.frame, 47);
    EXPECT_TRUE(soundsPlayed().empty());
    bomb.update();
    EXPECT_EQ(bomb.frame, 48);
    EXPECT_EQ(bomb.y, 1.5f * 40);
    EXPECT_EQ(soundsPlayed(), std::vector<int>{snd_splosion});
    bomb.update();
    EXPECT_EQ(bomb.y, 1.5f * 40);  // the blast stands still
}

TEST_F(ObjectUpdate, ALitBombAtAnEdgeStopsAndStaysAlive) {
    // At y 270 the lit bomb neither rises nor dies; it still turns into the blast after 40
    // updates.
    RoomObject bomb(ObjectCode::bomb_lit, 0, 270);
    for (int update = 1; update <= 40; ++update) {
        bomb.update();
        ASSERT_EQ(bomb.alive, 1);
        ASSERT_EQ(bomb.y, 270.0f);
    }
    EXPECT_EQ(bomb.frame, 48);
}

TEST_F(ObjectUpdate, ABlastFromARoomFileStartsAtItsOwnStage) {
    // A blast from the file starts at its own frame. The last blast frame dies on the first
    // update, and the first one takes 60 updates to reach frame 54, as a thrown bomb does from
    // update 160 to 220.
    RoomObject last(ObjectCode::blast_last, 0, 0);
    last.update();
    EXPECT_EQ(last.alive, 0);

    RoomObject first(ObjectCode::blast_first, 0, 0);
    for (int update = 1; update <= 60; ++update) first.update();
    EXPECT_EQ(first.frame, 54);
    EXPECT_EQ(first.width, 149.0f);
    EXPECT_EQ(first.alive, 1);
    first.update();
    EXPECT_EQ(first.alive, 0);
}

}  // namespace
