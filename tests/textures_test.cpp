// The frame lookup, the six frame tables and the generated sprite sheets: the rows the game's
// drawing relies on, empty entries, lookups past a table, every drawn frame holding a figure on
// its sheet, transparency outside the frames, the room pieces' edges repeated around them, and
// a generator that writes the same bytes twice.
#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>
#include <algorithm>
#include <string>
#include <vector>

#include "core/game.h"
#include "presentation/frame_tables.h"
#include "presentation/textures.h"
#include "scripts/assets.h"
#include "support/in_process_game.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

// A game object without a window; getFrameCoords reaches the slots through the global.
class FrameLookup : public ::testing::Test {
protected:

    // Attaches the game's own tables with the given sheet size to every slot.
    void attachTables(uint32_t width, uint32_t height) {
        for (int slot = 0; slot < TextureId::count; ++slot) {
            object_->textures[slot] = TextureSlot{width, height, 0, slot_frame_tables[slot]};
        }
    }

    InProcessGame object_{{"default.quf"}};
};

void expectEmpty(const FrameCoords& f) {
    EXPECT_EQ(f.u0, 0.0f);
    EXPECT_EQ(f.v1, 0.0f);
    EXPECT_EQ(f.u1, 0.0f);
    EXPECT_EQ(f.v0, 0.0f);
    EXPECT_EQ(f.pixel_width, 0.0f);
    EXPECT_EQ(f.pixel_height, 0.0f);
}

TEST_F(FrameLookup, AFrameOfA256SheetGivesQuartersAndHalvesAndItsPixelSize) {
    static const FrameRect table[] = {{0, 0, 128, 64}};
    object_->textures[TextureId::basic_room] = TextureSlot{256, 256, 0, table};
    FrameCoords out;
    const FrameCoords& result = getFrameCoords(TextureId::basic_room, 0, out);
    EXPECT_EQ(&result, &out);
    EXPECT_EQ(out.u0, 0.0f);
    EXPECT_EQ(out.v1, 0.25f);
    EXPECT_EQ(out.u1, 0.5f);
    EXPECT_EQ(out.v0, 0.0f);
    EXPECT_EQ(out.pixel_width, 128.0f);
    EXPECT_EQ(out.pixel_height, 64.0f);
}

TEST_F(FrameLookup, QuotientsAreRoundedOnceFromDoublePrecision) {
    attachTables(1872, 688);
    FrameCoords out;
    getFrameCoords(TextureId::basic_room, 42, out);  // 1852, 2, 1868, 18
    EXPECT_EQ(out.u0, static_cast<float>(1852.0 / 1872.0));
    EXPECT_EQ(out.v1, static_cast<float>(18.0 / 688.0));
    EXPECT_EQ(out.u1, static_cast<float>(1868.0 / 1872.0));
    EXPECT_EQ(out.v0, static_cast<float>(2.0 / 688.0));
    EXPECT_EQ(out.pixel_width, 16.0f);
    EXPECT_EQ(out.pixel_height, 16.0f);
}

TEST_F(FrameLookup, AnEmptyEntryGivesTheTopLeftCornerAndNoSize) {
    attachTables(1872, 688);
    FrameCoords out{1, 1, 1, 1, 1, 1};
    expectEmpty(getFrameCoords(TextureId::basic_room, 59, out));
}

// A frame at or past the end of its slot's table is never read: the lookup yields the empty
// frame, which draws nothing on a sheet whose top-left texel is transparent.
TEST_F(FrameLookup, AFramePastItsTableYieldsTheEmptyFrame) {
    attachTables(1024, 1024);
    const struct {
        uint8_t slot;
        uint16_t frame;
    } past[] = {
        {TextureId::basic_room, 60}, {TextureId::basic_room, 99}, {TextureId::blue_link, 140},
        {TextureId::red_link, 65535}, {TextureId::fonts, 104},    {TextureId::rupee, 12},
        {TextureId::enemies, 72},     {TextureId::navi, 28},      {TextureId::count, 0},
    };
    for (const auto& call : past) {
        SCOPED_TRACE("slot " + std::to_string(call.slot) + " frame " + std::to_string(call.frame));
        FrameCoords out{1, 1, 1, 1, 1, 1};
        expectEmpty(getFrameCoords(call.slot, call.frame, out));
    }
}

