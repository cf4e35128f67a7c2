// The link command interpreter: one script step of one link.
#include "actors/turn_contacts.h"
#include "core/game.h"

void Game::runLinkStep(int, Link&, TurnContacts&) {
    // Not built yet.
}
