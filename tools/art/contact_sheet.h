// The contact sheet: every frame of the nine sheets enlarged with its number, for a person to
// look at, headed by a room drawn as the game lays it out (at the size of the whole-map view
// of a 3 × 3 map and at full size) and a sample of the score panel's text.
#pragma once

#include <SFML/Graphics/Image.hpp>

// sheets holds the nine painted sheets, index = TextureId.
sf::Image makeContactSheet(const sf::Image* sheets);
