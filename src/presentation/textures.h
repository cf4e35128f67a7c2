// The texture slots that hold the nine sprite sheets, frame rectangles, and the lookup that
// turns a slot and a frame number into texture coordinates for a quad.
#pragma once

#include <cstdint>

// One frame on a sheet, in image pixels, y growing downward (row 0 is the image's top row).
struct FrameRect {
    uint16_t x0;
    uint16_t y0;
    uint16_t x1;
    uint16_t y1;
};

// One loaded sheet; Game::textures holds nine, index = TextureId.
struct TextureSlot {
    uint32_t width = 0;   // image size in pixels
    uint32_t height = 0;
    uint32_t gl_texture = 0;            // OpenGL texture name
    const FrameRect* frames = nullptr;  // the sheet's frame table; not owned
};

// Texture coordinates and pixel size of one frame.
struct FrameCoords {
    float u0 = 0;
    float v1 = 0;
    float u1 = 0;
    float v0 = 0;
    float pixel_width = 0;
    float pixel_height = 0;
};

// Fills out from the slot's frame table (through the global game) and returns it.
FrameCoords& getFrameCoords(uint8_t slot, uint16_t frame, FrameCoords& out);