TEST_F(FrameLookup, ASlotWithoutLoadedSheetYieldsTheEmptyFrame) {
    FrameCoords out{1, 1, 1, 1, 1, 1};
    expectEmpty(getFrameCoords(TextureId::fonts, 0, out));
}

TEST_F(FrameLookup, TheLastFrameOfEveryTableIsStillRead) {
    attachTables(2048, 2048);
    // The last drawn entry of each table lies just below its count.
    FrameCoords out;
    getFrameCoords(TextureId::basic_room, 58, out);
    EXPECT_EQ(out.pixel_width, 58.0f);
    getFrameCoords(TextureId::rupee, 11, out);
    EXPECT_EQ(out.pixel_height, 65.0f);
}

TEST_F(FrameLookup, TheFourLinkSheetsShareOneTableButScaleByTheirOwnSize) {
    attachTables(840, 592);
    object_->textures[TextureId::red_link].width = 420;
    FrameCoords blue, green, red;
    getFrameCoords(TextureId::blue_link, 72, blue);
    getFrameCoords(TextureId::green_link, 72, green);
    getFrameCoords(TextureId::red_link, 72, red);
    EXPECT_EQ(blue.u0, green.u0);
    EXPECT_EQ(blue.v1, green.v1);
    EXPECT_EQ(red.u0, static_cast<float>(7.0 / 420.0));
    EXPECT_EQ(red.pixel_width, blue.pixel_width);
}

// Tables ---------------------------------------------------------------------------------

struct Row {
    uint8_t slot;
    uint16_t frame;
    FrameRect rect;
};

bool same(const FrameRect& a, const FrameRect& b) {
    return a.x0 == b.x0 && a.y0 == b.y0 && a.x1 == b.x1 && a.y1 == b.y1;
}

bool isEmpty(const FrameRect& r) { return r.x0 == 0 && r.y0 == 0 && r.x1 == 0 && r.y1 == 0; }

std::string describe(const FrameRect& r) {
    return std::to_string(r.x0) + ", " + std::to_string(r.y0) + ", " + std::to_string(r.x1) +
           ", " + std::to_string(r.y1);
}

TEST(FrameTables, TheRowsTheDrawingReliesOnAreExact) {
    const Row rows[] = {
        {TextureId::basic_room, 0, {11, 10, 260, 259}},
        {TextureId::basic_room, 7, {281, 272, 337, 328}},
        {TextureId::basic_room, 13, {622, 438, 680, 496}},
        {TextureId::basic_room, 42, {1852, 2, 1868, 18}},
        {TextureId::basic_room, 55, {686, 584, 744, 622}},
        {TextureId::basic_room, 58, {686, 627, 744, 685}},
        {TextureId::blue_link, 5, {169, 6, 207, 46}},
        {TextureId::blue_link, 60, {9, 187, 27, 211}},
        {TextureId::blue_link, 72, {7, 245, 25, 274}},
        {TextureId::blue_link, 120, {737, 457, 756, 499}},
        {TextureId::fonts, 0, {70, 187, 105, 232}},
        {TextureId::fonts, 11, {475, 0, 515, 44}},
        {TextureId::fonts, 64, {62, 295, 109, 353}},
        {TextureId::fonts, 67, {547, 359, 880, 417}},
        {TextureId::rupee, 0, {23, 32, 58, 97}},
        {TextureId::enemies, 12, {96, 3, 111, 28}},
        {TextureId::enemies, 54, {96, 62, 119, 86}},
        {TextureId::navi, 0, {0, 52, 15, 63}},
    };
    for (const Row& row : rows) {
        const FrameRect& actual = slot_frame_tables[row.slot][row.frame];
        EXPECT_TRUE(same(actual, row.rect))
            << "slot " << int(row.slot) << " frame " << row.frame << ": " << describe(actual);
    }
}

