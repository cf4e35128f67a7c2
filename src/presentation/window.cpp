// Window, OpenGL state and sound loading.
#include "core/game.h"

void Game::initWindowAndAudio() {
    // Not built yet.
}
