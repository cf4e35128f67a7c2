// A game object built in-process for the camera, text, mini-map and score-panel tests: no
// window, a map of the asked size without rooms, and sprite slots with a frame table of their
// own, so that a drawn quad tells which frame it shows.
#pragma once

#include <cstdint>

#include <gtest/gtest.h>

#include "core/game.h"
#include "presentation/textures.h"
#include "presentation/window.h"
#include "support/gl_recorder.h"
#include "support/in_process_game.h"

// Built on the in-process harness, with the fake sheet in every slot (frame f has u0 × 256 = f).
class TestGame : public InProcessGame {
public:
    explicit TestGame(uint16_t map_width = 3, uint16_t map_height = 3) {
        g().map.width = map_width;
        g().map.height = map_height;
        giveFakeSheets(g());
    }

    // The metrics the window set-up derives from the map width.
    void setMetrics() { setPanelMetrics(g(), g().map.width); }

    // Adds a link of team t standing in room (col, row) with the sheet of that team.
    Link& addLink(int t, uint8_t col, uint8_t row) {
        Link link;
        link.alive = 1;
        link.team = static_cast<uint8_t>(t);
        link.texture = static_cast<uint8_t>(TextureId::blue_link + t);
        link.room_col = col;
        link.room_row = row;
        Team& owner = team(t);
        owner.links.push_back(link);
        owner.link_count = static_cast<uint16_t>(owner.links.size());
        return owner.links.back();
    }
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
