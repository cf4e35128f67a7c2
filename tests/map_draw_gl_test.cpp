// Drawing the map and its rooms, checked call by call on the recorded OpenGL calls: the wall
// ring, doors and floor at their coordinates and depths, the translations to each room, and
// the links drawn after every room, in their own room only.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "support/case_name.h"
#include "support/gl_recorder.h"
#include "support/world_scenario.h"
#include "world/room_object.h"

namespace {

// One quad as it reached the screen: the texture bound, the model-view translation in force
// (the drawing only loads the identity and translates) and its four vertices.
struct Drawn {
    // Second argument of the most recent glBindTexture; every later quad keeps it until the next
    // bind.
    double texture = 0;
    // The offsets are the sums of glTranslatef x and y since the last glLoadIdentity; the z part
    // of a translation is ignored.
    double offset_x = 0;
    double offset_y = 0;
    RecordedQuad quad;

    // Maps the first vertex's s coordinate back to a frame number through fakeFrameAt, so it
    // depends on the fake sheets given in setup.
    int frame() const { return fakeFrameAt(quad[0].s); }
    // left and bottom come from vertex 0 and right and top from vertex 2, which assumes the
    // bottom-left … top-right order that expectPiece checks.
    double left() const { return quad[0].x; }
    double bottom() const { return quad[0].y; }
    double right() const { return quad[2].x; }
    double top() const { return quad[2].y; }
    double depth() const { return quad[0].z; }
};

// Replays the recorded calls as a small state machine. Every fourth glVertex3f closes a quad, so
// one GL_QUADS batch holding many quads splits into one Drawn per quad. Each vertex takes the last
// texture coordinates, the current bind and the current translation.
std::vector<Drawn> drawnQuads() {
    std::vector<Drawn> drawn;
    Drawn current;
    double s = 0;
    double t = 0;
    for (const GlCall& call : glCalls()) {
        if (call.name == "glLoadIdentity") {
            current.offset_x = current.offset_y = 0;
        } else if (call.name == "glTranslatef") {
            current.offset_x += call.args[0];
            current.offset_y += call.args[1];
        } else if (call.name == "glBindTexture") {
            current.texture = call.args[1];
        } else if (call.name == "glBegin") {
            // A new batch drops any vertices left over from an unfinished quad.
            current.quad.clear();
        } else if (call.name == "glTexCoord2d") {
            s = call.args[0];
            t = call.args[1];
        } else if (call.name == "glVertex3f") {
            // s and t persist between vertices; a vertex with no glTexCoord2d before it gets 0, 0.
            current.quad.push_back({call.args[0], call.args[1], call.args[2], s, t});
            if (current.quad.size() == 4) {
                drawn.push_back(current);
                current.quad.clear();
            }
        }
    }
    return drawn;
}

// A piece as the room's drawing lays it out: frame, x range, y range, depth.
struct Piece {
    int frame;
    double x0, x1, y0, y1, depth;
};

// Corners and door pieces use corner_depth; straight wall pieces and floor cells use wall_depth.
constexpr double corner_depth = 60004;
constexpr double wall_depth = 60005;

// The wall ring of a room of w by h tiles, in drawing order.
std::vector<Piece> wallRing(int w, int h) {
    // For w = 13: 767 - 220 = 547; for h = 13 the bottom edge is 220 - 767 = -547.
    const double right = 59.0 * w - 220;   // the ring's outer right edge
    const double bottom = 220 - 59.0 * h;  // and its outer bottom edge
    std::vector<Piece> ring;
    // The top-left corner is the same for every room size; only the pieces right of it and below
    // it move with w and h.
    ring.push_back({0, -540, -291, 291, 540, corner_depth});
    for (int i = 1; i <= w - 2; ++i) {
        // Inner column i is 59 wide from 59i - 380, so column 1 spans -321 to -262. Floor cells in
        // that column use the same x range.
        ring.push_back({1, 59.0 * i - 380, 59.0 * i - 321, 321, 540, wall_depth});
    }
    // For w = 13 this spans 298 to 547. That is 249 wide, like the top-left corner's -540 to -291.
    ring.push_back({2, 59.0 * w - 469, right, 291, 540, corner_depth});
    for (int j = 1; j <= h - 2; ++j) {
        // Row j is 59 tall from 321 - 59j, so row 1 spans 262 to 321. Floor cells in that row use
        // the same y range.
        ring.push_back({6, -540, -321, 321 - 59.0 * j, 380 - 59.0 * j, wall_depth});
    }
    for (int j = 1; j <= h - 2; ++j) {
        // The right wall starts 30 units right of the corner above it: 328 for w = 13.
        ring.push_back({8, 59.0 * w - 439, right, 321 - 59.0 * j, 380 - 59.0 * j, wall_depth});
    }
    // For h = 13 the bottom-left corner spans -547 to -298 in y.
    ring.push_back({10, -540, -291, bottom, 469 - 59.0 * h, corner_depth});
    for (int i = 1; i <= w - 2; ++i) {
        ring.push_back({11, 59.0 * i - 380, 59.0 * i - 321, bottom, 439 - 59.0 * h, wall_depth});
    }
    ring.push_back({12, 59.0 * w - 469, right, bottom, 469 - 59.0 * h, corner_depth});
    return ring;
}

// The quad is the piece: corners bottom-left, bottom-right, top-right, top-left at its depth,
// with the frame's texture corners (u0, v1), (u1, v1), (u1, v0), (u0, v0).
void expectPiece(const Drawn& drawn, const Piece& piece, const std::string& what) {
    // Adds the label to each failure below, so a failing piece can be found by its index or cell.
    SCOPED_TRACE(what);
    const double xs[4] = {piece.x0, piece.x1, piece.x1, piece.x0};
    const double ys[4] = {piece.y0, piece.y0, piece.y1, piece.y1};
    const FakeCorners c = fakeCorners(piece.frame);
    const double ss[4] = {c.u0, c.u1, c.u1, c.u0};
    const double ts[4] = {c.v1, c.v1, c.v0, c.v0};
    // Stops here on a short quad before the loop indexes four vertices.
    ASSERT_EQ(drawn.quad.size(), 4u);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(drawn.quad[k].x, xs[k]) << "vertex " << k;
        EXPECT_EQ(drawn.quad[k].y, ys[k]) << "vertex " << k;
        EXPECT_EQ(drawn.quad[k].z, piece.depth) << "vertex " << k;
        EXPECT_FLOAT_EQ(drawn.quad[k].s, ss[k]) << "vertex " << k;
        EXPECT_FLOAT_EQ(drawn.quad[k].t, ts[k]) << "vertex " << k;
    }
    EXPECT_EQ(drawn.texture, fake_texture_base + TextureId::basic_room);
}

