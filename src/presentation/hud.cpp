// The score panel.
#include "core/game.h"

void Game::drawHUD() {
    // Not built yet.
}