TEST(FrameTables, EveryDigitAndTheDashAre35By45AndEveryRupeeFrame35By65) {
    for (int frame = 0; frame <= 10; ++frame) {
        EXPECT_EQ(font_frames[frame].x1 - font_frames[frame].x0, 35) << frame;
        EXPECT_EQ(font_frames[frame].y1 - font_frames[frame].y0, 45) << frame;
    }
    for (int frame = 0; frame < rupee_frame_count; ++frame) {
        EXPECT_EQ(rupee_frames[frame].x1 - rupee_frames[frame].x0, 35) << frame;
        EXPECT_EQ(rupee_frames[frame].y1 - rupee_frames[frame].y0, 65) << frame;
    }
}

TEST(FrameTables, SkeletonFramesAre15By25AndEyegoreFrames23By24) {
    for (int frame = 0; frame < 69; ++frame) {
        const FrameRect& r = enemy_frames[frame];
        const int w = frame < 48 ? 15 : 23, h = frame < 48 ? 25 : 24;
        EXPECT_EQ(r.x1 - r.x0, w) << frame;
        EXPECT_EQ(r.y1 - r.y0, h) << frame;
    }
}

TEST(FrameTables, TheWarhammerRunsOutAndBack) {
    for (int base : {120, 126, 132}) {
        EXPECT_TRUE(same(link_frames[base + 3], link_frames[base + 2])) << base;
        EXPECT_TRUE(same(link_frames[base + 4], link_frames[base + 1])) << base;
        EXPECT_TRUE(same(link_frames[base + 5], link_frames[base])) << base;
        EXPECT_FALSE(same(link_frames[base], link_frames[base + 1])) << base;
        EXPECT_FALSE(same(link_frames[base + 1], link_frames[base + 2])) << base;
    }
}

TEST(FrameTables, TheEntriesCalledEmptyAreAllZero) {
    const Row empty[] = {
        {TextureId::basic_room, 59, {}}, {TextureId::blue_link, 138, {}},
        {TextureId::blue_link, 139, {}}, {TextureId::fonts, 66, {}},
        {TextureId::fonts, 69, {}},      {TextureId::fonts, 70, {}},
        {TextureId::fonts, 71, {}},      {TextureId::fonts, 102, {}},
        {TextureId::fonts, 103, {}},     {TextureId::enemies, 69, {}},
        {TextureId::enemies, 70, {}},    {TextureId::enemies, 71, {}},
    };
    for (const Row& row : empty) {
        EXPECT_TRUE(isEmpty(slot_frame_tables[row.slot][row.frame]))
            << "slot " << int(row.slot) << " frame " << row.frame;
    }
}

// The frames that some drawing routine shows, per slot: first and last of each run.
struct Run {
    uint16_t first;
    uint16_t last;
};
const std::vector<Run> drawn_runs[TextureId::count] = {
    {{0, 58}},
    {{5, 11}, {25, 31}, {45, 51}, {60, 77}, {84, 137}},
    {{5, 11}, {25, 31}, {45, 51}, {60, 77}, {84, 137}},
    {{5, 11}, {25, 31}, {45, 51}, {60, 77}, {84, 137}},
    {{5, 11}, {25, 31}, {45, 51}, {60, 77}, {84, 137}},
    {{0, 62}, {64, 65}, {67, 67}},
    {{0, 11}},
    {{0, 68}},
    {{0, 23}},
};

bool isDrawn(uint8_t slot, uint16_t frame) {
    for (const Run& run : drawn_runs[slot]) {
        if (frame >= run.first && frame <= run.last) return true;
    }
    return false;
}

