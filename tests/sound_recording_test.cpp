// What the game plays reaches the audio device: the audio library's wave-file device records
// the mix, and each sound slot, played through the voice ring, is found in the recording.
//
// The audio library reads its configuration once per process, at its first use, so the
// configuration is written and the null device that the test runner asks for is lifted before
// any sound object exists; every test of this file then records into the same file, which the
// device rewrites each time it opens. The device opens with the game object's first sound
// object and closes, finishing the file, when the game object is destroyed.
#include <gtest/gtest.h>

#include <SFML/Audio/InputSoundFile.hpp>
#include <SFML/Audio/SoundBuffer.hpp>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/game.h"
#include "presentation/window.h"
#include "support/in_process_game.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

constexpr int recording_rate = 44100;
constexpr int recording_channels = 2;
constexpr int onset_threshold = 200;           // a sample this loud (of 32767) has begun a sound
constexpr size_t search_frames = 2048;         // how far before the onset the sound may start
constexpr size_t match_frames = 4096;          // the part of the sound that finds its start
constexpr double least_likeness = 0.95;        // normalised correlation with the slot's samples
constexpr auto longest_wait = std::chrono::seconds(10);
constexpr auto mixer_margin = std::chrono::milliseconds(200);

class Recording {
public:
    Recording() {
        dir_ = std::make_unique<TempDir>();
        wave_ = dir_->path() + "/played.wav";
        dir_->write("alsoft.conf", "[general]\ndrivers = wave\nchannels = stereo\n"
                                   "sample-type = int16\nfrequency = 44100\n"
                                   "[wave]\nfile = " + wave_ + "\n");
        setenv("ALSOFT_CONF", (dir_->path() + "/alsoft.conf").c_str(), 1);
        unsetenv("ALSOFT_DRIVERS");
    }
    const std::string& wave() const { return wave_; }

private:
    std::unique_ptr<TempDir> dir_;
    std::string wave_;
};

const Recording& recording() {
    static const Recording once;
    return once;
}

using Samples = std::vector<sf::Int16>;

// The left channel of the recording. Read as a file only: a sound buffer would open the audio
// device again, and the device's opening starts the recording file anew.
bool readLeftChannel(const std::string& path, std::vector<double>& left, unsigned& channels,
                     unsigned& rate) {
    sf::InputSoundFile file;
    if (!file.openFromFile(path)) return false;
    channels = file.getChannelCount();
    rate = file.getSampleRate();
    Samples all(static_cast<size_t>(file.getSampleCount()));
    all.resize(static_cast<size_t>(file.read(all.data(), all.size())));
    for (size_t i = 0; channels > 0 && i + channels - 1 < all.size(); i += channels) {
        left.push_back(all[i]);
    }
    return true;
}

// How closely the recording from offset on follows the first length samples of the sound: 1
// when it is the sound scaled.
double likeness(const std::vector<double>& recorded, size_t offset, const Samples& sound,
                size_t length) {
    double cross = 0;
    double own = 0;
    double theirs = 0;
    for (size_t i = 0; i < length && i < sound.size() && offset + i < recorded.size(); ++i) {
        cross += recorded[offset + i] * sound[i];
        own += recorded[offset + i] * recorded[offset + i];
        theirs += static_cast<double>(sound[i]) * sound[i];
    }
    return own > 0 && theirs > 0 ? cross / std::sqrt(own * theirs) : 0;
}

// The likeness of the whole sound where its beginning matches best, near the first loud sample
// of the recording.
double bestLikeness(const std::vector<double>& recorded, const Samples& sound) {
    size_t onset = 0;
    while (onset < recorded.size() && std::fabs(recorded[onset]) < onset_threshold) ++onset;
    if (onset == recorded.size()) return 0;
    const size_t from = onset > search_frames ? onset - search_frames : 0;
    size_t best_offset = from;
    double best = -1;
    for (size_t offset = from; offset <= onset + search_frames / 8; ++offset) {
        const double here = likeness(recorded, offset, sound, match_frames);
        if (here > best) {
            best = here;
            best_offset = offset;
        }
    }
    return likeness(recorded, best_offset, sound, sound.size());
}

// The next slot with a file of its own.
int otherSlot(int slot) {
    int other = (slot + 1) % SoundId::count;
    while (std::string(sound_files[other]) == sound_files[slot]) other = (other + 1) % SoundId::count;
    return other;
}

class RecordedSlot : public testing::TestWithParam<int> {};

TEST_P(RecordedSlot, IsHeardInTheRecordingOfWhatWasPlayed) {
    const std::string wave = recording().wave();
    Samples played;
    Samples not_played;  // a different sound: the recording must not pass for it
    {
        InProcessGame made(gameDir(), {"default.quf"});
        Game& g = *made;
        loadSoundBuffers(g);
        const sf::SoundBuffer& buffer = g.sound_buffers[GetParam()];
        played.assign(buffer.getSamples(), buffer.getSamples() + buffer.getSampleCount());
        const sf::SoundBuffer& other = g.sound_buffers[otherSlot(GetParam())];
        not_played.assign(other.getSamples(), other.getSamples() + other.getSampleCount());
        g.playSound(static_cast<uint16_t>(GetParam()), 100, true);
        const auto deadline = std::chrono::steady_clock::now() + longest_wait;
        while (g.voices[0].getStatus() != sf::SoundSource::Stopped &&
               std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        std::this_thread::sleep_for(mixer_margin);
    }

    std::vector<double> left;
    unsigned channels = 0;
    unsigned rate = 0;
    ASSERT_TRUE(readLeftChannel(wave, left, channels, rate));
    EXPECT_EQ(channels, static_cast<unsigned>(recording_channels));
    EXPECT_EQ(rate, static_cast<unsigned>(recording_rate));
    EXPECT_GE(bestLikeness(left, played), least_likeness);
    EXPECT_LT(bestLikeness(left, not_played), least_likeness);
}

std::string slotName(const testing::TestParamInfo<int>& info) {
    return "slot" + std::to_string(info.param) + "_" +
           std::filesystem::path(sound_files[info.param]).stem().string();
}

INSTANTIATE_TEST_SUITE_P(Audio, RecordedSlot, testing::Range(0, static_cast<int>(SoundId::count)),
                         slotName);

}  // namespace
