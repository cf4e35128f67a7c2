// The link sheets: a small adventurer in the team's tunic and cap, seen facing up, facing left
// (the game mirrors it for right) and facing down, walking, sweeping a sword, shooting a bow,
// throwing a bomb and swinging a warhammer. The four sheets differ only in the tunic colour.
//
// The figure is drawn in a 58 × 64 box, the size of a link's quad; actions whose quad is
// larger place that box where the game's shift puts the link inside the larger quad.
#include <cmath>

#include "art/art_math.h"
#include "art/palette.h"
#include "art/sheets.h"
#include "scripts/assets.h"

namespace {

// Each frame is looked up through the table of the first link sheet, and each tunic colour paints
// the same frames.
constexpr uint8_t slot = TextureId::green_link;  // all four sheets share one frame table

// These values index the *_base arrays and the per-facing tables below, so they must stay in the
// order up, side, down.
enum Facing { facing_up, facing_side, facing_down };

// Frame runs of the table, in the order up, sideways, down.
constexpr uint16_t sword_base[3] = {5, 25, 45};
// Walk frames 60 to 77 in three runs of 6; the other base arrays are also runs of 6 per facing.
// The sword runs instead take 7 frames from 5, 25 and 45, and the hammer paints only the first 3
// of each run of 6.
constexpr uint16_t walk_base[3] = {60, 66, 72};
constexpr uint16_t shoot_base[3] = {84, 90, 96};
constexpr uint16_t throw_base[3] = {102, 108, 114};
constexpr uint16_t hammer_base[3] = {120, 126, 132};

constexpr Rgba tights = rgb(236, 226, 196);
// A pale, partly transparent colour for the sword's trail.
constexpr Rgba swoosh = Rgba{214, 236, 255, 170};

// Where the link's 58 × 64 box lies in a frame's quad.
struct Box {
    float x = 0;
    float y = 0;
};

// Draws into a canvas it holds by reference, adding the box offset to every coordinate, so the
// figure code always works in the 58 × 64 box. It must not outlive that canvas.
class LinkPainter {
public:
    LinkPainter(Canvas& canvas, Rgba tunic, Box box) : c_(canvas), tunic_(tunic), box_(box) {}

    // Converts a box point to canvas units, for drawing done straight on the canvas (sword, bow
    // arc, fill centres).
    Point at(float x, float y) const { return {box_.x + x, box_.y + y}; }

    void ellipse(float x, float y, float rx, float ry, Rgba colour) {
        c_.ellipse(box_.x + x, box_.y + y, rx, ry, colour);
    }
    void rect(float x0, float y0, float x1, float y1, Rgba colour) {
        c_.rect(box_.x + x0, box_.y + y0, box_.x + x1, box_.y + y1, colour);
    }
    void line(float x0, float y0, float x1, float y1, float width, Rgba colour) {
        c_.line(box_.x + x0, box_.y + y0, box_.x + x1, box_.y + y1, width, colour);
    }
    // Callers pass 3 to 6 points, and the array holds at most 8. Any other count draws nothing.
    // The switch exists because a std::initializer_list cannot be built with a size known only at
    // run time.
    void polygon(std::initializer_list<Point> local, Rgba colour) {
        Point p[8];
        size_t n = 0;
        for (const Point& q : local) p[n++] = at(q.x, q.y);
        switch (n) {
        case 3: c_.polygon({p[0], p[1], p[2]}, colour); break;
        case 4: c_.polygon({p[0], p[1], p[2], p[3]}, colour); break;
        case 5: c_.polygon({p[0], p[1], p[2], p[3], p[4]}, colour); break;
        case 6: c_.polygon({p[0], p[1], p[2], p[3], p[4], p[5]}, colour); break;
        default: break;
        }
    }

