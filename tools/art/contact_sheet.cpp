// Lays out the contact sheet; frames are scaled with nearest sampling to the shape of the quad
// the game draws them on.
#include "art/contact_sheet.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "art/glyphs.h"
#include "art/sheets.h"
#include "presentation/frame_tables.h"
#include "scripts/assets.h"

namespace {

// Width in pixels of the whole sheet; with two margins and 104-pixel cells, each row of frames
// holds (1680 - 24) / 104 = 15 cells.
constexpr unsigned sheet_width = 1680;
constexpr int cell_width = 104;
// Taller than wide so the frame number fits beneath the 92-pixel picture box.
constexpr int cell_height = 126;
constexpr int picture_box = 92;
constexpr int margin = 12;
constexpr int label_scale = 2;  // pixels per dot of the labels
constexpr int heading_scale = 4;
const sf::Color background(40, 40, 48);

// Sets a pixel when it lies on the image (the layout is also run on a one-pixel probe).
void put(sf::Image& out, int x, int y, sf::Color colour) {
    // The one-pixel probe in makeContactSheet relies on this: draws off the image are dropped
    // while the layout still advances.
    if (x < 0 || y < 0 || x >= static_cast<int>(out.getSize().x) ||
        y >= static_cast<int>(out.getSize().y)) {
        return;
    }
    out.setPixel(static_cast<unsigned>(x), static_cast<unsigned>(y), colour);
}

int textWidth(const std::string& text, int scale) {
    // Each character takes its glyph columns plus one blank column, all times scale; characters
    // without a glyph count too.
    return static_cast<int>(text.size()) * (glyph_columns + 1) * scale;
}

void drawText(sf::Image& out, const std::string& text, int x, int y, int scale, sf::Color colour) {
    for (char ch : text) {
        // A character with no glyph gets a null table and draws nothing, yet x still advances by a
        // full cell.
        const char* const* rows = glyphRows(ch);
        for (int row = 0; rows != nullptr && row < glyph_rows; ++row) {
            for (int column = 0; column < glyph_columns; ++column) {
                // A '#' marks a lit dot, and each dot becomes a scale by scale block.
                if (rows[row][column] != '#') continue;
                for (int dy = 0; dy < scale; ++dy) {
                    for (int dx = 0; dx < scale; ++dx) {
                        put(out, x + column * scale + dx, y + row * scale + dy, colour);
                    }
                }
            }
        }
        x += (glyph_columns + 1) * scale;
    }
}

sf::Color blend(sf::Color under, sf::Color over) {
    // The over colour's alpha weights the mix. The result is opaque, because the three-channel
    // sf::Color constructor sets alpha to 255.
    const float a = over.a / 255.0f;
    const auto channel = [a](sf::Uint8 u, sf::Uint8 o) {
        return static_cast<sf::Uint8>(std::lround(u * (1 - a) + o * a));
    };
    return sf::Color(channel(under.r, over.r), channel(under.g, over.g), channel(under.b, over.b));
}

// Draws a frame of sheet over the destination rectangle (pixels, y down) as the game's alpha
// test and blending would: texels of alpha 64 or less are skipped.
void blit(sf::Image& out, const sf::Image& sheet, const FrameRect& rect, float left, float top,
          float right, float bottom, bool mirrored = false) {
    // floor and ceil take in every pixel the rectangle partly covers; the centre test below then
    // keeps only pixels whose centre lies inside.
    const int x0 = static_cast<int>(std::floor(left)), x1 = static_cast<int>(std::ceil(right));
    const int y0 = static_cast<int>(std::floor(top)), y1 = static_cast<int>(std::ceil(bottom));
    const int fw = rect.x1 - rect.x0, fh = rect.y1 - rect.y0;
    // An empty or inverted frame draws nothing, which also keeps the scaling below from dividing
    // by its zero size.
    if (fw <= 0 || fh <= 0) return;
    for (int y = std::max(y0, 0); y < std::min<int>(y1, out.getSize().y); ++y) {
        for (int x = std::max(x0, 0); x < std::min<int>(x1, out.getSize().x); ++x) {
            // u and v are the pixel centre's fraction across and down the destination, so the
            // frame is stretched with nearest sampling to any size.
            float u = (x + 0.5f - left) / (right - left);
            const float v = (y + 0.5f - top) / (bottom - top);
            if (u < 0 || u >= 1 || v < 0 || v >= 1) continue;
            if (mirrored) u = 1 - u;
            // u and v stay below 1, so the indices stay under fw and fh and sampling never leaves
            // the frame.
            const sf::Color texel = sheet.getPixel(rect.x0 + static_cast<unsigned>(u * fw),
                                                   rect.y0 + static_cast<unsigned>(v * fh));
            if (texel.a <= 64) continue;
            out.setPixel(x, y, blend(out.getPixel(x, y), texel));
        }
    }
}

// A room scene in world units; the image's origin is the wall ring's top-left corner.
struct Scene {
    // sheets is indexed by texture slot; scale is pixels per world unit, and left and top place
    // the scene on the image.
    sf::Image& out;
    const sf::Image* sheets;
    float scale;
    int left;
    int top;

