// The sound files that the build generates into the game's working directory: each decodes, is
// in its container and format, is short, starts and ends quietly, sits at a comfortable level
// and differs from the others; the generator writes the same bytes on every run.
#include <gtest/gtest.h>

#include <SFML/Audio/SoundBuffer.hpp>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "scripts/assets.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

constexpr unsigned expected_rate = 44100;
constexpr double shortest_seconds = 0.05;
constexpr double longest_seconds = 1.0;
constexpr double longest_blast_seconds = 2.0;  // the explosion may ring on
constexpr double full_scale = 32768.0;
constexpr double loudest_peak = 0.8;           // of full scale: headroom, no clipping
constexpr double quietest_peak = 0.1;
constexpr double edge_limit = 0.01;            // first and last sample: no click

// sound_files holds paths relative to the game's working directory.
std::string gameFile(int slot) { return gameDir() + "/" + sound_files[slot]; }

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// A test name is the slot number plus the file's stem. The number keeps names distinct where one
// file serves two slots.
std::string slotName(const testing::TestParamInfo<int>& info) {
    std::string file = std::filesystem::path(sound_files[info.param]).stem().string();
    return "slot" + std::to_string(info.param) + "_" + file;
}

std::vector<int> allSlots() {
    std::vector<int> slots;
    for (int slot = 0; slot < SoundId::count; ++slot) slots.push_back(slot);
    return slots;
}

double peakOf(const sf::SoundBuffer& buffer) {
    const sf::Int16* samples = buffer.getSamples();
    int largest = 0;
    for (sf::Uint64 i = 0; i < buffer.getSampleCount(); ++i) {
        // The cast to int happens before abs, so -32768 gives 32768 and a peak of exactly 1.0.
        largest = std::max(largest, std::abs(static_cast<int>(samples[i])));
    }
    return largest / full_scale;
}

class GeneratedSound : public testing::TestWithParam<int> {};

TEST_P(GeneratedSound, IsInTheContainerItsNameSays) {
    const std::string path = sound_files[GetParam()];
    const std::string bytes = readFile(gameFile(GetParam()));
    // A canonical WAV header is 44 bytes, so anything shorter cannot hold the fields read at fixed
    // offsets below.
    ASSERT_GT(bytes.size(), 44u) << path;
    if (endsWith(path, ".ogg")) {
        EXPECT_EQ(bytes.substr(0, 4), "OggS");
        // "\x01vorbis" opens the Vorbis identification header inside the Ogg stream.
        EXPECT_NE(bytes.find("\x01vorbis"), std::string::npos);
    } else {
        ASSERT_TRUE(endsWith(path, ".wav"));
        EXPECT_EQ(bytes.substr(0, 4), "RIFF");
        EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
        // In a WAV file, byte 20 is the low byte of the audio format, which is 1 for PCM. Byte 34
        // is the low byte of the bits per sample.
        EXPECT_EQ(bytes[20], 1) << "PCM";
        EXPECT_EQ(bytes[34], 16) << "16-bit samples";
    }
}

TEST_P(GeneratedSound, DecodesAsShortMonoAtTheUsualRate) {
    sf::SoundBuffer buffer;
    ASSERT_TRUE(buffer.loadFromFile(gameFile(GetParam())));
    EXPECT_EQ(buffer.getChannelCount(), 1u);
    EXPECT_EQ(buffer.getSampleRate(), expected_rate);
    const double seconds = buffer.getDuration().asSeconds();
    // Only snd_splosion gets the longer limit.
    const double longest = GetParam() == snd_splosion ? longest_blast_seconds : longest_seconds;
    EXPECT_GE(seconds, shortest_seconds);
    EXPECT_LE(seconds, longest);
}

