// The enemy sheet (a blue and a red skeleton and the green one-eyed eyegore, walking and
// attacking in four facings), the navi sheet (a glowing fairy per team colour, fluttering) and
// the rupee sheet of the score panel (a glinting gem per team colour).
#include <cmath>

#include "art/art_math.h"
#include "art/palette.h"
#include "art/sheets.h"
#include "scripts/assets.h"

namespace {

// Facing values double as loop indices in paintEnemySheet, where 6 * facing or 3 * facing picks
// the frame, so the order up, right, down, left is the order of the frames in the enemy table.
enum Facing { up = 0, right, down, left };

// Skeletons ------------------------------------------------------------------------------

struct SkeletonLook {
    Rgba bone;
    Rgba cloth;
};

// The dark of the eye sockets and mouth, shared by the skull and by the eyegore's pupil.
constexpr Rgba socket = rgb(20, 16, 30);

// Draws the skull last over the body. The facing decides the face: two sockets and a mouth facing
// down, one socket and a half mouth pushed towards the side faced, and for up (the default case)
// no face but a darker seam.
void skull(Canvas& c, const SkeletonLook& look, int facing) {
    c.ellipse(29, 47, 12, 11.5f, look.bone);
    c.rect(22, 35, 36, 40, shadeOf(look.bone, 0.88f));  // the jaw
    switch (facing) {
    case down:
        c.ellipse(24, 47, 4, 4, socket);
        c.ellipse(34, 47, 4, 4, socket);
        c.rect(25, 36.5f, 33, 38, socket);
        break;
    case left:
        c.ellipse(21, 47, 4, 4, socket);
        c.rect(18, 36.5f, 25, 38, socket);
        break;
    case right:
        c.ellipse(37, 47, 4, 4, socket);
        c.rect(33, 36.5f, 40, 38, socket);
        break;
    default:
        c.rect(27.5f, 40, 30.5f, 52, shadeOf(look.bone, 0.8f));  // the seam at the back
        break;
    }
}

// pose 0 to 2 of the walk moves the legs; attack 0 to 2 raises the blade and strikes with it,
// or -1 when walking.
void skeleton(Canvas& c, const SkeletonLook& look, int facing, int step, int attack) {
    // Walk steps 0, 1 and 2 give swing -6, 0 and 6, so step 1 is the standing pose that the attack
    // frames reuse.
    const float swing = (step - 1) * 6.0f;
    const bool side = facing == left || facing == right;
    // Only read in the side views; it mirrors the hand and blade towards the low x for left.
    const float ahead = facing == left ? -1.0f : 1.0f;
    // Legs and feet
    if (side) {
        // Seen from the side the two legs swing opposite ways from one hip, the far one shaded
        // darker.
        c.line(29, 17, 29 + swing, 4, 5, look.bone);
        c.line(29, 17, 29 - swing, 4, 5, shadeOf(look.bone, 0.8f));
    } else {
        // From the front or back a foot is lifted instead: step 2 (swing 6) raises the left foot
        // by 3.6 and leaves the right at 3, step 0 does the reverse.
        c.line(24, 17, 23, 3 + std::fmax(0.0f, swing * 0.6f), 5, look.bone);
        c.line(34, 17, 35, 3 + std::fmax(0.0f, -swing * 0.6f), 5, look.bone);
    }
    // The rag round the hips, the spine and the ribs
    c.polygon({{17, 14}, {41, 14}, {38, 22}, {20, 22}}, look.cloth);
    c.rect(27, 20, 31, 35, look.bone);
    // Ribs at y 23, 27 and 31 (the loop stops at 35), narrower in the side views.
    for (float y = 23; y < 34; y += 4) c.rect(side ? 22 : 19, y, side ? 36 : 39, y + 2.2f, look.bone);
    c.rect(16, 31, 42, 35, look.cloth);  // shoulder pads
    // Arms, with the blade when attacking
    const float lift = attack < 0 ? 0 : static_cast<float>(attack);
    Point hand = side ? Point{29 + ahead * (6 - swing * 0.5f), 18} : Point{14, 18};
    if (attack >= 0) {
        // Seen from the side, lift 0 to 2 moves the hand forward from 4 to 20 units and down from
        // 40 to 20. From the front it drops by 14 per lift facing down (42 to 14) and rises by 4
        // per lift facing up (42 to 50).
        if (side) hand = Point{29 + ahead * (4 + 8 * lift), 40 - 10 * lift};
        else hand = Point{14 + 2 * lift, 42 - (facing == down ? 14 : -4) * lift};
    }
    const Point shoulder = side ? Point{29, 33} : Point{17, 33};
    c.line(shoulder.x, shoulder.y, hand.x, hand.y, 4, look.bone);
    // Front and back views show a second, idle arm on the other shoulder; side views show one arm
    // only.
    if (!side) c.line(41, 33, 44, 18, 4, look.bone);
    if (attack >= 0) {
        // The blade angle in degrees for lift 0, 1, 2: right 45, 105, 165; left 135, 75, 15 (180
        // minus the right-facing angle); down 100, 170, 240; up 80, 10, -60.
        const float angle = side ? (facing == left ? 135 - 60 * lift : 45 + 60 * lift)
                                 : (facing == down ? 100 + 70 * lift : 80 - 70 * lift);
        const float dx = std::cos(radians(angle)), dy = std::sin(radians(angle));
        // A 20-unit blade from the hand along the angle, then a 6-unit crossguard across it at the
        // hand, using the perpendicular (-dy, dx).
        c.line(hand.x, hand.y, hand.x + 20 * dx, hand.y + 20 * dy, 4, palette::steel);
        c.line(hand.x - 3 * dy, hand.y + 3 * dx, hand.x + 3 * dy, hand.y - 3 * dx, 3,
               palette::gold_dark);
    }
    // The skull is painted after the arms and blade, so it covers the shoulder ends of the limbs.
    skull(c, look, facing);
}

// The eyegore ------------------------------------------------------------------------------

void eyegore(Canvas& c, int facing, int step, bool attacking, int attack_step) {
    const Rgba hide = rgb(70, 170, 60);
    const Rgba belly = rgb(150, 210, 110);
    // The middle walk step lifts the body, horns, claws and face by 2, but not the feet.
    const float bob = step == 1 ? 2.0f : 0.0f;
    // Steps 0 to 2 give -5, 0 and 5; the feet slide by half that, in opposite directions.
    const float swing = (step - 1) * 5.0f;
    // Feet, body, horns
    c.ellipse(20 + swing * 0.5f, 6, 7, 5, shadeOf(hide, 0.7f));
    c.ellipse(38 - swing * 0.5f, 6, 7, 5, shadeOf(hide, 0.7f));
    c.ellipse(29, 30 + bob, 23, 24, hide);
    c.polygon({{12, 44 + bob}, {8, 62}, {20, 50 + bob}}, rgb(230, 220, 190));
    c.polygon({{46, 44 + bob}, {50, 62}, {38, 50 + bob}}, rgb(230, 220, 190));
    // Claws, raised while attacking
    const float claw_y = attacking ? 30 + 6.0f * attack_step : 18;
    c.ellipse(6, claw_y + bob, 5, 6, shadeOf(hide, 0.8f));
    c.ellipse(52, claw_y + bob, 5, 6, shadeOf(hide, 0.8f));
    // The back view has only a row of four darker spots (y 14 to 41) and returns before the belly,
    // eye and mouth are drawn.
    if (facing == up) {
        for (float y = 14; y < 50; y += 9) c.ellipse(29, y + bob, 4, 3, shadeOf(hide, 0.65f));
        return;
    }
    // The eye's x is pulled to the side the eyegore faces: 18 for left, 40 for right, 29
    // otherwise.
    const float ex = facing == left ? 18 : facing == right ? 40 : 29;
    c.ellipse(facing == down ? 29 : ex, 20 + bob, facing == down ? 14 : 10, 8, belly);
    // The eye, glowing red while attacking, and the mouth
    const Rgba white = attacking ? rgb(255, 210, 120) : rgb(250, 250, 240);
    const Rgba iris = attacking ? rgb(240, 40, 30) : rgb(200, 40, 40);
    c.ellipse(ex, 38 + bob, facing == down ? 12 : 9, 10, white);
    c.ellipse(ex + (facing == left ? -2 : facing == right ? 2 : 0), 37 + bob, 5, 6, iris);
    c.ellipse(ex + (facing == left ? -2 : facing == right ? 2 : 0), 37 + bob, 2.2f, 3, socket);
    // Half the mouth's height: 1.5 when walking, and 3, 5 and 7 through the attack, with two white
    // fangs along its upper edge.
    const float open = attacking ? 3.0f + 2.0f * attack_step : 1.5f;
    c.rect(ex - 8, 21 + bob - open, ex + 8, 21 + bob + open, rgb(90, 20, 30));
    if (attacking) {
        c.rect(ex - 7, 21 + bob + open - 2, ex - 4, 21 + bob + open, palette::white);
        c.rect(ex + 4, 21 + bob + open - 2, ex + 7, 21 + bob + open, palette::white);
    }
}

// Frame numbers of the enemy table.
constexpr int skeleton_first[2] = {0, 24};       // blue, red
// Eyegore walk frames are 48 + 3 × facing + step, covering 48 to 59.
constexpr int eyegore_walk = 48;
constexpr int eyegore_attack = 60;
// Attack frames would run from 60 to 71, but the loop skips any frame from 69 on, so facing left
// (3) gets walk frames and no attack frames.
constexpr int eyegore_frames_drawn = 69;         // 69 to 71 are empty

}  // namespace

