// The font sheet: the bitmap letters of glyphs.cpp stretched over their frames with a margin
// (so that neighbouring glyph cells never touch), and the score panel's translucent backdrop.
#include "art/glyphs.h"
#include "art/palette.h"
#include "art/sheets.h"
#include "presentation/frame_tables.h"
#include "scripts/assets.h"

namespace {

constexpr uint8_t slot = TextureId::fonts;
// A glyph frame is divided into these columns and rows: the glyph's dots and a margin.
constexpr float cell_columns = glyph_columns + 2.0f;
constexpr float cell_rows = glyph_rows + 1.0f;
constexpr float top_margin = 0.5f;
constexpr Rgba ink = rgb(250, 246, 232);
constexpr Rgba ink_edge = rgb(20, 16, 24);

// Characters of the font in frame order, and the frames of ":" and ".".
constexpr char font_characters[] =
    "0123456789-ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr uint16_t colon_frame = 64;
constexpr uint16_t full_stop_frame = 65;
constexpr uint16_t backdrop_frame = 67;

void paintGlyph(sf::Image& image, uint16_t frame, char character) {
    const char* const* rows = glyphRows(character);
    if (rows == nullptr) return;
    Canvas canvas(image, slot_frame_tables[slot][frame], cell_columns, cell_rows);
    canvas.fill([&](float x, float y, Rgba& c) {
        const int column = static_cast<int>(x) - 1;
        const int row = static_cast<int>(cell_rows - y - top_margin);
        if (column < 0 || column >= glyph_columns || row < 0 || row >= glyph_rows) return false;
        if (rows[row][column] != '#') return false;
        c = ink;
        return true;
    });
    canvas.outline(ink_edge);
}

// Dark, translucent, a little lighter towards its right edge, which faces the map on both
// sides of the panel, and finished there with a gold rule.
void paintBackdrop(sf::Image& image) {
    Canvas canvas(image, slot_frame_tables[slot][backdrop_frame], 333, 58);
    canvas.fill([](float x, float, Rgba& c) {
        if (x > 326) c = rgb(30, 24, 20);
        else if (x > 319) c = palette::gold;
        else if (x > 316) c = rgb(30, 24, 20);
        else c = mix(Rgba{14, 16, 34, 215}, Rgba{40, 44, 76, 170}, x / 316);
        return true;
    });
}

}  // namespace

void paintFontSheet(sf::Image& image) {
    for (uint16_t frame = 0; font_characters[frame] != '\0'; ++frame) {
        paintGlyph(image, frame, font_characters[frame]);
    }
    paintGlyph(image, colon_frame, ':');
    paintGlyph(image, full_stop_frame, '.');
    paintBackdrop(image);
}
