// Sprite-sheet loading and frame coordinates.
#include "presentation/textures.h"

#include "core/game.h"

void Game::loadTextures() {
    // Not built yet.
}

FrameCoords& getFrameCoords(uint8_t, uint16_t, FrameCoords& out) {
    // Not built yet.
    return out;
}
