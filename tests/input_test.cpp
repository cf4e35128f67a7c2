// The key table: each key press changes the game state, the camera command or asks to close
// the window; every other event is ignored, the system's close request too.
#include <gtest/gtest.h>

#include <vector>

#include "core/game.h"
#include "presentation/input.h"
#include "support/in_process_game.h"

namespace {

// Builds a KeyPressed event for one key with no modifier held; the four false values are SFML's
// alt, control, shift and system flags, in that order.
sf::Event keyPress(sf::Keyboard::Key code) {
    sf::Event event;
    event.type = sf::Event::KeyPressed;
    event.key = sf::Event::KeyEvent{code, false, false, false, false};
    return event;
}

// One row of the state table: the game state before the press, the key pressed and the state
// expected after it.
struct StateCase {
    int32_t before;
    sf::Keyboard::Key key;
    int32_t after;
};

// Carries only the StateCase parameter; there is no shared setup between rows.
class StateKeys : public testing::TestWithParam<StateCase> {};

// Each row starts with the camera idle, so the test shows the key changes the game state alone:
// applyEvent returns false (no request to close) and mode stays idle.
TEST_P(StateKeys, ChangeTheGameStateAsTheTableSays) {
    int32_t state = GetParam().before;
    int32_t mode = ViewMode::idle;
    EXPECT_FALSE(applyEvent(keyPress(GetParam().key), state, mode));
    EXPECT_EQ(state, GetParam().after);
    EXPECT_EQ(mode, ViewMode::idle);
}

using K = sf::Keyboard;
using GS = GameState::Value;

// Keys not listed for a state are not checked here. For example, S from fast gives paused, not
// playing, so S toggles between paused and the running states rather than always starting.
INSTANTIATE_TEST_SUITE_P(
    Keys, StateKeys,
    testing::Values(
        // S and Return start, resume or pause; elsewhere they do nothing.
        StateCase{GS::ready, K::S, GS::playing}, StateCase{GS::ready, K::Enter, GS::playing},
        StateCase{GS::paused, K::S, GS::playing}, StateCase{GS::paused, K::Enter, GS::playing},
        StateCase{GS::playing, K::S, GS::paused}, StateCase{GS::playing, K::Enter, GS::paused},
        StateCase{GS::fast, K::S, GS::paused}, StateCase{GS::fast, K::Enter, GS::paused},
        StateCase{GS::time_over, K::S, GS::time_over},
        StateCase{GS::time_over, K::Enter, GS::time_over},
        StateCase{GS::reset, K::S, GS::reset}, StateCase{GS::reset, K::Enter, GS::reset},
        // P resumes a paused match and pauses everything else.
        StateCase{GS::paused, K::P, GS::playing}, StateCase{GS::ready, K::P, GS::paused},
        StateCase{GS::playing, K::P, GS::paused}, StateCase{GS::fast, K::P, GS::paused},
        StateCase{GS::time_over, K::P, GS::paused}, StateCase{GS::reset, K::P, GS::paused},
        // E switches between playing and fast only.
        StateCase{GS::playing, K::E, GS::fast}, StateCase{GS::fast, K::E, GS::playing},
        StateCase{GS::ready, K::E, GS::ready}, StateCase{GS::paused, K::E, GS::paused},
        StateCase{GS::time_over, K::E, GS::time_over}, StateCase{GS::reset, K::E, GS::reset},
        // R asks for a reset from anywhere.
        StateCase{GS::ready, K::R, GS::reset}, StateCase{GS::playing, K::R, GS::reset},
        StateCase{GS::time_over, K::R, GS::reset}, StateCase{GS::paused, K::R, GS::reset},
        StateCase{GS::fast, K::R, GS::reset}, StateCase{GS::reset, K::R, GS::reset},
        // Keys without a state effect.
        StateCase{GS::ready, K::A, GS::ready}, StateCase{GS::playing, K::Space, GS::playing},
        StateCase{GS::playing, K::Numpad1, GS::playing}));

// One row of the camera table: the camera command before, the key and the command expected after.
struct ModeCase {
    int32_t before;
    sf::Keyboard::Key key;
    int32_t after;
};

class ViewKeys : public testing::TestWithParam<ModeCase> {};

// The game state is held at playing, so each row shows that the key moves only the camera command.
TEST_P(ViewKeys, SetTheCameraCommandAsTheTableSays) {
    int32_t state = GameState::playing;
    int32_t mode = GetParam().before;
    EXPECT_FALSE(applyEvent(keyPress(GetParam().key), state, mode));
    EXPECT_EQ(mode, GetParam().after);
    EXPECT_EQ(state, GameState::playing);
}

using VM = ViewMode::Value;

// Num5 leaves the command idle because only the top-row digits 1 to 4 select a team (follow_team0
// to follow_team3). Zoom and arrow keys are refused in the other modes listed; for example,
// follow_team0 with Equal stays follow_team0.
INSTANTIATE_TEST_SUITE_P(
    Keys, ViewKeys,
    testing::Values(
        // X, Z and the top-row digits act whatever the camera is doing.
        ModeCase{VM::idle, K::X, VM::next_link}, ModeCase{VM::pan_left, K::X, VM::next_link},
        ModeCase{VM::idle, K::Z, VM::next_link_alt},
        ModeCase{VM::zoom_in, K::Z, VM::next_link_alt},
        ModeCase{VM::idle, K::Num1, VM::follow_team0}, ModeCase{VM::idle, K::Num2, VM::follow_team1},
        ModeCase{VM::idle, K::Num3, VM::follow_team2},
        ModeCase{VM::pan_down, K::Num4, VM::follow_team3},
        // The keypad digits select no team.
        ModeCase{VM::idle, K::Numpad1, VM::idle}, ModeCase{VM::idle, K::Numpad4, VM::idle},
        ModeCase{VM::idle, K::Num5, VM::idle},
        // Zoom keys only from idle.
        ModeCase{VM::idle, K::Equal, VM::zoom_in}, ModeCase{VM::idle, K::Add, VM::zoom_in},
        ModeCase{VM::idle, K::Hyphen, VM::zoom_out}, ModeCase{VM::idle, K::Subtract, VM::zoom_out},
        ModeCase{VM::follow_team0, K::Equal, VM::follow_team0},
        ModeCase{VM::follow_team2, K::Hyphen, VM::follow_team2},
        ModeCase{VM::pan_left, K::Add, VM::pan_left},
        ModeCase{VM::zoom_out, K::Equal, VM::zoom_out},
        ModeCase{VM::overview, K::Subtract, VM::overview},
        // Arrows from idle or a follow mode only.
        ModeCase{VM::idle, K::Left, VM::pan_left}, ModeCase{VM::idle, K::Right, VM::pan_right},
        ModeCase{VM::idle, K::Up, VM::pan_up}, ModeCase{VM::idle, K::Down, VM::pan_down},
        ModeCase{VM::follow_team0, K::Left, VM::pan_left},
        ModeCase{VM::follow_team3, K::Down, VM::pan_down},
        ModeCase{VM::overview, K::Left, VM::overview},
        ModeCase{VM::pan_right, K::Left, VM::pan_right},
        ModeCase{VM::zoom_in, K::Up, VM::zoom_in},
        ModeCase{VM::next_link, K::Right, VM::next_link}));

// A true return is the only sign of the close request; state and mode are untouched, so acting on
// it is left to the caller.
TEST(Keys, QAndEscapeAskToCloseTheWindowAndChangeNothingElse) {
    for (const sf::Keyboard::Key key : {K::Q, K::Escape}) {
        int32_t state = GameState::playing;
        int32_t mode = ViewMode::idle;
        EXPECT_TRUE(applyEvent(keyPress(key), state, mode));
        EXPECT_EQ(state, GameState::playing);
        EXPECT_EQ(mode, ViewMode::idle);
    }
}

// Each event is tried on a fresh ready state and idle mode, so one event's effect cannot hide
// another's.
TEST(Keys, EventsOtherThanKeyPressesAreIgnoredTheCloseRequestToo) {
    std::vector<sf::Event> events(4);
    events[0].type = sf::Event::Closed;
    // The event is built as a Q press and then retyped as a release, so it carries Q's key code;
    // it must still do nothing, because only presses count.
    events[1] = keyPress(K::Q);
    events[1].type = sf::Event::KeyReleased;
    // Typed text 'r' must not act like the R key, which would give reset.
    events[2].type = sf::Event::TextEntered;
    events[2].text.unicode = 'r';
    events[3].type = sf::Event::LostFocus;
    for (const sf::Event& event : events) {
        int32_t state = GameState::ready;
        int32_t mode = ViewMode::idle;
        EXPECT_FALSE(applyEvent(event, state, mode));
        EXPECT_EQ(state, GameState::ready);
        EXPECT_EQ(mode, ViewMode::idle);
    }
}

// Presses in one pass apply one after another, each to what the one before left.
int32_t stateAfter(int32_t state, std::vector<sf::Keyboard::Key> keys) {
    // mode also carries over from press to press but is not returned; applyEvent's close request
    // is ignored here.
    int32_t mode = ViewMode::idle;
    for (const sf::Keyboard::Key key : keys) applyEvent(keyPress(key), state, mode);
    return state;
}

TEST(Keys, TwoPressesOfEAnnulEachOther) {
    // playing goes to fast with the first E and back to playing with the second.
    EXPECT_EQ(stateAfter(GameState::playing, {K::E, K::E}), GameState::playing);
}

TEST(Keys, RThenPLeavesPausedAndNoReset) {
    // R sets reset, and P from reset gives paused, so the later press overwrites the reset
    // request.
    EXPECT_EQ(stateAfter(GameState::playing, {K::R, K::P}), GameState::paused);
}

TEST(Keys, PInReadyPausesAndPOrSThenStarts) {
    EXPECT_EQ(stateAfter(GameState::ready, {K::P}), GameState::paused);
    // ready goes to paused with P; then either P or S from paused gives playing.
    EXPECT_EQ(stateAfter(GameState::ready, {K::P, K::P}), GameState::playing);
    EXPECT_EQ(stateAfter(GameState::ready, {K::P, K::S}), GameState::playing);
}

// The state is set to ready first, so any change made by processEvents would show in the final
// check.
TEST(Keys, ProcessEventsWithoutAWindowDoesNothing) {
    InProcessGame made;
    Game& g = *made;
    g.status.state = GameState::ready;
    g.processEvents();
    EXPECT_EQ(g.status.state, GameState::ready);
}

}  // namespace