void paintEnemySheet(sf::Image& image) {
    // Bone and cloth colours per kind, in the same order as skeleton_first.
    const SkeletonLook looks[2] = {
        {rgb(214, 228, 255), rgb(44, 84, 214)},
        {rgb(255, 222, 210), rgb(196, 38, 36)},
    };
    for (int kind = 0; kind < 2; ++kind) {
        for (int facing = 0; facing < 4; ++facing) {
            for (int k = 0; k < 6; ++k) {
                const auto frame = static_cast<uint16_t>(skeleton_first[kind] + 6 * facing + k);
                Canvas c = frameCanvas(image, TextureId::enemies, frame);
                // Frames k 0 to 2 are walk steps with no attack; frames 3 to 5 stand on step 1 and
                // play attack 0 to 2.
                skeleton(c, looks[kind], facing, k < 3 ? k : 1, k < 3 ? -1 : k - 3);
                // Every frame is outlined after all of its shapes are painted.
                c.outline(palette::outline);
            }
        }
    }
    for (int facing = 0; facing < 4; ++facing) {
        for (int k = 0; k < 3; ++k) {
            const auto walk = static_cast<uint16_t>(eyegore_walk + 3 * facing + k);
            Canvas w = frameCanvas(image, TextureId::enemies, walk);
            eyegore(w, facing, k, false, 0);
            w.outline(palette::outline);
            const auto attack = static_cast<uint16_t>(eyegore_attack + 3 * facing + k);
            // This comes after the walk frame is painted, so skipping an attack frame never skips
            // a walk frame.
            if (attack >= eyegore_frames_drawn) continue;
            Canvas a = frameCanvas(image, TextureId::enemies, attack);
            // Attack frames stand on the middle walk step, which includes its bob, with k as the
            // attack step.
            eyegore(a, facing, 1, true, k);
            a.outline(palette::outline);
        }
    }
}

