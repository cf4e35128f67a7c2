// Bitmap text.
#include "core/game.h"

void Game::drawText(const char*, float, float) {
    // Not built yet.
}
