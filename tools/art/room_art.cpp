// The room sheet: the stone wall ring with its corners and doors, the floor tile, and every
// room object: chests, blocks, switches, spikes, gems, key, arrows, fireballs, the burning
// bomb, levers, and the mini-map's cell and view marker.
//
// Walls and corners are painted as one pattern of world position around a 13 by 13 room, with
// a period of one tile along each wall, so that the pieces join without seams wherever the
// room drawing places them.
//
// The room pieces (frames 0 to 12) are laid edge to edge, so a quad edge can land on a pixel
// centre, and the sampler may then read the texel just outside the frame. Each piece therefore
// repeats its own edge texels one texel outward, into the gap around its frame; without that
// the transparent texel there is discarded and the clear colour shows as a line across the room.
#include <algorithm>
#include <cmath>

#include "art/art_math.h"
#include "art/palette.h"
#include "art/sheets.h"
#include "presentation/frame_tables.h"
#include "scripts/assets.h"

namespace {

constexpr uint8_t slot = TextureId::basic_room;
constexpr uint16_t last_room_piece = 12;  // frames 0 to 12: the wall ring, the doors, the floor

// The wall band, in world units across it from its outer edge.
constexpr float band = 219;       // thickness of every wall piece
constexpr float rim = 8;          // dark outer rim
constexpr float lip = 196;        // where the capstone lip starts
constexpr float tile = 59;        // one brick per tile along the wall
constexpr int courses = 6;
constexpr float course = (lip - rim) / courses;
constexpr float mortar = 2.5f;

constexpr Rgba stone = rgb(118, 116, 132);
constexpr Rgba mortar_colour = rgb(62, 58, 70);
constexpr Rgba rim_colour = rgb(34, 32, 40);
constexpr Rgba lip_colour = rgb(152, 148, 162);

// Corners and wall pieces: the bottom-left corner of each, in the coordinates of a 13 by 13
// room.
struct Piece {
    uint16_t frame;
    float x;
    float y;
};
constexpr Piece wall_pieces[] = {
    {0, -540, 291}, {2, 298, 291}, {10, -540, -547}, {12, 298, -547},
    {1, -321, 321}, {11, -321, -547}, {6, -540, 262}, {8, 328, 262},
};

Rgba masonry(float across, float along) {
    if (across < rim) return rim_colour;
    if (across >= lip) {
        if (across < lip + 3) return shadeOf(lip_colour, 1.18f);
        if (across > band - 5) return rgb(58, 54, 64);
        if (wrap(along, tile) < 1.5f) return shadeOf(lip_colour, 0.8f);
        return lip_colour;
    }
    const int index = static_cast<int>((across - rim) / course);
    const float in_course = across - rim - index * course;
    const float offset = (index % 2) ? tile / 2 : 0;
    const float in_brick = wrap(along - offset, tile);
    if (in_course < mortar || in_brick < mortar) return mortar_colour;
    static const float course_shade[courses] = {0.9f, 1.0f, 0.94f, 1.04f, 0.96f, 1.02f};
    float shade = course_shade[index] * (0.88f + 0.16f * across / band);
    if (in_course < mortar + 3) shade *= 0.85f;
    if (in_course > course - 4) shade *= 1.12f;
    if (in_brick < mortar + 2) shade *= 1.1f;
    if (in_brick > tile - 3) shade *= 0.86f;
    const int grain_x = static_cast<int>(wrap(along, tile));
    if (noise(grain_x, static_cast<int>(across)) > 0.92f) shade *= 0.86f;
    return shadeOf(stone, shade);
}

// The wall ring at a world position; false on the floor inside it.
bool wallAt(float x, float y, Rgba& colour) {
    const float top = 540 - y, bottom = y + 547, left = x + 540, right = 547 - x;
    float across = band;
    float along = 0;
    const auto take = [&](float distance, float position) {
        if (distance < across) {
            across = distance;
            along = position;
        }
    };
    take(top, x + 321);
    take(bottom, x + 321);
    take(left, y - 321);
    take(right, y - 321);
    if (across >= band) return false;
    colour = masonry(across, along);
    return true;
}

void paintWallPieces(sf::Image& image) {
    for (const Piece& piece : wall_pieces) {
        Canvas canvas = frameCanvas(image, slot, piece.frame);
        canvas.fill([&](float x, float y, Rgba& c) { return wallAt(piece.x + x, piece.y + y, c); });
    }
}

// A doorway in its own frame of reference: u across its 116-unit width, v from the room side
// (0) to the far side (75).
Rgba doorway(float u, float v) {
    constexpr float jamb = 15;
    constexpr float width = 116;
    constexpr float threshold = 8;
    const bool in_jamb = u < jamb || u > width - jamb;
    const float arch_u = (u - width / 2) / (width / 2 - jamb);
    const float arch_v = (v - 56) / 19;
    const bool in_arch = v > 56 && arch_u * arch_u + arch_v * arch_v > 1;
    if (in_jamb || in_arch) {
        const bool joint = wrap(v, 25) < 2 || (in_arch && !in_jamb && wrap(u, 29) < 2);
        if (joint) return rgb(86, 78, 74);
        const float edge = in_jamb ? std::min(std::fabs(u - jamb), std::fabs(u - (width - jamb))) : 10;
        return shadeOf(rgb(168, 156, 140), edge < 3 ? 0.75f : 1.0f);
    }
    if (v < threshold) return v < 2 ? rgb(120, 110, 96) : rgb(178, 166, 142);
    const float depth = (v - threshold) / (75 - threshold);
    Rgba floor = mix(rgb(58, 46, 38), rgb(10, 8, 8), depth);
    if (wrap(v - threshold, 12) < 2) floor = shadeOf(floor, 1.6f);
    return floor;
}

void paintDoors(sf::Image& image) {
    struct Door {
        uint16_t frame;
        int turn;  // how the doorway's own axes lie in the frame
    };
    constexpr Door doors[] = {{4, 0}, {9, 2}, {3, 3}, {5, 1}};
    for (const Door& door : doors) {
        Canvas canvas = frameCanvas(image, slot, door.frame);
        const float w = canvas.quadWidth(), h = canvas.quadHeight();
        canvas.fill([&](float x, float y, Rgba& c) {
            switch (door.turn) {
            case 0: c = doorway(x, y); break;              // top: the room lies below
            case 2: c = doorway(w - x, h - y); break;      // bottom: the room lies above
            case 3: c = doorway(y, w - x); break;          // left: the room lies to the right
            default: c = doorway(h - y, x); break;         // right: the room lies to the left
            }
            return true;
        });
    }
}

// Copies the outermost texels of a frame one texel outward (the corner texels diagonally too),
// wherever the sheet extends that far.
void repeatEdges(sf::Image& image, const FrameRect& rect) {
    const int width = static_cast<int>(image.getSize().x);
    const int height = static_cast<int>(image.getSize().y);
    const auto at = [](int v) { return static_cast<unsigned>(v); };
    for (int y = rect.y0 - 1; y <= rect.y1; ++y) {
        for (int x = rect.x0 - 1; x <= rect.x1; ++x) {
            const bool ring = x < rect.x0 || x >= rect.x1 || y < rect.y0 || y >= rect.y1;
            const bool on_sheet = x >= 0 && y >= 0 && x < width && y < height;
            if (!ring || !on_sheet) continue;
            const int from_x = std::clamp<int>(x, rect.x0, rect.x1 - 1);
            const int from_y = std::clamp<int>(y, rect.y0, rect.y1 - 1);
            image.setPixel(at(x), at(y), image.getPixel(at(from_x), at(from_y)));
        }
    }
}

void paintFloor(sf::Image& image) {
    Canvas canvas = frameCanvas(image, slot, 7);
    canvas.fill([](float x, float y, Rgba& c) {
        if (x < 2.2f || y < 2.2f) {
            c = rgb(72, 62, 54);
            return true;
        }
        float shade = 0.94f + 0.12f * noise(static_cast<int>(x / 3), static_cast<int>(y / 3));
        if (x > 56.5f || y > 56.5f) shade *= 1.1f;
        if (noise(static_cast<int>(x), static_cast<int>(y) + 99) > 0.96f) shade *= 0.82f;
        c = shadeOf(rgb(128, 112, 94), shade);
        return true;
    });
}

// A box with light top-left and dark bottom-right edges.
void bevelBox(Canvas& canvas, float x0, float y0, float x1, float y1, Rgba colour, float edge) {
    canvas.rect(x0, y0, x1, y1, shadeOf(colour, 0.7f));
    canvas.polygon({{x0, y0}, {x0, y1}, {x1, y1}, {x1 - edge, y1 - edge}, {x0 + edge, y1 - edge},
                    {x0 + edge, y0 + edge}},
                   shadeOf(colour, 1.25f));
    canvas.rect(x0 + edge, y0 + edge, x1 - edge, y1 - edge, colour);
}

void paintChest(Canvas& canvas, bool open) {
    using namespace palette;
    if (open) {
        canvas.rect(8, 34, 51, 55, wood_dark);     // the lid, thrown back
        canvas.rect(11, 37, 48, 52, shadeOf(wood_dark, 0.7f));
        canvas.rect(8, 4, 51, 36, wood);
        canvas.rect(11, 28, 48, 36, rgb(30, 20, 14));  // the dark inside
        canvas.ellipse(22, 31, 5, 3, gold);
        canvas.ellipse(33, 32, 6, 3, gold);
        canvas.ellipse(28, 30, 3, 2, white);
    } else {
        canvas.rect(8, 4, 51, 30, wood);
        canvas.ellipse(29.5f, 34, 21.5f, 17, shadeOf(wood, 1.15f));  // the rounded lid
        canvas.rect(8, 28, 51, 31, wood_dark);
        canvas.rect(8, 4, 51, 28, wood);
    }
    canvas.rect(13, 4, 17, open ? 36 : 48, gold_dark);
    canvas.rect(42, 4, 46, open ? 36 : 48, gold_dark);
    canvas.rect(8, 4, 51, 7, wood_dark);
    if (!open) {
        canvas.rect(25, 20, 34, 33, gold);
        canvas.rect(28.5f, 22, 30.5f, 28, outline);
    }
    canvas.outline(outline);
}

void paintStoneBlock(Canvas& canvas) {
    bevelBox(canvas, 2, 2, 57, 57, rgb(128, 126, 140), 6);
    canvas.line(16, 44, 24, 36, 1.5f, rgb(90, 88, 100));
    canvas.line(24, 36, 22, 28, 1.5f, rgb(90, 88, 100));
    canvas.line(40, 20, 47, 14, 1.5f, rgb(90, 88, 100));
}

void paintFloorSwitch(Canvas& canvas, bool pressed) {
    canvas.rect(6, 6, 53, 53, rgb(58, 54, 64));
    if (pressed) {
        canvas.rect(12, 12, 47, 47, rgb(40, 36, 44));
        canvas.rect(14, 12, 47, 45, rgb(128, 92, 40));
        canvas.ellipse(30.5f, 28.5f, 8, 8, rgb(96, 68, 30));
    } else {
        bevelBox(canvas, 11, 11, 48, 48, rgb(206, 152, 60), 5);
        canvas.ellipse(29.5f, 29.5f, 8, 8, rgb(236, 196, 96));
        canvas.ellipse(27.5f, 31.5f, 3, 3, palette::white);
    }
}

void paintCrate(Canvas& canvas) {
    using namespace palette;
    canvas.rect(4, 4, 55, 55, wood);
    for (float y = 14; y < 50; y += 10) canvas.rect(4, y, 55, y + 1.5f, wood_dark);
    canvas.line(9, 9, 50, 50, 5, shadeOf(wood, 1.2f));
    canvas.line(9, 50, 50, 9, 5, shadeOf(wood, 1.2f));
    canvas.rect(4, 4, 55, 9, wood_dark);
    canvas.rect(4, 50, 55, 55, wood_dark);
    canvas.rect(4, 4, 9, 55, wood_dark);
    canvas.rect(50, 4, 55, 55, wood_dark);
    canvas.outline(outline);
}

void paintUrn(Canvas& canvas) {
    const Rgba clay = rgb(196, 104, 60);
    canvas.ellipse(29.5f, 24, 19, 19, clay);
    canvas.rect(21, 36, 38, 47, shadeOf(clay, 0.9f));
    canvas.ellipse(29.5f, 47, 12, 4.5f, shadeOf(clay, 1.15f));
    canvas.ellipse(29.5f, 47.5f, 7, 2.5f, rgb(50, 26, 16));
    canvas.rect(11, 23, 48, 27, rgb(110, 50, 30));
    canvas.ellipse(21, 30, 3.5f, 6, shadeOf(clay, 1.3f));
    canvas.outline(palette::outline);
}

void paintStatue(Canvas& canvas) {
    const Rgba marble = rgb(168, 168, 184);
    bevelBox(canvas, 8, 3, 51, 14, marble, 3);
    canvas.rect(18, 14, 41, 38, shadeOf(marble, 0.9f));
    canvas.rect(18, 14, 23, 38, shadeOf(marble, 1.15f));
    canvas.rect(36, 14, 41, 38, shadeOf(marble, 0.72f));
    canvas.ellipse(29.5f, 46, 11, 11, marble);
    canvas.ellipse(26, 49, 4, 4, shadeOf(marble, 1.2f));
    canvas.ellipse(25, 45, 2, 2, rgb(60, 60, 72));
    canvas.ellipse(34, 45, 2, 2, rgb(60, 60, 72));
    canvas.outline(palette::outline);
}

void paintSpikes(Canvas& canvas) {
    canvas.rect(3, 3, 56, 56, rgb(52, 48, 58));
    canvas.rect(5, 5, 54, 54, rgb(74, 70, 82));
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const float cx = 13.5f + 16 * column, cy = 13.5f + 16 * row, r = 7.5f;
            canvas.polygon({{cx - r, cy}, {cx, cy + r}, {cx + r, cy}}, palette::steel);
            canvas.polygon({{cx - r, cy}, {cx + r, cy}, {cx, cy - r}}, palette::steel_dark);
            canvas.polygon({{cx, cy + r}, {cx + r, cy}, {cx, cy}}, shadeOf(palette::steel, 0.85f));
            canvas.ellipse(cx, cy, 1.5f, 1.5f, palette::white);
        }
    }
}

