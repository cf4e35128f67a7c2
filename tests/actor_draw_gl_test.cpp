// Drawing links, enemies and room objects, checked call by call on the recorded OpenGL calls:
// the bound sheet, one quad batch, the corners at the thing's own size, the depth, the texture
// corners of the frame, the mirror of a link facing right, and the rupee animation.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/direction.h"
#include "actors/enemy.h"
#include "actors/link.h"
#include "scripts/vocabulary.h"
#include "support/actor_game.h"
#include "support/gl_recorder.h"
#include "world/room_object.h"

namespace {

// The constructor empties the recorder, so each test sees only the calls it makes itself.
class ActorDraw : public ActorGameTest {
protected:
    ActorDraw() { clearGlCalls(); }
};

// The frame a quad shows, read from its bottom-left texture corner (unmirrored).
int frameShown(const RecordedQuad& quad) { return fakeFrameAt(quad[0].s); }

// The names of the calls, in order.
std::vector<std::string> callNames() {
    std::vector<std::string> names;
    for (const GlCall& call : glCalls()) names.push_back(call.name);
    return names;
}

// The exact calls of one draw: one bind, one batch, then four texture-corner and vertex pairs,
// then the end of the batch.
const std::vector<std::string> one_quad = {
    "glBindTexture", "glBegin",      "glTexCoord2d", "glVertex3f",   "glTexCoord2d",
    "glVertex3f",    "glTexCoord2d", "glVertex3f",   "glTexCoord2d", "glVertex3f",
    "glEnd"};

// Corners run counter-clockwise from bottom-left; v1 goes with the bottom and v0 with the top.
// Mirroring swaps u0 and u1 between left and right. Positions are compared exactly, texture
// coordinates with float tolerance.
void expectQuad(const RecordedQuad& quad, double left, double bottom, double right, double top,
                double depth, const FakeCorners& c, bool mirrored = false) {
    // A fatal check, so the indexing below never reads past a short quad.
    ASSERT_EQ(quad.size(), 4u);
    const double u_left = mirrored ? c.u1 : c.u0;
    const double u_right = mirrored ? c.u0 : c.u1;
    const RecordedVertex expected[4] = {{left, bottom, depth, u_left, c.v1},
                                        {right, bottom, depth, u_right, c.v1},
                                        {right, top, depth, u_right, c.v0},
                                        {left, top, depth, u_left, c.v0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(quad[i].x, expected[i].x) << "corner " << i;
        EXPECT_EQ(quad[i].y, expected[i].y) << "corner " << i;
        EXPECT_EQ(quad[i].z, expected[i].z) << "corner " << i;
        EXPECT_FLOAT_EQ(quad[i].s, expected[i].s) << "corner " << i;
        EXPECT_FLOAT_EQ(quad[i].t, expected[i].t) << "corner " << i;
    }
}

// Exactly one bind, to GL_TEXTURE_2D with the recorder's name for slot, and exactly one glBegin of
// GL_QUADS: a single batch for the whole thing drawn.
void expectBoundSheetAndQuads(uint8_t slot) {
    const std::vector<GlCall> binds = glCallsNamed("glBindTexture");
    ASSERT_EQ(binds.size(), 1u);
    EXPECT_EQ(binds[0].args[0], GL_TEXTURE_2D);
    EXPECT_EQ(binds[0].args[1], fake_texture_base + slot);
    const std::vector<GlCall> begins = glCallsNamed("glBegin");
    ASSERT_EQ(begins.size(), 1u);
    EXPECT_EQ(begins[0].args[0], GL_QUADS);
}

// ---- links ----

TEST_F(ActorDraw, ALinkIsOneQuadAtItsPositionSizeAndDepth) {
    // The link is 58 × 64 at depth 60002: -25 + 58 = 33 and 10.5 + 64 = 74.5.
    Link link(LinkType::regular, 1, 1, 3, 3);  // purple, facing up on frame 60
    link.x = -25;
    link.y = 10.5f;
    link.draw();
    EXPECT_EQ(callNames(), one_quad);
    expectBoundSheetAndQuads(TextureId::purple_link);
    expectQuad(recordedQuads().at(0), -25, 10.5, 33, 74.5, 60002, fakeCorners(60));
}

// The same picture is drawn twice at the same place; only the texture corners swap.
TEST_F(ActorDraw, ALinkFacingRightShowsTheLeftFacingPictureMirrored) {
    Link link(LinkType::regular, 1, 0, 3, 3);
    link.dir = Direction::left;
    link.frame = 68;
    link.draw();
    link.dir = Direction::right;
    link.draw();
    const std::vector<RecordedQuad> quads = recordedQuads();
    ASSERT_EQ(quads.size(), 2u);
    expectQuad(quads[0], -25, -83, 33, -19, 60002, fakeCorners(68), false);
    expectQuad(quads[1], -25, -83, 33, -19, 60002, fakeCorners(68), true);
}

TEST_F(ActorDraw, OnlyFacingRightIsMirrored) {
    for (const uint8_t dir : {Direction::up, Direction::down, Direction::left}) {
        // Cleared on each pass, so at(0) is this pass's quad.
        clearGlCalls();
        Link link(LinkType::regular, 1, 2, 3, 3);
        link.dir = dir;
        link.draw();
        expectQuad(recordedQuads().at(0), -25, -83, 33, -19, 60002, fakeCorners(link.frame));
    }
}

TEST_F(ActorDraw, AnAttackingLinkStretchesItsFrameOverTheLargerQuad) {
    Link link(LinkType::regular, 1, 3, 3, 3);
    // The captured output of act is discarded. From x = -25, shifted 22 left, the quad starts at
    // -47 and is 103 wide (to 56); from -83 it is 109 high (to 26).
    testing::internal::CaptureStdout();
    link.act(cmd_attack);  // tick 0, facing up: 103 × 109, 22 to the left
    testing::internal::GetCapturedStdout();
    link.draw();
    expectQuad(recordedQuads().at(0), -47, -83, 56, 26, 60002, fakeCorners(5));
}

TEST_F(ActorDraw, ANaviIsDrawnFromTheNaviSheet) {
    Link navi(LinkType::navi, 1, 2, 3, 3);
    navi.draw();
    expectBoundSheetAndQuads(TextureId::navi);
    expectQuad(recordedQuads().at(0), -25, -83, 33, -19, 60002, fakeCorners(12));
}

TEST_F(ActorDraw, ADeadLinkIsNotDrawn) {
    Link link(LinkType::regular, 1, 0, 3, 3);
    link.alive = 0;
    link.draw();
    EXPECT_TRUE(glCalls().empty());
}

// ---- enemies ----

TEST_F(ActorDraw, AnEnemyIsOneQuadFromTheEnemySheet) {
    // The enemy gets the same 58 × 64 quad as a link: 100 + 58 = 158 and -200 + 64 = -136.
    const Enemy enemy(101, 100, -200);
    enemy.draw();
    EXPECT_EQ(callNames(), one_quad);
    expectBoundSheetAndQuads(TextureId::enemies);
    expectQuad(recordedQuads().at(0), 100, -200, 158, -136, 60002, fakeCorners(36));
}

// Unlike a link, an enemy facing right is drawn with the default unmirrored corners.
TEST_F(ActorDraw, AnEnemyFacingRightIsNeverMirrored) {
    Enemy enemy(100, 0, 0);
    enemy.act(cmd_left);  // down to right: frame 18
    ASSERT_EQ(enemy.dir, Direction::right);
    enemy.draw();
    expectQuad(recordedQuads().at(0), 0, 0, 58, 64, 60002, fakeCorners(18));
}

TEST_F(ActorDraw, ASwitchedOffEnemyIsNotDrawn) {
    // A negative last argument makes a switched-off enemy, and nothing is drawn.
    const Enemy enemy(102, 0, 0, -1);
    enemy.draw();
    EXPECT_TRUE(glCalls().empty());
}

// ---- room objects ----

TEST_F(ActorDraw, AnObjectIsOneQuadOfFiftyNineUnitsFromTheRoomSheet) {
    // The chest is 59 square at depth 60003: -380 + 59 = -321, 262 + 59 = 321. It shows frame 13,
    // its own code.
    RoomObject chest(ObjectCode::chest, -380, 262);
    chest.draw();
    EXPECT_EQ(callNames(), one_quad);
    expectBoundSheetAndQuads(TextureId::basic_room);
    expectQuad(recordedQuads().at(0), -380, 262, -321, 321, 60003, fakeCorners(13));
}

// The whole frame-54 picture covers the grown quad: -45 + 149 = 104 on both axes.
TEST_F(ActorDraw, ABlastStretchesItsPicture) {
    RoomObject blast(ObjectCode::blast_last, 0, 0);
    blast.width = 149;
    blast.height = 149;
    blast.x = -45;
    blast.y = -45;
    blast.draw();
    expectQuad(recordedQuads().at(0), -45, -45, 104, 104, 60003, fakeCorners(54));
}

class BlocksBeyondTheTable : public ActorDraw, public testing::WithParamInterface<int> {};

// The block picture replaces these codes only when drawn; the frame field keeps the code.
TEST_P(BlocksBeyondTheTable, AreDrawnWithTheBlockPictureOfFrame15) {
    RoomObject block(static_cast<uint8_t>(GetParam()), 0, 0);
    block.draw();
    expectQuad(recordedQuads().at(0), 0, 0, 59, 59, 60003, fakeCorners(15));
    EXPECT_EQ(block.frame, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Codes, BlocksBeyondTheTable, testing::Values(60, 77, 99));

// Cleared on each pass, so at(0) is this block's quad.
TEST_F(ActorDraw, BlocksWithinTheTableShowTheirOwnFrame) {
    for (const int code : {15, 18, 19, 20, 55, 58, 59}) {
        clearGlCalls();
        RoomObject block(static_cast<uint8_t>(code), 0, 0);
        block.draw();
        EXPECT_EQ(frameShown(recordedQuads().at(0)), code);
    }
}

TEST_F(ActorDraw, AnInactiveObjectIsNotDrawn) {
    // A value of -5 leaves the key switched off, so not even the bind is recorded.
    RoomObject key(ObjectCode::key, 0, 0, -5);
    key.draw();
    EXPECT_TRUE(glCalls().empty());
}

// ---- the rupee animation ----

// The frame shown at each of n draws of a rupee.
std::vector<int> framesOverDraws(RoomObject& rupee, int n) {
    std::vector<int> frames;
    // Cleared before every draw, so at(0) is always the quad of the draw just made.
    for (int i = 0; i < n; ++i) {
        clearGlCalls();
        rupee.draw();
        frames.push_back(frameShown(recordedQuads().at(0)));
    }
    return frames;
}

TEST_F(ActorDraw, ARupeeStepsItsFrameAfter18_18_18And8Draws) {
    RoomObject rupee(ObjectCode::rupee_first, 0, 0);
    // Overwrites the random starting phase the constructor chose, making the sequence fixed.
    rupee.frame = ObjectCode::rupee_first;
    const std::vector<int> frames = framesOverDraws(rupee, 70);
    // the draws (1-based) after which the frame steps: 4, 22, 40, 58 and, the counter having
    // restarted after 62 draws, 66
    std::vector<int> expected;
    // The frame is drawn before it steps. So the counter reaching 3 on draw 4 changes what draw 5
    // shows, and likewise the counts 21, 39 and 57 on draws 22, 40 and 58. Draw 62 sees 61 and
    // resets the counter to 0, so draw 66 sees 3 again.
    for (int draw = 1; draw <= 70; ++draw) {
        // Taking the steps modulo 3 returns the frame to the code after the third phase.
        const int steps = (draw > 4) + (draw > 22) + (draw > 40) + (draw > 58) + (draw > 66);
        expected.push_back(ObjectCode::rupee_first + steps % 3);
    }
    EXPECT_EQ(frames, expected);
}

TEST_F(ActorDraw, TheRupeeCounterRunsZeroToSixtyOne) {
    // Code 30 is a rupee. The counter is 61 at the 62nd draw, above 60, so it restarts at 0.
    RoomObject rupee(30, 0, 0);
    for (int draw = 0; draw < 62; ++draw) {
        EXPECT_EQ(rupee.anim_count, draw);
        rupee.draw();
    }
    EXPECT_EQ(rupee.anim_count, 0);
}

TEST_F(ActorDraw, ARupeeOnItsLastFrameReturnsToItsCode) {
    // Frame 36 is the third phase of code 34 (34 + 2); the count of 3 makes this draw step it, and
    // 37 wraps to 34.
    RoomObject rupee(34, 0, 0);
    rupee.frame = 36;
    rupee.anim_count = 3;
    rupee.draw();
    EXPECT_EQ(rupee.frame, 34);
}

TEST_F(ActorDraw, AnInactiveRupeeStandsStillAndShowsItsFrameOnceSwitchedOn) {
    // A value of -3 makes a switched-off rupee: draw returns before the animation, so neither the
    // counter nor the frame moves. Once switched on, the first draw shows the frame it was made
    // with.
    RoomObject rupee(25, 0, 0, -3);
    const uint16_t frame = rupee.frame;
    for (int i = 0; i < 30; ++i) rupee.draw();
    EXPECT_TRUE(glCalls().empty());
    EXPECT_EQ(rupee.anim_count, 0);
    EXPECT_EQ(rupee.frame, frame);
    rupee.alive = 1;
    rupee.draw();
    EXPECT_EQ(frameShown(recordedQuads().at(0)), frame);
}

TEST_F(ActorDraw, OnlyRupeesAnimate) {
    // A key is no rupee, so draw returns before any animation step.
    RoomObject key(ObjectCode::key, 0, 0);
    for (int i = 0; i < 30; ++i) key.draw();
    EXPECT_EQ(key.frame, ObjectCode::key);
    EXPECT_EQ(key.anim_count, 0);
}

}  // namespace
