// The mini-map in the score panel's left strip: one cell per room, laid out as the rooms are,
// and behind the cells a marker that frames the rooms the camera shows. Drawn in the score
// panel's coordinates (origin at the top-left corner of the whole-map view, y up).
#include <GL/gl.h>

#include "core/game.h"
#include "presentation/quad.h"

namespace {

constexpr uint16_t cell_frame = 58;    // of the room sheet
constexpr uint16_t marker_frame = 55;
constexpr float cell_depth = 60000;
constexpr float marker_depth = 60001;  // behind the cells: shows in the gaps and at the edge
constexpr float cell_gap = 10;
constexpr float grid_left = 100;       // left edge of column 0
constexpr float marker_border = 10;    // how far the marker reaches past the cells in view

// Emits four vertices paired, in turn, with the frame corners (u0, v1), (u1, v1), (u1, v0)
// and (u0, v0), inside the caller's glBegin/glEnd pair.
void emitInFrameOrder(const float (&xs)[4], const float (&ys)[4], float depth,
                      const FrameCoords& f) {
    const double us[4] = {f.u0, f.u1, f.u1, f.u0};
    const double vs[4] = {f.v1, f.v1, f.v0, f.v0};
    for (int i = 0; i < 4; ++i) {
        glTexCoord2d(us[i], vs[i]);
        glVertex3f(xs[i], ys[i], depth);
    }
}

}  // namespace

void Game::drawMinimap(float zoom, float col, float row) {
    bindSheet(TextureId::basic_room);
    const float w = map.width;
    const float h = map.height;
    // The cell size follows the width of the projection in force (the whole map while the
    // score panel draws), so the grid fills the left strip.
    const float s = static_cast<float>(((-view.left) / 2.5 - 200) / w);
    const float pitch = s + cell_gap;
    const float grid_top = (s - 540) * h - s;  // top edge of row 0

    FrameCoords cell;
    getFrameCoords(TextureId::basic_room, cell_frame, cell);
    for (int c = 0; c < map.width; ++c) {
        for (int r = 0; r < map.height; ++r) {
            const float left = grid_left + c * pitch;
            const float right = left + s;
            const float top = grid_top - r * pitch;
            const float bottom = top - s;
            // Bottom-left, top-left, top-right, bottom-right: the frame lies reflected across
            // the cell's rising diagonal.
            glBegin(GL_QUADS);
            emitInFrameOrder({left, left, right, right}, {bottom, top, top, bottom}, cell_depth,
                             cell);
            glEnd();
        }
    }

    FrameCoords marker;
    getFrameCoords(TextureId::basic_room, marker_frame, marker);
    const float left = grid_left - marker_border + col * pitch;
    const float right = grid_left + (col + w - zoom) * pitch;
    const float top = grid_top - row * pitch + marker_border;
    const float bottom = grid_top - (row + h - zoom) * pitch;
    // Bottom-right, top-right, top-left, bottom-left: the frame turned a quarter turn
    // counter-clockwise.
    glBegin(GL_QUADS);
    emitInFrameOrder({right, right, left, left}, {bottom, top, top, bottom}, marker_depth, marker);
    glEnd();
}