// A gem standing upright; glint 0 to 2 moves its sparkle.
void paintGem(Canvas& canvas, Rgba colour, int glint, float cx, float cy, float hw, float hh) {
    const float shoulder = hh * 0.48f;
    canvas.polygon({{cx, cy + hh}, {cx + hw, cy + shoulder}, {cx + hw, cy - shoulder}, {cx, cy - hh},
                    {cx - hw, cy - shoulder}, {cx - hw, cy + shoulder}},
                   colour);
    canvas.polygon({{cx, cy + hh}, {cx, cy - hh}, {cx - hw, cy - shoulder}, {cx - hw, cy + shoulder}},
                   shadeOf(colour, 1.3f));
    canvas.polygon({{cx, cy + hh}, {cx + hw, cy + shoulder}, {cx + hw, cy - shoulder}, {cx, cy - hh}},
                   shadeOf(colour, 0.72f));
    const float iw = hw * 0.45f, ih = hh * 0.55f;
    canvas.polygon({{cx, cy + ih}, {cx + iw, cy + ih * 0.5f}, {cx + iw, cy - ih * 0.5f}, {cx, cy - ih},
                    {cx - iw, cy - ih * 0.5f}, {cx - iw, cy + ih * 0.5f}},
                   shadeOf(colour, 1.05f + 0.12f * glint));
    canvas.outline(palette::outline);
    const float sx = glint == 2 ? cx + hw * 0.4f : cx - hw * 0.45f;
    const float sy = glint == 2 ? cy - hh * 0.3f : cy + hh * 0.35f;
    const float reach = glint == 0 ? hh * 0.12f : hh * 0.32f;
    const float thick = std::max(canvas.unitsPerPixelX(), hw * 0.14f);
    canvas.line(sx, sy - reach, sx, sy + reach, thick, palette::white);
    if (glint > 0) canvas.line(sx - reach * 0.7f, sy, sx + reach * 0.7f, sy, thick, palette::white);
}

