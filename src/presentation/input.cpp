// Keyboard input: drains the window's events and applies each key press in turn. A close
// request from the system is ignored: only Q and Escape end the program.
#include "presentation/input.h"

#include "core/game.h"

namespace {

// S and Return: start or resume, or pause a running match.
void toggleRunning(int32_t& state) {
    if (state == GameState::ready || state == GameState::paused) {
        state = GameState::playing;
    } else if (state == GameState::playing || state == GameState::fast) {
        state = GameState::paused;
    }
}

// E: switch between drawing and not drawing while the match runs.
void toggleFast(int32_t& state) {
    if (state == GameState::playing) {
        state = GameState::fast;
    } else if (state == GameState::fast) {
        state = GameState::playing;
    }
}

// P: resume a paused match, pause anything else.
void togglePause(int32_t& state) {
    state = state == GameState::paused ? GameState::playing : GameState::paused;
}

// A zoom key acts only on a camera at rest.
void startZoom(int32_t& view_mode, int32_t zoom_mode) {
    if (view_mode == ViewMode::idle) view_mode = zoom_mode;
}

// An arrow key acts on a camera at rest or one that has just centred on a team's link.
void startPan(int32_t& view_mode, int32_t pan_mode) {
    if (view_mode >= ViewMode::follow_team0 && view_mode <= ViewMode::idle) view_mode = pan_mode;
}

}  // namespace

bool applyEvent(const sf::Event& event, int32_t& state, int32_t& view_mode) {
    if (event.type != sf::Event::KeyPressed) return false;
    switch (event.key.code) {
    case sf::Keyboard::E: toggleFast(state); break;
    case sf::Keyboard::P: togglePause(state); break;
    case sf::Keyboard::Q:
    case sf::Keyboard::Escape: return true;
    case sf::Keyboard::R: state = GameState::reset; break;
    case sf::Keyboard::S:
    case sf::Keyboard::Enter: toggleRunning(state); break;  // Enter is the Return key
    case sf::Keyboard::X: view_mode = ViewMode::next_link; break;
    case sf::Keyboard::Z: view_mode = ViewMode::next_link_alt; break;
    case sf::Keyboard::Num1: view_mode = ViewMode::follow_team0; break;
    case sf::Keyboard::Num2: view_mode = ViewMode::follow_team1; break;
    case sf::Keyboard::Num3: view_mode = ViewMode::follow_team2; break;
    case sf::Keyboard::Num4: view_mode = ViewMode::follow_team3; break;
    case sf::Keyboard::Equal:
    case sf::Keyboard::Add: startZoom(view_mode, ViewMode::zoom_in); break;
    case sf::Keyboard::Hyphen:  // the - key
    case sf::Keyboard::Subtract: startZoom(view_mode, ViewMode::zoom_out); break;
    case sf::Keyboard::Left: startPan(view_mode, ViewMode::pan_left); break;
    case sf::Keyboard::Right: startPan(view_mode, ViewMode::pan_right); break;
    case sf::Keyboard::Up: startPan(view_mode, ViewMode::pan_up); break;
    case sf::Keyboard::Down: startPan(view_mode, ViewMode::pan_down); break;
    default: break;
    }
    return false;
}

void Game::processEvents() {
    if (!window) return;
    sf::Event event{};
    while (window->pollEvent(event)) {
        if (applyEvent(event, status.state, view.mode)) window->close();
    }
}