void paintNaviSheet(sf::Image& image) {
    // Wing spread through the five flutter frames, and a resting sixth.
    constexpr float spread[6] = {1.0f, 0.65f, 0.25f, 0.65f, 1.0f, 0.5f};
    for (int team = 0; team < 4; ++team) {
        const Rgba glow = palette::team_colours[team];
        for (int k = 0; k < 6; ++k) {
            Canvas c = frameCanvas(image, TextureId::navi, static_cast<uint16_t>(6 * team + k));
            // The wing half-height in units: 11, 8.2, 5, 8.2, 11 and 7 for the six frames.
            const float wing = 3 + 8 * spread[k];
            // A pale wing tinted a quarter of the way towards the team colour, kept partly
            // transparent.
            const Rgba wing_colour = mix(Rgba{235, 245, 255, 200}, glow, 0.25f);
            // Each pair of wings is drawn mirrored about x 29, the lower wing larger than the
            // upper.
            for (float side : {-1.0f, 1.0f}) {
                c.ellipse(29 + side * 14, 40 + wing * 0.3f, 6, wing, wing_colour);
                c.ellipse(29 + side * 12, 22, 5, wing * 0.5f + 1, wing_colour);
            }
            c.ellipse(29, 31, 12, 11, glow);
            c.ellipse(29, 31, 7.5f, 7, mix(glow, palette::white, 0.55f));
            c.ellipse(29, 32, 4, 4, palette::white);
            // The halo: inside an ellipse of radii 19 × 18 about the body's centre, only pixels
            // still fully transparent become the team colour at alpha 110, so the body and wings
            // painted before it keep their colours.
            c.fill([&](float x, float y, Rgba& colour) {
                const float dx = (x - 29) / 19, dy = (y - 31) / 18;
                if (colour.a != 0 || dx * dx + dy * dy > 1) return false;
                colour = Rgba{glow.r, glow.g, glow.b, 110};
                return true;
            });
        }
    }
}

