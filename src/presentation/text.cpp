// Bitmap text: one quad of the font sheet per character in fixed-width cells that hang below
// the given top-left corner. The caller binds the font sheet.
#include "presentation/text.h"

#include <GL/gl.h>

#include "core/game.h"
#include "presentation/quad.h"

namespace {

constexpr int digit_frames = 0;          // "0" to "9"
constexpr int dash_frame = 10;
constexpr int capital_frames = 11;       // "A" to "Z"
constexpr int small_frames = 37;         // "a" to "z"
constexpr int colon_frame = 64;
constexpr int full_stop_frame = 65;

}  // namespace

int glyphFrame(unsigned char c) {
    if (c >= '0' && c <= '9') return digit_frames + (c - '0');
    if (c >= 'A' && c <= 'Z') return capital_frames + (c - 'A');
    if (c >= 'a' && c <= 'z') return small_frames + (c - 'a');
    if (c == '-') return dash_frame;
    if (c == ':') return colon_frame;
    if (c == '.') return full_stop_frame;
    return no_glyph;
}

void Game::drawText(const char* text, float x, float y) {
    for (int i = 0; i < max_text_length && text[i] != '\0'; ++i) {
        const int frame = glyphFrame(static_cast<unsigned char>(text[i]));
        if (frame == no_glyph) continue;  // the cell stays empty
        FrameCoords coords;
        getFrameCoords(TextureId::fonts, static_cast<uint16_t>(frame), coords);
        const float left = x + static_cast<float>(i) * glyph_width;
        const float right = x + static_cast<float>(i + 1) * glyph_width;
        glBegin(GL_QUADS);
        emitQuad(left, y - glyph_height, right, y, text_depth, coords);
        glEnd();
    }
}
