// The quad convention that every draw routine follows: one GL_QUADS quad per sprite, tile,
// glyph or panel, vertices bottom-left, bottom-right, top-right, top-left (world y up), paired
// with the texture corners (u0, v1), (u1, v1), (u1, v0), (u0, v0), so that a frame shows
// upright. The quad's size is the drawing routine's choice, never the frame's pixel size.
#pragma once

#include <cstdint>

#include "presentation/textures.h"

// Binds the OpenGL texture of a sheet (a TextureId) to GL_TEXTURE_2D.
void bindSheet(uint8_t slot);

// Draws one sprite in a batch of its own: binds the sheet, and lays frame of that sheet over the
// quad from (x, y) to (x + width, y + height) at depth.
void drawSprite(uint8_t slot, uint16_t frame, float x, float y, float width, float height,
                uint32_t depth, bool mirrored = false);

// Emits the four vertices of one quad at depth, inside a glBegin(GL_QUADS)/glEnd pair that the
// caller opens and closes. mirrored swaps u0 and u1 (a link facing right).
void emitQuad(float left, float bottom, float right, float top, float depth,
              const FrameCoords& frame, bool mirrored = false);