void paintKey(Canvas& canvas) {
    using namespace palette;
    canvas.ellipse(19, 40, 11, 11, gold);
    canvas.line(24, 34, 47, 11, 7, gold);
    canvas.line(38, 20, 45, 27, 6, gold);
    canvas.line(44, 14, 50, 20, 6, gold);
    canvas.ellipse(17, 42, 3, 3, shadeOf(gold, 1.2f));
    canvas.outline(outline);
    canvas.ellipse(19, 40, 4.5f, 4.5f, outline);
    canvas.ellipse(19, 40, 2.5f, 2.5f, transparent);
}

void paintArrow(Canvas& canvas, int facing) {
    using namespace palette;
    const Turn turn{29.5f, 29.5f, facing};
    const auto line = [&](float x0, float y0, float x1, float y1, float width, Rgba c) {
        const Point a = turn.at(x0, y0), b = turn.at(x1, y1);
        canvas.line(a.x, a.y, b.x, b.y, width, c);
    };
    const auto triangle = [&](Point a, Point b, Point c, Rgba colour) {
        const Point p = turn.at(a.x, a.y), q = turn.at(b.x, b.y), r = turn.at(c.x, c.y);
        canvas.polygon({p, q, r}, colour);
    };
    line(29.5f, 8, 29.5f, 46, 4, wood);
    triangle({29.5f, 57}, {22, 42}, {37, 42}, steel);
    triangle({29.5f, 57}, {29.5f, 42}, {37, 42}, steel_dark);
    triangle({29.5f, 18}, {22, 6}, {29.5f, 10}, rgb(230, 60, 50));
    triangle({29.5f, 18}, {37, 6}, {29.5f, 10}, white);
    canvas.outline(outline);
}