// A 1 by 1 world with fake sheets. The recorder is emptied last, so the indices a test checks
// count only its own draw calls.
class DrawTest : public ::testing::Test {
protected:
    DrawTest() {
        giveFakeSheets(scenario.g());
        clearGlCalls();
    }
    WorldScenario scenario{1, 1};
};

// ---- One room -----------------------------------------------------------------------------

struct RoomSize {
    int w;
    int h;
};

class RoomRingTest : public ::testing::TestWithParam<RoomSize> {};

TEST_P(RoomRingTest, TheWallRingThenTheFloorColumnByColumn) {
    const int w = GetParam().w;
    const int h = GetParam().h;
    WorldScenario scenario;
    giveFakeSheets(scenario.g());
    Room room = emptyRoom(w, h);
    // tiles is indexed [row][column]. The floor loop below reads each cell's frame back from
    // tiles, so the code 13 must appear as frame 13.
    room.tiles[1][1] = 13;  // any code inside is drawn as that frame
    clearGlCalls();
    room.draw();

    const std::vector<Drawn> drawn = drawnQuads();
    const std::vector<Piece> ring = wallRing(w, h);
    // The interior excludes the one-tile ring, e.g. 11 × 11 = 121 for 13 by 13.
    const size_t floor_cells = size_t(w - 2) * size_t(h - 2);
    ASSERT_EQ(drawn.size(), ring.size() + floor_cells) << "doors shut: no door quads";
    for (size_t k = 0; k < ring.size(); ++k) {
        expectPiece(drawn[k], ring[k], "ring piece " + std::to_string(k));
    }
    // The floor follows the ring column by column: outer i is the column, inner j the row, so cell
    // (i, j) reads tiles[j][i].
    size_t k = ring.size();
    for (int i = 1; i <= w - 2; ++i) {
        for (int j = 1; j <= h - 2; ++j, ++k) {
            const Piece cell = {room.tiles[j][i], 59.0 * i - 380, 59.0 * i - 321, 321 - 59.0 * j,
                                380 - 59.0 * j, wall_depth};
            expectPiece(drawn[k], cell, "floor " + std::to_string(i) + ", " + std::to_string(j));
        }
    }
}

