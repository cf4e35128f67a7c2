// The bitmap text: one font-sheet quad per character in fixed cells hanging below the given
// corner; characters the font lacks leave their cell empty.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "presentation/text.h"
#include "support/gl_recorder.h"
#include "support/test_game.h"

namespace {

// Each test starts from metrics for a map three rooms wide and an empty call record, so the quads
// and GL calls it reads come only from the drawText call it makes.
class Text : public testing::Test {
protected:
    void SetUp() override {
        g.setMetrics();  // a map 3 rooms wide: cells of 60 × 88
        // Without this the record could also hold calls made while setting the fixture up, and the
        // quad counts below would be off.
        clearGlCalls();
    }
    TestGame g;
};

struct TextCase {
    std::string text;
    std::vector<int> frames;  // by cell; -1 for an empty cell
};

class Glyphs : public Text, public testing::WithParamInterface<TextCase> {};

// Walks the expected cells in order and advances q only for drawn cells, so quads must come out in
// cell order and an empty cell must add none. For "a/b_c" that is three quads, the last at x = 100
// + 60 × 4 = 340. The final check rejects extra quads.
TEST_P(Glyphs, FillTheirOwnCellsWithTheirFrames) {
    const float x = 100;
    const float y = -50;
    g->drawText(GetParam().text.c_str(), x, y);
    const std::vector<RecordedQuad> quads = recordedQuads();
    size_t q = 0;
    for (size_t cell = 0; cell < GetParam().frames.size(); ++cell) {
        const int frame = GetParam().frames[cell];
        if (frame < 0) continue;
        ASSERT_LT(q, quads.size());
        const RecordedQuad& quad = quads[q++];
        EXPECT_TRUE(showsFrame(quad, TextureId::fonts, static_cast<uint16_t>(frame)))
            << "cell " << cell;
        EXPECT_FLOAT_EQ(quad[0].x, x + 60 * cell) << "cell " << cell;
        EXPECT_FLOAT_EQ(quad[1].x, x + 60 * (cell + 1)) << "cell " << cell;
        // With y = -50 the bottom edge is at -138 and the top at -50: cells hang below the given
        // corner.
        EXPECT_FLOAT_EQ(quad[0].y, y - 88);
        EXPECT_FLOAT_EQ(quad[2].y, y);
    }
    EXPECT_EQ(q, quads.size());
}

std::vector<int> framesOf(const std::string& text) {
    std::vector<int> frames;
    // The cast makes bytes above 127 arrive as 128 to 255 rather than as negative values.
    for (const char c : text) frames.push_back(glyphFrame(static_cast<unsigned char>(c)));
    return frames;
}

// The empty string gives no cells, so the loop is skipped and zero recorded quads is the only
// passing result.
INSTANTIATE_TEST_SUITE_P(
    Text, Glyphs,
    testing::Values(TextCase{"Time", {30, 45, 49, 41}}, TextCase{"4:59", {4, 64, 5, 9}},
                    TextCase{"12.5", {1, 2, 65, 5}}, TextCase{"x-1", {60, 10, 1}},
                    TextCase{"a/b_c", {37, -1, 38, -1, 39}},
                    TextCase{"AZaz09", {11, 36, 37, 62, 0, 9}}, TextCase{"", {}}));

// The prompt has six spaces, the two ends among them, so 22 of its 28 cells draw. The first quad
// starts one cell in, at x = 60. The full stop in cell 26 is the last quad, at 26 × 60 = 1560.
TEST_F(Text, TheStartPromptLeavesItsFirstAndLastCellEmpty) {
    const std::string prompt = " Press enter to begin game. ";
    const std::vector<int> frames = framesOf(prompt);
    ASSERT_EQ(frames.size(), 28u);
    EXPECT_EQ(frames.front(), no_glyph);
    EXPECT_EQ(frames.back(), no_glyph);
    EXPECT_EQ(frames[26], 65);  // the full stop
    EXPECT_EQ(frames[1], 26);   // P

    g->drawText(prompt.c_str(), 0, 0);
    const std::vector<RecordedQuad> quads = recordedQuads();
    ASSERT_EQ(quads.size(), 22u);  // 28 cells less six blanks, the two ends among them
    EXPECT_FLOAT_EQ(quads.front()[0].x, 60);
    EXPECT_TRUE(showsFrame(quads.back(), TextureId::fonts, 65));
    EXPECT_FLOAT_EQ(quads.back()[0].x, 26 * 60);
}

// Cells 15 to 17 hold "'p'". The apostrophes have no glyph, so 28 − 5 spaces − 2 apostrophes = 21
// quads are drawn.
TEST_F(Text, TheResumePromptsApostrophesLeaveTwoEmptyCells) {
    const std::string prompt = "Press enter or 'p' to resume";
    const std::vector<int> frames = framesOf(prompt);
    ASSERT_EQ(frames.size(), 28u);
    EXPECT_EQ(frames[15], no_glyph);
    EXPECT_EQ(frames[17], no_glyph);
    EXPECT_EQ(frames[16], 52);  // p
    g->drawText(prompt.c_str(), 0, 0);
    EXPECT_EQ(recordedQuads().size(), 28u - 5 - 2);  // five blanks, two apostrophes
}

TEST_F(Text, CellsStartAtTheCornerAndHangBelowIt) {
    g->drawText("88", 0, 0);
    const std::vector<RecordedQuad> quads = recordedQuads();
    ASSERT_EQ(quads.size(), 2u);
    const RecordedQuad& first = quads[0];
    // bottom-left, bottom-right, top-right, top-left, all at the text depth
    EXPECT_EQ(first[0].x, 0);
    EXPECT_EQ(first[0].y, -88);
    EXPECT_EQ(first[1].x, 60);
    EXPECT_EQ(first[1].y, -88);
    EXPECT_EQ(first[2].x, 60);
    EXPECT_EQ(first[2].y, 0);
    EXPECT_EQ(first[3].x, 0);
    EXPECT_EQ(first[3].y, 0);
    // Every vertex of a glyph sits at depth 60000.
    for (const RecordedVertex& v : first) EXPECT_EQ(v.z, 60000);
    EXPECT_EQ(quads[1][0].x, 60);
    EXPECT_EQ(quads[1][1].x, 120);
}

// The space draws nothing and opens no batch of its own, so "ab c" gives three begin/end pairs.
TEST_F(Text, EachGlyphIsItsOwnQuadBatchAndNoTextureIsBound) {
    g->drawText("ab c", 0, 0);
    EXPECT_EQ(glCallsNamed("glBegin").size(), 3u);
    EXPECT_EQ(glCallsNamed("glEnd").size(), 3u);
    for (const GlCall& call : glCallsNamed("glBegin")) EXPECT_EQ(call.args[0], GL_QUADS);
    EXPECT_TRUE(glCallsNamed("glBindTexture").empty());
}

// One room wide, the cell is a third of the three-room cell: 60 / 3 = 20 wide and 88 / 3 ≈
// 29.333334 tall.
TEST_F(Text, TheCellFollowsTheMetricsOfAMapOneRoomWide) {
    g->map.width = 1;
    g.setMetrics();
    g->drawText("-", 0, 0);
    const std::vector<RecordedQuad> quads = recordedQuads();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_FLOAT_EQ(quads[0][1].x, 20);
    EXPECT_FLOAT_EQ(quads[0][0].y, -29.333334f);
}

// 300 characters give 255 quads, the last in cell 254 at x = 254 × 60 = 15240.
TEST_F(Text, ATextLongerThan255CharactersIsCutAt255) {
    const std::string text(300, 'a');
    g->drawText(text.c_str(), 0, 0);
    const std::vector<RecordedQuad> quads = recordedQuads();
    ASSERT_EQ(quads.size(), 255u);
    EXPECT_FLOAT_EQ(quads.back()[0].x, 254 * 60);
}

// Checks all 256 byte values: only digits, both letter cases, '-', ':' and '.' have a frame.
TEST(GlyphFrame, BytesOutsideTheFontHaveNoFrame) {
    for (int c = 0; c < 256; ++c) {
        const bool known = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
                           (c >= 'a' && c <= 'z') || c == '-' || c == ':' || c == '.';
        EXPECT_EQ(glyphFrame(static_cast<unsigned char>(c)) != no_glyph, known) << c;
    }
}

}  // namespace
