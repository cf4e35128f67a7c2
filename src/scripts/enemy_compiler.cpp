// The enemy-file compiler.
#include "core/game.h"

void Game::compileEnemyFiles() {
    // Not built yet.
}
