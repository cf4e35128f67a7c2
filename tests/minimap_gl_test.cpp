// The mini-map: one cell per room in the score panel's left strip, and behind the cells a
// marker framing the rooms the camera shows, drawn while the whole-map projection is in force.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <vector>

#include "support/gl_recorder.h"
#include "support/test_game.h"

namespace {

constexpr double tolerance = 1e-3;

struct Rect {
    double left, right, bottom, top;
};

// The frame corners in the order every mini-map quad gives them: (u0, v1), (u1, v1), (u1, v0),
// (u0, v0).
void expectFrameOrder(const RecordedQuad& quad, uint16_t frame) {
    FrameCoords f;
    getFrameCoords(TextureId::basic_room, frame, f);
    const double us[4] = {f.u0, f.u1, f.u1, f.u0};
    const double vs[4] = {f.v1, f.v1, f.v0, f.v0};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(quad[i].s, us[i]) << "corner " << i;
        EXPECT_EQ(quad[i].t, vs[i]) << "corner " << i;
    }
}

// A cell: bottom-left, top-left, top-right, bottom-right.
void expectCell(const RecordedQuad& quad, Rect r) {
    const double xs[4] = {r.left, r.left, r.right, r.right};
    const double ys[4] = {r.bottom, r.top, r.top, r.bottom};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(quad[i].x, xs[i], tolerance) << "corner " << i;
        EXPECT_NEAR(quad[i].y, ys[i], tolerance) << "corner " << i;
        EXPECT_EQ(quad[i].z, 60000);
    }
    expectFrameOrder(quad, 58);
}

// The marker: bottom-right, top-right, top-left, bottom-left.
void expectMarker(const RecordedQuad& quad, Rect r) {
    const double xs[4] = {r.right, r.right, r.left, r.left};
    const double ys[4] = {r.bottom, r.top, r.top, r.bottom};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(quad[i].x, xs[i], tolerance) << "corner " << i;
        EXPECT_NEAR(quad[i].y, ys[i], tolerance) << "corner " << i;
        EXPECT_EQ(quad[i].z, 60001);
    }
    expectFrameOrder(quad, 55);
}

class Minimap : public testing::Test {
protected:
    // Draws the mini-map of a w × h map in the whole-map projection.
    std::vector<RecordedQuad> draw(uint16_t w, uint16_t h, float zoom, float col, float row) {
        g->map.width = w;
        g->map.height = h;
        g->view.init(g->map);
        clearGlCalls();
        g->drawMinimap(zoom, col, row);
        return recordedQuads();
    }
    TestGame g;
};

constexpr double third = 1.0 / 3;

TEST_F(Minimap, OnTheWholeThreeByThreeMapTheMarkerLiesBehindAllNineCells) {
    const std::vector<RecordedQuad> quads = draw(3, 3, 0, 0, 0);
    ASSERT_EQ(quads.size(), 10u);
    const double s = 317 + third;
    const double top = -985 - third;
    int q = 0;
    for (int c = 0; c < 3; ++c) {  // column by column, each from the top row down
        for (int r = 0; r < 3; ++r) {
            const double left = 100 + c * (s + 10);
            const double cell_top = top - r * (s + 10);
            expectCell(quads[q++], {left, left + s, cell_top - s, cell_top});
        }
    }
    EXPECT_NEAR(quads[8][2].x, 1072, tolerance);
    EXPECT_NEAR(quads[8][0].y, -1957 - third, tolerance);
    expectMarker(quads[9], {90, 1082, -1967 - third, -975 - third});
}

TEST_F(Minimap, AfterFollowingALinkTheMarkerFramesItsOneCell) {
    const std::vector<RecordedQuad> quads = draw(3, 3, 2, 2, 1);
    ASSERT_EQ(quads.size(), 10u);
    expectCell(quads[2 * 3 + 1], {754 + 2 * third, 1072, -1630, -1312 - 2 * third});
    expectMarker(quads[9], {744 + 2 * third, 1082, -1640, -1302 - 2 * third});
}

TEST_F(Minimap, AtZoomOneTheMarkerEnclosesFourCells) {
    const std::vector<RecordedQuad> quads = draw(3, 3, 1, 1, 0);
    ASSERT_EQ(quads.size(), 10u);
    // columns 1 and 2, rows 0 and 1, grown by 10 units
    const RecordedQuad& first = quads[1 * 3 + 0];
    const RecordedQuad& last = quads[2 * 3 + 1];
    expectMarker(quads[9], {first[0].x - 10, last[2].x + 10, last[0].y - 10, first[1].y + 10});
    expectMarker(quads[9], {417 + third, 1082, -1640, -975 - third});
}

TEST_F(Minimap, OnAMapFourWideAndTwoHighTheMarkerReachesTenUnitsPastTheLastCell) {
    const std::vector<RecordedQuad> quads = draw(4, 2, 0, 0, 0);
    ASSERT_EQ(quads.size(), 9u);
    const RecordedQuad& last = quads[3 * 2 + 1];  // column 3, row 1
    expectCell(last, {1132, 1466, -1424, -1090});
    expectMarker(quads[8], {90, 1476, -1434, -736});
}

TEST_F(Minimap, BindsTheRoomSheetAndDrawsEveryQuadInItsOwnBatch) {
    draw(2, 3, 0, 0, 0);
    ASSERT_FALSE(glCalls().empty());
    EXPECT_EQ(glCalls()[0].name, "glBindTexture");
    EXPECT_EQ(glCalls()[0].args, (std::vector<double>{GL_TEXTURE_2D, fake_texture_base}));
    EXPECT_EQ(glCallsNamed("glBindTexture").size(), 1u);
    EXPECT_EQ(glCallsNamed("glBegin").size(), 7u);
    EXPECT_EQ(glCallsNamed("glEnd").size(), 7u);
}

TEST_F(Minimap, TheCellSizeFollowsTheMapWidth) {
    // 384 - 200 / w: 184 for a map one room wide, 284 for two
    std::vector<RecordedQuad> quads = draw(1, 1, 0, 0, 0);
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_NEAR(quads[0][2].x - quads[0][0].x, 184, tolerance);
    quads = draw(2, 1, 0, 0, 0);
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_NEAR(quads[0][2].x - quads[0][0].x, 284, tolerance);
    EXPECT_NEAR(quads[1][0].x, 100 + 294, tolerance);
}

}  // namespace