    // stride -1..1 moves the legs; hands in the box's units.
    void figure(Facing facing, float stride, Point front_hand, Point back_hand) {
        legs(facing, stride);
        torso(facing);
        const bool raised = front_hand.y > 40 || back_hand.y > 40;
        if (!raised) arms(facing, front_hand, back_hand);
        head(facing);
        if (raised) arms(facing, front_hand, back_hand);
    }

    // The hands of a link at rest, swinging against the legs.
    static Point restFront(Facing facing, float stride) {
        // Seen from the side the hands swing 10 units forward and back with the stride; from the
        // front or back they move 4 units up and down. restBack moves the other hand the opposite
        // way.
        return facing == facing_side ? Point{29 + 10 * stride, 19} : Point{13, 19 + 4 * stride};
    }
    static Point restBack(Facing facing, float stride) {
        return facing == facing_side ? Point{29 - 10 * stride, 19} : Point{45, 19 - 4 * stride};
    }

private:
    // Sideways, stride 1 puts one foot at x 16 and the other at 42. Front and back views lift the
    // left foot by up to 8 for a positive stride and the right for a negative one.
    void legs(Facing facing, float stride) {
        if (facing == facing_side) {
            for (float side : {1.0f, -1.0f}) {
                const float foot = 29 - 13 * stride * side;
                line(29, 15, foot, 6, 7, tights);
                ellipse(foot - 1.5f, 4.5f, 5, 3.5f, palette::leather);
            }
            return;
        }
        const float left_lift = 8 * std::fmax(0.0f, stride);
        const float right_lift = 8 * std::fmax(0.0f, -stride);
        rect(20, 2 + left_lift, 27, 16, tights);
        rect(31, 2 + right_lift, 38, 16, tights);
        rect(19.5f, 2 + left_lift, 27.5f, 8 + left_lift, palette::leather);
        rect(30.5f, 2 + right_lift, 38.5f, 8 + right_lift, palette::leather);
    }

    void torso(Facing facing) {
        // The side view narrows the tunic by 4 units on each side. The darker band is the collar,
        // the brown one the belt, and the gold buckle sits at the centre facing down and near the
        // front facing sideways.
        const float narrow = facing == facing_side ? 4 : 0;
        polygon({{15 + narrow, 11}, {43 - narrow, 11}, {40 - narrow, 34}, {18 + narrow, 34}}, tunic_);
        rect(15 + narrow, 11, 43 - narrow, 14, shadeOf(tunic_, 0.72f));
        rect(16.5f + narrow, 19, 41.5f - narrow, 22.5f, palette::leather);
        if (facing == facing_down) rect(26, 18.5f, 32, 23, palette::gold);
        if (facing == facing_side) rect(18, 18.5f, 23, 23, palette::gold);
    }

    // The back arm is drawn first so the front arm overlaps it. Each arm is a sleeve a little
    // darker than the tunic, ending in a skin-coloured hand.
    void arms(Facing facing, Point front_hand, Point back_hand) {
        const Point front_shoulder = facing == facing_side ? Point{27, 31} : Point{18, 31};
        const Point back_shoulder = facing == facing_side ? Point{31, 31} : Point{40, 31};
        for (const auto& [shoulder, hand] : {std::pair{back_shoulder, back_hand},
                                             std::pair{front_shoulder, front_hand}}) {
            line(shoulder.x, shoulder.y, hand.x, hand.y, 7, shadeOf(tunic_, 0.88f));
            ellipse(hand.x, hand.y, 4, 4, palette::skin);
        }
    }

