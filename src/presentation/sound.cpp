// Sound playback on the ring of voices.
#include "core/game.h"

void Game::playSound(uint16_t, uint8_t, bool) {
    // Not built yet.
}

void Game::playSoundAt(uint16_t, uint8_t, bool, int, int) {
    // Not built yet.
}
