// Sheet sizes, the drawn size of every frame, and the choice of painter per slot.
#include "art/sheets.h"

#include "art/palette.h"
#include "presentation/frame_tables.h"
#include "scripts/assets.h"

// Gives each sheet's pixel size and decides how large each frame is drawn. quadSize picks a
// frame's quad size from its slot and frame number. frameCanvas pairs that quad size with the
// frame's pixel rectangle from slot_frame_tables, so painters draw in quad units. paintSheet hands
// a sheet's image to its painter. Painters draw only through frameCanvas, so changing a frame's
// quad size here changes the scale it is painted at.
const SheetSize sheet_sizes[TextureId::count] = {
    {1872, 688},  // basic_room
    {840, 592},   // blue_link
    {840, 592},   // green_link
    {840, 592},   // purple_link
    {840, 592},   // red_link
    {1072, 424},  // fonts
    {160, 336},   // rupee
    {576, 120},   // enemies
    {128, 128},   // navi
};
static_assert(sizeof(sheet_sizes) / sizeof(sheet_sizes[0]) == TextureId::count,
              "one size per sheet");

namespace {

constexpr QuadSize actor_quad{58, 64};
constexpr QuadSize object_quad{59, 59};
constexpr QuadSize sword_quad{103, 109};
constexpr QuadSize hammer_upright_quad{68, 104};
constexpr QuadSize hammer_sideways_quad{98, 84};
constexpr QuadSize glyph_cell{60, 88};         // a map three rooms wide
constexpr QuadSize side_panel{1152, 2180};     // a map three rooms wide and high
constexpr QuadSize rupee_icon{70, 90};
// The blast frames 48 to 54 each grow 15 units past the object size.
constexpr uint16_t blast_first_frame = 48;
constexpr float blast_growth = 15;

QuadSize roomQuad(uint16_t frame) {
    switch (frame) {
    case 0: case 2: case 10: case 12: return {249, 249};  // corners
    case 1: case 11: return {59, 219};                    // top and bottom wall pieces
    case 6: case 8: return {219, 59};                     // left and right wall pieces
    case 4: case 9: return {116, 75};                     // top and bottom doors
    case 3: case 5: return {75, 116};                     // left and right doors
    default: break;
    }
    // Frame 50, for example, is 59 + 15 × 2 = 89 units square; paintBlast takes its radius from
    // this width.
    if (frame >= blast_first_frame && frame <= 54) {
        const float size = object_quad.width + blast_growth * (frame - blast_first_frame);
        return {size, size};
    }
    return object_quad;
}

QuadSize linkQuad(uint16_t frame) {
    if (frame < 60) return sword_quad;
    // The sideways hammer range must be tested before the upright test, or frames 126 to 131 would
    // get the upright size. Frames 60 to 119 fall through to the actor size.
    if (frame >= 126 && frame < 132) return hammer_sideways_quad;
    if (frame >= 120) return hammer_upright_quad;
    return actor_quad;
}

}  // namespace

QuadSize quadSize(uint8_t slot, uint16_t frame) {
    switch (slot) {
    case TextureId::basic_room: return roomQuad(frame);
    case TextureId::blue_link:
    case TextureId::green_link:
    case TextureId::purple_link:
    case TextureId::red_link: return linkQuad(frame);
    // Frame 67 is the one large side panel; every other font frame is a glyph cell.
    case TextureId::fonts: return frame == 67 ? side_panel : glyph_cell;
    case TextureId::rupee: return rupee_icon;
    default: return actor_quad;
    }
}

Canvas frameCanvas(sf::Image& image, uint8_t slot, uint16_t frame) {
    const QuadSize quad = quadSize(slot, frame);
    return Canvas(image, slot_frame_tables[slot][frame], quad.width, quad.height);
}

void paintSheet(uint8_t slot, sf::Image& image) {
    switch (slot) {
    case TextureId::basic_room: paintRoomSheet(image); break;
    // team_colours is indexed by team number: green 0, purple 1, blue 2, red 3.
    case TextureId::blue_link: paintLinkSheet(image, palette::team_colours[2]); break;
    case TextureId::green_link: paintLinkSheet(image, palette::team_colours[0]); break;
    case TextureId::purple_link: paintLinkSheet(image, palette::team_colours[1]); break;
    case TextureId::red_link: paintLinkSheet(image, palette::team_colours[3]); break;
    case TextureId::fonts: paintFontSheet(image); break;
    case TextureId::rupee: paintRupeeSheet(image); break;
    case TextureId::enemies: paintEnemySheet(image); break;
    case TextureId::navi: paintNaviSheet(image); break;
    // An unknown slot leaves its image unpainted.
    default: break;
    }
}