    // Facing down shows ears, face, eyes and a cap over the hair. Facing up shows the hair and a
    // cap tail hanging down the back. Sideways puts the nose at low x, so the profile faces left.
    void head(Facing facing) {
        using namespace palette;
        switch (facing) {
        case facing_down:
            polygon({{13, 48}, {16, 42}, {19, 46}}, skin);    // the pointed ears
            polygon({{45, 48}, {42, 42}, {39, 46}}, skin);
            ellipse(29, 45, 13, 12, skin);
            rect(17, 49, 41, 54, hair);
            polygon({{15, 51}, {43, 51}, {38, 60}, {29, 64}, {20, 60}}, tunic_);
            ellipse(24.5f, 44, 2.2f, 3, outline);
            ellipse(33.5f, 44, 2.2f, 3, outline);
            ellipse(29, 37.5f, 3, 1.2f, skin_shadow);
            break;
        case facing_up:
            polygon({{13, 46}, {16, 40}, {19, 44}}, skin);
            polygon({{45, 46}, {42, 40}, {39, 44}}, skin);
            ellipse(29, 45, 13, 12, hair);
            polygon({{15, 50}, {43, 50}, {38, 60}, {29, 64}, {20, 60}}, tunic_);
            polygon({{22, 51}, {36, 51}, {31, 33}, {27, 33}}, shadeOf(tunic_, 0.85f));  // cap tail
            break;
        case facing_side:
            ellipse(28, 45, 13, 12, skin);
            ellipse(14.5f, 43, 2.6f, 2.6f, skin);           // nose
            ellipse(35, 46, 8, 10, hair);
            polygon({{31, 48}, {31, 41}, {41, 46}}, skin);   // ear
            polygon({{14, 50}, {20, 60}, {33, 62}, {44, 55}, {53, 44}, {38, 49}}, tunic_);
            ellipse(19.5f, 45.5f, 2.2f, 3, outline);
            break;
        }
    }

