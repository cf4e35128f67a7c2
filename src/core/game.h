// The one game object that owns everything, the records it holds for the match, and the game
// states. Every subsystem reaches it through the global pointer game.
#pragma once

#include <SFML/Audio.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "actors/link.h"
#include "actors/link_grid.h"
#include "actors/strike_scans.h"
#include "core/config.h"
#include "presentation/textures.h"
#include "presentation/view.h"
#include "scripts/assets.h"
#include "scripts/command.h"
#include "world/map.h"

struct TurnContacts;

namespace GameState {
enum Value : int32_t { ready = 3, playing = 4, time_over = 5, reset = 6, paused = 7, fast = 8 };
}

constexpr float default_time_left = 300000;  // milliseconds: five minutes

// The longest map time, in milliseconds, whose clock runs down to zero. The clock is a float
// that loses 16.666666666666668 ms a tick, subtracted in double and rounded to single
// precision; from 2^29 + 64 on, half the spacing between floats is more than the tick, so the
// rounding gives the same value back and the clock stands still, while 2^29 itself still falls
// (the spacing below it is 32). A map time becomes a float by rounding to nearest, ties to
// even: 2^29 + 32 is the largest whole number that becomes 2^29, and 2^29 + 33 becomes
// 2^29 + 64.
constexpr uint32_t max_time_left = (1u << 29) + 32;  // 536870944

// The match state; the map compiler fills time_left and budget.
struct Status {
    int32_t state = 0;             // a GameState
    int16_t hud_scores[4] = {};    // the score panel's copies of the team scores
    float time_left = 0;           // the game clock, milliseconds
    uint16_t budget = 0;           // the map file's budget
    uint16_t next_voice = 0;       // the voice the next sound uses, 0..63
};

struct Team {
    uint8_t number = 0;      // index 0..3
    std::string name;        // the team file's path without its extension, lower-cased
    uint16_t score = 0;
    uint16_t prev_score = 0; // the score at the previous script step of any of the team's links
    uint16_t spent = 0;      // spent on links
    uint16_t view_link = 0;  // index in links of the link the camera follows and the panel shows
    uint16_t steps = 0;      // rounds done by the current move, shared by the team's links
    uint16_t link_count = 0; // number of links, lowered as links die
    uint8_t inactive = 0;    // never set during a match; the tick and the view skip such a team
    std::vector<Command> commands;  // the team file's commands in file order
    std::vector<Link> links;        // in selection order
};

constexpr int team_count = 4;
constexpr int voice_count = 64;
constexpr uint8_t full_volume = 100;  // every sound of the game plays at this volume

class Game {
public:
    // Score-panel metrics, set from the map width when the window opens.
    float icon_width = 0;
    float icon_height = 0;
    float glyph_width = 0;
    float glyph_height = 0;
    TextureSlot textures[TextureId::count];
    Status status;
    Team teams[team_count];
    std::vector<std::vector<Command>> enemy_scripts;  // [EnemyType]: shared by all of a kind
    Configuration config;
    Map map;
    View view;
    sf::ContextSettings context_settings{0, 0, 0, 2, 0};
    // The game window. Made by initWindowAndAudio: this SFML aborts the process when a window
    // object is constructed without a display, and the compilers, the help text and the tests
    // must work without one.
    std::optional<sf::RenderWindow> window;
    sf::SoundBuffer sound_buffers[SoundId::count];
    sf::Sound voices[voice_count];                 // after the buffers: destroyed first
    LinkGrid link_grid;        // where the links stand, for the team tick; made anew every tick
    StrikeScans strike_scans;  // where the team tick's strike searches take up; every tick anew

    // Parses the command line into config; ends the process on a usage error or after help.
    Game(int argc, char** argv);

    void init();
    void reset();
    void run();  // the main loop; returns when the window is closed
    void printConfig() const;

    // Scripts
    void compileTeamFiles();
    void compileEnemyFiles();

    // Actors
    void updateTeams();
    void runLinkStep(int team, Link& link, TurnContacts& contacts);

    // Presentation
    void initWindowAndAudio();
    void loadTextures();
    void processEvents();
    void playSound(uint16_t sound, uint8_t volume, bool force);
    void playSoundAt(uint16_t sound, uint8_t volume, bool force, int col, int row);
    void drawText(const char* text, float x, float y);
    void drawMinimap(float zoom, float col, float row);
    void drawHUD();
};

extern Game* game;
