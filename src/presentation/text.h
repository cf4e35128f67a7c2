// Bitmap text: which frame of the font sheet shows a character, and the depth of the glyphs.
#pragma once

#include <cstdint>

constexpr float text_depth = 60000;      // glyphs lie on the nearest layer
constexpr int max_text_length = 255;     // characters drawn at most; a longer text is cut
constexpr int no_glyph = -1;             // glyphFrame of a character the font lacks

// The font sheet's frame for a character: digits, "-", Latin letters, ":" and "."; no_glyph
// for any other byte, whose cell stays empty.
int glyphFrame(unsigned char c);