void paintFireball(Canvas& canvas, int facing) {
    using namespace palette;
    const Turn turn{29.5f, 29.5f, facing};
    const Point centre = turn.at(29.5f, 36);
    const Point tail = turn.at(29.5f, 3);
    const Point left = turn.at(13, 34), right = turn.at(46, 34);
    canvas.polygon({tail, left, right}, rgb(220, 60, 20));
    canvas.ellipse(centre.x, centre.y, 17, 17, flame);
    canvas.ellipse(centre.x, centre.y, 10, 10, spark);
    const Point core = turn.at(29.5f, 39);
    canvas.ellipse(core.x, core.y, 5, 5, white);
}

void paintBomb(Canvas& canvas, bool lit) {
    using namespace palette;
    const Rgba body = lit ? rgb(120, 40, 54) : bomb;
    canvas.ellipse(27, 24, 19, 19, body);
    canvas.ellipse(20, 31, 5, 5, shadeOf(body, 1.8f));
    canvas.rect(22, 40, 32, 46, steel_dark);
    if (lit) {
        canvas.line(29, 46, 32, 49, 3, leather);
        canvas.ellipse(34, 51, 7, 7, flame);
        canvas.ellipse(34, 51, 4, 4, white);
    } else {
        canvas.line(28, 46, 38, 54, 3, leather);
        canvas.ellipse(40, 55, 3.5f, 3.5f, spark);
    }
    canvas.outline(outline);
}

