// The game's bitmap letters as text art: five dots wide and nine rows tall (seven above the
// baseline, two for descenders). The font sheet paints them, and so do the contact sheet's
// labels.
#pragma once

constexpr int glyph_columns = 5;
constexpr int glyph_rows = 9;

// The nine rows of a character, '#' for a dot; nullptr for a character without a glyph.
const char* const* glyphRows(char character);
