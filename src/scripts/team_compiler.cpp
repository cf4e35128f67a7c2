// The team-file compiler.
#include "core/game.h"

void Game::compileTeamFiles() {
    // Not built yet.
    for (int t = 0; t < team_count; ++t) {
        enemy_scripts.emplace_back();
    }
}