// The non-square sizes catch a swapped width and height; 15 by 14 gives 54 ring pieces and 156
// floor cells.
INSTANTIATE_TEST_SUITE_P(RoomDraw, RoomRingTest,
                         ::testing::Values(RoomSize{13, 13}, RoomSize{15, 14}, RoomSize{13, 16}));

TEST_F(DrawTest, TheRingOfA13By13RoomReachesSevenUnitsPastTheSquareRightAndBelow) {
    scenario.room().draw();
    const std::vector<Drawn> drawn = drawnQuads();
    // 48 is the ring length for 13 by 13, so indices up to 36 are in range.
    ASSERT_GE(drawn.size(), 48u);
    // Index 12 follows the top-left corner and 11 top-wall pieces; 24 follows those, the top-right
    // corner and 11 left-wall pieces; 35 and 36 follow the 11 right-wall pieces.
    EXPECT_EQ(drawn[12].left(), 298);   // top-right corner
    EXPECT_EQ(drawn[12].right(), 547);
    EXPECT_EQ(drawn[24].left(), 328);   // the first right-wall piece
    EXPECT_EQ(drawn[24].right(), 547);
    EXPECT_EQ(drawn[35].top(), -298);     // bottom-left corner
    EXPECT_EQ(drawn[36].bottom(), -547);  // the first bottom-wall piece
    EXPECT_EQ(drawn[36].top(), -328);
}

// Vertex and texture-coordinate calls are dropped, so what is left must be exactly one bind and
// one glBegin/glEnd pair for the whole room.
TEST_F(DrawTest, TheRoomIsOneBatchOfTheRoomSheet) {
    scenario.room().draw();
    std::vector<std::string> names;
    for (const GlCall& call : glCalls()) {
        if (call.name != "glVertex3f" && call.name != "glTexCoord2d") names.push_back(call.name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"glBindTexture", "glBegin", "glEnd"}));
    const std::vector<GlCall> binds = glCallsNamed("glBindTexture");
    ASSERT_EQ(binds.size(), 1u);
    EXPECT_EQ(binds[0].args[0], GL_TEXTURE_2D);
    EXPECT_EQ(binds[0].args[1], fake_texture_base + TextureId::basic_room);
    EXPECT_EQ(glCallsNamed("glBegin")[0].args[0], GL_QUADS);
}

// row and col give the tiles cell, in [row][column] order, that becomes a door; door is the quad
// expected for it.
struct DoorCase {
    const char* name;
    int row, col;
    Piece door;
};

class DoorTest : public ::testing::TestWithParam<DoorCase> {};

TEST_P(DoorTest, ADoorCellHolding50ShowsTheDoorInFrontOfTheWall) {
    const DoorCase& c = GetParam();
    WorldScenario scenario;
    giveFakeSheets(scenario.g());
    Room& room = scenario.room();
    room.tiles[c.row][c.col] = TileCode::door;
    clearGlCalls();
    room.draw();
    const std::vector<Drawn> drawn = drawnQuads();
    const size_t ring = wallRing(13, 13).size();
    // One door quad lies between the ring and the 121 floor cells, so it sits at index ring.
    ASSERT_EQ(drawn.size(), ring + 1 + 121);
    expectPiece(drawn[ring], c.door, c.name);
}

