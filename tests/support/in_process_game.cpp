/*
 * Builds the game object a test works on. The arguments get the program name in front and become a
 * null-ended argv, and the new Game is installed in the global game pointer, optionally after
 * changing into a working directory that is restored only once the object is gone. Ticks run
 * Game::updateTeams and record, for each tick, which sound slots the ring of voices started. The
 * fake sheet gives every texture slot the same frame table, so frame numbers can be read back from
 * drawn texture coordinates.
 */
#include "support/in_process_game.h"

#include <cmath>
#include <system_error>
#include <utility>

WorkingDirectory::WorkingDirectory(const std::string& dir)
    : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(dir);
}

WorkingDirectory::~WorkingDirectory() {
    std::error_code ignored;  // nothing sensible is left to do in a destructor
    std::filesystem::current_path(previous_, ignored);
}

InProcessGame::InProcessGame(std::vector<std::string> args) : args_(std::move(args)) { make(); }

InProcessGame::InProcessGame(const std::string& dir, std::vector<std::string> args)
    : dir_(std::in_place, dir), args_(std::move(args)) {
    make();
}

void InProcessGame::make() {
    args_.insert(args_.begin(), "quillmarsh");
    // The pointers aim into the strings of args_, so the program name is inserted first; args_
    // must not change after this.
    for (std::string& arg : args_) argv_.push_back(arg.data());
    argv_.push_back(nullptr);
    object_ = std::make_unique<Game>(static_cast<int>(args_.size()), argv_.data());
    game = object_.get();
}

InProcessGame::~InProcessGame() {
    // The global is cleared only if it still points at this object, so a newer InProcessGame
    // installed in the meantime keeps its own.
    const Game* const installed = object_.get();
    object_.reset();
    if (game == installed) game = nullptr;
}

void InProcessGame::fillMap(int columns, int rows, const Room& every) {
    object_->map.width = static_cast<uint16_t>(columns);
    object_->map.height = static_cast<uint16_t>(rows);
    // Indexed rooms[row][col], the same way room(col, row) reads it.
    object_->map.rooms.assign(rows, std::vector<Room>(columns, every));
}

void InProcessGame::tick(int count) {
    for (int i = 0; i < count; ++i) {
        // The voices from here up to the new next_voice are the ones this tick started.
        const uint16_t first = object_->status.next_voice;
        object_->updateTeams();
        tick_sounds_.push_back(soundsStarted(*object_, first));
    }
}

std::vector<uint16_t> InProcessGame::sounds() const {
    std::vector<uint16_t> all;
    for (const std::vector<uint16_t>& one : tick_sounds_) {
        all.insert(all.end(), one.begin(), one.end());
    }
    return all;
}

std::vector<int> InProcessGame::ticksOf(uint16_t sound) const {
    std::vector<int> ticks;
    for (std::size_t i = 0; i < tick_sounds_.size(); ++i) {
        for (const uint16_t played : tick_sounds_[i]) {
            // Ticks count from 1: a sound in tick_sounds_[2] is reported as tick 3.
            if (played == sound) ticks.push_back(static_cast<int>(i) + 1);
        }
    }
    return ticks;
}

int InProcessGame::countOf(uint16_t sound) const {
    return static_cast<int>(ticksOf(sound).size());
}

std::vector<uint16_t> soundsStarted(const Game& g, uint16_t first) {
    std::vector<uint16_t> played;
    // Walks the ring with wrap-around and reads the buffer each voice holds now, so it names every
    // start only while the ring has moved on by fewer than voice_count voices.
    for (uint16_t v = first; v != g.status.next_voice; v = (v + 1) % voice_count) {
        const sf::SoundBuffer* buffer = g.voices[v].getBuffer();
        for (uint16_t s = 0; s < SoundId::count; ++s) {
            if (buffer == &g.sound_buffers[s]) played.push_back(s);
        }
    }
    return played;
}

void silenceEverySound(Game& g) {
    constexpr unsigned rate = 1000;
    // 60 × 1000 mono samples at 1000 Hz, which makes sixty seconds per buffer.
    const std::vector<sf::Int16> silence(60 * rate, 0);
    for (sf::SoundBuffer& buffer : g.sound_buffers) {
        buffer.loadFromSamples(silence.data(), silence.size(), 1, rate);
    }
}

namespace {

constexpr int fake_frame_pitch = 4;   // the frames' left edges lie this far apart
constexpr int fake_frame_width = 2;
constexpr int fake_frame_top = 1;
constexpr int fake_frame_bottom = 3;

}  // namespace

const FrameRect* fakeFrames() {
    // Built once and shared by every slot of every game.
    static const std::vector<FrameRect> frames = [] {
        std::vector<FrameRect> table;
        for (int f = 0; f < fake_frame_count; ++f) {
            const auto x0 = static_cast<uint16_t>(fake_frame_pitch * f);
            const auto x1 = static_cast<uint16_t>(x0 + fake_frame_width);
            table.push_back(FrameRect{x0, fake_frame_top, x1, fake_frame_bottom});
        }
        return table;
    }();
    return frames.data();
}

void giveFakeSheets(Game& g) {
    for (int slot = 0; slot < TextureId::count; ++slot) {
        g.textures[slot] = TextureSlot{fake_sheet_width, fake_sheet_height,
                                       fake_texture_base + slot, fakeFrames()};
    }
}

FakeCorners fakeCorners(int frame) {
    const double left = fake_frame_pitch * frame;
    return {left / fake_sheet_width, double(fake_frame_top) / fake_sheet_height,
            (left + fake_frame_width) / fake_sheet_width,
            double(fake_frame_bottom) / fake_sheet_height};
}

int fakeFrameAt(double u) {
    // Computes u × 1024 / 4, and the rounding absorbs float error: u = 12/1024 gives 3.
    return static_cast<int>(std::lround(u * fake_sheet_width / fake_frame_pitch));
}
