// The nine sprite sheets as the generator paints them: their pixel sizes, the size in world
// units of the quad the game stretches each frame over (the art is drawn in proportion to it),
// and one painter per kind of sheet.
#pragma once

#include <SFML/Graphics/Image.hpp>
#include <cstdint>

#include "art/canvas.h"

struct SheetSize {
    unsigned width = 0;
    unsigned height = 0;
};

// Pixel size of the sheet of each slot, index = TextureId.
extern const SheetSize sheet_sizes[];

struct QuadSize {
    float width = 0;
    float height = 0;
};

// The quad size, in world units, at which the game draws a frame of a slot (for the font and
// rupee sheets, their size in the score panel of a map three rooms wide).
QuadSize quadSize(uint8_t slot, uint16_t frame);

// Paints every frame of a slot's sheet into image, which has the sheet's size and is
// transparent everywhere.
void paintSheet(uint8_t slot, sf::Image& image);

// The painters, one per kind of sheet (in room_art.cpp, link_art.cpp, creature_art.cpp and
// font_art.cpp).
void paintRoomSheet(sf::Image& image);
void paintLinkSheet(sf::Image& image, Rgba tunic);
void paintFontSheet(sf::Image& image);
void paintRupeeSheet(sf::Image& image);
void paintEnemySheet(sf::Image& image);
void paintNaviSheet(sf::Image& image);

// A canvas over frame of slot's table, sized by quadSize.
Canvas frameCanvas(sf::Image& image, uint8_t slot, uint16_t frame);
