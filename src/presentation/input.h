// Keyboard input: the key table that turns one window event into a new game state, a new
// camera command or the request to close the window.
#pragma once

#include <SFML/Window/Event.hpp>
#include <cstdint>

// Applies one event to the game state (a GameState) and the camera command (a ViewMode).
// Only key presses act. Returns true when the event asks to close the window (Q or Escape).
bool applyEvent(const sf::Event& event, int32_t& state, int32_t& view_mode);