TEST(FrameTables, EveryDrawnEntryIsARectangleAndEveryOtherIsZero) {
    for (uint8_t slot = 0; slot < TextureId::count; ++slot) {
        for (uint16_t frame = 0; frame < slot_frame_counts[slot]; ++frame) {
            const FrameRect& r = slot_frame_tables[slot][frame];
            if (isDrawn(slot, frame)) {
                EXPECT_TRUE(r.x1 > r.x0 && r.y1 > r.y0)
                    << "slot " << int(slot) << " frame " << frame << ": " << describe(r);
            } else {
                EXPECT_TRUE(isEmpty(r)) << "slot " << int(slot) << " frame " << frame;
            }
        }
    }
}

// Nearest filtering at a quad's edge may reach the texel next to a frame: a gap of at least
// one transparent texel keeps a neighbour's picture from bleeding in.
TEST(FrameTables, DistinctFramesOfASheetNeverTouch) {
    for (uint8_t slot = 0; slot < TextureId::count; ++slot) {
        for (uint16_t a = 0; a < slot_frame_counts[slot]; ++a) {
            const FrameRect& p = slot_frame_tables[slot][a];
            if (isEmpty(p)) continue;
            for (uint16_t b = a + 1; b < slot_frame_counts[slot]; ++b) {
                const FrameRect& q = slot_frame_tables[slot][b];
                if (isEmpty(q) || same(p, q)) continue;
                const bool apart = p.x1 < q.x0 || q.x1 < p.x0 || p.y1 < q.y0 || q.y1 < p.y0;
                EXPECT_TRUE(apart) << "slot " << int(slot) << " frames " << a << " and " << b;
            }
        }
    }
}

// The generated sheets ----------------------------------------------------------------------

sf::Image loadSheet(uint8_t slot) {
    sf::Image image;
    EXPECT_TRUE(image.loadFromFile(gameDir() + "/" + sprite_files[slot])) << sprite_files[slot];
    return image;
}

TEST(GeneratedSheets, EveryDrawnFrameLiesOnItsSheetAndShowsAFigure) {
    for (uint8_t slot = 0; slot < TextureId::count; ++slot) {
        const sf::Image sheet = loadSheet(slot);
        const sf::Vector2u size = sheet.getSize();
        for (uint16_t frame = 0; frame < slot_frame_counts[slot]; ++frame) {
            if (!isDrawn(slot, frame)) continue;
            const FrameRect& r = slot_frame_tables[slot][frame];
            ASSERT_LE(r.x1, size.x) << "slot " << int(slot) << " frame " << frame;
            ASSERT_LE(r.y1, size.y) << "slot " << int(slot) << " frame " << frame;
            int opaque = 0;
            for (unsigned y = r.y0; y < r.y1; ++y) {
                for (unsigned x = r.x0; x < r.x1; ++x) opaque += sheet.getPixel(x, y).a > 64;
            }
            EXPECT_GT(opaque, 0) << "slot " << int(slot) << " frame " << frame;
        }
    }
}

// The room pieces, laid edge to edge by the room drawing: a quad edge on a pixel centre may
// sample the texel just outside the frame, so each piece repeats its edge texels there.
struct RoomPiece {
    uint16_t frame;
    const char* name;
};
const RoomPiece room_pieces[] = {
    {0, "top-left corner"}, {1, "top wall"},           {2, "top-right corner"},
    {3, "left door"},       {4, "top door"},           {5, "right door"},
    {6, "left wall"},       {7, "floor"},              {8, "right wall"},
    {9, "bottom door"},     {10, "bottom-left corner"}, {11, "bottom wall"},
    {12, "bottom-right corner"},
};
constexpr uint16_t last_room_piece = 12;

// A frame with the one-texel ring around it.
FrameRect grownByOne(const FrameRect& r) {
    return FrameRect{uint16_t(r.x0 - 1), uint16_t(r.y0 - 1), uint16_t(r.x1 + 1),
                     uint16_t(r.y1 + 1)};
}