    Canvas& c_;
    Rgba tunic_;
    Box box_;
};

// One walk cycle over six steps: strides 0, 0.87, 0.87, 0, -0.87 and -0.87. Step 5 leads back into
// step 0.
float stride(int step) { return std::sin(step * pi / 3); }

void paintWalking(sf::Image& image, Rgba tunic) {
    for (int facing = 0; facing < 3; ++facing) {
        for (int step = 0; step < 6; ++step) {
            Canvas canvas = frameCanvas(image, slot, walk_base[facing] + step);
            // A walk quad is the size of the box, so there is no offset.
            LinkPainter link(canvas, tunic, {0, 0});
            const Facing f = static_cast<Facing>(facing);
            const float s = stride(step);
            link.figure(f, s, LinkPainter::restFront(f, s), LinkPainter::restBack(f, s));
            canvas.outline(palette::outline);
        }
    }
}

// The sword: a hilt at the hand and a blade along angle (degrees).
void sword(Canvas& canvas, Point hand, float angle, float blade) {
    const float dx = std::cos(radians(angle)), dy = std::sin(radians(angle));
    const Point base{hand.x + 4 * dx, hand.y + 4 * dy};
    canvas.line(base.x, base.y, base.x + blade * dx, base.y + blade * dy, 6, palette::steel);
    canvas.line(base.x + 3 * dx, base.y + 3 * dy, base.x + (blade - 4) * dx,
                base.y + (blade - 4) * dy, 1.5f, palette::steel_dark);
    canvas.line(base.x - 6 * dy, base.y + 6 * dx, base.x + 6 * dy, base.y - 6 * dx, 4,
                palette::gold);
    canvas.line(hand.x - 3 * dx, hand.y - 3 * dy, base.x, base.y, 4, palette::leather);
}

// Sword frames sit in a 103 × 109 quad, and each facing places the box inside it.
void paintSword(sf::Image& image, Rgba tunic) {
    struct Sweep {
        Box box;      // where the link stands in the 103 × 109 quad
        Point pivot;  // the centre of the sweep, in the box
        float from;   // angles in degrees, counter-clockwise from +x
        float to;
    };
    constexpr Sweep sweeps[3] = {
        {{22, 0}, {29, 36}, 0, 180},     // up: over the head from right to left
        {{45, 22}, {27, 30}, 90, 270},   // left: from overhead down in front
        {{22, 45}, {29, 26}, 180, 360},  // down: below, from left to right
    };
    // The hand circles the pivot at radius 12, and the blade reaches 34 units beyond its base.
    constexpr float reach = 12;  // from the pivot to the hand
    constexpr float blade = 34;
    for (int facing = 0; facing < 3; ++facing) {
        const Sweep& sweep = sweeps[facing];
        for (int k = 0; k < 7; ++k) {
            Canvas canvas = frameCanvas(image, slot, sword_base[facing] + k);
            LinkPainter link(canvas, tunic, sweep.box);
            // Seven frames from 'from' to 'to' in steps of a sixth. Facing up that gives 0, 30, 60
            // … 180 degrees.
            const float angle = sweep.from + (sweep.to - sweep.from) * k / 6.0f;
            const Point hand{sweep.pivot.x + reach * std::cos(radians(angle)),
                             sweep.pivot.y + reach * std::sin(radians(angle))};
            const Facing f = static_cast<Facing>(facing);
            // The front hand holds the sword and the back hand stays at rest.
            link.figure(f, 0, hand, LinkPainter::restBack(f, 0));
            // The sword is drawn after the figure and in canvas units, so its hand point goes
            // through at().
            sword(canvas, link.at(hand.x, hand.y), angle, blade);
            canvas.outline(palette::outline);
            // The first frame has no trail, since the blade has not moved yet.
            if (k == 0) continue;
            const Point centre = link.at(sweep.pivot.x, sweep.pivot.y);
            const float lo = std::fmin(sweep.from, angle), hi = std::fmax(sweep.from, angle);
            canvas.fill([&](float x, float y, Rgba& c) {
                // The trail only takes transparent pixels, so it lies behind the link and the
                // blade.
                if (c.a != 0) return false;
                const float dx = x - centre.x, dy = y - centre.y;
                const float r = std::sqrt(dx * dx + dy * dy);
                // The trail is a ring 32 to 49 units from the pivot, around where the blade's
                // outer part sweeps.
                if (r < reach + blade - 14 || r > reach + blade + 3) return false;
                // atan2 gives -180 to 180, so a is raised by turns of 360 until it reaches lo,
                // then tested against hi. Facing down, from 180 to 270, a pixel at -90 becomes 270
                // and is kept.
                float a = std::atan2(dy, dx) * 180 / pi;
                while (a < lo) a += 360;
                if (a > hi) return false;
                c = swoosh;
                return true;
            });
        }
    }
}

// The bow for each facing: centre and radius of its arc, the arc's angles, and the direction
// the arrow points.
void paintShooting(sf::Image& image, Rgba tunic) {
    struct Bow {
        Point centre;
        float radius;
        float from;
        float to;
        Point aim;  // unit direction of the arrow
    };
    // Up, left and down bows. Each arc spans 100 or 110 degrees, centred on its aim direction.
    constexpr Bow bows[3] = {
        {{29, 37}, 20, 40, 140, {0, 1}},
        {{24, 30}, 15, 125, 235, {-1, 0}},
        {{29, 29}, 20, 220, 320, {0, -1}},
    };
    // The string is drawn back over frames 0 to 2, then released for frames 3 to 5.
    constexpr float pulls[6] = {0.3f, 0.65f, 1.0f, 0, 0, 0};
    for (int facing = 0; facing < 3; ++facing) {
        const Bow& bow = bows[facing];
        for (int k = 0; k < 6; ++k) {
            Canvas canvas = frameCanvas(image, slot, shoot_base[facing] + k);
            LinkPainter link(canvas, tunic, {0, 0});
            // In frame 5 the bow hand comes back to 60 % of the radius, lowering the bow.
            const float lowered = k == 5 ? 0.6f : 1.0f;
            const Point tip0{bow.centre.x + bow.radius * std::cos(radians(bow.from)),
                             bow.centre.y + bow.radius * std::sin(radians(bow.from))};
            const Point tip1{bow.centre.x + bow.radius * std::cos(radians(bow.to)),
                             bow.centre.y + bow.radius * std::sin(radians(bow.to))};
            // The string rests at the midpoint of the chord between the two tips when there is no
            // pull.
            const Point mid{(tip0.x + tip1.x) / 2, (tip0.y + tip1.y) / 2};
            const float pull = pulls[k] * 12;
            // The drawing hand is at most 12 units behind the chord's midpoint, against the aim.
            const Point nock{mid.x - bow.aim.x * pull, mid.y - bow.aim.y * pull};
            // The bow hand grips the middle of the arc, along the aim.
            const Point grip{bow.centre.x + bow.aim.x * bow.radius * lowered,
                             bow.centre.y + bow.aim.y * bow.radius * lowered};
            const Facing f = static_cast<Facing>(facing);
            link.figure(f, 0, grip, nock);
            // LinkPainter has no arc, so the centre goes through at() and the arc is drawn
            // straight on the canvas, 5 units thick.
            canvas.arc(link.at(bow.centre.x, bow.centre.y).x, link.at(bow.centre.x, bow.centre.y).y,
                       bow.radius - 2.5f, bow.radius + 2.5f, bow.from, bow.to, palette::wood);
            link.line(tip0.x, tip0.y, nock.x, nock.y, 1, palette::white);
            link.line(tip1.x, tip1.y, nock.x, nock.y, 1, palette::white);
            // The arrow shows only while it is drawn back. It is 26 units long, with a steel head.
            if (k < 3) {
                const Point head{nock.x + bow.aim.x * 26, nock.y + bow.aim.y * 26};
                link.line(nock.x, nock.y, head.x, head.y, 2.5f, palette::wood_dark);
                link.ellipse(head.x, head.y, 3, 3, palette::steel);
            }
            // The drawing hand is painted last, over the two string lines that meet at the nock.
            link.ellipse(nock.x, nock.y, 4, 4, palette::skin);
            canvas.outline(palette::outline);
        }
    }
}

// The bomb body, a lighter highlight, a fuse and its spark. All are in box units, since it draws
// through the link.
void bombAt(LinkPainter& link, Point centre) {
    link.ellipse(centre.x, centre.y, 9, 9, palette::bomb);
    link.ellipse(centre.x - 3, centre.y + 3, 2.5f, 2.5f, rgb(120, 130, 190));
    link.line(centre.x + 4, centre.y + 7, centre.x + 7, centre.y + 12, 2, palette::leather);
    link.ellipse(centre.x + 8, centre.y + 13, 2.5f, 2.5f, palette::spark);
}

void paintThrowing(sf::Image& image, Rgba tunic) {
    // The bomb's path through the six frames: held low, at the chest, overhead, let go forward,
    // gone, and the arms coming down.
    constexpr Point path[3][4] = {
        {{29, 22}, {29, 34}, {29, 56}, {29, 60}},
        {{22, 22}, {20, 34}, {26, 56}, {9, 48}},
        {{29, 22}, {29, 32}, {29, 56}, {29, 12}},
    };
    for (int facing = 0; facing < 3; ++facing) {
        for (int k = 0; k < 6; ++k) {
            Canvas canvas = frameCanvas(image, slot, throw_base[facing] + k);
            LinkPainter link(canvas, tunic, {0, 0});
            const Facing f = static_cast<Facing>(facing);
            const Point bomb = path[facing][k < 4 ? k : 3];
            // The hands sit either side of the bomb and 4 units below its centre, closer together
            // in the side view.
            const float spread = facing == facing_side ? 3 : 7;
            Point front{bomb.x - spread, bomb.y - 4};
            Point back{bomb.x + spread, bomb.y - 4};
            // Frame 5 drops both hands to rest, while frame 4 keeps them where the bomb was let
            // go.
            if (k == 5) {
                front = LinkPainter::restFront(f, 0);
                back = LinkPainter::restBack(f, 0);
            }
            link.figure(f, 0, front, back);
            // Together these lines draw the bomb in frames 0 to 3, leaving frames 4 and 5 without
            // one.
            if (k < 3) bombAt(link, bomb);
            if (k == 3) bombAt(link, bomb);
            canvas.outline(palette::outline);
        }
    }
}

// A warhammer: a handle from the hand along angle, a heavy head across its end.
void hammer(LinkPainter& link, Point hand, float angle, float length) {
    const float dx = std::cos(radians(angle)), dy = std::sin(radians(angle));
    const Point end{hand.x + length * dx, hand.y + length * dy};
    link.line(hand.x - 3 * dx, hand.y - 3 * dy, end.x, end.y, 5, palette::wood);
    const float hx = -dy * 12, hy = dx * 12;
    link.line(end.x - hx, end.y - hy, end.x + hx, end.y + hy, 16, palette::steel_dark);
    link.line(end.x - hx * 0.85f, end.y - hy * 0.85f, end.x + hx * 0.85f, end.y + hy * 0.85f, 7,
              palette::steel);
}

void paintHammer(sf::Image& image, Rgba tunic) {
    struct Swing {
        Point hand;
        float angle;
        float length;
    };
    struct Run {
        Box box;
        Swing swings[3];  // out: raised, over, struck
    };
    // Per facing: the box offset, then for each of the three frames the hand, the handle's angle
    // in degrees and its length.
    const Run runs[3] = {
        {{5, 10}, {{{44, 26}, 300, 18}, {{40, 44}, 80, 22}, {{29, 46}, 90, 38}}},
        {{32, -3}, {{{30, 36}, 55, 28}, {{26, 42}, 115, 28}, {{20, 30}, 200, 30}}},
        {{5, 10}, {{{40, 46}, 70, 22}, {{29, 44}, 110, 10}, {{29, 26}, 270, 26}}},
    };
    for (int facing = 0; facing < 3; ++facing) {
        const Run& run = runs[facing];
        for (int k = 0; k < 3; ++k) {
            Canvas canvas = frameCanvas(image, slot, hammer_base[facing] + k);
            LinkPainter link(canvas, tunic, run.box);
            const Swing& swing = run.swings[k];
            const Facing f = static_cast<Facing>(facing);
            // Facing down, or in the first frame, the hammer is drawn over the figure; otherwise
            // it is drawn first, so the body covers it.
            const bool in_front = facing == facing_down || k == 0;
            if (!in_front) hammer(link, swing.hand, swing.angle, swing.length);
            // The back hand grips 4 units along x and 5 below the front hand.
            link.figure(f, 0, swing.hand, {swing.hand.x + 4, swing.hand.y - 5});
            if (in_front) hammer(link, swing.hand, swing.angle, swing.length);
            canvas.outline(palette::outline);
            // Only the striking frame gets an impact burst.
            if (k != 2) continue;
            const float dx = std::cos(radians(swing.angle)), dy = std::sin(radians(swing.angle));
            // The burst is centred 9 units past the handle's end, along the handle.
            const Point end = link.at(swing.hand.x + (swing.length + 9) * dx,
                                      swing.hand.y + (swing.length + 9) * dy);
            canvas.fill([&](float x, float y, Rgba& c) {
                if (c.a != 0) return false;
                const float ex = x - end.x, ey = y - end.y;
                const float r = std::sqrt(ex * ex + ey * ey);
                // An eight-pointed star whose radius runs between 5 and 13 units around that
                // centre, filling only transparent pixels.
                const float star = 9 + 4 * std::cos(8 * std::atan2(ey, ex));
                if (r > star) return false;
                c = palette::spark;
                return true;
            });
        }
    }
}

}  // namespace

// Each painter writes its own frames, and no two of their frame ranges overlap.
void paintLinkSheet(sf::Image& image, Rgba tunic) {
    paintWalking(image, tunic);
    paintSword(image, tunic);
    paintShooting(image, tunic);
    paintThrowing(image, tunic);
    paintHammer(image, tunic);
}
