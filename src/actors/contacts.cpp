// The facing-contact tests. An actor's own box is fixed (58 wide; 58 high against actors, 52
// against objects) whatever its sprite's size, while the box it is tested against is the other
// thing's full quad. Edges and the reach are in double precision, except the two top edges,
// which are rounded to single precision before they are compared.
#include "actors/contacts.h"

#include "actors/direction.h"
#include "actors/link.h"
#include "scripts/vocabulary.h"
#include "world/room_object.h"

namespace {

constexpr double box_trim = 6;  // taken off the top of the actor's box
constexpr double actor_box_base_vs_link = 64;    // 64 − 6: 58 high against an actor
constexpr double actor_box_base_vs_object = 58;  // 58 − 6: 52 high against an object
static_assert(actor_box_base_vs_link - box_trim == actor_box_height_vs_link,
              "the actor's box against another actor is formed as 64 - 6");

// Whether the two quads are equal.
bool sameQuad(const RoomObject& a, const RoomObject& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

struct Box {
    double left;
    double right;
    double bottom;
    double top;  // rounded to single precision
};

Box quadBox(float x, float y, float width, float height) {
    return {x, double(x) + width, y, static_cast<float>(double(y) + height)};
}

Box actorBox(const Link& actor, double base_height) {
    return {actor.x, double(actor.x) + actor_box_width, actor.y,
            static_cast<float>(double(actor.y) + base_height - box_trim)};
}

bool strictlyInside(double v, double low, double high) { return low < v && v < high; }

bool lyingInside(double v, double low, double high, bool inclusive) {
    return inclusive ? low <= v && v <= high : strictlyInside(v, low, high);
}

// Which facings a test may try: the actor's own, or every side for a bomb or blast.
struct Facings {
    uint8_t dir;
    bool every_side;
    bool admits(uint8_t facing) const { return every_side || dir == facing; }
};

// True when a point a reach beyond one admitted side of the actor lies strictly inside the
// target while the two stand side by side across that direction.
bool facingTest(const Box& actor, const Box& target, bool inclusive, const Facings& facings) {
    const bool beside_horizontally =
        lyingInside(actor.left, target.left, target.right, inclusive) ||
        lyingInside(actor.right, target.left, target.right, inclusive);
    const bool beside_vertically = lyingInside(actor.top, target.bottom, target.top, inclusive) ||
                                   lyingInside(actor.bottom, target.bottom, target.top, inclusive);
    if (facings.admits(Direction::down) && beside_horizontally &&
        strictlyInside(actor.bottom - facing_reach, target.bottom, target.top)) {
        return true;
    }
    if (facings.admits(Direction::right) && beside_vertically &&
        strictlyInside(actor.right + facing_reach, target.left, target.right)) {
        return true;
    }
    if (facings.admits(Direction::left) && beside_vertically &&
        strictlyInside(actor.left - facing_reach, target.left, target.right)) {
        return true;
    }
    return facings.admits(Direction::up) && beside_horizontally &&
           strictlyInside(actor.top + facing_reach, target.bottom, target.top);
}

bool canFace(const Link& actor) { return actor.alive && actor.type != LinkType::navi; }

}  // namespace

bool facesLink(const Link& actor, const Link& other) {
    return facesQuad(actor, other.x, other.y, other.width, other.height);
}

bool facesQuad(const Link& actor, float x, float y, float width, float height) {
    return facingTest(actorBox(actor, actor_box_base_vs_link), quadBox(x, y, width, height), false,
                      Facings{actor.dir, false});
}

bool checkFacesLink(const Link& actor, const Link& other) {
    return canFace(actor) && other.alive && facesLink(actor, other);
}

bool facesObject(const Link& actor, const RoomObject& object) {
    if (!object.alive || !canFace(actor)) return false;
    return facingTest(actorBox(actor, actor_box_base_vs_object),
                      quadBox(object.x, object.y, object.width, object.height), false,
                      Facings{actor.dir, false});
}

bool objectHitsObject(const RoomObject& mover, const RoomObject& target) {
    if (!mover.alive || !target.alive) return false;
    return facingTest(quadBox(mover.x, mover.y, mover.width, mover.height),
                      quadBox(target.x, target.y, target.width, target.height), true,
                      Facings{mover.dir, isBombCode(mover.code)});  // a bomb hits on every side
}

std::size_t firstSolidHit(const std::vector<RoomObject>& objects, std::size_t mover,
                          std::size_t from, OwnQuad own_quad) {
    const RoomObject& striker = objects[mover];
    for (std::size_t k = from; k < objects.size(); ++k) {
        const RoomObject& target = objects[k];
        if (k == mover || target.solid != 1 || target.alive != 1) continue;
        if (own_quad == OwnQuad::passed_over && sameQuad(striker, target)) continue;
        if (objectHitsObject(striker, target)) return k;
    }
    return objects.size();
}
