// Keyboard input.
#include "core/game.h"

void Game::processEvents() {
    // Not built yet.
}