TEST_P(DoorTest, ADoorCellHoldingAnythingElseShowsPlainWall) {
    const DoorCase& c = GetParam();
    // The door's own frame number, the floor code and 0 are tried. Only TileCode::door adds a
    // quad, so the count stays ring plus floor.
    for (const uint16_t code : {uint16_t(c.door.frame), uint16_t(TileCode::floor), uint16_t(0)}) {
        WorldScenario scenario;
        giveFakeSheets(scenario.g());
        Room& room = scenario.room();
        room.tiles[c.row][c.col] = code;
        clearGlCalls();
        room.draw();
        EXPECT_EQ(drawnQuads().size(), wallRing(13, 13).size() + 121) << "cell holding " << code;
    }
}

// Each door cell is the middle of a 13-tile side (index 6 of 0 to 12). Each door is 116 units
// across, centred on 0, and 75 deep.
INSTANTIATE_TEST_SUITE_P(
    RoomDraw, DoorTest,
    ::testing::Values(DoorCase{"top", 0, 6, {4, -58, 58, 351, 426, corner_depth}},
                      DoorCase{"bottom", 12, 6, {9, -58, 58, -433, -358, corner_depth}},
                      DoorCase{"left", 6, 0, {3, -426, -351, -58, 58, corner_depth}},
                      DoorCase{"right", 6, 12, {5, 358, 433, -58, 58, corner_depth}}),
    CaseName());

TEST_F(DrawTest, OpenDoorsComeTopBottomLeftRightBetweenTheRingAndTheFloor) {
    Room& room = scenario.room();
    // Cells in top, bottom, left, right order, the order in which the door quads are expected.
    const std::pair<int, int> door_cells[] = {{0, 6}, {12, 6}, {6, 0}, {6, 12}};
    for (const auto& cell : door_cells) {
        room.tiles[cell.first][cell.second] = TileCode::door;
    }
    room.draw();
    const std::vector<Drawn> drawn = drawnQuads();
    const size_t ring = wallRing(13, 13).size();
    ASSERT_EQ(drawn.size(), ring + 4 + 121);
    EXPECT_EQ(drawn[ring].frame(), 4);
    EXPECT_EQ(drawn[ring + 1].frame(), 9);
    EXPECT_EQ(drawn[ring + 2].frame(), 3);
    EXPECT_EQ(drawn[ring + 3].frame(), 5);
    // The first floor cell is told apart from the doors by its depth, since doors use
    // corner_depth.
    EXPECT_EQ(drawn[ring + 4].depth(), wall_depth) << "then the floor";
}

TEST_F(DrawTest, AnInteriorCellHolding50IsDrawnAsFrame50) {
    Room& room = scenario.room();
    room.tiles[3][2] = TileCode::door;
    room.draw();
    const std::vector<Drawn> drawn = drawnQuads();
    // The floor is column-major with 11 rows per column, so column 2, row 3 is 48 + 11 + 2 = 61.
    const size_t cell = wallRing(13, 13).size() + (2 - 1) * 11 + (3 - 1);
    ASSERT_GT(drawn.size(), cell);
    expectPiece(drawn[cell], {50, 59.0 * 2 - 380, 59.0 * 2 - 321, 321 - 59.0 * 3, 380 - 59.0 * 3,
                              wall_depth},
                "cell at column 2, row 3");
}

// A 5 by 5 room has 16 ring pieces and 9 floor cells; the door code at row 0, column 2 adds
// nothing.
TEST_F(DrawTest, ARoomTooSmallForItsDoorCellsShowsPlainWallThere) {
    Room room = emptyRoom(5, 5);
    room.tiles[0][2] = TileCode::door;  // the middle of its top side, but not a door cell
    room.draw();
    EXPECT_EQ(drawnQuads().size(), wallRing(5, 5).size() + 9);
}