bool overlap(const FrameRect& a, const FrameRect& b) {
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

TEST(GeneratedSheets, EverythingOutsideTheFramesIsFullyTransparent) {
    for (uint8_t slot = 0; slot < TextureId::count; ++slot) {
        const sf::Image sheet = loadSheet(slot);
        const sf::Vector2u size = sheet.getSize();
        std::vector<bool> inside(size.x * size.y, false);
        const auto mark = [&](const FrameRect& r) {
            for (unsigned y = r.y0; y < r.y1 && y < size.y; ++y) {
                for (unsigned x = r.x0; x < r.x1 && x < size.x; ++x) inside[y * size.x + x] = true;
            }
        };
        for (uint16_t frame = 0; frame < slot_frame_counts[slot]; ++frame) {
            mark(slot_frame_tables[slot][frame]);
        }
        if (slot == TextureId::basic_room) {
            for (const RoomPiece& piece : room_pieces) mark(grownByOne(room_frames[piece.frame]));
        }
        int stray = 0;
        for (unsigned y = 0; y < size.y; ++y) {
            for (unsigned x = 0; x < size.x; ++x) {
                stray += !inside[y * size.x + x] && sheet.getPixel(x, y).a != 0;
            }
        }
        EXPECT_EQ(stray, 0) << sprite_files[slot];
        // An empty frame samples this texel: it must draw nothing.
        EXPECT_EQ(sheet.getPixel(0, 0).a, 0) << sprite_files[slot];
    }
}

// The ring around each piece lies on the sheet and belongs to no other frame and no other
// piece's ring, so repeating the edges changes no other picture and leaves the table as it is.
TEST(GeneratedSheets, EveryRoomPieceHasAFreeTexelAllRoundItOnTheSheet) {
    const sf::Vector2u size = loadSheet(TextureId::basic_room).getSize();
    for (const RoomPiece& piece : room_pieces) {
        const FrameRect& r = room_frames[piece.frame];
        EXPECT_TRUE(r.x0 >= 1 && r.y0 >= 1 && r.x1 < size.x && r.y1 < size.y) << piece.name;
        const FrameRect ring = grownByOne(r);
        for (uint16_t other = 0; other < room_frame_count; ++other) {
            if (other == piece.frame || isEmpty(room_frames[other])) continue;
            const bool is_piece = other <= last_room_piece;
            const FrameRect& them = is_piece ? grownByOne(room_frames[other]) : room_frames[other];
            EXPECT_FALSE(overlap(ring, them)) << piece.name << " and room frame " << other;
        }
    }
}

TEST(GeneratedSheets, EveryRoomPieceRepeatsItsEdgeTexelsOneTexelOutward) {
    const sf::Image sheet = loadSheet(TextureId::basic_room);
    for (const RoomPiece& piece : room_pieces) {
        const FrameRect& r = room_frames[piece.frame];
        // The row above and below, the column left and right, and the four corner texels, each
        // against the nearest texel of the frame.
        int mismatches = 0;
        for (int y = r.y0 - 1; y <= r.y1; ++y) {
            for (int x = r.x0 - 1; x <= r.x1; ++x) {
                if (x >= r.x0 && x < r.x1 && y >= r.y0 && y < r.y1) continue;
                const int edge_x = std::clamp<int>(x, r.x0, r.x1 - 1);
                const int edge_y = std::clamp<int>(y, r.y0, r.y1 - 1);
                mismatches += sheet.getPixel(unsigned(x), unsigned(y)) !=
                              sheet.getPixel(unsigned(edge_x), unsigned(edge_y));
            }
        }
        EXPECT_EQ(mismatches, 0) << piece.name;
    }
}

TEST(GeneratedSheets, TheFloorTileAndWallPiecesAreOpaqueSoTheRoomHasNoHoles) {
    const sf::Image sheet = loadSheet(TextureId::basic_room);
    for (uint16_t frame : {1, 6, 7, 8, 11, 3, 4, 5, 9}) {
        const FrameRect& r = room_frames[frame];
        int holes = 0;
        for (unsigned y = r.y0; y < r.y1; ++y) {
            for (unsigned x = r.x0; x < r.x1; ++x) holes += sheet.getPixel(x, y).a <= 64;
        }
        EXPECT_EQ(holes, 0) << "room frame " << frame;
    }
}

// Seen from the room the wall ring is one band: the first column of a top-wall piece matches
// the column after its last (the pieces repeat every tile), and where the top-left corner
// covers the first piece it shows the same texels.
TEST(GeneratedSheets, WallPiecesRepeatAndMeetTheCornersWithoutSeams) {
    const sf::Image sheet = loadSheet(TextureId::basic_room);
    const FrameRect& top = room_frames[1];
    const FrameRect& corner = room_frames[0];
    // The top-left corner spans x -540 to -291, the first top piece x -321 to -262, both with
    // their top edge at y 540: corner column 219 + i is piece column i.
    constexpr unsigned overlap = 30;
    int mismatches = 0;
    for (unsigned i = 0; i < overlap; ++i) {
        for (unsigned row = 0; row < 219; ++row) {
            mismatches += sheet.getPixel(corner.x0 + 219 + i, corner.y0 + row) !=
                          sheet.getPixel(top.x0 + i, top.y0 + row);
        }
    }
    EXPECT_EQ(mismatches, 0);
    const FrameRect& left = room_frames[6];
    // The left wall's piece j = 1 spans y 262 to 321; the corner covers y 291 to 540, so the
    // corner's bottom 30 rows over x -540 to -321 are that piece's top 30 rows.
    mismatches = 0;
    for (unsigned column = 0; column < 219; ++column) {
        for (unsigned i = 0; i < overlap; ++i) {
            mismatches += sheet.getPixel(corner.x0 + column, corner.y0 + 219 + i) !=
                          sheet.getPixel(left.x0 + column, left.y0 + i);
        }
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(GeneratedSheets, TheCornersLeaveTheFloorBeyondTheWallUncovered) {
    const sf::Image sheet = loadSheet(TextureId::basic_room);
    const FrameRect& corner = room_frames[0];  // its inner 30 × 30 lies over the floor
    EXPECT_EQ(sheet.getPixel(corner.x1 - 1, corner.y1 - 1).a, 0);
    EXPECT_EQ(sheet.getPixel(corner.x1 - 29, corner.y1 - 29).a, 0);
    EXPECT_EQ(sheet.getPixel(corner.x1 - 31, corner.y1 - 31).a, 255);
}

TEST(GeneratedSheets, ThePanelBackdropIsTranslucentButPassesTheAlphaTest) {
    const sf::Image sheet = loadSheet(TextureId::fonts);
    const FrameRect& r = font_frames[67];
    const sf::Color middle = sheet.getPixel((r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2);
    EXPECT_GT(middle.a, 64);
    EXPECT_LT(middle.a, 255);
}

TEST(GeneratedSheets, SheetsAreRgba) {
    // PNG colour type 6 (RGBA), 8 bits a channel: byte 24 is the depth, byte 25 the type.
    for (uint8_t slot = 0; slot < TextureId::count; ++slot) {
        const std::string bytes = readFile(gameDir() + "/" + sprite_files[slot]);
        ASSERT_GT(bytes.size(), 26u) << sprite_files[slot];
        EXPECT_EQ(bytes[24], 8) << sprite_files[slot];
        EXPECT_EQ(bytes[25], 6) << sprite_files[slot];
    }
}

TEST(GeneratedSheets, TheGeneratorWritesTheSameBytesEveryRun) {
    TempDir first, second;
    ASSERT_EQ(runProgram(QM_GEN_SPRITES, {first.path()}, first.path(), {}, 300).status, 0);
    ASSERT_EQ(runProgram(QM_GEN_SPRITES, {second.path()}, second.path(), {}, 300).status, 0);
    for (uint8_t slot = 0; slot < TextureId::count; ++slot) {
        const std::string name = std::string(sprite_files[slot]).substr(8);  // after "sprites/"
        const std::string a = first.read(name);
        EXPECT_FALSE(a.empty()) << name;
        EXPECT_TRUE(a == second.read(name)) << name;
        EXPECT_TRUE(a == readFile(gameDir() + "/" + sprite_files[slot])) << name;
    }
}

}  // namespace