// The blast grows from a bright core (stage 0) to a ring of fire and smoke (stage 6).
void paintBlast(Canvas& canvas, int stage) {
    const float size = canvas.quadWidth();
    const float c = size / 2;
    const float s = stage / 6.0f;
    const float radius = size * (0.3f + 0.18f * s);
    const float hole = size * 0.4f * std::max(0.0f, s - 0.5f);
    canvas.fill([&](float x, float y, Rgba& colour) {
        const float dx = x - c, dy = y - c;
        const float r = std::sqrt(dx * dx + dy * dy);
        const float angle = std::atan2(dy, dx);
        const float edge = radius * (1 + 0.12f * std::sin(9 * angle + stage));
        if (r > edge || r < hole) return false;
        const float t = r / edge;
        if (t < 0.35f - 0.25f * s) colour = palette::white;
        else if (t < 0.6f - 0.2f * s) colour = palette::spark;
        else if (t < 0.85f - 0.1f * s) colour = palette::flame;
        else colour = mix(rgb(200, 50, 20), rgb(90, 80, 80), s);
        if (s > 0.6f && noise(static_cast<int>(x / 4), static_cast<int>(y / 4)) > 0.6f) {
            colour = mix(colour, rgb(100, 96, 96), s - 0.3f);
        }
        return true;
    });
}

