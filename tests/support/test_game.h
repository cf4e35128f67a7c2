// A game object built in-process for the camera, text, mini-map and score-panel tests: no
// window, a map of the asked size without rooms, and sprite slots with a frame table of their
// own, so that a drawn quad tells which frame it shows.
#pragma once

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "core/game.h"
#include "presentation/textures.h"
#include "support/gl_recorder.h"

// Every slot gets this table: frame f lies at x 4f to 4f + 2, y 1 to 3 of a 1024 × 4 sheet, so
// u0 × 256 gives the frame back.
constexpr uint32_t test_sheet_width = 1024;
constexpr uint32_t test_sheet_height = 4;
constexpr int test_frame_count = 140;  // the longest table of the game's sheets
constexpr uint32_t test_texture_base = 100;  // slot i has the OpenGL texture name 100 + i

inline const FrameRect* testFrames() {
    static const std::vector<FrameRect> frames = [] {
        std::vector<FrameRect> table;
        for (int f = 0; f < test_frame_count; ++f) {
            const auto x = static_cast<uint16_t>(4 * f);
            table.push_back(FrameRect{x, 1, static_cast<uint16_t>(x + 2), 3});
        }
        return table;
    }();
    return frames.data();
}

class TestGame {
public:
    explicit TestGame(uint16_t map_width = 3, uint16_t map_height = 3)
        : object_(2, arguments()) {
        game = &object_;
        object_.map.width = map_width;
        object_.map.height = map_height;
        for (int slot = 0; slot < TextureId::count; ++slot) {
            object_.textures[slot] = TextureSlot{test_sheet_width, test_sheet_height,
                                                 test_texture_base + slot, testFrames()};
        }
    }
    ~TestGame() { game = nullptr; }
    TestGame(const TestGame&) = delete;
    TestGame& operator=(const TestGame&) = delete;

    Game& operator*() { return object_; }
    Game* operator->() { return &object_; }
    const Game* operator->() const { return &object_; }

    // The metrics the window set-up derives from the map width.
    void setMetrics() {
        const double w = object_.map.width;
        object_.icon_width = static_cast<float>(w * 23.333333333333332);
        object_.icon_height = static_cast<float>(w * 30);
        object_.glyph_width = static_cast<float>(w * 20);
        object_.glyph_height = static_cast<float>(w * 29.333333333333332);
    }

    // Adds a link of team t standing in room (col, row) with the sheet of that team.
    Link& addLink(int t, uint8_t col, uint8_t row) {
        Link link;
        link.alive = 1;
        link.team = static_cast<uint8_t>(t);
        link.texture = static_cast<uint8_t>(TextureId::blue_link + t);
        link.room_col = col;
        link.room_row = row;
        Team& team = object_.teams[t];
        team.links.push_back(link);
        team.link_count = static_cast<uint16_t>(team.links.size());
        return team.links.back();
    }

private:
    static char** arguments() {
        static char program[] = "quillmarsh";
        static char team_file[] = "team.quf";
        static char* argv[] = {program, team_file, nullptr};
        return argv;
    }

    Game object_;
};

// Whether a quad drawn in the upright order (bottom-left, bottom-right, top-right, top-left)
// shows the given frame of a slot, as getFrameCoords gives it.
inline testing::AssertionResult showsFrame(const RecordedQuad& quad, uint8_t slot,
                                           uint16_t frame) {
    FrameCoords f;
    getFrameCoords(slot, frame, f);
    const double us[4] = {f.u0, f.u1, f.u1, f.u0};
    const double vs[4] = {f.v1, f.v1, f.v0, f.v0};
    for (int i = 0; i < 4; ++i) {
        if (quad[i].s != us[i] || quad[i].t != vs[i]) {
            return testing::AssertionFailure()
                   << "corner " << i << " has (" << quad[i].s << ", " << quad[i].t
                   << "), frame " << frame << " of slot " << int(slot) << " has (" << us[i]
                   << ", " << vs[i] << ")";
        }
    }
    return testing::AssertionSuccess();
}