TEST_F(DrawTest, AGridWithFewerRowsThanItsHeightDrawsTheFloorItHas) {
    Room& room = scenario.room();
    // Rows 0 to 2 remain, so each of the 11 interior columns draws only rows 1 and 2: 22 floor
    // quads.
    room.tiles.resize(3);  // rows 1 and 2 of the interior are there
    room.draw();
    EXPECT_EQ(drawnQuads().size(), wallRing(13, 13).size() + 2 * 11);
}

// After the 169 room pieces come the objects at depth 60003, then the enemies at depth 60002 from
// the enemies sheet. Each group keeps its list order.
TEST_F(DrawTest, ObjectsThenEnemiesFollowTheRoomsBatchInListOrder) {
    Room& room = scenario.room();
    room.objects.emplace_back(uint8_t(ObjectCode::chest), cellX(2), cellY(2));
    room.objects.emplace_back(uint8_t(ObjectCode::key), cellX(3), cellY(2));
    scenario.addEnemy(room, EnemyType::blue_skel, cellX(4), cellY(2));
    scenario.addEnemy(room, EnemyType::green_eyegore, cellX(5), cellY(2));
    room.draw();
    const std::vector<Drawn> drawn = drawnQuads();
    const size_t pieces = wallRing(13, 13).size() + 121;
    ASSERT_EQ(drawn.size(), pieces + 4);
    EXPECT_EQ(drawn[pieces].left(), cellX(2));
    EXPECT_EQ(drawn[pieces].depth(), 60003);
    EXPECT_EQ(drawn[pieces + 1].left(), cellX(3));
    EXPECT_EQ(drawn[pieces + 2].left(), cellX(4));
    EXPECT_EQ(drawn[pieces + 2].depth(), 60002);
    EXPECT_EQ(drawn[pieces + 2].texture, fake_texture_base + TextureId::enemies);
    EXPECT_EQ(drawn[pieces + 3].left(), cellX(5));
}

// ---- The map ------------------------------------------------------------------------------

struct MatrixCall {
    std::string name;
    double x, y, z;
    bool operator==(const MatrixCall& other) const {
        return name == other.name && x == other.x && y == other.y && z == other.z;
    }
};

std::vector<MatrixCall> matrixCalls() {
    std::vector<MatrixCall> calls;
    for (const GlCall& call : glCalls()) {
        if (call.name == "glLoadIdentity") calls.push_back({call.name, 0, 0, 0});
        if (call.name == "glTranslatef") {
            calls.push_back({call.name, call.args[0], call.args[1], call.args[2]});
        }
    }
    return calls;
}

TEST(MapDraw, ClearsThenWalksTheRoomsTwiceFromTheTopLeftRoom) {
    WorldScenario scenario(3, 2);
    giveFakeSheets(scenario.g());
    clearGlCalls();
    scenario.g().map.draw();
    ASSERT_FALSE(glCalls().empty());
    EXPECT_EQ(glCalls()[0].name, "glClear");
    EXPECT_EQ(glCalls()[0].args[0], GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const std::vector<GlCall> modes = glCallsNamed("glMatrixMode");
    ASSERT_EQ(modes.size(), 1u);
    EXPECT_EQ(modes[0].args[0], GL_MODELVIEW);

    // For 3 by 2 the walk starts at (-1080, 540). Each room is followed by a 1080 step right, and
    // each row by (-3240, -1080): -1080 + 3 × 1080 - 3240 = -1080. The whole walk is expected
    // twice in a row.
    std::vector<MatrixCall> walk = {{"glLoadIdentity", 0, 0, 0}, {"glTranslatef", -1080, 540, 0}};
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 3; ++col) walk.push_back({"glTranslatef", 1080, 0, 0});
        walk.push_back({"glTranslatef", -3240, -1080, 0});
    }
    std::vector<MatrixCall> both = walk;
    both.insert(both.end(), walk.begin(), walk.end());
    EXPECT_EQ(matrixCalls(), both);
}

