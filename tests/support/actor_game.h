// A game object built in-process for the tests of links, enemies and room objects: no window,
// no map, and the fake sheet in every sprite slot, so that the texture corners of a drawn quad
// tell which frame it shows.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "core/game.h"
#include "support/in_process_game.h"

class ActorGameTest : public testing::Test {
protected:
    ActorGameTest() { giveFakeSheets(*harness_); }

    // The slots of the sounds started so far, in order (the ring starts at voice 0 and is not
    // yet round).
    std::vector<int> soundsPlayed() const {
        const std::vector<uint16_t> slots = soundsStarted(*harness_, 0);
        return {slots.begin(), slots.end()};
    }

    InProcessGame harness_;
};

// Every voice of the ring busy with a long silent sound, and the camera on rooms far from any
// actor, so that only a forced plain sound can take voice 0.
class BusyVoicesTest : public ActorGameTest {
protected:
    BusyVoicesTest() {
        silenceEverySound(*harness_);
        for (int v = 0; v < voice_count; ++v) harness_->playSound(snd_switch, 1, true);
        harness_->view.room_col = 40;
        harness_->view.room_row = 40;
    }

    void expectOnVoiceZero(int sound) {
        EXPECT_EQ(harness_->voices[0].getBuffer(), &harness_->sound_buffers[sound]);
        EXPECT_FLOAT_EQ(harness_->voices[0].getVolume(), 100.0f);
        EXPECT_EQ(harness_->status.next_voice, 1);
    }
};
