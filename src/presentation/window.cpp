// Window, OpenGL state and sound loading: the one start-up step that makes the compiled game
// seen and heard. The sounds come first, so that a missing one ends the program before any
// window opens.
#include "presentation/window.h"

#include <GL/gl.h>
#include <SFML/Graphics/RenderWindow.hpp>
#include <cstdio>

#include "core/error_exit.h"
#include "core/game.h"
#include "core/regular_file.h"
#include "presentation/display.h"

const char* const window_title = "Quillmarsh, v-1.0a";

namespace {

// Debug levels above which each report prints.
constexpr int32_t warn_level = 0;
constexpr int32_t loading_level = 3;
constexpr int32_t mode_list_level = 10;

// The depth coordinate at the far limit of the projection; OpenGL clamps the stored clear
// value to 1, the far end of the depth range.
constexpr double clear_depth = 60007.0;
// Texels with alpha of this or less are discarded: the transparent parts of sprites neither
// draw nor write depth.
constexpr float alpha_cut = 64.0f / 255.0f;
// The depth buffer that the depth layers of every draw routine need. Asked for with no depth
// bits, the window library picks a context without any depth buffer wherever the display offers
// one (as Mesa does), and then nearer layers drawn first are painted over by farther ones.
constexpr unsigned depth_buffer_bits = 24;

// Score-panel metrics per room of map width, in world units. The odd factors are the doubles
// nearest 70/3 and 88/3.
constexpr double icon_width_per_room = 23.333333333333332;
constexpr double icon_height_per_room = 30.0;
constexpr double glyph_width_per_room = 20.0;
constexpr double glyph_height_per_room = 29.333333333333332;

bool sameMode(const sf::VideoMode& mode, const Configuration& config) {
    return mode.width == config.screen_width && mode.height == config.screen_height &&
           mode.bitsPerPixel == config.bits_per_pixel;
}

}  // namespace

void loadSoundBuffers(Game& g) {
    if (g.config.debug_level > loading_level) {
        std::printf("Loading Sound buffers...\n");
    }
    for (int slot = 0; slot < SoundId::count; ++slot) {
        const char* path = sound_files[slot];
        if (!isRegularFile(path) || !g.sound_buffers[slot].loadFromFile(path)) {
            errorExit(ErrorCode::audio_problem, path);
        }
    }
}

void requireDisplay() {
    if (!displayOffersOpenGl()) {
        errorExit(ErrorCode::display_problem, displayName());
    }
    exitOnDisplayErrors();
}

void requireFullscreenModes(const std::vector<sf::VideoMode>& modes) {
    if (modes.empty()) {
        errorExit(ErrorCode::display_problem, displayName());
    }
}

void chooseVideoMode(Configuration& config, const std::vector<sf::VideoMode>& modes) {
    const bool list = config.debug_level > mode_list_level;
    if (list) std::printf("\nAvailable video modes:\n");
    bool found = false;
    for (size_t i = 0; i < modes.size(); ++i) {
        const sf::VideoMode& mode = modes[i];
        if (list) {
            std::printf("\tMode #%u: [%u,%u] - %ubpp\n", static_cast<unsigned>(i), mode.width,
                        mode.height, mode.bitsPerPixel);
        }
        if (sameMode(mode, config)) found = true;
    }
    if (found || config.debug_level <= warn_level) return;
    std::printf("Warning: specified [%u, %u] resolution not available\n",
                static_cast<unsigned>(config.screen_width),
                static_cast<unsigned>(config.screen_height));
    if (modes.empty()) return;
    const sf::VideoMode& best = modes.front();
    std::printf("Substituting with [%u, %u]\n", best.width, best.height);
    config.screen_width = static_cast<uint16_t>(best.width);
    config.screen_height = static_cast<uint16_t>(best.height);
    config.bits_per_pixel = static_cast<uint8_t>(best.bitsPerPixel);
}

void printWindowConfiguration(const Game& g) {
    if (g.config.debug_level <= loading_level) return;
    const sf::ContextSettings& settings = g.context_settings;
    std::printf("\n%s Window configuration: \n", window_title);
    std::printf("\tDepth bits: %u\n", settings.depthBits);
    std::printf("\tStencil bits: %u\n", settings.stencilBits);
    std::printf("\tAnti-Aliasing level: %u\n", settings.antialiasingLevel);
    std::printf("\tOpenGL v%u.%u\n\n", settings.majorVersion, settings.minorVersion);
}

void setFixedGlState() {
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClearDepth(clear_depth);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_TEXTURE_2D);
    glAlphaFunc(GL_GREATER, alpha_cut);
    glEnable(GL_ALPHA_TEST);
    glDisable(GL_BLEND);  // the score panel switches it on for good
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void setPanelMetrics(Game& g, uint16_t map_width) {
    const double rooms = map_width;
    g.icon_width = static_cast<float>(rooms * icon_width_per_room);
    g.icon_height = static_cast<float>(rooms * icon_height_per_room);
    g.glyph_width = static_cast<float>(rooms * glyph_width_per_room);
    g.glyph_height = static_cast<float>(rooms * glyph_height_per_room);
}

void Game::initWindowAndAudio() {
    // The audio and windowing libraries may end the process on their own; what the game has
    // printed so far must reach standard output first.
    std::fflush(stdout);
    loadSoundBuffers(*this);
    requireDisplay();
    const std::vector<sf::VideoMode> modes = sf::VideoMode::getFullscreenModes();
    requireFullscreenModes(modes);
    chooseVideoMode(config, modes);
    std::fflush(stdout);
    const sf::VideoMode mode(config.screen_width, config.screen_height, config.bits_per_pixel);
    sf::ContextSettings requested = context_settings;
    requested.depthBits = depth_buffer_bits;
    window.emplace();
    window->create(mode, sf::String(window_title), sf::Style::Fullscreen, requested);
    context_settings = window->getSettings();
    printWindowConfiguration(*this);
    window->setVerticalSyncEnabled(true);  // the main loop's only pacing
    setFixedGlState();
    view.init(map);
    setPanelMetrics(*this, view.map_width);
}