TEST(MapDraw, EachRoomIsDrawnAroundItsOwnCentreOnTheGrid) {
    WorldScenario scenario(3, 2);
    giveFakeSheets(scenario.g());
    clearGlCalls();
    scenario.g().map.draw();
    const std::vector<Drawn> drawn = drawnQuads();
    const size_t per_room = wallRing(13, 13).size() + 121;
    // Six rooms of 169 quads; no links are added in this scenario.
    ASSERT_EQ(drawn.size(), 6 * per_room);
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Each room's first quad is its top-left corner (frame 0), so its offset is the room's
            // translation, e.g. (0, 540) for column 1, row 0.
            const Drawn& corner = drawn[(row * 3 + col) * per_room];
            EXPECT_EQ(corner.offset_x, 1080.0 * col - 1080) << "room " << col << ", " << row;
            EXPECT_EQ(corner.offset_y, 540 - 1080.0 * row) << "room " << col << ", " << row;
            EXPECT_EQ(corner.frame(), 0);
        }
    }
}

TEST(MapDraw, AMapWithoutRoomsDrawsNothingAfterClearing) {
    // A zero width, a zero height or both: glClear is still the first call, but no batch is begun.
    for (const RoomSize size : {RoomSize{0, 1}, RoomSize{2, 0}, RoomSize{0, 0}}) {
        WorldScenario scenario(size.w, size.h);
        giveFakeSheets(scenario.g());
        clearGlCalls();
        scenario.g().map.draw();
        ASSERT_FALSE(glCalls().empty());
        EXPECT_EQ(glCalls()[0].name, "glClear");
        EXPECT_TRUE(glCallsNamed("glBegin").empty()) << size.w << " by " << size.h;
    }
}

// True for the four link sheets and navi; every other quad counts as room, object or enemy
// drawing.
bool isLinkSheet(double texture) {
    for (const uint8_t slot : {TextureId::blue_link, TextureId::green_link, TextureId::purple_link,
                               TextureId::red_link, TextureId::navi}) {
        if (texture == fake_texture_base + slot) return true;
    }
    return false;
}

TEST(MapDraw, LiveLinksAreDrawnAfterEveryRoomInTheirOwnRoomTeamByTeam) {
    WorldScenario scenario(2, 1);
    giveFakeSheets(scenario.g());
    scenario.addEnemy(scenario.room(1, 0), EnemyType::blue_skel, 10, 20);
    scenario.addLink(3, 10, 20, 1, 0);         // on the enemy, in room (1, 0)
    scenario.addLink(0, 100, 20, 1, 0);        // room (1, 0)
    // This link is dead, so three link quads are expected from four links added.
    scenario.addLink(0, 200, 20, 0, 0).alive = 0;  // dead: never drawn
    scenario.addLink(1, 300, 20, 0, 0);        // room (0, 0)
    clearGlCalls();
    scenario.g().map.draw();

    const std::vector<Drawn> drawn = drawnQuads();
    std::vector<const Drawn*> links;
    // These track the last non-link quad and the first link quad; the order check below needs
    // every link after every other quad.
    size_t last_other = 0;
    size_t first_link = drawn.size();
    for (size_t k = 0; k < drawn.size(); ++k) {
        if (isLinkSheet(drawn[k].texture)) {
            links.push_back(&drawn[k]);
            first_link = std::min(first_link, k);
        } else {
            last_other = k;
        }
    }
    ASSERT_EQ(links.size(), 3u);
    EXPECT_LT(last_other, first_link) << "every room, its objects and enemies come first";
    EXPECT_EQ(drawn[last_other].texture, fake_texture_base + TextureId::enemies)
        << "the link on the enemy is drawn later, so over it";
    // Links follow room order, (0, 0) then (1, 0), and within a room go by team number. In a 2 by
    // 1 map the rooms' x translations are -540 and 540.
    EXPECT_EQ(links[0]->left(), 300);  // room (0, 0): team 1
    EXPECT_EQ(links[0]->offset_x, -540);
    EXPECT_EQ(links[1]->left(), 100);  // room (1, 0): team 0 before team 3
    EXPECT_EQ(links[1]->offset_x, 540);
    EXPECT_EQ(links[2]->left(), 10);
    EXPECT_EQ(links[2]->offset_x, 540);
    EXPECT_EQ(links[2]->depth(), 60002);
}

}  // namespace
