// Sound playback on the ring of voices: every sound takes the next voice of the ring; a voice
// still busy is cut off by a forced sound and drops an unforced one, and a sound that happens
// in a room out of view is dropped without taking a voice.
#include <cassert>

#include "core/game.h"

namespace {

// The heard window is this many rooms beyond the first room in view, less the zoom count: on a
// map of 3 by 3 rooms exactly the rooms shown.
constexpr float heard_rooms_beyond_first = 2.0f;

bool busy(const sf::Sound& voice) { return voice.getStatus() != sf::SoundSource::Stopped; }

bool inHeardWindow(const View& view, int col, int row) {
    const float c = static_cast<float>(col);
    const float r = static_cast<float>(row);
    const float last_col = view.room_col + heard_rooms_beyond_first - view.zoom;
    const float last_row = view.room_row + heard_rooms_beyond_first - view.zoom;
    return view.room_col <= c && c <= last_col && view.room_row <= r && r <= last_row;
}

// Starts the sound on the voice of next_voice and moves the ring on.
void startOnNextVoice(Game& g, uint16_t sound, uint8_t volume) {
    assert(sound < SoundId::count && "a sound slot is a SoundId");
    sf::Sound& voice = g.voices[g.status.next_voice];
    voice.setBuffer(g.sound_buffers[sound]);
    voice.setVolume(static_cast<float>(volume));
    voice.play();
    g.status.next_voice = static_cast<uint16_t>((g.status.next_voice + 1) % voice_count);
}

}  // namespace

void Game::playSound(uint16_t sound, uint8_t volume, bool force) {
    if (busy(voices[status.next_voice]) && !force) return;
    startOnNextVoice(*this, sound, volume);
}

void Game::playSoundAt(uint16_t sound, uint8_t volume, bool force, int col, int row) {
    if (busy(voices[status.next_voice]) && !force) return;
    if (!inHeardWindow(view, col, row)) return;
    startOnNextVoice(*this, sound, volume);
}
