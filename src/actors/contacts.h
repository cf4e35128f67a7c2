// The facing-contact tests: an actor touches a thing only when a point a short reach beyond
// the edge it faces lies inside that thing. They read their arguments and change nothing.
#pragma once

#include <cstddef>
#include <vector>

#include "actors/link.h"
#include "world/room_object.h"

// The reach, how far beyond the edge it faces an actor touches, and the actor's own box: 58
// wide whatever its quad, and 58 high against another actor. facesLink(actor, other) can hold
// only while the other's quad overlaps that box, from the actor's corner, grown by the reach
// on every side (up to the rounding of the top edges to single precision).
constexpr double facing_reach = 1.1;
constexpr double actor_box_width = 58;
constexpr double actor_box_height_vs_link = 58;

// Does the actor face the other, by position alone (neither is tested for alive or navi)?
bool facesLink(const Link& actor, const Link& other);
// facesLink against a quad given by its corner and size.
bool facesQuad(const Link& actor, float x, float y, float width, float height);
// Does a live actor that is not a navi face the other, and is the other alive?
bool checkFacesLink(const Link& actor, const Link& other);
// Does a live actor that is not a navi face the live object, with its shorter object box?
bool facesObject(const Link& actor, const RoomObject& object);
// Whether the object's quad lies within the reach of the actor's box across: every point that
// the facing test compares with the quad's left and right edges lies between the box's left
// edge less the reach and its right edge plus the reach, computed as the test computes them.
// False means that facesObject is false; a cheap first look for passes over many objects.
inline bool mayFaceObject(const Link& actor, const RoomObject& object) {
    const double left = object.x;
    const double right = double(object.x) + object.width;
    return left < double(actor.x) + actor_box_width + facing_reach &&
           right > double(actor.x) - facing_reach;
}
// Does the live mover, flying along its dir (a bomb or blast: on every side), hit the live target?
bool objectHitsObject(const RoomObject& mover, const RoomObject& target);

// Whether firstSolidHit tests the objects of the mover's own quad (the same corner and size) or
// passes over them. Passing over them changes no answer: every touch point lies a reach beyond
// one of the mover's edges, so outside an equal quad (rounding never brings it back in); it
// spares the tests of a crowd of arrows shot or bombs thrown from one spot.
enum class OwnQuad { tested, passed_over };

// The index of the first object at index from or later of the list, other than the mover at
// index mover, that is solid and alive and that the mover hits (objectHitsObject);
// objects.size() when there is none. From the top (from 0) it is the first solid object of the
// room that the mover hits.
std::size_t firstSolidHit(const std::vector<RoomObject>& objects, std::size_t mover,
                          std::size_t from, OwnQuad own_quad);