// 4 teams × 3 glints, so frame = 3 × team + glint covers 0 to 11.
void paintRupeeSheet(sf::Image& image) {
    for (int team = 0; team < 4; ++team) {
        const Rgba colour = palette::team_colours[team];
        for (int glint = 0; glint < 3; ++glint) {
            Canvas c = frameCanvas(image, TextureId::rupee, static_cast<uint16_t>(3 * team + glint));
            // A hexagon 52 units wide and 84 tall, with its side edges running 20 units either way
            // from the centre.
            const float cx = 35, cy = 45, hw = 26, hh = 42, shoulder = 20;
            c.polygon({{cx, cy + hh}, {cx + hw, cy + shoulder}, {cx + hw, cy - shoulder},
                       {cx, cy - hh}, {cx - hw, cy - shoulder}, {cx - hw, cy + shoulder}},
                      colour);
            // The two halves, lighter (1.35) on the low-x side and darker (0.7) on the other,
            // together cover the whole hexagon.
            c.polygon({{cx, cy + hh}, {cx, cy - hh}, {cx - hw, cy - shoulder},
                       {cx - hw, cy + shoulder}},
                      shadeOf(colour, 1.35f));
            c.polygon({{cx, cy + hh}, {cx + hw, cy + shoulder}, {cx + hw, cy - shoulder},
                       {cx, cy - hh}},
                      shadeOf(colour, 0.7f));
            // An inner facet that brightens with the glint: 1.05, 1.2, then 1.35.
            const float iw = 11, ih = 24;
            c.polygon({{cx, cy + ih}, {cx + iw, cy + ih * 0.5f}, {cx + iw, cy - ih * 0.5f},
                       {cx, cy - ih}, {cx - iw, cy - ih * 0.5f}, {cx - iw, cy + ih * 0.5f}},
                      shadeOf(colour, 1.05f + 0.15f * glint));
            // The outline pass runs before the white sparkle lines are drawn.
            c.outline(palette::outline);
            // Glints 0 and 1 put the sparkle at one spot; glint 2 moves it to the opposite side of
            // the centre.
            const float sx = glint == 2 ? cx + 10 : cx - 11;
            const float sy = glint == 2 ? cy - 14 : cy + 16;
            // Glint 0 is a short vertical dash of half-length 5. Glints 1 and 2 are a cross of
            // half-length 13, whose horizontal arm spans 10.4 each way.
            const float reach = glint == 0 ? 5 : 13;
            c.line(sx, sy - reach, sx, sy + reach, 3, palette::white);
            if (glint > 0) c.line(sx - reach * 0.8f, sy, sx + reach * 0.8f, sy, 3, palette::white);
        }
    }
}
