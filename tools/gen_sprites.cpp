// Writes the game's nine sprite sheets as RGBA PNG files: gen_sprites <outdir>. With
// --contact-sheet <file.png> it also writes every frame enlarged with its number, for a person
// to look at. The art is painted by code (tools/art) into the rectangles of the game's own
// frame tables, and the same bytes come out on every run.
#include <SFML/Graphics/Image.hpp>
#include <cstdio>
#include <cstring>
#include <string>

#include "art/contact_sheet.h"
#include "art/sheets.h"
#include "scripts/assets.h"

namespace {

int usage() {
    std::fprintf(stderr, "Usage: gen_sprites <outdir> [--contact-sheet <file.png>]\n");
    return 1;
}

// The file name of a sheet without the folder of sprite_files ("sprites/").
std::string fileName(const char* path) {
    const char* slash = std::strrchr(path, '/');
    return slash != nullptr ? slash + 1 : path;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 4) return usage();
    if (argc == 4 && std::strcmp(argv[2], "--contact-sheet") != 0) return usage();
    const std::string outdir = argv[1];
    sf::Image sheets[TextureId::count];
    for (uint8_t slot = 0; slot < TextureId::count; ++slot) {
        sheets[slot].create(sheet_sizes[slot].width, sheet_sizes[slot].height,
                            sf::Color::Transparent);
        paintSheet(slot, sheets[slot]);
        const std::string path = outdir + "/" + fileName(sprite_files[slot]);
        if (!sheets[slot].saveToFile(path)) {
            std::fprintf(stderr, "gen_sprites: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    if (argc == 4 && !makeContactSheet(sheets).saveToFile(argv[3])) {
        std::fprintf(stderr, "gen_sprites: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
