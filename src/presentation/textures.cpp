// Sprite-sheet loading into the nine texture slots, and the frame lookup that every draw
// routine uses to turn a slot and a frame number into texture coordinates.
#include "presentation/textures.h"

#include <GL/gl.h>

#include <SFML/Graphics/Image.hpp>
#include <cstdio>

#include "core/error_exit.h"
#include "core/game.h"
#include "core/regular_file.h"
#include "presentation/frame_tables.h"

namespace {

// Loading messages run together on one line at this debug level and above.
constexpr int loading_debug_level = 4;

// Uploads the decoded image as level 0 of the bound texture: nearest filtering and clamping
// keep hard pixel edges at any zoom; rows go up top row first, so t = y / H addresses image
// row y and frames need no vertical flip.
void uploadImage(const sf::Image& image) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    const sf::Vector2u size = image.getSize();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, static_cast<GLsizei>(size.x),
                 static_cast<GLsizei>(size.y), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.getPixelsPtr());
}

// Whether the GL can hold the image as one texture: a larger upload fails without a word and
// its figures would be drawn as white boxes.
bool fitsTexture(const sf::Image& image, GLint max_size) {
    const sf::Vector2u size = image.getSize();
    const GLuint max = max_size > 0 ? static_cast<GLuint>(max_size) : 0;
    return size.x <= max && size.y <= max;
}

// The result for a frame that its slot's table does not hold: all zero, so a quad drawn with
// it shows the sheet's top-left texel, which every sheet keeps transparent.
FrameCoords& emptyFrame(FrameCoords& out) {
    out = FrameCoords{};
    return out;
}

}  // namespace

void Game::loadTextures() {
    const bool verbose = config.debug_level >= loading_debug_level;
    if (verbose) std::printf("Loading sound buffers...");
    sf::Image image;
    GLuint names[TextureId::count] = {};
    glGenTextures(TextureId::count, names);
    GLint max_size = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &max_size);
    if (verbose) std::printf("Loading texture data...");
    for (int slot = 0; slot < TextureId::count; ++slot) {
        const char* path = sprite_files[slot];
        // A sheet that is no file, does not decode or is too large for the GL counts as missing.
        if (!isRegularFile(path) || !image.loadFromFile(path) || !fitsTexture(image, max_size)) {
            errorExit(ErrorCode::texture_not_found, path);
        }
        TextureSlot& texture = textures[slot];
        texture.width = image.getSize().x;
        texture.height = image.getSize().y;
        texture.gl_texture = names[slot];
        glBindTexture(GL_TEXTURE_2D, texture.gl_texture);
        uploadImage(image);
    }
    for (int slot = 0; slot < TextureId::count; ++slot) {
        textures[slot].frames = slot_frame_tables[slot];
    }
    if (verbose) std::printf("done.\n");
}

FrameCoords& getFrameCoords(uint8_t slot, uint16_t frame, FrameCoords& out) {
    if (slot >= TextureId::count || frame >= slot_frame_counts[slot]) return emptyFrame(out);
    const TextureSlot& texture = game->textures[slot];
    if (texture.frames == nullptr) return emptyFrame(out);  // the sheets are not loaded yet
    const FrameRect& rect = texture.frames[frame];
    const double width = texture.width;
    const double height = texture.height;
    out.u0 = static_cast<float>(rect.x0 / width);
    out.v1 = static_cast<float>(rect.y1 / height);
    out.u1 = static_cast<float>(rect.x1 / width);
    out.v0 = static_cast<float>(rect.y0 / height);
    out.pixel_width = static_cast<float>(int32_t{rect.x1} - int32_t{rect.x0});
    out.pixel_height = static_cast<float>(int32_t{rect.y1} - int32_t{rect.y0});
    return out;
}
