// The game object: construction, init, reset and the main loop with its state machine.
#include "core/game.h"

#include <cstdlib>

#include "core/error_exit.h"

// Null until main has constructed the game and stored it here.
Game* game = nullptr;

Game::Game(int argc, char** argv) { parseCommandLine(argc, argv, config); }

void Game::init() {
    std::srand(0);  // the rupees' animation phases are the game's only random values
    for (Team& team : teams) {
        team.score = 0;
        team.prev_score = 0;
        team.spent = 0;
    }
    map.compile(config, status);
    compileTeamFiles();
    compileEnemyFiles();
    setActivity("game");  // the compilers named their files
    status.state = GameState::ready;
    status.next_voice = 0;
    for (int t = 0; t < team_count; ++t) {
        status.hud_scores[t] = 0;
        teams[t].number = static_cast<uint8_t>(t);
        teams[t].view_link = 0;
        teams[t].steps = 0;
        teams[t].inactive = 0;
    }
}

// Clearing the commands, links, enemy scripts and map first means init compiles every file again
// into empty containers.
void Game::reset() {
    for (Team& team : teams) {
        team.commands.clear();
        team.links.clear();
    }
    enemy_scripts.clear();
    map.clear();
    init();
}

void Game::run() {
    // With no window made, run returns at once.
    while (window && window->isOpen()) {
        processEvents();
        switch (status.state) {
        case GameState::ready:
        case GameState::paused:
            map.draw();
            drawHUD();
            break;
        case GameState::playing:
            view.update(true);
            map.update();
            map.draw();
            drawHUD();
            updateTeams();
            break;
        // Nothing is updated any more and the score panel is not drawn; the view gets false where
        // playing passes true.
        case GameState::time_over:
            view.update(false);
            map.draw();
            break;
        // init, at the end of reset, sets the state back to ready, so one reset request recompiles
        // once and the next pass draws the ready screen.
        case GameState::reset:
            reset();
            break;
        // Advances the map and teams without drawing; display is still called after every pass.
        case GameState::fast:
            map.update();
            updateTeams();
            break;
        default:
            break;
        }
        window->display();
    }
}
