// The ring of voices: which voice a sound takes, when a sound is dropped, and which rooms are
// heard. Runs in-process on the null audio device; the buffers are long stretches of silence, so
// a voice stays busy for the whole test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game.h"
#include "support/in_process_game.h"

namespace {

class VoiceRing : public testing::Test {
protected:
    VoiceRing() { silenceEverySound(game_object); }

    bool playing(int voice) const {
        return game_object.voices[voice].getStatus() == sf::SoundSource::Playing;
    }
    const sf::SoundBuffer* bufferOn(int voice) const { return game_object.voices[voice].getBuffer(); }
    const sf::SoundBuffer* slot(int sound) const { return &game_object.sound_buffers[sound]; }

    InProcessGame harness;
    Game& game_object = *harness;
};

TEST_F(VoiceRing, SixtyFourForcedSoundsTakeVoicesZeroToSixtyThreeAndTheNextTakesVoiceZeroAgain) {
    for (int i = 0; i < voice_count; ++i) {
        game_object.playSound(static_cast<uint16_t>(i % SoundId::count), 100, true);
    }
    for (int i = 0; i < voice_count; ++i) {
        EXPECT_TRUE(playing(i)) << "voice " << i;
        EXPECT_EQ(bufferOn(i), slot(i % SoundId::count)) << "voice " << i;
    }
    EXPECT_EQ(game_object.status.next_voice, 0);

    game_object.playSound(snd_splosion, 100, true);
    EXPECT_EQ(bufferOn(0), slot(snd_splosion));  // cut off and started again
    EXPECT_TRUE(playing(0));
    EXPECT_EQ(game_object.status.next_voice, 1);
}

TEST_F(VoiceRing, AnUnforcedSoundOnABusyVoiceIsDroppedAndTheNextSoundTakesThatVoice) {
    for (int i = 0; i < voice_count; ++i) game_object.playSound(snd_switch, 100, true);
    ASSERT_TRUE(playing(0));

    game_object.playSound(snd_stone_step, 100, false);
    game_object.playSoundAt(snd_stone_step, 100, false, 0, 0);
    EXPECT_EQ(bufferOn(0), slot(snd_switch));
    EXPECT_EQ(game_object.status.next_voice, 0);

    game_object.playSound(snd_get_rupee, 100, true);
    EXPECT_EQ(bufferOn(0), slot(snd_get_rupee));
    EXPECT_EQ(game_object.status.next_voice, 1);
}

TEST_F(VoiceRing, AnUnforcedSoundOnAnIdleVoicePlays) {
    game_object.status.next_voice = 17;
    game_object.playSound(snd_stone_step, 100, false);
    EXPECT_TRUE(playing(17));
    EXPECT_EQ(bufferOn(17), slot(snd_stone_step));
    EXPECT_EQ(game_object.status.next_voice, 18);
}

TEST_F(VoiceRing, TheVoicePlaysAtTheGivenVolume) {
    game_object.playSound(snd_hammer_hit, 37, true);
    EXPECT_FLOAT_EQ(game_object.voices[0].getVolume(), 37.0f);
    game_object.playSoundAt(snd_hammer_hit, 0, true, 0, 0);
    EXPECT_FLOAT_EQ(game_object.voices[1].getVolume(), 0.0f);
}

TEST_F(VoiceRing, TheLastVoiceIsFollowedByTheFirst) {
    game_object.status.next_voice = 63;
    game_object.playSound(snd_throw, 100, true);
    EXPECT_EQ(bufferOn(63), slot(snd_throw));
    EXPECT_EQ(game_object.status.next_voice, 0);
}

TEST_F(VoiceRing, ASoundInARoomOutOfHearingTakesNoVoiceEvenWhenForced) {
    game_object.view.map_width = 5;
    game_object.view.map_height = 5;
    game_object.status.next_voice = 9;
    game_object.playSoundAt(snd_link_hey, 100, true, 4, 4);
    EXPECT_FALSE(playing(9));
    EXPECT_EQ(bufferOn(9), nullptr);
    EXPECT_EQ(game_object.status.next_voice, 9);
}

TEST_F(VoiceRing, AHeardPositionalSoundCutsOffABusyVoiceWhenForced) {
    for (int i = 0; i < voice_count; ++i) game_object.playSound(snd_switch, 100, true);
    game_object.playSoundAt(snd_get_item, 100, true, 1, 1);
    EXPECT_EQ(bufferOn(0), slot(snd_get_item));
    EXPECT_EQ(game_object.status.next_voice, 1);
}

// Where the camera looks from: its first room and its zoom count.
struct Hearing {
    float first_col;
    float first_row;
    float zoom;
    int col;
    int row;
    bool heard;
};

class HeardWindow : public VoiceRing, public testing::WithParamInterface<Hearing> {};

TEST_P(HeardWindow, ReachesTwoRoomsPastTheFirstRoomInViewLessTheZoom) {
    const Hearing& c = GetParam();
    game_object.view.map_width = 5;  // a map of 5 by 5 rooms
    game_object.view.map_height = 5;
    game_object.view.room_col = c.first_col;
    game_object.view.room_row = c.first_row;
    game_object.view.zoom = c.zoom;
    game_object.playSoundAt(snd_get_rupee, 100, true, c.col, c.row);
    EXPECT_EQ(game_object.status.next_voice, c.heard ? 1 : 0);
    EXPECT_EQ(playing(0), c.heard);
}

INSTANTIATE_TEST_SUITE_P(
    FiveByFiveMap, HeardWindow,
    testing::Values(
        // The whole map in view: only columns and rows 0 to 2 are heard, though all are shown.
        Hearing{0, 0, 0, 0, 0, true}, Hearing{0, 0, 0, 2, 2, true}, Hearing{0, 0, 0, 2, 0, true},
        Hearing{0, 0, 0, 0, 2, true}, Hearing{0, 0, 0, 3, 0, false}, Hearing{0, 0, 0, 0, 3, false},
        Hearing{0, 0, 0, 4, 4, false}, Hearing{0, 0, 0, 3, 2, false},
        // Zoomed in twice: only the first room in view.
        Hearing{0, 0, 2, 0, 0, true}, Hearing{0, 0, 2, 1, 0, false}, Hearing{0, 0, 2, 0, 1, false},
        // Elsewhere on the map, zoomed in once: two rooms across and down.
        Hearing{1, 2, 1, 1, 2, true}, Hearing{1, 2, 1, 2, 3, true}, Hearing{1, 2, 1, 3, 2, false},
        Hearing{1, 2, 1, 2, 4, false}, Hearing{1, 2, 1, 0, 2, false}, Hearing{1, 2, 1, 1, 1, false},
        // Rooms off the map are never heard.
        Hearing{0, 0, 0, -1, 0, false}, Hearing{0, 0, 0, 0, -1, false}));

}  // namespace
