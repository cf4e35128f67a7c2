// The facing-contact tests: an actor touches a thing only when a point just beyond the edge
// it faces lies inside that thing while the two stand side by side across that direction.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "actors/contacts.h"
#include "actors/direction.h"
#include "actors/link.h"
#include "scripts/vocabulary.h"
#include "support/case_name.h"
#include "world/room_object.h"

namespace {

// A live 58 × 64 actor.
Link actorAt(float x, float y, uint8_t dir, uint8_t type = LinkType::regular) {
    Link actor;
    actor.alive = 1;
    actor.type = type;
    actor.dir = dir;
    actor.width = 58;
    actor.height = 64;
    actor.x = x;
    actor.y = y;
    return actor;
}

// A live 59 × 59 object.
RoomObject objectAt(uint8_t code, float x, float y, uint8_t dir = Direction::up) {
    RoomObject object(code, x, y);
    object.setDirection(dir);
    return object;
}

constexpr uint8_t block = 15;

// ---- the worked examples ----

struct ActorCase {
    const char* name;
    float x, y;
    uint8_t dir;
    float other_x, other_y;
    bool faces;
};

class FacesLink : public testing::TestWithParam<ActorCase> {};

TEST_P(FacesLink, WorkedExample) {
    const ActorCase& c = GetParam();
    const Link actor = actorAt(c.x, c.y, c.dir);
    const Link other = actorAt(c.other_x, c.other_y, Direction::down);
    EXPECT_EQ(facesLink(actor, other), c.faces);
    EXPECT_EQ(checkFacesLink(actor, other), c.faces);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, FacesLink,
    testing::Values(
        ActorCase{"RightAgainstTheNextTile", 0, 0, Direction::right, 59, 0, true},
        ActorCase{"RightJustOutOfReach", 0, 0, Direction::right, 60.1f, 0, false},
        ActorCase{"UpInOneColumn", 0, 0, Direction::up, 0, 59, false},
        ActorCase{"UpHalfAUnitAside", 0, 0, Direction::up, 0.5f, 59, true},
        ActorCase{"RightOnlyTouchingAtTheTop", 0, 0, Direction::right, 59, 58, false},
        ActorCase{"DownInOneColumn", 0, 0, Direction::down, 0, -59, false},
        ActorCase{"DownHalfAUnitAside", 0, 0, Direction::down, -0.5f, -64, true},
        ActorCase{"LeftAgainstTheNextTile", 0, 0, Direction::left, -59, 10, true},
        ActorCase{"LeftFacingAwayFromIt", 0, 0, Direction::left, 59, 0, false},
        ActorCase{"SameSpotUp", 0, 0, Direction::up, 0, 0, false},
        ActorCase{"SameSpotRight", 0, 0, Direction::right, 0, 0, false},
        ActorCase{"SameSpotDown", 0, 0, Direction::down, 0, 0, false},
        ActorCase{"SameSpotLeft", 0, 0, Direction::left, 0, 0, false},
        ActorCase{"TeamStartSpot", -25, -83, Direction::down, -25, -83, false}),
    CaseName());

struct ObjectCase {
    const char* name;
    uint8_t dir;
    float object_x, object_y;
    bool faces;
};

class FacesObject : public testing::TestWithParam<ObjectCase> {};

TEST_P(FacesObject, WorkedExample) {
    const ObjectCase& c = GetParam();
    const Link actor = actorAt(0, 0, c.dir);
    EXPECT_EQ(facesObject(actor, objectAt(block, c.object_x, c.object_y)), c.faces);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, FacesObject,
    testing::Values(
        ObjectCase{"UpWithinReachOfTheShortBox", Direction::up, 0, 53, true},
        // the actor walks on until its quad overlaps the object by about 11 units
        ObjectCase{"UpOneUnitFurther", Direction::up, 0, 54, false},
        ObjectCase{"RightAgainstIt", Direction::right, 59, 0, true},
        ObjectCase{"RightBesideButLowerThanTheShortBox", Direction::right, 59, 52, false},
        ObjectCase{"RightBesideWithinTheShortBox", Direction::right, 59, 51.5f, true},
        ObjectCase{"DownOnTopOfIt", Direction::down, 0.5f, -58.5f, true},
        ObjectCase{"LeftAgainstIt", Direction::left, -58.5f, 0, true}),
    CaseName());

// ---- each direction's reach, at both ends ----
//
// The actor (or, for an object hitting an object, the mover) stands at the origin facing one
// way; the target is placed a twentieth of a unit to either side of a boundary of the touch
// point, 1.1 beyond the facing edge. At the near end the target's near edge is just within or
// just beyond that reach; at the far end the target reaches just past the touch point or stops
// just short of it. Targets of up and down stand half a unit aside, so that the two are side by
// side. Boxes: a link is 58 wide and 58 high against another link (a 58 × 64 quad), 52 high
// against an object; objects are 59 × 59.

enum class Contact { link_link, link_object, object_object };

struct ReachCase {
    const char* name;
    Contact contact;
    uint8_t dir;
    float target_x, target_y;
    bool touches;
};

// A failed case prints as its name.
void PrintTo(const ReachCase& c, std::ostream* os) { *os << c.name; }

class Reach : public testing::TestWithParam<ReachCase> {};

TEST_P(Reach, EachDirectionTouchesOnlyWithinItsReach) {
    const ReachCase& c = GetParam();
    switch (c.contact) {
    case Contact::link_link: {
        const Link actor = actorAt(0, 0, c.dir);
        const Link other = actorAt(c.target_x, c.target_y, Direction::down);
        EXPECT_EQ(facesLink(actor, other), c.touches);
        EXPECT_EQ(checkFacesLink(actor, other), c.touches);
        break;
    }
    case Contact::link_object:
        EXPECT_EQ(facesObject(actorAt(0, 0, c.dir), objectAt(block, c.target_x, c.target_y)),
                  c.touches);
        break;
    case Contact::object_object: {
        const RoomObject arrow =
            objectAt(static_cast<uint8_t>(ObjectCode::arrow + c.dir), 0, 0, c.dir);
        EXPECT_EQ(objectHitsObject(arrow, objectAt(block, c.target_x, c.target_y)), c.touches);
        break;
    }
    }
}

constexpr Contact link_link = Contact::link_link;
constexpr Contact link_object = Contact::link_object;
constexpr Contact object_object = Contact::object_object;

INSTANTIATE_TEST_SUITE_P(
    Boundaries, Reach,
    testing::Values(
        // A link against a link: touch points at 58 + 1.1 (right, up) and -1.1 (left, down).
        ReachCase{"LinkDownNearEdgeWithin", link_link, Direction::down, 0.5f, -65.05f, true},
        ReachCase{"LinkDownNearEdgeBeyond", link_link, Direction::down, 0.5f, -65.15f, false},
        ReachCase{"LinkDownFarEdgePast", link_link, Direction::down, 0.5f, -1.15f, true},
        ReachCase{"LinkDownFarEdgeShort", link_link, Direction::down, 0.5f, -1.05f, false},
        ReachCase{"LinkRightNearEdgeWithin", link_link, Direction::right, 59.05f, 0, true},
        ReachCase{"LinkRightNearEdgeBeyond", link_link, Direction::right, 59.15f, 0, false},
        ReachCase{"LinkRightFarEdgePast", link_link, Direction::right, 1.15f, 0, true},
        ReachCase{"LinkRightFarEdgeShort", link_link, Direction::right, 1.05f, 0, false},
        ReachCase{"LinkLeftNearEdgeWithin", link_link, Direction::left, -59.05f, 0, true},
        ReachCase{"LinkLeftNearEdgeBeyond", link_link, Direction::left, -59.15f, 0, false},
        ReachCase{"LinkLeftFarEdgePast", link_link, Direction::left, -1.15f, 0, true},
        ReachCase{"LinkLeftFarEdgeShort", link_link, Direction::left, -1.05f, 0, false},
        ReachCase{"LinkUpNearEdgeWithin", link_link, Direction::up, 0.5f, 59.05f, true},
        ReachCase{"LinkUpNearEdgeBeyond", link_link, Direction::up, 0.5f, 59.15f, false},
        ReachCase{"LinkUpFarEdgePast", link_link, Direction::up, 0.5f, -4.85f, true},
        ReachCase{"LinkUpFarEdgeShort", link_link, Direction::up, 0.5f, -4.95f, false},
        // A link against an object: touch points at 58 + 1.1 (right), 52 + 1.1 (up), -1.1.
        ReachCase{"ObjectDownNearEdgeWithin", link_object, Direction::down, 0.5f, -60.05f, true},
        ReachCase{"ObjectDownNearEdgeBeyond", link_object, Direction::down, 0.5f, -60.15f, false},
        ReachCase{"ObjectDownFarEdgePast", link_object, Direction::down, 0.5f, -1.15f, true},
        ReachCase{"ObjectDownFarEdgeShort", link_object, Direction::down, 0.5f, -1.05f, false},
        ReachCase{"ObjectRightNearEdgeWithin", link_object, Direction::right, 59.05f, 0, true},
        ReachCase{"ObjectRightNearEdgeBeyond", link_object, Direction::right, 59.15f, 0, false},
        ReachCase{"ObjectRightFarEdgePast", link_object, Direction::right, 0.15f, 0, true},
        ReachCase{"ObjectRightFarEdgeShort", link_object, Direction::right, 0.05f, 0, false},
        ReachCase{"ObjectLeftNearEdgeWithin", link_object, Direction::left, -60.05f, 0, true},
        ReachCase{"ObjectLeftNearEdgeBeyond", link_object, Direction::left, -60.15f, 0, false},
        ReachCase{"ObjectLeftFarEdgePast", link_object, Direction::left, -1.15f, 0, true},
        ReachCase{"ObjectLeftFarEdgeShort", link_object, Direction::left, -1.05f, 0, false},
        ReachCase{"ObjectUpNearEdgeWithin", link_object, Direction::up, 0.5f, 53.05f, true},
        ReachCase{"ObjectUpNearEdgeBeyond", link_object, Direction::up, 0.5f, 53.15f, false},
        ReachCase{"ObjectUpFarEdgePast", link_object, Direction::up, 0.5f, -5.85f, true},
        ReachCase{"ObjectUpFarEdgeShort", link_object, Direction::up, 0.5f, -5.95f, false},
        // An arrow against an object: touch points at 59 + 1.1 (right, up) and -1.1.
        ReachCase{"ArrowDownNearEdgeWithin", object_object, Direction::down, 0.5f, -60.05f, true},
        ReachCase{"ArrowDownNearEdgeBeyond", object_object, Direction::down, 0.5f, -60.15f, false},
        ReachCase{"ArrowDownFarEdgePast", object_object, Direction::down, 0.5f, -1.15f, true},
        ReachCase{"ArrowDownFarEdgeShort", object_object, Direction::down, 0.5f, -1.05f, false},
        ReachCase{"ArrowRightNearEdgeWithin", object_object, Direction::right, 60.05f, 0, true},
        ReachCase{"ArrowRightNearEdgeBeyond", object_object, Direction::right, 60.15f, 0, false},
        ReachCase{"ArrowRightFarEdgePast", object_object, Direction::right, 1.15f, 0, true},
        ReachCase{"ArrowRightFarEdgeShort", object_object, Direction::right, 1.05f, 0, false},
        ReachCase{"ArrowLeftNearEdgeWithin", object_object, Direction::left, -60.05f, 0, true},
        ReachCase{"ArrowLeftNearEdgeBeyond", object_object, Direction::left, -60.15f, 0, false},
        ReachCase{"ArrowLeftFarEdgePast", object_object, Direction::left, -1.15f, 0, true},
        ReachCase{"ArrowLeftFarEdgeShort", object_object, Direction::left, -1.05f, 0, false},
        ReachCase{"ArrowUpNearEdgeWithin", object_object, Direction::up, 0.5f, 60.05f, true},
        ReachCase{"ArrowUpNearEdgeBeyond", object_object, Direction::up, 0.5f, 60.15f, false},
        ReachCase{"ArrowUpFarEdgePast", object_object, Direction::up, 0.5f, 1.15f, true},
        ReachCase{"ArrowUpFarEdgeShort", object_object, Direction::up, 0.5f, 1.05f, false}),
    CaseName());

TEST(ObjectHitsObject, AnArrowMovingRightHitsABlockWhoseBottomMeetsItsTop) {
    const RoomObject arrow = objectAt(ObjectCode::arrow + Direction::right, 0, 0, Direction::right);
    EXPECT_TRUE(objectHitsObject(arrow, objectAt(block, 60, 59)));
}

TEST(ObjectHitsObject, SidesCountInclusively) {
    const RoomObject arrow = objectAt(ObjectCode::arrow + Direction::up, 0, 0, Direction::up);
    // the block's left edge is the arrow's right edge: still side by side
    EXPECT_TRUE(objectHitsObject(arrow, objectAt(block, 59, 59)));
    // an actor in the same place, with strict sides, does not face it
    EXPECT_FALSE(facesObject(actorAt(1, 0, Direction::up), objectAt(block, 59, 53)));
}

TEST(ObjectHitsObject, TheTouchPointMustReachTheTarget) {
    const RoomObject arrow = objectAt(ObjectCode::arrow + Direction::up, 0, 0, Direction::up);
    EXPECT_TRUE(objectHitsObject(arrow, objectAt(block, 0, 60)));
    EXPECT_FALSE(objectHitsObject(arrow, objectAt(block, 0, 60.2f)));
}

TEST(ObjectHitsObject, AnArrowHitsOnlyAlongItsOwnDirection) {
    const RoomObject arrow = objectAt(ObjectCode::arrow + Direction::up, 0, 0, Direction::up);
    EXPECT_FALSE(objectHitsObject(arrow, objectAt(block, 59.5f, 0)));
    EXPECT_FALSE(objectHitsObject(arrow, objectAt(block, 0, -59.5f)));
}

// ---- a blast hits on every side ----

struct SideCase {
    const char* name;
    float x, y;
};

class BlastSides : public testing::TestWithParam<SideCase> {};

TEST_P(BlastSides, ABombOrBlastHitsATargetBesideItWhateverItsDirection) {
    const SideCase& side = GetParam();
    const RoomObject target = objectAt(block, side.x, side.y);
    for (int code = ObjectCode::bomb; code <= ObjectCode::blast_last; ++code) {
        for (uint8_t dir = 0; dir < Direction::count; ++dir) {
            const RoomObject bomb = objectAt(static_cast<uint8_t>(code), 0, 0, dir);
            EXPECT_TRUE(objectHitsObject(bomb, target)) << "code " << code << " dir " << int(dir);
        }
    }
    for (int code = ObjectCode::arrow; code < ObjectCode::bomb; ++code) {
        int hits = 0;
        for (uint8_t dir = 0; dir < Direction::count; ++dir) {
            hits += objectHitsObject(objectAt(static_cast<uint8_t>(code), 0, 0, dir), target);
        }
        EXPECT_EQ(hits, 1) << "a projectile hits only the way it flies, code " << code;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sides, BlastSides,
    testing::Values(SideCase{"Below", 10, -59.5f}, SideCase{"Right", 59.5f, 10},
                    SideCase{"Left", -59.5f, -10}, SideCase{"Above", -10, 59.5f}),
    CaseName());

TEST(ObjectHitsObject, NothingHitsOrIsHitWhenDead) {
    RoomObject bomb = objectAt(ObjectCode::bomb, 0, 0);
    RoomObject target = objectAt(block, 59.5f, 10);
    ASSERT_TRUE(objectHitsObject(bomb, target));
    target.alive = 0;
    EXPECT_FALSE(objectHitsObject(bomb, target));
    target.alive = 1;
    bomb.alive = 0;
    EXPECT_FALSE(objectHitsObject(bomb, target));
}

// ---- boxes ----

TEST(ActorBox, AnActorsOwnBoxDoesNotGrowWithItsSprite) {
    Link attacker = actorAt(0, 0, Direction::right);
    attacker.width = 103;
    attacker.height = 109;
    EXPECT_TRUE(facesLink(attacker, actorAt(59, 0, Direction::down)));
    EXPECT_FALSE(facesLink(attacker, actorAt(100, 0, Direction::down)));
}

TEST(ActorBox, AnAttackingLinkIsALargerTarget) {
    const Link actor = actorAt(200, 0, Direction::left);
    Link attacker = actorAt(100, 0, Direction::down);
    EXPECT_FALSE(facesLink(actor, attacker));
    attacker.width = 103;
    attacker.height = 109;
    EXPECT_TRUE(facesLink(actor, attacker));
}

TEST(TopEdges, TheActorsTopIsRoundedToSinglePrecision) {
    // 0.1 + 58 rounds to the float that is also 58.1, so the top does not lie above it.
    const Link actor = actorAt(0, 0.1f, Direction::right);
    EXPECT_FALSE(facesLink(actor, actorAt(59, 58.1f, Direction::down)));
    EXPECT_TRUE(facesLink(actor, actorAt(59, 58.09f, Direction::down)));
}

TEST(TopEdges, TheTargetsTopIsRoundedToSinglePrecision) {
    // 0.1 + 64 rounds to the float that is also 64.1, so the actor's bottom is not below it.
    const Link actor = actorAt(0, 64.1f, Direction::right);
    EXPECT_FALSE(facesLink(actor, actorAt(59, 0.1f, Direction::down)));
    EXPECT_TRUE(facesLink(actor, actorAt(59, 0.11f, Direction::down)));
}

// ---- who may face ----

TEST(DeadActors, FacesLinkStillAnswersByPosition) {
    Link actor = actorAt(0, 0, Direction::right);
    Link other = actorAt(59, 0, Direction::down);
    actor.alive = 0;
    EXPECT_TRUE(facesLink(actor, other));
    actor.alive = 1;
    other.alive = 0;
    EXPECT_TRUE(facesLink(actor, other));
}

TEST(DeadActors, CheckFacesLinkAnswersFalse) {
    Link actor = actorAt(0, 0, Direction::right);
    Link other = actorAt(59, 0, Direction::down);
    ASSERT_TRUE(checkFacesLink(actor, other));
    actor.alive = 0;
    EXPECT_FALSE(checkFacesLink(actor, other));
    actor.alive = 1;
    other.alive = 0;
    EXPECT_FALSE(checkFacesLink(actor, other));
}

TEST(DeadActors, NeitherADeadActorNorADeadObjectFaces) {
    Link actor = actorAt(0, 0, Direction::up);
    RoomObject object = objectAt(block, 0, 53);
    ASSERT_TRUE(facesObject(actor, object));
    actor.alive = 0;
    EXPECT_FALSE(facesObject(actor, object));
    actor.alive = 1;
    object.alive = 0;
    EXPECT_FALSE(facesObject(actor, object));
}

TEST(Navi, ANaviFacesNothingThroughTheCheckedTests) {
    const Link navi = actorAt(0, 0, Direction::right, LinkType::navi);
    const Link other = actorAt(59, 0, Direction::down);
    EXPECT_TRUE(facesLink(navi, other));
    EXPECT_FALSE(checkFacesLink(navi, other));
    EXPECT_FALSE(facesObject(navi, objectAt(block, 59, 0)));
}

TEST(Navi, OthersCanFaceANavi) {
    const Link actor = actorAt(0, 0, Direction::right);
    const Link navi = actorAt(59, 0, Direction::left, LinkType::navi);
    EXPECT_TRUE(checkFacesLink(actor, navi));
}

// ---- the tests against the rule as written, without shortcuts ----

// The facing test of an actor's box (left, bottom, its width and height, the top rounded to
// single precision) against a quad, tried down, right, left, up, strict everywhere.
bool facingAsWritten(float x, float y, double box_height, uint8_t dir, float tx, float ty,
                     float tw, float th) {
    const auto inside = [](double v, double low, double high) { return low < v && v < high; };
    const double l = x;
    const double r = double(x) + 58;
    const double b = y;
    const double t = static_cast<float>(double(y) + box_height);
    const double tl = tx;
    const double tr = double(tx) + tw;
    const double tb = ty;
    const double tt = static_cast<float>(double(ty) + th);
    const bool across = inside(l, tl, tr) || inside(r, tl, tr);
    const bool along = inside(t, tb, tt) || inside(b, tb, tt);
    switch (dir) {
    case Direction::down: return across && inside(b - 1.1, tb, tt);
    case Direction::right: return inside(r + 1.1, tl, tr) && along;
    case Direction::left: return inside(l - 1.1, tl, tr) && along;
    default: return across && inside(t + 1.1, tb, tt);
    }
}

// Actors and quads of every size that the game gives them, on a fine lattice around each
// other, so that edges meet exactly and just miss: the program's tests answer as the rule
// does, and the object pass's quick look never turns away an object that the rule admits.
TEST(AsWritten, FacesLinkAndFacesObjectAnswerAsTheRuleOnALatticeOfPositions) {
    const float sizes[][2] = {{58, 64}, {103, 109}, {68, 104}, {98, 84}, {59, 59}, {89, 89}};
    int held = 0;
    for (const auto& size : sizes) {
        for (int across = -1250; across <= 1250; ++across) {
            const float dx = 0.1f * static_cast<float>(across);
            for (float dy = -125; dy <= 125; dy += 5.5f) {
                for (uint8_t dir = 0; dir < Direction::count; ++dir) {
                    const Link actor = actorAt(-7.25f, 13.5f, dir);
                    Link other = actorAt(actor.x + dx, actor.y + dy, Direction::up);
                    other.width = size[0];
                    other.height = size[1];
                    RoomObject object = objectAt(block, other.x, other.y);
                    object.width = size[0];
                    object.height = size[1];
                    const bool link_rule = facingAsWritten(actor.x, actor.y, 58, dir, other.x,
                                                           other.y, size[0], size[1]);
                    const bool object_rule = facingAsWritten(actor.x, actor.y, 52, dir, object.x,
                                                             object.y, size[0], size[1]);
                    ASSERT_EQ(facesLink(actor, other), link_rule) << dx << ", " << dy;
                    ASSERT_EQ(facesObject(actor, object), object_rule) << dx << ", " << dy;
                    // The object pass's quick look may only pass over what the rule rejects.
                    ASSERT_TRUE(mayFaceObject(actor, object) || !object_rule) << dx << ", " << dy;
                    held += link_rule + object_rule;
                }
            }
        }
    }
    EXPECT_GT(held, 1000);
}

}  // namespace
