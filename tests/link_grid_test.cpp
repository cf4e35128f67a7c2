// The grid of the links' quads that the team tick's link pass asks: for every link it gives the
// answer of facing every other live link of its room in turn, while links move, change size,
// change rooms, die and leave their teams; crowds that share one quad included.
#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include "actors/contacts.h"
#include "actors/direction.h"
#include "actors/link_grid.h"
#include "core/game.h"
#include "world/map.h"

namespace {

// The map of columns by rows rooms that the grid is laid over; the rooms' contents play no part.
Map mapOf(int columns, int rows) {
    Map map;
    map.width = static_cast<uint16_t>(columns);
    map.height = static_cast<uint16_t>(rows);
    map.rooms.assign(rows, std::vector<Room>(columns));
    return map;
}

// What the link pass asked before the grid: every live link of every team in the same room,
// the link itself excepted, tested in turn.
bool facesAnyOtherLink(const Team* teams, const Link& link) {
    for (int t = 0; t < team_count; ++t) {
        for (const Link& other : teams[t].links) {
            if (&other == &link || other.alive == 0) continue;
            if (other.room_col != link.room_col || other.room_row != link.room_row) continue;
            if (facesLink(link, other)) return true;
        }
    }
    return false;
}

// The quads a link has: standing or walking, a sword attack, a warhammer swing either way.
struct Size {
    float width;
    float height;
};
constexpr Size sizes[] = {{58, 64}, {103, 109}, {68, 104}, {98, 84}};

// Links crowded into a small part of a 2 by 2 map, so that many face each other, with some on
// exactly the same spot, some far outside the area where links stand, some in a room outside
// the map and some dead.
class Scene {
public:
    explicit Scene(unsigned seed) : random_(seed) {}

    void fill(Team* teams, int links_per_team) {
        for (int t = 0; t < team_count; ++t) {
            for (int i = 0; i < links_per_team; ++i) {
                Link link;
                shuffle(link, teams);
                teams[t].links.push_back(link);
            }
        }
    }

    // A new place, size, facing, room and life for the link.
    void shuffle(Link& link, const Team* teams) {
        link.alive = pick(20) == 0 ? 0 : 1;
        link.dir = static_cast<uint8_t>(pick(Direction::count));
        const Size& size = sizes[pick(4)];
        link.width = size.width;
        link.height = size.height;
        link.room_col = static_cast<uint8_t>(pick(10) == 0 ? 2 : pick(2));
        link.room_row = static_cast<uint8_t>(pick(2));
        if (pick(4) == 0 && !teams[0].links.empty()) {
            const Link& twin = teams[0].links[pick(static_cast<int>(teams[0].links.size()))];
            link.x = twin.x;
            link.y = twin.y;
            link.width = twin.width;
            link.height = twin.height;
            link.room_col = twin.room_col;
            link.room_row = twin.room_row;
            return;
        }
        const float spread = pick(10) == 0 ? 1500.0f : 180.0f;
        link.x = std::uniform_real_distribution<float>(-spread, spread)(random_);
        link.y = std::uniform_real_distribution<float>(-spread, spread)(random_);
        if (pick(3) == 0) {  // on a half-unit lattice, where edges meet exactly
            link.x = static_cast<float>(static_cast<int>(link.x * 2)) / 2;
            link.y = static_cast<float>(static_cast<int>(link.y * 2)) / 2;
        }
    }

    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

private:
    std::mt19937 random_;
};

// Every link of every team that could take a turn (alive, in a room of the map) asks the grid
// and the plain pass; both must agree.
void expectTheGridAgrees(const LinkGrid& grid, const Map& map, const Team* teams, int round) {
    int faced = 0;
    for (int t = 0; t < team_count; ++t) {
        for (std::size_t i = 0; i < teams[t].links.size(); ++i) {
            const Link& link = teams[t].links[i];
            if (link.alive == 0 || link.room_col >= map.width) continue;
            const bool expected = facesAnyOtherLink(teams, link);
            faced += expected ? 1 : 0;
            ASSERT_EQ(grid.facesOtherLink(t, i, link), expected)
                << "round " << round << ", team " << t << ", link " << i << " at " << link.x << ", "
                << link.y << " facing " << int(link.dir);
        }
    }
    EXPECT_GT(faced, 0) << "the scene should have links that face others";
}

TEST(LinkGrid, AnswersAsThePassOverEveryLinkWhileLinksMoveDieAndLeave) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Scene scene(seed);
        const Map map = mapOf(2, 2);
        Team teams[team_count];
        scene.fill(teams, 60);
        LinkGrid grid;
        grid.rebuild(map, teams);
        for (int round = 0; round < 30; ++round) {
            expectTheGridAgrees(grid, map, teams, round);
            // Some links take a turn that changes them; some of those die and leave.
            for (int t = 0; t < team_count; ++t) {
                std::vector<Link>& links = teams[t].links;
                for (std::size_t i = 0; i < links.size();) {
                    if (scene.pick(5) != 0) {
                        ++i;
                        continue;
                    }
                    scene.shuffle(links[i], teams);
                    if (links[i].alive == 0 && scene.pick(2) == 0) {
                        links.erase(links.begin() + static_cast<std::ptrdiff_t>(i));
                        grid.erase(t, i);
                        continue;
                    }
                    grid.follow(t, i, links[i]);
                    ++i;
                }
            }
        }
    }
}

TEST(LinkGrid, ACrowdOnOneSpotFacesItselfOnlyWithTwoOrMoreOnIt) {
    const Map map = mapOf(1, 1);
    Team teams[team_count];
    Link swinging;  // a sword swing facing right reaches into a quad on its own spot
    swinging.alive = 1;
    swinging.dir = Direction::right;
    swinging.width = 103;
    swinging.height = 109;
    teams[2].links.push_back(swinging);
    LinkGrid grid;
    grid.rebuild(map, teams);
    EXPECT_FALSE(grid.facesOtherLink(2, 0, teams[2].links[0])) << "alone on its spot";
    teams[2].links.push_back(swinging);
    grid.rebuild(map, teams);
    EXPECT_TRUE(grid.facesOtherLink(2, 0, teams[2].links[0]));
    EXPECT_TRUE(grid.facesOtherLink(2, 1, teams[2].links[1]));
    teams[2].links[1].alive = 0;
    grid.follow(2, 1, teams[2].links[1]);
    EXPECT_FALSE(grid.facesOtherLink(2, 0, teams[2].links[0])) << "the other one died";
}

TEST(LinkGrid, KeepsNoLinkOfAnEarlierTick) {
    const Map map = mapOf(1, 1);
    Team teams[team_count];
    Link ahead;
    ahead.alive = 1;
    ahead.width = 58;
    ahead.height = 64;
    ahead.x = 59;
    Link facing = ahead;
    facing.x = 0;
    facing.dir = Direction::right;
    teams[0].links = {facing, ahead};
    LinkGrid grid;
    grid.rebuild(map, teams);
    EXPECT_TRUE(grid.facesOtherLink(0, 0, teams[0].links[0]));
    teams[0].links.pop_back();
    grid.rebuild(map, teams);
    EXPECT_FALSE(grid.facesOtherLink(0, 0, teams[0].links[0]));
}

}  // namespace
