// The team tick: every live link's turn with its contacts, doors and removal, and the clock.
#include "core/game.h"

void Game::updateTeams() {
    // Not built yet.
}