TEST_P(GeneratedSound, StartsAndEndsQuietlyAndPeaksAtAComfortableLevel) {
    sf::SoundBuffer buffer;
    ASSERT_TRUE(buffer.loadFromFile(gameFile(GetParam())));
    ASSERT_GT(buffer.getSampleCount(), 0u);
    const sf::Int16* samples = buffer.getSamples();
    // Dividing by full scale makes 0.01 allow at most a magnitude of 327 at either end.
    EXPECT_LE(std::abs(samples[0]) / full_scale, edge_limit);
    EXPECT_LE(std::abs(samples[buffer.getSampleCount() - 1]) / full_scale, edge_limit);
    const double peak = peakOf(buffer);
    EXPECT_LE(peak, loudest_peak);
    EXPECT_GE(peak, quietest_peak);
}

INSTANTIATE_TEST_SUITE_P(Audio, GeneratedSound, testing::ValuesIn(allSlots()), slotName);

TEST(GeneratedSounds, DifferFromEachOtherExceptTheFileThatServesTwoSlots) {
    std::vector<sf::SoundBuffer> buffers(SoundId::count);
    for (int slot = 0; slot < SoundId::count; ++slot) {
        ASSERT_TRUE(buffers[slot].loadFromFile(gameFile(slot))) << sound_files[slot];
    }
    auto samplesOf = [&](int slot) {
        const sf::SoundBuffer& b = buffers[slot];
        return std::vector<sf::Int16>(b.getSamples(), b.getSamples() + b.getSampleCount());
    };
    // Each pair is checked once. Slots naming the same file must decode to identical samples, and
    // every other pair must differ.
    for (int a = 0; a < SoundId::count; ++a) {
        for (int b = a + 1; b < SoundId::count; ++b) {
            // Names are compared as strings, by content.
            const bool same_file = std::string(sound_files[a]) == sound_files[b];
            EXPECT_EQ(samplesOf(a) == samplesOf(b), same_file)
                << sound_files[a] << " and " << sound_files[b];
        }
    }
}

// The generator is built beside the game, in the tools folder of the build.
std::string generator() {
    return (std::filesystem::path(gameBinary()).parent_path() / "tools" / "gen_sounds").string();
}

TEST(SoundGenerator, WritesTheSameBytesOnEveryRun) {
    TempDir first;
    TempDir second;
    // Two runs into separate temporary folders must both exit with status 0 before their outputs
    // are compared.
    ASSERT_EQ(runProgram(generator(), {first.path()}, first.path()).status, 0);
    ASSERT_EQ(runProgram(generator(), {second.path()}, second.path()).status, 0);
    for (int slot = 0; slot < SoundId::count; ++slot) {
        const std::string name = std::filesystem::path(sound_files[slot]).filename().string();
        const std::string made = first.read(name);
        EXPECT_FALSE(made.empty()) << name;
        EXPECT_EQ(made, second.read(name)) << name;
        // This also proves that the copy in the game directory is exactly what the generator
        // writes.
        EXPECT_EQ(made, readFile(gameFile(slot))) << name << " differs from the build's copy";
    }
}

TEST(SoundGenerator, WritesEveryFileOfTheSoundListAndNothingElse) {
    TempDir out;
    ASSERT_EQ(runProgram(generator(), {out.path()}, out.path()).status, 0);
    std::vector<std::string> written;
    for (const auto& entry : std::filesystem::directory_iterator(out.path())) {
        written.push_back(entry.path().filename().string());
    }
    std::vector<std::string> listed;
    for (int slot = 0; slot < SoundId::count; ++slot) {
        listed.push_back(std::filesystem::path(sound_files[slot]).filename().string());
    }
    std::sort(written.begin(), written.end());
    std::sort(listed.begin(), listed.end());
    // After sorting, unique drops the repeat of the file that serves two slots. Equality with
    // written then rules out extra files, and 23 is the count of distinct files.
    listed.erase(std::unique(listed.begin(), listed.end()), listed.end());
    EXPECT_EQ(written, listed);
    EXPECT_EQ(listed.size(), 23u);
}

}  // namespace
