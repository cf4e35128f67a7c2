// The mini-map.
#include "core/game.h"

void Game::drawMinimap(float, float, float) {
    // Not built yet.
}