    // World y runs upward. World x of -540 maps to left and world y of 540 to top, so y1 gives the
    // quad's top edge; at scale 1/3, 540 world units become 180 pixels.
    void quad(uint8_t slot, uint16_t frame, float x0, float y0, float x1, float y1,
              bool mirrored = false) const {
        const FrameRect& rect = slot_frame_tables[slot][frame];
        blit(out, sheets[slot], rect, left + (x0 + 540) * scale, top + (540 - y1) * scale,
             left + (x1 + 540) * scale, top + (540 - y0) * scale, mirrored);
    }
    // Grid cells are 59 units: column c, row r has its bottom-left at (59c - 380, 321 - 59r). A
    // larger size grows the quad evenly about the cell, e.g. 104 adds 22.5 units on each side.
    void object(uint16_t frame, int column, int row, float size = 59) const {
        const float x = 59.0f * column - 380, y = 321.0f - 59 * row;
        const float grow = (size - 59) / 2;
        quad(TextureId::basic_room, frame, x - grow, y - grow, x + 59 + grow, y + 59 + grow);
    }
    // Actors share the grid but default to 58 by 64 units from the cell's bottom-left, shifted by
    // dx and dy; mirrored flips the frame left to right.
    void actor(uint8_t slot, uint16_t frame, int column, int row, float w = 58, float h = 64,
               float dx = 0, float dy = 0, bool mirrored = false) const {
        const float x = 59.0f * column - 380 + dx, y = 321.0f - 59 * row + dy;
        quad(slot, frame, x, y, x + w, y + h, mirrored);
    }
};

// The room as the room drawing lays it out: floor, wall pieces, corners, four open doors.
void drawRoom(const Scene& s) {
    constexpr uint8_t room = TextureId::basic_room;
    // An 11 by 11 floor on the same grid as object, columns and rows 1 to 11.
    for (int i = 1; i <= 11; ++i) {
        for (int j = 1; j <= 11; ++j) {
            s.quad(room, 7, 59.0f * i - 380, 321.0f - 59 * j, 59.0f * i - 321, 380.0f - 59 * j);
        }
    }
    // One wall piece per cell along each of the four sides, each reaching out to the ring's edge.
    for (int i = 1; i <= 11; ++i) {
        s.quad(room, 1, 59.0f * i - 380, 321, 59.0f * i - 321, 540);
        s.quad(room, 11, 59.0f * i - 380, -547, 59.0f * i - 321, -328);
        s.quad(room, 6, -540, 321.0f - 59 * i, -321, 380.0f - 59 * i);
        s.quad(room, 8, 328, 321.0f - 59 * i, 547, 380.0f - 59 * i);
    }
    // Corner pieces, then door pieces at the middle of each side; drawn after the walls, their
    // opaque texels cover the wall pieces beneath.
    s.quad(room, 0, -540, 291, -291, 540);
    s.quad(room, 2, 298, 291, 547, 540);
    s.quad(room, 10, -540, -547, -291, -298);
    s.quad(room, 12, 298, -547, 547, -298);
    s.quad(room, 4, -58, 351, 58, 426);
    s.quad(room, 9, -58, -433, 58, -358);
    s.quad(room, 3, -426, -58, -351, 58);
    s.quad(room, 5, 358, -58, 433, 58);
}

void drawRoomContents(const Scene& s) {
    // Each entry is {frame of the basic_room sheet, column, row} for one object at the standard
    // size.
    const uint16_t objects[][3] = {
        {13, 2, 2}, {14, 3, 2}, {15, 4, 2}, {18, 5, 2}, {19, 7, 2}, {20, 8, 2}, {21, 9, 2},
        {17, 2, 4}, {16, 3, 4}, {56, 4, 4}, {57, 5, 4}, {37, 7, 4}, {46, 8, 4}, {47, 9, 4},
        {22, 2, 9}, {25, 3, 9}, {28, 4, 9}, {31, 5, 9}, {34, 6, 9}, {38, 8, 9}, {39, 9, 9},
        {40, 10, 9}, {42, 8, 10}, {43, 9, 10}, {44, 10, 10}, {55, 2, 10}, {58, 3, 10},
    };
    for (const auto& o : objects) s.object(o[0], o[1], o[2]);
    // Drawn at size 104, so it spreads into neighbouring cells.
    s.object(51, 10, 4, 104);
    constexpr uint8_t links[4] = {TextureId::green_link, TextureId::purple_link,
                                  TextureId::blue_link, TextureId::red_link};
    // For each of the four link sheets, in columns 2 to 5: one frame in row 6, another in row 7
    // mirrored on odd t, and a navi frame in row 8.
    for (int t = 0; t < 4; ++t) {
        s.actor(links[t], 72, 2 + t, 6);
        s.actor(links[t], 66, 2 + t, 7, 58, 64, 0, 0, t % 2 == 1);
        s.actor(TextureId::navi, static_cast<uint16_t>(6 * t), 2 + t, 8);
    }
    // These frames get their own sizes and offsets instead of the 58 by 64 default.
    s.actor(TextureId::green_link, 7, 7, 6, 103, 109, -22, 0);
    s.actor(TextureId::red_link, 48, 9, 7, 103, 109, -22, -45);
    s.actor(TextureId::blue_link, 93, 7, 8);
    s.actor(TextureId::purple_link, 122, 10, 7, 68, 104, -5, -10);
    // Enemy frames go in row 3, columns 6 to 9, and in row 5, columns 6 to 9 and 2 to 5; frame
    // numbers step by 6 or 3 with d.
    for (int d = 0; d < 4; ++d) {
        s.actor(TextureId::enemies, static_cast<uint16_t>(6 * d + 1), 6 + d, 3);
        s.actor(TextureId::enemies, static_cast<uint16_t>(24 + 6 * d + 4), 6 + d, 5);
        s.actor(TextureId::enemies, static_cast<uint16_t>(48 + 3 * d), 2 + d, 5);
    }
    s.actor(TextureId::enemies, 61, 10, 5);
}

void drawHudSample(sf::Image& out, const sf::Image* sheets, int x, int y) {
    // The score panel's text at its size on a 1920 × 1080 display: 20 × 29⅓ pixels a glyph.
    const std::string lines[] = {"green", "Time", "4:59", "x12", "59.9",
                                 " Press enter to begin game. "};
    const float gw = 20, gh = 88.0f / 3;
    for (const std::string& text : lines) {
        for (size_t i = 0; i < text.size(); ++i) {
            const char ch = text[i];
            int frame = -1;
            // Maps a character to a font frame: digits to 0..9, '-' to 10, capitals from 11 ('A'
            // minus 54), lower case from 37 ('a' minus 60), ':' to 64 and '.' to 65.
            if (ch >= '0' && ch <= '9') frame = ch - '0';
            else if (ch == '-') frame = 10;
            else if (ch >= 'A' && ch <= 'Z') frame = ch - 54;
            else if (ch >= 'a' && ch <= 'z') frame = ch - 60;
            else if (ch == ':') frame = 64;
            else if (ch == '.') frame = 65;
            // Spaces and other unmapped characters draw nothing but still take their column, since
            // x follows the index i.
            if (frame < 0) continue;
            blit(out, sheets[TextureId::fonts], font_frames[frame], x + i * gw, y, x + (i + 1) * gw,
                 y + gh);
        }
        // The truncated glyph height plus 6: 29 + 6 = 35 pixels per line.
        y += static_cast<int>(gh) + 6;
    }
    for (int t = 0; t < 4; ++t) {
        // Four rupee frames, every third one, 30 pixels apart and each 70/3 by 30 pixels.
        blit(out, sheets[TextureId::rupee], rupee_frames[3 * t], x + 30.0f * t, y, x + 30.0f * t + 70 / 3.0f,
             y + 30);
    }
}

int drawScenes(sf::Image& out, const sf::Image* sheets, int y) {
    // Puts a third-scale room with the panel sample below it and a full-scale room to its right,
    // then returns the y for what follows.
    drawText(out, "Room at whole-map size and at full size", margin, y, heading_scale, sf::Color::White);
    y += glyph_rows * heading_scale + margin;
    // At scale 1/3 the room ring is about 362 pixels square, so the panel sample starts 380 below
    // the scene top and the full scene starts at x margin + 420.
    const Scene small{out, sheets, 1.0f / 3, margin, y};
    drawRoom(small);
    drawRoomContents(small);
    drawHudSample(out, sheets, margin, y + 380);
    const Scene full{out, sheets, 1.0f, margin + 420, y};
    drawRoom(full);
    drawRoomContents(full);
    // The full-scale room spans world y 540 down to -547, 1087 pixels, the tallest part of this
    // section.
    return y + 1087 + margin;
}

int drawFrames(sf::Image& out, const sf::Image* sheets, uint8_t slot, int y) {
    // The heading is the sprite file name with underscores turned to spaces and everything up to
    // the first '/' dropped. With no '/', find gives npos, and npos + 1 wraps to 0, which keeps
    // the whole name.
    std::string name = sprite_files[slot];
    std::replace(name.begin(), name.end(), '_', ' ');
    drawText(out, name.substr(name.find('/') + 1), margin, y, heading_scale, sf::Color::White);
    y += glyph_rows * heading_scale + margin;
    const int per_row = (static_cast<int>(sheet_width) - 2 * margin) / cell_width;
    int index = 0;
    for (uint16_t frame = 0; frame < slot_frame_counts[slot]; ++frame) {
        const FrameRect& rect = slot_frame_tables[slot][frame];
        // Empty frames are skipped and take no cell, so cells count only drawn frames while each
        // label still shows the frame's index.
        if (rect.x1 <= rect.x0 || rect.y1 <= rect.y0) continue;
        const int cx = margin + (index % per_row) * cell_width;
        const int cy = y + (index / per_row) * cell_height;
        ++index;
        for (int py = 0; py < picture_box; ++py) {
            for (int px = 0; px < picture_box; ++px) {
                // An 8-pixel checkerboard behind each frame, so its transparent parts show.
                const bool light = ((px / 8) + (py / 8)) % 2 == 0;
                put(out, cx + px, cy + py, light ? sf::Color(112, 112, 120) : sf::Color(84, 84, 92));
            }
        }
        const QuadSize quad = quadSize(slot, frame);
        // Scales the quad so its longer side fills the box and keeps its shape: 58 by 64 becomes
        // about 83 by 92, centred in the box.
        const float fit = picture_box / std::max(quad.width, quad.height);
        const float w = quad.width * fit, h = quad.height * fit;
        const float left = cx + (picture_box - w) / 2, top = cy + (picture_box - h) / 2;
        blit(out, sheets[slot], rect, left, top, left + w, top + h);
        const std::string number = std::to_string(frame);
        // The number is centred under the box, 6 pixels below it.
        drawText(out, number, cx + (picture_box - textWidth(number, label_scale)) / 2,
                 cy + picture_box + 6, label_scale, sf::Color(255, 230, 120));
    }
    // Rounds the cell count up to whole rows; a slot with no drawable frame adds only its heading
    // and margin.
    const int rows = (index + per_row - 1) / per_row;
    return y + rows * cell_height + margin;
}

}  // namespace

sf::Image makeContactSheet(const sf::Image* sheets) {
    // The probe pass only measures the height the layout needs. The real image is then made at
    // that height and drawn with the same calls, so both passes must lay out identically.
    int height = margin;
    {
        // Measure first: the same layout on a one-pixel image draws nothing.
        sf::Image probe;
        probe.create(1, 1);
        height = drawScenes(probe, sheets, height);
        for (uint8_t slot = 0; slot < TextureId::count; ++slot) height = drawFrames(probe, sheets, slot, height);
    }
    sf::Image out;
    // Filled with the background first; frames are blended over it.
    out.create(sheet_width, static_cast<unsigned>(height), background);
    int y = margin;
    y = drawScenes(out, sheets, y);
    for (uint8_t slot = 0; slot < TextureId::count; ++slot) y = drawFrames(out, sheets, slot, y);
    return out;
}
