/*
 * Draws textured quads: drawSprite looks up a frame's texture coordinates, binds its sheet and
 * wraps a single emitQuad call in its own glBegin/glEnd batch, while emitQuad alone lets callers
 * put many quads into one batch.
 */
#include "presentation/quad.h"

#include <GL/gl.h>

#include "core/game.h"

void bindSheet(uint8_t slot) { glBindTexture(GL_TEXTURE_2D, game->textures[slot].gl_texture); }

void emitQuad(float left, float bottom, float right, float top, float depth,
              const FrameCoords& frame, bool mirrored) {
    // Mirroring swaps only the horizontal coordinates, so the frame flips left to right while v
    // keeps it upright.
    const double u0 = mirrored ? frame.u1 : frame.u0;
    const double u1 = mirrored ? frame.u0 : frame.u1;
    glTexCoord2d(u0, frame.v1);
    glVertex3f(left, bottom, depth);
    glTexCoord2d(u1, frame.v1);
    glVertex3f(right, bottom, depth);
    glTexCoord2d(u1, frame.v0);
    glVertex3f(right, top, depth);
    glTexCoord2d(u0, frame.v0);
    glVertex3f(left, top, depth);
}

void drawSprite(uint8_t slot, uint16_t frame, float x, float y, float width, float height,
                uint32_t depth, bool mirrored) {
    FrameCoords coords;
    getFrameCoords(slot, frame, coords);
    bindSheet(slot);
    glBegin(GL_QUADS);
    emitQuad(x, y, x + width, y + height, static_cast<float>(depth), coords, mirrored);
    glEnd();
}
