// A game object built in-process for the tests of links, enemies and room objects: no window,
// no map, and every sprite slot given one frame table in which each frame has a rectangle of
// its own, so that the texture corners of a drawn quad tell which frame it shows.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/game.h"
#include "presentation/textures.h"

// Frame f lies at x 2f to 2f + 1, y 0 to 4 of a 512 × 8 sheet.
constexpr uint32_t actor_sheet_width = 512;
constexpr uint32_t actor_sheet_height = 8;
constexpr int actor_frame_count = 140;  // as many as the longest of the game's tables

inline const FrameRect* actorFrames() {
    static const std::vector<FrameRect> frames = [] {
        std::vector<FrameRect> table;
        for (int f = 0; f < actor_frame_count; ++f) {
            const auto x = static_cast<uint16_t>(2 * f);
            table.push_back(FrameRect{x, 0, static_cast<uint16_t>(x + 1), 4});
        }
        return table;
    }();
    return frames.data();
}

// Slot s has the OpenGL texture name 40 + s.
constexpr uint32_t actor_texture_base = 40;

class ActorGameTest : public testing::Test {
protected:
    ActorGameTest() : game_object_(2, arguments()) {
        game = &game_object_;
        for (int slot = 0; slot < TextureId::count; ++slot) {
            game_object_.textures[slot] = TextureSlot{actor_sheet_width, actor_sheet_height,
                                                      actor_texture_base + slot, actorFrames()};
        }
    }
    ~ActorGameTest() override { game = nullptr; }

    // The slots of the sounds started so far, in order, read back from the ring of voices
    // (which starts at voice 0 and is not yet round).
    std::vector<int> soundsPlayed() const {
        std::vector<int> slots;
        for (int v = 0; v < game_object_.status.next_voice; ++v) {
            const sf::SoundBuffer* buffer = game_object_.voices[v].getBuffer();
            int slot = -1;
            for (int s = 0; s < SoundId::count; ++s) {
                if (buffer == &game_object_.sound_buffers[s]) slot = s;
            }
            slots.push_back(slot);
        }
        return slots;
    }

    Game game_object_;

private:
    static char** arguments() {
        static char program[] = "quillmarsh";
        static char team_file[] = "team.quf";
        static char* argv[] = {program, team_file, nullptr};
        return argv;
    }
};

// Every voice of the ring busy with a long silent sound, and the camera on rooms far from any
// actor, so that only a forced plain sound can take voice 0.
class BusyVoicesTest : public ActorGameTest {
protected:
    BusyVoicesTest() {
        const std::vector<sf::Int16> silence(60000, 0);
        for (sf::SoundBuffer& buffer : game_object_.sound_buffers) {
            buffer.loadFromSamples(silence.data(), silence.size(), 1, 1000);
        }
        for (int v = 0; v < voice_count; ++v) game_object_.playSound(snd_switch, 1, true);
        game_object_.view.room_col = 40;
        game_object_.view.room_row = 40;
    }

    void expectOnVoiceZero(int sound) {
        EXPECT_EQ(game_object_.voices[0].getBuffer(), &game_object_.sound_buffers[sound]);
        EXPECT_FLOAT_EQ(game_object_.voices[0].getVolume(), 100.0f);
        EXPECT_EQ(game_object_.status.next_voice, 1);
    }
};