void paintLever(Canvas& canvas, bool on) {
    using namespace palette;
    canvas.rect(12, 8, 47, 22, rgb(70, 66, 78));
    canvas.rect(14, 10, 45, 20, rgb(96, 92, 106));
    canvas.rect(18, 14, 41, 16, outline);
    const float tip_x = on ? 44 : 15;
    canvas.line(29.5f, 15, tip_x, 44, 4.5f, steel_dark);
    canvas.ellipse(tip_x, 44, 7, 7, on ? rgb(60, 200, 80) : rgb(220, 50, 50));
    canvas.ellipse(tip_x - 2, 46, 2.5f, 2.5f, white);
    canvas.outline(outline);
}

void paintMarker(Canvas& canvas) {
    canvas.rect(0, 0, 59, 59, rgb(206, 150, 24));
    canvas.rect(4, 4, 55, 55, rgb(252, 222, 64));
}

// A room seen from far above: wall border, floor, a doorway gap in the middle of each side.
// Symmetric across both diagonals, since the mini-map lays it down reflected.
void paintMapCell(Canvas& canvas) {
    canvas.fill([](float x, float y, Rgba& c) {
        const float edge = std::min(std::min(x, 59 - x), std::min(y, 59 - y));
        const bool door = std::fabs(x - 29.5f) < 6 || std::fabs(y - 29.5f) < 6;
        if (edge < 2) c = rgb(70, 68, 80);
        else if (edge < 8 && !door) c = rgb(150, 148, 164);
        else c = rgb(118, 102, 84);
        return true;
    });
}

void paintObjects(sf::Image& image) {
    const auto canvas = [&](uint16_t frame) { return frameCanvas(image, slot, frame); };
    { Canvas c = canvas(13); paintChest(c, false); }
    { Canvas c = canvas(14); paintChest(c, true); }
    { Canvas c = canvas(15); paintStoneBlock(c); }
    { Canvas c = canvas(16); paintFloorSwitch(c, true); }
    { Canvas c = canvas(17); paintFloorSwitch(c, false); }
    { Canvas c = canvas(18); paintCrate(c); }
    { Canvas c = canvas(19); paintUrn(c); }
    { Canvas c = canvas(20); paintStatue(c); }
    { Canvas c = canvas(21); paintSpikes(c); }
    constexpr Rgba gem_colours[5] = {rgb(60, 200, 80), rgb(64, 124, 240), rgb(232, 52, 62),
                                     rgb(240, 200, 50), rgb(172, 84, 224)};
    for (int kind = 0; kind < 5; ++kind) {
        for (int glint = 0; glint < 3; ++glint) {
            Canvas c = canvas(static_cast<uint16_t>(22 + 3 * kind + glint));
            paintGem(c, gem_colours[kind], glint, 29.5f, 29.5f, 14, 23);
        }
    }
    { Canvas c = canvas(37); paintKey(c); }
    for (int facing = 0; facing < 4; ++facing) {
        Canvas arrow = canvas(static_cast<uint16_t>(38 + facing));
        paintArrow(arrow, facing);
        Canvas fireball = canvas(static_cast<uint16_t>(42 + facing));
        paintFireball(fireball, facing);
    }
    { Canvas c = canvas(46); paintBomb(c, false); }
    { Canvas c = canvas(47); paintBomb(c, true); }
    for (int stage = 0; stage < 7; ++stage) {
        Canvas c = canvas(static_cast<uint16_t>(48 + stage));
        paintBlast(c, stage);
    }
    { Canvas c = canvas(55); paintMarker(c); }
    { Canvas c = canvas(56); paintLever(c, false); }
    { Canvas c = canvas(57); paintLever(c, true); }
    { Canvas c = canvas(58); paintMapCell(c); }
}

}  // namespace

void paintRoomSheet(sf::Image& image) {
    paintWallPieces(image);
    paintDoors(image);
    paintFloor(image);
    for (uint16_t frame = 0; frame <= last_room_piece; ++frame) {
        repeatEdges(image, room_frames[frame]);
    }
    paintObjects(image);
}
