// The program entry: build the game object, compile every script, open the window, play.
#include <SFML/System/Err.hpp>
#include <new>

#include "core/error_exit.h"
#include "core/game.h"
#include "presentation/display.h"

int main(int argc, char** argv) {
    ignoreBrokenPipes();  // a broken display connection must reach its error handler
    // The library's own diagnostics would reach standard error, which carries only errorExit.
    sf::err().rdbuf(nullptr);
    exitOnAllocationFailure();
    setActivity("game");
    Game* created = new (std::nothrow) Game(argc, argv);
    if (created == nullptr) {  // only without the new-handler, which ends the process itself
        errorExit(ErrorCode::memory, "game");
    }
    game = created;
    game->init();
    game->printConfig();
    game->initWindowAndAudio();
    game->loadTextures();
    game->run();
    delete game;
    game = nullptr;
    return 0;
}
