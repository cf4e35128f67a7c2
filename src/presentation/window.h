// The steps of opening the game's window and audio (Game::initWindowAndAudio), each on its own so
// that the parts that need no display can be checked without one.
#pragma once

#include <SFML/Window/VideoMode.hpp>
#include <cstdint>
#include <vector>

class Game;
struct Configuration;

extern const char* const window_title;

// Decodes every file of sound_files into the game's sound buffers, slot by slot; the first file
// that does not load ends the process with exit code 10 and its path.
void loadSoundBuffers(Game& g);

// Ends the process with exit code 11 and the display's name when no display can be opened or
// it offers no OpenGL (GLX): the windowing library, asked without one, aborts and loses the
// buffered standard output, and without GLX it crashes. From then on a display error ends the
// process the same way.
void requireDisplay();

// Ends the process with exit code 11 and the display's name when the display offers no
// fullscreen mode (an X server without RandR): the windowing library would index the empty list.
void requireFullscreenModes(const std::vector<sf::VideoMode>& modes);

// Looks for the configured size and depth among the display's fullscreen modes (listing them
// above debug level 10) and, when it is missing and the debug level is above 0, warns and takes
// the first mode instead. With no mode at all there is nothing to take: the warning alone (the
// game itself never gets that far without a mode).
void chooseVideoMode(Configuration& config, const std::vector<sf::VideoMode>& modes);

// Prints the settings the window's context obtained (above debug level 3).
void printWindowConfiguration(const Game& g);

// The OpenGL state that every draw routine relies on, set once on the fresh context.
void setFixedGlState();

// The score panel's icon and glyph sizes, in world units, for a map map_width rooms wide.
void setPanelMetrics(Game& g, uint16_t map_width);
